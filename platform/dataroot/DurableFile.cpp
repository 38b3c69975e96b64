/*
 * Puts file contents and renames on the disk in an order that survives a sudden stop. Replacing a
 * file writes a temporary one in the same folder, syncs it, renames it over the target and then
 * syncs the folder, while copying writes straight into the target. A process-wide hook, reached
 * through step(), is called before the renames of renameDurable() and the block writes of
 * copyDurable().
 */
#include "platform/dataroot/DurableFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>

#include "platform/dataroot/DataRoot.h"

namespace platform::dataroot {
namespace {

StepHook& hookSlot()
{
    static StepHook hook;
    return hook;
}

QString folderOf(const QString& path)
{
    // QFileInfo would take "/a/b/" as a nameless entry in "/a/b"; without the slash the parent is
    // "/a". A lone "/" stays.
    QString p = path;
    while (p.endsWith(u'/') && p.size() > 1) p.chop(1);
    return QFileInfo(p).path();
}

QByteArray durableName(const QString& path) { return QFile::encodeName(path); }

// The rights a file replacing path gets: those of the plain file there (a link is not looked
// through), never more than the owner's and group's read and write; the folder's for a new one.
mode_t rightsFor(const QString& path)
{
    struct stat st
    {
    };
    // A file of mode 0755 gives 0640. One with none of these bits set falls through to the
    // folder's mode.
    if (::lstat(durableName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_mode & 0660))
        return st.st_mode & 0660;
    return fileModeFor(folderOf(path));
}

}  // namespace

void setStepHook(StepHook hook) { hookSlot() = std::move(hook); }

void step(const char* what)
{
    if (hookSlot()) hookSlot()(what);
}

// fsync() sees only what the kernel has, so QFile's own buffer must be flushed first.
bool syncFile(QFile& file) { return file.flush() && ::fsync(file.handle()) == 0; }

bool renameDurable(const QString& from, const QString& to)
{
    step("rename");
    if (::rename(durableName(from).constData(), durableName(to).constData()) != 0) return false;
    const QString target = folderOf(to);
    bool ok = syncFolder(target);
    // syncFolder() stands before ok so that the second folder is synced even when the first
    // failed. A false result can therefore follow a rename that took place.
    if (folderOf(from) != target) ok = syncFolder(folderOf(from)) && ok;
    return ok;
}

bool copyDurable(const QString& source, const QString& target)
{
    QFile in;
    QFile out;
    // The source is opened first: if that fails, target has not been truncated yet.
    if (!openFile(in, source, QIODevice::ReadOnly)) return false;
    if (!openFile(out, target, QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto fail = [&] {
        out.close();
        removeFile(target);
        return false;
    };
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0) return fail();
        if (n == 0) break;
        step("write");
        if (out.write(block.constData(), n) != n) return fail();
    }
    if (!syncFile(out)) return fail();
    out.close();
    return true;
}

bool replaceFileWithMode(const QString& path, const QByteArray& bytes, mode_t mode, QString* why)
{
    const QString folder = folderOf(path);
    // A name of its own beside the file: never an existing entry, so no link is followed.
    QByteArray tmp = durableName(path + QStringLiteral(".new-XXXXXX"));
    // The temporary file lies in the target's folder because rename() cannot cross file systems.
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (why) *why = QStringLiteral("cannot create a file beside ") + path;
        return false;
    }
    // mkostemp() creates the file with mode 0600, and fchmod() sets the wanted mode without the
    // umask.
    bool ok = ::fchmod(fd, mode) == 0;
    qsizetype done = 0;
    while (ok && done < bytes.size()) {
        // write() may take fewer bytes than asked, so done advances by what was taken and the loop
        // offers the rest.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += n;
    }
    ok = ok && ::fsync(fd) == 0;
    // close() comes before ok so the descriptor is closed after an earlier failure too.
    ok = ::close(fd) == 0 && ok;
    // rename() puts the file in place of whatever entry has the name, a link included.
    ok = ok && ::rename(tmp.constData(), durableName(path).constData()) == 0;
    if (!ok) {
        ::unlink(tmp.constData());
        if (why) *why = QStringLiteral("cannot write ") + path;
        return false;
    }
    if (!syncFolder(folder)) {
        if (why) *why = QStringLiteral("cannot sync ") + folder;
        return false;
    }
    return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* why)
{
    return replaceFileWithMode(path, bytes, rightsFor(path), why);
}

bool syncFolder(const QString& folder)
{
    const int fd =
        ::open(durableName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace platform::dataroot
