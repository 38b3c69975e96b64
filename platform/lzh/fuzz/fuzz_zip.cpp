// Fuzz target of the ZIP reader a restore uses for older versions' archives: any bytes as an
// archive, extracted. Properties: no file outside the destination changes; a refused archive
// leaves the destination empty; an extraction makes no link. An input whose first byte is 0 is no
// archive but members: the second byte says which are stored and which deflated, the rest is
// split into members of known bytes, which libzip packs as older versions did; extracted, the
// archive gives exactly those bytes.
#include <zip.h>

#include <QFile>
#include <cstdint>

#include "ArchiveScratch.h"
#include "platform/lzh/ZipArchive.h"
#include "platform/testing/FuzzSupport.h"

namespace {

void packedMembers(const uint8_t* data, size_t size)
{
    archivefuzz::prepare("input.zip", nullptr, 0);
    const uint8_t methods = size > 0 ? data[0] : 0;
    const QList<archivefuzz::Made> made =
        archivefuzz::makeMembers(data + (size > 0), size - (size > 0));
    if (made.isEmpty()) return;
    const QString archive = archivefuzz::archivePath("input.zip");
    QFile::remove(archive);
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) return;
    for (qsizetype i = 0; i < made.size(); ++i) {
        const QByteArray& bytes = made[i].bytes;
        zip_source_t* src = zip_source_buffer(za, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index =
            src ? zip_file_add(za, made[i].name.toLatin1().constData(), src, ZIP_FL_ENC_RAW) : -1;
        if (index < 0) {
            zip_source_free(src);
            zip_discard(za);
            return;
        }
        zip_set_file_compression(za, zip_uint64_t(index),
                                 (methods >> i) & 1 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(za) != 0) {
        zip_discard(za);
        return;
    }
    QString error;
    if (!platform::lzh::extractZip(archive, archivefuzz::destination(), &error))
        platform::testing::failProperty("the packed members not extracted", error);
    archivefuzz::checkAfter(true);
    archivefuzz::checkExtracted(made, archivefuzz::destination());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 1 && data[0] == 0) {
        packedMembers(data + 1, size - 1);
        return 0;
    }
    const QString archive = archivefuzz::prepare("input.zip", data, size);
    QString error;
    const bool extracted = platform::lzh::extractZip(archive, archivefuzz::destination(), &error);
    archivefuzz::checkAfter(extracted);
    return 0;
}
