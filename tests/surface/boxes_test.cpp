// The scheme's input, answer and label boxes driven as a user drives them: keys,
// right and left clicks, drags, and the popups they open.
#include "schemefixture.h"

#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/boxbase.h"
#include "surface/boxlabels.h"
#include "surface/highlight.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"
#include "common/dragging.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// Fixture for the box tests: the scheme window of SchemeTest, shown and active so that focus, key
// and mouse events reach its boxes, under the C locale so that shown values use a point.
class BoxesTest : public SchemeTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp builds the window, so every value it shows uses "."; TearDown
        // restores the system locale.
        QLocale::setDefault(QLocale::c()); // "." as the decimal point of the shown values
        SchemeTest::SetUp();
        // A fatal failure in the base SetUp may leave w unusable, so stop before touching it.
        if (HasFatalFailure())
            return;
        w->show();
        w->activateWindow();
        // A widget of an inactive window gets no focus from setFocus, so the window is made active
        // explicitly and pending events are processed.
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        SchemeTest::TearDown();
        QLocale::setDefault(QLocale::system());
        // Deliver events queued by the teardown before the next test starts.
        QApplication::processEvents();
    }

    // Places a box as the add commands do and gives it the focus.
    void focusBox(QWidget *box)
    {
        box->show();
        box->setFocus(Qt::OtherFocusReason);
        // Lets the focus change be delivered before the test goes on, so KeyCount and colours
        // already reflect it.
        QApplication::processEvents();
    }
    // Empty when the shared controls have no Text1, so tests can compare without a null check.
    QString equationBox() const { return Shared().Text1 ? Shared().Text1->text() : QString(); }
    // The width a box takes when its text is too long: the text's measured width in twips plus
    // 400.
    static float expectedFit(const QString &text) { return float(TextWidthTwips(text, SchemeMeasureFont()) + 400.0); }
};

// ------------------------------------------------------------------ design values

TEST_F(BoxesTest, DesignValuesOfTheThreeFamilies)
{
    InputBox *t = w->T[7];
    EXPECT_EQ(t->objectName(), "T7");
    EXPECT_EQ(t->number(), 7);
    // A box starts hidden until an add command places it.
    EXPECT_FALSE(t->property("Visible").toBool());
    // Sizes are kept in twips; the widget's pixels follow from them.
    EXPECT_FLOAT_EQ(t->property("Width").toFloat(), 1215);
    EXPECT_FLOAT_EQ(t->property("Height").toFloat(), 375);
    EXPECT_EQ(t->property("Text").toString(), "");
    EXPECT_EQ(t->property("BackColor").toUInt(), 16777215u);
    EXPECT_EQ(t->font().family(), "Arial Narrow");
    EXPECT_DOUBLE_EQ(t->font().pointSizeF(), 9.75);
    EXPECT_EQ(t->toolTip(), "Input 7");
    EXPECT_EQ(t->alignment(), Qt::AlignCenter);
    EXPECT_EQ(t->cursor().shape(), Qt::CrossCursor);

    AnswerBox *a = w->A[3];
    EXPECT_EQ(a->objectName(), "A3");
    EXPECT_EQ(a->property("Text").toString(), "0");
    EXPECT_EQ(a->property("BackColor").toUInt(), 12632319u);
    EXPECT_EQ(a->property("ForeColor").toUInt(), 0x400000u);
    EXPECT_EQ(a->font().family(), "Times New Roman");
    EXPECT_FLOAT_EQ(a->property("Width").toFloat(), 1215);
    EXPECT_EQ(a->toolTip(), "Answer 3");
    EXPECT_EQ(w->A[9]->toolTip(), "Answer 9");
    // The tooltips are kept character for character, with no blank before 10 and above for answers
    // and labels, and the spelling "LabeL 16".
    EXPECT_EQ(w->A[10]->toolTip(), "Answer10");
    EXPECT_EQ(w->A[12]->toolTip(), "Answer12");

    LabelBox *l = w->L[12];
    EXPECT_EQ(l->objectName(), "L12");
    EXPECT_FLOAT_EQ(l->property("Width").toFloat(), 1200);
    EXPECT_FLOAT_EQ(l->property("Height").toFloat(), 345);
    EXPECT_EQ(l->property("BackColor").toUInt(), 16119266u);
    EXPECT_EQ(l->property("ForeColor").toUInt(), 0u);
    // Alignment code 2 is centred, as the justification test shows (Left 0, Right 1, Center 2).
    EXPECT_EQ(l->property("Alignment").toInt(), 2);
    EXPECT_EQ(l->property("BorderStyle").toInt(), 0);
    EXPECT_FALSE(l->property("FontBold").toBool());
    EXPECT_EQ(l->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 8.25);
    EXPECT_EQ(l->toolTip(), "Label 12");
    EXPECT_EQ(w->L[10]->toolTip(), "Label10");
    EXPECT_EQ(w->L[16]->toolTip(), "LabeL 16");
    EXPECT_EQ(w->L[20]->toolTip(), "Label 20");
}

// A twip property stores the float unchanged while the widget moves to its pixel equivalent: 1441
// and 2407 twips land on pixels 96 and 160, a 1215-wide box is 81 pixels and a 1500-wide label
// 100.
TEST_F(BoxesTest, TwipsAreKeptAsWrittenAndTheWidgetFollows)
{
    InputBox *t = w->T[1];
    t->setProperty("Left", 1441.0f);
    t->setProperty("Top", 2407.0f);
    EXPECT_FLOAT_EQ(t->property("Left").toFloat(), 1441);
    EXPECT_FLOAT_EQ(t->property("Top").toFloat(), 2407);
    EXPECT_EQ(t->x(), 96);
    EXPECT_EQ(t->y(), 160);
    EXPECT_EQ(t->width(), 81);
    LabelBox *l = w->L[1];
    l->setProperty("Width", 1500.0f);
    EXPECT_EQ(l->width(), 100);
}

// ------------------------------------------------------------------ input boxes

struct FirstKeyCase {
    // One row of the first-key rule: the text before focus, keys pressed, characters typed, the
    // expected text and how many comma warnings appear.
    const char *name;
    QString before;
    QList<int> keys;       // key codes (0 = end)
    QString typed;         // then these characters
    QString after;
    int commaMessages;
};

// The first key after a box gains focus decides: a character replaces the whole text, a navigation
// or deleting key empties it, Shift alone does nothing; a comma is refused with a message and, as
// the first key, still empties the box.
TEST_F(BoxesTest, FirstKeyRuleTable)
{
    const QList<FirstKeyCase> cases = {
        {"digit replaces", "12", {}, "5", "5", 0},
        {"two digits", "12", {}, "50", "50", 0},
        {"letters kept as typed", "12", {}, "abc", "abc", 0},
        {"arrow empties", "12", {Qt::Key_Left}, "", "", 0},
        {"shift alone keeps", "12", {Qt::Key_Shift}, "", "12", 0},
        {"shift alone, then a digit replaces", "12", {Qt::Key_Shift}, "5", "5", 0},
        {"delete empties", "12", {Qt::Key_Delete}, "", "", 0},
        {"backspace empties", "12", {Qt::Key_Backspace}, "", "", 0},
        {"arrow then digits", "12", {Qt::Key_Home}, "34", "34", 0},
        {"comma first empties and is refused", "12", {}, ",", "", 1},
        {"comma later is refused", "12", {}, "3,4", "34", 1},
    };
    for (const FirstKeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row counts only its own messages.
        interaction.calls.clear();
        InputBox *t = w->T[5];
        // Focusing T6 first makes T5's focus a fresh gain, so KeyCount is reset for every row.
        w->T[6]->show();
        focusBox(w->T[6]); // another box had the focus
        t->setText(c.before);
        focusBox(t);
        // KeyCount 0 means the next key is the first since the box got focus.
        EXPECT_EQ(w->KeyCount, 0);
        for (int key : c.keys)
            QTest::keyClick(t, Qt::Key(key));
        QTest::keyClicks(t, c.typed);
        EXPECT_EQ(t->text(), c.after);
        EXPECT_EQ(interaction.messages().count("Do not use a comma"), c.commaMessages);
        // Every message the box shows carries the program's title.
        for (const auto &call : interaction.callsOf("message"))
            EXPECT_EQ(call.title, "Tallory");
    }
}

