#include "files/schemereader.h"

#include "common/interaction.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "common/specialfolder.h"
#include "common/vbcolor.h"
#include "common/vberror.h"
#include "files/filenotices.h"
#include "files/productfolders.h"
#include "files/schemeset.h"
#include "files/schemewriter.h"
#include "formula/formulastore.h"
#include "surface/clspie.h"
#include "surface/answerbox.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"
#include "surface/shapes.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cfloat>
#include <cmath>
#include <exception>

namespace {


// A position or size item as single precision. Beyond the place any window
// can take (the largest widget size in pixels) it overflows, as it would
// beyond the range of a single.
float Single(double value)
{
    if (!(std::fabs(value) <= MaxTwipsPosition))
        throw VbError(6, "LoadSchemeFiles", "Overflow");
    return float(value);
}

int WholeItem(const QString &item)
{
    const double v = RoundHalfEven(ItemNumber(item));
    if (!(v >= -32768 && v <= 32767))
        throw VbError(6, "LoadSchemeFiles", "Overflow");
    return int(v);
}

// A section's percentage as the pie takes it: a 16-bit whole number, halves to
// even; beyond that range the drawing fails instead of wrapping round.
qint16 WholePercentage(const QString &text)
{
    const double v = RoundHalfEven(ValueOfText(text));
    if (!(v >= -32768 && v <= 32767))
        throw VbError(6, "LoadSchemeFiles", "Overflow");
    return qint16(v);
}

// A hidden counter read and written back one higher, as whole-number text.
void CountUp(QLineEdit *counter)
{
    if (counter)
        counter->setText(QString::number(qint64(ValueOfText(counter->text())) + 1));
}

void CloseScheme()
{
    CloseSchemeWindow();
    DiscardVortex();
}

void CloseStartPage()
{
    emit FileNotices().startPageCloseRequested();
}

void EnableSwitchToScheme()
{
    if (Shared().Image11)
        Shared().Image11->setEnabled(true);
}

// Steps 4 to 6: input boxes, answer boxes (with their selectors), pie place.
void PlaceBoxes(const QStringList &items)
{
    for (int n = 1; n <= 60; ++n) {
        const double v = ItemNumber(items[3 * n - 2]);
        SchemeWindow &w = EnsureSchemeWindow();  // the first write opens a fresh window
        w.T[n]->setText(TextOfValue(v));
        w.T[n]->setLeft(Single(ItemNumber(items[3 * n - 1])));
        w.T[n]->setTop(Single(ItemNumber(items[3 * n])));
        if (v != 0) {
            w.T[n]->setVisibleBox(true);
            CountUp(w.Text1);
        }
    }
    SchemeWindow &w = EnsureSchemeWindow();
    for (int k = 1; k <= 12; ++k) {
        const double v = ItemNumber(items[178 + 3 * k]);
        w.A[k]->setText(TextOfValue(v));
        w.A[k]->setLeft(Single(ItemNumber(items[179 + 3 * k])));
        w.A[k]->setTop(Single(ItemNumber(items[180 + 3 * k])));
        if (v != 0) {
            w.A[k]->setVisibleBox(true);
            if (w.Option[k])
                w.Option[k]->setVisible(true);
            CountUp(w.Text2);
        }
    }
    const float picLeft = Single(ItemNumber(items[218]));
    const float picTop = Single(ItemNumber(items[219]));
    if (w.pic) {
        w.pic->setLeft(picLeft);
        w.pic->setTop(picTop);
    }
}

// Step 8: the label boxes from records 1 to 20.
void RestoreLabels(SchemeWindow &w, const SchemeRecords &records)
{
    for (int n = 1; n <= 20; ++n) {
        const SchemeRecord &r = records[n];
        LabelBox *l = w.L[n];
        l->setText(r.text(RecField::Text));
        l->setLeft(Single(r.number(RecField::Left)));
        l->setTop(Single(r.number(RecField::Top)));
        l->setWidth(Single(r.number(RecField::Width)));
        l->setHeight(Single(r.number(RecField::Height)));
        l->setBorderStyle(r.wholeNumber(RecField::Border));
        if (r.flag(RecField::Bold))
            l->setFontBold(true);
        l->setAlignmentCode(r.wholeNumber(RecField::Align));
        if (r.flag(RecField::Visible)) {
            l->setVisibleBox(true);
            const bool graphical = r.number(RecField::BackColor) == double(GraphicalLabelColor);
            l->setBackColor(graphical ? GraphicalLabelColor : VbWhite);
            CountUp(w.Text3[0]);
        }
    }
}

// Step 9: the grouping rectangles, each shown one marking its labels at once.
void RestoreRectangles(SchemeWindow &w, const SchemeRecords &records)
{
    for (int k = 0; k <= 6; ++k) {
        ShapeBox *shape = w.Shape1[k];
        if (!shape)
            continue;
        shape->setHeight_(Single(records[53 + 5 * k].number(RecField::Text)));
        shape->setLeft(Single(records[54 + 5 * k].number(RecField::Left)));
        shape->setTop(Single(records[55 + 5 * k].number(RecField::Top)));
        shape->setWidth_(Single(records[56 + 5 * k].number(RecField::Width)));
        if (records[57 + 5 * k].flag(RecField::Visible)) {
            shape->setVisible(true);
            CountUp(w.Text3[1]);
            // At once, so that a later rectangle that fails to read leaves
            // "Undo Box" available for the one already shown.
            if (k == 0 && w.mnuRemove)
                w.mnuRemove->setEnabled(true);
            MarkGroupedLabels();
        }
    }
    if (w.mnuGroup && w.Text3[1] && ValueOfText(w.Text3[1]->text()) == 8)
        w.mnuGroup->setEnabled(false);
}

// Step 10: the heading by item 217 and record 21.
void RestoreHeading(SchemeWindow &w, int flag, const SchemeRecords &records)
{
    if (flag == 0) {
        if (w.Check2)
            w.Check2->setChecked(false);
        if (w.Text4)
            w.Text4->setVisible(false);
    } else if (flag == 1) {
        if (w.Check2)
            w.Check2->setChecked(true);
        if (w.Text4) {
            w.Text4->setVisible(true);
            w.Text4->setText(records[21].text(RecField::Heading));
        }
    }
}

void RestoreFormulas(const SchemeRecords &records)
{
    for (int k = 1; k <= 12; ++k)
        vortex().setFormula(k, records[22 + k].text(RecField::Formula));
}

void RestoreLegend(SchemeWindow &w, const SchemeRecords &records)
{
    for (int s = 1; s <= 9; ++s) {
        if (QLabel *name = w.Label[13 + s])
            name->setText(records[33 + 2 * s].text(RecField::Caption));
        if (QLabel *value = w.Label[3 + s])
            value->setText(records[34 + 2 * s].text(RecField::Caption));
    }
}

// A box text that is a number equal to 0 (" 0", "0", " .0"); error texts are not.
bool IsZeroNumberText(const QString &text)
{
    try {
        return StrictValueOfText(text, QLocale::c()) == 0;
    } catch (const VbError &) {
        return false;
    }
}

}  // namespace

