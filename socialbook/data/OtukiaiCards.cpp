/*
 * Moves cards between the database tables and the shared records held by otukiai(), and turns
 * those records into list text. An address card spans four tables joined by RecSeqCd, while both
 * gift kinds use the one GiftRec, with GiftKind telling which kind it serves. Reading fills the
 * records, storing writes from them, and the cell functions only look at them, so a card must be
 * read before its cells are asked for. SubInstallCardData hands these operations to the shared
 * card services as callbacks.
 */
#include "socialbook/data/OtukiaiCards.h"

#include <functional>

#include "common/cards/CardsState.h"
#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/data/basMDBOtukiai.h"

namespace socialbook::OtukiaiCards {
namespace {

const QString kMain = QStringLiteral("住所録メイン");
const QString kHome = QStringLiteral("住所録自宅");
const QString kWork = QStringLiteral("住所録勤務先");
const QString kWeb = QStringLiteral("住所録ウェブアドレス");

QString where(int32_t code) { return QStringLiteral("WHERE RecSeqCd = %1").arg(code); }

// Reads one row of the table by card number through read; false when there is none.
template <typename Read>
bool readRow(common::clsDBIO& db, const QString& table, int32_t code, Read read)
{
    // A handle below 1 means there is no row to read and nothing to close. Otherwise the handle
    // belongs to this function, so the reader must not close it.
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table, where(code));
    if (h < 1) return false;
    read(h);
    db.RcClose(h);
    return true;
}

// Zero and negative amounts give an empty cell rather than a 0; 12500 becomes "12,500".
QString amount(int32_t v)
{
    if (v < 1) return QString();
    return platform::vb::Format(double(v), QStringLiteral("#,##0"));
}

bool isGift(int16_t kind) { return kind == 102 || kind == 103; }

// Runs the reader on the active address book (or the book with the smallest number), opened
// for the call when the program does not hold it open.
void withActiveBook(const std::function<void(common::clsDBIO&)>& read)
{
    // The book number is put into the shared state before opening and stays there after the call.
    // With no book number above 0, the reader is never run and the caller keeps whatever it
    // started with.
    OtukiaiState& s = otukiai();
    const bool wasOpen = basMDBIoOrb::FncGetDBIO(101) != nullptr;
    if (!wasOpen) {
        const int32_t cd = basAddress::FncActiveAddressCd(1);
        if (cd <= 0) return;
        s.ActiveAddressCd = cd;
        basMDBIoOrb::SubDBOpen(101);
    }
    // The connection is fetched again because the earlier lookup was made before the open, and it
    // may still be null if opening failed.
    if (common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101)) read(*db);
    // Only a connection opened by this call is closed, so one already in use by the program stays
    // open.
    if (!wasOpen) basMDBIoOrb::FncDBClose(101);
}

}  // namespace

// The result is false, with memo and photo untouched, when the kind is unknown, its database is
// not open or the card's main row is missing.
bool FncCardRead(int16_t kind, int32_t code, QString* memo, QString* photo)
{
    OtukiaiState& s = otukiai();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db || (kind != 101 && !isGift(kind))) return false;
    // Both gift kinds fill the same GiftRec. Asking for kind 103 while GiftKind is 102 therefore
    // returns here, before the record is changed.
    if (isGift(kind) && s.GiftKind != kind) return false;
    if (kind == 101) {
        // The main row comes first: if it is missing, the home, work and web records are left as
        // they were.
        if (!readRow(*db, kMain, code, [&](int16_t h) { basMDBOrbCom::SubMainRead(*db, h); }))
            return false;
        const int32_t n = s.AddressMainRec.RecSeqCd;
        // A card may lack any of its side rows. Clearing the record then keeps the previous card's
        // address from showing under this one; the last argument is 1 for the home place and 2 for
        // the work place.
        if (!readRow(*db, kHome, n,
                     [&](int16_t h) { basMDBAddress::SubAddressRead(*db, h, s.HomeRec, 1); }))
            basMDBAddress::SubAddressClear(s.HomeRec, 1);
        if (!readRow(*db, kWork, n,
                     [&](int16_t h) { basMDBAddress::SubAddressRead(*db, h, s.WorkRec, 2); }))
            basMDBAddress::SubAddressClear(s.WorkRec, 2);
        if (!readRow(*db, kWeb, n, [&](int16_t h) { basMDBAddress::SubWebAddressRead(*db, h); }))
            basMDBAddress::SubWebAddressClear();
    } else if (!readRow(*db, basMDBOtukiai::FncGiftTable(kind), code,
                        [&](int16_t h) { basMDBOtukiai::SubGiftRead(*db, h); })) {
        return false;
    }
    // Both texts are read into locals first, since either output pointer may be null.
    QString m, p;
    common::cards::basMDBOrbCom::FncMemoRead(*db, code, m);
    common::cards::basMDBOrbCom::FncPhotoRead(*db, code, p);
    if (memo) *memo = m;
    if (photo) *photo = p;
    return true;
}

