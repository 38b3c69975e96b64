#include "homeledger/data/basKakeiDate.h"

#include <QComboBox>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::basKakeiDate {
namespace {

namespace vb = platform::vb;

// The decimal text of a yyyymmdd value when it has exactly eight characters, else empty.
QString eight(int32_t ymd)
{
    const QString s = QString::number(ymd);
    return s.size() == 8 ? s : QString();
}

QString two(int value) { return QString::number(value).rightJustified(2, QLatin1Char(' ')); }

void addKikanMonths(QComboBox* combo)
{
    for (int n = 1; n <= 12; ++n) {
        const KikanType& k = kakei().KikanTbl[n];
        int data = FncGetMonth(k.KikanStartDate);
        if (FncGetYear(k.KikanStartDate) != kakei().NendoYear) data += 12;
        combo->addItem(QString::number(k.KikanYear) + "年" + two(k.KikanMonth) + "月", data);
    }
}

}  // namespace

int32_t FncYmdFromDate(int32_t serial) { return vb::toYmd(vb::dateFromSerial(serial)); }

int16_t FncGetDay(int32_t ymd)
{
    const QString s = eight(ymd);
    return s.isEmpty() ? 0 : static_cast<int16_t>(s.mid(6, 2).toInt());
}

int16_t FncGetMonth(int32_t ymd)
{
    const QString s = eight(ymd);
    return s.isEmpty() ? 0 : static_cast<int16_t>(s.mid(4, 2).toInt());
}

int16_t FncGetYear(int32_t ymd)
{
    const QString s = eight(ymd);
    return s.isEmpty() ? 0 : static_cast<int16_t>(s.left(4).toInt());
}

int32_t FncYmdToDate(int32_t ymd)
{
    if (eight(ymd).isEmpty()) return 0;
    const QDate d = vb::DateSerial(FncGetYear(ymd), FncGetMonth(ymd), FncGetDay(ymd));
    return d.isValid() ? vb::serialFromDate(d) : 0;
}

void SubSetKikanCombo(QComboBox* monthCombo, QComboBox* dayCombo, int16_t mode)
{
    if (monthCombo == nullptr) return;
    monthCombo->clear();
    if (mode == 0)
        addKikanMonths(monthCombo);
    else if (mode == 1)
        SubSetMonthDayCombo(monthCombo, dayCombo);
}

void SubSetMonthDayCombo(QComboBox* monthCombo, QComboBox* dayCombo)
{
    if (monthCombo != nullptr) {
        monthCombo->clear();
        const int entries = kakei().NendoStartDay == 1 ? 12 : 13;
        for (int i = 0; i < entries; ++i) {
            const int c = kakei().NendoStartMonth + i;
            const QString label =
                c <= 12 ? QString::number(kakei().NendoYear) + "年" + two(c) + "月"
                        : QString::number(kakei().NendoYear + 1) + "年" + two(c - 12) + "月";
            monthCombo->addItem(label, c);
        }
    }
    if (dayCombo != nullptr) {
        dayCombo->clear();
        for (int d = 1; d <= 31; ++d) dayCombo->addItem(two(d) + "日", d);
    }
}

void SubSetDayCombo(QComboBox* combo, int32_t from, int32_t to)
{
    if (combo == nullptr) return;
    combo->clear();
    const QDate first = vb::fromYmd(from);
    const QDate last = vb::fromYmd(to);
    if (!first.isValid() || !last.isValid()) return;
    for (QDate d = first; d <= last; d = d.addDays(1))
        combo->addItem(
            QString::number(d.year()) + "年" + two(d.month()) + "月" + two(d.day()) + "日",
            d.day());
}

void SubSetKikanMonthCombo(QComboBox* combo)
{
    if (combo != nullptr) addKikanMonths(combo);
}

void SubWorkDateInNendo()
{
    if (kakei().WorkDate < kakei().NendoFrDate || kakei().WorkDate > kakei().NendoToDate) {
        const int32_t d =
            vb::toYmd(vb::DateSerial(kakei().NendoYear, kakei().WorkMonth, kakei().WorkDay));
        int year = kakei().NendoYear;
        if (d < kakei().NendoFrDate)
            year = kakei().NendoYear + 1;
        else if (d > kakei().NendoToDate)
            year = kakei().NendoYear - 1;
        kakei().WorkDate = vb::toYmd(vb::DateSerial(year, kakei().WorkMonth, kakei().WorkDay));
    }
    kakei().WorkYear = FncGetYear(kakei().WorkDate);
    kakei().KouzaWorkYear = kakei().WorkYear;
    kakei().KouzaWorkMonth = kakei().WorkMonth;
}

}  // namespace homeledger::basKakeiDate
