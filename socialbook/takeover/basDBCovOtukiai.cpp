#include "socialbook/takeover/basDBCovOtukiai.h"

#include "common/cards/OldFields.h"
#include "platform/vb/Vb.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::takeover::basDBCovOtukiai {
namespace {

using common::cards::OldFieldError;
using common::cards::OldFields;

// The decimal number the field's text begins with (0 when none), rounded.
int32_t lenient(const OldFields& f, int offset, int width)
{
    bool ok = true;
    const int32_t v = platform::vb::CLng(platform::vb::Val(f.text(offset, width)), &ok);
    return ok ? v : 0;
}

// The field's text as a whole number; anything else ends the conversion as failed.
int16_t strict16(const OldFields& f, int offset, int width) { return f.textNumber(offset, width); }

}  // namespace

QString FncAddressFileName(int16_t version, int fileNumber)
{
    switch (fileNumber) {
        case 0:
            if (version >= 1 && version <= 3) return QStringLiteral("add");
            if (version == 4 || version == 5) return QStringLiteral("addmain");
            return QString();
        case 2:
            if (version == 3) return QStringLiteral("add2");
            if (version == 4 || version == 5) return QStringLiteral("addsub1");
            return QString();
        case 3:
            return version == 4 || version == 5 ? QStringLiteral("addsub2") : QString();
        case 5:
            return version >= 1 && version <= 5 ? QStringLiteral("kankei") : QString();
        default:
            return QString();
    }
}

QString FncFieldText(std::span<const uint8_t> field) { return common::cards::FncBtrText(field); }

void SubAddMainConv(const std::vector<uint8_t>& record, int16_t version, int32_t number)
{
    const OldFields f(record);
    OtukiaiState& s = otukiai();
    AddressMainRecord& m = s.AddressMainRec;
    if (version >= 1 && version <= 3) {
        m.RecSeqCd = lenient(f, 0, 6);
        m.PersonNm = f.text(8, 40);
        m.Yomi1 = m.Yomi2 = f.text(48, 20);
        s.HomeRec.Address = f.text(68, 90);
        m.BirthRekiFlg = f.strictFlag(158, 1);
        m.BirthYear = f.int16(159);
        m.BirthMonth = f.int16(161);
        m.BirthDay = f.int16(163);
        m.BunruiNm1 = f.text(165, 20);
        m.BunruiNm2 = f.text(185, 20);
        m.BunruiNm3 = f.text(205, 20);
        s.HomeRec.Tel = f.text(225, 15);
        s.HomeRec.Fax = f.text(240, 15);
        s.HomeRec.Zip = f.text(255, 8);
        m.OfficeNm = f.text(263, 40);
        m.UnitNm = f.text(303, 60);
        m.PostNm = f.text(363, 20);
        s.WorkRec.Zip = f.text(383, 8);
        s.WorkRec.Address = f.text(391, 90);
        s.WorkRec.Tel = f.text(481, 15);
        s.WorkRec.Fax = f.text(496, 15);
        s.HomeRec.RecSeqCd = s.WorkRec.RecSeqCd = number;
        return;
    }
    if (version != 4 && version != 5) return;
    m.RecSeqCd = lenient(f, 0, 6);
    m.PersonNm = f.text(6, 40);
    m.Yomi1 = f.text(46, 60);
    m.Yomi2 = f.text(106, 20);
    m.BirthRekiFlg = uint8_t(lenient(f, 126, 1));
    m.BirthYear = f.int16(127);
    m.BirthMonth = f.int16(129);
    m.BirthDay = f.int16(131);
    m.OfficeNm = f.text(133, 60);
    m.UnitNm = f.text(193, 60);
    m.PostNm = f.text(253, 20);
    m.BunruiNm1 = f.text(273, 20);
    m.BunruiNm2 = f.text(293, 20);
    m.BunruiNm3 = f.text(313, 20);
    m.JitakuFlg = uint8_t(lenient(f, 333, 1));
    m.Tyusyaku = f.text(334, 60);
    m.KeitaiPrintFlg = QString::number(lenient(f, 394, 1));
    m.Bunrui = f.text(395, 8);
    m.SasidasiKotei = f.text(403, 2);
}

