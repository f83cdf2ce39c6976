// The windows come back whole, and the keyboard comes back with them.
//
// - The child windows of the main window (scheme window, graph form, start
//   page): whichever is in front fills the whole area and has the focus, in
//   every order of the commands that open, close and switch them.
// - A dialog belongs to the window that opened it: it is transient for it, and
//   when it closes that window is active again with the focus where it was.
//
// Keys go where the platform delivers them (keyfixture.h). These tests also
// run on X without a window manager (the ctest entry shell.windows.x11), where
// nothing but the program activates a window: there every wait below is the
// time the X server takes.
#include "keyfixture.h"

#include "equation/analysis.h"
#include "equation/formuladata.h"
#include "files/autosave.h"
#include "files/savedialog.h"
#include "graph/graphform.h"
#include "graph/opendata.h"
#include "common/specialfolder.h"
#include "common/windowutil.h"
#include "common/twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QBackingStore>
#include <QWindow>

#include <functional>
#include <string>

namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The sub-window on top of the area.
QMdiSubWindow *TopSubWindowOf(QMdiArea *mdi)
{
    const QList<QMdiSubWindow *> stack = mdi->subWindowList(QMdiArea::StackingOrder);
    return stack.isEmpty() ? nullptr : stack.last();
}

// The sub-window that frames a child of the main window.
QMdiSubWindow *FrameOf(QWidget *child) { return child ? qobject_cast<QMdiSubWindow *>(child->parentWidget()) : nullptr; }

// The controls inside window that have a native window of their own: none
// should, as each one is then drawn, exposed and flushed apart from the window.
std::string NativeControlsIn(const QWidget *window)
{
    QStringList native;
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (!w->isWindow() && w->window() == window && w->internalWinId())
            native << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return native.join(QStringLiteral(", ")).toStdString();
}

class WindowsTest : public KeysTest {
protected:
    void closeMore() override
    {
        KeysTest::closeMore();
        CloseGraphOpenDialog();
        CloseFormulaData();
        CloseSaveDialog();
    }

    // The scheme of KeysTest with a second input box, T2, that has the focus.
    void openWorkingScheme()
    {
        openScheme();
        scheme->T[2]->show();
        scheme->T[2]->setText("7");
        workInScheme(2);
    }

    QMdiArea *area() const { return main->mdiArea; }

    // What the user sees of child in the main window: it lies on top, fills
    // the area, and the main window shows its pixels where it lies.
    void expectInFront(QWidget *child, const char *what)
    {
        SCOPED_TRACE(what);
        ASSERT_NE(child, nullptr);
        QMdiSubWindow *sub = FrameOf(child);
        ASSERT_NE(sub, nullptr);
        QWidget *viewport = area()->viewport();
        const QList<QMdiSubWindow *> stack = area()->subWindowList(QMdiArea::StackingOrder);
        ASSERT_FALSE(stack.isEmpty());
        EXPECT_EQ(stack.last(), sub) << "not on top";
        EXPECT_EQ(sub->geometry(), viewport->rect());
        EXPECT_EQ(child->size(), viewport->size());
        EXPECT_TRUE(child->isVisible());
        // Pixels: the main window as painted against the child's own picture,
        // at points where the child differs from the empty area's grey.
        const QImage seen = main->grab().toImage();
        const QImage own = child->grab().toImage();
        const QColor empty = area()->background().color();
        int compared = 0;
        for (const QPoint p : {QPoint(30, 30), viewport->rect().center(), QPoint(viewport->width() - 40, 60),
                               QPoint(60, viewport->height() - 40)}) {
            const QPoint inChild = child->mapFrom(viewport, p);
            if (!own.rect().contains(inChild) || own.pixelColor(inChild) == empty)
                continue;
            ++compared;
            EXPECT_EQ(seen.pixelColor(viewport->mapTo(main, p)), own.pixelColor(inChild))
                << "at " << p.x() << "," << p.y();
        }
        EXPECT_GT(compared, 0) << "no point tells the child from the empty area";
    }

    // The focus lies in child (the window that has the keys shows it).
    void expectFocusIn(QWidget *child, QWidget *exactly = nullptr)
    {
        ASSERT_TRUE(BecomesActive(main));
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no control has the keyboard";
        if (exactly) {
            EXPECT_EQ(focus, exactly) << "focus on " << NameOf(focus).toStdString();
        } else {
            EXPECT_TRUE(focus == child || child->isAncestorOf(focus)) << "focus on " << NameOf(focus).toStdString();
        }
    }
};

