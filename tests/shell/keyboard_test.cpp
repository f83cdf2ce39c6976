// The keyboard and the small windows: each window the user opens is the active
// window at once, with the focus where it belongs, so that what the user types
// right after opening it reaches it and never a box of the scheme beneath.
// Escape ends each window as its own Close or Cancel command does; Enter runs
// its default command where it has one and nothing anywhere else.
//
// Keys go where the platform delivers them: to the focus widget of the active
// window, or to the active window itself when none of its controls has the
// focus. The test never activates a dialog itself: only the window manager's
// answer to the user's click into the scheme is played here, for the main window.
//
// The offscreen platform activates every window it shows, also one shown
// without activation (Qt::WA_ShowWithoutActivating), which a real window system
// leaves inactive: here the activation goes back to the window that had it, as
// it stays there on the desktop. A window that asks for the activation itself
// after showing still gets it.
#include "keyfixture.h"

#include "common/settings.h"
#include "common/specialfolder.h"
#include "equation/analysis.h"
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
#include <QPointer>
#include <QRadioButton>

#include <functional>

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
    // Opens the case's window as the user does and checks that it took the keyboard.
    QWidget *openAndCheck(const KeyCase &c, Texts *before = nullptr)
    {
        if (c.prepare) {
            c.prepare();
            Settle();
        }
        if (c.fromScheme)
            workInScheme();
        if (before)
            *before = ProgramTexts();
        c.open();
        Settle();
        QWidget *window = c.window();
        EXPECT_NE(window, nullptr) << "not open";
        if (!window)
            return nullptr;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), window) << "active: " << NameOf(QApplication::activeWindow()).toStdString();
        QWidget *focus = QApplication::focusWidget();
        if (c.focus.isEmpty()) {
            // No control of it takes the keys: the window itself does.
            EXPECT_EQ(focus, nullptr) << "the keys go to " << NameOf(focus).toStdString();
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
            Settle();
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
            Settle();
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
                Settle();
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
             Settle();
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
         // Enter deletes nothing: only "Delete File" does.
         [&](const Texts &before) {
             EXPECT_NE(frmDelete(), nullptr);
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
// It has no Close or Cancel command and Enter does nothing there: neither key
// ends it or reaches the wizard or the scheme.
TEST_F(KeyboardTest, TheWizardsEditDialogTakesTheKeyboard)
{
    openScheme();
    workInScheme();
    Click(Shared().lblWizard);
    Settle();
    EquationWizard *wizard = Step();
    ASSERT_NE(wizard, nullptr);
    Press(Qt::Key_Return);  // Next: step 1 is "(I1 * 2)"
    ASSERT_TRUE(QTest::qWaitFor([wizard] { return wizard->ed[1]->isVisible(); }));
    workInScheme();
    const Texts before = ProgramTexts();
    Click(wizard->ed[1]);
    Settle();
    StepEditDialog *edit = Step2();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), edit);
    EXPECT_EQ(QApplication::focusWidget(), edit->Text1);
    Type("Plan2");
    EXPECT_EQ(edit->Text1->text(), "(I1 * 2)A2");  // only A, I, digits and brackets
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Press(key);
        Settle();
        EXPECT_EQ(Step2(), edit);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), edit);
    }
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
        Settle();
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
        Settle();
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
    Settle();
    ASSERT_NE(frmSave(), nullptr);
    ASSERT_EQ(QApplication::activeWindow(), frmSave());
    Press(Qt::Key_Return);
    Settle();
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
    Settle();
    ASSERT_NE(Valid1(), nullptr);
    ASSERT_EQ(QApplication::activeWindow(), Valid1());
    ASSERT_NE(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Valid1(), nullptr);
    EXPECT_EQ(Quick(), quick);

    workInScheme();
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Quick(), quick);
    EXPECT_TRUE(quick->isVisible());
}

// The automatic save's window flashes without taking the keyboard from the
// scheme the user works in.
TEST_F(KeyboardTest, AutomaticSaveLeavesTheKeyboardAlone)
{
    openScheme();
    workInScheme();
    OpenTempSave();
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(QApplication::focusWidget(), scheme->T[1]);
}
