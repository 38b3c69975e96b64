/*
 * Fills the main record of the card in hand in the shared state from an open recordset. A single
 * card is read by column name, so its query may order the columns freely; a list row is read by
 * position and also fills part of the home and work records, so its query and the reader must
 * change together.
 */
#include "socialbook/data/basMDBOrbCom.h"

#include "platform/jet/Jet.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::basMDBOrbCom {

void SubMainRead(common::clsDBIO& db, int16_t h)
{
    using namespace sql;
    AddressMainRecord& r = otukiai().AddressMainRec;
    r.RecSeqCd = getLong(db, h, QStringLiteral("RecSeqCd"));
    r.PersonNm = getText(db, h, QStringLiteral("PersonNm"));
    r.Yomi1 = getText(db, h, QStringLiteral("Yomi1"));
    r.Yomi2 = getText(db, h, QStringLiteral("Yomi2"));
    r.BirthRekiFlg = uint8_t(getLong(db, h, QStringLiteral("BirthRekiFlg")));
    // The stored date is one number, split here into three fields; mainColumns joins them again
    // with dateOf when the card is written.
    splitDate(getLong(db, h, QStringLiteral("BirthDate")), r.BirthYear, r.BirthMonth, r.BirthDay);
    r.OfficeNm = getText(db, h, QStringLiteral("OfficeNm"));
    r.UnitNm = getText(db, h, QStringLiteral("UnitNm"));
    r.PostNm = getText(db, h, QStringLiteral("PostNm"));
    r.BunruiNm1 = getText(db, h, QStringLiteral("BunruiNm1"));
    r.BunruiNm2 = getText(db, h, QStringLiteral("BunruiNm2"));
    r.BunruiNm3 = getText(db, h, QStringLiteral("BunruiNm3"));
    r.JitakuFlg = uint8_t(getLong(db, h, QStringLiteral("JitakuFlg")));
    r.Tyusyaku = getText(db, h, QStringLiteral("Tyusyaku"));
    r.KeitaiPrintFlg = getText(db, h, QStringLiteral("KeitaiPrintFlg"));
    // The flag is a text column, so an empty or Null value is turned into "0" and is stored that
    // way when the card is saved.
    if (r.KeitaiPrintFlg.isEmpty()) r.KeitaiPrintFlg = QStringLiteral("0");
    r.Bunrui = getText(db, h, QStringLiteral("Bunrui"));
    r.SasidasiKotei = getText(db, h, QStringLiteral("SasidasiKotei"));
}

void SubMainClear() { otukiai().AddressMainRec = AddressMainRecord{}; }

void SubListRowRead(common::clsDBIO& db, int16_t h)
{
    platform::jet::Recordset* rs = db.GetRecordSet(h);
    // Without a recordset the records keep the previous row's values.
    if (!rs) return;
    auto text = [rs](int i) {
        const QVariant v = rs->value(i);
        return v.isNull() ? QString() : v.toString();
    };
    auto num = [rs](int i) {
        const QVariant v = rs->value(i);
        return v.isNull() ? int32_t(0) : int32_t(v.toLongLong());
    };
    OtukiaiState& s = otukiai();
    AddressMainRecord& r = s.AddressMainRec;
    r.RecSeqCd = num(0);
    r.PersonNm = text(1);
    r.Yomi1 = text(2);
    r.Yomi2 = text(3);
    r.BirthRekiFlg = uint8_t(num(4));
    sql::splitDate(num(5), r.BirthYear, r.BirthMonth, r.BirthDay);
    r.OfficeNm = text(6);
    r.UnitNm = text(7);
    r.PostNm = text(8);
    r.BunruiNm1 = text(9);
    r.BunruiNm2 = text(10);
    r.BunruiNm3 = text(11);
    r.JitakuFlg = uint8_t(num(12));
    r.Tyusyaku = text(13);
    r.KeitaiPrintFlg = text(14);
    r.Bunrui = text(15);
    r.SasidasiKotei = text(16);
    // Positions 0 to 16 were the main columns. The counter runs on through both passes, so home
    // takes 17 to 22 and work 23 to 28; reordering the reads or the two records would mix up
    // fields.
    int i = 17;
    for (AddressPlaceRecord* p : {&s.HomeRec, &s.WorkRec}) {
        p->Zip = text(i++);
        p->Address = text(i++);
        p->Tel = text(i++);
        p->Fax = text(i++);
        p->KeitaiTel1 = text(i++);
        p->KeitaiTel2 = text(i++);
    }
}

}  // namespace socialbook::basMDBOrbCom
