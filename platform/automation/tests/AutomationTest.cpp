/*
 * Checks the automation layer from the client's side, mostly over a real session bus. In the usual
 * path a ClassProxy calls by bus name, the bus starts the server program if needed, and events and
 * reply come back while this thread turns its event loop. The fixture lets a test begin only when
 * nobody owns the bus name, so a server left over from one test cannot answer the next. Two tests
 * need no bus: one drives clsAutoTest directly, the other compares name strings. The last test
 * puts server and client into this one process.
 */
#include <gtest/gtest.h>
#include <sys/types.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <functional>

#include "clsAutoTest.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"

using platform::automation::CallResult;
using platform::automation::ClassProxy;

namespace {

const QString kDeliverable = QStringLiteral("automationtest");
const QString kClass = QStringLiteral("clsAutoTest");

// Turns the event loop until done() holds, so that bus messages and timers are handled meanwhile;
// returns false once timeoutMs has passed. The condition is tested before the first round, so one
// that already holds costs no wait. With a condition that is never true it serves as a pause
// during which events still run.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Asks the bus itself who owns the name, not a proxy, so the answer does not depend on what a
// ClassProxy believes. The question neither starts the program nor turns this thread's event loop.
bool serverRunning()
{
    return QDBusConnection::sessionBus()
        .interface()
        ->isServiceRegistered(platform::automation::busName(kDeliverable))
        .value();
}

// The process id that the bus has on record for the name's owner, to be compared with what the
// server says of itself.
uint ownerPid()
{
    return QDBusConnection::sessionBus()
        .interface()
        ->servicePid(platform::automation::busName(kDeliverable))
        .value();
}

struct Event
{
    QString name;
    QVariantList args;
};

class AutomationBus : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running. The wait also turns the event
    // loop, which lets releases still pending from the previous test go out.
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "these tests run under a private session bus";
        // Each test starts with no server: the previous one ends once released.
        ASSERT_TRUE(waitUntil([] { return !serverRunning(); }));
    }

    // Appends the proxy's events to the list in order of arrival. The list is captured by
    // reference, so it must be alive whenever the proxy raises an event.
    static void record(ClassProxy& proxy, QList<Event>& events)
    {
        QObject::connect(&proxy, &ClassProxy::eventRaised, &proxy,
                         [&events](const QString& name, const QVariantList& args) {
                             events.append({name, args});
                         });
    }
};

}  // namespace

// Uses the class as a plain QObject, with no server or bus. The lambdas run inside the emit, so
// the order must be complete when RunJob returns. For "x" it ends in "JobEnd:1:" and for "fail" in
// "JobEnd:0:"; the flag prints as a digit, and nothing follows the last colon because JobEnd's
// second argument is empty in both cases.
TEST(AutomationClass, InProcessJobRaisesItsEventsBeforeReturning)
{
    struct Case
    {
        QString command;
        bool success;
    };
    for (const Case& c : {Case{QStringLiteral("x"), true}, Case{QStringLiteral("fail"), false}}) {
        clsAutoTest cls;
        QStringList order;
        QObject::connect(&cls, &clsAutoTest::Progress, &cls,
                         [&](qint32 step) { order << QStringLiteral("Progress%1").arg(step); });
        QObject::connect(&cls, &clsAutoTest::JobEnd, &cls, [&](bool ok, const QString& command) {
            order << QStringLiteral("JobEnd:%1:%2").arg(ok).arg(command);
        });
        cls.RunJob(c.command);
        EXPECT_EQ(order, (QStringList{QStringLiteral("Progress1"), QStringLiteral("Progress2"),
                                      QStringLiteral("JobEnd:%1:").arg(c.success)}));
    }
}

// Only the bus name depends on the deliverable; the object path and the interface depend on the
// class alone. Server and clients find each other by these strings, so a change of scheme must
// reach both.
TEST(AutomationNames, FollowTheSuiteScheme)
{
    EXPECT_EQ(platform::automation::busName(QStringLiteral("homeledger")),
              QStringLiteral("jp.orvanta.Lumora6.homeledger"));
    EXPECT_EQ(platform::automation::objectPath(QStringLiteral("clsKakeibo")),
              QStringLiteral("/clsKakeibo"));
    EXPECT_EQ(platform::automation::interfaceName(QStringLiteral("clsKakeibo")),
              QStringLiteral("jp.orvanta.Lumora6.clsKakeibo"));
}

