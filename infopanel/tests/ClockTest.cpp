#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUdpSocket>

#include "infopanel/modConfig.h"
#include "infopanel/modSkin.h"
#include "infopanel/parts/ClockPlugin.h"
#include "infopanel/parts/SNTPControl.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/testing/TimedateStandIn.h"

using namespace infopanel;

namespace {

constexpr int64_t kServerTime = 1797552000;  // 2026-12-18 00:00:00 UTC

// A server's answer to a request; a malformed one by the caller's choice.
QByteArray serverAnswer(int mode = 4, int stratum = 2, int size = 48)
{
    QByteArray a(size, '\0');
    a[0] = char((4 << 3) | mode);
    if (size > 1) a[1] = char(stratum);
    if (size >= 44) {
        const uint32_t s = uint32_t(kServerTime + 2208988800LL);
        for (int i = 0; i < 4; ++i) a[40 + i] = char(s >> (24 - 8 * i));
    }
    return a;
}

// A time server on the loopback that answers the way a test tells it to.
struct ScriptedServer
{
    QUdpSocket socket;
    QUdpSocket otherPort;
    QList<QByteArray> requests;
    std::function<void(const QHostAddress&, quint16)> answer;

    ScriptedServer()
    {
        socket.bind(QHostAddress::LocalHost, 0);
        otherPort.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            while (socket.hasPendingDatagrams()) {
                QByteArray d(int(socket.pendingDatagramSize()), '\0');
                QHostAddress from;
                quint16 port = 0;
                socket.readDatagram(d.data(), d.size(), &from, &port);
                requests << d;
                if (answer) answer(from, port);
            }
        });
    }
    quint16 port() const { return socket.localPort(); }
};

class Clock : public ::testing::Test
{
protected:
    void SetUp() override { paneltest::setUpSuite(); }
    platform::testing::TimedateStandIn timeService;
};

}  // namespace

