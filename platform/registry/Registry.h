#pragma once

#include <QString>

// The registry keys the suite reads and writes (HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER) live in
// INI-style files of our own: "<config>/registry/HKLM.ini" and "HKCU.ini", one section per key
// path (backslashes as written, e.g. "SOFTWARE\Orvanta\Lumora６"), one entry per value.
// <config> is $LUMORA6_CONFIG_DIR when set (tests), else $XDG_CONFIG_HOME/lumora6
// (~/.config/lumora6).
namespace platform::registry {

enum class Root { LocalMachine, CurrentUser };

QString configFolder();  // ends with "/"
QString storeFile(Root root);

// The suite's own key.
inline const QString kSuiteKey = QStringLiteral("SOFTWARE\\Orvanta\\Lumora６");

// Opening a key creates it when it is missing (as the create-or-open call does); a missing
// value reads as "" and returns false.
bool getString(Root root, const QString& subKey, const QString& valueName, QString& data);
bool setString(Root root, const QString& subKey, const QString& valueName, const QString& value);
bool getDword(Root root, const QString& subKey, const QString& valueName, uint32_t& data);
bool setDword(Root root, const QString& subKey, const QString& valueName, uint32_t value);
bool deleteValue(Root root, const QString& subKey, const QString& valueName);
bool keyExists(Root root, const QString& subKey);

}  // namespace platform::registry
