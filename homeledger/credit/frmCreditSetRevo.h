#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace homeledger {

// "クレジットカード支払い詳細設定": the bonus months and the revolving terms of one card. It
// reads the terms from the card buffer kakei().CreditRec when it is shown and, on OK, writes
// the edited terms back there and raises CmdOk; the register takes them into the card it
// edits. It never touches the database. Cancel and the close box write nothing.
class frmCreditSetRevo : public QDialog
{
    Q_OBJECT

public:
    explicit frmCreditSetRevo(QWidget* parent = nullptr);

    void setCCode(int16_t code) { m_code = code; }
    // Empties every field and chooses 定額.
    void DataClear();

Q_SIGNALS:
    void CmdOk();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showTerms();
    void onOk();
    void rateEdited(QLineEdit* box);
    void paymentClicked(int index);

    QComboBox* cboTuki[2] = {};
    QCheckBox* chkRevo = nullptr;
    QGroupBox* fraRevo = nullptr;
    QLineEdit* txtLimit = nullptr;
    QLineEdit* txtRate = nullptr;
    QCheckBox* chkCharg1 = nullptr;
    QCheckBox* chkCharg2 = nullptr;
    QRadioButton* optPayment[2] = {};
    QGroupBox* fra2 = nullptr;
    QGroupBox* fra3 = nullptr;
    std::array<QLineEdit*, 5> Text4{};
    std::array<QLineEdit*, 5> Text5{};
    QLineEdit* txtTeiritu = nullptr;
    QLineEdit* txtMinimum = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;
    int16_t m_code = 0;
};

}  // namespace homeledger
