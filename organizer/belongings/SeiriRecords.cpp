#include "organizer/belongings/SeiriRecords.h"

#include "organizer/data/CardFieldAccess.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBEizou.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBKomono.h"
#include "organizer/data/basMDBOngaku.h"
#include "organizer/data/basMDBSoft.h"
#include "organizer/data/basMDBTuika.h"

namespace organizer::belongings::records {

namespace {

using namespace organizer::cardcolumns;

// Which record and which column table each kind of this window keeps.
struct Kinds
{
    template <class F>
    static void withRecord(int16_t kind, F&& f)
    {
        SeiriState& s = seiri();
        switch (kind) {
            case 301:
                f(s.BookRec, basMDBBook::BookColumns());
                return;
            case 302:
                f(s.OngakuRec, basMDBOngaku::OngakuColumns());
                return;
            case 303:
                f(s.EizouRec, basMDBEizou::EizouColumns());
                return;
            case 304:
                f(s.SoftRec, basMDBSoft::SoftColumns());
                return;
            case 305:
                f(s.IruiRec, basMDBIrui::IruiColumns());
                return;
            case 306:
                f(s.KomonoRec, basMDBKomono::KomonoColumns());
                return;
            default:
                if (kind >= 307 && kind <= 310) f(s.TuikaRec, basMDBTuika::TuikaColumns());
                return;
        }
    }
};

using Fields = organizer::cardcolumns::FieldAccess<Kinds>;

}  // namespace

void SubClear(int16_t kind)
{
    Kinds::withRecord(kind, [](auto& rec, const auto&) { rec = {}; });
}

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
        case 301:
            return basMDBBook::FncBookInsert();
        case 302:
            return basMDBOngaku::FncOngakuInsert();
        case 303:
            return basMDBEizou::FncEizouInsert();
        case 304:
            return basMDBSoft::FncSoftInsert();
        case 305:
            return basMDBIrui::FncIruiInsert();
        case 306:
            return basMDBKomono::FncKomonoInsert();
        default:
            return kind >= 307 && kind <= 310 && basMDBTuika::FncTuikaInsert();
    }
}

bool FncUpdate(int16_t kind, const QString& condition)
{
    switch (kind) {
        case 301:
            return basMDBBook::FncBookUpdate(condition);
        case 302:
            return basMDBOngaku::FncOngakuUpdate(condition);
        case 303:
            return basMDBEizou::FncEizouUpdate(condition);
        case 304:
            return basMDBSoft::FncSoftUpdate(condition);
        case 305:
            return basMDBIrui::FncIruiUpdate(condition);
        case 306:
            return basMDBKomono::FncKomonoUpdate(condition);
        default:
            return kind >= 307 && kind <= 310 && basMDBTuika::FncTuikaUpdate(condition);
    }
}

bool FncDelete(int16_t kind, const QString& condition)
{
    // An empty condition would empty the table: a card without a number deletes nothing.
    if (condition.isEmpty()) return false;
    switch (kind) {
        case 301:
            return basMDBBook::FncBookDelete(condition);
        case 302:
            return basMDBOngaku::FncOngakuDelete(condition);
        case 303:
            return basMDBEizou::FncEizouDelete(condition);
        case 304:
            return basMDBSoft::FncSoftDelete(condition);
        case 305:
            return basMDBIrui::FncIruiDelete(condition);
        case 306:
            return basMDBKomono::FncKomonoDelete(condition);
        default:
            return kind >= 307 && kind <= 310 && basMDBTuika::FncTuikaDelete(condition);
    }
}

}  // namespace organizer::belongings::records
