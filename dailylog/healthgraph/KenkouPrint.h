#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "dailylog/data/NikkaRecords.h"
#include "dailylog/health/basNikkaKenkou.h"

namespace common {
class clsPrint;
}

// The state and the pages of one person's health print: the period's values as graphs and a
// value table (kinds 208 day, 209 month, 210 year, ten years a pass), the history list (211,
// five entries a page) and the check list (212, twelve a page). Pages are laid out in
// millimetres from the left margin L and the top margin T through clsPrint on the current print
// target. The print dialog fills the request, runs the data check and then the run.
namespace dailylog::healthgraph {

class KenkouPrint
{
public:
    KenkouPrint();
    ~KenkouPrint();

    // ---- the request ----
    int16_t kind = 208;
    int32_t ProCd = 0;
    QString ProNm;
    int16_t ProYear = 0;
    int16_t ProMonth = 0;
    std::array<bool, 5> items{};  // 体重, 体温/身長, 血圧, 体脂肪率, 脈拍
    basNikkaKenkou::DayTableT dayVal{};
    basNikkaKenkou::MonthTableT monthVal{};
    basNikkaKenkou::YearTableT yearVal{};
    int16_t startYear = 0;  // row 1 of yearVal; 0: the person's start year

    // True when some ticked item (or list row) has something to print; otherwise the no-data
    // message is shown. Loads the period for the graph kinds.
    bool FncChkPrData();
    // Draws the document on the current print target; false when the user cancelled (the
    // document is then discarded).
    bool FncPrRun();

    // Polls the cancel: lets waiting events run, true once the user cancelled. Before every
    // item, ten years, table column and row.
    std::function<bool()> cancelled;
    // Called after each printed graph with the number of graphs printed so far.
    std::function<void(int)> afterGraph;

    // ---- state shared by the pages ----
    float L = 18;
    float T = 10;
    QString title;
    int16_t pageNo = 1;
    std::array<std::vector<float>, 7> series;
    int16_t seriesLen = 0;
    std::array<std::vector<float>, 7> yearTbl;
    int16_t yearCount = 0;
    float scaleMin = 999;
    float scaleMax = 0;
    int16_t pointCount = 0;
    std::vector<float> valueBuf = std::vector<float>(33, 0.0F);
    std::vector<int16_t> present = std::vector<int16_t>(33, 0);
    std::vector<int16_t> labelBuf = std::vector<int16_t>(33, 0);
    int16_t drawnPoints = 0;
    float colStep = 0;
    int16_t colorNo = 0;
    int16_t goalFlg = 0;
    std::array<float, 7> goals{};
    std::array<int16_t, 6> colPos{};

    void SubReadData();
    void SubSetYearPage(int first);
    void SubReadKenkoSet();
    void SubSetTitle();
    void SubPrPageHead();
    void SubSetSeries(int k);
    void SubGoalRange(float& maximum, float& minimum, int k) const;
    void SubPrGraph(int item, float x, float y);
    bool FncPrTable(float top);
    void SubPrGraphFrame(float x, float y, const QString& axisTitle, const QString& unit);
    void SubPrGraphMeyasu(int item, float x, float y);
    void SubPrGraphLine(int item, int16_t count, const std::vector<float>& values, float span,
                        int16_t& points, float x, float y);
    void SubPrRekiHead();
    void SubPrRekiRow(int n, const KenkouRekiRecord& row);
    void SubPrSindanHead();
    void SubPrSindanRow(int n, const KenkouSindanRecord& row);

    // The memo of a history entry as printed: at most twelve lines of at most 74 bytes, all
    // the row holds; the rest of a longer memo is not printed.
    static QStringList FncMemoLines(const QString& memo);

private:
    bool isCancelled() const;
    void newGraphPage(int& used);
    bool printPeriod();

    std::unique_ptr<common::clsPrint> m_pr;
};

}  // namespace dailylog::healthgraph
