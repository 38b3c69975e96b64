// The bitmap reader of stored pictures and BMP files.
#include <cstdint>

#include "postcardprint/images/CDib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto dib = postcardprint::CDib::fromFileImage(bytes)) {
        dib->fileImage();
        dib->toImage();
    }
    return 0;
}
