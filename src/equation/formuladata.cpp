/*
 * Builds and drives the single Formula Data dialog, which views, replaces, clears or reveals the
 * stored formula of one answer. OpenFormulaData writes the answer number into the unfocusable
 * Text1 and fills the fields from the formula store. Each command reads that number back through
 * answerNumber, so it acts on the answer the dialog was last opened for. The instance is held in a
 * guarded pointer that becomes null when the dialog is deleted. Mouse movement over the background
 * or the plain labels clears the hover marks.
 */
#include "equation/formuladata.h"

#include "common/numbers.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "equation/assistantdialog.h"
#include "formula/formulastore.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "common/numberfield.h"
#include "common/commands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>

namespace {
// A QPointer becomes null by itself when the dialog object is deleted, so the checks below never
// reach a deleted dialog.
QPointer<FormulaDataDialog> theDialog;
} // namespace

FormulaDataDialog::FormulaDataDialog(QWidget *parent) : ModelessDialog(parent, FormulaDialogFlags())
{
    // Mouse tracking lets mouseMoveEvent arrive without a pressed button, which is how the hover
    // marks are cleared over the background.
    setMouseTracking(true);
    SetUpFormulaDialog(this, QStringLiteral("Valid1"), QStringLiteral("Formula Data"), DialogBack, 5295, 2535);

    const DialogTitle title = AddDialogTitle(this, "Label9", "Label6", "Formulas", 5295, 4860);
    Label9 = title.bar;
    Label6 = title.caption;
    drag = title.drag;
    Image2 = title.close;
    // Here the caption drags the dialog too.
    drag->addStrip(Label6);

    Label5 = DialogLabel(this, "Label5", QString(), 120, 600, 5055, 1815, VbBlack);
    Label5->setBackColor(VbWhite);
    Label5->setBorderStyle(1);
    Label1 = DialogLabel(this, "Label1", "Enter a Formula for the Answer box:", 240, 690, 3000, 255, VbBlack);
    Label13 = DialogLabel(this, "Label13", "e.g.  (I2 * I5) + A2", 3240, 690, 1815, 255, VbGrey);
    west = new TwipLineEdit(QStringLiteral("west"), 240, 1020, 3720, 345, this);
    west->setBackColor(PaleYellow);
    west->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    // The filter turns Enter into the Enter command and passes every other key through the
    // upper-case typing rule.
    west->installEventFilter(this);
    TakeLatinDigits(west);
    Label1->setBuddy(west);  // its name for screen readers
    Label2 = CommandLabel(this, "Label2", "Enter", "Enter Formula", 4080, 1035, 975, 315, VbBlack, VbLightGrey);
    Label12 = DialogLabel(this, "Label12", QString(), 240, 1500, 4815, 255, VbNavy);
    Label3 = CommandLabel(this, "Label3", "Clear", "Clear Formula", 2880, 1920, 975, 315, VbBlack, VbLightGrey);
    Label4 = CommandLabel(this, "Label4", "Reveal", "Reveal Formula", 4080, 1920, 975, 315, VbBlack, VbLightGrey);
    Text1 = new TwipLineEdit(QStringLiteral("Text1"), 6000, 3000, 495, 285, this);
    // With no focus, the user can neither tab into nor edit the answer number.
    Text1->setFocusPolicy(Qt::NoFocus);

    // The panel and the background clear the hover marks.
    connect(Label5, &TwipLabel::mouseMoved, this, [this] { clearHoverMarks(); });
    connect(Label1, &TwipLabel::mouseMoved, this, [this] { clearHoverMarks(); });
    connect(Label13, &TwipLabel::mouseMoved, this, [this] { clearHoverMarks(); });
    connect(Label12, &TwipLabel::mouseMoved, this, [this] { clearHoverMarks(); });
    connect(Label2, &TwipCommand::clicked, this, &FormulaDataDialog::enter);
    connect(Label3, &TwipCommand::clicked, this, &FormulaDataDialog::clear);
    connect(Label4, &TwipCommand::clicked, this, &FormulaDataDialog::reveal);
    connect(Image2, &TwipCommand::clicked, this, &QWidget::close);
}

