// Fuzz target of the ZIP reader a restore uses for older versions' archives: any bytes as an
// archive, extracted. Properties: no file outside the destination changes; a refused archive
// leaves the destination empty; an extraction makes no link.
#include <cstdint>

#include "ArchiveScratch.h"
#include "platform/lzh/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString archive = archivefuzz::prepare("input.zip", data, size);
    QString error;
    const bool extracted = platform::lzh::extractZip(archive, archivefuzz::destination(), &error);
    archivefuzz::checkAfter(extracted);
    return 0;
}
