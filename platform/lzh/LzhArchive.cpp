#include "platform/lzh/LzhArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>

extern "C" {
#include <lhasa.h>
}

#include "platform/lzh/Lh5Encoder.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace platform::lzh {
namespace {

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

QByteArray encodeName(const QString& name)
{
    // Older archives of the suite carry CP932 names; a name CP932 cannot hold keeps UTF-8.
    const QByteArray bytes = platform::text::toCp932(name);
    if (platform::text::fromCp932(bytes) == name) return bytes;
    return name.toUtf8();
}

QString decodeName(const char* raw)
{
    const QByteArray bytes(raw ? raw : "");
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes) return utf8;
    return platform::text::fromCp932(bytes);
}

bool plainRelative(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(u':'))
        return false;
    for (const QString& part : path.split(u'/', Qt::KeepEmptyParts)) {
        if (part.isEmpty() || part == u".." || part == u".") return false;
    }
    return true;
}

void putLe(QByteArray& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

uint32_t dosTime(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    if (!d.isValid() || d.year() < 1980) return (1u << 21) | (1u << 16);
    return (uint32_t(d.year() - 1980) << 25) | (uint32_t(d.month()) << 21) |
           (uint32_t(d.day()) << 16) | (uint32_t(h.hour()) << 11) | (uint32_t(h.minute()) << 5) |
           uint32_t(h.second() / 2);
}

struct ReaderDeleter
{
    void operator()(LHAReader* r) const { lha_reader_free(r); }
};
struct StreamDeleter
{
    void operator()(LHAInputStream* s) const { lha_input_stream_free(s); }
};

struct OpenArchive
{
    std::unique_ptr<LHAInputStream, StreamDeleter> stream;
    std::unique_ptr<LHAReader, ReaderDeleter> reader;
};

bool open(const QString& archivePath, OpenArchive& a, QString* error)
{
    const QString path = platform::paths::resolve(archivePath);
    if (!QFileInfo(path).isFile()) {
        setError(error, QStringLiteral("書庫ファイルがありません: ") + archivePath);
        return false;
    }
    QByteArray local = QFile::encodeName(path);
    a.stream.reset(lha_input_stream_from(local.data()));
    if (!a.stream) {
        setError(error, QStringLiteral("書庫ファイルを開けません: ") + archivePath);
        return false;
    }
    a.reader.reset(lha_reader_new(a.stream.get()));
    if (!a.reader) {
        setError(error, QStringLiteral("書庫ファイルを読めません: ") + archivePath);
        return false;
    }
    return true;
}

QString memberPath(const LHAFileHeader* h)
{
    QString path = decodeName(h->path);
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path + decodeName(h->filename);
}

}  // namespace

namespace {

// Level-1 header: size and checksum of what follows them, the method, the sizes, the time,
// attribute, level, name, the data's CRC, the system ("U", so readers keep the name's letter
// case) and no extended header.
bool levelOneHeader(QByteArray& out, const QByteArray& method, const QByteArray& name,
                    qint64 packedSize, const QByteArray& data, const QDateTime& modified)
{
    if (name.size() > 200) return false;
    QByteArray body;
    body.append(method);
    putLe(body, uint32_t(packedSize), 4);
    putLe(body, uint32_t(data.size()), 4);
    putLe(body, dosTime(modified), 4);
    body.append(char(0x20));
    body.append(char(1));
    body.append(char(name.size()));
    body.append(name);
    putLe(body, lzhCrc16(data), 2);
    body.append('U');
    putLe(body, 0, 2);
    uint8_t sum = 0;
    for (char c : body) sum = uint8_t(sum + uint8_t(c));
    out.append(char(body.size()));
    out.append(char(sum));
    out.append(body);
    return true;
}

// Level-2 header: the whole header's size first, Unix time, the data's CRC, then extended
// headers (header CRC, file name, folder with 0xFF between levels). A header whose size ends
// in a zero byte gets one byte of padding, because a zero first byte ends the archive.
bool levelTwoHeader(QByteArray& out, const QByteArray& method, const QByteArray& name,
                    qint64 packedSize, const QByteArray& data, const QDateTime& modified)
{
    const int slash = int(name.lastIndexOf('/'));
    const QByteArray file = slash < 0 ? name : name.mid(slash + 1);
    QByteArray folder;
    if (slash >= 0) {
        folder = name.left(slash + 1);
        folder.replace('/', char(0xFF));
    }
    QList<QByteArray> extended;
    extended.append(QByteArray(1, char(0x00)) + QByteArray(2, char(0)));  // header CRC
    extended.append(QByteArray(1, char(0x01)) + file);
    if (!folder.isEmpty()) extended.append(QByteArray(1, char(0x02)) + folder);
    QByteArray tail;
    for (const QByteArray& e : extended) {
        if (e.size() + 2 > 0xFFFF) return false;
        putLe(tail, uint32_t(e.size() + 2), 2);
        tail.append(e);
    }
    putLe(tail, 0, 2);
    QByteArray head;
    head.append(method);
    putLe(head, uint32_t(packedSize), 4);
    putLe(head, uint32_t(data.size()), 4);
    putLe(head, uint32_t(modified.isValid() ? modified.toSecsSinceEpoch() : 0), 4);
    head.append(char(0x20));
    head.append(char(2));
    putLe(head, lzhCrc16(data), 2);
    head.append('U');
    // The first extended header's size belongs to the fixed part; tail starts with it.
    qsizetype total = 2 + head.size() + tail.size();
    const bool pad = (total & 0xFF) == 0;
    if (pad) ++total;
    if (total > 0xFFFF) return false;
    QByteArray header;
    putLe(header, uint32_t(total), 2);
    header.append(head);
    header.append(tail);
    if (pad) header.append(char(0));
    // The header CRC is taken over the whole header with its own field zero; it sits right
    // after the fixed part's 24 bytes, the first extended header's size and its type byte.
    const uint16_t crc = lzhCrc16(header);
    header[24 + 2 + 1] = char(crc & 0xFF);
    header[24 + 2 + 2] = char(crc >> 8);
    out.append(header);
    return true;
}

}  // namespace

