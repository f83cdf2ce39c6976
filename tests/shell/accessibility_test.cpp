// Every visible control that takes clicks has a name for screen readers and
// automation tools; a picture alone is named after its tooltip.
#include "shellfixture.h"

#include "accessibleeventlog.h"
#include "accessiblewalk.h"
#include "scenes.h"

#include "common/accessibility.h"
#include "common/interaction.h"
#include "equation/analysis.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "files/deletedialog.h"
#include "files/savedialog.h"
#include "files/schemereader.h"
#include "graph/graphform.h"
#include "graph/opendata.h"
#include "surface/menus.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {

// A widget counts as clickable when mouse events reach it and it is either a button or sets the
// pointing-hand cursor itself. The pass-through check comes first, so a button that lets clicks
// through is excluded.
bool TakesClicks(QWidget *w)
{
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    if (qobject_cast<QAbstractButton *>(w))
        return true;
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// Returns the trimmed name of the widget's accessible interface. A name made only of spaces counts
// as none, and a widget without an interface yields an empty string.
QString AccessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// "window/objectName" of every visible control below root that takes clicks and has no name.
QStringList Unnamed(QWidget *root)
{
    QStringList unnamed;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    // findChildren returns only descendants, so root is added so that it is checked too.
    all.prepend(root);
    for (QWidget *w : all)
        if (w->isVisible() && TakesClicks(w) && AccessibleName(w).isEmpty())
            unnamed << root->objectName() + "/" + w->objectName();
    return unnamed;
}

// Every visible top-level window of the program.
QStringList UnnamedInAllWindows()
{
    // Hidden top-level windows are skipped. None of their children could pass the isVisible check
    // in Unnamed anyway.
    QStringList unnamed;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            unnamed << Unnamed(top);
    return unnamed;
}

class AccessibilityTest : public ShellTest {};

} // namespace

// A picture-only command is reported until it gets a tooltip, which then becomes its name. A
// captioned command is named by its caption. A QLabel showing the same picture has the Graphic
// role and is not counted.
TEST_F(AccessibilityTest, TheCheckFindsAnUnnamedPictureAndTheTooltipNamesIt)
{
    QWidget window;
    window.setObjectName("window");
    auto *picture = new CommandButton(&window, "picture");
    picture->setPixmap(ShellPicture("close"));
    auto *caption = new CommandButton(&window, "caption");
    caption->setText("Go on");
    caption->move(0, 40);
    auto *notCommand = new QLabel(&window);
    notCommand->setObjectName("notCommand");
    notCommand->setPixmap(ShellPicture("close"));
    notCommand->move(0, 80);
    window.show();

    EXPECT_EQ(Unnamed(&window), QStringList{"window/picture"});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notCommand)->role(), QAccessible::Graphic);
    EXPECT_EQ(AccessibleName(caption), "Go on");
    picture->setToolTip("Close dialog");
    EXPECT_EQ(AccessibleName(picture), "Close dialog");
    EXPECT_TRUE(Unnamed(&window).isEmpty());
}

// Takes the program through the start page, an open sample scheme, build mode and two rounds of
// dialogs. After each stage it requires that no visible clickable control is unnamed. Joining the
// list makes a failure print every offender.
TEST_F(AccessibilityTest, NoVisibleClickableControlIsLeftWithoutAName)
{
    makeMain();
    ShowTipOfTheDay();
    EXPECT_EQ(UnnamedInAllWindows().join(", ").toStdString(), "") << "start page";
    // All windows but the main one are closed, and deferred deletions are flushed before the
    // scheme is opened.
    CloseProgramWindows();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != main)
            w->close();
    FlushDeletes();

    ASSERT_TRUE(OpenSample("Packaging"));
    ASSERT_NE(frmCustom(), nullptr);
    frmCustom()->Option[1]->click();
    EXPECT_EQ(UnnamedInAllWindows().join(", ").toStdString(), "") << "scheme open";
    frmCustom()->Check3->setChecked(true);
    EXPECT_EQ(UnnamedInAllWindows().join(", ").toStdString(), "") << "build mode";
    frmCustom()->Check3->setChecked(false);

    ShowOptions();
    ShowAbout();
    ShowQuick();
    ShowWizHelp();
    EnsureResults().show();
    OpenFormulaData(1);
    ShowSaveDialog();
    ShowGraphOpenDialog();
    EXPECT_EQ(UnnamedInAllWindows().join(", ").toStdString(), "") << "dialogs";
    CloseSaveDialog();
    ShowDeleteDialog("Packaging.Tdf");
    ShowMessBox("Step 1 is empty");
    OpenWizard();
    ShowGraphForm();
    EXPECT_EQ(UnnamedInAllWindows().join(", ").toStdString(), "") << "wizard, delete, graph";
}

