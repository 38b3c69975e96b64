#pragma once

#include <QString>
#include <cstdint>

#include "organizer/data/CardFieldAccess.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBTuika.h"

// The card records of one card area (belongings, records, safe-keeper) by kind: each field by
// column name, and the kind's table-module writes. The area says once, in
// Area::withKind(kind, f), what belongs to each of its kinds: f(record, columns, writes). The
// rest is the same for every area. A kind the area does not know calls nothing: it reads as ""
// or 0, is left unchanged and writes nothing (false).
namespace organizer::cardcolumns {

// A kind's table-module writes of its card record; the condition is "RecSeqCd=" and the number.
struct CardWrites
{
    bool (*insert)();
    bool (*update)(const QString& condition);
    bool (*remove)(const QString& condition);
};

// The added lists (307-310, 407-410, 508-511) keep one record and one table in every area.
template <class F>
void withAddedList(F&& f)
{
    f(seiri().TuikaRec, basMDBTuika::TuikaColumns(),
      CardWrites{basMDBTuika::FncTuikaInsert, basMDBTuika::FncTuikaUpdate,
                 basMDBTuika::FncTuikaDelete});
}

// The record and column table of each kind alone, as FieldAccess reads them.
template <class Area>
struct RecordsOf
{
    template <class F>
    static void withRecord(int16_t kind, F&& f)
    {
        Area::withKind(kind, [&](auto& rec, const auto& cols, const CardWrites&) { f(rec, cols); });
    }
};

template <class Area>
struct CardRecordTable : FieldAccess<RecordsOf<Area>>
{
    // Empties the kind's card record.
    static void clear(int16_t kind)
    {
        RecordsOf<Area>::withRecord(kind, [](auto& rec, const auto&) { rec = {}; });
    }

    static bool insert(int16_t kind)
    {
        return write(kind, [](const CardWrites& w) { return w.insert(); });
    }

    static bool update(int16_t kind, const QString& condition)
    {
        return write(kind, [&](const CardWrites& w) { return w.update(condition); });
    }

    static bool remove(int16_t kind, const QString& condition)
    {
        // An empty condition would empty the table: a card without a number deletes nothing.
        if (condition.isEmpty()) return false;
        return write(kind, [&](const CardWrites& w) { return w.remove(condition); });
    }

private:
    template <class W>
    static bool write(int16_t kind, W&& w)
    {
        bool ok = false;
        Area::withKind(kind, [&](auto&, const auto&, const CardWrites& writes) { ok = w(writes); });
        return ok;
    }
};

}  // namespace organizer::cardcolumns
