#pragma once

#include <QString>
#include <cstdint>

// The crash marker's start check and end backup of the household-accounts folder and its
// ledger folders, and the cash-book CSV export job.
namespace homeledger::basBackup {

inline const QString kAppKey = QStringLiteral("Kakeibo");

bool FncBackupStart();
// Sets the crash marker without the check (a later start of the same process).
void SubMarkRunning();
bool SubBackupEnd();

// Writes every cash-book row of the ledger's data year to folder + fileName (CP932, CRLF).
// The folder must be absolute and the file name a plain name; the year a number. False, and
// no file, when anything is wrong or a database does not open; an older file of that name is
// replaced only by a complete new one.
bool FncSuitouCsvOut(int16_t kakeiCd, const QString& year, const QString& folder,
                     const QString& fileName);
// Blanks around removed, then every CR+LF pair, tab, double quote and comma.
QString FncCsvText(const QString& text);

// One exported row.
struct CsvRecord
{
    int32_t SuitouDate = 0;
    QString HimokuNm;
    int32_t Price = 0;
    QString KouzaNm;   // the account's name when the row has an account and no card
    QString CreditNm;  // the card's name when the row has a card
    int32_t HmkBunryo = 0;
    QString HmkTaniNm;
    QString PackNm;
    int32_t PackBunryo = 0;
    QString SMemo;
};
// The current row of the cash-book table module with its names.
void SubCsvRecord(CsvRecord& row);

}  // namespace homeledger::basBackup
