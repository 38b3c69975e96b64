/*
 * Moves the card record of kind 306 between seiri() and the table 小物メイン, in the same way as
 * basMDBIrui does for kind 305. Delete, update and insert find their connection only after
 * SubDBOpen(306).
 */
#include "organizer/data/basMDBKomono.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBKomono {

using namespace organizer::cardcolumns;

const Columns<KomonoRecord>& KomonoColumns()
{
    // The column names are those of IruiColumns except for KomonoSize in place of IruiSize, so a
    // column added to both tables needs an entry in both lists.
    static const Columns<KomonoRecord> columns = {
        L("RecSeqCd", &KomonoRecord::RecSeqCd),
        T("BunruiNm", &KomonoRecord::BunruiNm),
        B("SpringFlg", &KomonoRecord::SpringFlg),
        B("SummerFlg", &KomonoRecord::SummerFlg),
        B("AutumnFlg", &KomonoRecord::AutumnFlg),
        B("WinterFlg", &KomonoRecord::WinterFlg),
        T("PersonNm", &KomonoRecord::PersonNm),
        L("Price", &KomonoRecord::Price),
        T("KomonoSize", &KomonoRecord::KomonoSize),
        T("Form", &KomonoRecord::Form),
        B("BuyRekiFlg", &KomonoRecord::BuyRekiFlg),
        D("BuyDate", &KomonoRecord::BuyYear, &KomonoRecord::BuyMonth, &KomonoRecord::BuyDay),
        T("ShopNm", &KomonoRecord::ShopNm),
        T("MakerNm", &KomonoRecord::MakerNm),
        T("WearHistory", &KomonoRecord::WearHistory),
        T("PlaceNm", &KomonoRecord::PlaceNm),
        T("HPaddress", &KomonoRecord::HPaddress),
    };
    return columns;
}

bool FncKomonoDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(306), QStringLiteral("小物メイン"), condition);
}

bool FncKomonoUpdate(const QString& condition)
{
    // KomonoRec is separate from IruiRec, so values set in the clothes record do not reach this
    // table.
    return update(basMDBIoOrb::FncGetDBIO(306), QStringLiteral("小物メイン"), condition,
                  seiri().KomonoRec, KomonoColumns());
}

bool FncKomonoInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(306), QStringLiteral("小物メイン"), seiri().KomonoRec,
                  KomonoColumns());
}

void SubKomonoRead(common::clsDBIO& db, int16_t handle)
{
    // Replaces the card held in KomonoRec, including changes not yet stored by FncKomonoUpdate or
    // FncKomonoInsert.
    read(db, handle, seiri().KomonoRec, KomonoColumns());
}

}  // namespace organizer::basMDBKomono
