// The PNG reader, from the start of the bytes as a file and as a stored stream.
#include <cstdint>

#include "postcardprint/images/PictureReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype consumed = 0;
    if (auto dib = postcardprint::decodePng(bytes, 0, &consumed)) {
        if (consumed <= 0 || consumed > bytes.size()) __builtin_trap();
        dib->fileImage();
    }
    return 0;
}
