/*
 * Moves addresses, web data, classification names, extraction names and family members between the
 * open address book and the records in OtukiaiState. The read functions copy the row of a handle
 * the caller has opened and must close; the load, save and delete functions open their own queries
 * or transactions. Writers fill the shared record first and then call the insert functions of
 * basMDBIoOrb, which receive only a table name or nothing at all. Each change made of several
 * statements runs under one TransactionGuard and reports success only after its commit.
 */
#include "socialbook/data/basMDBAddress.h"

#include "common/cards/basMDBIoOrb.h"
#include "common/db/clsDBIO.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/basMDBIoOrb.h"

namespace socialbook::basMDBAddress {
namespace {

using namespace sql;

const QString kFamilyMain = QStringLiteral("住所録家族メイン");
const QString kFamilyEvent = QStringLiteral("住所録家族行事");
const QString kBunrui = QStringLiteral("住所録分類");
const QString kExtraction = QStringLiteral("抽出条件");

// Null while no address book is open, so callers test it first. The state keeps ownership, and the
// pointer must not be held across a change of book.
common::clsDBIO* book() { return otukiai().AddressConn.get(); }

// Card 12 and member 2 give "RecSeqCd=12 AND KzkSeqCd=2". The word WHERE is left out because the
// delete functions take the bare condition; FncFamilyMemberRead adds it for its queries.
QString memberCondition(int32_t recSeqCd, int32_t kzkSeqCd)
{
    return QStringLiteral("RecSeqCd=%1 AND KzkSeqCd=%2").arg(recSeqCd).arg(kzkSeqCd);
}

// The member's main row, then its named events.
bool insertMember()
{
    // Callers fill ContactFamilyRec and start the transaction beforehand. When the main row fails,
    // the events are not tried.
    return basMDBIoOrb::FncAddressInsert(kFamilyMain) &&
           basMDBIoOrb::FncAddressInsert(kFamilyEvent);
}

}  // namespace

// Kind 2 gives the work labels, any other kind the home ones. RecSeqCd goes back to 0 too, so the
// caller must set the card's number again before saving.
void SubAddressClear(AddressPlaceRecord& rec, int16_t kind)
{
    rec = AddressPlaceRecord{};
    const bool home = kind != 2;
    rec.KeitaiNm1 = home ? QStringLiteral("自宅") : QStringLiteral("会社");
    rec.KeitaiNm2 = home ? QStringLiteral("自宅ﾎﾟｹﾍﾞﾙ") : QStringLiteral("会社ﾎﾟｹﾍﾞﾙ");
    rec.Keisyou = QStringLiteral("(既定値)");
    rec.RenmeiKeisyou.fill(QStringLiteral("(既定値)"));
}

void SubAddressRead(common::clsDBIO& db, int16_t h, AddressPlaceRecord& rec, int16_t kind)
{
    // No row for this card: the record gets the default labels and titles instead of keeping the
    // previous card's address.
    if (h < 1) {
        SubAddressClear(rec, kind);
        return;
    }
    rec.RecSeqCd = getLong(db, h, QStringLiteral("RecSeqCd"));
    rec.Zip = getText(db, h, QStringLiteral("Zip"));
    rec.Address = getText(db, h, QStringLiteral("Address"));
    rec.Tel = getText(db, h, QStringLiteral("Tel"));
    rec.Fax = getText(db, h, QStringLiteral("Fax"));
    rec.KeitaiNm1 = getText(db, h, QStringLiteral("KeitaiNm1"));
    rec.KeitaiTel1 = getText(db, h, QStringLiteral("KeitaiTel1"));
    rec.KeitaiNm2 = getText(db, h, QStringLiteral("KeitaiNm2"));
    rec.KeitaiTel2 = getText(db, h, QStringLiteral("KeitaiTel2"));
    rec.KuniNo = getText(db, h, QStringLiteral("KuniNo"));
    rec.Keisyou = getText(db, h, QStringLiteral("Keisyou"));
    // Columns are numbered from 1 and the arrays from 0, so Renmei1 lands in Renmei[0] and Renmei5
    // in Renmei[4].
    for (int i = 0; i < 5; ++i) {
        rec.Renmei[size_t(i)] = getText(db, h, QStringLiteral("Renmei%1").arg(i + 1));
        rec.RenmeiKeisyou[size_t(i)] = getText(db, h, QStringLiteral("RenmeiKeisyou%1").arg(i + 1));
        rec.RenmeiPrintFlg[size_t(i)] =
            uint8_t(getLong(db, h, QStringLiteral("RenmeiPrintFlg%1").arg(i + 1)));
    }
}

// Only the first two mail slots get a label; the third stays empty, and both print flags return to
// "0".
void SubWebAddressClear()
{
    AddressWebRecord& r = otukiai().AddressWebRec;
    r = AddressWebRecord{};
    r.EmailNm[0] = QStringLiteral("自宅");
    r.EmailNm[1] = QStringLiteral("会社");
}

// Unlike SubAddressRead, this does not test the handle, so call it only with one that stands on a
// row.
void SubWebAddressRead(common::clsDBIO& db, int16_t h)
{
    AddressWebRecord& r = otukiai().AddressWebRec;
    r.RecSeqCd = getLong(db, h, QStringLiteral("RecSeqCd"));
    for (int i = 0; i < 3; ++i) {
        r.EmailNm[size_t(i)] = getText(db, h, QStringLiteral("EmailNm%1").arg(i + 1));
        r.Email[size_t(i)] = getText(db, h, QStringLiteral("Email%1").arg(i + 1));
        r.HPaddNm[size_t(i)] = getText(db, h, QStringLiteral("HPaddNm%1").arg(i + 1));
        r.HPaddress[size_t(i)] = getText(db, h, QStringLiteral("HPaddress%1").arg(i + 1));
    }
    r.EmailPrintFlg = getNumText(db, h, QStringLiteral("EmailPrintFlg"));
    r.HPaddressPrintFlg = getNumText(db, h, QStringLiteral("HPaddressPrintFlg"));
}

void SubBunruiClear() { otukiai().BunruiNameRec = BunruiNameRecord{}; }

// Bunrui1 goes to index 1 and so on up to 32; index 0 is not filled.
void SubBunruiRead(common::clsDBIO& db, int16_t h)
{
    BunruiNameRecord& r = otukiai().BunruiNameRec;
    r.RecSeqCd = getLong(db, h, QStringLiteral("RecSeqCd"));
    for (int i = 1; i <= 32; ++i)
        r.Bunrui[size_t(i)] = getText(db, h, QStringLiteral("Bunrui%1").arg(i));
}

void SubExtractionRead(common::clsDBIO& db, int16_t h)
{
    ExtractionPairRecord& r = otukiai().ExtractionPair;
    r.Extraction1 = getText(db, h, QStringLiteral("Extraction1"));
    r.Extraction2 = getText(db, h, QStringLiteral("Extraction2"));
}

void SubFamilyClear() { otukiai().ContactFamilyRec = ContactFamilyRecord{}; }

// Leaves the event slots alone; those are filled one by one through SubFamilyEventGet.
void SubFamilyMainGet(common::clsDBIO& db, int16_t h)
{
    ContactFamilyRecord& r = otukiai().ContactFamilyRec;
    r.RecSeqCd = getLong(db, h, QStringLiteral("RecSeqCd"));
    r.KzkSeqCd = getLong(db, h, QStringLiteral("KzkSeqCd"));
    r.PersonNm = getText(db, h, QStringLiteral("PersonNm"));
    r.Zokugara = getText(db, h, QStringLiteral("Zokugara"));
    r.Flg = uint8_t(getLong(db, h, QStringLiteral("Flg")));
}

void SubFamilyEventGet(common::clsDBIO& db, int16_t h, int16_t index)
{
    // Slot 0 exists in the array but stands for no event, so it is refused together with numbers
    // beyond the array.
    if (index < 1 || index > 4) return;
    ContactFamilyRecord& r = otukiai().ContactFamilyRec;
    r.RecSeqCd = getLong(db, h, QStringLiteral("RecSeqCd"));
    r.KzkSeqCd = getLong(db, h, QStringLiteral("KzkSeqCd"));
    ContactEventRecord& e = r.Events[size_t(index)];
    e.GyoujiNm = getText(db, h, QStringLiteral("GyoujiNm"));
    e.HyoujiFlg = getNumText(db, h, QStringLiteral("HyoujiFlg"));
    e.GyoujiRekiFlg = uint8_t(getLong(db, h, QStringLiteral("GyoujiRekiFlg")));
    e.GyoujiDate = getLong(db, h, QStringLiteral("GyoujiDate"));
    e.GyoujiNen = int16_t(getLong(db, h, QStringLiteral("GyoujiNen")));
    e.GyoujiTuki = int16_t(getLong(db, h, QStringLiteral("GyoujiTuki")));
    e.GyoujiHi = int16_t(getLong(db, h, QStringLiteral("GyoujiHi")));
}

// Gives a card its first family member, the card's own person, from AddressMainRec. A card that
// already has a family row is left as it is and counts as success. Otherwise the family record in
// hand is overwritten, so do not call this while it holds unsaved input.
bool FncFamilySelfAdd()
{
    OtukiaiState& s = otukiai();
    const AddressMainRecord& card = s.AddressMainRec;
    if (!book()) return false;
    if (basMDBIoOrb::FncRecExist(kFamilyMain, QStringLiteral("RecSeqCd=%1").arg(card.RecSeqCd)))
        return true;
    SubFamilyClear();
    ContactFamilyRecord& r = s.ContactFamilyRec;
    r.RecSeqCd = card.RecSeqCd;
    r.KzkSeqCd = 1;
    r.PersonNm = card.PersonNm;
    r.Zokugara = QStringLiteral("本人");
    // The birthday takes slot 1, with year, month and day copied separately; GyoujiDate stays 0
    // from the clearing. Slots 2 to 4 keep empty names, which means no event.
    ContactEventRecord& birth = r.Events[1];
    birth.GyoujiNm = QStringLiteral("誕生日");
    birth.HyoujiFlg = QStringLiteral("0");
    birth.GyoujiRekiFlg = card.BirthRekiFlg;
    birth.GyoujiNen = card.BirthYear;
    birth.GyoujiTuki = card.BirthMonth;
    birth.GyoujiHi = card.BirthDay;
    r.Flg = 0;
    common::TransactionGuard tx(*book());
    return tx.ok() && insertMember() && tx.commit();
}

// Saves the member in ContactFamilyRec. A kzkSeqCd of 0 asks for a new number; any other number
// replaces that member. The caller's variable changes only after the commit, so a failed new
// member still has 0 there and can be saved again as new.
bool FncSaveFamilyRows(int32_t recSeqCd, int32_t& kzkSeqCd)
{
    common::clsDBIO* db = book();
    if (!db) return false;
    ContactFamilyRecord& r = otukiai().ContactFamilyRec;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    int32_t number = kzkSeqCd;
    if (number != 0) {
        // Replacing means deleting the main row and all events and inserting them anew, so an
        // event whose name was emptied does not linger.
        const QString cond = memberCondition(recSeqCd, number);
        if (!basMDBIoOrb::FncFamilyMainDelete(cond) || !basMDBIoOrb::FncFamilyEventDelete(cond))
            return false;
    } else {
        // The search is limited to this card, so members are numbered within their own family. It
        // runs inside the transaction that also inserts the row.
        number = common::cards::basMDBIoOrb::FncNextCode(
            *db, kFamilyMain, QStringLiteral("WHERE RecSeqCd=%1").arg(recSeqCd),
            QStringLiteral("KzkSeqCd"));
    }
    // The record may still carry the numbers of another member, so both keys are set before the
    // insert.
    r.RecSeqCd = recSeqCd;
    r.KzkSeqCd = number;
    if (!insertMember() || !tx.commit()) return false;
    kzkSeqCd = number;
    return true;
}

// Succeeds when the main row exists, whether or not there are events. A slot without a row keeps
// its former content, so clear the record with SubFamilyClear first when another member may have
// been in it.
bool FncFamilyMemberRead(int32_t recSeqCd, int32_t kzkSeqCd)
{
    common::clsDBIO* db = book();
    if (!db) return false;
    const QString cond = QStringLiteral("WHERE ") + memberCondition(recSeqCd, kzkSeqCd);
    int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kFamilyMain, cond);
    if (h < 1) return false;
    SubFamilyMainGet(*db, h);
    db->RcClose(h);
    for (int16_t i = 1; i <= 4; ++i) {
        h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kFamilyEvent,
                       cond + QStringLiteral(" AND GyoujiCd=%1").arg(i));
        if (h < 1) continue;
        SubFamilyEventGet(*db, h, i);
        db->RcClose(h);
    }
    return true;
}

