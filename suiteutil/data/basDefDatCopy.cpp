#include "suiteutil/data/basDefDatCopy.h"

#include <QDir>
#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::basDefDatCopy {

QList<CopyPair> FncCopyPairs()
{
    const UtilityState& s = utility();
    return {
        {QStringLiteral("Def/Orbdef/"), s.OrbPath},
        {QStringLiteral("Def/Orbdef/CalBmp/"), s.OrbPath + QStringLiteral("CalBmp/")},
        {QStringLiteral("Def/Ryodef/"), s.RyoriPath},
        {QStringLiteral("Def/Lifedef/"), s.LifePath},
        {QStringLiteral("Def/Lifedef/Lifebmp/"), s.LifePath + QStringLiteral("Lifebmp/")},
        {QStringLiteral("Def/Comdef/"), s.ComPath},
        {QStringLiteral("Def/Comdef/FamBmp/"), s.ComPath + QStringLiteral("FamBmp/")},
        {QStringLiteral("Def/Panel/"), s.PanelPath},
    };
}

namespace {

// Where a pair's source lies: the install's own tree of templates, never the data root's
// shared "Def/", where any member's account may have put something else. "" without one.
QString sourceFolder(const CopyPair& p)
{
    const QString def = platform::paths::installTemplates();
    if (def.isEmpty()) return {};
    return platform::paths::withSlash(
        platform::paths::resolve(def + p.source.mid(QStringLiteral("Def/").size())));
}

}  // namespace

QStringList FncMissingSources()
{
    QStringList missing;
    for (const CopyPair& p : FncCopyPairs()) {
        const QString source = sourceFolder(p);
        if (source.isEmpty() || !QFileInfo(source).isDir()) missing << p.source;
    }
    return missing;
}

bool FncDefDatCopy(QString* failedFile)
{
    const UtilityState& s = utility();
    auto fail = [failedFile](const QString& name) {
        if (failedFile) *failedFile = name;
        return false;
    };
    namespace dr = platform::dataroot;
    // Through the layer: a link, a FIFO or a device where a folder or a file of the family
    // belongs is kept and told, never followed or written through.
    for (const QString& folder :
         {QString(), s.ComPath, s.OrbPath, s.KakeiPath, s.RyoriPath, s.LifePath, s.PanelPath}) {
        if (!dr::makeFolder(s.DataRoot + folder)) return fail(s.DataRoot + folder);
    }
    for (const CopyPair& p : FncCopyPairs()) {
        if (!dr::makeFolder(s.DataRoot + p.target)) return fail(s.DataRoot + p.target);
        const QString source = sourceFolder(p);
        const QString target =
            platform::paths::withSlash(platform::paths::resolve(s.DataRoot + p.target));
        if (source.isEmpty() || !QFileInfo(source).isDir()) return fail(p.source);
        for (const dr::Item& item : dr::list(source)) {
            if (item.kind == dr::Kind::Folder) continue;
            const QString& name = item.name;
            // A template that is no plain file (a broken install) is not copied, and named.
            if (item.kind != dr::Kind::File) return fail(name);
            // What the family has is kept; a link, a FIFO or a device there is kept and told.
            const QString place = platform::paths::resolve(target + name);
            const dr::Kind there = dr::kindOf(place);
            if (there == dr::Kind::Other) dr::refuse(place);
            if (there != dr::Kind::Missing) continue;
            if (basFileControl::FncFileCopy(source + name, target + name) != 0) {
                platform::dataroot::removeFile(target + name);
                return fail(name);
            }
        }
    }
    return true;
}

}  // namespace suiteutil::basDefDatCopy
