/*
 * Shows the Click&Build help window: a single white tool window holding two drawn pictures and
 * seven texts. ShowClickBuildHelp builds the window once and reuses it through openHelp until it
 * is closed, which deletes it and nulls the pointer. The operator and example pictures are painted
 * from surface icons onto canvases made at the given device pixel ratio. The constructor lays the
 * texts out in a column beside the pictures, measuring the height of each wrapped line. Each show
 * centres the window on its owner and keeps it on screen.
 */
#include "equation/buildhelp.h"

#include "common/twips.h"
#include "common/windowutil.h"
#include "common/pixeldraw.h"
#include "surface/icons.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace {

// Null once the window is deleted after closing, so the next ShowClickBuildHelp builds a new one.
QPointer<ClickBuildHelp> openHelp;

// The window as designed: 8160 x 6735 twips.
constexpr int HelpWidthTwips = 8160;
constexpr int HelpHeightTwips = 6735;

QFont TextFont(bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

// The operators as they stand on the scheme: the trig pad beside the operator
// column, with the brackets, Equals and Discard beneath.
QPixmap OperatorsPicture(qreal ratio)
{
    // The canvas is 2 * 47 + 3 * 6 + 8 = 120 by 8 * 44 + 6 = 358 pixels. The eight trig tiles
    // stand at x 6 and the six operators at x 6 * 2 + 47 + 8 = 67, with rows 44 pixels apart.
    constexpr int tileW = 47, tileH = 38, gap = 6;
    const int w = 2 * tileW + 3 * gap + 8, h = 8 * (tileH + gap) + gap;
    QImage pm = PictureCanvas(QSize(w, h), ratio, QColor(128, 128, 128));
    QPainter p(&pm);
    static const char *const trig[8] = {"SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "x\u00b2", "\u2190"};
    static const char *const ops[6] = {"+", "\u2212", "\u00d7", "\u00f7", "\u221a", "x\u02b8"};
    const int leftX = gap, rightX = gap * 2 + tileW + 8;
    for (int i = 0; i < 8; ++i)
        p.drawPixmap(leftX, gap + i * (tileH + gap),
                     SurfaceIcon(QStringLiteral("op:") + QString::fromUtf8(trig[i]), tileW, tileH, ratio));
    for (int i = 0; i < 6; ++i)
        p.drawPixmap(rightX, gap + i * (tileH + gap),
                     SurfaceIcon(QStringLiteral("op:") + QString::fromUtf8(ops[i]), tileW, tileH, ratio));
    // The bracket row is the seventh, at y 6 + 6 * 44 = 270. Each bracket is 22 wide, "(" at x 67
    // and ")" at 67 + 23 + 1 = 91, and Equals sits one row lower at y 314.
    const int brY = gap + 6 * (tileH + gap);
    p.drawPixmap(rightX, brY, SurfaceIcon(QStringLiteral("op:("), tileW / 2 - 1, tileH, ratio));
    p.drawPixmap(rightX + tileW / 2 + 1, brY, SurfaceIcon(QStringLiteral("op:)"), tileW / 2 - 1, tileH, ratio));
    p.drawPixmap(rightX, brY + tileH + gap, SurfaceIcon(QStringLiteral("op:="), tileW, tileH, ratio));
    // The painter ends before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(pm);
}

void DrawBox(QPainter &p, const QRectF &r, const QColor &back, const QString &text, const QString &face)
{
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(back);
    p.drawRect(r);
    QFont f(face);
    f.setPointSizeF(9.75);
    p.setFont(f);
    p.setPen(QColor(0, 0, 64));
    p.drawText(r, Qt::AlignCenter, text);
}

void Arrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(QColor(40, 90, 160), 1.6));
    p.drawLine(from, to);
    // d is the unit direction and n its normal; the head is a triangle reaching 7 px back from the
    // tip and 3.5 px to each side.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to << to - d * 7 + n * 3.5 << to - d * 7 - n * 3.5;
    p.setBrush(QColor(40, 90, 160));
    p.drawPolygon(head);
}

// An example: two inputs, a right-click on each with "+" between, then Equals.
QPixmap ExamplePicture(qreal ratio)
{
    // Shows 12 + 30 = 42: both inputs point to the plus, the plus points to the answer box holding
    // "I1 + I2", and that box points down to its value.
    const int w = 330, h = 118;
    QImage pm = PictureCanvas(QSize(w, h), ratio, Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor input(255, 255, 255), answer(255, 192, 192);
    const QRectF i1(8, 12, 81, 25), i2(8, 72, 81, 25);
    DrawBox(p, i1, input, QStringLiteral("12"), QStringLiteral("Arial Narrow"));
    DrawBox(p, i2, input, QStringLiteral("30"), QStringLiteral("Arial Narrow"));
    const QRectF plus(118, 40, 36, 30);
    p.drawPixmap(plus.topLeft(), SurfaceIcon(QStringLiteral("op:+"), int(plus.width()), int(plus.height()), ratio));
    const QRectF eq(236, 8, 81, 25), value(236, 80, 81, 25);
    DrawBox(p, eq, answer, QStringLiteral("I1 + I2"), QStringLiteral("Times New Roman"));
    p.drawPixmap(QPointF(258, 42), SurfaceIcon(QStringLiteral("op:="), 36, 30, ratio));
    DrawBox(p, value, answer, QStringLiteral("42"), QStringLiteral("Times New Roman"));
    Arrow(p, QPointF(i1.right() + 4, i1.center().y()), QPointF(plus.left() - 4, plus.top() + 6));
    Arrow(p, QPointF(plus.right() + 4, plus.center().y() - 6), QPointF(eq.left() - 4, eq.center().y()));
    Arrow(p, QPointF(i2.right() + 4, i2.center().y()), QPointF(plus.left() - 4, plus.bottom() - 6));
    Arrow(p, QPointF(eq.center().x() - 24, eq.bottom() + 2), QPointF(eq.center().x() - 24, value.top() - 2));
    p.end();
    return QPixmap::fromImage(pm);
}

} // namespace

