#pragma once

#include <cstdint>
#include <vector>

#include "homeledger/data/basIOJidou.h"

// When an automatic entry falls due inside an accounting year, and on which day it is posted.
// The one rule for posting the rows, for deleting them and for carrying entries into a new year.
namespace homeledger::JidouSchedule {

struct Occurrence
{
    int32_t due = 0;     // yyyymmdd, the day of the month clamped to the month's length
    int32_t posted = 0;  // yyyymmdd, moved to a bank business day where the entry needs one
    uint8_t SyuruiFlg = 1;
};

// The first due date on or after yearStart (yyyymmdd): the start month of that year, or of
// the following month or year when it lies before the start; 0 for a start month outside
// 1..12 or an invalid year start.
int32_t FncFirstDue(int16_t startMonth, int16_t day, int32_t yearStart);
// The posting day of a due date: account movements and income or expense through an account
// go to a bank business day (forward, an income through an account backward); cash keeps it.
int32_t FncPostedDate(int32_t due, uint8_t hmkType, int16_t bankCd);
// Every occurrence of the entry in the year from yearStart (one year long).
std::vector<Occurrence> FncOccurrences(const JidouRecord& entry, int32_t yearStart);
// The posting day of the first occurrence with the given type and account: the first day of
// the entry's rows in that year; 0 when the entry has no valid start month.
int32_t FncStartDate(const JidouRecord& entry, uint8_t hmkType, int16_t bankCd, int32_t yearStart);

}  // namespace homeledger::JidouSchedule
