#pragma once
// What the Equation Wizard asks of the main window's windows (its message box
// MessBox and its help window WizHelp). The wizard only emits; the reaction is
// connected in shell/wiring.cpp.
#include <QObject>
#include <QString>

class QWidget;

class WizardNotifier : public QObject {
    Q_OBJECT
public:
    // Whether the message box is connected; without it the wizard says its
    // message through the interaction seam instead.
    bool messBoxConnected() const;
signals:
    void messBoxRequested(const QString &message);
    // from: the window whose command asks, which the help belongs to.
    void wizHelpRequested(QWidget *from);
};

WizardNotifier &WizardNotices();
