/*
 * Loads the history and check rows of the health database into lists and tests whether either
 * table has a row. Both list readers share one template, which walks a cursor while a basMDBKenkou
 * routine reads each record into the shared record held by nikka(). That shared record is left
 * holding the last row read.
 */
#include "dailylog/healthgraph/KenkouPrintRows.h"

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBKenkou.h"

namespace dailylog::healthgraph::KenkouPrintRows {

namespace {

const QString kOrder = QStringLiteral("ORDER BY RecDate, RecSeqCd");

common::clsDBIO* healthDb() { return nikka().DbKenkou.get(); }

// record refers to the shared record that read fills, so read must run before each append.
template <class Row, class Read>
bool readAll(const QString& table, QList<Row>& rows, const Row& record, Read read)
{
    rows.clear();
    common::clsDBIO* db = healthDb();
    if (!db) return false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table, kOrder);
    if (h < 0) return false;
    // Zero is taken as an empty table: success without rows, and no handle to close.
    if (h == 0) return true;
    do {
        read(*db, h);
        rows << record;
    } while (db->RCNext(h));
    db->RcClose(h);
    return true;
}

}  // namespace

bool FncHistory(QList<KenkouRekiRecord>& rows)
{
    return readAll(QStringLiteral("健康暦"), rows, nikka().KenkouRekiRec,
                   [](common::clsDBIO& db, int16_t h) { basMDBKenkou::SubGetKirokuData(db, h); });
}

bool FncChecks(QList<KenkouSindanRecord>& rows)
{
    return readAll(
        QStringLiteral("健康診断"), rows, nikka().KenkouSindanRec,
        [](common::clsDBIO& db, int16_t h) { basMDBKenkou::SubGetSindanData(db, h, 0); });
}

bool FncHasRows(int16_t kind)
{
    common::clsDBIO* db = healthDb();
    if (!db) return false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"),
                   QStringLiteral("FROM ") +
                       (kind == 211 ? QStringLiteral("健康暦") : QStringLiteral("健康診断")),
                   QString());
    if (h > 0) db->RcClose(h);
    return h > 0;
}

}  // namespace dailylog::healthgraph::KenkouPrintRows
