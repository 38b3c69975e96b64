/*
 * Reads a folder name through the INI lookup, normalises it, then lets a plain-name check choose
 * between it and the fallback.
 */
#include "platform/ini/DataFolders.h"

#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"

namespace platform::ini {

QString dataFolderName(const QString& iniPath, const QString& key, const QString& fallback)
{
    QString value = platform::paths::fromWindows(
        getString(iniPath, QStringLiteral("DirName"), key, fallback, 256).trimmed());
    // Done before the check, so "Data\" passes as "Data" and a lone "/" becomes empty and yields
    // fallback.
    if (value.endsWith(u'/')) value.chop(1);
    return platform::recovery::isPlainName(value) ? value : fallback;
}

}  // namespace platform::ini
