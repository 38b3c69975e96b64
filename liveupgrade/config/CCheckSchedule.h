#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace liveupgrade {

class CUpdaterLog;

// The automatic-check settings; the registry values are the state, the object holds none
// between uses.
class CCheckSchedule
{
public:
    explicit CCheckSchedule(CUpdaterLog* log = nullptr) : m_Log(log) {}

    void Load();
    void Save() const;
    bool IsCheckDue() const;
    void StampLastCheck();

    bool m_CheckMode = true;        // CheckMode == 1
    int m_Interval = 2;             // CheckInterval
    QString m_CheckedDateTime;      // CheckedDateTime
    int64_t m_LastCheckedTime = 0;  // LastCheckedTime (seconds since 1970 UTC)

    // The clock, replaceable by tests; seconds since 1970 UTC.
    static std::function<int64_t()> now;

private:
    CUpdaterLog* m_Log;
};

}  // namespace liveupgrade
