// The keyboard and the small windows: each window the user opens is the active
// window at once, with the focus where it belongs, so that what the user types
// right after opening it reaches it and never a box of the scheme beneath.
// Escape ends each window as its own Close or Cancel command does; Enter runs
// the focused command, else the window's default command where it has one, and
// nothing anywhere else. The routes of the main window (F10, F6, the arrows,
// the Menu key) and Tab through every dialog's commands are tested here too.
//
// Keys go where the platform delivers them: to the focus widget of the active
// window, or to the active window itself when none of its controls has the
// focus. The test never activates a dialog itself: only the window manager's
// answer to the user's click into the scheme is played here, for the main window.
// The windows that show themselves without the keyboard are in windows_test.
#include "keyfixture.h"

#include <QClipboard>

#include "common/settings.h"
#include "common/specialfolder.h"
#include "equation/analysis.h"
#include "equation/buildhelp.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "files/autosave.h"
#include "files/deletedialog.h"
#include "files/productfolders.h"
#include "files/savedialog.h"
#include "formula/formulastore.h"
#include "graph/graphform.h"
#include "graph/opendata.h"
#include "surface/twipwidgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>

#include <functional>
#include "common/keyregions.h"
#include "common/commands.h"

namespace {

struct KeyCase {
    const char *name;
    // Brings about what the opening needs (the start page, the wizard, the graph
    // form) before the user goes back to the scheme's box.
    std::function<void()> prepare;
    // The user's command that opens the window, as the user gives it.
    std::function<void()> open;
    // The window that must be open and active (the program's own accessor).
    std::function<QWidget *()> window;
    // objectName of the control that must have the focus; empty: none, the window takes the keys.
    QString focus;
    // The text that "Plan2" leaves in the focused control (none when focus is empty).
    QString typed;
    // Before Enter (choosing a name, typing a formula).
    std::function<void()> beforeEnter;
    // What Enter did; checked in place of "still open and nothing changed" when given.
    std::function<void(const Texts &before)> afterEnter;
    // Before Escape, and what Escape did beyond closing the window.
    std::function<void()> beforeEscape;
    std::function<void()> afterEscape;
    // The scheme's box has the focus when the command is given (false: the
    // command is a key typed into another window that is active).
    bool fromScheme = true;
};

class KeyboardTest : public KeysTest {
protected:
    // openScheme, with the caption strip's commands shown as the start-up shows them.
    void openSchemeAsStarted()
    {
        openScheme();
        for (CommandButton *l : main->toolbarLabels())
            l->show();
        main->Label2->show();
        main->Label3->show();
        main->Image15->hide();
        main->Image14->show();
    }

    // The user opens the wizard from the scheme and presses Enter in its field
    // (Next): step 1 is "(I1 * 2)", with its "edit" link shown.
    EquationWizard *openWizardWithAStep()
    {
        workInScheme();
        Click(Shared().lblWizard);
        EXPECT_TRUE(Opens(Step));
        EquationWizard *wizard = Step();
        if (!wizard)
            return nullptr;
        Press(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([wizard] { return wizard->ed[1]->isVisible(); }));
        return wizard;
    }

    // The user clicks step 1's "edit" link: the step editor opens with the keyboard.
    StepEditDialog *openStepEditor(EquationWizard *wizard)
    {
        Click(wizard->ed[1]);
        EXPECT_TRUE(Opens(Step2));
        return Step2();
    }

    // Opens the case's window as the user does and checks that it took the keyboard.
    QWidget *openAndCheck(const KeyCase &c, Texts *before = nullptr)
    {
        if (c.prepare) {
            c.prepare();
            HandlePostedEvents();
        }
        if (c.fromScheme)
            workInScheme();
        if (before)
            *before = ProgramTexts();
        c.open();
        EXPECT_TRUE(Opens(c.window));
        QWidget *window = c.window();
        EXPECT_NE(window, nullptr) << "not open";
        if (!window)
            return nullptr;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), window) << "active: " << NameOf(QApplication::activeWindow()).toStdString();
        QWidget *focus = QApplication::focusWidget();
        if (c.focus.isEmpty()) {
            // No control of it takes the keys (none of its commands, which Enter
            // would run): the window itself does.
            EXPECT_TRUE(focus == nullptr || focus == window) << "the keys go to " << NameOf(focus).toStdString();
        } else {
            EXPECT_EQ(NameOf(focus), c.focus);
            EXPECT_TRUE(focus && focus->window() == window);
        }
        return window;
    }

    void runCase(const KeyCase &c)
    {
        // Typed at once, then Escape.
        {
            SCOPED_TRACE("typing, then Escape");
            Texts before;
            QPointer<QWidget> window = openAndCheck(c, &before);
            if (!window)
                return;
            Type("Plan2");
            EXPECT_EQ(ProgramTexts(), before) << "a key reached the main window";
            if (!c.focus.isEmpty()) {
                if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
                    EXPECT_EQ(field->text(), c.typed);
                } else {
                    EXPECT_TRUE(c.typed.isEmpty());
                }
            }
            EXPECT_TRUE(window && window->isVisible()) << "typing closed the window";
            if (c.beforeEscape)
                c.beforeEscape();
            Press(Qt::Key_Escape);
            EXPECT_TRUE(Closes(c.window));
            EXPECT_TRUE(!window || !window->isVisible()) << "Escape left the window open";
            EXPECT_EQ(c.window(), nullptr);
            if (c.afterEscape)
                c.afterEscape();
        }
        // Enter: the default command, or nothing.
        {
            SCOPED_TRACE("Enter");
            QPointer<QWidget> window = openAndCheck(c);
            if (!window)
                return;
            if (c.beforeEnter)
                c.beforeEnter();
            const Texts before = ProgramTexts();
            Press(Qt::Key_Return);
            HandlePostedEvents();
            if (c.afterEnter) {
                c.afterEnter(before);
            } else {
                EXPECT_TRUE(window && window->isVisible()) << "Enter closed a window without a default command";
                EXPECT_EQ(ProgramTexts(), before);
            }
            if (c.window()) {
                if (c.beforeEscape)
                    c.beforeEscape();
                Press(Qt::Key_Escape);
                EXPECT_TRUE(Closes(c.window));
                EXPECT_EQ(c.window(), nullptr);
            }
            if (c.afterEscape)
                c.afterEscape();
        }
    }

};

} // namespace

