// The start page and the six templates.
#include "shellfixture.h"

#include "common/specialfolder.h"
#include "common/vbcolor.h"
#include "shell/templates.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST_F(ShellTest, StartPageListsMainFilesWhateverTheirLetterCase)
{
    QDir().mkpath(ResourceFolder());
    for (const char *name : {"budget.Tdf", "Alpha.tdf", "LastSession.TDF", "notes.txt", "Alpha.tdf2", "x.Tdf3"})
        touch(ProductFolder() + "/" + name);
    touch(ResourceFolder() + "/Hidden.Tdf");
    EXPECT_EQ(SavedSchemeEntries(), QStringList({"Alpha.tdf", "budget.Tdf", "LastSession.TDF"}));
    makeMain();
    ASSERT_NE(enters(), nullptr);
    QListWidget *list = enters()->File1;
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_EQ(shown, SavedSchemeEntries());
}

TEST_F(ShellTest, ClickingAnEntryShowsOpenAndDelete)
{
    QDir().mkpath(ProductFolder());
    touch(ProductFolder() + "/Budget.Tdf");
    makeMain();
    StartPage *page = enters();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Label7->isVisible());
    EXPECT_FALSE(page->Label10->isVisible());
    EXPECT_EQ(page->selectedEntry(), QString());
    QListWidget *list = page->File1;
    const QRect r = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_TRUE(page->Label7->isVisible());
    EXPECT_TRUE(page->Label10->isVisible());
    EXPECT_EQ(page->selectedEntry(), "Budget.Tdf");
}

TEST_F(ShellTest, StartPageCloseAndQuickHelp)
{
    makeMain();
    StartPage *page = enters();
    ASSERT_NE(page, nullptr);
    Click(page->Label8);
    QuickHelp *quick = Quick();
    ASSERT_NE(quick, nullptr);
    Click(page->Image10);
    EXPECT_EQ(Quick(), quick);   // one card
    EXPECT_EQ(enters(), page);   // the page stays
    Click(page->Label4);
    EXPECT_EQ(enters(), nullptr);
}

TEST(SchemeTemplateTable, CountsMatchTheBoxes)
{
    struct Row { int image; int inputs, answers, labels; };
    const QList<Row> rows = {{4, 4, 4, 8}, {5, 6, 3, 9}, {1, 8, 2, 10}, {3, 8, 2, 10}, {7, 7, 3, 10}, {6, 6, 6, 12}};
    ASSERT_EQ(SchemeTemplateTable().size(), 6);
    for (const Row &row : rows) {
        const SchemeTemplate *t = FindSchemeTemplate(row.image);
        ASSERT_NE(t, nullptr) << row.image;
        EXPECT_EQ(t->inputs, row.inputs) << row.image;
        EXPECT_EQ(t->answers, row.answers) << row.image;
        EXPECT_EQ(t->labels, row.labels) << row.image;
        // Boxes of a family are numbered 1..n, each once.
        for (char kind : {'T', 'A', 'L'}) {
            QList<int> numbers;
            for (const TemplateBox &b : t->boxes)
                if (b.kind == kind)
                    numbers << b.number;
            std::sort(numbers.begin(), numbers.end());
            for (int i = 0; i < numbers.size(); ++i)
                EXPECT_EQ(numbers[i], i + 1) << row.image << kind;
        }
    }
}


TEST_F(ShellTest, NewSchemeOpensAFreshSchemeAndClosesThePage)
{
    makeMain();
    ASSERT_NE(enters(), nullptr);
    Click(enters()->Label9);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_TRUE(main->mdiArea->isAncestorOf(frmCustom()));
    EXPECT_TRUE(main->Image11->isEnabled());
    EXPECT_EQ(enters(), nullptr);
    for (int n = 1; n <= 60; ++n)
        EXPECT_FALSE(frmCustom()->T[n]->property("Visible").toBool());
    // The blank-scheme icon replaces the open scheme (saving it when T1 is shown).
    int saves = 0;
    Hooks().autoSave = [&] { ++saves; };
    SchemeWindow *first = frmCustom();
    first->T[1]->setProperty("Visible", true);
    ShowStartPage();
    Click(enters()->Image2);
    FlushDeletes();
    EXPECT_EQ(saves, 1);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_FALSE(frmCustom()->T[1]->property("Visible").toBool());
}

// Every template: exactly its boxes shown at their places, the counters, the selectors.
TEST_F(ShellTest, TemplatesOpenExactlyTheirBoxesCountersAndSelectors)
{
    makeMain();
    for (const SchemeTemplate &t : SchemeTemplateTable()) {
        SCOPED_TRACE(t.image);
        ShowStartPage();
        ASSERT_NE(enters(), nullptr);
        ClickLabel *image = enters()->Image[t.image];
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->toolTip(), t.tooltip);
        Click(image);
        FlushDeletes();
        SchemeWindow *w = frmCustom();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(enters(), nullptr);
        EXPECT_TRUE(main->Image11->isEnabled());

        QSet<QString> expected;
        for (const TemplateBox &b : t.boxes) {
            const QString name = QString(QChar(b.kind)) + QString::number(b.number);
            expected.insert(name);
            QObject *box = w->findChild<QObject *>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_EQ(box->property("Left").toFloat(), float(b.left)) << name.toStdString();
            EXPECT_EQ(box->property("Top").toFloat(), float(b.top)) << name.toStdString();
        }
        QSet<QString> shown;
        for (int n = 1; n <= 60; ++n)
            if (w->T[n]->property("Visible").toBool()) shown.insert(QString("T%1").arg(n));
        for (int n = 1; n <= 12; ++n)
            if (w->A[n]->property("Visible").toBool()) shown.insert(QString("A%1").arg(n));
        for (int n = 1; n <= 20; ++n)
            if (w->L[n]->property("Visible").toBool()) shown.insert(QString("L%1").arg(n));
        EXPECT_EQ(shown, expected);

        EXPECT_EQ(w->Text1->text(), QString::number(t.inputs + 1));
        EXPECT_EQ(w->Text2->text(), QString::number(t.answers + 1));
        EXPECT_EQ(w->Text3[0]->text(), QString::number(t.labels + 1));
        EXPECT_EQ(w->Text3[1]->text(), "1");
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(w->Option[n]->isVisibleTo(w), n <= t.answers) << n;
            EXPECT_FALSE(w->Option[n]->isChecked()) << n;
        }
        // Fresh texts: empty inputs, answers "0", empty labels; no active answer.
        for (int n = 1; n <= t.inputs; ++n)
            EXPECT_EQ(w->T[n]->property("Text").toString(), QString());
        for (int n = 1; n <= t.answers; ++n)
            EXPECT_EQ(w->A[n]->property("Text").toString(), "0");
        EXPECT_EQ(Shared().AB->text(), "0");
    }
}

TEST_F(ShellTest, TemplateOverAnOpenSchemeSavesItAndKeepsNothingOfIt)
{
    makeMain();
    int saves = 0;
    Hooks().autoSave = [&] { ++saves; };
    SchemeTemplates(4);
    FlushDeletes();
    frmCustom()->Check2->setChecked(true);
    frmCustom()->T[9]->setProperty("Visible", true);
    ShowStartPage();
    Click(enters()->Image[5]);
    FlushDeletes();
    EXPECT_EQ(saves, 1);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_FALSE(frmCustom()->Check2->isChecked());
    EXPECT_FALSE(frmCustom()->T[9]->property("Visible").toBool());
    EXPECT_EQ(frmCustom()->Text1->text(), "7");
}

