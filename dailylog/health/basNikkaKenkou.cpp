/*
 * Keeps the list of persons with health data, tracks the current one and reads that person's day,
 * month and year values into tables. SubGetKenkouList pairs the family members with their settings
 * rows and adds rows for new members. SubKenkouChange moves the use flag and reopens the health
 * database for the chosen person, whose values the table readers then deliver. The reads pass
 * through the shared records of nikka(), so what those held before is lost.
 */
#include "dailylog/health/basNikkaKenkou.h"

#include <QDate>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "platform/vb/Vb.h"

namespace dailylog::basNikkaKenkou {
namespace {

const QString kSet = QStringLiteral("健康設定");

// Asks for the settings database to be opened before each use, so callers need no preparation, but
// the pointer can still be null.
common::clsDBIO* setDb()
{
    basMDBIoOrb::SubDBOpen(213);
    return nikka().DbSetKenko.get();
}

}  // namespace

void SubGetKenkouList(uint8_t force)
{
    NikkaState& s = nikka();
    // A filled list is kept unless force is exactly 1; an empty one is read again on each call.
    if (force != 1 && !s.KenkouList.isEmpty()) return;
    s.KenkouList.clear();
    common::clsDBIO* db = setDb();
    QList<KazokuMember> members;
    const int32_t count = nikkaHooks().familyRead(s.ComFolder(), members);
    s.Family = members;
    s.FamilyCount = count;
    if (count <= 0 || !db) return;
    for (const KazokuMember& m : members) {
        int32_t seq = 0;
        int useFlg = 0;
        const int16_t h = db->RcOpen(
            QStringLiteral("SELECT KenkouSeqCd, UseFlg"), QStringLiteral("FROM ") + kSet,
            QStringLiteral("WHERE KazokuFlg=1 AND KenkouCd=") + QString::number(m.KazokuCd));
        if (h > 0) {
            seq = db->GetData(h, QStringLiteral("KenkouSeqCd"), 0).toInt();
            useFlg = db->GetData(h, QStringLiteral("UseFlg"), 0).toInt();
            db->RcClose(h);
        } else {
            const QVariant max = db->GetRcMax(kSet, QStringLiteral("KenkouSeqCd"), QString());
            // Numbers go on from the largest in use: 7 gives 8, and an empty table gives 1 because
            // a null maximum converts to 0.
            seq = std::max(0, max.toInt()) + 1;
            // The insert takes no arguments and gets its values through KenkouSetRec, so the
            // record is cleared first to keep another person's settings out of the new row.
            basMDBKenkoSet::SubClearKenkouSet();
            auto& r = s.KenkouSetRec;
            r.KenkouSeqCd = seq;
            r.KenkouCd = m.KazokuCd;
            r.KazokuFlg = 1;
            r.DNaviUseFlg = 1;
            basMDBKenkoSet::FncInsertKenkouSet();
        }
        // A newly added member has useFlg 0 and does not become current. When no row carries the
        // flag, CurKenkouSeqCd keeps its earlier value; when several do, the last member read
        // wins.
        if (useFlg == 1) s.CurKenkouSeqCd = seq;
        s.KenkouList.append({seq, 1, m.KazokuCd, m.KazokuNm, m.BirthDate});
    }
}

bool FncClearUseFlg()
{
    common::clsDBIO* db = setDb();
    return db && db->DbUpdate(kSet, QStringLiteral("UseFlg=0"), QStringLiteral("UseFlg=1"));
}

// The current person changes in memory even when the update fails, so false means only that the
// choice was not stored.
bool FncSetUseFlg(int32_t kenkouSeqCd)
{
    common::clsDBIO* db = setDb();
    nikka().CurKenkouSeqCd = kenkouSeqCd;
    return db && db->DbUpdate(kSet, QStringLiteral("UseFlg=1"),
                              QStringLiteral("KenkouSeqCd=") + QString::number(kenkouSeqCd));
}

// The order matters: clearing after setting would wipe the new flag as well. The old person's
// database is closed before KenkouFolder changes, and the open comes last because it is given only
// the kind, not the folder.
void SubKenkouChange(uint8_t kazokuFlg, int32_t kenkouCd, int32_t kenkouSeqCd)
{
    FncClearUseFlg();
    FncSetUseFlg(kenkouSeqCd);
    basMDBIoOrb::FncDBClose(211);
    nikka().KenkouFolder = basMDBFamily::FncKenkouFolder(kazokuFlg, kenkouCd);
    basMDBIoOrb::SubDBOpen(211);
}

// The table is emptied first, so days without a row stay 0. Through ok a caller can tell an empty
// month (true) from a missing database or failed read (false).
void SubGetDayTable(DayTableT& table, int16_t year, int16_t month, bool* ok)
{
    table = DayTableT{};
    if (ok) *ok = false;
    basMDBIoOrb::SubDBOpen(208);
    common::clsDBIO* db = nikka().DbKenkou.get();
    if (!db) return;
    const int days = platform::vb::daysInMonth(year, month);
    // RecDate is compared as the number year, month, day: February 2024 asks for 20240201 to
    // 20240229.
    const int32_t first = int32_t(year) * 10000 + month * 100 + 1;
    const int32_t last = int32_t(year) * 10000 + month * 100 + days;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日単位"),
                                 QStringLiteral("WHERE RecDate BETWEEN ") + QString::number(first) +
                                     QStringLiteral(" AND ") + QString::number(last) +
                                     QStringLiteral(" ORDER BY RecDate"));
    if (h < 0) return;
    if (ok) *ok = true;
    if (h == 0) return;
    const auto& r = nikka().KenkouDayRec;
    do {
        basMDBKenkou::SubGetDayData(*db, h);
        // The day comes from the stored row and is used as an index, so a value outside the month
        // is skipped.
        if (r.Day >= 1 && r.Day <= days) {
            auto& row = table[size_t(r.Day)];
            row[1] = r.Taijyu;
            row[2] = r.Taion;
            row[3] = r.KetuatuH;
            row[4] = r.KetuatuL;
            row[5] = r.SibouRate;
            row[6] = r.Myaku;
            row[7] = r.Kcal;
        }
    } while (db->RCNext(h));
    db->RcClose(h);
}

