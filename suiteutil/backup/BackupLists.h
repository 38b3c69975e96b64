#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The choice lists of the backup window, read from the settings databases of the social book
// and the daily log and from the family registry: address books, diaries (the family first,
// then the other persons' diaries), health records (one per family member).
namespace suiteutil::backup {

struct AddressListRec
{
    int32_t AddressCd = 0;
    QString AddressNm;
    uint8_t ActiveFlg = 0;
};
struct NikkiListRec
{
    int32_t NikkiSeqCd = 0;  // 0 when a family member has no row
    uint8_t KazokuFlg = 0;   // 1 family member, 0 other person
    int32_t NikkiCd = 0;
    QString NikkiNm;
    uint8_t PassWordFlg = 0;
    QString PassWord;  // as stored (a hash, or older plain text)
};
struct KenkouListRec
{
    int32_t KenkouSeqCd = 0;
    uint8_t KazokuFlg = 1;
    int32_t KenkouCd = 0;
    QString KenkouNm;
    int32_t BirthDate = 0;
};

QList<AddressListRec> SubReadAddressList();
QList<NikkiListRec> SubReadNikkiList();
QList<KenkouListRec> SubReadKenkouList();

// The diary's password as 日記設定 holds it now (flag 1: it has one), looked up by the
// diary's person (flag 1 family member, 0 other person) and code; no row: no password.
void SubGetNikkiPass(uint8_t kazokuFlg, int32_t nikkiCd, uint8_t* passWordFlg, QString* passWord);

// "Nikk" / "Kenk" + flag digit + code in three digits + "/".
QString FncNikkiFolder(uint8_t flag, int32_t code);
QString FncKenkouFolder(uint8_t flag, int32_t code);
// The folder of address book n under the data root: orbPath + "Address" + n + "/".
QString FncAddressFolder(int32_t code);

// The largest value of column (RecSeqCd when empty) in table under condition (empty or a text
// beginning "WHERE "), plus 1; 1 for an empty table or a failed query.
int32_t FncNextCode(common::clsDBIO& db, const QString& table, const QString& condition,
                    const QString& column);
// The number of a new address book: the largest AddressCd of 住所録設定 plus 1.
int32_t FncNextAddressCd();

}  // namespace suiteutil::backup
