/*
 * Implements answer box A<n>: its hidden default face, the popup's commands, the hover step, and
 * its key and mouse handling. The box's formula lives in the formula store under its number and is
 * read and written through vortex(). Evaluation errors are caught and shown in a "Tallory" message
 * box instead of being passed on. The Equation Box is reached only through the installed
 * FormulaTargets: with none installed, writes are dropped and reads return empty text.
 */
#include "surface/answerbox.h"

#include "surface/boxscheme.h"

#include "common/interaction.h"
#include "common/commands.h"
#include "common/numbers.h"
#include "common/vbcolor.h"
#include "common/vberror.h"
#include "formula/evaluator.h"
#include "formula/formulastore.h"
#include "surface/highlight.h"
#include "surface/schemewindow.h"

#include <QPointer>
#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <exception>

namespace {

const QString Tallory = QStringLiteral("Tallory");

void SetEquationBox(const QString &text)
{
    if (FormulaTargets *targets = formulaTargets())
        targets->setEquationBoxText(text);
}

QString EquationBox()
{
    FormulaTargets *targets = formulaTargets();
    return targets ? targets->equationBoxText() : QString();
}

} // namespace

AnswerBox::AnswerBox(int n, QWidget *parent) : BoxLine(WidenPast, parent), m_number(n)
{
    setObjectName(QStringLiteral("A%1").arg(n));
    SetUpBoxLine(this, QStringLiteral("Times New Roman"));
    setToolTip(n < 10 ? QStringLiteral("Answer %1").arg(n) : QStringLiteral("Answer%1").arg(n));
    setAccessibleName(QStringLiteral("Answer %1").arg(n));
    setMouseTracking(true);
    // Never placed, the box waits hidden under the tool strip beside the input
    // boxes: four rows at tops 120 to 480, columns 240 twips apart from Left 3840.
    setFace(3840.0f + 240.0f * float((n - 1) / 4), 120.0f + 120.0f * float((n - 1) % 4), 1215, 375,
            HighlightColor, DarkNavy);
    // Calls the line edit's own setText. The text still changes from empty to "0", so textChanged
    // runs the change step.
    QLineEdit::setText(QStringLiteral("0"));
    setAcceptDrops(false);
    hide();
}

QMenu *AnswerBox::digitsMenu()
{
    SchemeWindow *scheme = SchemeOf(this);
    // Null when the box is not inside a scheme window.
    return scheme ? scheme->mnuDigits[m_number] : nullptr;
}

void AnswerBox::roundTo(int decimals)
{
    double value = 0;
    try {
        value = StrictValueOfText(text());
    } catch (const VbError &) {
        return; // not a number: the box stays as it is
    }
    // The rounded value is written back through setText, so the change step runs.
    setText(LocaleTextOfValue(RoundAwayFromZero(value, decimals)));
}

void AnswerBox::reCalculate()
{
    const QString formula = vortex().formula(m_number);
    // An empty formula, or a two-character one such as "A1", is left unevaluated.
    if (formula.size() < 3)
        return;
    try {
        EvaluateAnswerFormula(m_number, formula);
    } catch (const std::exception &) {
        // Every std::exception from evaluation ends in this one message.
        ui().message(QStringLiteral("Invalid Data Entry"), Tallory);
    }
}

void AnswerBox::formulaData()
{
    SchemeOpenFormulaData(this, m_number);
}

void AnswerBox::hoverStep()
{
    const QString formula = vortex().formula(m_number);
    if (!formula.isEmpty()) {
        // The stored formula becomes the window's hover formula before InputColor runs, and the
        // tooltip then reads, for example, "A3 = A1+A2".
        SchemeHoverFormula(this) = formula;
        InputColor(this);
        setToolTip(QStringLiteral("A%1 = ").arg(m_number) + formula);
    } else {
        setToolTip(QStringLiteral("Answer %1").arg(m_number));
    }
}

