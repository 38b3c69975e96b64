#pragma once

#include <QPointer>
#include <array>
#include <cstdint>

#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/masters/MastersPrint.h"

class QComboBox;
class QLabel;
class QToolButton;
namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "資産表", the main window's sixth tab: the asset accounts' balances at the end of a chosen
// month and the stocks of the safe keeper's register, each with its total, printable on A4.
// A user who does not give the register's password sees no stock data.
class frmSisanList : public KakeiTabWindow
{
    Q_OBJECT

public:
    explicit frmSisanList(QWidget* parent = nullptr);
    ~frmSisanList() override;

    void FrmUnLoad(int16_t& pCancel) override;
    // Called back by the print dialog by name: draws the table; 1 when nothing was printed.
    Q_INVOKABLE int PRStart(int option);
    // What the print draws: the chosen month and both lists as shown.
    MastersPrint::SisanPrintData printData() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadWindow();
    void monthChosen(int index);
    void fillStocks();
    void printClicked();

    std::array<platform::flexgrid::FlexGrid*, 2> vsFlexArray1{};
    std::array<platform::flexgrid::FlexGrid*, 2> vsFlexArray2{};
    QComboBox* cmbTuki = nullptr;
    std::array<QToolButton*, 2> ssBtnMonth{};
    QLabel* lblKName = nullptr;
    std::array<QToolButton*, 3> imgToolIcon{};
    int m_year = 0;
    int m_month = 0;
    std::vector<MastersPrint::SisanLine> m_accounts;
    int32_t m_accountTotal = 0;
    std::vector<MastersPrint::SisanLine> m_stocks;
    int32_t m_stockTotal = 0;
    bool m_locked = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    QPointer<QWidget> m_prSelect;
};

}  // namespace homeledger
