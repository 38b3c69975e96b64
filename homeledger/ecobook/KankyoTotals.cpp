/*
 * Reads the ledger's rows, adds them up by calendar month of the accounting year and turns the
 * sums into caption and figure texts held in text tables. The constructor copies the year's start,
 * builds the empty tables and loads the master lists with their factors; a compute method then
 * sums database rows and fills one view. The previous year goes through the same sum and show
 * steps, with a row offset of 1 that lands in the row below the current one. The last view is
 * different: it works from cached sums, takes the garbage figures from the garbage view, and can
 * be redrawn without going back to the database.
 */
#include "homeledger/ecobook/KankyoTotals.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"
#include "common/text/basSuji.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIODust1.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOEco.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/ecobook/KankyoDay.h"
#include "platform/vb/Vb.h"

namespace homeledger::eco {
namespace {

using ledgersql::num;
namespace vb = platform::vb;

constexpr int64_t kLongMax = std::numeric_limits<int32_t>::max();
// Year-total text of view 1 when the factor is zero or negative; views 2 and 3 use the other
// marker. The month cells beside it stay blank.
const QString kNoFactor1 = QStringLiteral("係数未登録");
const QString kNoFactor2 = QStringLiteral("係数未定義");

// Runs of n half-width spaces, and of n full-width ones (U+3000) in f, used to align the parts of
// a caption. The spacing is part of the cell text, so whatever reads a caption gets it too.
QString h(int n) { return QString(n, QLatin1Char(' ')); }
QString f(int n) { return QString(n, QChar(0x3000)); }

int64_t totInt(common::clsDBIO* db, int16_t handle, const char* column)
{
    return ledgersql::toInteger(db->GetData(handle, QString::fromLatin1(column), 0));
}

// Adds in 64 bits first, so the int32 range is tested before narrowing: 2147483000 + 1000 stays at
// 2147483647 instead of wrapping to a negative number.
int32_t addSat(int32_t cell, int64_t value)
{
    const int64_t sum = int64_t(cell) + value;
    return sum > kLongMax ? int32_t(kLongMax) : int32_t(std::max<int64_t>(sum, INT32_MIN));
}

QString countText(int64_t v) { return KankyoTotals::fmt(double(v), 0, true); }

float round3(double v) { return float(common::basSuji::FncRound(v, 3, 3)); }

// The view-4 text of a load, and the number that text reads as.
QString shown(float v, float& as)
{
    const float r = round3(v);
    as = r;
    if (r == 0) {
        as = 0;
        return QStringLiteral("0");
    }
    return KankyoTotals::fmt(r, 3, false);
}

const QString kCo2Caption = " ＣＯ2排出量 " + f(6) + " (Kg)";
const QString kPrevCo2 = h(3) + "前年度ＣＯ2排出量";

}  // namespace

// A cell outside the table reads as an empty string, so readers may ask for rows or columns a view
// doesn't have.
QString TextTable::at(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cells[size_t(row)].size()) return {};
    return cells[size_t(row)][col];
}

// Writes outside the table are dropped silently: a wrong row number shows up as a missing text and
// not as a crash. The looks vector has no such guard, so its index must be valid.
void TextTable::set(int row, int col, const QString& text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cells[size_t(row)].size()) return;
    cells[size_t(row)][col] = text;
}

// Rows that survive keep their texts and looks; new rows start blank and plain. A caller that
// wants a fresh layout has to shrink the table first, as drawCo2 does.
void TextTable::resize(int nrows, int ncols)
{
    cells.resize(size_t(nrows));
    looks.resize(size_t(nrows), kPlain);
    for (QStringList& r : cells) {
        while (r.size() < ncols) r.append(QString());
        while (r.size() > ncols) r.removeLast();
    }
}

void TextTable::clearValues()
{
    // Starts at row 1 to keep the headings. Column 0 holds captions in a month table but figures
    // in a one-column total table, hence the different first column.
    for (int r = 1; r < rows(); ++r)
        for (int c = cols() == 1 ? 0 : 1; c < cols(); ++c) cells[size_t(r)][c].clear();
}

// A year that starts in mid-month touches 13 calendar months: from 21 April to 20 April of the
// next year, the first and last slots are both parts of an April.
int16_t KankyoTotals::monthCountOf(int16_t startDay) { return startDay == 1 ? 12 : 13; }

// Works on the absolute value scaled to a whole number, then splits it, so a carry reaches the
// whole part by itself. 1234.5678 with 3 decimals gives 1234568, split into 1234 and 568:
// "1,234.568" with grouping.
QString KankyoTotals::fmt(double value, int decimals, bool grouping)
{
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double scaled = std::round(std::fabs(value) * scale);  // halves away from zero
    const auto whole = static_cast<long long>(std::floor(scaled / scale));
    const auto frac = static_cast<long long>(scaled - double(whole) * scale);
    QString digits = QString::number(whole);
    if (grouping)
        for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    // The fraction is padded on the left with zeros; 0.05 with 3 decimals has a fraction of 50 and
    // must read "0.050".
    if (decimals > 0)
        digits += QLatin1Char('.') + QString::number(frac).rightJustified(decimals, '0');
    // The sign is tested on the rounded number, so -0.0004 with 3 decimals reads "0.000" without a
    // minus.
    if (value < 0 && scaled != 0) digits.prepend(QLatin1Char('-'));
    return digits;
}

