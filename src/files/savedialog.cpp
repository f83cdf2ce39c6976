/*
 * Builds and runs the Save Scheme dialog. TheDialog holds at most one instance in a QPointer.
 * ShowSaveDialog creates it and centres it when none is open, and closeEvent clears the pointer,
 * so every later show builds a fresh dialog and reads the list again. The constructor lays out the
 * labels, the name field, the list of *.Tdf files and two picture buttons, with sizes in twips.
 * Clicking an entry copies its name into the field. saveClick checks the name and the scheme's
 * boxes, then writes a new file set or overwrites the chosen entry; on any failure it closes,
 * shows a message and opens a fresh dialog.
 */
#include "files/savedialog.h"

#include "common/interaction.h"
#include "common/keylist.h"
#include "common/specialfolder.h"
#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/commands.h"
#include "common/dragging.h"
#include "common/looks.h"
#include "common/windowutil.h"
#include "files/dialogpictures.h"
#include "files/schemeset.h"
#include "files/schemewriter.h"
#include "surface/piepicture.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "surface/twipwidgets.h"

#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<SaveDialog> &TheDialog()
{
    // QPointer turns null by itself once the dialog is deleted, so a stale pointer is never handed
    // out.
    static QPointer<SaveDialog> dialog;
    return dialog;
}

// One-pixel border line in the save dialog's line colour, placed in pixels rather than twips.
QWidget *Frame(const QString &name, int x, int y, int w, int h, QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    SetBackColour(line, VbColor(SaveLineBlue));
    line->setGeometry(x, y, w, h);
    return line;
}

void SetFieldColour(QLineEdit *field, std::uint32_t colour)
{
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, VbColor(colour));
    field->setPalette(pal);
}

}  // namespace

SaveDialog::SaveDialog()
    : ModelessDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    SetUpWindow(this, "frmSave", "Save As", DialogBack);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(TwipsToPixels(4455), TwipsToPixels(4455));
    setMouseTracking(true);

    Label6 = new TwipLabel("Label6", QString(), 0, 0, 4455, 495, this);
    Label6->setTransparent(false);
    Label6->setBackColor(VbDarkGrey);
    Label6->setForeColor(VbLightGrey);
    Label3 = new TwipLabel("Label3", "Save Scheme", 120, 120, 1800, 285, this);
    Label3->setForeColor(VbWhite);
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label3->setFontSpec("Arial", 9.75, true);
    Label5 = new TwipLabel("Label5", QString(), 120, 600, 4215, 3255, this);
    Label5->setTransparent(false);
    Label5->setBackColor(VbWhite);
    Label5->setBorderStyle(1);
    Label1 = new TwipLabel("Label1", "Save As:", 360, 720, 900, 285, this);
    nameField = new QLineEdit(this);
    nameField->setObjectName("nameField");
    nameField->setGeometry(TwipsToPixels(1320), TwipsToPixels(720), TwipsToPixels(2655), TwipsToPixels(405));
    nameField->setText(Hint);
    SetFieldColour(nameField, VbGrey);
    // The filter turns a mouse press in the field into nameFieldClick, which clears the hint.
    nameField->installEventFilter(this);
    Label2 = new TwipLabel("Label2", "Click to overwrite", 360, 1320, 2400, 285, this);
    File1 = new KeyList(this);
    File1->setObjectName("File1");
    // Screen readers name each field by its caption (a list takes no buddy).
    Label1->setBuddy(nameField);
    File1->setAccessibleName(Label2->text());
    File1->setGeometry(TwipsToPixels(480), TwipsToPixels(1680), TwipsToPixels(3495), TwipsToPixels(1845));
    Image4 = DialogButton(this, "Image4", "Save", "Save Template", 2280, 3960);
    Image8 = DialogButton(this, "Image8", "Close", "Close Dialog", 3360, 3960);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(TwipsToPixels(3120), TwipsToPixels(4920), 60, 20);
    // Out of sight, it holds the focus when the dialog opens: a screen reader says the dialog's caption.
    Text1->setAccessibleName(Label3->text());
    // Left, right and bottom edges are outlined; the dark title strip Label6 forms the top. These
    // lines come after setFixedSize so that width() and height() are final.
    Frame("Line1", 0, 0, 1, height(), this);
    Frame("Line2", width() - 1, 0, 1, height(), this);
    Frame("Line3", 0, height() - 1, width(), 1, this);

    for (TwipCommand *image : {Image4, Image8}) {
        image->setHand(true);
        image->setHoverFrame(true);
    }
    connect(Image4, &TwipCommand::clicked, this, &SaveDialog::saveClick);
    connect(Image8, &TwipCommand::clicked, this, &QWidget::close);
    // Save is the default command: Enter anywhere in the dialog.
    setDefaultCommand([this] { saveClick(); });
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { entryClick(item->text()); });
    drag = new TitleDrag(Label6);

    // The list is read here only, but each close unloads the dialog, so each showing lists the
    // folder afresh.
    readList();
}

