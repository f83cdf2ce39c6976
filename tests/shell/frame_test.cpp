// The main window: start-up, shutdown, toolbar commands, caption strip, hover.
#include "shellfixture.h"

#include "common/settings.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "shell/templates.h"
#include "common/commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>

#include <cmath>

TEST_F(ShellTest, FirstStartMakesFoldersAndFilesSecondStartWritesNothing)
{
    // Removing the product folder makes the next start a first start, so every file listed below
    // has to be created by the program itself.
    QDir(ProductFolder()).removeRecursively();
    makeMain();
    // These four files are the ones the first start must leave behind, two of them images in the
    // product folder and one text file in the resource folder.
    const QStringList made = {ProductFolder() + "/Zolm.txt", ResourceFolder() + "/Zoln.txt",
                              ProductFolder() + "/image1964.bmp", ProductFolder() + "/image196401.bmp"};
    for (const QString &path : made)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    // Mark every file; a second start must leave each mark in place.
    for (const QString &path : made) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mark");
    }
    // The first main window is ended here, before the second start, so that both starts run
    // against the same folders on disk.
    TearDown();
    makeMain();
    for (const QString &path : made) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("mark")) << path.toStdString();
    }
    // Three files means the product folder holds only Zolm.txt and the two images, so the second
    // start added no file beside the marked ones.
    EXPECT_EQ(QDir(ProductFolder()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(QDir(ResourceFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(ShellTest, StartUpShowsFrameStartPageAndTip)
{
    makeMain();
    EXPECT_EQ(main->objectName(), "MDIForm1");
    EXPECT_TRUE(main->windowFlags() & Qt::FramelessWindowHint);
    // The expected sizes are given in twips and converted with TwipsToPixels, so the check holds
    // at any screen resolution the conversion uses.
    EXPECT_EQ(main->width(), TwipsToPixels(14595));
    EXPECT_EQ(main->height(), TwipsToPixels(8880));
    EXPECT_EQ(main->Picture1->height(), TwipsToPixels(735));
    EXPECT_EQ(main->Picture2->width(), TwipsToPixels(2200));
    EXPECT_EQ(main->Taskbar->height(), TwipsToPixels(375));
    QStringList captions;
    for (CommandButton *l : main->toolbarLabels()) {
        EXPECT_TRUE(l->isVisible());
        captions << l->text();
    }
    // The captions are gathered in the order toolbarLabels returns them, so this checks both the
    // text of each label and the order of the labels.
    EXPECT_EQ(captions, QStringList({"Shared", "Open", "Graph", "Print", "Options", "Help", "About"}));
    EXPECT_EQ(main->Label2->text(), "-");
    EXPECT_EQ(main->Label3->text(), "X");
    EXPECT_TRUE(main->Label2->isVisible());
    EXPECT_TRUE(main->Label3->isVisible());
    EXPECT_TRUE(main->Image14->isVisible());
    // Only the maximise image shows at start; the restore image takes its place once the window is
    // maximised (see MaximiseAndRestoreSwapTheirImages).
    EXPECT_FALSE(main->Image15->isVisible());
    EXPECT_NE(enters(), nullptr);
    ASSERT_NE(frmTip(), nullptr);
    EXPECT_TRUE(frmTip()->isVisible());
    // Both images start disabled; Graph enables Image12, and an enabled Image11 opens a scheme.
    EXPECT_FALSE(main->Image11->isEnabled());
    EXPECT_FALSE(main->Image12->isEnabled());
    EXPECT_EQ(frmCustom(), nullptr);
    // The shared accessors must point at the main window's own MDI area and Text1, not at copies
    // of them.
    EXPECT_EQ(Shared().mdiArea, main->mdiArea);
    EXPECT_EQ(Shared().Text1, main->Text1);
}

// A style sheet anywhere in the first frame would bring the style-sheet engine
// and its pages into every start.
TEST_F(ShellTest, FirstFrameCarriesNoStyleSheet)
{
    makeMain();
    ASSERT_NE(frmTip(), nullptr);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    int widgets = 0;
    // Both top-level windows of the first frame are checked, each together with every widget it
    // contains.
    for (QWidget *top : std::initializer_list<QWidget *>{main, frmTip()}) {
        QList<QWidget *> all = top->findChildren<QWidget *>();
        all << top;
        for (QWidget *w : std::as_const(all)) {
            ++widgets;
            EXPECT_TRUE(w->styleSheet().isEmpty()) << w->objectName().toStdString();
        }
    }
    // The floor of 50 widgets stops the check from passing when the loops above find almost
    // nothing to look at.
    EXPECT_GT(widgets, 50);
    // The task strip is grey behind controls in the application's own colours.
    EXPECT_EQ(main->Taskbar->grab().toImage().pixel(2, 2), qRgb(0x9D, 0x9D, 0x9D));
    // Text1 must use the application palette's window colour unchanged, so no colour of its own
    // has been set on it.
    EXPECT_EQ(main->Text1->palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::Window));
}

TEST_F(ShellTest, ResizeMovesStripControlsFromTheRightEdge)
{
    makeMain();
    main->resize(TwipsToPixels(12000), TwipsToPixels(8000));
    // W is read back from the real pixel width rather than taken as 12000, because the round trip
    // through pixels can shift it by a fraction of a pixel's twips, and the controls are placed
    // from the real width.
    const double W = PixelsToTwips(main->width());
    // Each strip control keeps a fixed distance from the right edge; for W = 12000 twips Text1
    // sits at 8500 twips and Label3 at 11100 twips.
    EXPECT_EQ(main->Text1->x(), TwipsToPixels(W - 3500));
    EXPECT_EQ(main->Label1->x(), TwipsToPixels(W - 4300));
    EXPECT_EQ(main->Label3->x(), TwipsToPixels(W - 900));
    EXPECT_EQ(main->Label2->x(), TwipsToPixels(W - 1700));
    EXPECT_EQ(main->Image14->x(), TwipsToPixels(W - 1400));
    EXPECT_EQ(main->Image15->x(), TwipsToPixels(W - 1400));
    EXPECT_EQ(main->ImageBack->height(), main->Picture2->height());
}

// The side panel's background is drawn at the panel's size, whatever the
// window's: the slate gradient from top to bottom, faint lines rising to the
// right every twelve pixels, a lighter right edge.
TEST_F(ShellTest, SidePanelIsDrawnAtItsOwnSize)
{
    makeMain();
    // QSize() is invalid, so the first pass skips the resize and checks the panel at the start-up
    // size before the two explicit window sizes.
    for (const QSize twips : {QSize(), QSize(16000, 11000), QSize(12000, 7000)}) {
        if (twips.isValid())
            main->resize(TwipsToPixels(twips.width()), TwipsToPixels(twips.height()));
        EXPECT_EQ(main->ImageBack->size(), main->Picture2->size());
        const QImage shot = main->ImageBack->grab().toImage();
        ASSERT_EQ(shot.size(), main->ImageBack->size());
        const int w = shot.width(), h = shot.height();
        // A row's ground away from its lines, at the gradient's three stops.
        auto ground = [&](int y) { return shot.pixel((h - y) % 12 + 6, y); };
        EXPECT_EQ(ground(0), qRgb(0x3c, 0x4e, 0x66)) << h;
        EXPECT_EQ(ground(h - 1), qRgb(0x2b, 0x38, 0x4a)) << h;
        // The middle stop of the gradient lies at 55% of the height; small rounding in the blend
        // is allowed, up to a summed channel difference of 3.
        const QRgb middle = ground(int(std::lround(0.55 * (h - 1))));
        EXPECT_LE(std::abs(qRed(middle) - 0x5a) + std::abs(qGreen(middle) - 0x6e) + std::abs(qBlue(middle) - 0x86), 3)
            << std::hex << middle;
        // A line's dot is lighter than the ground beside it, one pixel further
        // right a row higher.
        const int y = h / 2, x = (h - y) % 12 + 12;
        EXPECT_GT(qGray(shot.pixel(x, y)), qGray(shot.pixel(x + 3, y)));
        // One row higher the same line has moved one pixel to the right, so the dot is looked for
        // at x + 1.
        EXPECT_GT(qGray(shot.pixel(x + 1, y - 1)), qGray(shot.pixel(x + 4, y - 1))) << "at " << x << "," << y;
        // The right edge has to be clearly lighter, by more than five grey levels, than the pixel
        // two columns in from it.
        EXPECT_GT(qGray(shot.pixel(w - 1, y)), qGray(shot.pixel(w - 3, y)) + 5);
    }
}

// Each template's picture is drawn from the template table: every box in its
// colours at its place inside the frame, on a white ground.
TEST_F(ShellTest, TemplatePicturesShowTheBoxesOfTheirTemplates)
{
    makeMain();
    ASSERT_NE(enters(), nullptr);
    for (int n : {1, 3, 4, 5, 6, 7}) {
        CommandButton *image = enters()->Image[n];
        ASSERT_NE(image, nullptr) << n;
        const SchemeTemplate *t = FindSchemeTemplate(n);
        ASSERT_NE(t, nullptr) << n;
        const QImage shot = image->grab().toImage();
        const QRect inside = image->contentsRect();
        EXPECT_EQ(shot.pixel(inside.left(), inside.top()), QColor(Qt::white).rgb()) << n;
        // One pixel outside the contents rectangle, at its vertical middle, the picture's black
        // frame must show.
        EXPECT_EQ(shot.pixel(inside.left() - 1, inside.center().y()), QColor(Qt::black).rgb()) << n << " frame";
        // The picture maps a 7800 × 5800 twip part of the template, starting at (1500, 1100), onto
        // the contents rectangle; for a 260 pixel wide inside, sx is 1/30, so a box at left 2400
        // twips lands 30 pixels in.
        const double sx = inside.width() / 7800.0, sy = inside.height() / 5800.0;
        for (const TemplateBox &b : t->boxes) {
            // Label boxes ('L') are 1200 × 345 twips; all other kinds are 1215 × 375 twips.
            const double w = b.kind == 'L' ? 1200 : 1215, h = b.kind == 'L' ? 345 : 375;
            const int left = inside.left() + int((b.left - 1500) * sx);
            const int cx = inside.left() + int((b.left + w / 2 - 1500) * sx);
            const int cy = inside.top() + int((b.top + h / 2 - 1100) * sy);
            // Input boxes ('T') are white, answer boxes ('A') use AnswerColor, and every other
            // kind uses the label colour darkened by darker(108).
            const QColor fill = b.kind == 'T'   ? QColor(Qt::white)
                                : b.kind == 'A' ? VbColor(AnswerColor)
                                                : VbColor(NewLabelColor).darker(108);
            EXPECT_EQ(shot.pixel(cx, cy), fill.rgb()) << n << " " << b.kind << b.number;
            // Only input boxes carry a grey outline; it may fall on any of the three pixel columns
            // around the box's mapped left edge, which absorbs rounding in the scale.
            if (b.kind == 'T') {
                bool edge = false;
                for (int x = left - 1; x <= left + 1; ++x)
                    edge = edge || shot.pixel(x, cy) == qRgb(0x70, 0x70, 0x70);
                EXPECT_TRUE(edge) << n << " input box " << b.number << " has no outline";
            }
        }
        // The scheme's dotted grid: along the first row and the first column
        // one dot in three, white between, wherever no box and no other line lies.
        auto px = [&](double twips) { return inside.left() + int(std::lround((twips - 1500) * sx)); };
        auto py = [&](double twips) { return inside.top() + int(std::lround((twips - 1100) * sy)); };
        // A pixel counts as free when it lies outside every box grown by one pixel, so box edges
        // and outlines are never read as grid pixels.
        auto free = [&](int x, int y) {
            for (const TemplateBox &b : t->boxes) {
                const double w = b.kind == 'L' ? 1200 : 1215, h = b.kind == 'L' ? 345 : 375;
                if (QRect(QPoint(px(b.left), py(b.top)), QPoint(px(b.left + w), py(b.top + h))).adjusted(-1, -1, 1, 1).contains(x, y))
                    return false;
            }
            return true;
        };
        QList<int> rows, columns;
        // Grid rows repeat every 600 twips starting at 1200, and columns every 1440 twips starting
        // at 1680; only the first row and the first column are scanned.
        for (double r = 1200; r < 6900; r += 600)
            rows << py(r);
        for (double c = 1680; c < 9300; c += 1440)
            columns << px(c);
        const QRgb grid = qRgb(0xd0, 0xd0, 0xd0), white = QColor(Qt::white).rgb();
        int dots = 0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!free(x, rows[0]) || columns.contains(x))
                continue;
            // Dots are counted from the inside's left edge, so the pixels at offsets 0, 3, 6 and
            // so on must be grid grey and the pixels between them white.
            const bool dot = (x - inside.left()) % 3 == 0;
            dots += dot;
            EXPECT_EQ(shot.pixel(x, rows[0]), dot ? grid : white) << n << " row at " << x;
        }
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (!free(columns[0], y) || rows.contains(y))
                continue;
            const bool dot = (y - inside.top()) % 3 == 0;
            dots += dot;
            EXPECT_EQ(shot.pixel(columns[0], y), dot ? grid : white) << n << " column at " << y;
        }
        // More than ten dots in all keeps the check from passing when boxes cover nearly the whole
        // first row and first column.
        EXPECT_GT(dots, 10) << n;
    }
}

