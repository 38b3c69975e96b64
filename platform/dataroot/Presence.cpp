#include "platform/dataroot/Presence.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/dataroot/DataRoot.h"

Q_LOGGING_CATEGORY(lcPresence, "suite.platform.presence")

namespace platform::dataroot::presence {

namespace {

const QString kFolder = QStringLiteral(".presence/");
const QString kRootLock = QStringLiteral("root.lock");
// A member's program holds the root's lock only for the moment of a start or a question; one
// that keeps it longer (stopped in a debugger) does not keep every other start waiting.
constexpr auto kRootLockWait = std::chrono::seconds(5);

struct Own
{
    QString root;
    QString program;
    QString file;
    int fd = -1;
    pid_t pid = 0;
    bool asked = false;
    Entered answer = Entered::NoRoot;
    Holder refusedBy;
};

QMutex& ownMutex()
{
    static QMutex m;
    return m;
}

Own& own()
{
    static Own o;
    return o;
}

QString withSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

QString accountName(uid_t uid)
{
    struct passwd pw = {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

bool isProgramFile(const QString& name, QString* program)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+\\.([a-z0-9]+)\\.lock$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch()) return false;
    *program = m.captured(1);
    return true;
}

// The short lock of the root's presence folder, taken for one start or one question.
class RootLock
{
public:
    explicit RootLock(const QString& folder)
    {
        const QString path = folder + kRootLock;
        m_fd = openFile(path, O_RDWR | O_CREAT);
        if (m_fd < 0) m_fd = openFile(path, O_RDONLY);
        if (m_fd < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + kRootLockWait;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                qCWarning(lcPresence)
                    << "the presence lock of" << folder << "stays taken; going on without it";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~RootLock()
    {
        if (m_fd >= 0) ::close(m_fd);  // closing lets go of the lock
    }
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;

private:
    int m_fd = -1;
};

// The holders of folder's program files, the root's lock taken by the caller. skip: the file
// this process holds itself (its own run is no other process's).
std::vector<Holder> holders(const QString& folder, const QStringList& programs,
                            const struct stat* skip)
{
    std::vector<Holder> out;
    for (const Item& item : list(folder)) {
        QString program;
        if (!isProgramFile(item.name, &program)) continue;
        // A link, a FIFO, a device or a folder at a program file's name is no run of the suite:
        // never opened, and told naming it (a member put it there).
        if (item.kind != Kind::File) {
            refuse(folder + item.name);
            continue;
        }
        if (!programs.isEmpty() && !programs.contains(program)) continue;
        const int fd = openFile(folder + item.name, O_RDONLY);
        if (fd < 0) continue;
        struct stat st = {};
        const bool mine =
            ::fstat(fd, &st) == 0 && skip && st.st_dev == skip->st_dev && st.st_ino == skip->st_ino;
        const bool held = !mine && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        if (!held) continue;
        Holder h;
        h.uid = st.st_uid;
        h.account = accountName(st.st_uid);
        h.program = program;
        out.push_back(h);
    }
    return out;
}

// The identity of the file this process holds, when it holds one.
bool ownFile(struct stat* st)
{
    QMutexLocker lock(&ownMutex());
    const Own& o = own();
    return o.fd >= 0 && o.pid == ::getpid() && ::fstat(o.fd, st) == 0;
}

// The presence folder is shared by the household's group; its maker gives it the sticky bit,
// so that a member removes no file of another's (a run another account holds is not made to
// vanish).
void keepFilesToTheirOwners(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        !(st.st_mode & S_ISVTX))
        ::fchmod(fd, (st.st_mode & 07777) | S_ISVTX);
    ::close(fd);
}

// At the program's orderly end its file goes, unless another process of the same account and
// program holds it too (a second start on its way to hand over): the data root keeps no file
// of a run that ended. Under the root's lock, so that no start meets it half way.
void leaveAtEnd()
{
    QMutexLocker lock(&ownMutex());
    Own& o = own();
    if (o.fd < 0 || o.pid != ::getpid()) return;
    {
        const RootLock rootLock(o.root + kFolder);
        if (::flock(o.fd, LOCK_EX | LOCK_NB) == 0) removeFile(o.file);
    }
    ::close(o.fd);
    o.fd = -1;
}

}  // namespace

Entered enter(const QString& rootIn, const QString& programIn)
{
    QMutexLocker lock(&ownMutex());
    Own& o = own();
    if (o.asked && o.pid == ::getpid()) return o.answer;
    o = Own();
    o.asked = true;
    o.pid = ::getpid();
    o.program = programIn;
    if (rootIn.isEmpty() || kindOf(rootIn) != Kind::Folder) return o.answer = Entered::NoRoot;
    const QString root = withSlash(rootIn);
    const QString folder = root + kFolder;
    if (!makeFolder(folder)) return o.answer = Entered::NoRoot;
    keepFilesToTheirOwners(folder);
    const RootLock rootLock(folder);
    const uid_t me = ::getuid();
    for (const Holder& h : holders(folder, {}, nullptr)) {
        if (h.uid == me) continue;
        o.refusedBy = h;
        qCInfo(lcPresence).noquote() << programIn << "refused: the data root" << root
                                     << "is used by" << h.account << "(" << h.program << ")";
        return o.answer = Entered::OtherAccount;
    }
    const QString file = folder + QString::number(me) + u'.' + programIn + QStringLiteral(".lock");
    int fd = openFile(file, O_RDWR | O_CREAT);
    struct stat st = {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_uid != me)) {
        // Another member's file under this account's name: it is not this account's to hold
        // (it would name that member). Where it cannot be removed the run goes unrecorded.
        ::close(fd);
        removeFile(file);
        fd = openFile(file, O_RDWR | O_CREAT);
        if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_uid != me)) {
            ::close(fd);
            qCWarning(lcPresence) << file << "belongs to another account; the run is not recorded";
            return o.answer = Entered::NoRoot;
        }
    }
    if (fd < 0 || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        if (fd >= 0) ::close(fd);
        qCWarning(lcPresence) << "cannot record the run in" << file;
        return o.answer = Entered::NoRoot;
    }
    o.root = root;
    o.file = file;
    o.fd = fd;
    static std::once_flag atEnd;
    std::call_once(atEnd, [] { std::atexit(leaveAtEnd); });
    return o.answer = Entered::Yes;
}

