#pragma once
// Small building blocks of the main window and its dialogs: clickable labels and
// images with the hover rule, dragging a window by a title strip, placing in
// twips, the topmost-without-activation rule and the window opacity step.
#include "common/accessibility.h"

#include <QLabel>
#include <QPointer>
#include <QString>

class QWidget;

// A label or image that reacts to clicks. Hand cursor when `hand` is set; with
// `hoverFrame` it gets a one-pixel frame (BorderStyle 1) on a mouse move over it,
// which stays until someone else takes it off.
class ClickLabel : public QLabel, public CommandControl {
    Q_OBJECT
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)
public:
    explicit ClickLabel(QWidget *parent = nullptr, const QString &objectName = QString());
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    void setHand(bool hand);
    void setHoverFrame(bool frame) { m_hoverFrame = frame; }
    bool isCommand() const override;
signals:
    void clicked();
    void hovered();
protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
private:
    int m_borderStyle = 0;
    bool m_hoverFrame = false;
    bool m_pressed = false;
};

// Moves the window of `strip` by dragging `strip` with the left button alone.
// The start point is kept in twips within the strip, as the window does it.
class TitleDrag : public QObject {
    Q_OBJECT
public:
    explicit TitleDrag(QWidget *strip);
    float DragStartX = 0;
    float DragStartY = 0;
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
private:
    QWidget *m_strip;
};

// Geometry in twips (15 a pixel, halves to even).
void PlaceTwips(QWidget *w, double left, double top, double width = -1, double height = -1);
void MoveTwips(QWidget *w, double left, double top);
double LeftTwips(const QWidget *w);
double WidthTwips(const QWidget *w);

// Topmost, shown without taking the activation; the window keeps its place and size.
void MakeTopmost(QWidget *window);
// A window centred on the screen (or on `over` when given), size in twips.
void CentreTwips(QWidget *window, double width, double height, const QWidget *over = nullptr);

// The window's opacity in percent (0..100). Only the constant opacity is built:
// X11 has no colour-key transparency, so the magenta key is left out.
void translucent(QWidget *frm, int percent);
// The alpha value `translucent` uses for a percentage, or -1 when out of range.
int TranslucentAlpha(int percent);

// A font by face and point size.
QFont PointFont(const QString &face, double points, bool bold = false);

// The colour style sheet fragment for a colour number.
QString CssColor(unsigned bgr);

// The shell's pictures by file stem (the PNGs under data/shell). Those of the
// first frame come at the size they are shown in.
QImage ShellImage(const QString &stem);
QPixmap ShellPicture(const QString &stem);

// Installs the program's application style: the platform's own, less what the
// frameless MDI children never show. Does nothing when already installed.
void UseProgramStyle();
