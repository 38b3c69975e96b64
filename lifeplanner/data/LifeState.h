#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "lifeplanner/data/LifePlanModel.h"
#include "lifeplanner/data/LoanSetting.h"

namespace common {
class clsDBIO;
}

namespace lifeplanner {

// Everything the life planner keeps for the whole run: the folders found at start, the one
// connection to "Life.mdb" that the main window holds, the selected plan owner the sheets share
// and the loan being simulated. Tests start each case from resetLife().
struct LifeState
{
    QString DataRoot;  // ends with "/"
    QString AppPath;   // install folder, ends with "/"
    QString LifePath;  // "life/" (relative to the data root)
    QString ComPath;   // "com/"
    QString OrbPath;   // "orb/"
    QString HelpFile;
    QString AppName = QStringLiteral("ライフプラン");
    int16_t ThisYear = 0;
    QStringList OldFileList;  // base names of the older data files

    std::unique_ptr<common::clsDBIO> Db;  // "Life.mdb", open while the main window is up

    int32_t SelKojinCd = 0;     // selected plan owner (KojinCd of L_家族)
    int16_t SelListIndex = -1;  // its index in the owner list, -1 none yet
    QString SelKojinNm;

    LoanSetting CurLoan;  // the loan the loan windows edit
    LifePlanModel Plan;   // the design sheet read last, shared with the money plan

    QString LifeFolder() const { return DataRoot + LifePath; }
    QString ComFolder() const { return DataRoot + ComPath; }
    QString LifeIni() const { return LifeFolder() + QStringLiteral("life.ini"); }

    LifeState();
    ~LifeState();
};

LifeState& life();
void resetLife();

}  // namespace lifeplanner