TEST_F(AutomationBus, CreatingTheClassActivatesItsProgram)
{
    EXPECT_FALSE(serverRunning());
    ClassProxy proxy(kDeliverable, kClass);
    QString error;
    ASSERT_TRUE(proxy.create(&error)) << error.toStdString();
    EXPECT_TRUE(serverRunning());
    const CallResult pid = proxy.call(QStringLiteral("ProcessId"));
    ASSERT_TRUE(pid.ok) << pid.errorMessage.toStdString();
    // A different process id proves that the class was not served from inside the test program;
    // the next check ties that process to the bus name.
    EXPECT_NE(pid.values.value(0).toLongLong(), QCoreApplication::applicationPid());
    EXPECT_EQ(uint(pid.values.value(0).toInt()), ownerPid());
    // Another process serves it, so a second start of the program would have to end.
    EXPECT_TRUE(platform::automation::anotherInstanceRunning(kDeliverable));
}

TEST_F(AutomationBus, ActivatedProgramsGetTheTestsFolders)
{
    // The test main moved the settings folder into a temporary one after the bus started.
    const QString configDir = qEnvironmentVariable("LUMORA6_CONFIG_DIR");
    ASSERT_FALSE(configDir.isEmpty());
    ASSERT_TRUE(platform::automation::updateActivationEnvironment(
        {QStringLiteral("LUMORA6_CONFIG_DIR"), QStringLiteral("XDG_CONFIG_HOME"),
         QStringLiteral("XDG_DATA_HOME")}));
    // The environment has to be updated before this proxy's first call, because that call starts
    // the program and a process receives its environment at its start.
    ClassProxy proxy(kDeliverable, kClass);
    const CallResult seen =
        proxy.call(QStringLiteral("Environment"), {QStringLiteral("LUMORA6_CONFIG_DIR")});
    ASSERT_TRUE(seen.ok) << seen.errorMessage.toStdString();
    EXPECT_EQ(seen.values.value(0).toString(), configDir);
}

TEST_F(AutomationBus, ACallWithoutCreateActivatesToo)
{
    ClassProxy proxy(kDeliverable, kClass);
    // No create() comes first, so the call itself must start the program and leave the proxy
    // created.
    const CallResult sum = proxy.call(QStringLiteral("Add"), {qint32(2), qint32(40)});
    ASSERT_TRUE(sum.ok) << sum.errorMessage.toStdString();
    EXPECT_EQ(sum.values, QVariantList{qint32(42)});
    EXPECT_TRUE(proxy.isCreated());
}

// One proxy runs a job that succeeds and one that fails. result.ok only says that the call was
// answered, so it is true for "fail" as well; how the job ended is in the flag. RunJob has no
// result of its own, so the single reply value is the flag of its last JobEnd: true for "x", false
// for "fail".
TEST_F(AutomationBus, EventsArriveBeforeTheCallReturnsAndTheReplyCarriesTheFlag)
{
    struct Case
    {
        QString command;
        bool success;
    };
    ClassProxy proxy(kDeliverable, kClass);
    QList<Event> events;
    record(proxy, events);
    for (const Case& c : {Case{QStringLiteral("x"), true}, Case{QStringLiteral("fail"), false}}) {
        events.clear();
        const CallResult result = proxy.call(QStringLiteral("RunJob"), {c.command});
        ASSERT_TRUE(result.ok) << result.errorMessage.toStdString();
        // Nothing is delivered later: everything was there when the call came back.
        ASSERT_EQ(events.size(), 3);
        EXPECT_EQ(events[0].name, QStringLiteral("Progress"));
        EXPECT_EQ(events[0].args, QVariantList{qint32(1)});
        EXPECT_EQ(events[1].args, QVariantList{qint32(2)});
        EXPECT_EQ(events[2].name, QStringLiteral("JobEnd"));
        EXPECT_EQ(events[2].args, (QVariantList{c.success, QString()}));
        EXPECT_EQ(result.values, QVariantList{c.success});
        EXPECT_EQ(result.flag(), c.success);
        // Gives a late or repeated signal the chance to arrive; the count must still be 3.
        QCoreApplication::processEvents();
        EXPECT_EQ(events.size(), 3);
    }
}