bool writeArchive(const QString& archivePath, const QList<Member>& members, QString* error,
                  HeaderLevel level)
{
    QByteArray out;
    for (const Member& m : members) {
        if (!plainRelative(m.name)) {
            setError(error, QStringLiteral("書庫に入れる名前が正しくありません: ") + m.name);
            return false;
        }
        QFile source(platform::paths::resolve(m.sourcePath));
        if (!source.open(QIODevice::ReadOnly)) {
            setError(error, QStringLiteral("ファイルを読めません: ") + m.sourcePath);
            return false;
        }
        const QByteArray data = source.readAll();
        const QByteArray name = encodeName(m.name);
        QByteArray packed = lh5Compress(data);
        QByteArray method("-lh5-");
        if (data.isEmpty() || packed.size() >= data.size()) {
            packed = data;
            method = "-lh0-";
        }
        const QDateTime modified = QFileInfo(source).lastModified();
        const bool ok = level == HeaderLevel::One
                            ? levelOneHeader(out, method, name, packed.size(), data, modified)
                            : levelTwoHeader(out, method, name, packed.size(), data, modified);
        if (!ok) {
            setError(error, QStringLiteral("名前が長すぎます: ") + m.name);
            return false;
        }
        out.append(packed);
    }
    out.append(char(0));

    const QString target = platform::paths::resolve(archivePath);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        setError(error, QStringLiteral("書庫ファイルを書けません: ") + archivePath);
        return false;
    }
    return true;
}

bool addToArchive(const QString& archivePath, const QList<Member>& members, QString* error)
{
    if (!QFileInfo::exists(platform::paths::resolve(archivePath)))
        return writeArchive(archivePath, members, error);
    QList<Entry> entries;
    if (!listArchive(archivePath, &entries, error)) return false;
    QTemporaryDir old;
    if (!old.isValid() || !extractArchive(archivePath, old.path() + u'/', error)) {
        if (error && error->isEmpty())
            *error = QStringLiteral("書庫ファイルを読めません: ") + archivePath;
        return false;
    }
    QList<Member> all;
    for (const Entry& e : entries) {
        bool replaced = false;
        for (const Member& m : members)
            replaced = replaced || m.name.compare(e.path, Qt::CaseInsensitive) == 0;
        if (!replaced && !e.path.endsWith(u'/')) all.append({e.path, old.path() + u'/' + e.path});
    }
    all += members;
    return writeArchive(archivePath, all, error);
}

bool listArchive(const QString& archivePath, QList<Entry>* entries, QString* error)
{
    OpenArchive a;
    if (!open(archivePath, a, error)) return false;
    QList<Entry> found;
    while (LHAFileHeader* h = lha_reader_next_file(a.reader.get())) {
        if (lha_reader_current_is_fake(a.reader.get())) continue;
        found.append({memberPath(h), qint64(h->length), QString::fromLatin1(h->compress_method)});
    }
    if (found.isEmpty()) {
        setError(error, QStringLiteral("LZH書庫ではないか、中身がありません: ") + archivePath);
        return false;
    }
    if (entries) *entries = found;
    return true;
}

