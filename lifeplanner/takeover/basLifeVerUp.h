#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The take-over of an older version's life plans and the restore of older backups. Both build
// the new life folder beside the present one (kept as "SV" + its name) from the template, read
// work copies of the older files in its "Temp/" and convert every older record into
// "Life.mdb"; on any failure the life folder is put back as it was.
namespace lifeplanner::takeover::basLifeVerUp {

// The whole take-over; false after a failure (its message shown).
bool FncConvertOld(QString& oldFolder, const QString& version, int16_t picFlag);
// The restore of one unpacked backup item; false after a failure (its message shown).
bool FncRestoreBackup(QString& backupFolder, const QString& version, const QString& itemName,
                      int16_t picFlag);

// The kind of a backup item by its name (case-sensitive): 1 pictures, 3 "life4", 2 "life",
// 0 none.
int16_t FncBackupKind(const QString& itemName);
bool FncIsOldFile(const QString& fileName);

// The yearly repayment of an older housing loan, in 10,000 yen, before rounding.
float FncLoanYearly(double downPaymentYen, float rate, double price, int years);
// The list of yearly repayments: `years` × 12 entries, entries 2 on (index 1 on) holding the
// yearly amount rounded up at the first decimal; empty when price or years is 0.
void SubLoanYearly(double downPaymentYen, float rate, double price, int years,
                   std::vector<int32_t>& list);

}  // namespace lifeplanner::takeover::basLifeVerUp
