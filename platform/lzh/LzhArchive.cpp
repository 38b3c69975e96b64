#include "platform/lzh/LzhArchive.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <memory>

extern "C" {
#include <lhasa.h>
}

#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/DurableFile.h"
#include "platform/lzh/Lh5Encoder.h"
#include "platform/lzh/Staging.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace platform::lzh {
namespace {

namespace dr = platform::dataroot;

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

struct FileCloser
{
    void operator()(FILE* f) const { ::fclose(f); }
};

// The reader and stream are declared after the file, so they go before it is closed.
struct OpenArchive
{
    std::unique_ptr<FILE, FileCloser> file;
    std::unique_ptr<LHAInputStream, StreamDeleter> stream;
    std::unique_ptr<LHAReader, ReaderDeleter> reader;
};

// A path as the data root's rule takes it: absolute (a relative one from the current folder).
QString absolutePath(const QString& given)
{
    const QString path = platform::paths::resolve(given);
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

bool open(const QString& archivePath, OpenArchive& a, QString* error)
{
    // Opened through the data root's rule: a link, a FIFO or a device where the archive should
    // be is refused (and told), never followed nor waited on.
    const QString path = absolutePath(archivePath);
    if (platform::dataroot::kindOf(path) != platform::dataroot::Kind::File) {
        if (platform::dataroot::kindOf(path) != platform::dataroot::Kind::Missing)
            platform::dataroot::refuse(path);
        setError(error, QStringLiteral("書庫ファイルがありません: ") + archivePath);
        return false;
    }
    const int fd = platform::dataroot::openFile(path, O_RDONLY);
    if (fd >= 0) a.file.reset(::fdopen(fd, "rb"));
    if (!a.file) {
        if (fd >= 0) ::close(fd);
        setError(error, QStringLiteral("書庫ファイルを開けません: ") + archivePath);
        return false;
    }
    a.stream.reset(lha_input_stream_from_FILE(a.file.get()));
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
                    qint64 packedSize, qint64 length, uint16_t crc, const QDateTime& modified)
{
    if (name.size() > 200) return false;
    QByteArray body;
    body.append(method);
    putLe(body, uint32_t(packedSize), 4);
    putLe(body, uint32_t(length), 4);
    putLe(body, dosTime(modified), 4);
    body.append(char(0x20));
    body.append(char(1));
    body.append(char(name.size()));
    body.append(name);
    putLe(body, crc, 2);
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
                    qint64 packedSize, qint64 length, uint16_t crc, const QDateTime& modified)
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
    putLe(head, uint32_t(length), 4);
    putLe(head, uint32_t(modified.isValid() ? modified.toSecsSinceEpoch() : 0), 4);
    head.append(char(0x20));
    head.append(char(2));
    putLe(head, crc, 2);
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
    const uint16_t headerCrc = lzhCrc16(header);
    header[24 + 2 + 1] = char(headerCrc & 0xFF);
    header[24 + 2 + 2] = char(headerCrc >> 8);
    out.append(header);
    return true;
}

}  // namespace

