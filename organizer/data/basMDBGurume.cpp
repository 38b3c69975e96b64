/*
 * Keeps restaurant cards of kind 403 in グルメメイン, passing GurumeRec in seiri() and the descriptors
 * of GurumeColumns to the shared column helpers. The same descriptors shape the template table, so
 * record, statements and table layout change together.
 */
#include "organizer/data/basMDBGurume.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBGurume {

using namespace organizer::cardcolumns;

const Columns<GurumeRecord>& GurumeColumns()
{
    static const Columns<GurumeRecord> columns = {
        L("RecSeqCd", &GurumeRecord::RecSeqCd),
        T("TitleNm", &GurumeRecord::TitleNm),
        T("BunruiNm1", &GurumeRecord::BunruiNm1),
        T("BunruiNm2", &GurumeRecord::BunruiNm2),
        T("BunruiNm3", &GurumeRecord::BunruiNm3),
        L("Price", &GurumeRecord::Price),
        T("Place", &GurumeRecord::Place),
        T("Tel", &GurumeRecord::Tel),
        T("Holiday", &GurumeRecord::Holiday),
        B("GurumeRekiFlg", &GurumeRecord::GurumeRekiFlg),
        D("GurumeDate", &GurumeRecord::GurumeYear, &GurumeRecord::GurumeMonth,
          &GurumeRecord::GurumeDay),
        T("PersonNm", &GurumeRecord::PersonNm),
        T("Sankasya", &GurumeRecord::Sankasya),
        T("HPaddress", &GurumeRecord::HPaddress),
    };
    return columns;
}

bool FncGurumeDelete(const QString& condition)
{
    // The table name is repeated in delete, update and insert and must equal the name under which
    // the template creates the table for kind 403.
    return remove(basMDBIoOrb::FncGetDBIO(403), QStringLiteral("グルメメイン"), condition);
}

bool FncGurumeUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(403), QStringLiteral("グルメメイン"), condition,
                  seiri().GurumeRec, GurumeColumns());
}

bool FncGurumeInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(403), QStringLiteral("グルメメイン"), seiri().GurumeRec,
                  GurumeColumns());
}

void SubGurumeRead(common::clsDBIO& db, int16_t handle)
{
    // The caller supplies the connection on which the handle was opened; this method does not look
    // one up as the writing methods do.
    read(db, handle, seiri().GurumeRec, GurumeColumns());
}

}  // namespace organizer::basMDBGurume