Holder refusedBy()
{
    QMutexLocker lock(&ownMutex());
    return own().refusedBy;
}

QString program()
{
    QMutexLocker lock(&ownMutex());
    return own().program;
}

std::vector<Holder> running(const QString& rootIn, const QStringList& programs)
{
    if (rootIn.isEmpty()) return {};
    const QString folder = withSlash(rootIn) + kFolder;
    if (kindOf(folder) != Kind::Folder) return {};
    struct stat mine = {};
    const bool holds = ownFile(&mine);
    const RootLock rootLock(folder);
    return holders(folder, programs, holds ? &mine : nullptr);
}

Holder firstRunning(const QString& root, const QStringList& programs)
{
    const std::vector<Holder> all = running(root, programs);
    return all.empty() ? Holder() : all.front();
}

Holder otherAccount(const QString& root)
{
    const uid_t me = ::getuid();
    for (const Holder& h : running(root))
        if (h.uid != me) return h;
    return {};
}

QString refusalText(const QString& account)
{
    return QString::fromUtf8(
               "「Lumora」は、他のユーザー（%1）によって起動されています。\r\n"
               "起動中の「Lumora」を終了させた後、再度お試しください")
        .arg(account);
}

void leaveForTests()
{
    QMutexLocker lock(&ownMutex());
    Own& o = own();
    if (o.fd >= 0) ::close(o.fd);
    o = Own();
}

}  // namespace platform::dataroot::presence