namespace {

constexpr qint64 kReadBlock = 1 << 20;
// Sizes in the headers are 32-bit fields.
constexpr qint64 kMaxMemberLength = 0xFFFFFFFFll;

// One member streamed into out at its end: a header with the sizes still unknown, the data
// compressed block by block, then the header written again with the sizes and the CRC. When
// compression gains nothing the member is written again stored.
bool writeMember(QFile& out, const Member& m, HeaderLevel level, QString* error)
{
    // Read through the data root's rule: a link, a FIFO or a device where a member's file
    // should be is refused (and told), never followed nor waited on.
    QFile source;
    if (!dr::openFile(source, absolutePath(m.sourcePath), QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("ファイルを読めません: ") + m.sourcePath);
        return false;
    }
    const QByteArray name = encodeName(m.name);
    const QDateTime modified = QFileInfo(source).lastModified();
    const auto header = [&](const QByteArray& method, qint64 packed, qint64 length, uint16_t crc) {
        QByteArray h;
        const bool ok = level == HeaderLevel::One
                            ? levelOneHeader(h, method, name, packed, length, crc, modified)
                            : levelTwoHeader(h, method, name, packed, length, crc, modified);
        return ok ? h : QByteArray();
    };
    const auto put = [&](const QByteArray& bytes) {
        step("write");
        return out.write(bytes) == bytes.size();
    };
    const QString cannotWrite = QStringLiteral("書庫ファイルを書けません: ") + out.fileName();
    const qint64 start = out.pos();
    const QByteArray first = header("-lh5-", 0, 0, 0);
    if (first.isEmpty()) {
        setError(error, QStringLiteral("名前が長すぎます: ") + m.name);
        return false;
    }
    if (!put(first)) {
        setError(error, cannotWrite);
        return false;
    }
    const qint64 dataStart = out.pos();
    Lh5Stream stream;
    QByteArray block(kReadBlock, Qt::Uninitialized);
    qint64 length = 0;
    uint16_t crc = 0;
    for (;;) {
        const qint64 n = source.read(block.data(), block.size());
        if (n < 0) {
            setError(error, QStringLiteral("ファイルを読めません: ") + m.sourcePath);
            return false;
        }
        if (n == 0) break;
        length += n;
        if (length > kMaxMemberLength) {
            setError(error, QStringLiteral("ファイルが大きすぎます: ") + m.sourcePath);
            return false;
        }
        crc = lzhCrc16(QByteArray::fromRawData(block.constData(), qsizetype(n)), crc);
        stream.feed(block.constData(), qsizetype(n));
        const QByteArray packed = stream.take();
        if (!packed.isEmpty() && !put(packed)) {
            setError(error, cannotWrite);
            return false;
        }
    }
    stream.finish();
    if (!put(stream.take())) {
        setError(error, cannotWrite);
        return false;
    }
    qint64 packedSize = out.pos() - dataStart;
    QByteArray method("-lh5-");
    if (length == 0 || packedSize >= length) {
        // Stored: the bytes again, as they are.
        method = "-lh0-";
        if (!out.seek(dataStart) || !out.resize(dataStart) || !source.seek(0)) {
            setError(error, cannotWrite);
            return false;
        }
        qint64 copied = 0;
        uint16_t again = 0;
        for (;;) {
            const qint64 n = source.read(block.data(), qMin(block.size(), length - copied));
            if (n <= 0) break;
            copied += n;
            again = lzhCrc16(QByteArray::fromRawData(block.constData(), qsizetype(n)), again);
            if (!put(QByteArray::fromRawData(block.constData(), qsizetype(n)))) {
                setError(error, cannotWrite);
                return false;
            }
        }
        if (copied != length || again != crc) {
            setError(error, QStringLiteral("ファイルが読む間に変わりました: ") + m.sourcePath);
            return false;
        }
        packedSize = length;
    }
    const qint64 end = out.pos();
    const QByteArray last = header(method, packedSize, length, crc);
    if (last.size() != first.size() || !out.seek(start) || !put(last) || !out.seek(end)) {
        setError(error, cannotWrite);
        return false;
    }
    return true;
}

}  // namespace

