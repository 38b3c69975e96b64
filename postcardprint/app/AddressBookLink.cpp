#include "postcardprint/app/AddressBookLink.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include "common/postcardlink/HandOverRecord.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/Lane2Messages.h"

namespace postcardprint {

namespace {

QElapsedTimer& monotonic()
{
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return timer;
}

}  // namespace

class SpawnedProcess
{
public:
    explicit SpawnedProcess(pid_t pid) : m_pid(pid) {}

    bool running() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return !m_ended;
    }

    bool terminate()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return !m_ended && ::kill(m_pid, SIGTERM) == 0;
    }

    // On the waiting thread: the process has ended but is not reaped yet, so its number is
    // still its own while the end is noted.
    void ended()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
    }

    pid_t pid() const { return m_pid; }

private:
    const pid_t m_pid;
    mutable std::mutex m_mutex;
    bool m_ended = false;
};

bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder)
{
    return spawnDetached(program, arguments, folder, nullptr);
}

// Starts the program in a session of its own, in the folder, with this process's environment
// and standard channels. It is spawned without copying this process first (a fork copies the
// page tables of the whole program, milliseconds beside the strip's first paint); the program
// runs on by itself, and a thread of ours waits for its end so that it never lingers after it.
// False when it cannot be run (missing, not executable, the folder cannot be entered).
bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder,
                   std::shared_ptr<SpawnedProcess>* started)
{
    if (started) started->reset();
    const QString path =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return false;
    std::vector<QByteArray> texts{QFile::encodeName(path)};
    for (const QString& a : arguments) texts.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray where = QFile::encodeName(folder);
    if (!folder.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    auto process = std::make_shared<SpawnedProcess>(pid);
    std::thread([process] {
        siginfo_t info = {};
        while (::waitid(P_PID, id_t(process->pid()), &info, WEXITED | WNOWAIT) < 0 &&
               errno == EINTR) {
        }
        process->ended();
        int status = 0;
        while (::waitpid(process->pid(), &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    if (started) *started = std::move(process);
    return true;
}

AddressBookLink::AddressBookLink(QObject* parent) : QObject(parent)
{
    isRunning = [] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.isConnected() && bus.interface() &&
               bus.interface()
                   ->isServiceRegistered(QStringLiteral("jp.orvanta.Lumora6.addressbook"))
                   .value();
    };
    startProcess = [this](const QString& program, const QStringList& arguments,
                          const QString& folder) {
        return spawnDetached(program, arguments, folder, &m_lastStarted);
    };
    clockMs = [] { return monotonic().elapsed(); };
    // The address book's class on the bus; never started for this.
    auto call = [](const QString& method, const QVariantList& arguments) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            QStringLiteral("jp.orvanta.Lumora6.addressbook"), QStringLiteral("/QLN6ADDRS"),
            QStringLiteral("jp.orvanta.Lumora6.QLN6ADDRS"), method);
        m.setAutoStartService(false);
        m.setArguments(arguments);
        return QDBusConnection::sessionBus().call(m, QDBus::Block, 5000);
    };
    bookWindowRect = [call] {
        const QDBusMessage reply = call(QStringLiteral("WindowRect"), {});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QRect();
        return qdbus_cast<QRect>(reply.arguments().first());
    };
    moveBookWindow = [call](const QRect& rect) {
        const QDBusMessage reply = call(QStringLiteral("MoveWindow"),
                                        {rect.left(), rect.top(), rect.width(), rect.height()});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
               reply.arguments().first().toInt() == 1;
    };
    showBookWindow = [call] {
        const QDBusMessage reply = call(QStringLiteral("ShowWindow"), {});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
               reply.arguments().first().toInt() == 1;
    };
}

bool AddressBookLink::StartAddressBook(const QStringList& arguments)
{
    CLane2App& app = CLane2App::instance();
    // The profile may name the program; only its file name counts, in the program's own folder,
    // and the ending a Windows profile gives it is not part of a program's name here.
    const QString named =
        app.profilePath.isEmpty()
            ? app.addressBookProgram
            : platform::ini::getString(app.profilePath, QStringLiteral("ETC"),
                                       QStringLiteral("ADDRESSBOOKBOOK"), app.addressBookProgram);
    QString name = QFileInfo(platform::paths::fromWindows(named)).fileName();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) name.chop(4);
    QString program = programFolder;
    if (!program.isEmpty() && !program.endsWith(QLatin1Char('/'))) program += QLatin1Char('/');
    program += name.isEmpty() ? QStringLiteral("addressbook") : name;
    int failure = 0;
    m_lastStarted.reset();
    if (!QFileInfo(program).isExecutable())
        failure = 2;  // the file is not there
    else if (!startProcess(program, arguments, programFolder))
        failure = 31;
    if (failure == 0) {
        m_startedBook = std::move(m_lastStarted);
        return true;
    }
    if (FindAddressBookWindow()) return true;
    app.showMessage(QString::fromUtf16(Lane2Messages::kAddressBookNotStarted).arg(failure));
    return false;
}

bool AddressBookLink::AddressBookStarting() const
{
    return m_startedBook && m_startedBook->running() && !FindAddressBookWindow();
}

bool AddressBookLink::EndStartingAddressBook()
{
    if (!AddressBookStarting()) return false;
    return m_startedBook->terminate();
}

int AddressBookLink::WaitForAddressBookReply(int previous, int limitSeconds)
{
    CLane2App& app = CLane2App::instance();
    const qint64 deadline = clockMs() + qint64(limitSeconds) * 1000;
    while (app.AddressBookReply == previous) {
        if (limitSeconds > 0 && clockMs() > deadline) return -1;
        if (limitSeconds <= 0 && !FindAddressBookWindow()) return -1;
        // A short loop: a stored reply ends it at once, otherwise it looks again soon.
        QEventLoop loop;
        QTimer::singleShot(25, &loop, &QEventLoop::quit);
        connect(this, &AddressBookLink::replyStored, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return app.AddressBookReply;
}

bool AddressBookLink::EnsureAddressBookOpened()
{
    using namespace common::postcardlink;
    CLane2App& app = CLane2App::instance();
    if (FindAddressBookWindow()) return true;
    app.AddressBookReply = 0;
    StartAddressBook(app.commandArguments);
    int previous = 0;
    int limit = 10;
    for (;;) {
        const int reply = WaitForAddressBookReply(previous, limit);
        switch (reply) {
            case QLNCMD_ABORTED:
                return false;
            case QLNCMD_NOFILE:
                Q_EMIT raiseStrip();
                app.showMessage(QString::fromUtf16(Lane2Messages::kLoadAddressFile));
                return false;
            case QLNCMD_OPENDONE:
                if (FindAddressBookWindow()) return true;
                app.showMessage(QString::fromUtf16(Lane2Messages::kAddressBookCannotOpen));
                return false;
            case QLNCMD_WAIT:
                previous = QLNCMD_WAIT;
                limit = 0;
                continue;
            default:
                app.showMessage(QString::fromUtf16(Lane2Messages::kAddressBookCannotOpen));
                return false;
        }
    }
}

}  // namespace postcardprint
