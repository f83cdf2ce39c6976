#include "fuzzsupport.h"
#include "privatehome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
QTemporaryDir *g_home = nullptr;

// Qt's warnings (an offscreen window cannot be raised, ...) would flood the
// fuzzer's output; critical messages still go through.
void QuietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

void PrepareFuzzProcess()
{
    if (g_home)
        return;
    // Removed again when the process exits normally (the end of a timed run).
    static QTemporaryDir home(QDir::tempPath() + "/tallory-fuzz-XXXXXX");
    g_home = &home;
    if (!g_home->isValid()) {
        std::fprintf(stderr, "fuzz: cannot make a temporary home\n");
        std::abort();
    }
    const QString root = g_home->path();
    UsePrivateHome(root);
    QDir().mkpath(root + "/work");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    static QuietInteraction quiet;
    setInteraction(&quiet);
}

QString FuzzHome() { return g_home ? g_home->path() : QString(); }

void WriteFuzzFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}
