/*
 * Turns the open scheme window and the formula store into the bytes of a scheme's main, record and
 * pie files, and hands them to CommitSchemeSet to be put in place as one set. It also works out
 * where those files live for a list entry, a new name or a main file placed anywhere.
 * SchemeMainItems, ComposeSchemeRecords and SchemePiePercentages each read the window or vortex()
 * on their own. SaveSchemeFiles calls all three before any file is touched, so a value that cannot
 * be converted leaves the disk as it was. UnwritableBox lets a caller find such a box before
 * saving.
 */
#include "files/schemewriter.h"

#include "common/numbers.h"
#include "common/specialfolder.h"
#include "common/vbcolor.h"
#include "common/vberror.h"
#include "files/schemeset.h"
#include "formula/formulastore.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"
#include "surface/shapes.h"
#include "surface/sharedcontrols.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

// A value item: the lenient value of a box's text; beyond a double it fails.
double BoxValue(const QString &text) { return FileValueOfText(text); }

}  // namespace

// Input box n (1..60) fills slots 3n-2, 3n-1 and 3n with its value, left and top, so box 60 ends
// at slot 180. Answer box k (1..12) fills 178+3k..180+3k, which is 181..216. Slot 0 stays zero
// from the value-initialisation.
MainItems SchemeMainItems(const SchemeWindow &w)
{
    MainItems items{};
    for (int n = 1; n <= 60; ++n) {
        items[3 * n - 2] = BoxValue(w.T[n]->text());
        items[3 * n - 1] = w.T[n]->Left();
        items[3 * n] = w.T[n]->Top();
    }
    for (int k = 1; k <= 12; ++k) {
        items[178 + 3 * k] = BoxValue(w.A[k]->text());
        items[179 + 3 * k] = w.A[k]->Left();
        items[180 + 3 * k] = w.A[k]->Top();
    }
    // Without Check2 the flag is 0, and without the pie picture its place is written as 2400,
    // 2040.
    items[217] = w.Check2 && w.Check2->isChecked() ? 1 : 0;
    items[218] = w.pic ? w.pic->left() : 2400.0f;
    items[219] = w.pic ? w.pic->top() : 2040.0f;
    return items;
}

// Converts each box as the writer would and returns the first one that throws VbError. Input boxes
// are checked before answer boxes, so with both I5 and A2 failing the answer is "I5".
QString UnwritableBox(const SchemeWindow &w)
{
    const auto unwritable = [](const QString &text) {
        try {
            BoxValue(text);
            return false;
        } catch (const VbError &) {
            return true;
        }
    };
    for (int n = 1; n <= 60; ++n)
        if (unwritable(w.T[n]->text()))
            return QStringLiteral("I%1").arg(n);
    for (int k = 1; k <= 12; ++k)
        if (unwritable(w.A[k]->text()))
            return QStringLiteral("A%1").arg(k);
    return QString();
}

std::array<double, SchemePieItemCount> SchemePiePercentages()
{
    std::array<double, SchemePieItemCount> p{};
    // Slice s goes to slot s-1. A failed conversion here also ends the save before anything is
    // written.
    for (int s = 1; s <= 9; ++s)
        p[s - 1] = FileValueOfText(vortex().percentage(s));
    return p;
}

// Layout: labels in records 1..20, heading in 21, graph flag in 22 and formulas in 23..34. Slice s
// takes a name and value pair at 33+2s and 34+2s (slice 1 at 35,36; slice 9 at 51,52). Shape j
// takes five records from 53+5j (shape 6 at 83..87).
SchemeRecords ComposeSchemeRecords(const SchemeWindow &w)
{
    SchemeRecords records;
    // Every record starts as a default one, so a skipped shape or record 0 is written empty.
    records.fill(SchemeRecord());
    for (int n = 1; n <= 20; ++n) {
        const LabelBox *l = w.L[n];
        SchemeRecord &r = records[n];
        r.setText(RecField::Text, l->text());
        r.setNumber(RecField::Left, l->Left());
        r.setNumber(RecField::Top, l->Top());
        r.setNumber(RecField::Width, l->Width());
        r.setNumber(RecField::Height, l->Height());
        r.setFlag(RecField::Visible, l->Visible());
        r.setText(RecField::Border, QString::number(l->BorderStyle()));
        r.setFlag(RecField::Bold, l->FontBold());
        r.setText(RecField::BackColor, QString::number(l->BackColor()));
        r.setText(RecField::Align, QString::number(l->Alignment()));
    }
    records[21].setText(RecField::Heading, w.Text4 ? w.Text4->text() : QString());
    records[22].setFlag(RecField::Graph, w.pic && w.pic->isVisibleFlag());
    for (int k = 1; k <= 12; ++k)
        records[22 + k].setText(RecField::Formula, vortex().formula(k));
    for (int s = 1; s <= 9; ++s) {
        // Names come from Label[14..22] and values from Label[4..12]; a missing label gives an
        // empty caption.
        const QLabel *name = w.Label[13 + s];
        const QLabel *value = w.Label[3 + s];
        records[33 + 2 * s].setText(RecField::Caption, name ? name->text() : QString());
        records[34 + 2 * s].setText(RecField::Caption, value ? value->text() : QString());
    }
    for (int j = 0; j <= 6; ++j) {
        const ShapeBox *shape = w.Shape1[j];
        if (!shape)
            continue;
        records[53 + 5 * j].setNumber(RecField::Text, shape->height_());
        records[54 + 5 * j].setNumber(RecField::Left, shape->left());
        records[55 + 5 * j].setNumber(RecField::Top, shape->top());
        records[56 + 5 * j].setNumber(RecField::Width, shape->width_());
        records[57 + 5 * j].setFlag(RecField::Visible, shape->visibleFlag());
    }
    return records;
}