void SubAdd2Conv(const std::vector<uint8_t>& record, int32_t number)
{
    const OldFields f(record);
    OtukiaiState& s = otukiai();
    s.HomeRec.KeitaiTel1 = f.text(6, 15);
    s.HomeRec.KeitaiTel2 = f.text(21, 15);
    s.AddressWebRec.Email[0] = f.text(36, 50);
    s.WorkRec.KeitaiTel1 = f.text(86, 15);
    s.WorkRec.KeitaiTel2 = f.text(101, 15);
    s.AddressWebRec.Email[1] = f.text(116, 50);
    s.HomeRec.RecSeqCd = s.WorkRec.RecSeqCd = s.AddressWebRec.RecSeqCd = number;
}

void SubAddSub1Conv(const std::vector<uint8_t>& record, int32_t number, int16_t kind)
{
    if (kind != 1 && kind != 2) return;
    const OldFields f(record);
    AddressPlaceRecord& r = kind == 1 ? otukiai().HomeRec : otukiai().WorkRec;
    r.Zip = f.text(8, 18);
    r.Address = f.text(26, 120);
    r.Tel = f.text(146, 34);
    r.Fax = f.text(180, 34);
    r.KeitaiNm1 = f.text(214, 40);
    r.KeitaiTel1 = f.text(254, 34);
    r.KeitaiNm2 = f.text(288, 40);
    r.KeitaiTel2 = f.text(328, 34);
    r.KuniNo = f.text(362, 16);
    r.Keisyou = f.text(378, 18);
    for (int i = 0; i < 5; ++i) {
        r.Renmei[size_t(i)] = f.text(396 + 40 * i, 40);
        r.RenmeiKeisyou[size_t(i)] = f.text(596 + 18 * i, 18);
        r.RenmeiPrintFlg[size_t(i)] = uint8_t(lenient(f, 686 + i, 1));
    }
    r.RecSeqCd = number;
}

void SubAddSub2Conv(const std::vector<uint8_t>& record, int32_t number)
{
    const OldFields f(record);
    AddressWebRecord& w = otukiai().AddressWebRec;
    for (int i = 0; i < 3; ++i) {
        w.EmailNm[size_t(i)] = f.text(8 + 40 * i, 40);
        w.Email[size_t(i)] = f.text(128 + 120 * i, 120);
        w.HPaddNm[size_t(i)] = f.text(489 + 40 * i, 40);
        w.HPaddress[size_t(i)] = f.text(609 + 120 * i, 120);
    }
    w.EmailPrintFlg = QString::number(lenient(f, 488, 1));
    w.HPaddressPrintFlg = QString::number(lenient(f, 969, 1));
    w.RecSeqCd = number;
}

void SubKankeiConv(const std::vector<uint8_t>& record, int32_t number)
{
    const OldFields f(record);
    ContactFamilyRecord& r = otukiai().ContactFamilyRec;
    r.RecSeqCd = number;
    r.PersonNm = f.text(10, 20);
    r.Zokugara = f.text(30, 20);
    for (int k = 1; k <= 4; ++k) {
        const int at = 50 + 30 * (k - 1);
        ContactEventRecord& e = r.Events[size_t(k)];
        e.GyoujiNm = f.text(at, 20);
        e.HyoujiFlg = f.text(at + 20, 1);
        e.GyoujiNen = strict16(f, at + 21, 4);
        e.GyoujiTuki = strict16(f, at + 25, 2);
        e.GyoujiHi = strict16(f, at + 27, 2);
        e.GyoujiRekiFlg = uint8_t(lenient(f, at + 29, 1));
        e.GyoujiDate = sql::dateOf(e.GyoujiNen, e.GyoujiTuki, e.GyoujiHi);
    }
    r.Flg = f.strictFlag(170, 1);
}

void SubGiftRecConv(const std::vector<uint8_t>& record)
{
    const OldFields f(record);
    GiftRecord& g = otukiai().GiftRec;
    g.RecSeqCd = f.code(0, 6);
    g.BunruiNm = f.text(7, 20);
    g.GiftRekiFlg = uint8_t(lenient(f, 27, 1));
    g.GiftYear = strict16(f, 28, 4);
    g.GiftMonth = strict16(f, 32, 2);
    g.GiftDay = strict16(f, 34, 2);
    g.FromPersonNm = f.text(36, 20);
    g.ToPersonNm = f.text(56, 20);
    g.SinaNm = f.text(76, 40);
    g.SPrice = f.int32(116);
    g.OkaesiNm = f.text(120, 40);
    g.OPrice = f.int32(160);
}

}  // namespace socialbook::takeover::basDBCovOtukiai
