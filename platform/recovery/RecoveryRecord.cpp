/*
 * Turns recovery records into bytes and back, and tells callers what stands at a name before they
 * move anything. Writing goes from write() through encode() to the data root's layer, which
 * replaces the file; reading goes from read(), which checks the file itself, to parse(), which
 * checks its text. Both directions use the same tests of kinds and names. Refused folders and
 * messages about recovery gather in two lists shared by the whole process, guarded by one mutex,
 * until takeRefusedNotice() joins them into one text and empties them.
 */
#include "platform/recovery/RecoveryRecord.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QStringDecoder>
#include <cerrno>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DurableFile.h"

Q_LOGGING_CATEGORY(lcRecovery, "suite.platform.recovery")

namespace platform::recovery {

namespace {

// In bytes, 1048576. A record of exactly this size is still read, since both checks in read() ask
// for more than it.
constexpr qsizetype kMaxRecord = 1 << 20;

// Takes ASCII letters and digits only, up to 32 characters, so a kind can never hold the tab or LF
// that separates fields and lines.
bool isKind(const QString& kind)
{
    if (kind.isEmpty() || kind.size() > 32) return false;
    for (const QChar c : kind) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                        (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
        if (!ok) return false;
    }
    return true;
}

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Trailing slashes go first because QFileInfo would take "/a/b/" as an empty name in "/a/b";
// without them the folder is "/a". The single slash of "/" stays.
QString folderOf(const QString& path)
{
    QString s = path;
    while (s.size() > 1 && s.endsWith(u'/')) s.chop(1);
    return QFileInfo(s).path();
}

// Guards both refusedFolders() and acts(). It is not recursive, so nothing called while it is held
// may lock it again.
QMutex& noticeMutex()
{
    static QMutex m;
    return m;
}

QStringList& refusedFolders()
{
    static QStringList folders;
    return folders;
}

}  // namespace

// Refusing control characters also keeps tab and LF out of names, which is why encode() can join
// names without any escaping.
bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/' || u < 0x20 || u == 0x7f) return false;
    }
    // The limit counts bytes, not characters: 85 kana of three bytes each make 255 and pass, 86
    // make 258 and fail.
    const QByteArray bytes = name.toUtf8();
    // A lone surrogate does not survive the round trip: it is not a name of the file system.
    return bytes.size() <= 255 && QString::fromUtf8(bytes) == name;
}

bool isCleanPath(const QString& path)
{
    if (!path.startsWith(u'/') || path.size() > 4096) return false;
    // Empty pieces are kept by the split, so "/a//b", "/a/" and "/" alone each give an empty
    // level, which isPlainName() turns down.
    const QStringList levels = path.mid(1).split(u'/');
    for (const QString& level : levels)
        if (!isPlainName(level)) return false;
    return true;
}

// Stops at the first fault, with the entries before it still in the record; a caller has to look
// at the status before using them. No bytes at all is a valid record without entries.
ReadResult parse(const QByteArray& bytes, const std::vector<Shape>& shapes)
{
    ReadResult r;
    r.status = Status::Ok;
    if (bytes.isEmpty()) return r;
    // A record "a LF b LF" splits into "a", "b" and an empty piece, which is dropped below; "a LF
    // b" gives just "a" and "b", and b counts as cut.
    QList<QByteArray> lines = bytes.split('\n');
    const bool cut = !bytes.endsWith('\n');
    if (!cut) lines.removeLast();  // the empty piece after the last LF
    const auto fail = [&r](Status s, int line, const QString& why) {
        r.status = s;
        r.badLine = line;
        r.why = why;
        return r;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        const QByteArray& raw = lines[i];
        // A cut-short last line is told apart only when it is otherwise sound or at least
        // readable text; anything refused stays refused.
        const Status bad = cut && last ? Status::CutShort : Status::Damaged;
        if (raw.isEmpty()) return fail(bad, i, QStringLiteral("empty line"));
        if (raw.contains('\0')) return fail(Status::Refused, i, QStringLiteral("NUL byte"));
        // Stateless makes a character broken off at the end of the line an error at once, instead
        // of being held back for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(raw);
        if (utf8.hasError()) return fail(bad, i, QStringLiteral("not UTF-8"));
        const QStringList fields = text.split(u'\t');
        Entry e;
        e.kind = fields.front();
        e.names = fields.mid(1);
        if (!isKind(e.kind)) return fail(bad, i, QStringLiteral("no kind"));
        const Shape* shape = nullptr;
        for (const Shape& s : shapes)
            if (s.kind == e.kind) shape = &s;
        if (!shapes.empty() && !shape)
            return fail(bad, i, QStringLiteral("unknown kind ") + e.kind);
        // Names are checked before they are counted, so a line with a bad name and a wrong count
        // is Refused, not Damaged.
        for (const QString& n : std::as_const(e.names)) {
            if (shape && shape->paths ? !isCleanPath(n) : !isPlainName(n))
                return fail(Status::Refused, i,
                            QStringLiteral("not a plain name of the folder: ") +
                                QString(n).replace(QChar(0), u'?'));
        }
        if (shape && (shape->names < 0 ? e.names.isEmpty() : e.names.size() != shape->names))
            return fail(bad, i, QStringLiteral("wrong number of names"));
        // A cut line is dropped even when it passes every check, because a shortened name can
        // still be a plain one: "Book.mdb" cut to "Book.m" would name another file.
        if (cut && last) return fail(Status::CutShort, i, QStringLiteral("last line cut short"));
        r.record.push_back(std::move(e));
    }
    return r;
}

