// Sum, Multiply and Average of Selection through the band and the Operate popup.
#include "operationsfixture.h"

#include "common/vbcolor.h"

TEST_F(OperationsTest, OperateMenuOffersEveryItemInItsOrder)
{
    // An empty choice dismisses the popup. The expected list gives each submenu's items after
    // their ">" heading, indented two spaces.
    band(1000, 2000, 3000, 4000, "");
    const auto popups = interaction.callsOf("popup");
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].text, "mnuOperate");
    EXPECT_EQ(popups[0].items,
              QStringList({"Sum of Selection", "Multiply Selection", "Average of Selection", "-",
                           "Square Root of Selection", "Square of Selection", ">Cosine Operations", "  Cosine",
                           "  Inverse Cosine", ">Sine Operations", "  Sine", "  Inverse Sine",
                           ">Tangent Operations", "  Tangent", "  Inverse Tangent", "-", "Add to Previous",
                           "Subtract from Previous", "Multiply to Previous", "Divide from Previous", "-",
                           "Grouping Box"}));
}

TEST_F(OperationsTest, ArithmeticWritesTheActiveAnswerAndProposesItsFormula)
{
    struct Case { QString item, value, proposal; };
    // "abc" reads as 0, so the sum is 2 + 4 + 0 = 6, the product is 0, and the average is 6 / 3 =
    // 2. A5 holds 99 and lies outside the band, so it is never an operand.
    const Case cases[] = {
        {"Sum of Selection", "6", " I1 + I3 + A2 "},
        {"Multiply Selection", "0", " I1 * I3 * A2 "},
        {"Average of Selection", "2", "( I1 + I3 + A2 ) / 3"},
    };
    input(1, 1000, 2000, "2");
    input(3, 1500, 2500, "4");
    // The band ends at x 4000, so I4 at x 6000 is out.
    input(4, 6000, 2500, "100");   // right of the band
    answer(2, 2000, 3000, "abc");
    answer(5, 8000, 8000, "99");   // the target, outside the band
    w->selectAnswer(5);
    // The stored formula refers only to I4, which is out of the band. Its survival after each item
    // shows the proposal lands only in equat1.
    vortex().setFormula(5, "I4 * 2");
    for (const Case &c : cases) {
        // Each case starts from "99", "old", Click to Assign hidden and Press Enter shown. A
        // success therefore has to change all four itself.
        w->A[5]->setText("99");
        Shared().equat1->setText("old");
        Shared().Label4->hide();
        Shared().Label21->show();
        band(900, 1900, 4000, 4000, c.item);
        EXPECT_EQ(w->A[5]->text(), c.value) << c.item;
        EXPECT_EQ(equat1(), c.proposal) << c.item;
        EXPECT_TRUE(clickToAssignShown()) << c.item;
        EXPECT_FALSE(pressEnterShown()) << c.item;
        // Rep holds the average's running count while it works, and every item must leave it at 0.
        EXPECT_EQ(w->Rep->text(), "0") << c.item;
        // The proposal is not stored, and no input was written.
        EXPECT_EQ(vortex().formula(5), "I4 * 2") << c.item;
        EXPECT_EQ(w->T[1]->text(), "2");
        EXPECT_TRUE(interaction.messages().isEmpty()) << c.item;
    }
}

TEST_F(OperationsTest, OperandsFollowTheVisitingOrderNotThePlaceOnTheSurface)
{
    // I2 lies left of I1, and "x5" reads as 0, giving 10 + 0 + 7 = 17. The proposal still lists I1
    // before I2.
    input(2, 1000, 2000, "10");
    input(1, 3000, 2000, "x5");
    answer(1, 1000, 5000, "7");
    answer(3, 6000, 6000);
    w->selectAnswer(3);
    band(900, 1900, 4000, 6000, "Sum of Selection");
    EXPECT_EQ(w->A[3]->text(), "17");
    EXPECT_EQ(equat1(), " I1 + I2 + A1 ");
}