bool writeArchive(const QString& archivePath, const QList<Member>& members, QString* error,
                  HeaderLevel level)
{
    for (const Member& m : members) {
        if (!plainRelative(m.name)) {
            setError(error, QStringLiteral("書庫に入れる名前が正しくありません: ") + m.name);
            return false;
        }
    }
    const QString target = absolutePath(archivePath);
    const QFileInfo info(target);
    const QString folder = info.path() + u'/';
    const QString cannotWrite = QStringLiteral("書庫ファイルを書けません: ") + archivePath;
    // Parts a killed run of the same archive left behind go first (plain files only: anything
    // else by such a name is kept and told).
    const QString partPrefix = u'.' + info.fileName() + QStringLiteral(".part-");
    for (const dr::Item& old : dr::list(folder)) {
        if (!old.name.startsWith(partPrefix)) continue;
        if (old.kind == dr::Kind::File)
            dr::removeFile(folder + old.name);
        else
            dr::refuse(folder + old.name);
    }
    // The archive grows under a name of its own in the same folder, with the family's rights
    // from the start (the user's, or the household's in a folder it shares; never readable by
    // the machine's other accounts); the earlier archive stays byte for byte until the new one
    // is complete on the disk.
    QString partPath;
    QFile part;
    for (int attempt = 0; attempt < 20 && partPath.isEmpty(); ++attempt) {
        const QString name =
            folder + partPrefix + QString::number(QRandomGenerator::global()->generate(), 36);
        if (dr::kindOf(name) == dr::Kind::Missing &&
            dr::openFile(part, name, QIODevice::ReadWrite | QIODevice::Truncate))
            partPath = name;
    }
    if (partPath.isEmpty()) {
        setError(error, cannotWrite);
        return false;
    }
    const auto fail = [&] {
        part.close();
        dr::removeFile(partPath);
        setError(error, cannotWrite);
        return false;
    };
    for (const Member& m : members) {
        if (!writeMember(part, m, level, error)) {
            const QString why = error ? *error : QString();
            fail();
            setError(error, why);
            return false;
        }
    }
    step("write");
    if (::fchmod(part.handle(), dr::fileModeFor(folder)) != 0 || !part.putChar(char(0)) ||
        !syncFile(part))
        return fail();
    part.close();
    // A link, FIFO or device where the archive belongs is kept and told, never replaced.
    if (!dr::rename(partPath, target)) {
        dr::removeFile(partPath);
        const dr::Kind kind = dr::kindOf(target);
        setError(error, kind == dr::Kind::File || kind == dr::Kind::Missing
                            ? cannotWrite
                            : QStringLiteral("「%1」は%2のため、書庫を書きませんでした。")
                                  .arg(QDir::toNativeSeparators(target), dr::whatIs(target)));
        return false;
    }
    return true;
}

