#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The import of an older version's CSV backup files: "ADD.CSV" and "ADD3.CSV" (address cards
// with their family groups) into one book, "OTU.CSV" (gifts of both kinds) into both gift
// databases. The new databases are built beside the live ones and swapped in when the whole
// file was read: a failure anywhere leaves every database, and any set-aside ".old" file of
// an earlier run, as it was. Blank lines are skipped.
namespace socialbook::takeover::basDBCvtCsv {

// addressCd below 1 is refused. A book that is not listed yet gets the row "住所録" + number
// (active only for book 1) with the import, not before.
bool FncCsvAddressImport(const QString& folder, const QString& name, int32_t addressCd);
bool FncCsvGiftImport(const QString& folder, const QString& name);

// One line's fields into the records: layout 2 ("ADD.CSV") and 3 ("ADD3.CSV") clear the card
// and fill it (memo into memo); layout 4 fills the family member in hand. A birth, family
// flag or event field that is not a whole number throws CsvFieldError.
void SubCsvToAddressCard(const QStringList& fields, int16_t layout, int32_t number, QString& memo);
// Gift fields into the gift in hand (prices must be whole numbers).
void SubCsvToGiftRec(const QStringList& fields, int32_t number, QString& memo);

// The calendar's composition of a date typed with a two-digit year (0-29 → 2000s, 30-99 →
// 1900s) and rolling over; a date with a 0 part is kept as it stands (yyyymmdd).
int32_t FncCsvDate(int y, int m, int d);

}  // namespace socialbook::takeover::basDBCvtCsv
