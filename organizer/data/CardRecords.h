#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The card records of the organizer's main tables, one field per column in the table's order;
// a date column is three 16-bit fields (year, month, day of the Western date, all 0 for none)
// directly behind its era flag (0 entered with a Western year, 1 in a Japanese era). Amount
// units are the codes of basKinkoban. Texts are stored as given, never Null.
namespace organizer {

// 書籍メイン (301)
struct BookRecord
{
    int32_t RecSeqCd = 0;
    QString BookNm, WriterNm, GenreNm, BunruiNm1, BunruiNm2;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    uint8_t SaleRekiFlg = 0;
    int16_t SaleYear = 0, SaleMonth = 0, SaleDay = 0;
    QString PlaceNm;
    int32_t Price = 0;
    QString ShopNm, CompanyNm, PersonNm, HPaddress;
};

// 音楽メイン (302)
struct OngakuRecord
{
    int32_t RecSeqCd = 0;
    QString TitleNm, Performer, GenreNm, BunruiNm1, BunruiNm2;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    uint8_t SaleRekiFlg = 0;
    int16_t SaleYear = 0, SaleMonth = 0, SaleDay = 0;
    QString CompanyNm, MusicList;
    int32_t Price = 0;
    QString ShopNm, PersonNm, PlaceNm, HPaddress;
};

// 映像メイン (303)
struct EizouRecord
{
    int32_t RecSeqCd = 0;
    QString TitleNm, Performer, GenreNm, BunruiNm1, BunruiNm2, BunruiNm3;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    uint8_t SaleRekiFlg = 0;
    int16_t SaleYear = 0, SaleMonth = 0, SaleDay = 0;
    QString DirecterNm, Music, Clothes, FineArts;
    int32_t Price = 0;
    QString ShopNm, PersonNm, PlaceNm, HPaddress;
};

// ソフトメイン (304)
struct SoftRecord
{
    int32_t RecSeqCd = 0;
    QString SoftNm, CompanyNm, SerNo, ShopNm;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    QString PersonNm, PlaceNm, BunruiNm, Version;
    int32_t Price = 0;
    QString UserId, ComZip, ComAddress, ComTel, ComFax, ComEmail, SupportTime, HPaddress;
};

// 衣類メイン (305)
struct IruiRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm;
    uint8_t SpringFlg = 0, SummerFlg = 0, AutumnFlg = 0, WinterFlg = 0;
    QString PersonNm;
    int32_t Price = 0;
    QString IruiSize;
    QString Form;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    QString ShopNm, MakerNm, WearHistory, PlaceNm, HPaddress;
};

// 小物メイン (306)
struct KomonoRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm;
    uint8_t SpringFlg = 0, SummerFlg = 0, AutumnFlg = 0, WinterFlg = 0;
    QString PersonNm;
    int32_t Price = 0;
    QString KomonoSize;
    QString Form;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    QString ShopNm, MakerNm, WearHistory, PlaceNm, HPaddress;
};

// 追加項目 (307-310, 407-410, 508-511)
struct TuikaRecord
{
    int32_t RecSeqCd = 0;
    QString Title1, Title2, Title3, BunruiNm1, BunruiNm2, BunruiNm3, BunruiNm4, BunruiNm5;
    uint8_t RekiFlg = 0;
    int16_t LongYear = 0, LongMonth = 0, LongDay = 0;
};

// ゴルフメイン (401)
struct GolfRecord
{
    int32_t RecSeqCd = 0;
    QString PersonNm;
    uint8_t PlayRekiFlg = 0;
    int16_t PlayYear = 0, PlayMonth = 0, PlayDay = 0;
    QString CourseNm, CourseTel, CompeNm, Player, PlayTime, Weather;
    int32_t Price = 0;
    QString AwardNm, KanjiNm, HPaddress;
    int16_t ScoreIn = 0, ScoreOut = 0, ScorePutt = 0, Handicap = 0;
};

// One line of ゴルフスコア; holes 1-18 at index 1-18 (index 0 unused).
struct GolfScoreRowRecord
{
    int32_t RecSeqCd = 0;
    int16_t RecSeqCdSub = 0;
    QString PlayerNm;
    int16_t Handicap = 0;
    std::array<int16_t, 19> Score{};
    std::array<int16_t, 19> ScorePutt{};
};

// レジャーメイン (402)
struct RejyaRecord
{
    int32_t RecSeqCd = 0;
    QString TitleNm, BunruiNm1, BunruiNm2, BunruiNm3;
    int32_t Price = 0;
    QString Place, Tel, Holiday;
    uint8_t RejyaRekiFlg = 0;
    int16_t RejyaYear = 0, RejyaMonth = 0, RejyaDay = 0;
    QString PersonNm, Sankasya, HPaddress;
};

// グルメメイン (403)
struct GurumeRecord
{
    int32_t RecSeqCd = 0;
    QString TitleNm, BunruiNm1, BunruiNm2, BunruiNm3;
    int32_t Price = 0;
    QString Place, Tel, Holiday;
    uint8_t GurumeRekiFlg = 0;
    int16_t GurumeYear = 0, GurumeMonth = 0, GurumeDay = 0;
    QString PersonNm, Sankasya, HPaddress;
};