TEST_F(KeyboardTest, EachWindowTheUserOpensTakesTheKeyboard)
{
    openScheme();
    const QString budget = ProductFolder() + "/Budget.Tdf";
    const auto startPage = [this] { Click(main->Label7); };  // "Open" shows the start page
    const auto closeWizard = [] { CloseWizard(); };

    const KeyCase cases[] = {
        {"Save Scheme", {}, [this] { Click(scheme->Image4); }, [] { return static_cast<QWidget *>(frmSave()); },
         "Text1", "Plan2",
         // A name chosen in the name field and Enter: the Save command.
         [] {
             Click(frmSave()->nameField);
             Type("Plan2");
         },
         [this](const Texts &) {
             EXPECT_EQ(frmSave(), nullptr);
             EXPECT_TRUE(QFile::exists(ProductFolder() + "/Plan2.Tdf"));
             EXPECT_TRUE(interaction.messages().isEmpty());
         },
         {}, [this] { EXPECT_TRUE(interaction.messages().isEmpty()); }},
        {"Options", {}, [this] { Click(main->Label10); }, [] { return static_cast<QWidget *>(tOption()); },
         "Option10", "", {}, {},
         // Escape is "Close Options": it stores what was changed.
         [] { tOption()->Check1->setChecked(true); },
         [] {
             EXPECT_EQ(GetSetting("Options", "save data"), "1");
             SaveSetting("Options", "save data", "0");
         }},
        {"About", {}, [this] { Click(main->Label12); }, [] { return static_cast<QWidget *>(frmAbout()); }, "", "", {},
         {}, {}, {}},
        {"Quick Help", startPage, [] { Click(enters()->Label8); }, [] { return static_cast<QWidget *>(Quick()); }, "",
         "", {}, {}, {}, [] { CloseStartPage(); }},
        {"Equation Wizard", {}, [] { Click(Shared().lblWizard); }, [] { return static_cast<QWidget *>(Step()); },
         "Text1", "I1 * 2A2",  // the field keeps only A, I and digits
         {},
         [](const Texts &before) {
             // Next: the field becomes step 1; nothing of the scheme changes.
             ASSERT_NE(Step(), nullptr);
             EXPECT_EQ(Step()->StepLabel[1]->text(), "(I1 * 2)");
             EXPECT_EQ(Step()->StepCount, 1);
             EXPECT_EQ(ProgramTexts(), before);
         },
         {},
         // Cancel: nothing stored.
         [] {
             EXPECT_EQ(Step2(), nullptr);
             EXPECT_EQ(vortex().formula(1), "I1 * 2");
         }},
        {"Equation Wizard Help", [] { Click(Shared().lblWizard); }, [] { Click(Step()->Image[14]); },
         [] { return static_cast<QWidget *>(WizHelp()); }, "", "", {}, {}, {}, closeWizard},
        {"wizard's message box", [] { Click(Shared().lblWizard); }, [] { Type("("); },
         [] { return static_cast<QWidget *>(MessBox()); }, "", "", {}, {}, {},
         // Its Close brings the wizard back, and the keys with it.
         [] {
             ASSERT_TRUE(Opens(Step));
             ASSERT_NE(Step(), nullptr);
             EXPECT_TRUE(Step()->isVisible());
             EXPECT_EQ(QApplication::activeWindow(), Step());
             EXPECT_EQ(QApplication::focusWidget(), Step()->Text1);
             CloseWizard();
         },
         false},
        {"Formula Data",
         {},
         [this] {
             interaction.popupChoices = {"Formula Data"};
             QTest::mouseClick(scheme->A[1], Qt::RightButton);
         },
         [] { return static_cast<QWidget *>(Valid1()); }, "west", "I1 * 2PLAN2",
         [] { Type(" + 1"); },
         [this](const Texts &) {
             // Enter: the formula stored and evaluated, the dialog closed.
             EXPECT_EQ(Valid1(), nullptr);
             EXPECT_EQ(vortex().formula(1), "I1 * 2 + 1");
             EXPECT_EQ(scheme->A[1]->text(), "11");
             vortex().setFormula(1, "I1 * 2");
             scheme->T[1]->setText(" 5");
         },
         {}, [] { EXPECT_EQ(vortex().formula(1), "I1 * 2"); }},
        {"Analyze Formulas", {}, [] { Click(Shared().lblAnal); }, [] { return static_cast<QWidget *>(results()); },
         "", "", {}, {}, {}, {}},
        {"Open Data", [this] { Click(main->Label8); }, [] { Click(graphForm()->Image6); },
         [] { return static_cast<QWidget *>(frmGROpen()); }, "File1", "", {}, {}, {},
         [] { UnloadGraphForm(); }},
        {"delete dialog",
         [&] {
             QFile file(budget);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.close();
             startPage();
             ASSERT_NE(enters(), nullptr);
             const auto found = enters()->File1->findItems("Budget.Tdf", Qt::MatchExactly);
             ASSERT_EQ(found.size(), 1);
             enters()->File1->setCurrentItem(found.first());  // the user picks the entry
         },
         [] { Click(enters()->Label10); }, [] { return static_cast<QWidget *>(frmDelete()); }, "Image8", "", {},
         // Enter runs the focused "Close Dialog": nothing deleted.
         [&](const Texts &before) {
             EXPECT_EQ(frmDelete(), nullptr);
             EXPECT_TRUE(QFile::exists(budget));
             EXPECT_EQ(ProgramTexts(), before);
         },
         {},
         // Escape is "Close Dialog": nothing removed.
         [&] { EXPECT_TRUE(QFile::exists(budget)); }},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        runCase(c);
        ASSERT_NE(frmCustom(), nullptr);
        EXPECT_EQ(scheme->T[1]->text(), " 5");
        EXPECT_EQ(scheme->A[1]->text(), "10");
    }
}

