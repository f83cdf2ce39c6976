// Writes the four sample schemes with the program's own writer: each is built in
// a real scheme window (boxes typed, formulas stored, answers recalculated) and
// saved with SaveSchemeFiles. Run once by hand; its output lies in data/samples.
//   make_samples <output folder>
#include "common/vbcolor.h"
#include "files/schemewriter.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include "testpanel.h"

namespace {

// One input row: the text of its label and the text typed into its input box.
struct Row {
    const char *label;
    const char *value;
};
// One answer row: its label and the formula stored for it; formulas name input boxes as I<n> and
// other answers as A<n>.
struct Result {
    const char *label;
    const char *formula;
};
// A whole sample scheme; stem names the saved files, and heading is typed into Text4.
struct Sample {
    const char *stem;
    const char *heading;
    const char *note;          // the graphical label
    QList<Row> inputs;
    QList<Result> answers;
};

// Top of the first row and the step down to each next row. Input i and answer k share the row top
// RowTop + RowStep * index, so the third row (index 2) sits at 1560 + 600 * 2 = 2760.
constexpr float RowTop = 1560, RowStep = 600;

// Fills label box n and makes it visible. Graphical labels are 705 high, alignment code 2, bold,
// bordered and coloured GraphicalLabelColor; plain ones are 345 high, code 1 and white. Text3[0]
// is set to n + 1, so after the last call it holds one past the last label used.
void Label(SchemeWindow &w, int n, const QString &text, float left, float top, float width, bool graphical = false)
{
    LabelBox *l = w.L[n];
    l->setText(text);
    l->setLeft(left);
    l->setTop(top);
    l->setWidth(width);
    l->setHeight(graphical ? 705 : 345);
    l->setAlignmentCode(graphical ? 2 : 1);
    l->setBackColor(graphical ? GraphicalLabelColor : VbWhite);
    if (graphical) {
        l->setFontBold(true);
        l->setBorderStyle(1);
    }
    l->setVisibleBox(true);
    w.Text3[0]->setText(QString::number(n + 1));
}

void Build(const Sample &sample, const QString &folder)
{
    SchemeWindow &w = EnsureSchemeWindow();
    // Inputs, answers and the note all take labels from this one counter, starting at 1, so no two
    // rows write to the same label box.
    int label = 1;
    for (int i = 0; i < sample.inputs.size(); ++i) {
        const float top = RowTop + RowStep * i;
        Label(w, label++, sample.inputs[i].label, 240, top + 45, 2640);   // text level with the box
        // Input i goes into T[i + 1]; Text1 is then set to i + 2, one past the last box filled.
        InputBox *t = w.T[i + 1];
        t->setLeft(3000);
        t->setTop(top);
        t->setVisibleBox(true);
        t->setText(sample.inputs[i].value);
        w.Text1->setText(QString::number(i + 2));
    }
    for (int k = 0; k < sample.answers.size(); ++k) {
        const float top = RowTop + RowStep * k;
        Label(w, label++, sample.answers[k].label, 4440, top + 45, 2640);
        // Answer k goes into A[k + 1], its Option is shown, and its formula is stored under the
        // same number k + 1.
        AnswerBox *a = w.A[k + 1];
        a->setLeft(7200);
        a->setTop(top);
        a->setVisibleBox(true);
        w.Option[k + 1]->setVisible(true);
        vortex().setFormula(k + 1, sample.answers[k].formula);
        w.Text2->setText(QString::number(k + 2));
    }
    // The note goes below the longer column. Packaging has 5 inputs and 6 answers, so rows is 6
    // and the note's top is 1560 + 600 * 6 + 240 = 5400.
    const int rows = int(qMax(sample.inputs.size(), sample.answers.size()));
    Label(w, label++, sample.note, 240, RowTop + RowStep * rows + 240, 6960, true);
    w.Check2->setChecked(true);
    w.Text4->setText(sample.heading);
    // Recalculates every answer from the stored formulas before the save, so the saved answers and
    // the values printed below match the formulas.
    Solve();

    // The pie file goes to a scratch folder that is removed when Build returns, so only the .Tdf
    // and .Tdf2 files reach the output folder.
    QTemporaryDir scratch;
    const QString stem = folder + '/' + sample.stem;
    SaveSchemeFiles(stem + ".Tdf", stem + ".Tdf2", scratch.path() + "/pie");
    // Prints one line per sample, such as "Packaging: A1=... A2=...", so the saved answers can be
    // checked by eye.
    std::printf("%s:", sample.stem);
    for (int k = 1; k <= sample.answers.size(); ++k)
        std::printf(" A%d=%s", k, qPrintable(w.A[k]->text()));
    std::printf("\n");
    // Closing the window and discarding the vortex gives the next sample a fresh window and an
    // empty formula store.
    CloseSchemeWindow();
    DiscardVortex();
}

}  // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform unless the caller chose one, so the tool runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_samples <output folder>\n");
        return 2;
    }
    // Made absolute at once, so a relative argument resolves against the directory the tool was
    // started in.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    // Made before any scheme window is built, as FilesTest::SetUp does for the tests.
    EnsureTestPanel();

    // Answer formulas may use other answers as well as inputs; for example, "Board cost per
    // pallet" is A3 * I4, the per-carton cost times the cartons per pallet.
    const Sample samples[] = {
        {"Packaging", "Carton Packaging Stats",
         "Sizes in cm, board price per square metre. The lid angle is the slope of the carton's diagonal.",
         {{"Length (cm)", "40"}, {"Width (cm)", "30"}, {"Height (cm)", "25"}, {"Cartons per pallet", "48"},
          {"Board price per m2", "0.85"}},
         {{"Volume (litres)", "(I1 * I2 * I3) / 1000"},
          {"Board area (cm2)", "2 * ((I1 * I2) + (I1 * I3) + (I2 * I3))"},
          {"Board cost per carton", "(A2 / 10000) * I5"},
          {"Board cost per pallet", "A3 * I4"},
          {"Inner diagonal (cm)", "((I1^2 + I2^2 + I3^2)R)"},
          {"Diagonal slope (deg)", "(ATAN(I3 / ((I1^2 + I2^2)R)))"}}},
        {"DisposableIncome", "Monthly Disposable Income",
         "Rates in percent. Bill spread is the root mean square gap of the four bills from their average.",
         {{"Gross monthly pay", "3200"}, {"Income tax (%)", "20"}, {"Pension (%)", "5"}, {"Rent", "950"},
          {"Energy and water", "180"}, {"Food", "420"}, {"Transport", "160"}, {"Savings growth (%)", "3"}},
         {{"Tax", "I1 * I2 / 100"},
          {"Pension", "I1 * I3 / 100"},
          {"Net pay", "I1 - A1 - A2"},
          {"Monthly bills", "I4 + I5 + I6 + I7"},
          {"Disposable income", "A3 - A4"},
          {"Average bill", "A4 / 4"},
          {"Bill spread", "((((I4 - A6)SQ) + ((I5 - A6)SQ) + ((I6 - A6)SQ) + ((I7 - A6)SQ)) / 4)R"},
          {"Saved over 5 years", "A5 * 12 * ((1 + I8 / 100)^5)"}}},
        {"ApplianceCost", "Appliance Running Cost",
         "Rated power in volt-amperes; the phase angle gives the real power drawn (power factor).",
         {{"Rated power (VA)", "1200"}, {"Phase angle (deg)", "25"}, {"Hours per day", "3.5"},
          {"Price per kWh", "0.28"}, {"Years of use", "8"}, {"Purchase price", "499"},
          {"Price rise per year (%)", "4"}},
         {{"Real power (W)", "I1 * (COS(I2))"},
          {"Energy per year (kWh)", "A1 * I3 * 365 / 1000"},
          {"Running cost per year", "A2 * I4"},
          {"Running cost, all years", "A3 * (((1 + I7 / 100)^I5) - 1) / (I7 / 100)"},
          {"Total cost of owning", "I6 + A4"},
          {"Cost per year of use", "A5 / I5"}}},
        {"FieldPlanting", "Field Planting Plan",
         "Lengths in metres, slope in degrees. Rows run across the field; the ground along the slope is longer than on the map.",
         {{"Field length on map (m)", "120"}, {"Field width (m)", "45"}, {"Slope (deg)", "8"},
          {"Row spacing (m)", "0.75"}, {"Plant spacing (m)", "0.3"}, {"Seed price per 1000", "6.5"},
          {"Pivot radius (m)", "20"}},
         {{"Length along slope (m)", "I1 / (COS(I3))"},
          {"Planted area (m2)", "A1 * I2"},
          {"Number of rows", "I2 / I4"},
          {"Plants per row", "A1 / I5"},
          {"Total plants", "A3 * A4"},
          {"Seed cost", "A5 / 1000 * I6"},
          {"Area under pivot (m2)", "3.1416 * I7^2"}}},
    };
    // Each sample is built, saved and closed in turn; all of them write into the same folder.
    for (const Sample &sample : samples)
        Build(sample, folder);
    return 0;
}
