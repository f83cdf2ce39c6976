// Operator drops: boxes dragged with the mouse onto the operator pictures, the
// values they write into the active answer, the drop tracker and its clear label.
#include "buildfixture.h"

#include "common/vbcolor.h"
#include "common/commands.h"

namespace {

class DropsTest : public BuildTest {
protected:
    // Passes on DragBoxOnto's result. Every drop onto Picture1 to Picture7 below expects true,
    // while Picture8 to Picture10 and the trig pad expect false.
    bool drop(QWidget *box, TwipCommand *picture) { return DragBoxOnto(box, picture); }
    // Reads the BackColor dynamic property as an unsigned value, which is the form the tests
    // compare against VbWhite and DroppedBoxColor.
    uint colour(QWidget *box) const { return box->property("BackColor").toUInt(); }
    QString trackerText() const { return tracker()->text(); }
};

TEST_F(DropsTest, ChainOfDropsOnAFreshAnswer)
{
    // Answer 1 starts at 0, and that decides how the first drop of the chain behaves.
    select(1);
    placeInput(1, QStringLiteral("6"));
    placeInput(2, QStringLiteral("4"));
    placeAnswer(2);
    w->A[2]->setText(QStringLiteral("2"));
    ASSERT_EQ(answer(1), "0");

    // With the answer at 0, Picture1's multiply is not applied. T1's 6 is copied in, and the
    // tracker starts with the bare token I1.
    EXPECT_TRUE(drop(w->T[1], w->Picture1));
    EXPECT_EQ(answer(1), "6");
    EXPECT_EQ(trackerText(), "I1");
    EXPECT_EQ(colour(w->T[1]), DroppedBoxColor);

    // 6 + 4 = 10, and the tracker appends the operator with a space on either side.
    EXPECT_TRUE(drop(w->T[2], w->Picture4));
    EXPECT_EQ(answer(1), "10");
    EXPECT_EQ(trackerText(), "I1 + I2");

    // An answer box drops like an input: 10 / A2's 2 = 5. The drop is recorded as A2, and A2 turns
    // the dropped colour.
    EXPECT_TRUE(drop(w->A[2], w->Picture2));
    EXPECT_EQ(answer(1), "5");
    EXPECT_EQ(trackerText(), "I1 + I2 / A2");
    EXPECT_EQ(colour(w->A[2]), DroppedBoxColor);
    // A drop stores no formula.
    EXPECT_EQ(vortex().formula(1), "");
}

TEST_F(DropsTest, EachOperatorOnAnAnswerOfTen)
{
    struct Case { int picture; const char *box; const char *after; const char *record; };
    // Picture 4 adds, 3 subtracts, 1 multiplies, 2 divides and 6 raises to a power. The expected
    // strings carry 15 significant digits (10 ^ .5 = 3.16227766016838, 10 / 3 = 3.33333333333333).
    // A box reading 12abc counts as 12, so 10 - 12 = -2.
    const QList<Case> cases = {
        {4, "4", "14", "I1 + I5"},  {3, "4", "6", "I1 - I5"},  {1, "4", "40", "I1 * I5"},
        {2, "4", "2.5", "I1 / I5"}, {6, "3", "1000", "I1 ^I5"}, {6, ".5", "3.16227766016838", "I1 ^I5"},
        {2, "3", "3.33333333333333", "I1 / I5"}, {3, "12abc", "-2", "I1 - I5"},
    };
    select(3);
    placeInput(5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record);
        // Answer, tracker and box are reset on each pass so the cases do not chain. The record
        // then shows only the one appended operator and I5, with no space after the caret.
        w->A[3]->setText(QStringLiteral("10"));
        tracker()->setText(QStringLiteral("I1"));
        w->T[5]->setText(QString::fromLatin1(c.box));
        EXPECT_TRUE(drop(w->T[5], w->Picture[c.picture]));
        EXPECT_EQ(answer(3), c.after);
        EXPECT_EQ(trackerText(), c.record);
    }
}

TEST_F(DropsTest, WithNoActiveAnswerOnlyTheTrackerChanges)
{
    // There is no select here, so answer 1 is placed but not active.
    placeAnswer(1);
    placeInput(1, QStringLiteral("6"));
    for (TwipCommand *p : {w->Picture1, w->Picture5}) {
        // Both drops leave the answer at 0 and the box white, yet each one is still recorded.
        EXPECT_TRUE(drop(w->T[1], p));
        EXPECT_EQ(answer(1), "0");
        EXPECT_EQ(colour(w->T[1]), VbWhite);
    }
    // Picture5 replaced the earlier I1 record with I1 ^.5 plus a trailing space, so the minus
    // appended next leaves two spaces.
    EXPECT_EQ(trackerText(), "I1 ^.5 ");
    EXPECT_TRUE(drop(w->T[1], w->Picture3));
    EXPECT_EQ(trackerText(), "I1 ^.5  - I1");
}