// The wizard's edit dialog takes the keyboard with the step's text in its field.
// Enter does nothing there; Escape ends it (see below); neither key reaches the
// wizard or the scheme.
TEST_F(KeyboardTest, TheWizardsEditDialogTakesTheKeyboard)
{
    openScheme();
    EquationWizard *wizard = openWizardWithAStep();
    ASSERT_NE(wizard, nullptr);
    workInScheme();
    const Texts before = ProgramTexts();
    StepEditDialog *edit = openStepEditor(wizard);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), edit);
    EXPECT_EQ(QApplication::focusWidget(), edit->Text1);
    Type("Plan2");
    EXPECT_EQ(edit->Text1->text(), "(I1 * 2)A2");  // only A, I, digits and brackets
    Press(Qt::Key_Return);
    HandlePostedEvents();
    EXPECT_EQ(Step2(), edit);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), edit);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Closes(Step2));
    EXPECT_EQ(Step2(), nullptr);
    EXPECT_EQ(wizard->StepLabel[1]->text(), "(I1 * 2)");
    EXPECT_EQ(ProgramTexts(), before);
}

// The tip of the day opens at start-up, before the main window shows, and keeps
// the keyboard once the main window is up: Escape and Enter ("Continue") end it.
TEST_F(KeyboardTest, TipOfTheDayTakesTheKeyboardAtStartUp)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Enter");
        makeMain();
        ASSERT_TRUE(Opens(frmTip));
        QPointer<TipWindow> tip = frmTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(QApplication::activeWindow(), tip.data())
            << "active: " << NameOf(QApplication::activeWindow()).toStdString();
        const Texts before = ProgramTexts();
        const int row = enters() ? enters()->File1->currentRow() : -1;
        Type("Plan2");
        EXPECT_EQ(ProgramTexts(), before);
        if (enters()) {
            EXPECT_EQ(enters()->File1->currentRow(), row);
        }
        EXPECT_TRUE(tip && tip->isVisible());
        Press(key);
        EXPECT_TRUE(Closes(frmTip));
        EXPECT_EQ(frmTip(), nullptr);
        EXPECT_TRUE(!tip || !tip->isVisible());
        ShellTest::TearDown();
    }
}

// Enter in the Save Scheme dialog before a name is given: the message, then the
// dialog afresh, which takes the keyboard again.
TEST_F(KeyboardTest, SaveSchemeOfferedAgainTakesTheKeyboardAgain)
{
    openScheme();
    workInScheme();
    Click(scheme->Image4);
    ASSERT_TRUE(Opens(frmSave));
    ASSERT_NE(frmSave(), nullptr);
    ASSERT_EQ(QApplication::activeWindow(), frmSave());
    Press(Qt::Key_Return);
    HandlePostedEvents();
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.messages().first(), "Please select a file.");
    ASSERT_NE(frmSave(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), frmSave());
    EXPECT_EQ(QApplication::focusWidget(), frmSave()->Text1);
    EXPECT_EQ(frmSave()->nameField->text(), SaveDialog::Hint);
}

// Escape in the main window closes none of the small windows, and Escape in a
// field of a window is that window's Close.
TEST_F(KeyboardTest, EscapeReachesOnlyTheWindowThatHasTheKeyboard)
{
    openScheme();
    workInScheme();
    QuickHelp *quick = ShowQuick();
    ASSERT_NE(quick, nullptr);
    interaction.popupChoices = {"Formula Data"};
    QTest::mouseClick(scheme->A[1], Qt::RightButton);
    ASSERT_TRUE(Opens(Valid1));
    ASSERT_NE(Valid1(), nullptr);
    ASSERT_EQ(QApplication::activeWindow(), Valid1());
    ASSERT_NE(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Closes(Valid1));
    EXPECT_EQ(Valid1(), nullptr);
    EXPECT_EQ(Quick(), quick);

    workInScheme();
    Press(Qt::Key_Escape);
    HandlePostedEvents();
    EXPECT_EQ(Quick(), quick);
    EXPECT_TRUE(quick->isVisible());
}

// ---------------------------------------------------------------- keyboard routes

namespace {

// The objectName of the control that has the keys now.
QString FocusName() { return NameOf(QApplication::focusWidget()); }

// A key with modifiers, where the platform sends it.
void PressWith(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget *target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no window takes the keys";
    QTest::keyClick(target, key, mods);
}

// Tab pressed until the focus comes back where it began (at most `most` times):
// the names of the controls it visited, in order, the one it began on first.
QStringList TabRound(int most = 60, Qt::Key key = Qt::Key_Tab)
{
    QStringList seen;
    QWidget *start = QApplication::focusWidget();
    if (start && start != start->window())
        seen << NameOf(start);
    for (int i = 0; i < most; ++i) {
        Press(key);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        seen << NameOf(now);
    }
    return seen;
}

// What w shows, as the user sees it.
QImage Look(QWidget *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage();
}

// The focused control looks different from the same control without the focus:
// its focus frame shows. The focus comes back to it afterwards.
void ExpectFocusFrame(QWidget *w)
{
    ASSERT_TRUE(w->hasFocus()) << NameOf(w).toStdString() << " has not the focus";
    const QImage focused = Look(w);
    w->clearFocus();
    const QImage unfocused = Look(w);
    w->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(focused.isNull());
    EXPECT_NE(focused, unfocused) << NameOf(w).toStdString() << " shows no focus frame";
}

} // namespace