// The press is queued rather than run inside the call. The About window does not exist yet when
// doAction returns and appears once events are processed.
TEST_F(AccessibilityTest, AToolbarCommandCanBePressedByItsName)
{
    makeMain();
    CommandButton *about = main->findChild<CommandButton *>("Label12");
    ASSERT_NE(about, nullptr);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(about);
    EXPECT_EQ(iface->text(QAccessible::Name), "About");
    EXPECT_EQ(iface->role(), QAccessible::Button);
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(frmAbout(), nullptr) << "the command runs after the call";
    QCoreApplication::processEvents();
    EXPECT_NE(frmAbout(), nullptr);
}

namespace {

// When the object has no interface, a failure naming the object is recorded, and null is still
// returned so callers can stop on it.
QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

// True only when the object offers the press action. The tray icon test expects a disabled control
// to offer none.
bool CanPress(QObject *object)
{
    QAccessibleInterface *iface = Accessible(object);
    return iface && iface->actionInterface()
           && iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// What a screen reader's "press" does to the control: the call, then the
// program's own event loop, where the command runs.
void Press(QObject *object, const QString &action = QAccessibleActionInterface::pressAction())
{
    QAccessibleInterface *iface = Accessible(object);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr) << object->objectName().toStdString();
    iface->actionInterface()->doAction(action);
    QCoreApplication::processEvents();
}

// Returns the widget inside the active MDI subwindow, or null when there is none.
QWidget *ActiveChild(MainWindow *main)
{
    QMdiSubWindow *sub = main->mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

} // namespace

// Image11 is disabled while no scheme window exists. Once a scheme is open and the start page is
// active, pressing it closes the start page and brings the scheme window forward. With the scheme
// window gone but the icon forced on, a press opens a new, empty scheme.
TEST_F(AccessibilityTest, TheTrayIconSwitchToSchemeCanBePressed)
{
    makeMain();
    QAccessibleInterface *icon = Accessible(main->Image11);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->role(), QAccessible::Button);
    EXPECT_EQ(icon->text(QAccessible::Name), "Switch to Scheme");

    // Disabled while no scheme window exists: nothing to press, and a press does nothing.
    EXPECT_FALSE(CanPress(main->Image11));
    Press(main->Image11);
    EXPECT_EQ(frmCustom(), nullptr);
    ASSERT_NE(enters(), nullptr);

    ASSERT_TRUE(OpenSample("Packaging"));
    ShowStartPage();
    ASSERT_NE(enters(), nullptr);
    ASSERT_EQ(ActiveChild(main), enters());
    EXPECT_TRUE(CanPress(main->Image11));
    Press(main->Image11);
    EXPECT_EQ(enters(), nullptr);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(ActiveChild(main), frmCustom());
    EXPECT_EQ(frmCustom()->Text4->text().toStdString(), "Carton Packaging Stats");

    // Enabled with the scheme window gone (an open that failed): a fresh one comes.
    CloseSchemeWindow();
    FlushDeletes();
    main->Image11->setEnabled(true);
    Press(main->Image11);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_NE(frmCustom()->Text4->text().toStdString(), "Carton Packaging Stats");
    EXPECT_FALSE(frmCustom()->T[1]->isVisible());
}

