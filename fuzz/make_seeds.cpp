// Writes the seed schemes of the reader targets with the program's own writer:
// a scheme built in a real offscreen window (inputs, answers with formulas,
// labels, a heading, rectangles, a legend and a pie) and a fresh empty one.
// Run by hand when the file formats change:
//   build-fuzz/fuzz/make_seeds fuzz/corpus
#include "fuzzsupport.h"

#include "common/vbcolor.h"
#include "files/productfolders.h"
#include "files/schemewriter.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/clspie.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"
#include "surface/shapes.h"
#include "surface/sharedcontrols.h"
#include "testpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdio>

namespace {

// Fills the window that EnsureSchemeWindow gives with five inputs, four formula answers, three
// labels, a heading, a shape and a three-section pie. Rows sit 480 apart from 1200, so n = 1 lands
// at 1680 and n = 5 at 3600. It needs the application and test panel that main sets up first.
void BuildFullScheme()
{
    SchemeWindow &w = EnsureSchemeWindow();
    // I5 is 7, so the third formula's divisor I5 - 7 is zero; the fourth formula reads answer A1.
    const char *inputs[] = {"12.5", ".5", "-0.25", "1E+20", "7"};
    for (int n = 1; n <= 5; ++n) {
        w.T[n]->setText(inputs[n - 1]);
        w.T[n]->setLeft(1440);
        w.T[n]->setTop(1200.0f + 480 * n);
        w.T[n]->setVisibleBox(true);
    }
    const char *formulas[] = {"(I1 + I2) ^ 2", "SIN(I1) * COS(I3)", "I4 / (I5 - 7)", "SQ(I1) + ATAN(A1)"};
    for (int k = 1; k <= 4; ++k) {
        vortex().setFormula(k, formulas[k - 1]);
        w.A[k]->setLeft(5000);
        w.A[k]->setTop(1200.0f + 480 * k);
        w.A[k]->setVisibleBox(true);
        w.Option[k]->setVisible(true);
    }
    // Runs only once every input and formula is in place, since it recalculates the answers from
    // them.
    Solve();

    const char *labels[] = {"Rate", "Two\nlines", "Total"};
    for (int n = 1; n <= 3; ++n) {
        LabelBox *l = w.L[n];
        l->setText(labels[n - 1]);
        l->setLeft(200);
        l->setTop(1200.0f + 480 * n);
        l->setWidth(1100);
        l->setVisibleBox(true);
    }
    w.L[2]->setBackColor(GraphicalLabelColor);
    w.L[2]->setFontBold(true);
    w.L[2]->setBorderStyle(1);
    w.Check2->setChecked(true);
    w.Text4->setText("Seed heading");

    ShapeBox *s = w.Shape1[0];
    s->setLeft(100);
    s->setTop(1500);
    s->setWidth_(3000);
    s->setHeight_(2000);
    s->setVisible(true);
    w.Text3[1]->setText("2");

    const char *names[] = {"Rent", "Food", "Fuel"};
    const char *values[] = {"600", "300.5", "100"};
    // For i = 1 the name goes to Label[14] and its value to Label[4]; the percentages below are
    // set as text, not derived from these values.
    for (int i = 1; i <= 3; ++i) {
        w.Label[13 + i]->setText(names[i - 1]);
        w.Label[3 + i]->setText(values[i - 1]);
    }
    vortex().setPercentage(1, "60");
    vortex().setPercentage(2, "30.05");
    vortex().setPercentage(3, "9.95");
    w.pic->setLeft(7000);
    w.pic->setTop(2500);
    clsPie pie;
    pie.AddSection(60, PieSectionColors[1]);
    pie.AddSection(30, PieSectionColors[2]);
    pie.AddSection(10, PieSectionColors[3]);
    pie.DrawPie(*w.pic, 70);
    w.pic->setVisible(true);
}

// Exits rather than returning empty bytes, so an unreadable file never becomes an empty seed.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return f.readAll();
}

struct Saved {
    QByteArray main, record, pie;
};

// Saves through the program's writer into the private home's work folder, then reads the three
// files back, so each seed holds exactly the bytes the writer produced.
Saved Save(const QString &stem)
{
    const QString folder = FuzzHome() + "/work/";
    SaveSchemeFiles(folder + stem + ".Tdf", folder + stem + ".tdf2", folder + stem + ".Tdf3");
    return {ReadAll(folder + stem + ".Tdf"), ReadAll(folder + stem + ".tdf2"), ReadAll(folder + stem + ".Tdf3")};
}

void Put(const QString &folder, const QString &name, const QByteArray &bytes)
{
    // The corpus subfolder may not exist yet; WriteFuzzFile aborts if the write still fails.
    QDir().mkpath(folder);
    WriteFuzzFile(folder + "/" + name, bytes);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <corpus folder>\n");
        return 2;
    }
    // Resolved against the current folder before PrepareFuzzProcess moves the home folders.
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    PrepareFuzzProcess();
    // Made after PrepareFuzzProcess, so the offscreen platform it sets is already in the
    // environment when the application starts.
    QApplication app(argc, argv);
    EnsureTestPanel();
    EnsureProductFolders();

    BuildFullScheme();
    const Saved full = Save("Full");
    // Closing the window and discarding the formula store makes the empty scheme start fresh, with
    // nothing from the full one.
    CloseSchemeWindow();
    DiscardVortex();
    EnsureSchemeWindow();
    const Saved empty = Save("Empty");
    CloseSchemeWindow();
    DiscardVortex();

    const QByteArray &sep = SchemeFileSeparator;
    // Bit 0 of the loadscheme target's first byte picks the counting: 0 for whole records, 1 for
    // the shared open's rounded count.
    const QByteArray whole(1, '\0'), rounded(1, '\1');   // the target's flag byte
    Put(out + "/mainline", "full.Tdf", full.main);
    Put(out + "/mainline", "empty.Tdf", empty.main);
    Put(out + "/recordfile", "full.tdf2", full.record);
    Put(out + "/recordfile", "empty.tdf2", empty.record);
    Put(out + "/pieline", "full.Tdf3", full.pie);
    Put(out + "/loadscheme", "full", whole + full.main + sep + full.record + sep + full.pie);
    // With the rounded flag, the record file is cut short: a 1000-byte record file goes in as 800
    // bytes.
    Put(out + "/loadscheme", "full-shared-open", rounded + full.main + sep + full.record.left(full.record.size() - 200) + sep + full.pie);
    // Only two parts, so the target removes the pie file from disk.
    Put(out + "/loadscheme", "full-without-pie-file", whole + full.main + sep + full.record);
    Put(out + "/loadscheme", "empty", whole + empty.main + sep + empty.record + sep + empty.pie);
    return 0;
}
