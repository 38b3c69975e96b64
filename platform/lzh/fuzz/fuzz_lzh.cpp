// Fuzz target of the LZH reader a restore uses: any bytes as an archive, listed and extracted.
// Properties: no file outside the destination changes; a refused archive leaves the destination
// empty; an extraction makes no link; every member extracted, packed again by the suite's own
// writer and extracted once more, gives the same bytes; an archive that extracts is listed with
// every header read here, in order (its methods); every member extracted with a plain name
// has the length and CRC-16 its header gives, read here (levels 0 to 2, extended headers
// walked by hand), and a stored member ("-lh0-") the very bytes that follow its header (the last
// member of a name counts; archives whose names differ only in letter case are left out). An input
// whose first byte is 0 (an archive's end mark, so no archive) is no archive but members: the
// second byte picks the header level, the rest is split into members of known bytes, which the
// suite's writer packs; listed, the archive gives their names and lengths, and extracted (through
// the library), their bytes.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ArchiveScratch.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/testing/FuzzSupport.h"

namespace {

quint32 le(const QByteArray& b, qint64 at, int n)
{
    quint32 v = 0;
    for (int k = n - 1; k >= 0; --k) v = v << 8 | uchar(b[at + k]);
    return v;
}

quint16 crc16(const QByteArray& bytes)
{
    quint16 crc = 0;
    for (char c : bytes) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

struct Header
{
    QByteArray method;
    qint64 length = 0;
    quint16 crc = 0;
    QByteArray stored;  // "-lh0-": the bytes after the header
};

// The members by path as the headers give them; false for an archive this reading leaves out.
bool referenceHeaders(const QByteArray& b, QMap<QString, Header>& out, QStringList& methods)
{
    QStringList lowered;
    qint64 at = 0;
    while (at < b.size() && uchar(b[at]) != 0) {
        if (b.size() - at < 26) return false;
        const int level = uchar(b[at + 20]);
        Header h;
        h.method = b.mid(at + 2, 5);
        const qint64 packed = le(b, at + 7, 4);
        h.length = le(b, at + 11, 4);
        QByteArray name, folder;
        qint64 data = 0, extended = 0, nextSize = 0, end = 0;
        if (level == 0 || level == 1) {
            const qint64 size = uchar(b[at]);
            const int nameLength = uchar(b[at + 21]);
            if (22 + nameLength + 2 > size + 2 || at + 2 + size > b.size()) return false;
            name = b.mid(at + 22, nameLength);
            h.crc = quint16(le(b, at + 22 + nameLength, 2));
            data = at + 2 + size;
            end = data + packed;
            if (level == 1) {
                if (size < 22 + nameLength + 3) return false;
                nextSize = le(b, at + size, 2);
                extended = data;
            }
        } else if (level == 2) {
            const qint64 size = le(b, at, 2);
            if (size < 26 || at + size > b.size()) return false;
            h.crc = quint16(le(b, at + 21, 2));
            nextSize = le(b, at + 24, 2);
            extended = at + 26;
            data = at + size;
            end = data + packed;
        } else {
            return false;
        }
        while (nextSize != 0) {
            if (nextSize < 3 || extended + nextSize > b.size()) return false;
            const int type = uchar(b[extended]);
            if (type == 0x01) name = b.mid(extended + 1, nextSize - 3);
            if (type == 0x02) folder = b.mid(extended + 1, nextSize - 3);
            const qint64 size = nextSize;
            nextSize = le(b, extended + size - 2, 2);
            extended += size;
            if (level == 1) data = extended;  // level 1 counts these in the packed size
        }
        if (end > b.size() || data > end) return false;
        if (h.method == "-lh0-") h.stored = b.mid(data, end - data);
        at = end;
        methods << QString::fromLatin1(h.method);
        if (h.method == "-lhd-") continue;
        if (!folder.isEmpty() && !folder.endsWith(char(0xFF))) folder.append(char(0xFF));
        QByteArray path = folder + name;
        path.replace(char(0xFF), '/');
        bool plain = !path.isEmpty();
        for (char c : path)
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '/');
        for (const QByteArray& part : path.split('/'))
            plain = plain && !part.isEmpty() && part != "." && part != "..";
        if (!plain) continue;
        const QString key = QString::fromLatin1(path);
        if (lowered.contains(key.toLower()) && !out.contains(key)) return false;
        lowered << key.toLower();
        out[key] = h;
    }
    return true;
}

// The members of an archive that extracted, against their headers: the listing has every header
// walked here, in order, and each member the bytes its header gives.
void checkAgainstHeaders(const uint8_t* data, size_t size,
                         const QList<platform::lzh::Entry>& listed)
{
    QMap<QString, Header> headers;
    QStringList methods;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!referenceHeaders(bytes, headers, methods)) return;
    QStringList listedMethods;
    for (const auto& e : listed) listedMethods << e.method;
    if (listedMethods != methods)
        platform::testing::failProperty(
            "an archive extracted, its headers listed otherwise",
            listedMethods.join(u' ') + QStringLiteral(" / ") + methods.join(u' '));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        QFile f(archivefuzz::destination() + it.key());
        if (!f.open(QIODevice::ReadOnly))
            platform::testing::failProperty("a member of the headers not extracted", it.key());
        const QByteArray got = f.readAll();
        if (got.size() != it->length || crc16(got) != it->crc)
            platform::testing::failProperty("a member's length or CRC otherwise than its header's",
                                            it.key());
        if (it->method == "-lh0-" && got != it->stored)
            platform::testing::failProperty("a stored member's bytes", it.key());
    }
}

