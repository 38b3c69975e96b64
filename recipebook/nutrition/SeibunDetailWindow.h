#pragma once

#include <QString>
#include <cstdint>

#include "recipebook/shell/RyoriChildWindow.h"

// "frmKOSeibun", the detail behind a nutrient total, as the menu table and the menu collections
// open it by form name through the window registry; the window derives from this view. The
// opener gives every dish, then the heading, type and date (the day last).
namespace recipebook {

class SeibunDetailWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;

    virtual void ProToki(const QString& meal) = 0;
    virtual void ProRSName(const QString& dish) = 0;
    virtual void ProKname(const QString& name) = 0;
    // 0 a person's day, 1 a menu collection compared with a chosen standard set.
    virtual void ProDispTYpe(uint8_t type) = 0;
    virtual void ProDateY(int16_t year) = 0;
    virtual void ProDateM(int16_t month) = 0;
    virtual void ProDateD(int16_t day) = 0;
    virtual void SubFrmUnload() = 0;
};

}  // namespace recipebook
