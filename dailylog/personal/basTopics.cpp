/*
 * Collects one month's notices from the event table and keeps nothing between calls.
 * FncMonthNotices makes its passes in a fixed order, and each one gives readEvents a condition and
 * a kind flag: 1 for birthdays, 3 for anniversaries, 2 for births that lead to school events, 4
 * for deaths. The matching rows are copied and the record set closed before withPeople looks up
 * the names and builds each notice. The connection belongs to the caller and is left open.
 */
#include "dailylog/personal/basTopics.h"

#include <QDate>
#include <QVariant>
#include <array>

#include "common/db/clsDBIO.h"

namespace dailylog::topics {

namespace {

const QString kEvents = QStringLiteral("住所録家族行事");

// The date is held twice: gyoujiDate is the packed number the range conditions search by, while
// nen, tuki and hi are the parts the texts are made from.
struct EventRow
{
    int32_t recSeqCd = 0;
    int32_t kzkSeqCd = 0;
    QString gyoujiNm;
    int hyoujiFlg = 0;
    int32_t gyoujiDate = 0;
    int nen = 0;
    int tuki = 0;
    int hi = 0;
};

// The fixed-width entry of a name table, its trailing full-width blanks kept.
QString entry(const QString& table, int width, int index)
{
    // Index 1 of a table of width 6 takes characters 6 to 11, so every name must be padded to
    // exactly the width or all later ones shift.
    return table.mid(index * width, width);
}

const QString kGraduations = QStringLiteral("小学校卒業　中学校卒業　高等学校卒業");
const QString kEntrances = QStringLiteral("小学校入学　中学校入学　高等学校入学");
const QString kServiceDays = QStringLiteral("初七日　二七日　三七日　三十五日四十九日百カ日　");
const QString kServiceYears = QStringLiteral(
    "一周忌　　三回忌　　七回忌　　十三回忌　十七回忌　二十三回忌二十七回忌三十三回忌三十七回忌"
    "五十回忌　百回忌　　");

// Packs 2 April 2017 as 20170402. Numeric order is then calendar order, which lets a condition
// compare dates as plain numbers.
int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
int32_t ymd(int y, int m, int d) { return y * 10000 + m * 100 + d; }

// An open that gives no handle yields an empty list, so the caller sees a failure as a month
// without events.
QList<EventRow> readEvents(common::clsDBIO& db, const QString& condition, int hyoujiFlg)
{
    QList<EventRow> rows;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kEvents, condition);
    if (h <= 0) return rows;
    do {
        EventRow r;
        r.hyoujiFlg = db.GetData(h, QStringLiteral("HyoujiFlg"), 0).toString().trimmed().toInt();
        // In this do-while, continue goes on to the RCNext test, so a row of another kind is
        // passed over and the loop still advances.
        if (r.hyoujiFlg != hyoujiFlg) continue;  // the column is text in some books
        r.recSeqCd = db.GetData(h, QStringLiteral("RecSeqCd"), 0).toInt();
        r.kzkSeqCd = db.GetData(h, QStringLiteral("KzkSeqCd"), 0).toInt();
        r.gyoujiNm = db.GetData(h, QStringLiteral("GyoujiNm"), QString()).toString();
        r.gyoujiDate = db.GetData(h, QStringLiteral("GyoujiDate"), 0).toInt();
        r.nen = db.GetData(h, QStringLiteral("GyoujiNen"), 0).toInt();
        r.tuki = db.GetData(h, QStringLiteral("GyoujiTuki"), 0).toInt();
        r.hi = db.GetData(h, QStringLiteral("GyoujiHi"), 0).toInt();
        rows << r;
    } while (db.RCNext(h));
    db.RcClose(h);
    return rows;
}

// Joins the member by both codes and the contact by RecSeqCd alone. A missing row only leaves its
// names empty; the notice is still given.
Notice withPeople(common::clsDBIO& db, const EventRow& r, const QString& text, const QString& date)
{
    Notice n;
    n.text = text;
    n.date = date;
    int16_t h = db.RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral("FROM 住所録家族メイン"),
        QStringLiteral("WHERE RecSeqCd=%1 AND KzkSeqCd =%2").arg(r.recSeqCd).arg(r.kzkSeqCd));
    if (h > 0) {
        n.name = db.GetData(h, QStringLiteral("PersonNm"), QString()).toString();
        n.zokugara = db.GetData(h, QStringLiteral("Zokugara"), QString()).toString();
        db.RcClose(h);
    }
    h = db.RcOpen(QStringLiteral("SELECT PersonNm"), QStringLiteral("FROM 住所録メイン"),
                  QStringLiteral("WHERE RecSeqCd=%1").arg(r.recSeqCd));
    if (h > 0) {
        n.familyName = db.GetData(h, QStringLiteral("PersonNm"), QString()).toString();
        db.RcClose(h);
    }
    return n;
}

QString range(int32_t from, int32_t to)
{
    return QStringLiteral("WHERE GyoujiDate>=%1 AND GyoujiDate<=%2 ORDER BY GyoujiDate")
        .arg(from)
        .arg(to);
}

}  // namespace

