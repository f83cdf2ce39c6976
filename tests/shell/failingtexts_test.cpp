// A failing text in each kind of box that commands read, and every command that
// reads it: the failure never leaves the command, the program runs on, and the
// scheme changes only as far as that command goes before it ends.
#include "boxdrag.h"
#include "shellfixture.h"

#include "equation/analysis.h"
#include "equation/buildmode.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "files/savedialog.h"
#include "formula/formulastore.h"
#include "graph/graphform.h"
#include "surface/boxbase.h"
#include "surface/twipwidgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <functional>

namespace {

using State = QMap<QString, QString>;

// Everything of the scheme that a command could change by mistake.
State SchemeState()
{
    State s;
    SchemeWindow *w = frmCustom();
    // When no scheme is open, only this entry is returned. Every box key then reads as "" in the
    // comparison, so a command that closes the scheme shows up as changed boxes.
    s["scheme"] = w ? "open" : "closed";
    if (!w)
        return s;
    // The boxes are indexed from 1: T1 to T60, and A1 to A12 with formula k belonging to answer k.
    for (int n = 1; n <= 60; ++n)
        s[QString("T%1").arg(n)] = w->T[n]->text();
    for (int k = 1; k <= 12; ++k) {
        s[QString("A%1").arg(k)] = w->A[k]->text();
        s[QString("V%1").arg(k)] = vortex().formula(k);
    }
    for (int p = 1; p <= 9; ++p)
        s[QString("per%1").arg(p)] = vortex().percentage(p);
    // Fields of the shared form are included because formula commands may write to them as well.
    s["equat1"] = Shared().equat1->text();
    s["tracker"] = Shared().Text4->text();
    s["AB"] = Shared().AB->text();
    s["Rep"] = w->Rep->text();
    s["Text1"] = w->Text1->text();
    return s;
}

// A formula whose bracket group holds more tokens than the evaluator's table.
QString OverLongFormula()
{
    // "I2" followed by sixty " + 1" gives 121 tokens: one box reference, 60 plus signs and 60
    // ones.
    QString f = "I2";
    for (int i = 0; i < 60; ++i)
        f += " + 1";
    return f;
}

class FailingTextTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The C locale makes '.' the decimal point of the default QLocale, so texts such as
        // "1E400" read the same on any machine. TearDown restores the system locale.
        QLocale::setDefault(QLocale::c());
        makeMain();
    }
    void TearDown() override
    {
        // An empty runner is set, so no drag runner set during a row carries over into the next
        // test.
        SetBoxDragRunner({});
        QLocale::setDefault(QLocale::system());
        ShellTest::TearDown();
    }

    // A fresh scheme: inputs T1 "3" and T2 "4", answers A1 (active) and A2 with
    // A2 = I1 + I2, and a band round T1 alone.
    SchemeWindow *freshScheme()
    {
        // Every window that could hold a previous row's state is closed, and deletions are flushed
        // before the scheme is built again.
        CloseFormulaData();
        CloseWizard();
        CloseResults();
        CloseSaveDialog();
        CloseSchemeWindow();
        FlushDeletes();
        SchemeWindow &s = EnsureSchemeWindow();
        s.T[1]->setLeft(1440);
        s.T[1]->setTop(1200);
        s.T[2]->setLeft(1440);
        s.T[2]->setTop(2400);
        for (int n = 1; n <= 2; ++n) {
            s.T[n]->setVisibleBox(true);
            s.A[n]->setVisibleBox(true);
            s.Option[n]->show();
        }
        s.T[1]->setText("3");
        s.T[2]->setText("4");
        s.A[1]->setText("5");
        s.Option[1]->setChecked(true);
        // Solve computes the answers with A2's formula in place, so A2 starts from its computed
        // value.
        vortex().setFormula(2, "I1 + I2");
        Solve();
        // A selection from (1440, 1200) to (1441, 1201) starts at T1's top-left corner, so the
        // band holds T1 alone.
        s.SelStartX = 1440;
        s.SelStartY = 1200;
        s.SelEndX = 1441;
        s.SelEndY = 1201;
        return &s;
    }
};

