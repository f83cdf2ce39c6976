#pragma once
#include "common/commands.h"
#include "common/dragging.h"
#include "common/windowutil.h"
// The small windows of the main program: options, tip of the day, about box,
// the wizard's message box, the quick-help card and the wizard's help window.
#include <QRandomGenerator>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class CommandButton;
class QCheckBox;
class QLabel;
class QRadioButton;
class TitleDrag;

// Options dialog.
class OptionsDialog : public ModelessDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget *parent = nullptr);
    QLabel *lblTop = nullptr;
    QLabel *Label1 = nullptr;
    QRadioButton *Option10 = nullptr; // Degrees
    QRadioButton *Option11 = nullptr; // Gradians
    QRadioButton *Option12 = nullptr; // Radians
    QCheckBox *Check4 = nullptr;      // Show Tips at start-up
    QCheckBox *Check1 = nullptr;      // Auto Save Graph Data
    CommandButton *Image1 = nullptr;     // Close Options
    TitleDrag *drag = nullptr;
    // "Close Options": saves, then closes; Escape too.
    void closeOptions();
    void reject() override { closeOptions(); }
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// Tip of the day.
class TipWindow : public ModelessDialog {
    Q_OBJECT
public:
    explicit TipWindow(QWidget *parent = nullptr);
    QLabel *lblTipText = nullptr;
    CommandButton *Label2 = nullptr;  // Continue
    CommandButton *Label3 = nullptr;  // Next Tip
    QCheckBox *chkLoadTipsAtStartup = nullptr;
    QStringList TipLines;
    int TipIndex = 0;
    QRandomGenerator random;

    // False when tips are off: the window then closes at once.
    bool load();
    bool LoadTips(const QString &fileName);
    void ShowRandomTip();
    void DisplayCurrentTip();
};

// About box.
class AboutBox : public ModelessDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
    CommandButton *lblLink = nullptr;
    QLabel *lblNotice = nullptr;
    CommandButton *imgClose = nullptr;
    void openLink();
};

// The wizard's message box.
class MessageBoxWindow : public ModelessDialog {
    Q_OBJECT
public:
    explicit MessageBoxWindow(QWidget *parent = nullptr);
    QLabel *lblTop = nullptr;
    QLabel *lblMessage = nullptr;
    CommandButton *lblClear = nullptr;
    TitleDrag *drag = nullptr;
    // "Close": brings the wizard back, then closes; Escape too.
    void closeMessage();
    void reject() override { closeMessage(); }
};

// The quick-help card.
class QuickHelp : public ModelessDialog {
    Q_OBJECT
public:
    explicit QuickHelp(QWidget *parent = nullptr);
    QLabel *Label3 = nullptr;
    CommandButton *Image2 = nullptr;
    TitleDrag *drag = nullptr;
};

// The Equation Wizard's help window.
class WizardHelp : public ModelessDialog {
    Q_OBJECT
public:
    explicit WizardHelp(QWidget *parent = nullptr);
};

// Each shows its window, opening it when it is not open, else bringing it forward;
// each returns the window (nullptr when it closed itself at once).
OptionsDialog *ShowOptions();
TipWindow *ShowTipOfTheDay();
AboutBox *ShowAbout();
MessageBoxWindow *ShowMessBox(const QString &message);
QuickHelp *ShowQuick();
// owner: the window whose command opens it (without one, the active window).
WizardHelp *ShowWizHelp(QWidget *owner = nullptr);
void CloseMessBox();

// The open window or nullptr.
OptionsDialog *tOption();
TipWindow *frmTip();
AboutBox *frmAbout();
MessageBoxWindow *MessBox();
QuickHelp *Quick();
WizardHelp *WizHelp();

// The page the about box's link opens.
QUrl AboutPageUrl();