// KeyCount counts keys since the box gained focus; staying in the box keeps counting, while
// focusing a box of any family resets it.
TEST_F(BoxesTest, LeavingTheBoxStartsTheFirstKeyRuleAgain)
{
    InputBox *t = w->T[1];
    focusBox(t);
    QTest::keyClicks(t, "12");
    EXPECT_GT(w->KeyCount, 0);
    // A further click in the box that has the focus does not reset the count.
    QTest::mouseClick(t, Qt::RightButton);
    QTest::keyClicks(t, "3");
    EXPECT_EQ(t->text(), "123");
    // To another box and back: the next key empties the box again.
    for (QWidget *other : std::initializer_list<QWidget *>{w->A[1], w->L[1], w->T[2]}) {
        other->show();
        // The right click moves focus to the other box, which drops the count to zero.
        QTest::mouseClick(other, Qt::RightButton);
        // The answer box's right click opens a popup; clearing keeps each pass's record to itself.
        interaction.calls.clear();
        EXPECT_EQ(w->KeyCount, 0) << other->objectName().toStdString();
        QTest::mouseClick(t, Qt::RightButton);
        EXPECT_TRUE(t->hasFocus());
        // Back in T1 the first key replaces again: "7", not "1237".
        QTest::keyClicks(t, "7");
        EXPECT_EQ(t->text(), "7") << other->objectName().toStdString();
        QTest::keyClicks(t, "1");
        EXPECT_EQ(t->text(), "71");
    }
}

// Focus lost to a popup or to window activation is no real leave, so KeyCount stays and typing
// appends; a mouse focus change resets it. Labels apply the same rule to their new-label colour.
TEST_F(BoxesTest, AMessageOrMenuOverTheBoxIsNoLossOfFocus)
{
    InputBox *t = w->T[1];
    focusBox(t);
    QTest::keyClicks(t, "12");
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // Events are sent by hand so the focus reason can be chosen.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(t, &out);
        EXPECT_NE(w->KeyCount, 0);
    }
    QTest::keyClicks(t, "3");
    EXPECT_EQ(t->text(), "123");
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(t, &out);
    EXPECT_EQ(w->KeyCount, 0);

    LabelBox *l = w->L[1];
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(l, &popup);
    // A popup focus-out keeps the new label's colour; only a real focus loss turns it white
    // (16777215).
    EXPECT_EQ(l->BackColor(), NewLabelColor);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(l, &tab);
    EXPECT_EQ(l->BackColor(), 16777215u);
}

// KeyCount must not wrap to zero: at 32767, the largest 16-bit signed value, one more key must
// keep it non-zero, or the next key would empty the box again.
TEST_F(BoxesTest, KeyCountStaysAboveZeroAtItsTop)
{
    InputBox *t = w->T[1];
    focusBox(t);
    QTest::keyClicks(t, "1");
    w->KeyCount = 32767;
    QTest::keyClicks(t, "2");
    EXPECT_NE(w->KeyCount, 0);
    EXPECT_EQ(t->text(), "12");
}

TEST_F(BoxesTest, TypingIntoAnInputRecalculatesTwiceOnTheFirstKey)
{
    // A2 = A2 + 1 counts the evaluations: each Solve adds 2 (two passes).
    vortex().setFormula(1, "I1 * 1");
    vortex().setFormula(2, "A2 + 1");
    w->A[2]->setText("0");
    InputBox *t = w->T[1];
    t->setText("9"); // one Solve
    EXPECT_EQ(w->A[2]->text(), "2");
    focusBox(t);
    QTest::keyClicks(t, "4"); // emptied (Solve), then typed (Solve)
    // Two solves of two passes each take A2 from 2 to 6, while A1 = I1 * 1 shows the typed 4.
    EXPECT_EQ(w->A[2]->text(), "6");
    EXPECT_EQ(w->A[1]->text(), "4");
    QTest::keyClick(t, Qt::Key_Right); // an arrow changes nothing: no Solve
    EXPECT_EQ(w->A[2]->text(), "6");
}

// Writing the same text from code still solves: A1 = A1 + 1 rises by 2 each time, through setText
// and through the Text property alike.
TEST_F(BoxesTest, WritingTheSameTextFromCodeStillRecalculates)
{
    vortex().setFormula(1, "A1 + 1");
    w->A[1]->setText("0");
    w->T[1]->setText("0");
    EXPECT_EQ(w->A[1]->text(), "2");
    w->T[1]->setText("0");
    EXPECT_EQ(w->A[1]->text(), "4");
    w->T[1]->setProperty("Text", "0");
    EXPECT_EQ(w->A[1]->text(), "6");
}

// family picks the box type; length is how many "W"s are written.
struct WidenCase {
    int family; // 0 input, 1 answer, 2 label
    int length;
    bool widens;
};

// A box widens only when its text is longer than its family's limit: inputs past 12 characters,
// answers past 13, labels past 15; it then takes the measured text plus 400 twips, otherwise it
// keeps its design width.
TEST_F(BoxesTest, WideningThresholds)
{
    const QList<WidenCase> cases = {
        {0, 12, false}, {0, 13, true}, {1, 13, false}, {1, 14, true}, {2, 15, false}, {2, 16, true},
    };
    for (const WidenCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " length " << c.length);
        QWidget *box = c.family == 0 ? static_cast<QWidget *>(w->T[3])
                       : c.family == 1 ? static_cast<QWidget *>(w->A[3])
                                       : static_cast<QWidget *>(w->L[3]);
        const float design = c.family == 2 ? 1200 : 1215;
        // Reset to the design width on each row so an earlier widening does not carry over.
        box->setProperty("Width", design);
        const QString text = QString("W").repeated(c.length);
        box->setProperty("Text", text);
        const float width = box->property("Width").toFloat();
        if (c.widens)
            EXPECT_FLOAT_EQ(width, expectedFit(text));
        else
            EXPECT_FLOAT_EQ(width, design);
    }
}

// While the text is past the limit the width follows it both ways (14, then 13 characters); back
// at 12 characters the box keeps its last width instead of returning to 1215.
TEST_F(BoxesTest, WidthFollowsLongTextAndStaysWhenShort)
{
    InputBox *t = w->T[1];
    focusBox(t);
    QTest::keyClicks(t, "12345678901234");
    EXPECT_FLOAT_EQ(t->Width(), expectedFit("12345678901234"));
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_FLOAT_EQ(t->Width(), expectedFit("1234567890123"));
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_FLOAT_EQ(t->Width(), expectedFit("1234567890123"));
    EXPECT_LT(expectedFit("1234567890123"), expectedFit("12345678901234"));
}

// A multi-line label is fitted to its widest line, not to the whole text.
TEST_F(BoxesTest, FitBoxWidthMeasuresTheWidestLine)
{
    LabelBox *l = w->L[2];
    l->setText("short\nthe much longer line");
    EXPECT_FLOAT_EQ(l->Width(), expectedFit("the much longer line"));
    EXPECT_GT(TextWidthTwips("the much longer line", SchemeMeasureFont()), TextWidthTwips("short", SchemeMeasureFont()));
}

