#pragma once
// The start page's picture of a scheme template: its boxes on the scheme's
// dotted grid, drawn from the template table at the size it is shown in. Drawn
// at each paint rather than kept as pixels: a few dozen rectangles cost less
// than the memory six pictures would hold for the whole session.
#include "common/commands.h"

#include <QRect>

class QPainter;
struct SchemeTemplate;

// Draws t's picture filling area: white ground, the grid, then the boxes.
void DrawTemplatePicture(QPainter &p, const SchemeTemplate &t, const QRect &area);

// A clickable picture of one template inside the label's frame.
class TemplatePicture : public CommandButton {
    Q_OBJECT
public:
    TemplatePicture(QWidget *parent, const QString &objectName, const SchemeTemplate &t);
protected:
    void paintEvent(QPaintEvent *event) override;
private:
    const SchemeTemplate &m_template;
};
