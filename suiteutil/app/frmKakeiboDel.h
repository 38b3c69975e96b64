#pragma once

#include <QDialog>

#include "suiteutil/data/KakeiboDel.h"

namespace platform::flexgrid {
class FlexGrid;
}

namespace suiteutil {

// The ledger deletion window: every ledger with the fiscal years that hold entries, the
// current row marked "●"; "家計簿削除実行" deletes the chosen ledger after a confirmation and,
// for a protected ledger, its password.
class frmKakeiboDel : public QDialog
{
    Q_OBJECT

public:
    explicit frmKakeiboDel(QWidget* parent = nullptr);
    platform::flexgrid::FlexGrid* grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void fill();
    void markRow(int oldRow, int newRow);
    void onDelete();

    platform::flexgrid::FlexGrid* m_grid = nullptr;
    KakeiboDel m_del;
    bool m_deleted = false;
    bool m_loaded = false;
};

}  // namespace suiteutil
