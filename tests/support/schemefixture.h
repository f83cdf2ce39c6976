#pragma once
// Base fixture of the tests that drive a scheme window: a fresh one opened for
// each test after the fixture's own wiring, and closed afterwards with every
// registry emptied and the closed window deleted.
#include "testenv.h"
#include "testpanel.h"

#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

#include <QCoreApplication>
#include <QEvent>

class SchemeTest : public TalloryTest {
protected:
    void SetUp() override
    {
        TalloryTest::SetUp();
        CloseSchemeWindow();
        wire();
        EnsureTestPanel();
        OpenSchemeWindow();
        w = frmCustom();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        ResetRegistries();
        CloseSchemeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The "click to assign" hint lies on the shared panel, which outlives the window.
        if (Shared().Label4)
            Shared().Label4->hide();
    }
    // Connects what the fixture's tests need before the window opens (nothing here).
    virtual void wire() {}

    SchemeWindow *w = nullptr;
};
