/*
 * The graph window: nine rows of names and values are typed into a data panel that lies over a
 * legend, and the Create command turns them into a pie drawn through clsPie into the form's
 * GraphPicture. Send to Scheme turns the same rows into the store's nine pie-section percentages
 * and into a smaller pie and the labels of the scheme window. Both commands read the rows through
 * ReadRows and change nothing when a value does not read or a share does not come out finite. One
 * form at most is open at a time, held in openForm and reached through LoadGraphForm,
 * ShowGraphForm and UnloadGraphForm. When the "save data" setting allows it, the rows are kept in
 * the settings section "textboxes4" between sessions.
 */
#include "graph/graphform.h"

#include "common/numbers.h"
#include "common/registries.h"
#include "common/settings.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/vberror.h"
#include "common/windowutil.h"
#include "files/productfolders.h"
#include "formula/formulastore.h"
#include "surface/clspie.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"
#include "common/numberfield.h"
#include "common/looks.h"
#include "common/pixeldraw.h"
#include "common/commands.h"
#include "common/twipgeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QToolTip>
#include <cmath>
#include <optional>

// Entry 0 is empty so that the table is indexed by the row numbers 1..9, like the form's control
// arrays. Each row gives the names of its controls, its legend stripe colour, the legend frame
// height used when it is the last row with a section, and its two settings keys.
const GraphRowNames GraphRows[10] = {
    {},
    {"Text01", "Text6", "Label6", "Label41", "Label11", "Label1", "Label30", StripeGrey, 885, "text10", "text31"},
    {"Text2", "Text7", "Label7", "Label40", "Label12", "Label2", "Label42", StripeBlue, 1245, "text11", "text32"},
    {"Text3", "Text8", "Label8", "Label39", "Label13", "Label3", "Label43", StripeGrey, 1605, "text12", "text33"},
    {"Text4", "Text9", "Label9", "Label38", "Label14", "Label4", "Label44", StripeBlue, 1965, "text13", "text34"},
    {"Text5", "Text10", "Label10", "Label37", "Label15", "Label5", "Label45", StripeGrey, 2215, "text14", "text35"},
    {"Text11", "Text18", "Label23", "Label36", "Label28", "Label19", "Label46", StripeBlue, 2565, "text15", "text36"},
    {"Text12", "Text17", "Label22", "Label35", "Label27", "Label18", "Label47", StripeGrey, 2920, "text16", "text37"},
    {"Text13", "Text16", "Label21", "Label32", "Label26", "Label17", "Label48", StripeBlue, 3255, "text17", "text38"},
    {"Text14", "Text15", "Label20", "Label31", "Label24", "Label16", "Label49", StripeGrey, 3615, "text18", "text39"},
};

namespace {

// The one open form. QPointer turns null by itself once the form is destroyed, and the destructor
// and UnloadGraphForm clear it earlier than that.
QPointer<GraphForm> openForm;

// The side of each toolbar button in twips. GraphToolIcon draws the icons at this size converted
// to pixels.
constexpr float ToolSize = 645;
// The legend frame and the data-entry panel over it.
constexpr float LegendLeft = 5520, LegendTop = 1920, LegendWidth = 6480, LegendHeight = 4575;

// Row k's line in the legend, from the frame's top.
float RowTop(int k) { return LegendTop + 480 + (k - 1) * 360; }

// The values v(1)..v(9) of the data boxes and their total.
struct RowValues {
    // Indexed 1..9 like the rows; v[0] stays 0.
    double v[10] = {};
    // The sum of all nine values, including rows at 1 or below and negative rows, so those rows
    // still lower every other row's share.
    double total = 0;
};

// A row with a section: value above 1 (and a total that gives it a share).
bool Qualifies(const RowValues &r, int k) { return r.v[k] > 1 && r.total > 0; }

// The rows, or nothing when a data box overflows, the total does or a share
// does not come out as a number: then the command changes nothing at all.
std::optional<RowValues> ReadRows(const GraphForm &form)
{
    // Example: values 50, 30, 20 and 0.5 give a total of 100.5. Row 4 gets no section, but row 1's
    // share is 49.75.
    RowValues r;
    try {
        for (int k = 1; k <= 9; ++k) {
            // ValueOfText throws VbError for a number beyond the range of a double. That ends the
            // read, and the command then leaves every control as it was.
            r.v[k] = ValueOfText(form.DataBox[k]->text());
            r.total += r.v[k];
        }
    } catch (const VbError &) {
        return std::nullopt;
    }
    // Finite values can still sum to infinity, for example two rows of 1e308.
    if (!std::isfinite(r.total))
        return std::nullopt;
    // Even with a finite total, a large value set against a small total, which only negative rows
    // can produce, can overflow to infinity when multiplied by 100.
    for (int k = 1; k <= 9; ++k)
        if (Qualifies(r, k) && !std::isfinite(r.v[k] / r.total * 100.0))
            return std::nullopt;
    return r;
}

// The pie bitmaps of the graph window and of the scheme window, both kept in the product folder.
QString GraphPieBitmapPath() { return PathNoCase(ProductFolder(), GraphPieBitmapName); }
QString SchemePieBitmapPath() { return PathNoCase(ProductFolder(), SchemePieBitmapName); }

}  // namespace

