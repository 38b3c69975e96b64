/*
 * Turns column values into the plain types of the records and back into number text, with Null
 * becoming an empty text or zero on the way.
 */
#include "socialbook/data/OtukiaiSql.h"

#include "platform/vb/Vb.h"

namespace socialbook::sql {

// The cast drops any fraction, so a value of 1.9 is written as "1".
QString numText(const QString& v)
{
    return QString::number(int64_t(platform::vb::Val(v.trimmed())));
}

QString getText(common::clsDBIO& db, int16_t h, const QString& field)
{
    const QVariant v = db.GetData(h, field, QString());
    return v.isNull() ? QString() : v.toString();
}

int32_t getLong(common::clsDBIO& db, int16_t h, const QString& field)
{
    const QVariant v = db.GetData(h, field, 0);
    return v.isNull() ? 0 : int32_t(v.toLongLong());
}

QString getNumText(common::clsDBIO& db, int16_t h, const QString& field)
{
    const QVariant v = db.GetData(h, field, 0);
    if (v.isNull()) return QStringLiteral("0");
    return QString::number(int64_t(platform::vb::Val(v.toString())));
}

// 20240315 gives 2024, 3, 15 and 315 gives 0, 3, 15; a negative date counts as 0, which leaves all
// three parts 0.
void splitDate(int32_t date, int16_t& y, int16_t& m, int16_t& d)
{
    // yyyymmdd read as eight zero-filled digits, so mmdd (no year) gives year 0.
    const int64_t v = date < 0 ? 0 : date;
    y = int16_t(v / 10000);
    m = int16_t((v / 100) % 100);
    d = int16_t(v % 100);
}

}  // namespace socialbook::sql