void BlankZeroBoxes(SchemeWindow &w)
{
    for (int n = 1; n <= 60; ++n)
        if (IsZeroNumberText(w.T[n]->text()))
            w.T[n]->setText(QString());
    for (int k = 1; k <= 12; ++k)
        if (IsZeroNumberText(w.A[k]->text()))
            w.A[k]->setText(QString());
}

void MarkGroupedLabels()
{
    SchemeWindow *w = frmCustom();
    if (!w)
        return;
    for (int i = 0; i <= 6; ++i) {
        const ShapeBox *r = w->Shape1[i];
        // Only shown rectangles group labels.
        if (!r || !r->visibleFlag())
            continue;
        const float right = r->left() + r->width_();
        const float bottom = r->top() + r->height_();
        for (int n = 1; n <= 20; ++n) {
            LabelBox *l = w->L[n];
            if (l->Left() >= r->left() && l->Top() >= r->top() && l->Left() < right && l->Top() < bottom
                && l->BackColor() != GraphicalLabelColor) {
                l->setBackColor(GroupedLabelBack);
                l->setForeColor(GroupedLabelFore);
            }
        }
    }
}

QString LoadNotesMessage(const LoadNotes &notes)
{
    const bool main = !notes.refusedPath.isEmpty() && notes.refusedPath == notes.mainPath;
    if (!notes.refusedPath.isEmpty()) {
        const QString name = QFileInfo(notes.refusedPath).fileName();
        const QString lead = main ? QStringLiteral("The scheme could not be opened: ")
                                  : QStringLiteral("Part of the scheme could not be read: ");
        return lead + (notes.refusedTooLarge ? QStringLiteral("%1 is too large to be a scheme file.").arg(name)
                                             : QStringLiteral("%1 is not a file.").arg(name));
    }
    if (notes.recordDamaged)
        return QStringLiteral("Part of the scheme could not be read: %1 is damaged.")
            .arg(QFileInfo(notes.recordPath).fileName());
    return QString();
}