// Without a connection or a table for the kind, the answer is 1, the same as for an empty table,
// so 1 does not prove that the table was read.
int32_t FncNextCardCode(int16_t kind)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db) return 1;
    const QString table = kind == 101 ? kMain : basMDBOtukiai::FncGiftTable(kind);
    if (table.isEmpty()) return 1;
    return common::cards::basMDBIoOrb::FncNextCode(*db, table, QString(), QString());
}

bool FncCardStore(int16_t kind, bool stored, const QString& memo, const QString& photo)
{
    OtukiaiState& s = otukiai();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db || (kind != 101 && !isGift(kind)) || (isGift(kind) && s.GiftKind != kind)) return false;
    // Each return before commit leaves the transaction uncommitted, so the rows written so far do
    // not stay. A new write for a card belongs between this line and the commit.
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    int32_t code = 0;
    if (kind == 101) {
        code = s.AddressMainRec.RecSeqCd;
        // The main record's number is copied to the other three, which may still hold another
        // card's number or none, so that the four rows can be found by one key.
        s.HomeRec.RecSeqCd = s.WorkRec.RecSeqCd = s.AddressWebRec.RecSeqCd = code;
        const QString cond = QStringLiteral("RecSeqCd=%1").arg(code);
        if (!stored) {
            for (const QString& t : {kMain, kHome, kWork, kWeb})
                if (!basMDBIoOrb::FncAddressInsert(t)) return false;
            // This runs only for a new card, after its address rows are in; overwriting a stored
            // card does not touch the family rows.
            if (!basMDBAddress::FncFamilySelfAdd()) return false;
        } else {
            if (!basMDBIoOrb::FncAddressUpdate(kMain, cond)) return false;
            for (const QString& t : {kHome, kWork, kWeb}) {
                // The main row is simply updated, but a stored card may lack a side row, which
                // FncCardRead shows as cleared values. Checking first lets the same save add the
                // home, work or web row that was not there.
                const bool ok = basMDBIoOrb::FncRecExist(t, cond)
                                    ? basMDBIoOrb::FncAddressUpdate(t, cond)
                                    : basMDBIoOrb::FncAddressInsert(t);
                if (!ok) return false;
            }
        }
    } else {
        code = s.GiftRec.RecSeqCd;
        const QString table = basMDBOtukiai::FncGiftTable(kind);
        const bool ok =
            stored ? basMDBOtukiai::FncGiftUpdate(table, QStringLiteral("RecSeqCd=%1").arg(code))
                   : basMDBOtukiai::FncGiftInsert(table);
        if (!ok) return false;
    }
    // The order matters: memo and photo are written inside the transaction, and if saving them
    // fails, && skips the commit and the whole store returns false.
    return common::cards::basMDBOrbCom::FncMemoPhotoSave(*db, code, memo, photo) && tx.commit();
}

bool FncCardRemove(int16_t kind, int32_t code)
{
    OtukiaiState& s = otukiai();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    if (!db || (kind != 101 && !isGift(kind)) || (isGift(kind) && s.GiftKind != kind)) return false;
    // One condition serves every table of the card, as they all carry its number: code 12 gives
    // "RecSeqCd=12".
    const QString cond = QStringLiteral("RecSeqCd=%1").arg(code);
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    if (kind == 101) {
        // The number comes from the argument, not from the records, so the card being removed need
        // not be the one last read. The family rows go in the same transaction, after the four
        // address rows.
        for (const QString& t : {kMain, kHome, kWork, kWeb})
            if (!basMDBIoOrb::FncAddressDelete(t, cond)) return false;
        if (!basMDBAddress::FncFamilyDelete(code)) return false;
    } else if (!basMDBOtukiai::FncGiftDelete(basMDBOtukiai::FncGiftTable(kind), cond)) {
        return false;
    }
    // Both rows must go: a memo left behind would reappear on the next card of that number.
    return db->DbDelete(QStringLiteral("メモ"), cond) &&
           db->DbDelete(QStringLiteral("画像"), cond) && tx.commit();
}

