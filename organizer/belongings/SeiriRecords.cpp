#include "organizer/belongings/SeiriRecords.h"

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

template <class F>
void withRecord(int16_t kind, F&& f)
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

// Calls g(record, column) for the named column of the kind's record.
template <class G>
void withColumn(int16_t kind, const QString& column, G&& g)
{
    withRecord(kind, [&](auto& rec, const auto& cols) {
        for (const auto& c : cols) {
            if (c.name.compare(column, Qt::CaseInsensitive) != 0) continue;
            g(rec, c);
            return;
        }
    });
}

}  // namespace

void SubClear(int16_t kind)
{
    withRecord(kind, [](auto& rec, const auto&) { rec = {}; });
}

QString FncText(int16_t kind, const QString& column)
{
    QString out;
    withColumn(kind, column, [&](auto& rec, const auto& c) {
        if (c.t) out = rec.*(c.t);
    });
    return out;
}

void SubSetText(int16_t kind, const QString& column, const QString& value)
{
    withColumn(kind, column, [&](auto& rec, const auto& c) {
        if (c.t) rec.*(c.t) = value;
    });
}

int64_t FncNumber(int16_t kind, const QString& column)
{
    int64_t out = 0;
    withColumn(kind, column, [&](auto& rec, const auto& c) {
        if (c.l) out = rec.*(c.l);
        if (c.i) out = rec.*(c.i);
        if (c.b) out = rec.*(c.b);
    });
    return out;
}

void SubSetNumber(int16_t kind, const QString& column, int64_t value)
{
    withColumn(kind, column, [&](auto& rec, const auto& c) {
        if (c.l) rec.*(c.l) = int32_t(value);
        if (c.i) rec.*(c.i) = int16_t(value);
        if (c.b) rec.*(c.b) = uint8_t(value);
    });
}

void SubGetDate(int16_t kind, const QString& column, int16_t& year, int16_t& month, int16_t& day)
{
    year = month = day = 0;
    withColumn(kind, column, [&](auto& rec, const auto& c) {
        if (!c.year) return;
        year = rec.*(c.year);
        month = rec.*(c.month);
        day = rec.*(c.day);
    });
}

void SubSetDate(int16_t kind, const QString& column, int16_t year, int16_t month, int16_t day)
{
    withColumn(kind, column, [&](auto& rec, const auto& c) {
        if (!c.year) return;
        rec.*(c.year) = year;
        rec.*(c.month) = month;
        rec.*(c.day) = day;
    });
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