ReadResult read(const QString& path, const std::vector<Shape>& shapes)
{
    ReadResult r;
    // What is no plain file is not even opened (a device may act on an open).
    struct stat first
    {
    };
    // A failed lstat() is not judged here; the open below meets the same path and tells a missing
    // record from one that cannot be opened.
    if (::lstat(encoded(path).constData(), &first) == 0 && !S_ISREG(first.st_mode)) {
        r.status = Status::Refused;
        r.why = S_ISLNK(first.st_mode) ? QStringLiteral("the record is a link")
                                       : QStringLiteral("the record is not a small plain file");
        return r;
    }
    // The path may have changed since lstat(): O_NOFOLLOW fails with ELOOP on a link, and
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer.
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return r;
        r.status = Status::Refused;
        r.why = errno == ELOOP ? QStringLiteral("the record is a link")
                               : QStringLiteral("the record cannot be opened");
        return r;
    }
    struct stat st
    {
    };
    // Asks again through the descriptor, since this is the file that will be read, whatever
    // lstat() saw by that name.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxRecord) {
        ::close(fd);
        r.status = Status::Refused;
        r.why = QStringLiteral("the record is not a small plain file");
        return r;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            r.status = Status::Damaged;
            r.why = QStringLiteral("the record cannot be read");
            return r;
        }
        if (n == 0) break;
        bytes.append(buffer, n);
        // The file may grow after fstat(). Stopping here holds the memory to the limit plus at
        // most one buffer, and the check after the loop refuses the record.
        if (bytes.size() > kMaxRecord) break;
    }
    ::close(fd);
    if (bytes.size() > kMaxRecord) {
        r.status = Status::Refused;
        r.why = QStringLiteral("the record is too large");
        return r;
    }
    return parse(bytes, shapes);
}

QByteArray encode(const Record& record, QString* why)
{
    QByteArray out;
    for (const Entry& e : record) {
        if (!isKind(e.kind)) {
            if (why) *why = QStringLiteral("invalid kind");
            return {};
        }
        out += e.kind.toUtf8();
        for (const QString& n : e.names) {
            // The shapes are not known here, so either form of name passes; a path under a kind
            // that takes plain names is turned down only when it is read.
            if (!isPlainName(n) && !isCleanPath(n)) {
                if (why) *why = QStringLiteral("not a plain name: ") + n;
                return {};
            }
            out += '\t' + n.toUtf8();
        }
        out += '\n';
    }
    return out;
}

bool write(const QString& path, const Record& record, QString* why)
{
    QString fault;
    const QByteArray bytes = encode(record, &fault);
    // Empty bytes mean a fault only when the record has entries. An empty record is written as an
    // empty file, which parse() reads as Ok.
    if (bytes.isEmpty() && !record.empty()) {
        if (why) *why = fault;
        return false;
    }
    return platform::dataroot::replaceFileWithMode(path, bytes, fileModeFor(folderOf(path)), why);
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* why)
{
    return platform::dataroot::replaceFile(path, bytes, why);
}

