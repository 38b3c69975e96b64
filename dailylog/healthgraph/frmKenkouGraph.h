#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "dailylog/health/KenkouValueTaker.h"

class QLabel;
class QPaintEvent;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;

// One person's measurements as a line graph: the days of a month (kind 208), the months of a
// year (209) or the recorded years ten at a time (210). Five option buttons choose the measure;
// the person's guide values add guide lines and labels when the person asked for them. The
// picture paints from the window's state, so a resize draws the graph again. The window is
// modeless, owned by the main window, and closes when another window of the daily log takes the
// activation from it.
namespace dailylog::healthgraph {

class frmKenkouGraph : public QDialog, public health::KenkouValueTaker
{
    Q_OBJECT

public:
    explicit frmKenkouGraph(QWidget* parent = nullptr);
    ~frmKenkouGraph() override;

    void SubSetValues(const basNikkaKenkou::DayTableT& day,
                      const basNikkaKenkou::MonthTableT& month,
                      const basNikkaKenkou::YearTableT& year, int16_t startYear) override;

    // The graph being shown, for those who check what the picture shows.
    int16_t slotCount() const { return m_slotCount; }
    float axisMax() const { return m_axisMax; }
    float axisMin() const { return m_axisMin; }
    bool noData() const { return m_noData; }
    int16_t yearCount() const { return m_yearCount; }
    const std::vector<int16_t>& slotLabels() const { return m_labels; }
    // Heights (0-100 of the plot) of the guide lines drawn.
    std::vector<double> guideLines() const;
    // The series drawn (prepared: relative to the axis minimum, negative = missing).
    struct Line
    {
        std::vector<float> values;
        int16_t points = 0;
        int16_t color = 0;
    };
    const std::vector<Line>& lines() const { return m_lines; }

    // Draws the whole graph onto a painter's rectangle (the picture's paint).
    void SubPaintGraph(QPainter& painter, const QRectF& target);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    // Closes the graph when `now`, another window of the daily log, took the activation from it.
    void leftFor(const QWidget* now);
    void optGraph_Click(int index);
    void SubDrawDayMonth(int index);
    void SubDrawYear(int index);
    void SubPrepareYears();
    void SubClear();
    void SubSetLegend(int index);
    void SubSetMeyasu(int index);
    void SubLayout();
    // Measure of an option: 1, 2, 3 (with 4), 5, 6.
    static int measureOf(int index);
    float value(int slot, int measure) const;
    std::vector<float> yearSeries(int measure, int start) const;

    QWidget* picGraph = nullptr;
    std::array<QRadioButton*, 5> optGraph{};
    QPushButton* cmdClose = nullptr;
    QScrollBar* scrNen = nullptr;
    QLabel* lblGraphTitle = nullptr;
    QLabel* lblSyurui1 = nullptr;
    QLabel* lblSyurui2 = nullptr;
    std::array<QLabel*, 2> lblMeyasu{};
    QLabel* lblNonData = nullptr;
    QLabel* lblTitleY = nullptr;
    QLabel* lblTitleX = nullptr;

    int16_t m_kind = 208;
    QString m_name;
    int32_t m_seqCd = 0;
    int16_t m_year = 0;
    int16_t m_month = 0;
    basNikkaKenkou::DayTableT m_day{};
    basNikkaKenkou::MonthTableT m_monthVal{};
    basNikkaKenkou::YearTableT m_yearVal{};
    int16_t m_startYear = 0;

    int16_t m_slotCount = 0;
    float m_axisMax = 0;
    float m_axisMin = 999;
    int16_t m_goalFlg = 0;
    std::array<float, 7> m_goal{};
    int16_t m_yearCount = 0;
    std::array<int16_t, 111> m_yearList{};
    std::array<std::array<float, 7>, 101> m_yearVals{};
    std::array<float, 7> m_yearMax{};
    std::array<float, 7> m_yearMin{};
    std::array<int16_t, 7> m_yearRecorded{};
    std::vector<int16_t> m_labels;
    std::vector<Line> m_lines;
    int m_option = 0;
    int m_measure = 1;
    bool m_noData = false;
    bool m_loaded = false;
    bool m_wasActive = false;
    bool m_closed = false;
};

}  // namespace dailylog::healthgraph
