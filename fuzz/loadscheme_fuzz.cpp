// The whole scheme reader, LoadSchemeFiles, on a real offscreen scheme window.
//
// Input: one flag byte (bit 0 set: the shared open's rounded record count),
// then the main file, the record file and the pie file, separated by the line
// SchemeFileSeparator. A file the input does not reach is missing on disk.
//
// LoadSchemeFiles may fail only with a VbError; the window is closed after
// every input and the events it left are run, so that a fault in any step the
// load set going shows up here too.
#include "fuzzsupport.h"

#include "common/vberror.h"
#include "files/productfolders.h"
#include "files/schemereader.h"
#include "formula/formulastore.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "testpanel.h"

#include <QApplication>
#include <QFile>
#include <QList>

namespace {

QString g_main, g_record, g_pie;

QList<QByteArray> SplitFiles(const QByteArray &bytes)
{
    QList<QByteArray> parts;
    qsizetype from = 0;
    while (parts.size() < 2) {
        const qsizetype at = bytes.indexOf(SchemeFileSeparator, from);
        if (at < 0)
            break;
        parts << bytes.mid(from, at - from);
        from = at + SchemeFileSeparator.size();
    }
    parts << bytes.mid(from);
    return parts;
}

void RunPendingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    PrepareFuzzProcess();
    // The application keeps its own arguments: the fuzzer's are no Qt options.
    static int argc = 1;
    static char name[] = "loadscheme_fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    EnsureTestPanel();
    EnsureProductFolders();
    const QString folder = FuzzHome() + "/work/";
    g_main = folder + "Fuzz.Tdf";
    g_record = folder + "Fuzz.Tdf2";
    g_pie = folder + "Fuzz.Tdf3";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const RecordCounting counting = data[0] & 1 ? RecordCounting::RoundedRecords : RecordCounting::WholeRecords;
    const QList<QByteArray> files = SplitFiles(FuzzBytes(data + 1, size - 1));
    const QString paths[3] = {g_main, g_record, g_pie};
    for (int i = 0; i < 3; ++i) {
        if (i < files.size())
            WriteFuzzFile(paths[i], files[i]);
        else
            QFile::remove(paths[i]);
    }

    try {
        LoadSchemeFiles(g_main, g_record, g_pie, counting);
    } catch (const VbError &) {
        // The readers stop silently at a failure; what was filled stays.
    }
    RunPendingEvents();
    CloseSchemeWindow();
    DiscardVortex();
    RunPendingEvents();
    return 0;
}
