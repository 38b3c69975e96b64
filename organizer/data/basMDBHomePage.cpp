/*
 * Moves the card record of kind 405 between seiri() and the table ホームページメイン, with one column list
 * shared by update, insert and read. SubDBOpen(405) has to come first, since delete, update and
 * insert look the connection up in basMDBIoOrb at each call.
 */
#include "organizer/data/basMDBHomePage.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBHomePage {

using namespace organizer::cardcolumns;

const Columns<HomePageRecord>& HomePageColumns()
{
    // Built once, on the first call. HPDate is one column name tied to three fields: HPYear,
    // HPMonth and HPDay.
    static const Columns<HomePageRecord> columns = {
        L("RecSeqCd", &HomePageRecord::RecSeqCd),
        T("SiteNm", &HomePageRecord::SiteNm),
        T("HPNm", &HomePageRecord::HPNm),
        T("HPaddress", &HomePageRecord::HPaddress),
        T("GenreNm", &HomePageRecord::GenreNm),
        B("HPRekiFlg", &HomePageRecord::HPRekiFlg),
        D("HPDate", &HomePageRecord::HPYear, &HomePageRecord::HPMonth, &HomePageRecord::HPDay),
        T("NickName", &HomePageRecord::NickName),
        T("HPPassWord", &HomePageRecord::HPPassWord),
        T("UserId", &HomePageRecord::UserId),
        T("MailAddress", &HomePageRecord::MailAddress),
        T("PersonNm", &HomePageRecord::PersonNm),
    };
    return columns;
}

bool FncHomePageDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(405), QStringLiteral("ホームページメイン"), condition);
}

bool FncHomePageUpdate(const QString& condition)
{
    // The whole list goes with the record, so a field not loaded beforehand is written as it
    // stands in seiri().
    return update(basMDBIoOrb::FncGetDBIO(405), QStringLiteral("ホームページメイン"), condition,
                  seiri().HomePageRec, HomePageColumns());
}

bool FncHomePageInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(405), QStringLiteral("ホームページメイン"),
                  seiri().HomePageRec, HomePageColumns());
}

void SubHomePageRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().HomePageRec, HomePageColumns());
}

}  // namespace organizer::basMDBHomePage
