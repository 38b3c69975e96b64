// Fuzz target of the ZIP reader a restore uses for older versions' archives: any bytes as an
// archive, extracted. Properties: no file outside the destination changes; a refused archive
// leaves the destination empty; an extraction makes no link. An input whose first byte is 0 is no
// archive but members: the second byte says which are stored and which deflated, the rest is
// split into members of known bytes, which libzip packs as older versions did; extracted, the
// archive gives exactly those bytes. And an archive extracted from any bytes holds, for every
// member with a plain name, the bytes a reading written here gives: its central directory entry
// and local header walked by hand, stored members as they stand, deflated ones inflated by zlib
// (the last member of a name counts; archives whose names differ only in letter case, or whose
// entries do not match their local headers, are left to the other properties).
#include <zip.h>
#include <zlib.h>

#include <QFile>
#include <QMap>
#include <QtEndian>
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

quint32 le32(const QByteArray& b, qint64 at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, qint64 at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

QByteArray inflateRaw(const QByteArray& in, qint64 expected, bool* ok)
{
    QByteArray out(qsizetype(expected), '\0');
    z_stream z{};
    *ok = inflateInit2(&z, -15) == Z_OK;
    if (!*ok) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int r = inflate(&z, Z_FINISH);
    *ok = (r == Z_STREAM_END || (r == Z_BUF_ERROR && z.avail_out == 0)) &&
          z.total_out == uLong(expected);
    inflateEnd(&z);
    return out;
}

// The members' bytes by name as the archive's own structures give them; false when the archive
// is one the reading here does not cover.
bool referenceMembers(const QByteArray& b, QMap<QString, QByteArray>& out)
{
    qint64 end = -1;
    for (qint64 at = b.size() - 22; at >= 0 && at >= b.size() - 22 - 65535; --at)
        if (le32(b, at) == 0x06054b50u) {
            end = at;
            break;
        }
    if (end < 0) return false;
    const int count = le16(b, end + 10);
    qint64 at = le32(b, end + 16);
    QStringList lowered;
    for (int i = 0; i < count; ++i) {
        if (at < 0 || at + 46 > b.size() || le32(b, at) != 0x02014b50u) return false;
        const int method = le16(b, at + 10), flags = le16(b, at + 8);
        const qint64 packed = le32(b, at + 20), unpacked = le32(b, at + 24);
        const int nameLength = le16(b, at + 28);
        const qint64 local = le32(b, at + 42);
        const QByteArray name = b.mid(at + 46, nameLength);
        at += 46 + nameLength + le16(b, at + 30) + le16(b, at + 32);
        if (packed == 0xFFFFFFFF || unpacked == 0xFFFFFFFF || local == 0xFFFFFFFF || (flags & 1))
            return false;
        if (local + 30 > b.size() || le32(b, local) != 0x04034b50u ||
            b.mid(local + 30, le16(b, local + 26)) != name)
            return false;
        const qint64 data = local + 30 + le16(b, local + 26) + le16(b, local + 28);
        if (data + packed > b.size()) return false;
        bool plain = !name.isEmpty() && !name.endsWith('/');
        for (char c : name)
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '/');
        for (const QByteArray& part : name.split('/'))
            plain = plain && !part.isEmpty() && part != "." && part != "..";
        if (!plain) continue;  // folders, and names the safe-path rules have their say on
        const QString key = QString::fromLatin1(name);
        if (lowered.contains(key.toLower()) && !out.contains(key)) return false;
        lowered << key.toLower();
        if (method == 0) {
            if (packed != unpacked) return false;
            out[key] = b.mid(data, packed);
        } else if (method == 8) {
            // Deflate gives at most 1032 bytes for one: a member declaring more is no deflate
            // stream of these bytes, and its declared size is never allocated here.
            if (unpacked > packed * 1032 + 64) return false;
            bool ok = false;
            const QByteArray bytes = inflateRaw(b.mid(data, packed), unpacked, &ok);
            if (!ok) return false;
            out[key] = bytes;
        } else {
            return false;
        }
    }
    return true;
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
    QMap<QString, QByteArray> members;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!extracted || !referenceMembers(bytes, members)) return 0;
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        QFile f(archivefuzz::destination() + it.key());
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != it.value())
            platform::testing::failProperty("a member extracted otherwise than its bytes",
                                            it.key());
    }
    return 0;
}