// The Shared submenu opens by the accessible press but not by a click. Its Open item can be
// pressed at once, while Save can be pressed only once a scheme exists. Each command hides the
// submenu and runs its file dialog, which is answered here with an empty name.
TEST_F(AccessibilityTest, TheSharedSubmenuOpensByPressAndItsCommandsRun)
{
    makeMain();
    ASSERT_NE(Shared().Label5, nullptr);
    ASSERT_NE(Shared().Label22, nullptr);
    // The mouse opens it by moving over "Shared"; a click on it does nothing.
    QTest::mouseClick(main->Label6, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_FALSE(Shared().Label5->isVisible());

    QAccessibleInterface *shared = Accessible(main->Label6);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->role(), QAccessible::Button);
    EXPECT_EQ(shared->text(QAccessible::Name), "Shared");
    ASSERT_TRUE(CanPress(main->Label6));
    Press(main->Label6);
    EXPECT_TRUE(Shared().Label5->isVisible());
    EXPECT_TRUE(Shared().Label22->isVisible());
    EXPECT_EQ(Accessible(Shared().Label5)->text(QAccessible::Name), "Open");
    EXPECT_EQ(Accessible(Shared().Label22)->text(QAccessible::Name), "Save");
    EXPECT_TRUE(CanPress(Shared().Label5));
    EXPECT_FALSE(CanPress(Shared().Label22)) << "no scheme to save";

    interaction.fileAnswers << QString();  // cancelled
    Press(Shared().Label5);
    const auto opens = interaction.callsOf("openFile");
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0].file.title, "Tallory - Open a shared scheme");
    EXPECT_FALSE(Shared().Label5->isVisible());
    EXPECT_EQ(enters(), nullptr);

    // Opening a scheme from a template makes Save pressable.
    SchemeTemplates(4);
    Press(main->Label6);
    ASSERT_TRUE(CanPress(Shared().Label22));
    interaction.fileAnswers << QString();
    Press(Shared().Label22);
    const auto saves = interaction.callsOf("saveFile");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].file.title, "Tallory - Save scheme to share");
    EXPECT_FALSE(Shared().Label22->isVisible());
}

// Input and answer boxes are named by their number. Each selector is a checkable radio button
// named after its answer. Pressing selector 5 selects answer 5, as shown in AB. Pressing or
// clicking a selector that is already set leaves it set.
TEST_F(AccessibilityTest, BoxesAreNamedAndSelectorsAreRadioButtons)
{
    makeMain();
    ASSERT_TRUE(OpenSample("Packaging"));
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    for (int n : {1, 7, 60})
        EXPECT_EQ(Accessible(w->T[n])->text(QAccessible::Name), QString("Input %1").arg(n));
    for (int n : {3, 10, 12})
        EXPECT_EQ(Accessible(w->A[n])->text(QAccessible::Name), QString("Answer %1").arg(n));
    EXPECT_EQ(Accessible(w->T[7])->role(), QAccessible::EditableText);

    w->Option[2]->setChecked(true);
    for (int n = 1; n <= 12; ++n) {
        QAccessibleInterface *option = Accessible(w->Option[n]);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->role(), QAccessible::RadioButton) << n;
        EXPECT_EQ(option->text(QAccessible::Name), QString("Answer %1").arg(n));
        EXPECT_TRUE(option->state().checkable) << n;
        EXPECT_EQ(bool(option->state().checked), n == 2) << n;
    }
    // Pressed or toggled, a selector is chosen as by a click, which runs the
    // selection step; a set selector stays set, as under the mouse.
    Press(w->Option[5]);
    EXPECT_TRUE(Accessible(w->Option[5])->state().checked);
    EXPECT_FALSE(Accessible(w->Option[2])->state().checked);
    EXPECT_EQ(Shared().AB->text(), "5");
    Press(w->Option[5], QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(w->Option[5]->isChecked());
    EXPECT_EQ(Shared().AB->text(), "5");
    QTest::mouseClick(w->Option[5], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Accessible(w->Option[5])->state().checked);
}

