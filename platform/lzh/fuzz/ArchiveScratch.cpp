/*
 * Sets up a scratch folder for one fuzz input at a time, and aborts the process when an extraction
 * breaks a property. prepare() must run before the extraction and checkAfter() after it, since the
 * check compares against the sentinel and the emptied destination that prepare() leaves. State
 * passes between the calls only through files on disk. The archives and the folder of made members
 * carry the "input." prefix, which is how checkAfter() tells them from stray output.
 */
#include "ArchiveScratch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "platform/testing/FuzzSupport.h"

namespace archivefuzz {

namespace {

const QByteArray kSentinel("outside the destination");

[[noreturn]] void fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "property failed: %s: %s\n", what, path.toUtf8().constData());
    std::abort();
}

// The scratch folder of this run alone: two runs at once (the tests and a long run by hand, or
// the LZH and the ZIP target) never see each other's files.
QString scratch() { return platform::testing::scratchFolder("archive-fuzz"); }

}  // namespace

// The name must begin with "input.", or checkAfter() takes the archive for a file the extraction
// wrote.
QString archivePath(const char* archiveName)
{
    return scratch() + QString::fromLatin1(archiveName);
}

QString destination() { return scratch() + QStringLiteral("dest/"); }

QString prepare(const char* archiveName, const unsigned char* data, size_t size)
{
    // Files left by the previous input would otherwise make a refused extraction look as if it had
    // written them.
    QDir(destination()).removeRecursively();
    QDir().mkpath(destination());
    QFile sentinel(scratch() + QStringLiteral("sentinel.txt"));
    if (sentinel.open(QIODevice::WriteOnly | QIODevice::Truncate)) sentinel.write(kSentinel);
    QFile f(archivePath(archiveName));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    return archivePath(archiveName);
}

void checkAfter(bool extracted)
{
    QFile sentinel(scratch() + QStringLiteral("sentinel.txt"));
    if (!sentinel.open(QIODevice::ReadOnly) || sentinel.readAll() != kSentinel)
        fail("a file beside the destination changed", sentinel.fileName());
    // Only the archive, the sentinel and the destination stand in the scratch folder.
    const QStringList expected{QStringLiteral("dest"), QStringLiteral("sentinel.txt")};
    for (const QString& name :
         QDir(scratch()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (expected.contains(name) || name.startsWith(QStringLiteral("input."))) continue;
        fail("an extraction wrote beside its destination", name);
    }
    // Hidden entries count too, so an unpacking folder left behind after a refusal also fails
    // here.
    if (!extracted && !QDir(destination())
                           .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                           .isEmpty())
        fail("a refused extraction left files in the destination", destination());
    QDirIterator it(destination(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink()) fail("an extraction made a link", info.filePath());
    }
}

// The bytes "ab", 0xFE, 0xFE, "cd" give memo.txt "ab", an empty sub/Book.mdb and photo.bin "cd".
// Empty input still gives one empty member, and parts after the fourth are dropped.
QList<Made> makeMembers(const unsigned char* data, size_t size)
{
    static const char* const kNames[] = {"memo.txt", "sub/Book.mdb", "photo.bin", "sub/deep/a"};
    const QString folder = scratch() + QStringLiteral("input.members/");
    QDir(folder).removeRecursively();
    QList<Made> out;
    const QByteArray all(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = all.split('\xFE');
    for (qsizetype i = 0; i < parts.size() && i < 4; ++i) {
        Made m{QString::fromLatin1(kNames[i]), folder + QString::fromLatin1(kNames[i]), parts[i]};
        QDir().mkpath(QFileInfo(m.sourcePath).path());
        QFile f(m.sourcePath);
        // A scratch file that cannot be written gives an empty list, which the caller can skip
        // instead of reporting a broken property.
        if (!f.open(QIODevice::WriteOnly) || f.write(m.bytes) != m.bytes.size()) return {};
        out << m;
    }
    return out;
}

// The folder must end in "/", as names are appended directly. Since the made names are distinct,
// an equal count plus every member found leaves no room for an extra file; folders are not
// counted.
void checkExtracted(const QList<Made>& members, const QString& folder)
{
    int files = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++files;
    }
    if (files != members.size()) fail("another number of members extracted", folder);
    for (const Made& m : members) {
        QFile f(folder + m.name);
        if (!f.open(QIODevice::ReadOnly)) fail("a member not extracted", m.name);
        const QByteArray got = f.readAll();
        if (got != m.bytes)
            fail("a member's bytes differ from those put in",
                 m.name +
                     QStringLiteral(" (%1 bytes, %2 put in)").arg(got.size()).arg(m.bytes.size()));
    }
}

}  // namespace archivefuzz
