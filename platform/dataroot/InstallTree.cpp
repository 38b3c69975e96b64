/*
 * Maps a template's folder and file name to a path in the install's own tree.
 */
#include "platform/dataroot/InstallTree.h"

#include "platform/paths/Paths.h"

namespace platform::dataroot {

QString installFile(const QString& subFolder, const QString& fileName)
{
    const QString def = platform::paths::installTemplates();
    if (def.isEmpty() || fileName.isEmpty()) return {};
    QString folder = platform::paths::withSlash(platform::paths::fromWindows(subFolder));
    // def already stands for this folder, so "Def/Picture/Card/" is cut to "Picture/Card/".
    if (folder.startsWith(QStringLiteral("def/"), Qt::CaseInsensitive)) folder = folder.mid(4);
    if (folder == u"/") folder.clear();
    return platform::paths::resolve(def + folder + fileName);
}

}  // namespace platform::dataroot
