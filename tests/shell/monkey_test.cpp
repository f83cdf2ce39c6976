// Random use of the whole program: clicks, double and right clicks, keys and
// typed texts, hovering, box drags dropped anywhere, resizing and closing
// windows, with a random answer to every message, menu and file dialog. No
// sequence may end the program or let a failure reach the event loop, and
// a sample opens whole afterwards.
// TALLORY_MONKEY_STEPS and TALLORY_MONKEY_SEED run longer or other sessions by
// hand, and TALLORY_MONKEY_PATIENCE=n has one answer in n wait up to 1.5 s, so
// that the program's timers run while a question is open. A failing session
// prints its seed and last steps.
#include "boxdrag.h"
#include "mainfixture.h"

#include "common/specialfolder.h"
#include "files/schemereader.h"
#include "surface/schemewindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <deque>
#include <random>

namespace {

class MonkeyInteraction : public ScriptedInteraction {
public:
    explicit MonkeyInteraction(std::mt19937 &rng) : rng(rng) {}

    int message(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override
    {
        ScriptedInteraction::message(text, title, buttons, icon);
        takeTime();
        switch (buttons) {
        case MsgButtons::OkCancel: return pick<int>({MsgOk, MsgCancel});
        case MsgButtons::YesNoCancel: return pick<int>({MsgYes, MsgNo, MsgCancel});
        case MsgButtons::YesNo: return pick<int>({MsgYes, MsgNo});
        default: return MsgOk;
        }
    }

    QAction *popup(QMenu *menu, const QPoint &at) override
    {
        ScriptedInteraction::popup(menu, at);   // records the menu; its empty script chooses nothing
        takeTime();
        QList<QAction *> items;
        collect(menu, items);
        if (items.isEmpty() || chance(6))
            return nullptr;
        QAction *action = items.at(int(rng() % items.size()));
        action->trigger();
        return action;
    }

    QString openFile(QWidget *parent, const FileRequest &request) override
    {
        ScriptedInteraction::openFile(parent, request);
        takeTime();
        return pickPath(false);
    }
    QString saveFile(QWidget *parent, const FileRequest &request) override
    {
        ScriptedInteraction::saveFile(parent, request);
        takeTime();
        return pickPath(true);
    }
    PrinterChoice choosePrinter(QWidget *, QPrinter *) override { return {}; }
    bool startProgram(const QString &) override { return chance(2); }
    bool openUrl(const QUrl &) override { return true; }

    bool chance(unsigned oneIn) { return rng() % oneIn == 0; }

private:
    // A user who takes a while to answer: the program's timers run meanwhile,
    // as they do under a modal dialog's own event loop.
    void takeTime()
    {
        if (patience > 0 && chance(patience))
            QTest::qWait(20 + int(rng() % 1500));
    }
    const unsigned patience = unsigned(qEnvironmentVariableIntValue("TALLORY_MONKEY_PATIENCE"));

    template <typename T> T pick(std::initializer_list<T> from) { return *(from.begin() + rng() % from.size()); }

    static void collect(const QMenu *menu, QList<QAction *> &out)
    {
        for (QAction *a : menu->actions()) {
            if (!a->isVisible() || !a->isEnabled() || a->isSeparator())
                continue;
            if (a->menu())
                collect(a->menu(), out);
            else
                out << a;
        }
    }

    // Opening: a sample, a file that is no scheme, a missing file, or what the
    // user saved. Saving: the user's own places, and one nothing can be written
    // to; never the program folder, which the other tests read.
    QString pickPath(bool saving)
    {
        QStringList paths{QString(), TestHome() + "/missing/none.Tdf", TestHome() + "/monkey.Tdf",
                          TestHome() + "/monkey two.Tdf"};
        if (saving)
            paths << "/proc/tallory.Tdf";
        else
            paths << TestProgramFolder() + "/ApplianceCost.Tdf" << TestProgramFolder() + "/TIPOFDAY01.TXT";
        QDir data(ProductFolder());
        for (const QFileInfo &f : data.entryInfoList({"*.Tdf", "*.tdf"}, QDir::Files, QDir::Name))
            paths << f.absoluteFilePath();
        return paths.at(int(rng() % paths.size()));
    }

    std::mt19937 &rng;
};

class MonkeyTest : public MainWindowTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void closeMore() override { SetBoxDragRunner({}); }

    // Every shown, enabled control of every shown window, the main window's
    // close button left out: closing the program ends the session by choice.
    QList<QWidget *> targets() const
    {
        QList<QWidget *> out;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            out << top;
            for (QWidget *w : top->findChildren<QWidget *>())
                if (w->isVisible() && w->isEnabled() && w->objectName() != "Label3")
                    out << w;
        }
        return out;
    }

    QWidget *anyTarget()
    {
        const QList<QWidget *> all = targets();
        return all.isEmpty() ? nullptr : all.at(int(rng() % all.size()));
    }

    QPoint anyPoint(const QWidget *w) { return QPoint(int(rng() % std::max(1, w->width())), int(rng() % std::max(1, w->height()))); }

