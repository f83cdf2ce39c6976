#pragma once
// A fresh scheme window with build mode, the pads and the drops wired as the
// program wires them, driven through its real widgets.
#include "boxdrag.h"
#include "schemefixture.h"

#include "equation/buildhelp.h"
#include "equation/buildmode.h"
#include "equation/drops.h"
#include "equation/pads.h"
#include "surface/schemenotices.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/boxbase.h"
#include "surface/inputbox.h"
#include "shell/wiring.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

class BuildTest : public SchemeTest {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        SchemeTest::SetUp();
        if (HasFatalFailure())
            return;
        w->showNormal();
        w->resize(900, 650);
        w->activateWindow();
        QApplication::processEvents();
        tracker()->setText(QString());
    }
    void wire() override { WireBuildMode(); }
    void TearDown() override
    {
        SchemeTest::TearDown();
        if (Shared().Text4)
            Shared().Text4->setText(QString());
        QLocale::setDefault(QLocale::system());
    }

    // Shows answer box k with its selector, as placing it does (without making it active).
    void placeAnswer(int k)
    {
        w->A[k]->show();
        w->Option[k]->show();
    }
    void placeInput(int n, const QString &text = QString())
    {
        w->T[n]->show();
        if (!text.isEmpty())
            w->T[n]->setText(text);
    }
    // The user clicks answer selector k.
    void select(int k)
    {
        placeAnswer(k);
        QTest::mouseClick(w->Option[k], Qt::LeftButton, {}, QPoint(6, w->Option[k]->height() / 2));
    }
    // The user clicks "Build Equation".
    void toggleBuild() { w->Check3->click(); }
    bool building() const { return w->Check3->isChecked(); }
    // The build-mode click of a box: the right button.
    void rightClick(QWidget *box) { QTest::mouseClick(box, Qt::RightButton); }
    void click(TwipCommand *picture) { QTest::mouseClick(picture, Qt::LeftButton); }
    void trig(int index) { click(w->Picture12[index]); }
    QString answer(int k) const { return w->A[k]->text(); }
    static TwipLineEdit *tracker() { return Shared().Text4; }

};