// The model of what lies in front: the children from the back to the front.
enum class Child { Scheme, Graph, Page };

struct ChildCommand {
    const char *name;
    // Whether the user can give the command now (its control is shown).
    std::function<bool(const QList<Child> &)> possible;
    std::function<void()> give;
    // The children afterwards, back to front.
    std::function<QList<Child>(QList<Child>)> after;
};

} // namespace

// Graph, Close Graph, Clear Data and Open Data (which close and open the graph
// again), the start page's Open and X, Switch to Scheme and Switch to Graph, in
// the orders a user gives them: the child in front fills the area and has the
// keyboard; back on the scheme, the focus is on the box that had it, and the
// keys typed there reach it. Nothing typed ever reaches a scheme behind.
TEST_F(WindowsTest, TheChildInFrontIsWholeAndHasTheKeyboard)
{
    openWorkingScheme();
    const QString marker = "Plan.Grf";
    QFile touch(ResourceFolder() + "/" + marker);
    ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
    touch.close();

    auto has = [](const QList<Child> &c, Child x) { return c.contains(x); };
    auto front = [](const QList<Child> &c, Child x) { return !c.isEmpty() && c.last() == x; };
    auto toFront = [](QList<Child> c, Child x) {
        c.removeAll(x);
        c.append(x);
        return c;
    };
    auto without = [](QList<Child> c, Child x) {
        c.removeAll(x);
        return c;
    };
    const ChildCommand steps[] = {
        {"Graph", [](const QList<Child> &) { return true; }, [this] { Click(main->Label8); },
         [&](QList<Child> c) { return toFront(c, Child::Graph); }},
        {"Close Graph", [&](const QList<Child> &c) { return front(c, Child::Graph); },
         [] { Click(graphForm()->Image7); }, [&](QList<Child> c) { return without(c, Child::Graph); }},
        {"Clear Data", [&](const QList<Child> &c) { return front(c, Child::Graph); },
         [] { Click(graphForm()->Image4); }, [&](QList<Child> c) { return toFront(c, Child::Graph); }},
        {"Open Data", [&](const QList<Child> &c) { return front(c, Child::Graph); },
         [&] {
             Click(graphForm()->Image6);
             ASSERT_TRUE(Opens(frmGROpen));
             ASSERT_NE(frmGROpen(), nullptr);
             const auto found = frmGROpen()->File1->findItems(marker, Qt::MatchExactly);
             ASSERT_EQ(found.size(), 1);
             frmGROpen()->File1->setCurrentItem(found.first());
             Click(frmGROpen()->Image2);
             ASSERT_EQ(frmGROpen(), nullptr);
         },
         [&](QList<Child> c) { return toFront(c, Child::Graph); }},
        {"Open", [](const QList<Child> &) { return true; }, [this] { Click(main->Label7); },
         [&](QList<Child> c) { return toFront(c, Child::Page); }},
        {"X", [&](const QList<Child> &c) { return front(c, Child::Page); }, [] { Click(enters()->Label4); },
         [&](QList<Child> c) { return without(c, Child::Page); }},
        {"Switch to Scheme", [](const QList<Child> &) { return true; },
         [this] { QTest::mouseClick(main->Image11, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); },
         [&](QList<Child> c) { return without(toFront(c, Child::Scheme), Child::Page); }},
        {"Switch to Graph", [&](const QList<Child> &c) { return has(c, Child::Graph); },
         [this] { Click(main->Image12); }, [&](QList<Child> c) { return toFront(c, Child::Graph); }},
    };
    auto stepNamed = [&](const QString &name) -> const ChildCommand & {
        for (const ChildCommand &s : steps)
            if (name == s.name)
                return s;
        return steps[0];
    };

    // The orders the faults were met in, then a long walk through the others.
    const QList<QStringList> orders = {
        {"Graph", "Close Graph"},
        {"Graph", "Open", "X"},
        {"Graph", "Open", "X", "Switch to Scheme"},
        {"Open", "X"},
        {"Graph", "Clear Data", "Close Graph"},
        {"Graph", "Open Data", "Close Graph"},
        {"Graph", "Switch to Scheme", "Switch to Graph", "Close Graph"},
        {"Open", "Graph", "Close Graph", "X"},
        {"Graph", "Open", "Switch to Graph", "Close Graph", "X"},
    };
    QList<const ChildCommand *> walk;
    for (const QStringList &order : orders)
        for (const QString &name : order)
            walk << &stepNamed(name);
    const int scripted = int(walk.size());

    QList<Child> children = {Child::Scheme};
    QRandomGenerator random(20261216);
    for (int i = 0; i < scripted + 80; ++i) {
        const ChildCommand *step = nullptr;
        if (i < scripted) {
            step = walk[i];
        } else {
            do
                step = &steps[random.bounded(int(std::size(steps)))];
            while (!step->possible(children));
        }
        SCOPED_TRACE(QString("step %1: %2").arg(i).arg(step->name).toStdString());
        ASSERT_TRUE(step->possible(children)) << "the order cannot be given";
        // A box that keeps the focus throughout goes on taking keys at the caret;
        // one that gets it anew has its content replaced by the first key.
        const bool keptT2 = QApplication::focusWidget() == scheme->T[2];
        step->give();
        HandlePostedEvents();
        children = step->after(children);

        QWidget *expected = nullptr;
        switch (children.last()) {
        case Child::Scheme: expected = frmCustom(); break;
        case Child::Graph: expected = graphForm(); break;
        case Child::Page: expected = enters(); break;
        }
        ASSERT_NE(expected, nullptr);
        ASSERT_NO_FATAL_FAILURE(expectInFront(expected, step->name));
        ASSERT_EQ(frmCustom(), scheme);
        const QString t1 = scheme->T[1]->text();
        if (children.last() == Child::Scheme) {
            // Back on the scheme: the focus on the box that had it, and typing reaches it.
            ASSERT_NO_FATAL_FAILURE(expectFocusIn(scheme, scheme->T[2]));
            Type("6");
            EXPECT_EQ(scheme->T[2]->text(), keptT2 ? "76" : "6");
            scheme->T[2]->setText("7");
        } else {
            ASSERT_NO_FATAL_FAILURE(expectFocusIn(expected));
            const QString t2 = scheme->T[2]->text();
            Type("6");
            EXPECT_EQ(scheme->T[2]->text(), t2) << "a key reached the scheme behind";
        }
        EXPECT_EQ(scheme->T[1]->text(), t1);
        EXPECT_EQ(scheme->A[1]->text(), "10");
    }
}

