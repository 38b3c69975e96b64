#include "dailylog/data/basMDBKinen.h"

#include <QDate>
#include <QVariant>

#include "common/holiday/Holidays.h"
#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBKinen {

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
    const int n = (d - 1) / 7 + 1;
    const int w = day.dayOfWeek() % 7;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 記念日サブ"),
                  QStringLiteral("WHERE CaMonth =%1 AND CaHanteiFlg =1 ").arg(day.month()));
    if (h <= 0) return 0;
    int32_t found = 0;
    do {
        auto f = [&](const char* c) { return db.GetData(h, QString::fromLatin1(c), 0).toInt(); };
        const int sub = f("CaCdSub");
        bool inForce = false;
        if (sub == 0)
            inForce = y >= f("CaStartYear");
        else if (sub == 1)
            inForce = y <= f("CaEndYear");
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

// The holiday a substitute holiday stands in for: the Sunday holiday that began the run of
// holidays before it.
QString substituteFor(QDate day)
{
    day = day.addDays(-1);
    while (day.dayOfWeek() != 7 && common::holiday::isPublicHoliday(day)) day = day.addDays(-1);
    return common::holiday::holidayName(day);
}

}  // namespace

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
            }
        }
    }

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
        if (m <= 0) continue;
        names << db.GetData(m, QStringLiteral("CaNm"), QString()).toString();
        db.RcClose(m);
    }
    return int16_t(names.size());
}

}  // namespace dailylog::basMDBKinen
