/*
 * Builds the start page's captions, pictures, saved-scheme list and six template pictures, all
 * placed in twips at fixed positions. ShowStartPage keeps one page at a time through a guarded
 * pointer: it brings an open page to the front, or builds a new one inside the frame's MDI area
 * when there is one, else as a top-level window. CloseStartPage clears that pointer before taking
 * the window down, so enters() reports null at once. Clicks on captions and pictures run the
 * page's commands, and most of them end by closing the page. SchemeTemplates lays out a fresh
 * scheme from the template table, matching each box's kind letter and number to a child widget's
 * object name.
 */
#include "shell/startpage.h"

#include "common/keylist.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/windowutil.h"
#include "shell/dialogs.h"
#include "shell/framestate.h"
#include "shell/shellwidgets.h"
#include "shell/templatepicture.h"
#include "shell/templates.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "surface/schemewindow.h"
#include "files/deletedialog.h"
#include "files/schemereader.h"
#include "files/schemeset.h"
#include "common/looks.h"
#include "common/commands.h"
#include "common/twipgeometry.h"

namespace {

// The open page, if any; as a QPointer it becomes null by itself when the page is deleted, which
// enters() and ShowStartPage rely on.
QPointer<StartPage> thePage;

// A clickable caption at left, top twips, width twips wide and a fixed 300 twips high, in the
// given text colour with the hand cursor.
CommandButton *pageLabel(QWidget *parent, const QString &name, const QString &caption, double left, double top,
                      double width, const QColor &colour)
{
    auto *l = new CommandButton(parent, name);
    l->setText(caption);
    SetTextColour(l, colour);
    l->setHand(true);
    PlaceTwips(l, left, top, width, 300);
    return l;
}

} // namespace

// Gives only file names, not paths, of files in the product folder ending in .tdf in any letter
// case; a missing folder gives an empty list and finishes no save. Sorting ignores case, so
// "b.TDF" comes before "C.tdf".
QStringList SavedSchemeEntries()
{
    QStringList entries;
    QDir dir(ProductFolder());
    if (!dir.exists())
        return entries;
    // A save cut short is finished before its scheme is listed.
    CompleteUnfinishedSaves(dir.path());
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &f : files)
        if (f.endsWith(".tdf", Qt::CaseInsensitive))
            entries << f;
    return entries;
}

