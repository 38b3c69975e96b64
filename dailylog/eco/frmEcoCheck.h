#pragma once

#include <QPointer>
#include <array>
#include <cstdint>

#include "common/cards/frmPrint.h"
#include "dailylog/app/NikkaTabWindow.h"
#include "dailylog/eco/EcoMonth.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

// The eco check on the daily log's third tab: one month of day rows (memo and nine amounts), a
// totals row, the electricity, water and gas readings and the month's CO2 in kilograms.
//
// Nothing typed is lost: every move that leaves the month (a month button, JUMP, 今月, the
// chart, printing, closing) saves it first; a save that fails says so and the move does not
// happen, with the screen as it was.
namespace dailylog::eco {

class frmEcoCheck : public NikkaTabWindow, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmEcoCheck(QWidget* parent = nullptr);
    ~frmEcoCheck() override;

    QString Keyget() const { return objectName(); }
    void pMenuPage(int16_t page) override { m_page = page; }
    void FrmUnload(int16_t& pCancel) override;
    int16_t GetNen() const { return m_month.year; }
    int16_t GetTuki() const { return m_month.month; }
    // The day grid, which the monthly memo window writes memos into.
    platform::flexgrid::FlexGrid* GrdCalendar() const { return m_grid; }
    const EcoMonth& month() const { return m_month; }
    // Draws the month's table on the current print target; false when the user cancelled.
    bool FncPrStart(int16_t pShoriNo) override;

    // Saves the shown month; false (after saying so) when the save failed.
    bool SubSaveMonth();
    // Shows another month after saving the shown one; nothing when the save failed.
    void SubMoveTo(int16_t year, int16_t month);
    void SubShowGraph();
    void SubShowPrint();
    void SubShowMemoSet(bool owned);
    void SubShowMemoList();
    void SubExit();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void SubInitGrid();
    // The nine item columns of the day grid and the totals at the given width in twips.
    void SubFitItemColumns(int itemTwips);
    int FncItemColumnTwips() const;
    // The day rows' height, so that ten days show under the heading.
    void SubSetDayRowHeights();
    // Puts the item icons over their columns' headings.
    void SubPlaceItemIcons();
    bool FncGridEvent(QEvent* event);
    void SubShowMonth();
    void SubFillGrid();
    void onDayButton(int index);
    void onJump();
    void onToday();
    void onAfterEdit(int row, int col);
    void commitMeter(int index);
    void showTotals();

    // The item icons' boxes, in twips: from their column's left and the grid's top.
    static constexpr int kIconLeftTwips = 100;
    static constexpr int kIconTopTwips = 90;
    static constexpr int kIconWidthTwips = 510;
    static constexpr int kIconHeightTwips = 465;

    EcoMonth m_month;
    int16_t m_page = 2;
    bool m_started = false;
    bool m_closed = false;
    bool m_filling = false;
    // The day row the month was shown at, kept over the view's first lay-out (which gives the
    // days their height after they were filled) until the family scrolls; 0 for none.
    int m_shownTop = 0;
    QMenuBar* m_menuBar = nullptr;
    std::array<QToolButton*, 5> imgToolIcon{};
    QWidget* picTool = nullptr;
    std::array<QPushButton*, 4> BtnDay{};
    QLabel* lblNen = nullptr;
    QLabel* lblTuki = nullptr;
    QPushButton* cmdDateJump = nullptr;
    QPushButton* cmdToday = nullptr;
    platform::flexgrid::FlexGrid* m_grid = nullptr;
    platform::flexgrid::FlexGrid* grdTotal = nullptr;
    std::array<QLabel*, 9> pic{};
    std::array<QLineEdit*, 3> TxtQuant{};
    QLabel* lblCo2 = nullptr;
    QPointer<common::cards::frmPrint> m_print;
};

}  // namespace dailylog::eco
