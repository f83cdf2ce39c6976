// Test main: an application whose settings and data folders lie in a temporary
// home of this process alone, so tests may run in parallel. Window tests get an
// offscreen application that reports failures reaching the event loop; tests of
// the QtCore-only layers a QCoreApplication.
#ifndef TALLORY_CORE_TESTS
#include "common/guardedapplication.h"
#endif

#include <QCoreApplication>
#include "privatehome.h"
#ifndef TALLORY_CORE_TESTS
#include "testscreen.h"
#endif

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + "/tallory-test-XXXXXX");
    const QString root = home.path();
    UsePrivateHome(root);
#ifndef TALLORY_CORE_TESTS
    UseTestScreen(root);
#endif

    ::testing::InitGoogleTest(&argc, argv);
#ifdef TALLORY_CORE_TESTS
    QCoreApplication app(argc, argv);
#else
    GuardedApplication app(argc, argv);
    // A failure that reaches the event loop is a fault of the command that let it go.
    GuardedApplication::setEscapeHandler([](const QString &what) {
        ADD_FAILURE() << "failure reached the event loop: " << what.toStdString();
    });
#endif
    return RUN_ALL_TESTS();
}
