// The frame, the start page and the small dialogs as designed: places in twips,
// captions, fonts and colours, read from the real widgets.
#include "shellfixture.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/commands.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Place in twips relative to the parent; -1 leaves a value unchecked.
struct Place { const char *name; int left, top, width, height; };

// Checks each named widget's place against the table, converting twips to pixels with
// TwipsToPixels; x() and y() are relative to the widget's parent, so the table holds
// parent-relative values. findChild searches all descendants and returns one match if a name
// repeats. A -1 in any field skips that comparison.
void checkPlaces(QWidget *root, const QList<Place> &places)
{
    // The places are checked one by one in table order, so a failing entry shows which name it
    // belongs to.
    for (const Place &p : places) {
        // SCOPED_TRACE adds the widget name to every failure raised inside this iteration,
        // including failures from the EXPECTs below.
        SCOPED_TRACE(p.name);
        QWidget *w = root->findChild<QWidget *>(p.name);
        // A fatal assertion here returns from checkPlaces only, so the remaining entries go
        // unchecked but the calling test carries on.
        ASSERT_NE(w, nullptr);
        if (p.left >= 0) { EXPECT_EQ(w->x(), TwipsToPixels(p.left)); }
        if (p.top >= 0) { EXPECT_EQ(w->y(), TwipsToPixels(p.top)); }
        if (p.width >= 0) { EXPECT_EQ(w->width(), TwipsToPixels(p.width)); }
        if (p.height >= 0) { EXPECT_EQ(w->height(), TwipsToPixels(p.height)); }
    }
}

// The colour a widget paints at a point (its own background where nothing is drawn).
QColor paintedAt(QWidget *w, QPoint at)
{
    // Polishing first lets the style set up the palette before grab() renders the widget and its
    // children into a pixmap; the point is in the widget's own coordinates.
    w->ensurePolished();
    return w->grab().toImage().pixelColor(at);
}

// Reads the text colour from the palette rather than from pixels, so it works even where no text
// is drawn at a sampled point.
QColor textColour(QWidget *w)
{
    // Without polishing, a widget not yet shown may still carry the default palette instead of the
    // one its style gives it.
    w->ensurePolished();
    return w->palette().color(QPalette::WindowText);
}

// Returns the caption of a label, button or group box found by name anywhere under root. The two
// sentinel strings keep a missing widget apart from one of another kind, so a failed comparison
// says which case occurred.
QString textOf(QWidget *root, const char *name)
{
    QWidget *w = root->findChild<QWidget *>(name);
    // QLabel is tried first, then QAbstractButton, then QGroupBox; qobject_cast yields null for a
    // null or non-matching widget, so each test falls through safely.
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    return w ? QStringLiteral("<no text>") : QStringLiteral("<missing>");
}

} // namespace

