/*
 * Moves the cards of kinds 501 to 507 between seiri() and their tables, with the same five
 * functions for each kind. A column list ties column names to record fields and serves update,
 * insert and read alike, so a field added there reaches all three. Each kind has its own record in
 * seiri(): reading a pension leaves the deposit alone, while reading a second deposit replaces the
 * first. Writing and deleting need SubDBOpen for the kind beforehand; reading uses the connection
 * the caller passes.
 */
#include "organizer/data/basMDBKinkoban.h"

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer::basMDBKinkoban {

using namespace organizer::cardcolumns;

const Columns<YokinRecord>& YokinColumns()
{
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference. StartDate is a single column name tied to StartYear, StartMonth and StartDay,
    // while StartRekiFlg has a column of its own.
    static const Columns<YokinRecord> columns = {
        L("RecSeqCd", &YokinRecord::RecSeqCd),
        T("BunruiNm", &YokinRecord::BunruiNm),
        B("StartRekiFlg", &YokinRecord::StartRekiFlg),
        D("StartDate", &YokinRecord::StartYear, &YokinRecord::StartMonth, &YokinRecord::StartDay),
        T("Span", &YokinRecord::Span),
        L("Balance", &YokinRecord::Balance),
        B("BalanceTani", &YokinRecord::BalanceTani),
        T("PersonNm", &YokinRecord::PersonNm),
        T("BankNm", &YokinRecord::BankNm),
        T("SitenNm", &YokinRecord::SitenNm),
        T("SitenTel", &YokinRecord::SitenTel),
        T("KouzaNo", &YokinRecord::KouzaNo),
        T("Rate", &YokinRecord::Rate),
        T("UseMemo", &YokinRecord::UseMemo),
        T("PlaceNm", &YokinRecord::PlaceNm),
        T("HPaddress", &YokinRecord::HPaddress),
    };
    return columns;
}

bool FncYokinDelete(const QString& condition)
{
    // Touches 預金メイン alone. The card's memo and picture lie in other tables of the same database
    // and go through basMDBIoOrb::FncCardMemoPhotoDelete, which needs the database still open.
    return remove(basMDBIoOrb::FncGetDBIO(501), QStringLiteral("預金メイン"), condition);
}

bool FncYokinUpdate(const QString& condition)
{
    // The list includes RecSeqCd, so the record's own number is handed over too: with the
    // condition RecSeqCd=12, YokinRec.RecSeqCd should already be 12.
    return update(basMDBIoOrb::FncGetDBIO(501), QStringLiteral("預金メイン"), condition,
                  seiri().YokinRec, YokinColumns());
}

bool FncYokinInsert()
{
    // No number is chosen in this function: YokinRec.RecSeqCd is passed on as the caller left it,
    // like the other fields.
    return insert(basMDBIoOrb::FncGetDBIO(501), QStringLiteral("預金メイン"), seiri().YokinRec,
                  YokinColumns());
}

void SubYokinRead(common::clsDBIO& db, int16_t handle)
{
    // The handle belongs to a result open on the caller's connection, so that connection is used
    // instead of the one from FncGetDBIO(501).
    read(db, handle, seiri().YokinRec, YokinColumns());
}

const Columns<CardRecord>& CardColumns()
{
    // In spite of the general name, this is the list of kind 502 alone. HikiMonth and HikiDay are
    // entered through different helpers, so choose the helper by the type of the record field, not
    // by a similar name.
    static const Columns<CardRecord> columns = {
        L("RecSeqCd", &CardRecord::RecSeqCd),
        T("BunruiNm", &CardRecord::BunruiNm),
        T("CardNm", &CardRecord::CardNm),
        T("CardNo", &CardRecord::CardNo),
        T("CardPassWord", &CardRecord::CardPassWord),
        B("LimitRekiFlg", &CardRecord::LimitRekiFlg),
        D("LimitDate", &CardRecord::LimitYear, &CardRecord::LimitMonth, &CardRecord::LimitDay),
        T("PersonNm", &CardRecord::PersonNm),
        T("BankNm", &CardRecord::BankNm),
        T("SitenNm", &CardRecord::SitenNm),
        T("KouzaNo", &CardRecord::KouzaNo),
        I("SimeDay", &CardRecord::SimeDay),
        T("HikiMonth", &CardRecord::HikiMonth),
        I("HikiDay", &CardRecord::HikiDay),
        T("Contact", &CardRecord::Contact),
        T("UseTime", &CardRecord::UseTime),
        T("Tokutyo", &CardRecord::Tokutyo),
        T("PlaceNm", &CardRecord::PlaceNm),
        T("HPaddress", &CardRecord::HPaddress),
    };
    return columns;
}

bool FncCardDelete(const QString& condition)
{
    // Works on kind 502 alone, whereas the similarly named FncCardMemoPhotoDelete takes the kind
    // as an argument and serves the other cards too.
    return remove(basMDBIoOrb::FncGetDBIO(502), QStringLiteral("カードメイン"), condition);
}

bool FncCardUpdate(const QString& condition)
{
    // Load the card with SubCardRead before changing a single field: the whole list goes out, and
    // the other columns would get whatever CardRec holds from earlier.
    return update(basMDBIoOrb::FncGetDBIO(502), QStringLiteral("カードメイン"), condition,
                  seiri().CardRec, CardColumns());
}

bool FncCardInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(502), QStringLiteral("カードメイン"), seiri().CardRec,
                  CardColumns());
}

