// The Shared submenu's file dialogs offer one filter, shown as "(*.tdf)".
#include "shellfixture.h"

#include "common/interaction.h"
#include "surface/sharedcontrols.h"

#include <QFileDialog>

namespace {

class SharedDialogsTest : public ShellTest {};

} // namespace

TEST(FileFilters, PairsBecomeQtNameFiltersWithEachPatternShownOnce)
{
    struct Case {
        const char *pairs;
        const char *qt;
    };
    const Case cases[] = {
        {"(*.tdf)|*.tdf", "(*.tdf)"},
        {"Schemes|*.tdf", "Schemes (*.tdf)"},
        {"Schemes (*.tdf)|*.tdf", "Schemes (*.tdf)"},
        // Brackets of other patterns are part of the description: the dialog reads the last ones.
        {"Text (*.txt)|*.doc", "Text (*.txt) (*.doc)"},
        {"Pictures|*.bmp;*.png|All|*.*", "Pictures (*.bmp *.png);;All (*.*)"},
        {"(*.bmp *.png)|*.bmp;*.png", "(*.bmp *.png)"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtFilterFromPairs(c.pairs).toStdString(), c.qt) << c.pairs;
}

TEST_F(SharedDialogsTest, BothDialogsShowTheFilterOnce)
{
    makeMain();
    ASSERT_NE(Shared().Label5, nullptr);
    SchemeTemplates(4);
    // "Save" then "Open", as the mouse reaches them; both dialogs cancelled.
    interaction.fileAnswers << QString() << QString();
    SendMouse(main->Label6, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    QTest::mouseClick(Shared().Label22, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    SendMouse(main->Label6, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    QTest::mouseClick(Shared().Label5, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    const auto saves = interaction.callsOf("saveFile");
    const auto opens = interaction.callsOf("openFile");
    ASSERT_EQ(saves.size(), 1);
    ASSERT_EQ(opens.size(), 1);

    for (const auto &[request, save] : {std::pair{saves[0].file, true}, std::pair{opens[0].file, false}}) {
        SCOPED_TRACE(request.title.toStdString());
        // One entry described as "(*.tdf)" with the pattern "*.tdf".
        EXPECT_EQ(request.filter, "(*.tdf)|*.tdf");
        // The dialog the program shows for it lists that one entry as it is.
        const std::unique_ptr<QFileDialog> dialog = NewFileDialog(nullptr, request, save);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"(*.tdf)"});
        EXPECT_EQ(dialog->selectedNameFilter(), "(*.tdf)");
        EXPECT_EQ(dialog->windowTitle(), request.title);
        EXPECT_EQ(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    }
}