// Every command of a dialog that a click reaches is reached by Tab and shows a
// focus frame when it has the focus; a dialog opened with the focus on a
// control shows the frame at once.
TEST_F(KeyboardTest, TabReachesEveryCommandOfADialog)
{
    openSchemeAsStarted();
    struct DialogCase {
        const char *name;
        std::function<void()> open;
        std::function<QWidget *()> window;
        QStringList commands;   // reached by Tab
        QString framedAtOpen;   // the control that has the focus and shows it at once
        std::function<void()> before;  // what the user does first (typing a step)
    };
    const DialogCase cases[] = {
        {"Save As", [this] { Click(scheme->Image4); }, [] { return static_cast<QWidget *>(frmSave()); },
         {"Image4", "Image8"}, "", {}},
        {"Options", [this] { Click(main->Label10); }, [] { return static_cast<QWidget *>(tOption()); },
         {"Image1", "Check4", "Check1"}, "Option10", {}},
        {"Formula Data",
         [this] {
             interaction.popupChoices = {"Formula Data"};
             QTest::mouseClick(scheme->A[1], Qt::RightButton);
         },
         [] { return static_cast<QWidget *>(Valid1()); }, {"Label2", "Label3", "Label4", "Image2"}, "", {}},
        {"Equation Wizard", [] { Click(Shared().lblWizard); }, [] { return static_cast<QWidget *>(Step()); },
         {"lblNext", "lblClear", "lblCancel", "lblDone", "Image14", "Label1"}, "",
         [] {
             Type("I1*2");
             Press(Qt::Key_Return);  // Next: a step, and Done can be pressed
             HandlePostedEvents();
         }},
        {"About", [this] { Click(main->Label12); }, [] { return static_cast<QWidget *>(frmAbout()); },
         {"Image2"}, "", {}},
    };
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        workInScheme();
        c.open();
        ASSERT_TRUE(Opens(c.window));
        QPointer<QWidget> window = c.window();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(QApplication::activeWindow(), window.data());
        if (!c.framedAtOpen.isEmpty()) {
            EXPECT_EQ(FocusName(), c.framedAtOpen);
            ExpectFocusFrame(QApplication::focusWidget());
        }
        if (c.before)
            c.before();
        const QStringList round = TabRound();
        for (const QString &command : c.commands) {
            EXPECT_TRUE(round.contains(command)) << command.toStdString() << " not reached; Tab went "
                                                 << round.join(' ').toStdString();
        }
        // Each command shows the focus when Tab brings it there.
        for (int i = 0; i + 1 < round.size(); ++i) {
            Press(Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (focus && c.commands.contains(focus->objectName()))
                ExpectFocusFrame(focus);
        }
        // Shift+Tab goes the other way round.
        const QStringList back = TabRound(60, Qt::Key_Backtab);
        for (const QString &command : c.commands)
            EXPECT_TRUE(back.contains(command)) << command.toStdString() << " not reached by Shift+Tab";
        Press(Qt::Key_Escape);
        HandlePostedEvents();
        CloseWizard();
        EXPECT_TRUE(Closes([&] { return window.data(); }));
        EXPECT_TRUE(!window || !window->isVisible());
    }
}

// The delete dialog opens on "Close Dialog" with its frame showing; Enter there
// runs the focused command (it closes, nothing is deleted); Tab, then Space on
// "Delete File" deletes.
TEST_F(KeyboardTest, TheDeleteDialogOpensOnCloseWithItsFrameShowing)
{
    EnsureProductFolders();
    makeMain(false);
    HandlePostedEvents();
    const QString budget = ProductFolder() + "/Budget.Tdf";
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QFile file(budget);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        Click(main->Label7);
        ASSERT_TRUE(Opens(enters));
        ASSERT_NE(enters(), nullptr);
        const auto found = enters()->File1->findItems("Budget.Tdf", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        enters()->File1->setCurrentItem(found.first());
        Click(enters()->Label10);
        ASSERT_TRUE(Opens(frmDelete));
        QPointer<DeleteDialog> dialog = frmDelete();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(FocusName(), "Image8");
        ExpectFocusFrame(dialog->Image8);
        if (key == Qt::Key_Return) {
            Press(Qt::Key_Return);  // "Close Dialog"
            EXPECT_TRUE(Closes(frmDelete));
            EXPECT_EQ(frmDelete(), nullptr);
            EXPECT_TRUE(QFile::exists(budget));
        } else {
            EXPECT_EQ(TabRound(), (QStringList{"Image8", "Image1"}));
            Press(Qt::Key_Tab);
            ASSERT_EQ(FocusName(), "Image1");
            ExpectFocusFrame(dialog->Image1);
            Press(Qt::Key_Space);  // "Delete File"
            EXPECT_TRUE(Closes(frmDelete));
            EXPECT_EQ(frmDelete(), nullptr);
            EXPECT_FALSE(QFile::exists(budget));
        }
        CloseStartPage();
        HandlePostedEvents();
    }
}

// In Save As, Enter on a focused command runs that command, not the dialog's
// default Save; Space runs it too.
TEST_F(KeyboardTest, EnterRunsTheFocusedCommandRatherThanTheDefault)
{
    openSchemeAsStarted();
    workInScheme();
    Click(scheme->Image4);
    ASSERT_TRUE(Opens(frmSave));
    ASSERT_NE(frmSave(), nullptr);
    // To "Close Dialog", then Enter: closed, nothing saved, no message.
    for (int i = 0; i < 10 && FocusName() != "Image8"; ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Image8");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Closes(frmSave));
    EXPECT_EQ(frmSave(), nullptr);
    EXPECT_TRUE(interaction.messages().isEmpty());
    // Again, with a name typed: Tab to "Save", Space saves it.
    workInScheme();
    Click(scheme->Image4);
    ASSERT_TRUE(Opens(frmSave));
    ASSERT_NE(frmSave(), nullptr);
    Click(frmSave()->nameField);
    Type("Plan3");
    for (int i = 0; i < 10 && FocusName() != "Image4"; ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Image4");
    Press(Qt::Key_Space);
    EXPECT_TRUE(Closes(frmSave));
    EXPECT_EQ(frmSave(), nullptr);
    EXPECT_TRUE(QFile::exists(ProductFolder() + "/Plan3.Tdf"));
}

namespace {

// The main window's regions, as F6 goes through them.
enum class Region { None, Caption, SidePanel, SchemeCommands, Scheme, TaskStrip };

Region RegionOf(MainWindow *main, QWidget *w)
{
    if (!w)
        return Region::None;
    if (main->Picture1->isAncestorOf(w))
        return Region::Caption;
    if (main->Picture2->isAncestorOf(w))
        return Region::SidePanel;
    if (main->Taskbar->isAncestorOf(w))
        return Region::TaskStrip;
    if (SchemeWindow *scheme = frmCustom(); scheme && (scheme == w || scheme->isAncestorOf(w)))
        return IsKeyCommand(w) ? Region::SchemeCommands : Region::Scheme;
    return Region::None;
}

// The shown, enabled commands of window: what a click can run.
QList<QWidget *> ShownCommands(QWidget *window)
{
    QList<QWidget *> commands;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && IsKeyCommand(w) && w->window() == window)
            commands << w;
    return commands;
}

} // namespace

// F10 moves into the caption strip's commands, the arrows along them (round
// at either end), F10 again or Escape back to the box the keys came from.
TEST_F(KeyboardTest, F10AndTheArrowsWalkTheCaptionStrip)
{
    openSchemeAsStarted();
    workInScheme();
    Press(Qt::Key_F10);
    EXPECT_EQ(FocusName(), "Label6");  // "Shared"
    ExpectFocusFrame(main->Label6);
    const QStringList expected = {"Label7", "Label8", "Label9", "Label10", "Label11", "Label12",
                                  "Label2", "Label3", "Image14", "Label6"};
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        Press(Qt::Key_Right);
        walked << FocusName();
    }
    EXPECT_EQ(walked, expected);
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusName(), "Image14");
    Press(Qt::Key_Up);
    EXPECT_EQ(FocusName(), "Label3");
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "Image14");
    Press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), scheme->T[1]);
    Press(Qt::Key_F10);
    EXPECT_EQ(FocusName(), "Label6");
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), scheme->T[1]);
    // Nothing was typed into the box on the way.
    EXPECT_EQ(scheme->T[1]->text(), " 5");
}

