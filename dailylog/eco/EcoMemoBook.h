#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "dailylog/data/NikkaRecords.h"

// The work of the two memo windows without widgets: the weekly memo pattern (five weeks by
// seven weekdays of memo codes, in the state's EcoMemoGrid), the list of reusable memo texts,
// and writing a pattern into the day memos of one or twelve months.
//
// Every write that changes several rows (the pattern with the months it fills, a deleted text
// with the pattern cells naming it) runs in one transaction and is false when anything failed;
// then nothing of it is kept.
namespace dailylog::eco {

// Texts of the pattern cells by [week 1-5][weekday 1-7].
using PatternTexts = std::array<std::array<QString, 8>, 6>;

class EcoMemoBook
{
public:
    // Day d's memo at index d − 1 of a month of `days` days whose 1st falls on `first` (0 Sunday
    // to 6 Saturday): the n-th occurrence of a weekday takes pattern row n.
    static std::array<QString, 32> SubMakeDayMemo(const PatternTexts& cells, int days, int first);

    // Loads the pattern into EcoMemoGrid (a cell without a row reads 0); false when a read
    // failed.
    static bool FncLoadPattern();
    // The text of a memo code; empty when no text has that code (or code 0).
    static QString FncMemoText(int32_t code);
    // Replaces the stored pattern with EcoMemoGrid and writes the day memos of `months` months
    // from (year, month): per day an existing row gets the memo (an empty one clears it), a day
    // without a row gets a new row only for a non-empty memo. months 0 saves the pattern alone.
    static bool FncSaveAndFill(const PatternTexts& cells, int16_t year, int16_t month, int months);

    // The memo list in code order.
    static bool FncLoadList(QList<MemoListRecord>& list);
    // Stores the text (trimmed) under the next free code; the code, or 0 when nothing was
    // stored (an empty text or a failed write).
    static int32_t FncAddMemo(const QString& text);
    static bool FncReplaceMemo(int32_t code, const QString& text);
    // Removes the text and empties every pattern cell that names it.
    static bool FncDeleteMemo(int32_t code);
};

}  // namespace dailylog::eco
