#include "common/cards/basDBCvtCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

Q_LOGGING_CATEGORY(lcCardsCsv, "suite.common.cards")

namespace common::cards::basDBCvtCsv {

namespace {

namespace dr = platform::dataroot;

// A plain file, looked at through the layer: a link, a FIFO or a device (which another account
// may plant in the shared folder) is never taken for a set-aside copy or a database to move, so
// nothing it leads to is touched; the moves and removals below go through the layer too.
bool isFile(const QString& path) { return dr::kindOf(path) == dr::Kind::File; }

QString liveOf(const QString& path) { return platform::paths::resolve(FncBaseName(path) + "mdb"); }
QString oldOf(const QString& path)
{
    return platform::paths::resolve(FncBaseName(platform::paths::resolve(path)) + "old");
}

// A file no connection of any process holds (a missing file counts as free).
bool isFree(const QString& path)
{
    platform::jet::ExclusiveUse use(path);
    return use.acquired();
}

bool wholeDatabase(const QString& path)
{
    platform::jet::Error e;
    return platform::jet::integrityCheck(path, &e);
}

}  // namespace

QString FncBaseName(const QString& path) { return path.left(path.size() - 3); }

bool FncDeleteIfExists(const QString& path)
{
    return dr::removeFile(platform::paths::resolve(path));
}

bool FncKeepOld(const QString& path, uint8_t mode)
{
    const QString live = liveOf(path);
    const QString old = oldOf(path);
    if (isFile(old)) {
        if (isFile(live)) {
            qCWarning(lcCardsCsv).noquote()
                << "a set-aside copy is left from an earlier run; the job is refused:" << old;
            return false;
        }
        if (!dr::rename(old, FncBaseName(old) + "mdb")) return false;
        qCInfo(lcCardsCsv).noquote() << "put back a set-aside copy of an earlier run:" << old;
    }
    const QString liveNow = liveOf(path);
    if (!isFile(liveNow)) return true;
    platform::jet::ExclusiveUse use(liveNow);
    if (!use.acquired()) return false;
    const QString target = FncBaseName(liveNow) + "old";
    if (mode == 0) return dr::rename(liveNow, target);
    // Written beside the target and renamed over it once whole.
    if (mode == 1) return dr::copyFile(liveNow, target);
    return true;
}

bool FncRestoreOldMdb(const QString& path)
{
    const QString old = oldOf(path);
    if (!isFile(old) || !wholeDatabase(old)) return false;
    const QString live = liveOf(path);
    if (isFile(live)) {
        if (!isFree(live)) return false;
        if (!dr::removeFile(live)) return false;
        dr::removeFile(live + QStringLiteral("-journal"));
    }
    return dr::rename(old, FncBaseName(old) + "mdb");
}

int FncRecoverOld(const QString& folder, bool brokeOff)
{
    const QString f = platform::paths::resolve(platform::paths::withSlash(folder));
    int count = 0;
    for (const QString& name : dr::names(f, dr::Kind::File)) {
        if (!name.endsWith(QStringLiteral(".old"))) continue;
        const QString path = f + name.left(name.size() - 3) + "mdb";
        if (!isFile(liveOf(path))) {
            if (dr::rename(f + name, liveOf(path))) ++count;
        } else if (brokeOff && FncRestoreOldMdb(path)) {
            ++count;
        }
        if (isFile(f + name))
            qCWarning(lcCardsCsv).noquote() << "a set-aside copy stays in place:" << f + name;
    }
    return count;
}

}  // namespace common::cards::basDBCvtCsv
