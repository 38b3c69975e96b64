/*
 * Reads and changes single fields of the current card by kind and column name, and stores the card
 * through the database module of its kind. Area picks the record in the shared SeiriState, its
 * column table and its write functions; CardRecordTable uses that choice for every operation, and
 * the functions at the end only pass their arguments on. The setters have to come before FncInsert
 * or FncUpdate, because the card lives in shared state and is not handed over in the call.
 */
#include "organizer/belongings/SeiriRecords.h"

#include "organizer/data/CardRecordTable.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBEizou.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBKomono.h"
#include "organizer/data/basMDBOngaku.h"
#include "organizer/data/basMDBSoft.h"

namespace organizer::belongings::records {

namespace {

using cardcolumns::CardWrites;

// Which record, column table and writes each kind of this window keeps.
struct Area
{
    // The records have different types, so f must be a generic callable that compiles for each of
    // them. It is not called at all for an unknown kind, so a caller that wants a result needs a
    // default ready beforehand.
    template <class F>
    static void withKind(int16_t kind, F&& f)
    {
        SeiriState& s = seiri();
        switch (kind) {
            case 301:
                // CardWrites is filled by position: insert, update, delete. Keep that order in a
                // new case.
                f(s.BookRec, basMDBBook::BookColumns(),
                  CardWrites{basMDBBook::FncBookInsert, basMDBBook::FncBookUpdate,
                             basMDBBook::FncBookDelete});
                return;
            case 302:
                f(s.OngakuRec, basMDBOngaku::OngakuColumns(),
                  CardWrites{basMDBOngaku::FncOngakuInsert, basMDBOngaku::FncOngakuUpdate,
                             basMDBOngaku::FncOngakuDelete});
                return;
            case 303:
                f(s.EizouRec, basMDBEizou::EizouColumns(),
                  CardWrites{basMDBEizou::FncEizouInsert, basMDBEizou::FncEizouUpdate,
                             basMDBEizou::FncEizouDelete});
                return;
            case 304:
                f(s.SoftRec, basMDBSoft::SoftColumns(),
                  CardWrites{basMDBSoft::FncSoftInsert, basMDBSoft::FncSoftUpdate,
                             basMDBSoft::FncSoftDelete});
                return;
            case 305:
                f(s.IruiRec, basMDBIrui::IruiColumns(),
                  CardWrites{basMDBIrui::FncIruiInsert, basMDBIrui::FncIruiUpdate,
                             basMDBIrui::FncIruiDelete});
                return;
            case 306:
                f(s.KomonoRec, basMDBKomono::KomonoColumns(),
                  CardWrites{basMDBKomono::FncKomonoInsert, basMDBKomono::FncKomonoUpdate,
                             basMDBKomono::FncKomonoDelete});
                return;
            default:
                // The four added lists share one way in, so f gets its record from withAddedList.
                // Other numbers fall through and do nothing.
                if (kind >= 307 && kind <= 310) cardcolumns::withAddedList(f);
                return;
        }
    }
};

using Card = cardcolumns::CardRecordTable<Area>;

}  // namespace

void SubClear(int16_t kind) { Card::clear(kind); }

QString FncText(int16_t kind, const QString& column) { return Card::text(kind, column); }

void SubSetText(int16_t kind, const QString& column, const QString& value)
{
    Card::setText(kind, column, value);
}

int64_t FncNumber(int16_t kind, const QString& column) { return Card::number(kind, column); }

void SubSetNumber(int16_t kind, const QString& column, int64_t value)
{
    Card::setNumber(kind, column, value);
}

void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day)
{
    Card::getDate(kind, column, year, month, day);
}

void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day)
{
    Card::setDate(kind, column, year, month, day);
}

bool FncInsert(int16_t kind) { return Card::insert(kind); }

bool FncUpdate(int16_t kind, const QString& condition) { return Card::update(kind, condition); }

bool FncDelete(int16_t kind, const QString& condition) { return Card::remove(kind, condition); }

}  // namespace organizer::belongings::records
