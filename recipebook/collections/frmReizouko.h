#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "recipebook/collections/FridgeList.h"
#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/search/SearchWindows.h"

class QLabel;
class QPushButton;

namespace common {
class clsDBIO;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook::collections {

// "冷蔵庫チェック": the foods near their use-by day, as the household accounts published them,
// for the recipe search. A clicked food goes to the multi-ingredient window beside it and, by
// SListClick and SendSearchCode, to the search that opened this window; "他の材料" opens the
// compact food search for any other food.
class frmReizouko : public FridgeCheckWindow
{
    Q_OBJECT

public:
    explicit frmReizouko(QWidget* parent = nullptr);
    ~frmReizouko() override;

    void SubSetP001(IngredientSearchHost* host) override { m_host = host; }
    void SubFrmUnload() override;

    const std::vector<FridgeItem>& items() const { return m_items; }
    MultiIngredientWindow* ingredientWindow() const { return m_EvtZaiKenList; }
    CompactSearchWindow* compactSearch() const { return m_EvtZaikensaku; }
    // The click on a row of the list, as the grid reports it.
    void SubPickRow(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SubFormLoad();
    void SubFillList();
    void cmdEditClick();
    void placeIngredientWindow();

    bool m_loaded = false;
    IngredientSearchHost* m_host = nullptr;
    std::unique_ptr<common::clsDBIO> m_shoku;
    std::vector<FridgeItem> m_items;  // item i of list row i + 1
    QPointer<MultiIngredientWindow> m_EvtZaiKenList;
    QPointer<CompactSearchWindow> m_EvtZaikensaku;

    platform::flexgrid::FlexGrid* grdList = nullptr;
    QPushButton* cmdEdit = nullptr;
    QLabel* imgBack = nullptr;
};

}  // namespace recipebook::collections
