/*
 * Holds the free-text label boxes and the wiring of their shared label popup. Each LabelBox
 * normalises line breaks, counts line breaks as two characters against MaxLength, and runs
 * changeStep after every real text change, whether from setText, typing or paste. openPopup stores
 * this box's number in SchemeLabelMenuIndex before showing the popup, and the actions connected in
 * WireLabelMenu read that index back through LabelItem to find the box they work on. After a
 * press, and again after a drag or a popup ends, discardTest empties and hides a box left in the
 * discard zone.
 */
#include "surface/labelbox.h"

#include <QPainter>

#include "surface/boxscheme.h"

#include "common/accessibility.h"
#include "common/interaction.h"
#include "common/commands.h"
#include "common/dragging.h"
#include "common/pixeldraw.h"
#include "common/vbcolor.h"

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

namespace {
QAction *FindItem(QMenu *menu, const QString &name, const QString &caption);
}

LabelBox::LabelBox(int n, QWidget *parent) : BoxEdit<QTextEdit>(parent), SchemeBox(this), m_number(n)
{
    setObjectName(QStringLiteral("L%1").arg(n));
    setAcceptRichText(false);
    setTabChangesFocus(true); // Tab moves on, as in every text box of the scheme
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::NoFrame);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    setCursor(Qt::CrossCursor);
    viewport()->setCursor(Qt::CrossCursor);
    // The two exceptions keep their irregular tooltips; every other box reads "Label <n>".
    QString tip = QStringLiteral("Label %1").arg(n);
    if (n == 10)
        tip = QStringLiteral("Label10");
    else if (n == 16)
        tip = QStringLiteral("LabeL 16");
    setToolTip(tip);
    document()->setDocumentMargin(1);
    // Never placed, the label sits hidden on the bare surface just below the tool
    // strip, where a band can reach it: L1..L10 at Left 6120, L11..L20 at 6240,
    // each column stepping through the tops 1080, 1200 and 1320.
    setFace(n <= 10 ? 6120.0f : 6240.0f, 1080.0f + 120.0f * float((n - 1) % 3), 1200, 345, NewLabelColor, VbBlack);
    applyAlignment();
    // Drops are refused on both the widget and its viewport, because a QTextEdit takes drops
    // through its viewport.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    connect(this, &QTextEdit::textChanged, this, &LabelBox::onTextChanged);
    connect(this, &QTextEdit::textChanged, this, &LabelBox::nameForScreenReaders);
    // Run once by hand, because textChanged has not fired yet for the empty box.
    nameForScreenReaders();
    hide();
}

void LabelBox::nameForScreenReaders()
{
    // By number and text, as the scheme shows it: "Label 16: Total cost". The
    // number is written plainly whatever the tooltip says.
    const QString text = toPlainText().simplified();
    const QString number = QStringLiteral("Label %1").arg(m_number);
    const QString name = text.isEmpty() ? number : number + QStringLiteral(": ") + text;
    if (name != accessibleName())
        setAccessibleName(name);
}

int LabelBox::textLength() const
{
    const QString t = toPlainText();
    // Each "\n" is already counted once by size(); counting it again makes it cost two, so
    // "ab\ncd" measures 5 + 1 = 6.
    return int(t.size() + t.count(QLatin1Char('\n')));
}

void LabelBox::setText(const QString &text)
{
    QString plain = text;
    // CR LF is replaced first so that it becomes one "\n" and not two; lone CRs are replaced
    // afterwards.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (plain == toPlainText()) {
        changeStep();
        return;
    }
    // The step runs once the alignment sits on the new lines too.
    m_lastText = plain;
    setPlainText(plain);
    applyAlignment();
    changeStep();
}

void LabelBox::onTextChanged()
{
    const QString now = toPlainText();
    // textChanged also fires when only formatting changes, so m_lastText tells a real edit apart
    // from a format change.
    if (now == m_lastText)
        return; // a format change, not a text change
    m_lastText = now;
    changeStep();
}

void LabelBox::changeStep()
{
    // Only a length above WidenPast (15) widens the box; at 15 or fewer this step does nothing.
    if (textLength() > WidenPast)
        FitBoxWidth(*this);
}

void LabelBox::applyAlignment()
{
    Qt::Alignment align = Qt::AlignHCenter;
    // Codes 0 and 1 pick left and right; every other value stays centred, matching the 2 that
    // setAlignmentCode stores.
    if (m_alignment == 0)
        align = Qt::AlignLeft;
    else if (m_alignment == 1)
        align = Qt::AlignRight;
    // The document's own option, not a format per line: an empty line with a
    // format of its own would swallow the next Enter.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(align);
    document()->setDefaultTextOption(option);
}

void LabelBox::setAlignmentCode(int code)
{
    // Any value other than 0 or 1 is stored as 2 (centre), so a code of 5 reads back as 2.
    m_alignment = (code == 0 || code == 1) ? code : 2;
    applyAlignment();
}

