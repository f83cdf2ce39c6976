#pragma once
// A page of the manual: a fixed sheet of title, paragraphs, screenshots, hint
// and warning icons and grey rules, laid out top to bottom in twips.
#include <QString>
#include <QVector>
#include <QWidget>

namespace help {

struct PageBlock {
    enum Kind {
        Text,     // paragraph at x = 720, 8055 wide
        Shot,     // screenshot from the resources, at most `size` twips high (0: any)
        Rule,     // grey line between sections
        Hint,     // paragraph with the light bulb beside it
        Warning,  // paragraph with the prohibition sign beside it
        Link,     // the link label at (x, y); its text is the page path
        Table,    // the table of valid entries, drawn as one picture
    };
    Kind kind = Text;
    QString text;
    int size = 0;              // Shot: greatest height; Link: x
    int y = 0;                 // Link: fixed top
    quint32 color = 0;         // Text: colour number
    double points = 9.75;      // Text: font size
};

struct PageDef {
    QString name;
    QString title;
    int heightTw = 0;
    int widthTw = 9465;
    int titleXTw = 480;
    QVector<PageBlock> blocks;
    // Lesson navigation: the pages "Previous" and "Next"/"Done" lead to.
    QString previous;
    QString next;
    bool done = false;         // "Done" instead of "Next"
    int navYTw = 0;
};

// All 29 pages, the welcome page first.
const QVector<PageDef> &PageDefs();
const PageDef *FindPageDef(const QString &name);

// The page's text for the keyboard and screen readers: it takes the focus by
// Tab after the title and reads as a document holding every paragraph. It shows
// nothing and lets the mouse through to the page.
class HelpText : public QWidget {
    Q_OBJECT
public:
    HelpText(const QString &title, QWidget *parent);
    QString title() const { return title_; }
    QString text() const { return text_; }
    void append(const QString &paragraph);
    int cursor = 0;  // where a screen reader left its caret

protected:
    // Its caret stands at its start: Tab to it leaves the page where it is
    // scrolled when that shows, as a tall widget would be centred otherwise.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    QString title_;
    QString text_;
};

class HelpPage : public QWidget {
    Q_OBJECT
public:
    HelpPage(const PageDef &def, QWidget *parent);
    // The title, where the focus goes when the page is turned to.
    QWidget *title() const { return title_; }

signals:
    // A navigation label asks for another page.
    void navigate(const QString &target);
    // The link label was clicked; its caption is the address.
    void linkClicked(const QString &caption);

private:
    QWidget *title_ = nullptr;
};

} // namespace help