TEST_F(OperationsTest, SelectionEdgesHiddenBoxesAndTheActiveAnswerItself)
{
    // Band from (1000, 2000) to (4000, 5000).
    input(1, 1000, 2000, "1");      // on the start corner: in
    input(2, 4000, 3000, "100");    // on the right edge: out
    input(3, 2000, 5000, "100");    // on the bottom edge: out
    // Its corner at x 900 is left of 1000, so I4 is out even though its body crosses into the
    // band.
    input(4, 900, 2100, "100");     // corner left of the band, body inside: out
    input(5, 3999, 4999, "2")->setVisibleBox(false);  // hidden, corner inside: in
    answer(6, 2500, 2500, "4");     // the active answer inside the band: its own operand
    w->selectAnswer(6);
    band(1000, 2000, 4000, 5000, "Sum of Selection");
    // 1 + 2 + 4 = 7: the hidden I5 counts, and so does the active A6 with its old value.
    EXPECT_EQ(w->A[6]->text(), "7");
    EXPECT_EQ(equat1(), " I1 + I5 + A6 ");
    // A hidden empty box zeroes a product and raises the count of an average.
    w->T[5]->setText(QString());
    w->A[6]->setText("4");
    band(1000, 2000, 4000, 5000, "Multiply Selection");
    EXPECT_EQ(w->A[6]->text(), "0");
    w->A[6]->setText("5");
    band(1000, 2000, 4000, 5000, "Average of Selection");
    EXPECT_EQ(w->A[6]->text(), "2");
    EXPECT_EQ(equat1(), "( I1 + I5 + A6 ) / 3");
}

TEST_F(OperationsTest, ResultTextIsTheGeneralNumberForm)
{
    struct Case { QString item; QStringList texts; QString value; };
    // The expected results show the general number form. ".5" plus "0.25" gains a leading zero as
    // "0.75". A total of 10^15 turns into "1E+15" and 0.00001 into "1E-05". "12abc" reads as 12,
    // so the product is 36. An empty text counts as 0 and still raises the count, giving 1 / 3 to
    // fifteen digits.
    const Case cases[] = {
        {"Sum of Selection", {".5", "0.25"}, "0.75"},
        {"Sum of Selection", {"-2", "1.5"}, "-0.5"},
        {"Sum of Selection", {"999999999999999", "1"}, "1E+15"},
        {"Multiply Selection", {"0.001", "0.01"}, "1E-05"},
        {"Multiply Selection", {"12abc", "3"}, "36"},
        {"Average of Selection", {"1", "", "0"}, "0.333333333333333"},
        {"Average of Selection", {"2", "3"}, "2.5"},
    };
    answer(12, 9000, 9000);
    w->selectAnswer(12);
    for (const Case &c : cases) {
        // I1..I3 are first moved outside the band, so boxes left over from a longer earlier case
        // are not operands.
        for (int n = 1; n <= 3; ++n)
            input(n, 10000, 10000, "77");  // out of the band
        for (int i = 0; i < c.texts.size(); ++i)
            input(i + 1, 1000 + 300 * i, 2000, c.texts[i]);
        band(900, 1900, 3000, 3000, c.item);
        EXPECT_EQ(w->A[12]->text(), c.value) << c.item << c.texts.join("|");
    }
    // The average proposal ends with the count.
    EXPECT_TRUE(equat1().endsWith(") / 2")) << equat1().toStdString();
}

