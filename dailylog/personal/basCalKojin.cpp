/*
 * Reads and writes one member's schedule (予定) and diary (日記) through the shared diary connection.
 * FncOpenMemberDiary points that connection at a member and a year and leaves it open for the
 * calls that follow. Without an open diary the month readers answer blank or empty and the save
 * functions answer false. Schedule rows pass through the shared record YoteiRec, so reading or
 * saving one overwrites what it held.
 */
#include "dailylog/personal/basCalKojin.h"

#include <QVariant>

#include "common/db/clsDBIO.h"
#include "dailylog/calendar/basCalMonth.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBNikki.h"
#include "dailylog/data/basNikkaNikki.h"

namespace dailylog::personal {

namespace {

// Dates are stored as one number, 7 May 2024 as 20240507. Such numbers sort like dates, which is
// what the BETWEEN conditions below rely on.
int32_t ymd(int year, int month, int day) { return year * 10000 + month * 100 + day; }

int monthDays(int year, int month)
{
    int days = 0;
    int start = 0;
    basCalMonth::SubMonthLayout(year, month, days, start);
    return days;
}

// A diary file made before schedules were kept in it has no schedule table yet.
void ensureYoteiTable(common::clsDBIO& db)
{
    // A probe: no date is numbered 0, so the query matters only for whether it can be opened. A
    // negative answer is taken as a missing table, while 0 or a handle means that the table is
    // there.
    const int16_t h = db.RcOpen(QStringLiteral("SELECT YoteiDate"), QStringLiteral("FROM 予定"),
                                QStringLiteral("WHERE YoteiDate=0"));
    if (h > 0) db.RcClose(h);
    if (h >= 0) return;
    db.DbExecute(
        QStringLiteral("CREATE TABLE 予定 (YoteiDate LONG, YoteiCd SHORT, Yotei TEXT(255))"));
}

}  // namespace

bool FncOpenMemberDiary(int32_t kazokuCd, int year)
{
    NikkaState& s = nikka();
    // The diary now open is closed before folder and year change, and the new one is opened after,
    // because the open works from the shared state.
    basMDBIoOrb::FncDBClose(206);
    s.NikkiFolder = basMDBFamily::FncNikkiFolder(1, kazokuCd);
    s.NikkiYear = int16_t(year);
    basMDBIoOrb::SubDBOpen(206);
    return s.DbNikki != nullptr;
}

QStringList FncMonthYotei(int year, int month)
{
    const int days = monthDays(year, month);
    QStringList out;
    for (int d = 0; d < days; ++d) out << QString();
    common::clsDBIO* db = nikka().DbNikki.get();
    if (!db) return out;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 予定"),
                   QStringLiteral("WHERE YoteiDate BETWEEN %1 AND %2 ORDER BY YoteiDate, YoteiCd")
                       .arg(ymd(year, month, 1))
                       .arg(ymd(year, month, days)));
    if (h <= 0) return out;
    // A reference to the shared record, which SubReadYoteiRow fills anew for each row.
    const YoteiRecord& r = nikka().YoteiRec;
    do {
        basMDBNikki::SubReadYoteiRow(*db, h);
        // An empty text does not replace an earlier one of the same day, and a day outside the
        // month is skipped so that the index stays within the list.
        if (!r.Yotei.isEmpty() && r.Day >= 1 && r.Day <= days) out[r.Day - 1] = r.Yotei;
    } while (db->RCNext(h));
    db->RcClose(h);
    return out;
}

// Unlike the schedule list, the map has no entry for a day without a diary row, so a caller can
// tell that from a day whose text is empty.
QMap<int, QString> FncMonthNikki(int year, int month)
{
    QMap<int, QString> out;
    common::clsDBIO* db = nikka().DbNikki.get();
    if (!db) return out;
    const int days = monthDays(year, month);
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT NikkiDate, Nikki"), QStringLiteral("FROM 日記"),
                   QStringLiteral("WHERE NikkiDate BETWEEN %1 AND %2 ORDER BY NikkiDate")
                       .arg(ymd(year, month, 1))
                       .arg(ymd(year, month, days)));
    if (h <= 0) return out;
    do {
        // The last two digits are the day: 20240507 % 100 = 7.
        const int day = db->GetData(h, QStringLiteral("NikkiDate"), 0).toInt() % 100;
        if (day >= 1 && day <= days)
            out[day] = db->GetData(h, QStringLiteral("Nikki"), QString()).toString();
    } while (db->RCNext(h));
    db->RcClose(h);
    return out;
}

QString FncGetYotei(int year, int month, int day)
{
    return basNikkaNikki::FncGetYotei(year, month, day);
}

// Saves the row with YoteiCd 1 of the day and leaves rows with other codes alone. The insert and
// update calls take no text, so the record has to be filled before either is made.
bool FncSaveYotei(int year, int month, int day, const QString& text)
{
    common::clsDBIO* db = nikka().DbNikki.get();
    if (!db) return false;
    ensureYoteiTable(*db);
    const QString cond = QStringLiteral("YoteiDate=%1 AND YoteiCd=1").arg(ymd(year, month, day));
    YoteiRecord& r = nikka().YoteiRec;
    r.Year = int16_t(year);
    r.Month = int16_t(month);
    r.Day = int16_t(day);
    r.YoteiCd = 1;
    r.Yotei = text;
    if (basMDBIoOrb::FncRecExist(*db, QStringLiteral("予定"), cond))
        return basMDBNikki::FncUpdateYotei(cond);
    return basMDBNikki::FncInsertYotei();
}

bool FncSaveNikki(int year, int month, int day, const QString& text)
{
    common::clsDBIO* db = nikka().DbNikki.get();
    if (!db) return false;
    const int32_t date = ymd(year, month, day);
    const QString cond = QStringLiteral("NikkiDate=%1").arg(date);
    // An existing row has just its text changed and keeps its other columns. The text is passed as
    // a value apart from the condition, which holds nothing but the date number.
    if (basMDBIoOrb::FncRecExist(*db, QStringLiteral("日記"), cond))
        return db->FncUpdateBound(QStringLiteral("日記"), {{QStringLiteral("Nikki"), text}}, cond);
    return db->FncInsertBound(QStringLiteral("日記"),
                              {QStringLiteral("NikkiDate"), QStringLiteral("Nikki")}, {date, text});
}

}  // namespace dailylog::personal
