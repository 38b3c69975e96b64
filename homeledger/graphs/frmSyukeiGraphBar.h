#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/graphs/SyukeiGraphWindows.h"
#include "homeledger/graphs/frmPRSELECT4.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

class QChart;
class QGraphicsItem;
class QChartView;
class QValueAxis;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// The totals graph "集計グラフ": totals a totals window computed, as bars (at most 25 at a
// time, following the list's scrolling, each item keeping its colour for the life of the
// window) or as a pie of every item with its share, beside the list of the items with their
// amounts. With a comparison mode a check box adds the comparison bar beside each bar. The
// print icon hands the bars to the graph print dialog. Reads no database: the opener sets the
// kind, level, comparison and tables, then shows the window.
class frmSyukeiGraphBar : public QDialog, public SyukeiBarGraph
{
    Q_OBJECT

public:
    explicit frmSyukeiGraphBar(QWidget* parent = nullptr);
    ~frmSyukeiGraphBar() override;

    // Item level: 0 level-0 items, 1 sub-items, 2 second-level items.
    void setSyori(int16_t level) override { m_syori = level; }
    // Kind: 0 income, 1 expense, 2 account balances, 3 free totals, 4 card use, 5 card
    // withdrawal.
    void setOpt(int16_t kind) override { m_opt = kind; }
    // 0 none, 1 budget, 2 previous month, 3 previous year.
    void setHikakuMode(int16_t mode) override { m_hikakuMode = mode; }
    // pOpt 0 the income slot (income, free totals, cards), 1 expense, 2 accounts; other
    // values store nothing, but every table widens the series span.
    void SetTbl(const std::vector<int32_t>& table, int16_t pOpt) override;
    void PreSetTbl(const std::vector<int32_t>& table, int16_t pOpt) override;
    // The comparison bars of a kind from the given tables (the window's own use).
    void SubGraphDrawBar2(int16_t pOpt, const std::vector<int32_t>& sums,
                          const std::vector<int32_t>& preSums);

    int16_t Opt() const { return m_opt; }
    int32_t lowerBound() const { return m_lower; }
    int32_t upperBound() const { return m_upperMain; }
    int32_t comparisonUpperBound() const { return m_upperComp; }
    int shownCount() const { return m_shown; }
    // The colour each item number keeps (1..n).
    QColor itemColor(int item) const;
    QChart* chart() const;
    frmPRSELECT4* printDialog() const { return m_prSelect4; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void load();
    void unload();
    void SubSetSyukeiKind();
    void SubSetHimokuList(int n);
    void SubGraphDrawBar();
    void SubGraphDrawPie();
    // The pie's size and its labels, which stand whole beside the pie, clear of each other and
    // of each other's leaders.
    void placePieLabels();
    void clearPieLabels();
    void SubPrintGraph();
    void onGraphKind(int index);
    void onSyukeiKind(int index);
    void onCompareClicked();
    void onScrolled();
    void drawBarsOfKind();
    void showHover(int row);

    // Names and amounts of the current kind, item k from 1.
    int itemCount() const;
    QString itemName(int k) const;
    int32_t amountOf(const std::vector<int32_t>& table, int k) const;
    int slotOfKind() const;
    int topRow() const;
    double factorFor(int32_t upper) const { return upper >= 1000000 ? 0.0001 : 1.0; }
    void setUnitLabel(double factor);
    void resetChart();
    QValueAxis* valueAxis(double factor) const;

    QGroupBox* fraGraphKind = nullptr;
    std::array<QRadioButton*, 2> optGraphKind{};
    QGroupBox* fraSyukeiKind = nullptr;
    std::array<QRadioButton*, 3> optSyukeiKind{};
    QCheckBox* chk1 = nullptr;
    QLabel* lblTani = nullptr;
    QLabel* lbl = nullptr;
    QChartView* ch2DSyukei = nullptr;
    platform::flexgrid::FlexGrid* grdHimokuList = nullptr;
    QWidget* picSubTool = nullptr;
    QToolButton* imgSubToolIcon0 = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* m_onBar = nullptr;
    QList<QGraphicsItem*> m_pieLabels;  // leaders and framed labels of the pie

    int16_t m_syori = 0;
    int16_t m_opt = 0;
    int16_t m_hikakuMode = 0;
    std::array<std::vector<int32_t>, 3> m_tbl;
    std::array<std::vector<int32_t>, 3> m_preTbl;
    int m_maxIndex = 0;
    int m_count = 0;  // N
    int m_shown = 0;
    int m_graphKind = 0;
    int32_t m_lower = 0;
    int32_t m_upperMain = 0;
    int32_t m_upperComp = 0;
    float m_step = 0;
    float m_listTotal = 0;
    std::vector<QColor> m_colors;  // item number 1..n
    bool m_colorsTaken = false;
    std::array<QColor, 2> m_firstSeriesColors;
    QPointer<frmPRSELECT4> m_prSelect4;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
