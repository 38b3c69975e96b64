/*
 * Keeps the address, gift and book-list connections in the shared OtukiaiState and writes the
 * records of that same state to them. A caller opens a kind with SubDBOpen, fills the record in
 * hand, then calls a writer with a table name; the name alone decides which record supplies the
 * values. The address writers use whatever AddressConn holds at that moment, so a change of active
 * book needs a close and a new open first. Single writes start no transaction of their own, while
 * clearing a whole kind by condition runs in one.
 */
#include "socialbook/data/basMDBIoOrb.h"

#include "common/cards/basMDBIoOrb.h"
#include "common/db/clsDBIO.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBOtukiai.h"

namespace socialbook::basMDBIoOrb {
namespace {

using Conn = std::unique_ptr<common::clsDBIO>;

using common::cards::basMDBIoOrb::SubConnClose;
using common::cards::basMDBIoOrb::SubConnOpenWt;

// Serves the kinds whose file lies directly in the data folder. A connection that exists is kept
// as it is, and when the file check fails conn stays null, which callers read as "not open".
void openOrb(int16_t kind, Conn& conn, const QString& file)
{
    const OtukiaiState& s = otukiai();
    if (conn) return;
    if (common::cards::basMDBIoOrb::FncDBFileCheck(kind, s.OrbTemplateFolder(), s.DataFolder(),
                                                   file))
        SubConnOpenWt(conn, s.DataFolder(), file);
}

}  // namespace

void SubDBOpen(int16_t kind)
{
    OtukiaiState& s = otukiai();
    switch (kind) {
        case 101: {
            // Book numbers start at 1. Without an active book nothing is opened, and a connection
            // left from before stays untouched.
            if (s.ActiveAddressCd < 1) return;
            const QString folder = s.BookFolder(s.ActiveAddressCd);
            const bool wasOpen = bool(s.AddressConn);
            if (common::cards::basMDBIoOrb::FncDBFileCheck(101, s.ComTemplateFolder(), folder,
                                                           QStringLiteral("Address.mdb")))
                SubConnOpenWt(s.AddressConn, folder, QStringLiteral("Address.mdb"));
            // The book number is recorded only when this call started without a connection. With
            // book 3 open and ActiveAddressCd changed to 5, AddressConnCd stays 3, so
            // FncActiveBookOpen answers false until FncDBClose(101) and a new open. A failed open
            // records 0.
            if (!wasOpen) s.AddressConnCd = s.AddressConn ? s.ActiveAddressCd : 0;
            return;
        }
        case 102:
        case 103:
            // Both gift kinds share GiftConn. Asking for 103 while 102 is open returns here with
            // the 102 file still connected, so switching between them needs FncDBClose first;
            // GiftKind tells which one is open.
            if (s.GiftConn) return;
            openOrb(kind, s.GiftConn,
                    kind == 102 ? QStringLiteral("Okurimon.mdb") : QStringLiteral("Itadakim.mdb"));
            if (s.GiftConn) s.GiftKind = kind;
            return;
        case 104:
            openOrb(104, s.SetAddConn, QStringLiteral("SetAdd.mdb"));
            return;
        default:
            return;
    }
}

bool FncDBClose(int16_t kind)
{
    OtukiaiState& s = otukiai();
    switch (kind) {
        case 101:
            SubConnClose(s.AddressConn);
            s.AddressConnCd = 0;
            break;
        case 102:
        case 103:
            // Closing either gift kind closes the address book as well. Code that goes on with
            // cards afterwards has to call SubDBOpen(101) again.
            SubConnClose(s.GiftConn);
            s.GiftKind = 0;
            SubConnClose(s.AddressConn);
            s.AddressConnCd = 0;
            break;
        case 104:
            SubConnClose(s.SetAddConn);
            break;
        default:
            break;
    }
    // The answer is true for every kind, even an unknown one or one that was not open, so it
    // cannot be used to learn whether something was closed.
    return true;
}

bool FncActiveBookOpen()
{
    const OtukiaiState& s = otukiai();
    // An open connection is not enough, because ActiveAddressCd can move on while the old book
    // stays connected. Comparing the two numbers keeps a caller from writing cards of book 5 into
    // the file of book 3.
    return s.AddressConn && s.AddressConn->isOpen() && s.ActiveAddressCd > 0 &&
           s.AddressConnCd == s.ActiveAddressCd;
}

// The state keeps ownership of the connection. The pointer must not be held across an FncDBClose
// of its kind, and for 101 not across a close of 102 or 103 either.
common::clsDBIO* FncGetDBIO(int16_t kind)
{
    OtukiaiState& s = otukiai();
    switch (kind) {
        case 101:
            return s.AddressConn.get();
        case 102:
        case 103:
            return s.GiftConn.get();
        case 104:
            return s.SetAddConn.get();
        default:
            return nullptr;
    }
}

}  // namespace socialbook::basMDBIoOrb

