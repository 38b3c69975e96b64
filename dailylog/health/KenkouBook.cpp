/*
 * Holds health figures in three tables, the days of a month, the months of a year and a hundred
 * years, and writes changed rows to the database. The path is fill, edit, save: a fill does
 * nothing while its table counts as shown, an edit sets change marks, and a save writes the marked
 * rows in one transaction. Saving days also derives the month's figures and from them the year's;
 * saving months derives the year's. A derived write clears the shown flag of the table above, so
 * its next fill reads anew. Rows and columns count from 1.
 */
#include "dailylog/health/KenkouBook.h"

#include <QStringList>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {
namespace {

using platform::vb::CInt;

// Opens the database for the kind and returns the connection that nikka() owns; callers must check
// for null and must not delete it.
common::clsDBIO* health(int16_t kind)
{
    basMDBIoOrb::SubDBOpen(kind);
    return nikka().DbKenkou.get();
}

// Reads the row whose key column equals key into the record the reader fills: 1 found, 0 none,
// -1 when the statement failed.
int readRow(common::clsDBIO& db, const QString& table, const QString& keyColumn, int32_t key,
            void (*reader)(common::clsDBIO&, int16_t))
{
    // RcOpen's result has three cases: below 0 the statement failed, 0 means no row, and a handle
    // above 0 has to be closed again after reading.
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table,
                  QStringLiteral("WHERE ") + keyColumn + QLatin1Char('=') + QString::number(key));
    if (h < 0) return -1;
    if (h == 0) return 0;
    reader(db, h);
    db.RcClose(h);
    return 1;
}

// Text that is not a number empties the cell.
bool readNumber(const QString& text, float& value)
{
    // On false, value is left as it was; the edit methods start it at 0, which is how bad or blank
    // text empties a cell.
    const QString t = platform::vb::Trim(text);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (t.isEmpty() || !ok) return false;
    value = float(v);
    return true;
}

// Text within the limits stays as typed apart from outer blanks: "62.50" remains "62.50", while
// "600" with a limit of 500 becomes "500".
QString limitedText(const QString& text, float value, float limited)
{
    return limited != value ? platform::vb::SingleToString(limited) : platform::vb::Trim(text);
}

// The flag that belongs to a column, in the same order as measuresInto. Callers pass 1 to 6; 6 is
// served by the default branch.
uint8_t* flagOf(KenkouRecord& r, int col)
{
    switch (col) {
        case 1:
            return &r.TaijyuFlg;
        case 2:
            return &r.SintyoFlg;
        case 3:
            return &r.KetuatuHFlg;
        case 4:
            return &r.KetuatuLFlg;
        case 5:
            return &r.SibouRateFlg;
        default:
            return &r.MyakuFlg;
    }
}

// Measures 1-6 of a month or year row into the record (whole numbers half to even).
template <typename Row>
void measuresInto(KenkouRecord& r, const Row& row)
{
    // Column 2 is Sintyo in month and year rows but Taion in day rows, so FncDaySave fills its
    // record itself instead of calling this.
    r.Taijyu = row[1];
    r.Sintyo = row[2];
    r.KetuatuH = CInt(row[3]);
    r.KetuatuL = CInt(row[4]);
    r.SibouRate = CInt(row[5]);
    r.Myaku = CInt(row[6]);
}

// The latest value above 0 of values[last..1], or -1 when none.
template <typename Get>
float latest(int last, Get get)
{
    // An empty cell holds 0 and is passed over: 60, 0, 61.5, 0 gives 61.5.
    for (int i = last; i >= 1; --i)
        if (get(i) > 0) return get(i);
    return -1;
}

// The average of the values above 0, rounded half to even; 0 when none.
template <typename Get>
int16_t average(int last, Get get)
{
    double sum = 0;
    int n = 0;
    for (int i = 1; i <= last; ++i) {
        if (get(i) > 0) {
            sum += get(i);
            ++n;
        }
    }
    // Empty cells do not count in the divisor: 120, 0, 125 gives 245 / 2 = 122.5, rounded to the
    // even 122.
    return n == 0 ? int16_t(0) : CInt(sum / n);
}

}  // namespace

// A value of 0 or below shows as a blank cell. Without decimals the value is rounded half to even,
// so 72.5 shows as "72".
QString KenkouBook::FncCellText(float value, bool decimal)
{
    if (!(value > 0)) return QString();
    return decimal ? platform::vb::SingleToString(value) : QString::number(CInt(value));
}