void SaveDialog::readList()
{
    File1->clear();
    try {
        // A save cut short is finished before its scheme is listed.
        CompleteUnfinishedSaves(ProductFolder());
        const QStringList entries = QDir(ProductFolder())
                                        .entryList({"*.Tdf"}, QDir::Files,
                                                   QDir::Name | QDir::IgnoreCase);
        File1->addItems(entries);
    } catch (const std::exception &) {
        // No folder: an empty list.
    }
}

void SaveDialog::nameFieldClick()
{
    // Any press clears the field, including a name already typed or picked from the list.
    nameField->clear();
    SetFieldColour(nameField, VbBlack);
}

void SaveDialog::entryClick(const QString &entry)
{
    // Finds the row with the same text and makes it current; if two rows match, the last one wins.
    for (int i = 0; i < File1->count(); ++i)
        if (File1->item(i)->text() == entry)
            File1->setCurrentRow(i);
    nameField->setText(entry);
}

void SaveDialog::failAndOfferAgain(const QString &message, const QString &title)
{
    // closeEvent clears TheDialog, so ShowSaveDialog builds a new dialog: the field shows the hint
    // again and whatever was typed is lost.
    close();
    ui().message(message, title, MsgButtons::Ok);
    ShowSaveDialog();
}

void SaveDialog::saveClick()
{
    const QString name = nameField->text();
    // The untouched hint and a name that would leave the folder count as no name.
    if (name.isEmpty() || name == Hint || !IsSafeSchemeName(name)) {
        // The default arguments give "Please select a file." with the title "Tallory Help".
        failAndOfferAgain();
        return;
    }
    // A number beyond what the files hold would fail every save: name its box
    // rather than blame the file name.
    if (const SchemeWindow *w = frmCustom()) {
        const QString box = UnwritableBox(*w);
        if (!box.isEmpty()) {
            failAndOfferAgain(QStringLiteral("The number in box %1 is too large to be saved. "
                                             "Please change it and save again.").arg(box),
                              QStringLiteral("Tallory"));
            return;
        }
    }
    try {
        SchemeWindow *w = frmCustom();
        if (w && w->pic)
            w->pic->keepDrawing();
        const QListWidgetItem *selected = File1->currentItem();
        // The current item counts only while it is selected; a deselected current row gives no
        // entry, so the name is saved as a new scheme.
        const QString entry = selected && selected->isSelected() ? selected->text() : QString();
        // Only the entry's exact text, as entryClick puts it into the field, overwrites. Typing
        // "Budget" while "Budget.Tdf" is selected takes the new-scheme path.
        if (name != entry) {
            const SchemeFilePaths paths = NewSchemePaths(name);
            SaveSchemeFiles(paths.main, paths.record, paths.pie,
                            Shared().GraphPending ? paths.marker : QString());
        } else {
            const SchemeFilePaths paths = SavedSchemePaths(entry);
            SaveSchemeFiles(paths.main, paths.record, paths.pie);
        }
    } catch (const SaveFailure &failure) {
        // The cause is named: a full disk, a folder or a name the system refuses,
        // another Tallory saving the same scheme.
        failAndOfferAgain(SaveFailureMessage(failure), QStringLiteral("Tallory"));
        return;
    } catch (const std::exception &) {
        failAndOfferAgain();
        return;
    }
    // Reached only after a successful save; each failure path has already closed and reopened the
    // dialog.
    close();
}

void SaveDialog::closeEvent(QCloseEvent *event)
{
    // Every closing unloads: the next showing starts afresh.
    if (TheDialog() == this)
        TheDialog().clear();
    ModelessDialog::closeEvent(event);
}

void SaveDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The bare background takes the hover frames off.
    Image4->setBorderStyle(0);
    Image8->setBorderStyle(0);
    // The event is passed on to QWidget after the frames are cleared.
    QWidget::mouseMoveEvent(event);
}

bool SaveDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == nameField && event->type() == QEvent::MouseButtonPress)
        nameFieldClick();
    // Returns the base result, so the press still reaches the field and places the cursor.
    return QWidget::eventFilter(watched, event);
}

void ShowSaveDialog()
{
    QPointer<SaveDialog> &dialog = TheDialog();
    QLineEdit *focus = nullptr;
    if (!dialog) {
        dialog = new SaveDialog;
        // With no primary screen the dialog stays where it was created.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            dialog->move(area.center() - dialog->rect().center());
        }
        // Loaded, it puts the focus into Text1; brought up again, it keeps its own.
        focus = dialog->Text1;
    }
    ShowActive(dialog, focus);
}

void CloseSaveDialog()
{
    // QPointer converts to a raw pointer that is null when no dialog is open, so this does nothing
    // then.
    if (SaveDialog *dialog = TheDialog())
        dialog->close();
}

SaveDialog *frmSave() { return TheDialog(); }
