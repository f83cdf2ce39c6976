// Printing the active child window, the toolbar's "Graph", "Switch to Graph"
// and the graph form at shutdown.
#include "graphfixture.h"

#include "common/qtprintdevice.h"
#include "common/vbcolor.h"
#include "common/settings.h"
#include "common/specialfolder.h"
#include "files/productfolders.h"
#include "files/schemereader.h"
#include "formula/formulastore.h"
#include "shell/printing.h"
#include "shell/shellwidgets.h"
#include "shell/startpage.h"
#include "surface/piepicture.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// What a PDF job left behind: its page count and the first page's size.
struct PdfJob {
    int pages = 0;
    double width = 0, height = 0;
};

PdfJob ReadPdf(const QString &path)
{
    QFile f(path);
    PdfJob job;
    if (!f.open(QIODevice::ReadOnly))
        return job;
    const QByteArray pdf = f.readAll();
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])")).globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++job.pages;
    }
    const auto box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)"))
                         .match(QString::fromLatin1(pdf));
    if (box.hasMatch()) {
        job.width = box.captured(3).toDouble() - box.captured(1).toDouble();
        job.height = box.captured(4).toDouble() - box.captured(2).toDouble();
    }
    return job;
}

// The document title a PDF job carries, as pdfinfo reads it.
QString PdfTitle(const QString &path)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return QStringLiteral("(pdfinfo missing: poppler-utils, scripts/setup.sh)");
    QProcess p;
    p.start(pdfinfo, {path});
    if (!p.waitForFinished(30000))
        return QStringLiteral("(pdfinfo did not finish)");
    const auto title = QRegularExpression(QStringLiteral("^Title:[ \\t]*(.*)$"), QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(p.readAllStandardOutput()));
    return title.hasMatch() ? title.captured(1).trimmed() : QString();
}

class PrintTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        makeMain();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("out.pdf"));
    }
    // Prints with the scripted answer; records each job's PDF and what the
    // window looked like while it printed.
    void print(PrinterChoice answer)
    {
        interaction.printerAnswers << answer;
        PrintCommand(device, [this](int copy) {
            copies << copy;
            jobs << ReadPdf(printer.outputFileName());
            if (onJob)
                onJob();
            QFile::remove(printer.outputFileName());
        });
    }
    void activate(QWidget *child)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(child->parentWidget());
        ASSERT_NE(sub, nullptr);
        main->mdiArea->setActiveSubWindow(sub);
    }

    QTemporaryDir folder;
    QtPrintDevice device;
    QPrinter &printer = device.printer();
    QList<int> copies;
    QList<PdfJob> jobs;
    std::function<void()> onJob;
};

// A printer whose print system answers each finished job as told.
struct ServerAnswer : QtPrintDevice {
    bool accepted = true;
    bool jobAccepted() const override { return accepted; }
};

// The tools the scheme window hides while it prints.
QList<QWidget *> SchemeTools(SchemeWindow &w)
{
    return {w.tools, w.Image1, w.Image2, w.Image3, w.Image4, w.Image5, w.Image6, w.Label2, w.Check1,
            w.Check2, w.Check3, w.cross, w.Picture1, w.Picture4, w.Picture7};
}

// A printer that prints on an image, a pixel for a pixel of the screen at 100 %.
struct ImagePrinter : PrintDevice {
    explicit ImagePrinter(QSize size) : page(size, QImage::Format_RGB32)
    {
        page.fill(Qt::white);
        page.setDotsPerMeterX(3780);  // 96 dots an inch
        page.setDotsPerMeterY(3780);
    }
    PrinterChoice choose(QWidget *) override { return {true, 1}; }
    void setCopyCount(int) override {}
    void setLandscape() override {}
    void setResolution(int dotsPerInch) override { dpi = dotsPerInch; }
    int resolution() const override { return dpi; }
    void setDocName(const QString &) override {}
    QString name() const override { return QStringLiteral("image"); }
    QRect paintRectPixels() const override { return page.rect(); }
    QPaintDevice *paintDevice() override { return &page; }
    bool jobAccepted() const override { return true; }

    QImage page;
    int dpi = 96;
};

}  // namespace

