/*
 * Builds the scheme window's popup menus and connects the answer and label popups to the boxes
 * they act on. Every item gets its name as its objectName, so that code finding items by name,
 * such as FindItem in labelbox.cpp, can locate them. buildMenus must run before WireBoxMenus,
 * because the wiring reads the items it stores and also needs the answer boxes A[1..12] to exist.
 */
#include "surface/menus.h"

#include "surface/answerbox.h"
#include "surface/labelbox.h"
#include "surface/schemewindow.h"

#include <QAction>

#include <QMenu>

QAction *AddMenuItem(QMenu *menu, const char *name, const char *caption, bool enabled)
{
    // The caption is read as UTF-8, and the item is enabled unless the caller passes false.
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    a->setEnabled(enabled);
    return a;
}

static QAction *AddSeparator(QMenu *menu, const char *name)
{
    // Separators are named too, so they can be found by name like any other item.
    QAction *a = menu->addSeparator();
    a->setObjectName(QString::fromUtf8(name));
    return a;
}

static QMenu *AddSubmenu(QMenu *menu, const char *name, const char *caption)
{
    QMenu *sub = menu->addMenu(QString::fromUtf8(caption));
    sub->setObjectName(QString::fromUtf8(name));
    // The submenu's action carries the name as well, because FindItem walks actions and so can
    // reach "mnuJust" only through the action.
    sub->menuAction()->setObjectName(QString::fromUtf8(name));
    return sub;
}

LabelMenuItems BuildLabelMenu(QWidget *parent)
{
    LabelMenuItems m;
    m.menu = new QMenu(QStringLiteral("Labels"), parent);
    m.menu->setObjectName(QStringLiteral("mnuLabels"));
    m.just = AddSubmenu(m.menu, "mnuJust", "Justification");
    // The three justification items start disabled; openPopup enables the two that differ from the
    // label's current justification.
    m.left = AddMenuItem(m.just, "mnuLeft", "Left", false);
    m.center = AddMenuItem(m.just, "mnuCenter", "Center", false);
    m.right = AddMenuItem(m.just, "mnuRight", "Right", false);
    m.border = AddMenuItem(m.menu, "mnuBorder", "Border");
    m.bold = AddMenuItem(m.menu, "mnuBold", "Font Bold");
    m.graphical = AddMenuItem(m.menu, "mnuGraphical", "Graphical");
    // Checkable here, so Qt flips each mark when the item is chosen and the handlers read the new
    // state.
    for (QAction *a : {m.border, m.bold, m.graphical})
        a->setCheckable(true);
    return m;
}

