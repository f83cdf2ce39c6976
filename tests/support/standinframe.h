#pragma once
// A plain stand-in for the main window, for the tools that show a scheme window
// without the whole program: the side panel, the MDI area and the task strip at
// the main window's sizes and colours, with the shared controls made on them,
// so that OpenSchemeWindow() opens the scheme window inside it.
#include <QWidget>

class StandInFrame : public QWidget {
public:
    StandInFrame();
};
