// Test main: an application whose settings and data folders lie in a temporary
// home of this process alone, so tests may run in parallel. Window tests get an
// offscreen application that reports failures reaching the event loop; tests of
// the QtCore-only layers a QCoreApplication.
#ifndef TALLORY_CORE_TESTS
#include "common/guardedapplication.h"
#endif

#include <QCoreApplication>
#include "privatehome.h"

#include <QDir>
#include <QFile>
#include <QStringList>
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
    // The offscreen platform's own screen (800 x 800) is narrower than the main
    // window. The window tests get the screen of a common desktop, 1600 x 1000
    // as on the X server of the X tests, or the size TALLORY_TEST_SCREEN gives
    // ("1366x768").
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QStringList size = qEnvironmentVariable("TALLORY_TEST_SCREEN", "1600x1000").split('x');
        const int width = size.value(0).toInt(), height = size.value(1).toInt();
        QFile config(root + "/screen.json");
        if (width > 0 && height > 0 && config.open(QIODevice::WriteOnly)) {
            config.write(QStringLiteral(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": %1, "height": %2,
                                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                             .arg(width)
                             .arg(height)
                             .toUtf8());
            config.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
        }
    }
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
