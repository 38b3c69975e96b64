#include "organizer/safekeeper/KinkoRecords.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/data/basMDBTuika.h"

namespace organizer::safekeeper::records {

namespace {

namespace k = organizer::basMDBKinkoban;

template <class F>
void withRecord(int16_t kind, F&& f)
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
