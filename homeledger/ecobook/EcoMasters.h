#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/ecobook/KankyoDay.h"

// The work of the environmental book's master editors without their widgets: packaging kinds
// (容器包装), recycling kinds (リサイクル種類) and the environmental items with the bag
// weights and factors (環境費目). Every write is one transaction on DbKakeiset; names stay
// unique; a new code is the largest stored code plus one and never beyond 32767. A new
// packaging kind also never takes a code that any item, cash-book row or garbage record of any
// year still names.
namespace homeledger::eco {

enum class MasterResult {
    Ok,
    Duplicate,  // another row has the name
    Gone,       // the row to change or delete is no longer there
    CodeFull,   // the next code would not fit the 16-bit column
    Failed,     // a statement (or the duplicate or code query) failed; nothing was written
    InUse,      // an item, a cash-book row or a garbage record of some year names the kind
};

struct RecycleKind
{
    int16_t code = 0;
    QString name;
};

// One 環境費目 record as the settings window edits it.
struct KankyoHmkRec
{
    int16_t code = 0;  // 0: not stored yet
    QString name;
    QString unit;
    float co2 = 0;
    float n2 = 0;
    int32_t hmkSeqCd = 0;
    float weight = 0;   // kg, bag records only
    int16_t state = 0;  // 3 deleted
};

class EcoMasters
{
public:
    // Packaging kinds.
    static bool readPack(int16_t code, PackKind& out);
    // A new kind: code gets the new code. Duplicate when the name exists.
    static MasterResult addPack(PackKind& kind);
    // Changes name, unit, recycling kind and CO2 factor of the kind; N2Keisu and DispNo stay.
    static MasterResult changePack(const PackKind& kind);
    // Refused (InUse) while an item, a cash-book row or a garbage record of any year names the
    // kind: its history would count under no kind, or under a later one.
    static MasterResult deletePack(int16_t code);

    // Recycling kinds, in table order.
    static std::vector<RecycleKind> recycleKinds();
    static MasterResult addRecycle(RecycleKind& kind);
    static MasterResult renameRecycle(const RecycleKind& kind);
    // Deletes the one row of that code.
    static MasterResult deleteRecycle(int16_t code);

    // Environmental settings: the bag records of codes 1-3 (index 0-2) and the items of data
    // type 2 in table order.
    static void loadSettings(std::array<KankyoHmkRec, 3>& bags, std::vector<KankyoHmkRec>& items);
    // Writes the bags, updates stored items, deletes deleted ones by code and inserts new
    // ones that have a name and an item, all in one transaction.
    static MasterResult saveSettings(const std::array<KankyoHmkRec, 3>& bags,
                                     const std::vector<KankyoHmkRec>& items);
    // The name of an expense item; "******" and fourteen blanks when there is none.
    static QString himokuName(int32_t hmkSeqCd);
};

}  // namespace homeledger::eco
