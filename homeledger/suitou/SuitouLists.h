#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIOHimoku.h"
#include "homeledger/suitou/SuitouTypes.h"

// What the books' list editor offers and registers, without a widget: the entries of a column
// (items found by their name or reading, accounts, cards, units, packaging kinds, remark
// phrases) and the new items, units and remarks typed into it. Each book's window owns one,
// shows its entries in the list editor and asks the user; this object only reads and writes
// the ledger's master tables.
namespace homeledger {

// One entry of the list editor: its text and its code (account, card or packaging code; -1
// for the entry that registers a new one).
struct SuitouListEntry
{
    QString Name;
    int32_t Code = 0;
};

class SuitouLists
{
public:
    // The entry that registers a new unit, remark, account, card or packaging kind.
    static inline const QString kAdd = QStringLiteral("<<追加>>");

    // Reads the entries of a column whose names begin with the typed text (every entry when it
    // is blank). For 費目 the entries are the item search's hits (Hits keeps them, nothing is
    // read for a blank text), the transfers between accounts among them: the cash book refuses
    // those when one is entered, telling where it belongs; for the account column kind
    // picks 0 ordinary accounts, 1 asset accounts, 2 open cards, 3 every open account of any kind.
    // Every column but 費目 ends with kAdd. A table that cannot be read gives no entries of its
    // own.
    void SubLoad(SuitouCol what, int16_t kind, const QString& typed);
    void SubClear();

    std::vector<SuitouListEntry> Entries;
    std::vector<HimokuHit> Hits;

    // The entry of that name (not kAdd), or null.
    const SuitouListEntry* FncFind(const QString& name) const;
    // The item hit whose trimmed name is the text, the last one when several; null when none.
    const HimokuHit* FncHit(const QString& name) const;

    // --- Registration -------------------------------------------------------------------
    // What a registration did: Added; Skipped when there was nothing to register (a blank
    // name, no open ledger, no free code); Failed when the statement failed.
    enum class AddResult { Added, Skipped, Failed };
    // A new top-level item of the kind (0 income, 1 expense) with its name (cut to 20 bytes)
    // and reading (kept in full-width hiragana), listed last; the item tables are read again.
    static AddResult FncItemAdd(const QString& name, const QString& reading, uint8_t kind);
    // A new unit (cut to 10 bytes) listed last.
    static AddResult FncUnitAdd(const QString& name);
    // A remark phrase kept for later rows (cut to 60 bytes); its code, below 1 when it could
    // not be stored.
    static int16_t FncBikouAdd(const QString& text);
};

}  // namespace homeledger
