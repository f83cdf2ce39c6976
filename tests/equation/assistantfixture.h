#pragma once
// A fresh scheme window with the formula tools installed; the tools' windows
// are closed again after every test, and the wizard's message box and help
// window are recorded instead of shown.
#include "schemefixture.h"

#include "equation/analysis.h"
#include "equation/assistant.h"
#include "equation/formuladata.h"
#include "equation/wizard.h"
#include "equation/wizardnotices.h"
#include "formula/evaluator.h"
#include "formula/formulastore.h"
#include "shell/wiring.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

inline void FlushToolDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormulaToolsTest : public SchemeTest {
protected:
    void wire() override
    {
        WireFormulaTools();
        QObject::connect(&WizardNotices(), &WizardNotifier::messBoxRequested,
                         [this](const QString &text) { messBoxTexts << text; });
        QObject::connect(&WizardNotices(), &WizardNotifier::wizHelpRequested, [this](QWidget *from) {
            ++wizHelpShown;
            wizHelpFrom = from;
        });
    }
    void TearDown() override
    {
        CloseStepEdit();
        CloseWizard();
        CloseFormulaData();
        CloseResults();
        SchemeTest::TearDown();
        if (Shared().equat1)
            Shared().equat1->setBackColor(14737632);
    }

    // Shows input box n with a value.
    void input(int n, const QString &text)
    {
        w->T[n]->show();
        w->T[n]->setText(text);
    }
    // Shows answer box k and makes it the active answer through its selector.
    void activate(int k)
    {
        w->A[k]->show();
        w->Option[k]->show();
        w->Option[k]->setChecked(true);
    }
    TwipLineEdit *equat1() const { return Shared().equat1; }
    QString equationBox() const { return Shared().Text1->text(); }

    QStringList messBoxTexts;
    int wizHelpShown = 0;
    QWidget *wizHelpFrom = nullptr;
};
