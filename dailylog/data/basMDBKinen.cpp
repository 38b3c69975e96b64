/*
 * Keeps almanac days (kind 1) and anniversaries (kind 2) as a master row plus dated rules, and
 * works out from them what a date is. The inserts take their values from the shared KinenRec of
 * the state, so saving lends that record to one row at a time. The date queries turn yyyymmdd into
 * a QDate, look for a rule row first and then fetch the name from the master row by its key. The
 * day-kind query also weighs public holidays and the solar date of 節分.
 */
#include "dailylog/data/basMDBKinen.h"

#include <QDate>
#include <QVariant>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "common/holiday/Holidays.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/SolarTerms.h"

namespace dailylog::basMDBKinen {

// Takes its values from KinenRec, so the caller fills that record first. No column names go along
// with the values, so their order matters.
bool FncInsertKinenMaster()
{
    auto& s = nikka();
    if (!s.DbKinen) return false;
    const auto& r = s.KinenRec;
    return s.DbKinen->FncInsertBound(
        QStringLiteral("記念日マスタ"), {},
        {int(r.CaHanteiFlg), r.CaRecSeqCd, r.CaNm, int(r.CaKuyFlg), r.CaMemo});
}

bool FncInsertKinenSub()
{
    auto& s = nikka();
    if (!s.DbKinen) return false;
    const auto& r = s.KinenRec;
    return s.DbKinen->FncInsertBound(
        QStringLiteral("記念日サブ"), {},
        {int(r.CaHanteiFlg), r.CaRecSeqCd, r.CaCdSub, r.CaStartYear, r.CaEndYear, int(r.CaDispFlg),
         int(r.CaMonth), int(r.CaDay), int(r.CaDayCount), int(r.CaWeek)});
}

namespace {

// Both tables carry these two columns, so one condition serves the master row and the rules alike.
QString keyCondition(uint8_t kind, int32_t key)
{
    return QStringLiteral("CaHanteiFlg = %1 And CaRecSeqCd = %2").arg(int(kind)).arg(key);
}

void readMaster(common::clsDBIO& db, int16_t h, KinenRecord& r)
{
    r.CaHanteiFlg = uint8_t(db.GetData(h, QStringLiteral("CaHanteiFlg"), 0).toInt());
    r.CaRecSeqCd = db.GetData(h, QStringLiteral("CaRecSeqCd"), 0).toInt();
    r.CaKuyFlg = uint8_t(db.GetData(h, QStringLiteral("CaKuyFlg"), 0).toInt());
    r.CaNm = db.GetData(h, QStringLiteral("CaNm"), QString()).toString();
    r.CaMemo = db.GetData(h, QStringLiteral("CaMemo"), QString()).toString();
}

void readSub(common::clsDBIO& db, int16_t h, KinenRecord& r)
{
    auto f = [&](const char* c) { return db.GetData(h, QString::fromLatin1(c), 0).toInt(); };
    r.CaCdSub = f("CaCdSub");
    r.CaStartYear = f("CaStartYear");
    r.CaEndYear = f("CaEndYear");
    r.CaDispFlg = uint8_t(f("CaDispFlg"));
    r.CaMonth = uint8_t(f("CaMonth"));
    // CaDispFlg picks the form of the rule: 1 a fixed day of the month, 2 the CaDayCount-th
    // weekday CaWeek. Fields of the other form keep what the record held.
    if (r.CaDispFlg == 1) {
        r.CaDay = uint8_t(f("CaDay"));
    } else if (r.CaDispFlg == 2) {
        r.CaDayCount = uint8_t(f("CaDayCount"));
        r.CaWeek = uint8_t(f("CaWeek"));
    }
}

// The insert functions read the shared KinenRec, so the row is put there for the call, and the
// former content comes back whether or not the insert worked.
bool insertRow(const KinenRecord& r, bool master)
{
    auto& rec = nikka().KinenRec;
    const KinenRecord keep = rec;
    rec = r;
    const bool ok = master ? FncInsertKinenMaster() : FncInsertKinenSub();
    rec = keep;
    return ok;
}

}  // namespace

// An empty list can mean no connection, a failed query or an entry without rules; the caller
// cannot tell them apart.
QList<KinenRecord> FncReadKinenRules(uint8_t kind, int32_t key)
{
    QList<KinenRecord> out;
    auto& s = nikka();
    if (!s.DbKinen) return out;
    auto& db = *s.DbKinen;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日サブ"),
                  QStringLiteral("WHERE CaRecSeqCd =%1 AND CaHanteiFlg =%2 ORDER BY CaCdSub ASC")
                      .arg(key)
                      .arg(int(kind)));
    if (h <= 0) return out;
    do {
        KinenRecord r;
        r.CaHanteiFlg = kind;
        r.CaRecSeqCd = key;
        readSub(db, h, r);
        out.append(r);
    } while (db.RCNext(h));
    db.RcClose(h);
    return out;
}

