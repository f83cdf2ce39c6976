#include "shell/printing.h"

#include "common/interaction.h"
#include "common/qtprintdevice.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "shell/framestate.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <algorithm>
#include <stdexcept>

#include "formula/formulastore.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"
#include "surface/twipwidgets.h"
#include "files/productfolders.h"
#include "graph/graphform.h"
#include "common/commands.h"

namespace {

// A print that cannot go on, with the reason the user is told.
struct PrintFailure : std::runtime_error {
    explicit PrintFailure(const QString &reason) : std::runtime_error("print failed"), reason(reason) {}
    QString reason;
};

// The user's cancel in the printer dialog: ends the command without a word.
struct PrintCancelled {};

QString Quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

SchemeWindow *ActiveScheme(QWidget *active)
{
    SchemeWindow *scheme = frmCustom();
    return scheme && active == scheme ? scheme : nullptr;
}

// Header label of answer k (1..12), and where it stands in its three columns of four.
struct HeaderPlace {
    int label;
    float left, top;
};
constexpr HeaderPlace HeaderPlaces[13] = {
    {},
    {0, 120, 30},   {1, 120, 225},   {2, 120, 420},   {7, 120, 600},
    {11, 3240, 30}, {10, 3240, 240}, {3, 3240, 425},  {8, 3240, 600},
    {4, 6360, 30},  {5, 6360, 225},  {6, 6360, 425},  {9, 6360, 600},
};

// "A1 ", "A10 ": the answer's name and a blank; answer 9 takes two, so that it
// lines up with "A10" in the same column.
QString HeaderName(int k) { return QStringLiteral("A%1").arg(k) + (k == 9 ? QStringLiteral("  ") : QStringLiteral(" ")); }

QList<QWidget *> SchemeTools(SchemeWindow &w)
{
    QList<QWidget *> list = {w.tools, w.Image1, w.Image2, w.Image3, w.Image4, w.Image5, w.Image6,
                             w.Label2, w.Check1, w.Check2, w.Check3, w.cross};
    for (int n = 1; n <= 10; ++n)
        list << w.Picture[n];
    list.removeAll(nullptr);
    return list;
}

GraphForm *ActiveGraph(QWidget *active)
{
    GraphForm *graph = graphForm();
    return graph && active == graph ? graph : nullptr;
}

QString BitmapPath(const char *name)
{
    return PathNoCase(ProductFolder(), QString::fromLatin1(name));
}

// A printer that would not take the job; no name: there was no printer at all.
QString NotStartedOn(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("Printing could not start: there is no printer to print on. "
                                           "Set up a printer, or print to a file.")
                          : QStringLiteral("Printing could not start on %1. "
                                           "Check that the printer is ready, or choose another one.")
                                .arg(Quoted(name));
}

// One page: the window as it shows at its screen size (a pixel is 15 twips,
// 1/96 inch), shrunk when it does not fit the page. Rendered straight onto a
// printer, a widget goes through one page-sized pixmap; recorded into a picture
// first, it reaches the printer as lines, fills and real text.
void PrintWindowImage(PrintDevice &printer, QWidget *window)
{
    QPicture drawing;
    {
        QPainter recorder;
        if (!recorder.begin(&drawing))
            throw PrintFailure(QStringLiteral("The window could not be drawn for printing."));
        window->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        recorder.end();
    }
    // The picture's fonts take their size from the device they are played on;
    // played at the picture's own resolution they keep the screen's proportions.
    // The output is drawing, so the printer's resolution sets no sharpness.
    printer.setResolution(drawing.logicalDpiY());
    QPainter painter;
    if (!painter.begin(printer.paintDevice()))
        throw PrintFailure(NotStartedOn(printer.name()));
    const QRect page = printer.paintRectPixels();
    const QSize size = window->size();
    double scale = printer.resolution() / 96.0;
    if (size.width() > 0 && size.height() > 0)
        scale = std::min({scale, page.width() / double(size.width()), page.height() / double(size.height())});
    painter.scale(scale, scale);
    painter.setClipRect(QRect(QPoint(), size));
    painter.drawPicture(0, 0, drawing);
    if (!painter.end())
        throw PrintFailure(
            QStringLiteral("Printing on %1 stopped before the page was finished.").arg(Quoted(printer.name())));
    // A print server that refuses the job (or has gone) leaves the painter none the wiser.
    if (!printer.jobAccepted())
        throw PrintFailure(NotStartedOn(printer.name()));
}

}  // namespace

QWidget *ActiveChildWindow()
{
    QMdiArea *mdi = Frame().mdiArea;
    if (!mdi)
        return nullptr;
    QMdiSubWindow *sub = mdi->activeSubWindow();
    if (!sub)
        sub = mdi->currentSubWindow();
    if (!sub) {
        // No window has been activated (the frame itself inactive): the one in front.
        const QList<QMdiSubWindow *> stack = mdi->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.crbegin(); it != stack.crend() && !sub; ++it)
            if ((*it)->isVisible())
                sub = *it;
    }
    return sub ? sub->widget() : nullptr;
}

