// The start page's and the Shared submenu's commands reach the scheme files.
#include "shellfixture.h"


#include "common/specialfolder.h"
#include "files/deletedialog.h"
#include "shell/templates.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QFileInfo>
#include <QListWidget>
#include <QTextEdit>
#include <QLineEdit>

namespace {
// Clicks the list entry whose text matches name exactly, at the centre of its item rectangle in
// the viewport. An ASSERT here returns only from this helper, so a missing or repeated entry fails
// the test but leaves the caller running.
void selectEntry(StartPage *page, const QString &name)
{
    QListWidget *list = page->File1;
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    const QRect r = list->visualItemRect(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}
} // namespace

TEST_F(ShellTest, ClosedSchemeIsListedAndOpensAgain)
{
    makeMain();
    SchemeTemplates(4);
    // Gives one field a value before the scheme is closed, so reopening LastSession.tdf can show
    // the value was kept.
    frmCustom()->T[2]->setProperty("Text", "7");
    CloseSchemeWindow();
    FlushDeletes();
    // The start page can list the entry only if closing the scheme wrote the file into the product
    // folder.
    ASSERT_TRUE(QFileInfo::exists(ProductFolder() + "/LastSession.tdf"));
    StartPage *page = ShowStartPage();
    selectEntry(page, "LastSession.tdf");
    // Label7 opens the selected entry. After FlushDeletes, the start page must be gone (enters()
    // is null) and the scheme window must be back.
    Click(page->Label7);
    FlushDeletes();
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(enters(), nullptr);
    EXPECT_TRUE(main->Image11->isEnabled());
    EXPECT_TRUE(frmCustom()->T[2]->property("Visible").toBool());
    EXPECT_EQ(frmCustom()->T[2]->property("Text").toString().trimmed(), "7");
}

TEST_F(ShellTest, DeleteOpensTheDialogWithTheEntryAndClosesThePage)
{
    makeMain();
    SchemeTemplates(4);
    frmCustom()->T[1]->setProperty("Text", "3");
    CloseSchemeWindow();
    FlushDeletes();
    StartPage *page = ShowStartPage();
    selectEntry(page, "LastSession.tdf");
    // Label10 should close the start page and open the delete dialog, which names the selected
    // file in Label2.
    Click(page->Label10);
    FlushDeletes();
    EXPECT_EQ(enters(), nullptr);
    ASSERT_NE(frmDelete(), nullptr);
    EXPECT_EQ(frmDelete()->Label2->text(), "LastSession.tdf");
    // Deleting brings the start page back without the entry.
    frmDelete()->deleteClick();
    FlushDeletes();
    // Once the file is deleted, the start page is shown again with its list refreshed.
    ASSERT_NE(enters(), nullptr);
    EXPECT_TRUE(enters()->File1->findItems("LastSession.tdf", Qt::MatchExactly).isEmpty());
}

TEST_F(ShellTest, SampleLabelsOpenTheirSamples)
{
    makeMain();
    // Loops over the four sample commands through member pointers. Opening a sample closes the
    // start page, so each pass shows a fresh page first.
    for (CommandButton *StartPage::*label : {&StartPage::lblField, &StartPage::lblApp, &StartPage::lblPack, &StartPage::lblWage}) {
        StartPage *page = ShowStartPage();
        Click(page->*label);
        FlushDeletes();
        // No message may reach the user; the failing label's caption is printed with the failure.
        EXPECT_TRUE(interaction.messages().isEmpty()) << (page->*label)->text().toStdString();
        ASSERT_NE(frmCustom(), nullptr);
        EXPECT_EQ(enters(), nullptr);
        EXPECT_TRUE(main->Image11->isEnabled());
        int shown = 0;
        // Sample fields T[1] to T[60] are checked. At least one visible field means the sample
        // filled the scheme.
        for (int n = 1; n <= 60; ++n)
            shown += frmCustom()->T[n]->property("Visible").toBool();
        EXPECT_GT(shown, 0);
    }
}

TEST_F(ShellTest, ASchemeOpenedFromTheStartPageHasNoTextBoxFocused)
{
    makeMain();
    // QApplication::focusWidget reports focus only within the active window, so main must be
    // active before the checks can mean anything.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    for (CommandButton *StartPage::*label :
         {&StartPage::Label9, &StartPage::lblField, &StartPage::lblApp, &StartPage::lblPack, &StartPage::lblWage}) {
        StartPage *page = ShowStartPage();
        const std::string name = (page->*label)->text().toStdString();
        Click(page->*label);
        FlushDeletes();
        // Runs pending events so focus changes queued while the scheme opens have settled before
        // it is read.
        QApplication::processEvents();
        SchemeWindow *w = frmCustom();
        ASSERT_NE(w, nullptr) << name;
        QWidget *focus = QApplication::focusWidget();
        const std::string focused = focus ? focus->objectName().toStdString() : "nothing";
        EXPECT_EQ(qobject_cast<QLineEdit *>(focus), nullptr) << name << ": " << focused;
        EXPECT_EQ(qobject_cast<QTextEdit *>(focus), nullptr) << name << ": " << focused;
        // Keys typed now change no text of the scheme, the heading least of all.
        const QString heading = w->Text4->text();
        // With no focused widget, the keys go to main. Either way, the heading must stay
        // unchanged.
        QTest::keyClicks(focus ? focus : main, "xy");
        EXPECT_EQ(w->Text4->text().toStdString(), heading.toStdString()) << name;
    }
}

TEST_F(ShellTest, SharedOpenAsksForAFileAndClosesTheStartPage)
{
    makeMain();
    // An empty answer cancels the open-file dialog the click is expected to raise.
    interaction.fileAnswers << QString();  // cancelled
    ASSERT_NE(Shared().Label5, nullptr);
    // Hovering Label6 opens the Shared submenu, which must be visible for the click to reach
    // Label5.
    SendMouse(main->Label6, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(Shared().Label5->isVisible());
    QTest::mouseClick(Shared().Label5, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    const auto asks = interaction.callsOf("openFile");
    ASSERT_EQ(asks.size(), 1);
    EXPECT_EQ(asks[0].file.title, "Tallory - Open a shared scheme");
    // Even after a cancelled dialog, the submenu hides and the start page stays closed.
    EXPECT_FALSE(Shared().Label5->isVisible());
    EXPECT_EQ(enters(), nullptr);
}

TEST_F(ShellTest, SharedSaveWorksOnlyWithASchemeOpen)
{
    makeMain();
    ASSERT_NE(Shared().Label22, nullptr);
    SendMouse(main->Label6, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    // With no scheme open, Save asks for no file.
    QTest::mouseClick(Shared().Label22, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(interaction.callsOf("saveFile").isEmpty());
    SchemeTemplates(4);
    // The submenu is hovered open again before the second click, now with a scheme open.
    SendMouse(main->Label6, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    interaction.fileAnswers << QString();
    QTest::mouseClick(Shared().Label22, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(interaction.callsOf("saveFile").size(), 1);
    EXPECT_FALSE(Shared().Label22->isVisible());
}

