// Square, square root, sine, cosine, tangent and their inverses, in place.
#include "operationsfixture.h"

#include "common/settings.h"

namespace {

// One table row: the menu item to choose, the text T1 holds before the band, and the text T1 must
// hold afterwards.
struct TextCase {
    QString item;
    QString before;
    QString after;
};

}  // namespace

// Adds two helpers to the operations fixture. One runs a single menu item over one input box. The
// other switches the angle unit by storing the flags and reopening the scheme window.
class InPlaceTest : public OperationsTest {
protected:
    // Runs one item over T1 alone, holding `before`; returns T1's text after.
    QString runOnOne(const QString &item, const QString &before)
    {
        // T1 sits at (1000, 2000), inside the band from (900, 1900) to (1500, 2500). That places
        // it within the area the command acts on.
        input(1, 1000, 2000, before);
        band(900, 1900, 1500, 2500, item);
        return w->T[1]->text();
    }
    // Runs every row on T1 and requires that no row raises a message.
    void checkTable(const QList<TextCase> &cases)
    {
        for (const TextCase &c : cases) {
            // The record is cleared before each row, so a message is charged only to the row that
            // caused it.
            interaction.calls.clear();
            // The item and the starting text are streamed into the failure text so that a failing
            // row can be identified.
            EXPECT_EQ(runOnOne(c.item, c.before), c.after) << c.item << " of " << c.before;
            EXPECT_TRUE(interaction.messages().isEmpty()) << c.item << " of " << c.before;
        }
    }
    // Stores the three flags and opens a fresh window, which reads them.
    void setUnits(bool radians, bool gradians, bool degrees)
    {
        // The stored flags use "-1" for set and "0" for cleared.
        auto flag = [](bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); };
        // Trig1 holds the degrees flag, Trig2 gradians and Trig3 radians, which is the reverse of
        // the parameter order.
        SaveSetting("Options", "Trig1", flag(degrees));
        SaveSetting("Options", "Trig2", flag(gradians));
        SaveSetting("Options", "Trig3", flag(radians));
        // The window reads the flags only when it opens, so it is closed and reopened. `w` is then
        // fetched again from frmCustom() so that it refers to the new window.
        CloseSchemeWindow();
        OpenSchemeWindow();
        w = frmCustom();
        // An ASSERT inside a void helper returns only from setUnits. The caller's loop keeps
        // going.
        ASSERT_NE(w, nullptr);
    }
};

// Results are rounded to four decimals and written as short as possible. For example, 1.23456² =
// 1.52414… becomes 1.5241, and 0.001² = 0.000001 becomes 0. Text is read by its leading number:
// "12abc" gives 144, while "" and "abc" give 0. 40000000² = 1.6e15 is written in exponent form.
TEST_F(InPlaceTest, SquareAndSquareRootRoundToFourDecimalsInTheShortestText)
{
    checkTable({
        {"Square of Selection", "2", "4"},
        {"Square of Selection", "1.5", "2.25"},
        {"Square of Selection", "-3", "9"},
        {"Square of Selection", "1.23456", "1.5241"},
        {"Square of Selection", "100", "10000"},
        {"Square of Selection", "0.001", "0"},
        {"Square of Selection", "", "0"},
        {"Square of Selection", "abc", "0"},
        {"Square of Selection", "12abc", "144"},
        {"Square of Selection", "40000000", "1.6E+15"},
        {"Square of Selection", "0.00005", "0"},
        {"Square Root of Selection", "2", "1.4142"},
        {"Square Root of Selection", "1.5", "1.2247"},
        {"Square Root of Selection", "0.25", "0.5"},
        {"Square Root of Selection", "10000", "100"},
        {"Square Root of Selection", "", "0"},
        {"Square Root of Selection", "abc", "0"},
    });
}

