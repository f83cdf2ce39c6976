/*
 * Gives the help pages' labels and text their own accessibility interfaces through a factory that
 * Qt consults for each object it needs to describe. The factory matches HelpLabel and HelpText
 * with qobject_cast and returns nullptr for anything else, so other widgets fall to the other
 * factories or to Qt's own interfaces. The label interface names a label by its visible text when
 * no name is set. The text interface presents the page's gathered paragraphs as a read-only text,
 * keeping its cursor on the HelpText widget itself.
 */
#include "helpaccessible.h"

#include "helpart.h"
#include "helppage.h"

#include "common/commandbutton.h"

#include <QAccessibleWidget>
#include <QTextDocumentFragment>

namespace help {

namespace {

// A caption or paragraph: text, named by what it says; the page's title a heading.
class HelpLabelAccessible : public QAccessibleWidget {
public:
    explicit HelpLabelAccessible(HelpLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        // Only a label whose objectName is "lblTitle" becomes a heading; HelpPage gives that name
        // to the title it creates.
        return widget()->objectName() == QLatin1String("lblTitle") ? QAccessible::Heading : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        // A name set explicitly, and every other text kind, comes from the base; only an empty
        // Name falls back to the caption.
        if (t != QAccessible::Name || !s.isEmpty())
            return s;
        s = static_cast<HelpLabel *>(widget())->text();
        // Markup is turned into plain text so tags are not read aloud, and simplified() merges
        // line breaks and runs of spaces, so "a\n  b" is read as "a b".
        if (Qt::mightBeRichText(s))
            s = QTextDocumentFragment::fromHtml(s).toPlainText();
        return s.simplified();
    }
};

// The page's text: a read-only document named by the page's title.
class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(HelpText *text) : QAccessibleWidget(text, QAccessible::Document) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Handing out the text interface lets tools read the page by offsets; every other
        // interface type goes to the base class.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        // Without an explicit name, the document is named by the page title stored in HelpText.
        if (t == QAccessible::Name && s.isEmpty())
            s = page()->title().simplified();
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // These flags are set whatever the base state reports.
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    // There is never a selection: the count is 0, and adding, removing or setting one does
    // nothing.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return page()->cursor; }
    // The cursor lives in HelpText's cursor member and is clamped into 0..characterCount, so 500
    // on a 120-character text stores 120.
    void setCursorPosition(int position) override { page()->cursor = qBound(0, position, characterCount()); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = page()->text();
        startOffset = qBound(0, startOffset, int(all.size()));
        // A negative end means the end of the text, and any other end is clamped to at least
        // start, so the length is never negative: with 10 characters, (3, -1) gives 7 characters
        // and (8, 4) gives an empty string.
        endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(page()->text().size()); }
    // There is no geometry: every character has an empty rectangle and no point maps to an offset.
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes exist, so the reported run is the empty range at the offset.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    HelpText *page() const { return static_cast<HelpText *>(widget()); }
};

// The key string is ignored; the choice rests only on the object's class.
QAccessibleInterface *HelpFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<HelpLabel *>(object))
        return new HelpLabelAccessible(label);
    if (auto *text = qobject_cast<HelpText *>(object))
        return new HelpTextAccessible(text);
    return nullptr;
}

} // namespace

void InstallHelpAccessibility()
{
    // The window and its commands as both programs present them.
    InstallCommandRoles();
    // The factory goes in after the command roles, so labels and page text get the interfaces
    // defined here.
    QAccessible::installFactory(HelpFactory);
}

} // namespace help