// ---------------------------------------------------------------- helpers

QString GraphPercentText(double value, double total)
{
    // Callers pass only rows that qualify, so total is above 0. For example, 25 of 200 gives 12.5,
    // written with two decimals.
    return FixedDecimalsText(value / total * 100.0, 2);
}

// The section is sized from the percentage text the legend shows, so the pie matches the rounding
// the user sees. fallback is the exact share, used when that text does not read back.
qint16 GraphSectionPercent(const QString &percentText, double fallback)
{
    double p = fallback;
    try {
        p = StrictValueOfText(percentText);
    } catch (const VbError &) {
        // A text the locale cannot read back (grouped digits): the value itself.
    }
    // Beyond a full pie only with negative rows; a section never covers more than all of it.
    p = std::clamp(p, 0.0, 100.0);
    // The value is clamped to 0..100, so it fits qint16. Halves go to the even neighbour: 12.5
    // gives 12 and 13.5 gives 14.
    return qint16(RoundHalfEven(p));
}

// Reads "Options"/"save data". whenUnset picks what an absent setting means. Only a text that
// reads as exactly 1 counts as on, so " 1 " and "1.0" count but "yes" does not.
bool SaveDataSetting(bool whenUnset)
{
    const QString text = GetSetting(QStringLiteral("Options"), QStringLiteral("save data"),
                                    whenUnset ? QStringLiteral("1") : QStringLiteral("0"));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value == 1.0;
}

QString GraphDateText(const QDate &date)
{
    return LocaleDateText(date, QStringLiteral("dddd, MMMM dd, yyyy"));
}

// The one notifier through which the graph window signals other windows.
GraphNotifier &GraphNotices() { return TheNotifier<GraphNotifier>(); }