// Square root goes through the boxes in order. At T2's -4 it stops with a message that has no
// icon, leaving T1 written and T3 untouched.
TEST_F(InPlaceTest, SquareRootStopsAtANegativeBoxKeepingTheBoxesDoneBefore)
{
    // A1 = I1 + I3 shows which boxes were already written: before the band it is 2 + 9 = 11.
    vortex().setFormula(1, "I1 + I3");
    answer(1, 8000, 8000);
    input(1, 1000, 2000, "2");
    input(2, 1200, 2000, "-4");
    input(3, 1400, 2000, "9");
    ASSERT_EQ(w->A[1]->text(), "11");
    band(900, 1900, 3000, 3000, "Square Root of Selection");
    // √2 = 1.41421… is written as 1.4142. A1 then recalculates to 1.4142 + 9 = 10.4142, and that
    // value stays even though the command stopped afterwards.
    EXPECT_EQ(w->T[1]->text(), "1.4142");
    EXPECT_EQ(w->T[2]->text(), "-4");
    EXPECT_EQ(w->T[3]->text(), "9");
    // The recalculation made after T1 was written stands.
    EXPECT_EQ(w->A[1]->text(), "10.4142");
    const auto msgs = interaction.callsOf("message");
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].text, "Select Input boxes for square root");
    EXPECT_EQ(msgs[0].title, "Tallory Help");
    EXPECT_EQ(msgs[0].icon, int(MsgIcon::None));
}

// Any negative value, however small, stops the command, and so does the overflowing "1E400". T1's
// 16 is still written as 4 first, and the bad text in T2 is left as typed.
TEST_F(InPlaceTest, SquareRootFailsOnEveryNegativeValueAndOnOverflow)
{
    for (const QString &bad : {QStringLiteral("-0.0001"), QStringLiteral("-1e-300"), QStringLiteral("1E400")}) {
        interaction.calls.clear();
        input(1, 1000, 2000, "16");
        input(2, 1200, 2000, bad);
        band(900, 1900, 3000, 3000, "Square Root of Selection");
        EXPECT_EQ(w->T[1]->text(), "4") << bad;
        EXPECT_EQ(w->T[2]->text(), bad);
        EXPECT_EQ(interaction.messages(), QStringList({"Select Input boxes for square root"})) << bad;
    }
}

// "1E400" cannot be read, and 1E200 squared exceeds the double range. Both give the same message.
// The box after the failure (T3) and the answer box A1 keep their text.
TEST_F(InPlaceTest, SquareFailuresShowTheirMessageWhateverTheCause)
{
    for (const QString &bad : {QStringLiteral("1E400"), QStringLiteral("1E200")}) {
        interaction.calls.clear();
        input(1, 1000, 2000, "3");
        input(2, 1200, 2000, bad);
        input(3, 1400, 2000, "5");
        answer(1, 1600, 2000, "6");
        band(900, 1900, 3000, 3000, "Square of Selection");
        EXPECT_EQ(w->T[1]->text(), "9") << bad;
        EXPECT_EQ(w->T[2]->text(), bad);
        EXPECT_EQ(w->T[3]->text(), "5");
        EXPECT_EQ(w->A[1]->text(), "6");
        EXPECT_EQ(interaction.messages(), QStringList({"Select Input boxes to square"}));
    }
}

// Inputs in the band are changed first. Writing 3² = 9 to T1 recalculates A1 = 9 × 2 = 18. The
// answer box in the band is then squared from that value: 18² = 324.
TEST_F(InPlaceTest, InputsComeFirstThenAnswersFromTheirRecalculatedValues)
{
    vortex().setFormula(1, "I1 * 2");
    vortex().setFormula(2, "A1 + 1");
    answer(1, 2000, 2000);
    answer(2, 8000, 8000);       // outside the band, uses A1
    input(1, 1000, 2000, "3");
    input(5, 8000, 7000, "0");   // outside the band
    ASSERT_EQ(w->A[1]->text(), "6");
    band(900, 1900, 3000, 3000, "Square of Selection");
    EXPECT_EQ(w->T[1]->text(), "9");
    EXPECT_EQ(w->A[1]->text(), "324");  // 18 squared
    // A2 shows 19 = 18 + 1 from the recalculation after T1 was written. It does not show 325,
    // which would come from the squared A1.
    EXPECT_EQ(w->A[2]->text(), "19");   // not recalculated by the command
    EXPECT_EQ(vortex().formula(1), "I1 * 2");
    // The next input change puts the formula's value back.
    w->T[5]->setText("1");
    // Changing T5, which lies outside the band, triggers a recalculation. That replaces 324 with
    // the formula's 9 × 2 = 18.
    EXPECT_EQ(w->A[1]->text(), "18");
}