void SaveSchemeFiles(const QString &MainPath, const QString &RecordPath, const QString &PiePath,
                     const QString &MarkerPath)
{
    // With no scheme window the save fails here, before anything is composed.
    SchemeWindow *w = frmCustom();
    if (!w)
        throw VbError(91, "SaveSchemeFiles", "Object variable or With block variable not set");

    // Composed whole before any file is touched; put in place in the classic
    // writer's closing order: record, main, pie, marker.
    QList<SetFile> set;
    set.append({RecordPath, EncodeRecords(ComposeSchemeRecords(*w))});
    set.append({MainPath, EncodeMainLine(SchemeMainItems(*w))});
    set.append({PiePath, EncodePieLine(SchemePiePercentages())});
    // An empty marker is still a file in the set, so it appears together with the others.
    if (!MarkerPath.isEmpty())
        set.append({MarkerPath, QByteArray()});
    CommitSchemeSet(MainPath, set);
    // CommitSchemeSet throws on failure, so GraphPending is cleared only after the marker is in
    // place.
    if (!MarkerPath.isEmpty())
        Shared().GraphPending = 0;
}

// The companions keep the entry's extension and add a digit, so "Budget.Tdf" gives "Budget.Tdf2"
// and "Budget.Tdf3". PathNoCase matches each name whatever its letter case.
SchemeFilePaths SavedSchemePaths(const QString &entry)
{
    SchemeFilePaths paths;
    paths.main = PathNoCase(ProductFolder(), entry);
    paths.record = PathNoCase(ResourceFolder(), entry + "2");
    paths.pie = PathNoCase(ResourceFolder(), entry + "3");
    paths.marker = PathNoCase(ResourceFolder(), MarkerNameOf(entry));
    return paths;
}

SchemeFilePaths NewSchemePaths(const QString &name)
{
    SchemeFilePaths paths;
    paths.main = PathNoCase(ProductFolder(), name + ".Tdf");
    paths.record = PathNoCase(ResourceFolder(), name + ".tdf2");
    paths.pie = PathNoCase(ResourceFolder(), name + ".Tdf3");
    paths.marker = PathNoCase(ResourceFolder(), name + ".Grf");
    return paths;
}

// The marker stays empty, so SaveSchemeFiles writes none for these paths.
SchemeFilePaths BesideMainPaths(const QString &mainPath)
{
    const QFileInfo info(mainPath);
    const QString folder = info.absolutePath();
    SchemeFilePaths paths;
    paths.main = PathNoCase(folder, info.fileName());
    paths.record = PathNoCase(folder, info.fileName() + "2");
    paths.pie = PathNoCase(folder, info.fileName() + "3");
    return paths;
}

QString MarkerNameOf(const QString &entry)
{
    // The last dot is the one used, so "My.Budget.Tdf" gives "My.Budget.Grf", and a name without a
    // dot just gains ".Grf".
    const qsizetype dot = entry.lastIndexOf('.');
    return (dot < 0 ? entry : entry.left(dot)) + ".Grf";
}

bool IsSafeSchemeName(const QString &name)
{
    // A leading "." would hide the files from every list, so they could never be
    // opened or deleted again; it also covers "." and "..".
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.startsWith('.')
           && !name.contains(QChar(0));
}