// Draws one toolbar icon by kind. Any kind not named here gets the close cross.
QPixmap GraphToolIcon(const QString &kind, int size, qreal ratio)
{
    // The canvas follows the device pixel ratio, so the icon stays sharp on high-density screens.
    QImage pm = PictureCanvas(QSize(size, size), ratio, Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QColor light(236, 236, 236);
    p.setPen(QPen(light, 2));
    if (kind == QLatin1String("enter") || kind == QLatin1String("open")) {
        // A small table: header row and lines.
        QRectF r(s * 0.18, s * 0.2, s * 0.64, s * 0.6);
        p.setBrush(QColor(250, 250, 250));
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.drawRect(r);
        // The header band of the small table takes the colour of pie section 1.
        p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.22), VbColor(PieSectionColors[1]));
        for (int i = 1; i < 4; ++i) {
            const double y = r.top() + r.height() * (0.22 + 0.195 * i);
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
        // The column divider sits at 60 % of the width, like the name and data columns of the
        // panel.
        p.drawLine(QPointF(r.left() + r.width() * 0.6, r.top()), QPointF(r.left() + r.width() * 0.6, r.bottom()));
        if (kind == QLatin1String("open")) {
            p.setPen(QPen(VbColor(PieSectionColors[3]), 3));
            // "open" adds an upward arrow over the table.
            p.drawLine(QPointF(s * 0.5, s * 0.95), QPointF(s * 0.5, s * 0.62));
            p.drawLine(QPointF(s * 0.38, s * 0.74), QPointF(s * 0.5, s * 0.62));
            p.drawLine(QPointF(s * 0.62, s * 0.74), QPointF(s * 0.5, s * 0.62));
        }
    } else if (kind == QLatin1String("create") || kind == QLatin1String("send")) {
        const QRectF r(s * 0.16, s * 0.16, s * 0.62, s * 0.62);
        // The spans add up to 360 degrees. QPainter takes angles in sixteenths of a degree, hence
        // the factor 16.
        const double spans[] = {130, 90, 80, 60};
        double start = 0;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(VbColor(PieSectionColors[i + 1]));
            p.drawPie(r, int(start * 16), int(spans[i] * 16));
            start += spans[i];
        }
        if (kind == QLatin1String("send")) {
            // "send" adds a rightward arrow below the pie.
            p.setPen(QPen(QColor(255, 255, 255), 3));
            p.drawLine(QPointF(s * 0.55, s * 0.86), QPointF(s * 0.9, s * 0.86));
            p.drawLine(QPointF(s * 0.78, s * 0.76), QPointF(s * 0.9, s * 0.86));
            p.drawLine(QPointF(s * 0.78, s * 0.96), QPointF(s * 0.9, s * 0.86));
        }
    } else if (kind == QLatin1String("clear")) {
        // An eraser over a line.
        QPainterPath eraser;
        // The eraser is built around the origin, so the translate and rotate below turn it about
        // its own centre.
        eraser.addRoundedRect(QRectF(-s * 0.25, -s * 0.12, s * 0.5, s * 0.24), 3, 3);
        p.save();
        p.translate(s * 0.5, s * 0.45);
        p.rotate(-35);
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(QColor(240, 170, 170));
        p.drawPath(eraser);
        p.fillRect(QRectF(s * 0.02, -s * 0.12, s * 0.23, s * 0.24), QColor(120, 150, 210));
        p.restore();
        p.setPen(QPen(light, 2));
        p.drawLine(QPointF(s * 0.15, s * 0.82), QPointF(s * 0.85, s * 0.82));
    } else {  // "close"
        p.setPen(QPen(light, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.28, s * 0.28), QPointF(s * 0.72, s * 0.72));
        p.drawLine(QPointF(s * 0.72, s * 0.28), QPointF(s * 0.28, s * 0.72));
    }
    // The painter must end before the image is converted.
    p.end();
    return QPixmap::fromImage(pm);
}

// ---------------------------------------------------------------- GraphPicture

GraphPicture::GraphPicture(float left, float top, float width, float height, QWidget *parent)
    : PixelPicture(parent)
{
    setObjectName(QStringLiteral("pic"));
    // Tracking lets moves without a pressed button reach mouseMoveEvent, which the legend hover
    // depends on.
    setMouseTracking(true);
    TwipRect{left, top, width, height}.apply(this);
    // The twip size is converted to pixels. The picture starts as a white copy of the blank
    // drawing.
    m_drawing = QImage(TwipsToPixels(width), TwipsToPixels(height), QImage::Format_RGB32);
    m_drawing.fill(Qt::white);
    m_picture = m_drawing;
}

void GraphPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintPicture(p);
}

void GraphPicture::mouseMoveEvent(QMouseEvent *event)
{
    // Position in widget pixels, cut to whole pixels. pieHover maps it to a section.
    emit hovered(int(event->position().x()), int(event->position().y()));
    event->accept();
}

// ---------------------------------------------------------------- GraphForm

GraphForm::GraphForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("user"));
    setWindowTitle(QStringLiteral("Graph"));
    // A close does not delete the form by itself; disposal goes through UnloadGraphForm.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    SetBackColour(this, VbColor(VbWhite));
    // The form measures 12600 by 7800 twips.
    resize(TwipsToPixels(12600), TwipsToPixels(7800));
    build();
}

