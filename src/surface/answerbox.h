#pragma once
// Answer box A<n> (n = 1..12, formula token A<n>): shows the value of its formula
// V<n>, a typed value or formula, an error text, or in build mode the equation
// being built. Typed keys are upper case, mirrored into the Equation Box one key
// behind and stored as V<n> after each key; Enter evaluates; F1 evaluates V<n>,
// F2 shows it. Every change of the text (typing or setText) widens the box past
// 13 characters and does nothing else.
//
// Mouse: any press focuses the box; a right press outside build mode opens the
// answer's popup "mnuA<n>Digits" (digitsMenu()); a left press that moves starts a
// drag (boxbase.h); moving over the box shows which boxes its formula uses.
// In build mode a right click raises clicked(n) instead, which build mode takes up.
#include "surface/boxbase.h"

#include <QLineEdit>

class QMenu;

class AnswerBox : public BoxLine {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE setLeft)
    Q_PROPERTY(float Top READ Top WRITE setTop)
    Q_PROPERTY(float Width READ Width WRITE setWidth)
    Q_PROPERTY(float Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisibleBox)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)

public:
    // Design values: hidden, 1215 x 375, text "0", back 12632319, fore &H400000,
    // Times New Roman 9.75, centred, cross pointer, tooltip "Answer 1".."Answer 9",
    // "Answer10".."Answer12", objectName "A<n>".
    explicit AnswerBox(int n, QWidget *parent = nullptr);

    int number() const { return m_number; }

    // The popup of the answer: the scheme window's mnuDigits[n], its items wired
    // to this box.
    QMenu *digitsMenu();

    // The four commands of the popup.
    void roundTo(int decimals);
    void reCalculate();
    void formulaData();

    // The hover step: tooltip and highlighting of the boxes V<n> uses.
    void hoverStep();

    static constexpr int WidenPast = 13;

signals:
    // A right click in build mode (build mode appends the box's token).
    void clicked(int n);

protected:
    void contextPopup(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void enterStep();
    int m_number;
    BoxPress m_press;
};
