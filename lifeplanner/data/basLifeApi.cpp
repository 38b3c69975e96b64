/*
 * Reads and writes single keys of "win.ini" through the platform's ini functions. Both directions
 * take the path from winIniFile, so a value written here is looked up in the same file.
 */
#include "lifeplanner/data/basLifeApi.h"

#include "platform/ini/Profile.h"
#include "platform/registry/Registry.h"

namespace lifeplanner::basApi {

QString winIniFile() { return platform::registry::configFolder() + QStringLiteral("win.ini"); }

QString FncGetWinIniStr(const QString& section, const QString& key, const QString& defaultValue,
                        int32_t bufferLength)
{
    return platform::ini::getString(winIniFile(), section, key, defaultValue, bufferLength);
}

bool FncWriteWinIni(const QString& section, const QString& key, const QString& value)
{
    return platform::ini::writeString(winIniFile(), section, key, value);
}

}  // namespace lifeplanner::basApi