TEST_F(DropsTest, AnAnswerOfZeroTakesACopyOfTheBox)
{
    select(1);
    placeInput(1, QStringLiteral("5"));
    placeInput(2, QStringLiteral("8"));
    placeInput(3);
    placeInput(4, QStringLiteral("12abc"));
    // 5 is copied into the zero answer, then 5 - 5 brings it back to 0.
    EXPECT_TRUE(drop(w->T[1], w->Picture4));
    EXPECT_TRUE(drop(w->T[1], w->Picture3));
    ASSERT_EQ(answer(1), "0");
    // Whatever the operator: a copy of the box's text.
    EXPECT_TRUE(drop(w->T[2], w->Picture1));
    EXPECT_EQ(answer(1), "8");

    w->A[1]->setText(QStringLiteral("0"));
    // T3 was placed with no value, so its copy is empty.
    EXPECT_TRUE(drop(w->T[3], w->Picture2));
    EXPECT_EQ(answer(1), "");
    // The empty answer counts as 0 too. The copy keeps the box's letters, whereas arithmetic reads
    // 12abc as 12.
    EXPECT_TRUE(drop(w->T[4], w->Picture6));
    EXPECT_EQ(answer(1), "12abc");
    // An error text counts as 0 as well.
    w->A[1]->setText(QStringLiteral("*ERR-DIV"));
    EXPECT_TRUE(drop(w->T[2], w->Picture2));
    EXPECT_EQ(answer(1), "8");
}

TEST_F(DropsTest, TheActiveAnswerDroppedOnItself)
{
    struct Case { int picture; const char *after; };
    // With 7 on both sides: 7 + 7 = 14, 7 - 7 = 0, 7 / 7 = 1 and 7 * 7 = 49.
    const QList<Case> cases = {{4, "14"}, {3, "0"}, {2, "1"}, {1, "49"}};
    select(2);
    for (const Case &c : cases) {
        w->A[2]->setText(QStringLiteral("7"));
        EXPECT_TRUE(drop(w->A[2], w->Picture[c.picture]));
        EXPECT_EQ(answer(2), c.after) << "picture " << c.picture;
    }
}

TEST_F(DropsTest, FailedDropsChangeNothingAndSaySo)
{
    struct Case { const char *name; int picture; const char *answerText; const char *boxText; };
    // Each case fails before anything is written: division by 0 or by an empty box, 1E300 * 1E300
    // past the double range, -8 to the power .5, the square root of a box reading -4, and a box of
    // 1E400.
    const QList<Case> cases = {
        {"divide by zero", 2, "10", "0"},
        {"divide by an empty box", 2, "10", ""},
        {"beyond the range", 1, "1E300", "1E300"},
        {"negative to a fractional power", 6, "-8", ".5"},
        {"root of a negative", 5, "10", "-4"},
        {"box beyond the range", 4, "10", "1E400"},
    };
    select(1);
    placeInput(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the recorded calls lets the size check count only this drop's message.
        interaction.calls.clear();
        w->A[1]->setText(QString::fromLatin1(c.answerText));
        w->T[1]->setText(QString::fromLatin1(c.boxText));
        // The white colour and the A3 record are set first, so the checks below prove the failed
        // drop touched neither.
        w->T[1]->setProperty("BackColor", uint(VbWhite));
        tracker()->setText(QStringLiteral("A3"));
        EXPECT_TRUE(drop(w->T[1], w->Picture[c.picture]));
        ASSERT_EQ(interaction.calls.size(), 1);
        EXPECT_EQ(interaction.calls[0].text, "Memory OverFlow.");
        EXPECT_EQ(interaction.calls[0].title, "Brackenworth");
        EXPECT_EQ(interaction.calls[0].icon, int(MsgIcon::Exclamation));
        EXPECT_EQ(answer(1), c.answerText);
        EXPECT_EQ(colour(w->T[1]), VbWhite);
        EXPECT_EQ(trackerText(), "A3");
    }
}

TEST_F(DropsTest, AnyAnswerBeyondTheRangeStopsTheDrop)
{
    // All twelve answers are read first, the hidden and inactive ones too.
    select(1);
    w->A[1]->setText(QStringLiteral("3"));
    // A9 is neither placed nor selected, yet its 1E400 stops the drop of 3 + 2.
    w->A[9]->setText(QStringLiteral("1E400"));
    placeInput(1, QStringLiteral("2"));
    EXPECT_TRUE(drop(w->T[1], w->Picture4));
    EXPECT_EQ(interaction.messages(), QStringList{"Memory OverFlow."});
    EXPECT_EQ(answer(1), "3");
    // Nothing is recorded either, so the tracker stays as it was: empty.
    EXPECT_EQ(trackerText(), "");
}

