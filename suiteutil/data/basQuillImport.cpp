#include "suiteutil/data/basQuillImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/addrconv5/AddrConv5.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::basQuillImport {

QString FncWorkFolder() { return utility().DataRoot + QStringLiteral("Tmp/Quill/"); }

QStringList FncAdbFiles(const QString& folder)
{
    if (folder.isEmpty()) return {};
    return QDir(folder).entryList({QStringLiteral("*.adb")}, QDir::Files | QDir::Hidden,
                                  QDir::Name | QDir::IgnoreCase);
}

QString FncPlaceWorkCopy(const QString& folder, const QString& file, QString* message)
{
    const QString source = platform::paths::withSlash(folder) + file;
    const int32_t version = platform::addrconv5::VerifyADB(source);
    if (version != 5 && version != 6) {
        *message = msg::kQuillNotAddressFile;
        return {};
    }
    const QString work = FncWorkFolder();
    basFileControl::DeleteOptions clear;
    const bool cleared = !QFileInfo::exists(work) || basFileControl::FncDeleteFolder(work, clear);
    if (!cleared || !QDir().mkpath(work)) {
        *message = msg::kQuillWorkFolderFailed + QStringLiteral("\n\n") + work;
        return {};
    }
    const QString target = work + file;
    if (version == 5) {
        if (platform::addrconv5::ConvertADBV5toV6(source, target) == 0) {
            *message = msg::kQuillConvertFailed;
            return {};
        }
        return target;
    }
    const int32_t error = basFileControl::FncFileCopy(source, target);
    if (error != 0) {
        *message = msg::kQuillCopyFailed + QStringLiteral("\n\n") + QString::number(error) +
                   QStringLiteral("：") +
                   (error == 1 ? QStringLiteral("ファイルを読み込めません。")
                               : QStringLiteral("ファイルを書き込めません。"));
        return {};
    }
    return target;
}

bool FncRemoveWorkFolder()
{
    const QString work = FncWorkFolder();
    if (!QFileInfo::exists(work)) return true;
    basFileControl::DeleteOptions all;
    all.removeFolder = true;
    all.removeSubFolders = true;
    return basFileControl::FncDeleteFolder(work, all) && !QFileInfo::exists(work);
}

}  // namespace suiteutil::basQuillImport
