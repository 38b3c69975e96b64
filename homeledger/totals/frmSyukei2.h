#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/data/basKeisan.h"

class QLabel;
class QPushButton;
class QToolButton;
namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

class SyukeiPanel;

// "内訳集計": the period total of one level-0 item split over its sub-items (entry 1 the item
// itself), with the month before beside it when asked, the period's income and expense totals
// in a small panel, and a bar graph of the split. A click on a sub-item opens its split over
// the second-level items (frmSyukei3). Computes everything when it opens and writes nothing.
// While it is active the other windows are disabled.
class frmSyukei2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmSyukei2(QWidget* parent = nullptr);
    ~frmSyukei2() override;

    void setUchiwakeCode(int16_t index) { m_code1 = index; }
    void setOpt(int16_t opt) { m_opt = opt; }
    void setInSum1(int32_t v) { m_inSum1 = v; }
    void setOutSum1(int32_t v) { m_outSum1 = v; }
    void setMode(int16_t mode) { m_mode = mode; }
    void setKikan(int16_t kikan) { m_kikan = kikan; }
    void SubSetDispIndex(const std::vector<int32_t>& index) { m_dispIndex = index; }

    const basKeisan::Totals& amounts() const { return m_amounts; }
    int32_t itemTotal() const { return m_total; }
    // The text of row 0..7 of the totals panel.
    QString panelText(int row) const;
    void SubGraphShow();

protected:
    // level 1 splits a level-0 item, 2 a sub-item.
    frmSyukei2(QWidget* parent, int level);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

    int16_t m_code1 = 0;  // level-0 index in its item table
    int16_t m_code2 = 0;  // sub-item index (second level only)
    int32_t m_outSum2 = 0;

private:
    void build();
    void load();
    void gridClick();
    const HimokuTbl& lowerTable() const;

    int m_level = 1;
    int16_t m_opt = 1;
    int32_t m_inSum1 = 0, m_outSum1 = 0;
    int16_t m_mode = 2, m_kikan = 0;
    std::vector<int32_t> m_dispIndex;
    basKeisan::Totals m_amounts, m_previous;
    int32_t m_total = 0, m_previousTotal = 0;
    bool m_loaded = false;
    bool m_unloaded = false;

    platform::flexgrid::FlexGrid* grdSyukei = nullptr;
    SyukeiPanel* p3 = nullptr;
    QToolButton* imgSubToolIcon = nullptr;
    QPushButton* btnRet = nullptr;
    std::array<QLabel*, 2> lbl{};
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QPointer<QWidget> m_graph;
};

}  // namespace homeledger
