/*
 * Builds the pieces that the formula tools' borderless dialogs and key filters share. These are
 * the window flags and the centred fixed-size placement, the title strip with its drag and close
 * picture, and the upper-casing of typed characters. SetUpFormulaDialog runs SetUpWindow and then
 * PlaceFormulaDialog; AddDialogTitle adds the strip to a dialog that has already been set up.
 */
#include "equation/assistantdialog.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "formula/formulastore.h"
#include "surface/icons.h"
#include "surface/schemewindow.h"
#include "common/looks.h"
#include "common/commands.h"
#include "common/dragging.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

Qt::WindowFlags FormulaDialogFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

void PlaceFormulaDialog(QWidget *window, float widthTwips, float heightTwips)
{
    window->setWindowFlags(FormulaDialogFlags());
    // Shown without activation, so a formula dialog that appears on its own leaves the keyboard
    // with the window beneath it.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    const int w = TwipsToPixels(widthTwips);
    const int h = TwipsToPixels(heightTwips);
    // The area used when there is no primary screen.
    QRect screen(0, 0, 1024, 768);
    if (QScreen *s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry();
    window->setFixedSize(w, h);
    // Centres in whole pixels: a 5175-twip dialog is 345 px wide, so in an available area 1920 px
    // wide starting at x 0, its left edge is (1920 - 345) / 2 = 787.
    window->move(screen.x() + (screen.width() - w) / 2, screen.y() + (screen.height() - h) / 2);
}

void SetUpFormulaDialog(QWidget *window, const QString &name, const QString &title, uint back,
                        float widthTwips, float heightTwips)
{
    SetUpWindow(window, name, title, back);
    PlaceFormulaDialog(window, widthTwips, heightTwips);
}

TwipCommand *ClosePicture(QWidget *parent, const QString &name, float left, float top)
{
    // A 300-twip square, 20 pixels on each side.
    auto *image = new TwipCommand(name, QString(), left, top, 300, 300, parent);
    ShowSurfaceIcon(image, QStringLiteral("close"), TwipsToPixels(300), TwipsToPixels(300));
    image->setToolTip(QStringLiteral("Close dialog"));
    image->setCursor(Qt::PointingHandCursor);
    image->setHoverFrame(true);
    return image;
}

DialogTitle AddDialogTitle(QWidget *dialog, const QString &barName, const QString &captionName,
                           const QString &caption, float width, float closeLeft)
{
    DialogTitle title;
    title.bar = DialogLabel(dialog, barName, QString(), 0, 0, width, 495, VbWhite);
    title.bar->setBackColor(VbDarkGrey);
    title.caption = DialogLabel(dialog, captionName, caption, 240, 120, 4200, 255, VbWhite, QStringLiteral("Arial"),
                                9.75, true);
    // Only the bar is added as a drag strip.
    title.drag = new TitleDrag(dialog, dialog);
    title.drag->addStrip(title.bar);
    title.close = ClosePicture(dialog, QStringLiteral("Image2"), closeLeft, 100);
    return title;
}

QChar UpperKey(QChar c)
{
    const QString up = QString(c).toUpper();
    // Where the upper case is more than one character, the typed character is kept.
    return up.size() == 1 ? up.at(0) : c;
}

bool AssignFormula(int n, const QString &formula)
{
    EnsureSchemeWindow();
    // Stored before evaluating, so a throw leaves the formula stored.
    vortex().setFormula(n, formula);
    try {
        EvaluateAnswerFormula(n, formula);
    } catch (...) {
        return false;
    }
    return true;
}

bool IsEnterKey(const QKeyEvent *key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

bool IsDroppedFormulaKey(QChar c) { return QStringLiteral(",!@#$%&=\\").contains(c); }

bool TypeInUpperCase(QLineEdit *edit, QKeyEvent *key, bool (*refused)(QChar upper))
{
    const QString text = key->text();
    // Keys whose text is not exactly one character go on unchanged.
    if (text.size() != 1)
        return false;
    const QChar c = UpperKey(text.at(0));
    if (refused(c))
        return true;
    // Already upper case, or without case like digits and operators: the original key goes on.
    if (c == text.at(0))
        return false;
    // A copy with the upper-case text but the same key code, modifiers and repeat state is sent
    // straight to edit, and the original is swallowed, so typing "a" enters "A".
    QKeyEvent converted(key->type(), key->key(), key->modifiers(), QString(c), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(edit, &converted);
    return true;
}
