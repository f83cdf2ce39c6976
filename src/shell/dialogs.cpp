/*
 * Builds the shell's small modeless windows, laying each out in twips in its constructor: options,
 * tip of the day, about box, the wizard's message box, quick help and wizard help. Each kind is
 * held in a file-level QPointer, so its Show function makes one on first use and brings the open
 * one forward after that. Its accessor returns that window, or null once it has been destroyed.
 * The options window reads its stored settings when it is built and writes them back only from its
 * close picture. A new tip window is kept only when load() accepts it.
 */
#include "shell/dialogs.h"

#include "common/codepage.h"
#include "common/interaction.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "shell/framestate.h"
#include "shell/shellwidgets.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <limits>

#include "equation/wizard.h"
#include "common/looks.h"
#include "common/pixeldraw.h"
#include "common/commands.h"
#include "common/dragging.h"
#include "common/twipgeometry.h"

namespace {

// A QPointer turns null when its window is destroyed, so the next Show call builds a fresh one and
// the accessors return null in the meantime.
QPointer<OptionsDialog> theOptions;
QPointer<TipWindow> theTip;
QPointer<AboutBox> theAbout;
QPointer<MessageBoxWindow> theMessBox;
QPointer<QuickHelp> theQuick;
QPointer<WizardHelp> theWizHelp;

// A whole number as the settings hold it: the text's number, rounded; the
// default when the text holds none ("nan" and "inf" included). The user may
// have written any size there; it is held to the range of int.
int WholeSetting(const QString &section, const QString &key, int defaultValue)
{
    // The default goes in as text, so a missing key parses back to defaultValue; trimming lets " 1
    // " read as 1.
    const QString text = GetSetting(section, key, QString::number(defaultValue)).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return defaultValue;
    // The clamp comes before the cast to int, because converting an out-of-range double to int is
    // undefined; "1e12" therefore gives 2147483647.
    return int(std::clamp(RoundHalfEven(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

// A control with its caption, objectName and place in twips.
template <class Control>
Control *placed(QWidget *parent, const QString &name, const QString &caption, double left, double top, double width,
                double height)
{
    // Control must take (caption, parent); QLabel, QRadioButton, QCheckBox and QGroupBox all do.
    auto *control = new Control(caption, parent);
    control->setObjectName(name);
    PlaceTwips(control, left, top, width, height);
    return control;
}

QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, double left, double top, double width,
                  double height, const QString &style = QString())
{
    auto *l = placed<QLabel>(parent, name, text, left, top, width, height);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// The dark strip across the top of a borderless window, its caption set off by an indent.
QLabel *titleStrip(QWidget *window, const QString &name, const QString &caption, double width, bool bold)
{
    QString style = "background: " + CssColor(VbDarkGrey) + "; color: white;";
    if (bold)
        style += " font-weight: bold;";
    // The strip is 330 twips tall at the window's top-left corner, and callers pass the window's
    // own width so it spans it.
    QLabel *strip = textLabel(window, name, caption, 0, 0, width, 330, style);
    strip->setIndent(8);
    return strip;
}

// A white framed caption that works as a button.
CommandButton *textButton(QWidget *parent, const QString &name, const QString &caption, double left, double top,
                       double width)
{
    auto *l = new CommandButton(parent, name);
    l->setText(caption);
    SetTextAndBorderColour(l, Qt::white);
    l->setAlignment(Qt::AlignCenter);
    l->setHand(true);
    // Its height is 330 twips, the same as the title strip.
    PlaceTwips(l, left, top, width, 330);
    return l;
}

// Top-level, not in the task bar; borderless where the window has no frame.
Qt::WindowFlags dialogFlags(bool borderless)
{
    // Qt::Tool keeps the window out of the task bar. In the framed case, CustomizeWindowHint
    // limits the frame to a title and a close button.
    Qt::WindowFlags f = Qt::Tool;
    if (borderless)
        f |= Qt::FramelessWindowHint;
    else
        f |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    return f;
}

// The window of p brought forward, or a new one of the main window; either way
// it is the active window afterwards. A new one starts with the focus on
// focusOf(window) when given; an open one keeps its own. It belongs to owner
// when given (see ShowActive). Each may outlive the window that opened it.
template <class T> T *showOne(QPointer<T> &p, QWidget *(*focusOf)(T *) = nullptr, QWidget *owner = nullptr)
{
    // focus stays null for a window that is already open, so ShowActive leaves its focus where it
    // was.
    QWidget *focus = nullptr;
    if (!p) {
        // The new window's parent is the main window, not the caller.
        p = new T(Frame().window);
        if (focusOf)
            focus = focusOf(p);
    }
    ShowActive(p, focus, owner);
    return p;
}

} // namespace

// ---------------------------------------------------------------- options

OptionsDialog::OptionsDialog(QWidget *parent) : ModelessDialog(parent, dialogFlags(true))
{
    SetUpWindow(this, "tOption", "Tallory Options", DialogBack);
    // With tracking on, mouseMoveEvent arrives without a button held down, so moving over the
    // dialog clears Image1's hover border.
    setMouseTracking(true);
    resize(TwipsToPixels(6510), TwipsToPixels(3240));

    lblTop = titleStrip(this, "lblTop", "Options", 6510, true);
    drag = new TitleDrag(lblTop);

    Label1 = textLabel(this, "Label1", QString(), 120, 450, 6270, 2130, "background: white; border: 1px solid black;");
    Label1->setMouseTracking(true);
    // Moves over the white panel reach Label1 rather than the dialog, so the filter catches them
    // there.
    Label1->installEventFilter(this);

    auto *trig = placed<QGroupBox>(this, "Frame1", "   Trigonometry As:", 240, 540, 3000, 1920);
    trig->setStyleSheet("QGroupBox { background: white; }");
    // Listed from the top: Radians, Gradians, then Degrees with its note.
    Option12 = placed<QRadioButton>(trig, "Option12", "Radians", 240, 360, 1300, 300);
    Option11 = placed<QRadioButton>(trig, "Option11", "Gradians", 240, 840, 1300, 300);
    Option10 = placed<QRadioButton>(trig, "Option10", "Degrees", 240, 1320, 1300, 300);
    auto *def = placed<QLabel>(trig, "Label3", "(Default)", 1560, 1320, 1200, 300);
    QFont italic = def->font();
    italic.setItalic(true);
    def->setFont(italic);
    // Degrees is checked as the default before the stored flags are read.
    Option10->setChecked(true);

    auto *other = placed<QGroupBox>(this, "Frame2", "   Other", 3360, 540, 2910, 1200);
    other->setStyleSheet("QGroupBox { background: white; }");
    Check4 = placed<QCheckBox>(other, "Check4", "Show Tips at start-up", 200, 360, 2600, 300);
    Check4->setChecked(true);
    Check1 = placed<QCheckBox>(other, "Check1", "Auto Save Graph Data", 200, 780, 2600, 300);

    textLabel(this, "Label2", "Re-open a scheme for changes to take effect.", 240, 2760, 4200, 300,
                           "color: white; text-decoration: underline;");

    Image1 = PictureLabel(this, "Image1", "closeoptions", "Close Options", 4800, 2700);
    Image1->setHoverFrame(true);
    // Only this picture saves the options; closing the window any other way keeps the stored
    // values.
    connect(Image1, &CommandButton::clicked, this, &OptionsDialog::closeOptions);

    // Load: place, topmost, then the stored values.
    MoveTwips(this, 2700, 300);
    MakeTopmost(this);
    // Any non-zero number counts as on, "-1" included; "save data" defaults to off and "Tips" to
    // on.
    Check1->setChecked(WholeSetting("Options", "save data", 0) != 0);
    Check4->setChecked(WholeSetting("Options", "Tips", 1) != 0);
    // Each option set unsets the others; when all read false none is shown chosen.
    Option10->setAutoExclusive(false);
    Option11->setAutoExclusive(false);
    Option12->setAutoExclusive(false);
    const bool deg = GetBoolSetting("Options", "Trig1", true);
    const bool grad = GetBoolSetting("Options", "Trig2", false);
    const bool rad = GetBoolSetting("Options", "Trig3", false);
    Option10->setChecked(deg);
    // Radians wins over Gradians, which wins over Degrees. With Trig1 and Trig2 both true,
    // Gradians is shown; with all three true, Radians is shown.
    if (grad) { Option11->setChecked(true); Option10->setChecked(false); }
    else Option11->setChecked(false);
    if (rad) { Option12->setChecked(true); Option10->setChecked(false); Option11->setChecked(false); }
    else Option12->setChecked(false);
    // Turning exclusivity back on makes the buttons act as one group for the user; a state with
    // none checked stays until one is clicked.
    Option10->setAutoExclusive(true);
    Option11->setAutoExclusive(true);
    Option12->setAutoExclusive(true);
}

void OptionsDialog::closeOptions()
{
    // The Trig flags are written as "-1" or "0" and read back by GetBoolSetting, while "save data"
    // and "Tips" use "1" or "0" and go through WholeSetting.
    auto flag = [](bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); };
    SaveSetting("Options", "save data", Check1->isChecked() ? "1" : "0");
    SaveSetting("Options", "Tips", Check4->isChecked() ? "1" : "0");
    SaveSetting("Options", "Trig3", flag(Option12->isChecked()));
    SaveSetting("Options", "Trig2", flag(Option11->isChecked()));
    SaveSetting("Options", "Trig1", flag(Option10->isChecked()));
    close();
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed: the base filter returns false, so Label1 still receives it.
    if (watched == Label1 && event->type() == QEvent::MouseMove)
        Image1->setBorderStyle(0);
    return QWidget::eventFilter(watched, event);
}

void OptionsDialog::mouseMoveEvent(QMouseEvent *event)
{
    Image1->setBorderStyle(0);
    QWidget::mouseMoveEvent(event);
}

// Null when no options window exists.
OptionsDialog *tOption() { return theOptions; }

OptionsDialog *ShowOptions()
{
    // The angle units are one control for the keyboard: it starts on the chosen one.
    return showOne(theOptions, +[](OptionsDialog *d) -> QWidget * {
        QWidget *chosen = nullptr;
        // With exclusivity on, at most one button is checked. When none is, chosen stays null and
        // the window gets no particular focus.
        for (QRadioButton *unit : {d->Option12, d->Option11, d->Option10})
            if (unit->isChecked())
                chosen = unit;
        return chosen;
    });
}

// ---------------------------------------------------------------- tip of the day

TipWindow::TipWindow(QWidget *parent) : ModelessDialog(parent, dialogFlags(true))
{
    SetUpWindow(this, "frmTip", "Tip of the Day", CaptionBlue);

    // Palette looks, not style sheets: this window is part of the first frame.
    auto *panel = textLabel(this, "Picture1", QString(), 120, 120, 5385, 1905);
    SetBackColour(panel, VbColor(TipPanelBlue));
    QLabel *did = textLabel(panel, "Label1", "Did you know...", 120, 60, 3000, 330);
    SetTextColour(did, Qt::white);
    did->setFont(PointFont("Arial", 12, true));
    lblTipText = textLabel(panel, "lblTipText", QString(), 120, 420, 5145, 1425);
    SetTextColour(lblTipText, Qt::white);
    lblTipText->setFont(PointFont("Arial", 9));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label3 = textButton(this, "Label3", "Next Tip", 2880, 2160, 1215);
    connect(Label3, &CommandButton::clicked, this, &TipWindow::ShowRandomTip);
    Label2 = textButton(this, "Label2", "Continue", 4230, 2160, 1215);
    // "Continue" only closes the window; "Next Tip" draws another random line.
    connect(Label2, &CommandButton::clicked, this, &QWidget::close);
    // "Continue" is the tip's default command.
    setDefaultCommand([this] { close(); });

    chkLoadTipsAtStartup = new QCheckBox("&Show Tips at Startup", this);
    chkLoadTipsAtStartup->setObjectName("chkLoadTipsAtStartup");
    chkLoadTipsAtStartup->hide();
    // The box is never shown. load() checks it, which fires toggled and writes "1" under File.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, [] { SaveSetting("File", "Show Tips at Startup", "1"); });
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [](bool on) {
        if (on)
            SaveSetting("File", "Show Tips at Startup", "1");
    });

    // The 5625 by 2655 twip window is centred on the main window.
    CentreTwips(this, 5625, 2655, Frame().window);
}

bool TipWindow::load()
{
    MakeTopmost(this);
    // A "Tips" value of 0 makes the caller discard the window; any other number, including -1,
    // lets it show.
    if (WholeSetting("Options", "Tips", 1) == 0)
        return false;
    chkLoadTipsAtStartup->setChecked(true);
    // The seed is the number of milliseconds since midnight, so the order of tips changes from run
    // to run.
    random.seed(quint32(QTime::currentTime().msecsSinceStartOfDay()));
    const QString name = "TIPOFDAY01.TXT";
    // A missing or unreadable file still leaves the window shown, carrying instructions instead of
    // a tip.
    if (!LoadTips(ProgramFile(ProgramFileKind::Data, name)))
        lblTipText->setText("That the " + name + " file was not found? " + "\r\n" + "\r\n" + "Create a text file named " +
                            name + " using NotePad with 1 tip per line. " +
                            "Then place it in the same directory as the application. ");
    return true;
}

bool TipWindow::LoadTips(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    QString text = FromAnsi(file.readAll());
    file.close();
    // Pairs are replaced before lone carriage returns: "a\r\nb\rc" becomes three lines, whereas
    // the opposite order would add an empty line after "a".
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    // A final line break ends the last line; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Lines are appended, so a second successful call adds to those already held.
    TipLines << lines;
    ShowRandomTip();
    return true;
}

void TipWindow::ShowRandomTip()
{
    if (TipLines.isEmpty())
        return;
    // generateDouble lies in [0, 1), so TipIndex runs from 1 to the line count. With 5 lines and
    // 0.73, it is int(3.65 + 1) = 4.
    TipIndex = int(TipLines.size() * random.generateDouble() + 1);
    DisplayCurrentTip();
}

void TipWindow::DisplayCurrentTip()
{
    // TipIndex is 1-based, hence the - 1.
    if (!TipLines.isEmpty() && TipIndex >= 1 && TipIndex <= TipLines.size())
        lblTipText->setText(TipLines.at(TipIndex - 1));
}

TipWindow *frmTip() { return theTip; }

TipWindow *ShowTipOfTheDay()
{
    // An open tip is only brought forward; its settings and file are not read again.
    if (theTip) {
        ShowActive(theTip);
        return theTip;
    }
    auto *tip = new TipWindow(Frame().window);
    if (!tip->load()) {
        // A refused window is deleted and theTip stays null, so the next call reads the "Tips"
        // setting again.
        delete tip;
        return nullptr;
    }
    theTip = tip;
    // At start-up the main window is not shown yet: the tip shows with it, above it.
    ShowActive(tip, nullptr, Frame().window);
    return tip;
}

// ---------------------------------------------------------------- about box

QUrl AboutPageUrl() { return QUrl(QStringLiteral("https://") + TALLORY_SITE_HOST + QStringLiteral("/tallory.htm")); }

AboutBox::AboutBox(QWidget *parent) : ModelessDialog(parent, dialogFlags(false))
{
    SetUpWindow(this, "frmAbout", "Tallory 7", VbWhite);
    // A fixed size with a frame (dialogFlags(false)) gives the window a title bar and a close
    // button but no resizing.
    setFixedSize(TwipsToPixels(7815), TwipsToPixels(4395));

    textLabel(this, "Label5", QString(), 0, 0, 1200, 4395, "background: " + CssColor(CaptionBlue) + ";");
    auto *icon = new QLabel(this);
    icon->setObjectName("Image1");
    // The picture is produced through a callback that receives the device pixel ratio.
    ShowPicture(icon, [](qreal ratio) { return ProductPicture(32, ratio); });
    MoveTwips(icon, 360, 360);
    // Sizing to the pixmap's device-independent size keeps a high-ratio pixmap at its logical
    // size.
    icon->resize(icon->pixmap().deviceIndependentSize().toSize());

    auto *name = textLabel(this, "lblProductName", "Tallory", 1560, 240, 3600, 540);
    name->setFont(PointFont("Verdana", 18, true));
    textLabel(this, "lblVersion", QStringLiteral("Version " TALLORY_VERSION), 1560, 840, 3600, 300);
    textLabel(this, "Label2", "Do you have the latest version?", 1560, 1320, 4800, 300);
    textLabel(this, "Label3", "Go to", 1560, 1680, 600, 300);
    lblLink = new CommandButton(this, "lblLink");
    lblLink->setText(TALLORY_SITE_HOST);
    lblLink->setToolTip("Website");
    lblLink->setStyleSheet("color: " + CssColor(LinkRed) + "; text-decoration: underline;");
    lblLink->setHand(true);
    PlaceTwips(lblLink, 2160, 1680, 3000, 300);
    // The link is narrowed to its text so that Label4 can start 6 pixels after its right edge,
    // converted back to twips.
    lblLink->resize(lblLink->sizeHint().width(), lblLink->height());
    connect(lblLink, &CommandButton::clicked, this, &AboutBox::openLink);
    textLabel(this, "Label4", "for updated versions.", PixelsToTwips(lblLink->geometry().right() + 6), 1680, 2400, 300);
    auto *line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    PlaceTwips(line, 1560, 2160, 6000, 30);
    lblNotice = textLabel(this, "lblDisclaimer", QString(), 1560, 2280, 5400, 1200);
    lblNotice->setWordWrap(true);
    lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgClose = new CommandButton(this, "Image2");
    ShowShellPicture(imgClose, "close");
    imgClose->setToolTip("Close");
    imgClose->resize(imgClose->pixmap().deviceIndependentSize().toSize());
    MoveTwips(imgClose, 7080, 3720);
    connect(imgClose, &CommandButton::clicked, this, &QWidget::close);

    // Load: place, topmost, the notice.
    MoveTwips(this, 2000, 400);
    MakeTopmost(this);
    lblNotice->setText("Tallory is free to use and to pass on. Your schemes are kept in your own data folder "
                       "and nothing is sent anywhere: only the link above opens a web page.");
}

void AboutBox::openLink()
{
    // The page opens and the about box closes in the same click.
    ui().openUrl(AboutPageUrl());
    close();
}

AboutBox *frmAbout() { return theAbout; }

AboutBox *ShowAbout()
{
    return showOne(theAbout);
}

// ---------------------------------------------------------------- wizard's message box

MessageBoxWindow::MessageBoxWindow(QWidget *parent) : ModelessDialog(parent, dialogFlags(true))
{
    SetUpWindow(this, "MessBox", "Tallory", DialogBack);
    lblTop = titleStrip(this, "lblTop", "Tallory", 4560, false);
    drag = new TitleDrag(lblTop);
    // The message wraps inside 4080 by 780 twips, centred.
    lblMessage = textLabel(this, "lblMessage", QString(), 240, 540, 4080, 780, "color: white;");
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    lblClear = textButton(this, "lblClear", "Close", 1680, 1500, 1200);
    lblClear->setToolTip("Clear All");
    connect(lblClear, &CommandButton::clicked, this, &MessageBoxWindow::closeMessage);
    // It is centred without a reference window, unlike the tip window.
    CentreTwips(this, 4560, 2040);
}

void MessageBoxWindow::closeMessage()
{
    // The wizard hid itself for the message: bring it back (a fresh one when it
    // was closed), with the keyboard, since the user goes on typing into it.
    if (EquationWizard *wizard = Step())
        wizard->takeKeyboard();
    else
        OpenWizard();
    close();
}

MessageBoxWindow *MessBox() { return theMessBox; }

MessageBoxWindow *ShowMessBox(const QString &message)
{
    // The window is made once and reused; each call replaces its text.
    if (!theMessBox)
        theMessBox = new MessageBoxWindow(Frame().window);
    // It stands in for the wizard, which hid itself: the keys typed next are
    // its. It belongs to the main window, since the wizard may close while it
    // is open; its Close brings the wizard back itself.
    ShowActive(theMessBox);
    // The text is set after the window is shown, and the label updates in place.
    theMessBox->lblMessage->setText(message);
    return theMessBox;
}

void CloseMessBox()
{
    // Does nothing when no message box exists.
    if (theMessBox)
        theMessBox->close();
}

// ---------------------------------------------------------------- quick help

QuickHelp::QuickHelp(QWidget *parent) : ModelessDialog(parent, dialogFlags(true))
{
    SetUpWindow(this, "Quick", "Quick Help", DialogBack);
    Label3 = titleStrip(this, "Label3", "Quick Help", 6015, true);
    drag = new TitleDrag(Label3);

    textLabel(this, "Label1", QString(), 120, 450, 5775, 3150, "background: white; border: 1px solid black;");
    // There are seven rows, 360 twips apart from 600. The last row's top is 600 + 6 × 360 = 2760,
    // the same top as Label4, which sits to its right.
    const QStringList lines = {"Right click on scheme window to reveal popup menu.",
                               "Right click on Answer boxes to reveal popup menu.",
                               "Right click on Input boxes to gain focus.",
                               "Left click and drag selection box around components.",
                               "Left click on components to move them.",
                               "Left click on scheme window to position crosshairs.",
                               "Equation entries example: "};
    for (int i = 0; i < lines.size(); ++i) {
        const double top = 600 + i * 360;
        auto *bullet = new QLabel(this);
        // Each bullet is a 90-twip square, 90 twips below its row's top.
        bullet->setObjectName(QString("Shape1(%1)").arg(i));
        bullet->setStyleSheet("background: " + CssColor(VbDarkGrey) + ";");
        PlaceTwips(bullet, 300, top + 90, 90, 90);
        textLabel(this, QString("Label2(%1)").arg(i), lines[i], 480, top, 5300, 300);
    }
    textLabel(this, "Label4", "I1 for data in Input 1", 3600, 2760, 2300, 300, "color: " + CssColor(VbNavy) + ";");
    textLabel(this, "Label5", "A1 for data in Answer 1", 3600, 3060, 2300, 300, "color: " + CssColor(VbRed) + ";");

    Image2 = PictureLabel(this, "Image2", "close", "Close dialog", 5400, 3720);
    connect(Image2, &CommandButton::clicked, this, &QWidget::close);
    CentreTwips(this, 6015, 4215);
}

QuickHelp *Quick() { return theQuick; }

QuickHelp *ShowQuick()
{
    return showOne(theQuick);
}

// ---------------------------------------------------------------- wizard help

WizardHelp::WizardHelp(QWidget *parent) : ModelessDialog(parent, dialogFlags(false))
{
    SetUpWindow(this, "WizHelp", "Equation Wizard Help", VbWhite);
    setFixedSize(TwipsToPixels(9075), TwipsToPixels(7320));

    const QString explain = "color: " + CssColor(VbNavy) + ";";
    const QString instruct = "color: " + CssColor(VbMaroon) + ";";
    const QList<QPair<QString, bool>> lines = {
        {"This example will show the steps in building the equation ((I2 * I1) + I8) / I4.", false},
        {"Enter the first step for your equation.", true},
        {"In the example, Input 2 is multiplied with Input 1:     I2 * I1", false},
        {"Click the Next button.", true},
        {"The first step is listed in the table.", false},
        {"Enter the next step for your equation.", true},
        {"You may click on a step to insert it in the field as needed. In the example, Input 8 is added after the "
         "first step. Therefore, click on the first step, then enter + I8. If Input 8 was to be added before the "
         "first step, enter I8 +, then click on the first step.",
         false},
        {"When finished, click the Done button.", true}};
    // There is one height per line, indexed together with lines, so both lists must keep the same
    // length. With the 180-twip gap, tops run 240, 1020, 1560, 2340, 2880, 3420, 3960, 5940, and
    // the last line ends at 6300, inside the window's 7320.
    const QList<int> heights = {600, 360, 600, 360, 360, 360, 1800, 360};
    double top = 240;
    for (int i = 0; i < lines.size(); ++i) {
        auto *l = textLabel(this, QString("Label%1").arg(i + 1), lines[i].first, 240, top, 4200, heights[i],
                            lines[i].second ? instruct : explain);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        top += heights[i] + 180;
    }
    auto *picture = new QLabel(this);
    picture->setObjectName("Image1");
    ShowShellPicture(picture, "wizexample");
    MoveTwips(picture, 4680, 240);
    picture->resize(picture->pixmap().deviceIndependentSize().toSize());
    CentreTwips(this, 9075, 7320);
    // This window is made topmost after centring; the options and about boxes do it in their load
    // steps.
    MakeTopmost(this);
}

WizardHelp *WizHelp() { return theWizHelp; }

WizardHelp *ShowWizHelp(QWidget *owner)
{
    // WizardHelp is named explicitly because nullptr gives the function-pointer parameter nothing
    // to deduce T from. The window belongs to owner when owner is given.
    return showOne<WizardHelp>(theWizHelp, nullptr, owner);
}