// The header's labels print their text alone: what lies beneath them (the
// header strip) shows around it, whatever ground a label had before.
TEST_F(PrintTest, TheHeaderLabelsLeaveWhatLiesBeneathShowing)
{
    OpenSchemeWindow();
    SchemeWindow &w = *frmCustom();
    activate(&w);
    vortex().setFormula(2, "I1 + I2");
    // A strip and labels of colours of their own, so that a label's ground,
    // or a label that keeps the strip from drawing beneath it, shows.
    w.Picture11->setBackColor(PaleYellow);
    for (int i = 0; i <= 12; ++i)
        w.Label26[i]->setBackColor(LightRed);
    ImagePrinter paper(w.size());
    interaction.printerAnswers << PrinterChoice{true, 1};
    PrintCommand(paper);
    ASSERT_TRUE(interaction.messages().isEmpty());
    const QRgb strip = VbColor(PaleYellow).rgb(), ground = VbColor(LightRed).rgb();
    for (int i = 0; i <= 12; ++i) {
        const TwipLabel *label = w.Label26[i];
        const QRect area(label->mapTo(&w, QPoint(0, 0)), label->size());
        ASSERT_TRUE(paper.page.rect().contains(area)) << i;
        int strips = 0, grounds = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = paper.page.pixel(x, y);
                strips += c == strip;
                grounds += c == ground;
            }
        EXPECT_EQ(grounds, 0) << "label " << i;
        EXPECT_GT(strips, area.width() * area.height() / 2) << "label " << i;
    }
}

TEST_F(PrintTest, SchemePrintsWithItsFormulaHeaderOneLandscapeJobPerCopy)
{
    OpenSchemeWindow();
    SchemeWindow &w = *frmCustom();
    activate(&w);
    ASSERT_EQ(ActiveChildWindow(), &w);
    vortex().setFormula(1, "I1");            // two characters: no formula
    vortex().setFormula(2, "I1 + I2");
    vortex().setFormula(9, "A1 * 2");
    vortex().setFormula(12, "(SIN(I3))");

    QStringList header;
    bool toolsHidden = true;
    onJob = [&] {
        header.clear();
        for (int i = 0; i <= 12; ++i)
            header << w.Label26[i]->text();
        EXPECT_TRUE(w.Picture11->isVisibleTo(&w));
        for (QWidget *tool : SchemeTools(w))
            toolsHidden = toolsHidden && !tool->isVisibleTo(&w);
    };
    print({true, 3});

    EXPECT_EQ(interaction.callsOf("choosePrinter").size(), 1);
    EXPECT_EQ(copies, QList<int>({1, 2, 3}));
    ASSERT_EQ(jobs.size(), 3);
    for (const PdfJob &job : jobs) {
        EXPECT_EQ(job.pages, 1);
        EXPECT_GT(job.width, job.height);  // landscape
    }
    EXPECT_TRUE(toolsHidden);
    ASSERT_EQ(header.size(), 13);
    // Three columns of four: labels 0, 1, 2, 7 hold A1..A4, 11, 10, 3, 8 hold A5..A8, 4, 5, 6, 9 hold A9..A12.
    EXPECT_EQ(header[0], "A1 - No Formula");
    EXPECT_EQ(header[1], "A2 = I1 + I2");
    EXPECT_EQ(header[2], "A3 - No Formula");
    EXPECT_EQ(header[7], "A4 - No Formula");
    EXPECT_EQ(header[11], "A5 - No Formula");
    EXPECT_EQ(header[10], "A6 - No Formula");
    EXPECT_EQ(header[4], "A9  = A1 * 2");
    EXPECT_EQ(header[5], "A10 - No Formula");
    EXPECT_EQ(header[9], "A12 = (SIN(I3))");
    EXPECT_EQ(header[12], "Tallory");
    EXPECT_FLOAT_EQ(w.Label26[11]->left(), 3240);
    EXPECT_FLOAT_EQ(w.Label26[9]->top(), 600);
    EXPECT_FLOAT_EQ(w.Picture11->width_(), float(PixelsToTwips(main->width()) - 300));

    // Afterwards the header goes and the tools come back; build-mode pads stay hidden.
    EXPECT_FALSE(w.Picture11->isVisibleTo(&w));
    for (QWidget *tool : SchemeTools(w))
        EXPECT_TRUE(tool->isVisibleTo(&w)) << tool->objectName().toStdString();
    EXPECT_FALSE(w.Picture8->isVisibleTo(&w));
    EXPECT_FALSE(w.Picture10->isVisibleTo(&w));
}