// ------------------------------------------------------------------ answer boxes

TEST_F(BoxesTest, TypingAFormulaStoresItUpperCaseAndEnterEvaluates)
{
    w->T[1]->setText("2");
    w->T[2]->setText("5");
    AnswerBox *a = w->A[1];
    a->setText("");
    focusBox(a);
    QTest::keyClicks(a, "i1 + i2");
    EXPECT_EQ(a->text(), "I1 + I2");
    EXPECT_EQ(vortex().formula(1), "I1 + I2");
    EXPECT_EQ(equationBox(), "I1 + I"); // one key behind
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(a->text(), "7");
    EXPECT_EQ(vortex().formula(1), "I1 + I2");
    EXPECT_EQ(equationBox(), "2 + 5");
}

// Unlike inputs, the first key into an answer box appends: "0" becomes "05", and that text becomes
// the formula.
TEST_F(BoxesTest, AnswerBoxesHaveNoFirstKeyRule)
{
    AnswerBox *a = w->A[2];
    focusBox(a);
    // Cursor to the end without selecting, so the key appends.
    a->end(false);
    QTest::keyClicks(a, "5");
    EXPECT_EQ(a->text(), "05");
    EXPECT_EQ(vortex().formula(2), "05");
}

// Answers refuse a comma with the same titled message, and the formula keeps the text typed before
// it.
TEST_F(BoxesTest, AnswerRefusesACommaAndKeepsFormula)
{
    AnswerBox *a = w->A[1];
    a->setText("");
    focusBox(a);
    QTest::keyClicks(a, "12");
    QTest::keyClicks(a, ",");
    EXPECT_EQ(a->text(), "12");
    EXPECT_EQ(vortex().formula(1), "12");
    EXPECT_EQ(interaction.messages(), QStringList{"Do not use a comma"});
    EXPECT_EQ(interaction.callsOf("message").first().title, "Tallory");
}

TEST_F(BoxesTest, ShortTypedValueStaysLongOneIsEvaluated)
{
    AnswerBox *a = w->A[1];
    a->setText("");
    focusBox(a);
    QTest::keyClicks(a, "7");
    w->T[1]->setText("1"); // Solve: a two-character formula is not recalculated
    EXPECT_EQ(a->text(), "7");
    a->setText("");
    QTest::keyClicks(a, "125");
    w->T[1]->setText("2");
    // "125" is longer than two characters, so it is evaluated, and a number evaluates to itself.
    EXPECT_EQ(a->text(), "125");
    EXPECT_EQ(vortex().formula(1), "125");
}

// Without Return the formula typed so far is still stored, so the next input change evaluates it:
// I1 * 3 with I1 = 4 gives 12.
TEST_F(BoxesTest, TypedFormulaWithoutEnterIsRecalculatedByAnInputChange)
{
    AnswerBox *a = w->A[1];
    a->setText("");
    focusBox(a);
    QTest::keyClicks(a, "i1 * 3");
    w->T[1]->setText("4");
    EXPECT_EQ(a->text(), "12");
}

// F1 evaluates the stored formula and F2 shows it; with no formula F1 gives *ERR-?.
// QLineEdit::setText skips the input box's own setText, so no Solve runs and A4 changes only by
// the keys.
TEST_F(BoxesTest, F1EvaluatesAndF2ShowsTheFormula)
{
    AnswerBox *a = w->A[4];
    focusBox(a);
    QTest::keyClick(a, Qt::Key_F1);
    EXPECT_EQ(a->text(), "*ERR-?");
    vortex().setFormula(4, "I1 + 1");
    w->T[1]->QLineEdit::setText("3");
    QTest::keyClick(a, Qt::Key_F2);
    EXPECT_EQ(a->text(), "I1 + 1");
    QTest::keyClick(a, Qt::Key_F1);
    EXPECT_EQ(a->text(), "4");
    vortex().setFormula(4, "");
    QTest::keyClick(a, Qt::Key_F2);
    EXPECT_EQ(a->text(), "");
}

// Backspace and paste count as typed text and store the new formula, the paste without
// upper-casing; Delete edits the box but leaves the formula. Text1 trails a key behind, so after
// Backspace it still shows the earlier formula.
TEST_F(BoxesTest, BackspaceAndPasteAreTypedCharactersDeleteIsNot)
{
    AnswerBox *a = w->A[6];
    a->setText("");
    focusBox(a);
    QTest::keyClicks(a, "i1 * 2");
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "I1 * ");
    EXPECT_EQ(vortex().formula(6), "I1 * ");
    EXPECT_EQ(equationBox(), "I1 * 2");
    QApplication::clipboard()->setText("i4");
    QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(a->text(), "I1 * i4"); // a paste is not converted
    EXPECT_EQ(vortex().formula(6), "I1 * i4");
    QTest::keyClick(a, Qt::Key_Home);
    QTest::keyClick(a, Qt::Key_Delete);
    EXPECT_EQ(a->text(), "1 * i4");
    EXPECT_EQ(vortex().formula(6), "I1 * i4"); // Delete types no character
}

// 1E400 is beyond the range of a double; evaluating a formula that reads it, by F1 or by
// Re-Calculate, shows Invalid Data Entry and keeps the shown value.
TEST_F(BoxesTest, F1WithABoxValueBeyondRangeReportsInvalidDataEntry)
{
    // Skip the input box's setText so that no Solve runs yet.
    w->T[1]->QLineEdit::setText("1E400");
    vortex().setFormula(3, "I1 + 1");
    AnswerBox *a = w->A[3];
    a->setText("5");
    focusBox(a);
    QTest::keyClick(a, Qt::Key_F1);
    EXPECT_EQ(interaction.messages(), QStringList{"Invalid Data Entry"});
    EXPECT_EQ(a->text(), "5");
    interaction.popupChoices = {"Re-Calculate"};
    QTest::mouseClick(a, Qt::RightButton);
    EXPECT_EQ(interaction.messages(), (QStringList{"Invalid Data Entry", "Invalid Data Entry"}));
    EXPECT_EQ(a->text(), "5");
}

// On Return the failure message quotes the formula, the box is left empty, and the formula stays
// stored.
TEST_F(BoxesTest, EnterWithABoxValueBeyondRangeReportsInvalidEntry)
{
    w->T[1]->setText("1E400");
    AnswerBox *a = w->A[1];
    a->setText("");
    focusBox(a);
    QTest::keyClicks(a, "I1 + 1");
    QTest::keyClick(a, Qt::Key_Return);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.messages().first(), "Invalid Entry:   I1 + 1");
    EXPECT_EQ(a->text(), "");
    EXPECT_EQ(vortex().formula(1), "I1 + 1");
}

// A right press focuses an answer box and opens its own popup, named after the box, with these
// four items.
TEST_F(BoxesTest, RightPressOpensTheAnswerPopup)
{
    AnswerBox *a = w->A[3];
    a->show();
    QTest::mouseClick(a, Qt::RightButton);
    EXPECT_TRUE(a->hasFocus());
    const auto popups = interaction.callsOf("popup");
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups.first().text, "mnuA3Digits");
    EXPECT_EQ(popups.first().items,
              (QStringList{"2 Decimal Places", "4 Decimal Places", "Re-Calculate", "Formula Data"}));
}

// The shown text, the item chosen, the stored formula and the text expected afterwards.
struct PopupCase {
    QString shown;
    QString item;
    QString formula;
    QString after;
};