TEST_F(ShellTest, MainWindowStripsAsDesigned)
{
    // makeMain builds the frame that the fixture's main member refers to in the rest of the test.
    makeMain();
    // The title is compared as an exact string, including its runs of spaces.
    EXPECT_EQ(main->windowTitle(), "Tallory  7               by Brackenworth");
    // Label2 and Label3 have only their size checked, and Image14 and Image15 only their top.
    checkPlaces(main->Picture1, {{"Label13", 8800, 0, 1815, 255}, {"Image9", 8520, 45, -1, -1},
                                 {"Label6", 240, 400, 855, 375}, {"Label7", 1200, 400, 855, 375},
                                 {"Label8", 2160, 400, 855, 375}, {"Label9", 3120, 400, 855, 375},
                                 {"Label10", 4080, 400, 855, 375}, {"Label11", 5040, 400, 855, 375},
                                 {"Label12", 6000, 400, 855, 375}, {"Label2", -1, -1, 375, 375},
                                 {"Label3", -1, -1, 375, 375}, {"Image14", -1, 240, -1, -1},
                                 {"Image15", -1, 240, -1, -1}});
    // Text1 has only its size checked, not its position on the taskbar.
    checkPlaces(main->Taskbar, {{"Image11", 600, 70, -1, -1}, {"Image12", 1680, 70, -1, -1},
                                {"Text1", -1, -1, 2775, 285}});
    // The caption strip must sit at the origin, span the full frame width and be 735 twips tall.
    EXPECT_EQ(main->Picture1->geometry(), QRect(0, 0, main->width(), TwipsToPixels(735)));
    // mapTo gives Picture2's origin in main's coordinates whatever widgets lie between them, so it
    // must start directly below the 735-twip strip.
    EXPECT_EQ(main->Picture2->mapTo(main, QPoint(0, 0)), QPoint(0, TwipsToPixels(735)));
    // QRect::bottom() is top + height - 1, so this holds exactly when the taskbar's lower edge is
    // the frame's last pixel row.
    EXPECT_EQ(main->Taskbar->geometry().bottom(), main->height() - 1);
    EXPECT_EQ(main->ImageBack->geometry().topLeft(), QPoint(0, 0));

    EXPECT_EQ(main->Label13->text(), "Tallory");
    EXPECT_EQ(main->Label1->text(), "Calculate an Equation");
    EXPECT_EQ(main->Image11->toolTip(), "Switch to Scheme");
    EXPECT_EQ(main->Image12->toolTip(), "Switch to Graph");

    // Each entry pairs a widget with the face and point size it requests; the values are exact in
    // binary (8.25 = 33/4), so EXPECT_DOUBLE_EQ can match them.
    struct Font { QWidget *w; const char *face; double points; };
    for (const Font &f : {Font{main->Label13, "Arial", 9.75}, Font{main->Label6, "Arial", 8.25},
                          Font{main->Label12, "Arial", 8.25}, Font{main->Label2, "Arial", 21.75},
                          Font{main->Label3, "Arial", 14.25}, Font{main->Label1, "Small Fonts", 6.75}}) {
        // font().family() is the requested face, not the face actually drawn; the check below
        // covers what is drawn.
        EXPECT_EQ(f.w->font().family(), f.face) << f.w->objectName().toStdString();
        EXPECT_DOUBLE_EQ(f.w->font().pointSizeF(), f.points) << f.w->objectName().toStdString();
    }
    // Windows' small face, missing here, is drawn in the narrow sans.
    if (!QFontDatabase::families().contains("Small Fonts")) {
        // QFontInfo reports the family the font database resolved, which is what appears on screen
        // when the requested face is absent.
        EXPECT_EQ(QFontInfo(main->Label1->font()).family().toStdString(), "Liberation Sans Narrow");
    }
    // VbColor converts the designer's colour value; every colour in these tests is compared
    // through it, so the constants stay in the designer's form.
    EXPECT_EQ(textColour(main->Label13), VbColor(0xC0C0C0));
    for (CommandButton *l : main->toolbarLabels())
        EXPECT_EQ(textColour(l), QColor(Qt::white)) << l->objectName().toStdString();
    EXPECT_EQ(textColour(main->Label2), QColor(Qt::white));
    EXPECT_EQ(textColour(main->Label3), QColor(Qt::white));
    // This is the frame's own background, separate from the colours its strips paint.
    EXPECT_EQ(main->palette().color(QPalette::Window), VbColor(0x9D9D9D));
    // Hand cursor over every clickable label and image of the frame and the Scheme Assistant.
    QList<QWidget *> clickable = {main->Label2, main->Label3, main->Image14, main->Image15, main->Image11, main->Image12};
    // The toolbar labels join the fixed list so every one of them gets the cursor check.
    for (CommandButton *l : main->toolbarLabels())
        clickable << l;
    // These names are searched anywhere under Picture2; a missing one ends the test at the
    // assertion below before any cursor is read.
    for (const char *name : {"lblWizard", "lblAnal", "lblClear", "chk1", "chk2", "Label4", "Label19", "Label5", "Label22"}) {
        QWidget *w = main->Picture2->findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << name;
        clickable << w;
    }
    for (QWidget *w : clickable)
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << w->objectName().toStdString();
    // The caption strip paints its own colour where nothing lies on it.
    EXPECT_EQ(paintedAt(main->Picture1, QPoint(TwipsToPixels(7500), 3)), VbColor(0x624011));
}

