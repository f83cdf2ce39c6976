#pragma once
// The help program's frame MDIFormHelp: the fixed topic index on the left and
// one page at a time in the page area beside it.
#include <QList>
#include <QWidget>
#include <memory>

class QScrollArea;
class LinkOpener;

namespace help {

class HelpPage;

// One row of the topic index.
struct IndexEntry {
    const char *label;     // objectName, "Label12"
    int y;                 // top edge in twips inside the panel
    const char *caption;
    const char *tooltip;   // "" for none
    const char *page;      // "" for a heading; "exit" for "Exit Help"
};
const QList<IndexEntry> &IndexEntries();

class HelpFrame : public QWidget {
    Q_OBJECT
public:
    // The opener is not owned; without one the desktop's browser is used.
    explicit HelpFrame(LinkOpener *opener = nullptr, QWidget *parent = nullptr);
    ~HelpFrame() override;

    // Closes every open page, then shows `page` afresh at the top-left.
    void ShowTopicPage(const QString &page);

    // The pages now open (after start-up always exactly one).
    QList<HelpPage *> OpenPages() const;
    HelpPage *CurrentPage() const;
    QScrollArea *PageArea() const { return pageArea_; }
    QWidget *IndexPanel() const { return panel_; }

    // Hands the link label's caption to the browser; a failure changes nothing.
    bool OpenLink(const QString &caption);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void LoadPage(const QString &name);
    void UnloadPage(HelpPage *page);
    void ApplyOuterSize();
    // The keyboard focus is on the page now shown.
    bool FocusInPage() const;
    // Puts the focus on the current page's title, unless the mouse turned the
    // page while the focus was elsewhere.
    void FocusTitle(bool focusWasInPage);

    std::unique_ptr<LinkOpener> ownOpener_;
    LinkOpener *opener_ = nullptr;
    QScrollArea *panelArea_ = nullptr;
    QWidget *panel_ = nullptr;
    QScrollArea *pageArea_ = nullptr;
    bool placed_ = false;
};

} // namespace help