TEST_F(OperationsTest, WithoutAnActiveAnswerTheResultGoesToAMessageAndTheProposalStays)
{
    struct Case { QString item, message, proposal; };
    const Case cases[] = {
        {"Sum of Selection", "Sum of Selection = 6", " I1 + I2 "},
        {"Multiply Selection", "Multiplication of Selection = 8", " I1 * I2 "},
        {"Average of Selection", "Average of Selection = 3", "( I1 + I2 ) / 2"},
    };
    input(1, 1000, 2000, "2");
    input(2, 1200, 2200, "4");
    answer(1, 5000, 5000, "1");
    // Placing answers does not make one active, so each result goes to a message instead.
    ASSERT_EQ(w->ActiveAnswerNumber(), 0);
    for (const Case &c : cases) {
        interaction.calls.clear();
        Shared().Label4->hide();
        band(900, 1900, 3000, 3000, c.item);
        const auto msgs = interaction.callsOf("message");
        ASSERT_EQ(msgs.size(), 1) << c.item;
        // 2 + 4 = 6, 2 * 4 = 8 and 6 / 2 = 3. Multiply's message says "Multiplication", not the
        // item's own words.
        EXPECT_EQ(msgs[0].text, c.message);
        EXPECT_EQ(msgs[0].title, "Tallory");
        EXPECT_EQ(msgs[0].buttons, int(MsgButtons::Ok));
        EXPECT_EQ(msgs[0].icon, int(MsgIcon::None));
        EXPECT_EQ(equat1(), c.proposal);
        EXPECT_TRUE(clickToAssignShown());
        // A1 is outside the band and stays as it was.
        EXPECT_EQ(w->A[1]->text(), "1");
        EXPECT_EQ(w->Rep->text(), "0");
    }
}

TEST_F(OperationsTest, FailuresLeaveEverythingAsItWasWithEachItemsOwnMessage)
{
    struct Case { QString item; QStringList texts; QString message, title; };
    // On an empty band, Sum shows nothing, Multiply shows "Memory Error" and Average shows its
    // help text. The overflow cases use an input past a double's range ("1E400") or a result past
    // it: 1E308 + 1E308 and 1E200 * 1E200. In the last case, the sum 3.4E308 overflows even though
    // the average would fit.
    const Case cases[] = {
        // No box in the band.
        {"Sum of Selection", {}, "", ""},
        {"Multiply Selection", {}, "Memory Error", "Tallory"},
        {"Average of Selection", {}, "Select Input boxes to average", "Tallory Help"},
        // A number beyond the range of a double, and a result beyond it.
        {"Sum of Selection", {"3", "1E400"}, "", ""},
        {"Sum of Selection", {"1E308", "1E308"}, "", ""},
        {"Multiply Selection", {"1E200", "1E200"}, "Memory Error", "Tallory"},
        {"Average of Selection", {"5", "6", "1E400"}, "Select Input boxes to average", "Tallory Help"},
        {"Average of Selection", {"1.7E308", "1.7E308"}, "Select Input boxes to average", "Tallory Help"},
    };
    answer(4, 9000, 9000, "42");
    w->selectAnswer(4);
    for (const Case &c : cases) {
        interaction.calls.clear();
        for (int n = 1; n <= 3; ++n)
            input(n, 10000, 10000, "77");
        for (int i = 0; i < c.texts.size(); ++i)
            input(i + 1, 1000 + 300 * i, 2000, c.texts[i]);
        // A pending state is set up so the test can check that a failure disturbs none of it.
        Shared().equat1->setText("kept");
        Shared().Label4->hide();
        Shared().Label21->show();
        band(900, 1900, 3000, 3000, c.item);
        EXPECT_EQ(w->A[4]->text(), "42") << c.item;
        EXPECT_EQ(equat1(), "kept") << c.item;
        EXPECT_FALSE(clickToAssignShown()) << c.item;
        EXPECT_TRUE(pressEnterShown()) << c.item;
        EXPECT_EQ(w->Rep->text(), "0") << c.item;
        const auto msgs = interaction.callsOf("message");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(msgs.isEmpty()) << c.item;
        } else {
            ASSERT_EQ(msgs.size(), 1) << c.item;
            EXPECT_EQ(msgs[0].text, c.message);
            EXPECT_EQ(msgs[0].title, c.title);
        }
    }
    // The run after a failed average counts from 0 again.
    for (int n = 1; n <= 3; ++n)
        input(n, 10000, 10000, "77");
    // The lone operand is A1 = 7, so the result is 7 / 1. A count left over from the failed run
    // would raise the divisor.
    answer(1, 1000, 2000, "7");
    band(900, 1900, 3000, 3000, "Average of Selection");
    EXPECT_EQ(w->A[4]->text(), "7");
    EXPECT_EQ(equat1(), "( A1 ) / 1");
}

