/*
 * Serves the added lists, which share one record, one column list and one table name. What differs
 * is the database: the writes go to the connection of the kind held in seiri().TuikaKind, so that
 * value decides which list is changed.
 */
#include "organizer/data/basMDBTuika.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBTuika {

using namespace organizer::cardcolumns;

namespace {
// Evaluated on each call, so switching TuikaKind redirects the next write.
common::clsDBIO* db() { return basMDBIoOrb::FncGetDBIO(seiri().TuikaKind); }
}  // namespace

const Columns<TuikaRecord>& TuikaColumns()
{
    static const Columns<TuikaRecord> columns = {
        L("RecSeqCd", &TuikaRecord::RecSeqCd),
        T("Title1", &TuikaRecord::Title1),
        T("Title2", &TuikaRecord::Title2),
        T("Title3", &TuikaRecord::Title3),
        T("BunruiNm1", &TuikaRecord::BunruiNm1),
        T("BunruiNm2", &TuikaRecord::BunruiNm2),
        T("BunruiNm3", &TuikaRecord::BunruiNm3),
        T("BunruiNm4", &TuikaRecord::BunruiNm4),
        T("BunruiNm5", &TuikaRecord::BunruiNm5),
        B("RekiFlg", &TuikaRecord::RekiFlg),
        D("LongDate", &TuikaRecord::LongYear, &TuikaRecord::LongMonth, &TuikaRecord::LongDay),
    };
    return columns;
}

bool FncTuikaDelete(const QString& condition)
{
    return remove(db(), QStringLiteral("追加項目"), condition);
}

bool FncTuikaUpdate(const QString& condition)
{
    return update(db(), QStringLiteral("追加項目"), condition, seiri().TuikaRec, TuikaColumns());
}

bool FncTuikaInsert()
{
    return insert(db(), QStringLiteral("追加項目"), seiri().TuikaRec, TuikaColumns());
}

void SubTuikaRead(common::clsDBIO& db, int16_t handle)
{
    // The parameter hides the function db() here, so the read uses the caller's connection and not
    // the one of the current kind.
    read(db, handle, seiri().TuikaRec, TuikaColumns());
}

}  // namespace organizer::basMDBTuika