void SubCardRead(common::clsDBIO& db, int16_t handle)
{
    // Edits in CardRec that are not yet written are lost here, so store them before reading
    // another card.
    read(db, handle, seiri().CardRec, CardColumns());
}

const Columns<KabukenRecord>& KabukenColumns()
{
    // Unlike the lists of 501 and 502, this one has no BunruiNm, so code that handles several
    // kinds cannot count on that field.
    static const Columns<KabukenRecord> columns = {
        L("RecSeqCd", &KabukenRecord::RecSeqCd),
        T("CompanyNm", &KabukenRecord::CompanyNm),
        B("BuyRekiFlg", &KabukenRecord::BuyRekiFlg),
        D("BuyDate", &KabukenRecord::BuyYear, &KabukenRecord::BuyMonth, &KabukenRecord::BuyDay),
        L("Gakumen", &KabukenRecord::Gakumen),
        L("KabuNum", &KabukenRecord::KabuNum),
        L("Tanka", &KabukenRecord::Tanka),
        T("PersonNm", &KabukenRecord::PersonNm),
        T("BankNm", &KabukenRecord::BankNm),
        T("SitenNm", &KabukenRecord::SitenNm),
        T("KouzaNo", &KabukenRecord::KouzaNo),
        T("DairiNm", &KabukenRecord::DairiNm),
        B("KakikaeFlg", &KabukenRecord::KakikaeFlg),
        T("PlaceNm", &KabukenRecord::PlaceNm),
        T("HPaddress", &KabukenRecord::HPaddress),
    };
    return columns;
}

bool FncKabukenDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(503), QStringLiteral("株券メイン"), condition);
}

bool FncKabukenUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(503), QStringLiteral("株券メイン"), condition,
                  seiri().KabukenRec, KabukenColumns());
}

bool FncKabukenInsert()
{
    // The table name stands here and again in kKinds of basMDBIoOrb, which feeds FncMainTableName
    // and the clear; change them together.
    return insert(basMDBIoOrb::FncGetDBIO(503), QStringLiteral("株券メイン"), seiri().KabukenRec,
                  KabukenColumns());
}

void SubKabukenRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().KabukenRec, KabukenColumns());
}

