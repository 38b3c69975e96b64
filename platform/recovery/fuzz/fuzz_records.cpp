// The recovery record reader over any bytes. The first byte picks the kind of record (a stage
// list, an undo set, a commit list, a restore list); the rest is the record. It is parsed, and
// read from a file of a sandbox folder as a caller reads it. Whatever it takes must name only
// plain files of that folder (or, for a kind that takes paths, clean absolute paths), must
// encode and parse back to the same entries, and reading must leave every file of the sandbox,
// inside the folder and outside it, as it was.
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdint>
#include <cstdlib>

#include "platform/recovery/RecoveryRecord.h"
#include "platform/testing/FuzzSupport.h"

namespace rec = platform::recovery;

namespace {

const std::vector<rec::Shape>& shapesOf(uint8_t pick)
{
    static const std::vector<rec::Shape> kinds[4] = {
        {{"0", 2}, {"1", 2}},
        {{"list", 1}, {"far", 1, true}},
        {{"prepare", 0}, {"commit", 0}, {"file", 1}, {"far", 1, true}},
        {{"rename", 2}},
    };
    return kinds[pick % 4];
}

QString sandbox()
{
    static const QString root = [] {
        // A folder of this run alone: a second run at once would write its records into the
        // same file between this run's write and read.
        QString base = platform::testing::scratchFolder("recovery-fuzz");
        base.chop(1);
        QDir().mkpath(base + QStringLiteral("/data/.stage-x"));
        QDir().mkpath(base + QStringLiteral("/outside"));
        for (const char* f : {"data/Card.mdb", "data/kept-Card.mdb", "outside/victim.txt",
                              "data/.stage-x/Card.mdb"}) {
            QFile file(base + u'/' + QLatin1String(f));
            if (file.open(QIODevice::WriteOnly)) file.write(f);
        }
        QFile::link(base + QStringLiteral("/outside/victim.txt"),
                    base + QStringLiteral("/data/link.mdb"));
        return base + u'/';
    }();
    return root;
}

QMap<QString, QByteArray> treeOf(const QString& root, const QString& skip)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == skip) continue;
        const QFileInfo info(path);
        struct stat st
        {
        };
        ::lstat(QFile::encodeName(path).constData(), &st);
        QByteArray v = QByteArray::number(st.st_mode) + ' ' + QByteArray::number(st.st_ino);
        if (info.isSymLink()) {
            v += QFile::encodeName(info.symLinkTarget());
        } else if (info.isFile()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) v += f.readAll();
        }
        tree[path] = v;
    }
    return tree;
}

void checkTaken(const rec::ReadResult& r, const std::vector<rec::Shape>& shapes,
                const QString& folder)
{
    for (const rec::Entry& e : r.record) {
        const rec::Shape* shape = nullptr;
        for (const rec::Shape& s : shapes)
            if (s.kind == e.kind) shape = &s;
        if (!shape) abort();
        for (const QString& n : e.names) {
            if (shape->paths) {
                if (!rec::isCleanPath(n) || QDir::cleanPath(n) != n) abort();
                continue;
            }
            if (!rec::isPlainName(n)) abort();
            // A caller's path: the folder and the name; it must stay a child of the folder.
            const QString path = QDir::cleanPath(folder + n);
            if (!path.startsWith(folder) || path.mid(folder.size()).contains(u'/')) abort();
            (void)rec::kindOf(folder, n);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const std::vector<rec::Shape>& shapes = shapesOf(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString root = sandbox();
    const QString folder = root + QStringLiteral("data/");

    const rec::ReadResult parsed = rec::parse(bytes, shapes);
    checkTaken(parsed, shapes, folder);
    if (parsed.ok()) {
        QString why;
        const QByteArray again = rec::encode(parsed.record, &why);
        if (again != bytes) abort();  // a record read whole is written back the same
        if (rec::parse(again, shapes).record != parsed.record) abort();
    } else if (parsed.status != rec::Status::Missing && parsed.badLine < 0) {
        abort();
    }

    const QString record = folder + QStringLiteral(".stage-x/swap.lst");
    {
        QFile f(record);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        f.write(bytes);
    }
    const auto before = treeOf(root, record);
    const rec::ReadResult read = rec::read(record, shapes);
    if (read.status != parsed.status || read.record != parsed.record) abort();
    checkTaken(read, shapes, folder);
    if (read.ok() && (data[0] & 0xf0) == 0x10) {
        // Written again through the shared writer (for a few inputs: it waits for the disk),
        // the record reads the same.
        if (!rec::write(record, read.record) || rec::read(record, shapes).record != read.record)
            abort();
    }
    if (treeOf(root, record) != before) abort();
    return 0;
}
