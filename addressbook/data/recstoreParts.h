#pragma once

#include <QString>
#include <QVariant>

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

}  // namespace addressbook::recparts
