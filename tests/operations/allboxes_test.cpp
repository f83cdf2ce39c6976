// Every one of the 60 input and 12 answer boxes is an operand by its place
// alone, once per command, in the order T1..T60 then A1..A12.
#include "operationsfixture.h"

class AllBoxesTest : public OperationsTest {
protected:
    // All 72 boxes inside the band (1000, 2000)-(9000, 9000), each holding `text`.
    void placeAll(const QString &text)
    {
        // Inputs go ten to a row, 120 apart, in six rows 100 apart. For example, T23 sits at (1000
        // + 120 * 2, 2000 + 100 * 2) = (1240, 2200), and the last row is at y 2500, all inside the
        // band.
        for (int n = 1; n <= 60; ++n)
            input(n, 1000 + 120 * ((n - 1) % 10), 2000 + 100 * ((n - 1) / 10), text);
        // The twelve answers share one row at y 5000, running from x 1000 to x 2320 for A12.
        for (int n = 1; n <= 12; ++n)
            answer(n, 1000 + 120 * (n - 1), 5000, text);
    }
    void bandAll(const QString &item) { band(1000, 2000, 9000, 9000, item); }
};

TEST_F(AllBoxesTest, InPlaceItemsChangeEachBoxExactlyOnce)
{
    struct Case { QString item, before, after; };
    // Each expected value is one application of the item. Squaring "3" twice would give "81"
    // rather than "9", and two square roots of "16" would give "2". The inverse tangent's text
    // "45.0000" has a fixed format, unlike the general number form of the others.
    const Case cases[] = {
        {"Square of Selection", "3", "9"},
        {"Square Root of Selection", "16", "4"},
        {"Cosine", "60", "0.5"},
        {"Inverse Tangent", "1", "45.0000"},
    };
    // Every box is refilled before each case, so one item's results are never the next item's
    // operands.
    for (const Case &c : cases) {
        placeAll(c.before);
        bandAll(c.item);
        for (int n = 1; n <= 60; ++n)
            EXPECT_EQ(w->T[n]->text(), c.after) << c.item << " T" << n;
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(w->A[n]->text(), c.after) << c.item << " A" << n;
        EXPECT_TRUE(interaction.messages().isEmpty()) << c.item;
    }
}

TEST_F(AllBoxesTest, SumOverEveryBoxProposesEveryTokenInVisitingOrder)
{
    placeAll("1");
    w->selectAnswer(12);
    bandAll("Sum of Selection");
    // 60 inputs and 12 answers, each holding 1, sum to 72. A12 is active yet inside the band, so
    // its old 1 is counted too.
    EXPECT_EQ(w->A[12]->text(), "72");
    QString expected;
    for (int n = 1; n <= 60; ++n)
        expected += QStringLiteral(" I%1 +").arg(n);
    for (int n = 1; n <= 12; ++n)
        expected += QStringLiteral(" A%1 +").arg(n);
    // The chop drops the final "+", leaving " ... A12 " with its trailing space.
    expected.chop(1);
    EXPECT_EQ(equat1(), expected);

    placeAll("1");
    bandAll("Average of Selection");
    EXPECT_EQ(w->A[12]->text(), "1");
    // Seventy-two ones average to 1, and the divisor 72 shows each box was counted once.
    EXPECT_TRUE(equat1().endsWith(" A12 ) / 72")) << equat1();
    EXPECT_EQ(w->Rep->text(), "0");
}

TEST_F(AllBoxesTest, PreviousOperationsTakeEveryInputAndNoAnswer)
{
    placeAll("1");
    w->A[12]->setText("10");
    w->selectAnswer(12);
    bandAll("Add to Previous");
    // A12 starts at 10, and the 60 inputs add 1 each to reach 70. Any answer taken as an operand
    // would push it past 70.
    EXPECT_EQ(w->A[12]->text(), "70");
    bandAll("Divide from Previous");
    // 70 divided by 60 (the 60 inputs, each 1) gives 1.16666666666667, fifteen significant digits.
    EXPECT_EQ(w->A[12]->text(), "1.16666666666667");
}
