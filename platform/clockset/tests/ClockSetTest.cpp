#include <gtest/gtest.h>

#include <QDateTime>
#include <QEventLoop>
#include <QTimeZone>
#include <QTimer>
#include <array>

#include "platform/clockset/ClockSet.h"
#include "platform/testing/TimedateStandIn.h"

using namespace platform::clockset;

namespace {

// A server's answer: leap, version 4, mode; stratum; transmit stamp of the given Unix time.
std::array<uint8_t, 48> answer(int64_t unixSeconds, int mode = 4, int stratum = 2, int leap = 0)
{
    std::array<uint8_t, 48> a{};
    a[0] = uint8_t((leap << 6) | (4 << 3) | mode);
    a[1] = uint8_t(stratum);
    const uint32_t s = uint32_t(unixSeconds + 2208988800LL);
    a[40] = uint8_t(s >> 24);
    a[41] = uint8_t(s >> 16);
    a[42] = uint8_t(s >> 8);
    a[43] = uint8_t(s);
    a[44] = 0x80;  // half a second
    return a;
}

// Sets the clock from the answer and waits for the outcome on the test's event loop.
int32_t clockSet(const std::array<uint8_t, 48>& reply)
{
    QObject context;
    int32_t result = -1;
    QEventLoop loop;
    clockSetAsync(reply.data(), &context, [&](int32_t r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (result < 0) loop.exec();
    return result;
}

}  // namespace

TEST(ClockSet, TransmitStampBecomesMicrosecondsSince1970)
{
    const auto a = answer(1797552000);
    EXPECT_EQ(replyTimeUsec(a.data()), 1797552000LL * 1000000 + 500000);
    // After the NTP era rolls over in 2036 the seconds start again from zero.
    const auto later = answer(2085978496 + 10);
    EXPECT_EQ(replyTimeUsec(later.data()) / 1000000, 2085978496LL + 10);
    std::array<uint8_t, 48> zero{};
    zero[0] = 0x24;
    zero[1] = 2;
    EXPECT_EQ(replyTimeUsec(zero.data()), 0);
    EXPECT_FALSE(replyIsServerTime(zero.data()));
}

TEST(ClockSet, OnlyAServersSynchronisedAnswerCounts)
{
    struct Case
    {
        int mode, stratum, leap;
        bool usable;
    };
    for (const Case c :
         {Case{4, 1, 0, true}, Case{4, 15, 2, true}, Case{3, 2, 0, false}, Case{4, 0, 0, false},
          Case{4, 16, 0, false}, Case{4, 2, 3, false}, Case{5, 2, 0, false}}) {
        const auto a = answer(1797552000, c.mode, c.stratum, c.leap);
        EXPECT_EQ(replyIsServerTime(a.data()), c.usable)
            << c.mode << " " << c.stratum << " " << c.leap;
    }
}

TEST(ClockSet, TheTimeServiceSetsTheClockWhileItsOwnSynchronisationIsOff)
{
    EXPECT_EQ(timeServiceBusName(), QStringLiteral("session"));
    // No time service on the bus: no right, nothing set.
    EXPECT_EQ(SNTP_HasClockSetPrivilege(), 1);
    const auto good = answer(1797552000);
    EXPECT_EQ(clockSet(good), 2);

    platform::testing::TimedateStandIn service;
    ASSERT_TRUE(service.registered());
    EXPECT_EQ(SNTP_ClockSetPrivilege(), 0);
    EXPECT_EQ(SNTP_HasClockSetPrivilege(), 0);
    EXPECT_EQ(clockSet(good), 0);
    ASSERT_EQ(service.times().size(), 1);
    // Handed over as a step from this computer's clock.
    EXPECT_TRUE(service.relatives().first());
    EXPECT_NEAR(double(service.times().first()), 1797552000LL * 1000000 + 500000, 200000);
    EXPECT_FALSE(service.interactives().first());

    // A client's echo or an unsynchronised server is never set.
    const auto echo = answer(1797552000, 3);
    EXPECT_EQ(clockSet(echo), 1);
    EXPECT_EQ(service.times().size(), 1);

    // While the service keeps the time itself, the panel leaves the clock alone.
    service.setSynchronising(true);
    EXPECT_EQ(SNTP_HasClockSetPrivilege(), 1);
    EXPECT_EQ(clockSet(good), 2);
    EXPECT_EQ(service.times().size(), 1);
}

namespace {

int64_t nowUsec() { return QDateTime::currentMSecsSinceEpoch() * 1000; }

// A stand-in clock for the computer, restored at the end of the case.
struct LocalClock
{
    explicit LocalClock(std::function<int64_t()> clock) { setLocalClock(std::move(clock)); }
    ~LocalClock() { setLocalClock({}); }
};

}  // namespace

TEST(ClockSet, TheTimeSetIsTheServersAsTheServiceActsAndNoStepIsTooLarge)
{
    platform::testing::TimedateStandIn service;
    ASSERT_TRUE(service.registered());
    const int64_t hour = 3600LL * 1000000;
    const int64_t year2000 =
        QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() * 1000;
    const int64_t twentyYears =
        QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() * 1000 - year2000;
    struct Case
    {
        const char* what;
        int delayMs;       // every answer of the time service comes this late
        int version;       // of the server's answer
        bool clockAt2000;  // this computer's clock stands at 2000-01-01 00:00 UTC
        int64_t ahead;     // the server's time ahead of this computer's clock
        int32_t result;
    };
    const Case cases[] = {
        {"an answer of version 0 is refused", 0, 0, false, hour, 1},
        {"an answer of version 1", 0, 1, false, hour, 0},
        {"a time service answering 3 s late", 3000, 4, false, hour, 0},
        {"an answer 20 years ahead of a clock at 2000-01-01", 0, 4, true, twentyYears, 0},
        {"an answer 20 years behind", 0, 4, false, -twentyYears, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service.setDelay(c.delayMs);
        LocalClock clock(c.clockAt2000 ? std::function<int64_t()>([&] { return year2000; })
                                       : std::function<int64_t()>());
        const int64_t local = c.clockAt2000 ? year2000 : nowUsec();
        std::array<uint8_t, 48> reply = answer((local + c.ahead) / 1000000);
        reply[0] = uint8_t((reply[0] & ~0x38) | (c.version << 3));
        // The answer's stamp is whole seconds and a half: the server's true time is that.
        const int64_t serverAhead =
            replyTimeUsec(reply.data()) - local;  // the server's clock less this computer's
        const qsizetype before = service.times().size();
        EXPECT_EQ(clockSet(reply), c.result);
        if (c.result != 0) {
            EXPECT_EQ(service.times().size(), before);
            continue;
        }
        ASSERT_EQ(service.times().size(), before + 1);
        EXPECT_TRUE(service.relatives().last());
        EXPECT_NEAR(double(service.requested().last()), double(serverAhead), 100000);
        if (!c.clockAt2000) {
            // The true time as the service acted is the server's: this computer's clock then,
            // plus how far the server is ahead of it.
            const int64_t trueNow = nowUsec() + serverAhead;
            EXPECT_NEAR(double(service.times().last()), double(trueNow), 100000);
        }
    }
}
