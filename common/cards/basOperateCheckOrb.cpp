#include "common/cards/basOperateCheckOrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/StagedSwap.h"
#include "common/cards/basDBCvtCsv.h"
#include "common/db/DataMessage.h"
#include "common/db/basAutoBack.h"
#include "common/db/basRegist.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/Presence.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"

namespace common::cards::basOperateCheckOrb {

namespace {

const QString kKey = QStringLiteral("Orb");

// Sub-folders that are folders and nothing else: not hidden, not read-only, no links.
QStringList plainSubFolders(const QString& folder)
{
    QStringList names;
    const QString resolved = platform::paths::withSlash(platform::paths::resolve(folder));
    // Real folders only, as the data root's layer lists them: a link is never one.
    for (const QString& name :
         platform::dataroot::names(resolved, platform::dataroot::Kind::Folder)) {
        if (name.startsWith(u'.')) continue;
        if (!(QFileInfo(resolved + name).permissions() & QFile::WriteOwner)) continue;
        names << name;
    }
    return names;
}

// A record that names files outside its folder was left as found: the family hears of it at
// every start (and at the end of a run that met one later, opening a database) until someone
// looks at the folder.
void showRefusedRecords()
{
    // A name the start told already (before its first dialog, say) is not told again.
    const QString refused = platform::recovery::takeRefusedNotice(true);
    if (!refused.isEmpty())
        common::FncDataMessage(refused, basModalShow::vbOKOnly | basModalShow::vbExclamation);
}

// The programs that share the flag. While one of them runs in another process (of any account:
// the presence of the data root tells), the flag is its own: a start does not take it for a broken
// run, nothing it may hold open is repaired, and an end leaves it set.
bool otherOwnerRunning()
{
    const auto& running = cardsData().OtherFlagOwnerRunning;
    if (running) return running();
    static const QStringList sharers{QStringLiteral("organizer"), QStringLiteral("dailylog"),
                                     QStringLiteral("socialbook")};
    return !platform::dataroot::presence::running(cards().DataPath, sharers).empty();
}

}  // namespace

bool FncOperateCheck()
{
    const CardsState& f = cards();
    // The data root is resolved once here (it may be reached through a link); everything below
    // it is reached without following one.
    platform::dataroot::setRoot(f.DataPath);
    const QString folder = orbFolder();
    const platform::dataroot::Kind kind = platform::dataroot::kindOf(folder);
    if (kind != platform::dataroot::Kind::Folder && kind != platform::dataroot::Kind::Missing) {
        // The cards' folder is a link (or no folder): the program writes nothing through it.
        platform::dataroot::refuse(folder);
        showRefusedRecords();
        return false;
    }
    const bool brokeOff = basRegist::FncGetOperateFlg(f.DataPath, kKey) == 1;
    if (brokeOff && otherOwnerRunning()) return true;  // the flag is the running program's
    // A restore of the utility's that a kill interrupted is finished here, through the same
    // code, before anything reads the cards: whichever program starts first, the item is whole.
    // One that cannot be finished keeps the program from opening the item.
    QStringList places;
    for (const QString& place : QStringList{folder} + plainSubFolders(folder))
        places << (place == folder ? folder : folder + place + u'/');
    platform::recovery::restore::DataFolders names;
    names.orb = f.OrbPath;
    names.com = f.ComPath;
    if (!platform::recovery::restore::finishAtStart(places, names)) {
        showRefusedRecords();
        return false;
    }
    // A job that swaps built files in and died half way puts the old ones back first.
    StagedSwap::FncRecoverStages(folder, cards().Data.StageStands);
    basDBCvtCsv::FncRecoverOld(folder, brokeOff);
    for (const QString& sub : plainSubFolders(folder)) {
        StagedSwap::FncRecoverStages(folder + sub + u'/', cards().Data.StageStands);
        basDBCvtCsv::FncRecoverOld(folder + sub + u'/', brokeOff);
    }
    showRefusedRecords();
    if (brokeOff) {
        if (!basAutoBack::FncRepairFolder(f.DataPath, f.OrbPath, QString(), 0)) return false;
        for (const QString& sub : plainSubFolders(folder)) {
            if (!basAutoBack::FncRepairFolder(f.DataPath, f.OrbPath, sub + u'/', 1)) return false;
        }
    }
    basRegist::SubSetOperateFlg(f.DataPath, kKey, 1);
    return true;
}

bool FncOperateEnd()
{
    const CardsState& f = cards();
    const CardsData& d = cardsData();
    if (d.SetModalFlag) d.SetModalFlag(1);
    showRefusedRecords();
    bool ok = basAutoBack::FncPreBackup(f.DataPath, f.OrbPath, QString(), 0);
    if (ok) {
        for (const QString& sub : plainSubFolders(orbFolder())) {
            if (!basAutoBack::FncPreBackup(f.DataPath, f.OrbPath, sub + u'/', 1)) {
                ok = false;
                break;
            }
        }
    }
    if (ok && !otherOwnerRunning()) basRegist::SubSetOperateFlg(f.DataPath, kKey, 0);
    if (d.SetModalFlag) d.SetModalFlag(0);
    return ok;
}

}  // namespace common::cards::basOperateCheckOrb
