// The metafile reader.
#include <cstdint>

#include "postcardprint/images/PictureReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    postcardprint::WmfData out;
    if (postcardprint::parseWmf(bytes, out) && out.headerBlock.size() != 24) __builtin_trap();
    return 0;
}
