#include "shell/templatepicture.h"

#include "common/vbcolor.h"
#include "shell/templates.h"
#include "common/commands.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// The part of a scheme (in twips) the pictures show.
constexpr double Left = 1500, Top = 1100, Right = 9300, Bottom = 6900;

const QColor GridColour(0xd0, 0xd0, 0xd0);

// One line of the scheme's grid, one pixel wide: a dot in three, see-through
// between, so that crossing lines keep both.
QImage DottedLine(int length, Qt::Orientation orientation)
{
    const bool across = orientation == Qt::Horizontal;
    QImage line(across ? QSize(length, 1) : QSize(1, length), QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    for (int i = 0; i < length; i += 3)
        line.setPixel(across ? QPoint(i, 0) : QPoint(0, i), GridColour.rgb());
    return line;
}

}  // namespace

void DrawTemplatePicture(QPainter &p, const SchemeTemplate &t, const QRect &area)
{
    // Whole pixels throughout, as unsmoothed drawing would round them anyway:
    // blits and plain fills, the cheapest drawing there is (a patterned brush
    // or a dotted pen costs some hundred times more on first use, and single
    // points cost a span each).
    p.save();
    p.fillRect(area, Qt::white);
    const double sx = area.width() / (Right - Left), sy = area.height() / (Bottom - Top);
    auto x = [&](double twips) { return area.left() + int(std::lround((twips - Left) * sx)); };
    auto y = [&](double twips) { return area.top() + int(std::lround((twips - Top) * sy)); };
    // The scheme's rows and columns, dotted as on the form: one dotted row and
    // one dotted column, blitted at each place.
    const QImage row = DottedLine(area.width(), Qt::Horizontal);
    const QImage column = DottedLine(area.height(), Qt::Vertical);
    for (double r = 1200; r < Bottom; r += 600)
        p.drawImage(area.left(), y(r), row);
    for (double c = 1680; c < Right; c += 1440)
        p.drawImage(x(c), area.top(), column);
    for (const TemplateBox &b : t.boxes) {
        const bool label = b.kind == 'L';
        const QRect r(QPoint(x(b.left), y(b.top)),
                      QPoint(x(b.left + (label ? 1200 : 1215)) - 1, y(b.top + (label ? 345 : 375)) - 1));
        if (b.kind == 'T') {
            p.fillRect(r, QColor(0x70, 0x70, 0x70));
            p.fillRect(r.adjusted(1, 1, -1, -1), Qt::white);
        } else if (b.kind == 'A') {
            p.fillRect(r, QColor(0x90, 0x60, 0x40));
            p.fillRect(r.adjusted(1, 1, -1, -1), VbColor(AnswerColor));
        } else {
            p.fillRect(r, VbColor(NewLabelColor).darker(108));
        }
    }
    p.restore();
}

TemplatePicture::TemplatePicture(QWidget *parent, const QString &objectName, const SchemeTemplate &t)
    : CommandButton(parent, objectName), m_template(t)
{
}

void TemplatePicture::paintEvent(QPaintEvent *event)
{
    CommandButton::paintEvent(event);  // the frame
    QPainter p(this);
    DrawTemplatePicture(p, m_template, contentsRect());
}
