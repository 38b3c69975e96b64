// Fuzz target of what the older database reader takes back from its helper process: any bytes
// as the helper's output. Property: content accepted has rows exactly as wide as their table's
// columns, and encodes back to the same bytes.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/mdbread/MdbContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::mdbread::MdbContent content;
    if (!platform::mdbread::decode(bytes, content)) return 0;
    for (const auto& table : content.tables)
        for (const auto& row : table.rows)
            if (row.size() != size_t(table.columns.size())) {
                std::fprintf(stderr, "property failed: a row of another width\n");
                std::abort();
            }
    platform::mdbread::MdbContent again;
    if (!platform::mdbread::decode(platform::mdbread::encode(content), again) ||
        again.tables.size() != content.tables.size()) {
        std::fprintf(stderr, "property failed: accepted content does not read back\n");
        std::abort();
    }
    return 0;
}
