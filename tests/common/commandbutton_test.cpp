// The command class both programs build their commands with: a flat push
// button that keeps the looks of the caption or picture it shows.
#include "common/commandbutton.h"
#include "common/commands.h"
#include "common/looks.h"
#include "common/vbcolor.h"
#include "testenv.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// A window with a field, the command and a second field, shown and active, the
// focus in the first field.
struct CommandWindow {
    // The window is declared first so it exists before the member initializers below create
    // children in it, since declaration order sets initialization order.
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    CommandButton *command = new CommandButton(&window, QStringLiteral("command"));
    QLineEdit *after = new QLineEdit(&window);
    // Counts clicked signals; each test compares it with the runs a key or click should cause.
    int runs = 0;

    CommandWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        // Tab order follows creation order, which matches the layout here: before, command, after.
        layout->addWidget(before);
        layout->addWidget(command);
        layout->addWidget(after);
        command->setText(QStringLiteral("Go"));
        command->setMinimumSize(60, 20);
        // The lambda captures this, so a CommandWindow must stay where it was built.
        QObject::connect(command, &CommandButton::clicked, &window, [this] { ++runs; });
        window.show();
        window.activateWindow();
        // Set before the window is active, so before becomes the focus widget the window gives
        // focus to once it is activated.
        before->setFocus();
    }
};

// A key as the keyboard delivers it: to the focus widget of the active window.
void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Sending to the current focus widget, rather than to a chosen one, tests where the keyboard
    // would really go.
    QWidget *focus = QApplication::focusWidget();
    // An ASSERT inside a void helper returns only from Key, not from the calling test.
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key), mods);
}

class CommandButtonTest : public TalloryTest {};

} // namespace

TEST_F(CommandButtonTest, TabReachesItButAClickLeavesTheFocusWhereItWas)
{
    CommandWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    ASSERT_EQ(QApplication::focusWidget(), w.before);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.command);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.after);

    w.before->setFocus();
    // The click at (3,3) runs the command once but must leave the focus in before.
    QTest::mouseClick(w.command, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(w.runs, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.before);
}

TEST_F(CommandButtonTest, SpaceReturnAndEnterRunItOnceOtherKeysNot)
{
    struct Case {
        const char *what;
        int key;
        Qt::KeyboardModifiers mods;
        int runs;
    };
    // Ctrl+Return and a letter must run nothing; Enter comes from the keypad, so it carries
    // KeypadModifier.
    const Case cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each case, so runs starts at 0 and the focus starts in before.
        CommandWindow w;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.command);
        Key(c.key, c.mods);
        EXPECT_EQ(w.runs, c.runs);
        // Disabled, it does nothing.
        w.command->setEnabled(false);
        // The key and the click go straight to the disabled command, since the focus may already
        // have left it.
        QTest::keyClick(w.command, Qt::Key(c.key), c.mods);
        QTest::mouseClick(w.command, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_EQ(w.runs, c.runs);
    }
}

TEST_F(CommandButtonTest, EnterOnAFocusedCommandRunsItAndNotTheDialogsDefault)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *field = new QLineEdit(&dialog);
    auto *command = new CommandButton(&dialog, QStringLiteral("command"));
    command->setText(QStringLiteral("Go"));
    auto *fallback = new QPushButton(QStringLiteral("OK"), &dialog);
    // The default button is what Return would press in the dialog if the focused command did not
    // take the key.
    fallback->setDefault(true);
    layout->addWidget(field);
    layout->addWidget(command);
    layout->addWidget(fallback);
    QSignalSpy runs(command, &QAbstractButton::clicked), defaults(fallback, &QAbstractButton::clicked);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    command->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    EXPECT_EQ(runs.count(), 1);
    EXPECT_EQ(defaults.count(), 0);
    // With autoDefault false, the command never becomes the dialog's default while it has the
    // focus.
    EXPECT_FALSE(command->autoDefault());
}