// Five inputs of 30 are summed in A1, so A1 starts at 150. Each written sine triggers a
// recalculation before the next box, and each box drops 29.5: 120.5, 91, 61.5, 32, 2.5.
TEST_F(InPlaceTest, EveryWrittenInputRecalculatesBeforeTheNextBox)
{
    vortex().setFormula(1, "I1 + I2 + I3 + I4 + I5");
    answer(1, 8000, 8000);
    for (int n = 1; n <= 5; ++n)
        input(n, 1000 + 100 * n, 2000, "30");
    QStringList seen;
    // Collects every text A1 takes, in order.
    QObject::connect(w->A[1], &QLineEdit::textChanged, [&seen](const QString &t) { seen << t; });
    band(900, 1900, 3000, 3000, "Sine");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(w->T[n]->text(), "0.5");
    EXPECT_EQ(seen, QStringList({"120.5", "91", "61.5", "32", "2.5"}));
}

TEST_F(InPlaceTest, SineCosineTangentInDegreesByDefault)
{
    checkTable({
        {"Sine", "30", "0.5"},
        {"Sine", "-30", "-0.5"},
        {"Sine", "60", "0.866"},
        {"Sine", "0", "0"},
        {"Sine", "", "0"},
        {"Sine", "abc", "0"},
        {"Sine", "180", "0"},
        {"Sine", "30 cm", "0.5"},
        {"Cosine", "0", "1"},
        {"Cosine", "", "1"},
        {"Cosine", "60", "0.5"},
        {"Cosine", "180", "-1"},
        {"Tangent", "30", "0.5774"},
        {"Tangent", "45", "1"},
        {"Tangent", "90", "1780435.6772"},
        {"Tangent", "270", "593478.559"},
    });
}

// The flags are checked radians, then gradians, then degrees, and the last set flag decides the
// unit. Radians with degrees gives degrees (sin 30 = 0.5). Radians with gradians gives gradians
// (sin 100 = 1). With no flag set, forward results are 0 and inverse results are 0.0000.
TEST_F(InPlaceTest, AngleUnitFlagsTestedRadiansGradiansDegreesTheLastTrueDeciding)
{
    struct Case { bool rad, grad, deg; QString item, before, after; };
    const Case cases[] = {
        {true, false, false, "Sine", "1", "0.8415"},
        {true, false, false, "Tangent", "1", "1.5574"},
        {false, true, false, "Tangent", "100", "1780435.6772"},
        {false, true, false, "Cosine", "200", "-1"},
        {false, false, false, "Cosine", "0", "0"},
        {false, false, false, "Sine", "30", "0"},
        {true, false, true, "Sine", "30", "0.5"},
        {true, true, false, "Sine", "100", "1"},
        {true, true, true, "Cosine", "60", "0.5"},
        {true, false, false, "Inverse Tangent", "1", "0.7854"},
        {false, true, false, "Inverse Tangent", "1", "50.0000"},
        {false, true, false, "Inverse Sine", "0.5", "33.3333"},
        {false, false, false, "Inverse Cosine", "0.5", "0.0000"},
        {false, false, false, "Inverse Tangent", "1", "0.0000"},
        {true, true, true, "Inverse Sine", "0.5", "30.0000"},
        {true, true, false, "Inverse Cosine", "0", "100.0000"},
    };
    // setUnits reopens the window for every row, so each row starts from its own flags.
    for (const Case &c : cases) {
        setUnits(c.rad, c.grad, c.deg);
        EXPECT_EQ(runOnOne(c.item, c.before), c.after) << c.item << " " << c.before << " " << c.rad << c.grad << c.deg;
    }
}

