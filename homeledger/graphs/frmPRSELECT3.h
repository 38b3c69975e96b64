#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/graphs/PrintStartDialog.h"
#include "homeledger/graphs/SyukeiGraphWindows.h"

namespace homeledger {

// The print dialog of the totals window: it draws the pages itself from the tables handed
// over before it is shown. Printout codes (opt1): 0 totals by item and/or account balances,
// 2 card use list, 3 free totals, 4 yearly trend table (A4 landscape), 5 card withdrawal
// list. While it draws, neither 閉じる nor the close box closes it.
class frmPRSELECT3 : public PrintStartDialog, public SyukeiPrintStart
{
    Q_OBJECT

public:
    explicit frmPRSELECT3(QWidget* parent = nullptr);

    void setOpt1(int16_t code) override { m_code = code; }
    // 1 prints the totals by item with the budget columns.
    void setProCompFlg(int16_t flag) override { m_compFlg = flag; }
    // Account balances or card amounts, from index 0; every element is kept.
    void SetTbl(const std::vector<int32_t>& table) override { m_amounts = table; }
    // Free totals, from index 1.
    void SetFreeTbl(const std::vector<int32_t>& table) override;
    void SubSetYosanTbl(const std::vector<int32_t>& in, const std::vector<int32_t>& out,
                        const std::vector<int32_t>& kouza) override;
    void SetForm(QWidget* owner) override { m_owner = owner; }
    // Keeps a display order handed over by the totals window in one of two places (0 or 1;
    // any other place is ignored). The printouts don't read it.
    void SubSetDispIndex(int16_t pOpt, const std::vector<int32_t>& pData)
    {
        if (pOpt == 0 || pOpt == 1) m_dispIndex[std::size_t(pOpt)] = pData;
    }
    const std::vector<int32_t>& dispIndex(int16_t place) const
    {
        return m_dispIndex[std::size_t(place)];
    }

    QString periodText() const { return m_period; }
    int16_t itemLevel() const { return m_level; }

protected:
    void onLoad() override;
    void onPrintClicked(bool preview) override;
    void onCloseClicked() override;
    void onUnload() override;

private:
    QCheckBox* chkSyuusi = nullptr;
    QGroupBox* fra = nullptr;
    std::array<QRadioButton*, 3> Opt{};
    QCheckBox* chkKouza = nullptr;

    int16_t m_code = 0;
    int16_t m_compFlg = 0;
    int16_t m_level = 1;
    std::vector<int32_t> m_amounts;
    std::vector<int32_t> m_yosanIn, m_yosanOut, m_yosanKouza;
    std::array<std::vector<int32_t>, 2> m_dispIndex;
    QString m_period;
    QWidget* m_owner = nullptr;
};

}  // namespace homeledger