void AnswerBox::enterStep()
{
    // The text is stored as V<n> before evaluation, so it is kept even when evaluation fails.
    vortex().setFormula(m_number, text());
    try {
        Mind();
        // Evaluates the Equation Box's text, which keyPressEvent set from this box's text just
        // before calling enterStep.
        setText(EvalFormula(EquationBox()));
    } catch (const std::exception &) {
        const QPointer<AnswerBox> self(this);
        ui().message(QStringLiteral("Invalid Entry:   ") + text(), Tallory);
        if (self)  // the scheme window may have gone while the message was up
            setText(QString());
    }
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    // F1 and F2 (KeyDown).
    if (event->key() == Qt::Key_F1) {
        event->accept();
        try {
            // F1 evaluates the stored formula without reCalculate's length check.
            EvaluateAnswerFormula(m_number, vortex().formula(m_number));
        } catch (const std::exception &) {
            ui().message(QStringLiteral("Invalid Data Entry"), Tallory);
        }
        return;
    }
    if (event->key() == Qt::Key_F2) {
        event->accept();
        setText(vortex().formula(m_number));
        return;
    }

    // Keys that type no character are the text box's own (Delete, arrows).
    const QString typed = event->text();
    // Delete is also tested by key, because its event can carry a control character as text.
    if (typed.isEmpty() || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    // Typing step.
    const QString upper = typed.toUpper();
    // The Equation Box receives the text as it was before this key, which is why it runs one key
    // behind.
    SetEquationBox(text());
    // Return and Enter store and evaluate the text instead of reaching the line edit.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        enterStep();
        return;
    }
    // A comma is refused with a message and is never inserted or stored.
    if (upper == QLatin1String(",")) {
        event->accept();
        ui().message(QStringLiteral("Do not use a comma"), Tallory);
        return;
    }
    // A lower-case key is replaced by a copy carrying the upper-case text, so typing "a" inserts
    // "A". The original event takes the copy's acceptance.
    if (upper != typed) {
        QKeyEvent converted(event->type(), event->key(), event->modifiers(), upper,
                            event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&converted);
        event->setAccepted(converted.isAccepted());
    } else {
        QLineEdit::keyPressEvent(event);
    }
    // The whole text is stored as V<n> after every key, so the stored formula follows each
    // keystroke.
    vortex().setFormula(m_number, text());
}

void AnswerBox::contextPopup(QContextMenuEvent *event)
{
    // A Menu key or Shift+F10 request has a reason other than Mouse, so its popup opens at the
    // box.
    const bool keys = event->reason() != QContextMenuEvent::Mouse;
    // In build mode the right button clicks the box, and the keys open the scheme's popup.
    if (SchemeBuildMode(this)) {
        // A mouse request opens nothing here, because in build mode the right press is handled in
        // mousePressEvent as a click.
        if (keys)
            SchemeKeyPopup(this);
        return;
    }
    if (QMenu *menu = digitsMenu())
        ui().popup(menu, keys ? KeyPopupPlace(this) : event->globalPos());
}

void AnswerBox::mousePressEvent(QMouseEvent *event)
{
    // The left button starts a drag; it focuses the box only as a click.
    if (event->button() != Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    event->accept();
    if (event->button() == Qt::LeftButton) {
        m_press.pressLeft(event);
    } else if (event->button() == Qt::RightButton) {
        if (SchemeBuildMode(this)) {
            m_press.rightHeld = true; // the release is the box's click
        } else {
            m_press.rightHeld = false;
            // Outside build mode the popup opens at the press. requestPopup marks the later
            // spontaneous context-menu event so that it is skipped.
            requestPopup(event);
        }
    }
}

void AnswerBox::mouseMoveEvent(QMouseEvent *event)
{
    // Runs on every move, with or without a button held.
    hoverStep();
    m_press.dragOnMove(this, event);
    event->accept();
}

void AnswerBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Only a right press held in build mode returns true; a left release just focuses the box and
    // places the cursor.
    if (m_press.release(this, event))
        emit clicked(m_number);
}
