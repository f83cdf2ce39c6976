#pragma once
// The side panel's background: a slate gradient from top to bottom under faint
// lines rising to the right, drawn at paint at whatever size the panel has, so
// that no picture of it is held for the session nor remade on each resize.
#include <QLabel>

class QPainter;

// Draws rows firstRow..lastRow of the background filling size from the top left.
void DrawSidePanel(QPainter &p, const QSize &size, int firstRow, int lastRow);

class SidePanelBack : public QLabel {
    Q_OBJECT
public:
    explicit SidePanelBack(QWidget *parent);
protected:
    void paintEvent(QPaintEvent *event) override;
};
