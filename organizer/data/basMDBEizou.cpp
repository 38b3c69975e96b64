/*
 * Moves video cards between EizouRec in seiri() and the table 映像メイン of kind 303. Insert and update
 * take their values from the shared record, so a caller fills it first; reading goes the other way
 * and replaces what it held. Delete needs only the condition and leaves the record alone.
 */
#include "organizer/data/basMDBEizou.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBEizou {

using namespace organizer::cardcolumns;

const Columns<EizouRecord>& EizouColumns()
{
    // The names are the real column names of the table, since the template is created from this
    // same list. A database file made from an earlier list does not gain a column by adding an
    // entry here.
    static const Columns<EizouRecord> columns = {
        L("RecSeqCd", &EizouRecord::RecSeqCd),
        T("TitleNm", &EizouRecord::TitleNm),
        T("Performer", &EizouRecord::Performer),
        T("GenreNm", &EizouRecord::GenreNm),
        T("BunruiNm1", &EizouRecord::BunruiNm1),
        T("BunruiNm2", &EizouRecord::BunruiNm2),
        T("BunruiNm3", &EizouRecord::BunruiNm3),
        B("BuyRekiFlg", &EizouRecord::BuyRekiFlg),
        D("BuyDate", &EizouRecord::BuyYear, &EizouRecord::BuyMonth, &EizouRecord::BuyDay),
        B("SaleRekiFlg", &EizouRecord::SaleRekiFlg),
        D("SaleDate", &EizouRecord::SaleYear, &EizouRecord::SaleMonth, &EizouRecord::SaleDay),
        T("DirecterNm", &EizouRecord::DirecterNm),
        T("Music", &EizouRecord::Music),
        T("Clothes", &EizouRecord::Clothes),
        T("FineArts", &EizouRecord::FineArts),
        L("Price", &EizouRecord::Price),
        T("ShopNm", &EizouRecord::ShopNm),
        T("PersonNm", &EizouRecord::PersonNm),
        T("PlaceNm", &EizouRecord::PlaceNm),
        T("HPaddress", &EizouRecord::HPaddress),
    };
    return columns;
}

bool FncEizouDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(303), QStringLiteral("映像メイン"), condition);
}

bool FncEizouUpdate(const QString& condition)
{
    // The condition alone picks the rows; the RecSeqCd inside the record is written as a value
    // like the other columns.
    return update(basMDBIoOrb::FncGetDBIO(303), QStringLiteral("映像メイン"), condition,
                  seiri().EizouRec, EizouColumns());
}

bool FncEizouInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(303), QStringLiteral("映像メイン"), seiri().EizouRec,
                  EizouColumns());
}

void SubEizouRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().EizouRec, EizouColumns());
}

}  // namespace organizer::basMDBEizou
