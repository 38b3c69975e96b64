// What a run that was killed leaves behind: its working folder in the runtime folder and a
// half-written save beside the book. Both carry the process number of their run, so a later run
// removes only those whose run has ended.
#include "addressbook/data/recstoreLeftovers.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

namespace addressbook {
namespace {

bool runEnded(qint64 pid)
{
    if (pid <= 0 || pid == ::getpid()) return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Ours, and a plain folder or file (no link), so nothing planted is followed.
bool ownPlain(const QString& path, bool folder)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    if (st.st_uid != ::getuid()) return false;
    return folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

}  // namespace

QString RunTag() { return QString::number(::getpid()) + QLatin1Char('-'); }

int RemoveLeftoverWorkFolders(const QString& base)
{
    static const QRegularExpression name(QStringLiteral("^lumora6-addressbook-(\\d+)-\\w{6}$"));
    int removed = 0;
    const QDir dir(base);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const auto m = name.match(entry);
        if (!m.hasMatch() || !runEnded(m.captured(1).toLongLong())) continue;
        const QString path = dir.filePath(entry);
        if (!ownPlain(path, true)) continue;
        if (QDir(path).removeRecursively()) ++removed;
    }
    return removed;
}

int RemoveLeftoverSaves(const QString& bookPath)
{
    const QFileInfo book(bookPath);
    if (book.fileName().isEmpty()) return 0;
    // ".<book>.<run>-<8 hex>"; an older run's ".<book>.<8 hex>" when it is an hour old.
    const QRegularExpression name(QStringLiteral("^\\.%1\\.(?:(\\d+)-)?[0-9a-f]{8}$")
                                      .arg(QRegularExpression::escape(book.fileName())));
    int removed = 0;
    const QDir dir = book.absoluteDir();
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto m = name.match(entry);
        if (!m.hasMatch()) continue;
        const QString path = dir.filePath(entry);
        const bool ended = m.captured(1).isEmpty() ? QFileInfo(path).lastModified() < hourAgo
                                                   : runEnded(m.captured(1).toLongLong());
        if (ended && ownPlain(path, false) && QFile::remove(path)) ++removed;
    }
    return removed;
}

}  // namespace addressbook