// The condition names the card only, so all its members go, with their events.
bool FncFamilyDelete(int32_t recSeqCd)
{
    common::clsDBIO* db = book();
    if (!db) return false;
    const QString cond = QStringLiteral("RecSeqCd=%1").arg(recSeqCd);
    common::TransactionGuard tx(*db);
    return tx.ok() && basMDBIoOrb::FncFamilyMainDelete(cond) &&
           basMDBIoOrb::FncFamilyEventDelete(cond) && tx.commit();
}

void SubBunruiLoad()
{
    common::clsDBIO* db = book();
    // Cleared before the checks, so a closed book or a missing row leaves blank names and not
    // those of the previous book.
    SubBunruiClear();
    if (!db) return;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kBunrui,
                                 QStringLiteral("WHERE RecSeqCd=1"));
    if (h < 1) return;
    SubBunruiRead(*db, h);
    db->RcClose(h);
}

bool FncBunruiReplace()
{
    common::clsDBIO* db = book();
    if (!db) return false;
    // SubBunruiLoad looks for row 1 only, so the names must be stored under that number.
    otukiai().BunruiNameRec.RecSeqCd = 1;
    common::TransactionGuard tx(*db);
    return tx.ok() && basMDBIoOrb::FncAddressDelete(kBunrui, QString()) &&
           basMDBIoOrb::FncAddressInsert(kBunrui) && tx.commit();
}

