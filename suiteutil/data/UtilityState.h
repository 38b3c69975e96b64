#pragma once

#include <QString>
#include <cstdint>

// Everything the suite utility keeps for the whole run: the run mode, the install folder, the
// data root and the data sub-folder names that the start routine reads, which every other
// module of the utility uses. Tests start each case from resetUtility().
namespace suiteutil {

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

    QString ComFolder() const { return DataRoot + ComPath; }
    QString OrbFolder() const { return DataRoot + OrbPath; }
    QString KakeiFolder() const { return DataRoot + KakeiPath; }
    QString BackupFolder() const { return DataRoot + QStringLiteral("backup/"); }
};

UtilityState& utility();
void resetUtility();

}  // namespace suiteutil
