#include "platform/clockset/ClockSet.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDateTime>

namespace platform::clockset {

namespace {

const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
const QString kInterface = QStringLiteral("org.freedesktop.timedate1");

// Seconds from the NTP era's start (1900-01-01) to the Unix epoch.
constexpr int64_t kNtpToUnix = 2208988800LL;

QDBusConnection timeBus()
{
    if (timeServiceBusName() == QStringLiteral("session")) return QDBusConnection::sessionBus();
    return QDBusConnection::systemBus();
}

// A service that is being started may take a moment; one that does not answer within this
// time is taken as absent.
constexpr int kCallTimeoutMs = 5000;

QDBusMessage ntpQuery()
{
    QDBusMessage m = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    m << kInterface << QStringLiteral("NTP");
    return m;
}

std::function<int64_t()>& localClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

uint32_t be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

QString timeServiceBusName()
{
    return qEnvironmentVariable("LUMORA6_TIMEDATE_BUS") == QStringLiteral("session")
               ? QStringLiteral("session")
               : QStringLiteral("system");
}

int32_t SNTP_ClockSetPrivilege() { return 0; }

int32_t SNTP_HasClockSetPrivilege()
{
    QDBusConnection bus = timeBus();
    if (!bus.isConnected()) return 1;
    QDBusReply<QDBusVariant> ntp = bus.call(ntpQuery(), QDBus::Block, kCallTimeoutMs);
    if (!ntp.isValid()) return 1;
    return ntp.value().variant().toBool() ? 1 : 0;
}

void hasClockSetPrivilegeAsync(QObject* context, std::function<void(bool)> done)
{
    QDBusConnection bus = timeBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(
            context, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ntpQuery(), kCallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, done](QDBusPendingCallWatcher*) {
                         QDBusPendingReply<QDBusVariant> ntp = *watcher;
                         watcher->deleteLater();
                         done(ntp.isValid() && !ntp.value().variant().toBool());
                     });
}

int64_t replyTimeUsec(const uint8_t* reply)
{
    const uint32_t seconds = be32(reply + 40);
    const uint32_t fraction = be32(reply + 44);
    if (seconds == 0 && fraction == 0) return 0;
    // Era 0 ends in 2036; stamps below the first second of 1970 are taken as era 1, as every
    // server answers with the current era's seconds.
    int64_t unixSeconds = int64_t(seconds) - kNtpToUnix;
    if (unixSeconds < 0) unixSeconds += int64_t(1) << 32;
    const int64_t micro = (int64_t(fraction) * 1000000) >> 32;
    return unixSeconds * 1000000 + micro;
}

bool replyIsServerTime(const uint8_t* reply)
{
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 7;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    return version != 0 && mode == 4 && stratum >= 1 && stratum <= 15 && leap != 3 &&
           replyTimeUsec(reply) != 0;
}

void setLocalClock(std::function<int64_t()> usecNow) { localClock() = std::move(usecNow); }

void clockSetAsync(const uint8_t* reply, QObject* context, std::function<void(int32_t)> done)
{
    const auto answer = [context, done](int32_t result) {
        QMetaObject::invokeMethod(
            context, [done, result] { done(result); }, Qt::QueuedConnection);
    };
    if (!reply || !replyIsServerTime(reply)) return answer(1);
    QDBusConnection bus = timeBus();
    if (!bus.isConnected()) return answer(2);
    // The answer is handed over as a step from this computer's clock, both read now: however
    // long the time service then takes to act, the clock it sets is the server's time of that
    // moment. There is no limit to the step: a computer whose clock battery died is years off.
    const int64_t local =
        localClock() ? localClock()() : QDateTime::currentMSecsSinceEpoch() * 1000;
    const qlonglong usec = qlonglong(replyTimeUsec(reply) - local);
    // First whether the service keeps the time itself, then the setting; neither call waits.
    auto* query = new QDBusPendingCallWatcher(bus.asyncCall(ntpQuery(), kCallTimeoutMs), context);
    QObject::connect(
        query, &QDBusPendingCallWatcher::finished, context, [query, context, done, usec] {
            query->deleteLater();
            QDBusPendingReply<QDBusVariant> ntp = *query;
            if (!ntp.isValid() || ntp.value().variant().toBool()) return done(2);
            QDBusMessage set = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                              QStringLiteral("SetTime"));
            // Not interactive: the panel asks nobody for a password; the service's policy
            // decides.
            set << usec << true << false;
            auto* setting =
                new QDBusPendingCallWatcher(timeBus().asyncCall(set, kCallTimeoutMs), context);
            QObject::connect(setting, &QDBusPendingCallWatcher::finished, context, [setting, done] {
                setting->deleteLater();
                done(setting->isError() ? 2 : 0);
            });
        });
}

}  // namespace platform::clockset
