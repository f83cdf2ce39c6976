// Opening a saved scheme of full size: 60 inputs, 12 formulas, 20 labels, a
// heading and a pie, written once by the program's own writer into a private
// product folder and read back by the files layer into a fresh scheme window.
#include "common/vbcolor.h"
#include "files/productfolders.h"
#include "files/schemereader.h"
#include "files/schemewriter.h"
#include "formula/formulastore.h"
#include "surface/clspie.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "privatehome.h"
#include "testpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSet>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

const char BenchEntry[] = "Bench.Tdf";

// This process's resident memory in MB (VmRSS), 0 when unreadable.
double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Builds the full-size scheme in a fresh window and saves it under BenchEntry.
bool WriteFullScheme()
{
    SchemeWindow &w = EnsureSchemeWindow();
    for (int n = 1; n <= 60; ++n) {
        w.T[n]->setText(QString::number(n * 1.25 + 0.5));
        w.T[n]->setLeft(240.0f + float((n - 1) % 6) * 1440.0f);
        w.T[n]->setTop(1320.0f + float((n - 1) / 6) * 600.0f);
        w.T[n]->setVisibleBox(true);
    }
    const char *formulas[12] = {
        "I1 + I2 + I3", "(I4 + I5) * I6", "A1 / I7", "((I8 + I9)SQ)", "(I10R) + I11", "(SIN(I12))",
        "A2 - A1 * I13", "(I14 + I15 + I16) / 3", "I17^2 + I18", "(ATAN(I19 / I20))", "A10 + A11",
        "I58 * I59 - I60",
    };
    for (int k = 1; k <= 12; ++k) {
        vortex().setFormula(k, QString::fromLatin1(formulas[k - 1]));
        w.A[k]->setLeft(9600.0f + float((k - 1) % 2) * 1440.0f);
        w.A[k]->setTop(1320.0f + float((k - 1) / 2) * 600.0f);
        w.A[k]->setVisibleBox(true);
        w.Option[k]->setVisible(true);
    }
    Solve();
    for (int n = 1; n <= 20; ++n) {
        LabelBox *l = w.L[n];
        l->setText(n % 4 == 0 ? QStringLiteral("Label %1\nsecond line").arg(n) : QStringLiteral("Label %1").arg(n));
        l->setLeft(240.0f + float((n - 1) % 5) * 1800.0f);
        l->setTop(7800.0f + float((n - 1) / 5) * 450.0f);
        l->setBorderStyle(n % 2);
        l->setFontBold(n % 3 == 0);
        l->setAlignmentCode(n % 3);
        l->setBackColor(n % 5 == 0 ? GraphicalLabelColor : VbWhite);
        l->setVisibleBox(true);
    }
    w.Check2->setChecked(true);
    w.Text4->setText(QStringLiteral("Household Budget"));

    const char *names[9] = {"Rent", "Food", "Fuel", "Fees", "Other", "", "", "", ""};
    const char *values[9] = {"600", "300", "100", "50", "25", "", "", "", ""};
    const char *percent[9] = {"55", "28", "9", "5", "3", "", "", "", ""};
    clsPie pie;
    for (int s = 1; s <= 9; ++s) {
        w.Label[13 + s]->setText(QString::fromLatin1(names[s - 1]));
        w.Label[3 + s]->setText(QString::fromLatin1(values[s - 1]));
        vortex().setPercentage(s, QString::fromLatin1(percent[s - 1]));
        if (*percent[s - 1])
            pie.AddSection(QString::fromLatin1(percent[s - 1]).toDouble(), PieSectionColors[s]);
    }
    pie.DrawPie(*w.pic, 70);
    w.pic->setVisible(true);

    const SchemeFilePaths paths = NewSchemePaths(QStringLiteral("Bench"));
    SaveSchemeFiles(paths.main, paths.record, paths.pie);
    CloseSchemeWindow();
    DiscardVortex();
    return true;
}

