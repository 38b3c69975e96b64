/*
 * Ties the book record in seiri() to the table 書籍メイン of kind 301. One descriptor list,
 * BookColumns, serves update, insert and read here and also the CREATE TABLE text of the template,
 * so a change to it affects stored data and new databases alike.
 */
#include "organizer/data/basMDBBook.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBBook {

using namespace organizer::cardcolumns;

const Columns<BookRecord>& BookColumns()
{
    // Built once on the first call and shared from then on. BuyDate and SaleDate are single
    // columns, each tied to three record members.
    static const Columns<BookRecord> columns = {
        L("RecSeqCd", &BookRecord::RecSeqCd),
        T("BookNm", &BookRecord::BookNm),
        T("WriterNm", &BookRecord::WriterNm),
        T("GenreNm", &BookRecord::GenreNm),
        T("BunruiNm1", &BookRecord::BunruiNm1),
        T("BunruiNm2", &BookRecord::BunruiNm2),
        B("BuyRekiFlg", &BookRecord::BuyRekiFlg),
        D("BuyDate", &BookRecord::BuyYear, &BookRecord::BuyMonth, &BookRecord::BuyDay),
        B("SaleRekiFlg", &BookRecord::SaleRekiFlg),
        D("SaleDate", &BookRecord::SaleYear, &BookRecord::SaleMonth, &BookRecord::SaleDay),
        T("PlaceNm", &BookRecord::PlaceNm),
        L("Price", &BookRecord::Price),
        T("ShopNm", &BookRecord::ShopNm),
        T("CompanyNm", &BookRecord::CompanyNm),
        T("PersonNm", &BookRecord::PersonNm),
        T("HPaddress", &BookRecord::HPaddress),
    };
    return columns;
}

bool FncBookDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(301), QStringLiteral("書籍メイン"), condition);
}

bool FncBookUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(301), QStringLiteral("書籍メイン"), condition,
                  seiri().BookRec, BookColumns());
}

bool FncBookInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(301), QStringLiteral("書籍メイン"), seiri().BookRec,
                  BookColumns());
}

void SubBookRead(common::clsDBIO& db, int16_t handle)
{
    // Overwrites the shared BookRec, so edits held there and not yet written are lost.
    read(db, handle, seiri().BookRec, BookColumns());
}

}  // namespace organizer::basMDBBook
