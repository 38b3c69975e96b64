#pragma once

#include <QString>
#include <cstdint>

#include "recipebook/shell/RyoriChildWindow.h"

// "frmKondtsyu", the menu collections, as the menu table opens it by form name: the menu
// table sets the display type, its person tab and its day, shows the window and, for display
// type 1, hands over its selected rows one by one (sequence numbers from 0) and then asks for
// them to be shown. Rows chosen with "採用" go back through ryori().MenuTable.
namespace recipebook {

class MenuCollectionWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;
    // 0 opened plainly, 1 with rows handed over.
    virtual void ProDispTYpe(uint8_t type) = 0;
    // The menu table's person tab: 0 the whole family ("全体").
    virtual void ProDispKonTab(uint8_t tab) = 0;
    virtual void ProDateY(int16_t year) = 0;
    virtual void ProDateM(int16_t month) = 0;
    virtual void ProDateD(int16_t day) = 0;
    virtual void SubGetKondtData(int16_t seq, uint8_t itemType, uint8_t itemKind,
                                 int32_t recipeCode, const QString& foodCode, int16_t subCode,
                                 uint8_t displayType, float quantity, int16_t unitCode) = 0;
    virtual void SubDispFromKondt() = 0;
    virtual void SubFrmUnload() = 0;
};

}  // namespace recipebook
