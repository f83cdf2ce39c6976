#include "common/numberfield.h"

#include "common/numbers.h"

#include <QLineEdit>
#include <QValidator>


namespace {

// A validator is the one hook of QLineEdit that every way of entering text
// passes through (keys, input methods, paste, drop, setText).
class LatinDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const QString kept = TypedNumberText(input);
        if (kept != input) {
            // A digit outside the first plane takes two units and becomes one.
            pos = int(TypedNumberText(input.left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
};

}  // namespace

void TakeLatinDigits(QLineEdit *field) { field->setValidator(new LatinDigitsValidator(field)); }
