#pragma once
// The widget kit every window builds with: labels and pictures placed in twips
// (TwipLabel), labels that react to clicks (ClickLabel), the title-strip drag,
// the dialogs' caption and command labels, geometry in twips, and the free move
// of a control with the mouse.
#include "common/accessibility.h"
#include "common/picturecanvas.h"
#include "common/vbcolor.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>

class QAbstractButton;
class QColor;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QMetaMethod;
class QPainter;
class QRectF;
class QWidget;
class QWindow;

// Mime format of a scheme box being dragged; the data is the box's objectName
// ("T7", "A3") and the drag's source is the box itself.
inline constexpr const char *BoxDragMimeType = "application/x-tallory-box";

// A font by face and point size.
QFont PointFont(const QString &face, double points, bool bold = false, bool italic = false);

// Place and size in twips; the widget follows at 15 twips a pixel.
struct TwipRect {
    float left = 0, top = 0, width = 0, height = 0;
    void apply(QWidget *w) const;
};

// The Left, Top, Width and Height in twips of a control that keeps them itself:
// its widget follows at 15 twips a pixel, never the other way round. A control
// derives from its widget first and from this, and names these members in its
// own Q_PROPERTY lines.
class TwipGeometry {
public:
    explicit TwipGeometry(QWidget *widget) : m_widget(widget) {}
    TwipGeometry(const TwipGeometry &) = delete;
    TwipGeometry &operator=(const TwipGeometry &) = delete;

    float left() const { return m_rect.left; }
    float top() const { return m_rect.top; }
    float width_() const { return m_rect.width; }
    float height_() const { return m_rect.height; }
    void setLeft(float v) { m_rect.left = v; m_rect.apply(m_widget); }
    void setTop(float v) { m_rect.top = v; m_rect.apply(m_widget); }
    void setWidth_(float v) { m_rect.width = v; m_rect.apply(m_widget); }
    void setHeight_(float v) { m_rect.height = v; m_rect.apply(m_widget); }
    void place(float left, float top, float width, float height);

private:
    QWidget *m_widget;
    TwipRect m_rect;
};

// Geometry in twips (15 a pixel, halves to even) of widgets that keep no twips
// of their own: a negative width or height keeps the widget's own.
void PlaceTwips(QWidget *w, double left, double top, double width = -1, double height = -1);
void MoveTwips(QWidget *w, double left, double top);

// ---------------------------------------------------------------- keyboard

// The keyboard side of every command label (TwipLabel, ClickLabel): once a
// click on it does something it takes the focus by Tab, never by a click (so
// the mouse works as before); it runs on Space, and on Enter or Return while it
// has the focus, before any default command of its window; and it draws a
// focus frame while it has the focus, also before any key was pressed in its
// window. A control whose command the mouse reaches otherwise (a hover, a
// filter of its window) is given the focus policy Qt::TabFocus by its window.

// Runs control's command as a click on it does: its accessible press, the one
// way assistive tools and the keyboard press a command. Nothing when it offers none.
void PressCommand(QWidget *control);
// Whether control offers a press (a command label, a button) while enabled.
bool OffersPress(const QWidget *control);
// Whether w is a command for the keyboard: a command label or a button.
bool IsKeyCommand(const QWidget *w);
// Space, or Enter/Return (the keypad's too), without other modifiers.
bool IsPressKey(const QKeyEvent *event);
// Where a popup opened from the keyboard for control shows: at its lower left
// corner, in global coordinates.
QPoint KeyPopupPlace(const QWidget *control);
// Draws the focus frame inside w's rectangle: the desktop's highlight colour
// with a dotted ring of w's own text colour inside it, so it shows on any back.
void PaintFocusFrame(QWidget *w);
// Marks window as worked by the keyboard: the style then draws the focus of its
// buttons (Qt does so only after a Tab), as the command labels draw theirs.
void ShowKeyboardFocus(QWidget *window);

