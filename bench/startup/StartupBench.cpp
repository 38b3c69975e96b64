// Starts each installed program as the panel does and times it as a family waits for it: a
// private session bus (its own dbus-daemon) activates the program when the bench calls its
// class's MainShow, over a fresh data root, and the program's start trace ($LUMORA6_START_TRACE,
// platform/starttrace) gives the phases up to its first painted window. Prints, per program,
// the median of each phase and of the whole over the runs.
//
// The data root is prepared as the run command prepares it, then filled as a family's would be
// after some use (bench_startup_seed: one ledger with entries, the family registry with its
// members, a few organizer cards), so each program opens its usual files and shows its usual
// first window. The panel, the updater and the address book, which the family starts from the
// desktop, are started as new processes (with their desktop entries' switches) instead of through
// the bus, and so is the postcard program, as the panel's postcard button starts it.
//
// Usage: bench_startup [--prefix INSTALLED_PREFIX] [--runs N] [--drop-key-cache] [--keep]
//                      [program...]
// --keep leaves the temporary folder (data root, settings, traces) for a look afterwards.
// --drop-key-cache removes the kept database key before every start, so each start derives it
// (as every start did before the key was kept).
// Without --prefix the build tree is installed into a temporary prefix first. Programs default
// to those the panel starts that the prefix holds a bus service for, and those the family starts
// from the desktop.
#include <signal.h>
#include <time.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "platform/testing/Leftovers.h"
#include "platform/testing/TestLocale.h"

namespace {

struct Program
{
    QString deliverable;
    // Empty for a program the family starts itself (the panel, the updater from the desktop
    // menu): the bench then starts its installed executable as a new process.
    QString className;
    bool takesCommand;
    // What a program the family starts itself is given, as its desktop entry gives it.
    QStringList arguments = {};
};

const QList<Program> kPrograms = {
    {"socialbook", "clsOtukiai", true},
    {"dailylog", "clsNikka", true},
    {"organizer", "clsSeiri", true},
    {"homeledger", "clsKakeibo", false},
    {"recipebook", "clsRyori", true},
    {"lifeplanner", "clsLife", false},
    {"suiteutil", "clsUtility", false},
    {"infopanel", QString(), false},
    {"liveupgrade", QString(), false},
    {"addressbook", QString(), false, {"/LANE6"}},
    {"postcardprint", QString(), false, {"/LANE6"}},
};

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

int run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(600000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// One mark of a start: ms after the click, and the CPU ms the program had used by then.
struct Mark
{
    QString phase;
    double at;
    double cpu;
};
using Marks = QList<Mark>;

Marks readTrace(const QString& file, long long click)
{
    Marks marks;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return marks;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3) continue;
        marks.append({QString::fromUtf8(fields[0]), (fields[1].toLongLong() - click) / 1e6,
                      fields[2].toLongLong() / 1e6});
    }
    return marks;
}

bool hasPainted(const Marks& marks)
{
    return std::any_of(marks.begin(), marks.end(),
                       [](const Mark& m) { return m.phase == QLatin1String("painted"); });
}