QList<KinenRecord> FncListKinen(uint8_t kind, int32_t year)
{
    QList<KinenRecord> out;
    auto& s = nikka();
    if (!s.DbKinen) return out;
    auto& db = *s.DbKinen;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日マスタ"),
                  QStringLiteral("WHERE CaHanteiFlg =%1 ORDER BY CaRecSeqCd ASC").arg(int(kind)));
    if (h <= 0) return out;
    do {
        KinenRecord r;
        readMaster(db, h, r);
        r.CaHanteiFlg = kind;
        out.append(r);
    } while (db.RCNext(h));
    db.RcClose(h);
    // A rule is copied before its start year is tested, so the last one read stays when none has
    // started. With rules from 2000 and then 1950, the year 1980 passes over the first and stops
    // at the second.
    for (auto& r : out) {
        const auto rules = FncReadKinenRules(kind, r.CaRecSeqCd);
        for (const auto& rule : rules) {
            r.CaCdSub = rule.CaCdSub;
            r.CaStartYear = rule.CaStartYear;
            r.CaEndYear = rule.CaEndYear;
            r.CaDispFlg = rule.CaDispFlg;
            r.CaMonth = rule.CaMonth;
            r.CaDay = rule.CaDay;
            r.CaDayCount = rule.CaDayCount;
            r.CaWeek = rule.CaWeek;
            if (rule.CaStartYear <= year) break;
        }
    }
    return out;
}

bool FncReadKinen(uint8_t kind, int32_t key)
{
    auto& s = nikka();
    if (!s.DbKinen) return false;
    auto& db = *s.DbKinen;
    const int16_t h = db.RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日マスタ"),
        QStringLiteral("WHERE CaRecSeqCd = %1 AND CaHanteiFlg = %2").arg(key).arg(int(kind)));
    if (h <= 0) return false;
    readMaster(db, h, s.KinenRec);
    db.RcClose(h);
    const auto rules = FncReadKinenRules(kind, key);
    if (!rules.isEmpty()) {
        // Rule records hold no name, memo or day-off flag, so these are set aside before the first
        // rule replaces the whole of KinenRec.
        const QString nm = s.KinenRec.CaNm;
        const QString memo = s.KinenRec.CaMemo;
        const uint8_t kuy = s.KinenRec.CaKuyFlg;
        s.KinenRec = rules.first();
        s.KinenRec.CaNm = nm;
        s.KinenRec.CaMemo = memo;
        s.KinenRec.CaKuyFlg = kuy;
    }
    return true;
}

