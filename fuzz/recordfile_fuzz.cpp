// The record file, read both ways (whole records, and the shared open's
// rounded count), then every field of every record read as the readers read
// it. A file of more than 87 records fails with VbError 9; a field that is not
// a number fails with 13, one beyond its range with 6. Nothing else may fail.
#include "fuzzsupport.h"

#include "common/vberror.h"
#include "files/schemecodec.h"

#include <cstdio>
#include <cstdlib>

namespace {

QString g_path;

[[noreturn]] void Fail(const char *what, int number)
{
    std::fprintf(stderr, "%s: unexpected error %d\n", what, number);
    std::abort();
}

void ReadFields(const SchemeRecords &records)
{
    constexpr RecField numbers[] = {RecField::Left, RecField::Top, RecField::Width, RecField::Height,
                                    RecField::Border, RecField::BackColor, RecField::Align};
    constexpr RecField texts[] = {RecField::Text, RecField::Heading, RecField::Formula, RecField::Caption};
    constexpr RecField flags[] = {RecField::Visible, RecField::Graph, RecField::Bold};
    for (int r = 1; r <= SchemeRecordCount; ++r) {
        const SchemeRecord &record = records[r];
        if (record.bytes().size() != SchemeRecordSize)
            Fail("record size", int(record.bytes().size()));
        for (RecField f : texts)
            record.text(f);
        for (RecField f : flags)
            record.flag(f);
        // A field that is not a number fails the same way every time, and each
        // failure costs an exception: the record's first failure ends its numbers,
        // as it ends a reader.
        for (RecField f : numbers) {
            const QByteArray raw = record.raw(f);
            if (raw.count(' ') + raw.count('\0') == raw.size())
                continue;   // left blank by the writer
            try {
                record.number(f);
            } catch (const VbError &e) {
                if (e.number != 13 && e.number != 6)
                    Fail("number", e.number);
                break;
            }
            try {
                record.wholeNumber(f);   // a number beyond 16 bits overflows
            } catch (const VbError &e) {
                if (e.number != 6)
                    Fail("wholeNumber", e.number);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    PrepareFuzzProcess();
    g_path = FuzzHome() + "/work/Fuzz.tdf2";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WriteFuzzFile(g_path, FuzzBytes(data, size));
    for (bool rounded : {false, true}) {
        SchemeRecords records;
        try {
            if (rounded)
                ReadSharedSchemeRecords(g_path, records);
            else
                ReadSchemeRecords(g_path, records);
        } catch (const VbError &e) {
            if (e.number != 9)
                Fail("ReadSchemeRecords", e.number);
            continue;
        }
        ReadFields(records);
    }
    return 0;
}
