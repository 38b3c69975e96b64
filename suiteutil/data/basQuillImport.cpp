#include "suiteutil/data/basQuillImport.h"

#include <algorithm>

#include "platform/addrconv5/AddrConv5.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::basQuillImport {

namespace dr = platform::dataroot;

namespace {

// The message with what the data root's rule refused on the way (a link, a FIFO… named).
QString withNotice(const QString& text)
{
    const QString notice = dr::takeNotice();
    return notice.isEmpty() ? text : text + QStringLiteral("\n\n") + notice;
}

}  // namespace

QString FncWorkFolder() { return utility().DataRoot + QStringLiteral("Tmp/Quill/"); }

QStringList FncAdbFiles(const QString& folder)
{
    if (folder.isEmpty()) return {};
    basFileControl::FncUseDataRoot();
    // Plain files only, read without following a link: a link, FIFO or device by such a name
    // (the folder may lie in the shared data root) is never offered.
    QStringList names;
    for (const dr::Item& item : dr::list(platform::paths::withSlash(folder)))
        if (item.kind == dr::Kind::File &&
            item.name.endsWith(QStringLiteral(".adb"), Qt::CaseInsensitive))
            names << item.name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString FncPlaceWorkCopy(const QString& folder, const QString& file, QString* message)
{
    basFileControl::FncUseDataRoot();
    dr::takeNotice();
    const QString source = platform::paths::withSlash(folder) + file;
    // Only a plain file is opened: a link, a FIFO or a device where the chosen file stands is
    // refused (named for the family), never followed nor waited on.
    if (dr::kindOf(source) != dr::Kind::File) {
        if (dr::kindOf(source) == dr::Kind::Other) dr::refuse(source);
        *message = withNotice(msg::kQuillNotAddressFile);
        return {};
    }
    // The check opens the file again on its own: what was put by the name since is named.
    const int32_t version = platform::addrconv5::VerifyADB(source);
    if (version != 5 && version != 6) {
        *message = withNotice(msg::kQuillNotAddressFile);
        return {};
    }
    const QString work = FncWorkFolder();
    basFileControl::DeleteOptions clear;
    const bool cleared =
        dr::kindOf(work) == dr::Kind::Missing || basFileControl::FncDeleteFolder(work, clear);
    if (!cleared || !dr::makeFolder(work)) {
        *message = withNotice(msg::kQuillWorkFolderFailed + QStringLiteral("\n\n") + work);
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
        *message = withNotice(msg::kQuillCopyFailed + QStringLiteral("\n\n") +
                              QString::number(error) + QStringLiteral("：") +
                              (error == 1 ? QStringLiteral("ファイルを読み込めません。")
                                          : QStringLiteral("ファイルを書き込めません。")));
        return {};
    }
    return target;
}

bool FncRemoveWorkFolder()
{
    basFileControl::FncUseDataRoot();
    const QString work = FncWorkFolder();
    if (dr::kindOf(work) == dr::Kind::Missing) return true;
    basFileControl::DeleteOptions all;
    all.removeFolder = true;
    all.removeSubFolders = true;
    return basFileControl::FncDeleteFolder(work, all) && dr::kindOf(work) == dr::Kind::Missing;
}

}  // namespace suiteutil::basQuillImport