int32_t FncNewCaRecSeqCd()
{
    auto& s = nikka();
    if (!s.DbKinen) return -1;
    auto& db = *s.DbKinen;
    // The maximum runs over both kinds, so almanac days and anniversaries draw from one series of
    // keys.
    const int16_t h = db.RcOpen(QStringLiteral("SELECT MAX(CaRecSeqCd)  AS MAX_CaRecSeqCd"),
                                QStringLiteral(" FROM 記念日マスタ"), QString());
    if (h < 0) return -1;
    int32_t top = 0;
    if (h > 0) {
        top = db.GetData(h, QStringLiteral("MAX_CaRecSeqCd"), 0).toInt();
        db.RcClose(h);
    }
    // An empty table leaves the top at 0 and gives key 1. A highest key of 32766 still gives
    // 32767, but 32767 leaves no key to hand out.
    if (top + 1 > 32767) return -1;
    return top + 1;
}

int32_t FncCountKinenName(uint8_t kind, const QString& name, int32_t exceptKey)
{
    auto& s = nikka();
    if (!s.DbKinen) return -1;
    // The name is filled in last, so a "%1" typed as part of it is not taken for a placeholder.
    QString cond = QStringLiteral("CaHanteiFlg = %1 AND CaNm = %2")
                       .arg(int(kind))
                       .arg(common::FncSqlText(name));
    if (exceptKey != 0) cond += QStringLiteral(" AND CaRecSeqCd <> %1").arg(exceptKey);
    return s.DbKinen->GetRcCount(QStringLiteral("記念日マスタ"), cond);
}

bool FncSaveKinen(const KinenRecord& master, const QList<KinenRecord>& rules, bool replace)
{
    auto& s = nikka();
    if (!s.DbKinen) return false;
    auto& db = *s.DbKinen;
    common::TransactionGuard tx(db);
    if (!tx.ok()) return false;
    // The old rows go before the new ones with the same key come in. A return before the commit
    // leaves the transaction unfinished, so the deletes do not last either.
    if (replace) {
        const QString cond = keyCondition(master.CaHanteiFlg, master.CaRecSeqCd);
        if (!db.DbDelete(QStringLiteral("記念日マスタ"), cond)) return false;
        if (!db.DbDelete(QStringLiteral("記念日サブ"), cond)) return false;
    }
    for (KinenRecord r : rules) {
        r.CaHanteiFlg = master.CaHanteiFlg;
        r.CaRecSeqCd = master.CaRecSeqCd;
        if (!insertRow(r, false)) return false;
    }
    if (!insertRow(master, true)) return false;
    return tx.commit();
}

bool FncDeleteKinen(uint8_t kind, int32_t key)
{
    auto& s = nikka();
    if (!s.DbKinen) return false;
    auto& db = *s.DbKinen;
    common::TransactionGuard tx(db);
    if (!tx.ok()) return false;
    const QString cond = keyCondition(kind, key);
    if (!db.DbDelete(QStringLiteral("記念日マスタ"), cond)) return false;
    if (!db.DbDelete(QStringLiteral("記念日サブ"), cond)) return false;
    return tx.commit();
}

namespace {

// Adds days to the first of the month, since a QDate made directly from a day past the month's end
// is invalid. 20230231 becomes 1 February plus 30 days, 3 March 2023. A month outside 1 to 12
// gives an invalid date.
QDate toDate(int32_t date)
{
    const int y = date / 10000;
    const int m = date / 100 % 100;
    const int d = date % 100;
    if (m < 1 || m > 12) return {};
    return QDate(y, m, 1).addDays(d - 1);
}

// The almanac entry whose rule falls on the date: the first rule in force that matches.
int32_t matchAlmanac(common::clsDBIO& db, const QDate& day)
{
    const int y = day.year();
    const int d = day.day();
    // Which occurrence of its weekday in the month the day is: day 7 gives 1, day 15 gives 14 / 7
    // + 1 = 3.
    const int n = (d - 1) / 7 + 1;
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0, as CaWeek is
    // compared.
    const int w = day.dayOfWeek() % 7;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日サブ"),
                  QStringLiteral("WHERE CaMonth =%1 AND CaHanteiFlg =1 ").arg(day.month()));
    if (h <= 0) return 0;
    int32_t found = 0;
    do {
        auto f = [&](const char* c) { return db.GetData(h, QString::fromLatin1(c), 0).toInt(); };
        // Setting 0 holds from its start year on, setting 1 up to its end year, and a row with
        // another number is passed over. For a change in 2000 they would hold 2000 and 1999.
        const int sub = f("CaCdSub");
        bool inForce = false;
        if (sub == 0)
            inForce = y >= f("CaStartYear");
        else if (sub == 1)
            inForce = y <= f("CaEndYear");
        // In a do-while, continue goes to the RCNext test, so the next row is still fetched.
        if (!inForce) continue;
        const int disp = f("CaDispFlg");
        const bool match = (disp == 1 && f("CaDay") == d) ||
                           (disp == 2 && f("CaDayCount") == n && f("CaWeek") == w);
        if (match) {
            found = f("CaRecSeqCd");
            break;
        }
    } while (db.RCNext(h));
    db.RcClose(h);
    return found;
}

