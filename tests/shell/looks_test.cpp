// The shell's palette looks against the style sheets they stand for: each pair
// is painted side by side and must give the same pixels, in every state the
// program puts the widget in.
#include "shellfixture.h"

#include "common/twips.h"
#include "surface/icons.h"
#include "surface/twipwidgets.h"
#include "common/looks.h"
#include "common/commands.h"
#include "common/style.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QStyleFactory>

#include <functional>

namespace {

// The host window is filled with this colour, so wherever a widget leaves its back unpainted on
// one side but not the other, the pair's pixels differ.
constexpr QRgb Under = 0xFF624011;  // what lies below a transparent widget

// Each side of a pair gets its own 220 x 90 top-level window, so both are built, styled and
// grabbed under the same conditions.
struct Host {
    QWidget window;
    Host()
    {
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(Under));
        window.setPalette(pal);
        window.resize(220, 90);
    }
    QImage paint()
    {
        // Polishing first makes any style sheet take effect before the grab. Converting to RGB32
        // gives both images one format, so only colour is compared.
        window.ensurePolished();
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

using Build = std::function<void(QWidget *host, bool bySheet)>;

// A caption that works as a command: as the program makes it, or as the label
// with a style sheet it stands for.
QWidget *Caption(QWidget *host, bool bySheet, const QString &text, const QFont &font = QFont(),
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QWidget *w = nullptr;
    if (bySheet) {
        auto *l = new QLabel(text, host);
        l->setAlignment(alignment);
        // A framed label would indent its text by half an 'x'; the command's frame does not.
        l->setIndent(0);
        // As the command labels were: reached by Tab, which lays their text out as a document.
        l->setFocusPolicy(Qt::TabFocus);
        w = l;
    } else {
        auto *c = new CommandButton(host);
        c->setText(text);
        c->setAlignment(alignment);
        w = c;
    }
    // Both sides carry the same object name, so the pair differs only in how its look is set.
    w->setObjectName("caption");
    // A default QFont argument leaves the widget inheriting its host's font rather than having one
    // set explicitly.
    if (font != QFont())
        w->setFont(font);
    // This fixed rectangle lies well inside the 220 x 90 host, so nothing is clipped.
    w->setGeometry(10, 10, 160, 40);
    return w;
}

// A label with no text, placed where captions go, for the cases that test only a back colour.
QLabel *Plain(QWidget *host)
{
    auto *l = new QLabel(host);
    l->setGeometry(10, 10, 160, 40);
    return l;
}

// Builds the style-sheet side and the palette side in separate hosts and applies the optional
// state to each. It then paints both and counts the pixels that differ.
void ExpectSamePixels(const char *what, const Build &build, const std::function<void(QWidget *)> &state = {})
{
    Host sheet, palette;
    build(&sheet.window, true);
    build(&palette.window, false);
    // The state runs after building, so it can act on every child the build made.
    if (state) {
        state(&sheet.window);
        state(&palette.window);
    }
    const QImage a = sheet.paint(), b = palette.paint();
    // Asserted first because the loop below reads b at a's coordinates.
    ASSERT_EQ(a.size(), b.size()) << what;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differing, 0) << what;
    // Something was drawn at all: a blank pair would prove nothing.
    EXPECT_NE(a, QImage(a.size(), a.format()).copy()) << what;
}

}  // namespace

