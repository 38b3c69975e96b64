#include <algorithm>
#include <limits>

#include "common/text/basApi.h"
#include "platform/ini/Profile.h"

// The INI access of basApi, widget-free so that data modules read and write settings too.
namespace common::basApi {

QString FncGetIniStr(const QString& section, const QString& key, const QString& defaultValue,
                     int32_t bufferSize, const QString& iniFile)
{
    if (bufferSize < 1) return QString();
    return platform::ini::getString(iniFile, section, key, defaultValue, bufferSize);
}

int16_t FncGetIniInt(const QString& section, const QString& key, int32_t defaultValue,
                     const QString& iniFile)
{
    const int value = platform::ini::getInt(iniFile, section, key, defaultValue);
    return static_cast<int16_t>(std::clamp<int>(value, std::numeric_limits<int16_t>::min(),
                                                std::numeric_limits<int16_t>::max()));
}

void SubWriteIni(const QString& section, const QString& key, const QString& value,
                 const QString& iniFile)
{
    platform::ini::writeString(iniFile, section, key, value);
}

}  // namespace common::basApi
