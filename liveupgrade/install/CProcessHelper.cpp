/*
 * Starts programs and ends running ones, using /proc for processes and the D-Bus session bus for
 * the suite's public classes. Closing is a loop: find a target, ask its classes through AskToEnd,
 * wait for the process, then look again until nothing matches or a class refuses. Processes are
 * identified by pid, and a pid of 0 stands for "no owner" and counts as ended. The calls block
 * their thread, for as long as a user takes to answer a question, so they belong on a worker
 * thread where a window must stay responsive.
 */
#include "liveupgrade/install/CProcessHelper.h"

#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QXmlStreamReader>
#include <csignal>

#include "liveupgrade/config/CUpdaterLog.h"

namespace liveupgrade {

namespace {
// CloseByProgram appends the result of DeliverableOf to this prefix, so the bus name it looks for
// ends in the lower-case program name.
const QString kBusPrefix = QStringLiteral("jp.orvanta.Lumora6.");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");

QString introspect(const QString& busName, const QString& path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(busName, path, kIntrospectable,
                                                       QStringLiteral("Introspect"));
    // A busy program answers late: an introspection given up too soon would be taken for a
    // program without a class, which is ended by a signal instead of being asked.
    QDBusReply<QString> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 25000);
    return reply.isValid() ? reply.value() : QString();
}

// Reads the state letter from /proc/<pid>/stat, where the name stands in parentheses and may
// itself contain ')'. Searching from the end copes with that: in "812 (a) b) Z 1" the last ')' is
// the one before the Z. Text that cannot be parsed counts as alive, a file that cannot be opened
// as ended.
bool processAlive(qint64 pid)
{
    if (pid <= 0) return false;
    // A zombie has ended; only its parent has not collected it yet.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close < 0 || close + 2 >= text.size() || text[close + 2] != 'Z';
}
}  // namespace

int CProcessHelper::Run(const QString& file, const QStringList& arguments, const QString& workDir,
                        int flags)
{
    const QString joined = arguments.join(QLatin1Char(' '));
    QString program = file;
    QStringList args = arguments;
    // A relative name is looked up below workDir, the folder the program will run in, not below
    // the updater's current folder.
    const QFileInfo info(
        workDir.isEmpty() || QDir::isAbsolutePath(file) ? file : QDir(workDir).filePath(file));
    if (info.exists() && !info.isExecutable()) {
        // A document is opened with the program the desktop associates with it.
        program = QStringLiteral("xdg-open");
        // The document's path replaces the caller's arguments, which are not passed on; the log
        // lines still show the file and arguments as given.
        args = QStringList{info.absoluteFilePath()};
    } else if (info.exists()) {
        // A name that was not found as a file stays as it was given, so QProcess can still look it
        // up in PATH.
        program = info.absoluteFilePath();
    }
    if (!(flags & Wait)) {
        qint64 pid = 0;
        if (!QProcess::startDetached(program, args, workDir, &pid)) {
            if (m_Log) m_Log->Error(QStringLiteral("Exec fail:%1 %2").arg(file, joined));
            return -1;
        }
        if (m_Log) m_Log->Trace(QStringLiteral("Executed:%1 %2").arg(file, joined));
        return 0;
    }
    QProcess process;
    if (!workDir.isEmpty()) process.setWorkingDirectory(workDir);
    // The child writes straight to the updater's own output, so nothing has to be read from a pipe
    // while waiting.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, args);
    if (!process.waitForStarted(30000)) {
        if (m_Log) m_Log->Error(QStringLiteral("Exec fail:%1 %2").arg(file, joined));
        return -1;
    }
    if (m_Log) {
        m_Log->Trace(QStringLiteral("Executed:%1 %2").arg(file, joined));
        m_Log->Trace(QStringLiteral("Waiting:%1 %2").arg(file, joined));
    }
    // There is no time limit here: an installer may run for as long as it needs.
    process.waitForFinished(-1);
    // A program ended by a signal has no exit code. 259 cannot be mistaken for one, since exit
    // codes on this system end at 255, and it differs from the -1 of a failed start.
    const int rc = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 259;
    if (m_Log) m_Log->Trace(QStringLiteral("Exit:%1 %2:Rc=%3").arg(file, joined).arg(rc));
    return rc;
}

// Turns a name such as "HOMELEDGER.EXE" into "homeledger", the form used at the end of a bus name.
// A folder before the name is dropped.
QString CProcessHelper::DeliverableOf(const QString& exeName)
{
    QString name = QFileInfo(exeName).fileName();
    if (name.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive)) name.chop(4);
    return name.toLower();
}

