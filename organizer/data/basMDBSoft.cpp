/*
 * Connects the software card record in seiri() with its table in the database of kind 304. One
 * column list names the fields for update, insert and read, so the three work on the same set of
 * columns. Writing starts from whatever the record holds, so the caller fills it first, and
 * reading replaces it with the current row of an open result.
 */
#include "organizer/data/basMDBSoft.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBSoft {

using namespace organizer::cardcolumns;

const Columns<SoftRecord>& SoftColumns()
{
    // A single shared list, created when first asked for. The names must match the table's
    // columns, since the helpers receive them as plain text.
    static const Columns<SoftRecord> columns = {
        L("RecSeqCd", &SoftRecord::RecSeqCd),
        T("SoftNm", &SoftRecord::SoftNm),
        T("CompanyNm", &SoftRecord::CompanyNm),
        T("SerNo", &SoftRecord::SerNo),
        T("ShopNm", &SoftRecord::ShopNm),
        B("BuyRekiFlg", &SoftRecord::BuyRekiFlg),
        D("BuyDate", &SoftRecord::BuyYear, &SoftRecord::BuyMonth, &SoftRecord::BuyDay),
        T("PersonNm", &SoftRecord::PersonNm),
        T("PlaceNm", &SoftRecord::PlaceNm),
        T("BunruiNm", &SoftRecord::BunruiNm),
        T("Version", &SoftRecord::Version),
        L("Price", &SoftRecord::Price),
        T("UserId", &SoftRecord::UserId),
        T("ComZip", &SoftRecord::ComZip),
        T("ComAddress", &SoftRecord::ComAddress),
        T("ComTel", &SoftRecord::ComTel),
        T("ComFax", &SoftRecord::ComFax),
        T("ComEmail", &SoftRecord::ComEmail),
        T("SupportTime", &SoftRecord::SupportTime),
        T("HPaddress", &SoftRecord::HPaddress),
    };
    return columns;
}

bool FncSoftDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(304), QStringLiteral("ソフトメイン"), condition);
}

bool FncSoftUpdate(const QString& condition)
{
    // The condition picks the rows but the values come from the record, so the two must refer to
    // the same card.
    return update(basMDBIoOrb::FncGetDBIO(304), QStringLiteral("ソフトメイン"), condition,
                  seiri().SoftRec, SoftColumns());
}

bool FncSoftInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(304), QStringLiteral("ソフトメイン"), seiri().SoftRec,
                  SoftColumns());
}

void SubSoftRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().SoftRec, SoftColumns());
}

}  // namespace organizer::basMDBSoft