// Inverse results always carry four decimals, even when they are whole numbers. Arguments outside
// [-1, 1] give 0.0000, and that includes 1E300. An empty box is read as 0, so its arccosine is
// 90.0000.
TEST_F(InPlaceTest, InverseOperationsWriteExactlyFourDecimals)
{
    checkTable({
        {"Inverse Sine", "0.5", "30.0000"},
        {"Inverse Sine", "-0.5", "-30.0000"},
        {"Inverse Sine", "1", "90.0000"},
        {"Inverse Sine", "-1", "-90.0000"},
        {"Inverse Sine", "2", "0.0000"},
        {"Inverse Sine", "", "0.0000"},
        {"Inverse Sine", "abc", "0.0000"},
        {"Inverse Sine", "1E300", "0.0000"},
        {"Inverse Cosine", "0.5", "60.0000"},
        {"Inverse Cosine", "-0.5", "120.0000"},
        {"Inverse Cosine", "1", "0.0000"},
        {"Inverse Cosine", "-1", "180.0001"},
        {"Inverse Cosine", "1.5", "0.0000"},
        {"Inverse Cosine", "", "90.0000"},
        {"Inverse Tangent", "1", "45.0000"},
        {"Inverse Tangent", "-1", "-45.0000"},
        {"Inverse Tangent", "", "0.0000"},
        {"Inverse Tangent", "1E300", "90.0000"},
    });
    // Twice on the same box takes the arctangent of the first angle.
    EXPECT_EQ(runOnOne("Inverse Tangent", "1"), "45.0000");
    // The second pass reads "45.0000" as 45 and takes arctan 45 = 88.7270 degrees.
    band(900, 1900, 1500, 2500, "Inverse Tangent");
    EXPECT_EQ(w->T[1]->text(), "88.7270");
}

// ArcSin and ArcCos are called directly. At ±1 they return the angles std::asin and std::acos
// give, and beyond ±1, by any margin, they return 0.
TEST_F(InPlaceTest, ArcSinAndArcCosHoldAtOneAndGiveZeroBeyondIt)
{
    EXPECT_DOUBLE_EQ(ArcSin(0.5), std::asin(0.5));
    // A tolerance of 1e-15 is allowed here, where the other checks require equality.
    EXPECT_NEAR(ArcCos(-0.5), std::acos(-0.5), 1e-15);
    // The right angles at ±1, not the 0 that the division by zero would give.
    EXPECT_DOUBLE_EQ(ArcSin(1), std::asin(1.0));
    EXPECT_DOUBLE_EQ(ArcSin(-1), std::asin(-1.0));
    EXPECT_DOUBLE_EQ(ArcCos(1), 0);
    EXPECT_DOUBLE_EQ(ArcCos(-1), std::acos(-1.0));
    for (double x : {1.0000001, -1.0000001, -3.0, 2.0, 1e300, -1e300}) {
        EXPECT_EQ(ArcSin(x), 0) << x;
        EXPECT_EQ(ArcCos(x), 0) << x;
    }
}

