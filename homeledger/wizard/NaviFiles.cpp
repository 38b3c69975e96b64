#include "homeledger/wizard/NaviFiles.h"

#include <QFile>
#include <QLoggingCategory>

#include "common/db/basDBPack.h"
#include "common/db/clsDBIO.h"
#include "homeledger/data/basFileIO.h"
#include "platform/paths/Paths.h"

namespace homeledger::navifiles {

namespace {
Q_LOGGING_CATEGORY(lcNavi, "suite.homeledger.wizard")
}

bool FncCopyTemplate(const QString& templateName, const QString& target, bool replace)
{
    const QString source = platform::paths::resolve(DataRootPath + basFileIO::kTemplateSubDir + templateName);
    const QString existing = platform::paths::resolve(target);
    const bool exists = QFile::exists(existing);
    if (exists && !replace) return true;
    if (!QFile::exists(source)) {
        qCWarning(lcNavi) << "template missing:" << templateName;
        return false;
    }
    // Copied beside the target first, so a failed copy never leaves the target half written.
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    if (!QFile::copy(source, temp)) {
        qCWarning(lcNavi) << "template copy failed:" << templateName;
        return false;
    }
    QFile::setPermissions(temp, QFile::permissions(temp) | QFileDevice::WriteOwner);
    if (exists && !QFile::remove(existing)) {
        QFile::remove(temp);
        return false;
    }
    if (!QFile::rename(temp, exists ? existing : target)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool FncCopyTable(const QString& fileTo, const QString& tableTo, const QString& fileFrom,
                  const QString& tableFrom)
{
    const QString folder = KakeiFolder;
    common::basDBPack::FncDbPassword(1, folder + fileTo);
    common::clsDBIO db;
    const bool ok = db.RecCopyEX(folder, fileTo, tableTo, folder, fileFrom, tableFrom, QString(), true);
    if (!ok) qCWarning(lcNavi) << "table copy failed:" << tableFrom << "->" << tableTo << db.DBErrMsg();
    common::basDBPack::FncDbPassword(2, folder + fileTo);
    return ok;
}

bool FncEmptyTable(const QString& file, const QString& table)
{
    common::clsDBIO db;
    if (!db.DbOpenWt(KakeiFolder, file)) return false;
    const bool ok = db.DbDelete(table, QString());
    db.DbClose();
    return ok;
}

}  // namespace homeledger::navifiles