KankyoTotals::KankyoTotals()
{
    // The start of the year is copied here, and the table widths and slot vectors are sized from
    // it. The month count must be known before layout() and the assignments at the end run.
    m_startYear = kakei().NendoYear;
    m_startMonth = kakei().NendoStartMonth;
    m_startDay = kakei().NendoStartDay;
    m_monthCnt = monthCountOf(m_startDay);
    const Period p = period(0);
    m_from = p.from;
    m_to = p.to;
    layout();

    common::clsDBIO* db = kakei().DbKakeiset.get();
    // Builds an entry from the shared record in kakei(), not from the handle, so it has to be
    // called directly after the First or Next call that moved to the row. The bag weight is taken
    // over for DataType 1 rows; other entries get 0.
    auto entry = [](bool eco) {
        KankyoMstRec e;
        if (eco) {
            const EcoRecord& r = kakei().EcoRec;
            e = {{},         r.KankyoHmkCd, r.KankyoHmkNm, r.KankyoHmkTaniNm,
                 r.Co2Keisu, r.N2Keisu,     r.HmkSeqCd,    r.DataType == 1 ? r.Bunryo : 0};
        } else {
            const PackRecord& r = kakei().PackRec;
            e = {{}, r.PackCd, r.PackNm, r.PackTaniNm, r.Co2Keisu, r.N2Keisu, 0, 0};
        }
        return e;
    };
    // Three entries exist from the start, even without a settings database or when a size has no
    // row. sumDust indexes all three without a check and then works with weight and factors of 0.
    m_dust.assign(3, KankyoMstRec{});
    if (db != nullptr) {
        int16_t h = db->RcOpen("SELECT *", "FROM " + basIOPack::kTable, QString());
        if (h > 0) {
            basIOPack::SubPackFirst(h);
            do {
                m_pack.push_back(entry(false));
            } while (basIOPack::FncPackNext(h));
            db->RcClose(h);
        }
        for (int i = 1; i <= 3; ++i) {
            h = db->RcOpen("SELECT *", "FROM " + basIOEco::kTable,
                           "WHERE DataType=1 AND KankyoHmkCd=" + num(i));
            if (h > 0) {
                basIOEco::SubEcoFirst(h);
                m_dust[size_t(i - 1)] = entry(true);
                db->RcClose(h);
            }
        }
        h = db->RcOpen("SELECT *", "FROM " + basIOEco::kTable, "WHERE DataType=2");
        if (h > 0) {
            basIOEco::SubEcoFirst(h);
            do {
                m_eco.push_back(entry(true));
            } while (basIOEco::FncEcoNext(h));
            db->RcClose(h);
        }
    }
    // The caches get one slot per month plus a last one for the year total. Sizing them here lets
    // drawCo2 run before computeCo2 and show zeros for items and packs.
    m_ecoSum.assign(m_eco.size(), std::vector<KankyoSumRec>(size_t(m_monthCnt + 1)));
    m_packSum.resize(m_pack.size());
    for (auto& kind : m_packSum)
        for (auto& basis : kind) basis.assign(size_t(m_monthCnt + 1), KankyoSumRec{});
    for (auto& year : m_dustSum) year.assign(size_t(m_monthCnt + 1), KankyoSumRec{});
    // Holds just the unused row 0, so purchaseCount() is 0 until picks are computed.
    m_qty0.assign(1, std::vector<int32_t>(size_t(m_monthCnt + 2), 0));
}

KankyoTotals::~KankyoTotals() = default;

// Offset 0 is the open accounting year, 1 the year before. The end is the day before the start day
// one year later: start 21 April 2024 gives 20 April 2025. With start day 1 the day handed to
// formDate is 0.
KankyoTotals::Period KankyoTotals::period(int offset) const
{
    const int y = m_startYear - offset;
    return {KankyoDay::formDate(y, m_startMonth, m_startDay),
            KankyoDay::formDate(y + 1, m_startMonth, m_startDay - 1)};
}

// Dates are numbers of the form yyyymmdd, and the day plays no part. From 20240421, the date
// 20250405 gives 1 × 12 + (4 − 4) = 12, the thirteenth slot; 20240405 gives 0 although it lies
// before the start, so callers limit the dates in their queries.
int KankyoTotals::slotOf(int32_t date, int32_t from) const
{
    const int s = (date / 10000 - from / 10000) * 12 + (date / 100 % 100 - from / 100 % 100);
    return s >= 0 && s < m_monthCnt ? s : -1;
}

QStringList KankyoTotals::monthHeadings() const
{
    QStringList list;
    // The month number wraps after December: with start month 4, i = 9 gives (3 + 9) % 12 + 1 = 1.
    // In a 13-month year the first and last headings are the same.
    for (int i = 0; i < m_monthCnt; ++i)
        list << QString::number((m_startMonth - 1 + i) % 12 + 1) + QStringLiteral("月");
    return list;
}

