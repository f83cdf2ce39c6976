#pragma once
#include "common/commands.h"
// The start page: saved schemes, New Scheme, the six templates, the samples and
// the quick-help card. It keeps no state between showings.
#include <QStringList>
#include <QWidget>

class CommandButton;
class QListWidget;
class QLabel;

class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget *parent = nullptr);

    QLabel *Label11 = nullptr;      // dark left panel
    CommandButton *Label9 = nullptr;   // "New Scheme"
    CommandButton *Image2 = nullptr;   // blank scheme icon
    CommandButton *Label7 = nullptr;   // "Open"
    CommandButton *Label10 = nullptr;  // "Delete"
    QListWidget *File1 = nullptr;   // saved schemes
    CommandButton *lblField = nullptr;
    CommandButton *lblApp = nullptr;
    CommandButton *lblPack = nullptr;
    CommandButton *lblWage = nullptr;
    CommandButton *Image10 = nullptr;  // quick help icon
    CommandButton *Label8 = nullptr;   // "Quick Help"
    CommandButton *Label4 = nullptr;   // "X"
    // Template images by number (1, 3, 4, 5, 6, 7; the others are null).
    CommandButton *Image[8] = {};

    // The selected entry of the list ("" when none).
    QString selectedEntry() const;

    void newScheme();
    void openCommand();
    void deleteCommand();
    void sampleCommand(const QString &stem);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The main files in the product folder, letter case of "*.Tdf" ignored, sorted
// as a file list shows them.
QStringList SavedSchemeEntries();

// The start page while it is open, else nullptr.
StartPage *enters();
// Shows the start page (opening it afresh when it is not open).
StartPage *ShowStartPage();
void CloseStartPage();

// Closes the open scheme, opens a fresh one laid out as the template of this
// start-page image, enables "Switch to Scheme" and closes the start page.
void SchemeTemplates(int image);