GraphForm::~GraphForm()
{
    // QWidget's destructor deletes the children before QObject's clears guarded pointers, so this
    // keeps graphForm() from returning the half-destroyed form while its children are torn down.
    if (openForm == this)
        openForm = nullptr;
}

// Creation order is stacking order: a sibling created later lies above earlier ones, which is how
// the data panel covers the legend and the pie picture covers its frame.
void GraphForm::build()
{
    // Labels go on the form unless a parent is given.
    auto label = [this](const QString &name, const QString &caption, float l, float t, float w, float h,
                        QWidget *parent = nullptr) {
        auto *lab = new TwipLabel(name, caption, l, t, w, h, parent ? parent : this);
        lab->setFontSpec(QStringLiteral("Arial"), 8.25);
        return lab;
    };

    // Legend first, so that the data-entry panel lies over it.
    Label51 = label(QStringLiteral("Label51"), QString(), LegendLeft, LegendTop, LegendWidth, LegendHeight);
    Label51->setBackColor(VbLightGrey);
    Label51->setBorderStyle(1);
    for (int k = 1; k <= 9; ++k) {
        const GraphRowNames &row = GraphRows[k];
        const float top = RowTop(k);
        // The stripe spans the row, starting 30 twips above it. It stays hidden until createGraph
        // shows the rows that have sections.
        Stripe[k] = label(QString::fromLatin1(row.stripe), QString(), LegendLeft + 60, top - 30, LegendWidth - 120, 315);
        Stripe[k]->setBackColor(row.stripeColour);
        Stripe[k]->hide();
        ColourBox[k] = label(QString::fromLatin1(row.colourBox), QString(), LegendLeft + 180, top, 255, 255);
        ColourBox[k]->setBackColor(PieSectionColors[k]);
        ColourBox[k]->setBorderStyle(1);
        ColourBox[k]->hide();
        LegendName[k] = label(QString::fromLatin1(row.legendName), QString(), LegendLeft + 600, top, 2775, 255);
        LegendValue[k] = label(QString::fromLatin1(row.legendValue), QString(), LegendLeft + 3480, top, 1575, 255);
        LegendValue[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Percentage[k] = label(QString::fromLatin1(row.percentage), QString(), LegendLeft + 5280, top, 1020, 255);
        Percentage[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Percentage[k]->hide();
    }
    // The legend headings appear only once a graph is drawn.
    Label50 = label(QStringLiteral("Label50"), QStringLiteral("      Field Name                 Field Data            "),
                    LegendLeft + 180, LegendTop + 120, 4875, 255);
    Label50->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    Label50->hide();
    Label25 = label(QStringLiteral("Label25"), QStringLiteral("%"), LegendLeft + 5280, LegendTop + 120, 1020, 255);
    Label25->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    Label25->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label25->hide();
    // Label52 carries the data total and Label53 the remaining percent of the section under the
    // mouse.
    Label52 = label(QStringLiteral("Label52"), QString(), LegendLeft, LegendTop + LegendHeight + 240, 5000, 285);
    Label52->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    Label53 = label(QStringLiteral("Label53"), QString(), LegendLeft, LegendTop + LegendHeight + 600, 5000, 285);
    Label53->setFontSpec(QStringLiteral("Arial"), 9.75);

    // The pie in its place, with the empty frame standing in until one is drawn.
    Image3 = label(QStringLiteral("Image3"), QString(), 360, 1920, 4575, 4575);
    Image3->setBorderStyle(1);
    pic = new GraphPicture(360, 1920, 4575, 4575, this);
    pic->hide();
    connect(pic, &GraphPicture::hovered, this, &GraphForm::pieHover);

    // The data-entry panel.
    Picture1 = label(QStringLiteral("Picture1"), QString(), LegendLeft, LegendTop, LegendWidth, LegendHeight);
    Picture1->setBackColor(VbLightGrey);
    auto *nameHead = label(QStringLiteral("Label29"), QStringLiteral("Name"), 720, 180, 2055, 255, Picture1);
    nameHead->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    auto *dataHead = label(QStringLiteral("Label54"), QStringLiteral("Data"), 2895, 180, 1215, 255, Picture1);
    dataHead->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    dataHead->setAlignment(Qt::AlignCenter);
    for (int k = 1; k <= 9; ++k) {
        const GraphRowNames &row = GraphRows[k];
        // Panel rows are 390 twips apart, while legend rows are 360 apart.
        const float top = 480 + (k - 1) * 390;
        // The row numbers, named Label55..Label63.
        auto *number = label(QStringLiteral("Label%1").arg(54 + k), QString::number(k), 240, top + 15, 375, 255, Picture1);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        NameBox[k] = new TwipLineEdit(QString::fromLatin1(row.nameBox), 720, top, 2055, 315, Picture1);
        NameBox[k]->setFontSpec(QStringLiteral("Arial"), 8.25);
        DataBox[k] = new TwipLineEdit(QString::fromLatin1(row.dataBox), 2895, top, 1215, 315, Picture1);
        DataBox[k]->setFontSpec(QStringLiteral("Arial"), 8.25);
        DataBox[k]->setAlignment(Qt::AlignCenter);
        // Every data box starts at "0", and load restores that for empty boxes.
        DataBox[k]->setText(QStringLiteral("0"));
        TakeLatinDigits(DataBox[k]);
        // By row and column, as the table's headings and numbers show them.
        NameBox[k]->setAccessibleName(QStringLiteral("Row %1 Name").arg(k));
        DataBox[k]->setAccessibleName(QStringLiteral("Row %1 Data").arg(k));
    }
    auto *hint = label(QStringLiteral("Label64"), QStringLiteral("Enter data and click Create in the toolbar."), 240,
                       4080, 5760, 285, Picture1);
    hint->setFontSpec(QStringLiteral("Arial"), 8.25, false, true);

    // Heading.
    TextH4 = new TwipLineEdit(QStringLiteral("TextH4"), 360, 1020, 11640, 510, this);
    TextH4->setText(QStringLiteral("Heading"));
    TextH4->setAccessibleName(QStringLiteral("Heading"));  // whatever text it holds
    TextH4->setFrame(false);
    TextH4->setAlignment(Qt::AlignCenter);
    TextH4->setFontSpec(QStringLiteral("Arial"), 14.25, true);
    TextH4->hide();

    // Top strip and toolbar.
    Label34 = label(QStringLiteral("Label34"), QString(), 0, 0, 12600, 880);
    Label34->setBackColor(VbDarkGrey);
    // slot receives the created button. All buttons start at 480; load and layoutForWidth move
    // them to their places.
    struct Tool { TwipCommand **slot; const char *name; const char *kind; const char *tip; float left; };
    const Tool tools[] = {
        {&Image6, "Image6", "enter", "Enter Data", 480},
        {&Image2, "Image2", "create", "Create Graph", 480},
        {&Image4, "Image4", "clear", "Clear Data", 480},
        {&Image9, "Image9", "send", "Send to Scheme", 480},
        {&Image7, "Image7", "close", "Close Graph", 480},
    };
    for (const Tool &t : tools) {
        auto *img = new TwipCommand(QString::fromLatin1(t.name), QString(), t.left, 150, ToolSize, ToolSize, this);
        img->setFontSpec(QStringLiteral("Arial"), 8.25);
        // The icon is drawn again for each device pixel ratio asked for.
        ShowPicture(img, [kind = QString::fromLatin1(t.kind)](qreal ratio) {
            return GraphToolIcon(kind, TwipsToPixels(ToolSize), ratio);
        });
        img->setAlignment(Qt::AlignCenter);
        img->setToolTip(QString::fromLatin1(t.tip));
        img->setCursor(Qt::PointingHandCursor);
        *t.slot = img;
        img->setHoverFrame(true);
    }
    // A move over the top strip clears the button frames here and, through the notifier,
    // elsewhere.
    connect(Label34, &TwipLabel::mouseMoved, this, &GraphForm::topStripHover);
    connect(Image6, &TwipCommand::clicked, this, &GraphForm::enterData);
    connect(Image2, &TwipCommand::clicked, this, &GraphForm::createGraph);
    connect(Image4, &TwipCommand::clicked, this, &GraphForm::clearData);
    connect(Image9, &TwipCommand::clicked, this, &GraphForm::sendToScheme);
    connect(Image7, &TwipCommand::clicked, this, &GraphForm::closeGraph);

    Check2 = new QCheckBox(QStringLiteral("Heading"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setToolTip(QStringLiteral("Add Heading"));
    StyleStripButton(Check2, VbWhite);
    // Reached by Tab, but a click leaves the focus in its field.
    Check2->setFocusPolicy(Qt::TabFocus);
    TwipRect{3480, 300, 1200, 285}.apply(Check2);
    connect(Check2, &QCheckBox::toggled, this, &GraphForm::setHeadingShown);

    Label33 = label(QStringLiteral("Label33"), QString(), 4920, 285, 5400, 315);
    Label33->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    Label33->setForeColor(VbWhite);
    Label33->setAlignment(Qt::AlignCenter);

    // Moves over these count as moves over the bare form.
    for (QWidget *w : {static_cast<QWidget *>(Label51), static_cast<QWidget *>(Picture1),
                       static_cast<QWidget *>(Image3)})
        connect(static_cast<TwipLabel *>(w), &TwipLabel::mouseMoved, this, &GraphForm::bareHover);
}

// The toolbar buttons in their left-to-right order.
QList<TwipCommand *> GraphForm::toolbarImages() const { return {Image6, Image2, Image4, Image9, Image7}; }

// Values are restored first and names second, and only when "save data" reads as 1; an absent
// setting restores nothing. A restored empty value is set back to "0".
void GraphForm::load()
{
    Label33->setText(GraphDateText(QDate::currentDate()));
    if (SaveDataSetting(false)) {
        const QString section = QStringLiteral("textboxes4");
        for (int k = 1; k <= 9; ++k)
            DataBox[k]->setText(GetSetting(section, QString::fromLatin1(GraphRows[k].valueKey)));
        for (int k = 1; k <= 9; ++k)
            NameBox[k]->setText(GetSetting(section, QString::fromLatin1(GraphRows[k].nameKey)));
        for (int k = 1; k <= 9; ++k)
            if (DataBox[k]->text().isEmpty())
                DataBox[k]->setText(QStringLiteral("0"));
    }
    // Image6 keeps its first place, and layoutForWidth places Image7 at the right edge.
    Image2->move(1150, 150);
    Image4->move(1850, 150);
    Image9->move(2500, 150);
    layoutForWidth();
}

// Unlike load, an absent setting saves here; only a setting that does not read as 1 skips the
// save.
void GraphForm::unload()
{
    if (!SaveDataSetting(true))
        return;
    const QString section = QStringLiteral("textboxes4");
    for (int k = 1; k <= 9; ++k)
        SaveSetting(section, QString::fromLatin1(GraphRows[k].valueKey), DataBox[k]->text());
    for (int k = 1; k <= 9; ++k)
        SaveSetting(section, QString::fromLatin1(GraphRows[k].nameKey), NameBox[k]->text());
}

void GraphForm::layoutForWidth()
{
    // A width of 0 or less, as before the form is laid out, leaves the strip and the close button
    // as they are.
    const float w = float(PixelsToTwips(width()));
    if (w <= 0)
        return;
    Label34->setWidth_(w);
    // The close button stays 1000 twips from the right edge.
    Image7->setLeft(w - 1000);
}

void GraphForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutForWidth();
}

void GraphForm::mouseMoveEvent(QMouseEvent *event)
{
    bareHover();
    QWidget::mouseMoveEvent(event);
}

// A close from outside is turned into UnloadGraphForm, so the rows are saved as on every other way
// out. During that unload m_unloading is set and openForm is already null, so the close that
// DiscardMdiWindow brings passes through.
void GraphForm::closeEvent(QCloseEvent *event)
{
    // Closed from outside (the shutdown, the MDI area): still the one unload road.
    if (openForm == this && !m_unloading) {
        event->ignore();
        UnloadGraphForm();
        return;
    }
    QWidget::closeEvent(event);
}

void GraphForm::setHeadingShown(bool on) { TextH4->setVisible(on); }

// Nothing changes when ReadRows fails.
void GraphForm::createGraph()
{
    const std::optional<RowValues> rows = ReadRows(*this);
    if (!rows)
        return;
    const RowValues &r = *rows;

    Label51->setTransparent(true);
    // A focus inside the data panel would pass on to the next text box as the
    // panel hides (the heading, its text selected); it stays with the form.
    if (QWidget *focus = QApplication::focusWidget(); focus && Picture1->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    Picture1->hide();
    Image3->hide();
    pic->show();
    Label25->show();

    // Names are copied for all nine rows, whether or not they get a section.
    for (int k = 1; k <= 9; ++k)
        LegendName[k]->setText(NameBox[k]->text());

    // Rows without a share show "0", and only qualifying rows get a legend value.
    for (int k = 1; k <= 9; ++k) {
        if (Qualifies(r, k)) {
            Percentage[k]->setText(GraphPercentText(r.v[k], r.total));
            LegendValue[k]->setText(LocaleTextOfValue(r.v[k]));
        } else {
            Percentage[k]->setText(QStringLiteral("0"));
        }
    }

    clsPie pie;
    for (int k = 1; k <= 9; ++k) {
        if (!Qualifies(r, k))
            continue;
        // The share comes from the percentage just shown, or from the exact quotient when that
        // text does not read back.
        pie.AddSection(GraphSectionPercent(Percentage[k]->text(), r.v[k] / r.total * 100.0), PieSectionColors[k]);
        ColourBox[k]->show();
        Percentage[k]->show();
        Stripe[k]->show();
        // The height is overwritten for each qualifying row, so the last one decides. If rows 1, 2
        // and 5 qualify, the frame gets row 5's 2215.
        Label51->setHeight_(GraphRows[k].frameHeight);
    }

    // The total includes the rows without sections.
    Label52->setText(QStringLiteral("Data Total       ") + LocaleTextOfValue(r.total));
    Label50->show();

    pie.DrawPie(*pic, 100);
    pic->keepDrawing();
    // A bitmap that cannot be written leaves the pie on the form; printing then
    // finds the one saved before.
    pic->saveBitmap(GraphPieBitmapPath());
}

// Works like createGraph but writes to the scheme window, creating it when none is open, and to
// the store. It also sets Shared().GraphPending to 1.
void GraphForm::sendToScheme()
{
    const std::optional<RowValues> rows = ReadRows(*this);
    if (!rows)
        return;
    const RowValues &r = *rows;

    Image3->hide();
    SchemeWindow &scheme = EnsureSchemeWindow();
    if (Shared().Image11)
        Shared().Image11->setEnabled(true);
    if (scheme.pic)
        scheme.pic->setVisible(true);
    Shared().GraphPending = 1;

    for (int k = 1; k <= 9; ++k) {
        if (Qualifies(r, k)) {
            const QString text = GraphPercentText(r.v[k], r.total);
            Percentage[k]->setText(text);
            // Section k of the store, whose order is per11, per12, per13, per14, per15, per28,
            // per27, per26, per24, takes row k's shown text. A row without a share gets "0".
            vortex().setPercentage(k, text);
            LegendValue[k]->setText(LocaleTextOfValue(r.v[k]));
        } else {
            Percentage[k]->setText(QStringLiteral("0"));
            vortex().setPercentage(k, QStringLiteral("0"));
        }
    }

    clsPie pie;
    for (int k = 1; k <= 9; ++k)
        if (Qualifies(r, k))
            pie.AddSection(GraphSectionPercent(Percentage[k]->text(), r.v[k] / r.total * 100.0), PieSectionColors[k]);
    // The pie is drawn only when the scheme window has a picture.
    if (scheme.pic) {
        pie.DrawPie(*scheme.pic, 70);
        scheme.pic->keepDrawing();
        scheme.pic->saveBitmap(SchemePieBitmapPath());
    }

    // Values go to the scheme's Label[4..12] and names to Label[14..22]; a missing label is
    // skipped. Values of rows without a share carry whatever the legend held.
    for (int k = 1; k <= 9; ++k) {
        if (QLabel *value = scheme.Label[3 + k])
            value->setText(LegendValue[k]->text());
        if (QLabel *name = scheme.Label[13 + k])
            name->setText(LegendName[k]->text());
    }
}

// The data dialog itself is opened by whoever listens to the notifier.
void GraphForm::enterData() { emit GraphNotices().openDataRequested(); }

// Clearing reloads the form, so with "save data" on the rows just saved come straight back.
void GraphForm::clearData()
{
    // Unload and load again: the rows come back only when the settings keep them.
    UnloadGraphForm();
    ShowGraphForm();
}

void GraphForm::closeGraph()
{
    // Listeners learn that no graph exists before the form goes.
    emit GraphNotices().graphExistsChanged(false);
    UnloadGraphForm();
}

void GraphForm::pieHover(int x, int y)
{
    // sectionAt gives 0 away from any section, and then the tooltip, stripes and remaining line
    // stay as they are.
    const int k = pic->sectionAt(x, y);
    if (k == 0)
        return;
    pic->setToolTip(LegendName[k]->text());
    for (int j = 1; j <= 9; ++j)
        Stripe[j]->setBackColor(j == k ? StripeHoverColour : GraphRows[j].stripeColour);
    double percent = 0;
    try {
        percent = StrictValueOfText(Percentage[k]->text());
    } catch (const VbError &) {
        return;  // a text that does not read back leaves the line as it was
    }
    // For example, a section showing 12.50 leaves 87.5.
    Label53->setText(QStringLiteral("Remaining Percent     ") + LocaleTextOfValue(100.0 - percent));
}

void GraphForm::topStripHover()
{
    for (TwipCommand *img : toolbarImages())
        img->setBorderStyle(0);
    emit GraphNotices().toolbarFramesClearRequested();
}

void GraphForm::bareHover()
{
    for (TwipCommand *img : toolbarImages())
        img->setBorderStyle(0);
    for (int k = 1; k <= 9; ++k)
        Stripe[k]->setBackColor(GraphRows[k].stripeColour);
    Label53->setText(QString());
}

// Hides the toolbar, the heading box, the date and the top strip so that only the graph is
// printed. showPrintTools brings them back.
void GraphForm::hidePrintTools()
{
    for (TwipCommand *img : toolbarImages())
        img->hide();
    Check2->hide();
    Label33->hide();
    Label34->hide();
}

void GraphForm::showPrintTools()
{
    Label34->show();
    for (TwipCommand *img : toolbarImages())
        img->show();
    Check2->show();
    Label33->show();
}

// ---------------------------------------------------------------- lifecycle

GraphForm *graphForm() { return openForm.data(); }

// openForm is set before load runs, so graphForm() already finds the form during its load. Without
// an MDI area the form opens as a window of its own.
GraphForm &LoadGraphForm()
{
    if (openForm)
        return *openForm;
    auto *form = new GraphForm;
    openForm = form;
    if (QMdiArea *mdi = Shared().mdiArea) {
        AddMdiWindow(mdi, form, QStringLiteral("userFrame"));
    } else {
        form->show();
    }
    form->load();
    return *form;
}

// m_unloading keeps a close raised during the unload from starting a second one. The rows are
// saved before the form is cleared and disposed of.
void UnloadGraphForm()
{
    GraphForm *form = openForm.data();
    if (!form || form->m_unloading)
        return;
    form->m_unloading = true;
    form->unload();
    openForm = nullptr;
    DiscardMdiWindow(form);
}

// Loads the form if needed, then brings it to the front and activates it.
void ShowGraphForm()
{
    GraphForm &form = LoadGraphForm();
    FrontMdiWindow(&form);
    form.activateWindow();
}