const TextTable& KankyoTotals::table(int view, int index) const
{
    // Both indexes are clamped, so the reference is valid for whatever is passed in. Views 0 to 3
    // have empty tables at index 2 and 3.
    return m_tables[size_t(std::clamp(view, 0, 4))][size_t(std::clamp(index, 0, 3))];
}

// Fixes the row numbers that the show methods and FncGraphRows use as plain constants. Moving a
// caption here means changing those numbers as well.
void KankyoTotals::layout()
{
    const int cols = m_monthCnt + 1;
    const std::array<int, 5> rows{18, 12, 13, 15, 3};
    for (int v = 0; v < 5; ++v) {
        TextTable& m = m_tables[size_t(v)][0];
        TextTable& t = m_tables[size_t(v)][1];
        m.resize(rows[size_t(v)], cols);
        t.resize(rows[size_t(v)], 1);
        t.set(0, 0, QStringLiteral("年合計"));
        const QStringList heads = monthHeadings();
        for (int i = 0; i < m_monthCnt; ++i) m.set(0, i + 1, heads[i]);
    }
    m_tables[0][0].set(0, 0, QStringLiteral(" 費目"));
    // Gives the look to both tables of the pair, so spacer and shaded rows stay level between the
    // months and the year totals.
    auto caption = [this](int v, int row, const QString& text, uint8_t look = kPlain) {
        m_tables[size_t(v)][0].set(row, 0, text);
        m_tables[size_t(v)][0].looks[size_t(row)] = look;
        m_tables[size_t(v)][1].looks[size_t(row)] = look;
    };
    caption(1, 1, " 購入量");
    caption(1, 2, h(3) + "前年度購入量", kShaded);
    caption(1, 3, QString(), kSpacer);
    caption(1, 4, " 料金" + f(10) + " (円)");
    caption(1, 5, h(3) + "前年度料金", kShaded);
    caption(1, 6, QString(), kSpacer);
    caption(1, 7, kCo2Caption);
    caption(1, 8, kPrevCo2, kShaded);
    caption(1, 9, QString(), kSpacer);
    caption(1, 10, " 窒素酸化物" + f(7) + " (Kg)");
    caption(1, 11, h(3) + "前年度窒素酸化物", kShaded);

    caption(2, 1, " 生ごみ" + h(2) + "大" + h(8) + f(3) + " (個)");
    caption(2, 2, " 生ごみ" + h(2) + "中" + h(8) + f(3) + " (個)");
    caption(2, 3, " 生ごみ" + h(2) + "小" + h(8) + f(3) + " (個)");
    caption(2, 4, QString(), kSpacer);
    caption(2, 5, " 重量合計" + h(4) + f(6) + " (Kg)");
    caption(2, 6, h(3) + "前年度重量", kShaded);
    caption(2, 7, QString(), kSpacer);
    caption(2, 8, kCo2Caption);
    caption(2, 9, kPrevCo2, kShaded);
    caption(2, 10, QString(), kSpacer);
    caption(2, 11, " 窒素酸化物" + h(2) + f(6) + " (Kg)");
    caption(2, 12, h(3) + "前年度窒素酸化物", kShaded);

    const QString prevQty = h(3) + "前年度数量";
    caption(3, 1, " 購入した数量", kBlue);
    caption(3, 2, prevQty, kShaded);
    caption(3, 3, kCo2Caption);
    caption(3, 4, kPrevCo2, kShaded);
    caption(3, 5, QString(), kSpacer);
    caption(3, 6, " ﾘｻｲｸﾙした数量", kBlue);
    caption(3, 7, prevQty, kShaded);
    caption(3, 8, kCo2Caption);
    caption(3, 9, kPrevCo2, kShaded);
    caption(3, 10, QString(), kSpacer);
    caption(3, 11, " 捨てた数量", kBlue);
    caption(3, 12, prevQty, kShaded);
    caption(3, 13, kCo2Caption);
    caption(3, 14, kPrevCo2, kShaded);

    // View 4 keeps just its heading row here; drawCo2 adds the rows, since their number depends on
    // the chosen groups and the master lists. The two grand-total tables have fixed rows, with a
    // thin shaded row 0 in place of headings.
    m_tables[4][0].resize(1, cols);
    m_tables[4][1].resize(1, 1);
    TextTable& g2 = m_tables[4][2];
    TextTable& g3 = m_tables[4][3];
    g2.resize(3, cols);
    g3.resize(3, 1);
    g2.set(1, 0, h(10) + "ＣＯ2" + h(1) + "総排出量");
    g2.set(2, 0, h(5) + "窒素酸化物" + h(1) + "総排出量");
    for (int r = 0; r < 3; ++r) {
        g2.looks[size_t(r)] = g3.looks[size_t(r)] = uint8_t(kShaded | (r == 0 ? kThin : 0));
    }
}