// A label, image or picture box: caption, colours as colour numbers, a one-pixel
// frame as BorderStyle 1, transparent unless a back colour is set.
class TwipLabel : public QLabel, public CommandControl, public TwipGeometry {
    Q_OBJECT
    Q_PROPERTY(float Left READ left WRITE setLeft)
    Q_PROPERTY(float Top READ top WRITE setTop)
    Q_PROPERTY(float Width READ width_ WRITE setWidth_)
    Q_PROPERTY(float Height READ height_ WRITE setHeight_)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(uint BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)

public:
    explicit TwipLabel(QWidget *parent = nullptr);
    TwipLabel(const QString &name, const QString &caption, float left, float top, float width,
              float height, QWidget *parent);

    void move(float left, float top) { place(left, top, width_(), height_()); }
    bool visibleFlag() const { return !isHidden(); }

    // Writing the caption raises changed(), as the label's Change does.
    void setText(const QString &text);

    uint backColor() const { return m_back; }
    void setBackColor(uint colour);
    // Back style 0: nothing painted behind the caption.
    void setTransparent(bool on);
    uint foreColor() const { return m_fore; }
    void setForeColor(uint colour);
    int borderStyle() const { return m_border; }
    void setBorderStyle(int style);
    void setFontSpec(const QString &family, double points, bool bold = false, bool italic = false);

    // Clicks, double clicks or dropped boxes do something (a press alone drags).
    bool isCommand() const override;

