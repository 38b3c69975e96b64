#pragma once

#include <QString>
#include <cstdint>

#include "lifeplanner/data/LoanSetting.h"

namespace common {
class clsDBIO;
}

// The loans placed on a plan's sheet, one row of L_ローン返済表 each: the cell's plan, sheet
// row and person, the ages of its first and last calendar year, then every field of the
// LoanSetting in the table's column order. Rows are never updated: a changed loan is deleted
// and stored again.
namespace lifeplanner::basLifeLoan {

struct LoanKey
{
    int32_t KojinCd = 0;     // the plan
    int16_t GyouNo = 0;      // the sheet row; of a person only its parity (first or second row)
    int32_t SubKojinCd = 0;  // 0 on a family-goal row, else the person
};

// Inserts the loan's row; false when the insert fails.
bool FncLoanStore(common::clsDBIO& db, const LoanKey& key, int16_t age1, int16_t age2,
                  const LoanSetting& loan);
// The first stored loan of the key whose ages cover `age`: 1 found (every field of `loan` read
// from it, a missing value giving 0), 0 none (`loan` untouched), -1 the lookup failed.
int16_t FncLoanRead(common::clsDBIO& db, const LoanKey& key, int16_t age, LoanSetting& loan);
// Deletes the loan rows of the key whose ages cover `age`; false when the delete fails.
bool FncLoanDelete(common::clsDBIO& db, const LoanKey& key, int16_t age);

// The refusal of a loan none of whose years lies on the design sheet of years first to last.
QString FncLoanOffSheetMessage(int first, int last);

}  // namespace lifeplanner::basLifeLoan
