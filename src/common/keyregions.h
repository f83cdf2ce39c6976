#pragma once
// The keyboard route through a window made of regions (a caption strip, panels,
// a work area, a task strip), as the desktops' guidelines have it: F6 and
// Shift+F6 move the focus from region to region, F10 into the first region's
// commands and back out again, Tab and Shift+Tab stay within the region, and
// the arrow keys move along a region's commands. Space and Enter run a command
// (the commands do that themselves; here the other buttons get Enter as well).
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

class KeyRegions : public QObject {
public:
    struct Region {
        QString name;
        // The widgets of the region that can take the focus, in their order; one
        // that is hidden or disabled now is passed over.
        std::function<QList<QWidget *>()> members;
        // Takes the focus when no member can (the bare work area); may be empty.
        std::function<QWidget *()> fallback;
    };

    // Installs the F6, Shift+F6 and F10 keys on window.
    explicit KeyRegions(QWidget *window);

    void add(Region region);

    // The region the widget belongs to, -1 for none.
    int regionOf(const QWidget *w) const;
    // The region that has the focus now, -1 for none.
    int current() const;
    // Moves to the next (or previous) region that can take the focus; true when one did.
    bool cycle(bool forward);
    // Puts the focus into region k (where it was last, else its first member);
    // false when nothing there can take it.
    bool enter(int k);
    // F10: into the first region's commands, or back to where the focus was.
    void menuKey();
    // Tab and Shift+Tab within the region of the focus widget; false when the
    // focus lies in none (Qt's own order goes on).
    bool tabWithin(bool next);

    // What the region offers now: its members that can take the focus.
    QList<QWidget *> reachable(int k) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *old, QWidget *now);
    bool arrow(QWidget *from, bool forward);
    void focusOn(QWidget *w);

    QWidget *m_window;
    QList<Region> m_regions;
    QList<QPointer<QWidget>> m_last;
    QPointer<QWidget> m_beforeMenu;
};

// Whether w can take the focus now: shown, enabled, and taking it by Tab.
bool CanTakeKeyboard(const QWidget *w);
// The widgets of area that take the focus by Tab, in the focus order of its window.
QList<QWidget *> FocusTakersIn(const QWidget *area);