// Returns null when no folder is set, the file doesn't exist or it can't be opened; callers then
// leave the previous-year rows blank. The caller owns the connection. Folder and file name are
// joined as they are, so KakeiFolder must end with its separator.
std::unique_ptr<common::clsDBIO> KankyoTotals::openPrevious() const
{
    const QString file = basFileIO::FncKakeiDataFileName(kakei().CurDataYear - 1);
    if (kakei().KakeiFolder.isEmpty() || !QFileInfo::exists(kakei().KakeiFolder + file))
        return nullptr;
    auto db = std::make_unique<common::clsDBIO>();
    if (!db->DbOpen(kakei().KakeiFolder, file)) return nullptr;
    return db;
}

void KankyoTotals::sumSuitou(common::clsDBIO* db, const Period& p, int32_t hmkSeqCd,
                             std::vector<int32_t>& qty, std::vector<int32_t>* amt) const
{
    // The vectors are reset before the null test, so the caller gets zeros of the full length
    // without a database. Column 0 stays 0, which makes the index of a month here equal to its
    // column in the text tables.
    qty.assign(size_t(m_monthCnt + 2), 0);
    if (amt) amt->assign(size_t(m_monthCnt + 2), 0);
    if (db == nullptr) return;
    const int16_t handle =
        db->RcOpen("SELECT SuitouDate, HmkBunryo, Price", "FROM " + basIOSuitou::kTable,
                   "WHERE HmkType=1 AND HmkSeqCd=" + num(hmkSeqCd) +
                       " AND SuitouDate>=" + num(p.from) + " AND SuitouDate<=" + num(p.to));
    int32_t total = 0;
    if (handle > 0) {
        do {
            const int s = slotOf(int32_t(totInt(db, handle, "SuitouDate")), p.from);
            // In a do-while loop, continue goes to the condition, so RCNext still moves on to the
            // next row.
            if (s < 0) continue;
            const int64_t q = totInt(db, handle, "HmkBunryo");
            qty[size_t(s + 1)] = addSat(qty[size_t(s + 1)], q);
            total = addSat(total, q);
            if (amt)
                (*amt)[size_t(s + 1)] = addSat((*amt)[size_t(s + 1)], totInt(db, handle, "Price"));
        } while (db->RCNext(handle));
        db->RcClose(handle);
    }
    // The quantity total is saturated on its own and isn't derived from the month columns. Amounts
    // get no total here; showItem adds them up itself.
    qty[size_t(m_monthCnt + 1)] = total;
}

void KankyoTotals::showItem(const std::vector<int32_t>& qty, const std::vector<int32_t>& amt,
                            float co2k, float n2k, int yofs)
{
    TextTable& m = m_tables[1][0];
    TextTable& t = m_tables[1][1];
    // Adding yofs picks the current row or the shaded row under it: quantity 1 or 2, amount 4 or
    // 5, CO2 7 or 8, nitrogen oxides 10 or 11.
    const int r0 = 1 + yofs, r1 = 4 + yofs, r2 = 7 + yofs, r3 = 10 + yofs;
    double qsum = 0;
    int64_t asum = 0;
    float csum = 0, nsum = 0;
    for (int i = 1; i <= m_monthCnt; ++i) {
        const auto q = float(qty[size_t(i)]);
        m.set(r0, i, fmt(q, 0, true));
        qsum += q;
        m.set(r1, i, countText(amt[size_t(i)]));
        asum += amt[size_t(i)];
        if (co2k > 0) {
            const float c = co2k * q;
            m.set(r2, i, c == 0 ? QStringLiteral("0") : fmt(c, 3, true));
            // Adds the unrounded load, so the year total can differ from the sum of the month
            // texts. With factor 0.0001 and quantity 4 in three months, the months read "0.000"
            // and the total 0.0012 reads "0.001".
            csum += c;
        }
        if (n2k > 0) {
            const float n = n2k * q;
            m.set(r3, i, n == 0 ? QStringLiteral("0") : fmt(n, 3, true));
            nsum += n;
        }
    }
    t.set(r0, 0, fmt(qsum, 0, true));
    // The sum of up to 13 saturated months can pass the int32 limit, so it is capped to match the
    // monthly cells.
    t.set(r1, 0, countText(std::min(asum, kLongMax)));
    t.set(r2, 0, co2k > 0 ? fmt(csum, 3, true) : kNoFactor1);
    t.set(r3, 0, n2k > 0 ? fmt(nsum, 3, true) : kNoFactor1);
}

// Clears first, so an index outside the list leaves the view without figures. The item's code and
// factors from the current master list are applied to the previous year's ledger too, which keeps
// the two years comparable.
void KankyoTotals::computeItem(int index)
{
    m_tables[1][0].clearValues();
    m_tables[1][1].clearValues();
    if (index < 0 || index >= int(m_eco.size())) return;
    const KankyoMstRec& e = m_eco[size_t(index)];
    m_tables[1][0].set(
        1, 0, e.TaniName.isEmpty() ? QStringLiteral(" 購入量") : " 購入量(" + e.TaniName + ")");
    std::vector<int32_t> qty, amt;
    sumSuitou(kakei().DbKakeiData.get(), period(0), e.HmkSeqCd, qty, &amt);
    showItem(qty, amt, e.Co2Keisu, e.N2Keisu, 0);
    if (auto prev = openPrevious()) {
        sumSuitou(prev.get(), period(1), e.HmkSeqCd, qty, &amt);
        showItem(qty, amt, e.Co2Keisu, e.N2Keisu, 1);
    }
}