TEST_F(ShellTest, PaletteLooksPaintAsTheStyleSheetsTheyReplace)
{
    UseProgramStyle();
    const QFont arial = PointFont("Arial", 8.25), big = PointFont("Arial", 12, true);
    // A toolbar caption, with its hover frame on or off.
    auto toolCaption = [&](QWidget *h, bool s, bool framed) {
        QWidget *l = Caption(h, s, "Options", arial, Qt::AlignHCenter | Qt::AlignTop);
        // The cast on the palette side holds only because Caption makes a CommandButton whenever
        // bySheet is false.
        if (s) {
            l->setStyleSheet(framed ? "color: white; background: transparent; border: 1px solid white;"
                                    : "color: white; background: transparent;");
        } else {
            SetTextColour(l, Qt::white);
            // Border style 1 or 0 stands for the sheet's one-pixel white border or its absence.
            static_cast<CommandButton *>(l)->setBorderStyle(framed ? 1 : 0);
        }
    };
    auto savedList = [](QWidget *h, bool s) {
        auto *list = new QListWidget(h);
        list->setGeometry(5, 5, 200, 80);
        list->addItems({"Alpha.tdf", "budget.Tdf"});
        if (s)
            list->setStyleSheet("QListWidget { background: #404040; color: #e0e0e0; }");
        else
            SetListColours(list, QColor(0x40, 0x40, 0x40), QColor(0xE0, 0xE0, 0xE0));
        // Returned so a case can choose a row after building, which also compares the selected
        // row's highlight.
        return list;
    };
    struct Case {
        const char *what;
        Build build;
    };
    // Each build is called once per side, with true for the style sheet and false for the palette.
    const Case cases[] = {
        {"coloured caption on what lies below",
         [&](QWidget *h, bool s) {
             QWidget *l = Caption(h, s, "Scheme Wizard", big);
             s ? l->setStyleSheet("color: white; background: transparent;") : SetTextColour(l, Qt::white);
         }},
        {"grey caption, default font",
         [&](QWidget *h, bool s) {
             QWidget *l = Caption(h, s, "Open Saved Scheme");
             s ? l->setStyleSheet("color: #c0c0c0; background: transparent;") : SetTextColour(l, QColor(0xC0, 0xC0, 0xC0));
         }},
        {"tool caption with its hover frame", [&](QWidget *h, bool s) { toolCaption(h, s, true); }},
        {"tool caption without its frame", [&](QWidget *h, bool s) { toolCaption(h, s, false); }},
        {"solid back of a label",
         [&](QWidget *h, bool s) {
             QLabel *l = Plain(h);
             s ? l->setStyleSheet("background: #404040;") : SetBackColour(l, QColor(0x40, 0x40, 0x40));
         }},
        {"one-pixel line",
         [&](QWidget *h, bool s) {
             QLabel *l = Plain(h);
             // Shrinks the 40-pixel-high label to a single row, so the back colour must hold at
             // one pixel.
             l->setFixedHeight(1);
             s ? l->setStyleSheet("background: #ebf9fe;") : SetBackColour(l, QColor(0xEB, 0xF9, 0xFE));
         }},
        {"strip by name with captions inside",
         [&](QWidget *h, bool s) {
             auto *strip = new QWidget(h);
             strip->setObjectName("Picture1");
             strip->setAutoFillBackground(true);
             strip->setGeometry(0, 0, 200, 60);
             // The sheet picks the strip by its object name, so its background rule does not reach
             // the captions inside.
             s ? strip->setStyleSheet("QWidget#Picture1 { background: #114062; }") : SetBackColour(strip, QColor(0x11, 0x40, 0x62));
             QWidget *l = Caption(strip, s, "Tallory", PointFont("Arial", 9.75));
             s ? l->setStyleSheet("color: #c0c0c0; background: transparent;") : SetTextColour(l, QColor(0xC0, 0xC0, 0xC0));
             // This caption gets no colour on either side, so it compares the default text look
             // over the strip's back. It is moved to x = 100 so it does not overlap the first
             // caption, which sits at x = 10.
             QWidget *plain = Caption(strip, s, "Help", arial);
             plain->move(100, 10);
         }},
        {"tip panel, bold heading and wrapped text",
         [&](QWidget *h, bool s) {
             auto *panel = new QLabel(h);
             panel->setGeometry(5, 5, 210, 80);
             s ? panel->setStyleSheet("background: #2a5a7a;") : SetBackColour(panel, QColor(0x2A, 0x5A, 0x7A));
             auto *did = new QLabel("Did you know...", panel);
             did->setGeometry(8, 4, 200, 22);
             did->setFont(PointFont("Arial", 12, true));
             s ? did->setStyleSheet("color: white;") : SetTextColour(did, Qt::white);
             auto *text = new QLabel("Drag a rubber band around several boxes to sum them.", panel);
             text->setGeometry(8, 28, 200, 48);
             s ? text->setStyleSheet("color: white;") : SetTextColour(text, Qt::white);
             text->setFont(PointFont("Arial", 9));
             text->setWordWrap(true);
             text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         }},
        {"framed button caption",
         [&](QWidget *h, bool s) {
             QWidget *l = Caption(h, s, "Next Tip", QFont(), Qt::AlignCenter);
             // Unlike the other captions, the sheet sets no transparent background here.
             s ? l->setStyleSheet("color: white; border: 1px solid white;")
               : SetTextAndBorderColour(static_cast<CommandButton *>(l), Qt::white);
         }},
        {"list of saved schemes", [&](QWidget *h, bool s) { savedList(h, s); }},
        {"list of saved schemes, one chosen", [&](QWidget *h, bool s) { savedList(h, s)->setCurrentRow(1); }},
        {"task strip: disabled pictures, small caption, Equation Box with text",
         [&](QWidget *h, bool s) {
             // Only the strip differs between the sides: a TaskStrip given the grey on the palette
             // side, and a plain filled widget on the sheet side. Everything placed on it is built
             // the same way for both.
             QWidget *strip = s ? new QWidget(h) : new TaskStrip(h, QColor(0x9D, 0x9D, 0x9D));
             strip->setObjectName("Taskbar");
             strip->setGeometry(0, 10, 220, 40);
             if (s) {
                 strip->setAutoFillBackground(true);
                 strip->setStyleSheet("QWidget#Taskbar { background: #9d9d9d; }");
             }
             auto *tray = new TwipCommand("Image11", QString(), 150, 70, 240, 240, strip);
             // The picture is sized in pixels from the same 240 twips the command is given.
             tray->setPixmap(SurfaceIcon("tray", TwipsToPixels(240), TwipsToPixels(240)));
             tray->setEnabled(false);
             PictureLabel(strip, "Image12", "traygraph", "Switch to Graph", 600, 70)->setEnabled(false);
             auto *small = new QLabel("Calculate an Equation", strip);
             small->setFont(PointFont("Small Fonts", 6.75));
             small->setWordWrap(true);
             small->setGeometry(45, 2, 50, 25);
             auto *box = new TwipLineEdit(QStringLiteral("Text1"), 1500, 5, 1700, 285, strip);
             box->setAlignment(Qt::AlignCenter);
             box->setText("2*(3+4)");
         }},
    };
    // Each case runs twice, as built and then with every descendant of the host disabled.
    // findChildren searches recursively by default. The host itself stays enabled.
    for (const Case &c : cases) {
        ExpectSamePixels(c.what, c.build);
        ExpectSamePixels(c.what, c.build, [](QWidget *h) {
            for (QWidget *w : h->findChildren<QWidget *>())
                w->setEnabled(false);
        });
    }
}

