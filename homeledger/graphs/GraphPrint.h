#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace common {
class clsPrint;
}

namespace homeledger {

// What the graph print dialog hands to its pages: the kind (opt2: 0 income, 1 expense, 2
// accounts, 3 free totals, 4 card use, 5 card withdrawal), the item level (syori), the
// comparison (mode: 0 none, 1 budget, 2 previous month, 3 previous year), the amounts and
// comparison amounts as handed over (bounds kept), the upper bound of the table handed over
// last, and the period text of the header.
struct GraphPrintInput
{
    int16_t opt2 = 0;
    int16_t syori = 0;
    int16_t mode = 0;
    std::vector<int32_t> data;
    std::vector<int32_t> comp;
    int16_t tableBound = 0;
    QString period;
};

// The printed bar graphs of the totals on A4 portrait: a header and two graph slots a page,
// 13 positions a slot, one bar per entry (or a bar and its comparison bar), the amount axis
// rounded outwards and switched to 10,000 yen above 100,000,000. Draws through clsPrint in
// millimetres and knows no window; the names come from the ledger's lists in kakei().
class GraphPrint
{
public:
    enum class Result {
        Done,       // the pages are drawn
        Cancelled,  // the poll said stop; the pages drawn so far are to be discarded
        Empty,      // an account or card graph without entries: nothing drawn
    };

    // cancelled is polled before every slot; it lets pending events run and answers true
    // when the user cancelled.
    GraphPrint(common::clsPrint& print, const GraphPrintInput& input,
               std::function<bool()> cancelled);

    // 0 expense, 1 income, 2 free totals, from the kind.
    static int16_t itemSideOf(int16_t opt2);

    // The layout the kind and level ask for; Done with no page for a kind without one.
    Result Draw();
    Result PR_Kouza();
    Result PR_Credit();
    Result PR_Suitou();

    void PR_KouzaMidasi();
    void PR_CreditMidasi();
    void PR_SuitouMidasi();
    // Rounds the axis range outwards (ymax ≥ 0 ≥ ymin): the first digit up, a cap at
    // 2,000,000,000, and a negative minimum on a whole multiple of a tenth of ymax.
    static void YMAXMin(int32_t& ymax, int32_t& ymin);
    void PR_GraphGrid(float x, float y, int16_t positions, const QString& unit);
    void PR_GraphData(float x, float y, const std::vector<int32_t>& values, int first,
                      int16_t positions, const QStringList& names, float zero, int count,
                      int16_t namesFlag, int16_t width, int16_t colour);

    // Filled by the layouts.
    int32_t AxisMax = 0;
    int32_t AxisMin = 0;
    float Scale = 1;
    float X0 = 10, Y0 = 10;
    QStringList Names;
    std::vector<int32_t> Values;
    std::vector<int32_t> CompValues;

private:
    void header(const QString& title, float periodWidth, bool legend);
    enum class Header { Kouza, Credit, Suitou };
    Result fill(Header which, bool comparison);
    int32_t dataAt(int index) const;
    int32_t compAt(int index) const;

    common::clsPrint& m_print;
    GraphPrintInput m_in;
    std::function<bool()> m_cancelled;
    int16_t m_itemSide = 0;
};

}  // namespace homeledger