void LabelBox::setBorderStyle(int style)
{
    // Any style other than 1 is stored as 0.
    m_border = style == 1 ? 1 : 0;
    // The frame takes the place a one-pixel QFrame box would; it is drawn here
    // so that it stays whole at every scale.
    setViewportMargins(m_border, m_border, m_border, m_border);
    update();
}

bool LabelBox::event(QEvent *event)
{
    // The base class paints first, so the frame drawn afterwards lies on top of it.
    const bool done = BoxEdit<QTextEdit>::event(event);
    if (event->type() == QEvent::Paint && m_border) {
        QPainter p(this);
        DrawPixelFrame(p, rect(), palette().color(QPalette::WindowText));
    }
    return done;
}

bool LabelBox::FontBold() const
{
    return font().bold();
}

void LabelBox::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void LabelBox::discardTest()
{
    const QPointF discard = SchemeDiscardPlace(this);
    // Both comparisons are strict. With the Discard picture at (9000, 5000), a label at Left 8500
    // and Top 5100 passes, since 8500 > 8400 and 5100 > 5000, so it is emptied and hidden.
    if (Left() > discard.x() - 600 && Top() > discard.y()) {
        setText(QString());
        hide();
    }
}

void LabelBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The height grows by 200 on every Enter key, before the length check, so it grows even when
    // the limit then refuses the new line.
    if (enter)
        setHeight(Height() + 200);

    // Typing stops at the longest label the files keep.
    const QString typed = event->text();
    // Only printable text and Enter count as typing; navigation keys and shortcuts pass without a
    // check.
    const bool types = enter || (!typed.isEmpty() && typed.at(0).isPrint());
    // The check runs only when nothing is selected. An Enter costs 2, matching textLength; at
    // length 194 a single letter is refused, since 194 + 1 > 195 is false only for a length of 194
    // or less.
    if (types && !textCursor().hasSelection()) {
        const int adds = enter ? 2 : int(typed.size());
        if (textLength() + adds > MaxLength) {
            event->accept();
            return;
        }
    }
    // With a modifier, such as Shift, the toolkit could put a line break inside the same block;
    // inserting a block instead gives the same new line as a plain Enter.
    if (enter && event->modifiers() != Qt::NoModifier) {
        // Every Enter starts a plain new line.
        QTextCursor cursor = textCursor();
        cursor.insertBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    // A plain Enter, and any other key, goes through the toolkit's own handling.
    QTextEdit::keyPressEvent(event);
}

void LabelBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString add = source->text();
    // Line breaks are normalised as in setText, so pasted CR LF counts as one "\n", which costs
    // two.
    add.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QTextCursor cursor = textCursor();
    const QString selected = cursor.selectedText();
    // The selection is replaced by the paste, so its characters are given back to the room.
    int room = MaxLength - textLength() + int(selected.size());
    QString fitting;
    // Characters are taken in order until the first one that no longer fits. With length 190 and
    // nothing selected, room is 5, and pasting "abc\nde" keeps "abc\n": 3 for the letters, 2 for
    // the break, then "d" cannot fit.
    for (QChar c : add) {
        const int cost = c == QLatin1Char('\n') ? 2 : 1;
        if (cost > room)
            break;
        room -= cost;
        fitting += c;
    }
    // insertText replaces any selection, and the textChanged it fires runs the change step through
    // onTextChanged.
    textCursor().insertText(fitting);
}

void LabelBox::focusOutEvent(QFocusEvent *event)
{
    // Only a box still in NewLabelColor changes colour, so a graphical or otherwise recoloured
    // label keeps its colour.
    if (MovesToAnotherControl(event) && BackColor() == NewLabelColor)
        setBackColor(SchemeBackColor);
    QTextEdit::focusOutEvent(event);
}

void LabelBox::contextPopup(QContextMenuEvent *event)
{
    // A mouse request opens at the pointer; a keyboard request opens at KeyPopupPlace.
    openPopup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : KeyPopupPlace(this));
}

void LabelBox::openPopup(const QPoint &globalPos)
{
    QMenu *menu = SchemeLabelMenu(this);
    // Without the scheme's label menu there is no popup and no discard test.
    if (!menu)
        return;
    auto item = [menu](const char *name) {
        static const QHash<QString, QString> captions = {
            {"mnuBorder", "Border"}, {"mnuBold", "Font Bold"}, {"mnuGraphical", "Graphical"},
            {"mnuLeft", "Left"}, {"mnuCenter", "Center"}, {"mnuRight", "Right"}};
        // Items are matched by objectName or by caption, as FindItem does.
        return FindItem(menu, QLatin1String(name), captions.value(QLatin1String(name)));
    };
    if (QAction *a = item("mnuBorder"))
        a->setChecked(m_border == 1);
    if (QAction *a = item("mnuBold"))
        a->setChecked(FontBold());
    if (QAction *a = item("mnuGraphical"))
        a->setChecked(BackColor() == GraphicalLabelColor);
    // The item for the current justification is disabled, so only the other two can be chosen.
    if (QAction *a = item("mnuLeft"))
        a->setEnabled(m_alignment != 0);
    if (QAction *a = item("mnuRight"))
        a->setEnabled(m_alignment != 1);
    if (QAction *a = item("mnuCenter"))
        a->setEnabled(m_alignment != 2);
    // The menu handlers read this index through LabelItem, so it must be set before the menu
    // shows.
    SchemeLabelMenuIndex(this) = qint16(m_number);
    // The guard lets discardTest run only if the box still exists after the popup returns.
    const QPointer<LabelBox> self(this);
    ui().popup(menu, globalPos);
    if (self)  // the window may have closed while the menu was open
        self->discardTest();
}

void LabelBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    // A right press goes to requestPopup, a left press starts a move that runs discardTest when it
    // ends, and any other button runs discardTest at once.
    if (event->button() == Qt::RightButton) {
        requestPopup(event);
    } else if (event->button() == Qt::LeftButton) {
        QPointer<LabelBox> self(this);
        MoveActiveControl(this, event->globalPosition().toPoint(), [self] {
            if (self)
                self->discardTest();
        });
    } else {
        discardTest();
    }
}

void LabelBox::mouseMoveEvent(QMouseEvent *event)
{
    // Move and release are swallowed, so the toolkit never selects text with the mouse.
    event->accept();
}

void LabelBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

namespace {

void LabelItem(QWidget *scheme, const std::function<void(LabelBox &, bool)> &step, QAction *action)
{
    // The box is found by the number openPopup stored; if none is found, the item does nothing.
    LabelBox *box = SchemeLabel(scheme, SchemeLabelMenuIndex(scheme));
    // The state passed is isChecked() as Qt has already flipped it for a checkable item.
    if (box)
        step(*box, action->isChecked());
}

QAction *FindItem(QMenu *menu, const QString &name, const QString &caption)
{
    // The search is depth-first: each action is tested before the submenu it opens, and the first
    // match wins.
    for (QAction *a : menu->actions()) {
        if (a->objectName() == name || a->text() == caption)
            return a;
        if (a->menu())
            if (QAction *inner = FindItem(a->menu(), name, caption))
                return inner;
    }
    return nullptr;
}

} // namespace

void WireLabelMenu(QWidget *schemeWindow, QMenu *menu)
{
    // A null action is skipped. Using schemeWindow as the connection's context ends the connection
    // when the window is destroyed.
    auto connectStep = [schemeWindow](QAction *a, std::function<void(LabelBox &, bool)> step) {
        if (!a)
            return;
        QObject::connect(a, &QAction::triggered, schemeWindow,
                         [schemeWindow, a, step] { LabelItem(schemeWindow, step, a); });
    };
    auto justify = [](int code) {
        return [code](LabelBox &box, bool) {
            box.setAlignmentCode(code);
        };
    };
    auto checkable = [menu](const char *name, const char *caption) {
        QAction *a = FindItem(menu, QLatin1String(name), QLatin1String(caption));
        if (a)
            a->setCheckable(true);
        return a;
    };
    // The justification codes are Left 0, Center 2 and Right 1, the same codes setAlignmentCode
    // stores.
    connectStep(FindItem(menu, QStringLiteral("mnuLeft"), QStringLiteral("Left")), justify(0));
    connectStep(FindItem(menu, QStringLiteral("mnuCenter"), QStringLiteral("Center")), justify(2));
    connectStep(FindItem(menu, QStringLiteral("mnuRight"), QStringLiteral("Right")), justify(1));
    connectStep(checkable("mnuBorder", "Border"), [](LabelBox &box, bool on) { box.setBorderStyle(on ? 1 : 0); });
    connectStep(checkable("mnuBold", "Font Bold"), [](LabelBox &box, bool on) {
        if (on) {
            // Turning bold on widens a short label (under 16 by textLength) to 1500; turning it
            // off leaves the width as it is.
            if (box.textLength() < 16)
                box.setWidth(1500);
            box.setFontBold(true);
        } else {
            box.setFontBold(false);
        }
    });
    connectStep(checkable("mnuGraphical", "Graphical"), [](LabelBox &box, bool on) {
        if (on) {
            // Graphical on sets the graphical colour, a border, bold and the same widening for
            // short text; off returns the scheme colour, no border and no bold, and leaves the
            // width.
            box.setBackColor(GraphicalLabelColor);
            box.setBorderStyle(1);
            box.setFontBold(true);
            if (box.textLength() < 16)
                box.setWidth(1500);
        } else {
            box.setBackColor(SchemeBackColor);
            box.setBorderStyle(0);
            box.setFontBold(false);
        }
    });
    // Border, Font Bold and Graphical are set from the label before each showing.
    AnnounceCheckMarks(menu);
}
