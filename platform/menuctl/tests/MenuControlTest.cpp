#include <gtest/gtest.h>
#include <sys/types.h>

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <csignal>
#include <functional>

#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/menuctl/MenuControl.h"

using platform::automation::CallResult;
using platform::automation::ClassProxy;
using platform::menuctl::MenuApplication;
using platform::menuctl::MenuControl;

namespace {

const QString kLedger = QStringLiteral("menuctltest_homeledger");
const QString kSocial = QStringLiteral("menuctltest_socialbook");

// The condition is tested before any event is processed, so one that already holds returns at
// once. Between tests the event loop runs, without which bus signals would not reach the control;
// a condition that blocks can overrun the timeout.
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

// Asks the bus itself, not the control, so it also sees a program that lingers after the control
// has reported its end.
bool running(const QString& deliverable)
{
    return QDBusConnection::sessionBus()
        .interface()
        ->isServiceRegistered(platform::automation::busName(deliverable))
        .value();
}

QVariant byte(int value) { return QVariant::fromValue(uchar(value)); }

// Plays the user of a stand-in application (and reads what its class received).
class StandIn
{
public:
    explicit StandIn(const QString& deliverable)
        : m_proxy(deliverable, deliverable == kLedger ? QStringLiteral("clsKakeibo")
                                                      : QStringLiteral("clsOtukiai"))
    {
    }
    QString calls() { return m_proxy.call(QStringLiteral("TestCalls")).values.value(0).toString(); }
    CallResult call(const QString& method, const QVariantList& args = {})
    {
        return m_proxy.call(method, args);
    }

private:
    ClassProxy m_proxy;
};

class MenuControlBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "these tests run under a private session bus";
        // A program from the test before may still be on its way out; a start that reached it
        // would add to its old call record.
        ASSERT_TRUE(waitUntil([] { return !running(kLedger) && !running(kSocial); }));
        QList<MenuApplication> apps = platform::menuctl::standardApplications();
        for (MenuApplication& app : apps) {
            if (app.code == 3)
                app.deliverable = kLedger;
            else if (app.code == 0)
                app.deliverable = kSocial;
            else
                app.deliverable = QStringLiteral("menuctltest_") + app.deliverable;  // none
        }
        control.setApplications(apps);
        QObject::connect(&control, &MenuControl::CloseActiveX, &control, [this](quint8 code) {
            log << QStringLiteral("CloseActiveX:%1").arg(code);
        });
        QObject::connect(&control, &MenuControl::OpenHagaki, &control, [this](const QString& path) {
            log << QStringLiteral("OpenHagaki:") + path;
        });
        QObject::connect(
            &control, &MenuControl::OpenHagaki2, &control,
            [this](const QString& path) { log << QStringLiteral("OpenHagaki2:") + path; });
    }

    // The control keeps its sub-command between starts, so it is set before each one. The code is
    // cut to eight bits: 256 would start code 0.
    bool launch(int code, const QVariant& sub)
    {
        control.setSubCommand(sub);
        return control.start(quint8(code));
    }

    MenuControl control;
    QStringList log;
};

}  // namespace

TEST(MenuApplications, CodesNameTheSuitesApplications)
{
    const QList<MenuApplication> apps = platform::menuctl::standardApplications();
    const QStringList expected{QStringLiteral("socialbook"), QStringLiteral("dailylog"),
                               QStringLiteral("organizer"),  QStringLiteral("homeledger"),
                               QStringLiteral("recipebook"), QStringLiteral("lifeplanner"),
                               QStringLiteral("suiteutil")};
    ASSERT_EQ(apps.size(), expected.size());
    for (int i = 0; i < apps.size(); ++i) {
        EXPECT_EQ(apps[i].code, i);
        EXPECT_EQ(apps[i].deliverable, expected[i]);
    }
    EXPECT_EQ(apps[3].className, QStringLiteral("clsKakeibo"));
    EXPECT_EQ(apps[3].endEvent, QStringLiteral("KakeiboEnd"));
    EXPECT_FALSE(apps[3].mainShowTakesCommand);
    EXPECT_TRUE(apps[0].mainShowTakesCommand);
}

TEST(MenuApplications, TheRecipeBooksIconGivesAnEmptyCommand)
{
    const QList<MenuApplication> apps = platform::menuctl::standardApplications();
    struct Case
    {
        int code;
        QVariant sub;
        QString expected;
    };
    // Code 4 turns 0 into nothing whether it comes as a number or as text, while codes 0 and 1
    // keep "0". QString() equals any empty text here, so null and empty are not told apart.
    const QList<Case> cases{{4, byte(0), QString()},           {4, QStringLiteral("0"), QString()},
                            {4, byte(7), QStringLiteral("7")}, {4, QVariant(), QString()},
                            {0, byte(0), QStringLiteral("0")}, {1, byte(0), QStringLiteral("0")}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::menuctl::commandTextFor(apps[c.code], c.sub), c.expected)
            << c.code << " " << c.sub.toString().toStdString();
    }
    EXPECT_TRUE(apps[4].zeroSubCodeIsEmpty);
}

