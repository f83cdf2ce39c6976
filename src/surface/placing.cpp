// Placing boxes: the three add commands at the insertion cross and the drop
// grid for dragged input and answer boxes.
#include "common/interaction.h"
#include "common/twips.h"
#include "surface/activeanswer.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "surface/twipwidgets.h"
#include "common/dragging.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {

// The places a dropped box snaps to along one axis: up to the first edge the
// first place, past the last edge the last place, between them the next place
// at or after the drop point, a step apart.
struct SnapGrid {
    // All values are twips, the unit dropBox works in; step divides the offset, so it must not be
    // zero.
    double firstEdge, firstPlace, lastEdge, lastPlace, step;
};

float Snap(float v, const SnapGrid &g)
{
    if (v <= g.firstEdge)
        return float(g.firstPlace);
    if (v > g.lastEdge)
        return float(g.lastPlace);
    // Whole steps past firstEdge, rounded up, so a point just past an edge moves on to the next
    // place.
    const double k = std::ceil((double(v) - g.firstEdge) / g.step);
    return float(g.firstPlace + g.step * k);
}

} // namespace

// Row places 600 apart: 1800 or less gives 1320, 1801 and 2000 give 1920, 9000 gives 8520, past
// 9000 gives 9120.
float SnapDropTop(float top) { return Snap(top, {1800, 1320, 9000, 9120, 600}); }

// Column places 1440 apart: 1680 or less gives 360, 2000 gives 1800, past 17520 gives 17640.
float SnapDropLeft(float left) { return Snap(left, {1680, 360, 17520, 17640, 1440}); }

namespace {
enum Family { Inputs, Labels, Answers };
}

// The family picks the hidden counter, the highest number and the box array; the counter names the
// box placed just below and right of the cross, and checking an answer's Option runs selectAnswer
// through wireControls.
void SchemeWindow::addBox(int family)
{
    QLineEdit *counter = family == Inputs ? Text1 : family == Labels ? Text3[0] : Text2;
    const int limit = family == Inputs ? 60 : family == Labels ? 20 : 12;
    bool ok = false;
    const int n = counter->text().trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= limit) {
        SchemeBox *box = family == Inputs ? static_cast<SchemeBox *>(T[n])
                         : family == Labels ? static_cast<SchemeBox *>(L[n])
                                            : static_cast<SchemeBox *>(A[n]);
        if (box) {
            box->setLeft(cross->left() + 80);
            box->setTop(cross->top() + 130);
            box->setVisibleBox(true);
            box->boxWidget()->setFocus(Qt::OtherFocusReason);
        }
        if (family == Answers) {
            Option[n]->show();
            Option[n]->setChecked(true);
        }
    } else if (ok && n > limit) {
        static const char *const messages[3] = {"There are no more input boxes.", "There are no more labels.",
                                                "There are no more answer boxes."};
        // If the window is destroyed while the message is up, the pointer turns null and its
        // counter is left alone.
        const QPointer<SchemeWindow> self(this);
        ui().message(QString::fromUtf8(messages[family]), QStringLiteral("Brackenworth"), MsgButtons::Ok,
                     MsgIcon::Exclamation);
        if (!self)
            return;
    }
    // The counter moves on from n even outside the range: text that is not a number gives n 0 and
    // restarts it at 1, and 61 becomes 62.
    counter->setText(QString::number(n + 1));
}

void SchemeWindow::addInputBox() { addBox(Inputs); }
void SchemeWindow::addLabelBox() { addBox(Labels); }
void SchemeWindow::addAnswerBox() { addBox(Answers); }

void SchemeWindow::dropBox(QWidget *box, float x, float y)
{
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    SchemeBox *b = AsSchemeBox(box);
    if (!b)
        return;
    // Centres the box on the drop point before snapping: a box 1215 wide dropped at x 3000 gets
    // left 2392.5, which snaps to 1800.
    const float left = x - b->Width() / 2;
    const float top = y - b->Height() / 2;
    b->setTop(SnapDropTop(top));
    b->setLeft(SnapDropLeft(left));
}

// ---------------------------------------------------------------- drag and drop

static bool IsBoxDrag(const QMimeData *mime) { return mime && mime->hasFormat(BoxDragMimeType); }

QWidget *SchemeWindow::boxFromDrop(const QDropEvent *event) const
{
    // A box dragged within this window is its own source; otherwise the name in the mime data is
    // looked up among input and answer boxes only.
    if (auto *source = qobject_cast<QWidget *>(event->source()))
        if (source->parentWidget() == this)
            return source;
    const QString name = QString::fromUtf8(event->mimeData()->data(BoxDragMimeType));
    for (int n = 1; n <= 60; ++n)
        if (T[n] && T[n]->objectName() == name)
            return T[n];
    for (int n = 1; n <= 12; ++n)
        if (A[n] && A[n]->objectName() == name)
            return A[n];
    return nullptr;
}

void SchemeWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the data format is checked here; the move and the drop also test the position.
    if (IsBoxDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SchemeWindow::dragMoveEvent(QDragMoveEvent *event)
{
    // Only the bare surface takes the box; over any other control the drop does nothing.
    if (IsBoxDrag(event->mimeData()) && onBareSurface(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SchemeWindow::dropEvent(QDropEvent *event)
{
    // The drop repeats the move's tests, so other data or a drop over a control is refused here
    // too.
    if (!IsBoxDrag(event->mimeData()) || !onBareSurface(event->position().toPoint())) {
        event->ignore();
        return;
    }
    QWidget *box = boxFromDrop(event);
    if (!box) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drop grid is in twips, so the pixel position is converted first.
    dropBox(box, float(PixelsToTwips(event->position().x())), float(PixelsToTwips(event->position().y())));
}
