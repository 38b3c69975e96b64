/*
 * Settles the folders in the state shared with the daily log and builds the ini paths from them.
 * FncIniPath only joins what is stored there, so Main or SubSetFolders has to run first.
 */
#include "panelctl/calendar/basCalMini.h"

#include "common/text/basRegist.h"
#include "dailylog/data/NikkaState.h"
#include "platform/ini/DataFolders.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"

namespace panelctl::calendar::basCalMini {

void Main() { SubSetFolders(common::basRegist::FncGetPath(), common::basRegist::FncGetDataPath()); }

void SubSetFolders(const QString& appPath, const QString& dataDir)
{
    auto& s = dailylog::nikka();
    s.AppPath = platform::paths::withSlash(appPath);
    s.DataRoot = platform::paths::withSlash(dataDir);
    // AppPath must be set by now, as DirName.ini is looked up in it.
    const QString dirName = s.AppPath + QStringLiteral("DirName.ini");
    // The final slash lets FncIniPath join the parts directly: "D:/data/" + "orb/" +
    // "Orbwide6.ini".
    s.OrbPath =
        platform::ini::dataFolderName(dirName, QStringLiteral("orbPath"), QStringLiteral("orb")) +
        u'/';
    s.ComPath =
        platform::ini::dataFolderName(dirName, QStringLiteral("comPath"), QStringLiteral("com")) +
        u'/';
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
