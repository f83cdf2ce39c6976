// Every visible control that takes clicks has a name for screen readers and
// automation tools; a picture alone is named after its tooltip.
#include "shellfixture.h"

#include "common/accessibility.h"
#include "equation/analysis.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "files/deletedialog.h"
#include "files/savedialog.h"
#include "files/schemereader.h"
#include "graph/graphform.h"
#include "graph/opendata.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>

namespace {

bool TakesClicks(QWidget *w)
{
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    if (qobject_cast<QAbstractButton *>(w))
        return true;
    if (const auto *control = dynamic_cast<const CommandControl *>(w); control && control->isCommand())
        return true;
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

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
    all.prepend(root);
    for (QWidget *w : all)
        if (w->isVisible() && TakesClicks(w) && AccessibleName(w).isEmpty())
            unnamed << root->objectName() + "/" + w->objectName();
    return unnamed;
}

// Every visible top-level window of the program.
QStringList UnnamedInAllWindows()
{
    QStringList unnamed;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            unnamed << Unnamed(top);
    return unnamed;
}

class AccessibilityTest : public ShellTest {};

} // namespace

TEST_F(AccessibilityTest, TheCheckFindsAnUnnamedPictureAndTheTooltipNamesIt)
{
    QWidget window;
    window.setObjectName("window");
    auto *picture = new ClickLabel(&window, "picture");
    picture->setPixmap(ShellPicture("close"));
    auto *caption = new ClickLabel(&window, "caption");
    caption->setText("Go on");
    caption->move(0, 40);
    auto *notCommand = new ClickLabel(&window, "notCommand");
    notCommand->setPixmap(ShellPicture("close"));
    notCommand->move(0, 80);
    QObject::connect(picture, &ClickLabel::clicked, &window, [] {});
    QObject::connect(caption, &ClickLabel::clicked, &window, [] {});
    window.show();

    EXPECT_EQ(Unnamed(&window), QStringList{"window/picture"});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notCommand)->role(), QAccessible::StaticText);
    EXPECT_EQ(AccessibleName(caption), "Go on");
    picture->setToolTip("Close dialog");
    EXPECT_EQ(AccessibleName(picture), "Close dialog");
    EXPECT_TRUE(Unnamed(&window).isEmpty());
}

TEST_F(AccessibilityTest, NoVisibleClickableControlIsLeftWithoutAName)
{
    makeMain();
    ShowTipOfTheDay();
    EXPECT_EQ(UnnamedInAllWindows().join(", ").toStdString(), "") << "start page";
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

TEST_F(AccessibilityTest, AToolbarCommandCanBePressedByItsName)
{
    makeMain();
    ClickLabel *about = main->findChild<ClickLabel *>("Label12");
    ASSERT_NE(about, nullptr);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(about);
    EXPECT_EQ(iface->text(QAccessible::Name), "About");
    EXPECT_EQ(iface->role(), QAccessible::Button);
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_NE(frmAbout(), nullptr);
}

namespace {

QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

bool CanPress(QObject *object)
{
    QAccessibleInterface *iface = Accessible(object);
    return iface && iface->actionInterface()
           && iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// What a screen reader's "press" does to the control.
void Press(QObject *object, const QString &action = QAccessibleActionInterface::pressAction())
{
    QAccessibleInterface *iface = Accessible(object);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr) << object->objectName().toStdString();
    iface->actionInterface()->doAction(action);
}

QWidget *ActiveChild(MainWindow *main)
{
    QMdiSubWindow *sub = main->mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

} // namespace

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

TEST_F(AccessibilityTest, LabelTogglesAreCheckBoxesThatTellTheirMark)
{
    struct Toggle {
        TwipLabel *chk;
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
    interaction.popupChoices = {""};
    QTest::mouseClick(label->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_EQ(interaction.callsOf("popup").size(), 1);
    QAccessibleInterface *menu = Accessible(frmCustom()->mnuLabels);
    ASSERT_NE(menu, nullptr);
    QStringList checked;
    for (int i = 0; i < menu->childCount(); ++i)
        if (QAccessibleInterface *item = menu->child(i); item && item->state().checked)
            checked << item->text(QAccessible::Name);
    EXPECT_EQ(checked, (QStringList{"Border", "Font Bold"}));

    // Closing the scheme empties both marks and disables them.
    CloseSchemeWindow();
    for (TwipLabel *chk : {Shared().chk1, Shared().chk2}) {
        EXPECT_FALSE(Accessible(chk)->state().checked);
        EXPECT_FALSE(CanPress(chk));
    }
}
