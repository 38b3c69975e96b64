/*
 * Finds the person whose biorhythm is shown and works out the day's three values in percent. The
 * slots of the organizer's ini file come first, and the family database is asked only when no slot
 * gives a birth date. A birth of 0 means that no one was found, and percent is then left as it
 * was.
 */
#include "panelctl/biorhythm/TodayBio.h"

#include <cmath>
#include <memory>

#include "common/db/clsDBIO.h"
#include "dailylog/bio/BioRhythm.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace panelctl::biorhythm {

std::array<int, 3> FncRhythms(int32_t birthSerial, const QDate& day)
{
    const auto month =
        dailylog::bio::FncBioMonth(birthSerial, int16_t(day.year()), int16_t(day.month()), day);
    std::array<int, 3> out{};
    // The month's values start at index 0 for day 1, so day 15 is read at index 14. A value of
    // 0.456 becomes 46 and -0.456 becomes -46.
    for (size_t r = 0; r < 3; ++r)
        out[r] = int(std::lround(month.values[r][size_t(day.day() - 1)] * 100));
    return out;
}

TodayRhythm FncTodayRhythm(const QString& orbIni, const QString& comFolder, const QDate& today)
{
    TodayRhythm t;
    // The keys are the circled digits ① (0x2460) to ⑥. The loop ends at the first slot that is
    // both switched on with "1" and has a birth date, so a lower slot wins over a later one.
    for (int i = 0; i < 6 && t.birth == 0; ++i) {
        const auto slot = dailylog::bio::FncParseSlot(platform::ini::getString(
            orbIni, QStringLiteral("Bio"), QString(QChar(0x2460 + i)), QStringLiteral(";;")));
        if (slot.show == QStringLiteral("1") && slot.birth > 0) {
            t.name = slot.name;
            t.birth = slot.birth;
        }
    }
    if (t.birth == 0 && platform::paths::fileExists(comFolder + QStringLiteral("Family.mdb"))) {
        common::clsDBIO db;
        if (db.DbOpen(comFolder, QStringLiteral("Family.mdb"))) {
            const int16_t h = db.RcOpen(QStringLiteral("SELECT KazokuNm, BirthDate"),
                                        QStringLiteral("FROM 家族メンバー"),
                                        QStringLiteral("WHERE DispNo>=0 AND BirthDate>0 ORDER BY "
                                                       "DispNo"));
            // One row is read: the member with the lowest DispNo from 0 up who has a birth date.
            if (h > 0) {
                t.name = db.GetData(h, QStringLiteral("KazokuNm"), QString()).toString();
                const QDate born =
                    platform::vb::fromYmd(db.GetData(h, QStringLiteral("BirthDate"), 0).toInt());
                // A stored number that is no calendar date gives birth 0, so the name is set but
                // no percentages are worked out; the next member is not tried.
                t.birth = born.isValid() ? platform::vb::serialFromDate(born) : 0;
                db.RcClose(h);
            }
            db.DbClose();
        }
    }
    if (t.birth > 0) t.percent = FncRhythms(t.birth, today);
    return t;
}

}  // namespace panelctl::biorhythm