namespace {

// Month and year rows share this layout. It differs from the day table: column 2 is Sintyo instead
// of Taion, and there is no Kcal column.
template <typename Row>
void copyMeasures(Row& row, const KenkouRecord& r)
{
    row[1] = r.Taijyu;
    row[2] = r.Sintyo;
    row[3] = r.KetuatuH;
    row[4] = r.KetuatuL;
    row[5] = r.SibouRate;
    row[6] = r.Myaku;
}

}  // namespace

void SubGetMonthTable(MonthTableT& table, int16_t year, bool* ok)
{
    table = MonthTableT{};
    if (ok) *ok = false;
    basMDBIoOrb::SubDBOpen(209);
    common::clsDBIO* db = nikka().DbKenkou.get();
    if (!db) return;
    // RecMonth joins year and month, so 2024 asks for 202401 to 202412.
    const QString y4 = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 月単位"),
                   QStringLiteral("WHERE RecMonth BETWEEN ") + y4 + QStringLiteral("01 AND ") + y4 +
                       QStringLiteral("12 ORDER BY RecMonth"));
    if (h < 0) return;
    if (ok) *ok = true;
    if (h == 0) return;
    const auto& r = nikka().KenkouMonthRec;
    do {
        basMDBKenkou::SubReadKenkouRow(*db, h);
        if (r.Month >= 1 && r.Month <= 12) copyMeasures(table[size_t(r.Month)], r);
    } while (db->RCNext(h));
    db->RcClose(h);
}

void SubGetYearTable(YearTableT& table, int16_t firstYear, int16_t lastYear, bool* ok)
{
    table = YearTableT{};
    if (ok) *ok = false;
    basMDBIoOrb::SubDBOpen(210);
    common::clsDBIO* db = nikka().DbKenkou.get();
    if (!db) return;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 年単位"),
                   QStringLiteral("WHERE RecYear BETWEEN ") + QString::number(firstYear) +
                       QStringLiteral(" AND ") + QString::number(lastYear));
    if (h < 0) return;
    if (ok) *ok = true;
    if (h == 0) return;
    const auto& r = nikka().KenkouYearRec;
    do {
        basMDBKenkou::SubGetYearData(*db, h);
        // Row 1 is firstYear: from 1950, the year 1950 goes to row 1 and 2049 to row 100. Each row
        // finds its own place, so the query needs no sorting, and a range of over a hundred years
        // cannot write past the table.
        const int k = r.Year - firstYear + 1;
        if (k >= 1 && k <= 100) copyMeasures(table[size_t(k)], r);
    } while (db->RCNext(h));
    db->RcClose(h);
}

// Falls back to the current year when there is no database, no row for the person or a stored
// start year of 0.
int16_t FncGetStartYear(int32_t kenkouSeqCd)
{
    const int16_t thisYear = int16_t(QDate::currentDate().year());
    common::clsDBIO* db = setDb();
    if (!db) return thisYear;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT StartYearTani"), QStringLiteral("FROM ") + kSet,
                   QStringLiteral("WHERE KenkouSeqCd=") + QString::number(kenkouSeqCd));
    if (h <= 0) return thisYear;
    basMDBKenkoSet::SubReadKenkoSetRow(*db, h, 2);
    db->RcClose(h);
    const int16_t y = nikka().KenkouSetRec.StartYearTani;
    return y != 0 ? y : thisYear;
}

// useFlg is set first so that it has a value on each way out. Without a row the caller gets 55 and
// 1; a row with weight 0 also gives 55, but with its own stored flag.
int16_t FncGetDnaviSet(int32_t kenkouSeqCd, uint8_t& useFlg)
{
    useFlg = 1;
    common::clsDBIO* db = setDb();
    if (!db) return 55;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT DNaviWeight,DNaviUseFlg"), QStringLiteral("FROM ") + kSet,
                   QStringLiteral("WHERE KenkouSeqCd=") + QString::number(kenkouSeqCd));
    if (h <= 0) return 55;
    basMDBKenkoSet::SubReadKenkoSetRow(*db, h, 4);
    db->RcClose(h);
    const auto& r = nikka().KenkouSetRec;
    useFlg = r.DNaviUseFlg;
    return r.DNaviWeight != 0 ? r.DNaviWeight : int16_t(55);
}

// The index holds only until SubGetKenkouList rebuilds the list; -1 means the person is not in it.
int FncKenkouIndex(int32_t kenkouSeqCd)
{
    const auto& list = nikka().KenkouList;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].KenkouSeqCd == kenkouSeqCd) return i;
    return -1;
}

// Goes from the person's number to KenkouCd in the list, then to the family member with that
// KazokuCd. SubGetKenkouList fills both lists, so it must have run before; a person not found
// gives 0.
uint8_t FncKenkouSex(int32_t kenkouSeqCd)
{
    const int i = FncKenkouIndex(kenkouSeqCd);
    if (i < 0) return 0;
    const int32_t code = nikka().KenkouList[i].KenkouCd;
    for (const KazokuMember& m : nikka().Family)
        if (m.KazokuCd == code) return m.SexFlg;
    return 0;
}

}  // namespace dailylog::basNikkaKenkou
