#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <memory>

#include "common/cards/frmPrint.h"
#include "dailylog/calendar/basYotei.h"

namespace common {
class clsPrint;
}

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

class frmYotei : public QDialog, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmYotei(QWidget* parent = nullptr);
    ~frmYotei() override;
    void SubSetKikan(int index);
    int rowCount() const { return int(m_rows.size()); }
    // Draws the listed rows on A4 through the print dialog's target: two blocks of 31 rows a
    // page. False when nothing was listed or the user cancelled.
    bool FncPrStart(int16_t pShoriNo) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubFillList();
    void gridClicked();
    void cmdPrintClick();
    void SubPrintHead();
    bool FncPrintYotei();

    QComboBox* cboKikan = nullptr;
    platform::flexgrid::FlexGrid* grdYotei = nullptr;
    QLabel* lblKensu = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
    std::unique_ptr<common::clsPrint> m_print;
    QDate m_first, m_last;
    QList<basYotei::YoteiRow> m_rows;
    QList<bool> m_confirmed;
    QDate m_today;
    bool m_closed = false;
};

}  // namespace dailylog
