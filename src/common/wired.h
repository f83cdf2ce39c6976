#pragma once
// What one part of the program wired (connections and the helper objects it
// made), undone together when the part is wired again, so that no step is ever
// connected twice. src/shell/wiring.cpp holds one per part.
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class Wired {
public:
    Wired() = default;
    Wired(const Wired &) = delete;
    Wired &operator=(const Wired &) = delete;
    ~Wired() = default;

    template <typename... Args>
    void connect(Args &&...args)
    {
        // Connections whose ends went (a closed window's) are dropped here.
        m_connections.removeIf([](const QMetaObject::Connection &c) { return !c; });
        m_connections << QObject::connect(std::forward<Args>(args)...);
    }
    // A helper object (an event filter) that the wiring made: deleted on undo.
    void own(QObject *helper) { m_helpers << helper; }

    void undo()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_connections))
            QObject::disconnect(c);
        m_connections.clear();
        for (const QPointer<QObject> &h : std::as_const(m_helpers))
            delete h.data();
        m_helpers.clear();
    }

private:
    QList<QMetaObject::Connection> m_connections;
    QList<QPointer<QObject>> m_helpers;
};
