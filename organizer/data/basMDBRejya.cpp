/*
 * Moves leisure cards between the record in seiri() and their table. Update, insert and read share
 * one column list, so column names and record fields are paired in a single place and cannot drift
 * apart between the operations. The write operations look up the connection of kind 402 on each
 * call, so no pointer is kept here across a close and reopen.
 */
#include "organizer/data/basMDBRejya.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBRejya {

using namespace organizer::cardcolumns;

const Columns<RejyaRecord>& RejyaColumns()
{
    // Each entry pairs a column name with the member that holds it; RejyaDate is one column spread
    // over three members.
    static const Columns<RejyaRecord> columns = {
        L("RecSeqCd", &RejyaRecord::RecSeqCd),
        T("TitleNm", &RejyaRecord::TitleNm),
        T("BunruiNm1", &RejyaRecord::BunruiNm1),
        T("BunruiNm2", &RejyaRecord::BunruiNm2),
        T("BunruiNm3", &RejyaRecord::BunruiNm3),
        L("Price", &RejyaRecord::Price),
        T("Place", &RejyaRecord::Place),
        T("Tel", &RejyaRecord::Tel),
        T("Holiday", &RejyaRecord::Holiday),
        B("RejyaRekiFlg", &RejyaRecord::RejyaRekiFlg),
        D("RejyaDate", &RejyaRecord::RejyaYear, &RejyaRecord::RejyaMonth, &RejyaRecord::RejyaDay),
        T("PersonNm", &RejyaRecord::PersonNm),
        T("Sankasya", &RejyaRecord::Sankasya),
        T("HPaddress", &RejyaRecord::HPaddress),
    };
    return columns;
}

bool FncRejyaDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(402), QStringLiteral("レジャーメイン"), condition);
}

bool FncRejyaUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(402), QStringLiteral("レジャーメイン"), condition,
                  seiri().RejyaRec, RejyaColumns());
}

bool FncRejyaInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(402), QStringLiteral("レジャーメイン"), seiri().RejyaRec,
                  RejyaColumns());
}

void SubRejyaRead(common::clsDBIO& db, int16_t handle)
{
    // Replaces the current leisure record, so unsaved changes in it are lost.
    read(db, handle, seiri().RejyaRec, RejyaColumns());
}

}  // namespace organizer::basMDBRejya
