/*
 * Reads, adds, renames and deletes rows of one goods table through SQL text handed to the caller's
 * clsDBIO connection. No state is kept between calls, so a decision rests on a fresh query. Names
 * enter the statements through FncSqlQuote, numbers as plain digits. The changing functions look
 * for the row or the name before they touch the table, and a handle opened for that look is closed
 * before the change.
 */
#include "recipebook/shopping/GoodsStore.h"

#include <QVariant>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"

namespace recipebook::shopping::GoodsStore {

namespace {

const QString kTable = QStringLiteral("K_日用品");

QString nameIs(const QString& name)
{
    return QStringLiteral("KItemNm = '") + common::FncSqlQuote(name) + u'\'';
}

bool nameStored(common::clsDBIO& db, const QString& name)
{
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kTable,
                                QStringLiteral("WHERE ") + nameIs(name));
    // A handle of 0 or less means there is no row to read: it counts as not stored and is not
    // closed.
    if (h <= 0) return false;
    db.RcClose(h);
    return true;
}

}  // namespace

QList<Goods> FncReadGoods(common::clsDBIO& db)
{
    QList<Goods> goods;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kTable,
                                QStringLiteral("ORDER BY KItemNo ASC"));
    if (h <= 0) return goods;
    // Added only once a first row is open, so the list has either no entries or at least two.
    goods.append({QString(), 0});
    do {
        goods.append({db.GetData(h, QStringLiteral("KItemNm"), QString()).toString(),
                      int16_t(db.GetData(h, QStringLiteral("KItemNo"), 0).toInt())});
    } while (db.RCNext(h));
    db.RcClose(h);
    return goods;
}

Result FncAddGoods(common::clsDBIO& db, const QString& name, int16_t& number)
{
    if (nameStored(db, name)) return Result::SameName;
    const QVariant max = db.GetRcMax(kTable, QStringLiteral("KItemNo"), QString());
    bool ok = false;
    int highest = max.toInt(&ok);
    // A failed query would number the good as if the table were empty and give a number that
    // may be taken: the add fails instead.
    if (!ok || highest < 0) return Result::Failed;
    if (highest < 1000) highest = 1000;
    // 32767 is the largest int16_t: with 32766 stored the new good gets 32767, with 32767 stored
    // no number is left.
    if (highest >= 32767) return Result::Full;
    const int16_t n = int16_t(highest + 1);
    // The name goes in with the last arg, so a "%1" inside it stays as typed.
    if (!db.DbInsert(kTable, QStringLiteral("%1,'%2'").arg(n).arg(common::FncSqlQuote(name))))
        return Result::Failed;
    // Set only after the insert succeeded; with other results the caller's variable keeps its
    // value.
    number = n;
    return Result::Done;
}

Result FncRenameGoods(common::clsDBIO& db, int16_t number, const QString& name)
{
    if (number == 0) return Result::Nothing;
    const QString where = QStringLiteral("KItemNo = %1").arg(number);
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kTable,
                                QStringLiteral("WHERE ") + where);
    if (h <= 0) return Result::Nothing;
    db.RcClose(h);
    if (!db.DbUpdate(kTable, QStringLiteral("KItemNm = '") + common::FncSqlQuote(name) + u'\'',
                     where))
        return Result::Failed;
    return Result::Done;
}

Result FncDeleteGoods(common::clsDBIO& db, int16_t number, const QString& name)
{
    if (!nameStored(db, name)) return Result::Nothing;
    if (!db.DbDelete(kTable, QStringLiteral("KItemNo = %1").arg(number))) return Result::Failed;
    return Result::Done;
}

}  // namespace recipebook::shopping::GoodsStore
