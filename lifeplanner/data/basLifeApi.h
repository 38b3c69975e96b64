#pragma once

#include <QString>
#include <cstdint>

// The desktop's own profile that the older-data reader's engine settings live in: "win.ini" in
// the user's configuration folder of the suite.
namespace lifeplanner::basApi {

QString winIniFile();
// The value of the key, cut to bufferLength - 1 bytes; the default when the key is missing,
// the empty text for an empty value.
QString FncGetWinIniStr(const QString& section, const QString& key, const QString& defaultValue,
                        int32_t bufferLength);
// True when the value was written.
bool FncWriteWinIni(const QString& section, const QString& key, const QString& value);

}  // namespace lifeplanner::basApi
