// The start page and the six templates.
#include "shellfixture.h"

#include "common/specialfolder.h"
#include "common/vbcolor.h"
#include "shell/templates.h"
#include "common/commands.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {
// Makes an empty file at path; opening it write-only creates it, and the file closes when f leaves
// scope. A failed open ends only this helper, not the calling test.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST_F(ShellTest, StartPageListsMainFilesWhateverTheirLetterCase)
{
    // mkpath creates every missing folder along the path, so the files below can be written.
    QDir().mkpath(ResourceFolder());
    // Three names end in "tdf" in differing letter case. The others only begin with it or end
    // otherwise, and must stay out of the list.
    for (const char *name : {"budget.Tdf", "Alpha.tdf", "LastSession.TDF", "notes.txt", "Alpha.tdf2", "x.Tdf3"})
        touch(ProductFolder() + "/" + name);
    // A main file inside the resource folder must not be listed either.
    touch(ResourceFolder() + "/Hidden.Tdf");
    // The order is alphabetical regardless of case. A case-sensitive sort would put
    // "LastSession.TDF" before "budget.Tdf", since 'L' sorts before 'b'.
    EXPECT_EQ(SavedSchemeEntries(), QStringList({"Alpha.tdf", "budget.Tdf", "LastSession.TDF"}));
    // The files exist before the main window is made, and the start page made with it must already
    // list them.
    makeMain();
    ASSERT_NE(enters(), nullptr);
    // File1 is the start page's list of entries.
    QListWidget *list = enters()->File1;
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // The list shows the same entries in the same order as SavedSchemeEntries.
    EXPECT_EQ(shown, SavedSchemeEntries());
}

TEST_F(ShellTest, ClickingAnEntryShowsOpenAndDelete)
{
    QDir().mkpath(ProductFolder());
    touch(ProductFolder() + "/Budget.Tdf");
    makeMain();
    StartPage *page = enters();
    ASSERT_NE(page, nullptr);
    // Label7 and Label10 (Open and Delete) stay hidden until an entry is chosen.
    EXPECT_FALSE(page->Label7->isVisible());
    EXPECT_FALSE(page->Label10->isVisible());
    EXPECT_EQ(page->selectedEntry(), QString());
    QListWidget *list = page->File1;
    // visualItemRect is in viewport coordinates, so the click goes to the viewport, at the centre
    // of the first entry.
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
    // Label8 opens the quick help card.
    Click(page->Label8);
    QuickHelp *quick = Quick();
    ASSERT_NE(quick, nullptr);
    Click(page->Image10);
    // A second request through Image10 must reuse the card already open.
    EXPECT_EQ(Quick(), quick);   // one card
    EXPECT_EQ(enters(), page);   // the page stays
    // Label4 closes the page.
    Click(page->Label4);
    EXPECT_EQ(enters(), nullptr);
}

