#pragma once
// Moving with the mouse: windows by their title strips, and a control freely
// over its window (MoveActiveControl).
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;
class QWindow;

// Mime format of a scheme box being dragged; the data is the box's objectName
// ("T7", "A3") and the drag's source is the box itself.
inline constexpr const char *BoxDragMimeType = "application/x-tallory-box";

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

// Lets control follow the pointer freely from the press at pressGlobal until the
// left button is released; then onReleased runs. A control placed in twips
// (TwipPlaced) is moved through its twips, any other widget by its position.
// Returns at once; the move runs in the control's own mouse events.
void MoveActiveControl(QWidget *control, const QPoint &pressGlobal,
                       std::function<void()> onReleased = {});
// True while a MoveActiveControl move of control lasts.
bool IsMovingControl(const QWidget *control);