TEST_F(DropsTest, SquareRootStartsANewRecord)
{
    select(1);
    w->A[1]->setText(QStringLiteral("100"));
    placeInput(1, QStringLiteral("2"));
    placeInput(2, QStringLiteral("3"));
    placeInput(3, QStringLiteral("16"));
    placeInput(4);
    // These two drops add 2 and 3 to the answer's 100 and build the I1 + I2 record.
    EXPECT_TRUE(drop(w->T[1], w->Picture4));
    EXPECT_TRUE(drop(w->T[2], w->Picture4));
    ASSERT_EQ(trackerText(), "I1 + I2");
    // The tracker discards the I1 + I2 record and begins a new one with I3, while 16 ^ .5 = 4
    // becomes the answer.
    EXPECT_TRUE(drop(w->T[3], w->Picture5));
    EXPECT_EQ(answer(1), "4"); // the answer's own value plays no part
    EXPECT_EQ(trackerText(), "I3 ^.5 ");
    EXPECT_EQ(colour(w->T[3]), DroppedBoxColor);
    // T4 was placed with no value, so its root is 0 and the record restarts again.
    EXPECT_TRUE(drop(w->T[4], w->Picture5));
    EXPECT_EQ(answer(1), "0");
    EXPECT_EQ(trackerText(), "I4 ^.5 ");
}

TEST_F(DropsTest, ResultsUseTheUsersDecimalSeparator)
{
    select(1);
    placeInput(1, QStringLiteral("4"));
    w->A[1]->setText(QStringLiteral("10"));
    // The German default locale uses a comma as decimal separator, so 10 / 4 shows as 2,5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(drop(w->T[1], w->Picture2));
    EXPECT_EQ(answer(1), "2,5");
    // Back in the C locale, the same division is formatted with a point.
    QLocale::setDefault(QLocale::c());
    w->A[1]->setText(QStringLiteral("10"));
    EXPECT_TRUE(drop(w->T[1], w->Picture2));
    EXPECT_EQ(answer(1), "2.5");
}

TEST_F(DropsTest, ADroppedValueLastsUntilTheNextRecalculation)
{
    select(1);
    placeAnswer(2);
    placeInput(1, QStringLiteral("3"));
    placeInput(2, QStringLiteral("5"));
    vortex().setFormula(1, QStringLiteral("I1 * 10"));
    w->A[1]->setText(QStringLiteral("30"));
    w->A[2]->setText(QStringLiteral("1"));
    // The drop overrides the formula's 30 for now: 30 + 5 = 35.
    EXPECT_TRUE(drop(w->T[2], w->Picture4));
    EXPECT_EQ(answer(1), "35");
    // Answer 2 has no formula: its dropped value stays.
    select(2);
    EXPECT_TRUE(drop(w->T[2], w->Picture4));
    EXPECT_EQ(answer(2), "6");
    // Editing T1 recalculates answer 1 from its formula, 4 * 10 = 40, which wipes the dropped 35.
    // Answer 2 keeps its 1 + 5 = 6.
    w->T[1]->setText(QStringLiteral("4"));
    EXPECT_EQ(answer(1), "40");
    EXPECT_EQ(answer(2), "6");
}

TEST_F(DropsTest, ADropWhileBuildingReplacesTheEquation)
{
    select(1);
    placeInput(1, QStringLiteral("7"));
    toggleBuild();
    rightClick(w->T[1]);
    click(w->Picture4);
    ASSERT_EQ(answer(1), "I1 + ");
    // The drop writes the box's 7 over the equation text even though Picture1 multiplies, and
    // build mode stays on.
    EXPECT_TRUE(drop(w->T[1], w->Picture1));
    EXPECT_EQ(answer(1), "7");
    EXPECT_TRUE(building());
}

TEST_F(DropsTest, DiscardingAnInputHidesItZeroesItAndRecalculates)
{
    select(1);
    placeAnswer(2);
    placeInput(1, QStringLiteral("6"));
    placeInput(2, QStringLiteral("4"));
    vortex().setFormula(2, QStringLiteral("I1 + I2"));
    w->T[2]->setText(QStringLiteral("4")); // recalculates: 10
    ASSERT_EQ(answer(2), "10");
    // Colour, tracker and counter are preset so the checks below show that Picture7 leaves them as
    // they were.
    w->T[1]->setProperty("BackColor", uint(DroppedBoxColor));
    tracker()->setText(QStringLiteral("I1"));
    const QString counter = w->Text1->text();
    EXPECT_TRUE(drop(w->T[1], w->Picture7));
    EXPECT_FALSE(w->T[1]->isVisible());
    EXPECT_EQ(w->T[1]->text(), "0");
    // With T1 zeroed, the formula gives 0 + 4 = 4 instead of 10.
    EXPECT_EQ(answer(2), "4");
    EXPECT_EQ(colour(w->T[1]), DroppedBoxColor);
    EXPECT_EQ(trackerText(), "I1");
    EXPECT_EQ(w->Text1->text(), counter);
    EXPECT_TRUE(interaction.calls.isEmpty());
}

