/*
 * Loads the choices for a book's list cells, finds a chosen name among them, and stores new items,
 * units and remarks. SubLoad replaces Entries and Hits together, and the two finders search what
 * it left there, so their pointers hold only until the next load or clear. The add functions work
 * on the database and the shared kakei() records and leave the loaded lists as they are; a list
 * has to be loaded again to offer the new entry.
 */
#include "homeledger/suitou/SuitouLists.h"

#include <algorithm>

#include "common/text/basMoji.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "platform/text/Cp932.h"

namespace homeledger {

using common::basMoji::FncCutByte;

void SuitouLists::SubClear()
{
    Entries.clear();
    Hits.clear();
}

void SuitouLists::SubLoad(SuitouCol what, int16_t kind, const QString& typed)
{
    SubClear();
    const QString t = typed.trimmed();
    // Keeps the names that begin with the typed text; an empty text keeps them all.
    auto add = [&](const QString& name, int32_t code) {
        if (!t.isEmpty() && !name.startsWith(t)) return;
        Entries.push_back({name, code});
    };
    switch (what) {
        case SuitouCol::Himoku:
            // Items are searched for instead of filtered by add, so an empty text offers none.
            // Their entries carry code 0; the full record stays in Hits, where FncHit finds it by
            // name.
            if (!t.isEmpty()) {
                Hits = basIOHimoku::FncHimokuSearch(t, true);
                for (const HimokuHit& h : Hits) Entries.push_back({h.HmkNm.trimmed(), 0});
            }
            break;
        case SuitouCol::Kouza:
            if (kind == 2) {
                // A cancelled card is kept for the rows it paid, never offered for new ones.
                for (const CreditListRec& c : kakei().CreditTbl)
                    if (c.CancelFlg == 0) add(c.CreditNm.trimmed(), c.CreditCd);
            } else {
                std::vector<KouzaListRec> list;
                int16_t n = 0;
                kakeibo::SubGetKouzaList(list, n, 0);
                // Kind 3 offers the ordinary and the asset accounts; a FeliCa card's account
                // takes its rows from the card.
                for (const KouzaListRec& k : list)
                    if ((kind == 3 ? k.BankType <= 1 : k.BankType == kind) && k.CancelFlg == 0)
                        add(k.BankNm.trimmed(), k.BankCd);
            }
            break;
        case SuitouCol::Tani:
            for (const QString& name : basIOTani::FncTaniNames()) add(name, 0);
            break;
        case SuitouCol::Pack:
            // The entry's text joins the pack and its unit, such as "箱(個)", and that joined text
            // is both what the typed prefix is compared with and what FncFind needs.
            for (const PackRecord& p : basIOPack::FncPackList())
                add(p.PackNm + (p.PackTaniNm.isEmpty() ? QString() : "(" + p.PackTaniNm + ")"),
                    p.PackCd);
            break;
        case SuitouCol::Bikou:
            for (const QString& text : basIOBikou::FncBikouTexts()) add(text, 0);
            break;
        default:
            break;
    }
    // The add entry goes in last and bypasses the filter, so it is offered even when nothing
    // matches. Its code -1 tells it from real entries.
    if (what != SuitouCol::Himoku) Entries.push_back({kAdd, -1});
}

const SuitouListEntry* SuitouLists::FncFind(const QString& name) const
{
    for (const SuitouListEntry& e : Entries)
        if (e.Code != -1 && e.Name == name) return &e;
    return nullptr;
}

const HimokuHit* SuitouLists::FncHit(const QString& name) const
{
    const HimokuHit* hit = nullptr;
    // The loop does not stop at a match: among hits of the same name the last one is returned.
    // Names are trimmed here because SubLoad trimmed them for Entries.
    for (const HimokuHit& h : Hits)
        if (h.HmkNm.trimmed() == name) hit = &h;
    return hit;
}

SuitouLists::AddResult SuitouLists::FncItemAdd(const QString& name, const QString& reading,
                                               uint8_t kind)
{
    // The name is trimmed and cut before the empty check, so a name of blanks is skipped without
    // using a new code.
    const QString n = FncCutByte(name.trimmed(), 20);
    if (n.isEmpty() || !kakei().DbKakeiset) return AddResult::Skipped;
    const int32_t code = basIOHimoku::FncNewHmkSeqCd(kind);
    if (code <= 0) return AddResult::Skipped;
    // The shared record is reset first, so no field of the item it held before gets into the new
    // one. It has to be complete before FncHimokuInsert, which takes no arguments.
    kakei().HimokuRec = HimokuRecord{};
    kakei().HimokuRec.HmkType = kind;
    kakei().HimokuRec.HmkSeqCd = code;
    kakei().HimokuRec.HmkCd1 = code;
    kakei().HimokuRec.HmkLevel = 0;
    kakei().HimokuRec.HmkNm = n;
    kakei().HimokuRec.HmkYomi =
        platform::text::toHiragana(platform::text::toWide(reading.trimmed()));
    // The new item goes behind the highest display number: 7 gives 8, and a negative answer counts
    // as 0 and gives 1.
    kakei().HimokuRec.DispNo = int16_t(std::max<int32_t>(0, basIOHimoku::FncMaxDispNo()) + 1);
    if (!basIOHimoku::FncHimokuInsert()) return AddResult::Failed;
    // Reloads the item table after the insert, so that it takes in the new item; after a failed
    // insert it is not reloaded.
    basHimoku::SubLoadHimokuTbl();
    return AddResult::Added;
}

SuitouLists::AddResult SuitouLists::FncUnitAdd(const QString& name)
{
    const QString n = FncCutByte(name.trimmed(), 10);
    const int32_t last = basIOTani::FncMaxTaniCd();
    // A negative highest code means no new code can be formed, and the unit is skipped. Otherwise
    // the next number fills both number fields of the record: 12 gives 13 for each.
    if (n.isEmpty() || last < 0) return AddResult::Skipped;
    kakei().TaniRec = TaniRecord{int16_t(last + 1), n, int16_t(last + 1)};
    return basIOTani::FncTaniInsert() ? AddResult::Added : AddResult::Failed;
}

int16_t SuitouLists::FncBikouAdd(const QString& text)
{
    // The text is cut to 60 bytes but not trimmed, and the result is passed on unchanged.
    return basSuitouInput::FncBikouAdd(FncCutByte(text, 60));
}

}  // namespace homeledger
