#include "common/commandbutton.h"

#include "common/pixeldraw.h"
#include "common/style.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>

CommandButton::CommandButton(QWidget *parent, const QString &objectName) : QPushButton(parent)
{
    setObjectName(objectName);
    setFlat(true);
    // In a dialog Enter runs the focused command itself, never a default one.
    setAutoDefault(false);
    // Reached by Tab, never focused by a click, so that the mouse works as before.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    // Coloured as the caption it shows.
    setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::Window);
    InstallCommandRoles();
}

void CommandButton::setText(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_pixmap = QPixmap();
    if (m_document)
        m_document->setPlainText(caption);
    // Qt's own text too, for whoever reads the button; doubled, an '&' marks no shortcut.
    QPushButton::setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void CommandButton::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_caption.clear();
    QPushButton::setText(QString());
    updateGeometry();
    update();
}

void CommandButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    update();
}

void CommandButton::setWordWrap(bool on)
{
    m_wordWrap = on;
    updateGeometry();
    update();
}

void CommandButton::setBorderStyle(int style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    // A caption framed in its own colour keeps one pixel off its frame.
    if (!m_frameColour.isValid()) {
        const int m = style == 1 ? 1 : 0;
        setContentsMargins(m, m, m, m);
    }
    update();
}

void CommandButton::setFrameColour(const QColor &colour)
{
    m_frameColour = colour;
    update();
}

void CommandButton::setHand(bool hand)
{
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

QTextDocument *CommandButton::captionDocument() const
{
    // Laid out as a label that takes the focus lays out its text: in a text
    // document of its font, alignment and wrapping, without a margin.
    if (!m_document) {
        m_document = new QTextDocument(const_cast<CommandButton *>(this));
        m_document->setUndoRedoEnabled(false);
        m_document->setDocumentMargin(0);
        m_document->setPlainText(m_caption);
    }
    if (m_document->defaultFont() != font())
        m_document->setDefaultFont(font());
    QTextOption option = m_document->defaultTextOption();
    if (option.alignment() != m_alignment || (option.wrapMode() == QTextOption::WordWrap) != m_wordWrap) {
        option.setAlignment(m_alignment);
        option.setWrapMode(m_wordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        m_document->setDefaultTextOption(option);
    }
    return m_document;
}

QSize CommandButton::sizeHint() const
{
    // The size a label with this caption or picture asks for.
    const QMargins m = contentsMargins();
    const QSize margins(m.left() + m.right(), m.top() + m.bottom());
    if (!m_pixmap.isNull())
        return m_pixmap.deviceIndependentSize().toSize() + margins;
    if (m_caption.isEmpty()) {
        const QFontMetrics fm = fontMetrics();
        return QSize(fm.averageCharWidth(), fm.lineSpacing()) + margins;
    }
    QTextDocument *doc = captionDocument();
    const qreal width = doc->textWidth();
    if (m_wordWrap)
        doc->adjustSize();
    else
        doc->setTextWidth(-1);
    const QSizeF size = doc->size();
    doc->setTextWidth(width);
    return (QSize(qCeil(size.width()), qCeil(size.height())) + margins).expandedTo(minimumSize());
}

QSize CommandButton::minimumSizeHint() const { return sizeHint(); }

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintBack(p);
    QStyle *s = style();
    QStyleOption opt;
    opt.initFrom(this);
    const QRect cr = contentsRect();
    if (!m_pixmap.isNull()) {
        const QPixmap pix = isEnabled() ? m_pixmap : s->generatedIconPixmap(QIcon::Disabled, m_pixmap, &opt);
        s->drawItemPixmap(&p, cr, QStyle::visualAlignment(layoutDirection(), m_alignment), pix);
    } else if (!m_caption.isEmpty()) {
        QTextDocument *doc = captionDocument();
        // Setting a width lays the whole text out again, even the same width.
        if (doc->textWidth() != cr.width())
            doc->setTextWidth(cr.width());
        const qreal height = doc->documentLayout()->documentSize().height();
        qreal top = 0;
        if (m_alignment & Qt::AlignVCenter)
            top = qMax((cr.height() - height) / 2, qreal(0));
        else if (m_alignment & Qt::AlignBottom)
            top = qMax(cr.height() - height, qreal(0));
        const QRect at = QRectF(cr.x(), cr.y() + top, cr.width(), cr.height()).toAlignedRect();
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = opt.palette;
        // Enabled, in its own text colour; disabled, in the desktop's.
        if (isEnabled())
            context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
        p.save();
        p.translate(at.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), at.size()));
        doc->documentLayout()->draw(&p, context);
        p.restore();
    }
    if (m_borderStyle == 1)
        DrawPixelFrame(p, rect(), m_frameColour.isValid() ? m_frameColour : palette().color(foregroundRole()));
    if (hasFocus())
        PaintFocusFrame(p, this);
}

