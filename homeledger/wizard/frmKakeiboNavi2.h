#pragma once

#include <array>

#include "homeledger/data/kakeibo.h"
#include "homeledger/wizard/NaviStep.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace homeledger {

class NaviImageButton;

// Page 2 of the new-ledger wizard: when the accounting year begins, which data year the data
// belong to, the month boundaries and the cash in the wallet. "次へ >" makes the yearly
// database the current one and writes its start information, the periods and the opening
// cash, then the year and period settings of the ledger. A write that fails is reported and
// the page stays with what was entered.
class frmKakeiboNavi2 : public KakeiboNaviStep
{
    Q_OBJECT

public:
    frmKakeiboNavi2();

    const std::array<KikanType, 13>& Kikan() const { return m_kikan; }

protected:
    void FormLoad() override;
    bool FncNext() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Input
    {
        int16_t year = 0;
        int16_t month = 0;
        int16_t day = 0;
        int16_t nendo = 0;
        int32_t zandaka = 0;
    };
    bool FncCheck(Input& in);
    void SubShowEndDate();
    void onYearEdited(const QString& text);
    void onYearLeft();
    void CmdKikanSetClick();
    bool FncWriteStart(const Input& in, int32_t startDate);

    QLineEdit* txtNen = nullptr;
    QComboBox* cboDate[2] = {};
    QLabel* lblNen = nullptr;
    QLabel* lblTuki = nullptr;
    QLabel* lblHi = nullptr;
    QComboBox* cboNendo = nullptr;
    QLineEdit* txtZandaka = nullptr;
    NaviImageButton* picCmdBase = nullptr;
    std::array<KikanType, 13> m_kikan{};  // entries 1-12
    QString m_prevNendo;
};

}  // namespace homeledger
