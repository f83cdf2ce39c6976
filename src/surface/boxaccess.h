#pragma once
// The scheme window's own view of its boxes as widgets.
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"

#include <QWidget>

inline QWidget *BoxWidget(InputBox *b) { return b; }
inline QWidget *BoxWidget(AnswerBox *b) { return b; }
inline QWidget *BoxWidget(LabelBox *b) { return b; }

// Properties by name, so the window depends only on the names every box carries.
inline float BoxFloat(const QWidget *box, const char *name) { return box ? box->property(name).toFloat() : 0.0f; }
inline void SetBoxProperty(QWidget *box, const char *name, const QVariant &value)
{
    if (box)
        box->setProperty(name, value);
}

// A colour write that repaints only when the colour changes (the surface's
// moves recolour all 72 boxes on every move).
inline void SetBoxColour(QWidget *box, const char *name, uint colour)
{
    if (box && box->property(name).toUInt() != colour)
        box->setProperty(name, colour);
}
