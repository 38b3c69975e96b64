#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "recipebook/shell/RyoriChildWindow.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace common {
class clsDBIO;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook::menutable {

class GaisyokuStore;

// "外食リスト": the dishes the household eats out, by kind, each with five values of one
// serving. In the normal mode a click on a dish reports it (ListClick); in the editing mode
// ("項目編集") dishes are added, replaced and deleted in "Shoku2.mdb". While editing, the window
// cannot be closed by its close box or "閉じる"; its owner's SubFrmUnload still closes it.
class frmS004 : public RyoriChildWindow
{
    Q_OBJECT

public:
    explicit frmS004(QWidget* owner = nullptr);
    ~frmS004() override;

    void SubFrmUnload();
    bool editing() const { return m_editMode != 0; }

Q_SIGNALS:
    // The selected kind, the dish's number (0 for a line without a dish) and its name.
    void ListClick(uint8_t kind, int32_t number, const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubBunruiSet();
    void fillList();
    void onListClick();
    void setEditMode(bool on);
    void cmdSEdit_Click(int index);
    uint8_t selectedKind() const;

    std::unique_ptr<common::clsDBIO> m_db;
    std::unique_ptr<GaisyokuStore> m_store;
    int m_editMode = 0;
    uint8_t m_curKubun = 0;
    int32_t m_curNo = 0;
    bool m_forced = false;

    QComboBox* cboBunrui = nullptr;
    platform::flexgrid::FlexGrid* grdList = nullptr;
    platform::flexgrid::FlexGrid* grdSeibun = nullptr;
    QGroupBox* fraEdit = nullptr;
    QLineEdit* txtName = nullptr;
    std::array<QPushButton*, 4> cmdEdit{};
    std::array<QPushButton*, 3> cmdSEdit{};
};

}  // namespace recipebook::menutable
