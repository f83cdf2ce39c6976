#pragma once
// The Click&Build help window `data`: a fixed white tool window with a picture
// of the operators, an example and a few lines on building an equation. It has
// no behaviour of its own and stays until the user or the scheme's close shuts it.
#include "common/windowutil.h"

#include <QWidget>

class ClickBuildHelp : public ModelessDialog {
    Q_OBJECT

public:
    explicit ClickBuildHelp(QWidget *owner = nullptr);

    // The seven texts, in the order shown.
    static QStringList Texts();
    // Escape closes nothing here: the window has no command of its own.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;
};

// Shows the window (one at most), centred on owner; returns it.
ClickBuildHelp *ShowClickBuildHelp(QWidget *owner);
// The open window or nullptr.
ClickBuildHelp *ClickBuildHelpWindow();
// Closes it when open.
void CloseClickBuildHelp();
