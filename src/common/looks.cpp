/*
 * Helpers that set a widget's look through its palette and font instead of a style sheet. Each one
 * reads the widget's current palette, changes a few roles and sets it back, so any role it does
 * not name keeps the value the widget had. Colours given as uint are turned into colours through
 * VbColor first.
 */
#include "common/looks.h"

#include "common/commandbutton.h"
#include "common/vbcolor.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

QFont PointFont(const QString &face, double points, bool bold, bool italic)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// ---------------------------------------------------------------- window set-up

void SetBackColour(QWidget *w, const QColor &colour)
{
    // Without auto-fill the Window role is not painted behind the widget, so the new back colour
    // would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

void SetTextColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    // Both roles are set, so plain widgets, which paint text in WindowText, and text-entry
    // widgets, which paint it in Text, take the same colour.
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

void SetListColours(QWidget *list, const QColor &back, const QColor &text)
{
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    list->setPalette(pal);
}

void SetTextAndBorderColour(CommandButton *command, const QColor &colour)
{
    SetTextColour(command, colour);
    command->setBorderStyle(1);
}

void SetUpWindow(QWidget *window, const QString &name, const QString &title, uint back)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    SetBackColour(window, VbColor(back));
}

void StyleStripButton(QAbstractButton *b, uint caption)
{
    b->setAutoFillBackground(true);
    b->setBackgroundRole(QPalette::Window);
    QPalette p = b->palette();
    // All three colour groups are set, so the strip keeps its colours when the window loses
    // activation or the button is disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, VbColor(VbDarkGrey));
        p.setColor(g, QPalette::Button, VbColor(VbDarkGrey));
        p.setColor(g, QPalette::WindowText, VbColor(caption));
        p.setColor(g, QPalette::Base, VbColor(VbWhite));
        p.setColor(g, QPalette::Text, VbColor(VbBlack));
    }
    b->setPalette(p);
    b->setFont(PointFont(QStringLiteral("Arial"), 8.25));
}