// A scheme window behind another child keeps its whole size: nothing collapses
// to nothing when the child in front goes.
TEST_F(WindowsTest, AChildBehindKeepsItsSize)
{
    openWorkingScheme();
    Click(main->Label8);  // Graph
    ASSERT_TRUE(Opens(graphForm));
    QMdiSubWindow *schemeFrame = FrameOf(scheme);
    ASSERT_NE(schemeFrame, nullptr);
    EXPECT_EQ(schemeFrame->size(), area()->viewport()->size());
    UnloadGraphForm();
    EXPECT_TRUE(Closes(graphForm));
    EXPECT_EQ(schemeFrame->geometry(), area()->viewport()->rect());
    EXPECT_TRUE(schemeFrame->isMaximized());
}

// A control of a child behind the one in front that takes the focus (Tab from
// the Equation Box, a command that focuses a box) brings its child to the
// front, whole, and keeps the focus: nothing is typed into a child unseen.
TEST_F(WindowsTest, AControlBehindThatTakesTheFocusBringsItsChildToTheFront)
{
    openWorkingScheme();
    for (const char *front : {"Graph", "Open"}) {
        SCOPED_TRACE(front);
        Click(QString(front) == "Graph" ? main->Label8 : main->Label7);
        HandlePostedEvents();
        ASSERT_NE(TopSubWindowOf(area()), FrameOf(scheme));
        scheme->T[1]->setFocus(Qt::TabFocusReason);
        HandlePostedEvents();
        ASSERT_NO_FATAL_FAILURE(expectInFront(scheme, front));
        ASSERT_NO_FATAL_FAILURE(expectFocusIn(scheme, scheme->T[1]));
        CloseStartPage();
        if (graphForm())
            UnloadGraphForm();
        HandlePostedEvents();
    }
}

