#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriChildWindow.h"
#include "recipebook/shopping/KaimonoBook.h"

class QLabel;
class QMenu;
class QRadioButton;
class QToolButton;

namespace common {
class clsDBIO;
}

namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {
class frmP003;
}

namespace recipebook::shopping {

class frmKikanSet;

// "買い物リスト", the recipe book's fourth tab: the foods to buy for the family's menus of a
// period, in date order or summed by food kind, with ticks, purchase amounts and memos; below
// it a table of other purchases fed from the household goods; and the print of both.
// Tool icons: 0 print, 1 period, 2 help, 3 close.
class frmKAIMONO : public RyoriTabWindow, public PrintCancelOwner
{
    Q_OBJECT

public:
    explicit frmKAIMONO(QWidget* parent = nullptr);
    ~frmKAIMONO() override;

    void FrmUnload(int16_t& cancel) override;
    void SubSetPrKACancelFlag(int16_t flag) override { m_cancel = flag; }

    // The list of the period, then the date order.
    void SubMakeKaimonoList();
    void SubSetGridKaimono(int16_t dispType);
    void SubDispDateOrder();
    void SubDispKindOrder();
    void SubDispRows(const std::vector<QStringList>& rows, int cols, int lastInfoCol);
    void SubPrintKaimono();
    void SubToolClick(int index);
    void SubGoStart(int32_t startDate, int32_t endDate);
    // A text into the other-purchases table, as the goods list hands it over.
    void SubPutGoods(const QString& text);
    // Notification entries: a comment goes into the current cell of the other-purchases table
    // and the cursor moves on to the next cell to fill; a period notice changes nothing.
    void Ntf_Comment(QObject* sender, int16_t msgNo, const QString& text);
    void Ntf_KAIMONO(QObject* sender, int16_t msgNo, int32_t startDate, int32_t endDate);

    int32_t startDate() const { return m_start; }
    int32_t endDate() const { return m_end; }
    int16_t dispType() const { return m_dispType; }
    KaimonoBook& book() { return m_book; }
    frmKikanSet* periodDialog() const;
    // The goods list while it is up, as the caller names it: the window itself knows it only
    // through its view.
    template <class Picker = frmP003>
    Picker* goodsDialog() const
    {
        return qobject_cast<Picker*>(m_goods.data());
    }
    PrintDialogWindow* printDialog() const { return m_print.data(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void mergeMenus();
    void removeMenus();
    void openDatabases();
    void openPeriod();
    void onGridClick();
    void onGridEnterCell();
    void onAfterEdit(int row, int col);
    void onGoodsClick();
    void onGoodsCommand(int16_t command, const QString& text, int16_t number);
    void refreshGoods();
    void onPrint();
    KaimonoType* element(int row);

    std::unique_ptr<common::clsDBIO> m_shoku, m_ryori, m_kondt;
    KaimonoBook m_book;
    int32_t m_start = 0, m_end = 0;
    int16_t m_dispType = 0;
    int16_t m_colCheck = 0, m_colKonyu = 5, m_colMemo = 6;
    int16_t m_cancel = 0;
    bool m_opened = false;
    QPointer<frmKikanSet> m_kikan;
    QPointer<PrintDialogWindow> m_print;
    QPointer<PickListWindow> m_goods;
    // The menus this window puts into the main window's menu bar while it is open.
    std::array<QPointer<QMenu>, 3> m_menus{};

    std::array<QToolButton*, 4> imgToolIcon{};
    QLabel* lblKikan = nullptr;
    std::array<QRadioButton*, 2> optDispType{};
    platform::flexgrid::FlexGrid* grdKAIMONO = nullptr;
    platform::flexgrid::FlexGrid* grdKAIMONO2 = nullptr;
    QLabel* lblxx = nullptr;
};

}  // namespace recipebook::shopping
