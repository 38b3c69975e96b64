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

bool writeArchive(const QString& archivePath, const QList<Member>& members, QString* error)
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
        if (name.size() > 200) {
            setError(error, QStringLiteral("名前が長すぎます: ") + m.name);
            return false;
        }
        QByteArray packed = lh5Compress(data);
        QByteArray method("-lh5-");
        if (data.isEmpty() || packed.size() >= data.size()) {
            packed = data;
            method = "-lh0-";
        }
        // Level-1 header: size and checksum of what follows them, the method, the sizes, the
        // time, attribute, level, name, the data's CRC, the system ("U", so readers keep the
        // name's letter case) and no extended header.
        QByteArray body;
        body.append(method);
        putLe(body, uint32_t(packed.size()), 4);
        putLe(body, uint32_t(data.size()), 4);
        putLe(body, dosTime(QFileInfo(source).lastModified()), 4);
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

bool extractArchive(const QString& archivePath, const QString& destinationFolder, QString* error)
{
    const QString dest = platform::paths::withSlash(destinationFolder);
    if (!QDir::isAbsolutePath(dest)) {
        setError(error, QStringLiteral("展開先のフォルダが正しくありません: ") + dest);
        return false;
    }
    OpenArchive a;
    if (!open(archivePath, a, error)) return false;
    int count = 0;
    while (LHAFileHeader* h = lha_reader_next_file(a.reader.get())) {
        if (lha_reader_current_is_fake(a.reader.get())) continue;
        const QString path = memberPath(h);
        if (!plainRelative(path.endsWith(u'/') ? path.chopped(1) : path)) {
            setError(error, QStringLiteral("展開先の外を指すファイルがあります: ") + path);
            return false;
        }
        if (QByteArray(h->compress_method) == LHA_COMPRESS_TYPE_DIR) {
            QDir().mkpath(dest + path);
            ++count;
            continue;
        }
        const QString target = dest + path;
        if (!platform::paths::makePath(QFileInfo(target).path() + u'/')) {
            setError(error, QStringLiteral("フォルダを作成できません: ") + target);
            return false;
        }
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            setError(error, QStringLiteral("ファイルを書けません: ") + target);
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
        if (written != qint64(h->length) || crc != h->crc) {
            out.cancelWriting();
            setError(error, QStringLiteral("書庫のファイルが壊れています: ") + path);
            return false;
        }
        if (!out.commit()) {
            setError(error, QStringLiteral("ファイルを書けません: ") + target);
            return false;
        }
        ++count;
    }
    if (count == 0) {
        setError(error, QStringLiteral("LZH書庫ではないか、中身がありません: ") + archivePath);
        return false;
    }
    return true;
}

}  // namespace platform::lzh