// T2 holds "1E400". Sine and Tangent write T1 (sin 30 = 0.5, tan 30 = 0.5774), then stop at T2
// with a warning, leaving T3 and A1 as they were. The inverse operations also stop there, but
// without a message.
TEST_F(InPlaceTest, OverflowStopsSineWithItsWarningButInversesSilently)
{
    struct Case { QString item; QString message; QString after1; };
    const Case cases[] = {
        {"Sine", "Memory OverFlow.", "0.5"},
        {"Tangent", "Memory OverFlow.", "0.5774"},
        {"Inverse Sine", "", "0.0000"},
        {"Inverse Cosine", "", "90.0000"},
    };
    for (const Case &c : cases) {
        interaction.calls.clear();
        input(1, 1000, 2000, "30");
        input(2, 1200, 2000, "1E400");
        input(3, 1400, 2000, "60");
        answer(1, 1600, 2000, "45");
        // Setting T1 to 0 keeps the inverses in range, since 30 lies outside [-1, 1]. Their
        // results are then arcsin 0 = 0.0000 and arccos 0 = 90.0000.
        if (c.item.startsWith("Inverse"))
            w->T[1]->setText("0");
        band(900, 1900, 3000, 3000, c.item);
        EXPECT_EQ(w->T[1]->text(), c.after1) << c.item;
        EXPECT_EQ(w->T[2]->text(), "1E400") << c.item;
        EXPECT_EQ(w->T[3]->text(), "60") << c.item;
        EXPECT_EQ(w->A[1]->text(), "45") << c.item;
        const auto msgs = interaction.callsOf("message");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(msgs.isEmpty()) << c.item;
        } else {
            ASSERT_EQ(msgs.size(), 1) << c.item;
            EXPECT_EQ(msgs[0].text, c.message);
            EXPECT_EQ(msgs[0].title, "Brackenworth");
            EXPECT_EQ(msgs[0].icon, int(MsgIcon::Exclamation));
            EXPECT_EQ(msgs[0].buttons, int(MsgButtons::Ok));
        }
    }
}

// For the band from (1000, 2000) to (3000, 3000), a box counts by its top-left corner. One on the
// start corner counts even when hidden, while ones on the right or bottom edge do not. Hidden,
// empty T1 reads 0, so arccos gives 90.0000 and A1 becomes 90 + 1 = 91.
TEST_F(InPlaceTest, HiddenBoxesInTheBandChangeAndRecalculateEdgesExcluded)
{
    vortex().setFormula(1, "I1 + 1");
    answer(1, 8000, 8000);
    input(1, 1000, 2000)->setVisibleBox(false);       // hidden, empty, on the start corner
    input(2, 3000, 2500, "5");                        // on the right edge
    input(3, 2000, 3000, "5");                        // on the bottom edge
    band(1000, 2000, 3000, 3000, "Inverse Cosine");
    EXPECT_EQ(w->T[1]->text(), "90.0000");
    EXPECT_EQ(w->A[1]->text(), "91");
    EXPECT_EQ(w->T[2]->text(), "5");
    EXPECT_EQ(w->T[3]->text(), "5");
    band(1000, 2000, 3000, 3000, "Cosine");
    EXPECT_EQ(w->T[1]->text(), "0");  // cos 90.0000 degrees, a hair above 0
    // A band over labels and the heading alone changes nothing and says nothing.
    label(1, 5000, 5000)->setText("x");
    // The record is cleared so that only this band's messages are checked.
    interaction.calls.clear();
    band(4900, 4900, 6000, 6000, "Square of Selection");
    EXPECT_EQ(w->L[1]->text(), "x");
    EXPECT_TRUE(interaction.messages().isEmpty());
}

// The angle unit is read when the window opens. Flags saved afterwards take effect only in the
// next window.
TEST_F(InPlaceTest, AngleUnitIsTheOneReadWhenTheWindowOpened)
{
    SaveSetting("Options", "Trig1", "0");
    SaveSetting("Options", "Trig2", "0");
    SaveSetting("Options", "Trig3", "-1");
    // Still degrees: this window read the settings before they changed.
    EXPECT_EQ(runOnOne("Sine", "30"), "0.5");
    CloseSchemeWindow();
    OpenSchemeWindow();
    w = frmCustom();
    ASSERT_NE(w, nullptr);
    // After reopening, the window uses radians: sin 1 = 0.84147… is written as 0.8415.
    EXPECT_EQ(runOnOne("Sine", "1"), "0.8415");
    // Gradians chosen now reach only the next window.
    SaveSetting("Options", "Trig2", "-1");
    SaveSetting("Options", "Trig3", "0");
    // arctan 1 = 0.7854 shows the window still uses radians, although gradians were saved.
    EXPECT_EQ(runOnOne("Inverse Tangent", "1"), "0.7854");
}
