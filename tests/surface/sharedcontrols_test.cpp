// The side panel's scheme controls as the main window gets them.
#include "surfacefixture.h"

#include "surface/icondrawing.h"
#include "surface/icons.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QImage>
#include <QLabel>

#include <QTimer>
#include <QWidget>

// Adds nothing to TalloryTest; each test makes its own side panel and task strip hosts and reads
// the controls back through Shared().
class SharedControlsTest : public TalloryTest {};

TEST_F(SharedControlsTest, CreatesEveryControlAtItsPlaceWithItsDesignState)
{
    QWidget side, task;
    CreateSharedControls(&side, &task);
    SharedControls &s = Shared();

    // A negative left, top, width or height means that value is not checked for the control; for
    // example, lblxcl checks only its place and not its size.
    struct Place { const char *name; float left, top, width, height; bool shown, enabled; };
    const Place places[] = {
        {"Label20", 120, 1080, 1815, 255, true, true},   {"lblClear", 400, 2920, 315, 315, true, false},
        {"lblxcl", 840, 3000, -1, -1, true, true},       {"Label15", 840, 3240, 855, 255, false, true},
        {"chk1", 480, 3840, 135, 210, true, false},      {"Label16", 720, 3840, -1, -1, true, true},
        {"chk2", 480, 4440, 135, 210, true, false},      {"Label17", 720, 4440, -1, -1, true, true},
        {"equat1", 120, 5620, 1935, 375, true, false},   {"Label14", 360, 5280, -1, -1, true, true},
        {"Label4", 120, 6000, 1815, 255, false, true},   {"Label21", 120, 6000, 1815, 255, false, true},
        {"Label5", 240, 0, 855, 255, false, true},       {"Label22", 240, 240, 855, 255, false, false},
        {"lblWizard", -1, -1, -1, -1, true, false},      {"lblAnal", -1, -1, -1, -1, true, false},
        {"lblABox", -1, -1, -1, -1, true, true},         {"AB", -1, -1, -1, -1, false, true},
        {"Text4", -1, -1, -1, -1, true, true},           {"Label19", -1, -1, -1, -1, true, true},
    };
    for (const Place &p : places) {
        // Each control is found by its object name under the side host, so a control that was
        // created without its name fails here and not later.
        auto *c = side.findChild<QWidget *>(p.name);
        ASSERT_NE(c, nullptr) << p.name;
        if (p.left >= 0) { EXPECT_FLOAT_EQ(c->property("Left").toFloat(), p.left) << p.name; }
        if (p.top >= 0) { EXPECT_FLOAT_EQ(c->property("Top").toFloat(), p.top) << p.name; }
        if (p.width >= 0) { EXPECT_FLOAT_EQ(c->property("Width").toFloat(), p.width) << p.name; }
        if (p.height >= 0) { EXPECT_FLOAT_EQ(c->property("Height").toFloat(), p.height) << p.name; }
        // isHidden is used instead of isVisible because the hosts are never shown, so isVisible
        // would be false for every control; isHidden reads only the control's own shown state.
        EXPECT_EQ(!c->isHidden(), p.shown) << p.name;
        EXPECT_EQ(c->isEnabled(), p.enabled) << p.name;
    }
    EXPECT_EQ(s.lblABox->text(), "No Active Answers");
    EXPECT_EQ(s.lblABox->foreColor(), 0x00FFFFu);
    EXPECT_EQ(s.AB->text(), "0");
    EXPECT_EQ(s.Label20->text(), "(select an Answer option)");
    EXPECT_EQ(s.Label20->foreColor(), 0x80FFFFu);
    EXPECT_TRUE(s.Label20->font().italic());
    EXPECT_EQ(s.Label4->text(), "Click to Assign");
    EXPECT_EQ(s.Label21->text(), "Press Enter when finished");
    EXPECT_EQ(s.Label15->text(), "Cleared");
    EXPECT_EQ(s.equat1->backColor(), 14737632u);
    EXPECT_EQ(s.equat1->toolTip(), "Formula data");
    EXPECT_EQ(s.equat1->text(), "");
    EXPECT_EQ(s.chk1->text(), "");
    EXPECT_EQ(s.chk1->borderStyle(), 1);
    EXPECT_EQ(s.chk1->backColor(), 0xE0E0E0u);
    EXPECT_EQ(s.chk1->toolTip(), "Check for Label borders");
    EXPECT_EQ(s.chk2->toolTip(), "Check for Bold font");
    EXPECT_EQ(s.Text4->toolTip(), "Tracks Operator Drops");
    EXPECT_EQ(s.Text4->backColor(), 14737632u);
    EXPECT_EQ(s.Label19->text(), "C");
    EXPECT_EQ(s.Label19->toolTip(), "Clear Tracker");
    EXPECT_EQ(s.Label5->text(), "Open");
    EXPECT_EQ(s.Label22->text(), "Save");
    EXPECT_EQ(s.Label5->backColor(), 6438929u);
    EXPECT_EQ(s.Label5->borderStyle(), 1);
    EXPECT_EQ(s.lblWizard->toolTip(), "Equation Wizard");
    EXPECT_EQ(s.lblAnal->toolTip(), "Analyze Formulas");
    EXPECT_EQ(s.lblClear->toolTip(), "Clear Formula");
    // Timer1 must exist with its interval set but must not be started; starting it is left to
    // later code.
    ASSERT_NE(s.Timer1, nullptr);
    EXPECT_EQ(s.Timer1->interval(), 1200);
    EXPECT_FALSE(s.Timer1->isActive());

    // The equation box and the tray command sit on the task host, not the side panel, and the
    // registry must point at that same widget.
    auto *eq = task.findChild<TwipLineEdit *>("Text1");
    ASSERT_EQ(eq, s.Text1);
    EXPECT_FLOAT_EQ(eq->width_(), 2775);
    EXPECT_FLOAT_EQ(eq->height_(), 285);
    EXPECT_FLOAT_EQ(eq->top(), 5);
    EXPECT_EQ(eq->toolTip(), "Enter Equation & press Enter");
    EXPECT_TRUE(eq->isEnabled());
    auto *tray = task.findChild<TwipCommand *>("Image11");
    ASSERT_EQ(tray, s.Image11);
    EXPECT_FLOAT_EQ(tray->left(), 600);
    EXPECT_FLOAT_EQ(tray->top(), 70);
    EXPECT_FALSE(tray->isEnabled());
    EXPECT_EQ(tray->toolTip(), "Switch to Scheme");
}