TEST_F(PrintTest, ASamplePrintsAsDrawingWithRealText)
{
    ASSERT_TRUE(OpenSample("Packaging"));
    SchemeWindow &w = *frmCustom();
    activate(&w);
    const QString heading = w.Text4->text();
    ASSERT_FALSE(heading.isEmpty());
    // The printer the program itself prints on.
    QtPrintDevice fineDevice(QPrinter::HighResolution);
    QPrinter &fine = fineDevice.printer();
    fine.setOutputFormat(QPrinter::PdfFormat);
    fine.setOutputFileName(folder.filePath("sample.pdf"));
    QByteArray pdf;
    interaction.printerAnswers << PrinterChoice{true, 1};
    int shownSelectors = 0;
    PrintCommand(fineDevice, [&](int) {
        QFile f(fine.outputFileName());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        pdf = f.readAll();
        for (int k = 1; k <= 12; ++k)
            shownSelectors += w.Option[k]->isVisibleTo(&w);
    });
    ASSERT_FALSE(pdf.isEmpty());
    // Drawn, not photographed: no page-sized JPEG, and small.
    EXPECT_FALSE(pdf.contains("/DCTDecode"));
    EXPECT_LT(pdf.size(), 150 * 1024);
    const PdfJob job = ReadPdf(fine.outputFileName());
    EXPECT_EQ(job.pages, 1);
    EXPECT_GT(job.width, job.height);   // landscape

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils (scripts/setup.sh) provides pdftotext";
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), fine.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Tallory"))) << text.toStdString();
    EXPECT_TRUE(text.contains(heading)) << text.toStdString();
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(text.contains(QStringLiteral("A%1 ").arg(k))) << k;
    for (int k = 1; k <= 12; ++k)
        if (vortex().formula(k).size() >= 3) {
            EXPECT_TRUE(text.contains(vortex().formula(k))) << vortex().formula(k).toStdString();
        }
    // The answer selectors lie under the header strip: the page shows none of
    // them, and neither search nor copy finds their words in the printout.
    EXPECT_GE(shownSelectors, 3);
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("Answer\\s*\\d")))) << text.toStdString();
}

TEST_F(PrintTest, NineAnswersWithoutFormulasLineUpTheirNames)
{
    OpenSchemeWindow();
    activate(frmCustom());
    print({true, 1});
    SchemeWindow &w = *frmCustom();
    EXPECT_EQ(w.Label26[4]->text(), "A9  - No Formula");
    EXPECT_EQ(w.Label26[9]->text(), "A12 - No Formula");
    EXPECT_EQ(jobs.size(), 1);
}

TEST_F(PrintTest, EveryAnswerHasItsHeaderLabelPlaceAndTexts)
{
    struct Line { int answer, label; float left, top; const char *withFormula, *without; };
    const Line lines[] = {
        {1, 0, 120, 30, "A1 = ", "A1 - No Formula"},       {2, 1, 120, 225, "A2 = ", "A2 - No Formula"},
        {3, 2, 120, 420, "A3 = ", "A3 - No Formula"},      {4, 7, 120, 600, "A4 = ", "A4 - No Formula"},
        {5, 11, 3240, 30, "A5 = ", "A5 - No Formula"},     {6, 10, 3240, 240, "A6 = ", "A6 - No Formula"},
        {7, 3, 3240, 425, "A7 = ", "A7 - No Formula"},     {8, 8, 3240, 600, "A8 = ", "A8 - No Formula"},
        {9, 4, 6360, 30, "A9  = ", "A9  - No Formula"},    {10, 5, 6360, 225, "A10 = ", "A10 - No Formula"},
        {11, 6, 6360, 425, "A11 = ", "A11 - No Formula"},  {12, 9, 6360, 600, "A12 = ", "A12 - No Formula"},
    };
    OpenSchemeWindow();
    SchemeWindow &w = *frmCustom();
    for (bool formulas : {true, false}) {
        for (const Line &l : lines)
            vortex().setFormula(l.answer, formulas ? QStringLiteral("I%1 * 2").arg(l.answer) : QStringLiteral("I1"));
        FillPrintHeader();
        for (const Line &l : lines) {
            TwipLabel *label = w.Label26[l.label];
            const QString expected = formulas ? QString::fromLatin1(l.withFormula) + QStringLiteral("I%1 * 2").arg(l.answer)
                                              : QString::fromLatin1(l.without);
            EXPECT_EQ(label->text(), expected) << "A" << l.answer;
            EXPECT_FLOAT_EQ(label->left(), l.left) << "A" << l.answer;
            EXPECT_FLOAT_EQ(label->top(), l.top) << "A" << l.answer;
            EXPECT_FLOAT_EQ(label->width_(), 3015) << "A" << l.answer;
            EXPECT_EQ(label->font().family(), "Arial Narrow");
        }
    }
    EXPECT_EQ(w.Label26[12]->text(), "Tallory");
    EXPECT_FLOAT_EQ(w.Label26[12]->left(), 9600);
    EXPECT_FLOAT_EQ(w.Label26[12]->top(), 0);
}