TEST_F(OperationsTest, ThePopupDismissedRunsNothing)
{
    input(1, 1000, 2000, "2");
    answer(1, 5000, 5000, "1");
    w->selectAnswer(1);
    Shared().equat1->setText("kept");
    band(900, 1900, 3000, 3000, "");
    EXPECT_EQ(w->A[1]->text(), "1");
    EXPECT_EQ(equat1(), "kept");
    // Exactly one popup opened, and nothing else ran.
    EXPECT_EQ(interaction.callsOf("popup").size(), 1);
}

TEST_F(OperationsTest, ProposalsAreFormulasThatGiveTheSameValueOnceAssigned)
{
    struct Case { QString item, value; };
    const Case cases[] = {
        {"Sum of Selection", "12"},
        {"Multiply Selection", "48"},
        {"Average of Selection", "4"},
    };
    input(1, 1000, 2000, "2");
    input(2, 1200, 2000, "6");
    answer(1, 1400, 2000, "4");
    // A6 is the target and lies outside the band, so it is not an operand.
    AnswerBox *target = answer(6, 8000, 8000);
    w->selectAnswer(6);
    for (const Case &c : cases) {
        band(900, 1900, 3000, 3000, c.item);
        ASSERT_EQ(target->text(), c.value) << c.item;
        // What "Click to Assign" stores, then a recalculation through the evaluator.
        vortex().setFormula(6, equat1());
        target->setText("0");
        Solve();
        EXPECT_EQ(target->text(), c.value) << c.item << " " << equat1();
        // Clearing the formula means the next case starts with A6 holding none.
        vortex().setFormula(6, QString());
    }
}

namespace {
// Notes the average's count while each message box is open.
class CountSpy : public ScriptedInteraction {
public:
    QStringList repAtMessage;
    // Records Rep's text at the moment each message is raised, before the base class handles the
    // call.
    int message(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override
    {
        repAtMessage << frmCustom()->Rep->text();
        return ScriptedInteraction::message(text, title, buttons, icon);
    }
};
}  // namespace

TEST_F(OperationsTest, AverageKeepsItsCountUntilTheMessageBoxCloses)
{
    input(1, 1000, 2000, "3");
    input(2, 1200, 2000, "4");
    answer(1, 1400, 2000, "5");
    {
        // Within this block the spy receives the popup and message calls, as its recorded messages
        // show.
        CountSpy spy;
        spy.popupChoices << "Average of Selection";
        // The drag goes step by step, so the choice comes from the spy's list.
        w->pressStep(Qt::LeftButton, 900, 1900);
        w->moveStep(Qt::LeftButton, 3000, 3000);
        w->releaseStep(Qt::LeftButton, 3000, 3000);
        EXPECT_EQ(spy.messages(), QStringList({"Average of Selection = 4"}));
        // The operands 3, 4 and 5 give 12 / 3 = 4. Rep still reads 3 while the message is shown
        // and is 0 afterwards.
        EXPECT_EQ(spy.repAtMessage, QStringList({"3"}));
        EXPECT_EQ(w->Rep->text(), "0");
        // A failure part-way also leaves the count at 0.
        input(2, 1200, 2000, "1E400");
        spy.popupChoices << "Average of Selection";
        w->pressStep(Qt::LeftButton, 900, 1900);
        w->moveStep(Qt::LeftButton, 3000, 3000);
        w->releaseStep(Qt::LeftButton, 3000, 3000);
        EXPECT_EQ(spy.messages().last(), "Select Input boxes to average");
        EXPECT_EQ(w->Rep->text(), "0");
    }
    // Puts the fixture's recorder back once the spy is gone.
    setInteraction(&interaction);
}
