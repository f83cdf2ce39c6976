// Pictures of every window of both programs, to show that a change of code
// leaves what the user sees alone.
//
//   windowshots OUT_DIR
//     opens every window scene of the tests (tests/support/scenes.h), each on a
//     fresh main window, and two pages of Help, and writes one PNG per shown
//     window: OUT_DIR/<scene>--<objectName>.png (older PNGs there go first).
//     The setting is the tests' own: offscreen on the 1600 x 1000 test screen
//     (TALLORY_TEST_SCREEN), scale 1, the C locale, a private home, the
//     scripted interaction. What moves with the clock stands still: the tip is
//     the first, the graph's date is fixed, the wizard's example is drawn whole,
//     the caret does not blink, no other timer of a window runs. Exits 1 when a
//     scene fails to open or a window does not draw the same twice.
//   windowshots --compare BEFORE_DIR AFTER_DIR [DIFF_DIR]
//     lists each picture as identical, differs (the count of differing pixels,
//     their bounding box, and DIFF_DIR/<name> showing them red on the faded
//     AFTER picture; DIFF_DIR is AFTER_DIR-diff unless given) or missing. Exits 0
//     only when every picture is identical.
//
// Before and after a change (the tools are built with the tests):
//   cmake -S . -B build -DTALLORY_BUILD_TOOLS=ON && cmake --build build --target windowshots
//   build/tools/windowshots /tmp/before          (on the old code)
//   build/tools/windowshots /tmp/after           (rebuilt on the new code)
//   build/tools/windowshots --compare /tmp/before /tmp/after
// On X, `QT_QPA_PLATFORM=xcb tests/support/xvfb_run.sh build/tools/windowshots
// DIR` takes each window from the screen, raised above the others. There a
// window shown without activation draws no focus; offscreen, where every shown
// window is activated, it does.
// The windows are made as the tests make them (MainWindow, WireTallory,
// startUp): a step that changes the look and lives only in the program's main()
// must be taken here too.
#include "scenes.h"

#include "coretestenv.h"
#include "privatehome.h"
#include "scriptedinteraction.h"
#include "testscreen.h"

#include "common/faces.h"
#include "common/guardedapplication.h"
#include "common/registries.h"
#include "equation/analysis.h"
#include "equation/wizard.h"
#include "files/schemereader.h"
#include "graph/graphform.h"
#include "graph/opendata.h"
#include "helpframe.h"
#include "shell/dialogs.h"
#include "shell/mainwindow.h"
#include "shell/wiring.h"
#include "surface/schemewindow.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

int failures = 0;

void Fail(const QString &what)
{
    std::fprintf(stderr, "windowshots: %s\n", qPrintable(what));
    ++failures;
}

// Failures the scenes' own checks (gtest assertions outside a test) recorded.
int SceneCheckFailures()
{
    const testing::TestResult &result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    int failed = 0;
    for (int i = 0; i < result.total_part_count(); ++i)
        if (result.GetTestPartResult(i).failed())
            ++failed;
    return failed;
}

QString FilePart(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += c.isLetterOrNumber() || c == '_' ? c : QChar('-');
    return out;
}

void FlushEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// What moves with the clock holds still at the state the user looks at.
void HoldStill()
{
    if (TipWindow *tip = frmTip()) {
        tip->TipIndex = 1;
        tip->DisplayCurrentTip();
    }
    if (GraphForm *graph = graphForm())
        graph->Label33->setText(GraphDateText(QDate(2026, 3, 5)));
    for (QWidget *window : ShownWindows())
        if (auto *wizard = qobject_cast<EquationWizard *>(window))
            for (int i = 0; i < 3 && wizard->examplePartsDrawn() < 3; ++i)
                wizard->exampleTick();
    for (QWidget *window : ShownWindows())
        for (QTimer *timer : window->findChildren<QTimer *>())
            timer->stop();
}

