#pragma once
// The scheme window's own view of its boxes as widgets: the box classes come
// from their own files; until a family's class is built in, its array stays empty.
#include <QWidget>

#if __has_include("surface/inputbox.h")
#include "surface/inputbox.h"
#define TALLORY_HAVE_INPUTBOX 1
#endif
#if __has_include("surface/answerbox.h")
#include "surface/answerbox.h"
#define TALLORY_HAVE_ANSWERBOX 1
#endif
#if __has_include("surface/labelbox.h")
#include "surface/labelbox.h"
#define TALLORY_HAVE_LABELBOX 1
#endif

class InputBox;
class AnswerBox;
class LabelBox;

#ifdef TALLORY_HAVE_INPUTBOX
inline QWidget *BoxWidget(InputBox *b) { return b; }
#else
inline QWidget *BoxWidget(InputBox *) { return nullptr; }
#endif
#ifdef TALLORY_HAVE_ANSWERBOX
inline QWidget *BoxWidget(AnswerBox *b) { return b; }
#else
inline QWidget *BoxWidget(AnswerBox *) { return nullptr; }
#endif
#ifdef TALLORY_HAVE_LABELBOX
inline QWidget *BoxWidget(LabelBox *b) { return b; }
#else
inline QWidget *BoxWidget(LabelBox *) { return nullptr; }
#endif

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