// The dark left panel spans 4335 twips and the template pictures sit to its right from 5160 twips;
// the white palette with auto-fill paints the ground behind those pictures.
StartPage::StartPage(QWidget *parent) : QWidget(parent)
{
    setObjectName("enters");
    // Its window's name for screen readers: the caption of its panel.
    setWindowTitle("Scheme Wizard");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Label11 = new QLabel(this);
    Label11->setObjectName("Label11");
    SetBackColour(Label11, VbColor(VbDarkGrey));
    Label11->setMouseTracking(true);
    // Mouse tracking is needed for the panel to receive moves with no button held, and the filter
    // hands those moves to eventFilter.
    Label11->installEventFilter(this);
    PlaceTwips(Label11, 0, 0, 4335, 7800);

    const QColor white = Qt::white;
    auto *title = new QLabel("Scheme Wizard", this);
    title->setObjectName("Label1");
    SetTextColour(title, white);
    title->setFont(PointFont("Arial", 12, true));
    PlaceTwips(title, 600, 120, 3000, 400);

    Label9 = pageLabel(this, "Label9", "New Scheme", 840, 1050, 2000, white);
    Image2 = PictureLabel(this, "Image2", "blankscheme", "Blank Scheme", 480, 1080);
    connect(Label9, &CommandButton::clicked, this, &StartPage::newScheme);
    connect(Image2, &CommandButton::clicked, this, &StartPage::newScheme);

    auto *openHeading = new QLabel("Open Saved Scheme", this);
    openHeading->setObjectName("Label3(1)");
    SetTextColour(openHeading, white);
    PlaceTwips(openHeading, 480, 1800, 2100, 300);
    Label7 = pageLabel(this, "Label7", "Open", 2640, 1800, 600, VbColor(VbYellow));
    Label10 = pageLabel(this, "Label10", "Delete", 3270, 1830, 700, VbColor(VbRed));
    // Open and Delete stay hidden until the list has a selection; the offer lambda below shows
    // them.
    Label7->hide();
    Label10->hide();
    // The caption strip has an "Open" of its own, which shows this page.
    Label7->setAccessibleName("Open Saved Scheme");
    connect(Label7, &CommandButton::clicked, this, &StartPage::openCommand);
    connect(Label10, &CommandButton::clicked, this, &StartPage::deleteCommand);

    File1 = new KeyList(this);
    File1->setObjectName("File1");
    SetListColours(File1, VbColor(VbDarkGrey), VbColor(VbLightGrey));
    PlaceTwips(File1, 840, 2160, 2895, 2430);
    File1->setAccessibleName(openHeading->text());  // the heading names the list for screen readers
    // Filled once, when the page is built.
    File1->addItems(SavedSchemeEntries());
    // A click on an entry, or choosing one with the keys, offers "Open" and "Delete".
    auto offer = [this] {
        // itemSelectionChanged also fires when the selection empties; then the buttons are left as
        // they are.
        if (File1->selectedItems().isEmpty())
            return;
        Label7->show();
        Label10->show();
    };
    connect(File1, &QListWidget::itemClicked, this, offer);
    connect(File1, &QListWidget::itemSelectionChanged, this, offer);

    auto *sampleHeading = new QLabel("Open a Sample", this);
    sampleHeading->setObjectName("Label3(2)");
    SetTextColour(sampleHeading, white);
    PlaceTwips(sampleHeading, 480, 5160, 2100, 300);
    lblField = pageLabel(this, "lblField", "Field Planting", 1200, 5520, 2400, white);
    lblApp = pageLabel(this, "lblApp", "Appliance Cost", 1200, 5880, 2400, white);
    lblPack = pageLabel(this, "lblPack", "Packaging Stats", 1200, 6240, 2400, white);
    lblWage = pageLabel(this, "lblWage", "Disposable Income", 1200, 6600, 2400, white);
    // Each sample caption passes a fixed stem to sampleCommand, and the stems differ from the
    // captions: "Appliance Cost" opens "ApplianceCost".
    connect(lblField, &CommandButton::clicked, this, [this] { sampleCommand("FieldPlanting"); });
    connect(lblApp, &CommandButton::clicked, this, [this] { sampleCommand("ApplianceCost"); });
    connect(lblPack, &CommandButton::clicked, this, [this] { sampleCommand("Packaging"); });
    connect(lblWage, &CommandButton::clicked, this, [this] { sampleCommand("DisposableIncome"); });

    Image10 = PictureLabel(this, "Image10", "quickhelp", QString(), 360, 7300);
    Label8 = pageLabel(this, "Label8", "Quick Help", 840, 7320, 2000, white);
    Image10->setAccessibleName("Quick Help");  // the caption beside it; the picture has no tooltip
    connect(Image10, &CommandButton::clicked, this, [] { ShowQuick(); });
    connect(Label8, &CommandButton::clicked, this, [] { ShowQuick(); });

    // Thin lines between the panel's sections.
    for (int y : {1560, 4920, 7080}) {
        auto *line = new QLabel(this);
        // Named after its y position, e.g. Line1560, so the three lines get distinct object names.
        line->setObjectName(QString("Line%1").arg(y));
        SetBackColour(line, VbColor(StartLineCream));
        PlaceTwips(line, 240, y, 3855, 15);
        // Whatever 15 twips rounds to in pixels, the line is held at exactly one pixel high.
        line->setFixedHeight(1);
    }

    // A heading that nothing runs from, with the hand of the captions around it.
    auto *templatesHeading = new QLabel("or Choose a template", this);
    templatesHeading->setObjectName("Label6");
    SetTextColour(templatesHeading, VbColor(VbDarkGrey));
    templatesHeading->setCursor(Qt::PointingHandCursor);
    PlaceTwips(templatesHeading, 5160, 600, 3600, 300);
    templatesHeading->setFont(PointFont("Arial", 12, true));
    // Set again after the font change, to 360 twips high instead of the 300 that PlaceTwips gave,
    // keeping the width.
    templatesHeading->resize(templatesHeading->width(), TwipsToPixels(360));
    // Each template's number with the top left corner of its picture in twips: two columns at 5280
    // and 8400, three rows at 960, 3240 and 5520.
    const QList<QPair<int, QPair<int, int>>> places = {{3, {5280, 960}}, {4, {8400, 960}}, {6, {5280, 3240}},
                                                       {7, {8400, 3240}}, {1, {5280, 5520}}, {5, {8400, 5520}}};
    for (const auto &p : places) {
        const int n = p.first;
        const SchemeTemplate *t = FindSchemeTemplate(n);
        // A number missing from the table leaves its Image slot null and shows no picture.
        if (!t)
            continue;
        auto *img = new TemplatePicture(this, QString("Image%1").arg(n), *t);
        img->setToolTip(t->tooltip);
        img->setHand(true);
        img->setBorderStyle(1);
        MoveTwips(img, p.second.first, p.second.second);
        // MoveTwips only positions the picture; its size is fixed here at 2730 by 2010 twips,
        // converted to pixels.
        img->setFixedSize(TwipsToPixels(2730), TwipsToPixels(2010));
        // The numbers 1..7 index the eight slots directly, so slots 0 and 2 stay null.
        Image[n] = img;
        // Two layouts share a tooltip: a screen reader tells them apart by where the labels sit.
        if (n == 3)
            img->setAccessibleName(t->tooltip + ", labels above the boxes");
        else if (n == 1)
            img->setAccessibleName(t->tooltip + ", labels beside the boxes");
        // n is captured by value, so each picture opens its own template after the loop has ended.
        connect(img, &CommandButton::clicked, this, [n] { SchemeTemplates(n); });
    }

    Label4 = new CommandButton(this, "Label4");
    Label4->setText("X");
    Label4->setToolTip("Close");
    Label4->setAccessibleName("Close");  // "X" says nothing to a screen reader
    Label4->setFont(PointFont("Arial", 12, true));
    SetTextColour(Label4, VbColor(VbGrey));
    Label4->setHand(true);
    // This is only a starting place at x 0; resizeEvent moves it relative to the right edge.
    PlaceTwips(Label4, 0, 120, 300, 360);
    connect(Label4, &CommandButton::clicked, this, [] { CloseStartPage(); });
}

