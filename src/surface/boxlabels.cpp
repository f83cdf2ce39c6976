#include "surface/boxlabels.h"

#include "surface/boxbase.h"
#include "surface/boxscheme.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <limits>

LabelBox *NamingLabel(const SchemeBox &box, LabelBox *const labels[21])
{
    // Only shown labels with a text name a box. First choice: a label beside it,
    // whose vertical range (Top to Top + Height) overlaps the box's and whose
    // right edge (Left + Width) is at or left of the box's Left, the nearest by
    // horizontal gap. Otherwise a label above it, whose horizontal range
    // overlaps the box's and whose bottom is at or above the box's Top, the
    // nearest by vertical gap. Ties go to the lower label number; one label may
    // name several boxes; no distance is too far. All in twips.
    const float left = box.Left(), top = box.Top();
    const float right = left + box.Width(), bottom = top + box.Height();
    LabelBox *beside = nullptr, *above = nullptr;
    float besideGap = std::numeric_limits<float>::infinity(), aboveGap = besideGap;
    for (int n = 1; n <= 20; ++n) {
        LabelBox *l = labels[n];
        if (!l || !l->Visible() || l->text().trimmed().isEmpty())
            continue;
        const float lRight = l->Left() + l->Width(), lBottom = l->Top() + l->Height();
        if (l->Top() < bottom && top < lBottom && lRight <= left && left - lRight < besideGap) {
            beside = l;
            besideGap = left - lRight;
        }
        if (l->Left() < right && left < lRight && lBottom <= top && top - lBottom < aboveGap) {
            above = l;
            aboveGap = top - lBottom;
        }
    }
    return beside ? beside : above;
}

LabelBox *NamingLabel(const QWidget *box)
{
    const SchemeBox *scheme = AsSchemeBox(box);
    const SchemeWindow *w = SchemeOf(box);
    return scheme && w ? NamingLabel(*scheme, w->L) : nullptr;
}

namespace {

// An input or answer box as Qt presents a line edit (editable text, its text,
// caret and selection), and labelled by its label box. Qt's own presentation of
// a line edit is not public API to derive from, so the text side is written
// here over QLineEdit's public calls.
class BoxLineAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit BoxLineAccessible(BoxLine *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (LabelBox *label = NamingLabel(widget()))
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label))
                    rels.append({iface, QAccessible::Label});
        return rels;
    }

    // Text.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = *start + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        const QString t = edit()->text();
        if (start < 0 || end < start || start > t.size())
            return QString();
        return t.mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the centred text puts the character, in screen coordinates.
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size())
            return QRect();
        const QFontMetrics fm(edit()->font());
        const QRect area = edit()->contentsRect();
        const int whole = fm.horizontalAdvance(t);
        const int start = area.left() + qMax(0, (area.width() - whole) / 2);
        const QRect r(start + fm.horizontalAdvance(t.left(offset)), area.center().y() - fm.height() / 2,
                      fm.horizontalAdvance(t.at(offset)), fm.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int start, int end) override
    {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // Editable text: every write runs the box's change step, as typing does.
    void deleteText(int start, int end) override
    {
        QString t = edit()->text();
        t.remove(start, end - start);
        box()->setText(t);
    }
    void insertText(int offset, const QString &text) override
    {
        QString t = edit()->text();
        t.insert(offset, text);
        box()->setText(t);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        QString t = edit()->text();
        t.replace(start, end - start, text);
        box()->setText(t);
    }

private:
    BoxLine *box() const { return static_cast<BoxLine *>(widget()); }
    QLineEdit *edit() const { return box(); }
};

QAccessibleInterface *BoxFactory(const QString &, QObject *object)
{
    if (auto *w = qobject_cast<QWidget *>(object))
        if (auto *box = dynamic_cast<BoxLine *>(w))
            return new BoxLineAccessible(box);
    return nullptr;
}

} // namespace

void InstallBoxAccessibility()
{
    QAccessible::installFactory(BoxFactory);
}
