#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

#include "common/cards/CardsData.h"

// Everything the suite utility keeps for the whole run: the run mode, the install folder, the
// data root and the data sub-folder names that the start routine reads, which every other
// module of the utility uses. Tests start each case from resetUtility().
namespace suiteutil {

// One person of an older version's person file.
struct OldPerson
{
    uint8_t UseFlg = 0;  // 1 once linked to a family member
    int32_t OldCd = 0;
    QString OldNm;
    int16_t BirthY = 0;
    int16_t BirthM = 0;
    int16_t BirthD = 0;
    uint8_t BirthRekiFlg = 0;
    uint8_t SexFlg = 0;
};

// What a take-over run brings over: the applications it calls and the older person lists it
// reads (after the reading, whether each list has entries).
struct TakeOverTargets
{
    bool otukiai = false;
    bool nikka = false;
    bool seiri = false;
    bool kakeibo = false;
    bool ryori = false;
    bool life = false;
    bool kenkou = false;  // health-record kinds
    bool nikki = false;   // diary persons
    bool kijun = false;   // standard-value persons
    bool kojin = false;   // common persons
    bool anyApplication() const { return otukiai || nikka || seiri || kakeibo || ryori || life; }
};

struct UtilityState
{
    int16_t RunMode = 0;  // 1 menu, 2 first-run set-up
    QString AppPath;      // install folder, ends with "/"
    QString DataRoot;     // ends with "/"
    QString ComPath = QStringLiteral("com/");
    QString OrbPath = QStringLiteral("orb/");
    QString KakeiPath = QStringLiteral("kakeibo/");
    QString RyoriPath = QStringLiteral("ryori/");
    QString LifePath = QStringLiteral("life/");
    QString PanelPath = QStringLiteral("Panel/");
    QString AppName = QStringLiteral("ユーティリティ");
    QByteArray BtrOwnerBuf;  // the owner-name field the older record files open with

    // The take-over: its road (0 menu, 1 first run, 2 older backup), the family table it
    // prepares, the older persons it read and the older folders (each ending in "/", empty
    // where the older version has no such part).
    uint8_t CvtType = 0;
    std::vector<common::cards::KazokuMember> KazokuTbl;
    int32_t KazokuCnt = 0;
    QList<OldPerson> OldKenkouTbl;
    QList<OldPerson> OldNikkiTbl;
    QList<OldPerson> OldKijunTbl;
    QList<OldPerson> OldKojinTbl;
    QString OldOrbPath;
    QString OldKakeiPath;
    QString OldRyoriPath;
    QString OldLifePath;
    QString OldComPath;
    TakeOverTargets Targets;

    // The message and time-out of calls into other applications' classes that the user may
    // have to wait for; a time-out of 0 waits as long as the other application works.
    QString OleBusyMsg;
    int32_t OleTimeout = -1;
    // The applications the take-over calls are found on the bus under this prefix followed by
    // their names; tests serve stand-ins under a prefix of their own.
    QString AppBusPrefix;

    QString ComFolder() const { return DataRoot + ComPath; }
    QString OrbFolder() const { return DataRoot + OrbPath; }
    QString KakeiFolder() const { return DataRoot + KakeiPath; }
    QString BackupFolder() const { return DataRoot + QStringLiteral("backup/"); }
};

UtilityState& utility();
void resetUtility();

}  // namespace suiteutil
