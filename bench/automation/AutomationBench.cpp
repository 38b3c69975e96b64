// Round trips of calls to a public class served by another process, over a private bus
// that this program starts for itself (dbus-daemon), so the user's session is never touched.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"

// The child process serves this class, and the parent reaches it through ClassProxy or a plain bus
// call. Slots and signals are looked up by name, so renaming Ping, RunJob or the class itself also
// means changing the string literals in the benchmarks.
class clsBench : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // The body stays empty so that the measured time is the cost of the call itself.
    void Ping() {}
    // The signal is emitted inside the call, before the slot returns, so one call produces one
    // event.
    void RunJob(const QString& pCommand) { Q_EMIT JobEnd(true, pCommand); }

Q_SIGNALS:
    void JobEnd(bool pSuccess, const QString& pCommand);
};

namespace {

// The plain-call benchmark spells the service, path and interface names out in its own literals,
// so a change to either constant must be repeated there.
const QString kDeliverable = QStringLiteral("automationbench");
const QString kClass = QStringLiteral("clsBench");

// Borrowed pointer to the proxy that lives on main's stack. It is set only while the benchmarks
// run and is null before and after.
platform::automation::ClassProxy* g_proxy = nullptr;

void BM_EmptyMethodRoundTrip(benchmark::State& state)
{
    for (auto _ : state) {
        const auto result = g_proxy->call(QStringLiteral("Ping"));
        if (!result.ok) state.SkipWithError("call failed");
    }
}
// Most of a round trip is spent waiting for the other process, which this process's CPU time would
// not show, so wall time is used.
BENCHMARK(BM_EmptyMethodRoundTrip)->UseRealTime();

void BM_JobWithEventRoundTrip(benchmark::State& state)
{
    int events = 0;
    // The lambda holds a reference to the local counter, and the library may call this function
    // several times while it settles the iteration count, so the connection must not outlive one
    // call.
    QObject::connect(g_proxy, &platform::automation::ClassProxy::eventRaised, g_proxy,
                     [&events] { ++events; });
    for (auto _ : state) {
        const auto result = g_proxy->call(QStringLiteral("RunJob"), {QStringLiteral("x")});
        if (!result.flag()) state.SkipWithError("job failed");
    }
    QObject::disconnect(g_proxy, &platform::automation::ClassProxy::eventRaised, g_proxy, nullptr);
    // The average divides the count by the iterations: 500 calls with 500 events give 1, and a
    // lower figure means events had not arrived when the loop ended.
    state.counters["events"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_JobWithEventRoundTrip)->UseRealTime();

// The bus library's own blocking call, for comparison with the proxy's event-loop wait.
void BM_PlainBlockingCallRoundTrip(benchmark::State& state)
{
    // Built once outside the loop, so only sending and waiting are timed.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("jp.orvanta.Lumora6.automationbench"), QStringLiteral("/clsBench"),
        QStringLiteral("jp.orvanta.Lumora6.clsBench"), QStringLiteral("Ping"));
    for (auto _ : state) {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        // A timeout or a refused call also comes back as a message, of the error type, so this one
        // check covers both.
        if (reply.type() != QDBusMessage::ReplyMessage) state.SkipWithError("call failed");
    }
}
BENCHMARK(BM_PlainBlockingCallRoundTrip)->UseRealTime();

int serve(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    clsBench cls;
    return platform::automation::ClassServer::run(&cls, kDeliverable, kClass);
}

}  // namespace

int main(int argc, char** argv)
{
    // Decided before anything else, because the child is this same program and would otherwise
    // start a bus and a server of its own.
    if (argc > 1 && qstrcmp(argv[1], "--serve") == 0) return serve(argc, argv);

    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("bus.conf"));
    {
        // The inner scope closes the file, which flushes the configuration to disk before the
        // daemon reads it.
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
            "<auth>EXTERNAL</auth><policy context=\"default\">"
            "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
            "<allow own=\"*\"/></policy></busconfig>\n");
    }
    QProcess daemon;
    // Without forking, the daemon stays the direct child that terminate() reaches at the end, and
    // it prints its address to standard output, where readLine() picks it up.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000)) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    const QByteArray address = daemon.readLine().trimmed();
    // Must come before the first use of sessionBus(), which connects once and keeps that
    // connection, and before the server starts, since the child inherits this environment.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    QCoreApplication app(argc, argv);
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
    QElapsedTimer waited;
    waited.start();
    const QString name = QStringLiteral("jp.orvanta.Lumora6.") + kDeliverable;
    // The server registers its name some time after its process starts, so the proxy is created
    // only once the name is visible, with a limit of ten seconds.
    while (!QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value()) {
        if (waited.elapsed() > 10000) {
            std::fprintf(stderr, "the served class did not come up\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    int status = 0;
    {
        // The proxy lives in its own scope so that it is destroyed before the wait for the server,
        // which ends only after the release.
        platform::automation::ClassProxy proxy(kDeliverable, kClass);
        if (!proxy.create()) {
            std::fprintf(stderr, "could not create the class\n");
            return 1;
        }
        g_proxy = &proxy;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_proxy = nullptr;
    }
    // Released: the server ends by itself.
    if (!server.waitForFinished(10000)) {
        server.kill();
        status = 1;
    }
    // The bus goes last, because the server needs it until it has finished.
    daemon.terminate();
    daemon.waitForFinished(5000);
    return status;
}

#include "AutomationBench.moc"
