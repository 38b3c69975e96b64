#pragma once

#include <QString>
#include <cstdint>

// The import of one older CSV file (CP932) into a person's health database or the family
// calendar. The whole import is one transaction: a failure leaves the database as it was
// before, and a database that the failed import made is removed again. Messages are the
// caller's.
namespace dailylog::basDBCvtCsv {

// Picks the reader by the file name (letter case ignored; the folder is used as given). False
// for a name that is none of the nine, a folder that is not absolute, a file that cannot be
// read, and every failure of a reader.
bool FncCovCsvFile(const QString& folder, const QString& fileName, int32_t healthCode,
                   const QString& person);

}  // namespace dailylog::basDBCvtCsv
