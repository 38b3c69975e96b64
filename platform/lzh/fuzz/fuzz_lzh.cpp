// Fuzz target of the LZH reader a restore uses: any bytes as an archive, listed and extracted.
// Properties: no file outside the destination changes; a refused archive leaves the destination
// empty; an extraction makes no link; every member extracted, packed again by the suite's own
// writer and extracted once more, gives the same bytes.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ArchiveScratch.h"
#include "platform/lzh/LzhArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
