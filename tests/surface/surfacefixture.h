#pragma once
// A fresh scheme window per test, closed again afterwards with nothing connected
// (SchemeTest, shared with the other folders' fixtures).
#include "schemefixture.h"

#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemenotices.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
