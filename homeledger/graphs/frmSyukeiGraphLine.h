#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/graphs/SyukeiGraphWindows.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QGroupBox;
class QRadioButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// The yearly trend graph "年間推移グラフ": one line per ticked income item, expense item or
// account over the twelve accounting months, from the trend table the totals window left in
// kakei().SuiiTbl (record j of month j at index j, the year at 13). The ticks of each kind are
// kept in the open ledger's "Suii.dat" and ticked again when the kind is listed.
class frmSyukeiGraphLine : public QDialog, public SyukeiLineGraph
{
    Q_OBJECT

public:
    explicit frmSyukeiGraphLine(QWidget* parent = nullptr);
    ~frmSyukeiGraphLine() override;

    // The first day of each accounting month (index 1..12) and the number of months drawn.
    void SetKikanGrh(const std::vector<int32_t>& kikan, int16_t count) override;

    int16_t kind() const { return m_kind; }
    int32_t upperBound() const { return m_upper; }
    int32_t lowerBound() const { return m_lower; }
    QChart* chart() const;
    // "Suii.dat" of the open ledger.
    static QString FncSuiiPath();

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
    void SubSetHimokuGrid();
    void SubLoadSuiiSel();
    void SubSetAxisBounds();
    void SubGraphDrawLine();
    void SubSaveSuiiSel();
    void onDraw();
    void onKind(int index);
    int rowCount() const;
    QString rowName(int row) const;
    int32_t amountOf(int row, int month) const;
    QString section() const;

    QGroupBox* fraSyukeiKind = nullptr;
    std::array<QRadioButton*, 3> optSyukeiKind{};
    QLabel* lblTani = nullptr;
    QLabel* lbl = nullptr;
    QLabel* Label1 = nullptr;
    QChartView* ch2DSyukei = nullptr;
    platform::flexgrid::FlexGrid* grdHimokuList = nullptr;
    QPushButton* cmdGraphDraw = nullptr;
    QPushButton* btnClose = nullptr;

    int16_t m_kind = 0;
    int16_t m_months = 12;
    std::vector<int32_t> m_kikan;
    std::vector<int16_t> m_drawFlags;
    int32_t m_upper = 0;
    int32_t m_lower = 0;
    bool m_labelsSet = false;
    QStringList m_monthLabels;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