// F6 goes round the regions: caption strip, side panel, the scheme's commands,
// the scheme's boxes, the task strip; Shift+F6 the other way; each region is
// entered where the focus was last in it.
TEST_F(KeyboardTest, F6GoesRoundTheMainWindowsRegions)
{
    openSchemeAsStarted();
    scheme->T[2]->show();
    scheme->T[2]->setText("3");
    workInScheme();
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), scheme->T[2]);
    const Region order[] = {Region::TaskStrip, Region::Caption, Region::SidePanel, Region::SchemeCommands,
                            Region::Scheme};
    for (const Region r : order) {
        Press(Qt::Key_F6);
        EXPECT_EQ(RegionOf(main, QApplication::focusWidget()), r) << "at " << FocusName().toStdString();
    }
    // Back in the scheme: on the box it left, nothing typed into it.
    EXPECT_EQ(QApplication::focusWidget(), scheme->T[2]);
    EXPECT_EQ(scheme->T[2]->text(), "3");
    const Region backwards[] = {Region::SchemeCommands, Region::SidePanel, Region::Caption, Region::TaskStrip,
                                Region::Scheme};
    for (const Region r : backwards) {
        PressWith(Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_EQ(RegionOf(main, QApplication::focusWidget()), r) << "at " << FocusName().toStdString();
    }
    // (The Shift of Shift+F6 is the first key the box gets: it empties it, as any key does.)
    EXPECT_EQ(QApplication::focusWidget(), scheme->T[2]);
    EXPECT_EQ(scheme->T[1]->text(), " 5");
}

// Tab in the scheme still goes round its boxes only, in their order, although
// its commands now take the focus from the keyboard.
TEST_F(KeyboardTest, TabInTheSchemeGoesRoundItsBoxesOnly)
{
    openSchemeAsStarted();
    scheme->T[2]->show();
    scheme->L[1]->show();
    workInScheme();
    // Boxes are created labels first, then inputs, then answers.
    EXPECT_EQ(TabRound(), (QStringList{"T1", "T2", "A1", "L1"}));
    EXPECT_EQ(TabRound(60, Qt::Key_Backtab), (QStringList{"T1", "L1", "A1", "T2"}));
    // From a command of the scheme, Tab goes back to the boxes.
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    ASSERT_EQ(RegionOf(main, QApplication::focusWidget()), Region::SchemeCommands);
    Press(Qt::Key_Tab);
    EXPECT_EQ(RegionOf(main, QApplication::focusWidget()), Region::Scheme);
}

// Every shown, enabled command of the main window is reached by the keyboard
// alone: F6 into each region, then the arrows (commands) and Tab (fields) round it.
TEST_F(KeyboardTest, EveryCommandOfTheMainWindowIsReachedByKeys)
{
    openSchemeAsStarted();
    scheme->Option[2]->show();
    scheme->A[2]->show();
    workInScheme();
    QSet<QWidget *> reached;
    for (int region = 0; region < 6; ++region) {
        Press(Qt::Key_F6);
        QWidget *start = QApplication::focusWidget();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Tab}) {
            for (int i = 0; i < 60; ++i) {
                reached.insert(QApplication::focusWidget());
                Press(key);
                if (QApplication::focusWidget() == start)
                    break;
            }
        }
    }
    const QList<QWidget *> commands = ShownCommands(main);
    EXPECT_GE(commands.size(), 25);
    for (QWidget *command : commands) {
        EXPECT_TRUE(reached.contains(command)) << NameOf(command).toStdString() << " not reached";
        EXPECT_TRUE(command->focusPolicy() & Qt::TabFocus) << NameOf(command).toStdString();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{scheme->Option[1], scheme->Option[2], scheme->Check1,
                                                       scheme->Check2, scheme->Check3, scheme->Image1, scheme->Image5,
                                                       scheme->Picture7, main->Label7, main->Label3, main->Image11,
                                                       Shared().lblWizard, Shared().chk1})
        EXPECT_TRUE(reached.contains(w)) << NameOf(w).toStdString();
}

