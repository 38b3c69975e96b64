/*
 * Compacts databases with the shared database password, either one settings database followed by
 * its backup copy and marker, or a list of files in one folder. Both stop at the first failure and
 * report it only through the result.
 */
#include "suiteutil/data/basAutoBack.h"

#include <QFileInfo>

#include "common/db/basAutoBack.h"
#include "common/db/basDBPack.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"

namespace suiteutil::basAutoBack {

bool FncPackAndClearMarker(const QString& file, const QString& root, const QString& folder,
                           const QString& sub)
{
    const QString place = platform::paths::resolve(root + folder + sub);
    // The file as it is named on disk, which may differ in case from the name asked for (the
    // template's "Kakeibo.mdb" for "kakeibo.mdb").
    const QString real = QFileInfo(platform::paths::resolve(root + folder + sub + file)).fileName();
    if (!common::basDBPack::FncDbPack(place + real, platform::jet::databasePassword()))
        return false;
    // The copy comes before the marker's removal: a marker deleted first would be lost if the copy
    // then failed.
    if (!common::basAutoBack::SubAutoBackCopy(real, root, folder, sub)) return false;
    // "kakeibo.mdb" has its dot at 7 and gives "kakeibo.pre". A name without ".mdb" leaves any
    // marker alone and still answers true.
    const int dot = file.indexOf(QStringLiteral(".mdb"), 0, Qt::CaseInsensitive);
    if (dot >= 0) {
        const QString marker = place + file.left(dot) + QStringLiteral(".pre");
        if (platform::paths::fileExists(marker))
            platform::dataroot::removeFile(platform::paths::resolve(marker));
    }
    return true;
}

bool FncPackFiles(const QString& folder, const QStringList& names, int count)
{
    const QString place = platform::paths::withSlash(platform::paths::fromWindows(folder));
    // Missing names use up the count too: with a count of 2 and the first file absent, only the
    // second is compacted. A count beyond the list ends at the list's end.
    for (int i = 0; i < count && i < names.size(); ++i) {
        if (!platform::paths::fileExists(place + names[i])) continue;
        if (!common::basDBPack::FncDbPack(platform::paths::resolve(place + names[i]),
                                          platform::jet::databasePassword()))
            return false;
    }
    return true;
}

}  // namespace suiteutil::basAutoBack