QImage Picture(QWidget *window)
{
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return drawn;
    // On X the screen shows it once the window is mapped and painted, raised
    // above the others; one that still does not match within the time is taken
    // as the screen shows it.
    QImage shown;
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    window->raise();
    (void)QTest::qWaitFor(
        [&] {
            shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
            return shown == drawn;
        },
        3000);
    return shown;
}

// Takes every shown window; each must draw the same twice.
void TakeWindows(const QString &scene, const QDir &out)
{
    FlushEvents();
    const QList<QWidget *> windows = ShownWindows();
    if (windows.isEmpty())
        Fail(scene + ": no window shown");
    QStringList taken;
    for (QWidget *window : windows) {
        const QString base = FilePart(scene) + "--"
                             + FilePart(window->objectName().isEmpty()
                                            ? QString::fromLatin1(window->metaObject()->className())
                                            : window->objectName());
        QString name = base;
        for (int n = 2; taken.contains(name); ++n)
            name = base + "-" + QString::number(n);
        taken << name;
        const QImage picture = Picture(window);
        FlushEvents();
        if (picture.isNull() || picture != Picture(window)) {
            Fail(scene + ": " + name + " does not hold still");
            continue;
        }
        if (picture.devicePixelRatio() != 1.0)
            Fail(scene + ": " + name + " is at a scale of " + QString::number(picture.devicePixelRatio()));
        const QString file = out.filePath(name + ".png");
        if (!picture.save(file))
            Fail("cannot write " + file);
        else
            std::printf("%s  %dx%d\n", qPrintable(QFileInfo(file).fileName()), picture.width(), picture.height());
    }
}

// As the window tests' fixture ends a test.
void CloseWindows(MainWindow *main)
{
    CloseProgramWindows();
    CloseGraphOpenDialog();
    UnloadGraphForm();
    CloseSchemeWindow();
    delete main;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    FlushEvents();
}

void TakeHelp(const QDir &out)
{
    // Help's first page as it opens, and a lesson page: picture, hint and the
    // lesson's commands.
    for (const char *page : {"", "frmClick2"}) {
        const QString scene = QStringLiteral("help ") + (*page ? page : "first");
        {
            help::HelpFrame frame;
            frame.show();
            frame.activateWindow();
            if (*page)
                frame.ShowTopicPage(QString::fromLatin1(page));
            if (!frame.CurrentPage())
                Fail(scene + ": the page did not open");
            else
                TakeWindows(scene, out);
        }
        FlushEvents();
    }
}

void TakeProgram(const QDir &out)
{
    const QList<Scene> scenes = WindowScenes({"analysis", [](MainWindow *) {
                                                  ASSERT_TRUE(OpenSample("Packaging"));
                                                  ShowBracketAdvice("Missing  (", "((I1 + I2)");
                                              }});
    for (const Scene &scene : scenes) {
        ResetUserFolders();
        ResetRegistries();
        ScriptedInteraction interaction;
        const int before = SceneCheckFailures();
        auto *main = new MainWindow;
        WireTallory();
        main->startUp();
        main->show();
        scene.open(main);
        HoldStill();
        if (SceneCheckFailures() != before)
            Fail(QString::fromUtf8(scene.name) + ": the scene did not open");
        else
            TakeWindows(QString::fromUtf8(scene.name), out);
        CloseWindows(main);
    }
}

struct Difference {
    qint64 pixels = 0;
    QRect box;
};