TEST_F(PrintTest, CancelPrintsNothingAndShowsEveryToolAgain)
{
    OpenSchemeWindow();
    SchemeWindow &w = *frmCustom();
    activate(&w);
    print({false, 1});
    EXPECT_EQ(interaction.callsOf("choosePrinter").size(), 1);
    EXPECT_TRUE(jobs.isEmpty());
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
    EXPECT_FALSE(w.Picture11->isVisibleTo(&w));
    for (QWidget *tool : SchemeTools(w))
        EXPECT_TRUE(tool->isVisibleTo(&w)) << tool->objectName().toStdString();
    EXPECT_TRUE(interaction.messages().isEmpty());

    // Even on a print server that would refuse the job: nothing was sent.
    ServerAnswer refusing;
    refusing.accepted = false;
    interaction.printerAnswers << PrinterChoice{false, 1};
    PrintCommand(refusing);
    EXPECT_EQ(interaction.callsOf("choosePrinter").size(), 2);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(PrintTest, InBuildModeTheEqualsAndBracketsComeBackAndTheTrigPadStays)
{
    OpenSchemeWindow();
    SchemeWindow &w = *frmCustom();
    activate(&w);
    // Build mode as its switch leaves the window: the pads shown.
    w.Check3->setChecked(true);
    for (QWidget *pad : {w.Picture8, w.Picture9, w.Picture10, w.Picture12[0]})
        pad->show();
    bool trigShownWhilePrinting = false;
    QStringList padsShownWhilePrinting;
    onJob = [&] {
        trigShownWhilePrinting = w.Picture12[0]->isVisibleTo(&w);
        for (QWidget *pad : {w.Picture8, w.Picture9, w.Picture10})
            if (pad->isVisibleTo(&w))
                padsShownWhilePrinting << pad->objectName();
    };
    print({true, 1});
    EXPECT_TRUE(trigShownWhilePrinting);
    EXPECT_EQ(padsShownWhilePrinting, QStringList());
    EXPECT_TRUE(w.Picture8->isVisibleTo(&w));
    EXPECT_TRUE(w.Picture9->isVisibleTo(&w));
    EXPECT_TRUE(w.Picture10->isVisibleTo(&w));
    EXPECT_TRUE(w.Picture12[0]->isVisibleTo(&w));
}

TEST_F(PrintTest, GraphFormPrintsWithoutItsToolbarAndReloadsThePieBitmaps)
{
    GraphCommand();
    GraphForm &form = *graphForm();
    SetData(form, {"3", "6"});
    form.createGraph();
    form.sendToScheme();  // opens a scheme window, which comes to the front
    activate(&form);
    ASSERT_EQ(ActiveChildWindow(), &form);

    // Draw over both pies; printing loads them afresh from their bitmaps.
    form.pic->drawing().fill(Qt::black);
    frmCustom()->pic->drawing().fill(Qt::black);
    bool hidden = false;
    onJob = [&] {
        hidden = true;
        for (QWidget *tool : QList<QWidget *>{form.Image6, form.Image2, form.Image4, form.Image9, form.Image7,
                                               form.Check2, form.Label33, form.Label34})
            hidden = hidden && !tool->isVisibleTo(&form);
    };
    print({true, 2});
    EXPECT_EQ(jobs.size(), 2);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(frmCustom()->Picture11->isVisibleTo(frmCustom()));  // the scheme was not the one printed
    for (QWidget *tool : QList<QWidget *>{form.Image6, form.Image7, form.Check2, form.Label33, form.Label34})
        EXPECT_TRUE(tool->isVisibleTo(&form));
    EXPECT_EQ(form.pic->drawing().pixel(0, 0), QColor(Qt::white).rgb());
    EXPECT_EQ(frmCustom()->pic->drawing().pixel(0, 0), QColor(Qt::white).rgb());
}

TEST_F(PrintTest, StartPagePrintsAsItShows)
{
    ASSERT_NE(enters(), nullptr);
    ASSERT_EQ(ActiveChildWindow(), enters());
    print({true, 1});
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].pages, 1);
}

