// The recovery record reader over any bytes. The first byte picks the kind of record (a stage
// list, an undo set, a commit list, a restore list); the rest is the record. It is parsed, and
// read from a file of a sandbox folder as a caller reads it. Whatever it takes must name only
// plain files of that folder (or, for a kind that takes paths, clean absolute paths), must
// encode and parse back to the same entries, and reading must leave every file of the sandbox,
// inside the folder and outside it, as it was. And what the reader answers (its status, the line
// it stopped at, every entry it took) is that of a reading written here from the record's rules:
// one entry a LF-ended line, UTF-8 without NUL, its fields split at tabs, a kind of 1 to 32
// letters, digits, '-' or '_' that the caller knows, then that kind's number of names, each a
// plain name of at most 255 bytes (no '/', no control character, not "." or "..") or, for a kind
// of paths, a clean absolute path of at most 4096 characters made of such names.
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringDecoder>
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

// A name of the folder as the record's rules have it, apart from the reader's own check.
bool referenceName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.toUtf8().size() > 255) return false;
    for (const QChar c : name)
        if (c == u'/' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

bool referencePath(const QString& path)
{
    if (path.size() > 4096 || !path.startsWith(u'/')) return false;
    for (const QString& level : path.sliced(1).split(u'/'))
        if (!referenceName(level)) return false;
    return true;
}

bool referenceKind(const QString& kind)
{
    if (kind.size() < 1 || kind.size() > 32) return false;
    for (const QChar c : kind)
        if (!(c.isDigit() && c.unicode() < 0x80) && !(c.unicode() < 0x80 && c.isLetter()) &&
            c != u'-' && c != u'_')
            return false;
    return true;
}

// The record read by its rules: each line in order until the first that breaks one.
rec::ReadResult referenceRead(const QByteArray& bytes, const std::vector<rec::Shape>& shapes)
{
    rec::ReadResult want;
    want.status = rec::Status::Ok;
    const bool cut = !bytes.isEmpty() && !bytes.endsWith('\n');
    QList<QByteArray> lines = bytes.split('\n');
    if (!cut) lines.removeLast();
    for (int i = 0; i < int(lines.size()); ++i) {
        const bool cutHere = cut && i == int(lines.size()) - 1;
        const rec::Status unreadable = cutHere ? rec::Status::CutShort : rec::Status::Damaged;
        const auto stop = [&](rec::Status status) {
            want.status = status;
            want.badLine = i;
            return want;
        };
        if (lines[i].isEmpty()) return stop(unreadable);
        if (lines[i].contains('\0')) return stop(rec::Status::Refused);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(lines[i]);
        if (utf8.hasError()) return stop(unreadable);
        QStringList fields = text.split(u'\t');
        rec::Entry e;
        e.kind = fields.takeFirst();
        e.names = fields;
        const rec::Shape* shape = nullptr;
        for (const rec::Shape& s : shapes)
            if (s.kind == e.kind) shape = &s;
        if (!referenceKind(e.kind) || !shape) return stop(unreadable);
        for (const QString& n : std::as_const(e.names))
            if (!(shape->paths ? referencePath(n) : referenceName(n)))
                return stop(rec::Status::Refused);
        if (shape->names < 0 ? e.names.isEmpty() : e.names.size() != shape->names)
            return stop(unreadable);
        if (cutHere) return stop(rec::Status::CutShort);
        want.record.push_back(e);
    }
    return want;
}

void checkAgainstReference(const rec::ReadResult& got, const QByteArray& bytes,
                           const std::vector<rec::Shape>& shapes)
{
    const rec::ReadResult want = referenceRead(bytes, shapes);
    if (got.status != want.status || (!want.ok() && got.badLine != want.badLine))
        platform::testing::failProperty("a record read otherwise than its rules say",
                                        QStringLiteral("status %1 at line %2, not %3 at line %4")
                                            .arg(int(got.status))
                                            .arg(got.badLine)
                                            .arg(int(want.status))
                                            .arg(want.badLine));
    if (got.record != want.record)
        platform::testing::failProperty("a record's entries otherwise than its lines");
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
    checkAgainstReference(parsed, bytes, shapes);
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