// Both a current item and its selection are required: a current item can remain after the
// selection is cleared, and then the result is empty.
QString StartPage::selectedEntry() const
{
    const QListWidgetItem *item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// The dark panel keeps its width and follows the page's full height, and the close X stays 800
// twips left of the right edge: on a page 9000 twips wide it sits at 8200.
void StartPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Label11->resize(Label11->width(), height());
    MoveTwips(Label4, PixelsToTwips(width()) - 800, 120);
}

// Only mouse moves over the dark panel act here; every event is still passed to the base class.
bool StartPage::eventFilter(QObject *watched, QEvent *event)
{
    // "Graph" .. "About" lose their frames; "Shared" and "Open" keep theirs.
    if (watched == Label11 && event->type() == QEvent::MouseMove)
        ClearToolbarFrames(2);
    return QWidget::eventFilter(watched, event);
}

// An open scheme window is closed first so that OpenSchemeWindow starts a fresh one; the page
// closes last, after the scheme is marked as existing.
void StartPage::newScheme()
{
    if (frmCustom())
        CloseSchemeWindow();
    OpenSchemeWindow();
    SetSchemeExists(true);
    CloseStartPage();
}

// With an empty name when no entry is selected.
void StartPage::openCommand()
{
    // The reader closes the start page itself.
    OpenSavedScheme(selectedEntry());
}

// The page closes after ShowDeleteDialog returns; when the selection has been cleared, an empty
// name is passed.
void StartPage::deleteCommand()
{
    ShowDeleteDialog(selectedEntry());
    CloseStartPage();
}

void StartPage::sampleCommand(const QString &stem)
{
    OpenSample(stem);
}

// Null once the page is deleted or CloseStartPage has run.
StartPage *enters() { return thePage; }

// A second call builds no second page: it brings the open one to the front and returns it.
StartPage *ShowStartPage()
{
    if (thePage) {
        FrontMdiWindow(thePage);
        return thePage;
    }
    QMdiArea *mdi = Frame().mdiArea;
    auto *page = new StartPage;
    thePage = page;
    // Without an MDI area the page is a top-level window that deletes itself when closed, and that
    // deletion nulls thePage.
    if (mdi) {
        AddMdiWindow(mdi, page, "entersWindow");
    } else {
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->show();
    }
    return page;
}

void CloseStartPage()
{
    StartPage *page = thePage;
    if (!page)
        return;
    // Cleared before the window is taken down, so enters() and ShowStartPage already treat the
    // page as gone.
    thePage = nullptr;
    // The window behind it comes to the front with the focus where it had it.
    if (qobject_cast<QMdiSubWindow *>(page->parentWidget()))
        DiscardMdiWindow(page);
    else
        page->close();
}

// Does nothing for a number with no template, and stops after opening when frmCustom() still gives
// no window.
void SchemeTemplates(int image)
{
    const SchemeTemplate *t = FindSchemeTemplate(image);
    if (!t)
        return;
    if (frmCustom())
        CloseSchemeWindow();
    OpenSchemeWindow();
    SchemeWindow *w = frmCustom();
    if (!w)
        return;
    for (const TemplateBox &b : t->boxes) {
        // Boxes are found by object name, kind letter then number: {'A', 2} looks for "A2". A name
        // with no matching SchemeBox is skipped.
        const QString name = QString(QChar(b.kind)) + QString::number(b.number);
        SchemeBox *box = AsSchemeBox(w->findChild<QWidget *>(name));
        if (!box)
            continue;
        box->setVisibleBox(true);
        // Top and left are given in the template's twips values.
        box->setTop(float(b.top));
        box->setLeft(float(b.left));
    }
    // Each count field is set one above the template's count: for Image3, 8 inputs, 10 labels and
    // 2 answers give 9, 11 and 3.
    w->Text1->setText(QString::number(t->inputs + 1));
    w->Text3[0]->setText(QString::number(t->labels + 1));
    w->Text2->setText(QString::number(t->answers + 1));
    // Option slots 1..answers are made visible; slot 0 is left as it is.
    for (int n = 1; n <= t->answers; ++n)
        w->Option[n]->setVisible(true);
    SetSchemeExists(true);
    CloseStartPage();
}
