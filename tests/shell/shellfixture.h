#pragma once
// A main window per test, built as the program builds it; everything closed
// and deleted afterwards.
#include "mainfixture.h"

#include "shell/dialogs.h"
#include "shell/mainwindow.h"
#include "shell/shellwidgets.h"
#include "shell/startpage.h"
#include "shell/wiring.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>

#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

inline void FlushDeletes()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A mouse event sent straight to a widget, with the buttons held during it.
inline void SendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); }

class ShellTest : public MainWindowTest {};
