#pragma once

#include <QDate>
#include <QDialog>
#include <QList>

#include "dailylog/calendar/basYotei.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

// "予定一覧": the family calendar's memos marked for the schedule list within a chosen period.
// A click in the "確認済" column ticks a row; when the window closes the ticked memos leave
// the list (a write that fails is reported).
namespace dailylog {

class frmYotei : public QDialog
{
    Q_OBJECT

public:
    explicit frmYotei(QWidget* parent = nullptr);
    ~frmYotei() override;
    void SubSetKikan(int index);
    int rowCount() const { return int(m_rows.size()); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubFillList();
    void gridClicked();

    QComboBox* cboKikan = nullptr;
    platform::flexgrid::FlexGrid* grdYotei = nullptr;
    QLabel* lblKensu = nullptr;
    QPushButton* cmdClose = nullptr;
    QList<basYotei::YoteiRow> m_rows;
    QList<bool> m_confirmed;
    QDate m_today;
    bool m_closed = false;
};

}  // namespace dailylog