    static QString describe(const QWidget *w)
    {
        QString path;
        for (const QObject *o = w; o; o = o->parent())
            path.prepend("/" + (o->objectName().isEmpty() ? QString(o->metaObject()->className()) : o->objectName()));
        return path;
    }

    void note(const QString &step)
    {
        last.push_back(step);
        if (last.size() > 12)
            last.pop_front();
    }

    // One random act of the user.
    void step()
    {
        QPointer<QWidget> w = anyTarget();
        if (!w)
            return;
        const QPoint at = anyPoint(w);
        const unsigned what = rng() % 100;
        static const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete,
                                   Qt::Key_Tab,    Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,
                                   Qt::Key_Home,   Qt::Key_End,   Qt::Key_F1,     Qt::Key_Space};
        static const char typed[] = "0123456789.,+-*/^()=E TAILSVX%$#'\"\\ab";
        if (what < 30) {
            note("click " + describe(w));
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
        } else if (what < 38) {
            note("double click " + describe(w));
            QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        } else if (what < 46) {
            note("right click " + describe(w));
            QTest::mouseClick(w, Qt::RightButton, {}, at);
        } else if (what < 60) {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
            if (rng() % 2) {
                const int key = keys[rng() % std::size(keys)];
                note(QString("key %1 into ").arg(key, 0, 16) + describe(to));
                QTest::keyClick(to, Qt::Key(key), rng() % 5 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                const char c = typed[rng() % (sizeof typed - 1)];
                note(QString("type '%1' into ").arg(c) + describe(to));
                QTest::keyClick(to, c);
            }
        } else if (what < 68) {
            QList<QLineEdit *> boxes;
            for (QWidget *t : targets())
                if (auto *e = qobject_cast<QLineEdit *>(t))
                    boxes << e;
            if (boxes.isEmpty())
                return;
            QLineEdit *box = boxes.at(int(rng() % boxes.size()));
            QString text;
            for (unsigned n = rng() % 12; n > 0; --n)
                text += QChar(typed[rng() % (sizeof typed - 1)]);
            note("type \"" + text + "\" into " + describe(box));
            box->setFocus();
            QTest::keyClicks(box, text);
        } else if (what < 78) {
            note("hover " + describe(w));
            QTest::mouseMove(w, at);
        } else if (what < 90) {
            // Press, move past the drag distance, release: starts a box drag where
            // the widget is a box; the runner drops it on something at random.
            note("drag from " + describe(w));
            const QPoint to = at + QPoint(QApplication::startDragDistance() + 3, 2);
            QTest::mousePress(w, Qt::LeftButton, {}, at);
            if (w)
                QTest::mouseMove(w, to);
            if (w)
                QTest::mouseRelease(w, Qt::LeftButton, {}, to);
        } else if (what < 93) {
            QWidget *top = w->window();
            if (top != main) {
                note("close " + describe(top));
                top->close();
            }
        } else if (what < 98) {
            const QSize size(200 + int(rng() % 1400), 150 + int(rng() % 900));
            note(QString("resize the main window to %1 x %2").arg(size.width()).arg(size.height()));
            main->resize(size);
        } else {
            const int ms = 10 + int(rng() % 200);
            note(QString("wait %1 ms").arg(ms));
            QTest::qWait(ms);
        }
    }

    std::mt19937 rng;
    // Installed over the fixture's scripted interaction, and kept until after
    // the fixture's teardown, which may still ask the user something.
    MonkeyInteraction monkey{rng};
    std::deque<QString> last;
};

TEST_P(MonkeyTest, RandomUseNeverEndsTheProgram)
{
    const unsigned seed = qEnvironmentVariableIsSet("TALLORY_MONKEY_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("TALLORY_MONKEY_SEED"))
                              : GetParam();
    const int steps = qEnvironmentVariableIsSet("TALLORY_MONKEY_STEPS")
                          ? qEnvironmentVariableIntValue("TALLORY_MONKEY_STEPS")
                          : 600;
    rng.seed(seed);
    SetBoxDragRunner([this](QDrag *drag) {
        if (QWidget *target = anyTarget()) {
            note("drop on " + describe(target));
            DropOnto(drag, target, anyPoint(target));
        }
    });
    QPointer<MainWindow> window = makeMain();
    for (int i = 0; i < steps; ++i) {
        step();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull());
        if (!window->isVisible())
            window->show();   // the user brings the minimised program back
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", step " << i << "; the last steps:\n  "
                          << QStringList(last.begin(), last.end()).join("\n  ").toStdString();
            break;
        }
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    // Whatever the session left behind, a sample still opens whole.
    ASSERT_TRUE(OpenSample("Packaging"));
    SchemeWindow *scheme = frmCustom();
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->Text4->text(), "Carton Packaging Stats");
    EXPECT_EQ(scheme->Text1->text(), "6");
    EXPECT_EQ(scheme->Text2->text(), "7");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
