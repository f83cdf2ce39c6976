#include "graph/opendata.h"

#include "common/interaction.h"
#include "common/keylist.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/vberror.h"
#include "common/commands.h"
#include "common/dragging.h"
#include "common/looks.h"
#include "common/pixeldraw.h"
#include "common/twipgeometry.h"
#include "common/windowutil.h"
#include "files/schemeset.h"
#include "graph/graphform.h"
#include "surface/twipwidgets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<GraphOpenDialog> openDialog;

constexpr float DialogWidth = 4455, DialogHeight = 3855;

}  // namespace

GraphOpenDialog::GraphOpenDialog(QWidget *parent)
    : ModelessDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    SetUpWindow(this, QStringLiteral("frmGROpen"), QStringLiteral("Open Data"), PaleGrey);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setMouseTracking(true);
    resize(TwipsToPixels(DialogWidth), TwipsToPixels(DialogHeight));

    Label3 = new TwipLabel(QStringLiteral("Label3"), QStringLiteral("Open Graph Data"), 0, 0, DialogWidth, 495, this);
    // The caption stands off the strip's left edge by an indent, not by blanks.
    Label3->setIndent(8);
    Label3->setBackColor(VbDarkGrey);
    Label3->setForeColor(VbWhite);
    Label3->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    drag = new TitleDrag(Label3);

    Label1 = new TwipLabel(QStringLiteral("Label1"), QStringLiteral("Open graph data from a scheme you previously saved."),
                           240, 645, 3975, 435, this);
    Label1->setFontSpec(QStringLiteral("Arial"), 8.25);
    Label1->setWordWrap(true);

    File1 = new KeyList(this);
    File1->setObjectName(QStringLiteral("File1"));
    TwipRect{240, 1200, 2775, 2415}.apply(File1);
    File1->setAccessibleName(Label1->text());  // the line above names the list for screen readers
    connect(File1, &QListWidget::itemClicked, this, [this] { Image2->setEnabled(true); });
    // An entry chosen with the keys counts as clicked; the list taking the focus
    // marks its first entry without choosing it, and enables nothing.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!File1->selectedItems().isEmpty())
            Image2->setEnabled(true);
    });

    auto image = [this](const QString &name, const char *kind, const QString &tip, float top) {
        auto *img = new TwipCommand(name, QString(), 3360, top, 645, 645, this);
        img->setBackColor(VbDarkGrey);
        ShowPicture(img, [k = QString::fromLatin1(kind)](qreal ratio) {
            return GraphToolIcon(k, TwipsToPixels(645), ratio);
        });
        img->setAlignment(Qt::AlignCenter);
        img->setToolTip(tip);
        img->setCursor(Qt::PointingHandCursor);
        img->setHoverFrame(true);
        return img;
    };
    Image2 = image(QStringLiteral("Image2"), "open", QStringLiteral("Open Data"), 1320);
    Image2->setEnabled(false);
    Image8 = image(QStringLiteral("Image8"), "close", QStringLiteral("Close Dialog"), 2400);
    connect(Image2, &TwipCommand::clicked, this, &GraphOpenDialog::openData);
    connect(Image8, &TwipCommand::clicked, this, [] { CloseGraphOpenDialog(); });
    connect(Label1, &TwipLabel::mouseMoved, this, &GraphOpenDialog::bareHover);

    fillList();
}

void GraphOpenDialog::reject() { CloseGraphOpenDialog(); }

GraphOpenDialog::~GraphOpenDialog()
{
    if (openDialog == this)
        openDialog = nullptr;
}

void GraphOpenDialog::fillList()
{
    File1->clear();
    // A save cut short (its mark lies beside the main file) is finished before
    // its marker is listed.
    CompleteUnfinishedSaves(ProductFolder());
    QDir dir(ResourceFolder());
    // The pattern matches in any letter case; hidden files stay out, as in a file list.
    const QStringList names = dir.entryList({QStringLiteral("*.Grf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    File1->addItems(names);
}

void GraphOpenDialog::bareHover()
{
    Image2->setBorderStyle(0);
    Image8->setBorderStyle(0);
}

void GraphOpenDialog::mouseMoveEvent(QMouseEvent *event)
{
    bareHover();
    QWidget::mouseMoveEvent(event);
}

void GraphOpenDialog::failure()
{
    CloseGraphOpenDialog();
    UnloadGraphForm();
    ui().message(QStringLiteral("No data in file."), QStringLiteral("Tallory Help"));
    ShowGraphForm();
}

void GraphOpenDialog::openData()
{
    QListWidgetItem *item = File1->currentItem();
    if (!item || !item->isSelected()) {
        failure();
        return;
    }
    try {
        // Only the extension changes: Budget.Grf gives Budget.Tdf2.
        const QString marker = item->text();
        const QString stem = QFileInfo(marker).completeBaseName();
        const QString recordPath = PathNoCase(ResourceFolder(), stem + QStringLiteral(".Tdf2"));

        UnloadGraphForm();

        // Opening the record file creates a missing one, empty.
        if (!QFileInfo::exists(recordPath)) {
            QFile create(recordPath);
            if (!create.open(QIODevice::WriteOnly))
                throw VbError(75, QStringLiteral("frmGROpen"), QStringLiteral("Path/File access error"));
        }
        ReadSchemeRecords(recordPath, Records);

        // The first write loads the graph form afresh; its restored rows are overwritten.
        GraphForm &form = LoadGraphForm();
        for (int k = 1; k <= 9; ++k) {
            form.NameBox[k]->setText(Records[33 + 2 * k].text(RecField::Caption));
            form.DataBox[k]->setText(Records[34 + 2 * k].text(RecField::Caption));
        }
        CloseGraphOpenDialog();
    } catch (const std::exception &) {
        failure();
    }
}

// ---------------------------------------------------------------- lifecycle

GraphOpenDialog *frmGROpen() { return openDialog.data(); }

GraphOpenDialog &ShowGraphOpenDialog()
{
    if (!openDialog) {
        openDialog = new GraphOpenDialog;
        // Centred on the screen; the topmost placement keeps its place and size.
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            openDialog->move(area.center() - QPoint(openDialog->width() / 2, openDialog->height() / 2));
        }
    }
    ShowActive(openDialog);
    return *openDialog;
}

void CloseGraphOpenDialog()
{
    if (GraphOpenDialog *dialog = openDialog.data()) {
        openDialog = nullptr;
        dialog->close();
    }
}