TEST_F(MenuControlBus, Code3StartsTheHouseholdAccountsAndReportsTheirEnd)
{
    EXPECT_FALSE(running(kLedger));
    ASSERT_TRUE(launch(3, byte(0)));
    EXPECT_TRUE(running(kLedger));
    EXPECT_TRUE(control.isRunning(3));
    EXPECT_TRUE(log.isEmpty());
    {
        StandIn ledger(kLedger);
        EXPECT_EQ(ledger.calls(), QStringLiteral("MainShow()"));
        ASSERT_TRUE(ledger.call(QStringLiteral("TestUserCloses")).ok);
    }
    EXPECT_EQ(log, QStringList{QStringLiteral("CloseActiveX:3")});
    EXPECT_FALSE(control.isRunning(3));
    // Nobody holds the class any more and its window is gone: the program ends.
    EXPECT_TRUE(waitUntil([] { return !running(kLedger); }, 5000));
}

TEST_F(MenuControlBus, TheSubCommandBecomesTheCommandText)
{
    struct Case
    {
        QVariant sub;
        QString expected;
    };
    const QList<Case> cases{{byte(0), QStringLiteral("MainShow(0)")},
                            {byte(1), QStringLiteral("MainShow(1)")},
                            {byte(16), QStringLiteral("MainShow(16)")},
                            {QVariant(), QStringLiteral("MainShow()")}};
    for (const Case& c : cases) {
        log.clear();
        ASSERT_TRUE(launch(0, c.sub)) << c.expected.toStdString();
        {
            StandIn social(kSocial);
            EXPECT_EQ(social.calls(), c.expected);
            ASSERT_TRUE(social.call(QStringLiteral("TestUserCloses")).ok);
        }
        EXPECT_EQ(log, QStringList{QStringLiteral("CloseActiveX:0")});
        // The next round needs a fresh process; in the old one the record would read
        // "MainShow(0);MainShow(1)".
        ASSERT_TRUE(waitUntil([] { return !running(kSocial); }, 5000));
    }
}

TEST_F(MenuControlBus, ThePostcardHandOverIsPassedOn)
{
    ASSERT_TRUE(launch(0, byte(0)));
    {
        StandIn social(kSocial);
        ASSERT_TRUE(
            social.call(QStringLiteral("TestHandOver"), {QStringLiteral("/data/orbwide.csv")}).ok);
    }
    // TestHandOver emits QuillStart before it closes the window, so the path has to come ahead of
    // the end report.
    EXPECT_EQ(log, (QStringList{QStringLiteral("OpenHagaki:/data/orbwide.csv"),
                                QStringLiteral("CloseActiveX:0")}));
}

TEST_F(MenuControlBus, AnApplicationThatEndsInsideMainShowCountsAsStarted)
{
    // Sub-code 17: the social book hands every card over and ends within the call.
    EXPECT_TRUE(launch(0, byte(17)));
    EXPECT_EQ(log, (QStringList{QStringLiteral("OpenHagaki2:/data/orbwide.csv"),
                                QStringLiteral("CloseActiveX:0")}));
    EXPECT_FALSE(control.isRunning(0));
}

TEST_F(MenuControlBus, AHandOverPathThatIsRelativeOrClimbsOutIsNotPassedOn)
{
    for (const QString& path :
         {QStringLiteral("orbwide.csv"), QStringLiteral("/data/../etc/x.csv"), QString()}) {
        log.clear();
        ASSERT_TRUE(launch(0, byte(0)));
        {
            StandIn social(kSocial);
            ASSERT_TRUE(social.call(QStringLiteral("TestHandOver"), {path}).ok);
        }
        EXPECT_EQ(log, QStringList{QStringLiteral("CloseActiveX:0")}) << path.toStdString();
        ASSERT_TRUE(waitUntil([] { return !running(kSocial); }, 5000));
    }
}