    // Accept scheme boxes dragged onto this control (operator pictures).
    void setAcceptsBoxDrops(bool on) { m_acceptBoxes = on; setAcceptDrops(on); }

signals:
    void changed();
    void clicked();
    void pressed(Qt::MouseButton button, QPointF twips, QPoint global);
    void released(Qt::MouseButton button);
    void mouseMoved(Qt::MouseButtons buttons, QPointF twips);
    void doubleClicked();
    void boxDropped(QWidget *box);

protected:
    bool event(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    uint m_back = VbWhite;
    uint m_fore = VbBlack;
    int m_border = 0;
    bool m_transparent = true;
    bool m_pressInside = false;
    bool m_acceptBoxes = false;
};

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
    bool event(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
private:
    int m_borderStyle = 0;
    bool m_hoverFrame = false;
    bool m_pressed = false;
};

// Drag by title strip: a press on a strip stores the pointer's place in the strip
// (DragStartX, DragStartY, twips); each move over it with the left button alone
// held sets the window's Left := Left - (DragStartX - x), Top := Top - (DragStartY - y).
// Where windows move only through the compositor (Wayland), the left press
// hands the move to it instead.
class TitleDrag : public QObject {
    Q_OBJECT
public:
    // Drags the window of strip.
    explicit TitleDrag(QWidget *strip);
    // Drags window by the strips added with addStrip.
    TitleDrag(QWidget *window, QObject *parent);
    void addStrip(QWidget *strip);
    float DragStartX = 0;
    float DragStartY = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window = nullptr;
    bool m_compositorMoves = false;  // since the last press
};

// Windows move through the compositor (QWindow::startSystemMove) on Wayland,
// whose compositors ignore a window's own move; on X the program moves them.
bool MovesThroughCompositor();
// Test seams: the platform name the choice reads (empty: the application's
// own), and what starts the compositor's move (empty: QWindow::startSystemMove;
// returns whether the move began). Both are registries.
void OverrideMovePlatform(const QString &platformName);
void SetSystemMoveRunner(std::function<bool(QWindow *)> runner);

// A label of a dialog with its caption, place (twips), colours and font.
TwipLabel *DialogLabel(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family = QStringLiteral("Arial"),
                       double points = 8.25, bool bold = false);

// A command label: hand cursor, framed, with a "HoverMark" property (0/1) that
// the pointer switches on over it; SetHoverMark switches it off again.
TwipLabel *CommandLabel(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                        float left, float top, float width, float height, uint fore, uint back);
void SetHoverMark(TwipLabel *label, bool on);

// A control placed in twips, as MoveActiveControl moves it.
class TwipPlaced {
public:
    virtual ~TwipPlaced() = default;
    virtual QPointF twipPlace() const = 0;
    virtual void setTwipPlace(QPointF leftTop) = 0;
};

// Lets control follow the pointer freely from the press at pressGlobal until the
// left button is released; then onReleased runs. A control placed in twips
// (TwipPlaced) is moved through its twips, any other widget by its position.
// Returns at once; the move runs in the control's own mouse events.
void MoveActiveControl(QWidget *control, const QPoint &pressGlobal,
                       std::function<void()> onReleased = {});
// True while a MoveActiveControl move of control lasts.
bool IsMovingControl(const QWidget *control);

// ---------------------------------------------------------------- lines at every scale

// Lines and frames in whole device pixels. A one-pixel line drawn with a
// one-pixel pen falls between device pixels at 125 % or 150 % and partly
// outside the widget's own area, which Qt rounds edge by edge to the pixel
// grid: so it thins, or vanishes. These round each edge the same way, and
// never to less than one device pixel.
// The device pixels that stand for the logical rectangle r on p's device.
QRect DevicePixels(const QPainter &p, const QRectF &r);
// Fills the device pixels that stand for r.
void FillDevicePixels(QPainter &p, const QRectF &r, const QColor &colour);
// A frame one logical pixel wide along the inside of r, all four edges whole.
void DrawPixelFrame(QPainter &p, const QRect &r, const QColor &colour);
// A horizontal or vertical line of one logical pixel across r, solid or dotted
// (a dot in three, as a dotted pen draws one).
void DrawPixelLine(QPainter &p, const QRect &r, const QColor &colour, bool dotted);
// Draws the one-pixel frame that the style gives a framed widget (a list)
// whole at every scale: the style draws it with a one-pixel pen, which loses
// edges at 125 % and 150 %. A see-through child on top paints each edge in the
// colour the style gives it at 100 %.
void KeepFrameWhole(QFrame *framed);

// ---------------------------------------------------------------- pictures at every scale

// Every picture the program draws is drawn at the device pixel ratio of the
// screen it shows on, so it stays as sharp as the text beside it.
// The ratio pictures for w are drawn at: that of its window's screen.
qreal PictureRatio(const QWidget *w);
// PictureCanvas (common/picturecanvas.h): the canvas they are drawn on.
// Shows draw(ratio) on label at the label's ratio, and draws it again whenever
// the label is painted at another ratio (its window went to another screen).
void ShowPicture(QLabel *label, std::function<QPixmap(qreal ratio)> draw);
// The picture ShowPicture shows on label, drawn at ratio; null for a label
// without one. (At 1 the built-in tables, where a picture has one.)
QPixmap PictureAt(const QLabel *label, qreal ratio);

// ---------------------------------------------------------------- fields that take numbers

// Digits of any script that reach a field taking numbers or formulas, typed,
// pasted or written, become the digits 0-9 as they arrive, and the Arabic
// decimal separator becomes "." (TypedNumberText), through a validator that
// accepts every text.
void TakeLatinDigits(QLineEdit *field);

// ---------------------------------------------------------------- window set-up

// Simple looks set through the palette rather than a style sheet: a style sheet
// brings Qt's style-sheet engine in to polish and paint the widget and all
// inside it, which costs the start more than all its pictures. Each gives the
// same pixels as the sheet it stands for.
// "background: C;" on a label, or "QWidget#name { background: C; }".
void SetBackColour(QWidget *w, const QColor &colour);
// "color: C; background: transparent;" (or "color: C;" on a label).
void SetTextColour(QWidget *w, const QColor &colour);
// "QListWidget { background: B; color: C; }".
void SetListColours(QWidget *list, const QColor &back, const QColor &text);
// "color: C; border: 1px solid C;" on a label.
void SetTextAndBorderColour(ClickLabel *label, const QColor &colour);
// What a small window of the program starts with: its objectName and title,
// deleted when it closes, its back colour filled.
void SetUpWindow(QWidget *window, const QString &name, const QString &title, uint back);
// The look of the check and option buttons on a dark strip: back &H404040,
// captions in `caption` colour, Arial 8.25.
void StyleStripButton(QAbstractButton *b, uint caption);
