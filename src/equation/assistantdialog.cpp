#include "equation/assistantdialog.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "surface/icons.h"

#include <QGuiApplication>
#include <QScreen>

Qt::WindowFlags FormulaDialogFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

void PlaceFormulaDialog(QWidget *window, float widthTwips, float heightTwips)
{
    window->setWindowFlags(FormulaDialogFlags());
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    const int w = TwipsToPixels(widthTwips);
    const int h = TwipsToPixels(heightTwips);
    QRect screen(0, 0, 1024, 768);
    if (QScreen *s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry();
    window->setFixedSize(w, h);
    window->move(screen.x() + (screen.width() - w) / 2, screen.y() + (screen.height() - h) / 2);
}

void SetUpFormulaDialog(QWidget *window, const QString &name, const QString &title, uint back,
                        float widthTwips, float heightTwips)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, VbColor(back));
    window->setPalette(pal);
    PlaceFormulaDialog(window, widthTwips, heightTwips);
}

TitleStripDrag::TitleStripDrag(QWidget *window, QObject *parent) : QObject(parent), m_window(window) {}

void TitleStripDrag::addStrip(TwipLabel *strip)
{
    strip->setCursor(Qt::SizeAllCursor);
    connect(strip, &TwipLabel::pressed, this, [this](Qt::MouseButton, QPointF twips, QPoint) {
        DragStartX = float(twips.x());
        DragStartY = float(twips.y());
    });
    connect(strip, &TwipLabel::mouseMoved, this, [this](Qt::MouseButtons buttons, QPointF twips) {
        if (buttons != Qt::LeftButton)
            return;
        const int dx = TwipsToPixels(twips.x() - DragStartX);
        const int dy = TwipsToPixels(twips.y() - DragStartY);
        if (dx || dy)
            m_window->move(m_window->pos() + QPoint(dx, dy));
    });
}

TwipLabel *DialogLabel(QWidget *parent, const QString &name, const QString &caption, float left, float top,
                       float width, float height, uint fore, const QString &family, double points, bool bold)
{
    auto *label = new TwipLabel(name, caption, left, top, width, height, parent);
    label->setForeColor(fore);
    label->setFontSpec(family, points, bold);
    return label;
}

TwipLabel *CommandLabel(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                        float left, float top, float width, float height, uint fore, uint back)
{
    auto *label = DialogLabel(parent, name, caption, left, top, width, height, fore, QStringLiteral("Arial"), 8.25);
    label->setBackColor(back);
    label->setBorderStyle(1);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tip);
    label->setCursor(Qt::PointingHandCursor);
    label->setProperty("HoverMark", 0);
    QObject::connect(label, &TwipLabel::mouseMoved, label, [label] { SetHoverMark(label, true); });
    return label;
}

void SetHoverMark(TwipLabel *label, bool on)
{
    if (!label || label->property("HoverMark").toInt() == (on ? 1 : 0))
        return;
    label->setProperty("HoverMark", on ? 1 : 0);
    // The mark: the caption turns bold while the pointer is over the label.
    QFont f = label->font();
    f.setBold(on);
    label->setFont(f);
}

TwipLabel *ClosePicture(QWidget *parent, const QString &name, float left, float top)
{
    auto *image = new TwipLabel(name, QString(), left, top, 300, 300, parent);
    image->setPixmap(SurfaceIcon(QStringLiteral("close"), TwipsToPixels(300), TwipsToPixels(300)));
    image->setToolTip(QStringLiteral("Close dialog"));
    image->setCursor(Qt::PointingHandCursor);
    QObject::connect(image, &TwipLabel::mouseMoved, image, [image] { image->setBorderStyle(1); });
    return image;
}

QChar UpperKey(QChar c)
{
    const QString up = QString(c).toUpper();
    return up.size() == 1 ? up.at(0) : c;
}