// With no flag-carrying event during the call, the reply has no value at all, and flag() reads as
// false. An empty reply is thus told from a failed job by values, not by flag().
TEST_F(AutomationBus, MethodWithoutEventRepliesEmpty)
{
    ClassProxy proxy(kDeliverable, kClass);
    const CallResult result = proxy.call(QStringLiteral("Ping"));
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.values.isEmpty());
    EXPECT_FALSE(result.flag());
}

TEST_F(AutomationBus, UnknownMethodsAndWrongArgumentsAreErrors)
{
    ClassProxy proxy(kDeliverable, kClass);
    const CallResult unknown = proxy.call(QStringLiteral("NoSuchMember"));
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.errorName, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    struct Wrong
    {
        // Names the failing row in the test output, since the rows share the same checks.
        const char* why;
        QVariantList args;
    };
    // The last row sends 1 << 40, which is 1099511627776, while a qint32 ends at 2147483647; it
    // must be refused and not cut down to its low bits, which would be 0.
    const QList<Wrong> wrongs{
        {"text for a number", {QStringLiteral("2"), qint32(1)}},
        {"too few", {qint32(1)}},
        {"too many", {qint32(1), qint32(2), qint32(3)}},
        {"does not fit", {QVariant::fromValue(qlonglong(1) << 40), qint32(1)}},
    };
    for (const Wrong& w : wrongs) {
        const CallResult wrong = proxy.call(QStringLiteral("Add"), w.args);
        EXPECT_FALSE(wrong.ok) << w.why;
        EXPECT_EQ(wrong.errorName, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"))
            << w.why;
    }
    // A method that is no member of the class (QObject's own) is not reachable either.
    const CallResult inherited = proxy.call(QStringLiteral("deleteLater"));
    EXPECT_FALSE(inherited.ok);
    // An answer here shows that the refused calls did not harm the server and that deleteLater did
    // not destroy the served object.
    EXPECT_TRUE(proxy.call(QStringLiteral("Ping")).ok);
}

// Conversion goes both ways: an int 0 is narrowed to a 16-bit parameter because it fits, and a
// qint16 3 and a uchar 4 are widened to qint32, giving 7.
TEST_F(AutomationBus, NumbersAreBroughtToTheParameterWidth)
{
    ClassProxy proxy(kDeliverable, kClass);
    // A plain int (QVariant has no 16-bit constructor) reaches an Integer parameter.
    const CallResult endCheck = proxy.call(QStringLiteral("FncEndCheck"), {0});
    ASSERT_TRUE(endCheck.ok) << endCheck.errorMessage.toStdString();
    EXPECT_EQ(endCheck.values, QVariantList{true});
    const CallResult sum = proxy.call(
        QStringLiteral("Add"), {QVariant::fromValue(qint16(3)), QVariant::fromValue(uchar(4))});
    ASSERT_TRUE(sum.ok) << sum.errorMessage.toStdString();
    EXPECT_EQ(sum.values, QVariantList{qint32(7)});
}

// Sends the standard introspection call as a bare message, so the XML is seen as any bus client
// would get it.
TEST_F(AutomationBus, IntrospectionListsMembersInInterfaceOrder)
{
    ClassProxy proxy(kDeliverable, kClass);
    ASSERT_TRUE(proxy.create());
    QDBusMessage message = QDBusMessage::createMethodCall(
        platform::automation::busName(kDeliverable), QStringLiteral("/clsAutoTest"),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const QString xml = reply.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains(QStringLiteral("interface name=\"jp.orvanta.Lumora6.clsAutoTest\"")));
    // Methods come before signals, each group in declaration order. The quotes are part of the
    // search text, so a name cannot match inside a longer one.
    const QStringList members{QStringLiteral("\"Ping\""),        QStringLiteral("\"Add\""),
                              QStringLiteral("\"RunJob\""),      QStringLiteral("\"WaitForUser\""),
                              QStringLiteral("\"Answer\""),      QStringLiteral("\"FncEndCheck\""),
                              QStringLiteral("\"ProcessId\""),   QStringLiteral("\"Environment\""),
                              QStringLiteral("\"ShowWindow\""),  QStringLiteral("\"CloseWindow\""),
                              QStringLiteral("\"Progress\""),    QStringLiteral("\"JobEnd\""),
                              QStringLiteral("\"UserAnswered\"")};
    // Starting at -1 lets the first member sit at any position. A missing member gives -1 from
    // indexOf, which is never greater than last, so absence fails the same check as wrong order.
    qsizetype last = -1;
    for (const QString& member : members) {
        const qsizetype at = xml.indexOf(member);
        EXPECT_GT(at, last) << member.toStdString();
        last = at;
    }
    // In D-Bus signatures b is a boolean and n a signed 16-bit integer. The signal's argument has
    // no direction, the method's is marked as input.
    EXPECT_TRUE(xml.contains(QStringLiteral("<arg name=\"pSuccess\" type=\"b\"/>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<arg name=\"pNo\" type=\"n\" direction=\"in\"/>")));
}

// Two proxies show that a waiting method does not block the server: the second one asks and
// answers while the first one's call is still open.
TEST_F(AutomationBus, OtherCallsAreServedWhileAMethodWaitsForTheUser)
{
    ClassProxy waiting(kDeliverable, kClass);
    ClassProxy other(kDeliverable, kClass);
    QList<Event> events;
    record(waiting, events);
    ASSERT_TRUE(waiting.create());
    ASSERT_TRUE(other.create());
    CallResult refused;
    CallResult answered;
    // Set before the blocking call, as nothing after that call runs until the wait is over. The
    // timer fires inside the event loop that waiting.call() turns, so both inner calls finish
    // before the outer one returns.
    QTimer::singleShot(100, &other, [&] {
        refused = other.call(QStringLiteral("FncEndCheck"), {qint16(0)});
        answered = other.call(QStringLiteral("Answer"), {true});
    });
    const CallResult result =
        waiting.call(QStringLiteral("WaitForUser"), {}, ClassProxy::Wait::ForUser);
    ASSERT_TRUE(result.ok) << result.errorMessage.toStdString();
    EXPECT_TRUE(refused.ok) << refused.errorName.toStdString() << " "
                            << refused.errorMessage.toStdString();
    // The call succeeds, but its answer is false: the class declines to end while it waits for the
    // user.
    EXPECT_EQ(refused.values, QVariantList{false});
    EXPECT_TRUE(answered.ok);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, QStringLiteral("UserAnswered"));
    EXPECT_TRUE(result.flag());
    // The wait is over, so the end request is accepted now.
    EXPECT_EQ(other.call(QStringLiteral("FncEndCheck"), {qint16(0)}).values, QVariantList{true});
}

