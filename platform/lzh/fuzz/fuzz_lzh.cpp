// Fuzz target of the LZH reader a restore uses: any bytes as an archive, listed and extracted.
// Properties: no file outside the destination changes; a refused archive leaves the destination
// empty; an extraction makes no link; every member extracted, packed again by the suite's own
// writer and extracted once more, gives the same bytes. An input whose first byte is 0 (an
// archive's end mark, so no archive) is no archive but members: the second byte picks the header
// level, the rest is split into members of known bytes, which the suite's writer packs; listed,
// the archive gives their names and lengths, and extracted (through the library), their bytes.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ArchiveScratch.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/testing/FuzzSupport.h"

namespace {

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