// Every shown, enabled command of each dialog can take the focus and is reached by Tab.
TEST_F(KeyboardTest, EveryCommandOfEachDialogTakesTheFocus)
{
    openSchemeAsStarted();
    const std::pair<const char *, std::function<QWidget *()>> openers[] = {
        {"Save As", [this] { Click(scheme->Image4); return frmSave(); }},
        {"Options", [this] { Click(main->Label10); return tOption(); }},
        {"About", [this] { Click(main->Label12); return frmAbout(); }},
        {"Analyze", [] { Click(Shared().lblAnal); return results(); }},
        {"Wizard", [] { Click(Shared().lblWizard); return Step(); }},
        {"Start page", [this] { Click(main->Label7); return enters(); }},
        {"Graph form", [this] { Click(main->Label8); return graphForm(); }},
    };
    for (const auto &[name, open] : openers) {
        SCOPED_TRACE(name);
        workInScheme();
        QPointer<QWidget> window = open();
        HandlePostedEvents();
        ASSERT_NE(window, nullptr);
        QWidget *top = window->window();
        // The start page lies inside the main window: its commands are reached there.
        if (top == main) {
            Press(Qt::Key_F6);
            while (RegionOf(main, QApplication::focusWidget()) != Region::None && window->isVisible()
                   && !window->isAncestorOf(QApplication::focusWidget()))
                Press(Qt::Key_F6);
        }
        const QStringList round = TabRound(100);
        QStringList missed;
        for (QWidget *command : ShownCommands(top)) {
            // Of a group of option buttons Tab reaches the one set; the arrows the others.
            auto *option = qobject_cast<QRadioButton *>(command);
            if (option && option->autoExclusive() && !option->isChecked())
                continue;
            if ((top != main || window->isAncestorOf(command)) && !round.contains(command->objectName()))
                missed << command->objectName();
        }
        EXPECT_TRUE(missed.isEmpty()) << "not reached by Tab: " << missed.join(' ').toStdString();
        if (top == main) {
            CloseStartPage();
            UnloadGraphForm();
        } else
            Press(Qt::Key_Escape);
        CloseWizard();
        HandlePostedEvents();
    }
}

// Space and Enter run the focused command of the main window.
TEST_F(KeyboardTest, SpaceAndEnterRunTheFocusedCommand)
{
    openSchemeAsStarted();
    workInScheme();
    // Options is the fifth command of the caption strip: Enter opens it.
    Press(Qt::Key_F10);
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_Right);
    ASSERT_EQ(FocusName(), "Label10");
    Press(Qt::Key_Return);
    ASSERT_TRUE(Opens(tOption));
    ASSERT_NE(tOption(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), tOption());
    Press(Qt::Key_Escape);
    HandlePostedEvents();
    // "Add Input Box" of the scheme's toolbar: Space places a box.
    workInScheme();
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    ASSERT_EQ(RegionOf(main, QApplication::focusWidget()), Region::SchemeCommands);
    for (int i = 0; i < 30 && FocusName() != "Image1"; ++i)
        Press(Qt::Key_Right);
    ASSERT_EQ(FocusName(), "Image1");
    ExpectFocusFrame(scheme->Image1);
    // It places the box its counter names and gives it the focus.
    const int n = scheme->Text1->text().toInt();
    Press(Qt::Key_Space);
    HandlePostedEvents();
    EXPECT_EQ(scheme->Text1->text().toInt(), n + 1);
    EXPECT_EQ(QApplication::focusWidget(), scheme->T[n]);
}

// The answer selectors and the check boxes are reached by the arrows and set by
// Space or Enter; each shows the focus.
TEST_F(KeyboardTest, SelectorsAndCheckBoxesWorkFromTheKeyboard)
{
    openSchemeAsStarted();
    scheme->Option[2]->show();
    scheme->A[2]->show();
    workInScheme();
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_F6);
    ASSERT_EQ(RegionOf(main, QApplication::focusWidget()), Region::SchemeCommands);
    const auto walkTo = [](const QString &name) {
        for (int i = 0; i < 40 && FocusName() != name; ++i)
            Press(Qt::Key_Right);
        ASSERT_EQ(FocusName(), name);
    };
    walkTo("Option2");
    ExpectFocusFrame(scheme->Option[2]);
    Press(Qt::Key_Space);
    HandlePostedEvents();
    EXPECT_TRUE(scheme->Option[2]->isChecked());
    EXPECT_FALSE(scheme->Option[1]->isChecked());
    EXPECT_EQ(scheme->ActiveAnswerNumber(), 2);
    // Space again leaves it set: a selector is not switched off by its own press.
    Press(Qt::Key_Space);
    HandlePostedEvents();
    EXPECT_EQ(scheme->ActiveAnswerNumber(), 2);
    walkTo("Option1");
    Press(Qt::Key_Return);
    HandlePostedEvents();
    EXPECT_EQ(scheme->ActiveAnswerNumber(), 1);
    walkTo("Check1");
    ExpectFocusFrame(scheme->Check1);
    Press(Qt::Key_Space);
    HandlePostedEvents();
    EXPECT_TRUE(scheme->Check1->isChecked());
    EXPECT_TRUE(scheme->Line1.first()->isVisible());
    walkTo("Check2");
    Press(Qt::Key_Return);
    HandlePostedEvents();
    EXPECT_TRUE(scheme->Check2->isChecked());
    EXPECT_TRUE(scheme->Text4->isVisible());
    EXPECT_EQ(scheme->T[1]->text(), " 5");
}

// The Menu key and Shift+F10 open the popup of the focused box or label, or the
// scheme's own, at that box; the chosen item runs.
TEST_F(KeyboardTest, TheMenuKeyOpensThePopupOfTheFocusedBox)
{
    openSchemeAsStarted();
    scheme->L[1]->show();
    scheme->L[1]->setPlainText("Price");
    workInScheme();

    struct PopupCase {
        const char *name;
        std::function<QWidget *()> focus;  // where the keys are
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char *menu;                  // objectName or title of the menu that opens
        QString choice;
        std::function<void()> check;
    };
    const PopupCase cases[] = {
        {"answer box", [this] { return scheme->A[1]; }, Qt::Key_Menu, Qt::NoModifier, "", "Formula Data",
         [] {
             ASSERT_TRUE(Opens(Valid1));
             ASSERT_NE(Valid1(), nullptr);
             EXPECT_EQ(QApplication::activeWindow(), Valid1());
             // Formula Data without a mouse: Tab reaches Clear, Space clears.
             for (int i = 0; i < 10 && FocusName() != "Label3"; ++i)
                 Press(Qt::Key_Tab);
             ASSERT_EQ(FocusName(), "Label3");
             Press(Qt::Key_Space);
             HandlePostedEvents();
             EXPECT_EQ(vortex().formula(1), "");
             Press(Qt::Key_Escape);
             HandlePostedEvents();
             vortex().setFormula(1, "I1 * 2");
         }},
        {"label box", [this] { return scheme->L[1]; }, Qt::Key_F10, Qt::ShiftModifier, "", "Border",
         [this] { EXPECT_EQ(scheme->L[1]->property("BorderStyle").toInt(), 1); }},
        {"input box", [this] { return scheme->T[1]; }, Qt::Key_Menu, Qt::NoModifier, "mnuPopup",
         "Clear All Answers", [this] {
             EXPECT_EQ(scheme->A[1]->text(), "0");
             EXPECT_EQ(scheme->T[1]->text(), " 5");
         }},
        {"scheme itself", [this] { return scheme; }, Qt::Key_F10, Qt::ShiftModifier, "mnuPopup",
         "Clear All Inputs", [this] { EXPECT_EQ(scheme->T[1]->text(), "0"); }},
    };
    for (const PopupCase &c : cases) {
        SCOPED_TRACE(c.name);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == main; }));
        QWidget *at = c.focus();
        at->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), at);
        interaction.calls.clear();
        interaction.popupChoices = {c.choice};
        PressWith(c.key, c.mods);
        const auto popups = interaction.callsOf("popup");
        ASSERT_EQ(popups.size(), 1) << "no popup opened";
        if (*c.menu) {
            EXPECT_EQ(popups.first().text, c.menu);
        }
        // At the box: its lower left corner (the scheme: at the cross).
        QWidget *place = at == scheme ? static_cast<QWidget *>(scheme->cross) : at;
        EXPECT_EQ(popups.first().at, place->mapToGlobal(QPoint(0, place->height())));
        c.check();
    }
}

