// The graph form: rows to percentages and pie, Send to Scheme, the rows kept in
// the settings, Open Data and the hover on the pie.
#include "graphfixture.h"

#include "common/settings.h"
#include "common/specialfolder.h"
#include "common/vbcolor.h"
#include "files/productfolders.h"
#include "files/schemecodec.h"
#include "formula/formulastore.h"
#include "surface/piepicture.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>

namespace {

// Fixture for every test below: it pins the default locale to US English on top of GraphTest, so
// percent texts use "." and dates use English names, and it puts the system locale back
// afterwards.
class GraphFormTest : public GraphTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the locale and folders are laid over it before any
        // test loads a form.
        GraphTest::SetUp();
        // Tests that switch to German rely on this being the starting point and on TearDown to
        // undo their change.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The tests read and write files under ProductFolder() and ResourceFolder().
        EnsureProductFolders();
    }
    void TearDown() override
    {
        // The base teardown closes the dialog, the graph form and the scheme window before the
        // locale goes back.
        GraphTest::TearDown();
        // Tests that set a German default never reset it themselves, so the reset here keeps the
        // next test from inheriting commas as decimal points.
        QLocale::setDefault(QLocale::system());
    }
};

// The colour of the image's pixel at angle a (radians, counter-clockwise from
// 3 o'clock) and radius r from its centre.
std::uint32_t At(const QImage &image, double a, double r)
{
    // The centre is taken as a fractional point, and the sampled pixel is floored from it. For
    // example, in a 100 by 100 image with a = 0 and r = 30 the pixel is (80, 50).
    const double cx = image.width() / 2.0, cy = image.height() / 2.0;
    // The y offset is subtracted because image rows grow downward, so a positive angle goes up: a
    // = pi/2 and r = 30 gives (50, 20). VbColorNumber turns the pixel into the same number form as
    // PieSectionColors and 0xFFFFFF, so results compare as plain integers.
    return VbColorNumber(QColor(image.pixel(int(std::floor(cx + r * std::cos(a))), int(std::floor(cy - r * std::sin(a))))));
}

// Collects the nine percentage labels in row order, so index 0 holds row 1. Tests compare this
// list whole against expected lists.
QStringList PercentTexts(const GraphForm &form)
{
    QStringList out;
    for (int k = 1; k <= 9; ++k)
        out << form.Percentage[k]->text();
    return out;
}

// A record file whose records 35..52 hold the nine names and values as captions.
void WriteRecordFile(const QString &path, const QStringList &namesAndValues, int recordCount = SchemeRecordCount)
{
    // Starts from blank records, so every record outside the captions written below is blank.
    SchemeRecords records = BlankRecords();
    // Items alternate name, value, name, value, so item i lands in record 35 + i. Eighteen items
    // fill records 35 to 52, one pair per row.
    for (int i = 0; i < namesAndValues.size(); ++i)
        records[35 + i].setText(RecField::Caption, namesAndValues[i]);
    // The encoded records may be shorter than recordCount records. The padding loop adds blank
    // records until the file reaches recordCount * SchemeRecordSize bytes, so a count of 88 makes
    // a file one record over the 87 that Open Data accepts.
    QByteArray bytes = EncodeRecords(records);
    while (bytes.size() < recordCount * SchemeRecordSize)
        bytes += SchemeRecord::Blank().bytes();
    // ASSERT_TRUE in a void helper only returns from the helper, so the calling test goes on after
    // a failed open.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Creates an empty file, or truncates an existing one, just by opening it for writing. QFile
// closes it when it goes out of scope.
void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

// Each case gives the exact share, the two-decimal text, and the whole-number section read back
// from that text.
TEST_F(GraphFormTest, PercentTextsRoundHalvesAwayAndSectionsReadThemBack)
{
    struct Case { double value, total; const char *text; int section; };
    const Case cases[] = {
        {10, 31, "32.26", 32},
        {20, 31, "64.52", 65},
        {12.345, 100, "12.35", 12},   // half away from zero, not to even
        {0.125, 1, "12.50", 12},      // the section rounds the text half to even
        {0.135, 1, "13.50", 14},
        {1, 3, "33.33", 33},
        {50, 50, "100.00", 100},
    };
    // The first case is 10 of 31, or 32.258...%: the text is "32.26" and the section is 32. The
    // case of 0.125 gives 12.5: the text rounds it up to "12.50", but the section rounds the half
    // to even and gets 12.
    for (const Case &c : cases) {
        const QString text = GraphPercentText(c.value, c.total);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value << "/" << c.total;
        // The section is checked against the text together with the exact share, and it must
        // follow the text's rounding.
        EXPECT_EQ(GraphSectionPercent(text, c.value / c.total * 100), c.section) << c.text;
    }
    // The German default stays in force for the rest of the test; TearDown undoes it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The same 10 of 31 now prints with a decimal comma.
    EXPECT_EQ(GraphPercentText(10, 31), "32,26");
    // A share of 0 still yields 65, so the section comes from the comma text "64,52" and not from
    // the share argument.
    EXPECT_EQ(GraphSectionPercent("64,52", 0), 65);
}

TEST_F(GraphFormTest, TheDateHasItsDayInTwoDigits)
{
    // Each date must print as weekday, month name, day, year. The day always has two digits, as
    // "05" and "01" show.
    struct Case { QDate date; const char *text; };
    const Case cases[] = {
        {QDate(2026, 3, 5), "Thursday, March 05, 2026"},
        {QDate(2027, 1, 1), "Friday, January 01, 2027"},
        {QDate(2026, 12, 14), "Monday, December 14, 2026"},
    };
    // The three dates cover a single-digit day, a new year's day and a two-digit day.
    for (const Case &c : cases)
        EXPECT_EQ(GraphDateText(c.date), QString::fromLatin1(c.text));
    // Under German the names are translated, but the order and the comma stay in the English
    // pattern.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(GraphDateText(QDate(2026, 3, 5)), "Donnerstag, M\u00e4rz 05, 2026");
}

TEST_F(GraphFormTest, LoadShowsTheDateAndDesignState)
{
    // LoadGraphForm returns the newly loaded form, and these checks describe the state before any
    // command runs.
    GraphForm &form = LoadGraphForm();
    EXPECT_EQ(form.objectName(), "user");
    // The date label uses the same formatter the earlier test checks, fed today's date.
    EXPECT_EQ(form.Label33->text(), GraphDateText(QDate::currentDate()));
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(form.DataBox[k]->text(), "0");
        EXPECT_EQ(form.NameBox[k]->text(), "");
        // GraphRows[k] holds the object names of row k's controls; the data box must carry its
        // listed name.
        EXPECT_EQ(form.DataBox[k]->objectName(), GraphRows[k].dataBox);
        EXPECT_FALSE(form.Stripe[k]->isVisibleTo(&form));
        // Each row's colour box starts in that row's pie section colour.
        EXPECT_EQ(form.ColourBox[k]->backColor(), PieSectionColors[k]);
    }
    // The three toolbar pictures sit at fixed twip offsets from the left.
    EXPECT_EQ(form.Image2->left(), 1150);
    EXPECT_EQ(form.Image4->left(), 1850);
    EXPECT_EQ(form.Image9->left(), 2500);
    // The Close picture is placed 1000 twips in from the form's right edge, so its position
    // follows the form's width.
    EXPECT_FLOAT_EQ(form.Image7->left(), float(PixelsToTwips(form.width()) - 1000));
    // Before Create Graph the pie is hidden, and the entry panel Picture1 and Image3 are shown.
    EXPECT_FALSE(form.pic->isVisibleTo(&form));
    EXPECT_TRUE(form.Image3->isVisibleTo(&form));
    EXPECT_TRUE(form.Picture1->isVisibleTo(&form));
    // The legend's headings wait for Create Graph.
    EXPECT_FALSE(form.Label25->isVisibleTo(&form));
    EXPECT_FALSE(form.Label50->isVisibleTo(&form));
    EXPECT_FALSE(form.TextH4->isVisibleTo(&form));
    // The Heading check box alone shows or hides the heading text box, and unchecking it hides the
    // box again.
    form.Check2->setChecked(true);
    EXPECT_TRUE(form.TextH4->isVisibleTo(&form));
    EXPECT_EQ(form.TextH4->text(), "Heading");
    form.Check2->setChecked(false);
    EXPECT_FALSE(form.TextH4->isVisibleTo(&form));
}