namespace {

// A dialog the user opens, how the user closes it, and where the keyboard must be then.
struct ReturnCase {
    const char *name;
    std::function<void()> prepare;  // before the user works in the scheme's box T2 (or in the opener)
    bool fromScheme;                // the user works in T2 before opening it
    std::function<void()> open;
    std::function<QWidget *()> dialog;
    std::function<void()> close;
    // The window it belongs to, and the control that has the keyboard after it
    // closed when that is not the one that had it as it opened.
    std::function<QWidget *()> owner;
    std::function<QWidget *()> focus = {};
};

} // namespace

// Every dialog is a dialog of the main window, transient for it while it is
// open, and once it closed the window that opened it is active again with the
// focus on the control that had it; the wizard's message box, which the wizard
// hides itself for, brings the wizard back.
TEST_F(WindowsTest, EachDialogGivesTheKeyboardBackToTheWindowThatOpenedIt)
{
    openWorkingScheme();
    const QString budget = ProductFolder() + "/Budget.Tdf";
    {
        QFile file(budget);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    InputBox *T2 = scheme->T[2];
    const auto mainWindow = [this] { return static_cast<QWidget *>(main); };
    const auto inT2 = [T2] { return static_cast<QWidget *>(T2); };
    const auto wizard = [] { return static_cast<QWidget *>(Step()); };
    const auto wizardField = [] { return Step() ? static_cast<QWidget *>(Step()->Text1) : nullptr; };
    const auto openWizard = [] { Click(Shared().lblWizard); };
    const auto escape = [] { Press(Qt::Key_Escape); };

    const ReturnCase cases[] = {
        {"About", {}, true, [this] { Click(main->Label12); }, [] { return static_cast<QWidget *>(frmAbout()); },
         [] { Click(frmAbout()->imgClose); }, mainWindow},
        {"Options", {}, true, [this] { Click(main->Label10); }, [] { return static_cast<QWidget *>(tOption()); },
         [] { Click(tOption()->Image1); }, mainWindow},
        {"Save As", {}, true, [this] { Click(scheme->Image4); }, [] { return static_cast<QWidget *>(frmSave()); },
         [] { Click(frmSave()->Image8); }, mainWindow},
        {"Formula Data", {}, true,
         [this] {
             interaction.popupChoices = {"Formula Data"};
             QTest::mouseClick(scheme->A[1], Qt::RightButton);  // the right button focuses the answer box
         },
         [] { return static_cast<QWidget *>(Valid1()); }, [] { Click(Valid1()->Image2); }, mainWindow,
         [this] { return static_cast<QWidget *>(scheme->A[1]); }},
        {"Analyze Formulas", {}, true, [] { Click(Shared().lblAnal); },
         [] { return static_cast<QWidget *>(results()); }, [] { Click(results()->Image2); }, mainWindow},
        {"Equation Wizard", {}, true, openWizard, wizard, [] { Click(Step()->lblCancel); }, mainWindow},
        {"Equation Wizard Help", openWizard, false, [] { Click(Step()->Image[14]); },
         [] { return static_cast<QWidget *>(WizHelp()); }, escape, wizard, wizardField},
        {"wizard's edit dialog",
         [openWizard] {
             openWizard();
             HandlePostedEvents();
             Type("I1");
             Press(Qt::Key_Return);  // Next: step 1
             Step()->finishSlide();
         },
         false, [] { Click(Step()->ed[1]); }, [] { return static_cast<QWidget *>(Step2()); },
         [] { Click(Step2()->lblDone); }, wizard, wizardField},
        {"wizard's message box", openWizard, false, [] { Type("("); },
         [] { return static_cast<QWidget *>(MessBox()); }, [] { Click(MessBox()->lblClear); }, wizard, wizardField},
        {"Quick Help", [this] { Click(main->Label7); }, false, [] { Click(enters()->Label8); },
         [] { return static_cast<QWidget *>(Quick()); }, [] { Click(Quick()->Image2); }, mainWindow},
        {"Open Data", [this] { Click(main->Label8); }, false, [] { Click(graphForm()->Image6); },
         [] { return static_cast<QWidget *>(frmGROpen()); }, [] { Click(frmGROpen()->Image8); }, mainWindow},
        // Delete on the start page closes the page: the box the user had
        // before "Open" has the keyboard again.
        {"delete dialog",
         [&] {
             Click(main->Label7);
             HandlePostedEvents();
             const auto found = enters()->File1->findItems("Budget.Tdf", Qt::MatchExactly);
             ASSERT_EQ(found.size(), 1);
             enters()->File1->setCurrentItem(found.first());
         },
         false, [] { Click(enters()->Label10); }, [] { return static_cast<QWidget *>(frmDelete()); },
         [] { Click(frmDelete()->Image8); }, mainWindow, inT2},
        {"tip of the day", {}, true, [] { ShowTipOfTheDay(); }, [] { return static_cast<QWidget *>(frmTip()); },
         [] { Click(frmTip()->Label2); }, mainWindow},
    };
    // The user comes to T2 from another box: the first key typed there replaces its content.
    const auto cometoT2 = [this] {
        workInScheme(1);
        workInScheme(2);
    };
    for (const ReturnCase &c : cases) {
        SCOPED_TRACE(c.name);
        cometoT2();
        if (c.prepare) {
            c.prepare();
            HandlePostedEvents();
        }
        if (c.fromScheme)
            cometoT2();
        QWidget *opener = QApplication::activeWindow();
        QPointer<QWidget> hadFocus = QApplication::focusWidget();
        c.open();
        ASSERT_TRUE(Opens(c.dialog));
        QPointer<QWidget> dialog = c.dialog();
        ASSERT_NE(dialog, nullptr) << "not open";
        ASSERT_TRUE(BecomesActive(dialog));
        QWidget *owner = c.owner();
        ASSERT_NE(owner, nullptr);
        // A dialog of the main window, transient for it (the wizard's own
        // outlive the wizard); opened by its owner.
        EXPECT_EQ(dialog->parentWidget(), static_cast<QWidget *>(main));
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), main->windowHandle());
        EXPECT_EQ(NativeControlsIn(main), "");
        if (owner != main && owner->isVisible()) {
            auto *modeless = dynamic_cast<ModelessDialog *>(dialog.data());
            ASSERT_NE(modeless, nullptr);
            EXPECT_EQ(modeless->opener(), owner);
        }
        if (c.fromScheme) {
            EXPECT_EQ(opener, static_cast<QWidget *>(main));
        }

        c.close();
        EXPECT_TRUE(Closes(c.dialog));
        EXPECT_TRUE(!dialog || !dialog->isVisible()) << "still open";
        ASSERT_TRUE(BecomesActive(owner));
        QWidget *focus = c.focus ? c.focus() : hadFocus.data();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), focus) << "focus on " << NameOf(QApplication::focusWidget()).toStdString();

        // What the user types next reaches that control.
        if (focus == static_cast<QWidget *>(T2)) {
            Type("6");
            EXPECT_EQ(T2->text(), "6");
            T2->setText("7");
        } else if (auto *field = qobject_cast<QLineEdit *>(focus); field && field->window() != main) {
            const QString before = field->text();
            Type("2");
            EXPECT_EQ(field->text(), before + "2");
        }
        EXPECT_EQ(scheme->A[1]->text(), "10");
        CloseWizard();
        CloseStartPage();
        if (graphForm())
            UnloadGraphForm();
        HandlePostedEvents();
    }
}

