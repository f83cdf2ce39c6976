// Escape in the small windows: each ends as its own Close or Cancel command does.
#include "shellfixture.h"

#include "common/settings.h"
#include "equation/analysis.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "files/savedialog.h"
#include "graph/opendata.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace {

struct EscapeCase {
    const char *name;
    std::function<QWidget *()> open;
    std::function<bool()> isOpen;     // the program's own view of whether it is open
    std::function<void()> afterwards; // what the window's own Close or Cancel also does
};

class EscapeTest : public ShellTest {
protected:
    // The window takes the keyboard as it does when the user clicks it (a tool
    // window's own activateWindow leaves the main window active).
    static void focusWindow(QWidget *window)
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([window] {
            // Asked again while a pending activation of the main window comes first.
            if (QApplication::activeWindow() != window)
                window->windowHandle()->requestActivate();
            return QApplication::activeWindow() == window;
        }));
    }
    // Escape where the user's typing goes: the focused field, else the window.
    static void pressEscape(QWidget *window)
    {
        focusWindow(window);
        QWidget *target = QApplication::focusWidget();
        if (!target || target->window() != window)
            target = window;
        QTest::keyClick(target, Qt::Key_Escape);
    }
};

} // namespace

TEST_F(EscapeTest, EscapeClosesEachSmallWindowAsItsCloseOrCancelDoes)
{
    makeMain();
    EnsureSchemeWindow();
    const EscapeCase cases[] = {
        {"tip of the day", [] { return static_cast<QWidget *>(ShowTipOfTheDay()); }, [] { return frmTip() != nullptr; }, {}},
        {"options",
         [] {
             OptionsDialog *d = ShowOptions();
             d->Check1->setChecked(true);  // Close Options stores what was changed
             return d;
         },
         [] { return tOption() != nullptr; }, [] { EXPECT_EQ(GetSetting("Options", "save data"), "1"); }},
        {"about", [] { return static_cast<QWidget *>(ShowAbout()); }, [] { return frmAbout() != nullptr; }, {}},
        {"quick help", [] { return static_cast<QWidget *>(ShowQuick()); }, [] { return Quick() != nullptr; }, {}},
        {"wizard help", [] { return static_cast<QWidget *>(ShowWizHelp()); }, [] { return WizHelp() != nullptr; }, {}},
        {"Analyze Formulas",
         [] {
             AnalyzeDialog &d = EnsureResults();
             d.show();
             return static_cast<QWidget *>(&d);
         },
         [] { return results() != nullptr; }, {}},
        {"Formula Data", [] { return static_cast<QWidget *>(OpenFormulaData(1)); }, [] { return Valid1() != nullptr; }, {}},
        {"Equation Wizard", [] { return static_cast<QWidget *>(OpenWizard()); }, [] { return Step() != nullptr; },
         [] { EXPECT_EQ(Step2(), nullptr); }},
        {"Save Scheme",
         [] {
             ShowSaveDialog();
             return static_cast<QWidget *>(frmSave());
         },
         [] { return frmSave() != nullptr; }, [this] { EXPECT_TRUE(interaction.messages().isEmpty()); }},
        {"Open Data", [] { return static_cast<QWidget *>(&ShowGraphOpenDialog()); },
         [] { return frmGROpen() != nullptr; }, {}},
        {"message box", [] { return static_cast<QWidget *>(ShowMessBox("Step 1 is empty")); },
         [] { return MessBox() != nullptr; },
         [] {
             // Its Close brings the wizard back.
             ASSERT_NE(Step(), nullptr);
             EXPECT_TRUE(Step()->isVisible());
             CloseWizard();
         }},
    };
    for (const EscapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> window = c.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(c.isOpen());
        pressEscape(window);
        FlushDeletes();
        EXPECT_TRUE(!window || !window->isVisible());
        EXPECT_FALSE(c.isOpen());
        if (c.afterwards)
            c.afterwards();
    }
}

// Escape in a field of the window is still the window's Close, and Escape in the
// main window closes none of the small windows.
TEST_F(EscapeTest, EscapeReachesTheWindowFromItsFieldAndOnlyThatWindow)
{
    makeMain();
    EnsureSchemeWindow();
    FormulaDataDialog *data = OpenFormulaData(1);
    ASSERT_NE(data, nullptr);
    focusWindow(data);
    ASSERT_EQ(QApplication::focusWidget()->window(), data);
    ASSERT_NE(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr);

    QuickHelp *quick = ShowQuick();
    focusWindow(main);
    QTest::keyClick(main, Qt::Key_Escape);
    FlushDeletes();
    EXPECT_NE(Quick(), nullptr);
    EXPECT_NE(Valid1(), nullptr);

    focusWindow(data);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    FlushDeletes();
    EXPECT_EQ(Valid1(), nullptr);
    EXPECT_EQ(Quick(), quick);
}
