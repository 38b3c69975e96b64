#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "homeledger/ecobook/KankyoGraphWindow.h"

class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace homeledger {

class frmKankyoSyukei;

// "環境集計グラフ": the months of the view the totals window shows as lines, this year against
// the year before (view 4: the grand total; view 0: one line per picked item), switched
// between the view's measures. Reads the texts of the totals window's tables; changes nothing
// there.
class frmKGraph : public QDialog, public KankyoGraphWindow
{
    Q_OBJECT

public:
    explicit frmKGraph(QWidget* parent = nullptr);
    ~frmKGraph() override;

    // Takes the owner's view, series rows and units, and draws measure 0.
    void SetForm(frmKankyoSyukei* owner) override;
    void Opt_Click(int index);

    QStringList seriesNames() const;
    float GraphMax() const { return m_max; }
    // The number pattern of the value axes: "#########" above 1, "##0.0#" otherwise.
    QString yFormat() const { return m_yFormat; }
    // The numbers written along the left value axis, bottom up, as a person reads them.
    QStringList yLabels() const;
    // The numbering of a value axis from 0 up to `upper` in steps of `step`: each mark's value
    // and its text in `pattern`.
    static std::vector<std::pair<double, QString>> FncAxisLabels(float upper, float step,
                                                                 const QString& pattern);
    QChartView* chart() const { return ch2DKankyou; }

private:
    void SubGraphDraw();
    std::vector<float> readRow(int grid, int row);

    frmKankyoSyukei* m_owner = nullptr;
    int m_syurui = 0;
    int m_monthCnt = 12;
    std::vector<int16_t> m_gRow;
    std::vector<std::pair<QString, QString>> m_tani;
    float m_max = 0, m_min = 0;
    QString m_yFormat;
    QLabel* lblName = nullptr;
    QGroupBox* frame1 = nullptr;
    std::array<QRadioButton*, 4> Opt{};
    QLabel* Label1 = nullptr;
    QLabel* lblYTani = nullptr;
    QChartView* ch2DKankyou = nullptr;
    QPushButton* btn0 = nullptr;
};

}  // namespace homeledger