// Pixels that differ, over both pictures' area (a pixel only one of them has differs).
Difference Compare(const QImage &a, const QImage &b)
{
    Difference d;
    const int width = std::max(a.width(), b.width()), height = std::max(a.height(), b.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inA = a.rect().contains(x, y), inB = b.rect().contains(x, y);
            if (inA && inB && a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++d.pixels;
            d.box |= QRect(x, y, 1, 1);
        }
    return d;
}

// The after picture (or the before one where it is larger) faded, the
// differing pixels red.
QImage DiffPicture(const QImage &before, const QImage &after)
{
    QImage out(std::max(before.width(), after.width()), std::max(before.height(), after.height()),
               QImage::Format_ARGB32);
    out.fill(Qt::white);
    {
        QPainter p(&out);
        p.drawImage(0, 0, after.size() == out.size() ? after : before);
        p.fillRect(out.rect(), QColor(255, 255, 255, 190));
    }
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (!before.rect().contains(x, y) || !after.rect().contains(x, y)
                || before.pixel(x, y) != after.pixel(x, y))
                out.setPixel(x, y, qRgb(255, 0, 0));
    return out;
}

int CompareFolders(const QDir &before, const QDir &after, const QDir &diffs)
{
    QStringList names = before.entryList({"*.png"}, QDir::Files, QDir::Name);
    for (const QString &name : after.entryList({"*.png"}, QDir::Files, QDir::Name))
        if (!names.contains(name))
            names << name;
    names.sort();
    int same = 0, differ = 0, missing = 0;
    for (const QString &name : names) {
        if (!before.exists(name) || !after.exists(name)) {
            std::printf("%s: missing in %s\n", qPrintable(name), before.exists(name) ? "AFTER" : "BEFORE");
            ++missing;
            continue;
        }
        const QImage a = QImage(before.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(after.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (a.isNull() || b.isNull()) {
            std::printf("%s: missing (unreadable in %s)\n", qPrintable(name), a.isNull() ? "BEFORE" : "AFTER");
            ++missing;
            continue;
        }
        const Difference d = Compare(a, b);
        if (d.pixels == 0) {
            std::printf("%s: identical\n", qPrintable(name));
            ++same;
            continue;
        }
        ++differ;
        QString sizes;
        if (a.size() != b.size())
            sizes = QStringLiteral(", size %1x%2 before, %3x%4 after").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
        diffs.mkpath(".");
        const QString file = diffs.filePath(name);
        DiffPicture(a, b).save(file);
        std::printf("%s: differs in %lld pixels within %dx%d+%d+%d%s; see %s\n", qPrintable(name),
                    static_cast<long long>(d.pixels), d.box.width(), d.box.height(), d.box.x(), d.box.y(),
                    qPrintable(sizes), qPrintable(file));
    }
    std::printf("%d identical, %d differ, %d missing\n", same, differ, missing);
    return names.isEmpty() || differ || missing ? 1 : 0;
}

// The offscreen platform's notes that it cannot raise a window say nothing here.
QtMessageHandler qtHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && argc <= 5 && QByteArray(argv[1]) == "--compare") {
        const QDir before(QString::fromLocal8Bit(argv[2])), after(QString::fromLocal8Bit(argv[3]));
        const QDir diffs(argc == 5 ? QString::fromLocal8Bit(argv[4])
                                   : QDir::cleanPath(after.absolutePath()) + QStringLiteral("-diff"));
        return CompareFolders(before, after, diffs);
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: windowshots OUT_DIR\n       windowshots --compare BEFORE_DIR AFTER_DIR [DIFF_DIR]\n");
        return 2;
    }
    const QString outPath = QString::fromLocal8Bit(argv[1]);

    // The tests' setting: offscreen on their screen at scale 1, C locale, a
    // private home.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QTemporaryDir home(QDir::tempPath() + "/tallory-shots-XXXXXX");
    UsePrivateHome(home.path());
    UseTestScreen(home.path());

    qtHandler = qInstallMessageHandler(QuietHandler);
    StartFontConfigEarly();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tallory");
    QGuiApplication::setDesktopFileName(QStringLiteral("tallory"));
    GuardedApplication::setEscapeHandler([](const QString &what) { Fail("failure reached the event loop: " + what); });
    // A caret that blinks would be caught on or off.
    QApplication::setCursorFlashTime(0);

    QDir out(outPath);
    if (!out.mkpath(".")) {
        Fail("cannot make " + outPath);
        return 1;
    }
    for (const QString &old : out.entryList({"*.png"}, QDir::Files))
        out.remove(old);
    // Help first, in an application that no main window has touched yet, as
    // the help program is one of its own.
    TakeHelp(out);
    TakeProgram(out);
    if (failures)
        std::fprintf(stderr, "windowshots: %d failure(s)\n", failures);
    return failures ? 1 : 0;
}