namespace {

// The member paths as the headers hold them, before the reading library tidies them: it drops
// ".." levels, which would let an archive made to climb out pass as a harmless one. Levels 0
// to 2 are read; any other level, or a header that does not fit the file, is refused.
bool rawPaths(const QString& archivePath, QStringList* paths, QString* error)
{
    QFile f(platform::paths::resolve(archivePath));
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("書庫ファイルを開けません: ") + archivePath);
        return false;
    }
    const QByteArray b = f.readAll();
    const auto u8 = [&](qsizetype i) { return uint8_t(b[i]); };
    const auto le = [&](qsizetype i, int n) {
        uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = (v << 8) | u8(i + k);
        return v;
    };
    const QString bad = QStringLiteral("書庫の見出しが壊れています: ") + archivePath;
    qsizetype at = 0;
    while (at < b.size() && u8(at) != 0) {
        if (at + 24 > b.size()) break;  // trailing bytes the reader ignores too
        const int level = u8(at + 20);
        const uint32_t packed = le(at + 7, 4);
        const bool dirEntry = b.mid(at + 2, 5) == "-lhd-";
        QByteArray name;
        QByteArray folder;
        qsizetype next = 0;
        const auto readExtended = [&](qsizetype pos, qsizetype end, uint32_t size) -> bool {
            while (size != 0) {
                if (size < 3 || pos + qsizetype(size) > end) return false;
                const uint8_t type = u8(pos);
                const QByteArray data = b.mid(pos + 1, qsizetype(size) - 3);
                if (type == 0x01) name = data;
                if (type == 0x02) folder = data;
                pos += size;
                size = le(pos - 2, 2);
            }
            return true;
        };
        if (level == 0 || level == 1) {
            const qsizetype size = u8(at);
            if (at + 2 + size > b.size() || 22 + u8(at + 21) > size + 2) {
                setError(error, bad);
                return false;
            }
            name = b.mid(at + 22, u8(at + 21));
            next = at + 2 + size + packed;
            if (level == 1) {
                const qsizetype end = qMin<qsizetype>(b.size(), next);
                if (!readExtended(at + 2 + size, end, le(at + size, 2))) {
                    setError(error, bad);
                    return false;
                }
            }
        } else if (level == 2) {
            const qsizetype size = le(at, 2);
            if (at + size > b.size() || size < 26 ||
                !readExtended(at + 26, at + size, le(at + 24, 2))) {
                setError(error, bad);
                return false;
            }
            next = at + size + packed;
        } else {
            setError(error, QStringLiteral("この形式の書庫は扱えません: ") + archivePath);
            return false;
        }
        if (next <= at || next > b.size()) {
            setError(error, bad);
            return false;
        }
        QByteArray whole = folder;
        if (!whole.isEmpty() && !whole.endsWith(char(0xFF))) whole.append(char(0xFF));
        whole.append(name);
        whole.replace(char(0xFF), '/');
        QString path = decodeName(whole.constData());
        path.replace(u'\\', u'/');
        if (dirEntry && path.contains(u'|')) path = QStringLiteral("|") + path;  // link form
        paths->append(path);
        at = next;
    }
    return true;
}

bool rawPathSafe(const QString& path)
{
    if (path.startsWith(u'|')) return false;
    QString p = path;
    while (p.endsWith(u'/')) p.chop(1);
    return plainRelative(p);
}

// Why a member may not be unpacked; empty when it may. Links and devices could point a later
// write, or a reader of the restored data, outside the folder the member was meant for.
QString refusal(const LHAFileHeader* h)
{
    const QString path = memberPath(h);
    if (!plainRelative(path.endsWith(u'/') ? path.chopped(1) : path))
        return QStringLiteral("展開先の外を指すファイルがあります: ") + path;
    if (h->symlink_target) return QStringLiteral("書庫にリンクが含まれています: ") + path;
    if (LHA_FILE_HAVE_EXTRA(h, LHA_FILE_UNIX_PERMS)) {
        const unsigned type = h->unix_perms & 0170000u;
        if (type != 0 && type != 0100000u && type != 0040000u)
            return QStringLiteral("書庫に通常のファイルでないものが含まれています: ") + path;
    }
    return {};
}

