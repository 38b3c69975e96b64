#include "organizer/safekeeper/KinkoRecords.h"

#include "organizer/data/CardFieldAccess.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/data/basMDBTuika.h"

namespace organizer::safekeeper::records {

namespace {

namespace k = organizer::basMDBKinkoban;

// Which record and which column table each kind of this window keeps.
struct Kinds
{
    template <class F>
    static void withRecord(int16_t kind, F&& f)
    {
        SeiriState& s = seiri();
        switch (kind) {
            case 501:
                f(s.YokinRec, k::YokinColumns());
                return;
            case 502:
                f(s.CardRec, k::CardColumns());
                return;
            case 503:
                f(s.KabukenRec, k::KabukenColumns());
                return;
            case 504:
                f(s.HokenRec, k::HokenColumns());
                return;
            case 505:
                f(s.KenhoRec, k::KenhoColumns());
                return;
            case 506:
                f(s.NenkinRec, k::NenkinColumns());
                return;
            case 507:
                f(s.BuppinRec, k::BuppinColumns());
                return;
            default:
                if (kind >= 508 && kind <= 511) f(s.TuikaRec, basMDBTuika::TuikaColumns());
                return;
        }
    }
};

using Fields = organizer::cardcolumns::FieldAccess<Kinds>;

}  // namespace

QString FncText(int16_t kind, const QString& column) { return Fields::text(kind, column); }

void SubSetText(int16_t kind, const QString& column, const QString& value)
{
    Fields::setText(kind, column, value);
}

int64_t FncNumber(int16_t kind, const QString& column) { return Fields::number(kind, column); }

void SubSetNumber(int16_t kind, const QString& column, int64_t value)
{
    Fields::setNumber(kind, column, value);
}

void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day)
{
    Fields::getDate(kind, column, year, month, day);
}

void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day)
{
    Fields::setDate(kind, column, year, month, day);
}

bool FncInsert(int16_t kind)
{
    switch (kind) {
        case 501:
            return k::FncYokinInsert();
        case 502:
            return k::FncCardInsert();
        case 503:
            return k::FncKabukenInsert();
        case 504:
            return k::FncHokenInsert();
        case 505:
            return k::FncKenhoInsert();
        case 506:
            return k::FncNenkinInsert();
        case 507:
            return k::FncBuppinInsert();
        default:
            return kind >= 508 && kind <= 511 && basMDBTuika::FncTuikaInsert();
    }
}

bool FncUpdate(int16_t kind, const QString& condition)
{
    switch (kind) {
        case 501:
            return k::FncYokinUpdate(condition);
        case 502:
            return k::FncCardUpdate(condition);
        case 503:
            return k::FncKabukenUpdate(condition);
        case 504:
            return k::FncHokenUpdate(condition);
        case 505:
            return k::FncKenhoUpdate(condition);
        case 506:
            return k::FncNenkinUpdate(condition);
        case 507:
            return k::FncBuppinUpdate(condition);
        default:
            return kind >= 508 && kind <= 511 && basMDBTuika::FncTuikaUpdate(condition);
    }
}

bool FncDelete(int16_t kind, const QString& condition)
{
    // An empty condition would empty the table: a card without a number deletes nothing.
    if (condition.isEmpty()) return false;
    switch (kind) {
        case 501:
            return k::FncYokinDelete(condition);
        case 502:
            return k::FncCardDelete(condition);
        case 503:
            return k::FncKabukenDelete(condition);
        case 504:
            return k::FncHokenDelete(condition);
        case 505:
            return k::FncKenhoDelete(condition);
        case 506:
            return k::FncNenkinDelete(condition);
        case 507:
            return k::FncBuppinDelete(condition);
        default:
            return kind >= 508 && kind <= 511 && basMDBTuika::FncTuikaDelete(condition);
    }
}

}  // namespace organizer::safekeeper::records