TEST_F(PrintTest, PrintLabelAsksForAPrinter)
{
    Click(main->Label9);  // the system printer: cancelled by the script
    EXPECT_EQ(interaction.callsOf("choosePrinter").size(), 1);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(PrintTest, GraphLabelShowsTheFormAndSwitchToGraphBringsItBack)
{
    EXPECT_FALSE(main->Image12->isEnabled());
    Click(main->Label8);
    GraphForm *form = graphForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(main->Image12->isEnabled());
    EXPECT_TRUE(main->mdiArea->isAncestorOf(form));
    EXPECT_TRUE(form->parentWidget()->isMaximized());

    OpenSchemeWindow();
    activate(frmCustom());
    ASSERT_EQ(ActiveChildWindow(), frmCustom());
    Click(main->Image12);  // "Switch to Graph"
    EXPECT_EQ(ActiveChildWindow(), form);

    // "Close Graph" clears the flag; the tray icon then does nothing.
    Click(form->Image7);
    FlushDeletes();
    EXPECT_EQ(graphForm(), nullptr);
    EXPECT_FALSE(main->Image12->isEnabled());
}

TEST_F(PrintTest, ShutdownClosesTheGraphFormKeepingItsRows)
{
    Click(main->Label8);
    graphForm()->DataBox[2]->setText("21");
    graphForm()->NameBox[2]->setText("Water");
    ShowGraphOpenDialog();
    main->close();
    FlushDeletes();
    EXPECT_EQ(graphForm(), nullptr);
    EXPECT_EQ(frmGROpen(), nullptr);
    // "save data" unset: the unload writes the rows.
    EXPECT_EQ(GetSetting("textboxes4", "text11"), "21");
    EXPECT_EQ(GetSetting("textboxes4", "text32"), "Water");
}

// A printout is titled with the heading shown on the window printed; a window
// without one, or whose heading is hidden, prints as "Tallory".
TEST_F(PrintTest, APrintoutCarriesTheHeadingAsItsTitle)
{
    struct Case {
        const char *what;
        std::function<void()> setUp;
        const char *title;
    };
    const Case cases[] = {
        {"scheme with its heading shown",
         [&] {
             OpenSchemeWindow();
             frmCustom()->Check2->setChecked(true);
             frmCustom()->Text4->setText(QStringLiteral("  Fence Posts \u00e0 la carte "));
             activate(frmCustom());
         },
         "Fence Posts \u00e0 la carte"},
        {"scheme with its heading hidden",
         [&] {
             OpenSchemeWindow();
             frmCustom()->Check2->setChecked(false);
             activate(frmCustom());
         },
         "Tallory"},
        {"scheme with an empty heading",
         [&] {
             OpenSchemeWindow();
             frmCustom()->Check2->setChecked(true);
             frmCustom()->Text4->setText(QStringLiteral("   "));
             activate(frmCustom());
         },
         "Tallory"},
        {"start page", [] {}, "Tallory"},
        {"graph with its heading hidden",
         [&] {
             GraphCommand();
             activate(graphForm());
         },
         "Tallory"},
        {"graph with its heading shown",
         [&] {
             GraphCommand();
             graphForm()->Check2->setChecked(true);
             graphForm()->TextH4->setText(QStringLiteral("Water Use"));
             activate(graphForm());
         },
         "Water Use"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (ActiveChildWindow() != enters() && enters())
            activate(enters());
        c.setUp();
        QString title;
        onJob = [&] { title = PdfTitle(printer.outputFileName()); };
        print({true, 1});
        EXPECT_EQ(title.toStdString(), c.title);
    }
}

// Printing that cannot start says why, titled "Tallory" with an OK button,
// after the window is shown whole again; a cancel stays silent (above).
TEST_F(PrintTest, PrintingThatCannotStartSaysWhy)
{
    struct Case {
        const char *what;
        QString output;  // the PDF printer's file; none: a printer with nowhere to print
        std::function<void()> setUp;
        bool asked;      // whether the printer dialog came first
        QString message;
        bool refused = false;  // the print system turns the finished job away
    };
    const QString unwritable = folder.filePath("missing folder/out.pdf");
    const QString graphPie = PathNoCase(ProductFolder(), GraphPieBitmapName);
    const Case cases[] = {
        {"the printer refuses the job", unwritable, [] {}, true,
         "Printing could not start on \"" + unwritable +
             "\". Check that the printer is ready, or choose another one."},
        {"no printer at all", QString(), [] {}, true,
         "Printing could not start: there is no printer to print on. Set up a printer, or print to a file."},
        // As a CUPS queue that rejects jobs answers: Qt's painter ends as if all was well.
        {"the print server refuses the job", folder.filePath("refused.pdf"), [] {}, true,
         "Printing could not start on \"" + folder.filePath("refused.pdf") +
             "\". Check that the printer is ready, or choose another one.",
         true},
        {"the graph's pie bitmap is gone", folder.filePath("out.pdf"),
         [&] {
             GraphCommand();
             QFile::remove(graphPie);
             ASSERT_FALSE(QFile::exists(graphPie));
         },
         false,
         "The pie picture \"" + QDir::toNativeSeparators(graphPie) + "\" could not be read, so nothing was printed."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ServerAnswer failing;
        failing.accepted = !c.refused;
        failing.printer().setOutputFormat(QPrinter::PdfFormat);
        if (!c.output.isEmpty())
            failing.printer().setOutputFileName(c.output);
        OpenSchemeWindow();
        SchemeWindow &w = *frmCustom();
        c.setUp();
        activate(&w);
        interaction.calls.clear();
        interaction.printerAnswers << PrinterChoice{true, 2};
        int printed = 0;
        PrintCommand(failing, [&](int) { ++printed; });
        EXPECT_EQ(printed, 0);
        EXPECT_EQ(interaction.callsOf("choosePrinter").size(), c.asked ? 1 : 0);
        const auto shown = interaction.callsOf("message");
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text.toStdString(), c.message.toStdString());
        EXPECT_EQ(shown[0].title, "Tallory");
        EXPECT_EQ(shown[0].buttons, int(MsgButtons::Ok));
        EXPECT_FALSE(w.Picture11->isVisibleTo(&w));
        for (QWidget *tool : SchemeTools(w))
            EXPECT_TRUE(tool->isVisibleTo(&w)) << tool->objectName().toStdString();
        interaction.printerAnswers.clear();
    }
}

// The copy count is a 16-bit number: 32767 copies go to the printer one job
// each, 32768 are refused before any. (The server refuses the second job, so
// that the test need not print 32767 pages.)
TEST_F(PrintTest, AtMost32767CopiesArePrinted)
{
    struct FirstJobOnly : QtPrintDevice {
        mutable int answered = 0;
        bool jobAccepted() const override { return ++answered == 1; }
    };
    struct Case {
        int copies;
        QList<int> printed;
        QString message;
    };
    const Case cases[] = {
        {32767, {1}, "Printing could not start on \"" + folder.filePath("copies.pdf") +
                         "\". Check that the printer is ready, or choose another one."},
        {32768, {}, "Tallory prints at most 32767 copies at a time."},
    };
    OpenSchemeWindow();
    activate(frmCustom());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.copies);
        FirstJobOnly server;
        server.printer().setOutputFormat(QPrinter::PdfFormat);
        server.printer().setOutputFileName(folder.filePath("copies.pdf"));
        interaction.calls.clear();
        interaction.printerAnswers << PrinterChoice{true, c.copies};
        QList<int> printed;
        PrintCommand(server, [&](int copy) { printed << copy; });
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(interaction.messages(), QStringList{c.message});
    }
}

// A window closed while the printer dialog is open is not printed: the user is told.
TEST_F(PrintTest, AWindowClosedDuringThePrinterDialogIsNotPrinted)
{
    struct ClosingInteraction : ScriptedInteraction {
        PrinterChoice choosePrinter(QWidget *parent, PrintDevice *printer) override
        {
            const PrinterChoice choice = ScriptedInteraction::choosePrinter(parent, printer);
            delete ActiveChildWindow()->parentWidget();  // the sub-window and the window in it
            return choice;
        }
    } closing;  // installs itself until the end of the test
    OpenSchemeWindow();
    QPointer<SchemeWindow> w = frmCustom();
    activate(w);
    closing.printerAnswers << PrinterChoice{true, 1};
    int printed = 0;
    PrintCommand(device, [&](int) { ++printed; });
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(closing.messages(), QStringList{"There is no window to print."});
}