// Walks the numeric folders of /proc and stops at the first match, leaving out the updater itself
// and zombies. Only the process side is put in upper case, so `name` must arrive in upper case.
// `pid` is written only on a match.
bool CProcessHelper::FindProcessByExeName(const QString& name, qint64* pid) const
{
    if (name.isEmpty()) return false;
    const qint64 self = QCoreApplication::applicationPid();
    const auto entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const qint64 id = entry.toLongLong(&ok);
        if (!ok || id == self || !processAlive(id)) continue;
        // Only this account's own programs are closed: another member of the household may
        // run the same program at the same time, and theirs is neither ours to end nor one we
        // could wait for.
        if (QFileInfo(QStringLiteral("/proc/%1").arg(id)).ownerId() != ::geteuid()) continue;
        // The link is empty where it cannot be read; the short name in comm then serves instead.
        // The kernel cuts that name to 15 characters, so longer names match only through the link.
        QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(id)).symLinkTarget();
        if (exe.isEmpty()) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(id));
            if (comm.open(QIODevice::ReadOnly))
                exe = QString::fromLocal8Bit(comm.readAll()).trimmed();
        }
        // The kernel adds this suffix once the program's file was removed or replaced, as an
        // update does while the program runs. Without the removal such a process would not be
        // found.
        exe.remove(QStringLiteral(" (deleted)"));
        const QString base = QFileInfo(exe).fileName().toUpper();
        if (base.isEmpty()) continue;
        if (base == name || base + QStringLiteral(".EXE") == name) {
            if (pid) *pid = id;
            return true;
        }
    }
    return false;
}

QStringList CProcessHelper::SuiteBusNames()
{
    QStringList result;
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus) return result;
    const QStringList names = bus->registeredServiceNames().value();
    for (const QString& n : names)
        if (n.startsWith(kBusPrefix)) result << n;
    return result;
}

// Takes the names of the nodes directly below the root of the introspection XML. The root node is
// at depth 1, so <node><node name="A"/></node> gives "A", while anything nested deeper is passed
// over. A failed introspection gives an empty list, the same as a program without classes.
QStringList CProcessHelper::ClassesOf(const QString& busName)
{
    QStringList classes;
    QXmlStreamReader xml(introspect(busName, QStringLiteral("/")));
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 2 && xml.name() == QLatin1String("node")) {
                const QString node = xml.attributes().value(QLatin1String("name")).toString();
                if (!node.isEmpty()) classes << node;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return classes;
}

// Answers 0 when there is no bus or no owner. Callers can hand that 0 to WaitForEnd, which then
// returns at once.
qint64 CProcessHelper::PidOfBusName(const QString& busName)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus) return 0;
    QDBusReply<uint> reply = bus->servicePid(busName);
    return reply.isValid() ? static_cast<qint64>(reply.value()) : 0;
}

// Asks the classes one after another and stops at the first refusal, so later classes are not
// asked. Classes that lack the method do not count as asked; if none is left, the answer is -1 and
// not agreement. With `onlyClass` set the other classes are skipped.
int CProcessHelper::AskToEnd(const QString& busName, const QString& onlyClass)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus || !bus->isServiceRegistered(busName).value()) return -1;
    bool asked = false;
    for (const QString& cls : ClassesOf(busName)) {
        if (!onlyClass.isEmpty() && cls != onlyClass) continue;
        const QString path = QLatin1Char('/') + cls;
        // The argument's width is whatever the class declares; it is not read.
        QString argType;
        // D-Bus matches a call by its signature, so the type of the first input argument is read
        // from the class's own description before the call is built.
        QXmlStreamReader xml(introspect(busName, path));
        bool inMethod = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("method"))
                inMethod =
                    xml.attributes().value(QLatin1String("name")) == QLatin1String("FncEndCheck");
            else if (xml.isEndElement() && xml.name() == QLatin1String("method"))
                inMethod = false;
            else if (inMethod && xml.isStartElement() && xml.name() == QLatin1String("arg") &&
                     xml.attributes().value(QLatin1String("direction")) != QLatin1String("out") &&
                     argType.isEmpty())
                argType = xml.attributes().value(QLatin1String("type")).toString();
        }
        // With no input argument found the call goes out bare: either the method takes none, or
        // the class lacks it and the error reply is passed over below.
        QDBusMessage call = QDBusMessage::createMethodCall(
            busName, path, QStringLiteral("jp.orvanta.Lumora6.") + cls,
            QStringLiteral("FncEndCheck"));
        if (argType == QLatin1String("n"))
            call << QVariant::fromValue<qint16>(0);
        else if (argType == QLatin1String("i"))
            call << QVariant::fromValue<qint32>(0);
        else if (argType == QLatin1String("s"))
            call << QString();
        else if (!argType.isEmpty())
            continue;  // a class without this method is not asked
        // The user may be asked whether to save: no call time-out.
        const QDBusMessage reply =
            QDBusConnection::sessionBus().call(call, QDBus::Block, 0x7fffffff);
        // The three errors below mean that this class cannot be asked. Any other error from a
        // program still on the bus counts as a refusal, so that a program whose answer is unknown
        // is not ended by force.
        if (reply.type() != QDBusMessage::ReplyMessage) {
            if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface"))
                continue;
            // The name went away during the call: the program has ended.
            if (!bus->isServiceRegistered(busName).value()) return 1;
            return 0;
        }
        asked = true;
        // A reply without a value gives an invalid QVariant, which converts to 0 and so counts as
        // a refusal.
        const QVariant answer = reply.arguments().value(0);
        const bool agreed =
            answer.typeId() == QMetaType::Bool ? answer.toBool() : answer.toLongLong() != 0;
        if (!agreed) return 0;
    }
    return asked ? 1 : -1;
}