// The decimal items round the shown value and leave short or non-numeric values as they are;
// Re-Calculate evaluates only a formula longer than two characters, so with I1 = 3 "I1" leaves 9
// shown and "I1 * 2" gives 6.
TEST_F(BoxesTest, AnswerPopupItemsTable)
{
    const QList<PopupCase> cases = {
        {"1.23456", "2 Decimal Places", "", "1.23"},
        {"1.23456", "4 Decimal Places", "", "1.2346"},
        {"2.5", "2 Decimal Places", "", "2.5"},
        {"-1.005", "2 Decimal Places", "", "-1.01"},
        {"*ERR-?", "2 Decimal Places", "", "*ERR-?"},
        {"*ERR-?", "4 Decimal Places", "", "*ERR-?"},
        {"", "2 Decimal Places", "", ""},
        {"9", "Re-Calculate", "", "9"},
        {"9", "Re-Calculate", "I1", "9"},
        {"9", "Re-Calculate", "I1 * 2", "6"},
    };
    w->T[1]->QLineEdit::setText("3");
    AnswerBox *a = w->A[5];
    a->show();
    for (const PopupCase &c : cases) {
        SCOPED_TRACE((c.shown + " / " + c.item).toStdString());
        vortex().setFormula(5, c.formula);
        a->setText(c.shown);
        interaction.popupChoices = {c.item};
        QTest::mouseClick(a, Qt::RightButton);
        EXPECT_EQ(a->text(), c.after);
        // No popup item changes the stored formula.
        EXPECT_EQ(vortex().formula(5), c.formula);
    }
}

// The rounding items of each answer and the label Border item work when triggered directly once
// the window is built; Border acts only on the label that LabelMenuIndex names.
TEST_F(BoxesTest, WindowMenusAreWiredOnceTheWindowIsBuilt)
{
    w->A[3]->setText("2.71828");
    w->mnuD2[3]->trigger();
    EXPECT_EQ(w->A[3]->text(), "2.72");
    w->L[4]->setText("Note");
    w->LabelMenuIndex = 4;
    w->mnuBorder->setChecked(false);
    w->mnuBorder->trigger();
    EXPECT_EQ(w->L[4]->BorderStyle(), 1);
    EXPECT_EQ(w->L[5]->BorderStyle(), 0);
}

// Formula Data only emits formulaDataRequested with the box number.
TEST_F(BoxesTest, FormulaDataItemCallsTheHookWithTheAnswerNumber)
{
    QList<int> opened;
    QObject::connect(&SchemeNotices(), &SchemeNotifier::formulaDataRequested, [&opened](int n) { opened << n; });
    AnswerBox *a = w->A[3];
    a->show();
    interaction.popupChoices = {"Formula Data"};
    QTest::mouseClick(a, Qt::RightButton);
    EXPECT_EQ(opened, QList<int>{3});
}

// In build mode (Check3) a right press only focuses the answer box; the popup comes back once
// build mode is left.
TEST_F(BoxesTest, BuildModeRightPressOnlyFocuses)
{
    w->Check3->setChecked(true);
    AnswerBox *a = w->A[2];
    a->show();
    QTest::mouseClick(a, Qt::RightButton);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_TRUE(interaction.callsOf("popup").isEmpty());
    w->Check3->setChecked(false);
    QTest::mouseClick(a, Qt::RightButton);
    EXPECT_EQ(interaction.callsOf("popup").size(), 1);
}

// Return evaluates the edited answer alone: A2 = A1 + 1 keeps 0 until the next Solve from an
// input, which gives 11.
TEST_F(BoxesTest, EnteringAFormulaDoesNotUpdateAnswersThatUseIt)
{
    vortex().setFormula(2, "A1 + 1");
    w->A[2]->setText("0");
    AnswerBox *a = w->A[1];
    a->setText("");
    focusBox(a);
    QTest::keyClicks(a, "5 + 5");
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(a->text(), "10");
    EXPECT_EQ(w->A[2]->text(), "0");
    w->T[1]->setText("1");
    EXPECT_EQ(w->A[2]->text(), "11");
}

// ------------------------------------------------------------------ mouse and drag

TEST_F(BoxesTest, LeftPressThatMovesStartsADragOfTheBox)
{
    // A left press followed by a move past the start-drag distance hands a QDrag to the drag
    // runner, carrying the box's object name under BoxDragMimeType with the box as its source.
    QStringList dragged;
    QList<QObject *> sources;
    // Records each drag the boxes start.
    SetBoxDragRunner([&](QDrag *drag) {
        dragged << QString::fromUtf8(drag->mimeData()->data(BoxDragMimeType));
        sources << drag->source();
    });
    for (QWidget *box : std::initializer_list<QWidget *>{w->T[4], w->A[2]}) {
        box->show();
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        // Two pixels past the start-drag distance, so the move certainly counts as a drag.
        QTest::mouseMove(box, QPoint(5 + QApplication::startDragDistance() + 2, 6));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5 + QApplication::startDragDistance() + 2, 6));
    }
    EXPECT_EQ(dragged, (QStringList{"T4", "A2"}));
    EXPECT_FALSE(w->T[4]->hasFocus()); // only the drop gives the focus
    EXPECT_EQ(sources, (QList<QObject *>{w->T[4], w->A[2]}));
}

