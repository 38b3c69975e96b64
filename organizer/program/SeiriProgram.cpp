#include "organizer/program/SeiriProgram.h"

#include "common/cardlist/frmPrintList.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basMDBFamily.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/cards/frmCardMemo.h"
#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmPrint.h"
#include "common/db/OrbBox.h"
#include "common/print/basPrint3.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/frmAdvice.h"
#include "organizer/belongings/frmSeiri.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "organizer/program/SeiriCardData.h"
#include "organizer/program/SeiriStandIns.h"
#include "organizer/records/frmGolfGraph.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/frmKiroku.h"
#include "organizer/safekeeper/frmKinko.h"
#include "organizer/takeover/basDBCovOrb.h"
#include "organizer/takeover/basDBCvtCsv.h"

namespace organizer {

void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmAdvice"),
                             [](QWidget* p) { return new frmAdvice(p); });
    WindowRegistry::Register(QStringLiteral("frmCardMemo"),
                             [](QWidget* p) { return new common::cards::frmCardMemo(p); });
    WindowRegistry::Register(QStringLiteral("frmPrint"),
                             [](QWidget* p) { return new common::cards::frmPrint(p); });
    WindowRegistry::Register(QStringLiteral("frmPassword"),
                             [](QWidget* p) { return new common::cards::frmPassword(p); });
    WindowRegistry::Register(QStringLiteral("frmPhoto"),
                             [](QWidget* p) { return new common::cards::frmPhoto(p); });
    // The list window (SubRegisterListWindows, run after this) registers itself over this
    // stand-in; the stand-in serves only where the list folder is not linked in.
    WindowRegistry::Register(QStringLiteral("frmList"),
                             [](QWidget* p) { return new frmListStandIn(p); });
    WindowRegistry::Register(QStringLiteral("frmSeiri"),
                             [](QWidget* p) { return new belongings::frmSeiri(p); });
    WindowRegistry::Register(QStringLiteral("frmKiroku"),
                             [](QWidget* p) { return new records::frmKiroku(p); });
    WindowRegistry::Register(QStringLiteral("frmGolfScore"),
                             [](QWidget* p) { return new records::frmGolfScore(p); });
    WindowRegistry::Register(QStringLiteral("frmGolfGraph"),
                             [](QWidget* p) { return new records::frmGolfGraph(p); });
    // The list's print dialog is offered only where a printer answers: without one the family
    // hears why and no dialog opens (the list window then stays usable).
    WindowRegistry::Register(QStringLiteral("frmPrintList"), [](QWidget* p) -> QWidget* {
        if (!common::basPrint3::FncPrinterCheck(false)) return nullptr;
        return new common::cardlist::frmPrintList(p);
    });
    WindowRegistry::Register(QStringLiteral("frmKinko"),
                             [](QWidget* p) { return new safekeeper::frmKinko(p); });
}

void SubConnectDataLayer()
{
    namespace cc = common::cards;
    OrbShellJobs& jobs = orbShell().Jobs;
    jobs.FamilyRead = [](const QString& comFolder) { cc::basMDBFamily::FncFamilyRead(comFolder); };
    jobs.OperateCheck = [] { return cc::basOperateCheckOrb::FncOperateCheck(); };
    jobs.OperateEnd = [] { return cc::basOperateCheckOrb::FncOperateEnd(); };
    jobs.CovOldData = [](const QString& folder, int16_t version, const QString& archive,
                         const QString& mask, const QString& extra) {
        seiri().OwnerName =
            common::basUniChgAnsi::FncOwnerField(common::basUniChgAnsi::suiteOwnerName());
        return takeover::basDBCovOrb::FncCovOldData(folder, version, archive, mask, extra);
    };
    jobs.CovCsv = [](const QString& folder, const QString& file, int16_t, const QString&) {
        return takeover::basDBCvtCsv::FncCovCsv(folder, file);
    };
    SubConnectCardData();
    // The safe keeper's files carry the box's own key while it has a password; a re-keying
    // that broke off is settled by the start.
    common::OrbBox::SubSetBoxRuleBy([] { return cc::orbFolder(); });
    cc::cards().Data.StageStands = [](const QString& stage) {
        return BoxRekey::FncRekeyStands(stage);
    };
    seiri().ShowMessage = [](const QString& title, const QString& text) {
        common::basModalShow::FncMsgBox(text, common::basModalShow::vbExclamation, title);
    };
    cc::cardsData().SetModalFlag = [](int flag) {
        common::basModalShow::SubSetModalFlg(int16_t(flag));
    };
}

}  // namespace organizer
