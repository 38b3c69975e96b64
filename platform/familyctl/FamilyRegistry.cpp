#include "platform/familyctl/FamilyRegistry.h"

#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace platform::familyctl {
namespace {

const QString kRegistry = QStringLiteral("Family.mdb");
const QString kTemplate = QStringLiteral("Def/Comdef/Family.mdb");
const QString kTemplateInTree = QStringLiteral("Comdef/Family.mdb");

}  // namespace

QString FncInstallFolder()
{
    QString path;
    registry::getString(registry::Root::LocalMachine, registry::kSuiteKey, QStringLiteral("Path"),
                        path);
    if (path.isEmpty()) path = qEnvironmentVariable("LUMORA6_INSTALL_DIR");
    return path.isEmpty() ? QString() : paths::withSlash(paths::fromWindows(path));
}

QString FncRegistryTemplate(const QString& /*comFolder*/)
{
    // The install's own tree only: the data root's shared "Def/" is anyone's of the household.
    QStringList candidates;
    const QString install = FncInstallFolder();
    if (!install.isEmpty()) candidates << paths::resolve(install + kTemplate);
    const QString templates = paths::installTemplates();
    if (!templates.isEmpty()) candidates << paths::resolve(templates + kTemplateInTree);
    for (const QString& c : candidates) {
        if (paths::fileExists(c)) return c;
    }
    return {};
}

bool FncEnsureRegistry(const QString& comFolder)
{
    namespace dr = platform::dataroot;
    const QString folder = paths::withSlash(paths::fromWindows(comFolder));
    if (folder.isEmpty() || folder == QStringLiteral("/")) return false;
    const QString target = paths::resolve(folder) + kRegistry;
    const dr::Kind kind = dr::kindOf(target);
    if (kind == dr::Kind::File) return true;
    // A link, a FIFO or a device at the registry's name (or a level on the way that is no real
    // folder) is kept and told; nothing is copied past it.
    if (kind != dr::Kind::Missing) {
        dr::refuse(target);
        return false;
    }
    const QString source = FncRegistryTemplate(folder);
    if (source.isEmpty()) return false;
    if (!dr::makeFolder(folder)) return false;
    // Written under a name of its own and renamed without replacing, so a program starting at
    // the same moment never opens half a file, and a registry another program put there first
    // is kept.
    return dr::copyFile(source, target, false) || dr::kindOf(target) == dr::Kind::File;
}

}  // namespace platform::familyctl