TEST_F(GraphFormTest, EachToolHasAPictureOfItsOwn)
{
    // Each of the five toolbar commands must have a picture that draws something and that differs
    // from the other four.
    GraphForm &form = LoadGraphForm();
    const QList<TwipCommand *> tools = form.toolbarImages();
    ASSERT_EQ(tools.size(), 5);
    QList<QImage> pictures;
    for (TwipCommand *tool : tools) {
        // Converting to ARGB32 makes qAlpha meaningful whatever format the pixmap was stored in.
        const QImage picture = tool->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull()) << tool->objectName().toStdString();
        // The picture counts as drawn once any pixel has non-zero alpha. An all-transparent
        // picture fails.
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; ++y)
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = qAlpha(picture.pixel(x, y)) != 0;
        EXPECT_TRUE(drawn) << tool->objectName().toStdString();
        pictures << picture;
    }
    // Every unordered pair is compared once, so five pictures make ten comparisons.
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            EXPECT_TRUE(pictures[i] != pictures[j])
                << tools[i]->objectName().toStdString() << " and " << tools[j]->objectName().toStdString();
}

// The Close picture: a light cross, drawn with a 4-pixel pen, on the dark strip.
TEST_F(GraphFormTest, TheClosePictureIsALightCrossOfFourPixelStrokes)
{
    // Image7 is the Close command's picture, and it must be square at 645 twips.
    GraphForm &form = LoadGraphForm();
    const QImage close = form.Image7->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const int s = close.width();
    ASSERT_EQ(s, TwipsToPixels(645));
    // The centre is where the arms cross, so it must be fully opaque and light grey.
    const QRgb centre = close.pixel(s / 2, s / 2);
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_EQ(QColor(centre).rgb(), QColor(236, 236, 236).rgb());
    // Across a row through both strokes, each covers about 4 x 1.41 pixels.
    const int y = int(s * 0.36);
    int left = 0, right = 0;
    // Only pixels more than half opaque are counted, so faint anti-aliased edges do not widen a
    // stroke. Pixels left of the middle belong to one arm and the rest to the other.
    for (int x = 0; x < s; ++x)
        if (qAlpha(close.pixel(x, y)) > 128)
            ++(x < s / 2 ? left : right);
    EXPECT_GE(left, 5);
    EXPECT_LE(left, 7);
    EXPECT_GE(right, 5);
    EXPECT_LE(right, 7);
    // Two pixels below the top edge in the middle column lies in the gap of the X, which must stay
    // transparent.
    EXPECT_EQ(qAlpha(close.pixel(s / 2, 2)), 0);  // clear between the arms
}

// The form is white where nothing stands, and its numbers stand at the right of their columns.
TEST_F(GraphFormTest, TheFormIsWhiteAndItsNumbersAreRightAligned)
{
    // Rows 10 and 20 are created so the pie and legend are showing when the form is grabbed.
    GraphForm &form = LoadGraphForm();
    SetData(form, {"10", "20"});
    Click(form.Image2);
    const QImage shown = form.grab().toImage();
    // The points are given in twips and converted, so they land on empty parts of the form at any
    // pixel scale.
    for (const QPoint twips : {QPoint(120, 7700), QPoint(5000, 1000), QPoint(12500, 7700)}) {
        const QPoint at(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()));
        EXPECT_EQ(QColor(shown.pixel(at)), QColor(Qt::white)) << twips.x() << "," << twips.y();
    }
    // Two percentage labels and two legend values are checked for right alignment.
    for (TwipLabel *number : {form.Percentage[1], form.Percentage[2], form.LegendValue[1], form.LegendValue[2]}) {
        SCOPED_TRACE(number->objectName().toStdString());
        const QImage text = number->grab().toImage();
        // The top-left pixel is taken as the label's background, and any differing pixel counts as
        // ink.
        const QRgb back = text.pixel(0, 0);
        int first = text.width(), last = -1;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                if (text.pixel(x, y) != back) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        // At least one ink pixel must exist. Its rightmost ink must lie within 4 pixels of the
        // right edge, and its leftmost past the first third, which a left-aligned short number
        // would not be.
        ASSERT_GE(last, 0);
        EXPECT_GE(last, text.width() - 4);
        EXPECT_GT(first, text.width() / 3);
    }
}