void GraphCommand()
{
    ShowGraphForm();
    SetGraphExists(true);
}

void FillPrintHeader()
{
    SchemeWindow *w = frmCustom();
    if (!w)
        return;
    for (int k = 1; k <= 12; ++k) {
        const HeaderPlace &place = HeaderPlaces[k];
        TwipLabel *label = w->Label26[place.label];
        if (!label)
            continue;
        label->place(place.left, place.top, 3015, 210);
        label->setFontSpec(QStringLiteral("Arial Narrow"), 8.25);
        label->setTransparent(true);
        const QString formula = VortexExists() ? vortex().formula(k) : QString();
        label->setText(formula.size() < 3 ? HeaderName(k) + QStringLiteral("- No Formula")
                                          : HeaderName(k) + QStringLiteral("= ") + formula);
    }
    if (TwipLabel *name = w->Label26[12]) {
        name->place(9600, 0, 855, 210);
        name->setFontSpec(QStringLiteral("Arial Narrow"), 8.25);
        name->setTransparent(true);
        if (name->text().isEmpty())
            name->setText(QStringLiteral("Tallory"));
    }
}

void RestoreTools()
{
    QWidget *active = ActiveChildWindow();
    if (SchemeWindow *w = ActiveScheme(active)) {
        if (w->Picture11)
            w->Picture11->hide();
        for (QWidget *tool : SchemeTools(*w))
            tool->show();
        const bool building = w->Check3 && w->Check3->isChecked();
        for (int n = 8; n <= 10; ++n)
            if (w->Picture[n])
                w->Picture[n]->setVisible(building);
    }
    if (GraphForm *graph = ActiveGraph(active))
        graph->showPrintTools();
    Q_UNUSED(active);
}

namespace {

// The job's title: the heading of the scheme or graph printed, where it is
// shown (a hidden heading still holds the placeholder "Heading"), else "Tallory".
QString PrintTitle(QWidget *active)
{
    QWidget *heading = nullptr;
    if (SchemeWindow *w = ActiveScheme(active))
        heading = w->Text4;
    else if (GraphForm *graph = ActiveGraph(active))
        heading = graph->TextH4;
    const auto *line = qobject_cast<QLineEdit *>(heading);
    if (line && !line->isHidden() && !line->text().trimmed().isEmpty())
        return line->text().trimmed();
    return QStringLiteral("Tallory");
}

}  // namespace

void PrintCommand(PrintDevice &printer, const std::function<void(int copy)> &jobEnded)
{
    QString failure;
    try {
        // Watched: the window may close while the printer dialog is open.
        const QPointer<QWidget> active = ActiveChildWindow();
        if (GraphForm *graph = ActiveGraph(active))
            graph->hidePrintTools();
        if (SchemeWindow *w = ActiveScheme(active)) {
            FillPrintHeader();
            if (w->Picture11) {
                w->Picture11->show();
                w->Picture11->raise();
                const QWidget *main = Frame().window;
                const double mainWidth = main ? PixelsToTwips(main->width()) : w->widthTwips();
                w->Picture11->setWidth_(float(mainWidth - 300));
            }
            for (QWidget *tool : SchemeTools(*w))
                tool->hide();
        }
        auto reload = [](PixelPicture *pic, const char *name) {
            const QString path = BitmapPath(name);
            if (pic && !pic->loadBitmap(path))
                throw PrintFailure(QStringLiteral("The pie picture %1 could not be read, so nothing was printed.")
                                       .arg(Quoted(QDir::toNativeSeparators(path))));
        };
        if (GraphExists())
            if (GraphForm *graph = graphForm())
                reload(graph->pic, GraphPieBitmapName);
        if (SchemeExists())
            if (SchemeWindow *w = frmCustom())
                reload(w->pic, SchemePieBitmapName);
        // Print queues and PDF viewers show it; the printer dialog proposes it as a file name.
        printer.setDocName(PrintTitle(active));
        const PrinterChoice choice = ui().choosePrinter(Frame().window, &printer);
        if (!choice.accepted)
            throw PrintCancelled();
        // The copies are counted here, one job each; the copy count is a 16-bit number.
        if (choice.copies > 32767)
            throw PrintFailure(QStringLiteral("Tallory prints at most 32767 copies at a time."));
        printer.setCopyCount(1);
        for (int copy = 1; copy <= choice.copies; ++copy) {
            if (!active)
                throw PrintFailure(QStringLiteral("There is no window to print."));
            printer.setLandscape();
            PrintWindowImage(printer, active);
            if (jobEnded)
                jobEnded(copy);
        }
    } catch (const PrintCancelled &) {
    } catch (const PrintFailure &e) {
        // What was printed stays printed.
        failure = e.reason;
    } catch (const std::exception &e) {
        failure = QStringLiteral("Printing stopped: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    RestoreTools();
    if (!failure.isEmpty())
        ui().message(failure, QStringLiteral("Tallory"), MsgButtons::Ok);
}

void PrintCommand()
{
    QtPrintDevice printer(QPrinter::HighResolution);
    PrintCommand(printer);
}