void LoadSchemeFiles(const QString &mainPath, const QString &recordPath, const QString &piePath,
                     RecordCounting counting, LoadNotes *notes)
{
    LoadNotes scratch;
    LoadNotes &told = notes ? *notes : scratch;
    told.mainPath = mainPath;
    told.recordPath = recordPath;
    const auto refused = [&told](const FileRefused &e) {
        told.refusedPath = e.path;
        told.refusedTooLarge = e.kind == FileRefused::TooLarge;
    };

    // The set is read at once, so that another program's save cannot come
    // between its files; each failure is met at its own step below.
    QByteArray mainBytes, pieBytes;
    SchemeRecords records;
    std::exception_ptr mainFailure, recordFailure, pieFailure;
    bool recordPresent = false;
    qint64 recordSize = 0;
    ReadWholeSet(mainPath, {mainPath, recordPath, piePath}, [&] {
        mainFailure = recordFailure = pieFailure = nullptr;
        try {
            mainBytes = ReadWholeFile(mainPath);
        } catch (...) {
            mainFailure = std::current_exception();
        }
        const QFileInfo record(recordPath);
        recordPresent = record.exists();
        recordSize = record.size();
        try {
            if (counting == RecordCounting::RoundedRecords)
                ReadSharedSchemeRecords(recordPath, records);
            else
                ReadSchemeRecords(recordPath, records);
        } catch (...) {
            recordFailure = std::current_exception();
        }
        try {
            pieBytes = ReadWholeFile(piePath);
        } catch (...) {
            pieFailure = std::current_exception();
        }
    });

    // Step 3: the main file, before anything on the screen changes.
    QStringList items;
    int headingFlag = 0;
    try {
        if (mainFailure)
            std::rethrow_exception(mainFailure);
        items = DecodeMainItems(mainBytes);
        headingFlag = WholeItem(items[217]);
    } catch (const FileRefused &e) {
        refused(e);
        throw;
    }

    PlaceBoxes(items);                       // steps 4 to 6
    SchemeWindow &w = EnsureSchemeWindow();

    // Steps 7 to 12 take the record file apart: a failure there is damage,
    // when the file is there at all.
    told.recordDamaged = recordPresent && recordSize < qint64(SchemeRecordSize) * SchemeRecordCount;
    try {
        if (recordFailure)
            std::rethrow_exception(recordFailure);   // step 7
        RestoreLabels(w, records);               // step 8
        RestoreRectangles(w, records);           // step 9
        RestoreHeading(w, headingFlag, records); // step 10
        RestoreFormulas(records);                // step 11
        RestoreLegend(w, records);               // step 12
    } catch (const FileRefused &e) {
        refused(e);
        throw;
    } catch (...) {
        told.recordDamaged = recordPresent;
        throw;
    }
    BlankZeroBoxes(w);                       // step 13
    EnableSwitchToScheme();                  // step 14

    // Step 15: the pie file.
    try {
        if (pieFailure)
            std::rethrow_exception(pieFailure);
    } catch (const FileRefused &e) {
        refused(e);
        throw;
    }
    const auto percentages = DecodePieLine(pieBytes);
    for (int s = 1; s <= 9; ++s)
        vortex().setPercentage(s, TextOfValue(percentages[s - 1]));

    // Step 16: the pie, when it was shown.
    if (records[22].flag(RecField::Graph) && w.pic) {
        clsPie pie;
        for (int s = 1; s <= 9; ++s) {
            const QString text = vortex().percentage(s);
            if (ValueOfText(text) > 1)
                pie.AddSection(WholePercentage(text), PieSectionColors[s]);
        }
        pie.DrawPie(*w.pic, 70);
        w.pic->setVisible(true);
        w.pic->keepDrawing();
        if (!w.pic->saveBitmap(PathNoCase(ProductFolder(), SchemePieBitmapName)))
            throw VbError(75, "LoadSchemeFiles", "Path/File access error");
    }
}

