/*
 * Stores the free cards of kind 406 in フリーメイン, with FreeRec in seiri() as the one record that
 * insert and update write from and read fills.
 */
#include "organizer/data/basMDBFree.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBFree {

using namespace organizer::cardcolumns;

const Columns<FreeRecord>& FreeColumns()
{
    // FreeMemo is the column that the template creates as a memo, recognised by this very name, so
    // its text may be longer than the 255 characters of the other text columns.
    static const Columns<FreeRecord> columns = {
        L("RecSeqCd", &FreeRecord::RecSeqCd),
        T("TitleNm", &FreeRecord::TitleNm),
        T("PersonNm", &FreeRecord::PersonNm),
        B("FreeRekiFlg", &FreeRecord::FreeRekiFlg),
        D("FreeDate", &FreeRecord::FreeYear, &FreeRecord::FreeMonth, &FreeRecord::FreeDay),
        T("BunruiNm1", &FreeRecord::BunruiNm1),
        T("BunruiNm2", &FreeRecord::BunruiNm2),
        T("HPaddress", &FreeRecord::HPaddress),
        T("FreeMemo", &FreeRecord::FreeMemo),
    };
    return columns;
}

bool FncFreeDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(406), QStringLiteral("フリーメイン"), condition);
}

bool FncFreeUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(406), QStringLiteral("フリーメイン"), condition,
                  seiri().FreeRec, FreeColumns());
}

bool FncFreeInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(406), QStringLiteral("フリーメイン"), seiri().FreeRec,
                  FreeColumns());
}

void SubFreeRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().FreeRec, FreeColumns());
}

}  // namespace organizer::basMDBFree
