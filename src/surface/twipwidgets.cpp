/*
 * Builds the twip-placed controls declared in the header: a one-line text box, the Equation Box
 * built on it, and a line control. Places and sizes are turned into whole pixels by place and
 * relayout, and colour numbers become palette or pen colours through VbColor. The Equation Box
 * keeps its scratch text apart from the shown text. It copies the scratch text into the box only
 * when ShowAtActionEnd runs its callback, so many writes during one action end in a single visible
 * change.
 */
#include "surface/twipwidgets.h"

#include "common/accessibility.h"
#include "common/actionend.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/looks.h"
#include "common/pixeldraw.h"
#include "common/twipgeometry.h"

#include <QPainter>

// ---------------------------------------------------------------- TwipLineEdit

TwipLineEdit::TwipLineEdit(QWidget *parent) : QLineEdit(parent), TwipGeometry(this)
{
    // The right-click menu is left to the parent widget, so the box shows no editing menu of its
    // own.
    setContextMenuPolicy(Qt::NoContextMenu);
}

TwipLineEdit::TwipLineEdit(const QString &name, float left, float top, float width, float height, QWidget *parent)
    : TwipLineEdit(parent)
{
    setObjectName(name);
    place(left, top, width, height);
}

void TwipLineEdit::focusInEvent(QFocusEvent *event)
{
    // Announced before QLineEdit handles the event, so the focus is reported before the base
    // handler moves the caret.
    AnnounceFocusFirst(this);
    QLineEdit::focusInEvent(event);
}

void TwipLineEdit::setBackColor(uint colour)
{
    m_back = colour;
    applyColours();
}

void TwipLineEdit::setForeColor(uint colour)
{
    m_fore = colour;
    applyColours();
}

void TwipLineEdit::applyColours()
{
    // Both roles are rewritten on each call, so setting one colour also reapplies the stored value
    // of the other.
    QPalette p = palette();
    p.setColor(QPalette::Base, VbColor(m_back));
    p.setColor(QPalette::Text, VbColor(m_fore));
    setPalette(p);
}

void TwipLineEdit::setFontSpec(const QString &family, double points, bool bold, bool italic)
{
    setFont(PointFont(family, points, bold, italic));
}

// ---------------------------------------------------------------- EquationBoxEdit

EquationBoxEdit::EquationBoxEdit(const QString &name, float left, float top, float width, float height,
                                 QWidget *parent)
    : TwipLineEdit(name, left, top, width, height, parent)
{
    // Every change of the shown text, typed or set, becomes the scratch text at once, so scratch()
    // never lags what the box shows.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_scratch = text; });
}

void EquationBoxEdit::setScratch(const QString &value)
{
    m_scratch = value;
    // Only the first write in an action schedules a show; later writes just replace m_scratch, and
    // the callback shows whichever value is last. For example, writes of "1", "12" and "123" in
    // one action give one setText("123").
    if (m_showWaits)
        return;
    m_showWaits = true;
    ShowAtActionEnd(this, [this] {
        m_showWaits = false;
        // Compared first so that a box already showing the scratch text is not set again.
        if (m_scratch != text())
            setText(m_scratch);
    });
}

// ---------------------------------------------------------------- TwipLine

TwipLine::TwipLine(const QString &name, float x1, float y1, float x2, float y2, uint colour, bool dotted,
                   QWidget *parent)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_colour(colour), m_dotted(dotted)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    relayout();
}

void TwipLine::relayout()
{
    // Min and max order the ends, so a line given right to left or bottom to top gets the same
    // box; each end is rounded to pixels separately.
    const int x1 = TwipsToPixels(std::min(m_x1, m_x2)), x2 = TwipsToPixels(std::max(m_x1, m_x2));
    const int y1 = TwipsToPixels(std::min(m_y1, m_y2)), y2 = TwipsToPixels(std::max(m_y1, m_y2));
    // The +1 keeps both end pixels inside the box: a level line from 0 to 1440 twips spans x 0 to
    // 96, giving width 97 and height 1.
    setGeometry(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    update();
}

void TwipLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (width() == 1 || height() == 1) {
        // Level or upright, as every line of the program is: whole device pixels.
        DrawPixelLine(p, rect(), VbColor(m_colour), m_dotted);
        return;
    }
    // Width 0 is a cosmetic pen, one device pixel wide whatever the transform.
    QPen pen(VbColor(m_colour), 0, m_dotted ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    // The product of the two spans is zero or more when both coordinates grow together, so the
    // line runs from top-left to bottom-right; otherwise it runs from bottom-left to top-right.
    // For example, (0,0)-(300,300) goes down, while (0,300)-(300,0) goes up.
    const bool down = (m_x2 - m_x1) * (m_y2 - m_y1) >= 0;
    if (down)
        p.drawLine(0, 0, width() - 1, height() - 1);
    else
        p.drawLine(0, height() - 1, width() - 1, 0);
}
