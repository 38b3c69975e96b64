#include "suiteutil/data/basDefDatCopy.h"

#include <QDir>
#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::basDefDatCopy {

QList<CopyPair> FncCopyPairs()
{
    const UtilityState& s = utility();
    return {
        {QStringLiteral("Def/Orbdef/"), s.OrbPath},
        {QStringLiteral("Def/Orbdef/CalBmp/"), s.OrbPath + QStringLiteral("CalBmp/")},
        {QStringLiteral("Def/Ryodef/"), s.RyoriPath},
        {QStringLiteral("Def/Lifedef/"), s.LifePath},
        {QStringLiteral("Def/Lifedef/Lifebmp/"), s.LifePath + QStringLiteral("Lifebmp/")},
        {QStringLiteral("Def/Comdef/"), s.ComPath},
        {QStringLiteral("Def/Comdef/FamBmp/"), s.ComPath + QStringLiteral("FamBmp/")},
        {QStringLiteral("Def/Panel/"), s.PanelPath},
    };
}

QStringList FncMissingSources()
{
    QStringList missing;
    for (const CopyPair& p : FncCopyPairs()) {
        if (!platform::paths::folderExists(utility().DataRoot + p.source)) missing << p.source;
    }
    return missing;
}

bool FncDefDatCopy(QString* failedFile)
{
    const UtilityState& s = utility();
    auto fail = [failedFile](const QString& name) {
        if (failedFile) *failedFile = name;
        return false;
    };
    for (const QString& folder :
         {QString(), s.ComPath, s.OrbPath, s.KakeiPath, s.RyoriPath, s.LifePath, s.PanelPath}) {
        if (!platform::paths::makePath(s.DataRoot + folder)) return fail(s.DataRoot + folder);
    }
    for (const CopyPair& p : FncCopyPairs()) {
        if (!platform::paths::makePath(s.DataRoot + p.target)) return fail(s.DataRoot + p.target);
        const QString source = platform::paths::resolve(s.DataRoot + p.source);
        const QString target = platform::paths::resolve(s.DataRoot + p.target);
        if (!QFileInfo(source).isDir()) return fail(s.DataRoot + p.source);
        const QStringList names =
            QDir(source).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& name : names) {
            if (platform::paths::fileExists(target + name)) continue;
            if (basFileControl::FncFileCopy(source + name, target + name) != 0) {
                platform::dataroot::removeFile(target + name);
                return fail(name);
            }
            QFile::setPermissions(target + name,
                                  QFile::permissions(target + name) | QFileDevice::WriteOwner);
        }
    }
    return true;
}

}  // namespace suiteutil::basDefDatCopy
