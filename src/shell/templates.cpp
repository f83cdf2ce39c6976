/*
 * Lays out a new scheme window from one start-page template. The open scheme is closed and a fresh
 * one opened. Each template box is found by its kind letter and number, shown and placed. The
 * count fields are set one above the template's counts, and the start page is closed.
 */
#include "shell/templates.h"

#include "shell/mainwindow.h"
#include "shell/startpage.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

#include "surface/schemewindow.h"

void SchemeTemplates(int image)
{
    const SchemeTemplate *t = FindSchemeTemplate(image);
    if (!t)
        return;
    if (frmCustom())
        CloseSchemeWindow();
    OpenSchemeWindow();
    SchemeWindow *w = frmCustom();
    if (!w)
        return;
    for (const TemplateBox &b : t->boxes) {
        const QString name = QString(QChar(b.kind)) + QString::number(b.number);
        SchemeBox *box = AsSchemeBox(w->findChild<QWidget *>(name));
        if (!box)
            continue;
        box->setVisibleBox(true);
        box->setTop(float(b.top));
        box->setLeft(float(b.left));
    }
    w->Text1->setText(QString::number(t->inputs + 1));
    w->Text3[0]->setText(QString::number(t->labels + 1));
    w->Text2->setText(QString::number(t->answers + 1));
    for (int n = 1; n <= t->answers; ++n)
        w->Option[n]->setVisible(true);
    SetSchemeExists(true);
    CloseStartPage();
}
