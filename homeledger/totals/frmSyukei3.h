#pragma once

#include "homeledger/totals/frmSyukei2.h"

namespace homeledger {

// "内訳２集計": the period total of one sub-item split over its second-level items (entry 1 the
// sub-item itself), opened from a row of frmSyukei2, which stays disabled meanwhile.
class frmSyukei3 : public frmSyukei2
{
    Q_OBJECT

public:
    explicit frmSyukei3(QWidget* parent = nullptr);

    void setUchiwakeCode1(int16_t index) { m_code1 = index; }
    void setUchiwakeCode2(int16_t index) { m_code2 = index; }
    void setOutSum2(int32_t v) { m_outSum2 = v; }
};

}  // namespace homeledger