const Columns<HokenRecord>& HokenColumns()
{
    // MankiCost, HokenPay and HokenCost each have a Tani column beside them. Set both fields of a
    // pair before writing, since both are in the list.
    static const Columns<HokenRecord> columns = {
        L("RecSeqCd", &HokenRecord::RecSeqCd),
        T("BunruiNm", &HokenRecord::BunruiNm),
        T("CompanyNm", &HokenRecord::CompanyNm),
        B("MankiRekiFlg", &HokenRecord::MankiRekiFlg),
        D("MankiDate", &HokenRecord::MankiYear, &HokenRecord::MankiMonth, &HokenRecord::MankiDay),
        L("MankiCost", &HokenRecord::MankiCost),
        B("MankiCostTani", &HokenRecord::MankiCostTani),
        T("Securities", &HokenRecord::Securities),
        T("PersonNm", &HokenRecord::PersonNm),
        T("BankNm", &HokenRecord::BankNm),
        T("SitenNm", &HokenRecord::SitenNm),
        T("KouzaNo", &HokenRecord::KouzaNo),
        T("HokenPayRhythm", &HokenRecord::HokenPayRhythm),
        L("HokenPay", &HokenRecord::HokenPay),
        B("HokenPayTani", &HokenRecord::HokenPayTani),
        L("HokenCost", &HokenRecord::HokenCost),
        B("HokenCostTani", &HokenRecord::HokenCostTani),
        T("PlaceNm", &HokenRecord::PlaceNm),
        T("HPaddress", &HokenRecord::HPaddress),
    };
    return columns;
}

bool FncHokenDelete(const QString& condition)
{
    // The number picks the database and the literal picks the table inside it. When copying this
    // function for another kind, change both, or the statement goes to a database with a different
    // main table.
    return remove(basMDBIoOrb::FncGetDBIO(504), QStringLiteral("保険メイン"), condition);
}

bool FncHokenUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(504), QStringLiteral("保険メイン"), condition,
                  seiri().HokenRec, HokenColumns());
}

bool FncHokenInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(504), QStringLiteral("保険メイン"), seiri().HokenRec,
                  HokenColumns());
}

void SubHokenRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().HokenRec, HokenColumns());
}

const Columns<KenhoRecord>& KenhoColumns()
{
    // Two dates, each with its own flag column and three record fields, so the twelve entries
    // cover sixteen fields.
    static const Columns<KenhoRecord> columns = {
        L("RecSeqCd", &KenhoRecord::RecSeqCd),
        T("BunruiNm", &KenhoRecord::BunruiNm),
        T("Kigou", &KenhoRecord::Kigou),
        T("Bangou", &KenhoRecord::Bangou),
        T("PersonNm", &KenhoRecord::PersonNm),
        B("StartRekiFlg", &KenhoRecord::StartRekiFlg),
        D("StartDate", &KenhoRecord::StartYear, &KenhoRecord::StartMonth, &KenhoRecord::StartDay),
        B("LimitRekiFlg", &KenhoRecord::LimitRekiFlg),
        D("LimitDate", &KenhoRecord::LimitYear, &KenhoRecord::LimitMonth, &KenhoRecord::LimitDay),
        T("Contact", &KenhoRecord::Contact),
        T("PlaceNm", &KenhoRecord::PlaceNm),
        T("HPaddress", &KenhoRecord::HPaddress),
    };
    return columns;
}

bool FncKenhoDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(505), QStringLiteral("健康保険証メイン"), condition);
}

bool FncKenhoUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(505), QStringLiteral("健康保険証メイン"), condition,
                  seiri().KenhoRec, KenhoColumns());
}

bool FncKenhoInsert()
{
    // False covers a closed database as well as a failed statement. FncGetDBIO(505) answering
    // nullptr tells the first case, in which there is no connection to ask for DBErrMsg.
    return insert(basMDBIoOrb::FncGetDBIO(505), QStringLiteral("健康保険証メイン"),
                  seiri().KenhoRec, KenhoColumns());
}

void SubKenhoRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().KenhoRec, KenhoColumns());
}

const Columns<NenkinRecord>& NenkinColumns()
{
    // Column names are plain strings the compiler cannot check; a misspelt one shows only when the
    // list is used on the table.
    static const Columns<NenkinRecord> columns = {
        L("RecSeqCd", &NenkinRecord::RecSeqCd),
        T("BunruiNm", &NenkinRecord::BunruiNm),
        T("Kigou", &NenkinRecord::Kigou),
        T("Bangou", &NenkinRecord::Bangou),
        B("StartRekiFlg", &NenkinRecord::StartRekiFlg),
        D("StartDate", &NenkinRecord::StartYear, &NenkinRecord::StartMonth,
          &NenkinRecord::StartDay),
        T("PersonNm", &NenkinRecord::PersonNm),
        T("BankNm", &NenkinRecord::BankNm),
        T("SitenNm", &NenkinRecord::SitenNm),
        T("KouzaNo", &NenkinRecord::KouzaNo),
        T("UkeMonth", &NenkinRecord::UkeMonth),
        I("UkeDay", &NenkinRecord::UkeDay),
        T("PlaceNm", &NenkinRecord::PlaceNm),
        T("HPaddress", &NenkinRecord::HPaddress),
    };
    return columns;
}