int FormulaDataDialog::answerNumber() const
{
    try {
        const double n = StrictValueOfText(Text1->text(), QLocale::c());
        // Text that is not a number, or that lies outside 1..12, yields 0, and every command
        // treats 0 as nothing to do; a fractional value is truncated, so 3.7 gives 3.
        return (n >= 1 && n <= 12) ? int(n) : 0;
    } catch (...) {
        return 0;
    }
}

void FormulaDataDialog::enter()
{
    const int n = answerNumber();
    if (n == 0)
        return;
    const QString formula = west->text();
    // AssignFormula may close and destroy this dialog, so the guard is checked before any member
    // is used again. A false return leaves the dialog open with the text as typed.
    QPointer<FormulaDataDialog> self(this);
    if (!AssignFormula(n, formula))
        return;
    // An invalid character closed the dialog: the answer box shows the result, nothing more.
    if (!self || !isVisible())
        return;
    if (Shared().equat1)
        Shared().equat1->setText(formula);
    close();
}

void FormulaDataDialog::clear()
{
    const int n = answerNumber();
    if (n == 0)
        return;
    // The scheme window is ensured before the store and its targets are touched. The formula and
    // the box's text are both emptied, and the dialog stays open to show the new status.
    EnsureSchemeWindow();
    vortex().setFormula(n, QString());
    if (FormulaTargets *t = formulaTargets())
        t->setAnswerText(n, QString());
    west->setText(QString());
    Label12->setText(QStringLiteral("Answer %1 = 0").arg(n));
}

void FormulaDataDialog::reveal()
{
    const int n = answerNumber();
    if (n == 0)
        return;
    EnsureSchemeWindow();
    // The answer box shows the stored formula text rather than its value. The dialog closes even
    // when there are no targets.
    if (FormulaTargets *t = formulaTargets())
        t->setAnswerText(n, vortex().formula(n));
    close();
}

void FormulaDataDialog::clearHoverMarks()
{
    for (TwipCommand *l : {Label2, Label3, Label4})
        SetHoverMark(l, false);
    Image2->setBorderStyle(0);
}

void FormulaDataDialog::mouseMoveEvent(QMouseEvent *event)
{
    clearHoverMarks();
    QWidget::mouseMoveEvent(event);
}

bool FormulaDataDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != west || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (IsEnterKey(key)) {
        enter();
        return true;
    }
    // Its result decides whether the key is consumed or reaches the field.
    return TypeInUpperCase(west, key, IsDroppedFormulaKey);
}

FormulaDataDialog *Valid1() { return theDialog; }

FormulaDataDialog *OpenFormulaData(int n)
{
    if (n < 1 || n > 12)
        return nullptr;
    // The first touch of its answer number loads the dialog.
    if (!theDialog || !theDialog->isVisible()) {
        // A hidden dialog is closed and a new one is built, while a visible one is kept and only
        // retargeted to n.
        if (theDialog)
            theDialog->close();
        theDialog = new FormulaDataDialog;
    }
    FormulaDataDialog *d = theDialog;
    d->Text1->setText(QString::number(n));
    // Each call reloads the field from the store, which discards any edit not yet entered.
    d->west->setText(vortex().formula(n));
    d->Label6->setText(QStringLiteral("Answer %1 Formula Data").arg(n));
    QString current;
    if (FormulaTargets *t = formulaTargets())
        current = t->answerText(n);
    d->Label12->setText(QStringLiteral("Current Answer is ") + current);
    // Shown, it is the active window: typing goes to its field, not to the box under it.
    ShowActive(d, d->west);
    return d;
}

void CloseFormulaData()
{
    if (theDialog && theDialog->isVisible())
        theDialog->close();
}
