#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "recipebook/shell/RyoriChildWindow.h"

class QCloseEvent;

namespace common {
class clsDBIO;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook::cards {

// "料理集の名称変更": the names of the user's own collections in an editable grid, saved in
// one transaction by "登録". Edits not saved are never dropped without a question, whichever
// way the window is closed.
class frmS001 : public RyoriChildWindow
{
    Q_OBJECT

public:
    explicit frmS001(QWidget* owner = nullptr);
    ~frmS001() override;

    // Closes unless the user keeps unsaved names; cancel 1 when the window stays.
    void SubFrmUnload(int16_t& cancel);
    void cmdEditClick(int index);
    bool changed() const { return m_changed; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    bool askDrop();

    std::unique_ptr<common::clsDBIO> m_set;
    bool m_loaded = false;
    bool m_changed = false;
    bool m_asked = false;
    platform::flexgrid::FlexGrid* grdRyNm = nullptr;
};

}  // namespace recipebook::cards
