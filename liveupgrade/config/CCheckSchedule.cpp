/*
 * Keeps the settings of the automatic check in the registry and decides from them whether a check
 * is due. Load() must come before IsCheckDue(), which works on the fields alone and takes the time
 * from the replaceable clock. StampLastCheck() records a finished check by reading, changing and
 * writing back the whole set.
 */
#include "liveupgrade/config/CCheckSchedule.h"

#include <QDateTime>

#include "liveupgrade/config/CUpdaterLog.h"
#include "liveupgrade/config/CUpdaterRegistry.h"

namespace liveupgrade {

std::function<int64_t()> CCheckSchedule::now = [] { return QDateTime::currentSecsSinceEpoch(); };

void CCheckSchedule::Load()
{
    CUpdaterRegistry reg;
    uint32_t mode = 1, interval = 2, last = 0;
    reg.GetDword(QStringLiteral("CheckMode"), mode);
    reg.GetDword(QStringLiteral("CheckInterval"), interval);
    reg.GetDword(QStringLiteral("LastCheckedTime"), last);
    // A stored value other than 1 counts as off, and a later Save() writes it back as 0.
    m_CheckMode = mode == 1;
    m_Interval = static_cast<int32_t>(interval);
    m_LastCheckedTime = last;
    QString text;
    m_CheckedDateTime.clear();
    if (reg.GetString(QStringLiteral("CheckedDateTime"), text) == 0) m_CheckedDateTime = text;
}

void CCheckSchedule::Save() const
{
    CUpdaterRegistry reg;
    reg.SetDword(QStringLiteral("CheckMode"), m_CheckMode ? 1 : 0);
    reg.SetDword(QStringLiteral("CheckInterval"), static_cast<uint32_t>(m_Interval));
    reg.SetString(QStringLiteral("CheckedDateTime"), m_CheckedDateTime);
    reg.SetDword(QStringLiteral("LastCheckedTime"), static_cast<uint32_t>(m_LastCheckedTime));
}

bool CCheckSchedule::IsCheckDue() const
{
    const int64_t current = now();
    // A clock that was set back gives a negative value, for which no interval is due.
    const int64_t elapsed = current - m_LastCheckedTime;
    if (m_Log) m_Log->Infom(QStringLiteral("経過時間：%1").arg(elapsed));
    bool due = false;
    switch (m_Interval) {
        // Cases 0 to 4 need whole days plus at least one second: more than 86400 is the same as
        // 86401 or more, 172801 is two days and one second, and 604801 is seven days and one
        // second.
        case 0:
            due = elapsed > 86400;
            break;
        case 1:
            due = elapsed >= 172801;
            break;
        case 2:
            due = elapsed >= 259201;
            break;
        case 3:
            due = elapsed >= 604801;
            break;
        case 4:
            due = elapsed >= 1209601;
            break;
        // Compares calendar months in local time. December 2023 counts as 24288 and January 2024
        // as 24289, so the difference is 1 across a year's end. After a check on 31 January no day
        // of February is greater than 31, so the check becomes due on 1 March, when the difference
        // is 2.
        case 5: {
            const QDate today = QDateTime::fromSecsSinceEpoch(current).date();
            const QDate last = QDateTime::fromSecsSinceEpoch(m_LastCheckedTime).date();
            const int64_t nowMonth = today.year() * 12LL + today.month();
            const int64_t lastMonth = last.year() * 12LL + last.month();
            due =
                nowMonth - lastMonth > 1 || (nowMonth - lastMonth == 1 && today.day() > last.day());
            break;
        }
        case 6:
            due = elapsed > 20;
            break;
        default:
            due = false;
            break;
    }
    if (m_Log)
        m_Log->Infom(QStringLiteral("Check Schedule:DoCheck=%1")
                         .arg(due ? QStringLiteral("Yes") : QStringLiteral("No")));
    return due;
}

void CCheckSchedule::StampLastCheck()
{
    const int64_t current = now();
    const QString text =
        QDateTime::fromSecsSinceEpoch(current).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // Reads the stored mode and interval first, because Save() writes all four values and would
    // otherwise overwrite them with whatever this object held.
    Load();
    m_CheckedDateTime = text;
    m_LastCheckedTime = current;
    Save();
}

}  // namespace liveupgrade
