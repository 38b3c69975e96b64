/*
 * Moves the card record of kind 305 between seiri() and the table 衣類メイン through one column list.
 * Delete, update and insert need SubDBOpen(305) beforehand, while the read uses the connection its
 * caller passes.
 */
#include "organizer/data/basMDBIrui.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBIrui {

using namespace organizer::cardcolumns;

const Columns<IruiRecord>& IruiColumns()
{
    // A new field needs an entry here to reach the update, the insert and the read, which share
    // this list.
    static const Columns<IruiRecord> columns = {
        L("RecSeqCd", &IruiRecord::RecSeqCd),
        T("BunruiNm", &IruiRecord::BunruiNm),
        B("SpringFlg", &IruiRecord::SpringFlg),
        B("SummerFlg", &IruiRecord::SummerFlg),
        B("AutumnFlg", &IruiRecord::AutumnFlg),
        B("WinterFlg", &IruiRecord::WinterFlg),
        T("PersonNm", &IruiRecord::PersonNm),
        L("Price", &IruiRecord::Price),
        T("IruiSize", &IruiRecord::IruiSize),
        T("Form", &IruiRecord::Form),
        B("BuyRekiFlg", &IruiRecord::BuyRekiFlg),
        D("BuyDate", &IruiRecord::BuyYear, &IruiRecord::BuyMonth, &IruiRecord::BuyDay),
        T("ShopNm", &IruiRecord::ShopNm),
        T("MakerNm", &IruiRecord::MakerNm),
        T("WearHistory", &IruiRecord::WearHistory),
        T("PlaceNm", &IruiRecord::PlaceNm),
        T("HPaddress", &IruiRecord::HPaddress),
    };
    return columns;
}

bool FncIruiDelete(const QString& condition)
{
    // This is the helper for card tables, found through the using directive, not the C library
    // function of the same name, which takes a file path.
    return remove(basMDBIoOrb::FncGetDBIO(305), QStringLiteral("衣類メイン"), condition);
}

bool FncIruiUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(305), QStringLiteral("衣類メイン"), condition,
                  seiri().IruiRec, IruiColumns());
}

bool FncIruiInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(305), QStringLiteral("衣類メイン"), seiri().IruiRec,
                  IruiColumns());
}

void SubIruiRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().IruiRec, IruiColumns());
}

}  // namespace organizer::basMDBIrui