namespace {

// One member as the headers stand in the file, walked here header by header.
struct RawHeader
{
    QString path;            // the name the member is extracted under, "/"-separated
    QByteArray bytes;        // the stored name, its levels joined by "/"
    QByteArray folderField;  // as stored (levels ended by 0xFF)
    QByteArray nameField;    // as stored
    QByteArray method;
    qint64 length = 0;    // as the header declares it
    bool folder = false;  // a folder entry
};

// The members as the headers hold them, before the reading library tidies them: it drops ".."
// levels, which would let an archive made to climb out pass as a harmless one. Levels 0 to 2
// are read; any other level, or a header that does not fit the file, is refused.
bool walkHeaders(const QString& archivePath, QList<RawHeader>* headers, QString* error)
{
    QFile f;
    if (!platform::dataroot::openFile(f, absolutePath(archivePath), QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("書庫ファイルを開けません: ") + archivePath);
        return false;
    }
    // Only the headers are read, each where it lies; the packed data between them is skipped.
    const qint64 fileSize = f.size();
    const auto read = [&](qint64 pos, qint64 n) {
        if (pos < 0 || n <= 0 || pos >= fileSize || !f.seek(pos)) return QByteArray();
        return f.read(qMin(n, fileSize - pos));
    };
    const auto le = [](const QByteArray& b, qsizetype i, int n) {
        uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = (v << 8) | uint8_t(b[i + k]);
        return v;
    };
    const QString bad = QStringLiteral("書庫の見出しが壊れています: ") + archivePath;
    qint64 at = 0;
    for (;;) {
        const QByteArray fixed = read(at, 26);
        if (fixed.isEmpty() || uint8_t(fixed[0]) == 0) break;
        if (fixed.size() < 24) break;  // trailing bytes the reader ignores too
        const int level = uint8_t(fixed[20]);
        const uint32_t packed = le(fixed, 7, 4);
        const bool dirEntry = fixed.mid(2, 5) == "-lhd-";
        QByteArray name;
        QByteArray folder;
        qint64 next = 0;
        // Extended headers from pos, each ending in the size of the next one; none may reach
        // past end.
        const auto readExtended = [&](qint64 pos, qint64 end, uint32_t size) -> bool {
            while (size != 0) {
                if (size < 3 || pos + qint64(size) > end) return false;
                const QByteArray e = read(pos, size);
                if (e.size() != qsizetype(size)) return false;
                const uint8_t type = uint8_t(e[0]);
                if (type == 0x01) name = e.mid(1, qsizetype(size) - 3);
                if (type == 0x02) folder = e.mid(1, qsizetype(size) - 3);
                pos += size;
                size = le(e, qsizetype(size) - 2, 2);
            }
            return true;
        };
        if (level == 0 || level == 1) {
            const qint64 size = uint8_t(fixed[0]);
            const QByteArray h = read(at, 2 + size);
            // The fixed part runs to the name's length at byte 21: a shorter header is damaged.
            if (h.size() != 2 + size || h.size() < 22 || 22 + uint8_t(h[21]) > size + 2) {
                setError(error, bad);
                return false;
            }
            name = h.mid(22, uint8_t(h[21]));
            next = at + 2 + size + packed;
            if (level == 1) {
                const qint64 end = qMin<qint64>(fileSize, next);
                if (!readExtended(at + 2 + size, end, le(h, size, 2))) {
                    setError(error, bad);
                    return false;
                }
            }
        } else if (level == 2) {
            const qint64 size = le(fixed, 0, 2);
            if (fixed.size() < 26 || at + size > fileSize || size < 26 ||
                !readExtended(at + 26, at + size, le(fixed, 24, 2))) {
                setError(error, bad);
                return false;
            }
            next = at + size + packed;
        } else {
            setError(error, QStringLiteral("この形式の書庫は扱えません: ") + archivePath);
            return false;
        }
        if (next <= at || next > fileSize) {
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
        headers->append(
            {path, whole, folder, name, fixed.mid(2, 5), qint64(le(fixed, 11, 4)), dirEntry});
        at = next;
    }
    return true;
}

// A stored name as both walks can be held against each other: the reading library takes 0x5C
// and 0xFF as level separators, drops empty and "." levels and lowers the names of archives from
// systems that kept capitals only.
QByteArray comparableName(QByteArray name)
{
    name.replace('\\', '/').replace(char(0xFF), '/');
    QByteArrayList levels;
    for (const QByteArray& level : name.split('/'))
        if (!level.isEmpty() && level != ".") levels << level;
    return levels.join('/').toLower();
}

// Whether the library's name of a member is the one its header stores. Besides its tidying, the
// library splits a name field at its last 0x5C byte (in CP932 also the second byte of 表 or ソ)
// and, where a folder field follows, keeps that folder with only the part after the split.
bool sameName(const LHAFileHeader* h, const RawHeader& r)
{
    QByteArray library(h->path ? h->path : "");
    library += h->filename ? h->filename : "";
    const QByteArray name = comparableName(library);
    if (name == comparableName(r.bytes)) return true;
    if (r.folderField.isEmpty()) return false;
    const qsizetype split = qMax(r.nameField.lastIndexOf('\\'), r.nameField.lastIndexOf('/'));
    return name == comparableName(r.folderField + '/' + r.nameField.mid(split + 1));
}

QString damagedHeader(const QString& archivePath, qsizetype index, const QString& name,
                      bool extracting)
{
    return QStringLiteral("書庫の見出しが壊れています（%1番目のファイル「%2」）。%3%4")
        .arg(QString::number(index + 1), name,
             extracting ? QStringLiteral("書庫を展開しませんでした: ")
                        : QStringLiteral("書庫を読めません: "),
             archivePath);
}

// The reading library's walk of the members, each held against the header the walk above read
// at the same place: the same name, method and length. Where the two part (the library stopped
// at a header it could not read, passed over one or began at a later one), the archive is
// refused, so no member's bytes can go under another member's name and no member is left out
// unsaid.
class MatchedWalk
{
public:
    MatchedWalk(LHAReader* reader, const QList<RawHeader>& raw, const QString& archivePath,
                bool extracting)
        : m_reader(reader), m_raw(raw), m_archive(archivePath), m_extracting(extracting)
    {
    }

    // The next member, read alike by both walks; nullptr at the end, or where they part (why()
    // then says so).
    LHAFileHeader* next()
    {
        LHAFileHeader* h = nullptr;
        do h = lha_reader_next_file(m_reader);
        while (h && lha_reader_current_is_fake(m_reader));
        if (!h) {
            if (m_index < m_raw.size())
                m_why = damagedHeader(m_archive, m_index, m_raw.at(m_index).path, m_extracting);
            return nullptr;
        }
        ++m_index;
        if (m_index > m_raw.size()) {
            m_why = damagedHeader(m_archive, m_index - 1, memberPath(h), m_extracting);
            return nullptr;
        }
        const RawHeader& r = raw();
        if (QByteArray(h->compress_method) != r.method || qint64(h->length) != r.length ||
            !sameName(h, r)) {
            m_why = damagedHeader(m_archive, m_index - 1, r.path, m_extracting);
            return nullptr;
        }
        return h;
    }
    // The walk's header of the member next() gave.
    const RawHeader& raw() const { return m_raw.at(m_index - 1); }
    const QString& why() const { return m_why; }

private:
    LHAReader* m_reader;
    const QList<RawHeader>& m_raw;
    QString m_archive;
    bool m_extracting;
    qsizetype m_index = 0;
    QString m_why;
};

}  // namespace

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
    QList<RawHeader> raw;
    if (!walkHeaders(archivePath, &raw, error)) return false;
    OpenArchive a;
    if (!open(archivePath, a, error)) return false;
    QList<Entry> found;
    MatchedWalk walk(a.reader.get(), raw, archivePath, false);
    while (LHAFileHeader* h = walk.next()) {
        // The name the extraction gives the member (the library splits some CP932 names).
        QString path = walk.raw().path;
        if (walk.raw().folder && !path.endsWith(u'/')) path += u'/';
        found.append({path, qint64(h->length), QString::fromLatin1(h->compress_method)});
    }
    if (!walk.why().isEmpty()) {
        setError(error, walk.why());
        return false;
    }
    if (found.isEmpty()) {
        setError(error, QStringLiteral("LZH書庫ではないか、中身がありません: ") + archivePath);
        return false;
    }
    if (entries) *entries = found;
    return true;
}

