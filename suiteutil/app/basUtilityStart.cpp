#include "suiteutil/app/basUtilityStart.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>

#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/vb/Vb.h"
#include "suiteutil/app/frmUtility.h"
#include "suiteutil/data/AddressDel.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/KakeiboDel.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::basUtility {
namespace {

QString folderName(const QString& key, const QString& defaultValue, const QString& ini)
{
    QString name = platform::paths::fromWindows(platform::vb::Trim(
        common::basApi::FncGetIniStr(QStringLiteral("DirName"), key, defaultValue, 256, ini)));
    if (!name.endsWith(u'/')) name += u'/';
    return name;
}

// Below the data root through its layer (no link followed, the suite's rights); the data root
// itself as the rest of the suite makes it.
void makeFolder(const QString& folder)
{
    if (platform::dataroot::isBelowRoot(folder) &&
        platform::dataroot::kindOf(folder) != platform::dataroot::Kind::Missing) {
        if (platform::dataroot::kindOf(folder) != platform::dataroot::Kind::Folder)
            platform::dataroot::refuse(folder);
        return;
    }
    if (platform::paths::folderExists(folder)) return;
    if (platform::dataroot::isBelowRoot(folder)) {
        platform::dataroot::makeFolder(folder);
        return;
    }
    QString path = folder;
    common::basUniChgAnsi::FncMakePath(path);
}

QPointer<frmUtility>& formSlot()
{
    static QPointer<frmUtility> form;
    return form;
}

}  // namespace

void SubSetUtilityForm(frmUtility* form) { formSlot() = form; }

frmUtility* FncUtilityForm() { return formSlot(); }

void SubReadFolders()
{
    UtilityState& s = utility();
    s.DataRoot = platform::paths::withSlash(
        platform::paths::fromWindows(common::basRegist::FncGetDataPath()));
    const QString ini = s.AppPath + QStringLiteral("DirName.ini");
    s.ComPath = folderName(QStringLiteral("comPath"), QStringLiteral("com"), ini);
    s.OrbPath = folderName(QStringLiteral("orbPath"), QStringLiteral("orb"), ini);
    s.KakeiPath = folderName(QStringLiteral("kakeiPath"), QStringLiteral("kakeibo"), ini);
    s.RyoriPath = folderName(QStringLiteral("ryoriPath"), QStringLiteral("ryori"), ini);
    s.LifePath = folderName(QStringLiteral("lifePath"), QStringLiteral("life"), ini);
    s.PanelPath = QStringLiteral("Panel/");
    makeFolder(s.DataRoot);
    // The data root is resolved once (it may be reached through a link); below it nothing is.
    basFileControl::FncUseDataRoot();
    makeFolder(s.ComFolder());
    const QString list = s.KakeiFolder() + QStringLiteral("Kakeibo.mdb");
    const platform::dataroot::Kind listKind =
        platform::dataroot::kindOf(platform::paths::resolve(list));
    if (listKind == platform::dataroot::Kind::Other || listKind == platform::dataroot::Kind::Folder)
        platform::dataroot::refuse(platform::paths::resolve(list));
    else if (listKind == platform::dataroot::Kind::File) {
        // A list with other names that this account may not read (another member's file linked
        // in here) is refused by the layer's open and told now, naming it.
        const int fd = platform::dataroot::openFile(platform::paths::resolve(list), O_RDONLY);
        if (fd >= 0) ::close(fd);
    } else if (listKind == platform::dataroot::Kind::Missing) {
        // The ledgers' list from the install's own tree, never the data root's shared "Def/".
        const QString install = platform::paths::installTemplates();
        const QString source =
            install.isEmpty() ? QString() : install + QStringLiteral("Kakdef/Kakeibo.mdb");
        if (!source.isEmpty() && platform::paths::fileExists(source)) {
            makeFolder(s.KakeiFolder());
            basFileControl::FncFileCopy(
                platform::paths::resolve(source),
                platform::paths::resolve(s.KakeiFolder()) + QStringLiteral("Kakeibo.mdb"));
        }
    }
}

void SubFinishInterruptedJobs()
{
    // Restores and deletions a kill interrupted are finished or undone before anything reads
    // the data; a journal that names anything outside its folder is left and reported.
    JobJournal::FncFinishRestores(utility().DataRoot);
    KakeiboDel::FncFinishInterrupted();
    AddressDel::FncFinishInterrupted();
    const QString refused = platform::recovery::takeRefusedNotice();
    if (!refused.isEmpty())
        common::basModalShow::FncMsgBox(refused, common::basModalShow::vbOKOnly, msg::kAppTitle);
}

bool SubUtilityStart()
{
    common::basUniChgAnsi::SubAppInit();
    common::basFrmDisp::SubSetWindowSizes();
    if (platform::dataroot::presence::anotherCopyRuns(QStringLiteral("suiteutil"))) {
        QCoreApplication::exit(0);
        return false;
    }
    UtilityState& s = utility();
    s.AppPath =
        platform::paths::withSlash(platform::paths::fromWindows(common::basRegist::FncGetPath()));
    SubReadFolders();
    SubFinishInterruptedJobs();
    if (s.RunMode == 1 && formSlot()) formSlot()->show();
    return true;
}

}  // namespace suiteutil::basUtility
