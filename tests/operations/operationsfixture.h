#pragma once
// A fresh scheme window per test with the Operate commands wired the way
// the program wires them; helpers that place boxes and drive the band.
#include "schemefixture.h"

#include "formula/formulastore.h"
#include "operations/operations.h"
#include "shell/wiring.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <ostream>

// Readable QString values in failure messages.
inline std::ostream &operator<<(std::ostream &os, const QString &s) { return os << '"' << s.toStdString() << '"'; }

class OperationsTest : public SchemeTest {
protected:
    void wire() override { WireOperateMenu(); }

    // Places a box at (left, top) twips, shown, with its text.
    InputBox *input(int n, float left, float top, const QString &text = QString())
    {
        InputBox *b = w->T[n];
        b->setLeft(left);
        b->setTop(top);
        b->setVisibleBox(true);
        b->setText(text);
        return b;
    }
    AnswerBox *answer(int n, float left, float top, const QString &text = QString())
    {
        AnswerBox *b = w->A[n];
        b->setLeft(left);
        b->setTop(top);
        b->setVisibleBox(true);
        b->setText(text);
        return b;
    }
    LabelBox *label(int n, float left, float top)
    {
        LabelBox *b = w->L[n];
        b->setLeft(left);
        b->setTop(top);
        b->setVisibleBox(true);
        return b;
    }

    // A left-button band from (x1, y1) to (x2, y2) through the surface's own
    // steps, choosing `item` in the popup that opens ("" dismisses it).
    void band(float x1, float y1, float x2, float y2, const QString &item)
    {
        interaction.popupChoices << item;
        w->pressStep(Qt::LeftButton, x1, y1);
        w->moveStep(Qt::LeftButton, x2, y2);
        w->releaseStep(Qt::LeftButton, x2, y2);
        w->clickStep();
    }
    // A right press on the bare surface choosing `item` in the scheme popup.
    void rightPress(float x, float y, const QString &item)
    {
        interaction.popupChoices << item;
        w->pressStep(Qt::RightButton, x, y);
    }

    QString equat1() const { return Shared().equat1->text(); }
    bool clickToAssignShown() const { return !Shared().Label4->isHidden(); }
    bool pressEnterShown() const { return !Shared().Label21->isHidden(); }
};
