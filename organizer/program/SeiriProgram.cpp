#include "organizer/program/SeiriProgram.h"

#include "common/cards/frmCardMemo.h"
#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmPrint.h"
#include "common/ui/WindowRegistry.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/frmAdvice.h"
#include "organizer/program/SeiriStandIns.h"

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
    // Stand-ins until the list window, the card windows and their print windows land.
    WindowRegistry::Register(QStringLiteral("frmList"),
                             [](QWidget* p) { return new frmListStandIn(p); });
    const std::pair<const char*, int16_t> cards[] = {
        {"frmSeiri", 301}, {"frmKiroku", 401}, {"frmKinko", 501}};
    for (const auto& [name, kind] : cards) {
        const QString form = QString::fromLatin1(name);
        const int16_t first = kind;
        WindowRegistry::Register(
            form, [form, first](QWidget* p) { return new frmCardStandIn(form, first, p); });
    }
    for (const char* name : {"frmPrintList", "frmGolfScore", "frmGolfGraph"}) {
        const QString form = QString::fromLatin1(name);
        WindowRegistry::Register(form,
                                 [form](QWidget* p) { return new frmPendingStandIn(form, p); });
    }
}

void SubConnectDataLayer()
{
    // Until the data layer is joined: no family, the start check passes, and the jobs report
    // that nothing was done.
    OrbShellJobs& jobs = orbShell().Jobs;
    jobs.FamilyRead = [](const QString&) {};
    jobs.OperateCheck = [] { return true; };
    jobs.CovOldData = [](const QString&, int16_t, const QString&, const QString&, const QString&) {
        return false;
    };
    jobs.CovCsv = [](const QString&, const QString&, int16_t, const QString&) { return false; };
    jobs.OperateEnd = [] { return true; };
}

}  // namespace organizer
