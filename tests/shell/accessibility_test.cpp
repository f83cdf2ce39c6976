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

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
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
