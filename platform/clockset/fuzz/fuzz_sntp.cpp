// Fuzz target of the SNTP answer's checks: any 48 bytes as a time server's answer. Properties:
// an answer is taken as a server's time only with a version number other than 0, mode 4,
// stratum 1-15, leap indicator not 3 and a transmit stamp (checked against the packet's own bits);
// a refused answer never reaches the time service, so the clock stays unset; the time read is the
// stamp's, within the years 1970-2106.
#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clockset/ClockSet.h"
#include "platform/testing/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // No time service may be reached from here: the bus named is one that is not there.
    qputenv("LUMORA6_TIMEDATE_BUS", "session");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::array<uint8_t, 48> reply{};
    std::memcpy(reply.data(), data, std::min(size, reply.size()));
    const int leap = reply[0] >> 6, version = (reply[0] >> 3) & 7, mode = reply[0] & 7,
              stratum = reply[1];
    // A transmit stamp: not zero, and not within the first microsecond of 1970, which reads as
    // no time.
    uint64_t transmit = 0;
    for (int i = 40; i < 48; ++i) transmit = transmit << 8 | reply[size_t(i)];
    const bool firstMicrosecond =
        (transmit >> 32) == 2208988800u && ((transmit & 0xFFFFFFFFu) * 1000000 >> 32) == 0;
    const bool stamp = transmit != 0 && !firstMicrosecond;
    const bool taken = platform::clockset::replyIsServerTime(reply.data());
    const bool expected =
        version != 0 && mode == 4 && stratum >= 1 && stratum <= 15 && leap != 3 && stamp;
    if (taken != expected) platform::testing::failProperty("an answer judged against its own bits");
    if (!taken && platform::clockset::replyTimeUsec(reply.data()) != 0 && !stamp)
        platform::testing::failProperty("a time read from a zero stamp");
    // The time read is the stamp's: its seconds from 1970 (those before 1970 in the next era,
    // which ends in 2106) and its fraction in whole microseconds, cut, never rounded up.
    if (transmit != 0) {
        const uint64_t ntpSeconds = transmit >> 32, fraction = transmit & 0xFFFFFFFFu;
        const uint64_t unixSeconds = ntpSeconds >= 2208988800u
                                         ? ntpSeconds - 2208988800u
                                         : ntpSeconds + 4294967296u - 2208988800u;
        const uint64_t micro = fraction * 1000000u / 4294967296u;
        const int64_t got = platform::clockset::replyTimeUsec(reply.data());
        if (micro >= 1000000u || got != int64_t(unixSeconds * 1000000u + micro) || got < 0 ||
            got >= int64_t(4294967296LL * 1000000))
            platform::testing::failProperty("the time read is not the stamp's");
    }
    int32_t result = -1;
    QObject context;
    platform::clockset::clockSetAsync(reply.data(), &context, [&](int32_t r) { result = r; });
    QCoreApplication::processEvents();
    if (!taken && result != 1)
        platform::testing::failProperty("a refused answer reached the time service");
    return 0;
}
