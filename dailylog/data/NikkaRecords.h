#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The row buffers through which the daily log's table modules read and write one row at a time.
// Widths are those of the columns they carry.
namespace dailylog {

struct CalenderRecord
{
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t CalCd = 0;
    int16_t SealNo = 0;
    uint8_t PlanFlg = 0;
    QString CalMemo;
};

struct CalSealRecord
{
    uint8_t SealFlg = 0;
    int16_t SealCd = 0;
    QString SealNm;
    int16_t DispNo = 0;
    uint8_t DefaltFlg = 0;
};

struct KinenRecord
{
    uint8_t CaHanteiFlg = 0;
    int32_t CaRecSeqCd = 0;
    QString CaNm;
    uint8_t CaKuyFlg = 0;
    QString CaMemo;
    int32_t CaCdSub = 0;
    int32_t CaStartYear = 0;
    int32_t CaEndYear = 0;
    uint8_t CaDispFlg = 0;
    uint8_t CaMonth = 0;
    uint8_t CaDay = 0;
    uint8_t CaDayCount = 0;
    uint8_t CaWeek = 0;
};

struct NikkiSetRecord
{
    uint8_t UseFlg = 0;
    int32_t NikkiSeqCd = 0;
    uint8_t KazokuFlg = 0;
    int32_t NikkiCd = 0;
    QString NikkiNm;
    uint8_t NikkiPassWordFlg = 0;
    QString NikkiPassWord;
    QString FontNm;
    int16_t FontSize = 0;
    int16_t FontBold = 0;
    int16_t FontItalic = 0;
    int32_t BackColor = 0;
};

struct NikkiPageRecord
{
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    QString Nikki;
};

struct NikkiPhotoRecord
{
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t PhotoCd = 0;
    QString PhotoName;
};

// One schedule entry of the diary's owner (table 予定 of the diary's yearly file).
struct YoteiRecord
{
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t YoteiCd = 0;
    QString Yotei;
};

struct EcoDayRecord
{
    int32_t EcoDate = 0;
    QString EcoMemo;
    std::array<int16_t, 9> Ryo{};
};

struct EcoMonthRecord
{
    int32_t EcoDate = 0;
    int32_t Denki = 0;
    int32_t Suido = 0;
    int32_t Gus = 0;
    double Co2 = 0;
};

struct MemoListRecord
{
    int32_t MemoCd = 0;
    QString EcoMemo;
};

// One row of the day, month or year table of a person's health database.
struct KenkouRecord
{
    int16_t Year = 0;  // RecYear in the year record
    int16_t Month = 0;
    int16_t Day = 0;
    float Taion = 0;
    float Taijyu = 0;
    float Sintyo = 0;
    int16_t KetuatuH = 0;
    int16_t KetuatuL = 0;
    int16_t SibouRate = 0;
    int16_t Myaku = 0;
    int16_t Kcal = 0;
    uint8_t KcalFlg = 0;
    uint8_t TaijyuFlg = 0;
    uint8_t SintyoFlg = 0;
    uint8_t SibouRateFlg = 0;
    uint8_t KetuatuHFlg = 0;
    uint8_t KetuatuLFlg = 0;
    uint8_t MyakuFlg = 0;
};

struct KenkouRekiRecord
{
    int32_t RecSeqCd = 0;
    uint8_t RecRekiFlg = 0;
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Age = 0;
    QString KirokuMemo;
};

struct KenkouSindanRecord
{
    int32_t RecSeqCd = 0;
    uint8_t RecRekiFlg = 0;
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Age = 0;
    float Sintyo = 0;
    float Taijyu = 0;
    float EyeRight = 0;
    float EyeRightC = 0;
    float EyeLeft = 0;
    float EyeLeftC = 0;
    uint8_t PeePHFlg = 0;
    uint8_t PeeSGFlg = 0;
    uint8_t PeePRFlg = 0;
    uint8_t PeeOCFlg = 0;
    int16_t GOT = 0;
    int16_t GPT = 0;
    int16_t RBC = 0;
    int16_t WBC = 0;
    int16_t AllCL = 0;
    int16_t HDLCL = 0;
    float BP = 0;
    int16_t BS = 0;
    int16_t NF = 0;
    int16_t UA = 0;
    int16_t BPHigh = 0;
    int16_t BPLow = 0;
    QString SindanMemo;
};

struct KenkouSetRecord
{
    uint8_t UseFlg = 0;
    int32_t KenkouSeqCd = 0;
    uint8_t KazokuFlg = 0;
    int32_t KenkouCd = 0;
    QString KenkouNm;
    float GoalTaion = 0;
    float GoalTaijyu = 0;
    int16_t GoalKetuatuH = 0;
    int16_t GoalKetuatuL = 0;
    int16_t GoalSibouRate = 0;
    int16_t GoalMyaku = 0;
    uint8_t GoalUseFlg = 0;
    int16_t StartYearTani = 0;
    int16_t DNaviWeight = 0;
    uint8_t DNaviUseFlg = 0;
};

// A member of the family registry, as the take-over needs it.
struct KazokuMember
{
    int32_t KazokuCd = 0;
    QString KazokuNm;
    QString OLDKenkouNm;
    int32_t OLDNikkiCd = 0;
    int16_t IconCd = 0;
    int32_t BirthDate = 0;  // yyyymmdd, 0 when the registry has none
    uint8_t SexFlg = 0;     // 1 female, 2 male, 0 none
};

// A person who keeps health records: a shown member of the family registry with a row of
// 健康設定.
struct KenkouPerson
{
    int32_t KenkouSeqCd = 0;
    uint8_t KazokuFlg = 1;
    int32_t KenkouCd = 0;  // the member's KazokuCd
    QString KazokuNm;
    int32_t BirthDate = 0;
};

// One entry of the diary list (members first, then other persons' diaries).
struct NikkiListEntry
{
    int32_t NikkiSeqCd = 0;
    uint8_t KazokuFlg = 0;
    int32_t NikkiCd = 0;
    QString Name;
    int16_t IconCd = 0;  // the family member's icon, 0 for other persons
};

}  // namespace dailylog
