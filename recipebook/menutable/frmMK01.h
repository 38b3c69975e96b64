#pragma once

#include <cstdint>

#include "recipebook/shell/RyoriChildWindow.h"

class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook::menutable {

// "詳細": the standard, the intake and the fulfilment ratio of each nutrient of the food
// view's list (its last entry left out), from the nutrient totals computed last. Filled once,
// when it is first shown; it never computes. Display type 0 is the table; any other type
// leaves the grid empty.
class frmMK01 : public RyoriChildWindow
{
    Q_OBJECT
    Q_PROPERTY(int ProDispTYpe READ dispType WRITE setDispType)

public:
    explicit frmMK01(QWidget* owner = nullptr);

    void ProDispTYpe(uint8_t type) { m_type = type; }
    int dispType() const { return m_type; }
    void setDispType(int type) { m_type = uint8_t(type); }
    void SubFrmUnload() { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    uint8_t m_type = 0;
    bool m_loaded = false;
    platform::flexgrid::FlexGrid* grdSeibun = nullptr;
    QPushButton* cmdEdit = nullptr;
};

}  // namespace recipebook::menutable
