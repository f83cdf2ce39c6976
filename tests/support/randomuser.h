/*
 * step() draws one target from targets(), a point inside it from anyPoint() and a roll of 0 to 99
 * that picks the act, and it notes each act before doing it, so lastSteps() also shows the act
 * that crashed or failed. All chance comes from the public rng, whose default seed repeats the
 * same run unless the caller seeds it. The caller sets main; while it is null no window is spared
 * from closing and no resize happens.
 */
#pragma once
// A user acting at random on every shown, enabled control of every shown
// window: clicks, double and right clicks, keys and typed texts, hovering,
// mouse drags, closing windows other than the main one, resizing the main one,
// and waiting. It keeps its last steps, to tell what led to a failure.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <iterator>
#include <random>

class RandomUser {
public:
    // leftOut: objectNames of controls never acted on.
    explicit RandomUser(QStringList leftOut = {}) : leftOut(std::move(leftOut)) {}

    std::mt19937 rng;
    QPointer<QWidget> main;   // never closed; resized now and then

    // True about once in oneIn calls; oneIn must be above zero.
    bool chance(unsigned oneIn) { return rng() % oneIn == 0; }

    // Every shown, enabled control of every shown window, and the windows.
    QList<QWidget *> targets() const
    {
        QList<QWidget *> out;
        // Each shown window comes first, followed by its shown, enabled descendants at any depth;
        // isVisible() is false below a hidden ancestor, and leftOut is checked on controls only,
        // never on the windows themselves.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            out << top;
            for (QWidget *w : top->findChildren<QWidget *>())
                if (w->isVisible() && w->isEnabled() && !leftOut.contains(w->objectName()))
                    out << w;
        }
        return out;
    }

    QWidget *anyTarget()
    {
        const QList<QWidget *> all = targets();
        // An empty list gives null, and step() then does nothing.
        return all.isEmpty() ? nullptr : all.at(int(rng() % all.size()));
    }

    QPoint anyPoint(const QWidget *w)
    {
        // std::max keeps a zero-sized widget from a modulo by zero, so it gets (0, 0); a widget
        // 100 wide gets an x from 0 to 99.
        return QPoint(int(rng() % std::max(1, w->width())), int(rng() % std::max(1, w->height())));
    }

    static QString describe(const QWidget *w)
    {
        QString path;
        // Builds the path from the outermost parent down, with the class name for an unnamed
        // object: an unnamed QDialog holding a button named ok gives /QDialog/ok.
        for (const QObject *o = w; o; o = o->parent())
            path.prepend("/" + (o->objectName().isEmpty() ? QString(o->metaObject()->className()) : o->objectName()));
        return path;
    }

    void note(const QString &step)
    {
        last.push_back(step);
        // Only the 12 newest steps stay; the 13th drops the oldest.
        if (last.size() > 12)
            last.pop_front();
    }

    // Steps "click /a" and "wait 20 ms" come out as the first, a newline, two spaces and the
    // second.
    QString lastSteps() const { return QStringList(last.begin(), last.end()).join("\n  "); }

    // One random act.
    void step()
    {
        // Held by QPointer because an act can close or delete the widget before the step ends.
        QPointer<QWidget> w = anyTarget();
        if (!w)
            return;
        const QPoint at = anyPoint(w);
        // The roll splits into bands of 30 clicks, 8 double clicks, 8 right clicks, 14 keys or
        // characters, 8 typed texts, 10 hovers, 12 drags, 3 closes, 5 resizes and 2 waits.
        const unsigned what = rng() % 100;
        static const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete,
                                   Qt::Key_Tab,    Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,
                                   Qt::Key_Home,   Qt::Key_End,   Qt::Key_F1,     Qt::Key_Space,     Qt::Key_PageDown};
        static const char typed[] = "0123456789.,+-*/^()=E TAILSVX%$#'\"\\ab";
        if (what < 30) {
            note("click " + describe(w));
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
        } else if (what < 38) {
            note("double click " + describe(w));
            QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        } else if (what < 46) {
            note("right click " + describe(w));
            QTest::mouseClick(w, Qt::RightButton, {}, at);
        } else if (what < 60) {
            // Keys go to the widget holding the focus, as a keyboard's would, and to the drawn
            // target only when nothing has the focus.
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
            if (rng() % 2) {
                const int key = keys[rng() % std::size(keys)];
                note(QString("key %1 into ").arg(key, 0, 16) + describe(to));
                // Shift is added one time in five.
                QTest::keyClick(to, Qt::Key(key), rng() % 5 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                // sizeof typed - 1 leaves out the string's terminating zero.
                const char c = typed[rng() % (sizeof typed - 1)];
                note(QString("type '%1' into ").arg(c) + describe(to));
                QTest::keyClick(to, c);
            }
        } else if (what < 68) {
            QList<QLineEdit *> boxes;
            for (QWidget *t : targets())
                if (auto *e = qobject_cast<QLineEdit *>(t))
                    boxes << e;
            // With no line edit shown the step ends without a note.
            if (boxes.isEmpty())
                return;
            QLineEdit *box = boxes.at(int(rng() % boxes.size()));
            QString text;
            // n runs from 0 to 11; at 0 the box still gets the focus and an empty text.
            for (unsigned n = rng() % 12; n > 0; --n)
                text += QChar(typed[rng() % (sizeof typed - 1)]);
            note("type \"" + text + "\" into " + describe(box));
            box->setFocus();
            QTest::keyClicks(box, text);
        } else if (what < 78) {
            note("hover " + describe(w));
            QTest::mouseMove(w, at);
        } else if (what < 90) {
            // Press, move past the drag distance, release: where the control
            // starts a drag, the test's drag runner takes it from there.
            note("drag from " + describe(w));
            // The end lies 3 pixels past the drag distance across and 2 down, so the move always
            // counts as a drag start.
            const QPoint to = at + QPoint(QApplication::startDragDistance() + 3, 2);
            QTest::mousePress(w, Qt::LeftButton, {}, at);
            // The press may already have closed or deleted w; the QPointer then reads null and the
            // rest is skipped.
            if (w)
                QTest::mouseMove(w, to);
            if (w)
                QTest::mouseRelease(w, Qt::LeftButton, {}, to);
        } else if (what < 93) {
            QWidget *top = w->window();
            // A draw on the main window or one of its controls does nothing and notes nothing.
            if (top != main) {
                note("close " + describe(top));
                top->close();
            }
        } else if (what < 98) {
            if (main) {
                // Width from 200 to 1599, height from 150 to 1049.
                const QSize size(200 + int(rng() % 1400), 150 + int(rng() % 900));
                note(QString("resize the main window to %1 x %2").arg(size.width()).arg(size.height()));
                main->resize(size);
            }
        } else {
            // 10 to 209 ms, with events processed meanwhile.
            const int ms = 10 + int(rng() % 200);
            note(QString("wait %1 ms").arg(ms));
            QTest::qWait(ms);
        }
    }

private:
    // Matched by objectName alone, so an empty string here would spare every unnamed control.
    QStringList leftOut;
    std::deque<QString> last;
};