Kind kindOf(const QString& folder, const QString& name)
{
    // Answered without touching the disk, so a name such as "../x" never leads out of the folder.
    if (!isPlainName(name)) return Kind::Other;
    struct stat st
    {
    };
    const QString path = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    // Just ENOENT counts as missing. With another error, such as no permission, the name may well
    // be taken, and Other keeps a caller from treating it as free.
    if (::lstat(encoded(path).constData(), &st) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    // A file with another name elsewhere is never moved, removed or written by recovery: its
    // other name would see the change.
    return S_ISREG(st.st_mode) && st.st_nlink == 1 ? Kind::File : Kind::Other;
}

bool isRealFolder(const QString& path)
{
    // With a slash at the end, lstat() would follow a link to its folder and report a real one.
    QString s = path;
    while (s.size() > 1 && s.endsWith(u'/')) s.chop(1);
    struct stat st
    {
    };
    return ::lstat(encoded(s).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

mode_t fileModeFor(const QString& folder) { return platform::dataroot::fileModeFor(folder); }

bool giveRightsOf(const QString& file, const QString& replaced)
{
    // The group and mode are set through this descriptor, so both go to the same file even if its
    // name changes meanwhile.
    const int fd = ::open(encoded(file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat old
    {
    };
    mode_t mode = 0;
    bool ok = true;
    if (!replaced.isEmpty() && ::lstat(encoded(replaced).constData(), &old) == 0 &&
        S_ISREG(old.st_mode)) {
        // Drops execute bits and whatever others may do: 0644 becomes 0640, and 0755 does too.
        mode = old.st_mode & 0660;
        struct stat now
        {
        };
        // The replaced file's group, where this account may give it (a member of that group).
        if (::fstat(fd, &now) == 0 && now.st_gid != old.st_gid) ::fchown(fd, uid_t(-1), old.st_gid);
        // A replaced file without owner or group read and write bits, such as 0007, would leave
        // the new one closed to everyone, so the folder's usual mode is taken.
        if (mode == 0) mode = fileModeFor(folderOf(replaced));
    } else {
        mode = fileModeFor(folderOf(file));
    }
    ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    if (!ok) qCWarning(lcRecovery).noquote() << "cannot set the rights of" << file;
    return ok;
}

void noteRefused(const QString& recordPath, const QString& why)
{
    qCWarning(lcRecovery).noquote()
        << "a recovery record is refused and left in place:" << recordPath << "-" << why;
    // A link, a FIFO, a device or a file shared with another place (a hard link) by the
    // record's name is named for what it is, beside the word about its folder.
    struct stat st
    {
    };
    if (platform::dataroot::kindOf(recordPath) == platform::dataroot::Kind::Other ||
        (::lstat(encoded(recordPath).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
         st.st_nlink > 1))
        platform::dataroot::refuse(recordPath);
    QString folder = folderOf(recordPath);
    QMutexLocker lock(&noticeMutex());
    // However many records are refused in a folder, the family gets one sentence about it.
    if (!refusedFolders().contains(folder)) refusedFolders() << folder;
}

// The text says that the folder holds a recovery record this software did not make, that the
// record and the files were left alone, and that the family should check the folder before
// deleting the record.
QString refusedMessage(const QString& folder)
{
    return QStringLiteral(
               "フォルダ「%1」に、このソフトが作ったものではない復旧の記録があります。"
               "記録はそのまま残し、ファイルには手を付けていません。"
               "心当たりがなければ、このフォルダをご家族で確かめてから、記録を消してください。")
        .arg(QDir::toNativeSeparators(folder));
}

// Callers hold noticeMutex() while they use the list.
QStringList& acts()
{
    static QStringList list;
    return list;
}

void noteAct(const QString& message)
{
    qCInfo(lcRecovery).noquote() << "recovery:" << message;
    QMutexLocker lock(&noticeMutex());
    // The same sentence is kept once, even when a recovery is tried again before the notice is
    // taken.
    if (!acts().contains(message)) acts() << message;
}

// Puts the acts first, then the refused folders, then the data root's entries, one to a line.
// Taking empties the lists, so a second call repeats none of them unless they are noted again.
QString takeRefusedNotice(bool untoldEntriesOnly)
{
    QMutexLocker lock(&noticeMutex());
    QStringList parts = acts();
    acts().clear();
    for (const QString& f : std::as_const(refusedFolders())) parts << refusedMessage(f);
    refusedFolders().clear();
    // The layer's entries are taken whole before the told ones are left out, so those left out do
    // not wait for the next call.
    const QString taken = platform::dataroot::takeNotice();
    const QString entries = untoldEntriesOnly ? platform::dataroot::notToldYet(taken) : taken;
    if (!entries.isEmpty()) parts << entries;
    return parts.join(u'\n');
}

bool syncFolder(const QString& folder) { return platform::dataroot::syncFolder(folder); }

}  // namespace platform::recovery