void packedMembers(const uint8_t* data, size_t size)
{
    archivefuzz::prepare("input.lzh", nullptr, 0);
    const QList<archivefuzz::Made> made = archivefuzz::makeMembers(data, size);
    if (made.isEmpty()) return;
    QList<platform::lzh::Member> members;
    for (const auto& m : made) members.append({m.name, m.sourcePath});
    const QString archive = archivefuzz::archivePath("input.lzh");
    QString error;
    const auto level =
        size > 1 && data[1] % 2 ? platform::lzh::HeaderLevel::Two : platform::lzh::HeaderLevel::One;
    if (!platform::lzh::writeArchive(archive, members, &error, level))
        platform::testing::failProperty("members of known bytes not packed", error);
    QList<platform::lzh::Entry> entries;
    if (!platform::lzh::listArchive(archive, &entries, &error) || entries.size() != made.size())
        platform::testing::failProperty("the packed members not listed", error);
    for (qsizetype i = 0; i < made.size(); ++i)
        if (entries[i].path != made[i].name || entries[i].length != made[i].bytes.size())
            platform::testing::failProperty("a member listed otherwise", entries[i].path);
    if (!platform::lzh::extractArchive(archive, archivefuzz::destination(), &error))
        platform::testing::failProperty("the packed members not extracted", error);
    archivefuzz::checkAfter(true);
    archivefuzz::checkExtracted(made, archivefuzz::destination());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 2 && data[0] == 0) {
        packedMembers(data + 2, size - 2);
        return 0;
    }
    const QString archive = archivefuzz::prepare("input.lzh", data, size);
    QList<platform::lzh::Entry> entries;
    QString error;
    platform::lzh::listArchive(archive, &entries, &error);
    const bool extracted =
        platform::lzh::extractArchive(archive, archivefuzz::destination(), &error);
    archivefuzz::checkAfter(extracted);
    if (!extracted) return 0;
    checkAgainstHeaders(data, size, entries);
    // Written back and read again, the members keep their bytes.
    QList<platform::lzh::Member> members;
    QDirIterator it(archivefuzz::destination(), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        members.append({QDir(archivefuzz::destination()).relativeFilePath(path), path});
    }
    if (members.isEmpty()) return 0;
    const QString again = archivefuzz::archivePath("input.again.lzh");
    if (!platform::lzh::writeArchive(again, members, &error)) return 0;
    const QString second = archivefuzz::destination() + QStringLiteral(".second/");
    if (!platform::lzh::extractArchive(again, second, &error)) {
        std::fprintf(stderr, "property failed: our own archive does not extract: %s\n",
                     error.toUtf8().constData());
        std::abort();
    }
    for (const platform::lzh::Member& m : members) {
        QFile a(m.sourcePath), b(second + m.name);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) ||
            a.readAll() != b.readAll()) {
            std::fprintf(stderr, "property failed: a member read back otherwise: %s\n",
                         m.name.toUtf8().constData());
            std::abort();
        }
    }
    return 0;
}
