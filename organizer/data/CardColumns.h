#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "common/db/clsDBIO.h"

// One descriptor per main table drives its insert, update and read: the columns in the table's
// order, each bound to its field (or, for a date, its three fields) of the card record. The
// insert writes every column by position, the update every column by name under the caller's
// condition, the read every column by name (Null and missing columns give 0 or "").
//
// Values are bound, never written into the statement's text, so an apostrophe or any other
// character of a text is stored exactly as given. A date is written as the number yyyymmdd
// (0 when year, month and day are all 0; 12/25 without a year is 1225) and read back by the
// same digits.
namespace organizer::cardcolumns {

template <class Rec>
struct Column
{
    enum class Type { Long, Integer, Byte, Text, Single, Date };
    QString name;
    Type type = Type::Long;
    int32_t Rec::*l = nullptr;
    int16_t Rec::*i = nullptr;
    uint8_t Rec::*b = nullptr;
    QString Rec::*t = nullptr;
    float Rec::*f = nullptr;
    int16_t Rec::*year = nullptr;
    int16_t Rec::*month = nullptr;
    int16_t Rec::*day = nullptr;
};

template <class Rec>
using Columns = std::vector<Column<Rec>>;

template <class Rec>
Column<Rec> L(const char* name, int32_t Rec::*m)
{
    Column<Rec> c{QString::fromUtf8(name), Column<Rec>::Type::Long};
    c.l = m;
    return c;
}
template <class Rec>
Column<Rec> I(const char* name, int16_t Rec::*m)
{
    Column<Rec> c{QString::fromUtf8(name), Column<Rec>::Type::Integer};
    c.i = m;
    return c;
}
template <class Rec>
Column<Rec> B(const char* name, uint8_t Rec::*m)
{
    Column<Rec> c{QString::fromUtf8(name), Column<Rec>::Type::Byte};
    c.b = m;
    return c;
}
template <class Rec>
Column<Rec> T(const char* name, QString Rec::*m)
{
    Column<Rec> c{QString::fromUtf8(name), Column<Rec>::Type::Text};
    c.t = m;
    return c;
}
template <class Rec>
Column<Rec> F(const char* name, float Rec::*m)
{
    Column<Rec> c{QString::fromUtf8(name), Column<Rec>::Type::Single};
    c.f = m;
    return c;
}
template <class Rec>
Column<Rec> D(const char* name, int16_t Rec::*y, int16_t Rec::*m, int16_t Rec::*d)
{
    Column<Rec> c{QString::fromUtf8(name), Column<Rec>::Type::Date};
    c.year = y;
    c.month = m;
    c.day = d;
    return c;
}

// yyyymmdd of three parts; 0 when all three are 0.
int32_t joinDate(int16_t year, int16_t month, int16_t day);
// The parts of a stored yyyymmdd value (0 gives 0, 0, 0).
void splitDate(int64_t value, int16_t& year, int16_t& month, int16_t& day);

template <class Rec>
QVariant valueOf(const Rec& r, const Column<Rec>& c)
{
    using Ty = typename Column<Rec>::Type;
    switch (c.type) {
        case Ty::Long:
            return QVariant(r.*(c.l));
        case Ty::Integer:
            return QVariant(int(r.*(c.i)));
        case Ty::Byte:
            return QVariant(int(r.*(c.b)));
        case Ty::Text:
            return QVariant(r.*(c.t));
        case Ty::Single:
            return QVariant(r.*(c.f));
        case Ty::Date:
            return QVariant(joinDate(r.*(c.year), r.*(c.month), r.*(c.day)));
    }
    return {};
}

template <class Rec>
QVariantList values(const Rec& r, const Columns<Rec>& cols)
{
    QVariantList out;
    out.reserve(qsizetype(cols.size()));
    for (const auto& c : cols) out << valueOf(r, c);
    return out;
}

template <class Rec>
bool insert(common::clsDBIO* db, const QString& table, const Rec& r, const Columns<Rec>& cols)
{
    return db && db->FncInsertBound(table, {}, values(r, cols));
}

// An empty condition fails and changes nothing.
template <class Rec>
bool update(common::clsDBIO* db, const QString& table, const QString& condition, const Rec& r,
            const Columns<Rec>& cols)
{
    if (!db) return false;
    QList<common::SqlAssignment> set;
    set.reserve(qsizetype(cols.size()));
    for (const auto& c : cols) set.append({c.name, valueOf(r, c)});
    return db->FncUpdateBound(table, set, condition);
}

// An empty condition deletes every row.
bool remove(common::clsDBIO* db, const QString& table, const QString& condition);

template <class Rec>
void read(common::clsDBIO& db, int16_t h, Rec& r, const Columns<Rec>& cols)
{
    using Ty = typename Column<Rec>::Type;
    for (const auto& c : cols) {
        if (c.type == Ty::Text) {
            r.*(c.t) = db.GetData(h, c.name, QString()).toString();
            continue;
        }
        const QVariant v = db.GetData(h, c.name, 0);
        switch (c.type) {
            case Ty::Long:
                r.*(c.l) = int32_t(v.toLongLong());
                break;
            case Ty::Integer:
                r.*(c.i) = int16_t(v.toLongLong());
                break;
            case Ty::Byte:
                r.*(c.b) = uint8_t(v.toLongLong());
                break;
            case Ty::Single:
                r.*(c.f) = v.toFloat();
                break;
            case Ty::Date:
                splitDate(v.toLongLong(), r.*(c.year), r.*(c.month), r.*(c.day));
                break;
            case Ty::Text:
                break;
        }
    }
}

}  // namespace organizer::cardcolumns