// Shows both sides of the default timeout: it cuts off an ordinary call, and a call marked
// Wait::ForUser outlasts it.
TEST_F(AutomationBus, OnlyCallsThatWaitForTheUserRunWithoutATimeout)
{
    ClassProxy proxy(kDeliverable, kClass);
    ClassProxy other(kDeliverable, kClass);
    ASSERT_TRUE(proxy.create());
    proxy.setDefaultTimeout(300);

    // Only the client gives up after 300 ms; the method in the server goes on waiting, so it has
    // to be answered before the next WaitForUser.
    const CallResult timedOut = proxy.call(QStringLiteral("WaitForUser"));
    EXPECT_FALSE(timedOut.ok);
    EXPECT_EQ(timedOut.errorName, QStringLiteral("org.freedesktop.DBus.Error.NoReply"));
    ASSERT_TRUE(other.call(QStringLiteral("Answer"), {true}).ok);  // ends the abandoned wait

    // The answer comes at 900 ms, three times the default timeout, so the call can succeed only if
    // that timeout is not applied to it.
    QTimer::singleShot(900, &other, [&] { other.call(QStringLiteral("Answer"), {true}); });
    const CallResult answered =
        proxy.call(QStringLiteral("WaitForUser"), {}, ClassProxy::Wait::ForUser);
    EXPECT_TRUE(answered.ok) << answered.errorMessage.toStdString();
    EXPECT_TRUE(answered.flag());
}

