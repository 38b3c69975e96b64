#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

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

    // The day of a start with command "7" (0 when none was given).
    int16_t StartYear = 0, StartMonth = 0, StartDay = 0;
};

RyoriState& ryori();
void resetRyori();

// The recipe data folder: DataRoot + RyoriFolder.
QString RyoriDataFolder();

}  // namespace recipebook
