#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The yearly databases of a ledger folder, "kakei" + two digits + ".mdb". Data years run from
// 1990 to 2089, so the two digits 90-99 name 1990-1999 and 00-89 name 2000-2089 wherever a
// year is read back from a file name (kakei85.mdb is 2085).
namespace homeledger::basNendoFile {

// The data year of two digits; 0 for anything that is not two digits.
int16_t FncYearOfDigits(const QString& twoDigits);
// The data years of the folder's yearly databases, ascending, as four-digit texts.
QStringList FncYearList(const QString& folder);

}  // namespace homeledger::basNendoFile
