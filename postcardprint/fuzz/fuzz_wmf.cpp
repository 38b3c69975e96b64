// The metafile reader. Properties: the head block is the file's placeable header (22 bytes
// after its key, else zeros) and two zero bytes; the metafile bits are the bytes after it, as
// many as the metafile header's size in 16-bit words says.
#include <cstdint>

#include "PictureChecks.h"
#include "postcardprint/images/PictureReaders.h"

using namespace picturefuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    postcardprint::WmfData out;
    if (!postcardprint::parseWmf(bytes, out)) return 0;
    const bool placeable = bytes.size() >= 4 && le32(bytes, 0) == 0x9AC6CDD7u;
    const qsizetype start = placeable ? 22 : 0;
    const QByteArray head = placeable ? bytes.left(22) + QByteArray(2, '\0') : QByteArray(24, '\0');
    if (out.headerBlock != head) fail("the head block", out.headerBlock.size(), head.size());
    if (bytes.size() < start + 10)
        fail("a metafile shorter than its header", bytes.size(), start + 18);
    const int type = le16(bytes, start);
    if (type != 1 && type != 2) fail("a metafile of another type", type, 1);
    const qint64 words = le32(bytes, start + 6);
    if (out.bits != bytes.mid(start, words * 2))
        fail("the metafile bits", out.bits.size(), words * 2);
    return 0;
}