// The tip of the day opens at start-up above the main window it belongs to,
// and takes the keyboard; closed, it leaves the main window active with the
// start page in front.
TEST_F(WindowsTest, TheTipAtStartUpIsAboveTheMainWindow)
{
    makeMain();
    ASSERT_TRUE(Opens(frmTip));
    TipWindow *tip = frmTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(BecomesActive(tip));
    ASSERT_NE(tip->windowHandle(), nullptr);
    EXPECT_EQ(tip->windowHandle()->transientParent(), main->windowHandle());
    // Made transient without making the main window's strips and work area
    // native windows, which would each be drawn and flushed on their own.
    EXPECT_EQ(NativeControlsIn(main), "");
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(tip->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(tip->size(), QSize(TwipsToPixels(5625), TwipsToPixels(2655)));
    if (OnX11()) {
        // On the screen itself, its pixels lie above the main window's.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tip));
        QTest::qWait(100);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QImage own = tip->grab().toImage();
        const QPoint inTip(tip->width() - 8, tip->height() / 2 + 20);
        EXPECT_EQ(screen.pixelColor(tip->mapToGlobal(inTip)), own.pixelColor(inTip));
    }
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Closes(frmTip));
    EXPECT_EQ(frmTip(), nullptr);
    EXPECT_TRUE(BecomesActive(main));
    // The start page in front has the keys.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(enters())) << NameOf(QApplication::focusWidget()).toStdString();
}

