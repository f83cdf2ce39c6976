// The right button, the Menu key and Shift+F10 reach the same popup of each box
// (or none, where the box has none), and so does a context-menu event sent to
// the box as the window system sends it.
#include "surfacefixture.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

class PopupPathTest : public SchemeTest {
protected:
    void SetUp() override
    {
        SchemeTest::SetUp();
        if (HasFatalFailure())
            return;
        w->T[1]->setLeft(2400);
        w->T[1]->setTop(3000);
        w->T[1]->setVisibleBox(true);
        w->A[1]->setLeft(2400);
        w->A[1]->setTop(4500);
        w->A[1]->setVisibleBox(true);
        w->L[1]->setLeft(6000);
        w->L[1]->setTop(3000);
        w->L[1]->setVisibleBox(true);
        w->L[1]->setPlainText("Price");
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }));
    }

    // The one popup the last action opened: its menu's objectName and place;
    // "" when none opened. More than one popup is a fault of its own.
    struct Opened {
        QString menu;
        QPoint at;
    };
    Opened opened() const
    {
        const auto popups = interaction.callsOf("popup");
        EXPECT_LE(popups.size(), 1) << "one request opened more than one popup";
        return popups.isEmpty() ? Opened{} : Opened{popups.first().text, popups.first().at};
    }
};

// The box kinds and what each opens: `mouseMenu` on the right button (at the
// pointer), `keyMenu` on the Menu key and Shift+F10 (at `keyPlace`).
struct BoxCase {
    const char *name;
    std::function<QWidget *(SchemeWindow *)> box;       // takes the keyboard
    std::function<QWidget *(SchemeWindow *)> mouseAt;   // where the pointer presses
    QPoint point;                                       // in mouseAt
    bool buildMode;
    QString mouseMenu;
    QString keyMenu;
    std::function<QPoint(SchemeWindow *)> keyPlace;
};

QPoint LowerLeft(const QWidget *w) { return w->mapToGlobal(QPoint(0, w->height())); }

}  // namespace

TEST_F(PopupPathTest, EveryWayIntoABoxOpensThatBoxsPopup)
{
    const BoxCase cases[] = {
        {"input box", [](SchemeWindow *s) -> QWidget * { return s->T[1]; },
         [](SchemeWindow *s) -> QWidget * { return s->T[1]; }, QPoint(5, 5), false, "", "mnuPopup",
         [](SchemeWindow *s) { return LowerLeft(s->T[1]); }},
        {"answer box", [](SchemeWindow *s) -> QWidget * { return s->A[1]; },
         [](SchemeWindow *s) -> QWidget * { return s->A[1]; }, QPoint(6, 4), false, "mnuA1Digits", "mnuA1Digits",
         [](SchemeWindow *s) { return LowerLeft(s->A[1]); }},
        {"answer box, build mode", [](SchemeWindow *s) -> QWidget * { return s->A[1]; },
         [](SchemeWindow *s) -> QWidget * { return s->A[1]; }, QPoint(6, 4), true, "", "mnuPopup",
         [](SchemeWindow *s) { return LowerLeft(s->A[1]); }},
        {"label box", [](SchemeWindow *s) -> QWidget * { return s->L[1]; },
         [](SchemeWindow *s) -> QWidget * { return s->L[1]->viewport(); }, QPoint(3, 3), false, "mnuLabels",
         "mnuLabels", [](SchemeWindow *s) { return LowerLeft(s->L[1]); }},
        {"bare scheme", [](SchemeWindow *s) -> QWidget * { return s; },
         [](SchemeWindow *s) -> QWidget * { return s; }, QPoint(600, 450), false, "mnuPopup", "mnuPopup",
         [](SchemeWindow *s) { return LowerLeft(s->cross); }},
    };

    struct Way {
        const char *name;
        bool keys;
        std::function<void(QWidget *mouseAt, QPoint point)> act;
    };
    const Way ways[] = {
        {"right button", false,
         [](QWidget *at, QPoint p) {
             QTest::mousePress(at, Qt::RightButton, {}, p);
             QTest::mouseRelease(at, Qt::RightButton, {}, p);
         }},
        {"right button through the window", false,
         [](QWidget *at, QPoint p) {
             // As the window system delivers it: Qt sends its own context-menu event after the press.
             QWindow *window = at->window()->windowHandle();
             const QPoint inWindow = at->mapTo(at->window(), p);
             QTest::mousePress(window, Qt::RightButton, {}, inWindow);
             QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
         }},
        {"Menu key", true,
         [](QWidget *, QPoint) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu); }},
        {"Shift+F10", true,
         [](QWidget *, QPoint) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); }},
        {"context-menu event, mouse", false,
         [](QWidget *at, QPoint p) {
             QContextMenuEvent event(QContextMenuEvent::Mouse, p, at->mapToGlobal(p));
             QApplication::sendEvent(at, &event);
         }},
        {"context-menu event, keyboard", true,
         [](QWidget *, QPoint) {
             QWidget *focus = QApplication::focusWidget();
             const QPoint inside = focus->rect().center();
             QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, focus->mapToGlobal(inside));
             QApplication::sendEvent(focus, &event);
         }},
    };

    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        w->Check3->setChecked(c.buildMode);
        QWidget *box = c.box(w);
        QWidget *mouseAt = c.mouseAt(w);
        if (box == w) {
            ASSERT_EQ(w->childAt(c.point), nullptr);  // the bare surface
        }
        for (const Way &way : ways) {
            SCOPED_TRACE(way.name);
            box->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), box);
            interaction.calls.clear();
            interaction.popupChoices = {""};
            way.act(mouseAt, c.point);
            const Opened got = opened();
            const QString want = way.keys ? c.keyMenu : c.mouseMenu;
            EXPECT_EQ(got.menu, want);
            if (!want.isEmpty() && got.menu == want) {
                const QPoint place = way.keys ? c.keyPlace(w) : mouseAt->mapToGlobal(c.point);
                EXPECT_EQ(got.at, place);
            }
        }
    }
    w->Check3->setChecked(false);
}

// The boxes never show the toolkit's own edit menu: every context-menu event
// ends at the box (or the scheme), none reaches the text widget beneath.
TEST_F(PopupPathTest, NoBoxShowsTheEditMenu)
{
    for (QWidget *box : {static_cast<QWidget *>(w->T[1]), static_cast<QWidget *>(w->A[1]),
                         static_cast<QWidget *>(w->L[1]->viewport())}) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            interaction.popupChoices = {""};
            QContextMenuEvent event(reason, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
            QApplication::sendEvent(box, &event);
            EXPECT_TRUE(event.isAccepted());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
}