// Fills m_dustNum and m_dustNumSum, which both years share, and the weights and loads of year yofs
// in m_dustSum. The bag counts of the current year must therefore be shown before the next call
// replaces them.
void KankyoTotals::sumDust(common::clsDBIO* db, const Period& p, int yofs)
{
    m_dustNum.assign(size_t(m_monthCnt), {0, 0, 0});
    if (db != nullptr) {
        const int16_t handle = db->RcOpen(
            "SELECT DustDate, BigDustNum, MdlDustNum, SmlDustNum", "FROM " + basIODust1::kTable,
            "WHERE DustDate>=" + num(p.from) + " AND DustDate<=" + num(p.to));
        if (handle > 0) {
            do {
                const int s = slotOf(int32_t(totInt(db, handle, "DustDate")), p.from);
                if (s < 0) continue;
                m_dustNum[size_t(s)][0] += totInt(db, handle, "BigDustNum");
                m_dustNum[size_t(s)][1] += totInt(db, handle, "MdlDustNum");
                m_dustNum[size_t(s)][2] += totInt(db, handle, "SmlDustNum");
            } while (db->RCNext(handle));
            db->RcClose(handle);
        }
    }
    m_dustNumSum = {0, 0, 0};
    // The factors come from the first bag size and are applied to the weight of all three sizes
    // together.
    const float co2k = m_dust[0].Co2Keisu, n2k = m_dust[0].N2Keisu;
    int64_t wsum = 0;
    float csum = 0, nsum = 0;
    std::vector<KankyoSumRec>& out = m_dustSum[size_t(yofs)];
    out.assign(size_t(m_monthCnt + 1), KankyoSumRec{});
    for (int i = 0; i < m_monthCnt; ++i) {
        int64_t grams = 0;
        for (size_t j = 0; j < 3; ++j) {
            grams += m_dustNum[size_t(i)][j] * m_dust[j].Bunryo;
            m_dustNumSum[j] += m_dustNum[size_t(i)][j];
        }
        // Months are rounded to whole kilograms before the factors are applied: 5 bags of 500 g
        // are 2500 g, which gives 2 kg, and with a factor of 0.5 a load of 1 kg. The year adds up
        // the rounded months, so twelve months of 400 g give 0 kg.
        const auto w = int64_t(vb::Round(double(grams) / 1000.0));  // halves to even
        const float c = round3(double(co2k) * double(w));
        const float n = round3(double(n2k) * double(w));
        out[size_t(i)] = {float(w), c, n};
        wsum += w;
        csum += c;
        nsum += n;
    }
    out[size_t(m_monthCnt)] = {float(wsum), csum, nsum};
}

void KankyoTotals::showDust(int yofs)
{
    TextTable& m = m_tables[2][0];
    TextTable& t = m_tables[2][1];
    const float co2k = m_dust[0].Co2Keisu, n2k = m_dust[0].N2Keisu;
    const std::vector<KankyoSumRec>& s = m_dustSum[size_t(yofs)];
    const int r1 = 5 + yofs, r2 = 8 + yofs, r3 = 11 + yofs;
    auto load = [](float v) { return v == 0 ? QStringLiteral("0") : fmt(v, 3, false); };
    for (int i = 0; i < m_monthCnt; ++i) {
        // Bag counts have no previous-year rows in this view, so they are written for the current
        // year alone.
        if (yofs == 0)
            for (int j = 0; j < 3; ++j)
                m.set(1 + j, i + 1, countText(m_dustNum[size_t(i)][size_t(j)]));
        m.set(r1, i + 1, fmt(s[size_t(i)].Suryo, 0, true));
        if (co2k > 0) m.set(r2, i + 1, load(s[size_t(i)].Co2));
        if (n2k > 0) m.set(r3, i + 1, load(s[size_t(i)].N2));
    }
    if (yofs == 0)
        for (int j = 0; j < 3; ++j) t.set(1 + j, 0, countText(m_dustNumSum[size_t(j)]));
    const KankyoSumRec& y = s[size_t(m_monthCnt)];
    t.set(r1, 0, fmt(y.Suryo, 0, true));
    // Unlike the month cells, a zero total with a factor present reads "0.000", because it doesn't
    // pass through load.
    t.set(r2, 0, co2k > 0 ? fmt(y.Co2, 3, false) : kNoFactor2);
    t.set(r3, 0, n2k > 0 ? fmt(y.N2, 3, false) : kNoFactor2);
}

void KankyoTotals::computeDust()
{
    m_tables[2][0].clearValues();
    m_tables[2][1].clearValues();
    // The order matters: showDust(0) has to run before sumDust for the year before, which
    // overwrites the shared bag counts.
    sumDust(kakei().DbKakeiData.get(), period(0), 0);
    showDust(0);
    // Drops the previous year's sums of an earlier call, so they are zero and not stale when no
    // earlier ledger can be opened.
    m_dustSum[1].assign(size_t(m_monthCnt + 1), KankyoSumRec{});
    if (auto prev = openPrevious()) {
        sumDust(prev.get(), period(1), 1);
        showDust(1);
    }
    m_dustDone = true;
}

