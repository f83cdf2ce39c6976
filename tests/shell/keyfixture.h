#pragma once
// What the keyboard tests share: keys delivered where the platform delivers
// them (the focus widget of the active window, or the active window itself),
// the rule of the desktops' window systems for windows shown without
// activation, for the offscreen platform, and a scheme to type into.
#include "shellfixture.h"

#include "equation/wizard.h"
#include "files/deletedialog.h"
#include "files/productfolders.h"
#include "formula/formulastore.h"

#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <functional>

using Texts = QMap<QString, QString>;

// Every text of the main window that a stray key could change (the scheme's
// boxes, the heading, the formula box, the Equation Box, ...), and the formulas.
inline Texts ProgramTexts()
{
    Texts t;
    if (MainWindow *main = MDIForm1())
        for (QLineEdit *edit : main->findChildren<QLineEdit *>())
            if (edit->window() == main)  // the dialogs of the main window aside
                t[edit->parent()->objectName() + "/" + edit->objectName()] = edit->text();
    if (VortexExists())
        for (int k = 1; k <= 12; ++k)
            t[QString("V%1").arg(k)] = vortex().formula(k);
    return t;
}

// Where the platform sends a key: the focus widget of the active window, or the
// active window itself.
inline QWidget *KeyTarget()
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

inline void Type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = KeyTarget();
        ASSERT_NE(target, nullptr) << "no window takes the keys";
        QTest::keyClicks(target, QString(c));
    }
}

inline void Press(Qt::Key key)
{
    QWidget *target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no window takes the keys";
    QTest::keyClick(target, key);
}

// The events the last step posted are handled before the user's next key, as
// they are in the running program: a command's press (run queued from the event
// loop), the activation of a window just shown, deferred deletes. A handled
// event may post the next one, so the loop runs until a pass finds nothing to
// do; nothing waits on the clock.
inline void HandlePostedEvents()
{
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 100; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!loop->processEvents(QEventLoop::AllEvents))
            break;
    }
    FlushDeletes();
}

inline QString NameOf(const QWidget *w) { return w ? w->objectName() : QStringLiteral("(none)"); }

// Waits until window is the active window (the X server answers in its own time).
inline ::testing::AssertionResult BecomesActive(QWidget *window)
{
    if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 3000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "active: " << NameOf(QApplication::activeWindow()).toStdString()
                                         << ", expected " << NameOf(window).toStdString();
}

// Waits until the window (or child of the main window) that the last step
// opens is shown in the active window.
inline ::testing::AssertionResult Opens(const std::function<QWidget *()> &window)
{
    HandlePostedEvents();
    const auto open = [&] {
        QWidget *w = window();
        return w && w->isVisible() && QApplication::activeWindow() == w->window();
    };
    if (QTest::qWaitFor(open, 3000))
        return ::testing::AssertionSuccess();
    QWidget *w = window();
    return ::testing::AssertionFailure() << (!w ? "not open" : w->isVisible() ? "open" : "hidden")
                                         << ", active: " << NameOf(QApplication::activeWindow()).toStdString();
}

// Waits until the window that the last step closes is gone from the screen.
inline ::testing::AssertionResult Closes(const std::function<QWidget *()> &window)
{
    HandlePostedEvents();
    if (QTest::qWaitFor([&] { return !window() || !window()->isVisible(); }, 3000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << NameOf(window()).toStdString() << " still open";
}

// Keeps the rule of the desktop's window systems on the offscreen platform,
// which activates every window it shows: showing a window with
// Qt::WA_ShowWithoutActivating leaves the active window as it was. The
// offscreen platform asks for the shown window's activation during the show;
// the request made here, as the show ends, comes after it and stands, unless
// the program asks for the activation itself after showing. Only the tests of
// the windows that show themselves need it: every window the user opens asks
// for the activation itself (ShowActive). On X nothing stands in.
class ShowWithoutActivatingRule : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || !w->testAttribute(Qt::WA_ShowWithoutActivating))
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            m_window = w;
            m_before = QApplication::activeWindow();
        } else if (event->type() == QEvent::ShowToParent && w == m_window) {
            if (m_before && m_before != w && m_before->isVisible())
                m_before->activateWindow();
            m_window = nullptr;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_before;
};

class KeysTest : public ShellTest {
protected:
    void closeMore() override
    {
        CloseWizard();
        CloseDeleteDialog();
        CloseMessBox();
    }

    // A scheme whose T1 holds 5 and feeds answer 1 (I1 * 2 = 10), the active answer.
    void openScheme()
    {
        EnsureProductFolders();
        makeMain(false);
        HandlePostedEvents();
        Click(enters() ? enters()->Label9 : ShowStartPage()->Label9);  // "New Scheme"
        scheme = frmCustom();
        ASSERT_NE(scheme, nullptr);
        scheme->T[1]->show();
        scheme->T[1]->setText("5");
        scheme->A[1]->show();
        scheme->Option[1]->show();
        vortex().setFormula(1, "I1 * 2");
        scheme->T[1]->setText(" 5");  // the change step recalculates answer 1
        scheme->Option[1]->setChecked(true);
        ASSERT_EQ(scheme->A[1]->text(), "10");
    }

    // The user clicks into the scheme's input box T<box>: the window manager
    // makes the main window active (the offscreen platform has none to do it),
    // and the box takes the focus.
    void workInScheme(int box = 1)
    {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == main; }));
        scheme->T[box]->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), scheme->T[box]) << NameOf(QApplication::focusWidget()).toStdString();
    }

    SchemeWindow *scheme = nullptr;
};

