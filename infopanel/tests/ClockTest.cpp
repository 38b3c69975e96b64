#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include "infopanel/data/modConfig.h"
#include "infopanel/data/modSkin.h"
#include "infopanel/parts/ClockPlugin.h"
#include "infopanel/parts/SNTPControl.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/testing/TimedateStandIn.h"

using namespace infopanel;

namespace {

// The server's time: an hour from the computer's, in whole seconds.
const int64_t kServerTime = QDateTime::currentSecsSinceEpoch() + 3600;
constexpr int64_t kYear = 365LL * 24 * 3600;

// A server's answer; a malformed one by the caller's choice. It answers the request given
// (its transmit stamp comes back as the originate stamp) unless none is.
QByteArray serverAnswer(int mode = 4, int stratum = 2, int size = 48,
                        const QByteArray& request = {}, int leap = 0, int64_t time = kServerTime)
{
    QByteArray a(size, '\0');
    a[0] = char((leap << 6) | (4 << 3) | mode);
    if (size > 1) a[1] = char(stratum);
    if (size >= 44) {
        const uint32_t s = uint32_t(time + 2208988800LL);
        for (int i = 0; i < 4; ++i) a[40 + i] = char(s >> (24 - 8 * i));
    }
    if (size >= 32 && request.size() >= 48)
        for (int i = 0; i < 8; ++i) a[24 + i] = request[40 + i];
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

TEST_F(Clock, OnlyTheServersTrueAnswerToThisRequestSetsTheClockAndThePanelNeverWaits)
{
    ASSERT_TRUE(timeService.registered());
    // Each answer of the time service comes late; the panel goes on meanwhile. A panel that
    // waited for it would miss its loop for the whole delay; a loaded machine may hold the
    // loop up for a while too, far less than that.
    constexpr int kServiceDelay = 600;
    timeService.setDelay(kServiceDelay);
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
    // The longest the main thread went without running its loop.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestWait = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestWait = std::max(longestWait, sinceTick.restart()); });
    ticker.start(5);

    enum Outcome { Sets, Fails, TimesOut };
    using Make = std::function<QList<QByteArray>(const QByteArray& request)>;
    struct Case
    {
        const char* what;
        Make answers;  // in the order sent; from the server unless fromOtherPort
        bool firstFromOtherPort;
        Outcome outcome;
    };
    const auto answer = [](const QByteArray& r) { return serverAnswer(4, 2, 48, r); };
    const Case cases[] = {
        {"the server's answer", [&](const QByteArray& r) { return QList{answer(r)}; }, false, Sets},
        {"a spoofed originate stamp",
         [](const QByteArray& r) {
             QByteArray forged = r;
             forged[47] = char(forged[47] ^ 0x5A);
             return QList{serverAnswer(4, 2, 48, forged)};
         },
         false, TimesOut},
        {"an answer to no request (originate zero)",
         [](const QByteArray&) { return QList{serverAnswer()}; }, false, TimesOut},
        {"a zero transmit stamp",
         [&](const QByteArray& r) {
             QByteArray a = answer(r);
             a.replace(40, 8, QByteArray(8, '\0'));
             return QList{a};
         },
         false, Fails},
        {"a kiss of death (stratum 0, RATE)",
         [](const QByteArray& r) {
             QByteArray a = serverAnswer(4, 0, 48, r);
             a.replace(12, 4, "RATE");
             return QList{a};
         },
         false, Fails},
        {"stratum 0", [](const QByteArray& r) { return QList{serverAnswer(4, 0, 48, r)}; }, false,
         Fails},
        {"leap indicator 3 (unsynchronised)",
         [](const QByteArray& r) { return QList{serverAnswer(4, 2, 48, r, 3)}; }, false, Fails},
        {"a client's packet (mode 3)",
         [](const QByteArray& r) { return QList{serverAnswer(3, 2, 48, r)}; }, false, Fails},
        {"truncated (47 bytes)",
         [](const QByteArray& r) { return QList{serverAnswer(4, 2, 47, r)}; }, false, TimesOut},
        {"from another port, then the server's answer",
         [&](const QByteArray& r) {
             return QList{answer(r), answer(r)};
         },
         true, Sets},
        // No step is too large: a computer whose clock battery died is years off.
        {"three years ahead",
         [](const QByteArray& r) {
             return QList{serverAnswer(4, 2, 48, r, 0, kServerTime + 3 * kYear)};
         },
         false, Sets},
        {"three years behind",
         [](const QByteArray& r) {
             return QList{serverAnswer(4, 2, 48, r, 0, kServerTime - 3 * kYear)};
         },
         false, Sets},
        {"version 0",
         [](const QByteArray& r) {
             QByteArray a = serverAnswer(4, 2, 48, r);
             a[0] = char(a[0] & ~0x38);
             return QList{a};
         },
         false, Fails},
    };
    int sets = 0;
    QList<int64_t> setTimes;  // the server's time of each answer that set the clock
    QList<QByteArray> stamps;
    for (const Case& c : cases) {
        server.answer = [&](const QHostAddress& to, quint16 port) {
            const QList<QByteArray> all = c.answers(server.requests.last());
            for (qsizetype i = 0; i < all.size(); ++i) {
                QUdpSocket& from =
                    (i == 0 && c.firstFromOtherPort) ? server.otherPort : server.socket;
                from.writeDatagram(all[i], to, port);
            }
        };
        const int before = int(timeService.times().size());
        const qsizetype ends = adjusted.size() + failed.size() + timedOut.size();
        const qsizetype wasAdjusted = adjusted.size(), wasFailed = failed.size();
        ASSERT_TRUE(sntp.AdjustLocalTime()) << c.what;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return adjusted.size() + failed.size() + timedOut.size() > ends; }, 5000))
            << c.what;
        const Outcome got = adjusted.size() > wasAdjusted ? Sets
                            : failed.size() > wasFailed   ? Fails
                                                          : TimesOut;
        EXPECT_EQ(got, c.outcome) << c.what;
        EXPECT_EQ(int(timeService.times().size()) - before, c.outcome == Sets ? 1 : 0) << c.what;
        if (c.outcome == Sets) {
            ++sets;
            const QByteArray last = c.answers(server.requests.last()).last();
            setTimes << int64_t(qFromBigEndian<quint32>(last.constData() + 40)) - 2208988800LL;
        }
        ASSERT_EQ(server.requests.last().size(), 48) << c.what;
        stamps << server.requests.last().mid(40, 8);
    }
    ticker.stop();
    EXPECT_LT(longestWait, kServiceDelay / 2) << "the main thread waited " << longestWait << " ms";
    EXPECT_EQ(timeService.times().size(), sets);
    // The server's time as the service acted, a moment after the answer.
    ASSERT_EQ(timeService.times().size(), setTimes.size());
    for (qsizetype i = 0; i < setTimes.size(); ++i)
        EXPECT_NEAR(timeService.times()[i] / 1000, setTimes[i] * 1000, 2000) << i;
    // Each request: the client's first byte, zeros, and a transmit stamp of its own.
    ASSERT_FALSE(server.requests.isEmpty());
    EXPECT_EQ(server.requests.first().left(40), QByteArray(1, '\x0B') + QByteArray(39, '\0'));
    for (const QByteArray& stamp : stamps) EXPECT_NE(stamp, QByteArray(8, '\0'));
    EXPECT_EQ(QSet<QByteArray>(stamps.begin(), stamps.end()).size(), stamps.size());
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
                              "cmdport 0\nbindcmdaddress /\npidfile %2/chronyd.pid\n")
                   .arg(port)
                   .arg(dir)
                   .toUtf8());
    conf.close();
    QProcess daemon;
    // Serving only: it never touches this machine's clock, and runs as the account running the
    // test (as root it stays root; otherwise it is told not to ask for root). No command socket:
    // the machine's own chronyd owns that place.
    QStringList args{QStringLiteral("-d"), QStringLiteral("-x"), QStringLiteral("-f"),
                     conf.fileName()};
    if (geteuid() == 0)
        args << QStringLiteral("-u") << QStringLiteral("root");
    else
        args << QStringLiteral("-U");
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
        server.socket.writeDatagram(serverAnswer(4, 2, 48, server.requests.last()), to, port);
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
    // Switched on by the panel, it still asks no server while the clock may not be set.
    const qsizetype asked = server.requests.size();
    second.sntp().setRemotePort(server.port());
    second.setNTPServerName(QStringLiteral("127.0.0.1"));
    second.setNTPEnabled(true);
    EXPECT_EQ(second.PLUGIN_synchronize(), -100);

    // Asked before the service answered: the request waits for its answer, and ends as failed
    // without a request when the clock may not be set.
    ClockPlugin third;
    QStringList thirdEvents;
    QObject::connect(&third, &PanelPart::partEvent,
                     [&](const QString& name, const QVariantList&) { thirdEvents << name; });
    third.sntp().setRemotePort(server.port());
    third.setNTPServerName(QStringLiteral("127.0.0.1"));
    third.setNTPEnabled(true);
    EXPECT_EQ(third.PLUGIN_synchronize(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return thirdEvents.contains("SyncFailed"); }, 3000));
    QTest::qWait(200);
    EXPECT_EQ(server.requests.size(), asked);

    // And with the service letting the panel set the clock, the waiting request goes out.
    timeService.setSynchronising(false);
    ClockPlugin fourth;
    QStringList fourthEvents;
    QObject::connect(&fourth, &PanelPart::partEvent,
                     [&](const QString& name, const QVariantList&) { fourthEvents << name; });
    fourth.sntp().setRemotePort(server.port());
    fourth.setNTPServerName(QStringLiteral("127.0.0.1"));
    fourth.setNTPEnabled(true);
    EXPECT_EQ(fourth.PLUGIN_synchronize(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fourthEvents.contains("SyncSucceed"); }, 3000))
        << fourthEvents.join(", ").toStdString();
    EXPECT_EQ(server.requests.size(), asked + 1);
}