// The proxy holds the first server throughout, so the name stays taken while the program is
// started directly, without the bus.
TEST_F(AutomationBus, ASecondInstanceEndsAtOnce)
{
    ClassProxy proxy(kDeliverable, kClass);
    ASSERT_TRUE(proxy.create());
    const uint first = ownerPid();
    QProcess second;
    second.start(QStringLiteral(AUTOMATION_TEST_SERVER), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second instance kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    // Exit code 0 together with the missing "no session bus" text separates the AlreadyRunning
    // ending from the one without a bus, where run() returns 1.
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardError().contains("no session bus"));
    EXPECT_EQ(ownerPid(), first);
    EXPECT_TRUE(proxy.call(QStringLiteral("Ping")).ok);
}

// A call that waits for the user has no timeout to end it, so the loss of the server must do so.
TEST_F(AutomationBus, KillingTheServerMidCallGivesAnErrorNotAHang)
{
    ClassProxy proxy(kDeliverable, kClass);
    QSignalSpy lost(&proxy, &ClassProxy::serverLost);
    const CallResult pid = proxy.call(QStringLiteral("ProcessId"));
    ASSERT_TRUE(pid.ok);
    const pid_t server = pid_t(pid.values.value(0).toInt());
    ASSERT_GT(server, 0);
    // Fires within the event loop of the WaitForUser call below, so the process dies while that
    // call is open. SIGKILL leaves the server no chance to reply or to release its name itself.
    QTimer::singleShot(200, [server] { ::kill(server, SIGKILL); });
    QElapsedTimer timer;
    timer.start();
    const CallResult result =
        proxy.call(QStringLiteral("WaitForUser"), {}, ClassProxy::Wait::ForUser);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorName, QStringLiteral("org.freedesktop.DBus.Error.NoReply"));
    // The error reply and the notice of the lost server are separate, so the signal may need
    // further event rounds after the call has returned.
    EXPECT_TRUE(waitUntil([&] { return lost.count() == 1; }));
    EXPECT_FALSE(proxy.isCreated());
    // Calling again starts a fresh server.
    const CallResult again = proxy.call(QStringLiteral("ProcessId"));
    ASSERT_TRUE(again.ok) << again.errorMessage.toStdString();
    EXPECT_NE(again.values.value(0).toInt(), int(server));
}

// Covers the gap between a server's end and the proxy's hearing of it. waitUntil would close that
// gap by turning the event loop, so the wait for the name to vanish sleeps instead.
TEST_F(AutomationBus, ACallToAServerThatHasJustEndedDoesNotStartItAgain)
{
    ClassProxy proxy(kDeliverable, kClass);
    const CallResult pid = proxy.call(QStringLiteral("ProcessId"));
    ASSERT_TRUE(pid.ok) << pid.errorMessage.toStdString();
    ASSERT_EQ(::kill(pid_t(pid.values.value(0).toInt()), SIGKILL), 0);
    // The bus sees it go; the proxy does not yet, as no event loop has run since.
    QElapsedTimer timer;
    timer.start();
    while (serverRunning() && timer.elapsed() < 10000) QThread::msleep(10);
    ASSERT_FALSE(serverRunning());
    // Confirms the stale state that the test depends on: the program is gone, yet the proxy still
    // counts itself as created.
    ASSERT_TRUE(proxy.isCreated());
    // Must fail rather than start the program, because a fresh process would answer without the
    // state the client had built up. Once it has failed, the proxy no longer counts as created.
    const CallResult after = proxy.call(QStringLiteral("ProcessId"));
    EXPECT_FALSE(after.ok) << "answered by pid " << after.values.value(0).toInt();
    EXPECT_FALSE(serverRunning()) << "the call started the program again";
    EXPECT_FALSE(proxy.isCreated());
}

