#pragma once
#include "common/commands.h"
#include "common/dragging.h"
#include "common/windowutil.h"
// The Formula Data dialog Valid1: shows and edits the formula of any one answer,
// opened from the answer box's popup item "Formula Data".
#include <QWidget>

class QLineEdit;
class TitleDrag;
class TwipCommand;
class TwipLabel;
class TwipLineEdit;

class FormulaDataDialog : public ModelessDialog {
    Q_OBJECT
public:
    explicit FormulaDataDialog(QWidget *parent = nullptr);

    TwipLabel *Label9 = nullptr;    // top bar
    TwipLabel *Label6 = nullptr;    // title
    TwipLabel *Label5 = nullptr;    // white panel
    TwipLabel *Label1 = nullptr;    // "Enter a Formula for the Answer box:"
    TwipLabel *Label13 = nullptr;   // example
    TwipLineEdit *west = nullptr;   // the formula being edited
    TwipCommand *Label2 = nullptr;    // Enter
    TwipLabel *Label12 = nullptr;   // status line
    TwipCommand *Label3 = nullptr;    // Clear
    TwipCommand *Label4 = nullptr;    // Reveal
    TwipCommand *Image2 = nullptr;    // close picture
    QLineEdit *Text1 = nullptr;     // the answer number n, outside the visible area
    TitleDrag *drag = nullptr;

    // The dialog's commands.
    void enter();
    void clear();
    void reveal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int answerNumber() const;
    void clearHoverMarks();
};

// The open dialog or nullptr.
FormulaDataDialog *Valid1();
// "Formula Data" of answer n (1..12): fills the dialog (opening it when it is not
// open, else retargeting it) and shows it.
FormulaDataDialog *OpenFormulaData(int n);
// Closes the dialog when it is open.
void CloseFormulaData();
