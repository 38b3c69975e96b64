/*
 * Turns the yearly file names of a ledger folder into a sorted list of distinct data years.
 */
#include "homeledger/setup/basNendoFile.h"

#include <algorithm>

#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger::basNendoFile {

int16_t FncYearOfDigits(const QString& twoDigits) { return basFileIO::FncYearOfDigits(twoDigits); }

QStringList FncYearList(const QString& folder)
{
    QStringList names;
    int16_t count = 0;
    kakeibo::SubGetNendoList(QStringLiteral("kakei"), names, count, folder);
    QStringList years;
    for (const QString& text : names) {
        const int16_t year = FncYearOfDigits(text.right(2));
        // A name that does not end in two digits gives 0 and is dropped.
        if (year != 0 && !years.contains(QString::number(year))) years << QString::number(year);
    }
    // Text order equals number order here, as the years have four digits.
    std::sort(years.begin(), years.end());
    return years;
}

}  // namespace homeledger::basNendoFile
