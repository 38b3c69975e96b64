#include "suiteutil/data/basDataInit.h"

#include <QFile>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::basDataInit {

bool FncHoldsDataSet()
{
    namespace dr = platform::dataroot;
    const QString registry =
        platform::paths::resolve(utility().ComFolder() + QStringLiteral("Family.mdb"));
    // The template as the install has it (read only, the installer's), never the data root's
    // shared "Def/", where any member's account may have put something else.
    const QString install = platform::paths::installTemplates();
    const QString templ =
        install.isEmpty() ? QString()
                          : platform::paths::resolve(install + QStringLiteral("Comdef/Family.mdb"));
    const dr::Kind registryKind = dr::kindOf(registry);
    if (registryKind == dr::Kind::Missing || registryKind == dr::Kind::Folder) return false;
    if (registryKind == dr::Kind::Other) {
        dr::refuse(registry);
        return true;
    }
    QFile a;
    QFile b;
    if (templ.isEmpty() || dr::kindOf(templ) == dr::Kind::Missing) return true;
    if (!dr::openFile(a, registry, QIODevice::ReadOnly) ||
        !dr::openFile(b, templ, QIODevice::ReadOnly))
        return true;
    if (a.size() != b.size()) return true;
    while (!a.atEnd()) {
        if (a.read(1 << 16) != b.read(1 << 16)) return true;
    }
    return false;
}

}  // namespace suiteutil::basDataInit
