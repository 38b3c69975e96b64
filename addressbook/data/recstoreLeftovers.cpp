// What a run that was killed leaves behind: its working folder (in the family's data root, where a
// logout and a reboot keep it) and a half-written save beside the book. Both carry the process
// number of their run; a working folder also carries the lock its run holds while it goes, so a
// process number taken over by another program does not keep a folder alive, nor makes a living
// run's folder look ended.
#include "addressbook/data/recstoreLeftovers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <set>

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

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

const QRegularExpression& folderName()
{
    static const QRegularExpression name(QStringLiteral("^lumora6-addressbook-(\\d+)-\\w{6}$"));
    return name;
}

// Whether the run of a working folder of this account has ended: its lock is free (a run
// holds it until its end, whatever ended it), or, for a folder made before runs locked
// theirs, its process is gone.
bool folderRunEnded(const QString& path, qint64 pid)
{
    if (pid == ::getpid()) return false;
    const QString lock = path + QLatin1Char('/') + WorkLockName();
    if (!ownPlain(lock, false)) return QFileInfo::exists(lock) ? false : runEnded(pid);
    const int fd = platform::dataroot::openFile(lock, O_RDONLY);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// The records of a working database that the family would lose: those written and not
// deleted, unless the book was saved as it stands. -1 when the database cannot be read.
int unsavedRecords(const QString& database, QDateTime* leftAt)
{
    if (!ownPlain(database, false)) return 0;
    *leftAt = QFileInfo(database).lastModified();
    platform::jet::Error err;
    auto db = platform::jet::Database::open(database, false, &err);
    if (!db) return -1;
    if (auto state = db->openRecordset(QStringLiteral("SELECT Saved FROM Lane6State"), &err);
        state && !state->eof() && state->value(0).toInt() != 0)
        return 0;
    std::set<qint64> gone;
    if (auto rs = db->openRecordset(QStringLiteral("SELECT Rec FROM Lane6Gone"), &err))
        for (; !rs->eof(); rs->moveNext()) gone.insert(rs->value(0).toLongLong());
    auto rows = db->openRecordset(QStringLiteral("SELECT rowid FROM Quillane6"), &err);
    if (!rows) return -1;
    int count = 0;
    for (; !rows->eof(); rows->moveNext())
        if (!gone.count(rows->value(0).toLongLong())) ++count;
    return count;
}

struct Found
{
    QString path;
    bool ended = false;
};

std::vector<Found> ownFolders(const QString& base)
{
    std::vector<Found> out;
    const QDir dir(base);
    for (const QString& entry : platform::dataroot::names(base, platform::dataroot::Kind::Folder)) {
        const auto m = folderName().match(entry);
        if (!m.hasMatch()) continue;
        const QString path = dir.filePath(entry);
        if (!ownPlain(path, true)) continue;
        out.push_back({path, folderRunEnded(path, m.captured(1).toLongLong())});
    }
    return out;
}

}  // namespace

QString RunTag() { return QString::number(::getpid()) + QLatin1Char('-'); }

QString WorkFolderBase()
{
    // The family's data root, when the install names one: "Drafts/addressbook/" there.
    QString root;
    using namespace platform::registry;
    getString(Root::LocalMachine, kSuiteKey, QStringLiteral("DataPath"), root);
    root = platform::paths::withSlash(platform::paths::fromWindows(root));
    if (!root.isEmpty() && root.startsWith(u'/') && platform::paths::folderExists(root)) {
        root = platform::dataroot::setRoot(root);
        const QString folder = root + QStringLiteral("Drafts/addressbook");
        if (!root.isEmpty() && platform::dataroot::makeFolder(folder)) return folder;
    }
    // Without one (a session before the first set-up), the user's runtime folder.
    QString base = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    struct stat st
    {
    };
    if (base.isEmpty() || ::stat(QFile::encodeName(base).constData(), &st) != 0 ||
        !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        base = QDir::tempPath();
    return base;
}

QString MakeWorkFolder(const QString& base)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 20; ++attempt) {
        QString name = QStringLiteral("lumora6-addressbook-") + RunTag();
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(62)]);
        const QString folder = base + QLatin1Char('/') + name;
        // A fresh name: nothing stands there, so nothing planted is taken for the run's folder.
        if (platform::dataroot::kindOf(folder) != platform::dataroot::Kind::Missing) continue;
        if (platform::dataroot::makeFolder(folder) && ownPlain(folder, true)) return folder;
        return {};
    }
    return {};
}

QString WorkLockName() { return QStringLiteral("LANE6AD.LCK"); }
QString WorkDatabaseName() { return QStringLiteral("LANE6AD.TMP"); }

int LockWorkFolder(const QString& folder)
{
    const QString lock = folder + QLatin1Char('/') + WorkLockName();
    if (platform::dataroot::kindOf(lock) != platform::dataroot::Kind::Missing) return -1;
    const int fd = platform::dataroot::openFile(lock, O_RDWR | O_CREAT);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::vector<WorkLeftover> FindWorkLeftovers(const QString& base)
{
    std::vector<WorkLeftover> out;
    for (const Found& f : ownFolders(base)) {
        if (!f.ended) continue;
        WorkLeftover l;
        l.folder = f.path;
        l.database = f.path + QLatin1Char('/') + WorkDatabaseName();
        l.records = unsavedRecords(l.database, &l.leftAt);
        if (l.records > 0) out.push_back(l);
    }
    std::sort(out.begin(), out.end(),
              [](const WorkLeftover& a, const WorkLeftover& b) { return a.leftAt > b.leftAt; });
    return out;
}

bool RemoveWorkLeftover(const QString& folder)
{
    const QFileInfo info(folder);
    const auto m = folderName().match(info.fileName());
    if (!m.hasMatch() || !ownPlain(folder, true) ||
        !folderRunEnded(folder, m.captured(1).toLongLong()))
        return false;
    return platform::dataroot::removeTree(folder);
}

int RemoveLeftoverWorkFolders(const QString& base)
{
    int removed = 0;
    for (const Found& f : ownFolders(base)) {
        if (!f.ended) continue;
        QDateTime leftAt;
        // Records nobody saved stay for the offer; a copy no reader can open holds none to
        // offer (its run's lock is free, so no run writes it) and goes like an empty one.
        if (unsavedRecords(f.path + QLatin1Char('/') + WorkDatabaseName(), &leftAt) > 0) continue;
        if (platform::dataroot::removeTree(f.path)) ++removed;
    }
    return removed;
}

int RemoveLeftoverSaves(const QString& bookPath)
{
    const QFileInfo book(bookPath);
    if (book.fileName().isEmpty()) return 0;
    // ".<book>.<run>-<8 hex>"; an older run's ".<book>.<8 hex>" when it is an hour old; the
    // engine's files beside either go with it.
    const QRegularExpression name(
        QStringLiteral("^\\.%1\\.(?:(\\d+)-)?[0-9a-f]{8}(?:-journal|-wal|-shm)?$")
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