// The program draws through its own style, put over whichever style the
// desktop gave the application, once however many windows it opens.
TEST_F(ShellTest, TheMainWindowPutsTheProgramsStyleOverTheDesktops)
{
    // Records whether the program's style was already installed, so the end of the test can put it
    // back.
    const bool had = dynamic_cast<TalloryStyle *>(QApplication::style());
    // Stands in for the desktop's style, which the main window must then wrap.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    makeMain();
    auto *style = dynamic_cast<TalloryStyle *>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // Lower-cased because style names do not always keep the same case.
    EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("windows"));
    // A second install must keep the same style object rather than wrapping it again.
    UseProgramStyle();
    EXPECT_EQ(QApplication::style(), style);
    // Fusion is restored, and the program's style goes back over it only if it was there at the
    // start.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (had)
        UseProgramStyle();
}

// The main window's children are frameless: the style draws none of their
// title-bar pictures, which each new child would otherwise ask for again;
// every other window keeps the desktop's.
TEST(ProgramStyle, FramelessChildrenGetNoTitleBarPictures)
{
    // The style is built over Fusion, which supplies every picture it does not suppress.
    TalloryStyle style(QStringLiteral("Fusion"));
    QMdiSubWindow child;
    // This loop relies on the title-bar pixmaps being consecutive values in QStyle's enum, from
    // the menu button through the context-help button.
    for (int sp = QStyle::SP_TitleBarMenuButton; sp <= QStyle::SP_TitleBarContextHelpButton; ++sp)
        EXPECT_TRUE(style.standardIcon(QStyle::StandardPixmap(sp), nullptr, &child).isNull()) << sp;
    // A child asks for its menu picture with no widget named.
    EXPECT_TRUE(style.standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, nullptr).isNull());
    // Without a widget, only the menu picture is withheld; the close picture still comes from the
    // base style.
    EXPECT_FALSE(style.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, nullptr).isNull());
    QWidget other;
    // A window that is not an MDI child keeps its title-bar pictures.
    EXPECT_FALSE(style.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &other).isNull());
}