// The dragged outline is the box's picture, held by the point the mouse grabbed.
TEST_F(BoxesTest, TheDragHoldsTheBoxByTheGrabbedPoint)
{
    QPoint hotSpot;
    QSize outline;
    SetBoxDragRunner([&](QDrag *drag) {
        hotSpot = drag->hotSpot();
        outline = drag->pixmap().size();
    });
    for (QWidget *box : std::initializer_list<QWidget *>{w->T[4], w->A[2]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->show();
        // A point away from the origin and the centre, so a hot spot taken from either would fail.
        const QPoint grabbed(box->width() - 7, box->height() / 2 + 1);
        hotSpot = QPoint(-1, -1);
        QTest::mousePress(box, Qt::LeftButton, {}, grabbed);
        QTest::mouseMove(box, grabbed + QPoint(QApplication::startDragDistance() + 2, 1));
        QTest::mouseRelease(box, Qt::LeftButton, {}, grabbed + QPoint(QApplication::startDragDistance() + 2, 1));
        EXPECT_EQ(hotSpot, grabbed);
        EXPECT_EQ(outline, box->size());
    }
}

// A press that ends without moving gives focus only on release, because until then it may still
// become a drag; middle presses focus too, and a left click opens no popup on an answer box.
TEST_F(BoxesTest, LeftClickWithoutMoveFocusesWithoutDrag)
{
    int drags = 0;
    SetBoxDragRunner([&](QDrag *) { ++drags; });
    w->T[1]->show();
    w->T[2]->show();
    focusBox(w->T[2]);
    QTest::mousePress(w->T[1], Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(w->T[2]->hasFocus()); // a left press may still become a drag
    QTest::mouseRelease(w->T[1], Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(drags, 0);
    EXPECT_TRUE(w->T[1]->hasFocus());
    w->A[1]->show();
    QTest::mouseClick(w->A[1], Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(w->A[1]->hasFocus());
    EXPECT_TRUE(interaction.callsOf("popup").isEmpty());
    // Middle press focuses too.
    QTest::mouseClick(w->T[2], Qt::MiddleButton);
    EXPECT_TRUE(w->T[2]->hasFocus());
}

// dropBox takes the drop point in twips and places the box on the grid: (3000, 3000) puts it at
// Left 1800, Top 2520, and the drop gives it the focus.
TEST_F(BoxesTest, DraggedBoxLandsOnTheGridWhereTheDropMethodPutsIt)
{
    QWidget *dropped = nullptr;
    SetBoxDragRunner([&](QDrag *drag) { dropped = qobject_cast<QWidget *>(drag->source()); });
    InputBox *t = w->T[1];
    t->show();
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(3, 3));
    // No release: the runner is called as soon as the move starts the drag.
    QTest::mouseMove(t, QPoint(40, 3));
    ASSERT_EQ(dropped, t);
    w->dropBox(dropped, 3000, 3000);
    EXPECT_FLOAT_EQ(t->Top(), 2520);
    EXPECT_FLOAT_EQ(t->Left(), 1800);
    EXPECT_TRUE(t->hasFocus());
}

// No box takes drops, so a box-drag payload sent straight at a box's text area changes no text.
TEST_F(BoxesTest, NothingIsDroppedIntoABoxText)
{
    w->T[2]->setText("5");
    w->A[2]->setText("7");
    w->L[2]->setText("Note");
    for (QWidget *target : std::initializer_list<QWidget *>{w->T[2], w->A[2], w->L[2]->viewport()}) {
        SCOPED_TRACE(target->objectName().toStdString());
        EXPECT_FALSE(target->acceptDrops());
        QMimeData mime;
        mime.setData(BoxDragMimeType, "T1");
        mime.setText("T1");
        // The events are sent directly, past acceptDrops, to check that the box itself ignores
        // them.
        QDragEnterEvent enter(QPoint(3, 3), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(3, 3), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    }
    EXPECT_FALSE(w->L[2]->acceptDrops());
    EXPECT_EQ(w->T[2]->text(), "5");
    EXPECT_EQ(w->A[2]->text(), "7");
    EXPECT_EQ(w->L[2]->text(), "Note");
}

// clicked carries the box number. Input boxes raise it on a right click, not a left one; answer
// boxes raise it only in build mode, where their popup is not shown.
TEST_F(BoxesTest, RightClickRaisesTheBuildModeClick)
{
    QList<int> clicks;
    QObject::connect(w->T[9], &InputBox::clicked, [&](int n) { clicks << n; });
    QObject::connect(w->A[4], &AnswerBox::clicked, [&](int n) { clicks << 100 + n; });
    w->T[9]->show();
    w->A[4]->show();
    QTest::mouseClick(w->T[9], Qt::RightButton);
    QTest::mouseClick(w->T[9], Qt::LeftButton);
    QTest::mouseClick(w->A[4], Qt::RightButton); // opens the popup instead
    EXPECT_EQ(clicks, (QList<int>{9}));
    w->Check3->setChecked(true);
    QTest::mouseClick(w->A[4], Qt::RightButton);
    QTest::mouseClick(w->T[9], Qt::RightButton);
    EXPECT_EQ(clicks, (QList<int>{9, 104, 9}));
    EXPECT_EQ(interaction.callsOf("popup").size(), 1);
}

// Opens the context menu of a widget as the toolkit would, and reports whether any
// menu came up (closing it at once so that nothing blocks).
static bool ContextMenuShows(QWidget *target)
{
    bool shown = false;
    // A zero-interval timer fires inside any menu loop the events start, so a shown menu is seen
    // and closed instead of blocking.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            shown = true;
            popup->close();
        }
    });
    closer.start();
    // Both a mouse and a keyboard request, since either one may bring up the edit menu.
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(target, &mouse);
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(target, &keyboard);
    QApplication::processEvents();
    closer.stop();
    // A popup still open after the events also counts as shown.
    return shown || QApplication::activePopupWidget();
}

// No box, nor the label's viewport, opens the toolkit's edit menu, also after each justification
// change.
TEST_F(BoxesTest, NoBoxEverShowsTheEditMenu)
{
    w->T[1]->show();
    w->A[1]->show();
    w->L[1]->show();
    EXPECT_FALSE(ContextMenuShows(w->T[1]));
    EXPECT_FALSE(ContextMenuShows(w->A[1]));
    EXPECT_FALSE(ContextMenuShows(w->L[1]));
    EXPECT_FALSE(ContextMenuShows(w->L[1]->viewport()));
    // After each justification change too.
    for (const QString &item : {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")}) {
        interaction.popupChoices = {item};
        QTest::mouseClick(w->L[1]->viewport(), Qt::RightButton);
        EXPECT_FALSE(ContextMenuShows(w->L[1]->viewport())) << item.toStdString();
        EXPECT_FALSE(ContextMenuShows(w->L[1])) << item.toStdString();
    }
    // Center was chosen last, code 2.
    EXPECT_EQ(w->L[1]->Alignment(), 2);
    // A right click shows only the program's own popups.
    interaction.calls.clear();
    QTest::mouseClick(w->A[1], Qt::RightButton);
    // The input box's right click opens no popup; only the answer's own menu is recorded.
    QTest::mouseClick(w->T[1], Qt::RightButton);
    const auto popups = interaction.callsOf("popup");
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups.first().text, "mnuA1Digits");
}

// ------------------------------------------------------------------ label boxes

TEST_F(BoxesTest, EnterMakesALabelTallerAndDeletingLinesDoesNot)
{
    LabelBox *l = w->L[1];
    focusBox(l);
    QTest::keyClicks(l, "a");
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(l, Qt::Key_Return);
        EXPECT_EQ(l->text(), "a" + QString("\n").repeated(i + 1));
    }
    QTest::keyClick(l, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(l->Height(), 345 + 800);
    EXPECT_EQ(l->text(), "a\n\n\n\n");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(l, Qt::Key_Backspace);
    EXPECT_EQ(l->text(), "a");
    EXPECT_FLOAT_EQ(l->Height(), 1145);
    // A text written from code keeps the height.
    l->setText("x\ny\nz");
    EXPECT_FLOAT_EQ(l->Height(), 1145);
}

// A label shows NewLabelColor while new and turns white at its first real loss of focus; any other
// colour is kept.
TEST_F(BoxesTest, NewLabelTurnsWhiteAtItsFirstLossOfFocusOnly)
{
    LabelBox *l = w->L[1];
    focusBox(l);
    EXPECT_EQ(l->BackColor(), NewLabelColor);
    focusBox(w->T[1]);
    EXPECT_EQ(l->BackColor(), 16777215u);
    // Any other colour stays.
    l->setBackColor(8454143);
    focusBox(l);
    focusBox(w->T[1]);
    EXPECT_EQ(l->BackColor(), 8454143u);
    // A loaded label with no focus since keeps what it was given.
    w->L[2]->setBackColor(GraphicalLabelColor);
    focusBox(w->T[2]);
    EXPECT_EQ(w->L[2]->BackColor(), GraphicalLabelColor);
}

// A label keeps 1200 up to 15 characters, then follows its text, and back at the limit it keeps
// the last fitted width, as inputs do.
TEST_F(BoxesTest, LabelWidthFollowsPastFifteenCharacters)
{
    LabelBox *l = w->L[1];
    focusBox(l);
    QTest::keyClicks(l, "123456789012345");
    EXPECT_FLOAT_EQ(l->Width(), 1200);
    QTest::keyClicks(l, "6");
    EXPECT_FLOAT_EQ(l->Width(), expectedFit("1234567890123456"));
    QTest::keyClicks(l, "7");
    EXPECT_FLOAT_EQ(l->Width(), expectedFit("12345678901234567"));
    QTest::keyClick(l, Qt::Key_Backspace);
    EXPECT_FLOAT_EQ(l->Width(), expectedFit("1234567890123456"));
    QTest::keyClick(l, Qt::Key_Backspace);
    EXPECT_FLOAT_EQ(l->Width(), expectedFit("1234567890123456"));
}

// Typing stops at 195 characters, and Return adds no line once the limit is reached.
TEST_F(BoxesTest, LabelTypingStopsAt195Characters)
{
    LabelBox *l = w->L[1];
    focusBox(l);
    QTest::keyClicks(l, QString("x").repeated(200));
    EXPECT_EQ(l->text().size(), 195);
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(l->textLength(), 195);
}

// The label state set before the right press and the expected menu as menuSnapshot writes it.
struct LabelMenuCase {
    int alignment;
    int border;
    bool bold;
    bool graphical;
    QStringList snapshot;
};

// The label popup mirrors the label: the current justification item is disabled, and Border, Font
// Bold and Graphical are checked when set, Graphical meaning the GraphicalLabelColor back colour.
// The press records the label's number in LabelMenuIndex and focuses it.
TEST_F(BoxesTest, LabelPopupShowsTheBoxState)
{
    const QList<LabelMenuCase> cases = {
        {2, 0, false, false,
         {">Justification", "  Left", "  Center (disabled)", "  Right", "Border", "Font Bold", "Graphical"}},
        {0, 1, false, false,
         {">Justification", "  Left (disabled)", "  Center", "  Right", "Border [x]", "Font Bold", "Graphical"}},
        {1, 0, true, true,
         {">Justification", "  Left", "  Center", "  Right (disabled)", "Border", "Font Bold [x]", "Graphical [x]"}},
    };
    LabelBox *l = w->L[7];
    l->show();
    for (const LabelMenuCase &c : cases) {
        SCOPED_TRACE(c.snapshot.join("|").toStdString());
        l->setAlignmentCode(c.alignment);
        l->setBorderStyle(c.border);
        l->setFontBold(c.bold);
        l->setBackColor(c.graphical ? GraphicalLabelColor : 16777215u);
        interaction.calls.clear();
        QTest::mouseClick(l->viewport(), Qt::RightButton);
        const auto popups = interaction.callsOf("popup");
        ASSERT_EQ(popups.size(), 1);
        EXPECT_EQ(popups.first().text, "mnuLabels");
        EXPECT_EQ(popups.first().items, c.snapshot);
        EXPECT_EQ(w->LabelMenuIndex, 7);
        EXPECT_TRUE(l->hasFocus());
    }
}

// Each justification item changes only the alignment code and the document's horizontal alignment,
// keeping text, position, border, bold and colour.
TEST_F(BoxesTest, JustificationItemsKeepEverythingElse)
{
    LabelBox *l = w->L[3];
    l->show();
    l->setText("Total");
    l->setLeft(2000);
    l->setBorderStyle(1);
    l->setFontBold(true);
    l->setBackColor(GraphicalLabelColor);
    const struct {
        const char *item;
        int alignment;
        Qt::Alignment qt;
    } steps[] = {{"Left", 0, Qt::AlignLeft}, {"Right", 1, Qt::AlignRight}, {"Center", 2, Qt::AlignHCenter}};
    for (const auto &s : steps) {
        interaction.popupChoices = {s.item};
        QTest::mouseClick(l->viewport(), Qt::RightButton);
        EXPECT_EQ(l->Alignment(), s.alignment) << s.item;
        EXPECT_EQ(l->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, s.qt);
        EXPECT_EQ(l->text(), "Total");
        EXPECT_FLOAT_EQ(l->Left(), 2000);
        EXPECT_EQ(l->BorderStyle(), 1);
        EXPECT_TRUE(l->FontBold());
        EXPECT_EQ(l->BackColor(), GraphicalLabelColor);
    }
    // The item of the current alignment cannot be chosen.
    interaction.popupChoices = {"Center"};
    QTest::mouseClick(l->viewport(), Qt::RightButton);
    EXPECT_EQ(l->Alignment(), 2);
    EXPECT_TRUE(interaction.callsOf("popup").last().items.contains("  Center (disabled)"));
}

// Bold on a label of exactly 15 characters sets its width to 1500, which stays when bold is taken
// off; a 16-character label, already fitted, keeps its width both ways.
TEST_F(BoxesTest, FontBoldWidthRule)
{
    for (int length : {15, 16}) {
        LabelBox *l = w->L[length == 15 ? 4 : 5];
        l->show();
        l->setText(QString("b").repeated(length));
        const float before = l->Width();
        interaction.popupChoices = {"Font Bold"};
        QTest::mouseClick(l->viewport(), Qt::RightButton);
        EXPECT_TRUE(l->FontBold());
        EXPECT_FLOAT_EQ(l->Width(), length == 15 ? 1500 : before) << length;
        interaction.popupChoices = {"Font Bold"};
        QTest::mouseClick(l->viewport(), Qt::RightButton);
        EXPECT_FALSE(l->FontBold());
        EXPECT_FLOAT_EQ(l->Width(), length == 15 ? 1500 : before);
    }
}

// Graphical on sets the graphical colour, border 1, bold and width 1500; Border then toggles the
// border alone; Graphical off restores white and clears border and bold, while the width stays
// 1500.
TEST_F(BoxesTest, GraphicalOnBorderOffGraphicalOff)
{
    LabelBox *l = w->L[6];
    l->show();
    l->setText("Cost");
    auto choose = [&](const char *item) {
        interaction.popupChoices = {item};
        QTest::mouseClick(l->viewport(), Qt::RightButton);
    };
    choose("Graphical");
    EXPECT_EQ(l->BackColor(), GraphicalLabelColor);
    EXPECT_EQ(l->BorderStyle(), 1);
    EXPECT_TRUE(l->FontBold());
    EXPECT_FLOAT_EQ(l->Width(), 1500);
    choose("Border");
    EXPECT_EQ(l->BorderStyle(), 0);
    EXPECT_EQ(l->BackColor(), GraphicalLabelColor);
    choose("Graphical");
    EXPECT_EQ(l->BackColor(), 16777215u);
    EXPECT_EQ(l->BorderStyle(), 0);
    EXPECT_FALSE(l->FontBold());
    EXPECT_FLOAT_EQ(l->Width(), 1500);
    // Turning graphical off also whitens a grouped label.
    l->setBackColor(8454143);
    choose("Graphical");
    choose("Graphical");
    EXPECT_EQ(l->BackColor(), 16777215u);
    // Bold set on its own goes with graphical off as well.
    choose("Font Bold");
    choose("Graphical");
    choose("Graphical");
    EXPECT_FALSE(l->FontBold());
}

// A label position relative to the discard zone's corner and whether a click discards it.
struct DiscardCase {
    float dx;  // Left - (Picture7.Left - 600)
    float dy;  // Top - Picture7.Top
    bool discarded;
};

// A click with any button hides and empties a label whose Left is past Picture7's Left minus 600
// and whose Top is past Picture7's Top, both strictly; a label on either edge stays.
TEST_F(BoxesTest, DiscardZoneEdgesAreStrict)
{
    const QList<DiscardCase> cases = {
        {0, 1, false}, {1, 1, true}, {0.5f, 0.5f, true}, {1, 0, false}, {-1, 500, false},
        {3000, -1, false}, {3000, 3000, true},
    };
    const float picLeft = w->Picture7->property("Left").toFloat();
    const float picTop = w->Picture7->property("Top").toFloat();
    for (const DiscardCase &c : cases) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
            SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " button " << int(button));
            LabelBox *l = w->L[8];
            l->show();
            l->setText("Bin me");
            l->setLeft(picLeft - 600 + c.dx);
            l->setTop(picTop + c.dy);
            QTest::mouseClick(l->viewport(), button);
            EXPECT_EQ(l->isHidden(), c.discarded);
            EXPECT_EQ(l->text().isEmpty(), c.discarded);
        }
    }
}

