#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "common/cards/frmPrint.h"

class QLabel;
class QPushButton;
class QChartView;
class QValueAxis;

// "ＣＯ2年間排出量": the stored CO2 of the twelve months of the eco check's year as bars, read
// once when the window opens, and its print (the chart at one and a half times its size in a
// frame on an A4 landscape page).
namespace dailylog::eco {

class frmEcoGraph : public QDialog, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmEcoGraph(QWidget* parent = nullptr);
    ~frmEcoGraph() override;

    int16_t year() const { return m_year; }
    const std::array<double, 12>& values() const { return m_values; }
    float axisUpper() const { return m_upper; }
    float axisStep() const { return m_step; }
    // Where the value axis ends: the first labelled grid line at or above axisUpper().
    double axisMax() const;
    bool FncPrStart(int16_t pSyoriNo) override;
    void SubPrint();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubSetGraphData();
    bool FncPrintChart();

    int16_t m_year = 0;
    std::array<double, 12> m_values{};
    float m_upper = 10;
    float m_step = 0;
    QLabel* lblNen = nullptr;
    QChartView* ch2DEco = nullptr;
    // The units of the two axes, in white boxes on the chart.
    QLabel* lblUnitKg = nullptr;
    QLabel* lblUnitMonth = nullptr;
    QValueAxis* m_axisY = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    common::cards::frmPrint* m_print = nullptr;
};

}  // namespace dailylog::eco
