#pragma once
// Label box L<n> (n = 1..20): free multi-line text beside the boxes. A change of
// the text (typing or setText) widens the box past 15 characters; Enter makes it
// 200 twips taller; the first loss of focus turns a new label white. A right press
// opens the label popup "mnuLabels" (justification, border, bold, graphical) for
// this box; a left press drags it freely until the release. After either, a box
// whose corner lies in the discard zone (right of 600 twips left of the Discard
// picture and below its top) is emptied and hidden.
#include "surface/boxbase.h"

#include <QTextEdit>

class QMenu;

class LabelBox : public BoxEdit<QTextEdit>, public SchemeBox {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE setLeft)
    Q_PROPERTY(float Top READ Top WRITE setTop)
    Q_PROPERTY(float Width READ Width WRITE setWidth)
    Q_PROPERTY(float Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisibleBox)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignmentCode)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)

public:
    // Design values: hidden, 1200 x 345, empty, back NewLabelColor 16119266, black
    // text, no border, centred, Arial 8.25, at most 195 characters typed, cross
    // pointer, tooltip "Label <n>" ("Label10", "LabeL 16"), objectName "L<n>".
    explicit LabelBox(int n, QWidget *parent = nullptr);

    int number() const { return m_number; }

    QString boxText() const override { return text(); }
    void setBoxText(const QString &text) override { setText(text); }
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return m_alignment; }
    void setAlignmentCode(int code);
    // 0 none, 1 single line.
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int style);
    bool FontBold() const;
    void setFontBold(bool on);

    // The text with "\n" between lines.
    QString text() const { return toPlainText(); }
    // Writes the text and runs the change step at once (also for the same text).
    void setText(const QString &text);
    // The change step: widen past 15 characters.
    void changeStep();
    // Length as the files count it (a line break is CR LF, two characters).
    int textLength() const;

    // After a press: empties and hides the box when its corner lies in the
    // discard zone. Both comparisons strict.
    void discardTest();
    // The label popup, its marks and enabled items as they stand, shown at globalPos.
    void openPopup(const QPoint &globalPos);

    static constexpr int WidenPast = 15;
    static constexpr int MaxLength = 195;

protected:
    void contextPopup(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void applyAlignment();
    void onTextChanged();
    void nameForScreenReaders();
    int m_number;
    int m_alignment = 2;
    int m_border = 0;
    QString m_lastText;
};

// Wires the items of the label popup "mnuLabels" (BuildLabelMenu in menus.h;
// found by objectName or caption) to the label boxes of schemeWindow: they work
// on L<LabelMenuIndex> of that window. Makes the three toggles checkable.
void WireLabelMenu(QWidget *schemeWindow, QMenu *menu);
