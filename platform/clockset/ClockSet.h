#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

// Sets the computer's clock from a time server's answer. The clock belongs to the system's time
// service (systemd-timedated): it is asked to set the time and its policy decides whether this
// user may. While the service keeps the time itself (its own network synchronisation is on), the
// panel does not set the clock at all.
namespace platform::clockset {

// Kept for the callers' protocol: the right to set the clock is the time service's to give, per
// request, so nothing is obtained beforehand. Always 0.
int32_t SNTP_ClockSetPrivilege();
// 0 when the time service answers and its own synchronisation is off; 1 otherwise.
int32_t SNTP_HasClockSetPrivilege();
// The same answer without waiting for it: `done` is called on the context's thread (true: the
// clock may be set). A window asks this way so that its start never waits for the service.
void hasClockSetPrivilegeAsync(QObject* context, std::function<void(bool)> done);
// Sets the clock from the first 48 bytes of a server's answer just received (its transmit time),
// without waiting for the time service: the service is asked to step the clock by the
// difference between the answer and this computer's clock at the call, so the time it sets is
// the server's however late it acts. `done` is called on the context's thread with 0 when the
// service set the clock, 1 for an answer that is no usable server time, 2 when the service
// refused, keeps the time itself or did not answer.
void clockSetAsync(const uint8_t* reply, QObject* context, std::function<void(int32_t)> done);

// The answer's transmit time in microseconds since 1970 (UTC); 0 when the stamp is zero.
int64_t replyTimeUsec(const uint8_t* reply);
// An answer a server gives: a version number (not 0), mode 4 (server), stratum 1-15, leap
// indicator not 3 (clock not synchronised) and a transmit time.
bool replyIsServerTime(const uint8_t* reply);

// This computer's clock as clockSetAsync reads it, in microseconds since 1970 (UTC); tests
// stand a clock of their own in. An empty function is the system's clock.
void setLocalClock(std::function<int64_t()> usecNow);

// The bus the time service is reached on: the system bus; tests name "session" in
// LUMORA6_TIMEDATE_BUS to reach a stand-in service on their private bus.
QString timeServiceBusName();

}  // namespace platform::clockset