struct Row {
    const char *box;
    const char *text;
    const char *command;
    // The setup may be empty when the run itself writes the failing text.
    std::function<void(SchemeWindow *)> setup;  // puts the failing text in place
    std::function<void(SchemeWindow *)> run;    // the command, through its control
    QStringList messages;                       // how the command's failure ends
    // These entries overlay the state taken after setup, so text written by the setup counts as
    // part of the start.
    State changes;                              // all that the command changes
};

}  // namespace

TEST_F(FailingTextTest, NoFailingTextEndsTheProgramOrChangesMoreThanItsCommandDoes)
{
    const QString longFormula = OverLongFormula();
    // The box reference is replaced by "1", giving 61 ones and 60 plus signs that the Equation Box
    // accepts as characters.
    const QString numbersOnly = QString(longFormula).replace("I2", "1");
    const QString hugeSum = QString(400, u'9') + " + 1";
    // The captured pointer is a string literal, so the returned closure can run after this helper
    // returns.
    auto setT1 = [](const char *text) { return [text](SchemeWindow *s) { s->T[1]->setText(text); }; };
    auto setA1 = [](const char *text) { return [text](SchemeWindow *s) { s->A[1]->setText(text); }; };
    // The pointer to a QAction member lets one helper trigger any menu item of the scheme window.
    auto operate = [](QAction *SchemeWindow::*item) { return [item](SchemeWindow *s) { (s->*item)->trigger(); }; };
    auto answerMenu = [this](const char *item) {
        return [this, item](SchemeWindow *s) {
            // The popup choice is set before the right-click, so the popup picks that item. The
            // list is cleared after each row.
            interaction.popupChoices = {item};
            QTest::mouseClick(s->A[1], Qt::RightButton);
        };
    };
    auto enterIn = [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); };
    const QString memoryOverflow = "Memory OverFlow.";

    const QList<Row> rows = {
        // An input box beyond the number range.
        {"T1", "1E400", "writing it (recalculation)", {}, [](SchemeWindow *s) { s->T[1]->setText("1E400"); }, {},
         {{"T1", "1E400"}}},
        {"T1", "1E400", "Sum of Selection", setT1("1E400"), operate(&SchemeWindow::mnuAdd), {}, {}},
        {"T1", "1E400", "Multiply Selection", setT1("1E400"), operate(&SchemeWindow::mnuMultiply), {"Memory Error"}, {}},
        {"T1", "1E400", "Average of Selection", setT1("1E400"), operate(&SchemeWindow::mnuAverage),
         {"Select Input boxes to average"}, {}},
        {"T1", "1E400", "Square of Selection", setT1("1E400"), operate(&SchemeWindow::mnuSquared),
         {"Select Input boxes to square"}, {}},
        {"T1", "1E400", "Square Root of Selection", setT1("1E400"), operate(&SchemeWindow::mnuSquare),
         {"Select Input boxes for square root"}, {}},
        {"T1", "1E400", "Sine", setT1("1E400"), operate(&SchemeWindow::mnuSin), {memoryOverflow}, {}},
        {"T1", "1E400", "Inverse Tangent", setT1("1E400"), operate(&SchemeWindow::mnuITan), {}, {}},
        {"T1", "1E400", "Add to Previous", setT1("1E400"), operate(&SchemeWindow::mnuAddPrev), {}, {}},
        {"T1", "1E400", "Divide from Previous", setT1("1E400"), operate(&SchemeWindow::mnuDivPrev), {}, {}},
        {"T1", "1E400", "drop on +", setT1("1E400"), [](SchemeWindow *s) { DragBoxOnto(s->T[1], s->Picture[4]); },
         {memoryOverflow}, {}},
        {"T1", "1E400", "drop on square root", setT1("1E400"), [](SchemeWindow *s) { DragBoxOnto(s->T[1], s->Picture[5]); },
         {memoryOverflow}, {}},
        {"T1", "1E400", "Re-calculate formulas", setT1("1E400"), [](SchemeWindow *s) { Click(s->Image6); }, {}, {}},
        {"T1", "1E400", "Re-Calculate of an answer using it", setT1("1E400"), answerMenu("Re-Calculate"), {}, {}},
        {"T1", "1E400", "formula box Enter", [](SchemeWindow *s) {
             s->T[1]->setText("1E400");
             Shared().equat1->setText("I1 * 2");
         },
         [enterIn](SchemeWindow *) { enterIn(Shared().equat1); },
         {"Invalid Entry:   I1 * 2"}, {{"V1", "I1 * 2"}, {"equat1", ""}}},
        {"T1", "1E400", "Formula Data Enter", setT1("1E400"),
         [](SchemeWindow *) {
             FormulaDataDialog *d = OpenFormulaData(1);
             d->west->setText("I1 * 2");
             Click(d->Label2);
         },
         {}, {{"V1", "I1 * 2"}}},
        {"T1", "1E400", "Equation Wizard Done", setT1("1E400"),
         [](SchemeWindow *) {
             EquationWizard *wiz = OpenWizard();
             wiz->Text2->setText("1");
             wiz->Text1->setText("I1 * 2");
             // The Done label is enabled by hand because Qt delivers no click to a disabled
             // widget.
             wiz->lblDone->setEnabled(true);
             Click(wiz->lblDone);
         },
         {}, {{"V1", "I1 * 2"}}},
        {"T1", "1E400", "Build Equation =",
         [](SchemeWindow *s) {
             s->T[1]->setText("1E400");
             s->Check3->setChecked(true);
             s->A[1]->setText("I1 + 1");
         },
         [](SchemeWindow *s) { Click(s->Picture8); },
         {QString::fromLatin1(EqualsFailureText)}, {{"V1", "I1 + 1"}, {"equat1", "I1 + 1"}}},
        {"T1", "1E400", "Analyze Formulas", [](SchemeWindow *s) {
             s->T[1]->setText("1E400");
             vortex().setFormula(1, "(I1 * 2");
         },
         [](SchemeWindow *) { Click(Shared().lblAnal); }, {}, {{"V1", "(I1 * 2"}}},
        {"T1", "1E400", "Save Scheme", setT1("1E400"),
         [](SchemeWindow *s) {
             // Image4 on the scheme opens the save dialog, and Image4 on that dialog saves under
             // the typed name.
             Click(s->Image4);
             frmSave()->nameField->setText("Overflowing");
             Click(frmSave()->Image4);
         },
         {"The number in box I1 is too large to be saved. Please change it and save again."}, {}},

        // An answer box beyond the number range, or not a number where it is read strictly.
        {"A1", "1E400", "2 Decimal Places", setA1("1E400"), answerMenu("2 Decimal Places"), {}, {}},
        {"A1", "abc", "4 Decimal Places", setA1("abc"), answerMenu("4 Decimal Places"), {}, {}},
        {"A1", "1E400", "a formula reading it", setA1("1E400"),
         [](SchemeWindow *s) {
             vortex().setFormula(2, "A1 + 1");
             QTest::mouseClick(s->T[2], Qt::LeftButton);
             QTest::keyClicks(s->T[2], "5");
         },
         {}, {{"V2", "A1 + 1"}, {"T2", "5"}}},
        {"A1", "1E400", "drop on + into it", setA1("1E400"), [](SchemeWindow *s) { DragBoxOnto(s->T[2], s->Picture[4]); },
         {memoryOverflow}, {}},
        {"A1", "abc", "Add to Previous", setA1("abc"), operate(&SchemeWindow::mnuAddPrev), {}, {}},
        {"A1", "1E400", "Multiply to Previous", setA1("1E400"), operate(&SchemeWindow::mnuMultPrev), {}, {}},
        {"A1", "1E400", "Save Scheme", setA1("1E400"),
         [](SchemeWindow *s) {
             Click(s->Image4);
             frmSave()->nameField->setText("Overflowing");
             Click(frmSave()->Image4);
         },
         {"The number in box A1 is too large to be saved. Please change it and save again."}, {}},
        {"A1", "over-long formula", "Enter", [longFormula](SchemeWindow *s) { s->A[1]->setText(longFormula); },
         [enterIn](SchemeWindow *s) { enterIn(s->A[1]); },
         {"Invalid Entry:   " + longFormula}, {{"A1", ""}, {"V1", longFormula}}},
        {"A1", "over-long formula", "F1", [longFormula](SchemeWindow *) { vortex().setFormula(1, longFormula); },
         [](SchemeWindow *s) { QTest::keyClick(s->A[1], Qt::Key_F1); }, {"Invalid Data Entry"}, {}},

        // The formula tools with a formula beyond the evaluator's tables.
        {"equat1", "over-long formula", "Enter",
         [longFormula](SchemeWindow *) { Shared().equat1->setText(longFormula); },
         [enterIn](SchemeWindow *) { enterIn(Shared().equat1); },
         {"Invalid Entry:   " + longFormula}, {{"V1", longFormula}, {"equat1", ""}}},
        {"Formula Data", "over-long formula", "Enter", {},
         [longFormula](SchemeWindow *) {
             FormulaDataDialog *d = OpenFormulaData(1);
             d->west->setText(longFormula);
             Click(d->Label2);
         },
         {}, {{"V1", longFormula}}},
        {"Formula Data answer number", "abc", "Enter", {},
         [](SchemeWindow *) {
             FormulaDataDialog *d = OpenFormulaData(1);
             d->Text1->setText("abc");
             d->west->setText("I1 * 2");
             Click(d->Label2);
         },
         {}, {}},
        {"Wizard answer number", "1E400", "Done", {},
         [](SchemeWindow *) {
             EquationWizard *wiz = OpenWizard();
             wiz->Text2->setText("1E400");
             wiz->Text1->setText("I1 * 2");
             wiz->lblDone->setEnabled(true);
             Click(wiz->lblDone);
         },
         {}, {}},
        // The Equation Box takes numbers alone (a letter is an invalid character there).
        {"Equation Box", "over-long formula", "Enter", [numbersOnly](SchemeWindow *) { Shared().Text1->setText(numbersOnly); },
         [enterIn](SchemeWindow *) { enterIn(Shared().Text1); }, {"Invalid Entry:   " + numbersOnly}, {}},
        {"Equation Box", "a number of 400 digits", "Enter", [hugeSum](SchemeWindow *) { Shared().Text1->setText(hugeSum); },
         [enterIn, hugeSum](SchemeWindow *) {
             enterIn(Shared().Text1);
             // The group that cannot be reduced travels on unreduced.
             EXPECT_TRUE(Shared().Text1->text().startsWith(QString(400, u'9') + "+1"));
         },
         {}, {}},

        // The graph form's data boxes.
        {"graph data", "1E400", "Create Graph and Send to Scheme", {},
         [](SchemeWindow *) {
             ShowGraphForm();
             GraphForm *g = graphForm();
             g->DataBox[1]->setText("1E400");
             Click(g->Image2);
             Click(g->Image9);
             // Unloading the graph form keeps it from carrying into the next row.
             UnloadGraphForm();
         },
         {}, {}},
        {"graph data", "1E308 twice", "Create Graph and Send to Scheme", {},
         [](SchemeWindow *) {
             ShowGraphForm();
             GraphForm *g = graphForm();
             g->DataBox[1]->setText("1E308");
             g->DataBox[2]->setText("1E308");
             Click(g->Image2);
             Click(g->Image9);
             UnloadGraphForm();
         },
         {}, {}},
    };

    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.box) + " holding " + row.text + ": " + row.command);
        SchemeWindow *s = freshScheme();
        ASSERT_NE(s, nullptr);
        if (row.setup)
            row.setup(s);
        // The snapshot is taken after setup, so only the command's own effects count as changes.
        const State before = SchemeState();
        // Recorded calls are cleared, so the messages compared below come from the command alone.
        interaction.calls.clear();

        // A thrown exception fails only this row, and the loop goes on to the next one.
        EXPECT_NO_THROW(row.run(s));
        FlushDeletes();

        State expected = before;
        for (auto it = row.changes.begin(); it != row.changes.end(); ++it)
            expected[it.key()] = it.value();
        const State after = SchemeState();
        // Only the expected keys are walked, and a key missing after the command reads as "".
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        // The messages are joined in order, so a missing, extra or reordered message fails the
        // row.
        EXPECT_EQ(interaction.messages().join(" | ").toStdString(), row.messages.join(" | ").toStdString());
        // The program runs on: the main window still takes a scheme command.
        ASSERT_NE(MDIForm1(), nullptr);
        interaction.popupChoices.clear();
    }
}