// While a band is drawn over boxes, the Menu key on a box inside it opens the
// Operate menu there, and its item works on the band.
TEST_F(KeyboardTest, TheMenuKeyOpensTheOperateMenuOverABand)
{
    openSchemeAsStarted();
    scheme->T[2]->show();
    scheme->T[2]->setText("4");
    scheme->T[1]->setLeft(2400);
    scheme->T[1]->setTop(3000);
    scheme->T[2]->setLeft(2400);
    scheme->T[2]->setTop(3600);
    workInScheme();
    // The band, being drawn with the mouse, around both boxes (twips 1800..6000, 2700..4500).
    const QPoint from(120, 180);
    const QPoint to(400, 300);
    SendMouse(scheme, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(scheme, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(scheme->bandShown());
    scheme->T[1]->setFocus(Qt::OtherFocusReason);
    interaction.calls.clear();
    interaction.popupChoices = {"Sum of Selection"};
    Press(Qt::Key_Menu);
    const auto popups = interaction.callsOf("popup");
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups.first().text, "mnuOperate");
    EXPECT_EQ(popups.first().at, KeyPopupPlace(scheme->T[1]));
    // The sum of the band's inputs went to the active answer.
    EXPECT_EQ(scheme->A[1]->text(), "9");
    interaction.popupChoices = {""};
    SendMouse(scheme, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The program starts with the keyboard in a field, never on a command that an
// Enter meant for the tip would run.
TEST_F(KeyboardTest, TheProgramDoesNotStartOnACommand)
{
    makeMain();
    ASSERT_TRUE(Opens(frmTip));
    ASSERT_NE(frmTip(), nullptr);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(Closes(frmTip));
    ASSERT_EQ(frmTip(), nullptr);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == main; }));
    QWidget *focus = QApplication::focusWidget();
    EXPECT_FALSE(IsKeyCommand(focus)) << "starts on " << NameOf(focus).toStdString();
}

// ---------------------------------------------------------------- file lists

namespace {

void TouchFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Tab until the focus is on target; false when a whole round never reached it.
bool TabTo(QWidget *target)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
        Press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// The selected entry's text, "" for none.
QString Selected(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.size() == 1 ? items.first()->text() : QString();
}

struct ListCase {
    const char *name;
    std::function<void()> open;              // as the user opens the list's window
    std::function<QListWidget *()> list;
    // What the list's click step left for this entry, checked after each key.
    std::function<void(const QString &entry)> clicked;
};

} // namespace

// Down, Up, Home, End and Space select an entry of each file list and run its
// click step, as a click does; with a single entry, Down selects that one.
TEST_F(KeyboardTest, TheFileListsSelectByKeysAsByAClick)
{
    openScheme();
    TouchFile(ResourceFolder() + "/Plan.Grf");  // Open Data lists this one file
    for (const char *name : {"Budget.Tdf", "Garden.Tdf", "Yard.Tdf"})
        TouchFile(ProductFolder() + "/" + name);

    const QList<ListCase> cases = {
        {"Open Data",
         [this] {
             Click(main->Label8);  // "Graph"
             ASSERT_TRUE(Opens(graphForm));
             ASSERT_NE(graphForm(), nullptr);
             Click(graphForm()->Image6);  // "Open Data"
         },
         [] { return frmGROpen() ? frmGROpen()->File1 : nullptr; },
         [](const QString &) {
             ASSERT_NE(frmGROpen(), nullptr);
             EXPECT_TRUE(frmGROpen()->Image2->isEnabled()) << "Open Data stays disabled";
         }},
        {"start page",
         [] { ShowStartPage(); },
         [] { return enters() ? enters()->File1 : nullptr; },
         [](const QString &) {
             ASSERT_NE(enters(), nullptr);
             EXPECT_TRUE(enters()->Label7->isVisible()) << "Open is not offered";
             EXPECT_TRUE(enters()->Label10->isVisible()) << "Delete is not offered";
         }},
        {"save",
         [this] {
             workInScheme();
             Click(scheme->Image4);  // "Save Scheme"
         },
         [] { return frmSave() ? frmSave()->File1 : nullptr; },
         [](const QString &entry) {
             ASSERT_NE(frmSave(), nullptr);
             EXPECT_EQ(frmSave()->nameField->text(), entry);
         }},
    };
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        HandlePostedEvents();
        QListWidget *list = c.list();
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->count(), 1);
        ASSERT_TRUE(TabTo(list)) << "Tab never reached the list";
        // The focus marks the first entry as current without choosing it.
        EXPECT_EQ(Selected(list), "") << "the focus alone chose an entry";
        const int last = list->count() - 1;
        // A typed letter that moves to another entry chooses it as well (first:
        // Space also feeds the list's search for the letters typed together).
        if (last > 0 && list->item(last)->text().at(0) != list->item(0)->text().at(0)) {
            const QString target = list->item(last)->text();
            if (QByteArray(c.name) == "save")
                frmSave()->nameField->setText("Other");
            Type(target.left(1));
            EXPECT_EQ(Selected(list), target);
            c.clicked(target);
        }
        // Each key moves as in any list, and chooses where it lands.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Down, Qt::Key_Home, Qt::Key_Up,
                                  Qt::Key_End, Qt::Key_Up, Qt::Key_Space, Qt::Key_PageUp, Qt::Key_PageDown}) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            ASSERT_EQ(QApplication::focusWidget(), list);
            const int current = qMax(0, list->currentRow());
            // (Each list is shorter than a page.)
            const int row = key == Qt::Key_Down ? qMin(current + 1, last)
                            : key == Qt::Key_Up ? qMax(current - 1, 0)
                            : key == Qt::Key_Home || key == Qt::Key_PageUp ? 0
                            : key == Qt::Key_End || key == Qt::Key_PageDown ? last
                                                                             : current;
            if (QByteArray(c.name) == "save")
                frmSave()->nameField->setText("Other");  // the step copies the entry again
            Press(key);
            ASSERT_EQ(Selected(list).toStdString(), list->item(row)->text().toStdString());
            c.clicked(list->item(row)->text());
        }
        if (QByteArray(c.name) == "Open Data") {
            // Its command, now enabled, is reached by Tab and opens the entry by Enter.
            ASSERT_TRUE(TabTo(frmGROpen()->Image2)) << "Tab never reached Open Data";
            Press(Qt::Key_Return);
            EXPECT_TRUE(Closes(frmGROpen));
            EXPECT_EQ(frmGROpen(), nullptr);
        } else if (QByteArray(c.name) == "save") {
            CloseSaveDialog();
        }
        HandlePostedEvents();
    }
}

