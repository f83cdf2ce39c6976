/*
 * Builds a formula for the answer whose number sits in the hidden Text2, one bracketed step at a
 * time. Text typed or added by operator clicks in Text1 becomes a step on Next, up to five, and
 * clicking a step inserts it back into the field. Each new step's caption slides left on Timer1
 * before its edit link appears; that link opens the single StepEditDialog, whose Done replaces the
 * old step text in all five steps. Done hands the field's text to AssignFormula for answer n,
 * while Timer2, Timer3 and Timer4 chain to paint a three-part example, and theWizard and theEdit
 * hold the instances that the openers at the end reuse.
 */
#include "equation/wizard.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "equation/assistantdialog.h"
#include "formula/formulastore.h"
#include "surface/icons.h"
#include "equation/wizardnotices.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "common/numberfield.h"
#include "common/pixeldraw.h"
#include "common/commands.h"
#include "common/dragging.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
// The wizard that Step() and OpenWizard reuse; Step() also requires its object name to still be
// Step, which closeEvent clears.
QPointer<EquationWizard> theWizard;
// The one edit dialog; Step2() reports it only while it is visible.
QPointer<StepEditDialog> theEdit;

// Twip left edges of a step caption: it is created at 6240 and slideTick moves it 100 twips per
// tick until it reaches 4440, which takes 18 ticks.
constexpr float CaptionStart = 6240, CaptionEnd = 4440;
// Label7 shows FirstPrompt until the first Next, then NextPrompt.
const QString FirstPrompt = QStringLiteral("What is the first step for your equation?");
const QString NextPrompt = QStringLiteral("What is the next step for your equation?");

// Ties an operator image number, the one OperatorText switches on, to its tooltip and the glyph
// that names its icon.
struct OperatorImage {
    int number;
    const char *tip;
    const char *glyph;
};
// Top to bottom in the column.
const OperatorImage Operators[] = {
    {1, "Add", "+"},          {3, "Subtract", "-"},      {4, "Multiply", "*"},
    {5, "Divide", "/"},       {6, "Exponent", "^"},      {7, "Square Root", "R"},
    {8, "Cosine", "COS"},     {9, "Sine", "SIN"},        {10, "Tangent", "TAN"},
    {11, "Inverse Cosine", "ACS"}, {12, "Inverse Sine", "ASN"}, {13, "Inverse Tangent", "ATN"},
};

// A button of the wizard's bottom row.
TwipCommand *WizardButton(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                          float left, float top)
{
    // All three bottom buttons share one 1095 by 375 twip size and white text on dark grey.
    TwipCommand *b = CommandLabel(parent, name, caption, tip, left, top, 1095, 375, VbWhite, VbDarkGrey);
    return b;
}