// The hint in Label20 depends on an exact match of the lblABox caption.
TEST_F(SharedControlsTest, HintShowsExactlyWhileNoAnswerIsActive)
{
    QWidget side, task;
    CreateSharedControls(&side, &task);
    SharedControls &s = Shared();
    struct Case { const char *caption; bool hint; };
    // The trailing-space caption shows that the match is not a prefix or trimmed match. The last
    // case repeats the first hint caption to show that the hint comes back after it has been
    // hidden.
    const Case cases[] = {{"Answer 3 Active", false}, {"No Active Answers", true}, {"Answer 12 Active", false},
                          {"No Active Answers ", false}, {"No Active Answers", true}};
    for (const Case &c : cases) {
        s.lblABox->setText(c.caption);
        EXPECT_EQ(!s.Label20->isHidden(), c.hint) << c.caption;
    }
}

// Leaving the inner scope destroys the first hosts. The registry must then report null for their
// controls, not dangling pointers.
TEST_F(SharedControlsTest, ControlsOfAGoneHostAreForgottenAndTheNextPanelServesTheScheme)
{
    {
        QWidget side, task;
        CreateSharedControls(&side, &task);
        EXPECT_NE(Shared().lblABox, nullptr);
    }
    EXPECT_EQ(Shared().lblABox, nullptr);
    EXPECT_EQ(Shared().Text1, nullptr);
    QWidget side, task;
    CreateSharedControls(&side, &task);
    // The scheme window opened next must use the panel created afterwards. Opening it enables
    // equat1, which the design state leaves disabled.
    OpenSchemeWindow();
    EXPECT_EQ(Shared().lblABox->parentWidget(), &side);
    EXPECT_TRUE(Shared().equat1->isEnabled());
    CloseSchemeWindow();
    // Runs the deferred deletion of the closed window before the local hosts are destroyed.
    FlushDeletes();
}

TEST_F(SharedControlsTest, CreatingAgainReplacesTheControlsMadeBefore)
{
    QWidget side1, task1, side2, task2;
    CreateSharedControls(&side1, &task1);
    // A second creation moves or rebuilds the controls so that none remain under the first hosts.
    // sidePanel follows the latest host.
    CreateSharedControls(&side2, &task2);
    EXPECT_EQ(side1.findChild<QWidget *>("lblABox"), nullptr);
    EXPECT_EQ(task1.findChild<QWidget *>("Text1"), nullptr);
    EXPECT_EQ(Shared().lblABox->parentWidget(), &side2);
    EXPECT_EQ(Shared().sidePanel, &side2);
}