float KenkouBook::FncDayLimit(int col, float value)
{
    // 0 stands for an empty cell and must pass unchanged; otherwise clearing a cell of column 2
    // would put 34 into it.
    if (!(value > 0)) return value;
    switch (col) {
        case 1:
        case 3:
        case 4:
            return std::min(value, 500.0f);
        case 2:
            // The one column with a lower bound as well: 30 becomes 34, 45 becomes 41, 36.5 stays.
            return std::clamp(value, 34.0f, 41.0f);
        case 5:
            return std::min(value, 100.0f);
        case 6:
            return std::min(value, 999.0f);
        case 7:
            return std::min(value, 9999.0f);
        default:
            return value;
    }
}

// Serves the month and the year tab, whose columns are the same. Column 2 differs from the day
// tab: here it has just the upper limit of 500.
float KenkouBook::FncMonthLimit(int col, float value)
{
    if (!(value > 0)) return value;
    if (col == 5) return std::min(value, 100.0f);
    if (col == 6) return std::min(value, 999.0f);
    return std::min(value, 500.0f);
}

// ---- day tab ---------------------------------------------------------------------------------

bool KenkouBook::SubDayFill()
{
    // Reading again would overwrite edits not yet saved. To load another month, dayShown has to be
    // false first, as SubClearAll leaves it.
    if (dayShown) return true;
    days = int16_t(platform::vb::daysInMonth(dayYear, dayMonth));
    bool ok = false;
    basNikkaKenkou::SubGetDayTable(dayTable, dayYear, dayMonth, &ok);
    dayRowChg = {};
    dayKcalHand = {};
    // Keeps the selection inside the new month: day 31 becomes 30 in a month of 30 days.
    if (daySelected > days) daySelected = days;
    if (daySelected < 1) daySelected = 1;
    dayShown = true;
    return ok;
}

// Takes the text of a cell, stores its number and returns the text the cell is to show: the
// limited number, the text as typed, or nothing when it is not a number. Positions outside the
// table return the text and change nothing.
QString KenkouBook::FncDayEdit(int day, int col, const QString& text)
{
    if (day < 1 || day > 31 || col < 1 || col > 7) return text;
    float value = 0;
    QString shown;
    if (readNumber(text, value)) {
        const float limited = FncDayLimit(col, value);
        shown = limitedText(text, value, limited);
        value = limited;
    }
    float& cell = dayTable[size_t(day)][size_t(col)];
    // Typing the value already there sets no mark, so leaving a cell unchanged causes no write.
    if (value != cell) {
        cell = value;
        dayRowChg[size_t(day)] = 1;
        dayColChg[size_t(col)] = 1;
        // Marks the figure as entered by hand, which decides KcalFlg in FncDaySave.
        if (col == 7) dayKcalHand[size_t(day)] = 1;
    }
    return shown;
}

// Sets column 7 from a calculation instead of by hand: the hand mark is taken back, so saving
// keeps the KcalFlg already stored. Unlike an edit, it marks the row even when the value is the
// same.
void KenkouBook::SubDaySetKcal(int day, float kcal)
{
    if (day < 1 || day > 31) return;
    dayTable[size_t(day)][7] = kcal;
    dayRowChg[size_t(day)] = 1;
    dayColChg[7] = 1;
    dayKcalHand[size_t(day)] = 0;
}

bool KenkouBook::FncDayChanged() const
{
    for (int d = 1; d <= 31; ++d)
        if (dayRowChg[size_t(d)]) return true;
    return false;
}