// The chosen popup item runs first and the discard after it; the discard leaves the label counter
// in Text3[0] as it was.
TEST_F(BoxesTest, DiscardRunsAfterTheChosenItem)
{
    LabelBox *l = w->L[9];
    l->show();
    l->setText("Gone");
    l->setLeft(w->Picture7->property("Left").toFloat());
    l->setTop(w->Picture7->property("Top").toFloat() + 100);
    interaction.popupChoices = {"Font Bold"};
    QTest::mouseClick(l->viewport(), Qt::RightButton);
    EXPECT_TRUE(l->FontBold());
    EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(l->text(), "");
    EXPECT_EQ(w->Text3[0]->text(), "1"); // the counter is not lowered
}

// A label that the add command places inside the zone is not discarded at once but at its first
// press, after the chosen item runs; the counter shows 2 after the add and is not lowered by the
// discard.
TEST_F(BoxesTest, LabelAddedInsideTheBinGoesAtTheFirstPress)
{
    // The cross stands in the discard zone when "Add Labels" places the box.
    w->cross->setProperty("Left", w->Picture7->property("Left").toFloat());
    w->cross->setProperty("Top", w->Picture7->property("Top").toFloat() + 200);
    w->addLabelBox();
    LabelBox *l = w->L[1];
    ASSERT_TRUE(l->Visible());
    QTest::keyClicks(l, "Note");
    interaction.popupChoices = {"Graphical"};
    QTest::mouseClick(l->viewport(), Qt::RightButton);
    EXPECT_EQ(l->BackColor(), GraphicalLabelColor); // the item ran first
    EXPECT_FALSE(l->Visible());
    EXPECT_EQ(l->text(), "");
    EXPECT_EQ(w->Text3[0]->text(), "2");
}