// Columns are bought, recycled and thrown away. Mode 1 reads the purchases, mode 2 the garbage
// records and mode 0 both; columns that aren't read stay 0. The sums are 64-bit and not saturated.
std::vector<std::array<int64_t, 3>> KankyoTotals::sumPack(common::clsDBIO* db, const Period& p,
                                                          int16_t code, int mode) const
{
    std::vector<std::array<int64_t, 3>> t(size_t(m_monthCnt), {0, 0, 0});
    if (db == nullptr) return t;
    if (mode == 0 || mode == 1) {
        const int16_t handle =
            db->RcOpen("SELECT SuitouDate, PackBunryo", "FROM " + basIOSuitou::kTable,
                       "WHERE SuitouDate>=" + num(p.from) + " AND SuitouDate<=" + num(p.to) +
                           " AND PackCd=" + num(code));
        if (handle > 0) {
            do {
                const int s = slotOf(int32_t(totInt(db, handle, "SuitouDate")), p.from);
                if (s >= 0) t[size_t(s)][0] += totInt(db, handle, "PackBunryo");
            } while (db->RCNext(handle));
            db->RcClose(handle);
        }
    }
    if (mode == 0 || mode == 2) {
        const int16_t handle =
            db->RcOpen("SELECT DustDate, RecycleDustNum, DumpDustNum", "FROM " + basIODust2::kTable,
                       "WHERE PackCd=" + num(code) + " AND DustDate>=" + num(p.from) +
                           " AND DustDate<=" + num(p.to));
        if (handle > 0) {
            do {
                const int s = slotOf(int32_t(totInt(db, handle, "DustDate")), p.from);
                if (s < 0) continue;
                t[size_t(s)][1] += totInt(db, handle, "RecycleDustNum");
                t[size_t(s)][2] += totInt(db, handle, "DumpDustNum");
            } while (db->RCNext(handle));
            db->RcClose(handle);
        }
    }
    return t;
}

void KankyoTotals::showPack(const std::vector<std::array<int64_t, 3>>& tbl, float co2k, int yofs)
{
    TextTable& m = m_tables[3][0];
    TextTable& t = m_tables[3][1];
    auto load = [](float v) {
        const float r = round3(v);
        return r == 0 ? QStringLiteral("0") : fmt(r, 3, true);
    };
    for (size_t j = 0; j < 3; ++j) {
        // The three blocks start at rows 1, 6 and 11, with CO2 two rows below the count. For
        // thrown-away packs of the year before, yofs = 1 gives rows 12 and 14.
        const int countRow = std::array<int, 3>{1, 6, 11}[j] + yofs;
        const int co2Row = std::array<int, 3>{3, 8, 13}[j] + yofs;
        int64_t csum = 0;
        float psum = 0;
        for (int i = 0; i < m_monthCnt; ++i) {
            const int64_t v = tbl[size_t(i)][j];
            m.set(countRow, i + 1, countText(v));
            csum += v;
            const float p = co2k * float(v);
            if (co2k > 0) m.set(co2Row, i + 1, load(p));
            // Sums the loads before rounding; load() rounds the year total once at the end.
            psum += p;
        }
        t.set(countRow, 0, countText(csum));
        t.set(co2Row, 0, co2k > 0 ? load(psum) : kNoFactor2);
    }
}

void KankyoTotals::computePack(int index)
{
    m_tables[3][0].clearValues();
    m_tables[3][1].clearValues();
    if (index < 0 || index >= int(m_pack.size())) return;
    const int16_t code = m_pack[size_t(index)].Code;
    // The factor is read from the settings again and not taken from m_pack, whose copy dates from
    // the constructor and serves view 4. Without a row it stays 0, and the totals show the marker.
    float co2k = 0;
    common::clsDBIO* set = kakei().DbKakeiset.get();
    if (set != nullptr) {
        const int16_t handle = set->RcOpen("SELECT Co2Keisu", "FROM " + basIOPack::kTable,
                                           "WHERE PackCd=" + num(code));
        if (handle > 0) {
            co2k = set->GetData(handle, QStringLiteral("Co2Keisu"), 0).toFloat();
            set->RcClose(handle);
        }
    }
    showPack(sumPack(kakei().DbKakeiData.get(), period(0), code, 0), co2k, 0);
    if (auto prev = openPrevious()) showPack(sumPack(prev.get(), period(1), code, 0), co2k, 1);
}

