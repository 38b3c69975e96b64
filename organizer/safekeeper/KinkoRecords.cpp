/*
 * Gives the card window and its sheet one way to reach the card record of whichever kind is shown,
 * by kind code and column name. The public functions pass their arguments to the CardRecordTable
 * template, which is built on Area. Area chooses the record, its column table and its three write
 * functions by the kind, so callers need no switch of their own.
 */
#include "organizer/safekeeper/KinkoRecords.h"

#include "organizer/data/CardRecordTable.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBKinkoban.h"

namespace organizer::safekeeper::records {

namespace {

using cardcolumns::CardWrites;
namespace k = organizer::basMDBKinkoban;

// Which record, column table and writes each kind of this window keeps.
struct Area
{
    // Calls f at most once, and not at all for a code outside 501 to 511. f must accept the record
    // and column table of every kind, since each case is compiled with it.
    template <class F>
    static void withKind(int16_t kind, F&& f)
    {
        SeiriState& s = seiri();
        switch (kind) {
            case 501:
                // The record, columns and writes of a case must belong to the same kind; a mixed
                // set would look up one kind's columns in another's record.
                f(s.YokinRec, k::YokinColumns(),
                  CardWrites{k::FncYokinInsert, k::FncYokinUpdate, k::FncYokinDelete});
                return;
            case 502:
                f(s.CardRec, k::CardColumns(),
                  CardWrites{k::FncCardInsert, k::FncCardUpdate, k::FncCardDelete});
                return;
            case 503:
                f(s.KabukenRec, k::KabukenColumns(),
                  CardWrites{k::FncKabukenInsert, k::FncKabukenUpdate, k::FncKabukenDelete});
                return;
            case 504:
                f(s.HokenRec, k::HokenColumns(),
                  CardWrites{k::FncHokenInsert, k::FncHokenUpdate, k::FncHokenDelete});
                return;
            case 505:
                f(s.KenhoRec, k::KenhoColumns(),
                  CardWrites{k::FncKenhoInsert, k::FncKenhoUpdate, k::FncKenhoDelete});
                return;
            case 506:
                f(s.NenkinRec, k::NenkinColumns(),
                  CardWrites{k::FncNenkinInsert, k::FncNenkinUpdate, k::FncNenkinDelete});
                return;
            case 507:
                f(s.BuppinRec, k::BuppinColumns(),
                  CardWrites{k::FncBuppinInsert, k::FncBuppinUpdate, k::FncBuppinDelete});
                return;
            default:
                // The kind is checked here but not handed on, so withAddedList itself has to know
                // which added list is meant.
                if (kind >= 508 && kind <= 511) cardcolumns::withAddedList(f);
                return;
        }
    }
};

using Card = cardcolumns::CardRecordTable<Area>;

}  // namespace

QString FncText(int16_t kind, const QString& column) { return Card::text(kind, column); }

// Changes the card record; storing it takes a call of FncInsert or FncUpdate.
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

}  // namespace organizer::safekeeper::records