// The side panel's and task strip's pictures come built in (drawn at build
// time): each shown picture must be the one its drawing gives now, at its size.
TEST_F(SharedControlsTest, BuiltInPicturesAreTheDrawnOnesAtTheShownSize)
{
    QWidget side, task;
    CreateSharedControls(&side, &task);
    const struct { QWidget *host; const char *name; const char *kind; } shown[] = {
        {&side, "lblWizard", "wizard"}, {&side, "lblAnal", "analyze"},
        {&side, "lblClear", "clear"},   {&task, "Image11", "tray"},
    };
    for (const auto &p : shown) {
        auto *label = p.host->findChild<CommandButton *>(p.name);
        ASSERT_NE(label, nullptr) << p.name;
        const QImage picture = label->pixmap().toImage();
        EXPECT_EQ(picture.size(), label->size()) << p.name;
        const SurfacePixels *builtIn = nullptr;
        // The table ends at the entry whose kind is null. When several entries match both kind and
        // size, the last one wins.
        for (const SurfacePixels *b = SurfacePixelTable; b->kind; ++b)
            if (QLatin1String(b->kind) == QLatin1String(p.kind) && QSize(b->width, b->height) == picture.size())
                builtIn = b;
        ASSERT_NE(builtIn, nullptr) << p.name << " is drawn at start instead of built in";
        const QImage drawn = DrawSurfaceIcon(QString::fromLatin1(p.kind), picture.width(), picture.height());
        // The QImage wraps the table's pixels without copying them. Each row is width times 4
        // bytes, one premultiplied ARGB32 pixel per 4 bytes.
        const QImage table(reinterpret_cast<const uchar *>(builtIn->pixels), builtIn->width, builtIn->height,
                           builtIn->width * 4, QImage::Format_ARGB32_Premultiplied);
        // The built-in table must match what the drawing code gives today, so a table left behind
        // after a drawing change fails here.
        EXPECT_EQ(table, drawn) << p.name;
        // The pixmap's image may come back in another format, so it is converted before the
        // comparison.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn) << p.name;
    }
    // Pictures that are not built in are still drawn, once, at the size asked for.
    const QPixmap save = SurfaceIcon(QStringLiteral("save"), 40, 38);
    EXPECT_EQ(save.size(), QSize(40, 38));
    EXPECT_EQ(save.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              DrawSurfaceIcon(QStringLiteral("save"), 40, 38));
    // A second request at the same kind and size must return the cached pixmap, which the matching
    // cacheKey shows; that is the "drawn once" rule.
    EXPECT_EQ(SurfaceIcon(QStringLiteral("save"), 40, 38).cacheKey(), save.cacheKey());
}

namespace {

// Runs its step while it handles an event, as a key press or click would.
class ActionRunner : public QObject {
public:
    explicit ActionRunner(std::function<void()> step) : m_step(std::move(step)) {}
    void runAsAnAction()
    {
        QEvent e(QEvent::User);
        // sendEvent dispatches at once, so the step runs inside event handling before
        // runAsAnAction returns.
        QCoreApplication::sendEvent(this, &e);
    }

protected:
    bool event(QEvent *e) override
    {
        // Only the User event runs the step; any other event goes to the base handling. Returning
        // true marks the User event as handled.
        if (e->type() != QEvent::User)
            return QObject::event(e);
        m_step();
        return true;
    }

private:
    std::function<void()> m_step;
};

} // namespace

TEST_F(SharedControlsTest, TheEquationBoxShowsWhereAnActionLeftItAndBeforeEveryMessage)
{
    QWidget side, task;
    CreateSharedControls(&side, &task);
    EquationBoxEdit *box = Shared().Text1;
    ASSERT_NE(box, nullptr);
    FormulaTargets *targets = formulaTargets();
    ASSERT_NE(targets, nullptr);
    // Outside any event, setText on the box is what formulaTargets reads back.
    box->setText("typed");
    EXPECT_EQ(targets->equationBoxText(), "typed") << "a typed text is what evaluations read";

    // Counts textChanged on the box. The expected 2 is one update before the message, to "3 + 4 ",
    // and one at the end of the action, to "8".
    int shownChanges = 0;
    QObject::connect(box, &QLineEdit::textChanged, box, [&shownChanges] { ++shownChanges; });
    QStringList shownAtMessage, readBack;
    ActionRunner action([&] {
        for (const char *step : {"I1 + I2", "3 + 4", "3 + 4 "}) {
            targets->setEquationBoxText(step);
            // Each write must read back at once, even while the box itself still shows the older
            // text.
            readBack << targets->equationBoxText();
        }
        // Inside the action no write has reached the box yet, so it still shows "typed".
        shownAtMessage << box->text();
        // Showing a message first brings the box up to the last write, "3 + 4 ".
        ui().message("Invalid Entry", "Tallory");
        shownAtMessage << box->text();
        // Writes after the message are held back again; only the last one, "8", appears when the
        // action ends.
        targets->setEquationBoxText("7");
        targets->setEquationBoxText("8");
        shownAtMessage << box->text();
    });
    action.runAsAnAction();
    EXPECT_EQ(readBack, QStringList({"I1 + I2", "3 + 4", "3 + 4 "})) << "every step reads back what it wrote";
    EXPECT_EQ(shownAtMessage, QStringList({"typed", "3 + 4 ", "3 + 4 "}))
        << "the box is brought up to date before the message, and not within the action";
    EXPECT_EQ(box->text(), "8") << "at the end of the action the box shows where it ended";
    EXPECT_EQ(shownChanges, 2);
    EXPECT_EQ(interaction.messages(), QStringList{"Invalid Entry"});

    // Outside any event (a step run straight from code) the box is written at once.
    targets->setEquationBoxText("9");
    EXPECT_EQ(box->text(), "9");
}