double median(QList<double> v)
{
    if (v.isEmpty()) return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The program file a running process runs; empty when it is gone or not yet known.
QString executableOf(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

// The program file name of a running process; empty when it is gone or not yet known.
QString programOf(qint64 pid)
{
    const QString exe = executableOf(pid);
    return exe.isEmpty() ? QString() : QFileInfo(exe).fileName();
}

// The state letter of a process (R, S, D, Z, ...); empty when it is gone.
QString stateOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return QString();
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || close + 2 >= text.size() ? QString() : QString(QChar(text[close + 2]));
}

// Gone, or ended and only waiting for its parent (the bench itself, for a program it started)
// to collect it.
bool ended(qint64 pid)
{
    const QString state = stateOf(pid);
    return state.isEmpty() || state == QLatin1String("Z");
}

void endProcess(qint64 pid)
{
    if (pid <= 0) return;
    ::kill(pid_t(pid), SIGTERM);
    for (int i = 0; i < 100 && !ended(pid); ++i) QThread::msleep(50);
    if (!ended(pid)) ::kill(pid_t(pid), SIGKILL);
}

// Ends whatever this bench started that still runs from the installed prefix (the programs it
// starts trace their start into its folder): a program the bench started may have started
// another itself (the postcard program starts the address book), and a leftover would both skew
// the next run and outlive the bench. Another bench, or a family's session, running the same
// prefix meanwhile keeps its programs.
void endLeftovers(const QString& prefix, const QString& traceFolder)
{
    platform::testing::endProgramsCarrying("LUMORA6_START_TRACE=" + traceFolder.toLocal8Bit(),
                                           prefix + "/bin");
}

// One request to a program's window probe; an empty object when it does not answer.
QJsonObject probe(const QString& socket, const QJsonObject& request)
{
    QLocalSocket s;
    s.connectToServer(socket);
    if (!s.waitForConnected(1000)) return {};
    s.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    s.flush();
    QElapsedTimer clock;
    clock.start();
    while (!s.canReadLine()) {
        if (clock.elapsed() > 5000) return {};
        if (!s.waitForReadyRead(200) && s.state() != QLocalSocket::ConnectedState) return {};
    }
    return QJsonDocument::fromJson(s.readLine()).object();
}

// Ends a started program as the family does, so the next start follows a clean end (a killed
// program leaves its running marker, and its next start repairs its files first): its windows
// are closed through its window probe, a question on the way answered Yes (or OK), then the
// program is given a moment to leave. Whatever is still running after that is ended.
void closeLikeAPerson(const QString& socket, qint64 pid)
{
    const auto alive = [pid] { return !ended(pid); };
    QElapsedTimer clock;
    clock.start();
    while (alive() && clock.elapsed() < 15000) {
        const QJsonArray windows = probe(socket, {{"op", "windows"}}).value("windows").toArray();
        if (windows.isEmpty()) break;
        const QJsonObject front = windows.first().toObject();
        if (front.contains("buttons")) {
            if (!probe(socket, {{"op", "answer"}, {"button", "Yes"}}).value("ok").toBool())
                probe(socket, {{"op", "answer"}, {"button", "Ok"}});
        } else {
            probe(socket, {{"op", "close"}, {"name", front.value("name").toString()}});
        }
        QThread::msleep(300);
    }
    for (int i = 0; i < 60 && alive(); ++i) QThread::msleep(50);
    endProcess(pid);
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QString prefix;
    int runs = 10;
    bool dropKeyCache = false;
    bool keep = false;
    QStringList only;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--prefix" && i + 1 < args.size())
            prefix = QFileInfo(args[++i]).absoluteFilePath();
        else if (args[i] == "--drop-key-cache")
            dropKeyCache = true;
        else if (args[i] == "--keep")
            keep = true;
        else if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            only << args[i];
    }

    QTemporaryDir tmp(QDir::tempPath() + "/lumora6-startbench-XXXXXX");
    if (!tmp.isValid()) return 1;
    if (keep) {
        tmp.setAutoRemove(false);
        std::fprintf(stderr, "the data root, settings and traces stay in %s\n",
                     qPrintable(tmp.path()));
    }
    const QString root = tmp.path() + u'/';
    for (const char* sub : {"home", "config", "trace", "data", "probe"}) QDir().mkpath(root + sub);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY",
                             "SESSION_MANAGER", "LUMORA6_UI_PROBE", "LUMORA6_MSGBOX_LOG"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", root + "home");
    env.insert("XDG_CONFIG_HOME", root + "home/.config");
    env.insert("XDG_DATA_HOME", root + "home/.local/share");
    env.insert("XDG_CACHE_HOME", root + "home/.cache");
    env.insert("LUMORA6_CONFIG_DIR", root + "config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The family's locale, as the programs are tested in.
    platform::testing::setLocale(env, platform::testing::familyLocale());
    const QString traceFolder = root + "trace";
    env.insert("LUMORA6_START_TRACE", traceFolder);
    env.insert("LUMORA6_UI_PROBE", root + "probe");

    if (prefix.isEmpty()) {
        prefix = root + "prefix";
        std::fprintf(stderr, "installing the build tree into %s\n", qPrintable(prefix));
        if (run(SUITE_CMAKE_COMMAND, {"--install", SUITE_BINARY_DIR, "--prefix", prefix}, env) != 0)
            return 1;
    }
    if (run("bash",
            {QStringLiteral(SUITE_SOURCE_DIR) + "/scripts/prepare-data.sh", prefix, root + "data"},
            env) != 0)
        return 1;
    QProcessEnvironment seedEnv = env;
    seedEnv.remove("LUMORA6_START_TRACE");
    if (run(QStringLiteral(SUITE_SEED_PROGRAM), {root + "data"}, seedEnv) != 0) {
        std::fprintf(stderr, "the data root could not be filled\n");
        return 1;
    }

    const QString services = prefix + "/share/dbus-1/services";
    QList<Program> programs;
    for (const Program& p : kPrograms) {
        if (!only.isEmpty() && !only.contains(p.deliverable)) continue;
        if (p.className.isEmpty()
                ? QFileInfo(prefix + "/bin/" + p.deliverable).isExecutable()
                : QFileInfo::exists(services + "/jp.orvanta.Lumora6." + p.deliverable + ".service"))
            programs << p;
    }

    {
        QFile conf(root + "bus.conf");
        if (!conf.open(QIODevice::WriteOnly)) return 1;
        conf.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                           "Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><keep_umask/>"
                           "<listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                           "<servicedir>%1</servicedir><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                .arg(services)
                .toUtf8());
    }
    QProcess daemon;
    daemon.setProcessEnvironment(env);
    daemon.start("dbus-daemon",
                 {"--config-file=" + root + "bus.conf", "--nofork", "--print-address=1"});
    if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000)) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    const QByteArray busAddress = daemon.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress);
    env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(busAddress));
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return 1;

    // phase → ms, per program, over the runs; a phase is the time from the mark before it.
    QMap<QString, QMap<QString, QList<double>>> phases, cpuPhases;
    QMap<QString, QList<double>> totals, cpuTotals;
    QMap<QString, QStringList> order;
    QSet<QString> seen;
    for (int r = 0; r < runs; ++r) {
        for (const Program& p : programs) {
            const QString name = "jp.orvanta.Lumora6." + p.deliverable;
            const bool viaBus = !p.className.isEmpty();
            if (dropKeyCache) QFile::remove(root + "config/registry/DbKey.cache");
            QProcess direct;
            direct.setProcessEnvironment(env);
            direct.setWorkingDirectory(root + "home");
            direct.setStandardOutputFile(QProcess::nullDevice());
            const long long click = nowNs();
            if (viaBus) {
                QDBusMessage call = QDBusMessage::createMethodCall(
                    name, "/" + p.className, "jp.orvanta.Lumora6." + p.className, "MainShow");
                if (p.takesCommand) call << QString();
                bus.asyncCall(call, 120000);
            } else {
                direct.start(prefix + "/bin/" + p.deliverable, p.arguments);
            }
            QString traceFile;
            Marks marks;
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 30000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                if (traceFile.isEmpty()) {
                    // The trace of this start: a new one written by the program asked for (a
                    // program may start others, which write traces of their own).
                    for (const QString& f : QDir(traceFolder).entryList({"*.trace"})) {
                        if (seen.contains(f)) continue;
                        const QString program = programOf(QFileInfo(f).baseName().toLongLong());
                        if (program.isEmpty()) continue;
                        seen.insert(f);
                        if (program == p.deliverable) {
                            traceFile = traceFolder + u'/' + f;
                            break;
                        }
                        endProcess(QFileInfo(f).baseName().toLongLong());
                    }
                }
                if (!traceFile.isEmpty()) {
                    marks = readTrace(traceFile, click);
                    if (hasPainted(marks)) break;
                }
                QThread::usleep(500);
            }
            const qint64 pid = QFileInfo(traceFile).baseName().toLongLong();
            if (!hasPainted(marks)) {
                // What the start got to, for a look at why: its marks, and whether it still runs.
                QStringList reached;
                for (const Mark& m : marks)
                    reached << QStringLiteral("%1 %2").arg(m.phase).arg(m.at, 0, 'f', 1);
                const QString state = stateOf(pid);
                const QString where =
                    traceFile.isEmpty() ? QStringLiteral("no trace: the program did not start")
                    : state.isEmpty()   ? QStringLiteral("process %1 gone").arg(pid)
                                        : QStringLiteral("process %1 state %2").arg(pid).arg(state);
                std::fprintf(stderr, "%s: no painted window within 30 s (%s; %s)\n",
                             qPrintable(p.deliverable), qPrintable(where),
                             qPrintable(reached.join(QStringLiteral(", "))));
            } else {
                double before = 0, cpuBefore = 0;
                QStringList& names = order[p.deliverable];
                QMap<QString, int> repeats;
                for (const auto& [phase, at, cpu] : marks) {
                    // Opens of the same file name are told apart by their order.
                    QString key = phase;
                    if (const int n = repeats[phase]++; n > 0)
                        key += QStringLiteral(" #%1").arg(n + 1);
                    if (!names.contains(key)) names << key;
                    phases[p.deliverable][key] << at - before;
                    cpuPhases[p.deliverable][key] << cpu - cpuBefore;
                    before = at;
                    cpuBefore = cpu;
                    if (phase == QLatin1String("painted")) break;
                }
                totals[p.deliverable] << before;
                cpuTotals[p.deliverable] << cpuBefore;
            }
            closeLikeAPerson(root + "probe/" + p.deliverable + ".sock", pid);
            if (!viaBus) direct.waitForFinished(5000);
            endLeftovers(prefix, traceFolder);
            // The bus forgets the name before the next start asks for it.
            for (int i = 0; viaBus && i < 200 && bus.interface()->isServiceRegistered(name).value();
                 ++i)
                QThread::msleep(20);
        }
    }

    std::printf(
        "Start to the first painted window, median of %d runs, ms: wall time from the "
        "click, and the CPU time the program used (each phase from the mark before it; "
        "'exec' has the kernel's 10 ms ticks)\n",
        runs);
    for (const Program& p : programs) {
        const QList<double>& t = totals[p.deliverable];
        std::printf("\n%s: total %.1f ms, CPU %.1f ms (wall min %.1f, max %.1f)\n",
                    qPrintable(p.deliverable), median(t), median(cpuTotals[p.deliverable]),
                    t.isEmpty() ? 0 : *std::min_element(t.begin(), t.end()),
                    t.isEmpty() ? 0 : *std::max_element(t.begin(), t.end()));
        for (const QString& phase : order[p.deliverable]) {
            const QList<double>& v = phases[p.deliverable][phase];
            std::printf("  %-28s wall %8.1f  CPU %8.1f  (%lld runs)\n", qPrintable(phase),
                        median(v), median(cpuPhases[p.deliverable][phase]), (long long)v.size());
        }
    }
    daemon.terminate();
    daemon.waitForFinished(3000);
    return 0;
}
