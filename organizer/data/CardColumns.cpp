#include "organizer/data/CardColumns.h"

namespace organizer::cardcolumns {

int32_t joinDate(int16_t year, int16_t month, int16_t day)
{
    if (year == 0 && month == 0 && day == 0) return 0;
    return int32_t(year) * 10000 + int32_t(month) * 100 + int32_t(day);
}

void splitDate(int64_t value, int16_t& year, int16_t& month, int16_t& day)
{
    if (value == 0) {
        year = month = day = 0;
        return;
    }
    year = int16_t(value / 10000);
    month = int16_t(value / 100 % 100);
    day = int16_t(value % 100);
}

bool remove(common::clsDBIO* db, const QString& table, const QString& condition)
{
    return db && db->DbDelete(table, condition);
}

}  // namespace organizer::cardcolumns
