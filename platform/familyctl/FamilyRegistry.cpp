#include "platform/familyctl/FamilyRegistry.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace platform::familyctl {
namespace {

const QString kRegistry = QStringLiteral("Family.mdb");
const QString kTemplate = QStringLiteral("Def/Comdef/Family.mdb");

}  // namespace

QString FncInstallFolder()
{
    QString path;
    registry::getString(registry::Root::LocalMachine, registry::kSuiteKey, QStringLiteral("Path"),
                        path);
    if (path.isEmpty()) path = qEnvironmentVariable("LUMORA6_INSTALL_DIR");
    return path.isEmpty() ? QString() : paths::withSlash(paths::fromWindows(path));
}

QString FncRegistryTemplate(const QString& comFolder)
{
    QString folder = paths::fromWindows(comFolder);
    while (folder.endsWith(u'/')) folder.chop(1);
    QStringList candidates;
    if (!folder.isEmpty()) candidates << QFileInfo(folder).path() + u'/' + kTemplate;
    const QString install = FncInstallFolder();
    if (!install.isEmpty()) candidates << install + kTemplate;
    for (const QString& c : candidates) {
        if (paths::fileExists(c)) return paths::resolve(c);
    }
    return {};
}

bool FncEnsureRegistry(const QString& comFolder)
{
    const QString folder = paths::withSlash(paths::fromWindows(comFolder));
    if (folder.isEmpty() || folder == QStringLiteral("/")) return false;
    if (paths::fileExists(folder + kRegistry)) return true;
    const QString source = FncRegistryTemplate(folder);
    if (source.isEmpty()) return false;
    if (!paths::makePath(folder)) return false;
    const QString target = paths::resolve(folder) + kRegistry;
    // Copied under a temporary name and renamed, so a program starting at the same moment
    // never opens half a file, and a registry another program put there first is kept.
    QTemporaryFile part(target + QStringLiteral(".XXXXXX"));
    part.setAutoRemove(true);
    QFile from(source);
    if (!part.open() || !from.open(QIODevice::ReadOnly)) return false;
    if (part.write(from.readAll()) < 0 || !part.flush()) return false;
    part.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                        QFile::WriteGroup);
    part.close();
    // A hard link fails where the name is taken; the temporary name goes with the object.
    ::link(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(target).constData());
    return paths::fileExists(target);
}

}  // namespace platform::familyctl