// A left press on a label's viewport starts a free move: each pixel of pointer movement moves the
// label 15 twips (10 by 4 pixels gives 150 by 60), and the release ends it with the label shown
// and focused.
TEST_F(BoxesTest, LeftDragMovesALabelFreelyUntilRelease)
{
    LabelBox *l = w->L[2];
    l->show();
    l->setText("Move me");
    l->setLeft(1500);
    l->setTop(3000);
    QWidget *v = l->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(v, QPoint(15, 9));
    EXPECT_FLOAT_EQ(l->Left(), 1500 + 150);
    EXPECT_FLOAT_EQ(l->Top(), 3000 + 60);
    // The widget moved under the pointer; go on in global terms.
    const QPoint global = v->mapToGlobal(QPoint(5, 5));
    QTest::mouseRelease(v, Qt::LeftButton, {}, v->mapFromGlobal(global + QPoint(7, 3)));
    // The release's 7 pixels add 105 twips more.
    EXPECT_FLOAT_EQ(l->Left(), 1500 + 150 + 105 - 0);
    EXPECT_FALSE(IsMovingControl(l));
    EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(l->hasFocus());
}

// Entering the zone during the move discards nothing; the check runs at release.
TEST_F(BoxesTest, LabelDraggedIntoTheBinIsDiscardedAtRelease)
{
    LabelBox *l = w->L[2];
    l->show();
    l->setText("Bin");
    const float picLeft = w->Picture7->property("Left").toFloat();
    const float picTop = w->Picture7->property("Top").toFloat();
    // 150 twips short of the zone's left edge, so the label starts outside.
    l->setLeft(picLeft - 600 - 150);
    l->setTop(picTop + 300);
    QWidget *v = l->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(v, QPoint(20, 5)); // 15 pixels = 225 twips right: inside the zone
    EXPECT_FALSE(l->isHidden()); // not before the release
    // The release where the viewport now sits adds no movement, so the label stays inside the
    // zone.
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(l->text(), "");
}

// MoveActiveControl works on any widget, moving it by pointer deltas in pixels: (10, 20) moved by
// (20, 10) gives (30, 30); the release keeps that position, calls the callback once and ends the
// move.
TEST_F(BoxesTest, MoveActiveControlMovesAPlainWidgetByItsPosition)
{
    QWidget host;
    host.resize(400, 300);
    auto *plain = new QWidget(&host);
    plain->setGeometry(10, 20, 50, 40);
    host.show();
    int released = 0;
    MoveActiveControl(plain, plain->mapToGlobal(QPoint(5, 5)), [&] { ++released; });
    EXPECT_TRUE(IsMovingControl(plain));
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), plain->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plain, &move);
    EXPECT_EQ(plain->pos(), QPoint(30, 30));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), plain->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plain, &release);
    EXPECT_EQ(plain->pos(), QPoint(30, 30));
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(IsMovingControl(plain));
}

// ------------------------------------------------------------------ highlighting

struct UseCase {
    QString formula;
    QList<int> inputs;
    QList<int> answers;
};

// BoxesUsedBy returns one flag per input (1 to 60) and per answer (1 to 12); the table pins its
// result for spacing, parentheses, suffixes and lower case.
TEST(FormulaHighlight, BoxesUsedByTable)
{
    const QList<UseCase> cases = {
        {"I1 + I12", {1, 12}, {}},
        {"I12 + I3", {3, 12}, {}},
        {"I10", {10}, {}},
        {"(I3SQ) + I4", {4}, {}},
        {"(I13SQ)", {13}, {}},
        {"A1 * 2", {}, {1}},
        {"A11 * 2", {}, {11}},
        {"I1+I2", {2}, {}},
        {"(I1)", {1}, {}},
        {"I5R", {5}, {}},
        {"I6^2", {6}, {}},
        {"I60 - I6", {6, 60}, {}},
        {"(A12 / A1)", {}, {1, 12}},
        {"i1 + a2", {}, {}},
    };
    for (const UseCase &c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        const FormulaUse use = BoxesUsedBy(c.formula);
        // The flags become ascending lists for comparison.
        QList<int> inputs, answers;
        for (int n = 1; n <= 60; ++n)
            if (use.inputs[n])
                inputs << n;
        for (int m = 1; m <= 12; ++m)
            if (use.answers[m])
                answers << m;
        EXPECT_EQ(inputs, c.inputs);
        EXPECT_EQ(answers, c.answers);
    }
}

// Hovering an answer that has a formula colours the boxes it reads with HighlightColor, on top of
// colours from an earlier hover, and sets HoverFormula and a tooltip "A2 = formula"; without a
// formula the tooltip is the plain name and nothing changes.
TEST_F(BoxesTest, HoveringAnAnswerHighlightsTheBoxesItsFormulaUses)
{
    for (int n = 1; n <= 60; ++n)
        w->T[n]->setBackColor(InputMovedColor);
    for (int m = 1; m <= 12; ++m)
        w->A[m]->setBackColor(AnswerColor);
    vortex().setFormula(2, "I1 + I12 * A3");
    // The answers stand on the bare surface, where the pointer reaches them.
    for (int m : {2, 4, 10}) {
        // m / 4 puts A2 at 3000, A4 at 4500 and A10 at 6000 twips.
        w->A[m]->setLeft(3000 + 1500 * (m / 4));
        w->A[m]->setTop(3000);
        w->A[m]->raise();
    }
    AnswerBox *a = w->A[2];
    a->show();
    QTest::mouseMove(a, QPoint(5, 5)); // the first move already colours
    EXPECT_EQ(w->T[1]->BackColor(), HighlightColor);
    EXPECT_EQ(w->T[12]->BackColor(), HighlightColor);
    EXPECT_EQ(w->T[2]->BackColor(), InputMovedColor);
    EXPECT_EQ(w->A[3]->BackColor(), HighlightColor);
    EXPECT_EQ(a->BackColor(), AnswerColor); // its own token is not in its formula
    EXPECT_EQ(w->HoverFormula, "I1 + I12 * A3");
    EXPECT_EQ(a->toolTip(), "A2 = I1 + I12 * A3");

    // A second answer adds its boxes to those of the first.
    vortex().setFormula(4, "I7");
    w->A[4]->show();
    QTest::mouseMove(w->A[4], QPoint(4, 4));
    EXPECT_EQ(w->T[7]->BackColor(), HighlightColor);
    EXPECT_EQ(w->T[1]->BackColor(), HighlightColor);
    EXPECT_EQ(w->A[4]->toolTip(), "A4 = I7");

    // Without a formula: the plain tooltip, nothing coloured, HoverFormula kept.
    w->T[7]->setBackColor(InputMovedColor);
    vortex().setFormula(4, "");
    QTest::mouseMove(w->A[4], QPoint(6, 6));
    EXPECT_EQ(w->A[4]->toolTip(), "Answer 4");
    EXPECT_EQ(w->T[7]->BackColor(), InputMovedColor);
    EXPECT_EQ(w->HoverFormula, "I7");
    vortex().setFormula(10, "");
    w->A[10]->show();
    QTest::mouseMove(w->A[10], QPoint(6, 6));
    // The hover tooltip has a blank before 10, unlike the design tooltip "Answer10".
    EXPECT_EQ(w->A[10]->toolTip(), "Answer 10");
}

