#pragma once

#include <QDialog>
#include <array>

#include "lifeplanner/loan/LoanInput.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lifeplanner {

class LoanOwner;

// "ローンシミュレーション": the settings of one loan for a life event of the design sheet. It
// reads the owner's LoanSetting when it opens, writes it on 計算 and closes; every refusal
// shows its message and keeps what was typed.
class frmLoan02 : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmLoan02");

    explicit frmLoan02(LoanOwner& owner, QWidget* parent = nullptr);

    int16_t resultCode() const { return m_resultCode; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc closes as the close box does, so that the owner is told; the dialog's own rejection
    // runs only inside that close.
    void reject() override;

private:
    void Form_Load();
    void SubFill();
    void SubShowBorrowed();
    void cmdKeisan_Click();
    LoanInputTexts texts() const;

    LoanOwner& m_owner;
    int16_t m_resultCode = 0;
    bool m_loaded = false;
    bool m_closed = false;

    QLabel* imgSeal = nullptr;
    QLabel* lblSeal = nullptr;
    QLineEdit* txtYear = nullptr;
    QComboBox* cboMonth = nullptr;
    QLineEdit* txtKounyuKingaku = nullptr;
    QLineEdit* txtAtamakin = nullptr;
    QLabel* lblKingaku = nullptr;
    QLabel* lblKikan = nullptr;
    QLabel* lblKikanUnit = nullptr;
    QLineEdit* txtKikan = nullptr;
    QLineEdit* txtBonusMoney = nullptr;
    std::array<QComboBox*, 2> cboBonusMonth{};
    QLabel* lblRate1 = nullptr;
    std::array<QLineEdit*, 2> txtRate{};
    QLabel* lblRate2 = nullptr;
    QLabel* lblRate2Unit = nullptr;
    std::array<QRadioButton*, 2> optHow{};
};

}  // namespace lifeplanner
