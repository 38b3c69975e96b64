#include "suiteutil/backup/OldItems.h"

#include <QFile>
#include <QFileInfo>

#include "platform/paths/Paths.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::backup {

QString FncPrepareOldItems(int16_t area, const QString& source, const QString& fileName,
                           const BackupUi& ui)
{
    const auto fail = [&] {
        if (ui.msgBox) ui.msgBox(msg::kRecoverProcessFailed, common::basModalShow::vbOKOnly);
        return QString();
    };
    const QString work = SubMakeWorkFolder(area, {});
    if (work.isEmpty()) return fail();
    const QString name = fileName.toLower();
    if (basFileControl::FncFileCopy(platform::paths::withSlash(source) + fileName, work + name) !=
        0)
        return fail();
    const QString upper = fileName.toUpper();
    bool ok = false;
    if (name.endsWith(QStringLiteral("zip"))) {
        QString sub;
        if (upper == QStringLiteral("RY03.ZIP")) sub = QStringLiteral("rd03/");
        if (upper == QStringLiteral("LIFEBMP.ZIP")) sub = QStringLiteral("lifebmp/");
        if (upper == QStringLiteral("CALBMP.ZIP")) sub = QStringLiteral("calbmp/");
        ok = FncZipUnpack(work + name, work + sub);
        const auto copyUp = [&](const QString& file) {
            ok = ok && basFileControl::FncFileCopy(work + sub + file, work + file) == 0;
        };
        if (ok && upper == QStringLiteral("RY03.ZIP")) copyUp(QStringLiteral("rycom.dat"));
        if (ok && upper == QStringLiteral("LIFEBMP.ZIP")) copyUp(QStringLiteral("planim.dat"));
    } else if (name.endsWith(QStringLiteral("lzh"))) {
        ok = FncLzhUnpack(work + name, work);
    }
    QFile::remove(work + name);
    return ok ? work : fail();
}

OldHandOver FncOldDataHandOver(int16_t area, const QString& folder, const QString& version,
                               const QString& fileName, const QString& cvtFlg, int32_t addressCd)
{
    OldHandOver h;
    h.command = folder + u',' + version + u',' + fileName;
    if (!cvtFlg.isEmpty()) h.command += u',' + cvtFlg;
    const QString lower = fileName.toLower();
    switch (area) {
        case AreaGifts:
            h.functionNo = 0;
            h.command += u',' + QString::number(addressCd);
            break;
        case AreaDaily:
            h.functionNo = 1;
            if (lower.startsWith(QStringLiteral("nikka")) ||
                lower.startsWith(QStringLiteral("calbmp")))
                h.command += QStringLiteral(",0");
            break;
        case AreaBelongings:
        case AreaRecords:
        case AreaSafe:
            h.functionNo = 2;
            break;
        case AreaRecipes:
            h.functionNo = 4;
            break;
        case AreaLifePlan:
            h.functionNo = 5;
            if (lower.startsWith(QStringLiteral("lifebmp"))) h.command += QStringLiteral(",0");
            break;
        default:
            h.functionNo = 0;
            break;
    }
    return h;
}

}  // namespace suiteutil::backup
