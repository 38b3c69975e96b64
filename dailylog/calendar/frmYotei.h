#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

#include "common/cards/frmPrint.h"
#include "dailylog/calendar/basYotei.h"

namespace common {
class clsPrint;
}

class QComboBox;
class QLabel;
class QPixmap;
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
    // The period chosen in the period dialog as day numbers (days from 1899-12-30); both 0
    // when the dialog was cancelled, which returns the list to the period listed before.
    void SubSetYoteiKikan(int32_t pKikan1, int32_t pKikan2);
    int rowCount() const { return int(m_rows.size()); }
    // Draws the listed rows on A4 through the print dialog's target: two blocks of 31 rows a
    // page. False when nothing was listed or the user cancelled.
    bool FncPrStart(int16_t pShoriNo) override;

    // The tick of a confirmed row.
    static QPixmap FncOkPicture();
    // Escape closes the list as "閉じる" does, so the ticks and the period are kept.
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SubFillList();
    void gridClicked();
    void cmdPrintClick();
    void SubPrintHead();
    bool FncPrintYotei();

    QComboBox* cboKikan = nullptr;
    platform::flexgrid::FlexGrid* grdYotei = nullptr;
    QLabel* lblKensu = nullptr;
    QLabel* lblKikan = nullptr;
    int32_t mKikan1 = 0;
    int32_t mKikan2 = 0;
    int mKikanIdx = -1;
    bool mLoading = false;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
    std::unique_ptr<common::clsPrint> m_print;
    QDate m_first, m_last;
    QList<basYotei::YoteiRow> m_rows;
    QList<bool> m_confirmed;
    QDate m_today;
    bool m_closed = false;
    bool m_placed = false;
};

}  // namespace dailylog
