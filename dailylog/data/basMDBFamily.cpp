/*
 * Builds folder and file names from a flag and a padded person code, without looking at the disk.
 */
#include "dailylog/data/basMDBFamily.h"

#include "platform/paths/Paths.h"

namespace dailylog::basMDBFamily {
namespace {

// Three is a minimum width: 5 gives 005, while 1234 stays 1234.
QString code3(int32_t code) { return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')); }

}  // namespace

QString FncNikkiFolder(uint8_t flag, int32_t code)
{
    return QStringLiteral("Nikk") + QString::number(flag) + code3(code) + "/";
}

QString FncKenkouFolder(uint8_t flag, int32_t code)
{
    return QStringLiteral("Kenk") + QString::number(flag) + code3(code) + "/";
}

QString FncNikkiFileName(uint8_t flag, int32_t code)
{
    return QString::number(flag) + code3(code) + QStringLiteral("Nikk.mdb");
}

}  // namespace dailylog::basMDBFamily
