/*
 * Loads the address-book list into the state and reads the family and event rows of an address
 * book. Each half reads through one static record that its accessor returns by reference, so the
 * next read overwrites the previous row and a caller must copy what it wants to keep. The list
 * loader does so by appending each row to AddressBookList before it moves on.
 */
#include "dailylog/data/basMDBSetAdd.h"

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"

namespace dailylog::basMDBSetAdd {

SetAddRow& current()
{
    static SetAddRow row;
    return row;
}

// Needs DbSetAdd open and the handle on a row, since the connection is used without a test.
void SubSetAddGet(int16_t handle)
{
    auto& db = *nikka().DbSetAdd;
    SetAddRow& r = current();
    r.ActiveFlg = uint8_t(db.GetData(handle, QStringLiteral("ActiveFlg"), 0).toInt());
    r.AddressCd = db.GetData(handle, QStringLiteral("AddressCd"), 0).toInt();
    r.AddressNm = db.GetData(handle, QStringLiteral("AddressNm"), QString()).toString();
}

void SubSetAddRead(uint8_t reload)
{
    auto& s = nikka();
    // The test is on the count, so a list that came out empty is read again at the next call, even
    // with reload 0.
    if (reload != 1 && s.AddressBookCount > 0) return;
    s.AddressBookCount = 0;
    s.AddressBookList.clear();
    // Remembers who opened the connection, so that one opened by a caller stays open for it.
    const bool opened = !s.DbSetAdd;
    if (opened) basMDBIoOrb::SubDBOpen(104);
    if (!s.DbSetAdd) return;
    const int16_t h = s.DbSetAdd->RcOpen(QStringLiteral("SELECT *"),
                                         QStringLiteral("FROM 住所録設定"), QString());
    if (h > 0) {
        do {
            SubSetAddGet(h);
            s.AddressBookList.append({current().AddressCd, current().AddressNm});
            // With no active row, AddressNo keeps its earlier value.
            if (current().ActiveFlg == 1) s.AddressNo = current().AddressCd;
        } while (s.DbSetAdd->RCNext(h));
        s.DbSetAdd->RcClose(h);
    }
    if (opened) basMDBIoOrb::FncDBClose(104);
    s.AddressBookCount = int32_t(s.AddressBookList.size());
}

}  // namespace dailylog::basMDBSetAdd

namespace dailylog::basMDBAddress {

AddressFamilyRecord& AddressFamilyRec()
{
    static AddressFamilyRecord record;
    return record;
}

// Events is not touched, so its slots hold the earlier person's values until SubFamilyEventGet
// fills them.
void SubFamilyMainGet(common::clsDBIO& db, int16_t h)
{
    auto& r = AddressFamilyRec();
    r.RecSeqCd = db.GetData(h, QStringLiteral("RecSeqCd"), 0).toInt();
    r.KzkSeqCd = db.GetData(h, QStringLiteral("KzkSeqCd"), 0).toInt();
    r.PersonNm = db.GetData(h, QStringLiteral("PersonNm"), QString()).toString();
    r.Zokugara = db.GetData(h, QStringLiteral("Zokugara"), QString()).toString();
    r.Flg = uint8_t(db.GetData(h, QStringLiteral("Flg"), 0).toInt());
}

void SubFamilyEventGet(common::clsDBIO& db, int16_t h, int16_t index)
{
    auto& r = AddressFamilyRec();
    r.RecSeqCd = db.GetData(h, QStringLiteral("RecSeqCd"), 0).toInt();
    r.KzkSeqCd = db.GetData(h, QStringLiteral("KzkSeqCd"), 0).toInt();
    // at() throws for an index outside 0-4, negative ones included, as they become huge when cast
    // to size_t.
    Event& e = r.Events.at(size_t(index));
    e.GyoujiNm = db.GetData(h, QStringLiteral("GyoujiNm"), QStringLiteral("0")).toString();
    e.HyoujiFlg = db.GetData(h, QStringLiteral("HyoujiFlg"), QStringLiteral("0")).toString();
    e.GyoujiRekiFlg = uint8_t(db.GetData(h, QStringLiteral("GyoujiRekiFlg"), 0).toInt());
    e.GyoujiDate = db.GetData(h, QStringLiteral("GyoujiDate"), 0).toInt();
    e.GyoujiNen = int16_t(db.GetData(h, QStringLiteral("GyoujiNen"), 0).toInt());
    e.GyoujiTuki = int16_t(db.GetData(h, QStringLiteral("GyoujiTuki"), 0).toInt());
    e.GyoujiHi = int16_t(db.GetData(h, QStringLiteral("GyoujiHi"), 0).toInt());
}

}  // namespace dailylog::basMDBAddress