// Each label toggle is a check box whose name stays fixed while its caption shows "X". Pressing
// it, clicking it, or using the toggle action flips both its state and the first label's property
// between 0 and 1.
TEST_F(AccessibilityTest, LabelTogglesAreCheckBoxesThatTellTheirMark)
{
    struct Toggle {
        TwipCommand *chk;
        const char *name;
        const char *property;
    };
    makeMain();
    SchemeTemplates(4);
    ASSERT_NE(frmCustom(), nullptr);
    LabelBox *label = frmCustom()->L[1];
    ASSERT_NE(Shared().chk1, nullptr);
    for (const Toggle &t : {Toggle{Shared().chk1, "Label Borders", "BorderStyle"},
                            Toggle{Shared().chk2, "Label Font Bold", "FontBold"}}) {
        SCOPED_TRACE(t.name);
        QAccessibleInterface *iface = Accessible(t.chk);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::CheckBox);
        EXPECT_EQ(iface->text(QAccessible::Name), t.name);
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_FALSE(iface->state().checked);
        EXPECT_EQ(label->property(t.property).toInt(), 0);

        Press(t.chk);
        EXPECT_EQ(t.chk->text(), "X");
        EXPECT_TRUE(iface->state().checked);
        EXPECT_EQ(label->property(t.property).toInt(), 1);
        EXPECT_EQ(iface->text(QAccessible::Name), t.name) << "the mark is no name";

        // The mouse and the toggle action switch it back and forth alike.
        QTest::mouseClick(t.chk, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_FALSE(iface->state().checked);
        EXPECT_EQ(label->property(t.property).toInt(), 0);
        Press(t.chk, QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(iface->state().checked);
        EXPECT_EQ(label->property(t.property).toInt(), 1);
    }

    // The label's own popup tells the same of that one label through its items'
    // check marks, which the right press sets from the label.
    label->show();
    // An empty choice dismisses the popup without running an item.
    interaction.popupChoices = {""};
    QTest::mouseClick(label->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_EQ(interaction.callsOf("popup").size(), 1);
    QAccessibleInterface *menu = Accessible(frmCustom()->mnuLabels);
    ASSERT_NE(menu, nullptr);
    QStringList checked;
    // Collects the names of the label popup's checked items.
    for (int i = 0; i < menu->childCount(); ++i)
        if (QAccessibleInterface *item = menu->child(i); item && item->state().checked)
            checked << item->text(QAccessible::Name);
    EXPECT_EQ(checked, (QStringList{"Border", "Font Bold"}));

    // Closing the scheme empties both marks and disables them.
    CloseSchemeWindow();
    // Closing the scheme leaves both toggles unchecked and no longer pressable.
    for (TwipCommand *chk : {Shared().chk1, Shared().chk2}) {
        EXPECT_FALSE(Accessible(chk)->state().checked);
        EXPECT_FALSE(CanPress(chk));
    }
}

// Each scene runs on a fresh main window. Every shown window must have no unnamed or ambiguous
// control. The main window must have the Window role and every other window the Dialog role. Apart
// from four scenes, each scene must show at least one dialog.
TEST_F(AccessibilityTest, EveryWindowHasItsRoleAndNamesEveryControlThatActs)
{
    // The analysis window here is the results of the analysis.
    const QList<Scene> scenes = WindowScenes({"analysis", [](MainWindow *) {
                                                  // An ASSERT here returns only from the lambda, and
                                                  // the scene's checks still run.
                                                  ASSERT_TRUE(OpenSample("Packaging"));
                                                  EnsureResults().show();
                                              }});
    for (const Scene &scene : scenes) {
        SCOPED_TRACE(scene.name);
        makeMain();
        scene.open(main);
        QCoreApplication::processEvents();
        int dialogs = 0;
        for (QWidget *window : ShownWindows()) {
            SCOPED_TRACE(window->objectName().toStdString());
            // The start page's Quick Help picture and its caption are one command.
            const WindowReport report = Report(window, {"Image10~Label8"});
            EXPECT_EQ(report.unnamed.join(", ").toStdString(), "");
            EXPECT_EQ(report.ambiguous.join(", ").toStdString(), "");
            if (window == main) {
                EXPECT_EQ(report.role, QAccessible::Window);
            } else {
                EXPECT_EQ(report.role, QAccessible::Dialog);
                ++dialogs;
            }
        }
        if (QByteArray(scene.name) != "scheme" && QByteArray(scene.name) != "build mode"
            && QByteArray(scene.name) != "template" && QByteArray(scene.name) != "graph form")
            EXPECT_GE(dialogs, 1) << "the scene's window is open";
        // All scenes run inside this single test, so the fixture is reset by hand. makeMain at the
        // top of the loop then builds the next main window.
        TearDown();
        SetUp();
    }
}

// For the open, save, print and options commands, the accessible press must return before the
// dialog runs. The dialog's recorded call, or the options window in the case without a call,
// appears only after events are processed.
TEST_F(AccessibilityTest, APressReturnsBeforeItsDialogRuns)
{
    struct Case {
        const char *name;
        std::function<QWidget *(MainWindow *)> control;
        const char *call;  // what the interaction records once the dialog runs
        bool viaShared;
    };
    const QList<Case> cases = {
        {"Shared Open", [](MainWindow *) -> QWidget * { return Shared().Label5; }, "openFile", true},
        {"Shared Save", [](MainWindow *) -> QWidget * { return Shared().Label22; }, "saveFile", true},
        {"Print", [](MainWindow *m) -> QWidget * { return m->Label9; }, "choosePrinter", false},
        {"Options", [](MainWindow *m) -> QWidget * { return m->Label10; }, "", false},
    };
    makeMain();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SchemeTemplates(4);
        ASSERT_NE(frmCustom(), nullptr);
        // The Shared submenu must be open before its items can be pressed.
        if (c.viaShared)
            Press(main->Label6);
        QWidget *control = c.control(main);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(CanPress(control));
        interaction.calls.clear();
        QAccessibleInterface *iface = Accessible(control);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // An empty call marks the Options case, which is checked through its window instead.
        if (*c.call) {
            EXPECT_TRUE(interaction.callsOf(c.call).isEmpty()) << "the dialog ran inside the call";
            QCoreApplication::processEvents();
            EXPECT_EQ(interaction.callsOf(c.call).size(), 1);
        } else {
            EXPECT_EQ(tOption(), nullptr) << "the dialog opened inside the call";
            QCoreApplication::processEvents();
            EXPECT_NE(tOption(), nullptr);
        }
    }
}

// Three presses are queued. The press for the deleted control is dropped, and the control disabled
// before its turn does not run. That leaves one run, and a second event pass shows no press runs
// twice.
TEST_F(AccessibilityTest, AQueuedPressRunsOnceAndNotForAControlThatHasGone)
{
    QWidget window;
    int runs = 0;
    auto *kept = new CommandButton(&window, "kept");
    kept->setText("Kept");
    auto *gone = new CommandButton(&window, "gone");
    gone->setText("Gone");
    auto *disabled = new CommandButton(&window, "disabled");
    disabled->setText("Disabled");
    for (CommandButton *l : {kept, gone, disabled})
        QObject::connect(l, &CommandButton::clicked, &window, [&runs] { ++runs; });
    window.show();

    for (CommandButton *l : {kept, gone, disabled})
        Accessible(l)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(runs, 0);
    delete gone;
    disabled->setEnabled(false);  // disabled before its turn came
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST_F(AccessibilityTest, ChangedMarksAreToldToScreenReaders)
{
    // The rest of this test relies on the mark-change events that AccessibleEventLog collects.
    REQUIRE_ATSPI_BRIDGE();
    makeMain();
    SchemeTemplates(4);
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    AccessibleEventLog changes(TellsCheckMark);

    // The side panel's label toggles.
    for (TwipCommand *chk : {Shared().chk1, Shared().chk2}) {
        SCOPED_TRACE(chk->objectName().toStdString());
        changes.clear();
        Press(chk);
        // Each press or click on a label toggle produces exactly one mark-change event.
        EXPECT_EQ(changes.countFrom(chk), 1);
        QTest::mouseClick(chk, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(changes.countFrom(chk), 2);
    }

    // The scheme's check boxes and answer selectors.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{w->Check3, w->Option[2]}) {
        SCOPED_TRACE(b->objectName().toStdString());
        changes.clear();
        Press(b, QAccessibleActionInterface::toggleAction());
        EXPECT_GE(changes.countFrom(b), 1);
        EXPECT_TRUE(Accessible(b)->state().checkable);
    }
    // Build mode is switched off again before the popup checks.
    w->Check3->setChecked(false);

    // The label popup's marks follow the label it opens on.
    LabelBox *label = w->L[1];
    label->show();
    QMenu *menu = w->mnuLabels;
    // Returns null when the menu has no item of that object name.
    auto item = [](QMenu *m, const char *name) -> QAction * {
        for (QAction *a : m->actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        return nullptr;
    };
    interaction.popupChoices = {""};
    QTest::mouseClick(label->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    menu = w->mnuLabels;
    ASSERT_NE(menu, nullptr);
    QAction *border = item(menu, "mnuBorder");
    QAction *bold = item(menu, "mnuBold");
    ASSERT_NE(border, nullptr);
    ASSERT_NE(bold, nullptr);
    QAccessibleInterface *list = Accessible(menu);
    ASSERT_NE(list, nullptr);
    // For a plain label, both items are checkable and unchecked.
    for (QAction *a : {border, bold}) {
        QAccessibleInterface *entry = list->child(int(menu->actions().indexOf(a)));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->object(), a);
        EXPECT_TRUE(entry->state().checkable) << a->text().toStdString();
        EXPECT_FALSE(entry->state().checked) << a->text().toStdString();
    }
    changes.clear();
    label->setBorderStyle(1);
    label->setFontBold(true);
    interaction.popupChoices = {""};
    QTest::mouseClick(label->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    // The right press sets the marks from the label, and each changed mark is reported once.
    EXPECT_EQ(changes.countFrom(border), 1);
    EXPECT_EQ(changes.countFrom(bold), 1);
    EXPECT_TRUE(list->child(int(menu->actions().indexOf(border)))->state().checked);
    changes.clear();
    interaction.popupChoices = {""};
    QTest::mouseClick(label->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(changes.countFrom(border), 0) << "an unchanged mark is not told again";
    label->setBorderStyle(0);
    interaction.popupChoices = {""};
    QTest::mouseClick(label->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    // Only the border went back, so only its mark is reported, and bold reports nothing.
    EXPECT_EQ(changes.countFrom(border), 1);
    EXPECT_EQ(changes.countFrom(bold), 0);
}

namespace {

// A control paired with the accessible name it must have.
struct Named {
    QWidget *control;
    QString name;
};

// Stops at the first null control. Names are compared as std::string so that a failure prints
// readable text.
void ExpectNames(const QList<Named> &table)
{
    for (const Named &n : table) {
        ASSERT_NE(n.control, nullptr) << n.name.toStdString();
        EXPECT_EQ(Accessible(n.control)->text(QAccessible::Name).toStdString(), n.name.toStdString())
            << n.control->objectName().toStdString();
    }
}

} // namespace

// Controls are named by what they do, while their captions and tooltips are left as they are. For
// example, the start page's "X" is named Close and the tracker's "C" is named Clear Tracker.
// Fields are named after their prompt, and picture templates get a fuller description than their
// tooltip. The start page's subwindow has its own name while the main caption stays.
TEST_F(AccessibilityTest, FieldsAndLookalikeCommandsAreNamedByWhatTheyAre)
{
    makeMain();
    StartPage *page = enters();
    ASSERT_NE(page, nullptr);
    auto *sub = qobject_cast<QMdiSubWindow *>(page->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(Accessible(sub)->text(QAccessible::Name), "Scheme Wizard");
    EXPECT_EQ(main->windowTitle(), "Tallory  7               by Brackenworth") << "the frame's caption stays";
    ExpectNames({
        {main->Label3, "Close Tallory"},
        {page->Label4, "Close"},
        {page->Label7, "Open Saved Scheme"},
        {main->Label7, "Open"},
        {page->File1, "Open Saved Scheme"},
        {page->Image[3], "8 Input - 2 Answer, labels above the boxes"},
        {page->Image[1], "8 Input - 2 Answer, labels beside the boxes"},
        {Shared().equat1, "Enter or edit formula:"},
        {Shared().Text4, "DragDrop Tracker"},
        {Shared().Label19, "Clear Tracker"},
        {Shared().Text1, "Equation Box"},
    });
    // Captions and tooltips stay as they were.
    EXPECT_EQ(page->Label4->text(), "X");
    EXPECT_EQ(Shared().Label19->text(), "C");
    EXPECT_EQ(page->Image[3]->toolTip(), "8 Input - 2 Answer");

    SchemeTemplates(4);
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    // A label is named "Label n: " followed by its text, with line breaks and runs of spaces
    // folded into single spaces by simplified().
    w->L[3]->setText("Total\r\ncost");
    // The name follows the text as it is edited in the box.
    w->L[3]->insertPlainText("s");
    // This confirms the insertion changed the text, so the name check below tests an edit.
    ASSERT_NE(w->L[3]->toPlainText(), "Total\ncost");
    EXPECT_EQ(Accessible(w->L[3])->text(QAccessible::Name), "Label 3: " + w->L[3]->toPlainText().simplified());
    w->L[3]->setText("Total\r\ncost");
    ShowGraphForm();
    ASSERT_NE(graphForm(), nullptr);
    ShowSaveDialog();
    ASSERT_NE(frmSave(), nullptr);
    OpenFormulaData(1);
    ASSERT_NE(Valid1(), nullptr);
    w->Option[1]->click();
    EquationWizard *wizard = OpenWizard();
    ASSERT_NE(wizard, nullptr);
    ExpectNames({
        {w->L[1], "Label 1"},
        {w->L[3], "Label 3: Total cost"},
        {w->L[16], "Label 16"},
        {w->L[10], "Label 10"},
        {graphForm()->NameBox[1], "Row 1 Name"},
        {graphForm()->DataBox[1], "Row 1 Data"},
        {graphForm()->NameBox[9], "Row 9 Name"},
        {graphForm()->DataBox[9], "Row 9 Data"},
        {frmSave()->nameField, "Save As:"},
        {frmSave()->File1, "Click to overwrite"},
        {wizard->Text1, wizard->Label7->text()},
        {Valid1()->west, "Enter a Formula for the Answer box:"},
        {wizard->ed[1], "Edit Step 1"},
        {wizard->ed[5], "Edit Step 5"},
        {w->Picture12[7], "Click and Build Help"},
    });
    // Text1's expected name is Label7's text. An empty Label7 would make that check meaningless.
    EXPECT_FALSE(wizard->Label7->text().isEmpty());
    EXPECT_EQ(w->L[16]->toolTip(), "LabeL 16");
    EXPECT_EQ(wizard->ed[2]->text(), "edit");
}

// ---------------------------------------------------------------- popups

namespace {

// Finds an item by object name, including separators and submenu items, and returns null when
// there is none.
QAction *Item(QMenu *menu, const char *name)
{
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// The interface of the menu's item as the menu presents it to screen readers.
QAccessibleInterface *ItemOf(QMenu *menu, QAction *action)
{
    // The item's interface is taken at the same index the action has in the menu. The popup test
    // checks that this index matches.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
    return list ? list->child(int(menu->actions().indexOf(action))) : nullptr;
}

// The interfaces below the application: its windows and its shown popups.
QList<QObject *> ProgramChildren()
{
    // Collects the objects behind the application's accessible children, which include any popup
    // being shown.
    QList<QObject *> children;
    QAccessibleInterface *app = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; app && i < app->childCount(); ++i)
        if (QAccessibleInterface *child = app->child(i))
            children << child->object();
    return children;
}

} // namespace

// An item with a mark is a check box that tells its mark, an item that opens a
// submenu is a menu, and every item knows its place in its menu.
TEST_F(AccessibilityTest, PopupItemsTellTheirMarksAndSubmenus)
{
    // Each listed item must have its role and name. It is checkable only as a check box and has a
    // popup only as a submenu item. A submenu item has exactly one child, the collapsed submenu,
    // and offers only the show-menu action.
    makeMain();
    SchemeTemplates(4);
    SchemeWindow *w = frmCustom();
    ASSERT_NE(w, nullptr);
    struct Row {
        QMenu *menu;
        const char *item;
        QAccessible::Role role;
        const char *name;
    };
    const QList<Row> rows = {
        {w->mnuLabels, "mnuBorder", QAccessible::CheckBox, "Border"},
        {w->mnuLabels, "mnuBold", QAccessible::CheckBox, "Font Bold"},
        {w->mnuLabels, "mnuGraphical", QAccessible::CheckBox, "Graphical"},
        {w->mnuLabels, "mnuJust", QAccessible::PopupMenu, "Justification"},
        {w->mnuJust, "mnuLeft", QAccessible::MenuItem, "Left"},
        {w->mnuOperate, "mnuAdd", QAccessible::MenuItem, "Sum of Selection"},
        {w->mnuOperate, "mnu5Space", QAccessible::Separator, ""},
        {w->mnuOperate, "mnuCoszz", QAccessible::PopupMenu, "Cosine Operations"},
        {w->mnuCoszz, "mnuICos", QAccessible::MenuItem, "Inverse Cosine"},
        {w->mnuPopup, "mnuCI", QAccessible::MenuItem, "Clear All Inputs"},
        {w->mnuDigits[3], "mnu3d4", QAccessible::MenuItem, "4 Decimal Places"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        QAction *action = Item(row.menu, row.item);
        ASSERT_NE(action, nullptr);
        QAccessibleInterface *item = ItemOf(row.menu, action);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->object(), action);
        EXPECT_EQ(item->role(), row.role);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), row.name);
        EXPECT_EQ(item->state().checkable, row.role == QAccessible::CheckBox);
        EXPECT_EQ(item->state().hasPopup, row.role == QAccessible::PopupMenu);
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(row.menu);
        EXPECT_EQ(menu->indexOfChild(item), row.menu->actions().indexOf(action)) << "its place in the menu";
        EXPECT_EQ(item->parent(), menu);
        if (row.role == QAccessible::PopupMenu) {
            ASSERT_EQ(item->childCount(), 1);
            EXPECT_EQ(item->child(0)->object(), action->menu());
            EXPECT_EQ(item->child(0)->role(), QAccessible::PopupMenu);
            EXPECT_TRUE(item->state().collapsed);
            ASSERT_NE(item->actionInterface(), nullptr);
            EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
        } else if (row.role != QAccessible::Separator && action->isEnabled()) {
            ASSERT_NE(item->actionInterface(), nullptr);
            EXPECT_TRUE(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
    }
    // The label popup itself is named "Labels".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->mnuLabels)->text(QAccessible::Name), "Labels");

    // The marks follow the items.
    w->mnuBold->setChecked(true);
    // The checked state is read from the action as it is now, without opening the popup.
    EXPECT_TRUE(ItemOf(w->mnuLabels, w->mnuBold)->state().checked);
    EXPECT_FALSE(ItemOf(w->mnuLabels, w->mnuBorder)->state().checked);
    w->mnuBold->setChecked(false);
    EXPECT_FALSE(ItemOf(w->mnuLabels, w->mnuBold)->state().checked);
}

// Opened through the interaction, a popup is announced as the focus moving into
// it, hangs below the program while it is shown (its submenu below the item
// that opens it), and an item pressed by a screen reader is chosen as by a key.
TEST_F(AccessibilityTest, AnOpenPopupIsAnnouncedAndInTheProgramsTree)
{
    REQUIRE_ATSPI_BRIDGE();
    QWidget owner;
    owner.setObjectName("owner");
    owner.resize(200, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // A standalone label menu owned by a plain window, with no scheme involved.
    const LabelMenuItems m = BuildLabelMenu(&owner);
    AccessibleEventLog events(TellsFocus);
    EXPECT_FALSE(ProgramChildren().contains(m.menu));

    bool checked = false;
    // These checks must run while the popup is open, and QtInteraction::popup blocks until it
    // closes. A zero-delay timer therefore runs them from inside the popup's own loop.
    auto inside = [&] {
        // Inside the popup's own event loop, as the screen reader meets it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return events.objects().contains(m.menu); })) << "the opening was not told";
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(m.menu)->state().focused);
        EXPECT_TRUE(ProgramChildren().contains(m.menu)) << "the shown popup is not in the tree";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(m.menu)->parent()->object(), qApp);
        const int index = QAccessible::queryAccessibleInterface(qApp)->indexOfChild(
            QAccessible::queryAccessibleInterface(m.menu));
        ASSERT_GE(index, 0);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->child(index)->object(), m.menu);

        // The submenu opens by its item's action; it hangs below that item.
        QAccessibleInterface *just = ItemOf(m.menu, m.just->menuAction());
        ASSERT_NE(just, nullptr);
        // The submenu opens through its item's show-menu action, and it is reported as the parent
        // of the submenu's interface.
        just->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.just->isVisible(); })) << "the submenu did not open";
        EXPECT_TRUE(just->state().expanded);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(m.just)->parent(), just);
        EXPECT_FALSE(ProgramChildren().contains(m.just)) << "a submenu is no child of the program";
        EXPECT_TRUE(QTest::qWaitFor([&] { return events.objects().contains(m.left) || events.objects().contains(m.just); }))
            << "the submenu's opening was not told";
        // The Left key closes the submenu and returns to the parent popup.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(m.just, &back);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m.just->isVisible(); }));

        // "Font Bold", pressed.
        ItemOf(m.menu, m.bold)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press on Font Bold is queued, so the popup is still open when doAction returns.
        checked = true;
        // Not chosen inside the call: the popup is still open.
        EXPECT_TRUE(m.menu->isVisible());
    };
    // If a check fails before the press, the ASSERT leaves `checked` false. Hiding the menu then
    // lets popup() return so the test cannot hang.
    QTimer::singleShot(0, m.menu, [&] {
        inside();
        if (!checked)
            m.menu->hide();  // a failed check leaves no popup open
    });
    QtInteraction qt;
    // popup() returns the item chosen by the queued press once the popup's loop handles it, and
    // that marks Font Bold as checked.
    QAction *chosen = qt.popup(m.menu, owner.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(checked);
    EXPECT_EQ(chosen, m.bold);
    EXPECT_TRUE(m.bold->isChecked());
    EXPECT_FALSE(m.menu->isVisible());
    EXPECT_FALSE(ProgramChildren().contains(m.menu)) << "a closed popup stays in the tree";
}
