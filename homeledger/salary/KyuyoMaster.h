#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIOKyuyo.h"

// The work of the definition windows without their widgets: the items of a definition being
// set up, saving a definition, renaming a kind, the definition row the set-up wizard writes,
// deleting a definition, the posted check over every year of the ledger, and the rows of the
// yearly list.
namespace homeledger::salary {

// The items of a definition being set up, shared by the settings window and the set-up
// wizard: per kind 1-5 and section (0 income, 1 deduction, 2 deposit) a list numbered from 1
// (entry 0 unused). Entries are never removed while a window shows them: a deleted one has
// EditFlg 3, an empty one (a clicked row never filled) HmkSeqCd 0.
struct KyuyoHimokuTbl
{
    std::array<std::array<std::vector<KyuyoHimokuRecord>, 3>, 6> lists;

    KyuyoHimokuTbl();
    std::vector<KyuyoHimokuRecord>& list(int16_t kind, int section)
    {
        return lists[size_t(kind)][size_t(section)];
    }
    int16_t count(int16_t kind, int section) const
    {
        return int16_t(lists[size_t(kind)][size_t(section)].size() - 1);
    }
    // Every list emptied.
    void clear();
    // Every list of the definition read from 給与明細費目 with the items' or accounts' names.
    void load(int16_t kyuyoCd);
};

// One pay date of the yearly list with its totals.
struct KyuyoListRow
{
    int32_t net = 0, income = 0, expense = 0, deposits = 0;
    int32_t date = 0;  // yyyymmdd
    bool posted = false;
};

enum class MasterResult {
    Ok,
    SameName,  // another definition has the name
    Failed,    // a database step failed; nothing was changed
};

class KyuyoMaster
{
public:
    // Saves the definition in one transaction on the settings database: its 給与明細 row, its
    // two income items of 費目 (created, or renamed from oldName), and the items of every kind
    // (numbered items keep their number, new ones are numbered above the kind's largest).
    // On a failure nothing is changed; the table is left as it was.
    static bool saveDefinition(int16_t kyuyoCd, const QString& name, int16_t bankCd,
                               const QString& oldName, const KyuyoHimokuTbl& table);
    // Writes the name of a kind into 給与明細種類 (inserted when missing); false on a failure.
    static bool renameKind(int16_t kyuyoCd, int16_t kind, const QString& name);
    // The row the set-up wizard's first page writes: a new one when kyuyoCd is 0 (kyuyoCd then
    // gets its code), else the existing row updated. SameName shows nothing and uses no code.
    static MasterResult writeDefinition(int16_t& kyuyoCd, const QString& name, int16_t bankCd);
    // Deletes the definition's rows of 給与明細, 給与明細種類 and 給与明細費目 and its two income
    // items of 費目, all in one transaction; false (nothing deleted) on a failure.
    static bool deleteDefinition(int16_t kyuyoCd, const QString& name);
    // Whether a year of the ledger holds a cash-book row posted from the definition. The years
    // other than the open one are read through read-only connections of their own; the open
    // year's connection and the data year never change. A year that does not open gives
    // Unreadable: its rows cannot be ruled out, so nothing may be deleted.
    enum class Posted { No, Yes, Unreadable };
    static Posted postedInAnyYear(int16_t kyuyoCd);
    // The pay dates of a type of a definition in the open year, in date order, with the totals
    // of the items their kind has now.
    static std::vector<KyuyoListRow> listRows(uint8_t type, int16_t kyuyoCd);
};

}  // namespace homeledger::salary
