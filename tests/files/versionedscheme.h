#pragma once
// A scheme whose every file tells which version it is, for the tests that cut
// saves short or run two savers at once: version v puts v into input box 2,
// 10 v into input box 3, "Version v" into label 1, "Heading v" into the
// heading, the formula "I2 * v" and the pie percentage v.
#include "formula/formulastore.h"
#include "surface/inputbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QString>

inline void FillVersion(SchemeWindow &w, int v)
{
    w.T[2]->setText(QString::number(v));
    w.T[2]->setVisibleBox(true);
    w.T[3]->setText(QString::number(10 * v));
    w.T[3]->setVisibleBox(true);
    w.L[1]->setText(QStringLiteral("Version %1").arg(v));
    w.L[1]->setLeft(1000);
    w.L[1]->setVisibleBox(true);
    w.Check2->setChecked(true);
    w.Text4->setText(QStringLiteral("Heading %1").arg(v));
    vortex().setFormula(1, QStringLiteral("I2 * %1").arg(v));
    vortex().setPercentage(1, QString::number(v));
}