TEST_F(ShellTest, TipsSwitchedOffShowNoTip)
{
    // The setting is stored before the start, so the very first frame already reads the tips as
    // switched off.
    SaveSetting("Options", "Tips", "0");
    makeMain();
    EXPECT_EQ(frmTip(), nullptr);
    EXPECT_NE(enters(), nullptr);
}

TEST_F(ShellTest, HelpStartsTheHelpProgramBesideTalloryEveryClick)
{
    makeMain();
    Click(main->Label11);
    Click(main->Label11);
    // Each click starts the help program anew, so two clicks give two calls, both naming the same
    // Help program in the test program folder.
    const auto starts = interaction.callsOf("startProgram");
    ASSERT_EQ(starts.size(), 2);
    for (const auto &call : starts)
        EXPECT_EQ(call.text, TestProgramFolder() + "/Help");
}

TEST_F(ShellTest, HelpThatCannotStartIsIgnored)
{
    makeMain();
    // With the start made to fail, the click still tries once, and the failure shows the user no
    // message.
    interaction.startProgramResult = false;
    Click(main->Label11);
    EXPECT_EQ(interaction.callsOf("startProgram").size(), 1);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(ShellTest, AboutLinkOpensTheProductPageAndCloses)
{
    makeMain();
    Click(main->Label12);
    ASSERT_NE(frmAbout(), nullptr);
    EXPECT_TRUE(frmAbout()->isVisible());
    // The about box is placed at 2000 × 400 twips, sized in twips, kept above other windows and
    // shown without taking activation.
    EXPECT_EQ(frmAbout()->geometry().topLeft(), QPoint(TwipsToPixels(2000), TwipsToPixels(400)));
    EXPECT_EQ(frmAbout()->size(), QSize(TwipsToPixels(7815), TwipsToPixels(4395)));
    EXPECT_TRUE(frmAbout()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(frmAbout()->testAttribute(Qt::WA_ShowWithoutActivating));
    Click(frmAbout()->lblLink);
    // FlushDeletes runs the deferred deletions, after which the closed about box is gone and its
    // accessor returns null.
    FlushDeletes();
    const auto urls = interaction.callsOf("openUrl");
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].text, QString("https://") + TALLORY_SITE_HOST + "/tallory.htm");
    EXPECT_EQ(frmAbout(), nullptr);
}