void SchemeWindow::buildMenus()
{
    mnuPopup = new QMenu(QStringLiteral("Popup"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuCI = AddMenuItem(mnuPopup, "mnuCI", "Clear All Inputs");
    mnuCA = AddMenuItem(mnuPopup, "mnuCA", "Clear All Answers");
    mnuUnAns = AddMenuItem(mnuPopup, "mnuUnAns", "Unselect Answers");
    // "Undo Box" starts disabled.
    mnuRemove = AddMenuItem(mnuPopup, "mnuRemove", "Undo Box", false);

    mnuOperate = new QMenu(QStringLiteral("Operate"), this);
    mnuOperate->setObjectName(QStringLiteral("mnuOperate"));
    mnuAdd = AddMenuItem(mnuOperate, "mnuAdd", "Sum of Selection");
    mnuMultiply = AddMenuItem(mnuOperate, "mnuMultiply", "Multiply Selection");
    mnuAverage = AddMenuItem(mnuOperate, "mnuAverage", "Average of Selection");
    AddSeparator(mnuOperate, "mnu5Space");
    mnuSquare = AddMenuItem(mnuOperate, "mnuSquare", "Square Root of Selection");
    mnuSquared = AddMenuItem(mnuOperate, "mnuSquared", "Square of Selection");
    mnuCoszz = AddSubmenu(mnuOperate, "mnuCoszz", "Cosine Operations");
    mnuCos = AddMenuItem(mnuCoszz, "mnuCos", "Cosine");
    mnuICos = AddMenuItem(mnuCoszz, "mnuICos", "Inverse Cosine");
    mnuSinzz = AddSubmenu(mnuOperate, "mnuSinzz", "Sine Operations");
    mnuSin = AddMenuItem(mnuSinzz, "mnuSin", "Sine");
    mnuISin = AddMenuItem(mnuSinzz, "mnuISin", "Inverse Sine");
    mnuTanzz = AddSubmenu(mnuOperate, "mnuTanzz", "Tangent Operations");
    mnuTan = AddMenuItem(mnuTanzz, "mnuTan", "Tangent");
    mnuITan = AddMenuItem(mnuTanzz, "mnuITan", "Inverse Tangent");
    AddSeparator(mnuOperate, "mnu1Space");
    mnuAddPrev = AddMenuItem(mnuOperate, "mnuAddPrev", "Add to Previous");
    mnuSubPrev = AddMenuItem(mnuOperate, "mnuSubPrev", "Subtract from Previous");
    mnuMultPrev = AddMenuItem(mnuOperate, "mnuMultPrev", "Multiply to Previous");
    mnuDivPrev = AddMenuItem(mnuOperate, "mnuDivPrev", "Divide from Previous");
    AddSeparator(mnuOperate, "mnu2Space");
    mnuGroup = AddMenuItem(mnuOperate, "mnuGroup", "Grouping Box");

    const LabelMenuItems labels = BuildLabelMenu(this);
    mnuLabels = labels.menu;
    mnuJust = labels.just;
    mnuLeft = labels.left;
    mnuCenter = labels.center;
    mnuRight = labels.right;
    mnuBorder = labels.border;
    mnuBold = labels.bold;
    mnuGraphical = labels.graphical;

    // Slots 1..12 of the per-box arrays are filled, one popup for each answer box.
    for (int n = 1; n <= 12; ++n) {
        QMenu *m = new QMenu(QStringLiteral("A%1Digits").arg(n), this);
        m->setObjectName(QStringLiteral("mnuA%1Digits").arg(n));
        // Box 9 alone gets "mnu92d"; every other box follows "mnu<n>d2", so box 3 has "mnu3d2",
        // "mnu3d4", "mnuA3re" and "mnuA3Lock".
        const QByteArray d2 = n == 9 ? QByteArray("mnu92d") : QStringLiteral("mnu%1d2").arg(n).toUtf8();
        const QByteArray d4 = QStringLiteral("mnu%1d4").arg(n).toUtf8();
        const QByteArray re = QStringLiteral("mnuA%1re").arg(n).toUtf8();
        const QByteArray lock = QStringLiteral("mnuA%1Lock").arg(n).toUtf8();
        // AddMenuItem copies the name at once, so the temporary byte arrays only need to live
        // until this call returns.
        mnuD2[n] = AddMenuItem(m, d2.constData(), "2 Decimal Places");
        mnuD4[n] = AddMenuItem(m, d4.constData(), "4 Decimal Places");
        mnuRe[n] = AddMenuItem(m, re.constData(), "Re-Calculate");
        mnuLock[n] = AddMenuItem(m, lock.constData(), "Formula Data");
        mnuDigits[n] = m;
    }
}

void WireBoxMenus(SchemeWindow &w)
{
    for (int n = 1; n <= 12; ++n) {
        AnswerBox *box = w.A[n];
        // Each answer box is the connection's context, so its four connections end when that box
        // is destroyed.
        QObject::connect(w.mnuD2[n], &QAction::triggered, box, [box] { box->roundTo(2); });
        QObject::connect(w.mnuD4[n], &QAction::triggered, box, [box] { box->roundTo(4); });
        QObject::connect(w.mnuRe[n], &QAction::triggered, box, [box] { box->reCalculate(); });
        QObject::connect(w.mnuLock[n], &QAction::triggered, box, [box] { box->formulaData(); });
    }
    // The label popup is wired last, through the function in labelbox.cpp.
    WireLabelMenu(&w, w.mnuLabels);
}