// Closes the open scheme (its automatic save runs) and lets its window go.
void CloseAndFlush()
{
    CloseSchemeWindow();
    DiscardVortex();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool CheckLoaded(benchmark::State &state)
{
    SchemeWindow *w = frmCustom();
    if (!w || !w->T[60]->Visible() || !w->A[12]->Visible() || !w->L[20]->Visible() || w->A[1]->text().isEmpty()
        || !w->pic->isVisibleFlag()) {
        state.SkipWithError("the scheme did not come back whole");
        return false;
    }
    return true;
}

// LoadSchemeFiles from a closed scheme: the fresh window, every box write with
// its recalculation, labels, heading, formulas, legend and the pie.
void BM_LoadSchemeFiles(benchmark::State &state)
{
    const SchemeFilePaths paths = SavedSchemePaths(QString::fromLatin1(BenchEntry));
    for (auto _ : state) {
        state.PauseTiming();
        CloseAndFlush();
        state.ResumeTiming();
        LoadSchemeFiles(paths.main, paths.record, paths.pie, RecordCounting::WholeRecords);
    }
    CheckLoaded(state);
    CloseAndFlush();
}
BENCHMARK(BM_LoadSchemeFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

// The start page's Open, then the event loop until the new window has painted.
void BM_OpenSavedSchemeShown(benchmark::State &state)
{
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched == frmCustom())
                painted = true;
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        state.PauseTiming();
        CloseAndFlush();
        watch.painted = false;
        state.ResumeTiming();
        OpenSavedScheme(QString::fromLatin1(BenchEntry));
        QElapsedTimer limit;
        limit.start();
        while (!watch.painted && limit.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    qApp->removeEventFilter(&watch);
    // With a full scheme open and shown: the steady memory of a working session
    // (after every earlier open in this process, so growth shows too).
    state.counters["RSS_MB"] = ResidentMb();
    if (!watch.painted)
        state.SkipWithError("the scheme window never painted");
    else
        CheckLoaded(state);
    CloseAndFlush();
}
BENCHMARK(BM_OpenSavedSchemeShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

// The fresh scheme window on its own: what every open pays before any box is filled.
void BM_OpenSchemeWindow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CloseAndFlush();
        state.ResumeTiming();
        OpenSchemeWindow();
    }
    CloseAndFlush();
}
BENCHMARK(BM_OpenSchemeWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

// SaveSchemeFiles of the full scheme, open and shown, under a name of its own.
void BM_SaveSchemeFiles(benchmark::State &state)
{
    CloseAndFlush();
    OpenSavedScheme(QString::fromLatin1(BenchEntry));
    if (!CheckLoaded(state))
        return;
    const SchemeFilePaths paths = NewSchemePaths(QStringLiteral("BenchSave"));
    for (auto _ : state)
        SaveSchemeFiles(paths.main, paths.record, paths.pie);
    if (QFileInfo(paths.main).size() <= 0)
        state.SkipWithError("nothing was saved");
    CloseAndFlush();
}
BENCHMARK(BM_SaveSchemeFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

// A key typed into input box 1 of the full scheme, shown, to the end of the
// paint that shows every answer it changed: the recalculation of all twelve
// formulas and the repaint. Digits and backspaces take turns, so the text
// keeps its length. Counters: median and 99th percentile in milliseconds.
void BM_KeyPressToAnswersRepainted(benchmark::State &state)
{
    CloseAndFlush();
    OpenSavedScheme(QString::fromLatin1(BenchEntry));
    SchemeWindow *w = frmCustom();
    if (!CheckLoaded(state))
        return;
    struct PaintWatch : QObject {
        QSet<QObject *> painted;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted.insert(watched);
            return false;
        }
    } watch;
    for (int k = 1; k <= 12; ++k)
        w->A[k]->installEventFilter(&watch);
    InputBox *box = w->T[1];
    box->setFocus();
    QCoreApplication::processEvents();
    auto press = [&](int key, const QString &text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &up);
    };
    // The first key after the focus replaces the text: spend it before timing.
    press(Qt::Key_1, QStringLiteral("1"));
    press(Qt::Key_2, QStringLiteral("2"));
    QCoreApplication::processEvents();
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        QString before[13];
        for (int k = 1; k <= 12; ++k)
            before[k] = w->A[k]->text();
        watch.painted.clear();
        QElapsedTimer clock;
        clock.start();
        if (n++ % 2 == 0)
            press(Qt::Key_7, QStringLiteral("7"));
        else
            press(Qt::Key_Backspace, QString());
        QSet<QObject *> changed;
        for (int k = 1; k <= 12; ++k)
            if (w->A[k]->text() != before[k])
                changed.insert(w->A[k]);
        while (!changed.subtract(watch.painted).isEmpty() && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        state.SetIterationTime(ms.back() / 1000.0);
        if (!changed.isEmpty()) {
            state.SkipWithError("an answer did not repaint");
            break;
        }
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    }
    CloseAndFlush();
}
BENCHMARK(BM_KeyPressToAnswersRepainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1000);

}  // namespace

int main(int argc, char **argv)
{
    // Private user folders and settings: the benchmark must not touch the user's own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + "/tallory-bench-XXXXXX");
    const QString root = home.path();
    UsePrivateHome(root);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // As the program has them when a scheme opens: the shared controls, the
    // product folders and the files' hooks (the automatic save on close).
    EnsureTestPanel();
    EnsureProductFolders();
    // The scheme window lives in the main window's MDI area.
    QMdiArea mdi;
    mdi.resize(1280, 800);
    mdi.show();
    Shared().mdiArea = &mdi;
    try {
        WriteFullScheme();
    } catch (const std::exception &e) {
        fprintf(stderr, "writing the bench scheme failed: %s\n", e.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shared().mdiArea = nullptr;
    return 0;
}
