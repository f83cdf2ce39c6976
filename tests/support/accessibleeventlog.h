#pragma once
// The accessibility events the program tells the bridge, in order: the installed
// handler takes them in the bridge's place. They come only while a bridge is
// active (an AT-SPI bus on X). Qt only, so that Help's tests may use it too.
#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>

#include <algorithm>

// Filters for a log that hears only some events.
inline bool TellsFocus(const QAccessibleEvent *event) { return event->type() == QAccessible::Focus; }
// A change of a check mark.
inline bool TellsCheckMark(const QAccessibleEvent *event)
{
    return event->type() == QAccessible::StateChanged
           && static_cast<const QAccessibleStateChangeEvent *>(event)->changedStates().checked;
}

class AccessibleEventLog {
public:
    struct Entry {
        QPointer<QObject> object;  // the item's own object (a menu item's action), else the event's
        QAccessible::Event type;
    };
    using Filter = bool (*)(const QAccessibleEvent *);

    // Hears every event, or only those filter lets through.
    explicit AccessibleEventLog(Filter filter = nullptr)
        : m_filter(filter)
    {
        current = this;
        m_previous = QAccessible::installUpdateHandler(&AccessibleEventLog::record);
    }
    ~AccessibleEventLog()
    {
        QAccessible::installUpdateHandler(m_previous);
        current = nullptr;
    }
    AccessibleEventLog(const AccessibleEventLog &) = delete;
    AccessibleEventLog &operator=(const AccessibleEventLog &) = delete;

    void clear() { entries.clear(); }
    int count() const { return int(entries.size()); }
    int countFrom(const QObject *object) const
    {
        return int(std::count_if(entries.begin(), entries.end(), [object](const Entry &e) { return e.object == object; }));
    }
    // The objects told about, in order.
    QList<QPointer<QObject>> objects() const
    {
        QList<QPointer<QObject>> told;
        for (const Entry &e : entries)
            told << e.object;
        return told;
    }
    // The types told about object, in order.
    QList<QAccessible::Event> typesOf(const QObject *object) const
    {
        QList<QAccessible::Event> types;
        for (const Entry &e : entries)
            if (e.object == object)
                types << e.type;
        return types;
    }
    QList<Entry> entries;

private:
    static void record(QAccessibleEvent *event)
    {
        if (!current || (current->m_filter && !current->m_filter(event)))
            return;
        QAccessibleInterface *iface = event->accessibleInterface();
        current->entries.append({iface ? iface->object() : event->object(), event->type()});
    }
    static inline AccessibleEventLog *current = nullptr;
    Filter m_filter = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};