TEST_F(ShellTest, StartPageAsDesigned)
{
    // The start page is reached through the frame, so the frame must exist first.
    makeMain();
    StartPage *page = enters();
    ASSERT_NE(page, nullptr);
    // Names such as "Label3(1)" keep an index in the object name, and the table looks them up
    // verbatim. Label11 has its height left unchecked because it is compared with the page height
    // just below.
    checkPlaces(page, {{"Label11", 0, 0, 4335, -1}, {"Label1", 600, 120, -1, -1}, {"Label9", 840, 1050, -1, -1},
                       {"Image2", 480, 1080, -1, -1}, {"Label3(1)", 480, 1800, -1, -1},
                       {"Label7", 2640, 1800, -1, -1}, {"Label10", 3270, 1830, -1, -1},
                       {"File1", 840, 2160, 2895, 2430}, {"Label3(2)", 480, 5160, -1, -1},
                       {"lblField", 1200, 5520, -1, -1}, {"lblApp", 1200, 5880, -1, -1},
                       {"lblPack", 1200, 6240, -1, -1}, {"lblWage", 1200, 6600, -1, -1},
                       {"Image10", 360, 7300, -1, -1}, {"Label8", 840, 7320, -1, -1},
                       {"Label6", 5160, 600, -1, -1}, {"Image3", 5280, 960, 2730, 2010},
                       {"Image4", 8400, 960, 2730, 2010}, {"Image6", 5280, 3240, 2730, 2010},
                       {"Image7", 8400, 3240, 2730, 2010}, {"Image1", 5280, 5520, 2730, 2010},
                       {"Image5", 8400, 5520, 2730, 2010}});
    EXPECT_EQ(page->Label11->height(), page->height());
    // The close label's place depends on the page width, so the expected value round-trips through
    // twips: the width is turned into twips, 800 is subtracted and the result is turned back. This
    // reproduces the rounding of a layout that works in twips.
    EXPECT_EQ(page->Label4->x(), TwipsToPixels(PixelsToTwips(page->width()) - 800));

    // Captions are read through textOf, so a missing widget fails as "<missing>" rather than
    // crashing.
    struct Caption { const char *name; const char *text; };
    for (const Caption &c : {Caption{"Label1", "Scheme Wizard"}, Caption{"Label9", "New Scheme"},
                             Caption{"Label3(1)", "Open Saved Scheme"}, Caption{"Label7", "Open"},
                             Caption{"Label10", "Delete"}, Caption{"Label3(2)", "Open a Sample"},
                             Caption{"lblField", "Field Planting"}, Caption{"lblApp", "Appliance Cost"},
                             Caption{"lblPack", "Packaging Stats"}, Caption{"lblWage", "Disposable Income"},
                             Caption{"Label8", "Quick Help"}, Caption{"Label6", "or Choose a template"},
                             Caption{"Label4", "X"}})
        EXPECT_EQ(textOf(page, c.name), c.text) << c.name;
    EXPECT_EQ(page->Image2->toolTip(), "Blank Scheme");
    EXPECT_EQ(page->Label4->toolTip(), "Close");
    // Label1 is looked up by name rather than through a member, which also confirms it is a
    // QLabel.
    EXPECT_TRUE(page->findChild<QLabel *>("Label1")->font().bold());
    EXPECT_EQ(page->Label4->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(page->Label4->font().pointSizeF(), 12);
    EXPECT_TRUE(page->Label4->font().bold());

    EXPECT_EQ(textColour(page->Label7), VbColor(0x00FFFF));
    EXPECT_EQ(textColour(page->Label10), VbColor(0x0000FF));
    EXPECT_EQ(textColour(page->findChild<QWidget *>("Label1")), QColor(Qt::white));
    // Sampled near the top-left corner, well inside the strip, so the strip's paint is what is
    // read.
    EXPECT_EQ(paintedAt(page->Label11, QPoint(5, 5)), VbColor(0x404040));
    // A point five pixels in from the bottom-right corner must show the page's own white
    // background.
    EXPECT_EQ(paintedAt(page, QPoint(page->width() - 5, page->height() - 5)), QColor(Qt::white));
    // The list's palette is read directly, so it is polished here rather than through textColour.
    page->File1->ensurePolished();
    EXPECT_EQ(page->File1->palette().color(QPalette::Base), VbColor(0x404040));
    EXPECT_EQ(page->File1->palette().color(QPalette::Text), VbColor(0xE0E0E0));
    // The three thin lines between the panel's sections.
    for (int y : {1560, 4920, 7080}) {
        // Each separator is sampled 1000 twips in from the left; the check holds only if
        // TwipsToPixels of its y lands on the line's pixel row.
        const QPoint at(TwipsToPixels(1000), TwipsToPixels(y));
        EXPECT_EQ(paintedAt(page, at), VbColor(0xEBF9FE)) << y;
    }
    // Hand cursor on every clickable label and image, no hover frame on the page.
    for (QWidget *w : QList<QWidget *>{page->Label4, page->findChild<QWidget *>("Label6"), page->Label7,
                                       page->Label8, page->Label9, page->Label10, page->Image10, page->Image2,
                                       page->lblField, page->lblApp, page->lblPack, page->lblWage}) {
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << w->objectName().toStdString();
        // A hover is sent to each widget so the checks that follow see its state after the mouse
        // has moved over it.
        SendMouse(w, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
        // Only CommandButton widgets have a border style; qobject_cast returns null for the plain
        // widgets in the list, so those are skipped.
        if (auto *l = qobject_cast<CommandButton *>(w)) {
            EXPECT_EQ(l->borderStyle(), 0) << w->objectName().toStdString();
        }
    }
    // The indexed images of the template grid are checked through the page's Image array.
    for (int n : {1, 3, 4, 5, 6, 7})
        EXPECT_EQ(page->Image[n]->cursor().shape(), Qt::PointingHandCursor) << n;
}

TEST_F(ShellTest, OptionsDialogAsDesigned)
{
    // The options dialog is opened without building the main window first.
    OptionsDialog *d = ShowOptions();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Tallory Options");
    EXPECT_EQ(d->lblTop->text(), "Options");
    struct Caption { const char *name; const char *text; };
    for (const Caption &c : {Caption{"Option10", "Degrees"}, Caption{"Option11", "Gradians"},
                             Caption{"Option12", "Radians"}, Caption{"Check4", "Show Tips at start-up"},
                             Caption{"Check1", "Auto Save Graph Data"}})
        EXPECT_EQ(textOf(d, c.name), c.text) << c.name;
    // All group box titles and all label texts are gathered, so the checks do not depend on how
    // the dialog nests its controls.
    QStringList frames, notes;
    for (QGroupBox *g : d->findChildren<QGroupBox *>())
        frames << g->title();
    for (QLabel *l : d->findChildren<QLabel *>())
        notes << l->text();
    // findChildren returns children in creation order; sorting makes the comparison independent of
    // that order. The leading spaces are part of the titles.
    frames.sort();
    EXPECT_EQ(frames, QStringList({"   Other", "   Trigonometry As:"}));
    EXPECT_TRUE(notes.contains("(Default)"));
    EXPECT_TRUE(notes.contains("Re-open a scheme for changes to take effect."));
    // From the top: Radians, Gradians, Degrees, with "(Default)" in italics beside Degrees.
    EXPECT_LT(d->Option12->y(), d->Option11->y());
    EXPECT_LT(d->Option11->y(), d->Option10->y());
    // If several labels read "(Default)", the last one found is the one checked.
    QLabel *def = nullptr;
    for (QLabel *l : d->findChildren<QLabel *>())
        if (l->text() == "(Default)") def = l;
    ASSERT_NE(def, nullptr);
    // With a shared parent the y values are in the same coordinate system, so equal y means the
    // note sits on the same row as Degrees.
    EXPECT_EQ(def->parentWidget(), d->Option10->parentWidget());
    EXPECT_EQ(def->y(), d->Option10->y());
    EXPECT_GT(def->x(), d->Option10->x());
    EXPECT_TRUE(def->font().italic());
    EXPECT_EQ(d->palette().color(QPalette::Window), VbColor(0x6F5833));
    EXPECT_EQ(paintedAt(d->lblTop, QPoint(d->lblTop->width() - 3, 3)), VbColor(0x404040));
    EXPECT_EQ(textColour(d->lblTop), QColor(Qt::white));
    // The top strip shows a move cursor rather than a hand.
    EXPECT_EQ(d->lblTop->cursor().shape(), Qt::SizeAllCursor);
}

// The windows' controls are found from outside by their names: each name stands
// on a control of the kind it names, with its own caption.
TEST_F(ShellTest, DialogControlsKeepTheirNames)
{
    // The dialogs are the main window's children: its own names are looked up in its caption strip.
    QWidget *caption = makeMain()->findChild<QWidget *>("Picture1");
    // Each entry names the window to search, the object name, the class it must inherit and its
    // exact caption.
    struct Named { QWidget *window; const char *name; const char *kind; const char *text; };
    QWidget *options = ShowOptions();
    QWidget *tip = ShowTipOfTheDay();
    QWidget *about = ShowAbout();
    QWidget *quick = ShowQuick();
    // An empty expected text means a label that exists but has no caption; textOf returns "" for
    // it, unlike the "<missing>" sentinel.
    const Named controls[] = {
        {options, "Label1", "QLabel", ""},
        {options, "Frame1", "QGroupBox", "   Trigonometry As:"},
        {options, "Label3", "QLabel", "(Default)"},
        {options, "Frame2", "QGroupBox", "   Other"},
        {options, "Check4", "QCheckBox", "Show Tips at start-up"},
        {options, "Check1", "QCheckBox", "Auto Save Graph Data"},
        {options, "Label2", "QLabel", "Re-open a scheme for changes to take effect."},
        {tip, "Label1", "QLabel", "Did you know..."},
        {tip, "Label2", "CommandButton", "Continue"},
        {tip, "Label3", "CommandButton", "Next Tip"},
        {about, "Label2", "QLabel", "Do you have the latest version?"},
        {about, "Label3", "QLabel", "Go to"},
        {about, "Label4", "QLabel", "for updated versions."},
        {quick, "Label1", "QLabel", ""},
        {quick, "Label3", "QLabel", "Quick Help"},
        {quick, "Label4", "QLabel", "I1 for data in Input 1"},
        {caption, "Label2", "CommandButton", "-"},
        {caption, "Label3", "CommandButton", "X"},
    };
    for (const Named &c : controls) {
        // Each entry checks its own window pointer, so a window that failed to open stops the test
        // on its first entry.
        ASSERT_NE(c.window, nullptr) << c.name;
        // Window and control names are joined, such as "name.Label2", so a failure identifies the
        // control even where several windows reuse the same names.
        const QString where = c.window->objectName() + "." + c.name;
        const QList<QWidget *> found = c.window->findChildren<QWidget *>(c.name);
        // findChildren searches all descendants, so a second widget with the same name anywhere
        // under the window fails here.
        ASSERT_EQ(found.size(), 1) << where.toStdString();
        // inherits() matches by meta-object class name and accepts subclasses, so a widget derived
        // from the named class passes.
        EXPECT_TRUE(found[0]->inherits(c.kind)) << where.toStdString();
        EXPECT_EQ(textOf(c.window, c.name), c.text) << where.toStdString();
    }
}

TEST_F(ShellTest, SmallWindowsCaptionsAsDesigned)
{
    makeMain();
    TipWindow *tip = frmTip();
    ASSERT_NE(tip, nullptr);
    // The tip window's size in pixels must equal the designed 5625 by 2655 twips, converted
    // through the same function.
    EXPECT_EQ(tip->size(), QSize(TwipsToPixels(5625), TwipsToPixels(2655)));
    EXPECT_EQ(tip->palette().color(QPalette::Window), VbColor(0x624011));
    EXPECT_EQ(textOf(tip, "Label1"), "Did you know...");
    // The heading wears the start page's heading font, which the first frame
    // loads anyway.
    const auto *heading = tip->findChild<QLabel *>("Label1");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(heading->font().pointSizeF(), 12);
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(tip->Label2->text(), "Continue");
    EXPECT_EQ(tip->Label3->text(), "Next Tip");
    // The '&' marks the mnemonic letter and is part of the stored text.
    EXPECT_EQ(tip->chkLoadTipsAtStartup->text(), "&Show Tips at Startup");
    EXPECT_FALSE(tip->chkLoadTipsAtStartup->isVisible());
    EXPECT_EQ(tip->lblTipText->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(tip->lblTipText->font().pointSizeF(), 9);
    EXPECT_EQ(textColour(tip->lblTipText), QColor(Qt::white));
    // Centred on the main window (a pixel or two of rounding either way).
    EXPECT_LE(std::abs(tip->geometry().center().x() - main->frameGeometry().center().x()), 3);
    EXPECT_LE(std::abs(tip->geometry().center().y() - main->frameGeometry().center().y()), 3);

    MessageBoxWindow *box = ShowMessBox("Wizard will generate your brackets.");
    EXPECT_EQ(box->size(), QSize(TwipsToPixels(4560), TwipsToPixels(2040)));
    EXPECT_EQ(box->palette().color(QPalette::Window), VbColor(0x6F5833));
    EXPECT_EQ(box->lblTop->text(), "Tallory");
    EXPECT_EQ(box->lblClear->text(), "Close");
    EXPECT_EQ(textColour(box->lblMessage), QColor(Qt::white));
    // Alignment is a flag set, so only the horizontal-centre bit is tested and the vertical flags
    // may be anything.
    EXPECT_TRUE(box->lblMessage->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(box->lblClear->cursor().shape(), Qt::PointingHandCursor);

    QuickHelp *quick = ShowQuick();
    EXPECT_EQ(quick->windowTitle(), "Quick Help");
    EXPECT_EQ(quick->Label3->text(), "Quick Help");
    QStringList lines;
    // The seven help lines are named Label2(0) to Label2(6). The temporary QByteArray from
    // toLatin1() lives until the end of the full expression, which covers the textOf call.
    for (int i = 0; i < 7; ++i)
        lines << textOf(quick, QString("Label2(%1)").arg(i).toLatin1().constData());
    EXPECT_EQ(lines, QStringList({"Right click on scheme window to reveal popup menu.",
                                  "Right click on Answer boxes to reveal popup menu.",
                                  "Right click on Input boxes to gain focus.",
                                  "Left click and drag selection box around components.",
                                  "Left click on components to move them.",
                                  "Left click on scheme window to position crosshairs.",
                                  "Equation entries example: "}));
    QLabel *i1 = quick->findChild<QLabel *>("Label4");
    QLabel *a1 = quick->findChild<QLabel *>("Label5");
    // Both labels are asserted non-null before their text or position is read.
    ASSERT_TRUE(i1 && a1);
    EXPECT_EQ(i1->text(), "I1 for data in Input 1");
    EXPECT_EQ(a1->text(), "A1 for data in Answer 1");
    EXPECT_LT(i1->y(), a1->y());
    EXPECT_EQ(textColour(i1), VbColor(0x800000));  // dark blue
    EXPECT_EQ(textColour(a1), VbColor(0x0000FF));  // red
    EXPECT_EQ(quick->Image2->cursor().shape(), Qt::PointingHandCursor);

    AboutBox *about = ShowAbout();
    EXPECT_EQ(about->windowTitle(), "Tallory 7");
    QStringList texts;
    // Labels with empty text are left out; contains() below needs an exact match for each expected
    // caption.
    for (QLabel *l : about->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << l->text();
    for (const char *t : {"Tallory", "Do you have the latest version?", "Go to", "for updated versions."})
        EXPECT_TRUE(texts.contains(t)) << t;
    // The link text must equal the host defined by the TALLORY_SITE_HOST macro.
    EXPECT_EQ(about->lblLink->text(), TALLORY_SITE_HOST);
    EXPECT_EQ(about->lblLink->toolTip(), "Website");
    EXPECT_EQ(textColour(about->lblLink), VbColor(0xC0));
    EXPECT_EQ(about->lblLink->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(about->lblNotice->text().isEmpty());
    EXPECT_EQ(about->imgClose->toolTip(), "Close");
    // Unlike the other clickable images, the close image must not show a hand cursor.
    EXPECT_NE(about->imgClose->cursor().shape(), Qt::PointingHandCursor);
    QLabel *name = about->findChild<QLabel *>("lblProductName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(name->font().pointSizeF(), 18);
    EXPECT_TRUE(name->font().bold());

    WizardHelp *help = ShowWizHelp();
    EXPECT_EQ(help->size(), QSize(TwipsToPixels(9075), TwipsToPixels(7320)));
    struct Line { const char *text; bool instruction; };
    const Line wizLines[] = {
        {"This example will show the steps in building the equation ((I2 * I1) + I8) / I4.", false},
        {"Enter the first step for your equation.", true},
        {"In the example, Input 2 is multiplied with Input 1:     I2 * I1", false},
        {"Click the Next button.", true},
        {"The first step is listed in the table.", false},
        {"Enter the next step for your equation.", true},
        {"You may click on a step to insert it in the field as needed. In the example, Input 8 is added after the "
         "first step. Therefore, click on the first step, then enter + I8. If Input 8 was to be added before the "
         "first step, enter I8 +, then click on the first step.",
         false},
        {"When finished, click the Done button.", true}};
    // Starting at -1 lets the first label pass at any y of 0 or more; each later label must then
    // sit strictly lower. For example, tops of 10 then 40 pass, but 40 then 40 fail.
    int lastTop = -1;
    for (int i = 0; i < 8; ++i) {
        // Label1 to Label8 correspond to wizLines[0] to wizLines[7].
        QLabel *l = help->findChild<QLabel *>(QString("Label%1").arg(i + 1));
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(l->text(), wizLines[i].text);
        EXPECT_GT(l->y(), lastTop);
        lastTop = l->y();
        // Instructions dark red, explanations dark blue.
        EXPECT_EQ(textColour(l), VbColor(wizLines[i].instruction ? 0x000080 : 0x800000)) << i;
    }
}
