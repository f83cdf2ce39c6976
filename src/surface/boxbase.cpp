/*
 * Shared box machinery: the drag a box starts, SchemeBox's twips geometry and colour numbers,
 * BoxPress's tracking of left and right presses, and BoxLine's change step. Geometry and colours
 * are held in SchemeBox's own fields and pushed to the widget on each write, so the widget never
 * feeds back into them. Drags run through a replaceable runner kept in a function-local static.
 */
#include "surface/boxbase.h"
#include "surface/boxlabels.h"

#include "common/registries.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "common/numberfield.h"
#include "common/pixeldraw.h"
#include "common/dragging.h"

#include <QApplication>
#include <QDrag>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {

BoxDragRunner &DragRunner()
{
    // A single function-local instance that every box's drag shares. It is empty until
    // SetBoxDragRunner fills it.
    static BoxDragRunner runner;
    return runner;
}

} // namespace

void SetBoxDragRunner(BoxDragRunner runner)
{
    // Adds a reset that empties the runner, after which drags fall back to QDrag::exec. Each call
    // adds another reset.
    AddRegistryReset([] { DragRunner() = {}; });
    DragRunner() = std::move(runner);
}

void StartBoxDrag(QWidget *box, const QPoint &hotSpot)
{
    auto *drag = new QDrag(box);
    auto *mime = new QMimeData;
    // The payload is only the objectName as UTF-8, such as "A3" for answer box 3.
    mime->setData(BoxDragMimeType, box->objectName().toUtf8());
    drag->setMimeData(mime);
    // The box's picture follows the pointer as its outline.
    const qreal ratio = PictureRatio(box);
    // The pixmap is sized in device pixels and given the ratio so the picture stays sharp. For
    // example, a 1215 x 375 twip box is 81 x 25 pixels, which at ratio 2 becomes 162 x 50.
    QPixmap outline(box->size() * ratio);
    outline.setDevicePixelRatio(ratio);
    outline.fill(Qt::transparent);
    box->render(&outline);
    drag->setPixmap(outline);
    drag->setHotSpot(hotSpot);
    if (DragRunner()) {
        // A runner does not take ownership of the drag, so the drag is deleted later here.
        DragRunner()(drag);
        drag->deleteLater();
    } else {
        drag->exec(Qt::MoveAction); // the toolkit disposes of the drag
    }
}

void SchemeBox::setTwipPlace(QPointF leftTop)
{
    setLeft(float(leftTop.x()));
    setTop(float(leftTop.y()));
}

bool SchemeBox::Visible() const { return !m_widget->isHidden(); }

void SchemeBox::setVisibleBox(bool on) { m_widget->setVisible(on); }

void SchemeBox::recolourBack(uint colour)
{
    // Compares against the stored number, not the widget's palette, so a repeated colour causes no
    // repaint.
    if (m_back != colour)
        setBackColor(colour);
}

void SchemeBox::setFace(float left, float top, float width, float height, uint back, uint fore)
{
    m_rect = {left, top, width, height};
    m_back = back;
    m_fore = fore;
    m_rect.apply(m_widget);
    paint();
}

void SchemeBox::paint()
{
    QPalette pal = m_widget->palette();
    const QColor b = VbColor(m_back), f = VbColor(m_fore);
    // All three groups get the same colours, so a disabled box, or one in an inactive window,
    // looks the same.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, b);
        pal.setColor(group, QPalette::Window, b);
        pal.setColor(group, QPalette::Text, f);
        pal.setColor(group, QPalette::WindowText, f);
    }
    m_widget->setPalette(pal);
}

SchemeBox *AsSchemeBox(QWidget *widget) { return dynamic_cast<SchemeBox *>(widget); }

const SchemeBox *AsSchemeBox(const QWidget *widget) { return dynamic_cast<const SchemeBox *>(widget); }

void FitBoxWidth(SchemeBox &box)
{
    // Adds 400 twips to the text width. A text 1000 twips wide gives Width 1400, even when the box
    // was wider before.
    box.setWidth(float(TextWidthTwips(box.boxText(), SchemeMeasureFont()) + 400.0));
}

bool MovesToAnotherControl(const QFocusEvent *event)
{
    // Popup and window-activation focus losses do not count; every other reason, such as Tab or a
    // click elsewhere, does.
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

void SetUpBoxLine(QLineEdit *box, const QString &family)
{
    QFont f(family);
    f.setPointSizeF(9.75);
    box->setFont(f);
    box->setAlignment(Qt::AlignCenter);
    box->setCursor(Qt::CrossCursor);
    // The box focuses itself on a press (a left press only once it is no drag).
    box->setFocusPolicy(Qt::TabFocus);
}

void BoxPress::pressLeft(const QMouseEvent *event)
{
    leftHeld = true;
    pressPos = event->position().toPoint();
}

void BoxPress::dragOnMove(QWidget *box, const QMouseEvent *event)
{
    // The drag starts once the Manhattan distance reaches startDragDistance. With a distance of
    // 10, a move 6 right and 4 down starts it.
    if (leftHeld && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag runs, so the release that ends a drag is not taken as a click.
        leftHeld = false;
        StartBoxDrag(box, pressPos);
    }
}

bool BoxPress::release(QLineEdit *box, const QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && leftHeld) {
        leftHeld = false;
        // Only a left press that never became a drag focuses the box and places the caret under
        // the pointer.
        box->setFocus(Qt::MouseFocusReason);
        box->setCursorPosition(box->cursorPositionAt(event->position().toPoint()));
    } else if (event->button() == Qt::RightButton && rightHeld) {
        rightHeld = false;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- BoxLine

BoxLine::BoxLine(int widenPast, QWidget *parent)
    : BoxEdit<QLineEdit>(parent), SchemeBox(this), m_widenPast(widenPast)
{
    // Before anything asks how the box looks to assistive tools.
    InstallBoxAccessibility();
    // Every text change, whether typed or set from code, reaches changeStep through this
    // connection.
    connect(this, &QLineEdit::textChanged, this, [this] { changeStep(); });
    TakeLatinDigits(this);
}

void BoxLine::setText(const QString &text)
{
    // Setting the same text raises no textChanged, so the step is run directly to keep every write
    // running it.
    if (text == QLineEdit::text())
        changeStep();
    else
        QLineEdit::setText(text);
}

void BoxLine::changeStep()
{
    // With WidenPast 13, a 14-character text refits the width, while 13 characters or fewer leave
    // it as it is.
    if (text().size() > m_widenPast)
        FitBoxWidth(*this);
    changed();
}
