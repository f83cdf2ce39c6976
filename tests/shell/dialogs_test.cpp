// Options, tip of the day, small dialogs and the Equation Box.
#include "shellfixture.h"

#include <QWindow>

#include "equation/wizard.h"
#include "equation/wizardnotices.h"

#include "common/settings.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/windowutil.h"
#include "shell/equationbox.h"
#include "common/dragging.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

TEST_F(ShellTest, OptionsFirstRunShowsDefaults)
{
    OptionsDialog *d = ShowOptions();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option10->isChecked());
    EXPECT_FALSE(d->Option11->isChecked());
    EXPECT_FALSE(d->Option12->isChecked());
    EXPECT_TRUE(d->Check4->isChecked());
    EXPECT_FALSE(d->Check1->isChecked());
    // The expected place and size are written as twip counts passed through TwipsToPixels, so they
    // follow the same conversion on any screen.
    EXPECT_EQ(d->pos(), QPoint(TwipsToPixels(2700), TwipsToPixels(300)));
    EXPECT_EQ(d->size(), QSize(TwipsToPixels(6510), TwipsToPixels(3240)));
    // Each flag is tested as a single bit, so other flags the dialog carries do not affect the
    // result.
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating));
}

// The two whole-number settings as the user's settings file may hold them:
// rounded half to even, any size, and their defaults when the text is no number.
TEST_F(ShellTest, OptionsReadAnyWholeNumberSetting)
{
    // The rows cover rounding half to even ("0.5" gives 0 and so off, "1.5" gives 2 and so on),
    // surrounding blanks (" 2 "), and magnitudes far beyond any integer type ("1e300", "-1e300"),
    // which still count as on. Texts that are not finite numbers fall back to the defaults.
    const struct {
        const char *text;
        bool on;        // read as a whole number, not 0
        bool unset;     // no number: the default (Tips 1, save data 0)
    } cases[] = {
        {"1", true, false},      {"0", false, false},     {" 2 ", true, false},   {"0.5", false, false},
        {"1.5", true, false},    {"-0.4", false, false},  {"1e300", true, false}, {"-1e300", true, false},
        {"abc", false, true},    {"", false, true},       {"nan", false, true},   {"inf", false, true},
        {"-inf", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Both keys get the same text so that one row tests both settings, even though their
        // defaults differ.
        SaveSetting("Options", "Tips", c.text);
        SaveSetting("Options", "save data", c.text);
        OptionsDialog *d = ShowOptions();
        ASSERT_NE(d, nullptr);
        // For a row with no number, Check4 must show the Tips default of on and Check1 the
        // save-data default of off; otherwise both follow c.on. For example, "nan" gives Check4
        // checked and Check1 unchecked, while "1.5" rounds to 2 and checks both.
        EXPECT_EQ(d->Check4->isChecked(), c.unset ? true : c.on);
        EXPECT_EQ(d->Check1->isChecked(), c.unset ? false : c.on);
        // The dialog is closed and its deletion flushed before the next row, so that no row sees a
        // dialog left over from the one before.
        d->close();
        FlushDeletes();
    }
}

TEST_F(ShellTest, OptionsRoundTrip)
{
    OptionsDialog *d = ShowOptions();
    d->Option12->setChecked(true);
    d->Check4->setChecked(false);
    d->Check1->setChecked(true);
    // Clicking Image1 stores the choices and closes the dialog, which leaves tOption() null after
    // the flush.
    Click(d->Image1);
    FlushDeletes();
    EXPECT_EQ(tOption(), nullptr);
    // The unit choice is stored as three flags, with -1 for the chosen one and 0 for the others,
    // while the two check boxes are stored as 1 and 0.
    EXPECT_EQ(GetSetting("Options", "Trig3"), "-1");
    EXPECT_EQ(GetSetting("Options", "Trig2"), "0");
    EXPECT_EQ(GetSetting("Options", "Trig1"), "0");
    EXPECT_EQ(GetSetting("Options", "Tips"), "0");
    EXPECT_EQ(GetSetting("Options", "save data"), "1");

    d = ShowOptions();
    EXPECT_TRUE(d->Option12->isChecked());
    EXPECT_FALSE(d->Option10->isChecked());
    EXPECT_FALSE(d->Check4->isChecked());
    EXPECT_TRUE(d->Check1->isChecked());
    d->Option11->setChecked(true);
    d->close();  // closing any other way loses the change
    FlushDeletes();
    // The stored flags still name Option12, so picking Option11 before close() wrote nothing.
    EXPECT_EQ(GetSetting("Options", "Trig2"), "0");
    EXPECT_EQ(GetSetting("Options", "Trig3"), "-1");
}

// When several Trig flags are true, the last of Trig1 to Trig3 decides, and when none is true no
// unit is checked. For example, -1, -1, 0 checks Option11, because Trig2 is the last true flag.
TEST_F(ShellTest, OptionsLastTrueUnitWinsAndAllFalseShowsNone)
{
    struct Case { const char *t1, *t2, *t3; bool deg, grad, rad; };
    const QList<Case> cases = {{"-1", "-1", "0", false, true, false},
                               {"-1", "0", "-1", false, false, true},
                               {"True", "-1", "-1", false, false, true},
                               {"0", "0", "0", false, false, false},
                               {"False", "0", "0", false, false, false}};
    for (const Case &c : cases) {
        SaveSetting("Options", "Trig1", c.t1);
        SaveSetting("Options", "Trig2", c.t2);
        SaveSetting("Options", "Trig3", c.t3);
        OptionsDialog *d = ShowOptions();
        // The three setting texts are streamed into each failure so that the failing row can be
        // told apart.
        EXPECT_EQ(d->Option10->isChecked(), c.deg) << c.t1 << c.t2 << c.t3;
        EXPECT_EQ(d->Option11->isChecked(), c.grad) << c.t1 << c.t2 << c.t3;
        EXPECT_EQ(d->Option12->isChecked(), c.rad) << c.t1 << c.t2 << c.t3;
        d->close();
        FlushDeletes();
    }
}

TEST_F(ShellTest, OptionsTitleStripDragMovesTheDialog)
{
    OptionsDialog *d = ShowOptions();
    const QPoint start = d->pos();
    // A move shifts the dialog by the pointer's travel since the press, here 60 - 20 = 40 pixels
    // across and none down.
    SendMouse(d->lblTop, QEvent::MouseButtonPress, QPoint(20, 5), Qt::LeftButton, Qt::LeftButton);
    SendMouse(d->lblTop, QEvent::MouseMove, QPoint(60, 5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(d->pos(), start + QPoint(40, 0));
    EXPECT_EQ(d->drag->DragStartX, 300.f);
    // Another button held with the left one: no move.
    SendMouse(d->lblTop, QEvent::MouseMove, QPoint(90, 5), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(d->pos(), start + QPoint(40, 0));
}

// On Wayland a press on a title strip hands the move to the compositor, which
// alone may move a window there; on X the strip moves the window itself.
TEST_F(ShellTest, TitleStripsMoveThroughTheCompositorOnWaylandOnly)
{
    struct Case {
        const char *platform;
        bool compositorAgrees;
        bool asked;
        bool movesItself;
    };
    // In the last row a Wayland compositor refuses the request: the runner is still asked once
    // with the window's handle, and the window then moves by the drag itself.
    const Case cases[] = {{"xcb", true, false, true},
                          {"wayland", true, true, false},
                          {"wayland-egl", true, true, false},
                          {"wayland", false, true, true}};  // a refusal leaves the move to the program
    // makeMain provides the main window, whose Picture1 strip is tested alongside the dialog's
    // lblTop.
    makeMain();
    for (const Case &c : cases) {
        OptionsDialog *d = ShowOptions();
        // The casts give the initializer list a single element type, so both strips can be walked
        // in one loop.
        for (QWidget *strip : {static_cast<QWidget *>(main->Picture1), static_cast<QWidget *>(d->lblTop)}) {
            QWidget *window = strip->window();
            QList<QWindow *> asked;
            // The runner is installed anew for each strip because its lambda captures this
            // iteration's asked list and case by reference.
            OverrideMovePlatform(QString::fromLatin1(c.platform));
            SetSystemMoveRunner([&](QWindow *w) {
                asked << w;
                return c.compositorAgrees;
            });
            const QPoint start = window->pos();
            // The press at (30, 5) and the move to (70, 15) give the expected shift of (40, 10).
            QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(30, 5));
            QTest::mouseMove(strip, QPoint(70, 15));
            QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(70, 15));
            const QString what = QString::fromLatin1(c.platform) + " " + strip->objectName();
            // The request must name the top-level window that holds the strip, once per press, and
            // never the strip itself.
            EXPECT_EQ(asked, c.asked ? QList<QWindow *>{window->windowHandle()} : QList<QWindow *>{})
                << what.toStdString();
            EXPECT_EQ(window->pos(), c.movesItself ? start + QPoint(40, 10) : start) << what.toStdString();
        }
        d->close();
        FlushDeletes();
    }
    // Clearing the override lets MovesThroughCompositor follow the real platform name, where any
    // name beginning with "wayland", as "wayland-egl" does, counts.
    OverrideMovePlatform(QString());
    EXPECT_EQ(MovesThroughCompositor(), QGuiApplication::platformName().startsWith("wayland"));
}

TEST_F(ShellTest, OptionsCloseImageHoverFrame)
{
    OptionsDialog *d = ShowOptions();
    SendMouse(d->Image1, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(d->Image1->borderStyle(), 1);
    EXPECT_EQ(d->Image1->cursor().shape(), Qt::PointingHandCursor);
    // The frame is cleared by a move over another widget, Label1, not only by the pointer leaving
    // Image1.
    SendMouse(d->Label1, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(d->Image1->borderStyle(), 0);
}

TEST_F(ShellTest, TipOfTheDayShowsATipOfTheProgramFolderFile)
{
    TipWindow *tip = ShowTipOfTheDay();
    ASSERT_NE(tip, nullptr);
    // Showing the window stores the start-up setting as "1".
    EXPECT_EQ(GetSetting("File", "Show Tips at Startup"), "1");
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_GE(tip->TipLines.size(), 25);
    // TipIndex counts from 1, so the shown text is TipLines[TipIndex - 1]. Both bounds are
    // asserted first, so a bad index fails the test instead of reading outside the list.
    ASSERT_GE(tip->TipIndex, 1);
    ASSERT_LE(tip->TipIndex, tip->TipLines.size());
    EXPECT_EQ(tip->lblTipText->text(), tip->TipLines[tip->TipIndex - 1]);
    // Label3 picks another tip on each click, and the pick is not fixed, so only membership among
    // the file's lines is checked.
    for (int i = 0; i < 20; ++i) {
        Click(tip->Label3);
        EXPECT_TRUE(tip->TipLines.contains(tip->lblTipText->text()));
    }
    // Label2 closes the window, so frmTip() is null once deletions are flushed.
    Click(tip->Label2);
    FlushDeletes();
    EXPECT_EQ(frmTip(), nullptr);
}

TEST_F(ShellTest, TipsFileLinesEmptyOnesIncluded)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/tips.txt";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three lines end in CR LF: the empty middle line stays as an entry "", and the final line
    // break adds no empty entry.
    f.write("First tip\r\n\r\nThird tip\r\n");
    f.close();
    TipWindow tip;
    ASSERT_TRUE(tip.LoadTips(path));
    EXPECT_EQ(tip.TipLines, QStringList({"First tip", "", "Third tip"}));
    // A missing file and an empty path both make LoadTips report failure.
    EXPECT_FALSE(tip.LoadTips(dir.path() + "/missing.txt"));
    EXPECT_FALSE(tip.LoadTips(QString()));
}

TEST_F(ShellTest, TipsFileIsReadInTheWesternCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/tips.txt";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each byte above 127 must come out as the character that the expected list gives. A Latin-1
    // reading would turn 0x80 to 0x9F into control characters, and a UTF-8 reading would reject
    // these bytes.
    f.write("\x93Save\x94 keeps it \x96 costs in \x80\x85\r\nCaf\xe9\r\n");
    f.close();
    TipWindow tip;
    ASSERT_TRUE(tip.LoadTips(path));
    EXPECT_EQ(tip.TipLines, QStringList({QString::fromUtf16(u"\u201CSave\u201D keeps it \u2013 costs in \u20AC\u2026"),
                                         QString::fromUtf16(u"Caf\u00E9")}));
}

TEST_F(ShellTest, EmptyTipsFileShowsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/tips.txt";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TipWindow tip;
    // An empty file still loads successfully, with no lines.
    EXPECT_TRUE(tip.LoadTips(path));
    EXPECT_TRUE(tip.TipLines.isEmpty());
    EXPECT_EQ(tip.lblTipText->text(), QString());
    // With no lines, ShowRandomTip must leave the label empty rather than pick from an empty list.
    tip.ShowRandomTip();
    EXPECT_EQ(tip.lblTipText->text(), QString());
}

TEST_F(ShellTest, MissingTipsFileExplainsItself)
{
    // A program folder of this test's own, without the tips file; the shared
    // one stays untouched for the tests running beside it.
    QTemporaryDir programFolder;
    ASSERT_TRUE(programFolder.isValid());
    OverrideProgramFolder(programFolder.path());
    TipWindow *tip = ShowTipOfTheDay();
    // The shared folder is restored before any ASSERT can return early, so a failure here cannot
    // leave the override in place for later tests.
    OverrideProgramFolder(TestProgramFolder());
    ASSERT_NE(tip, nullptr);
    // The message is compared exactly, including both CR LF pairs and the trailing blank.
    EXPECT_EQ(tip->lblTipText->text(),
              "That the TIPOFDAY01.TXT file was not found? \r\n\r\nCreate a text file named TIPOFDAY01.TXT using "
              "NotePad with 1 tip per line. Then place it in the same directory as the application. ");
}

TEST_F(ShellTest, SmallDialogsPlacesAndTopmostRule)
{
    QuickHelp *quick = ShowQuick();
    EXPECT_EQ(quick->size(), QSize(TwipsToPixels(6015), TwipsToPixels(4215)));
    EXPECT_FALSE(quick->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(quick->Image2->toolTip(), "Close dialog");
    WizardHelp *wiz = ShowWizHelp();
    EXPECT_EQ(wiz->windowTitle(), "Equation Wizard Help");
    EXPECT_TRUE(wiz->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(wiz->testAttribute(Qt::WA_ShowWithoutActivating));
    // Its example picture stands at (4680, 240), shown whole.
    auto *example = wiz->findChild<QLabel *>("Image1");
    ASSERT_NE(example, nullptr);
    // A geometry equal to the pixmap's size means the label neither scales nor clips the picture.
    EXPECT_EQ(example->geometry(), QRect(QPoint(TwipsToPixels(4680), TwipsToPixels(240)), example->pixmap().size()));
    const QImage shownWiz = wiz->grab().toImage();
    // The pixmap is converted to the grab's format so that QImage equality compares pixels rather
    // than failing on differing formats.
    const QImage examplePixels = example->pixmap().toImage().convertToFormat(shownWiz.format());
    // The grabbed region must equal the picture, so nothing is drawn over it.
    EXPECT_EQ(shownWiz.copy(example->geometry()), examplePixels);
    MessageBoxWindow *box = ShowMessBox("Wizard will generate your brackets.");
    EXPECT_EQ(box->lblMessage->text(), "Wizard will generate your brackets.");
    EXPECT_FALSE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box->lblClear->toolTip(), "Clear All");
    // "Close" brings the hidden wizard back.
    EquationWizard *step = OpenWizard();
    // The wizard is hidden first, so its visibility afterwards proves that the click on lblClear
    // showed it again.
    step->hide();
    Click(box->lblClear);
    FlushDeletes();
    // Step() still returns the same wizard object, so it was shown again rather than rebuilt.
    EXPECT_EQ(Step(), step);
    EXPECT_TRUE(step->isVisible());
    EXPECT_EQ(MessBox(), nullptr);
    CloseWizard();
    // Image2 closes the quick help, and Quick() is null after the flush.
    Click(quick->Image2);
    FlushDeletes();
    EXPECT_EQ(Quick(), nullptr);
}

TEST_F(ShellTest, WizardWindowsReachableThroughTheWizardsSignals)
{
    WireMainWindow();
    // Asserting the connection first separates an unwired signal from a wrong handler.
    ASSERT_TRUE(WizardNotices().messBoxConnected());
    emit WizardNotices().messBoxRequested("Wizard will generate your brackets.");
    ASSERT_NE(MessBox(), nullptr);
    EXPECT_EQ(MessBox()->lblMessage->text(), "Wizard will generate your brackets.");
    // The help belongs to the window that asked, even while another is active
    // (on X the asking wizard may not be active yet).
    QWidget asker;
    asker.show();
    // The message box is made the active window, so the help's opener can only come from the
    // signal's argument.
    MessBox()->activateWindow();
    QApplication::setActiveWindow(MessBox());
    ASSERT_NE(QApplication::activeWindow(), &asker);
    emit WizardNotices().wizHelpRequested(&asker);
    ASSERT_NE(WizHelp(), nullptr);
    EXPECT_EQ(WizHelp()->opener(), &asker);
    // The help is closed while asker, the local widget it names as opener, still exists.
    WizHelp()->close();
}

// The Equation Box: upper case as typed; Enter evaluates the raw text.
TEST_F(ShellTest, EquationBoxTypesUpperCase)
{
    makeMain();
    QLineEdit *box = main->Text1;
    box->setFocus();
    // Lower-case keystrokes appear in upper case, and the spaces are kept.
    QTest::keyClicks(box, "2r + sin");
    EXPECT_EQ(box->text(), "2R + SIN");
}

TEST_F(ShellTest, EquationBoxEnterEvaluates)
{
    makeMain();
    QLineEdit *box = main->Text1;
    struct Case { const char *typed; const char *shown; };
    // Answers are shown without a leading zero, as ".5" and ".25" show.
    const QList<Case> cases = {{"2 * (3 + 4)", "14"}, {"(1s(30))", ".5"}, {"1 / 4", ".25"}};
    for (const Case &c : cases) {
        box->clear();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), c.shown) << c.typed;
    }
    // Valid input produces no message at all.
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(ShellTest, EquationBoxBoxTokensGetTheInvalidCharacterMessage)
{
    makeMain();
    QLineEdit *box = main->Text1;
    QTest::keyClicks(box, "i1 + 1");
    // The keypad Enter key acts like Return here.
    QTest::keyClick(box, Qt::Key_Enter);
    // Exactly one message call must occur, so a repeated message would fail the test.
    ASSERT_EQ(interaction.callsOf("message").size(), 1);
    EXPECT_EQ(interaction.messages()[0], "Invalid: Check equation or use Drag&Drop Operators instead.");
    // After the message, the box shows the error marker in place of the typed text.
    EXPECT_EQ(box->text(), "*ERR-?");
}

TEST_F(ShellTest, EquationBoxCapacityFailureShowsInvalidEntryAndEmpties)
{
    makeMain();
    QLineEdit *box = main->Text1;
    // The 120 ones joined by " + " make 239 tokens: 120 numbers and 119 plus signs.
    QStringList terms;
    for (int i = 0; i < 120; ++i)
        terms << "1";
    const QString text = terms.join(" + ");
    box->setText(text);
    // Enter is triggered directly on the box, so no key event is involved.
    EquationBoxEnter(box);
    ASSERT_EQ(interaction.messages().size(), 1);
    // The message carries three blanks before the echoed text and the title "Tallory", and the box
    // is emptied afterwards.
    EXPECT_EQ(interaction.messages()[0], "Invalid Entry:   " + text);
    EXPECT_EQ(interaction.callsOf("message")[0].title, "Tallory");
    EXPECT_EQ(box->text(), QString());
}
