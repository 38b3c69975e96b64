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
    void paintGraph(QPainter& p, const QSize& size) const;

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
