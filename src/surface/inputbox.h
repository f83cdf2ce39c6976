#pragma once
// Input box T<n> (n = 1..60, formula token I<n>): the boxes the numbers are typed
// into. The first key after the box gets the focus replaces its whole text (keys
// that only move on, copy or select do not count as that first key), a comma
// is refused, and every change of the text (typing or setText from code) widens
// the box past 12 characters and recalculates every answer.
//
// Mouse: any press focuses the box; a left press that moves starts a drag of the
// box (see StartBoxDrag in boxbase.h); a left click that does not move focuses
// it. A right click raises clicked(n) (build mode) and opens no popup; the Menu
// key and Shift+F10 open the scheme's own at the box. The toolkit's edit menu
// never opens.
#include "surface/boxbase.h"

#include <QLineEdit>

class InputBox : public BoxLine {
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
    // Design values: hidden, 1215 x 375, empty, white, Arial Narrow 9.75,
    // centred, cross pointer, tooltip "Input <n>", objectName "T<n>".
    explicit InputBox(int n, QWidget *parent = nullptr);

    int number() const { return m_number; }

    static constexpr int WidenPast = 12;

signals:
    // A right click (build mode appends the box's token).
    void clicked(int n);

protected:
    void contextPopup(QContextMenuEvent *event) override;
    // After the widening, every answer is recalculated (Solve).
    void changed() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_number;
    BoxPress m_press;
};