// The Click&Build help has no command of its own: Escape and Enter leave it
// open, as they leave every window without a Close or a default command.
TEST_F(KeyboardTest, EscapeAndEnterLeaveTheClickBuildHelpOpen)
{
    openScheme();
    QPointer<ClickBuildHelp> help = ShowClickBuildHelp(main);
    ASSERT_NE(help, nullptr);
    // The user clicks into it: the window manager makes it active.
    help->windowHandle()->requestActivate();
    ASSERT_TRUE(BecomesActive(help));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        Press(key);
        HandlePostedEvents();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(ClickBuildHelpWindow(), help.data());
        EXPECT_TRUE(help->isVisible());
    }
    CloseClickBuildHelp();
}

// The step editor closes on Escape and leaves the step as it was; Done applies.
TEST_F(KeyboardTest, TheStepEditorClosesOnEscapeWithoutApplying)
{
    openScheme();
    EquationWizard *wizard = openWizardWithAStep();
    ASSERT_NE(wizard, nullptr);
    QPointer<StepEditDialog> edit = openStepEditor(wizard);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), edit->Text1);
    Type("3");
    ASSERT_EQ(edit->Text1->text(), "(I1 * 2)3");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Closes(Step2));
    EXPECT_EQ(Step2(), nullptr);
    EXPECT_FALSE(edit && edit->isVisible());
    EXPECT_EQ(wizard->StepLabel[1]->text(), "(I1 * 2)") << "Escape applied the edit";
    EXPECT_EQ(QApplication::activeWindow(), wizard) << "the wizard has the keyboard again";

    // Done, by contrast, applies it.
    edit = openStepEditor(wizard);
    ASSERT_NE(edit, nullptr);
    Type("3");
    Click(edit->lblDone);
    EXPECT_TRUE(Closes(Step2));
    EXPECT_EQ(Step2(), nullptr);
    EXPECT_EQ(wizard->StepLabel[1]->text(), "(I1 * 2)3");
}

TEST_F(KeyboardTest, KeysThatMoveOnOrCopyKeepTheValueAndEveryOtherFirstKeyEmptiesTheBox)
{
    openSchemeAsStarted();
    scheme->T[2]->show();
    struct KeyRow {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool keeps;
        QString after;  // the box's text afterwards
    };
    const KeyRow rows[] = {
        {"Shift alone", Qt::Key_Shift, Qt::NoModifier, true, "12"},
        {"Ctrl alone", Qt::Key_Control, Qt::NoModifier, true, "12"},
        {"Alt alone", Qt::Key_Alt, Qt::NoModifier, true, "12"},
        {"Meta alone", Qt::Key_Meta, Qt::NoModifier, true, "12"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true, "12"},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, true, "12"},
        {"F6", Qt::Key_F6, Qt::NoModifier, true, "12"},
        {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier, true, "12"},
        {"F10", Qt::Key_F10, Qt::NoModifier, true, "12"},
        {"Menu key", Qt::Key_Menu, Qt::NoModifier, true, "12"},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true, "12"},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true, "12"},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, true, "12"},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, true, "12"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, true, "12"},
        {"Left", Qt::Key_Left, Qt::NoModifier, false, ""},
        {"Right", Qt::Key_Right, Qt::NoModifier, false, ""},
        {"Home", Qt::Key_Home, Qt::NoModifier, false, ""},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, false, ""},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, false, "34"},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, false, ""},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, false, ""},
        {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, false, ""},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, false, ""},
        {"digit", Qt::Key_7, Qt::NoModifier, false, "7"},
    };
    for (const KeyRow &row : rows) {
        SCOPED_TRACE(row.name);
        workInScheme(2);  // another box had the focus
        workInScheme(1);
        scheme->T[1]->setText("12");
        ASSERT_EQ(scheme->KeyCount, 0);
        QApplication::clipboard()->setText("34");
        interaction.popupChoices = {""};  // a popup the key opens is closed again
        QWidget *target = KeyTarget();
        ASSERT_EQ(target, scheme->T[1]);
        QTest::keyClick(target, row.key, row.mods);
        HandlePostedEvents();
        EXPECT_EQ(scheme->T[1]->text(), row.after);
        if (row.keeps)
            EXPECT_EQ(scheme->KeyCount, 0);
        else
            EXPECT_GT(scheme->KeyCount, 0);
        // Where the key left the keyboard, the program answers again.
        if (QApplication::focusWidget() != scheme->T[1] && QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        HandlePostedEvents();
    }
    EXPECT_EQ(scheme->A[1]->text(), "24") << "answer 1 follows the kept value";
}
