// The operations on the previous answer.
#include "operationsfixture.h"

namespace {
// The texts of the four menu items that work on the selected answer box.
const QString Add = "Add to Previous", Sub = "Subtract from Previous", Mul = "Multiply to Previous",
              Div = "Divide from Previous";
}

// The previous answer in A3 is combined with the sum of the selected inputs. For example, 10 × (2
// + 3) = 50 and 10 / (2 + 3) = 2. Inputs are read by their leading number, so " 10 " plus "12abc"
// plus "" gives 10 + 12 + 0 = 22.
TEST_F(OperationsTest, PreviousAnswerCombinesWithTheSelectedInputs)
{
    struct Case { QString item, previous; QStringList inputs; QString after; };
    const Case cases[] = {
        {Add, "10", {"2", "3"}, "15"},
        {Sub, "10", {"2", "3"}, "5"},
        {Mul, "10", {"2", "3"}, "50"},
        {Div, "10", {"2", "3"}, "2"},
        {Add, " 10 ", {"12abc", ""}, "22"},
        {Div, "1", {"3"}, "0.333333333333333"},
        {Sub, "-.5", {"0.25"}, "-0.75"},
        {Mul, "1E+15", {"2"}, "2E+15"},
        {Add, "1E-05", {"abc"}, "1E-05"},
        // Nothing selected: the previous value written back, or 0 for a product.
        {Add, ".5", {}, "0.5"},
        {Sub, "7", {}, "7"},
        {Mul, "7", {}, "0"},
    };
    answer(3, 1500, 2000);   // inside the band: never an operand
    w->selectAnswer(3);
    // A3's formula must survive every row, which shows the commands write only A3's text.
    vortex().setFormula(3, "I9 + 1");
    for (const Case &c : cases) {
        // All three inputs are moved far outside the band with 1000, so only the inputs a row
        // lists can count.
        for (int n = 1; n <= 3; ++n)
            input(n, 10000, 10000, "1000");
        for (int i = 0; i < c.inputs.size(); ++i)
            input(i + 1, 1000 + 100 * i, 2000, c.inputs[i]);
        // The previous value is set after the inputs, because writing the inputs recalculates A3
        // by its formula.
        w->A[3]->setText(c.previous);
        band(900, 1900, 3000, 3000, c.item);
        EXPECT_EQ(w->A[3]->text(), c.after) << c.item << " " << c.previous;
        EXPECT_EQ(vortex().formula(3), "I9 + 1");
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
    // The written text reads strictly again: the commands chain.
    input(1, 1000, 2000, "2");  // recalculates A3 by its formula: written first
    w->A[3]->setText("10");
    band(900, 1900, 3000, 3000, Add);
    band(900, 1900, 3000, 3000, Div);
    band(900, 1900, 3000, 3000, Mul);
    // The commands chain: 10 + 2 = 12, then 12 / 2 = 6, then 6 × 2 = 12. Each one reads the text
    // the one before wrote.
    EXPECT_EQ(w->A[3]->text(), "12");
}

// The answer keeps its text and no message appears in all of these cases: the answer is not a
// strict number ("", "12abc", "1,5"), the divisor is 0 or empty, an input is "1E400", or the
// result exceeds the double range (1E300 × 1E300, 1E308 + 1E308, 1E300 / 1E-300).
TEST_F(OperationsTest, PreviousAnswerThatIsNoNumberOrADivisionByZeroEndsSilently)
{
    struct Case { QString item, previous; QString input; };
    const Case cases[] = {
        {Add, "", "2"},         {Sub, "*ERR-DIV", "2"}, {Mul, "12abc", "2"}, {Div, "1,5", "2"},
        {Div, "10", "0"},       {Div, "10", ""},        {Add, "10", "1E400"}, {Mul, "1E300", "1E300"},
        {Add, "1E308", "1E308"}, {Div, "1E300", "1E-300"},
    };
    answer(2, 8000, 8000);
    w->selectAnswer(2);
    for (const Case &c : cases) {
        interaction.calls.clear();
        input(1, 1000, 2000, c.input);
        w->A[2]->setText(c.previous);
        band(900, 1900, 3000, 3000, c.item);
        EXPECT_EQ(w->A[2]->text(), c.previous) << c.item << " " << c.previous << " " << c.input;
        EXPECT_TRUE(interaction.messages().isEmpty()) << c.item;
    }
}

// With no answer box selected, each command shows its own message and A1 keeps "5". A division by
// an input of 0 ends first, without a message.
TEST_F(OperationsTest, PreviousOperationsWithoutAnActiveAnswerShowTheirMessage)
{
    struct Case { QString item, input, message; };
    const Case cases[] = {
        {Add, "2", "Select an Answer Box to Add to."},
        {Sub, "2", "Select an Answer Box to Subtract from."},
        {Mul, "2", "Select an Answer Box to Mulitply to."},
        {Div, "2", "Select an Answer Box to Divide from."},
        {Add, "0", "Select an Answer Box to Add to."},
        {Div, "0", ""},   // the division by zero comes first
    };
    answer(1, 1200, 2000, "5");
    for (const Case &c : cases) {
        interaction.calls.clear();
        input(1, 1000, 2000, c.input);
        band(900, 1900, 3000, 3000, c.item);
        EXPECT_EQ(w->A[1]->text(), "5");
        const auto msgs = interaction.callsOf("message");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(msgs.isEmpty()) << c.item;
        } else {
            ASSERT_EQ(msgs.size(), 1) << c.item;
            EXPECT_EQ(msgs[0].text, c.message);
            EXPECT_EQ(msgs[0].title, "Tallory");
            EXPECT_EQ(msgs[0].icon, int(MsgIcon::None));
        }
    }
}

// Inputs count by corner alone, whether visible or not, and answers inside the band are ignored.
// The sum is therefore 100 + 1 + 2 = 103.
TEST_F(OperationsTest, PreviousOperationsTakeInputsByCornerAloneAndAnswersNever)
{
    answer(4, 8000, 8000, "100");
    w->selectAnswer(4);
    input(1, 1000, 2000, "1")->setVisibleBox(false);  // hidden, on the start corner: counts
    input(2, 3000, 2500, "50");                       // right edge: out
    input(3, 2000, 3000, "50");                       // bottom edge: out
    input(4, 2999, 2999, "2");                        // just inside
    answer(1, 1500, 2500, "1000");                    // answers are not operands
    band(1000, 2000, 3000, 3000, Add);
    EXPECT_EQ(w->A[4]->text(), "103");
    // The formula's value comes back with the next input change.
    vortex().setFormula(4, "I4 * 10");
    band(1000, 2000, 3000, 3000, Sub);
    EXPECT_EQ(w->A[4]->text(), "100");
    w->T[2]->setText("51");
    EXPECT_EQ(w->A[4]->text(), "20");
}

// The 15-digit result of 1 / 3 is longer than "1", and the box becomes wider.
TEST_F(OperationsTest, ALongPreviousResultWidensTheAnswerBox)
{
    AnswerBox *a = answer(1, 8000, 8000, "1");
    w->selectAnswer(1);
    const float before = a->Width();
    input(1, 1000, 2000, "3");
    band(900, 1900, 3000, 3000, Div);
    EXPECT_EQ(a->text(), "0.333333333333333");
    EXPECT_GT(a->Width(), before);
}
