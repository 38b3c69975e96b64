#pragma once

#include <QDialog>

#include "suiteutil/data/AddressDel.h"

namespace platform::flexgrid {
class FlexGrid;
}

namespace suiteutil {

// The address-book deletion window: every address book of the social book with its number of
// addresses, the current row marked "●"; "住所録削除実行" deletes the chosen book after a
// confirmation.
class frmAddressDel : public QDialog
{
    Q_OBJECT

public:
    explicit frmAddressDel(QWidget* parent = nullptr);
    platform::flexgrid::FlexGrid* grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void fill();
    void onDelete();

    platform::flexgrid::FlexGrid* m_grid = nullptr;
    AddressDel m_del;
    bool m_deleted = false;
    bool m_loaded = false;
};

}  // namespace suiteutil
