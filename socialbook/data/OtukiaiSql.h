#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"

// How the social book's data modules write values into a statement and read them back: texts
// quoted with apostrophes doubled, numbers in decimal, dates as yyyymmdd (0 for none, mmdd
// without a year), Null read as 0 or "".
namespace socialbook::sql {

using Columns = QList<QPair<QString, QString>>;

inline QString text(const QString& v) { return common::FncSqlText(v); }
inline QString num(int64_t v) { return QString::number(v); }
inline int32_t dateOf(int y, int m, int d)
{
    if (y == 0 && m == 0 && d == 0) return 0;
    return int32_t(int64_t(y) * 10000 + int64_t(m) * 100 + d);
}
// A number kept as decimal text (a print flag, a notice kind), written as a number.
QString numText(const QString& v);

inline QString values(const Columns& c)
{
    QStringList out;
    for (const auto& p : c) out << p.second;
    return out.join(QStringLiteral(", "));
}
inline QString setList(const Columns& c, int skipFirst)
{
    QStringList out;
    for (int i = skipFirst; i < c.size(); ++i) out << c[i].first + QLatin1Char('=') + c[i].second;
    return out.join(QStringLiteral(", "));
}

QString getText(common::clsDBIO& db, int16_t h, const QString& field);
int32_t getLong(common::clsDBIO& db, int16_t h, const QString& field);
// A number column read as the decimal text of its value ("0" for Null).
QString getNumText(common::clsDBIO& db, int16_t h, const QString& field);
void splitDate(int32_t date, int16_t& y, int16_t& m, int16_t& d);

}  // namespace socialbook::sql
