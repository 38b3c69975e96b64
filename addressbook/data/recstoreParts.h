#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Small value readers the record store's files share.
namespace addressbook::recparts {

inline QString textOf(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

inline qint64 intOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return 0;
    return v.toLongLong();
}

// The value of a named column (found without letter case) in a row of a side table.
inline QVariant columnValue(const QStringList& columns, const std::vector<QVariant>& row,
                            const QString& name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0 && size_t(i) < row.size())
            return row[size_t(i)];
    return {};
}

}  // namespace addressbook::recparts
