#include "homeledger/wizard/NaviFiles.h"

#include <QFile>
#include <QLoggingCategory>

#include "common/db/basDBPack.h"
#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "platform/paths/Paths.h"

namespace homeledger::navifiles {

namespace {
Q_LOGGING_CATEGORY(lcNavi, "suite.homeledger.wizard")
}

bool FncCopyTable(const QString& fileTo, const QString& tableTo, const QString& fileFrom,
                  const QString& tableFrom)
{
    const QString folder = kakei().KakeiFolder;
    common::basDBPack::FncDbPassword(1, folder + fileTo);
    common::clsDBIO db;
    const bool ok =
        db.RecCopyEX(folder, fileTo, tableTo, folder, fileFrom, tableFrom, QString(), true);
    if (!ok)
        qCWarning(lcNavi) << "table copy failed:" << tableFrom << "->" << tableTo << db.DBErrMsg();
    common::basDBPack::FncDbPassword(2, folder + fileTo);
    return ok;
}

bool FncEmptyTable(const QString& file, const QString& table)
{
    common::clsDBIO db;
    if (!db.DbOpenWt(kakei().KakeiFolder, file)) return false;
    const bool ok = db.DbDelete(table, QString());
    db.DbClose();
    return ok;
}

}  // namespace homeledger::navifiles