TEST_F(DropsTest, DiscardingAnAnswerRecalculatesNothing)
{
    select(1);
    placeAnswer(2);
    placeInput(1, QStringLiteral("6"));
    vortex().setFormula(1, QStringLiteral("A2 + 100"));
    w->A[1]->setText(QStringLiteral("100"));
    w->A[2]->setText(QStringLiteral("5"));
    // Picture7 hides A2 and zeroes it, but answer 1's formula A2 + 100 is not recalculated and
    // still shows 100.
    EXPECT_TRUE(drop(w->A[2], w->Picture7));
    EXPECT_FALSE(w->A[2]->isVisible());
    EXPECT_EQ(answer(2), "0");
    EXPECT_EQ(answer(1), "100");
    // Its selector stays, and its formula still writes into the hidden box.
    EXPECT_TRUE(w->Option[2]->isVisible());
    vortex().setFormula(2, QStringLiteral("I1 * 2"));
    w->T[1]->setText(QStringLiteral("7"));
    // T1's edit recalculates formula 2 as 7 * 2 = 14 and writes it into the hidden box.
    EXPECT_EQ(answer(2), "14");
}

TEST_F(DropsTest, ADiscardedFirstInputMeansNoSaveOnClosing)
{
    int saves = 0;
    // Counts every autosave request raised while the scheme window closes.
    QObject::connect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, [&] { ++saves; });
    placeInput(1, QStringLiteral("3"));
    placeInput(2, QStringLiteral("4"));
    EXPECT_TRUE(drop(w->T[1], w->Picture7));
    CloseSchemeWindow();
    EXPECT_EQ(saves, 0);

    // With T1 shown the close saves.
    OpenSchemeWindow();
    // Reopening makes a new window, so w has to be fetched again.
    w = frmCustom();
    placeInput(1, QStringLiteral("3"));
    // Discarding T2 leaves T1 shown, so this close saves once.
    EXPECT_TRUE(drop(w->T[2], w->Picture7));
    CloseSchemeWindow();
    EXPECT_EQ(saves, 1);
}

TEST_F(DropsTest, OnlyTheSevenPicturesTakeADrop)
{
    select(1);
    placeInput(1, QStringLiteral("6"));
    toggleBuild();
    // Picture8 to Picture10 and the trig pad's first and last items reject the drop, even in build
    // mode.
    for (TwipCommand *p : {w->Picture8, w->Picture9, w->Picture10, w->Picture12[0], w->Picture12[8]})
        EXPECT_FALSE(drop(w->T[1], p)) << p->objectName().toStdString();
    // Neither the equation nor the tracker gains anything.
    EXPECT_EQ(answer(1), "");
    EXPECT_EQ(trackerText(), "");
}

TEST_F(DropsTest, TokensOfTheDroppedBoxes)
{
    EXPECT_EQ(DropToken(w->T[7]), "I7");
    EXPECT_EQ(DropToken(w->T[60]), "I60");
    EXPECT_EQ(DropToken(w->A[3]), "A3");
    EXPECT_EQ(DropToken(w->A[12]), "A12");
}

TEST_F(DropsTest, ClearLabelEmptiesTheTrackerAndMarksItsState)
{
    // The clear label is reached through Shared() rather than through the scheme window.
    TwipCommand *c = Shared().Label19;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), "C");
    EXPECT_EQ(c->toolTip(), "Clear Tracker");
    select(1);
    placeInput(1, QStringLiteral("2"));
    EXPECT_TRUE(drop(w->T[1], w->Picture4));
    // The drop changed the tracker, and that marks the label.
    EXPECT_EQ(c->property("BackColor").toUInt(), TrackerMarkColor);
    // Clicking the label empties the tracker and sets the clear colour.
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_EQ(trackerText(), "");
    EXPECT_EQ(c->property("BackColor").toUInt(), TrackerClearColor);
    // The user's typing is a change of the tracker as well.
    tracker()->setFocus();
    QTest::keyClicks(tracker(), "x");
    EXPECT_EQ(c->property("BackColor").toUInt(), TrackerMarkColor);
}

TEST_F(DropsTest, TheTrackerOutlivesTheScheme)
{
    select(1);
    placeInput(1, QStringLiteral("2"));
    EXPECT_TRUE(drop(w->T[1], w->Picture4));
    CloseSchemeWindow();
    // Delivers pending deleteLater events so the closed window is gone before reopening. The I1
    // therefore comes from a tracker that outlived it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OpenSchemeWindow();
    w = frmCustom();
    EXPECT_EQ(trackerText(), "I1");
}

} // namespace
