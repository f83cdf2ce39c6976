#pragma once
// The application object of the program. Every command ends its own failures
// where it should; this is only the last stop for one that slipped through, so
// that no exception ever unwinds through Qt's event loop and ends the program.
#include <QApplication>

#include <functional>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Told the text of every failure caught here (the program ignores it;
    // tests report it as a fault). Empty: nobody is told.
    using EscapeHandler = std::function<void(const QString &what)>;
    static void setEscapeHandler(EscapeHandler handler);
    static EscapeHandler escapeHandler();
};