bool FncSameNameExists(const QString& name, int16_t checkMode)
{
    QString cond = QStringLiteral("PersonNm=") + sql::text(name);
    // The card in hand is the one the card window shows; the records may hold a list row read
    // since then.
    const int32_t shown = common::cards::cardState().RecSeqCd;
    // If the window shows card 12 while AddressMainRec holds 30 from a list row, the search leaves
    // out 12. Only when the window's number is 0 does the record's number count.
    const int32_t self = shown != 0 ? shown : otukiai().AddressMainRec.RecSeqCd;
    // Mode 2 adds the exclusion and mode 1 searches with the name alone; other modes return false
    // without a query.
    if (checkMode == 2)
        cond += QStringLiteral(" AND RecSeqCd<>%1").arg(self);
    else if (checkMode != 1)
        return false;
    return basMDBIoOrb::FncRecExist(kMain, cond);
}

// The position in the list is the item code, so the order must match the switch in FncCellText:
// caption 3 is the postal code and case 3 returns the home Zip. The empty first element keeps the
// codes starting at 1. Captions also serve as lookup names for the Field callback, which takes the
// first match, so they must differ within a kind.
QStringList FncColumnCaptions(int16_t kind)
{
    if (kind == 101)
        return {QString(),
                QStringLiteral(" 名前"),
                QStringLiteral(" 読み"),
                QStringLiteral(" 〒"),
                QStringLiteral(" 住所"),
                QStringLiteral(" TEL"),
                QStringLiteral(" FAX"),
                QStringLiteral(" 携帯TEL"),
                QStringLiteral(" ﾎﾟｹﾍﾞﾙ"),
                QStringLiteral(" E-mail"),
                QStringLiteral(" 誕生日"),
                QStringLiteral(" 勤務先･名称"),
                QStringLiteral(" 部署"),
                QStringLiteral(" 役職"),
                QStringLiteral(" 勤務先･〒"),
                QStringLiteral(" 勤務先･住所"),
                QStringLiteral(" 勤務先･TEL"),
                QStringLiteral(" 勤務先･FAX"),
                QStringLiteral(" 勤務先･携帯TEL"),
                QStringLiteral(" 勤務先･ﾎﾟｹﾍﾞﾙ"),
                QStringLiteral(" 勤務先･E-mail"),
                QStringLiteral(" 分類１"),
                QStringLiteral(" 分類２"),
                QStringLiteral(" 分類３")};
    if (isGift(kind))
        return {QString(),
                QStringLiteral(" 分類"),
                QStringLiteral(" 日付"),
                QStringLiteral(" 誰から"),
                QStringLiteral(" 誰に"),
                QStringLiteral(" 品物"),
                QStringLiteral(" 金額1"),
                QStringLiteral(" お返し"),
                QStringLiteral(" 金額2")};
    return {};
}

QString FncCardKindName(int16_t kind)
{
    switch (kind) {
        case 101:
            return QStringLiteral("住所録");
        case 102:
            return QStringLiteral("おくり物");
        case 103:
            return QStringLiteral("いただき物");
        default:
            return QString();
    }
}

