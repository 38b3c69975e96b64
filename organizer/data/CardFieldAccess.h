#pragma once

#include <QString>
#include <cstdint>

// Reading and writing one named field of the card record a kind keeps in memory, over the
// kind's column table. Each card window's record module says, in Kinds::withRecord(kind, f),
// which record and which column table belong to each of its kinds (f(record, columns)); the
// rest is the same for every window. A name no column of the kind has, a column of another
// type or a kind the window does not know reads as "" or 0 and is left unchanged on write.
namespace organizer::cardcolumns {

template <class Kinds>
struct FieldAccess
{
    // Calls g(record, column) for the named column (case ignored) of the kind's record.
    template <class G>
    static void withColumn(int16_t kind, const QString& column, G&& g)
    {
        Kinds::withRecord(kind, [&](auto& rec, const auto& cols) {
            for (const auto& c : cols) {
                if (c.name.compare(column, Qt::CaseInsensitive) != 0) continue;
                g(rec, c);
                return;
            }
        });
    }

    static QString text(int16_t kind, const QString& column)
    {
        QString out;
        withColumn(kind, column, [&](auto& rec, const auto& c) {
            if (c.t) out = rec.*(c.t);
        });
        return out;
    }

    static void setText(int16_t kind, const QString& column, const QString& value)
    {
        withColumn(kind, column, [&](auto& rec, const auto& c) {
            if (c.t) rec.*(c.t) = value;
        });
    }

    static int64_t number(int16_t kind, const QString& column)
    {
        int64_t out = 0;
        withColumn(kind, column, [&](auto& rec, const auto& c) {
            if (c.l) out = rec.*(c.l);
            if (c.i) out = rec.*(c.i);
            if (c.b) out = rec.*(c.b);
        });
        return out;
    }

    static void setNumber(int16_t kind, const QString& column, int64_t value)
    {
        withColumn(kind, column, [&](auto& rec, const auto& c) {
            if (c.l) rec.*(c.l) = int32_t(value);
            if (c.i) rec.*(c.i) = int16_t(value);
            if (c.b) rec.*(c.b) = uint8_t(value);
        });
    }

    static void getDate(int16_t kind, const QString& column, int16_t& year, int16_t& month,
                        int16_t& day)
    {
        year = month = day = 0;
        withColumn(kind, column, [&](auto& rec, const auto& c) {
            if (!c.year) return;
            year = rec.*(c.year);
            month = rec.*(c.month);
            day = rec.*(c.day);
        });
    }

    static void setDate(int16_t kind, const QString& column, int16_t year, int16_t month,
                        int16_t day)
    {
        withColumn(kind, column, [&](auto& rec, const auto& c) {
            if (!c.year) return;
            rec.*(c.year) = year;
            rec.*(c.month) = month;
            rec.*(c.day) = day;
        });
    }
};

}  // namespace organizer::cardcolumns
