#pragma once
#include "common/commands.h"
#include "common/dragging.h"
#include "common/windowutil.h"
// The Equation Wizard `Step`: builds the active answer's formula from up to five
// bracketed steps; and its edit dialog `Step2`, which changes a step's text
// everywhere it was used.
#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QTimer;
class TitleDrag;
class TwipCommand;
class TwipLabel;
class TwipLineEdit;

class EquationWizard : public ModelessDialog {
    Q_OBJECT
public:
    explicit EquationWizard(QWidget *parent = nullptr);

    TwipLabel *lblTop = nullptr;
    TwipLabel *Label7 = nullptr;        // prompt
    TwipLineEdit *Text1 = nullptr;      // the field
    TwipCommand *lblNext = nullptr;
    TwipLabel *Image15 = nullptr;       // hint picture
    TwipCommand *StepLabel[6] = {};       // Label1..Label5 (index = step)
    TwipLabel *Label6[6] = {};          // "Step 1".."Step 5" captions
    TwipCommand *ed[6] = {};              // "edit" links
    TwipCommand *Image[16] = {};          // operator images Image1, Image3..Image13, Image14 Quick Help
    TwipCommand *lblClear = nullptr;
    TwipCommand *lblCancel = nullptr;
    TwipCommand *lblDone = nullptr;
    QLineEdit *Text2 = nullptr;         // the answer number n
    QLineEdit *lblFind = nullptr;       // the text of the step being edited
    QTimer *Timer1 = nullptr;           // caption slide, 10 ms
    QTimer *Timer2 = nullptr;           // example part 1, 300 ms after load
    QTimer *Timer3 = nullptr;           // part 2, 400 ms later
    QTimer *Timer4 = nullptr;           // part 3, 400 ms later
    TitleDrag *drag = nullptr;

    int StepCount = 0;
    int SlideIndex = 0;

    // Commands.
    void next();
    void slideTick();
    // Puts a sliding caption at its end place and shows its "edit" link.
    void finishSlide();
    void stepClick(int k);
    void editStep(int k);
    void operatorClick(int image);
    void done();
    void clearAll();
    void cancel();
    // Escape: Cancel.
    void reject() override { cancel(); }
    void quickHelp();
    // Activates the shown wizard with the keyboard focus in its field.
    void takeKeyboard();

    // Draws the next part of the example; the slot of Timer2, Timer3 and Timer4.
    void exampleTick();
    // The parts of the example drawn so far (0..3).
    int examplePartsDrawn() const { return m_exampleParts; }

    // The text each operator image appends, and how far before the end the caret goes.
    static QString OperatorText(int image);
    static int OperatorCaretBack(int image);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void drawExamplePart();
    int m_exampleParts = 0;
};

class StepEditDialog : public ModelessDialog {
    Q_OBJECT
public:
    explicit StepEditDialog(QWidget *parent = nullptr);
    TwipLabel *lblTop = nullptr;
    TwipLineEdit *Text1 = nullptr;
    TwipCommand *lblDone = nullptr;
    TitleDrag *drag = nullptr;
    QString OldStepText;

    void done();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The open wizard and edit dialog, or nullptr.
EquationWizard *Step();
StepEditDialog *Step2();

// Click of lblWizard: shows the wizard (loading it when needed) and points it at
// the active answer with that answer's formula in the field.
EquationWizard *OpenWizard();
void CloseWizard();
void CloseStepEdit();

// The wizard's field drops these keys (after upper case): every letter but A and
// I, a comma, "!", "@", "#", "$", "%", "&", "=" and "\".
bool WizardDropsKey(QChar upper);
