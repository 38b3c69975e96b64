#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/db/clsDBIO.h"
#include "recipebook/nutrition/SeibunDetailWindow.h"
#include "recipebook/nutrition/basSeibun.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {

// "詳細表示": the detail behind a nutrient total. Type 0 a person's day (the person, the date,
// the dishes, printable); type 1 a menu collection compared with a chosen standard set. The
// window computes only ratios: totals and standards are what the opener left in the shared
// arrays. The opener gives every dish, then the heading, type and date (the day last).
class frmKOSeibun : public SeibunDetailWindow
{
    Q_OBJECT

public:
    explicit frmKOSeibun(QWidget* owner = nullptr);
    ~frmKOSeibun() override;

    void ProToki(const QString& meal) override;
    void ProRSName(const QString& dish) override;
    void ProKname(const QString& name) override;
    void ProDispTYpe(uint8_t type) override { m_dispType = type; }
    void ProDateY(int16_t year) override { m_year = year; }
    void ProDateM(int16_t month) override { m_month = month; }
    void ProDateD(int16_t day) override;
    void SubFrmUnload() override;

    // The print dialog's calls: the cancel flag (1 = cancel) and its print event.
    void SubSetPrKS2CancelFlag(int16_t& flag) { m_cancelFlag = flag; }
    void EvtPrint_GoPrint();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void SubFormLoad();
    void drawChart();
    void onKijunChosen(int index);

    QLabel* lblNAMAE = nullptr;
    QFrame* pic0 = nullptr;
    QFrame* pic1 = nullptr;
    QLabel* lblNengetu = nullptr;
    platform::flexgrid::FlexGrid* grdKondt = nullptr;
    QComboBox* cboKijun = nullptr;
    platform::flexgrid::FlexGrid* grdSeibun = nullptr;
    QLabel* picChart = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;

    std::vector<std::pair<QString, QString>> m_dishes;
    QString m_person;
    uint8_t m_dispType = 0;
    int16_t m_year = 0, m_month = 0, m_day = 0;
    int16_t m_cancelFlag = 0;
    common::clsDBIO m_kjnko;
    nutrition::basSeibun::SeibunArray m_ratios{};
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace recipebook