TEST_F(CommandButtonTest, AssistiveToolsSeeItsRoleNameAndStateAndPressItAfterTheCallReturns)
{
    struct Case {
        const char *what;
        std::function<void(CommandButton *)> set;
        QAccessible::Role role;
        QString name;
        bool checkable;
    };
    // The expected name has one space where the caption has two; the checkable case expects no
    // name and the check-box role.
    const Case cases[] = {
        {"caption", [](CommandButton *c) { c->setText(QStringLiteral("Next  Tip")); }, QAccessible::Button,
         QStringLiteral("Next Tip"), false},
        {"picture named by its tooltip",
         [](CommandButton *c) {
             QPixmap pm(8, 8);
             pm.fill(Qt::red);
             c->setPixmap(pm);
             c->setToolTip(QStringLiteral("Close Dialog"));
         },
         QAccessible::Button, QStringLiteral("Close Dialog"), false},
        {"its own name before the caption",
         [](CommandButton *c) {
             c->setText(QStringLiteral("X"));
             c->setAccessibleName(QStringLiteral("Close Tallory"));
         },
         QAccessible::Button, QStringLiteral("Close Tallory"), false},
        {"a mark", [](CommandButton *c) { c->setCheckable(true); }, QAccessible::CheckBox, QString(), true},
        {"a web address",
         [](CommandButton *c) {
             c->setText(QStringLiteral("example.org/help"));
             c->setLink(true);
         },
         QAccessible::Link, QStringLiteral("example.org/help"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto *command = new CommandButton(&window);
        c.set(command);
        int runs = 0;
        // Each run counts once, and a checkable command flips its own mark, as a real command
        // would.
        QObject::connect(command, &CommandButton::clicked, &window, [&runs, command] {
            ++runs;
            // The command sets its own mark.
            if (command->isCheckable())
                command->setChecked(!command->isChecked());
        });
        window.show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(command);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_EQ(bool(iface->state().checkable), c.checkable);
        EXPECT_FALSE(iface->state().checked);
        ASSERT_NE(iface->actionInterface(), nullptr);
        QStringList actions = {QAccessibleActionInterface::pressAction()};
        // A checkable command offers toggle as well as press, and each of them must run the
        // command exactly once.
        if (c.checkable)
            actions << QAccessibleActionInterface::toggleAction();
        for (const QString &action : actions) {
            SCOPED_TRACE(action.toStdString());
            const int before = runs;
            ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action));
            // doAction must not run the command inside the call. The run comes from the event loop
            // on the first processEvents, and the second processEvents shows it ran only once.
            iface->actionInterface()->doAction(action);
            EXPECT_EQ(runs, before) << "ran inside the accessibility call";
            QCoreApplication::processEvents();
            EXPECT_EQ(runs, before + 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(runs, before + 1);
        }
        if (c.checkable)
            EXPECT_FALSE(iface->state().checked) << "pressed, then toggled: back where it was";
        else
            EXPECT_FALSE(iface->state().checked);
        // Disabled, it offers no press, and one queued before does not run.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        command->setEnabled(false);
        // Counted after disabling, so the next check sees only whether the press queued while
        // enabled ran.
        const int before = runs;
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, before);
        // Disabled, the command no longer lists press among its actions.
        EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

TEST_F(CommandButtonTest, AMarkSetByItsCommandIsCheckedForAssistiveTools)
{
    QWidget window;
    auto *command = new CommandButton(&window);
    command->setCheckable(true);
    window.show();
    // A click alone leaves the mark to the command: nothing is connected here.
    QTest::mouseClick(command, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_FALSE(command->isChecked());
    command->setChecked(true);
    // The accessible state follows the checked state even when code sets it rather than a click.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(command)->state().checked);
}

TEST_F(CommandButtonTest, DisabledItLetsTheMouseThroughAsACaptionDid)
{
    // Counts the presses that reach the parent, so a press the command lets through shows up in
    // the count.
    struct Counter : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent *) override { ++presses; }
    } window;
    auto *command = new CommandButton(&window);
    command->setText(QStringLiteral("Go"));
    command->setGeometry(0, 0, 40, 20);
    window.resize(100, 50);
    window.show();
    // Even a right press on an enabled command is taken, so nothing reaches the window.
    QTest::mousePress(command, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(window.presses, 0) << "an enabled command takes every press";
    command->setEnabled(false);
    // Disabled, a left press passes on to the parent, as it would past a plain label.
    QTest::mousePress(command, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(window.presses, 1);
}

// The pixels the command labels painted before they were buttons, once they
// took the focus by Tab (tests/support/commandlooks), painted again by the
// commands: a caption laid out as a label that takes the focus lays it out.
TEST_F(CommandButtonTest, ItPaintsThePixelsTheCommandLabelPainted)
{
    // Draws the same picture on every run, with antialiased edges and an opaque square, so its
    // pixels can match a stored image.
    const auto drawn = [] {
        QPixmap pm(24, 20);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 200, 40));
        p.setPen(QPen(QColor(120, 0, 0), 1.5));
        p.drawEllipse(QRectF(2, 2, 16, 14));
        p.fillRect(QRect(14, 10, 9, 9), QColor(0, 120, 200));
        return pm;
    };
    // Builds the strip-style command; framed adds border style 1 for the second strip look.
    const auto strip = [](QWidget *h, bool framed) {
        auto *c = new CommandButton(h, "Label7");
        c->setText("Open");
        c->setFont(PointFont("Arial", 8.25));
        c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetTextColour(c, Qt::white);
        c->setHand(true);
        c->setGeometry(0, 0, 57, 25);
        if (framed)
            c->setBorderStyle(1);
        return c;
    };
    struct Look {
        const char *name;
        std::function<QWidget *(QWidget *)> make;
    };
    // Each look's name is also the file name of its stored image in the fixture folder.
    const Look looks[] = {
        {"command",
         [](QWidget *h) { return CommandLabel(h, "Label2", "Enter", "Enter Formula", 0, 0, 975, 315, VbBlack, VbLightGrey); }},
        {"command-hover",
         [](QWidget *h) {
             auto *c = CommandLabel(h, "Label3", "Clear", "Clear Formula", 0, 0, 975, 315, VbBlack, VbLightGrey);
             SetHoverMark(c, true);
             return c;
         }},
        {"command-disabled",
         [](QWidget *h) {
             auto *c = CommandLabel(h, "lblNext", "Next >", "Next Step", 0, 0, 1095, 360, VbWhite, VbDarkGrey);
             c->setEnabled(false);
             return c;
         }},
        {"strip", [&](QWidget *h) { return strip(h, false); }},
        {"strip-framed", [&](QWidget *h) { return strip(h, true); }},
        {"text-button",
         [](QWidget *h) {
             auto *c = new CommandButton(h, "Label2");
             c->setText("Continue");
             SetTextAndBorderColour(c, Qt::white);
             c->setAlignment(Qt::AlignCenter);
             c->setGeometry(0, 0, 80, 22);
             return c;
         }},
        {"oversized",
         [](QWidget *h) {
             auto *c = new CommandButton(h, "Label2");
             c->setText("-");
             c->setFont(PointFont("Arial", 21.75));
             SetTextColour(c, Qt::white);
             c->setAlignment(Qt::AlignCenter);
             c->setGeometry(0, 0, 25, 25);
             return c;
         }},
        {"picture",
         [&](QWidget *h) {
             auto *c = new CommandButton(h, "Image2");
             c->setPixmap(drawn());
             c->resize(c->sizeHint());
             return c;
         }},
        {"picture-framed",
         [&](QWidget *h) {
             auto *c = new TwipCommand("Image6", QString(), 0, 0, 450, 375, h);
             c->setPixmap(drawn());
             c->setAlignment(Qt::AlignCenter);
             c->setBorderStyle(1);
             return c;
         }},
        {"wrapped",
         [](QWidget *h) {
             auto *c = DialogCommand(h, "Label1", "Type a formula, then press Enter to keep it", 0, 0, 1500, 700,
                                     0xC00000u, "Times New Roman", 9.75, true);
             c->setWordWrap(true);
             c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
             c->setBorderStyle(1);
             return c;
         }},
        {"toggle",
         [](QWidget *h) {
             auto *chk = new TwipCommand("chk1", "X", 0, 0, 135, 210, h);
             chk->setBackColor(VbLightGrey);
             chk->setBorderStyle(1);
             chk->setAlignment(Qt::AlignCenter);
             chk->setFontSpec("Arial", 6.75, true);
             chk->setCheckable(true);
             chk->setChecked(true);
             return chk;
         }},
    };
    const QString dir = QStringLiteral(TALLORY_COMMAND_LOOKS "/");
    for (const Look &look : looks) {
        SCOPED_TRACE(look.name);
        QWidget host;
        // A dark window colour shows through any pixel the command leaves unpainted, so a
        // difference in transparency shows up as differing pixels.
        QPalette p = host.palette();
        p.setColor(QPalette::Window, QColor(40, 60, 90));
        host.setPalette(p);
        host.setAutoFillBackground(true);
        QWidget *w = look.make(&host);
        // A 3-pixel margin on every side: the host is 6 pixels larger each way, so frames drawn at
        // the widget's edge are inside the grab.
        w->move(3, 3);
        host.resize(w->width() + 6, w->height() + 6);
        host.show();
        const QImage expected(dir + look.name + ".png");
        // A missing file loads as a null QImage; stopping here avoids comparing against nothing.
        ASSERT_FALSE(expected.isNull()) << "no fixture";
        const QImage painted = host.grab().toImage();
        // The sizes are checked first so the pixel loop cannot read outside the smaller image.
        ASSERT_EQ(painted.size(), expected.size());
        int differing = 0;
        // Every pixel must match exactly; counting them lets a failure report how many differ.
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                differing += painted.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}