// 成績メイン (404)
struct SeisekiRecord
{
    int32_t RecSeqCd = 0;
    QString PersonNm;
    uint8_t TestRekiFlg = 0;
    int16_t TestYear = 0, TestMonth = 0, TestDay = 0;
    QString SchoolNm, BunruiNm, GakkiNm, HPaddress;
};

// One line of 成績表.
struct SeisekiHyoRowRecord
{
    int32_t RecSeqCd = 0;
    int32_t RecSeqCdSub = 0;
    QString SubjectNm;
    int16_t Score = 0;
    float ClassCurve = 0;
    float AverageScore = 0;
    QString Ranking;
};

// A subject pattern: 科目パターン with its 23 subjects (index 1-23).
struct KamokuPatternRecord
{
    int32_t KmkPtnCd = 0;
    QString KmkPtnNm;
    std::array<QString, 24> SubjectNm;
};

// ホームページメイン (405)
struct HomePageRecord
{
    int32_t RecSeqCd = 0;
    QString SiteNm, HPNm, HPaddress, GenreNm;
    uint8_t HPRekiFlg = 0;
    int16_t HPYear = 0, HPMonth = 0, HPDay = 0;
    QString NickName, HPPassWord, UserId, MailAddress, PersonNm;
};

// フリーメイン (406)
struct FreeRecord
{
    int32_t RecSeqCd = 0;
    QString TitleNm, PersonNm;
    uint8_t FreeRekiFlg = 0;
    int16_t FreeYear = 0, FreeMonth = 0, FreeDay = 0;
    QString BunruiNm1, BunruiNm2, HPaddress, FreeMemo;
};

// 預金メイン (501)
struct YokinRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm;
    uint8_t StartRekiFlg = 0;
    int16_t StartYear = 0, StartMonth = 0, StartDay = 0;
    QString Span;
    int32_t Balance = 0;
    uint8_t BalanceTani = 0;
    QString PersonNm, BankNm, SitenNm, SitenTel, KouzaNo, Rate, UseMemo, PlaceNm, HPaddress;
};

// カードメイン (502)
struct CardRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm, CardNm, CardNo, CardPassWord;
    uint8_t LimitRekiFlg = 0;
    int16_t LimitYear = 0, LimitMonth = 0, LimitDay = 0;
    QString PersonNm, BankNm, SitenNm, KouzaNo;
    int16_t SimeDay = 0;
    QString HikiMonth;
    int16_t HikiDay = 0;
    QString Contact, UseTime, Tokutyo, PlaceNm, HPaddress;
};

// 株券メイン (503)
struct KabukenRecord
{
    int32_t RecSeqCd = 0;
    QString CompanyNm;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    int32_t Gakumen = 0, KabuNum = 0, Tanka = 0;
    QString PersonNm, BankNm, SitenNm, KouzaNo, DairiNm;
    uint8_t KakikaeFlg = 0;
    QString PlaceNm, HPaddress;
};

// 保険メイン (504)
struct HokenRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm, CompanyNm;
    uint8_t MankiRekiFlg = 0;
    int16_t MankiYear = 0, MankiMonth = 0, MankiDay = 0;
    int32_t MankiCost = 0;
    uint8_t MankiCostTani = 0;
    QString Securities, PersonNm, BankNm, SitenNm, KouzaNo, HokenPayRhythm;
    int32_t HokenPay = 0;
    uint8_t HokenPayTani = 0;
    int32_t HokenCost = 0;
    uint8_t HokenCostTani = 0;
    QString PlaceNm, HPaddress;
};

// 健康保険証メイン (505)
struct KenhoRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm, Kigou, Bangou, PersonNm;
    uint8_t StartRekiFlg = 0;
    int16_t StartYear = 0, StartMonth = 0, StartDay = 0;
    uint8_t LimitRekiFlg = 0;
    int16_t LimitYear = 0, LimitMonth = 0, LimitDay = 0;
    QString Contact, PlaceNm, HPaddress;
};

// 年金メイン (506)
struct NenkinRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm, Kigou, Bangou;
    uint8_t StartRekiFlg = 0;
    int16_t StartYear = 0, StartMonth = 0, StartDay = 0;
    QString PersonNm, BankNm, SitenNm, KouzaNo, UkeMonth;
    int16_t UkeDay = 0;
    QString PlaceNm, HPaddress;
};

// 物品メイン (507)
struct BuppinRecord
{
    int32_t RecSeqCd = 0;
    QString ItemNm, MakerNm, ItemNo;
    uint8_t BuyRekiFlg = 0;
    int16_t BuyYear = 0, BuyMonth = 0, BuyDay = 0;
    QString ShopNm, PersonNm;
    int32_t Price = 0;
    uint8_t PriceTani = 0;
    uint8_t RoonFlg = 0;
    int32_t RoonPrice = 0;
    uint8_t RoonPriceTani = 0;
    int16_t RoonCount = 0;
    int32_t BonusPrice = 0;
    uint8_t BonusPriceTani = 0;
    int32_t GoingPrice = 0;
    uint8_t GoingPriceTani = 0;
    QString PlaceNm, HPaddress;
};

}  // namespace organizer