const QString kSetsubun = QStringLiteral("節分");

// 節分 is the day before 立春, which moves between 3 and 5 February with the sun.
bool isSetsubun(const QDate& day)
{
    return day.month() == 2 && day == SolarTerms::setsubunDate(day.year());
}

// The holiday a substitute holiday stands in for: the Sunday holiday that began the run of
// holidays before it.
QString substituteFor(QDate day)
{
    // Steps back from the substitute holiday to a Sunday or to the first day that is no public
    // holiday. Wednesday 6 May 2020 leads over the 5th and 4th to Sunday the 3rd, whose name is
    // returned.
    day = day.addDays(-1);
    while (day.dayOfWeek() != 7 && common::holiday::isPublicHoliday(day)) day = day.addDays(-1);
    return common::holiday::holidayName(day);
}

}  // namespace

// Later steps overrule earlier ones: the weekday sets a base kind, an almanac day off raises it to
// 4, a public holiday replaces kind and text, and last an ordinary Monday may stand in for a
// ticked Sunday.
uint8_t FncGetKoyomi(int32_t date, QString& text)
{
    auto& s = nikka();
    text.clear();
    s.KinenRec.CaRecSeqCd = 0;
    const QDate day = toDate(date);
    if (!day.isValid()) return 0;
    uint8_t kind = 0;
    if (day.dayOfWeek() == 6) kind = 1;
    if (day.dayOfWeek() == 7) kind = 2;

    if (s.DbKinen) {
        const int32_t entry = matchAlmanac(*s.DbKinen, day);
        if (entry != 0) {
            auto& db = *s.DbKinen;
            const int16_t h =
                db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日マスタ"),
                          QStringLiteral("WHERE CaRecSeqCd =%1 AND CaHanteiFlg =1").arg(entry));
            if (h > 0) {
                s.KinenRec.CaRecSeqCd = entry;
                s.KinenRec.CaNm = db.GetData(h, QStringLiteral("CaNm"), QString()).toString();
                s.KinenRec.CaKuyFlg = uint8_t(db.GetData(h, QStringLiteral("CaKuyFlg"), 0).toInt());
                text = s.KinenRec.CaNm;
                if (s.KinenRec.CaKuyFlg == 1) kind = 4;
                db.RcClose(h);
                // Older almanacs carry 節分 as a fixed 3 February; it follows the sun instead.
                if (text == kSetsubun && s.KinenRec.CaKuyFlg != 1 && !isSetsubun(day)) {
                    // In 2021 節分 fell on 2 February, so a stored 3 February loses its name here
                    // and the 2nd gets it from the solar check below.
                    text.clear();
                    s.KinenRec.CaRecSeqCd = 0;
                }
            }
        }
    }
    if (text.isEmpty() && kind < 3 && isSetsubun(day)) text = kSetsubun;

    // A public holiday's name replaces an almanac name, though CaRecSeqCd goes on naming the
    // almanac entry.
    const QString holiday = common::holiday::holidayName(day);
    if (!holiday.isEmpty()) {
        if (holiday == QStringLiteral("振替休日")) {
            kind = 3;
            text = substituteFor(day);
        } else {
            kind = 4;
            text = holiday;
        }
    }
    // A day off the family ticked in the almanac is a holiday like the public ones: when it
    // falls on a Sunday, the Monday after it stands in for it.
    if (kind < 3 && day.dayOfWeek() == 1 && s.DbKinen) {
        // The kind test leaves a Monday that is itself a holiday as it was. With a ticked entry on
        // Sunday 5 January 2025, Monday the 6th gets kind 3 and that entry's name.
        const QDate sunday = day.addDays(-1);
        if (const int32_t entry = matchAlmanac(*s.DbKinen, sunday); entry != 0) {
            auto& db = *s.DbKinen;
            const int16_t h =
                db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日マスタ"),
                          QStringLiteral("WHERE CaRecSeqCd =%1 AND CaHanteiFlg =1").arg(entry));
            if (h > 0) {
                if (db.GetData(h, QStringLiteral("CaKuyFlg"), 0).toInt() == 1) {
                    kind = 3;
                    text = db.GetData(h, QStringLiteral("CaNm"), QString()).toString();
                    s.KinenRec.CaRecSeqCd = entry;
                }
                db.RcClose(h);
            }
        }
    }
    return kind;
}

