// The main file's line: split into its 219 items, each read as a number.
// DecodeMainItems may fail only with VbError 62 (too few items), ItemNumber
// only with VbError 13 (not a number) or 6 (beyond the range of a double).
#include "fuzzsupport.h"

#include "common/vberror.h"
#include "files/schemecodec.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fail(const char *what, int number)
{
    std::fprintf(stderr, "%s: unexpected error %d\n", what, number);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    PrepareFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList items;
    try {
        items = DecodeMainItems(FuzzBytes(data, size));
    } catch (const VbError &e) {
        if (e.number != 62)
            Fail("DecodeMainItems", e.number);
        return 0;
    }
    if (items.size() <= SchemeMainItemCount) {
        std::fprintf(stderr, "DecodeMainItems gave %lld items\n", static_cast<long long>(items.size()));
        std::abort();
    }
    for (int i = 1; i <= SchemeMainItemCount; ++i) {
        try {
            ItemNumber(items[i]);
        } catch (const VbError &e) {
            if (e.number != 13 && e.number != 6)
                Fail("ItemNumber", e.number);
        }
    }
    return 0;
}
