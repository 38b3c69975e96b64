#pragma once

// The data root a daily-log benchmark works on: the daily log's templates built into it, its
// own and the shared record folders made, and the daily log's state pointed at them.
#include <QDir>
#include <QString>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/NikkaTemplates.h"
#include "dailylog/data/basMDBCalender.h"
#include "platform/registry/Registry.h"

namespace bench::diaryseed {

// A fresh daily-log state on ROOT (ending with a slash), its own records in orb/ and the
// shared ones in com/.
inline void pointStateAt(const QString& root)
{
    dailylog::resetNikka();
    auto& s = dailylog::nikka();
    s.DataRoot = root;
    s.OrbPath = QStringLiteral("orb/");
    s.ComPath = QStringLiteral("com/");
}

// ROOT ends with a slash. The family the benchmark needs is set by its own hook afterwards.
inline void useDataRoot(const QString& root)
{
    QString error;
    dailylog::NikkaTemplates::buildNikkaTemplates(root, &error);
    QDir().mkpath(root + "orb");
    QDir().mkpath(root + "com");
    pointStateAt(root);
}

// The calendars' root: only orb/ is made, and the root is registered as the suite's data path,
// as an installed suite has it.
inline void useRegisteredDataRoot(const QString& root)
{
    QString error;
    dailylog::NikkaTemplates::buildNikkaTemplates(root, &error);
    QDir().mkpath(root + "orb");
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", root);
    pointStateAt(root);
}

// A full day of the family calendar: the weather (slot 1) and three stickers, each with a memo.
// The calendar database is open; the caller holds the transaction.
inline void addCalendarDay(int year, int month, int day)
{
    auto& r = dailylog::nikka().CalenderRec;
    for (int slot = 1; slot <= 4; ++slot) {
        r.Year = int16_t(year);
        r.Month = int16_t(month);
        r.Day = int16_t(day);
        r.CalCd = int16_t(slot);
        r.SealNo = int16_t(slot == 1 ? 1 + day % 6 : 1 + (day + slot) % 36);
        r.PlanFlg = 1;
        r.CalMemo = QStringLiteral("家族の予定%1のメモです").arg(slot);
        dailylog::basMDBCalender::FncInsertCalender();
    }
}

}  // namespace bench::diaryseed
