/*
 * Binds the music card record in seiri() to its table through one column list, which update,
 * insert and read all pass to the shared column helpers. A field added to that list therefore
 * takes part in the three operations together, while delete needs just the table name and the
 * condition. The caller fills the record before an insert or update; a read overwrites what the
 * record held.
 */
#include "organizer/data/basMDBOngaku.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBOngaku {

using namespace organizer::cardcolumns;

const Columns<OngakuRecord>& OngakuColumns()
{
    // Built on the first call and shared afterwards. D ties one date column to three record
    // fields, so BuyDate and SaleDate each need a year, month and day member.
    static const Columns<OngakuRecord> columns = {
        L("RecSeqCd", &OngakuRecord::RecSeqCd),
        T("TitleNm", &OngakuRecord::TitleNm),
        T("Performer", &OngakuRecord::Performer),
        T("GenreNm", &OngakuRecord::GenreNm),
        T("BunruiNm1", &OngakuRecord::BunruiNm1),
        T("BunruiNm2", &OngakuRecord::BunruiNm2),
        B("BuyRekiFlg", &OngakuRecord::BuyRekiFlg),
        D("BuyDate", &OngakuRecord::BuyYear, &OngakuRecord::BuyMonth, &OngakuRecord::BuyDay),
        B("SaleRekiFlg", &OngakuRecord::SaleRekiFlg),
        D("SaleDate", &OngakuRecord::SaleYear, &OngakuRecord::SaleMonth, &OngakuRecord::SaleDay),
        T("CompanyNm", &OngakuRecord::CompanyNm),
        T("MusicList", &OngakuRecord::MusicList),
        L("Price", &OngakuRecord::Price),
        T("ShopNm", &OngakuRecord::ShopNm),
        T("PersonNm", &OngakuRecord::PersonNm),
        T("PlaceNm", &OngakuRecord::PlaceNm),
        T("HPaddress", &OngakuRecord::HPaddress),
    };
    return columns;
}

bool FncOngakuDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(302), QStringLiteral("音楽メイン"), condition);
}

bool FncOngakuUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(302), QStringLiteral("音楽メイン"), condition,
                  seiri().OngakuRec, OngakuColumns());
}

bool FncOngakuInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(302), QStringLiteral("音楽メイン"), seiri().OngakuRec,
                  OngakuColumns());
}

void SubOngakuRead(common::clsDBIO& db, int16_t handle)
{
    // The handle belongs to the connection passed in, so the read uses that one instead of looking
    // up kind 302.
    read(db, handle, seiri().OngakuRec, OngakuColumns());
}

}  // namespace organizer::basMDBOngaku