TEST(SchemeTemplateTable, CountsMatchTheBoxes)
{
    // image is the number of the start page's template button; the other fields are that
    // template's box counts.
    struct Row { int image; int inputs, answers, labels; };
    // For example, the template behind image 5 has 6 inputs, 3 answers and 9 labels.
    const QList<Row> rows = {{4, 4, 4, 8}, {5, 6, 3, 9}, {1, 8, 2, 10}, {3, 8, 2, 10}, {7, 7, 3, 10}, {6, 6, 6, 12}};
    // The table holds exactly six templates, so every row below must find one.
    ASSERT_EQ(SchemeTemplateTable().size(), 6);
    for (const Row &row : rows) {
        const SchemeTemplate *t = FindSchemeTemplate(row.image);
        // Streaming row.image names the failing template in the message.
        ASSERT_NE(t, nullptr) << row.image;
        EXPECT_EQ(t->inputs, row.inputs) << row.image;
        EXPECT_EQ(t->answers, row.answers) << row.image;
        EXPECT_EQ(t->labels, row.labels) << row.image;
        // Boxes of a family are numbered 1..n, each once.
        for (char kind : {'T', 'A', 'L'}) {
            // Collects the numbers of one kind: T for inputs, A for answers, L for labels.
            QList<int> numbers;
            for (const TemplateBox &b : t->boxes)
                if (b.kind == kind)
                    numbers << b.number;
            // Once sorted, the numbers must read 1, 2, 3 and so on. {2,1,3} passes, {1,1} fails at
            // the second place (expected 2) and {1,3} fails there too.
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
    // Label9 starts a new scheme.
    Click(enters()->Label9);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_TRUE(main->mdiArea->isAncestorOf(frmCustom()));
    // Image11 (Switch to Scheme) is enabled once a scheme window exists.
    EXPECT_TRUE(main->Image11->isEnabled());
    EXPECT_EQ(enters(), nullptr);
    // A fresh scheme shows none of its 60 input boxes.
    for (int n = 1; n <= 60; ++n)
        EXPECT_FALSE(frmCustom()->T[n]->property("Visible").toBool());
    // The blank-scheme icon replaces the open scheme (saving it when T1 is shown).
    int saves = 0;
    // Dropping every receiver of autoSaveRequested leaves only the counter below, so one request
    // counts as one save.
    QObject::disconnect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, nullptr, nullptr);
    QObject::connect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, [&] { ++saves; });
    SchemeWindow *first = frmCustom();
    // A shown T1 is what makes the scheme worth saving.
    first->T[1]->setProperty("Visible", true);
    ShowStartPage();
    // Image2 is the blank-scheme icon.
    Click(enters()->Image2);
    // Runs the deferred deletions so the replaced window is gone before frmCustom is read. Three
    // rounds also handle deletions posted while deleting.
    FlushDeletes();
    EXPECT_EQ(saves, 1);
    ASSERT_NE(frmCustom(), nullptr);
    // The new window starts with T1 hidden again.
    EXPECT_FALSE(frmCustom()->T[1]->property("Visible").toBool());
}

// Every template: exactly its boxes shown at their places, the counters, the selectors.
TEST_F(ShellTest, TemplatesOpenExactlyTheirBoxesCountersAndSelectors)
{
    makeMain();
    for (const SchemeTemplate &t : SchemeTemplateTable()) {
        SCOPED_TRACE(t.image);
        // Clicking a template closes the page, so each round shows it anew.
        ShowStartPage();
        ASSERT_NE(enters(), nullptr);
        // Image is indexed by the template's image number, not by its place in the table.
        CommandButton *image = enters()->Image[t.image];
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
            // The kind letter and the number form the object name, e.g. kind 'T' and number 3 give
            // "T3", which findChild looks up.
            const QString name = QString(QChar(b.kind)) + QString::number(b.number);
            expected.insert(name);
            QObject *box = w->findChild<QObject *>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            // Left and Top are float properties, so the table's values are converted before
            // comparing.
            EXPECT_EQ(box->property("Left").toFloat(), float(b.left)) << name.toStdString();
            EXPECT_EQ(box->property("Top").toFloat(), float(b.top)) << name.toStdString();
        }
        QSet<QString> shown;
        // The window has 60 input, 12 answer and 20 label boxes; every shown one is collected.
        for (int n = 1; n <= 60; ++n)
            if (w->T[n]->property("Visible").toBool()) shown.insert(QString("T%1").arg(n));
        for (int n = 1; n <= 12; ++n)
            if (w->A[n]->property("Visible").toBool()) shown.insert(QString("A%1").arg(n));
        for (int n = 1; n <= 20; ++n)
            if (w->L[n]->property("Visible").toBool()) shown.insert(QString("L%1").arg(n));
        // Equal sets mean no box is missing and no other box is shown.
        EXPECT_EQ(shown, expected);

        // Each counter holds one more than its count, e.g. 4 inputs give Text1 "5".
        EXPECT_EQ(w->Text1->text(), QString::number(t.inputs + 1));
        EXPECT_EQ(w->Text2->text(), QString::number(t.answers + 1));
        EXPECT_EQ(w->Text3[0]->text(), QString::number(t.labels + 1));
        EXPECT_EQ(w->Text3[1]->text(), "1");
        for (int n = 1; n <= 12; ++n) {
            // isVisibleTo(w) judges visibility relative to the window, not the screen. Only the
            // first t.answers selectors are shown, and none is checked.
            EXPECT_EQ(w->Option[n]->isVisibleTo(w), n <= t.answers) << n;
            EXPECT_FALSE(w->Option[n]->isChecked()) << n;
        }
        // Fresh texts: empty inputs, answers "0", empty labels; no active answer.
        for (int n = 1; n <= t.inputs; ++n)
            EXPECT_EQ(w->T[n]->property("Text").toString(), QString());
        for (int n = 1; n <= t.answers; ++n)
            EXPECT_EQ(w->A[n]->property("Text").toString(), "0");
        // The shared answer display starts at "0".
        EXPECT_EQ(Shared().AB->text(), "0");
    }
}

