#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "recipebook/menutable/ServingsStore.h"
#include "recipebook/shell/RyoriChildWindow.h"

class QPushButton;

namespace common {
class clsDBIO;
}
namespace platform::familyctl {
class ComFamily;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook::menutable {

// "献立人数": who of the family eats which meal ("◎") and how many others eat with them, as
// the standard numbers for every day or as the numbers of one day (ProDate). A save writes a
// whole set in one transaction; "基本人数として登録" writes the standard and the day's set in the
// same one. Closing with unsaved marks asks first.
class frmS002 : public RyoriChildWindow
{
    Q_OBJECT

public:
    explicit frmS002(QWidget* owner = nullptr);
    ~frmS002() override;

    void ProDate(int32_t ymd) override;
    void SubFrmUnload();
    bool changed() const { return m_changed; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SubNinGridInit();
    void SubNinLoad(int mode);
    void SubNinTotal();
    bool FncNinSave(bool standardToo);
    void cmdEdit_Click(int index);
    ServingsSet fromGrids() const;

    int32_t m_date = 0;
    bool m_changed = false;
    bool m_loaded = false;
    std::unique_ptr<common::clsDBIO> m_db;
    std::unique_ptr<ServingsStore> m_store;
    std::vector<int32_t> m_members;
    platform::familyctl::ComFamily* ComFamily = nullptr;
    std::array<platform::flexgrid::FlexGrid*, 2> grdNin{};
    std::array<QPushButton*, 5> cmdEdit{};
};

}  // namespace recipebook::menutable