// Writes the marked days, then lets monthFromDays carry them to the month and the year, all before
// one commit. The marks are cleared only after the commit, so after a failure the next save tries
// the same rows again.
bool KenkouBook::FncDaySave()
{
    if (!dayShown) return true;
    bool anyCol = false;
    for (int c = 1; c <= 7; ++c) anyCol = anyCol || dayColChg[size_t(c)];
    if (!FncDayChanged() && !anyCol) return true;
    common::clsDBIO* db = health(208);
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    auto& r = nikka().KenkouDayRec;
    for (int d = 1; d <= days; ++d) {
        if (!dayRowChg[size_t(d)]) continue;
        // The key is the date as a number: 2024, 3, 5 gives 20240305.
        const int32_t date = int32_t(dayYear) * 10000 + dayMonth * 100 + d;
        // The record is shared and reused for each day; clearing it keeps the figures of the day
        // before out of a day that has no row yet. Reading the row first preserves the fields this
        // table does not hold.
        basMDBKenkou::FncClearKenkouRec(r);
        const int found = readRow(*db, QStringLiteral("日単位"), QStringLiteral("RecDate"), date,
                                  &basMDBKenkou::SubGetDayData);
        if (found < 0) return false;
        const uint8_t storedKcalFlg = found ? r.KcalFlg : uint8_t(0);
        const auto& v = dayTable[size_t(d)];
        r.Year = dayYear;
        r.Month = dayMonth;
        r.Day = int16_t(d);
        r.Taijyu = v[1];
        r.Taion = v[2];
        r.KetuatuH = CInt(v[3]);
        r.KetuatuL = CInt(v[4]);
        r.SibouRate = CInt(v[5]);
        r.Myaku = CInt(v[6]);
        r.Kcal = CInt(v[7]);
        // Typed by hand, 1800 gives flag 1 and an emptied cell 0; a figure not typed by hand keeps
        // the stored flag, or 0 for a new row.
        r.KcalFlg = dayKcalHand[size_t(d)] ? uint8_t(r.Kcal != 0 ? 1 : 0) : storedKcalFlg;
        const bool ok = found ? basMDBKenkou::FncUpdateDayData(
                                    QStringLiteral("RecDate=") + QString::number(date), 1)
                              : basMDBKenkou::FncInsertDayData();
        if (!ok) return false;
    }
    // Must run before the marks are cleared, because dayColChg tells it which measures to derive.
    if (!monthFromDays()) return false;
    if (!tx.commit()) return false;
    dayRowChg = {};
    dayKcalHand = {};
    dayColChg = {};
    return true;
}

// Derives the month's measures from the day table, inside the transaction of FncDaySave. A measure
// is touched only when its day column changed and its flag is 0; FncMonthSave sets the flag for
// figures typed on the month tab, which are thereby kept.
bool KenkouBook::monthFromDays()
{
    common::clsDBIO* db = health(208);
    if (!db) return false;
    auto& r = nikka().KenkouMonthRec;
    basMDBKenkou::FncClearKenkouRec(r);
    const int32_t key = int32_t(dayYear) * 100 + dayMonth;
    const int found = readRow(*db, QStringLiteral("月単位"), QStringLiteral("RecMonth"), key,
                              &basMDBKenkou::SubReadKenkouRow);
    if (found < 0) return false;
    bool applied = false;
    // Makes a reader for one column, so latest and average can work on day rows here just as
    // yearFromMonths lets them work on month rows.
    auto day = [this](int col) {
        return [this, col](int d) { return dayTable[size_t(d)][size_t(col)]; };
    };
    if (r.TaijyuFlg == 0 && dayColChg[1]) {
        const float v = latest(days, day(1));
        // With no day above 0 the stored Taijyu remains, and SibouRate behaves the same way. The
        // averages below differ: without values they write 0.
        if (v > 0) r.Taijyu = v;
        applied = true;
    }
    if (r.SibouRateFlg == 0 && dayColChg[5]) {
        const float v = latest(days, day(5));
        if (v > 0) r.SibouRate = CInt(v);
        applied = true;
    }
    if (r.KetuatuHFlg == 0 && dayColChg[3]) {
        r.KetuatuH = average(days, day(3));
        applied = true;
    }
    if (r.KetuatuLFlg == 0 && dayColChg[4]) {
        r.KetuatuL = average(days, day(4));
        applied = true;
    }
    if (r.MyakuFlg == 0 && dayColChg[6]) {
        r.Myaku = average(days, day(6));
        applied = true;
    }
    // When no measure was derived, the month row is unchanged and the year need not be looked at
    // either.
    if (!applied) return true;
    bool ok;
    if (found) {
        ok = basMDBKenkou::FncKenkouUpdate(QStringLiteral("RecMonth=") + QString::number(key), 1);
    } else {
        // A record cleared and not filled from a row has no key yet, so an insert needs the year
        // and month set.
        r.Year = dayYear;
        r.Month = dayMonth;
        ok = basMDBKenkou::FncInsertMonthData();
    }
    if (!ok) return false;
    // The month table in memory no longer matches the database; the next SubMonthFill has to read
    // it again.
    monthShown = false;
    // The year needs all twelve months including the one just written, so they are read into a
    // table of their own, leaving monthTable untouched.
    MonthTableT work{};
    bool read = false;
    basNikkaKenkou::SubGetMonthTable(work, dayYear, &read);
    if (!read) return false;
    // Position 2 is 0 because the days have no Sintyo; their own column 2, Taion, is not carried
    // upward.
    const std::array<uint8_t, 7> marks{
        0, dayColChg[1], 0, dayColChg[3], dayColChg[4], dayColChg[5], dayColChg[6]};
    return yearFromMonths(work, marks, dayYear);
}