TEST_F(ShellTest, TemplateOverAnOpenSchemeSavesItAndKeepsNothingOfIt)
{
    makeMain();
    int saves = 0;
    // The same counting receiver as in the blank-scheme test.
    QObject::disconnect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, nullptr, nullptr);
    QObject::connect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, [&] { ++saves; });
    // Opens template 4 directly, without the start page.
    SchemeTemplates(4);
    FlushDeletes();
    // Marks the open scheme with a checked box and an extra shown input, neither of which template
    // 5 has.
    frmCustom()->Check2->setChecked(true);
    frmCustom()->T[9]->setProperty("Visible", true);
    ShowStartPage();
    Click(enters()->Image[5]);
    FlushDeletes();
    EXPECT_EQ(saves, 1);
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_FALSE(frmCustom()->Check2->isChecked());
    EXPECT_FALSE(frmCustom()->T[9]->property("Visible").toBool());
    // Template 5 has 6 inputs, so Text1 reads 6 + 1 = 7.
    EXPECT_EQ(frmCustom()->Text1->text(), "7");
}


// The layouts written out box by box, independent of the program's own table:
// clicking each real template image must give exactly these places, counters
// (Text1 / Text3(0) / Text2) and shown selectors.
TEST_F(ShellTest, TemplateLayoutsBoxByBox)
{
    // boxes holds comma-separated entries "name left top". counters reads Text1/Text3[0]/Text2.
    struct Layout { int image; const char *tooltip; const char *boxes; const char *counters; int selectors; };
    // For image 4, the counters are 4 inputs + 1, 8 labels + 1 and 4 answers + 1, giving "5/9/5".
    const Layout layouts[] = {
        {4, "4 Input - 4 Answer",
         "L1 1850 1900,T1 3250 1900,L2 1850 2500,T2 3250 2500,L3 1850 3700,A1 3250 3700,L4 1850 4300,A2 3250 4300,"
         "L5 6200 1900,T3 7580 1900,L6 6200 2500,T4 7580 2500,L7 6200 3700,A3 7580 3700,L8 6200 4300,A4 7580 4300",
         "5/9/5", 4},
        {5, "6 Input - 3 Answer",
         "L1 1800 1400,L2 3250 1400,L3 4700 1400,T1 1800 1900,T2 3250 1900,T3 4700 1900,"
         "L4 1800 2600,L5 3250 2600,L6 4700 2600,T4 1800 3100,T5 3250 3100,T6 4700 3100,"
         "L7 1800 5000,L8 3250 5000,L9 4700 5000,A1 1800 5500,A2 3250 5500,A3 4700 5500",
         "7/10/4", 3},
        {1, "8 Input - 2 Answer",
         "L1 1850 1900,T1 3250 1900,L2 1850 2500,T2 3250 2500,L3 1850 3100,T3 3250 3100,L4 1850 3700,T4 3250 3700,"
         "L5 1850 4300,A1 3250 4300,L6 6200 1900,T5 7580 1900,L7 6200 2500,T6 7580 2500,L8 6200 3100,T7 7580 3100,"
         "L9 6200 3700,T8 7580 3700,L10 6200 4300,A2 7580 4300",
         "9/11/3", 2},
        {3, "8 Input - 2 Answer",
         "L1 1800 1900,L2 3300 1900,L3 4700 1900,L4 6100 1900,L5 7540 1900,"
         "T1 1800 2500,T2 3300 2500,T3 4700 2500,T4 6100 2500,A1 7540 2500,"
         "L6 1800 3700,L7 3300 3700,L8 4700 3700,L9 6100 3700,L10 7540 3700,"
         "T5 1800 4300,T6 3300 4300,T7 4700 4300,T8 6100 4300,A2 7540 4300",
         "9/11/3", 2},
        {7, "7 Input - 3 Answer",
         "L1 1850 1900,T1 3250 1900,L2 1850 2500,T2 3250 2500,L3 1850 3100,T3 3250 3100,L4 1850 3700,T4 3250 3700,"
         "L5 6200 3100,A1 7580 3100,L6 6200 3700,A2 7580 3700,"
         "L7 1800 5600,L8 3250 5600,L9 4700 5600,L10 7580 5600,T5 1800 6100,T6 3250 6100,T7 4700 6100,A3 7580 6100",
         "8/11/4", 3},
        {6, "6 Input - 6 Answer",
         "L1 1800 1400,L2 3250 1400,L3 4700 1400,T1 1800 1900,T2 3250 1900,T3 4700 1900,"
         "L4 1800 2600,L5 3250 2600,L6 4700 2600,T4 1800 3100,T5 3250 3100,T6 4700 3100,"
         "L7 1800 4350,L8 3250 4350,L9 4700 4350,A1 1800 4900,A2 3250 4900,A3 4700 4900,"
         "L10 1800 5600,L11 3250 5600,L12 4700 5600,A4 1800 6100,A5 3250 6100,A6 4700 6100",
         "7/13/7", 6},
    };
    makeMain();
    for (const Layout &layout : layouts) {
        SCOPED_TRACE(layout.image);
        ShowStartPage();
        ASSERT_NE(enters(), nullptr);
        CommandButton *image = enters()->Image[layout.image];
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->toolTip(), layout.tooltip);
        Click(image);
        FlushDeletes();
        SchemeWindow *w = frmCustom();
        ASSERT_NE(w, nullptr);

        QStringList expected;
        for (const QString &entry : QString(layout.boxes).split(',')) {
            const QStringList parts = entry.split(' ');
            // Every entry must split into exactly a name, a left and a top.
            ASSERT_EQ(parts.size(), 3);
            expected << parts[0];
            QObject *box = w->findChild<QObject *>(parts[0]);
            ASSERT_NE(box, nullptr) << entry.toStdString();
            EXPECT_EQ(box->property("Left").toFloat(), parts[1].toFloat()) << entry.toStdString();
            EXPECT_EQ(box->property("Top").toFloat(), parts[2].toFloat()) << entry.toStdString();
        }
        QStringList shown;
        for (int n = 1; n <= 60; ++n)
            if (w->T[n]->property("Visible").toBool()) shown << QString("T%1").arg(n);
        for (int n = 1; n <= 12; ++n)
            if (w->A[n]->property("Visible").toBool()) shown << QString("A%1").arg(n);
        for (int n = 1; n <= 20; ++n)
            if (w->L[n]->property("Visible").toBool()) shown << QString("L%1").arg(n);
        // Sorting both lists makes the order of the string irrelevant, while a name written twice
        // still fails the comparison.
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown, expected);
        // Joined in the same order as the counters string, so one comparison checks all three.
        EXPECT_EQ(w->Text1->text() + "/" + w->Text3[0]->text() + "/" + w->Text2->text(), layout.counters);
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(w->Option[n]->isVisibleTo(w), n <= layout.selectors) << n;
    }
}

// Choosing an entry with the keys offers "Open" and "Delete" as a click does.
TEST_F(ShellTest, ChoosingAnEntryWithTheKeysShowsOpenAndDelete)
{
    QDir().mkpath(ProductFolder());
    touch(ProductFolder() + "/Budget.Tdf");
    touch(ProductFolder() + "/Costs.Tdf");
    makeMain();
    StartPage *page = enters();
    ASSERT_NE(page, nullptr);
    // Keys go to the focused list.
    page->File1->setFocus();
    EXPECT_FALSE(page->Label7->isVisible());
    QTest::keyClick(page->File1, Qt::Key_Down);
    QTest::keyClick(page->File1, Qt::Key_Down);
    // With the two entries listed Budget before Costs, two presses of Down must end on Costs.Tdf.
    // Choosing by key must show Open and Delete just as a click does.
    EXPECT_EQ(page->selectedEntry(), "Costs.Tdf");
    EXPECT_TRUE(page->Label7->isVisible());
    EXPECT_TRUE(page->Label10->isVisible());
}