QStringList ClickBuildHelp::Texts()
{
    // Seven texts: the first six are the steps beside the pictures, and the seventh is the closing
    // paragraph at the bottom.
    return {
        QStringLiteral("Right-click on Input or Answer boxes."),
        QStringLiteral("Click on an Operator."),
        QStringLiteral("Use brackets around operations to be calculated first."),
        QStringLiteral("Click the Equals button when finished."),
        QStringLiteral("To use trigonometry operations, click the trigonometry function Operator and then the Input or "
                       "Answer box."),
        QStringLiteral("Be sure the correct Answer Option has been chosen."),
        QStringLiteral("Input and Answer boxes will appear in the equation with their identifier, not the number they "
                       "contain. Once the Equals button is clicked, Tallory will remember the equation. New data can "
                       "then be entered to the Input boxes and recalculated  using the equation you created."),
    };
}

// A tool window of the owner's, deleted when closed.
ClickBuildHelp::ClickBuildHelp(QWidget *owner) : ModelessDialog(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("data"));
    setWindowTitle(QStringLiteral("Click&Build Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // 8160 x 6735 twips give 544 x 449 pixels.
    setFixedSize(TwipsToPixels(HelpWidthTwips), TwipsToPixels(HelpHeightTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto *operators = new QLabel(this);
    operators->setObjectName(QStringLiteral("picOperators"));
    ShowPicture(operators, OperatorsPicture);
    // Sized by the pixmap's device-independent size, so a picture drawn at a high ratio keeps its
    // logical size.
    operators->setGeometry(QRect(QPoint(16, 14), operators->pixmap().deviceIndependentSize().toSize()));

    const QStringList texts = Texts();
    // The text column starts at x 160 and is 544 - 160 - 16 = 368 pixels wide.
    const int textLeft = 160, textWidth = width() - textLeft - 16;
    int y = 14;
    for (int i = 0; i < 6; ++i) {
        auto *line = new QLabel(texts[i], this);
        line->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // The first four steps are bold.
        line->setFont(TextFont(i < 4));
        line->setWordWrap(true);
        const int height = line->heightForWidth(textWidth);
        // Each step is at least 16 pixels tall; the gap after the fourth step is 14 pixels instead
        // of 8.
        line->setGeometry(textLeft, y, textWidth, std::max(height, 16));
        y += std::max(height, 16) + (i == 3 ? 14 : 8);
    }
    auto *example = new QLabel(this);
    example->setObjectName(QStringLiteral("picExample"));
    ShowPicture(example, ExamplePicture);
    // The example sits 4 pixels below the last step.
    example->setGeometry(QRect(QPoint(textLeft, y + 4), example->pixmap().deviceIndependentSize().toSize()));

    auto *closing = new QLabel(texts[6], this);
    closing->setObjectName(QStringLiteral("Label7"));
    closing->setFont(TextFont());
    closing->setWordWrap(true);
    const int bottomWidth = width() - 32;
    const int bottomHeight = closing->heightForWidth(bottomWidth);
    // The closing paragraph is anchored to the bottom, 14 pixels up, and spans 544 - 32 = 512
    // pixels.
    closing->setGeometry(16, height() - bottomHeight - 14, bottomWidth, bottomHeight);
}

void ClickBuildHelp::showEvent(QShowEvent *event)
{
    ModelessDialog::showEvent(event);
    // Centred on its owner (the screen when it has none).
    QRect around;
    // Recomputed on every show from the owner's window frame; FitToScreen then pulls the window
    // back inside the available area of its screen.
    if (QWidget *owner = parentWidget())
        around = owner->window()->frameGeometry();
    else if (QScreen *screen = this->screen())
        around = screen->availableGeometry();
    if (around.isValid())
        move(around.center() - rect().center());
    FitToScreen(this);
}

ClickBuildHelp *ShowClickBuildHelp(QWidget *owner)
{
    // Built once, parented to the owner's top-level window; later calls show and raise the same
    // window.
    if (!openHelp)
        openHelp = new ClickBuildHelp(owner ? owner->window() : nullptr);
    openHelp->show();
    openHelp->raise();
    return openHelp;
}

// nullptr while no help window exists.
ClickBuildHelp *ClickBuildHelpWindow() { return openHelp.data(); }

void CloseClickBuildHelp()
{
    if (openHelp)
        openHelp->close();
}