TEST_F(GraphFormTest, CreateGraphTurnsNineRowsIntoPercentagesLegendAndPie)
{
    GraphForm &form = LoadGraphForm();
    // The three rows are 10, 20 and 1, so the total is 31. Rows 4 to 9 are "0" through SetData.
    SetData(form, {"10", "20", "1"}, {"Paper", "Glass", "Tin"});
    Click(form.Image2);

    // A row of 1 gets no section and shows "0", yet its value still counts in the total. So 10 of
    // 31 gives "32.26", not a share of 30.
    EXPECT_EQ(PercentTexts(form), QStringList({"32.26", "64.52", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(form.LegendValue[1]->text(), "10");
    EXPECT_EQ(form.LegendValue[2]->text(), "20");
    EXPECT_EQ(form.LegendValue[3]->text(), "");  // a row of 1 keeps its value label
    EXPECT_EQ(form.LegendName[3]->text(), "Tin");  // names are copied for every row
    // The total label pads with spaces before the sum.
    EXPECT_EQ(form.Label52->text(), "Data Total       31");
    // Only rows 1 and 2 get a section, so only their stripe, colour box and percentage are shown.
    for (int k = 1; k <= 9; ++k) {
        const bool section = k <= 2;
        EXPECT_EQ(form.Stripe[k]->isVisibleTo(&form), section) << k;
        EXPECT_EQ(form.ColourBox[k]->isVisibleTo(&form), section) << k;
        EXPECT_EQ(form.Percentage[k]->isVisibleTo(&form), section) << k;
    }
    // 1245 is the frame height for row 2 in the per-row table further down.
    EXPECT_FLOAT_EQ(form.Label51->height_(), 1245);  // the last row with a section decides
    // Create Graph swaps the entry panel and Image3 for the pie and the legend headings.
    EXPECT_FALSE(form.Picture1->isVisibleTo(&form));
    EXPECT_FALSE(form.Image3->isVisibleTo(&form));
    EXPECT_TRUE(form.pic->isVisibleTo(&form));
    EXPECT_TRUE(form.Label50->isVisibleTo(&form));
    EXPECT_TRUE(form.Label25->isVisibleTo(&form));

    // Sections of 32 and 65 percent: 1.9968 radians for the first, the rest of the turn for the second.
    const QImage &pie = form.pic->drawing();
    // 1.9 and 2.1 radians fall just before and just after the boundary between the first and
    // second sections. 6.2 is near the end of the turn, still in the second.
    EXPECT_EQ(At(pie, 1.9, 60), PieSectionColors[1]);
    EXPECT_EQ(At(pie, 2.1, 60), PieSectionColors[2]);
    EXPECT_EQ(At(pie, 6.2, 60), PieSectionColors[2]);
    // The sample at radius 110 lies outside the pie and must stay white.
    EXPECT_EQ(At(pie, 1.0, 110), 0xFFFFFFu);  // radius 100
    // The kept picture must match the drawing just made.
    EXPECT_EQ(form.pic->lastingPicture(), form.pic->drawing());

    // The pie is kept as the graph bitmap.
    QImage saved(ProductFolder() + "/image1964.bmp");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(VbColorNumber(QColor(saved.pixel(pie.width() / 2 + 40, pie.height() / 2 - 40))), PieSectionColors[1]);
}

TEST_F(GraphFormTest, CreateGraphLeavesNoTextBoxFocusedNorTheHeadingSelected)
{
    // This test needs a real, active main window, because focus only moves within an active
    // window.
    makeMain();
    ShowGraphForm();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    GraphForm &form = *graphForm();
    // The heading box is shown, so it is a candidate for focus after the data box loses it.
    form.Check2->setChecked(true);
    ASSERT_TRUE(form.TextH4->isVisible());
    // Focus is put on a data box by clicking and typing, which Create Graph must then clear.
    QTest::mouseClick(form.DataBox[1], Qt::LeftButton);
    ASSERT_TRUE(form.DataBox[1]->hasFocus());
    QTest::keyClicks(form.DataBox[1], "12");
    form.DataBox[2]->setText("30");
    Click(form.Image2);
    // Processing events lets any focus change that Create Graph queued take effect before the
    // checks.
    QApplication::processEvents();

    EXPECT_TRUE(form.Picture1->isHidden());
    QWidget *focus = QApplication::focusWidget();
    // No line edit of any kind may hold focus afterwards.
    EXPECT_EQ(qobject_cast<QLineEdit *>(focus), nullptr) << (focus ? focus->objectName().toStdString() : "");
    EXPECT_FALSE(form.TextH4->hasFocus());
    EXPECT_FALSE(form.TextH4->hasSelectedText());
    EXPECT_EQ(form.TextH4->text(), "Heading");
    // The keys go to whatever has focus, or to the main window if nothing does. The heading must
    // not change, which shows it neither has focus nor is selected for typing.
    QTest::keyClicks(focus ? focus : main, "xy");
    EXPECT_EQ(form.TextH4->text(), "Heading");
}

TEST_F(GraphFormTest, SingleRowGivesAFullDiscAndFewerRowsLeaveEarlierStripes)
{
    // Both values go through the same steps: the plain 7 and 1E+160, whose share is still a finite
    // number.
    GraphForm &form = LoadGraphForm();
    // A huge value is still all of the pie: its share is a plain number.
    for (const char *value : {"7", "1E+160"}) {
        SCOPED_TRACE(value);
        // The drawing is whitened before each pass, so the second pass cannot pass on pixels left
        // by the first.
        form.pic->drawing().fill(Qt::white);
        // Only row 5 is above 1, so it is the only section and it takes the whole turn.
        SetData(form, {"0", "0", "0", "0", value});
        Click(form.Image2);
        const QImage &pie = form.pic->drawing();
        // Samples spread around the whole circle must all be row 5's colour.
        for (double a : {0.1, 1.5, 3.0, 4.5, 6.2})
            EXPECT_EQ(At(pie, a, 50), PieSectionColors[5]) << a;
        EXPECT_EQ(PercentTexts(form)[4], "100.00");
        // 2215 is row 5's frame height, so the frame ends at the last row with a section even when
        // earlier rows are empty.
        EXPECT_FLOAT_EQ(form.Label51->height_(), 2215);
    }
}

TEST_F(GraphFormTest, SendToSchemeOpensAFreshSchemeAndCopiesTheLegend)
{
    // The main window must exist, because the scheme opens inside its MDI area.
    makeMain();
    GraphForm &form = LoadGraphForm();
    SetData(form, {"10", "20", "1"}, {"Paper", "Glass", "Tin"});
    Click(form.Image2);  // names reach the legend only through Create Graph
    // No scheme is open before Send, so Send has to create one.
    ASSERT_EQ(frmCustom(), nullptr);
    Click(form.Image9);

    SchemeWindow *scheme = frmCustom();
    ASSERT_NE(scheme, nullptr);
    // The new scheme sits inside the main window's MDI area, Image11 on the main window is
    // enabled, and the shared pending count is 1.
    EXPECT_TRUE(main->mdiArea->isAncestorOf(scheme));
    EXPECT_TRUE(main->Image11->isEnabled());
    EXPECT_EQ(Shared().GraphPending, 1);
    ASSERT_NE(scheme->pic, nullptr);
    EXPECT_TRUE(scheme->pic->isVisibleFlag());
    // The scheme's pie picture is at a fixed left and top position.
    EXPECT_EQ(scheme->pic->left(), 2400);
    EXPECT_EQ(scheme->pic->top(), 2040);

    // Send computes the same percentages as Create Graph and stores them per row. Row 1 uses field
    // "per11" and row 2 "per12", as the per-row table lists.
    const QStringList percentages = {"32.26", "64.52", "0", "0", "0", "0", "0", "0", "0"};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(vortex().percentage(k), percentages[k - 1]) << k;
    EXPECT_EQ(vortex().field("per11"), "32.26");
    EXPECT_EQ(vortex().field("per12"), "64.52");
    // The scheme's value labels for row k are Label[3 + k] and its name labels Label[13 + k]. Row
    // 3, with its value of 1, gets an empty value label.
    EXPECT_EQ(scheme->Label[4]->text(), "10");
    EXPECT_EQ(scheme->Label[5]->text(), "20");
    EXPECT_EQ(scheme->Label[6]->text(), "");
    EXPECT_EQ(scheme->Label[14]->text(), "Paper");
    EXPECT_EQ(scheme->Label[16]->text(), "Tin");

    // The pie of radius 70 on the scheme's picture, and its bitmap.
    const QImage &pie = scheme->pic->drawing();
    // At radius 40 the angle 1.0 falls in the first section and 4.0 in the second. Radius 80 is
    // outside the radius-70 pie and stays white.
    EXPECT_EQ(At(pie, 1.0, 40), PieSectionColors[1]);
    EXPECT_EQ(At(pie, 4.0, 40), PieSectionColors[2]);
    EXPECT_EQ(At(pie, 1.0, 80), 0xFFFFFFu);
    EXPECT_EQ(scheme->pic->lastingPicture(), scheme->pic->drawing());
    // Send also writes its own bitmap, separate from the form's image1964.bmp.
    EXPECT_FALSE(QImage(ProductFolder() + "/image196401.bmp").isNull());
    // sectionAt maps a point on the picture to its section number. The point at 45 degrees, about
    // 28 pixels out, is in section 1.
    EXPECT_EQ(scheme->pic->sectionAt(pie.width() / 2 + 20, pie.height() / 2 - 20), 1);

    // Send does not draw the form's own pie again nor hide its panel.
    EXPECT_TRUE(form.pic->isVisibleTo(&form));
}

TEST_F(GraphFormTest, EachRowHasItsControlsColourFrameHeightStoreFieldAndSettingsKeys)
{
    // One entry per row: the object names of its seven controls, the stripe and section colours,
    // the frame height, the store field, and the settings keys for value and name.
    struct Row {
        const char *nameBox, *dataBox, *legendName, *legendValue, *percentage, *colourBox, *stripe;
        uint stripeColour, sectionColour;
        float frameHeight;
        const char *field, *valueKey, *nameKey;
    };
    // The names do not follow row order (row 6's data box is Text18 and its legend value Label36),
    // so each control is looked up by its name.
    const Row rows[] = {
        {"Text01", "Text6", "Label6", "Label41", "Label11", "Label1", "Label30", 15724527, 9592651, 885, "per11", "text10", "text31"},
        {"Text2", "Text7", "Label7", "Label40", "Label12", "Label2", "Label42", 16513499, 8706444, 1245, "per12", "text11", "text32"},
        {"Text3", "Text8", "Label8", "Label39", "Label13", "Label3", "Label43", 15724527, 3159732, 1605, "per13", "text12", "text33"},
        {"Text4", "Text9", "Label9", "Label38", "Label14", "Label4", "Label44", 16513499, 7791322, 1965, "per14", "text13", "text34"},
        {"Text5", "Text10", "Label10", "Label37", "Label15", "Label5", "Label45", 15724527, 12873948, 2215, "per15", "text14", "text35"},
        {"Text11", "Text18", "Label23", "Label36", "Label28", "Label19", "Label46", 16513499, 15000495, 2565, "per28", "text15", "text36"},
        {"Text12", "Text17", "Label22", "Label35", "Label27", "Label18", "Label47", 15724527, 3837142, 2920, "per27", "text16", "text37"},
        {"Text13", "Text16", "Label21", "Label32", "Label26", "Label17", "Label48", 16513499, 6520070, 3255, "per26", "text17", "text38"},
        {"Text14", "Text15", "Label20", "Label31", "Label24", "Label16", "Label49", 15724527, 8278654, 3615, "per24", "text18", "text39"},
    };
    // One scheme is opened up front, and every send in the loop reuses it.
    OpenSchemeWindow();
    SchemeWindow *scheme = frmCustom();
    for (int k = 1; k <= 9; ++k) {
        const Row &row = rows[k - 1];
        // Each row gets a fresh form, and the flush completes the deferred delete of the old one
        // first.
        UnloadGraphForm();
        FlushDeletes();
        GraphForm &form = LoadGraphForm();
        // The controls by their names.
        auto *nameBox = form.findChild<QLineEdit *>(row.nameBox);
        auto *dataBox = form.findChild<QLineEdit *>(row.dataBox);
        auto *stripe = form.findChild<TwipLabel *>(row.stripe);
        auto *colourBox = form.findChild<TwipLabel *>(row.colourBox);
        auto *percentage = form.findChild<TwipLabel *>(row.percentage);
        auto *legendName = form.findChild<TwipLabel *>(row.legendName);
        auto *legendValue = form.findChild<TwipLabel *>(row.legendValue);
        // A missing control ends this test at once, because the checks below would dereference
        // null.
        ASSERT_TRUE(nameBox && dataBox && stripe && colourBox && percentage && legendName && legendValue) << k;
        EXPECT_EQ(stripe->backColor(), row.stripeColour) << k;
        EXPECT_EQ(colourBox->backColor(), row.sectionColour) << k;

        // Row k alone qualifies: a full disc in its colour, the frame at its height.
        for (int j = 1; j <= 9; ++j)
            form.DataBox[j]->setText(j == k ? QStringLiteral("7") : QStringLiteral("0.5"));
        nameBox->setText(QStringLiteral("Row%1").arg(k));
        // createGraph is called directly rather than through a click on Image2.
        form.createGraph();
        EXPECT_FLOAT_EQ(form.Label51->height_(), row.frameHeight) << k;
        EXPECT_EQ(percentage->text(), "63.64") << k;  // 7 of 11
        EXPECT_EQ(legendValue->text(), "7") << k;
        // The name typed into row k must reach that row's legend name label.
        EXPECT_EQ(legendName->text(), QStringLiteral("Row%1").arg(k));
        EXPECT_TRUE(stripe->isVisibleTo(&form) && colourBox->isVisibleTo(&form) && percentage->isVisibleTo(&form)) << k;
        // 64 percent: the section ends at angle 0, so it covers the angles just below a full turn.
        EXPECT_EQ(At(form.pic->drawing(), 6.0, 50), row.sectionColour) << k;

        // Sent: its store field and the scheme's legend labels of section k.
        form.sendToScheme();
        // Each row writes its own store field, and all eight other rows must read "0" because none
        // of them qualified.
        EXPECT_EQ(vortex().field(QString::fromLatin1(row.field)), "63.64") << k;
        for (int j = 1; j <= 9; ++j)
            if (j != k) {
                EXPECT_EQ(vortex().percentage(j), "0") << k << " " << j;
            }
        EXPECT_EQ(scheme->Label[3 + k]->text(), "7") << k;
        EXPECT_EQ(scheme->Label[13 + k]->text(), QStringLiteral("Row%1").arg(k));

        // Kept under its own keys.
        SaveSetting("Options", "save data", "1");
        UnloadGraphForm();
        FlushDeletes();
        EXPECT_EQ(GetSetting("textboxes4", row.valueKey), "7") << k;
        EXPECT_EQ(GetSetting("textboxes4", row.nameKey), QStringLiteral("Row%1").arg(k));
        // Setting it back to "0" keeps the next iteration's fresh form from loading this row's
        // saved values.
        SaveSetting("Options", "save data", "0");
    }
}

TEST_F(GraphFormTest, FixedTextsOfTheFormAndItsLegend)
{
    // Fixed captions and sizes of a newly loaded form.
    GraphForm &form = LoadGraphForm();
    EXPECT_EQ(form.Label50->text(), "      Field Name                 Field Data            ");
    EXPECT_EQ(form.Label25->text(), "%");
    EXPECT_EQ(form.Check2->text(), "Heading");
    EXPECT_EQ(form.TextH4->text(), "Heading");
    QStringList panelTexts;
    // Every label in the entry panel is gathered, so each expected text only needs to appear
    // somewhere in it.
    for (QLabel *l : form.Picture1->findChildren<QLabel *>())
        panelTexts << l->text();
    for (const char *text : {"Name", "Data", "1", "9", "Enter data and click Create in the toolbar."})
        EXPECT_TRUE(panelTexts.contains(QString::fromLatin1(text))) << text;
    // Label34 is the dark strip that later tests hover over, 880 twips high.
    EXPECT_EQ(form.Label34->backColor(), 0x404040u);
    EXPECT_FLOAT_EQ(form.Label34->height_(), 880);
    // The pie picture's pixel width times 15 must come to 4575.
    EXPECT_FLOAT_EQ(form.pic->width() * 15.0f, 4575);
}

TEST_F(GraphFormTest, SendingAgainWithFewerRowsZeroesTheDroppedPercentages)
{
    // The scheme is opened before any send, so both sends must go to this same window.
    OpenSchemeWindow();
    SchemeWindow *scheme = frmCustom();
    GraphForm &form = LoadGraphForm();
    // Three equal rows of 5 give 5/15, so row 3's share is "33.33".
    SetData(form, {"5", "5", "5"});
    form.sendToScheme();
    EXPECT_EQ(vortex().percentage(3), "33.33");
    EXPECT_EQ(frmCustom(), scheme);  // the open scheme takes the pie

    // On the second send row 3 drops to 0 and no longer qualifies. The remaining two split the
    // total of 10 evenly.
    SetData(form, {"5", "5", "0"});
    form.sendToScheme();
    EXPECT_EQ(frmCustom(), scheme);
    EXPECT_EQ(vortex().percentage(1), "50.00");
    EXPECT_EQ(vortex().percentage(2), "50.00");
    // The dropped row's percentage is reset to "0" in the store and on the form.
    EXPECT_EQ(vortex().percentage(3), "0");
    EXPECT_EQ(form.Percentage[3]->text(), "0");
    EXPECT_EQ(scheme->Label[6]->text(), "5");  // the value label of a dropped row stays
    // Names were never created: the sent pie has empty section names.
    EXPECT_EQ(scheme->Label[14]->text(), "");
}

TEST_F(GraphFormTest, NoQualifyingRowOrANonPositiveTotalGivesNoSection)
{
    // The rows are 1, 0.5 and the unparseable "abc". The total is 1.5, so "abc" adds nothing, and
    // no row exceeds 1.
    GraphForm &form = LoadGraphForm();
    SetData(form, {"1", "0.5", "abc"});
    form.createGraph();
    // QStringList(9, "0") is nine "0" entries: no row qualified, so no percentages and no stripes.
    EXPECT_EQ(PercentTexts(form), QStringList(9, "0"));
    EXPECT_EQ(form.Label52->text(), "Data Total       1.5");
    for (int k = 1; k <= 9; ++k)
        EXPECT_FALSE(form.Stripe[k]->isVisibleTo(&form));

    // Row 1 (5) would qualify, but the total is 5 + (-10) = -5. A non-positive total gives no
    // section at all.
    SetData(form, {"5", "-10"});
    form.createGraph();
    EXPECT_EQ(PercentTexts(form), QStringList(9, "0"));
    EXPECT_EQ(form.Label52->text(), "Data Total       -5");
}

TEST_F(GraphFormTest, SaveDataOneKeepsTheRowsFromOneOpeningToTheNext)
{
    // With save data "1", closing writes the rows and the next load restores them.
    SaveSetting("Options", "save data", "1");
    GraphForm *form = &LoadGraphForm();
    // Row 2's data box is emptied and row 3's name is left empty, to see how blanks round-trip.
    SetData(*form, {"12", "", "3.5"}, {"Rent", "Food"});
    // Unloading writes the rows, and the flush finishes the deferred delete so graphForm() reports
    // no form.
    UnloadGraphForm();
    FlushDeletes();
    EXPECT_EQ(graphForm(), nullptr);
    // Values go under text10 to text18 and names under text31 to text39. The empty data box is
    // saved as "".
    EXPECT_EQ(GetSetting("textboxes4", "text10"), "12");
    EXPECT_EQ(GetSetting("textboxes4", "text11"), "");
    EXPECT_EQ(GetSetting("textboxes4", "text12"), "3.5");
    EXPECT_EQ(GetSetting("textboxes4", "text31"), "Rent");
    EXPECT_EQ(GetSetting("textboxes4", "text39"), "");

    // On reload the saved "" data comes back as "0", while an empty name stays empty.
    form = &LoadGraphForm();
    EXPECT_EQ(form->DataBox[1]->text(), "12");
    EXPECT_EQ(form->DataBox[2]->text(), "0");  // an empty data box is set to "0"
    EXPECT_EQ(form->DataBox[3]->text(), "3.5");
    EXPECT_EQ(form->NameBox[1]->text(), "Rent");
    EXPECT_EQ(form->NameBox[2]->text(), "Food");
    EXPECT_EQ(form->NameBox[3]->text(), "");
}

TEST_F(GraphFormTest, OnlyASaveDataOfOneRestoresTheRows)
{
    struct Case { const char *setting; bool restored; };
    // Only the exact text "1" restores. "0", "2" and "-1" load the blank defaults.
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    // The saved row-1 value and name are fixed before the loop, and each case checks whether the
    // load shows them.
    SaveSetting("textboxes4", "text10", "44");
    SaveSetting("textboxes4", "text31", "Rent");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        SaveSetting("Options", "save data", c.setting);
        GraphForm &form = LoadGraphForm();
        EXPECT_EQ(form.DataBox[1]->text(), c.restored ? "44" : "0");
        EXPECT_EQ(form.NameBox[1]->text(), c.restored ? "Rent" : "");
        // Closing saves the rows unchanged or not at all: the keys stay as set.
        UnloadGraphForm();
        FlushDeletes();
    }
}

TEST_F(GraphFormTest, SaveDataUnsetWritesOnCloseButDoesNotRestore)
{
    // No save data setting is written before loading, so the option stays unset.
    GraphForm *form = &LoadGraphForm();
    SetData(*form, {"8"}, {"Fuel"});
    // Unloading with the option unset still writes the rows.
    UnloadGraphForm();
    FlushDeletes();
    EXPECT_EQ(GetSetting("textboxes4", "text10"), "8");
    EXPECT_EQ(GetSetting("textboxes4", "text31"), "Fuel");
    // The reload shows defaults, so an unset option writes on close but does not restore.
    form = &LoadGraphForm();
    EXPECT_EQ(form->DataBox[1]->text(), "0");
    EXPECT_EQ(form->NameBox[1]->text(), "");
}

TEST_F(GraphFormTest, SaveDataZeroNeitherWritesNorRestores)
{
    SaveSetting("Options", "save data", "0");
    // A saved value is planted, and it must survive a close that has new data.
    SaveSetting("textboxes4", "text10", "44");
    GraphForm *form = &LoadGraphForm();
    EXPECT_EQ(form->DataBox[1]->text(), "0");
    SetData(*form, {"8"});
    UnloadGraphForm();
    FlushDeletes();
    // The planted "44" is still there, so nothing was written on close.
    EXPECT_EQ(GetSetting("textboxes4", "text10"), "44");
}

TEST_F(GraphFormTest, ClearDataReloadsTheForm)
{
    // Image4 is Clear Data, which closes the form and loads a new one.
    GraphForm *form = &LoadGraphForm();
    SetData(*form, {"9"}, {"Kept?"});
    Click(form->Image4);
    // The old form is deleted later, so events are flushed before graphForm() is read.
    FlushDeletes();
    ASSERT_NE(graphForm(), nullptr);
    EXPECT_EQ(graphForm()->DataBox[1]->text(), "0");
    EXPECT_EQ(graphForm()->NameBox[1]->text(), "");

    // With save data "1", the close inside Clear Data saves the rows and the reload restores them,
    // so clearing appears to keep the data.
    SaveSetting("Options", "save data", "1");
    SetData(*graphForm(), {"9"}, {"Kept"});
    Click(graphForm()->Image4);
    FlushDeletes();
    ASSERT_NE(graphForm(), nullptr);
    EXPECT_EQ(graphForm()->DataBox[1]->text(), "9");
    EXPECT_EQ(graphForm()->NameBox[1]->text(), "Kept");
    // The reloaded form is back in its first state with the entry panel shown.
    EXPECT_TRUE(graphForm()->Picture1->isVisibleTo(graphForm()));
}

TEST_F(GraphFormTest, CloseGraphClearsTheFlagAndUnloads)
{
    // flag starts true, so it only turns false if the signal fires with false.
    bool flag = true;
    QObject::connect(&GraphNotices(), &GraphNotifier::graphExistsChanged, [&](bool on) { flag = on; });
    SaveSetting("Options", "save data", "1");
    // Save data is "1", so closing must write row 4's value under text13.
    GraphForm &form = LoadGraphForm();
    form.DataBox[4]->setText("17");
    // Image7 is the Close command.
    Click(form.Image7);
    FlushDeletes();
    // Closing reports that no graph exists, removes the form, and saves the rows.
    EXPECT_FALSE(flag);
    EXPECT_EQ(graphForm(), nullptr);
    EXPECT_EQ(GetSetting("textboxes4", "text13"), "17");
}

TEST_F(GraphFormTest, HoverOnThePieHighlightsTheStripeAndShowsTheRemainingPercent)
{
    GraphForm &form = LoadGraphForm();
    // The form gets a fixed size before the pie is created.
    form.resize(1000, 700);
    // The rows are 10, 20 and 1 with two names, so there are sections for Paper and Glass.
    SetData(form, {"10", "20", "1"}, {"Paper", "Glass"});
    form.createGraph();
    const QImage &pie = form.pic->drawing();
    // The first point is up and right of the centre, at 45 degrees, inside section 1. The second
    // is down and left, at about 3.93 radians, inside section 2.
    const QPoint inFirst(pie.width() / 2 + 30, pie.height() / 2 - 30);
    const QPoint inSecond(pie.width() / 2 - 30, pie.height() / 2 + 30);

    // Hovering over a section gives its stripe the hover colour, shows the section's name as the
    // tooltip, and shows 100 minus its percentage: 100 - 32.26 = 67.74.
    SendMove(form.pic, inFirst);
    EXPECT_EQ(form.Stripe[1]->backColor(), StripeHoverColour);
    // The other stripes keep their own colours, which alternate by row.
    EXPECT_EQ(form.Stripe[2]->backColor(), 16513499u);
    EXPECT_EQ(form.pic->toolTip(), "Paper");
    EXPECT_EQ(form.Label53->text(), "Remaining Percent     67.74");

    // Moving to section 2 puts stripe 1 back and highlights stripe 2: 100 - 64.52 = 35.48.
    SendMove(form.pic, inSecond);
    EXPECT_EQ(form.Stripe[1]->backColor(), 15724527u);
    EXPECT_EQ(form.Stripe[2]->backColor(), StripeHoverColour);
    EXPECT_EQ(form.Label53->text(), "Remaining Percent     35.48");

    // White background: nothing changes.
    SendMove(form.pic, QPoint(2, 2));
    EXPECT_EQ(form.Stripe[2]->backColor(), StripeHoverColour);
    EXPECT_EQ(form.pic->toolTip(), "Glass");

    // The bare form: stripes back to their base colours, the line emptied, frames off.
    SendMove(form.Image2, QPoint(3, 3));
    EXPECT_EQ(form.Image2->borderStyle(), 1);
    // A point near the form's bottom-left is bare form. Moving there resets every stripe and the
    // remaining-percent line and clears the toolbar border.
    SendMove(&form, QPoint(5, form.height() - 5));
    EXPECT_EQ(form.Stripe[2]->backColor(), 16513499u);
    EXPECT_EQ(form.Label53->text(), "");
    EXPECT_EQ(form.Image2->borderStyle(), 0);
}

TEST_F(GraphFormTest, TopStripTakesTheFramesOffTheMainToolbarToo)
{
    // cleared only becomes true if the form asks for the main toolbar's frames to be cleared.
    bool cleared = false;
    QObject::connect(&GraphNotices(), &GraphNotifier::toolbarFramesClearRequested, [&] { cleared = true; });
    GraphForm &form = LoadGraphForm();
    // Hovering over Send to Scheme frames it first.
    SendMove(form.Image9, QPoint(3, 3));
    EXPECT_EQ(form.Image9->borderStyle(), 1);
    // Moving over the dark top strip unframes the form's own pictures and sends the request for
    // the main toolbar.
    SendMove(form.Label34, QPoint(form.Label34->width() - 5, 5));
    EXPECT_EQ(form.Image9->borderStyle(), 0);
    EXPECT_TRUE(cleared);
}

// ---------------------------------------------------------------- Open Data

TEST_F(GraphFormTest, OpenDataListsMarkersAndFillsTheRowsFromTheRecords)
{
    // Save data "1" with row 1 set to 99 means the loaded form starts with restored data that the
    // opened file must replace.
    SaveSetting("Options", "save data", "1");
    SaveSetting("textboxes4", "text10", "99");
    // Markers ending ".grf" in any letter case are listed. "Budget.Tdf" does not match and must
    // stay out of the list.
    Touch(ResourceFolder() + "/Budget.grf");
    Touch(ResourceFolder() + "/Other.Grf");
    Touch(ResourceFolder() + "/Budget.Tdf");
    // The record file differs in letter case from the marker's name, yet its rows are read. The
    // pairs give row 1 Rent/600 and row 2 Food with a padded value, and rows 3, 5 to 8 are empty.
    WriteRecordFile(ResourceFolder() + "/budget.TDF2",
                    {"Rent", "600", "Food", " 250.5 ", "", "", "Car", "120", "", "", "", "", "", "", "", "", "Misc", "7"});

    // WireMainWindow connects the commands, so clicking Image6 opens the dialog.
    WireMainWindow();
    LoadGraphForm();
    Click(graphForm()->Image6);
    GraphOpenDialog *dialog = frmGROpen();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    // The dialog is frameless, stays on top, and is sized from twips.
    EXPECT_EQ(dialog->size(), QSize(TwipsToPixels(4455), TwipsToPixels(3855)));
    EXPECT_EQ(dialog->Label3->text(), "Open Graph Data");
    EXPECT_EQ(dialog->Label1->text(), "Open graph data from a scheme you previously saved.");
    EXPECT_EQ(dialog->windowTitle(), "Open Data");
    ASSERT_EQ(dialog->File1->count(), 2);
    EXPECT_EQ(dialog->File1->item(0)->text(), "Budget.grf");
    EXPECT_EQ(dialog->File1->item(1)->text(), "Other.Grf");
    // The open button stays disabled until a file is selected.
    EXPECT_FALSE(dialog->Image2->isEnabled());

    dialog->File1->setCurrentRow(0);
    EXPECT_TRUE(dialog->Image2->isEnabled());
    Click(dialog->Image2);
    // Opening closes the dialog and reloads the form, both as deferred deletes, so events are
    // flushed before checking.
    FlushDeletes();

    EXPECT_EQ(frmGROpen(), nullptr);
    GraphForm *form = graphForm();
    ASSERT_NE(form, nullptr);
    const QStringList names = {"Rent", "Food", "", "Car", "", "", "", "", "Misc"};
    // The spaces around " 250.5 " are trimmed. Empty pairs give empty boxes, not "0".
    const QStringList values = {"600", "250.5", "", "120", "", "", "", "", "7"};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(form->NameBox[k]->text(), names[k - 1]) << k;
        EXPECT_EQ(form->DataBox[k]->text(), values[k - 1]) << k;  // the restored "99" is overwritten
    }
    // A good open shows no messages.
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(GraphFormTest, OpenDataOnAMissingRecordFileLeavesAnEmptyOneAndEmptyRows)
{
    // A marker whose record file does not exist.
    Touch(ResourceFolder() + "/Gone.Grf");
    ShowGraphOpenDialog();
    frmGROpen()->File1->setCurrentRow(0);
    // openData is called directly, without the button.
    frmGROpen()->openData();
    FlushDeletes();
    // The missing record file is created empty, and every box of the reloaded form is empty.
    const QFileInfo record(ResourceFolder() + "/Gone.Tdf2");
    EXPECT_TRUE(record.exists());
    EXPECT_EQ(record.size(), 0);
    ASSERT_NE(graphForm(), nullptr);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(graphForm()->DataBox[k]->text(), "");
        EXPECT_EQ(graphForm()->NameBox[k]->text(), "");
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(GraphFormTest, OpenDataFailuresSayNoDataAndShowTheFormAgain)
{
    // A restored name is planted so the checks can tell that the form was reloaded without the
    // file's rows.
    SaveSetting("Options", "save data", "1");
    SaveSetting("textboxes4", "text31", "Restored");
    Touch(ResourceFolder() + "/Big.Grf");
    // Padding to 88 records goes one past the 87 allowed, so the file counts as having no data.
    WriteRecordFile(ResourceFolder() + "/Big.Tdf2", {"Name", "5"}, 88);

    // More than 87 records.
    ShowGraphOpenDialog();
    frmGROpen()->File1->setCurrentRow(0);
    frmGROpen()->openData();
    FlushDeletes();
    // interaction records each message with its title. Exactly one message is expected.
    ASSERT_EQ(interaction.calls.size(), 1);
    EXPECT_EQ(interaction.calls[0].text, "No data in file.");
    EXPECT_EQ(interaction.calls[0].title, "Tallory Help");
    EXPECT_EQ(frmGROpen(), nullptr);
    ASSERT_NE(graphForm(), nullptr);
    // After the failure the form is back with the restored name, not the file's "Name".
    EXPECT_EQ(graphForm()->NameBox[1]->text(), "Restored");

    // No entry selected.
    ShowGraphOpenDialog();
    // With no entry selected, openData fails the same way and adds a second identical message.
    frmGROpen()->openData();
    FlushDeletes();
    EXPECT_EQ(interaction.messages(), QStringList({"No data in file.", "No data in file."}));
    EXPECT_EQ(frmGROpen(), nullptr);
    EXPECT_NE(graphForm(), nullptr);
}

TEST_F(GraphFormTest, OpenDataTitleStripDragsTheDialogAndCloseDialogCloses)
{
    GraphOpenDialog &dialog = ShowGraphOpenDialog();
    dialog.move(100, 100);
    // The title strip shows a move cursor.
    EXPECT_EQ(dialog.Label3->cursor().shape(), Qt::SizeAllCursor);
    // Pressing at (10, 10) on the strip starts a drag from that point.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), dialog.Label3->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.Label3, &press);
    // Moving to (30, 15) with the left button held moves the dialog by (20, 5), from (100, 100) to
    // (120, 105).
    SendMove(dialog.Label3, QPoint(30, 15), Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), QPoint(120, 105));
    // With only the right button held the dialog stays where it is.
    SendMove(dialog.Label3, QPoint(50, 15), Qt::RightButton);
    EXPECT_EQ(dialog.pos(), QPoint(120, 105));

    // Hovering over Image8 frames it, and moving to the dialog's corner clears the frame.
    SendMove(dialog.Image8, QPoint(3, 3));
    EXPECT_EQ(dialog.Image8->borderStyle(), 1);
    SendMove(&dialog, QPoint(dialog.width() - 3, dialog.height() - 3));
    EXPECT_EQ(dialog.Image8->borderStyle(), 0);
    // Clicking Image8 closes the dialog.
    Click(dialog.Image8);
    FlushDeletes();
    EXPECT_EQ(frmGROpen(), nullptr);
}

namespace {
QByteArray ReadAll(const QString &path)
{
    // A file that cannot be opened reads as an empty array, so a bitmap missing both before and
    // after compares equal.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// A data box beyond the number range, or rows whose total or share is not a
// number, end both commands before they change anything.
TEST_F(GraphFormTest, OverflowingRowsLeaveFormAndSchemeAsTheyWere)
{
    // The main window must exist, because Send's effect on Image11 is checked.
    makeMain();
    GraphForm &form = LoadGraphForm();
    // Each case overflows a different way: one value past the double range, a negative one past
    // it, two huge values whose sum overflows each way, and a finite total with an unrepresentable
    // share.
    const QList<QStringList> cases = {
        {"1E400"},
        {"10", "20", "-1E400"},
        {"1E308", "1E308"},
        {"-1E308", "-1E308"},
        {"1E308", "-1E308", "2"},  // a total of 2: the first share is not a number
    };
    for (const QStringList &rows : cases) {
        SCOPED_TRACE(rows.join(' ').toStdString());
        // SetData resets rows not listed to "0" and gives four names, so each case starts from a
        // known form.
        SetData(form, rows, {"a", "b", "c", "d"});
        // The total, percentages, legend name, bitmap bytes and pending count are taken before the
        // clicks and must be unchanged after them.
        const QString total = form.Label52->text();
        const QStringList percents = PercentTexts(form);
        const QString name = form.LegendName[1]->text();
        const QByteArray bitmap = ReadAll(ProductFolder() + "/image1964.bmp");
        const int pending = Shared().GraphPending;

        // Create Graph must change none of the recorded state: the panel stays shown, the pie
        // hidden and the bitmap file untouched.
        Click(form.Image2);
        EXPECT_EQ(form.Label52->text(), total);
        EXPECT_EQ(PercentTexts(form), percents);
        EXPECT_EQ(form.LegendName[1]->text(), name);
        EXPECT_TRUE(form.Picture1->isVisibleTo(&form));
        EXPECT_FALSE(form.pic->isVisibleTo(&form));
        EXPECT_EQ(ReadAll(ProductFolder() + "/image1964.bmp"), bitmap);

        // Send must open no scheme, leave the pending count and Image11 alone, and keep the form's
        // panel.
        Click(form.Image9);
        EXPECT_EQ(frmCustom(), nullptr);
        EXPECT_EQ(Shared().GraphPending, pending);
        EXPECT_FALSE(main->Image11->isEnabled());
        EXPECT_EQ(PercentTexts(form), percents);
        EXPECT_TRUE(form.Image3->isVisibleTo(&form));
    }

    // Good rows afterwards still make the pie: the form was left working.
    SetData(form, {"10", "30"});
    Click(form.Image2);
    EXPECT_EQ(form.Label52->text(), "Data Total       40");
    EXPECT_EQ(form.Percentage[1]->text(), "25.00");
}
