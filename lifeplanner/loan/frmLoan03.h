#pragma once

#include <QDialog>
#include <array>

#include "lifeplanner/loan/LoanTable.h"

class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace lifeplanner {

class LoanOwner;

// The result of one loan simulation: the settings, the totals of principal and interest and
// up to three notes. 転記 hands the repayments by calendar year to the owner and closes;
// 印刷 prints the result on one A4 page through the planner's print dialog.
class frmLoan03 : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmLoan03");

    explicit frmLoan03(LoanOwner& owner, QWidget* parent = nullptr);

    const LoanResult& result() const { return m_result; }
    uint8_t lastButton() const { return m_lastButton; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc closes as the close box does, so that the owner is told; the dialog's own rejection
    // runs only inside that close.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void SubFillTable(const LoanTable& table);
    void cmdEdit_Click(int index);
    void SubPrint();

    LoanOwner& m_owner;
    LoanResult m_result;
    LoanTable m_table;  // what the window shows; the print draws the same texts
    uint8_t m_lastButton = 0;
    bool m_closed = false;

    platform::flexgrid::FlexGrid* grdLoan1 = nullptr;
    platform::flexgrid::FlexGrid* grdLoan2 = nullptr;
    std::array<QLabel*, 3> lbl{};
    std::array<QPushButton*, 3> cmdEdit{};
};

}  // namespace lifeplanner