TEST_F(MenuControlBus, Code99ClosesEveryRunningApplication)
{
    ASSERT_TRUE(launch(3, byte(0)));
    ASSERT_TRUE(launch(0, byte(0)));
    EXPECT_TRUE(control.start(MenuControl::kCloseAll));
    // Started as 3, then 0, but closed in code order; 99 comes last, after both ends.
    EXPECT_EQ(log, (QStringList{QStringLiteral("CloseActiveX:0"), QStringLiteral("CloseActiveX:3"),
                                QStringLiteral("CloseActiveX:99")}));
    EXPECT_TRUE(waitUntil([] { return !running(kLedger) && !running(kSocial); }, 5000));
}

TEST_F(MenuControlBus, Code99StopsAtAnApplicationThatRefusesToClose)
{
    ASSERT_TRUE(launch(0, byte(0)));
    ASSERT_TRUE(launch(3, byte(0)));
    StandIn ledger(kLedger);
    ASSERT_TRUE(ledger.call(QStringLiteral("TestRefuseEnd"), {true}).ok);
    EXPECT_FALSE(control.start(MenuControl::kCloseAll));
    // Code 0 was asked first and has already closed when code 3 refuses; it stays closed, and no
    // 99 follows.
    EXPECT_EQ(log, QStringList{QStringLiteral("CloseActiveX:0")});
    EXPECT_TRUE(control.isRunning(3));
    EXPECT_TRUE(running(kLedger));

    ASSERT_TRUE(ledger.call(QStringLiteral("TestRefuseEnd"), {false}).ok);
    EXPECT_TRUE(control.start(MenuControl::kCloseAll));
    // The log was not cleared: its first entry is from the refused round, the other two from this
    // one, in which code 0 no longer ran.
    EXPECT_EQ(log, (QStringList{QStringLiteral("CloseActiveX:0"), QStringLiteral("CloseActiveX:3"),
                                QStringLiteral("CloseActiveX:99")}));
}

TEST_F(MenuControlBus, Code99WithNothingRunningAnswersAtOnce)
{
    EXPECT_TRUE(control.start(MenuControl::kCloseAll));
    EXPECT_EQ(log, QStringList{QStringLiteral("CloseActiveX:99")});
}

TEST_F(MenuControlBus, UnknownCodesAndProgramsThatCannotStartAreRefused)
{
    EXPECT_FALSE(launch(7, byte(0)));
    EXPECT_FALSE(launch(98, byte(0)));
    // Code 2 names a program the bus cannot start here.
    EXPECT_FALSE(launch(2, byte(0)));
    EXPECT_FALSE(control.isRunning(2));
    // Lets events still queued arrive, so that a wrong CloseActiveX sent late would be seen too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MenuControlBus, AnApplicationWhoseProcessDiesCountsAsEnded)
{
    ASSERT_TRUE(launch(3, byte(0)));
    pid_t pid = 0;
    {
        StandIn ledger(kLedger);
        pid = pid_t(ledger.call(QStringLiteral("TestProcessId")).values.value(0).toInt());
    }
    // Must stop the test here: kill with 0 would hit the test's own process group, and 0 is what a
    // reply without a value reads as.
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGKILL);
    EXPECT_TRUE(waitUntil([this] { return !log.isEmpty(); }, 5000));
    EXPECT_EQ(log, QStringList{QStringLiteral("CloseActiveX:3")});
    EXPECT_FALSE(control.isRunning(3));
}

TEST_F(MenuControlBus, AnApplicationThatDiesBeforeAnsweringMainShowCountsAsStartedAndEnded)
{
    // Whichever comes first, the call's failure or the news of the end, the start is answered
    // as started and its end reported once: the panel comes back and says nothing went wrong.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        log.clear();
        {
            StandIn ledger(kLedger);
            // The flag lives in the process that will receive MainShow, so the program is brought
            // up first and the proxy is held across the launch.
            ASSERT_TRUE(ledger.call(QStringLiteral("TestDieInMainShow")).ok);
            EXPECT_TRUE(launch(3, byte(0)));
        }
        EXPECT_TRUE(waitUntil([] { return !running(kLedger); }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(log, QStringList{QStringLiteral("CloseActiveX:3")});
        EXPECT_FALSE(control.isRunning(3));
    }
}

TEST_F(MenuControlBus, EachStartOfARunningApplicationIsEndedOnce)
{
    ASSERT_TRUE(launch(3, byte(0)));
    ASSERT_TRUE(launch(3, byte(0)));
    {
        StandIn ledger(kLedger);
        EXPECT_EQ(ledger.calls(), QStringLiteral("MainShow();MainShow()"));
        ASSERT_TRUE(ledger.call(QStringLiteral("TestUserCloses")).ok);
    }
    // One window and one KakeiboEnd stand against two accepted starts, and the panel gets one
    // report for each start.
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("CloseActiveX:3"), QStringLiteral("CloseActiveX:3")}));
}
