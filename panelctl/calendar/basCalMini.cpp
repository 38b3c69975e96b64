#include "panelctl/calendar/basCalMini.h"

#include "common/text/basRegist.h"
#include "dailylog/data/NikkaState.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"

namespace panelctl::calendar::basCalMini {

void Main() { SubSetFolders(common::basRegist::FncGetPath(), common::basRegist::FncGetDataPath()); }

void SubSetFolders(const QString& appPath, const QString& dataDir)
{
    auto& s = dailylog::nikka();
    s.AppPath = platform::paths::withSlash(appPath);
    s.DataRoot = platform::paths::withSlash(dataDir);
    const QString dirName = s.AppPath + QStringLiteral("DirName.ini");
    const QString orb =
        platform::ini::getString(dirName, QStringLiteral("DirName"), QStringLiteral("orbPath"),
                                 QStringLiteral("orb"), 256)
            .trimmed();
    s.OrbPath =
        orb.endsWith(u'/') || orb.endsWith(u'\\') ? orb.left(orb.size() - 1) + u'/' : orb + u'/';
    const QString com =
        platform::ini::getString(dirName, QStringLiteral("DirName"), QStringLiteral("comPath"),
                                 QStringLiteral("com"), 256)
            .trimmed();
    s.ComPath = platform::paths::withSlash(com.isEmpty() ? QStringLiteral("com") : com);
}

QString FncIniPath(int16_t type)
{
    const auto& s = dailylog::nikka();
    switch (type) {
        case 1:
            return s.DataRoot + s.OrbPath + QStringLiteral("Orbwide6.ini");
        case 2:
            return s.DataRoot + s.OrbPath + QStringLiteral("OrbList.ini");
        default:
            return {};
    }
}

}  // namespace panelctl::calendar::basCalMini
