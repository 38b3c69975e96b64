#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

#include "lifeplanner/money/basMoney.h"

class QPushButton;
class QScrollBar;

namespace lifeplanner {

// "年間収支グラフ": ten years of the money plan at a time, bars for savings plus expenses, savings
// and the balance, and a line through the income; a scroll bar moves over the 80 years. The data
// are copied when the window opens.
class frmLineGraph : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmLineGraph");

    explicit frmLineGraph(QWidget* owner = nullptr);
    ~frmLineGraph() override;

    void setGraphData(const std::array<basMoney::GraphYearRec, basMoney::kYears>& data,
                      int16_t startYear);
    int64_t GraphMax() const { return m_graphMax; }
    int16_t GraphStartYear() const { return m_graphStartYear; }
    // The picture as it is drawn now.
    QImage FncPicture() const;
    // Draws the print page on the current print target.
    bool SubPrintGraph();
    void cmdPr_Click(int index);
    // The print dialog the program opened for PrintRequested, and its events.
    void setPrintDialog(QWidget* dialog) { m_evtPrSelect = dialog; }
    bool EvtPrSelect_CmdPrStart() { return SubPrintGraph(); }
    void EvtPrSelect_ULoadForm();

Q_SIGNALS:
    void ScrChg(int32_t value);
    void PrintRequested();
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class GraphPicture;
    struct Plot;
    // Copies the sheet's year data and sets the axis maximum.
    void SubDataRead();
    void paintGraph(QPainter& p, const QSize& size) const;
    // The ten values of a series the scroll bar shows.
    std::array<int32_t, 10> FncWindow(int32_t basMoney::GraphYearRec::*series) const;
    void SubAxisDraw(Plot& g) const;
    // Each series: its ten values, drawn; the first draws the axes and year labels before.
    void SubDrawOutgo(Plot& g) const;
    void SubDrawSaving(Plot& g) const;
    void SubDrawBalance(Plot& g) const;
    void SubDrawIncome(Plot& g) const;
    void SubBarOutgo(Plot& g, const std::array<int32_t, 10>& values) const;
    void SubBarSaving(Plot& g, const std::array<int32_t, 10>& values) const;
    void SubBarBalance(Plot& g, const std::array<int32_t, 10>& values) const;
    void SubLineDraw(Plot& g, const std::array<int32_t, 10>& values) const;
    // The unit labels and the legend lying on the window's picture (not in the printed one).
    void SubLegendDraw(QPainter& p) const;

    std::array<basMoney::GraphYearRec, basMoney::kYears> m_data{};
    int64_t m_graphMax = 1000;
    int16_t m_planStartYear = 0;
    int16_t m_graphStartYear = 0;
    bool m_unloaded = false;
    QWidget* pic = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* cmdPr1 = nullptr;
    QPushButton* cmdPr2 = nullptr;
    QPointer<QWidget> m_evtPrSelect;
};

}  // namespace lifeplanner
