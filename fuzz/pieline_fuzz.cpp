// The pie file's line of nine percentages. DecodePieLine may fail only with
// VbError 62 (fewer than nine numbers), 13 (one is not a number) or 6 (one
// lies beyond the range of a double).
#include "fuzzsupport.h"

#include "common/vberror.h"
#include "files/schemecodec.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    PrepareFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        DecodePieLine(FuzzBytes(data, size));
    } catch (const VbError &e) {
        if (e.number != 62 && e.number != 13 && e.number != 6) {
            std::fprintf(stderr, "DecodePieLine: unexpected error %d\n", e.number);
            std::abort();
        }
    }
    return 0;
}