namespace {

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

// Why nothing may be put at a member's place below dest: a link, a FIFO, a device (or a level
// on the way that is none of a real folder) stands there; such a thing is kept and told, and
// the whole extraction is refused before anything moves. Empty when the place is free.
QString blockedPlace(const QString& dest, const QString& rel, bool folder)
{
    QString walk = dest;
    const QStringList levels = rel.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < levels.size(); ++i) {
        walk += levels.at(i);
        const bool last = i == levels.size() - 1;
        const dr::Kind kind = dr::kindOf(walk);
        if (kind == dr::Kind::Missing) return {};
        if (kind == dr::Kind::Folder && (!last || folder)) {
            walk += u'/';
            continue;
        }
        if (kind == dr::Kind::File && last && !folder) return {};
        if (kind == dr::Kind::Folder)
            return QStringLiteral("同じ名前のフォルダがあります: ") + walk;
        return refusedPlace(walk);
    }
    return {};
}

// Moves every file of the staging tree into place under dest, replacing files of the same
// name (a file with other links is replaced by the rename, never written through). Folders are
// created as needed, each with the rights of a new folder there.
bool moveIntoPlace(const QString& staging, const QString& dest, const QStringList& files,
                   QString* error)
{
    for (const QString& rel : files) {
        const QString target = dest + rel;
        if (!dr::makeFolder(QFileInfo(target).path())) {
            setError(error, QStringLiteral("フォルダを作成できません: ") + target);
            return false;
        }
        if (!dr::rename(staging + rel, target)) {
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
    QList<RawHeader> raw;
    if (!walkHeaders(archivePath, &raw, error)) return false;
    qint64 total = 0;
    for (const RawHeader& r : raw) {
        if (!rawPathSafe(r.path)) {
            setError(error, QStringLiteral("展開先の外を指すファイルがあります: ") + r.path);
            return false;
        }
        if (!r.folder) total += r.length;
    }
    int count = 0;
    {
        // Every header read alike by both walks before anything is written: where they part,
        // the library would unpack fewer members than the archive holds, or one member's bytes
        // under another's name.
        OpenArchive scan;
        if (!open(archivePath, scan, error)) return false;
        qint64 scanned = 0;
        MatchedWalk walk(scan.reader.get(), raw, archivePath, true);
        while (LHAFileHeader* h = walk.next()) {
            const QString why = refusal(h);
            if (!why.isEmpty()) {
                setError(error, why);
                return false;
            }
            scanned += qint64(h->length);
            ++count;
        }
        if (!walk.why().isEmpty()) {
            setError(error, walk.why());
            return false;
        }
        total = qMax(total, scanned);
    }
    if (count == 0) {
        setError(error, QStringLiteral("LZH書庫ではないか、中身がありません: ") + archivePath);
        return false;
    }
    // What the headers declare is weighed before a byte is written: an archive of a few
    // kilobytes can declare gigabytes.
    if (total > kMaxUnpackedBytes) {
        setError(error, QStringLiteral("書庫の中身が大きすぎるため展開できません: ") + archivePath);
        return false;
    }
    if (!dr::makeFolder(dest)) {
        const QString notice = dr::kindOf(dest) == dr::Kind::Missing
                                   ? QString()
                                   : blockedPlace(QStringLiteral("/"), dest.mid(1), true);
        setError(error,
                 notice.isEmpty() ? QStringLiteral("フォルダを作成できません: ") + dest : notice);
        return false;
    }
    const QStorageInfo volume(dest);
    if (volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < total) {
        setError(error, QStringLiteral("ディスクの空き容量が足りないため展開できません: ") + dest);
        return false;
    }
    const Staging stagingDir(dest);
    if (stagingDir.path().isEmpty()) {
        setError(error, QStringLiteral("フォルダを作成できません: ") + dest);
        return false;
    }
    const QString& staging = stagingDir.path();
    OpenArchive a;
    if (!open(archivePath, a, error)) return false;
    QStringList files;
    QStringList folders;
    // Read again, so held against the headers again (the file may have changed since).
    MatchedWalk walk(a.reader.get(), raw, archivePath, true);
    while (LHAFileHeader* h = walk.next()) {
        // The name as the header holds it: the reading library splits names of level-0 and
        // level-1 headers at every 0x5C byte, also where it is the second byte of a CP932
        // character (表, ソ), so its path would put such a file into a folder of its own.
        QString path = walk.raw().path;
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
        if (!dr::makeFolder(QFileInfo(target).path())) {
            setError(error, QStringLiteral("フォルダを作成できません: ") + dest + path);
            return false;
        }
        QFile out;
        if (!Staging::openFor(out, target, dest)) {
            setError(error, QStringLiteral("ファイルを書けません: ") + dest + path);
            return false;
        }
        char buf[16384];
        size_t n = 0;
        qint64 written = 0;
        uint16_t crc = 0;
        while ((n = lha_reader_read(a.reader.get(), buf, sizeof buf)) > 0) {
            if (written + qint64(n) > qint64(h->length)) break;  // more than declared
            crc = lzhCrc16(QByteArray::fromRawData(buf, qsizetype(n)), crc);
            const qint64 put = out.write(buf, qint64(n));
            if (put != qint64(n)) break;  // a full medium
            written += put;
        }
        out.close();
        if (written != qint64(h->length) || crc != h->crc || out.error() != QFile::NoError) {
            setError(error, QStringLiteral("書庫のファイルが壊れています: ") + path);
            return false;
        }
        files.removeAll(path);
        files << path;
    }
    if (!walk.why().isEmpty()) {
        setError(error, walk.why());
        return false;
    }
    // Every place is looked at before anything is put in the destination. A name the archive
    // gives both to a file and to a folder (a folder member, or a level of another member's
    // path) refuses it too: the file could not take the folder's place once made, after other
    // members had moved in.
    QSet<QString> folderNames;
    for (const QString& rel : files + folders) {
        for (qsizetype at = rel.indexOf(u'/'); at >= 0; at = rel.indexOf(u'/', at + 1))
            folderNames.insert(rel.left(at));
    }
    for (const QString& rel : files) {
        if (folderNames.contains(rel)) {
            setError(error, QStringLiteral("書庫に同じ名前のファイルとフォルダがあります: ") + rel);
            return false;
        }
    }
    for (const QString& rel : files + folders) {
        const QString why = blockedPlace(dest, rel, folders.contains(rel));
        if (!why.isEmpty()) {
            setError(error, why);
            return false;
        }
    }
    for (const QString& folder : folders) {
        if (!dr::makeFolder(dest + folder)) {
            setError(error, QStringLiteral("フォルダを作成できません: ") + dest + folder);
            return false;
        }
    }
    return moveIntoPlace(staging, dest, files, error);
}

}  // namespace platform::lzh
