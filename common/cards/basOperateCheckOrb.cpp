#include "common/cards/basOperateCheckOrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cards/CardsData.h"
#include "common/cards/basDBCvtCsv.h"
#include "common/db/basAutoBack.h"
#include "common/db/basRegist.h"
#include "platform/paths/Paths.h"

namespace common::cards::basOperateCheckOrb {

namespace {

const QString kKey = QStringLiteral("Orb");

// Sub-folders that are folders and nothing else: not hidden, not read-only, no links.
QStringList plainSubFolders(const QString& folder)
{
    QStringList names;
    QDir dir(platform::paths::resolve(folder));
    const QFileInfoList subs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& sub : subs) {
        if (sub.isSymLink() || sub.isHidden() || !(sub.permissions() & QFile::WriteOwner)) continue;
        names << sub.fileName();
    }
    return names;
}

bool otherOwnerRunning()
{
    const auto& running = cardsData().OtherFlagOwnerRunning;
    return running && running();
}

}  // namespace

bool FncOperateCheck()
{
    const CardsData& d = cardsData();
    const QString folder = d.orbFolder();
    const bool brokeOff = basRegist::FncGetOperateFlg(d.DataRoot, kKey) == 1;
    if (brokeOff && otherOwnerRunning()) return true;  // the flag is the running program's
    basDBCvtCsv::FncRecoverOld(folder, brokeOff);
    for (const QString& sub : plainSubFolders(folder))
        basDBCvtCsv::FncRecoverOld(folder + sub + u'/', brokeOff);
    if (brokeOff) {
        if (!basAutoBack::FncRepairFolder(d.DataRoot, d.OrbPath, QString(), 0)) return false;
        for (const QString& sub : plainSubFolders(folder)) {
            if (!basAutoBack::FncRepairFolder(d.DataRoot, d.OrbPath, sub + u'/', 1)) return false;
        }
    }
    basRegist::SubSetOperateFlg(d.DataRoot, kKey, 1);
    return true;
}

bool FncOperateEnd()
{
    const CardsData& d = cardsData();
    if (d.SetModalFlag) d.SetModalFlag(1);
    bool ok = basAutoBack::FncPreBackup(d.DataRoot, d.OrbPath, QString(), 0);
    if (ok) {
        for (const QString& sub : plainSubFolders(d.orbFolder())) {
            if (!basAutoBack::FncPreBackup(d.DataRoot, d.OrbPath, sub + u'/', 1)) {
                ok = false;
                break;
            }
        }
    }
    if (ok && !otherOwnerRunning()) basRegist::SubSetOperateFlg(d.DataRoot, kKey, 0);
    if (d.SetModalFlag) d.SetModalFlag(0);
    return ok;
}

}  // namespace common::cards::basOperateCheckOrb
