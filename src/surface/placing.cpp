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

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <cmath>

float SnapDropTop(float top)
{
    if (top <= 1800)
        return 1320;
    if (top > 9000)
        return 9120;
    const double k = std::ceil((double(top) - 1800.0) / 600.0);
    return float(1320.0 + 600.0 * k);
}

float SnapDropLeft(float left)
{
    if (left <= 1680)
        return 360;
    if (left > 17520)
        return 17640;
    const double j = std::ceil((double(left) - 1680.0) / 1440.0);
    return float(360.0 + 1440.0 * j);
}

namespace {
enum Family { Inputs, Labels, Answers };
}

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
        const QPointer<SchemeWindow> self(this);
        ui().message(QString::fromUtf8(messages[family]), QStringLiteral("Brackenworth"), MsgButtons::Ok,
                     MsgIcon::Exclamation);
        if (!self)
            return;
    }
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
    const float left = x - b->Width() / 2;
    const float top = y - b->Height() / 2;
    b->setTop(SnapDropTop(top));
    b->setLeft(SnapDropLeft(left));
}

// ---------------------------------------------------------------- drag and drop

static bool IsBoxDrag(const QMimeData *mime) { return mime && mime->hasFormat(BoxDragMimeType); }

QWidget *SchemeWindow::boxFromDrop(const QDropEvent *event) const
{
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
    dropBox(box, float(PixelsToTwips(event->position().x())), float(PixelsToTwips(event->position().y())));
}