QString FncDateText(int year, int month, int day)
{
    return QStringLiteral("%1.%2.%3").arg(year, 4).arg(month, 2).arg(day, 2);
}

// At a milestone age the whole text is fixed and gyoujiNm is not used; at 61 the stored name is
// kept and "(61)" follows it.
QString FncBirthdayText(const QString& gyoujiNm, int age)
{
    switch (age) {
        case 60:
            return QStringLiteral("誕生日(60)還暦");
        case 69:
            return QStringLiteral("誕生日(69)古稀");
        case 76:
            return QStringLiteral("誕生日(76)喜寿");
        case 79:
            return QStringLiteral("誕生日(79)傘寿");
        case 87:
            return QStringLiteral("誕生日(87)米寿");
        case 89:
            return QStringLiteral("誕生日(89)卒寿");
        case 98:
            return QStringLiteral("誕生日(98)白寿");
        case 99:
            return QStringLiteral("誕生日(99)紀寿/百寿");
        default:
            return gyoujiNm + QStringLiteral("(") + QString::number(age) + QStringLiteral(")");
    }
}

QList<Notice> FncMonthNotices(common::clsDBIO& db, int year, int month)
{
    QList<Notice> out;
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    // Birthdays, then anniversaries.
    for (int flg : {1, 3}) {
        // The year condition leaves out events later than the year shown, so the count is never
        // negative: 1964 seen from 2024 gives 60.
        const QList<EventRow> rows = readEvents(
            db, QStringLiteral("WHERE GyoujiTuki =%1 AND GyoujiNen<=%2").arg(mm).arg(year), flg);
        for (const EventRow& r : rows) {
            const int n = year - r.nen;
            const QString text = flg == 1 ? FncBirthdayText(r.gyoujiNm, n)
                                          : r.gyoujiNm + "(" + QString::number(n) + ")";
            out << withPeople(db, r, text, FncDateText(year, r.tuki, r.hi));
        }
    }
    // School events follow the school year of the birth: 2 April to 1 April.
    auto school = [&](const std::array<int, 3>& offsets, int count, const QString& names) {
        for (int i = 0; i < count; ++i) {
            // The offset is the number of years back to the April that opens the birth range. For
            // 2024 and 7 the range is 20170402 to 20180401, the children who are six by 1 April
            // 2024.
            const int k = offsets[size_t(i)];
            for (const EventRow& r :
                 readEvents(db, range(ymd(year - k, 4, 2), ymd(year - k + 1, 4, 1)), 2)) {
                // An empty table of names selects the coming-of-age notice, which has a fixed day.
                // The other school notices name only the month and fill the day with blanks to
                // keep ten characters.
                if (names.isEmpty())
                    out << withPeople(
                        db, r, QStringLiteral("成人式"),
                        QString::number(year).rightJustified(4, ' ') + QStringLiteral(". 1.15"));
                else
                    out << withPeople(db, r, entry(names, 6, i),
                                      QStringLiteral("%1.%2   ").arg(year, 4).arg(month, 2));
            }
        }
    };
    if (month == 1) school({21, 0, 0}, 1, QString());
    // Offsets and names must stay in the same order. Offset 13 stands here and in the next line
    // because the same children leave one school in March and enter the next in April.
    if (month == 3) school({13, 16, 19}, 3, kGraduations);
    if (month == 4) school({7, 13, 16}, 3, kEntrances);

    // Memorial services counted in days from the death (the day of death being the first).
    const QDate first(year, month, 1);
    const int days = first.daysInMonth();
    // Each offset is one less than the day in the name, as the day of death counts as the first:
    // the 49th day is 48 days later.
    const int dayOffsets[] = {6, 13, 20, 34, 48, 99};
    for (int i = 0; i < 6; ++i) {
        const int d = dayOffsets[i];
        // The month is moved back by the offset to find the deaths whose service falls in it. For
        // April 2024 and 48 days that is 13 February to 13 March.
        const QDate from = first.addDays(-d);
        const QDate to = QDate(year, month, days).addDays(-d);
        for (const EventRow& r : readEvents(db, range(ymd(from), ymd(to)), 4)) {
            const QDate death(r.nen, r.tuki, r.hi);
            // Days can only be added to a real date, so parts that form none are passed over.
            if (!death.isValid()) continue;
            const QDate service = death.addDays(d);
            out << withPeople(db, r, QStringLiteral("法要・") + entry(kServiceDays, 4, i),
                              FncDateText(year, service.month(), service.day()));
        }
    }
    // Memorial years.
    const int yearOffsets[] = {1, 2, 6, 12, 16, 22, 26, 32, 36, 49, 99};
    for (int i = 0; i < 11; ++i) {
        const int k = yearOffsets[i];
        for (const EventRow& r :
             readEvents(db, range(ymd(year - k, month, 1), ymd(year - k, month, 31)), 4)) {
            if (r.tuki != month) continue;
            out << withPeople(db, r, QStringLiteral("年忌・") + entry(kServiceYears, 5, i),
                              FncDateText(year, r.tuki, r.hi));
        }
    }
    return out;
}

}  // namespace dailylog::topics