// Each row adds two names, blank ones included: three rows give six entries, and pairs stay at
// even and odd positions. No order is asked for, so the sequence is the database's. ExtractionPair
// is left holding the last row.
QStringList FncExtractionLoad()
{
    QStringList names;
    common::clsDBIO* db = book();
    if (!db) return names;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kExtraction, QString());
    if (h < 1) return names;
    // The first row is already current once the handle is open, so it is read before RCNext moves
    // on.
    do {
        SubExtractionRead(*db, h);
        names << otukiai().ExtractionPair.Extraction1 << otukiai().ExtractionPair.Extraction2;
    } while (db->RCNext(h));
    db->RcClose(h);
    return names;
}

// Rewrites the whole table from the list, two names to a row. An empty list just empties the
// table.
bool FncExtractionReplace(const QStringList& names)
{
    common::clsDBIO* db = book();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok() || !basMDBIoOrb::FncAddressDelete(kExtraction, QString())) return false;
    for (int i = 0; i < names.size(); i += 2) {
        // value() gives an empty text past the end, so three names a, b, c become the rows (a, b)
        // and (c, empty).
        otukiai().ExtractionPair = {names[i], names.value(i + 1)};
        if (!basMDBIoOrb::FncExtractionInsert()) return false;
    }
    return tx.commit();
}

}  // namespace socialbook::basMDBAddress
