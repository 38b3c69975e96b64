/*
 * Gives the window registry a form name and a factory lambda for each window of the money plan.
 * The windows are created only inside the lambdas, on the heap and with the parent passed in, so
 * Qt deletes a window that has a parent together with that parent.
 */
#include "lifeplanner/money/MoneyWindows.h"

#include "common/ui/WindowRegistry.h"
#include "lifeplanner/money/frmCyochiku.h"
#include "lifeplanner/money/frmKakeibo.h"
#include "lifeplanner/money/frmKeisan.h"
#include "lifeplanner/money/frmKoumoku.h"
#include "lifeplanner/money/frmLineGraph.h"
#include "lifeplanner/money/frmMoney.h"

namespace lifeplanner {

// The lambdas capture nothing, so they stay valid after this function returns. A new window needs
// its own pair here, with the name and the class after new taken from the same form.
void SubRegisterMoneyWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(frmMoney::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmMoney(parent); });
    WindowRegistry::Register(frmKeisan::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmKeisan(parent); });
    WindowRegistry::Register(frmKoumoku::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmKoumoku(parent); });
    WindowRegistry::Register(frmCyochiku::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmCyochiku(parent); });
    WindowRegistry::Register(frmKakeibo1::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmKakeibo1(parent); });
    WindowRegistry::Register(frmKakeibo2::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmKakeibo2(parent); });
    WindowRegistry::Register(frmKakeibo3::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmKakeibo3(parent); });
    WindowRegistry::Register(frmLineGraph::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmLineGraph(parent); });
}

}  // namespace lifeplanner