// Fills the caches on the first call and afterwards just redraws, whatever groups or basis are
// asked for. The item and pack sums aren't read again during the object's life, so later ledger
// changes need a new object to appear in them.
void KankyoTotals::computeCo2(bool dust, bool items, bool packs, int basis)
{
    // The garbage rows of view 4 come from m_dustSum[0], which computeDust fills.
    if (!m_dustDone) computeDust();
    const Period p = period(0);
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!m_co2Done) {
        for (size_t i = 0; i < m_eco.size(); ++i) {
            std::vector<int32_t> qty;
            sumSuitou(db, p, m_eco[i].HmkSeqCd, qty, nullptr);
            std::vector<KankyoSumRec>& out = m_ecoSum[i];
            out.assign(size_t(m_monthCnt + 1), KankyoSumRec{});
            for (int j = 0; j < m_monthCnt; ++j) {
                const auto q = float(qty[size_t(j + 1)]);
                out[size_t(j)] = {q, m_eco[i].Co2Keisu * q, m_eco[i].N2Keisu * q};
                out[size_t(m_monthCnt)].Suryo += q;
                out[size_t(m_monthCnt)].Co2 += out[size_t(j)].Co2;
                out[size_t(m_monthCnt)].N2 += out[size_t(j)].N2;
            }
        }
    }
    for (size_t i = 0; i < m_pack.size(); ++i) {
        // Both bases are summed in the same pass, so testing the first flag is enough to skip a
        // finished kind.
        if (m_pack[i].CalcFlg[0] != 0) continue;
        for (int mode = 1; mode <= 2; ++mode) {
            const auto t = sumPack(db, p, m_pack[i].Code, mode);
            m_pack[i].CalcFlg[size_t(mode - 1)] = 1;
            std::vector<KankyoSumRec>& out = m_packSum[i][size_t(mode - 1)];
            out.assign(size_t(m_monthCnt + 1), KankyoSumRec{});
            for (int j = 0; j < m_monthCnt; ++j) {
                // Basis 0 counts the packs bought, basis 1 those thrown away (column 2); recycled
                // packs are left out of view 4. Packs carry no nitrogen oxides here, so that field
                // is 0.
                const auto v = float(t[size_t(j)][mode == 1 ? 0 : 2]);
                out[size_t(j)] = {v, v * m_pack[i].Co2Keisu, 0};
                out[size_t(m_monthCnt)].Suryo += v;
                out[size_t(m_monthCnt)].Co2 += out[size_t(j)].Co2;
            }
        }
    }
    m_co2Done = true;
    drawCo2(dust, items, packs, basis);
}

// Rebuilds the table from the caches, adding rows group by group, while S and T collect the grand
// totals of CO2 and nitrogen oxides for the chosen groups. A missing factor appears as "0" in this
// view, not as a marker.
void KankyoTotals::drawCo2(bool dust, bool items, bool packs, int basis)
{
    TextTable& m = m_tables[4][0];
    TextTable& t = m_tables[4][1];
    const int cols = m_monthCnt + 1;
    // Cutting back to the heading row discards the texts and looks of the last drawing, which
    // resize would otherwise keep.
    m.resize(1, cols);
    t.resize(1, 1);
    std::vector<float> S(size_t(m_monthCnt + 1), 0), T(size_t(m_monthCnt + 1), 0);
    auto grow = [&](int n) {
        m.resize(m.rows() + n, cols);
        t.resize(t.rows() + n, 1);
    };
    // Writes one series into row: months into the month table and the last slot into the year
    // totals. What is added to sum is the rounded number that was shown, so a grand total equals
    // the sum of the figures above it.
    auto put = [&](int row, const std::vector<KankyoSumRec>& s, bool co2, std::vector<float>& sum) {
        for (int j = 0; j <= m_monthCnt; ++j) {
            float as = 0;
            const QString text = shown(co2 ? s[size_t(j)].Co2 : s[size_t(j)].N2, as);
            if (j < m_monthCnt)
                m.set(row, j + 1, text);
            else
                t.set(row, 0, text);
            sum[size_t(j)] += as;
        }
    };
    // Pads the name with 23 spaces before cutting it to 20, so short and empty names also fill the
    // width and the CO2 labels line up.
    auto itemCaption = [](const QString& name) {
        return common::basMoji::FncLeftB(name + h(23), 20) + " ＣＯ2";
    };
    const QString n2Caption = h(16) + "窒素酸化物";
    int n = 1;
    if (dust) {
        grow(3);
        m.set(1, 0, "生ごみ" + h(15) + "ＣＯ2");
        m.set(2, 0, n2Caption);
        put(1, m_dustSum[0], true, S);
        put(2, m_dustSum[0], false, T);
        m.looks[3] = t.looks[3] = kSpacer;
        n = 4;
    }
    if (items) {
        // Two rows per item and one spacer. With three items after the garbage rows, n goes from 4
        // to 10, row 10 becomes the spacer and the packs start at 11. With no items n stays put,
        // and the added row is used by the next group.
        grow(2 * int(m_eco.size()) + 1);
        for (size_t i = 0; i < m_eco.size(); ++i) {
            m.set(n, 0, itemCaption(m_eco[i].Name));
            m.set(n + 1, 0, n2Caption);
            put(n, m_ecoSum[i], true, S);
            put(n + 1, m_ecoSum[i], false, T);
            n += 2;
        }
        if (!m_eco.empty()) {
            m.looks[size_t(n)] = t.looks[size_t(n)] = kSpacer;
            ++n;
        }
    }
    if (packs) {
        grow(int(m_pack.size()));
        const size_t b = basis == 0 ? 0 : 1;
        for (size_t i = 0; i < m_pack.size(); ++i) {
            m.set(n, 0, itemCaption(m_pack[i].Name));
            put(n, m_packSum[i][b], true, S);
            ++n;
        }
    }
    TextTable& g2 = m_tables[4][2];
    TextTable& g3 = m_tables[4][3];
    // The last slot is the sum of the rounded year totals and not of the monthly grand totals, so
    // rounding can make it differ slightly from the months in its row. If no group is chosen,
    // zeros are written.
    for (int j = 0; j <= m_monthCnt; ++j) {
        float as = 0;
        const QString s = shown(S[size_t(j)], as), tt = shown(T[size_t(j)], as);
        if (j < m_monthCnt) {
            g2.set(1, j + 1, s);
            g2.set(2, j + 1, tt);
        } else {
            g3.set(1, 0, s);
            g3.set(2, 0, tt);
        }
    }
    // Blank rows fill the table up to 20, heading included.
    if (m.rows() < 20) grow(20 - m.rows());
}

