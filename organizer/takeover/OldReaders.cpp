#include "organizer/takeover/OldReaders.h"

#include <climits>

#include "organizer/data/SeiriState.h"
#include "platform/vb/Vb.h"

namespace organizer::takeover::OldReaders {

void SubCovBookRead(const OldFields& f)
{
    BookRecord& r = seiri().BookRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.BunruiNm1 = f.text(6, 20);
    r.BookNm = f.text(26, 40);
    r.WriterNm = f.text(66, 20);
    r.BuyRekiFlg = f.flag(86);
    r.BuyYear = f.int16(87);
    r.BuyMonth = f.int16(89);
    r.BuyDay = f.int16(91);
    r.Price = f.int32(93);
    r.CompanyNm = f.text(97, 20);
    r.ShopNm = f.text(117, 20);
    r.PlaceNm = f.text(137, 20);
    r.PersonNm = f.text(157, 20);
}

namespace {
template <class Rec>
void readOn(Rec& r, const OldFields& f)
{
    r = {};
    r.RecSeqCd = f.code(0);
    r.BunruiNm1 = f.text(7, 20);
    r.TitleNm = f.text(27, 40);
    r.Performer = f.text(67, 20);
    r.BuyRekiFlg = f.flag(87);
    r.BuyYear = f.int16(88);
    r.BuyMonth = f.int16(90);
    r.BuyDay = f.int16(92);
    r.Price = f.int32(94);
    r.ShopNm = f.text(98, 20);
    r.PersonNm = f.text(118, 20);
    r.PlaceNm = f.text(138, 20);
}

template <class Rec>
void readIrui(Rec& r, QString Rec::*size, const OldFields& f)
{
    r = {};
    r.RecSeqCd = f.code(0);
    r.BunruiNm = f.text(7, 20);
    r.SpringFlg = f.flag(27);
    r.SummerFlg = f.flag(28);
    r.AutumnFlg = f.flag(29);
    r.WinterFlg = f.flag(30);
    r.PersonNm = f.text(31, 20);
    r.Price = f.int32(51);
    r.*size = f.text(55, 20);
    r.BuyRekiFlg = f.strictFlag(75);
    r.BuyYear = f.int16(76);
    r.BuyMonth = f.int16(78);
    r.BuyDay = f.int16(80);
    r.PlaceNm = f.text(82, 20);
    r.Form = f.text(102, 80);
}

template <class Rec>
void readRejyaGurume(Rec& r, const OldFields& f, bool gurume)
{
    r = {};
    r.RecSeqCd = f.code(0);
    if (gurume) {
        r.TitleNm = f.text(6, 40);
        r.BunruiNm1 = f.text(46, 20);
        r.BunruiNm2 = f.text(66, 20);
        r.Price = f.int32(196);
        r.Holiday = f.text(200, 20);
    } else {
        r.BunruiNm1 = f.text(6, 20);
        r.BunruiNm2 = f.text(26, 20);
        r.TitleNm = f.text(46, 40);
        r.Holiday = f.text(196, 20);
        r.Price = f.int32(216);
    }
    r.Place = f.text(220, 8) + f.text(86, 90);
    r.Tel = f.text(176, 20);
}
}  // namespace

void SubCovOnRead(const OldFields& f, int subKind)
{
    if (subKind == 1)
        readOn(seiri().OngakuRec, f);
    else
        readOn(seiri().EizouRec, f);
}

void SubCovSoftRead(const OldFields& f)
{
    SoftRecord& r = seiri().SoftRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.BunruiNm = f.text(6, 20);
    r.SoftNm = f.text(26, 40);
    r.Version = f.text(66, 5);
    std::vector<uint8_t> serial = f.bytes(71, 25);
    const std::vector<uint8_t> second = f.bytes(385, 15);
    serial.insert(serial.end(), second.begin(), second.end());
    r.SerNo = FncBtrText(serial);
    r.UserId = f.text(96, 20);
    r.BuyRekiFlg = f.strictFlag(116);
    r.BuyYear = f.int16(117);
    r.BuyMonth = f.int16(119);
    r.BuyDay = f.int16(121);
    r.Price = f.int32(123);
    r.CompanyNm = f.text(127, 20);
    r.ShopNm = f.text(147, 20);
    r.PlaceNm = f.text(167, 20);
    r.PersonNm = f.text(187, 20);
    r.ComZip = f.text(207, 8);
    r.ComAddress = f.text(215, 90);
    r.ComTel = f.text(305, 15);
    r.ComFax = f.text(320, 15);
    r.ComEmail = f.text(335, 50);
}

void SubCovIruiRead(const OldFields& f, int subKind)
{
    if (subKind == 1)
        readIrui(seiri().IruiRec, &IruiRecord::IruiSize, f);
    else
        readIrui(seiri().KomonoRec, &KomonoRecord::KomonoSize, f);
}

void SubCovGolfRead(const OldFields& f)
{
    GolfRecord& r = seiri().GolfRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.PlayRekiFlg = f.flag(6);
    r.PlayYear = f.textNumber(7, 4);
    r.PlayMonth = f.textNumber(11, 2);
    r.PlayDay = f.textNumber(13, 2);
    r.PlayTime = f.text(15, 20);
    r.CourseTel = f.text(35, 20);
    r.CourseNm = f.text(55, 40);
    r.CompeNm = f.text(95, 20);
    r.Player = f.text(115, 100);
    r.ScoreIn = f.int16(215);
    r.ScoreOut = f.int16(217);
    r.Handicap = f.int16(219);
    r.ScorePutt = f.int16(221);
    r.AwardNm = f.text(223, 20);
    r.Price = f.int32(243);
    r.Weather = f.text(247, 20);
    r.PersonNm = f.text(267, 20);
}

void SubCovGolfScoreRead(const OldFields& f, int32_t recSeqCd)
{
    for (int line = 1; line <= 5; ++line) {
        GolfScoreRowRecord& r = seiri().GolfScoreRow[size_t(line)];
        r = {};
        const int base = 6 + 94 * (line - 1);
        r.RecSeqCd = recSeqCd;
        r.RecSeqCdSub = int16_t(line);
        r.PlayerNm = f.text(base, 20);
        r.Handicap = f.int16(base + 20);
        for (int h = 1; h <= 18; ++h) {
            r.Score[size_t(h)] = f.int16(base + 22 + 4 * (h - 1));
            r.ScorePutt[size_t(h)] = f.int16(base + 24 + 4 * (h - 1));
        }
    }
}

void SubCovRejyaRead(const OldFields& f) { readRejyaGurume(seiri().RejyaRec, f, false); }

void SubCovGurumeRead(const OldFields& f) { readRejyaGurume(seiri().GurumeRec, f, true); }

void SubCovSeisekiRead(const OldFields& f)
{
    SeisekiRecord& r = seiri().SeisekiRec;
    r = {};
    r.PersonNm = f.text(0, 20);
    r.SchoolNm = f.text(20, 20);
    r.GakkiNm = f.text(40, 20);
    r.BunruiNm = f.text(60, 20);
    r.TestRekiFlg = f.strictFlag(80);
    r.TestYear = f.textNumber(81, 4);
    r.TestMonth = f.textNumber(85, 2);
    r.TestDay = f.textNumber(87, 2);
    r.RecSeqCd = f.code(89);
}

void SubCovSeisekiHyoRead(const OldFields& f, int32_t recSeqCd)
{
    for (int line = 1; line <= 23; ++line) {
        SeisekiHyoRowRecord& r = seiri().SeisekiHyoRow[size_t(line)];
        r = {};
        r.RecSeqCd = recSeqCd;
        r.RecSeqCdSub = line;
        r.SubjectNm = f.text(16 * (line - 1), 16);
        r.Score = f.int16(368 + 2 * (line - 1));
        r.ClassCurve = f.single(414 + 4 * (line - 1));
        r.AverageScore = f.single(506 + 4 * (line - 1));
        r.Ranking = f.text(598 + 16 * (line - 1), 16);
    }
}

void SubCovKamokuRead(const OldFields& f)
{
    KamokuPatternRecord& p = seiri().KamokuPattern;
    p = {};
    const double code = platform::vb::Val(f.text(0, 6));
    if (code < INT32_MIN || code > INT32_MAX) throw OldFieldError("pattern code out of range");
    p.KmkPtnCd = int32_t(code);
    p.KmkPtnNm = f.text(6, 20);
    for (int d = 1; d <= 23; ++d) p.SubjectNm[size_t(d)] = f.text(26 + 16 * (d - 1), 16);
}

void SubCovFreeRead(const OldFields& f)
{
    FreeRecord& r = seiri().FreeRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.TitleNm = f.text(6, 30);
    r.PersonNm = f.text(36, 20);
    r.FreeRekiFlg = f.strictFlag(56);
    r.FreeYear = f.textNumber(57, 4);
    r.FreeMonth = f.textNumber(61, 2);
    r.FreeDay = f.textNumber(63, 2);
    r.BunruiNm1 = f.text(65, 20);
    r.BunruiNm2 = f.text(85, 20);
    r.FreeMemo = f.text(117, 800);
}

void SubCovYokinRead(const OldFields& f)
{
    YokinRecord& r = seiri().YokinRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.PersonNm = f.text(6, 20);
    r.BunruiNm = f.text(26, 40);
    r.BankNm = f.text(66, 20);
    r.SitenNm = f.text(86, 20);
    r.KouzaNo = f.text(106, 20);
    r.Balance = f.int32(126);
    r.StartRekiFlg = f.strictFlag(130);
    r.StartYear = f.int16(131);
    r.StartMonth = f.int16(133);
    r.StartDay = f.int16(135);
    r.PlaceNm = f.text(137, 20);
    r.Rate = f.text(157, 20);
    r.BalanceTani = f.unit(177);
    r.Span = f.text(179, 20);
}

void SubCovCardRead(const OldFields& f)
{
    CardRecord& r = seiri().CardRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.PersonNm = f.text(6, 20);
    r.BunruiNm = f.text(26, 40);
    r.CardNo = f.text(66, 20);
    r.SimeDay = f.int16(86);
    r.BankNm = f.text(88, 20);
    r.HikiMonth = f.text(108, 6);
    r.HikiDay = f.int16(114);
    r.Contact = f.text(116, 90);
    r.PlaceNm = f.text(206, 20);
    r.CardPassWord = f.text(226, 4);
    r.KouzaNo = f.text(230, 20);
    r.LimitRekiFlg = f.flag(250);
    r.LimitYear = f.int16(251);
    r.LimitMonth = f.int16(253);
    r.LimitDay = f.int16(255);
    r.SitenNm = f.text(257, 20);
}

void SubCovKabuRead(const OldFields& f, int version)
{
    KabukenRecord& r = seiri().KabukenRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.CompanyNm = f.text(6, 40);
    r.PersonNm = f.text(46, 20);
    r.BuyRekiFlg = f.flag(66);
    r.BuyYear = f.int16(67);
    r.BuyMonth = f.int16(69);
    r.BuyDay = f.int16(71);
    r.Gakumen = f.int32(73);
    r.KabuNum = f.int32(77);
    r.Tanka = f.int32(81);
    r.DairiNm = f.text(85, 20);
    r.BankNm = f.text(105, 20);
    r.KouzaNo = f.text(125, 20);
    // Versions 1-4 stored 1 for a transfer; the later ones stored the opposite. Any other
    // value means no transfer is known: 0.
    const uint8_t old = f.flag(145);
    const bool early = version >= 1 && version <= 4;
    if (old == 0)
        r.KakikaeFlg = early ? 0 : 1;
    else if (old == 1)
        r.KakikaeFlg = early ? 1 : 0;
    else
        r.KakikaeFlg = 0;
    r.PlaceNm = f.text(146, 20);
    r.SitenNm = f.text(166, 20);
}

void SubCovHokenRead(const OldFields& f)
{
    HokenRecord& r = seiri().HokenRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.BunruiNm = f.text(6, 40);
    r.PersonNm = f.text(46, 20);
    r.CompanyNm = f.text(66, 20);
    r.HokenPayRhythm = f.text(86, 20);
    r.HokenPay = f.int32(106);
    r.MankiRekiFlg = f.flag(110);
    r.MankiYear = f.int16(111);
    r.MankiMonth = f.int16(113);
    r.MankiDay = f.int16(115);
    r.MankiCost = f.int32(117);
    r.HokenCost = f.int32(121);
    r.Securities = f.text(125, 20);
    r.BankNm = f.text(145, 20);
    r.KouzaNo = f.text(165, 20);
    r.PlaceNm = f.text(185, 20);
    r.MankiCostTani = f.unit(205);
    r.HokenPayTani = f.unit(207);
    r.HokenCostTani = f.unit(209);
    r.SitenNm = f.text(211, 20);
}

void SubCovKenhoRead(const OldFields& f)
{
    KenhoRecord& r = seiri().KenhoRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.PersonNm = f.text(6, 20);
    r.BunruiNm = f.text(26, 40);
    r.Kigou = f.text(66, 20);
    r.Bangou = f.text(86, 20);
    r.StartRekiFlg = f.flag(106);
    r.StartYear = f.int16(107);
    r.StartMonth = f.int16(109);
    r.StartDay = f.int16(111);
    r.LimitRekiFlg = f.flag(113);
    r.LimitYear = f.int16(114);
    r.LimitMonth = f.int16(116);
    r.LimitDay = f.int16(118);
    r.Contact = f.text(120, 90);
    r.PlaceNm = f.text(210, 20);
}

void SubCovNenkinRead(const OldFields& f)
{
    NenkinRecord& r = seiri().NenkinRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.BunruiNm = f.text(6, 40);
    r.PersonNm = f.text(46, 20);
    r.Kigou = f.text(66, 20);
    r.Bangou = f.text(86, 20);
    r.StartRekiFlg = f.strictFlag(106);
    r.StartYear = f.int16(107);
    r.StartMonth = f.int16(109);
    r.StartDay = f.int16(111);
    r.BankNm = f.text(113, 20);
    r.KouzaNo = f.text(133, 20);
    r.UkeDay = f.int16(153);
    r.PlaceNm = f.text(155, 20);
    r.UkeMonth = f.text(175, 6);
    r.SitenNm = f.text(181, 20);
}

void SubCovBuppinRead(const OldFields& f)
{
    BuppinRecord& r = seiri().BuppinRec;
    r = {};
    r.RecSeqCd = f.code(0);
    r.ItemNm = f.text(6, 40);
    r.MakerNm = f.text(46, 20);
    r.ItemNo = f.text(66, 20);
    r.BuyRekiFlg = f.flag(86);
    r.BuyYear = f.int16(87);
    r.BuyMonth = f.int16(89);
    r.BuyDay = f.int16(91);
    r.ShopNm = f.text(93, 20);
    r.Price = f.int32(113);
    r.RoonFlg = f.text(117, 2) == QStringLiteral("有") ? 1 : 0;
    r.RoonPrice = f.int32(119);
    r.RoonCount = f.int16(123);
    r.BonusPrice = f.int32(125);
    r.PersonNm = f.text(129, 20);
    r.GoingPrice = f.int32(149);
    r.PriceTani = f.unit(153);
    r.RoonPriceTani = f.unit(155);
    r.BonusPriceTani = f.unit(157);
    r.GoingPriceTani = f.unit(159);
    r.PlaceNm = f.text(161, 20);
}

}  // namespace organizer::takeover::OldReaders
