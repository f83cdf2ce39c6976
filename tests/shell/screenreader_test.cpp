// What a screen reader hears while the work is done: few enough events that it
// keeps speaking, focus told before the caret, and boxes tied to their labels.
// Run with the AT-SPI bridge active (the ctest entry shell.atspi).
#include "shellfixture.h"

#include "accessibleeventlog.h"
#include "accessiblewalk.h"

#include "files/schemereader.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <iostream>

namespace {

bool IsCaretOrSelection(QAccessible::Event type)
{
    return type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
}

class ScreenReaderTest : public ShellTest {
protected:
    // The main window active, as the desktop gives it to a user.
    void activate()
    {
        // The tip of the day is closed first.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible())
                top->close();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    // The Packaging sample opened in the active main window.
    SchemeWindow *openPackaging()
    {
        makeMain();
        activate();
        const bool opened = OpenSample("Packaging");
        EXPECT_TRUE(opened) << "the sample did not open";
        return opened ? frmCustom() : nullptr;
    }
};

} // namespace

TEST_F(ScreenReaderTest, OpeningASampleTellsLittleAndTheEquationBoxOnce)
{
    REQUIRE_ATSPI_BRIDGE();
    makeMain();
    activate();
    ASSERT_NE(enters(), nullptr);
    AccessibleEventLog log;
    Click(enters()->lblPack);
    QCoreApplication::processEvents();
    ASSERT_NE(frmCustom(), nullptr);
    const int all = log.count();
    const int equationBox = log.countFrom(Shared().Text1);
    RecordProperty("events", all);
    RecordProperty("equationBoxEvents", equationBox);
    std::cout << "opening Packaging Stats: " << all << " events, " << equationBox << " from the Equation Box\n";
    EXPECT_LE(all, 1000);
    EXPECT_LE(equationBox, 20);
    EXPECT_GE(equationBox, 1) << "the box shows what the last evaluation left in it";
}

TEST_F(ScreenReaderTest, OneTypedDigitTellsLittle)
{
    REQUIRE_ATSPI_BRIDGE();
    SchemeWindow *w = openPackaging();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    w->T[1]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->T[1])
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
        << " active " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    const QString before = w->A[1]->text();
    QStringList answersBefore;
    for (int m = 1; m <= 12; ++m)
        answersBefore << w->A[m]->text();
    AccessibleEventLog log;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->T[1]->text(), "7");
    EXPECT_NE(w->A[1]->text(), before) << "the answers follow the digit";
    std::cout << "one typed digit: " << log.count() << " events, " << log.countFrom(Shared().Text1)
              << " from the Equation Box\n";
    EXPECT_LE(log.count(), 40);
    for (int m = 1; m <= 12; ++m)
        if (w->A[m]->text() == answersBefore[m - 1])
            EXPECT_EQ(log.countFrom(w->A[m]), 0) << "answer " << m << " kept its text and says nothing";
}

TEST_F(ScreenReaderTest, AFieldTellsItsFocusBeforeItsCaretEmptyOrFull)
{
    REQUIRE_ATSPI_BRIDGE();
    SchemeWindow *w = openPackaging();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    w->Option[1]->click();  // an active answer opens the formula field
    ASSERT_TRUE(Shared().equat1->isEnabled());
    w->T[2]->setText(QString());
    Shared().equat1->setText("I1 * 2");

    struct FieldRow {
        const char *name;
        QWidget *field;
        bool byTab;  // reached with Tab from the scheme's boxes
    };
    const FieldRow rows[] = {
        {"empty input box", w->T[2], true},
        {"full input box", w->T[1], true},
        {"answer box", w->A[1], true},
        {"formula field", Shared().equat1, false},
        {"Equation Box", Shared().Text1, false},
    };
    AccessibleEventLog log;
    for (const FieldRow &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.field->isVisible());
        w->L[1]->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        log.clear();
        if (row.byTab) {
            for (int i = 0; i < 200 && QApplication::focusWidget() != row.field; ++i) {
                log.clear();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        } else {
            // What Tab, F6 or a region key does as it arrives in the field.
            row.field->setFocus(Qt::TabFocusReason);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), row.field);
        const QList<QAccessible::Event> told = log.typesOf(row.field);
        const qsizetype focus = told.indexOf(QAccessible::Focus);
        ASSERT_GE(focus, 0) << "the focus is told";
        for (qsizetype i = 0; i < focus; ++i)
            EXPECT_FALSE(IsCaretOrSelection(told[i])) << "event " << i << " of " << told.size() << " comes before the focus";
    }
}

namespace {

// "T3 <- L2" for the box and the label box its "labelled by" relation names
// ("T3 <- none" without one), as a screen reader reads them through the bridge.
QString LabelledBy(QWidget *box)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QStringList by;
    for (const auto &rel : iface->relations(QAccessible::Label))
        if (rel.first && rel.first->object())
            by << rel.first->object()->objectName();
    return box->objectName() + " <- " + (by.isEmpty() ? QStringLiteral("none") : by.join(QLatin1Char(',')));
}

} // namespace

TEST_F(ScreenReaderTest, EveryBoxOfASampleIsLabelledByTheLabelThatNamesIt)
{
    REQUIRE_ATSPI_BRIDGE();
    SchemeWindow *w = openPackaging();
    ASSERT_NE(w, nullptr);
    QStringList pairs;
    for (int n = 1; n <= 60; ++n)
        if (w->T[n]->isVisible())
            pairs << LabelledBy(w->T[n]);
    for (int m = 1; m <= 12; ++m)
        if (w->A[m]->isVisible())
            pairs << LabelledBy(w->A[m]);
    EXPECT_EQ(pairs.join("; ").toStdString(),
              "T1 <- L1; T2 <- L2; T3 <- L3; T4 <- L4; T5 <- L5; "
              "A1 <- L6; A2 <- L7; A3 <- L8; A4 <- L9; A5 <- L10; A6 <- L11");
    // The relation leads to the label as a screen reader knows it.
    const auto rels = QAccessible::queryAccessibleInterface(w->T[1])->relations(QAccessible::Label);
    ASSERT_EQ(rels.size(), 1);
    EXPECT_EQ(rels[0].first->text(QAccessible::Name), "Label 1: Length (cm)");
    // The box stays editable text with its name, value and caret.
    QAccessibleInterface *t1 = QAccessible::queryAccessibleInterface(w->T[1]);
    EXPECT_EQ(t1->role(), QAccessible::EditableText);
    EXPECT_EQ(t1->text(QAccessible::Name), "Input 1");
    EXPECT_EQ(t1->text(QAccessible::Value), w->T[1]->text());
    ASSERT_NE(t1->textInterface(), nullptr);
    EXPECT_EQ(t1->textInterface()->characterCount(), w->T[1]->text().size());

    // It follows the boxes: a box moved below the note, a label hidden.
    w->T[5]->setTop(6300);
    w->L[1]->setVisibleBox(false);
    EXPECT_EQ(LabelledBy(w->T[5]), "T5 <- L12");
    EXPECT_EQ(LabelledBy(w->T[1]), "T1 <- none");
}