// The about box's version is the one the build gives the project (and the
// installed metainfo's release); its title keeps the product's "7".
TEST_F(ShellTest, AboutShowsTheProjectVersion)
{
    makeMain();
    Click(main->Label12);
    ASSERT_NE(frmAbout(), nullptr);
    auto *version = frmAbout()->findChild<QLabel *>("lblVersion");
    ASSERT_NE(version, nullptr);
    // The version is joined to "Version " by string-literal concatenation, so
    // TALLORY_PROJECT_VERSION has to expand to a string literal.
    EXPECT_EQ(version->text().toStdString(), "Version " TALLORY_PROJECT_VERSION);
    EXPECT_EQ(frmAbout()->windowTitle(), "Tallory 7");
}

TEST_F(ShellTest, OpenShowsTheStartPageAgainAndOptionsOpensOnce)
{
    makeMain();
    CloseStartPage();
    EXPECT_EQ(enters(), nullptr);
    Click(main->Label7);
    EXPECT_NE(enters(), nullptr);
    Click(main->Label10);
    OptionsDialog *first = tOption();
    ASSERT_NE(first, nullptr);
    // A second click on Options brings back the dialog already open rather than making a new one.
    Click(main->Label10);
    EXPECT_EQ(tOption(), first);
}

TEST_F(ShellTest, GraphShowsTheGraphFormAndPrintAsksForAPrinter)
{
    makeMain();
    Click(main->Label8);
    EXPECT_TRUE(main->Image12->isEnabled());
    // Graph places a widget named "user" inside the MDI area, and after that the Image12 command
    // is enabled.
    EXPECT_NE(main->mdiArea->findChild<QWidget *>("user"), nullptr);
    Click(main->Label9);
    EXPECT_EQ(interaction.callsOf("choosePrinter").size(), 1);
}