namespace {

// An address as one line of the list: its line breaks go as the cleaning takes CR LF out,
// also a lone line feed or carriage return (the suite's own text boxes break lines so).
QString oneLineAddress(const QString& address)
{
    // Breaks are removed, not replaced by a space, so 札幌市 and 中央区 on two lines become 札幌市中央区.
    QString text = common::cards::basOrb::FncCsvText(address);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

}  // namespace

// Nothing is queried here: the text comes from the records as last filled, and code or kind is not
// checked against the card they hold. An unknown kind or item gives an empty string.
QString FncCellText(int16_t kind, int16_t item)
{
    const OtukiaiState& s = otukiai();
    if (kind == 101) {
        const AddressMainRecord& m = s.AddressMainRec;
        const AddressPlaceRecord& h = s.HomeRec;
        const AddressPlaceRecord& w = s.WorkRec;
        switch (item) {
            case 1:
                return m.PersonNm;
            case 2:
                return m.Yomi1;
            case 3:
                return h.Zip;
            case 4:
                return oneLineAddress(h.Address);
            case 5:
                return h.Tel;
            case 6:
                return h.Fax;
            case 7:
                return h.KeitaiTel1;
            case 8:
                return h.KeitaiTel2;
            case 9:
                // Both mail addresses live in the one web record: index 0 goes with the home
                // columns, and index 1, at item 20, with the work columns.
                return s.AddressWebRec.Email[0];
            case 10:
                return common::cards::basOrb::FncListDateText(m.BirthYear, m.BirthMonth,
                                                              m.BirthDay);
            case 11:
                return m.OfficeNm;
            case 12:
                return m.UnitNm;
            case 13:
                return m.PostNm;
            case 14:
                return w.Zip;
            case 15:
                return oneLineAddress(w.Address);
            case 16:
                return w.Tel;
            case 17:
                return w.Fax;
            case 18:
                return w.KeitaiTel1;
            case 19:
                return w.KeitaiTel2;
            case 20:
                return s.AddressWebRec.Email[1];
            case 21:
                return m.BunruiNm1;
            case 22:
                return m.BunruiNm2;
            case 23:
                return m.BunruiNm3;
            default:
                return QString();
        }
    }
    if (!isGift(kind)) return QString();
    const GiftRecord& g = s.GiftRec;
    switch (item) {
        case 1:
            return g.BunruiNm;
        case 2:
            return common::cards::basOrb::FncListDateText(g.GiftYear, g.GiftMonth, g.GiftDay);
        case 3:
            return g.FromPersonNm;
        case 4:
            return g.ToPersonNm;
        case 5:
            return g.SinaNm;
        case 6:
            return amount(g.SPrice);
        case 7:
            return g.OkaesiNm;
        case 8:
            return amount(g.OPrice);
        default:
            return QString();
    }
}

void SubInstallCardData()
{
    // The callbacks installed here capture nothing, so they stay valid after this function returns
    // and look up the connection and records afresh on each call.
    common::cards::CardData& data = common::cards::cards().Data;
    data.ReadCard = [](int16_t kind, int32_t code) { return FncCardRead(kind, code); };
    data.ReadMemoPhoto = [](int16_t kind, int32_t code, QString& memo, QString& photo) {
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
        // Clearing before the connection check means a caller reusing its strings gets empty ones,
        // not the last card's, when the database is closed.
        memo.clear();
        photo.clear();
        if (!db) return;
        common::cards::basMDBOrbCom::FncMemoRead(*db, code, memo);
        common::cards::basMDBOrbCom::FncPhotoRead(*db, code, photo);
    };
    data.Field = [](int16_t kind, const QString& column) -> QVariant {
        const QStringList captions = FncColumnCaptions(kind);
        // The column name comes without the caption's leading blank, so both are compared trimmed:
        // "名前" matches " 名前" at index 1, which is then the item code. Starting at 1 skips the
        // unused element. An unknown column gives an invalid QVariant, which differs from a known
        // column with empty text.
        for (int i = 1; i < captions.size(); ++i)
            if (captions[i].trimmed() == column) return FncCellText(kind, int16_t(i));
        return QVariant();
    };
    data.Connection = [](int16_t kind) { return basMDBIoOrb::FncGetDBIO(kind); };
    data.CloseDb = [](int16_t kind) { basMDBIoOrb::FncDBClose(kind); };
    data.ListCaptions = [](int16_t kind) {
        QStringList captions = FncColumnCaptions(kind);
        // Dropping the unused element shifts the list by one: entry 0 here is item code 1, while
        // ListCell still expects the item code. An unknown kind has an empty list, on which
        // removeFirst must not be called.
        if (!captions.isEmpty()) captions.removeFirst();
        return captions;
    };
    data.ListCell = [](int16_t kind, int16_t item) { return FncCellText(kind, item); };
    data.PickerPeople = [] {
        QList<QPair<int32_t, QString>> people;
        // Capturing the list by reference works because withActiveBook runs the reader before it
        // returns. The list stays empty if no book can be opened.
        withActiveBook([&people](common::clsDBIO& db) {
            const int16_t h =
                db.RcOpen(QStringLiteral("SELECT RecSeqCd, PersonNm"),
                          QStringLiteral("FROM ") + kMain, QStringLiteral("ORDER BY Yomi2"));
            if (h < 1) return;
            // The opened handle already stands on the first row, so the row is taken before moving
            // on; calling RCNext first would lose it.
            do {
                people.append({db.GetData(h, QStringLiteral("RecSeqCd"), 0).toInt(),
                               db.GetData(h, QStringLiteral("PersonNm"), QString()).toString()});
            } while (db.RCNext(h));
            db.RcClose(h);
        });
        return people;
    };
    data.PickerFamily = [](int32_t code) {
        QStringList names;
        // Here code is a card number in the active book. The names come in KzkSeqCd order, and an
        // empty list can mean either no family rows or no book to read.
        withActiveBook([&names, code](common::clsDBIO& db) {
            const int16_t h = db.RcOpen(
                QStringLiteral("SELECT PersonNm"), QStringLiteral("FROM 住所録家族メイン"),
                QStringLiteral("WHERE RecSeqCd=%1 ORDER BY KzkSeqCd").arg(code));
            if (h < 1) return;
            do {
                names << db.GetData(h, QStringLiteral("PersonNm"), QString()).toString();
            } while (db.RCNext(h));
            db.RcClose(h);
        });
        return names;
    };
}

}  // namespace socialbook::OtukiaiCards