// Polls until the process has ended and answers whether it has. A timeout of 0 looks once, a
// negative one waits without limit, and 5 gives up after 5000 ms.
bool CProcessHelper::WaitForEnd(qint64 pid, int timeoutSeconds) const
{
    if (timeoutSeconds == 0) return !processAlive(pid);
    QElapsedTimer timer;
    timer.start();
    while (processAlive(pid)) {
        if (timeoutSeconds > 0 && timer.elapsed() >= qint64(timeoutSeconds) * 1000) return false;
        QThread::msleep(static_cast<unsigned long>(m_PollMs));
    }
    return true;
}

bool CProcessHelper::WindowExists(const QString& windowClass, const QString&) const
{
    for (const QString& name : SuiteBusNames()) {
        const QStringList classes = ClassesOf(name);
        if (windowClass.isEmpty() ? !classes.isEmpty() : classes.contains(windowClass)) return true;
    }
    return false;
}

// Each round deals with the first bus name that offers the class, so several programs with the
// same class are closed one after another. A timeout of 0 skips both the waiting and the SIGKILL.
CProcessHelper::CloseResult CProcessHelper::CloseByWindow(const QString& windowClass,
                                                          const QString& title, int closeTimeout)
{
    for (;;) {
        QString owner;
        for (const QString& name : SuiteBusNames()) {
            const QStringList classes = ClassesOf(name);
            if (windowClass.isEmpty() ? !classes.isEmpty() : classes.contains(windowClass)) {
                owner = name;
                break;
            }
        }
        if (owner.isEmpty()) return Closed;
        // Read before asking: once the program has ended, its bus name has no owner left to look
        // up.
        const qint64 pid = PidOfBusName(owner);
        const int answer = AskToEnd(owner, windowClass);
        if (answer == 0) return Refused;
        if (closeTimeout != 0) {
            // Force follows only a limited wait that ran out. The last check keeps a process that
            // ended meanwhile, or a pid of 0, from reaching kill(), where 0 would mean the
            // updater's own process group.
            if (!WaitForEnd(pid, closeTimeout) && closeTimeout > 0 && processAlive(pid))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        if (!WindowExists(windowClass, title)) return Closed;
        QThread::msleep(static_cast<unsigned long>(m_PollMs));
    }
}

// Repeats until no process of that name is left, so several instances are ended in turn, and one
// that stays alive is asked or signalled again in the next round. Without `terminate` there is no
// limit on the number of rounds.
CProcessHelper::CloseResult CProcessHelper::CloseByProgram(const QString& name, int closeTimeout,
                                                           int terminate)
{
    qint64 pid = 0;
    while (FindProcessByExeName(name, &pid)) {
        const QString busName = kBusPrefix + DeliverableOf(name);
        const qint64 owner = PidOfBusName(busName);
        // The bus name may belong to another instance of the program. Only its owner is asked; a
        // different pid gets SIGTERM, as does a program with no class to ask.
        const int answer = owner == pid ? AskToEnd(busName) : -1;
        if (answer == 0) return Refused;
        if (answer < 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
        WaitForEnd(pid, closeTimeout);
        // Forced ending grants a second wait of the same length: a timeout of 5 allows about ten
        // seconds before SIGKILL.
        if (terminate > 0 && processAlive(pid)) {
            WaitForEnd(pid, closeTimeout);
            if (processAlive(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        if (processAlive(pid)) QThread::msleep(static_cast<unsigned long>(m_PollMs));
    }
    return Closed;
}

}  // namespace liveupgrade