bool FncNenkinDelete(const QString& condition)
{
    return remove(basMDBIoOrb::FncGetDBIO(506), QStringLiteral("年金メイン"), condition);
}

bool FncNenkinUpdate(const QString& condition)
{
    // A condition that fits several rows would give them all the values of this one record, so it
    // should name a single card.
    return update(basMDBIoOrb::FncGetDBIO(506), QStringLiteral("年金メイン"), condition,
                  seiri().NenkinRec, NenkinColumns());
}

bool FncNenkinInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(506), QStringLiteral("年金メイン"), seiri().NenkinRec,
                  NenkinColumns());
}

void SubNenkinRead(common::clsDBIO& db, int16_t handle)
{
    read(db, handle, seiri().NenkinRec, NenkinColumns());
}

const Columns<BuppinRecord>& BuppinColumns()
{
    // Price, RoonPrice, BonusPrice and GoingPrice each pair with a Tani column. RoonFlg is not
    // consulted here: clearing it leaves RoonPrice and RoonCount in the record as they are, so the
    // caller resets them if they should go.
    static const Columns<BuppinRecord> columns = {
        L("RecSeqCd", &BuppinRecord::RecSeqCd),
        T("ItemNm", &BuppinRecord::ItemNm),
        T("MakerNm", &BuppinRecord::MakerNm),
        T("ItemNo", &BuppinRecord::ItemNo),
        B("BuyRekiFlg", &BuppinRecord::BuyRekiFlg),
        D("BuyDate", &BuppinRecord::BuyYear, &BuppinRecord::BuyMonth, &BuppinRecord::BuyDay),
        T("ShopNm", &BuppinRecord::ShopNm),
        T("PersonNm", &BuppinRecord::PersonNm),
        L("Price", &BuppinRecord::Price),
        B("PriceTani", &BuppinRecord::PriceTani),
        B("RoonFlg", &BuppinRecord::RoonFlg),
        L("RoonPrice", &BuppinRecord::RoonPrice),
        B("RoonPriceTani", &BuppinRecord::RoonPriceTani),
        I("RoonCount", &BuppinRecord::RoonCount),
        L("BonusPrice", &BuppinRecord::BonusPrice),
        B("BonusPriceTani", &BuppinRecord::BonusPriceTani),
        L("GoingPrice", &BuppinRecord::GoingPrice),
        B("GoingPriceTani", &BuppinRecord::GoingPriceTani),
        T("PlaceNm", &BuppinRecord::PlaceNm),
        T("HPaddress", &BuppinRecord::HPaddress),
    };
    return columns;
}

bool FncBuppinDelete(const QString& condition)
{
    // To remove matching rows from メモ and 画像 as well, FncDBClear in mode 0 runs one condition on
    // all three tables of the kind.
    return remove(basMDBIoOrb::FncGetDBIO(507), QStringLiteral("物品メイン"), condition);
}

bool FncBuppinUpdate(const QString& condition)
{
    return update(basMDBIoOrb::FncGetDBIO(507), QStringLiteral("物品メイン"), condition,
                  seiri().BuppinRec, BuppinColumns());
}

bool FncBuppinInsert()
{
    return insert(basMDBIoOrb::FncGetDBIO(507), QStringLiteral("物品メイン"), seiri().BuppinRec,
                  BuppinColumns());
}

void SubBuppinRead(common::clsDBIO& db, int16_t handle)
{
    // Each call fills the same BuppinRec, so a loop over several rows has to use or copy the
    // record before reading the next.
    read(db, handle, seiri().BuppinRec, BuppinColumns());
}

}  // namespace organizer::basMDBKinkoban