// The windows that show themselves while the user types, the automatic save's
// flash and the bracket advice of an evaluation, leave the keyboard where it
// is: the next key still reaches the box the user types in.
TEST_F(WindowsTest, AWindowThatShowsItselfLeavesTheKeyboardAlone)
{
    openScheme();
    ShowWithoutActivatingRule rule;
    if (!OnX11())
        qApp->installEventFilter(&rule);
    const struct {
        const char *name;
        std::function<void()> show;
        std::function<QWidget *()> window;
    } cases[] = {
        {"automatic save", [] { OpenTempSave(); }, [] { return static_cast<QWidget *>(TempSave()); }},
        {"bracket advice", [] { ShowBracketAdvice("Missing  (", "((I1 + I2)"); },
         [] { return static_cast<QWidget *>(results()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        workInScheme();
        c.show();
        HandlePostedEvents();
        QPointer<QWidget> window = c.window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // On X the window is on the screen before the server would answer an
        // activation request.
        if (OnX11())
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        HandlePostedEvents();
        EXPECT_EQ(QApplication::activeWindow(), static_cast<QWidget *>(main));
        EXPECT_EQ(QApplication::focusWidget(), scheme->T[1]) << NameOf(QApplication::focusWidget()).toStdString();
        // The first key in a box that got the focus anew replaces its text;
        // in one that kept it, it goes on at the caret.
        const QString before = scheme->T[1]->text();
        Type("6");
        const QString after = scheme->T[1]->text();
        EXPECT_TRUE(after == "6" || after == before + "6") << after.toStdString();
        scheme->T[1]->setText("5");
        CloseTempSave();
        CloseResults();
        EXPECT_TRUE(Closes([&window] { return window.data(); }));
    }
    qApp->removeEventFilter(&rule);
}

// The wizard's edit dialog and help outlive the wizard: closed while they are
// open, the wizard takes neither with it. The edit dialog keeps the keyboard,
// takes what is typed and closes on Escape; the main window has the keyboard then.
TEST_F(WindowsTest, TheWizardsDialogsStayOpenAndUsableWhenTheWizardCloses)
{
    openScheme();
    workInScheme();
    Click(Shared().lblWizard);
    ASSERT_TRUE(Opens(Step));
    QPointer<EquationWizard> wizard = Step();
    ASSERT_NE(wizard, nullptr);
    Press(Qt::Key_Return);  // Next: step 1 is "(I1 * 2)"
    ASSERT_TRUE(QTest::qWaitFor([&wizard] { return wizard->ed[1]->isVisible(); }));
    Click(wizard->Image[14]);
    ASSERT_TRUE(Opens(WizHelp));
    QPointer<QWidget> help = WizHelp();
    const QRect helpPlace = help->geometry();
    Click(wizard->ed[1]);
    ASSERT_TRUE(Opens(Step2));
    QPointer<StepEditDialog> edit = Step2();
    const QRect editPlace = edit->geometry();

    CloseWizard();
    HandlePostedEvents();
    ASSERT_TRUE(QTest::qWaitFor([&wizard] { return !wizard; }));
    ASSERT_NE(help, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(help->geometry(), helpPlace);
    EXPECT_EQ(edit->geometry(), editPlace);
    EXPECT_EQ(QApplication::activeWindow(), edit.data());
    EXPECT_EQ(QApplication::focusWidget(), edit->Text1);
    Type("3");
    EXPECT_EQ(edit->Text1->text(), "(I1 * 2)3");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Closes(Step2));
    ASSERT_TRUE(BecomesActive(main));
    EXPECT_NE(help, nullptr);
    EXPECT_TRUE(help && help->isVisible());
}

// A dialog's surface is made as it is shown, before its first paint: made at
// the paint, it would wait on the server drawing the window shown before it.
TEST(ShowActiveTest, ADialogsSurfaceIsMadeBeforeItsFirstPaint)
{
    QWidget home;
    home.resize(300, 200);
    home.show();
    ModelessDialog dialog(&home, Qt::Dialog | Qt::FramelessWindowHint);
    dialog.resize(120, 80);
    ShowActive(&dialog);
    ASSERT_NE(dialog.backingStore(), nullptr);
    EXPECT_EQ(dialog.backingStore()->size(), dialog.size());
    dialog.close();
}