// Moves every file of the staging tree into place under dest, replacing files of the same
// name. Folders are created as needed.
bool moveIntoPlace(const QString& staging, const QString& dest, const QStringList& files,
                   QString* error)
{
    for (const QString& rel : files) {
        const QString target = dest + rel;
        if (!platform::paths::makePath(QFileInfo(target).path() + u'/')) {
            setError(error, QStringLiteral("フォルダを作成できません: ") + target);
            return false;
        }
        if (QFileInfo(target).isDir()) {
            setError(error, QStringLiteral("同じ名前のフォルダがあります: ") + target);
            return false;
        }
        QFile::remove(target);
        if (!QFile::rename(staging + rel, target)) {
            setError(error, QStringLiteral("ファイルを書けません: ") + target);
            return false;
        }
    }
    return true;
}

}  // namespace

bool extractArchive(const QString& archivePath, const QString& destinationFolder, QString* error)
{
    const QString dest = platform::paths::withSlash(destinationFolder);
    if (!QDir::isAbsolutePath(dest)) {
        setError(error, QStringLiteral("展開先のフォルダが正しくありません: ") + dest);
        return false;
    }
    QStringList raw;
    if (!rawPaths(archivePath, &raw, error)) return false;
    for (const QString& path : raw) {
        if (!rawPathSafe(path)) {
            setError(error, QStringLiteral("展開先の外を指すファイルがあります: ") + path);
            return false;
        }
    }
    int count = 0;
    {
        OpenArchive scan;
        if (!open(archivePath, scan, error)) return false;
        while (LHAFileHeader* h = lha_reader_next_file(scan.reader.get())) {
            if (lha_reader_current_is_fake(scan.reader.get())) continue;
            const QString why = refusal(h);
            if (!why.isEmpty()) {
                setError(error, why);
                return false;
            }
            ++count;
        }
    }
    if (count == 0) {
        setError(error, QStringLiteral("LZH書庫ではないか、中身がありません: ") + archivePath);
        return false;
    }
    if (!platform::paths::makePath(dest)) {
        setError(error, QStringLiteral("フォルダを作成できません: ") + dest);
        return false;
    }
    QTemporaryDir stagingDir(dest + QStringLiteral(".unpack-XXXXXX"));
    if (!stagingDir.isValid()) {
        setError(error, QStringLiteral("フォルダを作成できません: ") + dest);
        return false;
    }
    const QString staging = stagingDir.path() + u'/';
    OpenArchive a;
    if (!open(archivePath, a, error)) return false;
    QStringList files;
    QStringList folders;
    qsizetype index = 0;
    while (LHAFileHeader* h = lha_reader_next_file(a.reader.get())) {
        if (lha_reader_current_is_fake(a.reader.get())) continue;
        // The name as the header holds it: the reading library splits names of level-0 and
        // level-1 headers at every 0x5C byte, also where it is the second byte of a CP932
        // character (表, ソ), so its path would put such a file into a folder of its own.
        QString path = index < raw.size() ? raw.at(index) : memberPath(h);
        ++index;
        if (QByteArray(h->compress_method) == LHA_COMPRESS_TYPE_DIR && !path.endsWith(u'/'))
            path += u'/';
        if (!refusal(h).isEmpty()) {  // the archive changed between the two readings
            setError(error, refusal(h));
            return false;
        }
        if (QByteArray(h->compress_method) == LHA_COMPRESS_TYPE_DIR) {
            folders << path;
            continue;
        }
        const QString target = staging + path;
        if (!platform::paths::makePath(QFileInfo(target).path() + u'/')) {
            setError(error, QStringLiteral("フォルダを作成できません: ") + dest + path);
            return false;
        }
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            setError(error, QStringLiteral("ファイルを書けません: ") + dest + path);
            return false;
        }
        char buf[16384];
        size_t n = 0;
        qint64 written = 0;
        uint16_t crc = 0;
        while ((n = lha_reader_read(a.reader.get(), buf, sizeof buf)) > 0) {
            crc = lzhCrc16(QByteArray::fromRawData(buf, qsizetype(n)), crc);
            written += out.write(buf, qint64(n));
        }
        out.close();
        if (written != qint64(h->length) || crc != h->crc || out.error() != QFile::NoError) {
            setError(error, QStringLiteral("書庫のファイルが壊れています: ") + path);
            return false;
        }
        files.removeAll(path);
        files << path;
    }
    for (const QString& folder : folders) {
        if (!platform::paths::makePath(dest + folder)) {
            setError(error, QStringLiteral("フォルダを作成できません: ") + dest + folder);
            return false;
        }
    }
    return moveIntoPlace(staging, dest, files, error);
}

}  // namespace platform::lzh