int16_t FncGetKinenNm(int32_t date, QString& text)
{
    text.clear();
    auto& s = nikka();
    const QDate day = toDate(date);
    if (!s.DbKinen || !day.isValid()) return 0;
    auto& db = *s.DbKinen;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日サブ"),
                  QStringLiteral("WHERE CaMonth =%1 AND CaDay =%2 AND CaHanteiFlg =2 ")
                      .arg(day.month())
                      .arg(day.day()));
    if (h <= 0) return 0;
    const int start = db.GetData(h, QStringLiteral("CaStartYear"), 0).toInt();
    const int32_t entry = db.GetData(h, QStringLiteral("CaRecSeqCd"), 0).toInt();
    db.RcClose(h);
    // Set before the year test, so KinenRec names the first row found even when the result is 0.
    s.KinenRec.CaStartYear = start;
    s.KinenRec.CaRecSeqCd = entry;
    if (day.year() < start) return 0;
    const int16_t m =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日マスタ"),
                  QStringLiteral("WHERE CaRecSeqCd =%1 AND CaHanteiFlg =2 ").arg(entry));
    if (m > 0) {
        text = db.GetData(m, QStringLiteral("CaNm"), QString()).toString();
        db.RcClose(m);
    }
    // Also returned when the master row cannot be opened; the text is then empty.
    return -1;
}

int16_t FncGetKinenList(int32_t date, QStringList& names)
{
    names.clear();
    auto& s = nikka();
    const QDate day = toDate(date);
    if (!s.DbKinen || !day.isValid()) return 0;
    auto& db = *s.DbKinen;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日サブ"),
                  QStringLiteral("WHERE CaMonth =%1 AND CaDay =%2 AND CaHanteiFlg =2 ")
                      .arg(day.month())
                      .arg(day.day()));
    if (h <= 0) return 0;
    // Keys are gathered and the rule result closed before the master rows are opened one by one.
    QList<int32_t> entries;
    do {
        if (day.year() < db.GetData(h, QStringLiteral("CaStartYear"), 0).toInt()) continue;
        entries << db.GetData(h, QStringLiteral("CaRecSeqCd"), 0).toInt();
    } while (db.RCNext(h));
    db.RcClose(h);
    for (const int32_t entry : entries) {
        const int16_t m =
            db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日マスタ"),
                      QStringLiteral("WHERE CaRecSeqCd =%1 AND CaHanteiFlg =2 ").arg(entry));
        // A key without a master row adds no name, so the count returned can be below the number
        // of keys.
        if (m <= 0) continue;
        names << db.GetData(m, QStringLiteral("CaNm"), QString()).toString();
        db.RcClose(m);
    }
    return int16_t(names.size());
}

}  // namespace dailylog::basMDBKinen
