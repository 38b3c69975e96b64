#pragma once

#include <QString>
#include <cstdint>

namespace homeledger {

// What the card-style entry dialog asks of the passbook that opened it. The cash book offers
// none of it; a window that does implements this beside being a QWidget.
class SuitouDialogOwner
{
public:
    virtual ~SuitouDialogOwner() = default;
    // The account on the other side of the transfer in the current row.
    virtual int16_t ProGetFurikaeKouza() const = 0;
    // The passbook's working date, yyyymmdd.
    virtual int32_t KouzaWorkDate() const = 0;
    // Checks a card's payment item: true when it is refused (the passbook has told the user
    // why); otherwise the card, its withdrawal account and the withdrawal date are filled.
    virtual bool FncCreditChk(int32_t& pCode0, int32_t& pCode1, int32_t& pCode2,
                              const QString& hmkNm, int16_t& creditCd, int16_t& kouzaCd,
                              int32_t& hikiDate) = 0;
};

}  // namespace homeledger