TEST_F(Clock, OneRequestOfFortyEightBytesAndOnlyAServersTrueAnswerSetsTheClock)
{
    ASSERT_TRUE(timeService.registered());
    ScriptedServer server;
    SNTPControl sntp;
    sntp.setRemotePort(server.port());
    EXPECT_FALSE(sntp.AdjustLocalTime()) << "no server named yet";
    sntp.setServerName(QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(sntp.SendMessage(QByteArray(3, '\x0B'))) << "fewer than four control bytes";
    EXPECT_TRUE(server.requests.isEmpty());

    QSignalSpy adjusted(&sntp, &SNTPControl::SNTPAdjusted);
    QSignalSpy failed(&sntp, &SNTPControl::SNTPFailed);
    QSignalSpy timedOut(&sntp, &SNTPControl::SNTPTimedOut);

    struct Case
    {
        const char* what;
        QByteArray answer;
        bool fromOtherPort;
        bool sets;
    };
    const Case cases[] = {
        {"a server's answer", serverAnswer(), false, true},
        {"47 bytes", serverAnswer(4, 2, 47), false, false},
        {"another source port", serverAnswer(), true, false},
        {"a client's packet (mode 3)", serverAnswer(3), false, false},
        {"stratum 0", serverAnswer(4, 0), false, false},
    };
    for (const Case& c : cases) {
        server.answer = [&](const QHostAddress& to, quint16 port) {
            (c.fromOtherPort ? server.otherPort : server.socket).writeDatagram(c.answer, to, port);
        };
        const int before = int(timeService.times().size());
        const int wasAdjusted = int(adjusted.size());
        const int events = int(adjusted.size() + failed.size());
        ASSERT_TRUE(sntp.AdjustLocalTime()) << c.what;
        ASSERT_TRUE(QTest::qWaitFor([&] { return adjusted.size() + failed.size() > events; }, 2000))
            << c.what;
        EXPECT_EQ(int(timeService.times().size()) - before, c.sets ? 1 : 0) << c.what;
        EXPECT_EQ(int(adjusted.size()) - wasAdjusted, c.sets ? 1 : 0) << c.what;
    }
    EXPECT_EQ(adjusted.size(), 1);
    EXPECT_EQ(failed.size(), 4);
    EXPECT_EQ(timedOut.size(), 0);
    ASSERT_FALSE(server.requests.isEmpty());
    EXPECT_EQ(server.requests.first(), QByteArray(1, '\x0B') + QByteArray(47, '\0'));
    EXPECT_EQ(timeService.times().first(), kServerTime * 1000000);
}

TEST_F(Clock, SilenceEndsTheRequestAfterThreeSecondsAndALateAnswerIsIgnored)
{
    ScriptedServer server;
    SNTPControl sntp;
    sntp.setRemotePort(server.port());
    sntp.setServerName(QStringLiteral("127.0.0.1"));
    QSignalSpy adjusted(&sntp, &SNTPControl::SNTPAdjusted);
    QSignalSpy failed(&sntp, &SNTPControl::SNTPFailed);
    QSignalSpy timedOut(&sntp, &SNTPControl::SNTPTimedOut);
    QHostAddress client;
    quint16 clientPort = 0;
    server.answer = [&](const QHostAddress& to, quint16 port) {
        client = to;
        clientPort = port;
    };
    ASSERT_TRUE(sntp.AdjustLocalTime());
    EXPECT_EQ(sntp.timeoutTimer().interval(), 3000);
    ASSERT_TRUE(timedOut.wait(4000));
    ASSERT_NE(clientPort, 0);
    server.socket.writeDatagram(serverAnswer(), client, clientPort);
    QTest::qWait(200);
    EXPECT_EQ(timedOut.size(), 1);
    EXPECT_EQ(adjusted.size() + failed.size(), 0);
    EXPECT_TRUE(timeService.times().isEmpty());
}

TEST_F(Clock, ATimeServerOnTheLoopbackSetsTheClockThroughTheTimeService)
{
    const QString chronyd = QStandardPaths::findExecutable(
        QStringLiteral("chronyd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    ASSERT_FALSE(chronyd.isEmpty()) << "chrony is installed by the project's package list";
    // A free port for it: the port of a socket just closed.
    quint16 port = 0;
    {
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        port = probe.localPort();
    }
    const QString dir = QDir::tempPath() + QStringLiteral("/chrony-") +
                        QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    QFile conf(dir + QStringLiteral("/chrony.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("port %1\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                              "cmdport 0\npidfile %2/chronyd.pid\n")
                   .arg(port)
                   .arg(dir)
                   .toUtf8());
    conf.close();
    QProcess daemon;
    // Serving only: it never touches this machine's clock.
    QStringList args{QStringLiteral("-d"), QStringLiteral("-x"), QStringLiteral("-f"),
                     conf.fileName()};
    if (geteuid() == 0) args << QStringLiteral("-u") << QStringLiteral("root");
    daemon.start(chronyd, args);
    ASSERT_TRUE(daemon.waitForStarted());

    SNTPControl sntp;
    sntp.setRemotePort(port);
    sntp.setServerName(QStringLiteral("127.0.0.1"));
    QSignalSpy adjusted(&sntp, &SNTPControl::SNTPAdjusted);
    // The daemon needs a moment before it answers; each silent try ends by its time-out.
    bool done = false;
    for (int attempt = 0; attempt < 5 && !done; ++attempt) {
        QTest::qWait(300);
        QSignalSpy ended(&sntp, &SNTPControl::SNTPTimedOut);
        ASSERT_TRUE(sntp.AdjustLocalTime());
        done = QTest::qWaitFor([&] { return !adjusted.isEmpty() || !ended.isEmpty(); }, 4000) &&
               !adjusted.isEmpty();
    }
    daemon.terminate();
    daemon.waitForFinished(3000);
    QDir(dir).removeRecursively();
    ASSERT_TRUE(done) << daemon.readAllStandardError().toStdString();
    ASSERT_EQ(timeService.times().size(), 1);
    EXPECT_LT(std::llabs(timeService.times().first() / 1000 - QDateTime::currentMSecsSinceEpoch()),
              5000);
}

TEST_F(Clock, ShowsTheDayWithABlankTheTimeInTwoDigitsAndTheHourOnce)
{
    ClockPlugin clock;
    QList<QString> events;
    QObject::connect(&clock, &PanelPart::partEvent,
                     [&](const QString& name, const QVariantList&) { events << name; });
    struct Case
    {
        QDateTime at;
        const char* day;
        const char* hours;
        const char* minutes;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 5), QTime(9, 7)), " 5", "09", "07"},
        {QDateTime(QDate(2026, 12, 15), QTime(0, 0)), "15", "00", "00"},
    };
    for (const Case& c : cases) {
        clock.refreshDisplay(c.at);
        EXPECT_EQ(clock.label(0)->text(), QLatin1String(c.day));
        EXPECT_EQ(clock.label(1)->text(), QLatin1String(c.hours));
        EXPECT_EQ(clock.label(3)->text(), QLatin1String(c.minutes));
    }
    EXPECT_EQ(clock.label(4)->text(), QString::fromUtf8("(火)"));

    const QDate d(2026, 12, 18);
    const int now = QTime::currentTime().hour();
    events.clear();
    clock.tick(QDateTime(d, QTime(now, 59, 59)));
    clock.tick(QDateTime(d, QTime((now + 1) % 24, 0, 0)));
    clock.tick(QDateTime(d, QTime((now + 1) % 24, 0, 1)));
    EXPECT_EQ(events.count(QStringLiteral("HourChanged")), 1);
}