namespace {

// Tells what the load met, once it has ended.
void TellLoadNotes(const LoadNotes &notes)
{
    const QString message = LoadNotesMessage(notes);
    if (!message.isEmpty())
        ui().message(message, QStringLiteral("Tallory"), MsgButtons::Ok);
}

}  // namespace

void OpenSavedScheme(const QString &entry)
{
    CloseScheme();
    if (entry.isEmpty()) {
        CloseStartPage();
        return;
    }
    LoadNotes notes;
    try {
        const SchemeFilePaths paths = SavedSchemePaths(entry);
        LoadSchemeFiles(paths.main, paths.record, paths.pie, RecordCounting::WholeRecords, &notes);
    } catch (const std::exception &) {
        // What was filled stays.
    }
    CloseStartPage();
    TellLoadNotes(notes);
}

void nxOpen()
{
    CloseScheme();
    FileRequest request;
    request.initialDir = QDir::currentPath();
    request.title = "Tallory - Open a shared scheme";
    request.filter = "(*.tdf)|*.tdf";
    request.fileName = QString();
    request.mustExist = true;
    const QString chosen = ui().openFile(QApplication::activeWindow(), request);
    if (chosen.isEmpty())
        return;
    // The chosen file's folder becomes the current folder for the next dialog.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    LoadNotes notes;
    try {
        const SchemeFilePaths paths = BesideMainPaths(chosen);
        LoadSchemeFiles(paths.main, paths.record, paths.pie, RecordCounting::RoundedRecords, &notes);
    } catch (const std::exception &) {
        TellLoadNotes(notes);
        return;  // what was filled stays
    }
    CloseStartPage();
    TellLoadNotes(notes);
}

void LoadSample(const QString &mainPath, const QString &recordPath)
{
    const QStringList items = DecodeMainItems(ReadWholeFile(mainPath));
    // Every item must be a number before any box is filled.
    for (int i = 1; i <= SchemeMainItemCount; ++i)
        ItemNumber(items[i]);
    const int headingFlag = WholeItem(items[217]);

    PlaceBoxes(items);
    SchemeWindow &w = EnsureSchemeWindow();

    SchemeRecords records;
    ReadSchemeRecords(recordPath, records);
    RestoreLabels(w, records);
    RestoreHeading(w, headingFlag, records);
    RestoreFormulas(records);
    BlankZeroBoxes(w);
}

bool OpenSample(const QString &stem)
{
    CloseScheme();
    try {
        // The record file is read from the folder where the main file was found.
        const QString main = ProgramFile(ProgramFileKind::Data, stem + ".Tdf");
        LoadSample(main, PathNoCase(QFileInfo(main).path(), stem + ".Tdf2"));
    } catch (const std::exception &) {
        ui().message("Invalid", "Tallory", MsgButtons::Ok);
        return false;
    }
    EnableSwitchToScheme();
    CloseStartPage();
    return true;
}
