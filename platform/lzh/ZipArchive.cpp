#include "platform/lzh/ZipArchive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <QFile>
#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/lzh/Staging.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace platform::lzh {

namespace {

namespace dr = platform::dataroot;

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

// A member's stored name as a path below the destination, or empty when it is absolute, names
// a drive or climbs out with "..".
QString safeZipPath(QString name)
{
    name.replace(u'\\', u'/');
    const bool folder = name.endsWith(u'/');
    while (name.endsWith(u'/')) name.chop(1);
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u':')) return {};
    for (const QString& part : name.split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..") return {};
    }
    return folder ? name + u'/' : name;
}

// Moves the unpacked files from the staging folder into the destination, making the folders the
// archive names. The folders and files are found without letter case, as everywhere in the
// suite. All or nothing: on any failure the files moved are taken out again, the files they
// replaced put back and the folders made removed, so the destination is as it was. Every name
// is looked at through the data root's rule: a link, FIFO or device where a folder or a file
// goes is kept and told, and the extraction fails (error names it).
bool moveIntoPlace(const QString& dest, const QString& staging, const QStringList& names,
                   const QStringList& files, QString* error)
{
    QStringList made;  // folders made, outermost first
    const auto refused = [&](const QString& at) {
        setError(error, refusedPlace(at));
        return false;
    };
    const auto makeFolder = [&](const QString& relative) {
        QString at = dest;
        for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
            at = platform::paths::resolve(at + part);
            const dr::Kind kind = dr::kindOf(at);
            if (kind == dr::Kind::Folder) {
                at += u'/';
                continue;
            }
            if (kind != dr::Kind::Missing) return refused(at);
            if (!dr::makeFolder(at)) return false;
            made << at;
            at += u'/';
        }
        return true;
    };
    struct Moved
    {
        QString target;
        QString keptOld;  // where the file it replaced waits, empty when there was none
    };
    QList<Moved> moved;
    bool ok = true;
    for (const QString& name : names)
        if (ok && name.endsWith(u'/')) ok = makeFolder(name);
    for (int i = 0; ok && i < files.size(); ++i) {
        const QString& name = files[i];
        const QString folder = name.contains(u'/') ? name.left(name.lastIndexOf(u'/') + 1) : "";
        ok = makeFolder(folder);
        if (!ok) break;
        const QString target = platform::paths::resolve(dest + name);
        Moved m{target, QString()};
        const dr::Kind kind = dr::kindOf(target);
        if (kind == dr::Kind::Folder) {
            ok = false;
            break;
        }
        if (kind == dr::Kind::Other) {
            ok = refused(target);
            break;
        }
        if (kind == dr::Kind::File) {
            m.keptOld = staging + QStringLiteral(".old-%1").arg(i);
            if (!dr::rename(target, m.keptOld)) {
                ok = false;
                break;
            }
        }
        if (!dr::rename(staging + name, target)) {
            if (!m.keptOld.isEmpty()) dr::rename(m.keptOld, target);
            ok = false;
            break;
        }
        moved << m;
    }
    if (ok) return true;
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        dr::removeFile(it->target);
        if (!it->keptOld.isEmpty()) dr::rename(it->keptOld, it->target);
    }
    for (auto it = made.rbegin(); it != made.rend(); ++it) dr::removeEmptyFolder(*it);
    return false;
}

}  // namespace

bool extractZip(const QString& archive, const QString& target, QString* error)
{
    const QString dest = platform::paths::withSlash(target);
    int code = 0;
    // Opened through the data root's rule: a link, a FIFO or a device where the archive should
    // be is refused (and told), never followed nor waited on.
    const QString path = platform::paths::resolve(archive);
    const int fd = path.isEmpty() ? -1 : dr::openFile(QFileInfo(path).absoluteFilePath(), O_RDONLY);
    // The directory is held to the members' own headers and its end record to the file's end:
    // left to itself, libzip takes the first end record that reads, and when the directory at
    // the end is damaged an end record inside a member (a ZIP stored in the ZIP) would pass for
    // the archive's own, and a damaged archive would extract "successfully" with nothing in it.
    zip_t* za = fd >= 0 ? zip_fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &code) : nullptr;
    if (!za && fd >= 0) ::close(fd);
    if (!za) {
        setError(error, code == ZIP_ER_INCONS
                            ? QStringLiteral("ZIP書庫が壊れているため展開できません: ") + archive
                            : QStringLiteral("ZIP書庫を開けません: ") + archive);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(za, 0);
    QStringList names;
    QList<qint64> declared;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const QString name =
            safeZipPath(platform::text::decodeUtf8OrCp932(QByteArray(raw ? raw : "")));
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(za, zip_uint64_t(i), 0, &opsys, &attributes);
        const mode_t type = mode_t(attributes >> 16) & S_IFMT;
        const bool special =
            opsys == ZIP_OPSYS_UNIX && type != 0 && type != S_IFREG && type != S_IFDIR;
        if (name.isEmpty() || special) {
            zip_discard(za);
            setError(error, QStringLiteral("展開先の外を指すファイルか、通常のファイルでないものが"
                                           "含まれています: ") +
                                archive);
            return false;
        }
        names << name;
        // What the members declare, all together, is held to the one limit of every unpacking:
        // a small archive can declare (and inflate to) gigabytes.
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            zip_discard(za);
            setError(error, QStringLiteral("ZIP書庫を展開できません: ") + archive);
            return false;
        }
        declared << qint64(st.size);
        total += qint64(st.size);
        if (st.size > zip_uint64_t(kMaxUnpackedBytes) || total > kMaxUnpackedBytes) {
            zip_discard(za);
            setError(error, QStringLiteral("展開すると大きすぎるため、ZIP書庫を展開できません: ") +
                                archive);
            return false;
        }
    }
    if (!dr::makeFolder(dest)) {
        zip_discard(za);
        setError(error, QStringLiteral("フォルダを作成できません: ") + dest);
        return false;
    }
    const Staging staging(dest);
    bool ok = !staging.path().isEmpty();
    QStringList files;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        const QString& name = names[int(i)];
        if (name.endsWith(u'/')) continue;
        const QString out = staging.path() + name;
        ok = dr::makeFolder(QFileInfo(out).path());
        zip_file_t* zf = ok ? zip_fopen_index(za, zip_uint64_t(i), 0) : nullptr;
        QFile file;
        ok = zf && Staging::openFor(file, out, dest);
        char buffer[65536];
        zip_int64_t n = 0;
        qint64 written = 0;
        // A member that gives more than it declares stops there and fails the extraction.
        while (ok && (n = zip_fread(zf, buffer, sizeof buffer)) > 0) {
            written += n;
            ok = written <= declared[int(i)] && file.write(buffer, n) == n;
        }
        if (n < 0) ok = false;
        if (zf) zip_fclose(zf);
        file.close();
        files.removeAll(name);
        files << name;
    }
    zip_discard(za);
    QString why;
    if (ok) ok = moveIntoPlace(dest, staging.path(), names, files, &why);
    if (!ok)
        setError(error,
                 why.isEmpty() ? QStringLiteral("ZIP書庫を展開できません: ") + archive : why);
    return ok;
}

}  // namespace platform::lzh