// Derives the year's measures from twelve month rows, for both the day save and the month save. It
// runs in the caller's transaction and commits nothing itself. marks names the columns that
// changed; as in monthFromDays, a measure whose flag is set keeps its figure.
bool KenkouBook::yearFromMonths(const MonthTableT& table, const std::array<uint8_t, 7>& marks,
                                int16_t year)
{
    common::clsDBIO* db = health(210);
    if (!db) return false;
    auto& r = nikka().KenkouYearRec;
    basMDBKenkou::FncClearKenkouRec(r);
    const int found = readRow(*db, QStringLiteral("年単位"), QStringLiteral("RecYear"), year,
                              &basMDBKenkou::SubGetYearData);
    if (found < 0) return false;
    auto month = [&table](int col) {
        return [&table, col](int m) { return table[size_t(m)][size_t(col)]; };
    };
    bool applied = false;
    if (r.TaijyuFlg == 0 && marks[1]) {
        const float v = latest(12, month(1));
        if (v > 0) r.Taijyu = v;
        applied = true;
    }
    // Reached with a mark only from FncMonthSave, since monthFromDays passes 0 for this column.
    if (r.SintyoFlg == 0 && marks[2]) {
        const float v = latest(12, month(2));
        if (v > 0) r.Sintyo = v;
        applied = true;
    }
    if (r.SibouRateFlg == 0 && marks[5]) {
        const float v = latest(12, month(5));
        if (v > 0) r.SibouRate = CInt(v);
        applied = true;
    }
    if (r.KetuatuHFlg == 0 && marks[3]) {
        r.KetuatuH = average(12, month(3));
        applied = true;
    }
    if (r.KetuatuLFlg == 0 && marks[4]) {
        r.KetuatuL = average(12, month(4));
        applied = true;
    }
    if (r.MyakuFlg == 0 && marks[6]) {
        r.Myaku = average(12, month(6));
        applied = true;
    }
    if (!applied) return true;
    bool ok;
    if (found) {
        ok = basMDBKenkou::FncUpdateYearData(QStringLiteral("RecYear=") + QString::number(year), 1);
    } else {
        r.Year = year;
        ok = basMDBKenkou::FncKenkouYearInsert();
    }
    // Makes the next SubYearFill read the table again, so the year tab picks up the derived
    // figures.
    if (ok) yearShown = false;
    return ok;
}

// ---- month tab -------------------------------------------------------------------------------

bool KenkouBook::SubMonthFill()
{
    // As on the day tab, a table already shown is kept together with its unsaved edits.
    if (monthShown) return true;
    bool ok = false;
    basNikkaKenkou::SubGetMonthTable(monthTable, monthYear, &ok);
    monthCellChg = {};
    monthShown = true;
    return ok;
}

QString KenkouBook::FncMonthEdit(int month, int col, const QString& text)
{
    if (month < 1 || month > 12 || col < 1 || col > 6) return text;
    float value = 0;
    QString shown;
    if (readNumber(text, value)) {
        const float limited = FncMonthLimit(col, value);
        shown = limitedText(text, value, limited);
        value = limited;
    }
    float& cell = monthTable[size_t(month)][size_t(col)];
    if (value != cell) {
        cell = value;
        monthCellChg[size_t(month)][size_t(col)] = 1;
        // Position 0 of a row's marks says that some cell in the row changed, so the save can skip
        // whole rows by one look.
        monthCellChg[size_t(month)][0] = 1;
        monthColChg[size_t(col)] = 1;
    }
    return shown;
}