bool CommandButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Keeps a window's own Enter (its default command) off a focused command.
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        // Disabled, it lets the mouse through to what lies beneath, as a caption does.
        if (!isEnabled())
            return QWidget::event(event);
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            break;
        event->accept();
        if (!event->isAutoRepeat())
            click();  // may close the window: nothing after this
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The arrows are the window's, as they were while commands were captions.
        event->ignore();
        return;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    // Every press is its own: nothing beneath sees one.
    event->accept();
}

namespace {
bool mouseClickRunning = false;
} // namespace

bool CommandButton::ClickedByMouse() { return mouseClickRunning; }

void CommandButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        mouseClickRunning = true;
        QPushButton::mouseReleaseEvent(event);  // may close the window: nothing after this but the flag
        mouseClickRunning = false;
    }
    event->accept();
}

void CommandButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_hoverFrame && m_borderStyle != 1)
        setBorderStyle(1);
    emit hovered();
    QPushButton::mouseMoveEvent(event);
    // Handled here: the window below must not see it, or it would take the frame off again.
    event->accept();
}

bool CommandButton::hitButton(const QPoint &pos) const { return rect().contains(pos); }

// ---------------------------------------------------------------- roles

namespace {

// Qt's own button interface presses through animateClick, a tenth of a second
// later, offers a checkable button no press, and names a picture nothing. Here
// a command is a button, a check box or a link, named by its caption, else its
// tooltip; pressed or toggled, it is clicked once the accessibility call has
// returned, never inside it.
class CommandAccessible : public QAccessibleWidget {
public:
    explicit CommandAccessible(CommandButton *b) : QAccessibleWidget(b, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        if (button()->isLink())
            return QAccessible::Link;
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !s.isEmpty())
            return s;
        s = button()->text().simplified();
        return s.isEmpty() ? button()->toolTip() : s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled()) {
            // A check box is toggled as well: some tools know only that word for it.
            if (button()->isCheckable())
                names.prepend(toggleAction());
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() || (name == toggleAction() && button()->isCheckable())) {
            // The command may open a window with an event loop of its own.
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    CommandButton *button() const { return static_cast<CommandButton *>(widget()); }
};

// A window that is a plain widget, which Qt reports with the generic client
// role ("filler"): one that stands on its own is a frame, one that belongs to
// another (a tool or dialog window) a dialog.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        if (!widget()->isWindow())
            return QAccessible::Client;
        switch (widget()->windowType()) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return QAccessible::Dialog;
        default:
            return QAccessible::Window;
        }
    }
};

QAccessibleInterface *RolesFactory(const QString &className, QObject *object)
{
    if (auto *b = qobject_cast<CommandButton *>(object))
        return new CommandAccessible(b);
    // Only where Qt would fall back to its generic widget: its dialogs, main
    // windows and menus keep their own interfaces.
    if (auto *w = qobject_cast<QWidget *>(object); w && w->isWindow() && className == QLatin1String("QWidget"))
        return new WindowAccessible(w);
    return nullptr;
}

} // namespace

void InstallCommandRoles()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(RolesFactory);
}
