/*
 * Keeps one integer flag per application key in an ini-style file, with reader and writer taking
 * its path from the same function so that both reach the same file.
 */
#include "common/db/basRegist.h"

#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"

namespace common::basRegist {

namespace {
const QString kSection = QStringLiteral("Operation");
}

QString operateLogPath(const QString& dataRoot)
{
    // withSlash lets the data root come with or without its last separator.
    return platform::paths::resolve(
        platform::paths::withSlash(platform::paths::fromWindows(dataRoot)) +
        QStringLiteral("backup/Operate.log"));
}

int16_t FncGetOperateFlg(const QString& dataRoot, const QString& appKey)
{
    const QString file = operateLogPath(dataRoot);
    if (!platform::paths::fileExists(file)) return 0;
    return int16_t(platform::ini::getInt(file, kSection, appKey, 0));
}

bool SubSetOperateFlg(const QString& dataRoot, const QString& appKey, uint8_t value)
{
    const QString folder = platform::paths::withSlash(platform::paths::fromWindows(dataRoot)) +
                           QStringLiteral("backup/");
    // The folder has to be there before the file can be written; when it cannot be made, nothing
    // is written.
    if (!platform::dataroot::makeFolder(folder)) return false;
    return platform::ini::writeString(operateLogPath(dataRoot), kSection, appKey,
                                      QString::number(value));
}

}  // namespace common::basRegist