// ------------------------------------------------------------------ a person's road

TEST_F(BoxesTest, BuildTheHelpExampleByHand)
{
    // Three inputs and an answer, placed with the add commands.
    for (int i = 0; i < 3; ++i)
        w->addInputBox();
    w->addAnswerBox();
    ASSERT_TRUE(w->T[3]->Visible());
    AnswerBox *a = w->A[1];
    ASSERT_TRUE(a->Visible());
    // Adding an answer makes it the active one.
    EXPECT_EQ(w->ActiveAnswerNumber(), 1);

    QTest::mouseClick(a, Qt::RightButton); // focus; the popup is dismissed
    // Select all so that the typing replaces the shown value.
    a->selectAll();
    QTest::keyClicks(a, "(i1 + i2) * i3");
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(vortex().formula(1), "(I1 + I2) * I3");
    // The inputs are still empty, so the formula gives 0.
    EXPECT_EQ(a->text(), "0");

    const char *values[] = {"2", "3", "4"};
    for (int n = 1; n <= 3; ++n) {
        // A right click focuses the input without a popup; the first key then replaces its text.
        QTest::mouseClick(w->T[n], Qt::RightButton);
        QTest::keyClicks(w->T[n], values[n - 1]);
    }
    EXPECT_EQ(a->text(), "20");
    // Change an input: the answer follows.
    QTest::mouseClick(w->T[2], Qt::RightButton);
    QTest::keyClicks(w->T[2], "8");
    EXPECT_EQ(w->T[2]->text(), "8");
    EXPECT_EQ(a->text(), "40");
    EXPECT_TRUE(interaction.messages().isEmpty());
}

} // namespace

// NamingLabel picks, among shown labels with non-blank text, a label beside the box on the left
// over any above it. Beside: right edge at or left of the box's left, vertical span overlapping by
// more than an edge. Above: bottom at or above the box's top, horizontal span overlapping by more
// than an edge. The nearest by gap wins, ties go to the lower number, below never counts and no
// distance is too far.
TEST_F(BoxesTest, ABoxIsLabelledByTheShownLabelBesideItElseAboveIt)
{
    // The box: Left 3000, Top 3000, 1200 x 400 (right 4200, bottom 3400).
    struct Label {
        int n;
        float left, top, width, height;
        QString text = "Name";
        bool shown = true;
    };
    struct RuleCase {
        const char *name;
        QList<Label> labels;
        int naming;  // 0: none
    };
    const RuleCase cases[] = {
        {"none shown", {}, 0},
        {"beside, touching the box's left", {{1, 1800, 3000, 1200, 300}}, 1},
        {"beside wins over a nearer one above", {{1, 0, 3100, 1000, 300}, {2, 3000, 2900, 1200, 100}}, 1},
        {"nearest beside by horizontal gap", {{1, 0, 3000, 1000, 300}, {2, 500, 3300, 2000, 300}}, 2},
        {"beside only touching the top edge is not beside", {{1, 1800, 2700, 1200, 300}}, 0},
        {"beside only touching the bottom edge is not beside", {{1, 1800, 3400, 1200, 300}}, 0},
        {"right edge past the box's left is not beside", {{1, 1900, 3000, 1200, 300}}, 0},
        {"above, overlapping horizontally", {{1, 4000, 2000, 1200, 300}}, 1},
        {"above, bottom touching the box's top", {{1, 2000, 2700, 1200, 300}}, 1},
        {"above only touching the left edge is not above", {{1, 1800, 2000, 1200, 300}}, 0},
        {"nearest above by vertical gap", {{1, 3000, 500, 1200, 300}, {2, 3500, 2000, 1200, 300}}, 2},
        {"below is never a label", {{1, 3000, 3500, 1200, 300}}, 0},
        {"tie beside: lower number", {{4, 0, 3000, 1500, 300}, {2, 500, 3100, 1000, 300}}, 2},
        {"tie above: lower number", {{7, 2500, 2000, 1000, 300}, {5, 3500, 2000, 1000, 300}}, 5},
        {"a hidden label does not count", {{1, 1800, 3000, 1200, 300, "Name", false}, {2, 3000, 2000, 1200, 300}}, 2},
        {"a label without text does not count", {{1, 1800, 3000, 1200, 300, "  "}, {2, 3000, 2000, 1200, 300}}, 2},
        {"no distance is too far", {{1, 0, 3200, 100, 100}}, 1},
    };
    InputBox *t = w->T[1];
    t->setLeft(3000);
    t->setTop(3000);
    t->setWidth(1200);
    t->setHeight(400);
    t->setVisibleBox(true);
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (int n = 1; n <= 20; ++n) {
            w->L[n]->setText(QString());
            w->L[n]->setVisibleBox(false);
        }
        for (const Label &l : c.labels) {
            LabelBox *box = w->L[l.n];
            box->setText(l.text);
            box->setLeft(l.left);
            box->setTop(l.top);
            box->setWidth(l.width);
            box->setHeight(l.height);
            box->setVisibleBox(l.shown);
        }
        // 0 stands for no naming label.
        LabelBox *naming = NamingLabel(t);
        EXPECT_EQ(naming ? naming->number() : 0, c.naming);
    }

    // One label names several boxes; a box that moves away loses it.
    for (int n = 1; n <= 20; ++n)
        w->L[n]->setVisibleBox(false);
    LabelBox *heading = w->L[3];
    heading->setText("Sizes");
    heading->setLeft(0);
    heading->setTop(0);
    heading->setWidth(9000);
    heading->setHeight(300);
    heading->setVisibleBox(true);
    // T2 and A1 lie under the wide heading, so it stands above each of them.
    w->T[2]->setLeft(5000);
    w->T[2]->setTop(1000);
    w->T[2]->setVisibleBox(true);
    w->A[1]->setLeft(7000);
    w->A[1]->setTop(1000);
    w->A[1]->setVisibleBox(true);
    EXPECT_EQ(NamingLabel(t), heading);
    EXPECT_EQ(NamingLabel(w->T[2]), heading);
    EXPECT_EQ(NamingLabel(w->A[1]), heading);
    // At 9500 A1 starts past the heading's right edge at 9000, so no label overlaps it
    // horizontally.
    w->A[1]->setLeft(9500);
    EXPECT_EQ(NamingLabel(w->A[1]), nullptr);
}