namespace socialbook::basMDBIoOrb {
namespace {

using namespace sql;

const QString kMain = QStringLiteral("住所録メイン");
const QString kHome = QStringLiteral("住所録自宅");
const QString kWork = QStringLiteral("住所録勤務先");
const QString kWeb = QStringLiteral("住所録ウェブアドレス");
const QString kBunrui = QStringLiteral("住所録分類");
const QString kFamilyMain = QStringLiteral("住所録家族メイン");
const QString kFamilyEvent = QStringLiteral("住所録家族行事");
const QString kExtraction = QStringLiteral("抽出条件");

// The order of the entries matters: an insert passes only the values, without column names, so
// they must stand in the table's own column order. An update uses the names. RecSeqCd has to stay
// first because FncAddressUpdate skips the first entry.
Columns mainColumns()
{
    const AddressMainRecord& r = otukiai().AddressMainRec;
    return {{QStringLiteral("RecSeqCd"), num(r.RecSeqCd)},
            {QStringLiteral("PersonNm"), text(r.PersonNm)},
            {QStringLiteral("Yomi1"), text(r.Yomi1)},
            {QStringLiteral("Yomi2"), text(r.Yomi2)},
            {QStringLiteral("BirthRekiFlg"), num(r.BirthRekiFlg)},
            {QStringLiteral("BirthDate"), num(dateOf(r.BirthYear, r.BirthMonth, r.BirthDay))},
            {QStringLiteral("OfficeNm"), text(r.OfficeNm)},
            {QStringLiteral("UnitNm"), text(r.UnitNm)},
            {QStringLiteral("PostNm"), text(r.PostNm)},
            {QStringLiteral("BunruiNm1"), text(r.BunruiNm1)},
            {QStringLiteral("BunruiNm2"), text(r.BunruiNm2)},
            {QStringLiteral("BunruiNm3"), text(r.BunruiNm3)},
            {QStringLiteral("JitakuFlg"), num(r.JitakuFlg)},
            {QStringLiteral("Tyusyaku"), text(r.Tyusyaku)},
            {QStringLiteral("KeitaiPrintFlg"), text(r.KeitaiPrintFlg)},
            {QStringLiteral("Bunrui"), text(r.Bunrui)},
            {QStringLiteral("SasidasiKotei"), text(r.SasidasiKotei)}};
}

// One layout serves both the home and the work table, so a column added here is written to both.
Columns placeColumns(const AddressPlaceRecord& r)
{
    Columns c = {{QStringLiteral("RecSeqCd"), num(r.RecSeqCd)},
                 {QStringLiteral("Zip"), text(r.Zip)},
                 {QStringLiteral("Address"), text(r.Address)},
                 {QStringLiteral("Tel"), text(r.Tel)},
                 {QStringLiteral("Fax"), text(r.Fax)},
                 {QStringLiteral("KeitaiNm1"), text(r.KeitaiNm1)},
                 {QStringLiteral("KeitaiTel1"), text(r.KeitaiTel1)},
                 {QStringLiteral("KeitaiNm2"), text(r.KeitaiNm2)},
                 {QStringLiteral("KeitaiTel2"), text(r.KeitaiTel2)},
                 {QStringLiteral("KuniNo"), text(r.KuniNo)},
                 {QStringLiteral("Keisyou"), text(r.Keisyou)}};
    // Array slots count from 0 and column names from 1, so Renmei[0] goes to Renmei1. The three
    // loops stay separate because the columns run as five names, five titles, then five flags;
    // grouping them by person would shift the values of an insert.
    for (int i = 0; i < 5; ++i)
        c.append({QStringLiteral("Renmei%1").arg(i + 1), text(r.Renmei[size_t(i)])});
    for (int i = 0; i < 5; ++i)
        c.append({QStringLiteral("RenmeiKeisyou%1").arg(i + 1), text(r.RenmeiKeisyou[size_t(i)])});
    for (int i = 0; i < 5; ++i)
        c.append({QStringLiteral("RenmeiPrintFlg%1").arg(i + 1), num(r.RenmeiPrintFlg[size_t(i)])});
    return c;
}

// Follows the same rule of order as the other lists: the number, three mail names, three mail
// addresses and their flag, then the same pattern for the web pages.
Columns webColumns()
{
    const AddressWebRecord& r = otukiai().AddressWebRec;
    Columns c = {{QStringLiteral("RecSeqCd"), num(r.RecSeqCd)}};
    for (int i = 0; i < 3; ++i)
        c.append({QStringLiteral("EmailNm%1").arg(i + 1), text(r.EmailNm[size_t(i)])});
    for (int i = 0; i < 3; ++i)
        c.append({QStringLiteral("Email%1").arg(i + 1), text(r.Email[size_t(i)])});
    c.append({QStringLiteral("EmailPrintFlg"), numText(r.EmailPrintFlg)});
    for (int i = 0; i < 3; ++i)
        c.append({QStringLiteral("HPaddNm%1").arg(i + 1), text(r.HPaddNm[size_t(i)])});
    for (int i = 0; i < 3; ++i)
        c.append({QStringLiteral("HPaddress%1").arg(i + 1), text(r.HPaddress[size_t(i)])});
    c.append({QStringLiteral("HPaddressPrintFlg"), numText(r.HPaddressPrintFlg)});
    return c;
}

// The columns of a table for the card in hand; empty for a table that has no record here.
Columns cardColumns(const QString& table)
{
    OtukiaiState& s = otukiai();
    if (table == kMain) return mainColumns();
    if (table == kHome) return placeColumns(s.HomeRec);
    if (table == kWork) return placeColumns(s.WorkRec);
    if (table == kWeb) return webColumns();
    // The empty list is a signal: FncAddressInsert goes on to the tables it handles itself, and
    // FncAddressUpdate refuses the table.
    return {};
}

// Writes the events of the member in hand. The date is stored twice, as the one number from dateOf
// and as separate year, month and day, so both forms come from the same slot.
bool insertEvents(common::clsDBIO& db)
{
    const ContactFamilyRecord& r = otukiai().ContactFamilyRec;
    for (int i = 1; i <= 4; ++i) {
        const ContactEventRecord& e = r.Events[size_t(i)];
        // Slots run from 1 to 4 and the slot number is stored in the row, so gaps survive: names
        // in slots 1 and 3 give rows numbered 1 and 3, not 1 and 2.
        if (e.GyoujiNm.isEmpty()) continue;
        const QString v = values({{QString(), num(r.RecSeqCd)},
                                  {QString(), num(r.KzkSeqCd)},
                                  {QString(), num(i)},
                                  {QString(), text(e.GyoujiNm)},
                                  {QString(), numText(e.HyoujiFlg)},
                                  {QString(), num(e.GyoujiRekiFlg)},
                                  {QString(), num(dateOf(e.GyoujiNen, e.GyoujiTuki, e.GyoujiHi))},
                                  {QString(), num(e.GyoujiNen)},
                                  {QString(), num(e.GyoujiTuki)},
                                  {QString(), num(e.GyoujiHi)}});
        // Rows inserted before a failure stay unless the caller has a transaction open around the
        // call.
        if (!db.DbInsert(kFamilyEvent, v)) return false;
    }
    return true;
}

}  // namespace

QString FncDBFileName(int16_t kind)
{
    switch (kind) {
        case 101:
            return QStringLiteral("Address.mdb");
        case 102:
            return QStringLiteral("Okurimon.mdb");
        case 103:
            return QStringLiteral("Itadakim.mdb");
        case 104:
            return QStringLiteral("SetAdd.mdb");
        default:
            return QString();
    }
}

bool FncAddressInsert(const QString& table)
{
    common::clsDBIO* db = otukiai().AddressConn.get();
    if (!db) return false;
    // Tables with one record per card are done here; the three tables below need a row built by
    // hand.
    if (const Columns c = cardColumns(table); !c.isEmpty()) return db->DbInsert(table, values(c));
    if (table == kBunrui) {
        const BunruiNameRecord& r = otukiai().BunruiNameRec;
        // The row is RecSeqCd followed by the names from slots 1 to 32, 33 values in all; slot 0
        // is not written.
        QStringList v{num(r.RecSeqCd)};
        for (int i = 1; i <= 32; ++i) v << text(r.Bunrui[size_t(i)]);
        return db->DbInsert(table, v.join(QStringLiteral(", ")));
    }
    if (table == kFamilyMain) {
        const ContactFamilyRecord& r = otukiai().ContactFamilyRec;
        return db->DbInsert(table, values({{QString(), num(r.RecSeqCd)},
                                           {QString(), num(r.KzkSeqCd)},
                                           {QString(), text(r.PersonNm)},
                                           {QString(), text(r.Zokugara)},
                                           {QString(), num(r.Flg)}}));
    }
    if (table == kFamilyEvent) return insertEvents(*db);
    return false;
}

bool FncAddressUpdate(const QString& table, const QString& condition)
{
    common::clsDBIO* db = otukiai().AddressConn.get();
    const Columns c = cardColumns(table);
    // The 1 starts the SET list at the second column, so the key RecSeqCd is left alone. Were
    // another column placed first in a list above, that column would silently stop being updated
    // and the key would be written.
    return db && !c.isEmpty() && db->DbUpdate(table, setList(c, 1), condition);
}

bool FncAddressDelete(const QString& table, const QString& condition)
{
    common::clsDBIO* db = otukiai().AddressConn.get();
    return db && db->DbDelete(table, condition);
}

// Removes member rows only. Their events lie in a table of their own and need FncFamilyEventDelete
// with a matching condition.
bool FncFamilyMainDelete(const QString& condition)
{
    return FncAddressDelete(kFamilyMain, condition);
}

bool FncFamilyEventDelete(const QString& condition)
{
    return FncAddressDelete(kFamilyEvent, condition);
}

// Writes one row from ExtractionPair, so a longer list takes one call per pair, with the record
// filled anew before each.
bool FncExtractionInsert()
{
    common::clsDBIO* db = otukiai().AddressConn.get();
    const ExtractionPairRecord& r = otukiai().ExtractionPair;
    return db && db->DbInsert(kExtraction,
                              text(r.Extraction1) + QStringLiteral(", ") + text(r.Extraction2));
}

bool FncRecExist(const QString& table, const QString& condition)
{
    common::clsDBIO* db = otukiai().AddressConn.get();
    return db && common::cards::basMDBIoOrb::FncRecExist(*db, table, condition);
}

bool FncDBClear(uint8_t mode, int16_t kind, const QString& condition)
{
    OtukiaiState& s = otukiai();
    // Mode 1 removes files and ignores the condition; any other mode deletes rows through the open
    // connection.
    if (mode == 1) {
        switch (kind) {
            case 101:
                if (s.AddressConn) return false;
                return common::cards::basMDBIoOrb::FncDBFileKill(1, 16, s.DataFolder(),
                                                                 QStringLiteral("Address"));
            case 102:
            case 103:
                // The connection is shared, so an open 102 also blocks deleting the file of 103,
                // and the other way round.
                if (s.GiftConn) return false;
                [[fallthrough]];
            case 104:
                // The kind is tested again because 102 and 103 fall through to this case; an open
                // list of books must not block deleting a gift file.
                if (kind == 104 && s.SetAddConn) return false;
                return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, s.DataFolder(),
                                                                 FncDBFileName(kind));
            default:
                return true;
        }
    }
    QStringList tables;
    common::clsDBIO* db = FncGetDBIO(kind);
    switch (kind) {
        case 101:
            tables = {kMain,
                      kHome,
                      kWork,
                      kWeb,
                      kBunrui,
                      kFamilyMain,
                      kFamilyEvent,
                      QStringLiteral("メモ"),
                      QStringLiteral("画像")};
            break;
        case 102:
        case 103:
            // The table follows the kind passed in, while the connection is the shared one, so
            // kind has to match the GiftKind that is open.
            tables = {basMDBOtukiai::FncGiftTable(kind), QStringLiteral("メモ"),
                      QStringLiteral("画像")};
            break;
        case 104:
            tables = {QStringLiteral("住所録設定")};
            break;
        default:
            return true;
    }
    // This test comes after the switch so that an unknown kind answers true, while a known kind
    // that is not open answers false.
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    // The same condition runs on each table, so it may name only columns they all have. A failed
    // delete returns before the commit, and the guard then undoes the deletes already made.
    for (const QString& t : tables)
        if (!db->DbDelete(t, condition)) return false;
    // The extraction names follow the cards, but a book without the table is still cleared.
    if (kind == 101) db->DbDelete(kExtraction, condition);
    return tx.commit();
}

}  // namespace socialbook::basMDBIoOrb
