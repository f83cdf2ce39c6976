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
#include "randomuser.h"

#include "common/specialfolder.h"
#include "files/schemereader.h"
#include "surface/schemewindow.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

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
    PrinterChoice choosePrinter(QWidget *, PrintDevice *) override { return {}; }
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

    // The main window's close button is left out: closing the program ends the
    // session by choice.
    RandomUser user{{"Label3"}};
    // Installed over the fixture's scripted interaction, and kept until after
    // the fixture's teardown, which may still ask the user something.
    MonkeyInteraction monkey{user.rng};
};

TEST_P(MonkeyTest, RandomUseNeverEndsTheProgram)
{
    const unsigned seed = qEnvironmentVariableIsSet("TALLORY_MONKEY_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("TALLORY_MONKEY_SEED"))
                              : GetParam();
    const int steps = qEnvironmentVariableIsSet("TALLORY_MONKEY_STEPS")
                          ? qEnvironmentVariableIntValue("TALLORY_MONKEY_STEPS")
                          : 600;
    user.rng.seed(seed);
    SetBoxDragRunner([this](QDrag *drag) {
        if (QWidget *target = user.anyTarget()) {
            user.note("drop on " + user.describe(target));
            DropOnto(drag, target, user.anyPoint(target));
        }
    });
    QPointer<MainWindow> window = makeMain();
    user.main = window;
    for (int i = 0; i < steps; ++i) {
        user.step();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull());
        if (!window->isVisible())
            window->show();   // the user brings the minimised program back
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", step " << i << "; the last steps:\n  "
                          << user.lastSteps().toStdString();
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
