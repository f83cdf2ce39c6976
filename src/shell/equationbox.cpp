#include "shell/equationbox.h"

#include "common/interaction.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "formula/formulastore.h"
#include "surface/twipwidgets.h"

namespace {

class EquationBoxFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_forwarding)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        if (!box)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            EquationBoxEnter(box);
            return true;
        }
        const QString text = key->text();
        const QString upper = text.toUpper();
        if (text.isEmpty() || upper == text)
            return false;
        // Hand the key on converted, so that editing and undo behave as for any key.
        QKeyEvent converted(key->type(), key->key(), key->modifiers(), upper, key->isAutoRepeat(), key->count());
        m_forwarding = true;
        QCoreApplication::sendEvent(box, &converted);
        m_forwarding = false;
        return true;
    }

private:
    bool m_forwarding = false;
};

} // namespace

void InstallEquationBoxKeyStep(QLineEdit *box)
{
    if (box)
        box->installEventFilter(new EquationBoxFilter(box));
}

void EquationBoxEnter(QLineEdit *box)
{
    // What the evaluations left in the box, shown or not yet.
    const auto *scratchBox = dynamic_cast<const EquationBoxEdit *>(box);
    const QString typed = scratchBox ? scratchBox->scratch() : box->text();
    try {
        box->setText(EvalFormula(typed));
    } catch (...) {
        // The evaluator ran out of room for this text.
        ui().message("Invalid Entry:   " + typed, "Tallory");
        box->setText(QString());
    }
}
