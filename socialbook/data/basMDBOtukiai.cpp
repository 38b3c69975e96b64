/*
 * Moves the gift in hand between GiftRec in the shared state and the two gift tables. Reading
 * fills the record from an open handle, and the writers build their values from that same record,
 * so it must be filled or cleared before a write. Each writer checks the connection and the table
 * name before it sends a statement.
 */
#include "socialbook/data/basMDBOtukiai.h"

#include "common/db/clsDBIO.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::basMDBOtukiai {
namespace {

using namespace sql;

// FncGiftTable gives an empty name for an unknown kind, and that name fails here, so a wrong kind
// ends as false with nothing written.
bool known(const QString& table)
{
    return table == FncGiftTable(102) || table == FncGiftTable(103);
}

// An insert sends the values without names, so the entries must keep the table's column order.
Columns columns()
{
    const GiftRecord& g = otukiai().GiftRec;
    return {{QStringLiteral("RecSeqCd"), num(g.RecSeqCd)},
            {QStringLiteral("BunruiNm"), text(g.BunruiNm)},
            {QStringLiteral("GiftRekiFlg"), num(g.GiftRekiFlg)},
            {QStringLiteral("GiftDate"), num(dateOf(g.GiftYear, g.GiftMonth, g.GiftDay))},
            {QStringLiteral("FromPersonNm"), text(g.FromPersonNm)},
            {QStringLiteral("ToPersonNm"), text(g.ToPersonNm)},
            {QStringLiteral("SinaNm"), text(g.SinaNm)},
            {QStringLiteral("SPrice"), num(g.SPrice)},
            {QStringLiteral("OkaesiNm"), text(g.OkaesiNm)},
            {QStringLiteral("OPrice"), num(g.OPrice)}};
}

}  // namespace

QString FncGiftTable(int16_t kind)
{
    if (kind == 102) return QStringLiteral("おくり物メイン");
    if (kind == 103) return QStringLiteral("いただき物メイン");
    return QString();
}

void SubGiftClear() { otukiai().GiftRec = GiftRecord{}; }

void SubGiftRead(common::clsDBIO& db, int16_t h)
{
    GiftRecord& g = otukiai().GiftRec;
    g.RecSeqCd = getLong(db, h, QStringLiteral("RecSeqCd"));
    g.BunruiNm = getText(db, h, QStringLiteral("BunruiNm"));
    g.GiftRekiFlg = uint8_t(getLong(db, h, QStringLiteral("GiftRekiFlg")));
    // Undoes the dateOf in columns(), which stores year, month and day as one number.
    splitDate(getLong(db, h, QStringLiteral("GiftDate")), g.GiftYear, g.GiftMonth, g.GiftDay);
    g.FromPersonNm = getText(db, h, QStringLiteral("FromPersonNm"));
    g.ToPersonNm = getText(db, h, QStringLiteral("ToPersonNm"));
    g.SinaNm = getText(db, h, QStringLiteral("SinaNm"));
    g.SPrice = getLong(db, h, QStringLiteral("SPrice"));
    g.OkaesiNm = getText(db, h, QStringLiteral("OkaesiNm"));
    g.OPrice = getLong(db, h, QStringLiteral("OPrice"));
}

bool FncGiftInsert(const QString& table)
{
    common::clsDBIO* db = otukiai().GiftConn.get();
    return db && known(table) && db->DbInsert(table, values(columns()));
}

bool FncGiftUpdate(const QString& table, const QString& condition)
{
    common::clsDBIO* db = otukiai().GiftConn.get();
    // The 0 puts RecSeqCd into the SET list too, so GiftRec must hold the right number before the
    // call. A condition that matches several rows would give them all that number and the same
    // contents.
    return db && known(table) && db->DbUpdate(table, setList(columns(), 0), condition);
}

bool FncGiftDelete(const QString& table, const QString& condition)
{
    common::clsDBIO* db = otukiai().GiftConn.get();
    return db && known(table) && db->DbDelete(table, condition);
}

}  // namespace socialbook::basMDBOtukiai