TEST_F(ShellTest, MaximiseAndRestoreSwapTheirImages)
{
    makeMain();
    Click(main->Image14);
    EXPECT_TRUE(main->isMaximized());
    EXPECT_TRUE(main->Image15->isVisible());
    EXPECT_FALSE(main->Image14->isVisible());
    Click(main->Image15);
    EXPECT_FALSE(main->isMaximized());
    EXPECT_TRUE(main->Image14->isVisible());
    EXPECT_FALSE(main->Image15->isVisible());
}

TEST_F(ShellTest, CaptionStripDragMovesWithLeftButtonOnlyAndIsTranslucentWhileHeld)
{
    makeMain();
    main->move(100, 100);
    const QPoint start = main->pos();
    // Unlike the dialogs' strips, the caption strip keeps the arrow.
    EXPECT_EQ(main->Picture1->cursor().shape(), Qt::ArrowCursor);
    // Right button: translucent, but no move.
    SendMouse(main->Picture1, QEvent::MouseButtonPress, QPoint(300, 10), Qt::RightButton, Qt::RightButton);
    EXPECT_NEAR(main->windowOpacity(), 230 / 255.0, 0.002);
    // Moving with the right button held leaves the window where it is; only the left button drags
    // it.
    SendMouse(main->Picture1, QEvent::MouseMove, QPoint(340, 30), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(main->pos(), start);
    SendMouse(main->Picture1, QEvent::MouseButtonRelease, QPoint(340, 30), Qt::RightButton, Qt::NoButton);
    EXPECT_NEAR(main->windowOpacity(), 1.0, 0.002);
    // Left button: the window follows the pointer.
    SendMouse(main->Picture1, QEvent::MouseButtonPress, QPoint(300, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(main->Picture1, QEvent::MouseMove, QPoint(340, 30), Qt::NoButton, Qt::LeftButton);
    // The window moves by the pointer's offset from the press: (340 - 300, 30 - 10) = (40, 20).
    EXPECT_EQ(main->pos(), start + QPoint(40, 20));
    SendMouse(main->Picture1, QEvent::MouseButtonRelease, QPoint(340, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(main->windowOpacity(), 1.0, 0.002);
}

TEST(Translucent, AlphaFromPercent)
{
    // Percent is turned into alpha out of 255 and rounded: 90 gives 229.5, rounded to 230, and 5
    // gives 12.75, rounded to 13; values outside 0 to 100 give -1.
    EXPECT_EQ(TranslucentAlpha(90), 230);
    EXPECT_EQ(TranslucentAlpha(100), 255);
    EXPECT_EQ(TranslucentAlpha(5), 13);
    EXPECT_EQ(TranslucentAlpha(0), 0);
    EXPECT_EQ(TranslucentAlpha(101), -1);
    EXPECT_EQ(TranslucentAlpha(-1), -1);
    QWidget w;
    w.setWindowOpacity(0.5);
    // The call with 150 leaves the opacity that was set before it untouched.
    translucent(&w, 150);
    EXPECT_NEAR(w.windowOpacity(), 0.5, 0.002);
}

TEST_F(ShellTest, HoverFramesToolbarLabelsUntilTheStripIsCrossed)
{
    makeMain();
    EXPECT_EQ(main->Label8->cursor().shape(), Qt::PointingHandCursor);
    SendMouse(main->Label8, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    // Hovering one label does not take the frame off another: Graph keeps its frame after Shared
    // is hovered.
    SendMouse(main->Label6, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(main->Label8->borderStyle(), 1);
    EXPECT_EQ(main->Label6->borderStyle(), 1);
    // "Shared" opens its submenu.
    ASSERT_NE(Shared().Label5, nullptr);
    EXPECT_TRUE(Shared().Label5->isVisible());
    EXPECT_TRUE(Shared().Label22->isVisible());
    // The side panel's background takes the frame off "Shared" and "Open" only.
    SendMouse(main->ImageBack, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(main->Label6->borderStyle(), 0);
    EXPECT_EQ(main->Label8->borderStyle(), 1);
    EXPECT_FALSE(Shared().Label5->isVisible());
    // Hovering the caption strip itself takes the frame off every toolbar label.
    SendMouse(main->Picture1, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    for (CommandButton *l : main->toolbarLabels())
        EXPECT_EQ(l->borderStyle(), 0);
}

TEST_F(ShellTest, StartPagePanelTakesFramesOffGraphToAbout)
{
    makeMain();
    for (CommandButton *l : main->toolbarLabels())
        SendMouse(l, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    ASSERT_NE(enters(), nullptr);
    // Hovering the start page's Label11 takes the frames off Graph through About, and Shared and
    // Open keep theirs.
    SendMouse(enters()->Label11, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(main->Label6->borderStyle(), 1);
    EXPECT_EQ(main->Label7->borderStyle(), 1);
    for (CommandButton *l : {main->Label8, main->Label9, main->Label10, main->Label11, main->Label12})
        EXPECT_EQ(l->borderStyle(), 0);
}

// Every window of the program closes on quitting, the named ones in their order.
TEST_F(ShellTest, ShutdownClosesEveryWindowInOrder)
{
    makeMain();
    QStringList closed;
    struct Recorder : QObject {
        QStringList *out;
        explicit Recorder(QStringList *o) : out(o) {}
        // The filter records the name of every window that receives a Close event and returns
        // false, so each close still goes ahead.
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Close)
                *out << o->objectName();
            return false;
        }
    } recorder(&closed);
    QList<QWidget *> others;
    for (const char *name : {"TempSave", "Valid1", "frmGROpen", "Step", "frmSave", "results", "Step2", "frmDelete"}) {
        auto *w = new QWidget;
        w->setObjectName(name);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->installEventFilter(&recorder);
    }
    ShowOptions()->installEventFilter(&recorder);
    ShowAbout()->installEventFilter(&recorder);
    ShowQuick()->installEventFilter(&recorder);
    ShowWizHelp()->installEventFilter(&recorder);
    ASSERT_NE(frmTip(), nullptr);
    frmTip()->installEventFilter(&recorder);
    // Every handler of the autosave request is cut off and replaced by a recorder, so quitting
    // saves nothing to disk and the request shows up in the order.
    QObject::disconnect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, nullptr, nullptr);
    QObject::connect(&SchemeNotices(), &SchemeNotifier::autoSaveRequested, [&] { closed << "autoSave"; });
    OpenSchemeWindow();
    ASSERT_NE(frmCustom(), nullptr);
    // With a box of the scheme shown, the autosave request must come first, before any window
    // closes.
    frmCustom()->T[1]->setProperty("Visible", true);
    main->close();
    FlushDeletes();
    QStringList expected;
    expected << "autoSave";
    EXPECT_EQ(frmCustom(), nullptr);
    expected << "results" << "frmAbout" << "tOption" << "frmSave" << "Step" << "frmGROpen" << "Valid1" << "frmTip"
             << "TempSave";
    ASSERT_GE(closed.size(), expected.size());
    // Only the first part of the close order is fixed and checked exactly; further closes may
    // follow it.
    EXPECT_EQ(closed.mid(0, expected.size()), expected);
    QStringList rest = closed.mid(expected.size());
    // The remaining closes come in no fixed order, so they are sorted before they are compared.
    rest.sort();
    EXPECT_EQ(rest, QStringList({"Quick", "Step2", "WizHelp", "frmDelete"}));
    EXPECT_EQ(enters(), nullptr);
    // Once the program has quit, no top-level widget may still be visible.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(ShellTest, SwitchToSchemeOpensAFreshSchemeWhenNoneExists)
{
    makeMain();
    // Image11 starts disabled, so it is enabled here to stand for the state in which the command
    // is offered.
    main->Image11->setEnabled(true);
    QTest::mouseClick(main->Image11, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    ASSERT_NE(frmCustom(), nullptr);
    EXPECT_EQ(enters(), nullptr);
    // The new scheme opens inside the MDI area and replaces the start page there.
    EXPECT_TRUE(main->mdiArea->isAncestorOf(frmCustom()));
}

TEST_F(ShellTest, DisabledSwitchToSchemeDoesNothing)
{
    makeMain();
    // Clicking the disabled image neither opens a scheme nor closes the start page.
    QTest::mouseClick(main->Image11, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(frmCustom(), nullptr);
    EXPECT_NE(enters(), nullptr);
}
