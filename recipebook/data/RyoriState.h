#pragma once

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace recipebook {
class MenuTableLink;
}

namespace common {
class clsDBIO;
}

// Everything the recipe book keeps between calls lives in one object: the folders fixed by
// the start routine, the code tables loaded at start, the CD-ROM roots and the date of a start
// at a day (the family registry as last read is common/cards' cardsData()). Modules reach it
// through ryori(); resetRyori() gives a fresh object, so every test starts from nothing a former
// one left. Windows themselves are not held here, only the reference to the main window.
namespace recipebook {

// One unit of "S_単位".
struct TaniRecord
{
    int16_t ShTaniCd = 0;
    QString ShTaniNm;
    uint8_t ShTaniHaikiFlg = 0;  // 1: a quantity in this unit is the food as bought
    uint8_t ShTaniUseFlg = 0;
};

// One nutrient of "成分名称".
struct SeibunRecord
{
    int16_t StIndexCd = 0;
    QString StNm;
    QString StMark;
    QString StTaniNm;
    uint8_t StKetaNum = 0;
};

struct ShokuGunSubRecord
{
    uint8_t ShGunBunruiCd2 = 0;
    QString ShGunNm;
    float Ryou = 0, Ryou2 = 0, Kijun = 0, Value5 = 0, Ritsu = 0;
};

struct ShokuGunRecord
{
    uint8_t ShGunBunruiCd1 = 0;
    QString ShGunNm;
    float Ryou = 0, Ryou2 = 0, Kijun = 0, Value5 = 0, Ritsu = 0;
    int16_t SubCnt = 0;
    std::vector<ShokuGunSubRecord> Sub;  // element 0 unused: sub-groups from 1
};

struct KeijyoRecord
{
    int16_t ShKeijyoCd = 0;
    QString ShKeijyoNm;
};

struct KondtSyuRecord
{
    int16_t StDispNo = 0;
    QString StNm;
    uint8_t UseFlg = 0;  // 1 when its memo is "YES"
};

struct GaisyokuRecord
{
    int32_t StDispNo = 0;
    QString StNm;
};

struct TyoriTimeRecord
{
    uint8_t StDispNo = 0;
    QString StNm;
};

struct KensakuItem
{
    QString Nm;
    QString Memo;
};

struct KensakuKubunRecord
{
    QString Title;
    QString TitleMemo;
    std::array<KensakuItem, 8> Item{};
};

// One standard set offered by a standard-set choice (the key of its KK_個人 row).
struct KijunSetEntry
{
    int16_t KkIdNo1 = 0;
    int32_t KkIdNo2 = 0;
    int16_t KkIdNo3 = 0;
};

struct RyoriState
{
    // Folders fixed by the start routine; folders end with "/".
    QString DataRoot;
    QString RyoriFolder = QStringLiteral("ryori/");
    QString ComFolder = QStringLiteral("com/");
    QString KankyouIni;  // DataRoot + RyoriFolder + "Rkankyou.ini"
    QString AppTitle = QStringLiteral("Lumora６－料理");
    QString HelpFileNm = QStringLiteral("recipebook.hlp");
    QString HelpFilePath;  // install folder + HelpFileNm

    // The main window MainShow created (null until then and after it closed).
    QPointer<QWidget> MainForm;

    // CD-ROM roots (one empty entry when there is none).
    QStringList CdDriveList{QString()};

    // Code tables: 0-based tables from index 0; 1-based ones keep an unused element 0.
    std::vector<TaniRecord> TaniTbl;
    std::vector<SeibunRecord> SeibunTbl;                                          // 1-based
    std::vector<int16_t> SeibunDispKo, SeibunDispRy, SeibunDispMe, SeibunDispSh;  // 1-based
    std::vector<ShokuGunRecord> ShokuGunTbl;                                      // 1-based
    int32_t ShokuGunCnt = 0;
    int32_t ShokuGunSubCnt = 0;
    std::vector<KeijyoRecord> KeijyoTbl;
    std::vector<KondtSyuRecord> KondtSyuTbl;
    std::vector<GaisyokuRecord> GaisyokuTbl;
    std::vector<TyoriTimeRecord> TyoriTimeTbl;
    std::array<KensakuKubunRecord, 2> KensakuKubunTbl{};
    QString RyoriPicFolder = QStringLiteral("ryjpg");
    QString KondtPicFolder = QStringLiteral("ryjpg");

    // Nutrition: the shared nutrient arrays, indexed by nutrient number 1-46 (element 0
    // unused): the totals of the last computation, the lower standards (-9 = none), the upper
    // limits (-9 or 0 = none) and the fulfilment ratios in whole percent.
    std::array<float, 47> SeibunSumTbl{};
    std::array<float, 47> KijunSeibunLTbl{};
    std::array<float, 47> KijunSeibunUTbl{};
    std::array<float, 47> JyusokuRitsuTbl{};
    // The sets behind the last filled standard-set choice, in the order of its items.
    std::vector<KijunSetEntry> KijunSetList;
    // The connections the menu-row computation works on, lent by its caller (never owned).
    QPointer<QObject> Bas000Owner;
    common::clsDBIO* Bas000Shoku = nullptr;
    common::clsDBIO* Bas000Ryori = nullptr;
    common::clsDBIO* Bas000Ryori2 = nullptr;
    // The day ages are taken on; invalid means the system date (tests set a day).
    QDate NutritionToday;

    // The open menu table, while there is one (it sets and clears this itself).
    MenuTableLink* MenuTable = nullptr;

    // The menu-collection print's cancel flag (1 = cancelled), set by the print dialog.
    int16_t PrKondtsyuCancel = 0;

    // The day of a start with command "7" (0 when none was given).
    int16_t StartYear = 0, StartMonth = 0, StartDay = 0;
};

RyoriState& ryori();
void resetRyori();

// The recipe data folder: DataRoot + RyoriFolder.
QString RyoriDataFolder();

}  // namespace recipebook
