#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The panel's memos in table t_memo of the panel database: one row per memo slot, read in
// display order. Each write runs in one transaction, so a failed one leaves the row as it was.
namespace infopanel {

struct MemoRecord
{
    int32_t id = 0;
    QDate date;
    QString text;
    QString tooltip;
    bool hasdate = false;
    int32_t color = 0;
    int32_t disporder = 0;
};

namespace MemoStore {

// Reads the first slots.size() rows by display order into the slots; slots without a row get a
// new one (no date, colour 0, display order = the slot's index). False when the table cannot be
// read or a row cannot be added.
bool load_all_memos(common::clsDBIO& db, std::vector<MemoRecord>& slots);
// Writes slot i to its row (a new row when its row is gone): the date only while the memo has
// one, the text cut to 200 bytes without trailing blanks, display order i.
bool save_memo(common::clsDBIO& db, std::vector<MemoRecord>& slots, int i);
// Writes slots first and then second as one change: both rows or neither. On failure the slots
// are as before the call.
bool save_memos(common::clsDBIO& db, std::vector<MemoRecord>& slots, int first, int second);

}  // namespace MemoStore
}  // namespace infopanel