TEST_F(Clock, TheSkinLaysItOutAndColoursEachLabelOnItsOwn)
{
    ClockPlugin clock;
    PanelSkinType skin;
    ASSERT_TRUE(modSkin::skin_load(skin, QStringLiteral("default"), 1024));
    ASSERT_TRUE(clock.PLUGIN_set_skin(skin));
    EXPECT_EQ(clock.size(), QSize(skin.clock_lngWidth, skin.clock_lngHeight));
    EXPECT_EQ(clock.PLUGIN_CurrentMode(), 1024);
    EXPECT_TRUE(clock.tickTimer().isActive());
    EXPECT_EQ(clock.tickTimer().interval(), 500);
    for (int i : {0, 1, 3, 4}) EXPECT_FALSE(clock.label(i)->isHidden()) << i;
    EXPECT_EQ(clock.label(1)->pos(), QPoint(skin.clock_lngHour_left, skin.clock_lngHour_top));
    // The colon blinks: each refresh turns it the other way.
    const bool colon = clock.label(2)->isHidden();
    clock.refreshDisplay(QDateTime::currentDateTime());
    EXPECT_NE(clock.label(2)->isHidden(), colon);

    clock.setDayColor(0x0000FF);  // red in the stored byte order
    EXPECT_EQ(clock.label(4)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_NE(clock.label(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    clock.setDateColor(0x00FF00);
    EXPECT_EQ(clock.label(0)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(clock.label(4)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Without its month pictures the skin is refused and the labels stay hidden.
    ClockPlugin bare;
    skin.lngSize = 640;
    EXPECT_FALSE(bare.PLUGIN_set_skin(skin));
    EXPECT_TRUE(bare.label(0)->isHidden());
    EXPECT_FALSE(bare.tickTimer().isActive());
}

TEST_F(Clock, SynchronisingAsksOnceAndTellsThePanelHowItEnded)
{
    ScriptedServer server;
    server.answer = [&](const QHostAddress& to, quint16 port) {
        server.socket.writeDatagram(serverAnswer(), to, port);
    };
    ClockPlugin clock;
    QSignalSpy known(&clock, &ClockPlugin::privilegeKnown);
    EXPECT_FALSE(
        clock.clockMenu()->findChild<QAction*>(QStringLiteral("mnuClock_synchronize"))->isEnabled())
        << "not before the time service answered";
    // The time service answers with its own synchronisation off: the clock may be set.
    ASSERT_TRUE(known.wait(3000));
    EXPECT_TRUE(known.first().first().toBool());
    EXPECT_TRUE(clock.NTPEnabled());
    EXPECT_TRUE(clock.clockMenu()
                    ->findChild<QAction*>(QStringLiteral("mnuClock_synchronize"))
                    ->isEnabled());
    clock.sntp().setRemotePort(server.port());
    clock.setNTPServerName(QStringLiteral("127.0.0.1"));
    QStringList events;
    QObject::connect(&clock, &PanelPart::partEvent,
                     [&](const QString& name, const QVariantList&) { events << name; });
    clock.setNTPEnabled(false);
    EXPECT_EQ(clock.PLUGIN_synchronize(), -100);
    EXPECT_TRUE(server.requests.isEmpty());
    clock.setNTPEnabled(true);
    EXPECT_EQ(clock.PLUGIN_synchronize(), 0);
    EXPECT_EQ(events, QStringList{QStringLiteral("HourChanged")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 2000));
    EXPECT_EQ(events.last(), QStringLiteral("SyncSucceed"));
    EXPECT_EQ(timeService.times().size(), 1);

    // The menu item does the same.
    clock.clockMenu()->findChild<QAction*>(QStringLiteral("mnuClock_synchronize"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 4; }, 2000));
    EXPECT_EQ(timeService.times().size(), 2);

    // While the system keeps the time itself the items are off and nothing is asked.
    timeService.setSynchronising(true);
    ClockPlugin second;
    QSignalSpy secondKnown(&second, &ClockPlugin::privilegeKnown);
    ASSERT_TRUE(secondKnown.wait(3000));
    EXPECT_FALSE(secondKnown.first().first().toBool());
    EXPECT_FALSE(second.NTPEnabled());
    EXPECT_FALSE(second.clockMenu()
                     ->findChild<QAction*>(QStringLiteral("mnuClock_synchronize"))
                     ->isEnabled());
    EXPECT_FALSE(
        second.clockMenu()->findChild<QAction*>(QStringLiteral("mnuClock_cpl"))->isEnabled());
    EXPECT_EQ(second.PLUGIN_synchronize(), -100);
}
