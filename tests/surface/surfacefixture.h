#pragma once
// A fresh scheme window per test, closed again afterwards with nothing connected.
#include "testenv.h"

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

class SchemeTest : public TalloryTest {
protected:
    void SetUp() override
    {
        TalloryTest::SetUp();
        OpenSchemeWindow();
        w = frmCustom();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        ResetRegistries();
        CloseSchemeWindow();
        FlushDeletes();
    }
    SchemeWindow *w = nullptr;
};
