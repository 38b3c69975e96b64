#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace common {
class clsDBIO;
}

// The figures of the environmental totals of the open ledger's accounting year, month by
// month with a year total, for the five views (0 purchases of picked expense items, 1 one
// environmental item, 2 kitchen garbage, 3 one packaging kind, 4 CO2 and nitrogen oxides of
// everything). Each view is a pair of text tables laid out as the window's grids are (a
// month table: captions in column 0, months in 1..MonthCnt; a year-total table: column 0),
// view 4 two pairs. The texts carry the numbers as they are shown, with the markers
// "係数未登録" and "係数未定義" where a factor is missing: the grids, the graph, the CSV file
// and the printed reports all read these same texts.
//
// The year before is read on a read-only connection of its own; the open year's connection
// and data year never change. Nothing here shows a message.
namespace homeledger::eco {

// One master entry of the totals: a packaging kind, a bag size or an environmental item.
struct KankyoMstRec
{
    std::array<int16_t, 2> CalcFlg{};
    int16_t Code = 0;
    QString Name;
    QString TaniName;
    float Co2Keisu = 0;
    float N2Keisu = 0;
    int32_t HmkSeqCd = 0;
    int32_t Bunryo = 0;
};

// Row looks of a text table.
enum RowLook : uint8_t {
    kPlain = 0,
    kShaded = 1,  // background &H00C0FFFF& in the value columns
    kSpacer = 2,  // 50 twips high
    kBlue = 4,    // caption in blue
    kThin = 8,    // 10 twips high
};

struct TextTable
{
    std::vector<QStringList> cells;  // rows × columns
    std::vector<uint8_t> looks;      // per row
    int rows() const { return int(cells.size()); }
    int cols() const { return cells.empty() ? 0 : int(cells.front().size()); }
    QString at(int row, int col) const;
    void set(int row, int col, const QString& text);
    void resize(int rows, int cols);
    // Empties every cell but row 0 and column 0 (or every cell of a one-column table but
    // row 0).
    void clearValues();
};

struct KankyoSumRec
{
    float Suryo = 0;
    float Co2 = 0;
    float N2 = 0;
};

// A picked expense item of view 0.
struct PurchasePick
{
    QString label;     // the text of column 0: name and "(unit)"
    int32_t code = 0;  // HmkSeqCd of the expense item; 0 none
};

class KankyoTotals
{
public:
    // Copies the accounting year's start and loads the three master lists from DbKakeiset.
    KankyoTotals();
    ~KankyoTotals();

    int16_t MonthCnt() const { return m_monthCnt; }
    int32_t yearFrom() const { return m_from; }
    int32_t yearTo() const { return m_to; }
    const std::vector<KankyoMstRec>& PackTbl() const { return m_pack; }
    const std::vector<KankyoMstRec>& DustTbl() const { return m_dust; }
    const std::vector<KankyoMstRec>& EcoHmkTbl() const { return m_eco; }

    // The text table of a view: index 0 the month table, 1 the year totals; view 4 also 2
    // (grand totals by month) and 3 (their year totals).
    const TextTable& table(int view, int index) const;
    // The month labels "4月" … of the columns 1..MonthCnt.
    QStringList monthHeadings() const;

    // View 0: sums each pick with a code and a label, closing them up into rows 1..n, and
    // returns the kept picks in their new order.
    std::vector<PurchasePick> computePurchases(const std::vector<PurchasePick>& picks);
    // The quantities of view 0: item 1..n by columns 0..MonthCnt + 1 (column 0 empty, the
    // last the year total); row 0 unused.
    const std::vector<std::vector<int32_t>>& purchaseTable() const { return m_qty0; }
    QStringList purchaseNames() const;
    int purchaseCount() const { return int(m_qty0.size()) - 1; }

    // View 1 for EcoHmkTbl[index]; view 2; view 3 for PackTbl[index].
    void computeItem(int index);
    void computeDust();
    void computePack(int index);
    // View 4: computes view 2 first when it never was, fills the caches, then draws.
    void computeCo2(bool dust, bool items, bool packs, int basis);
    // Redraws view 4 from the caches.
    void drawCo2(bool dust, bool items, bool packs, int basis);
    bool dustComputed() const { return m_dustDone; }
    bool co2Computed() const { return m_co2Done; }

    // The series rows and (unit, caption) pairs the graph and the print take for a view;
    // selected is the chosen list entry of views 1 and 3 (-1 none).
    std::vector<int16_t> FncGraphRows(int view) const;
    std::vector<std::pair<QString, QString>> SubTaniTable(int view, int selected) const;

    // 12 when the start day is 1, else 13.
    static int16_t monthCountOf(int16_t startDay);
    // Month slot (0-based) of a date counted from the period's first month; -1 outside.
    int slotOf(int32_t date, int32_t from) const;
    // "#,###,###,##0"-style patterns: digits after the point, thousands separators; shown
    // digits rounded half away from zero.
    static QString fmt(double value, int decimals, bool grouping);

private:
    struct Period
    {
        int32_t from = 0, to = 0;
    };
    Period period(int offset) const;
    std::unique_ptr<common::clsDBIO> openPrevious() const;
    // Adds the quantities (and amounts) of the cash-book rows of an expense item into the
    // month columns 1..MonthCnt of the row and the year total into MonthCnt + 1, saturating
    // at 2147483647.
    void sumSuitou(common::clsDBIO* db, const Period& p, int32_t hmkSeqCd,
                   std::vector<int32_t>& qty, std::vector<int32_t>* amt) const;
    void sumDust(common::clsDBIO* db, const Period& p, int yofs);
    void showDust(int yofs);
    // Bought, recycled, thrown away per slot.
    std::vector<std::array<int64_t, 3>> sumPack(common::clsDBIO* db, const Period& p, int16_t code,
                                                int mode) const;
    void showPack(const std::vector<std::array<int64_t, 3>>& t, float co2k, int yofs);
    void showItem(const std::vector<int32_t>& qty, const std::vector<int32_t>& amt, float co2k,
                  float n2k, int yofs);
    void layout();

    int16_t m_startYear = 0, m_startMonth = 1, m_startDay = 1, m_monthCnt = 12;
    int32_t m_from = 0, m_to = 0;
    std::vector<KankyoMstRec> m_pack, m_dust, m_eco;
    std::array<std::array<TextTable, 4>, 5> m_tables;
    std::vector<std::vector<int32_t>> m_qty0;
    QStringList m_names0;
    // Caches of view 4.
    std::array<std::vector<KankyoSumRec>, 2> m_dustSum;  // year offset × slot + total
    std::vector<std::array<int64_t, 3>> m_dustNum;       // slot × size
    std::array<int64_t, 3> m_dustNumSum{};
    std::vector<std::vector<KankyoSumRec>> m_ecoSum;                  // item × slot + total
    std::vector<std::array<std::vector<KankyoSumRec>, 2>> m_packSum;  // kind × basis × slot
    bool m_dustDone = false;
    bool m_co2Done = false;
};

}  // namespace homeledger::eco
