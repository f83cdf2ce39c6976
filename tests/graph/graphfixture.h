#pragma once
// The graph form's tests: a main window built as the program builds it (so that
// the forms live in its MDI area), everything closed and deleted afterwards.
#include "mainfixture.h"

#include "graph/graphform.h"
#include "graph/opendata.h"
#include "shell/mainwindow.h"
#include "shell/wiring.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

#include "common/twips.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>

inline void FlushDeletes()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); }

inline void SendMove(QWidget *w, QPoint pos, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class GraphTest : public MainWindowTest {
protected:
    void closeMore() override
    {
        CloseGraphOpenDialog();
        UnloadGraphForm();
        CloseSchemeWindow();
    }
    // Fills the data boxes of rows 1.. with these texts.
    static void SetData(GraphForm &form, const QStringList &values, const QStringList &names = {})
    {
        for (int k = 1; k <= 9; ++k) {
            form.DataBox[k]->setText(k <= values.size() ? values[k - 1] : QStringLiteral("0"));
            form.NameBox[k]->setText(k <= names.size() ? names[k - 1] : QString());
        }
    }
};
