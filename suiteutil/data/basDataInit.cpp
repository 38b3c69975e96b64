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
    const QString templ =
        platform::paths::resolve(utility().DataRoot + QStringLiteral("Def/Comdef/Family.mdb"));
    const dr::Kind registryKind = dr::kindOf(registry);
    if (registryKind == dr::Kind::Missing || registryKind == dr::Kind::Folder) return false;
    if (registryKind == dr::Kind::Other) {
        dr::refuse(registry);
        return true;
    }
    QFile a;
    QFile b;
    if (dr::kindOf(templ) == dr::Kind::Missing) return true;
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