// The hint: a click on a step puts it into the field above.
QPixmap HintPicture(int w, int h, qreal ratio)
{
    // A transparent canvas at the given device pixel ratio, so only the arrow and the text cover
    // what lies below.
    QImage pm = PictureCanvas(QSize(w, h), ratio, Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = VbColor(WizardInk);
    p.setPen(QPen(ink, 2));
    const int ax = 10;
    // An upward arrow at x=10: the shaft runs from near the bottom up to y=4, then two strokes go
    // from the tip at y=3 out 5 pixels to each side.
    p.drawLine(ax, h - 3, ax, 4);
    p.drawLine(ax, 3, ax - 5, 9);
    p.drawLine(ax, 3, ax + 5, 9);
    QFont f(QStringLiteral("Arial"));
    // The text size follows the height with a floor of 9 pixels: at h=20 it is 12 pixels, and at
    // h=15 it stays 9.
    f.setPixelSize(std::max(9, h - 8));
    f.setItalic(true);
    p.setFont(f);
    // The text starts 12 pixels right of the arrow and takes the rest of the width.
    p.drawText(QRect(ax + 12, 0, w - ax - 12, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Click a step to insert it into the field"));
    p.end();
    return QPixmap::fromImage(pm);
}
} // namespace

bool WizardDropsKey(QChar upper)
{
    if (QStringLiteral("BCDEFGHJKLMNOPQRSTUVWXYZ").contains(upper))
        return true;
    return IsDroppedFormulaKey(upper);
}

// ---------------------------------------------------------------- wizard

EquationWizard::EquationWizard(QWidget *parent) : ModelessDialog(parent, FormulaDialogFlags())
{
    // The object name Step is the one Step() checks; the dialog is 9030 by 5535 twips.
    SetUpFormulaDialog(this, QStringLiteral("Step"), QStringLiteral("Step-by-Step Equation Builder"), PaleGrey,
                       9030, 5535);

    lblTop = DialogLabel(this, "lblTop", "Step-by-Step Equation Builder", 0, 0, 9030, 495, VbWhite, "Arial", 9.75,
                         true);
    lblTop->setBackColor(VbDarkGrey);
    lblTop->setIndent(16);
    drag = new TitleDrag(this, this);
    drag->addStrip(lblTop);
    DialogLabel(this, "lblSteps", "Equation steps", 120, 615, 1800, 255, VbWhite, "Arial", 9.75, true);

    // A white label behind the prompt, field and steps forms the work area; it is created before
    // them, so those later siblings stack above it.
    auto *work = DialogLabel(this, "work", QString(), 2160, 615, 6030, 4215, VbBlack);
    work->setBackColor(VbWhite);
    Label7 = DialogLabel(this, "Label7", FirstPrompt, 2400, 720, 5640, 285, VbBlack, "Arial", 8.25, true);

    Text1 = new TwipLineEdit(QStringLiteral("Text1"), 2520, 1080, 3480, 420, this);
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFontSpec(QStringLiteral("Arial"), 12);
    // The wizard handles the field's key presses itself, in eventFilter.
    Text1->installEventFilter(this);
    TakeLatinDigits(Text1);
    Label7->setBuddy(Text1);  // the prompt names the field for screen readers
    // Four thin lines frame the field.
    new TwipLine(QStringLiteral("Line1"), 2505, 1065, 6015, 1065, VbGrey, false, this);
    new TwipLine(QStringLiteral("Line2"), 2505, 1515, 6015, 1515, VbGrey, false, this);
    new TwipLine(QStringLiteral("Line3"), 2505, 1065, 2505, 1515, VbGrey, false, this);
    new TwipLine(QStringLiteral("Line4"), 6015, 1065, 6015, 1515, VbGrey, false, this);
    lblNext = CommandLabel(this, "lblNext", "Next >", "Next Step", 6240, 1110, 1095, 360, VbWhite, VbDarkGrey);

    Image15 = new TwipLabel(QStringLiteral("Image15"), QString(), 2520, 1560, 3960, 300, this);
    // The hint is drawn through a callback taking the device pixel ratio, at the label's 3960 by
    // 300 twips; it stays hidden until the first Next.
    ShowPicture(Image15, [](qreal ratio) { return HintPicture(TwipsToPixels(3960), TwipsToPixels(300), ratio); });
    Image15->hide();

    // Indices 1 to 5 are step numbers and slot 0 of each array stays null; rows lie 540 twips
    // apart from 1980, so step 5 sits at 4140.
    for (int k = 1; k <= 5; ++k) {
        const float top = 1980 + (k - 1) * 540;
        StepLabel[k] = DialogCommand(this, QStringLiteral("Label%1").arg(k), QString(), 2280, top, 2100, 375,
                                     k % 2 ? VbMaroon : VbDarkGreen, "Arial", 9.75, true);
        StepLabel[k]->setAlignment(Qt::AlignCenter);
        StepLabel[k]->setCursor(Qt::PointingHandCursor);
        StepLabel[k]->hide();
        Label6[k] = DialogLabel(this, QStringLiteral("Label6(%1)").arg(k), QStringLiteral("Step %1").arg(k),
                                CaptionStart, top, 960, 375, WizardInk, "Arial", 12);
        Label6[k]->hide();
        // The link sits 60 twips below its row, which centres its 255-twip height on the 375-twip
        // row.
        ed[k] = DialogCommand(this, QStringLiteral("ed%1").arg(k), QStringLiteral("edit"), 5520, top + 60, 555, 255,
                              VbRed, "Arial", 8.25);
        ed[k]->setCursor(Qt::PointingHandCursor);
        ed[k]->setAccessibleName(QStringLiteral("Edit Step %1").arg(k));  // five links say "edit"
        ed[k]->hide();
        // k is captured by value, so each label and link reports its own step.
        connect(StepLabel[k], &TwipCommand::clicked, this, [this, k] { stepClick(k); });
        connect(ed[k], &TwipCommand::clicked, this, [this, k] { editStep(k); });
    }

    // Operator images stack at x=8400 from 615 twips, 330 apart; the numbers run 1 and then 3 to
    // 13, so Image[2] stays null.
    float top = 615;
    for (const OperatorImage &op : Operators) {
        auto *image = new TwipCommand(QStringLiteral("Image%1").arg(op.number), QString(), 8400, top, 435, 300, this);
        ShowSurfaceIcon(image, QStringLiteral("op:") + op.glyph, TwipsToPixels(435), TwipsToPixels(300));
        image->setToolTip(op.tip);
        image->setCursor(Qt::PointingHandCursor);
        Image[op.number] = image;
        const int number = op.number;
        connect(image, &TwipCommand::clicked, this, [this, number] { operatorClick(number); });
        top += 330;
    }
    // After the loop top is 615 + 12 * 330 = 4575, so Quick Help sits 120 twips lower, at 4695.
    Image[14] = new TwipCommand(QStringLiteral("Image14"), QString(), 8400, top + 120, 435, 300, this);
    ShowSurfaceIcon(Image[14], QStringLiteral("op:?"), TwipsToPixels(435), TwipsToPixels(300));
    Image[14]->setToolTip(QStringLiteral("Quick Help"));
    Image[14]->setCursor(Qt::PointingHandCursor);
    connect(Image[14], &TwipCommand::clicked, this, &EquationWizard::quickHelp);

    lblClear = WizardButton(this, "lblClear", "Clear", "Clear All", 4440, 4980);
    lblCancel = WizardButton(this, "lblCancel", "Cancel", "Cancel", 5700, 4980);
    lblDone = WizardButton(this, "lblDone", "Done", "Assign Equation", 6960, 4980);
    // Done stays disabled until the first Next; done() also returns early while it is disabled.
    lblDone->setEnabled(false);
    connect(lblNext, &TwipCommand::clicked, this, &EquationWizard::next);
    connect(lblClear, &TwipCommand::clicked, this, &EquationWizard::clearAll);
    connect(lblCancel, &TwipCommand::clicked, this, &EquationWizard::cancel);
    connect(lblDone, &TwipCommand::clicked, this, &EquationWizard::done);

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    lblFind = new QLineEdit(this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->hide();

    // Timer1 runs only while a caption slides: next() starts it, and slideTick or finishSlide
    // stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &EquationWizard::slideTick);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(300);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(400);
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(400);
    // All three timers share exampleTick, which reads m_exampleParts to know which one fired.
    for (QTimer *part : {Timer2, Timer3, Timer4})
        connect(part, &QTimer::timeout, this, &EquationWizard::exampleTick);

    // Load.
    StepCount = 0;
    // Only Timer2 starts here; exampleTick starts Timer3 and then Timer4, so the parts appear at
    // about 300, 700 and 1100 ms.
    Timer2->start();
    Text1->setFocus(Qt::OtherFocusReason);
}

// The numbers match the Operators table; any other number, 2 and 14 included, gives an empty
// string, which operatorClick ignores.
QString EquationWizard::OperatorText(int image)
{
    switch (image) {
    case 1: return QStringLiteral(" + ");
    case 3: return QStringLiteral(" - ");
    case 4: return QStringLiteral(" * ");
    case 5: return QStringLiteral(" / ");
    case 6: return QStringLiteral("^");
    case 7: return QStringLiteral("R ");
    case 8: return QStringLiteral("(COS())");
    case 9: return QStringLiteral("(SIN())");
    case 10: return QStringLiteral("(TAN())");
    case 11: return QStringLiteral("(ACOS())");
    case 12: return QStringLiteral("(ASIN())");
    case 13: return QStringLiteral("(ATAN())");
    default: return QString();
    }
}

// The function images append text ending in "())", so moving the caret back 2 puts it inside the
// empty brackets: after "(COS())" the caret lands at 5, right after "(COS(".
int EquationWizard::OperatorCaretBack(int image) { return image >= 8 && image <= 13 ? 2 : 0; }

void EquationWizard::next()
{
    // Done becomes usable even when Next is pressed with nothing typed or after the fifth step.
    lblDone->setEnabled(true);
    // After five steps Next only empties the field; there is no sixth step.
    if (StepCount >= 5) {
        Text1->setText(QString());
        return;
    }
    // A caption still sliding lands at once: each step keeps its place and its "edit" link.
    finishSlide();
    // SlideIndex names the caption that slideTick moves; the step is the field wrapped in
    // brackets, so I1 * I2 becomes (I1 * I2).
    ++StepCount;
    SlideIndex = StepCount;
    const int k = StepCount;
    StepLabel[k]->setText(QLatin1Char('(') + Text1->text() + QLatin1Char(')'));
    StepLabel[k]->show();
    Label6[k]->show();
    Text1->setText(QString());
    // The new caption starts moving left from CaptionStart, and its edit link appears when it
    // arrives.
    Timer1->start();
    Label7->setText(NextPrompt);
    Image15->show();
}

void EquationWizard::slideTick()
{
    // An index outside 1 to 5 stops the timer instead of touching an empty slot.
    TwipLabel *caption = SlideIndex >= 1 && SlideIndex <= 5 ? Label6[SlideIndex] : nullptr;
    if (!caption) {
        Timer1->stop();
        return;
    }
    caption->setLeft(caption->left() - 100);
    // The edit link is shown only once the caption has reached CaptionEnd.
    if (caption->left() <= CaptionEnd) {
        Timer1->stop();
        ed[SlideIndex]->show();
    }
}

void EquationWizard::finishSlide()
{
    // With no slide running there is nothing to finish; a caption that has already landed keeps
    // its place.
    if (!Timer1->isActive())
        return;
    Timer1->stop();
    if (SlideIndex < 1 || SlideIndex > 5)
        return;
    Label6[SlideIndex]->setLeft(CaptionEnd);
    ed[SlideIndex]->show();
}

void EquationWizard::stepClick(int k)
{
    if (k < 1 || k > 5)
        return;
    // QLineEdit::insert replaces any selection at the caret; the caret is then moved to the end.
    Text1->insert(StepLabel[k]->text());
    Text1->setCursorPosition(Text1->text().size());
}

void EquationWizard::editStep(int k)
{
    if (k < 1 || k > 5)
        return;
    const QString text = StepLabel[k]->text();
    // lblFind keeps the step's text as it was when chosen; the dialog takes it as OldStepText, the
    // text its done() searches for in every step.
    lblFind->setText(text);
    const bool wasOpen = theEdit && theEdit->isVisible();
    // A new dialog is made only when none is visible; the pointer then moves to the new one.
    if (!wasOpen)
        theEdit = new StepEditDialog;
    // A second "edit" retargets the open dialog to the newly chosen step.
    theEdit->OldStepText = lblFind->text();
    theEdit->Text1->setText(text);
    // Shown, it is the active window, with the step's text ready to change. It
    // is the wizard's dialog even before the window system has made the wizard
    // active; when the wizard closes first, it stays open.
    ShowActive(theEdit, theEdit->Text1, this);
}

void EquationWizard::operatorClick(int image)
{
    const QString text = OperatorText(image);
    if (text.isEmpty())
        return;
    // The text always goes at the end, whatever the caret position: I1 followed by * gives "I1 *
    // ".
    Text1->setText(Text1->text() + text);
    Text1->setCursorPosition(Text1->text().size() - OperatorCaretBack(image));
    // Focus goes back to the field, since the click landed on the image.
    Text1->setFocus(Qt::OtherFocusReason);
}

void EquationWizard::done()
{
    // This guard covers direct calls made while Done is disabled.
    if (!lblDone->isEnabled())
        return;
    // An empty field after at least one step takes the last step: with step 1 (I1 * I2) and
    // nothing typed, (I1 * I2) becomes the formula.
    if (Text1->text().isEmpty() && StepCount >= 1)
        Text1->setText(StepLabel[StepCount]->text());
    int n = 0;
    try {
        // Text2 is read in the C locale; if the conversion throws, n stays 0.
        n = int(StrictValueOfText(Text2->text(), QLocale::c()));
    } catch (...) {
        n = 0;
    }
    // Only answers 1 to 12 can receive a formula.
    if (n < 1 || n > 12)
        return;  // no answer to assign to
    const QString formula = Text1->text();
    // If the wizard is deleted during AssignFormula or CloseStepEdit, the QPointer lets the final
    // close be skipped.
    QPointer<EquationWizard> self(this);
    if (!AssignFormula(n, formula))
        return;  // the wizard stays open
    // The shared equat1 box, when it exists, shows the assigned formula as well.
    if (Shared().equat1)
        Shared().equat1->setText(formula);
    CloseStepEdit();
    if (self)
        close();
}

void EquationWizard::clearAll()
{
    // Opens again as freshly loaded; the answer it works on stays, so that Done still has a target.
    const QString answer = Text2->text();
    // The fresh wizard replaces this one in theWizard; this one is only closed.
    close();
    theWizard = new EquationWizard;
    theWizard->Text2->setText(answer);
    theWizard->takeKeyboard();
}

void EquationWizard::takeKeyboard()
{
    // Shown, the wizard is the active window and typing goes to its field,
    // not to the answer box under it.
    ShowActive(this, Text1);
}

void EquationWizard::cancel()
{
    // Cancel and Escape close the edit dialog together with the wizard.
    CloseStepEdit();
    close();
}

void EquationWizard::quickHelp()
{
    emit WizardNotices().wizHelpRequested(this);
}

void EquationWizard::exampleTick()
{
    // Each part's timer, once it ran, starts the next part's.
    QTimer *const timers[] = {Timer2, Timer3, Timer4};
    // The count of drawn parts also names the timer that just fired: 0 is Timer2, 1 is Timer3 and
    // 2 is Timer4.
    const int part = m_exampleParts;
    // Once all three parts are drawn, a late tick does nothing.
    if (part >= 3)
        return;
    drawExamplePart();
    // The firing timer stops so that its part is drawn once; after part 3 no further timer starts.
    timers[part]->stop();
    if (part + 1 < 3)
        timers[part + 1]->start();
}

void EquationWizard::drawExamplePart()
{
    // The count is capped at 3, and update() asks for the repaint in which paintEvent draws parts
    // 0 up to the count minus 1.
    if (m_exampleParts < 3)
        ++m_exampleParts;
    update();
}

void EquationWizard::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    // The dark left strip under the steps' heading.
    p.fillRect(QRect(0, TwipsToPixels(495), TwipsToPixels(2040), height() - TwipsToPixels(495)), VbColor(CaptionBlue));
    // The example, slanted 60 degrees upwards, in three coloured parts from one start point.
    static const struct {
        const char *text;
        uint colour;
    } parts[3] = {{"(I1 * I2)", VbYellow}, {"             + I8)", LightRed}, {"                       / I4", VbGreen}};
    QFont f(QStringLiteral("Ariel"));
    f.setPixelSize(18);
    p.setFont(f);
    const QFontMetrics fm(f);
    for (int i = 0; i < m_exampleParts; ++i) {
        p.save();
        // Every part is drawn from 200, 3700 twips; rotating by -60 in Qt's downward y axis turns
        // the text upwards to the right.
        p.translate(TwipsToPixels(200), TwipsToPixels(3700));
        p.rotate(-60);
        p.setPen(VbColor(parts[i].colour));
        // Drawing at the ascent puts the top of the text, not its baseline, at the origin.
        p.drawText(QPointF(0, fm.ascent()), QString::fromLatin1(parts[i].text));
        p.restore();
    }
}

void EquationWizard::closeEvent(QCloseEvent *event)
{
    // A closed wizard is no longer the one the message box brings back.
    setObjectName(QString());
    // The stopped timers keep a closed wizard from ticking; OpenWizard makes a new wizard, since
    // Step() no longer matches this one.
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    Timer4->stop();
    ModelessDialog::closeEvent(event);
}

bool EquationWizard::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the field are handled; everything else passes on unfiltered.
    if (watched != Text1 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    try {
        // Enter acts as Next, and the key is consumed.
        if (IsEnterKey(key)) {
            next();
            return true;
        }
        const QString text = key->text();
        // Typed brackets are refused, because next() adds them around each step; the wizard hides
        // before the message box takes the message, and ui().message is used when no box is
        // connected.
        if (text == QLatin1String("(") || text == QLatin1String(")")) {
            const QString message = QStringLiteral("Wizard will generate your brackets.");
            if (WizardNotices().messBoxConnected()) {
                hide();
                emit WizardNotices().messBoxRequested(message);
            } else {
                ui().message(message, QStringLiteral("Tallory"));
            }
            return true;
        }
        // Other keys go to TypeInUpperCase, with WizardDropsKey choosing which keys are dropped;
        // its result is the filter's answer.
        return TypeInUpperCase(Text1, key, WizardDropsKey);
    } catch (...) {
        Text1->setText(QString());
        return true;
    }
}

// ---------------------------------------------------------------- edit dialog

StepEditDialog::StepEditDialog(QWidget *parent) : ModelessDialog(parent, FormulaDialogFlags())
{
    // The object name Step2 and a 4320 by 1935 twip size.
    SetUpFormulaDialog(this, QStringLiteral("Step2"), QStringLiteral("Edit Step"), DialogBack, 4320, 1935);

    lblTop = DialogLabel(this, "lblTop", "Edit Step", 0, 0, 4320, 375, VbWhite, "Arial", 9.75, true);
    lblTop->setBackColor(VbDarkGrey);
    lblTop->setIndent(12);
    drag = new TitleDrag(this, this);
    drag->addStrip(lblTop);
    Text1 = new TwipLineEdit(QStringLiteral("Text1"), 240, 600, 3840, 405, this);
    Text1->setBackColor(DialogBlue);
    Text1->setForeColor(VbWhite);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    Text1->installEventFilter(this);
    TakeLatinDigits(Text1);
    lblTop->setBuddy(Text1);  // the caption names the field for screen readers
    lblDone = CommandLabel(this, "lblDone", "Done", "Click to Change", 1612, 1260, 1095, 375, VbWhite, VbDarkGrey);
    connect(lblDone, &TwipCommand::clicked, this, &StepEditDialog::done);
    // Done applies the edit; Escape leaves the step as it was.
}

void StepEditDialog::done()
{
    try {
        // The edit is applied only while Step() still finds the wizard.
        if (EquationWizard *w = Step())
            for (int k = 1; k <= 5; ++k) {
                QString t = w->StepLabel[k]->text();
                // An empty OldStepText is never searched for.
                if (!OldStepText.isEmpty())
                    t.replace(OldStepText, Text1->text(), Qt::CaseSensitive);
                w->StepLabel[k]->setText(t);
            }
    } catch (...) {
        // After an exception the dialog stays open.
        return;
    }
    close();
}

bool StepEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text1 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter is swallowed; only the Done click applies the edit.
    if (IsEnterKey(key))
        return true;
    return TypeInUpperCase(Text1, key, WizardDropsKey);
}

// ---------------------------------------------------------------- openers

EquationWizard *Step() { return theWizard && theWizard->objectName() == QLatin1String("Step") ? theWizard.data() : nullptr; }
StepEditDialog *Step2() { return theEdit && theEdit->isVisible() ? theEdit.data() : nullptr; }

EquationWizard *OpenWizard()
{
    // A wizard is made only when Step() finds none; a closed one is replaced.
    if (!Step())
        theWizard = new EquationWizard;
    EquationWizard *w = theWizard;
    // With a scheme window whose active answer number is at least 1, the wizard targets that
    // answer and loads its current formula into the field; otherwise Text2 keeps its old contents.
    if (SchemeWindow *scheme = frmCustom()) {
        const int k = scheme->ActiveAnswerNumber();
        if (k >= 1) {
            w->Text2->setText(QString::number(k));
            w->Text1->setText(vortex().formula(k));
        }
    }
    w->takeKeyboard();
    return w;
}

void CloseWizard()
{
    // Only a wizard that Step() still recognises is closed.
    if (EquationWizard *w = Step())
        w->close();
}

void CloseStepEdit()
{
    // Only a visible edit dialog is closed.
    if (StepEditDialog *d = Step2())
        d->close();
}