// Drops picks without a code or with a blank label and trims the rest; a pick that appears twice
// is kept twice. Row i + 1 of m_qty0, of the names and of the text tables belongs to kept[i], so
// the returned list matches the rows.
std::vector<PurchasePick> KankyoTotals::computePurchases(const std::vector<PurchasePick>& picks)
{
    std::vector<PurchasePick> kept;
    for (const PurchasePick& p : picks)
        if (p.code != 0 && !p.label.trimmed().isEmpty())
            kept.push_back({p.label.trimmed(), p.code});
    m_qty0.assign(kept.size() + 1, std::vector<int32_t>(size_t(m_monthCnt + 2), 0));
    m_names0 = QStringList{QString()};
    for (size_t i = 0; i < kept.size(); ++i) {
        sumSuitou(kakei().DbKakeiData.get(), period(0), kept[i].code, m_qty0[i + 1], nullptr);
        m_names0 << kept[i].label;
    }
    TextTable& m = m_tables[0][0];
    TextTable& t = m_tables[0][1];
    // At least 18 rows as in the first layout, and two blank rows after a long list: 20 picks give
    // 23 rows with the heading.
    const int rows = std::max(18, int(kept.size()) + 3);
    m.resize(rows, m_monthCnt + 1);
    t.resize(rows, 1);
    m.clearValues();
    t.clearValues();
    // clearValues keeps column 0, so the labels of the last selection are blanked here; otherwise
    // a shorter list would leave old names below it.
    for (int r = 1; r < rows; ++r) m.set(r, 0, QString());
    for (size_t i = 0; i < kept.size(); ++i) {
        const int r = int(i) + 1;
        m.set(r, 0, kept[i].label);
        for (int c = 1; c <= m_monthCnt; ++c) m.set(r, c, countText(m_qty0[i + 1][size_t(c)]));
        t.set(r, 0, countText(m_qty0[i + 1][size_t(m_monthCnt + 1)]));
    }
    return kept;
}

QStringList KankyoTotals::purchaseNames() const { return m_names0; }

// Row numbers of the current-year series as layout() sets them, without the previous-year rows.
// For view 4 they are rows of the grand-total tables. An unknown view, like view 0, gives the
// single row 0.
std::vector<int16_t> KankyoTotals::FncGraphRows(int view) const
{
    switch (view) {
        case 1:
            return {1, 4, 7, 10};
        case 2:
            return {1, 5, 8, 11};
        case 3:
            return {1, 3, 6, 8, 11, 13};
        case 4:
            return {1, 2};
        default:
            return {0};
    }
}

// The pairs don't match FncGraphRows one to one: view 2 has four rows but three pairs, and view 3
// has six rows that alternate between its two pairs.
std::vector<std::pair<QString, QString>> KankyoTotals::SubTaniTable(int view, int selected) const
{
    // Two spaces stand in for the unit when nothing is selected, the index is too high or the
    // entry has no unit, so the unit text isn't empty.
    auto unitOf = [selected](const std::vector<KankyoMstRec>& list) {
        if (selected < 0 || selected >= int(list.size())) return h(2);
        const QString u = list[size_t(selected)].TaniName;
        return u.isEmpty() ? h(2) : u;
    };
    const QString kg = QStringLiteral("Kg");
    switch (view) {
        case 1:
            return {
                {unitOf(m_eco), "購入量"}, {"円", "金額"}, {kg, "ＣＯ2排出量"}, {kg, "窒素排出量"}};
        case 2:
            return {{kg, "重量"}, {kg, "ＣＯ2排出量"}, {kg, "窒素排出量"}};
        case 3:
            return {{unitOf(m_pack), "数量"}, {kg, "ＣＯ2排出量"}};
        case 4:
            return {{kg, "ＣＯ2総排出量"}, {kg, "窒素総排出量"}};
        default:
            return {{QString(), QString()}};
    }
}

}  // namespace homeledger::eco