// Walks through the conditions that keep the program alive: first a window without a client, then
// a client without a window, and at last neither.
TEST_F(AutomationBus, TheServerEndsWhenReleasedAndNoWindowIsShown)
{
    auto proxy = std::make_unique<ClassProxy>(kDeliverable, kClass);
    ASSERT_TRUE(proxy->call(QStringLiteral("ShowWindow")).ok);
    proxy->release();
    // A shown window keeps the program running without any client.
    QElapsedTimer timer;
    timer.start();
    // The condition never holds, so this is a pause of one second in which a server that wrongly
    // thought itself unused could end.
    waitUntil([] { return false; }, 1000);
    EXPECT_TRUE(serverRunning());

    ClassProxy closer(kDeliverable, kClass);
    QList<Event> events;
    record(closer, events);
    // This call also makes closer a holder, so closing the last window does not yet end the
    // program.
    ASSERT_TRUE(closer.call(QStringLiteral("CloseWindow")).ok);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, QStringLiteral("WindowClosed"));
    // Still held by `closer`.
    waitUntil([] { return false; }, 700);
    EXPECT_TRUE(serverRunning());
    closer.release();
    EXPECT_TRUE(waitUntil([] { return !serverRunning(); }, 5000));
}

TEST_F(AutomationBus, AClientThatDisconnectsNoLongerHoldsTheClass)
{
    const QString name = QStringLiteral("automation-test-second-client");
    {
        // Qt closes a named connection only when the last QDBusConnection object for it is gone as
        // well, so the handle lives in this inner block and is dropped before the wait below.
        QDBusConnection second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        ASSERT_TRUE(second.isConnected());
        ClassProxy proxy(kDeliverable, kClass, second);
        ASSERT_TRUE(proxy.create());
        ASSERT_TRUE(serverRunning());
        // Gone without a release, as a crashed client would be.
        QDBusConnection::disconnectFromBus(name);
    }
    EXPECT_TRUE(waitUntil([] { return !serverRunning(); }, 5000));
}

TEST_F(AutomationBus, AClassCanBeServedInsideTheTestProgramOnAConnectionOfItsOwn)
{
    // A server and its client in one process need two connections: the bus library answers
    // calls to its own connection's names without the bus.
    const QString name = QStringLiteral("automation-test-in-process-server");
    QDBusConnection serverBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    ASSERT_TRUE(serverBus.isConnected());
    {
        clsAutoTest cls;
        platform::automation::ClassServer server(&cls, kDeliverable, kClass);
        // The server must still own its name after proxy.release(), since the second server is
        // expected to find it taken.
        server.setReportUnused(false);
        ASSERT_EQ(server.start(serverBus), platform::automation::ClassServer::StartResult::Serving);

        ClassProxy proxy(kDeliverable, kClass);
        QList<Event> events;
        record(proxy, events);
        const CallResult pid = proxy.call(QStringLiteral("ProcessId"));
        ASSERT_TRUE(pid.ok) << pid.errorMessage.toStdString();
        // Equal here, unlike with an activated program: the answer comes from this very process.
        EXPECT_EQ(pid.values.value(0).toLongLong(), QCoreApplication::applicationPid());
        const CallResult job = proxy.call(QStringLiteral("RunJob"), {QStringLiteral("fail")});
        EXPECT_EQ(events.size(), 3);
        EXPECT_TRUE(job.ok);
        EXPECT_FALSE(job.flag());
        // Holders are kept by bus sender, so two calls from one client still make one holder.
        EXPECT_EQ(server.holderCount(), 1);
        proxy.release();
        // The release travels over the bus, and the server handles it in this thread, so the event
        // loop has to turn before the count drops.
        EXPECT_TRUE(waitUntil([&] { return server.holderCount() == 0; }, 5000));

        // A second server for the same application finds the name taken.
        clsAutoTest another;
        platform::automation::ClassServer second(&another, kDeliverable, kClass);
        const QString secondName = QStringLiteral("automation-test-in-process-second");
        // Needs a connection other than serverBus: the bus would tell serverBus that it already
        // owns the name, not that somebody else does.
        QDBusConnection secondBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, secondName);
        EXPECT_EQ(second.start(secondBus),
                  platform::automation::ClassServer::StartResult::AlreadyRunning);
        EXPECT_FALSE(second.isServing());
        QDBusConnection::disconnectFromBus(secondName);
    }
    // Comes after the block, when the server and its copy of the connection are gone; the wait
    // then confirms that the bus has freed the name for whichever test runs next.
    QDBusConnection::disconnectFromBus(name);
    EXPECT_TRUE(waitUntil([] { return !serverRunning(); }, 5000));
}