// Writes the marked months and then derives the year from the full month table, in one
// transaction. As with the days, the marks outlast a failed save.
bool KenkouBook::FncMonthSave()
{
    if (!monthShown) return true;
    bool any = false;
    for (int m = 1; m <= 12; ++m) any = any || monthCellChg[size_t(m)][0];
    if (!any) return true;
    common::clsDBIO* db = health(209);
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    auto& r = nikka().KenkouMonthRec;
    for (int m = 1; m <= 12; ++m) {
        const auto& chg = monthCellChg[size_t(m)];
        if (!chg[0]) continue;
        // The key is year and month as a number: 2024 and 3 give 202403.
        const int32_t key = int32_t(monthYear) * 100 + m;
        basMDBKenkou::FncClearKenkouRec(r);
        const int found = readRow(*db, QStringLiteral("月単位"), QStringLiteral("RecMonth"), key,
                                  &basMDBKenkou::SubReadKenkouRow);
        if (found < 0) return false;
        measuresInto(r, monthTable[size_t(m)]);
        // The whole row is written, but flags change only for edited cells. Typing 60 sets the
        // flag to 1 and shields the figure from monthFromDays; emptying the cell sets it to 0, so
        // a later day save may fill it again.
        for (int k = 1; k <= 6; ++k)
            if (chg[size_t(k)]) *flagOf(r, k) = monthTable[size_t(m)][size_t(k)] != 0 ? 1 : 0;
        bool ok;
        if (found) {
            ok = basMDBKenkou::FncKenkouUpdate(QStringLiteral("RecMonth=") + QString::number(key),
                                               1);
        } else {
            r.Year = monthYear;
            r.Month = int16_t(m);
            ok = basMDBKenkou::FncInsertMonthData();
        }
        if (!ok) return false;
    }
    // monthTable already holds the edits, so unlike the day save no fresh read is needed.
    if (!yearFromMonths(monthTable, monthColChg, monthYear)) return false;
    if (!tx.commit()) return false;
    monthCellChg = {};
    monthColChg = {};
    return true;
}

// ---- year tab --------------------------------------------------------------------------------

bool KenkouBook::SubYearFill(int32_t kenkouSeqCd)
{
    if (yearShown) return true;
    startYear = basNikkaKenkou::FncGetStartYear(kenkouSeqCd);
    bool ok = false;
    // One hundred years, both ends included: a startYear of 2000 reads 2000 to 2099.
    basNikkaKenkou::SubGetYearTable(yearTable, startYear, int16_t(startYear + 99), &ok);
    yearCellChg = {};
    yearShown = true;
    return ok;
}

// Works like FncMonthEdit with the same limits, but keeps no column marks, because no further
// table is derived from the years.
QString KenkouBook::FncYearEdit(int row, int col, const QString& text)
{
    if (row < 1 || row > 100 || col < 1 || col > 6) return text;
    float value = 0;
    QString shown;
    if (readNumber(text, value)) {
        const float limited = FncMonthLimit(col, value);
        shown = limitedText(text, value, limited);
        value = limited;
    }
    float& cell = yearTable[size_t(row)][size_t(col)];
    if (value != cell) {
        cell = value;
        yearCellChg[size_t(row)][size_t(col)] = 1;
        yearCellChg[size_t(row)][0] = 1;
    }
    return shown;
}

bool KenkouBook::FncYearSave()
{
    if (!yearShown) return true;
    bool any = false;
    for (int i = 1; i <= 100; ++i) any = any || yearCellChg[size_t(i)][0];
    if (!any) return true;
    common::clsDBIO* db = health(210);
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    auto& r = nikka().KenkouYearRec;
    for (int i = 1; i <= 100; ++i) {
        const auto& chg = yearCellChg[size_t(i)];
        if (!chg[0]) continue;
        // Row 1 is startYear itself: from 2000, row 25 is 2024. Changing startYear without
        // refilling would therefore write rows under the wrong year.
        const int16_t year = int16_t(startYear + i - 1);
        basMDBKenkou::FncClearKenkouRec(r);
        const int found = readRow(*db, QStringLiteral("年単位"), QStringLiteral("RecYear"), year,
                                  &basMDBKenkou::SubGetYearData);
        if (found < 0) return false;
        measuresInto(r, yearTable[size_t(i)]);
        // A flag of 1 keeps yearFromMonths from replacing the typed figure; an emptied cell gives
        // it back to the derivation.
        for (int k = 1; k <= 6; ++k)
            if (chg[size_t(k)]) *flagOf(r, k) = yearTable[size_t(i)][size_t(k)] != 0 ? 1 : 0;
        bool ok;
        if (found) {
            ok = basMDBKenkou::FncUpdateYearData(QStringLiteral("RecYear=") + QString::number(year),
                                                 1);
        } else {
            r.Year = year;
            ok = basMDBKenkou::FncKenkouYearInsert();
        }
        if (!ok) return false;
    }
    if (!tx.commit()) return false;
    yearCellChg = {};
    return true;
}

// Drops the tables, marks and unsaved edits without writing anything; the next fill of each tab
// then reads the database. The chosen year, month and day are left as they are.
void KenkouBook::SubClearAll()
{
    dayShown = monthShown = yearShown = false;
    dayRowChg = {};
    dayKcalHand = {};
    dayColChg = {};
    monthCellChg = {};
    monthColChg = {};
    yearCellChg = {};
    dayTable = {};
    monthTable = {};
    yearTable = {};
}

}  // namespace dailylog::health
