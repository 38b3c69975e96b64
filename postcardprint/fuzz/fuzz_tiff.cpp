// The TIFF reader.
#include <cstdint>

#include "postcardprint/images/PictureReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto dib = postcardprint::decodeTiff(bytes)) dib->fileImage();
    return 0;
}
