// EvalFormula on any text. The one failure it may pass on is
// EvalCapacityError; anything else that leaves it, or any memory or undefined
// behaviour fault inside it, is a finding.
#include "fuzzsupport.h"

#include "formula/evaluator.h"
#include "formula/formulastore.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    PrepareFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzBytes(data, size));
    try {
        EvalFormula(text);
    } catch (const EvalCapacityError &) {
        // The text does not fit the evaluator's tables: callers abandon their command.
    }
    return 0;
}
