/*
 * Fills the shared window registry with one factory for each form of the utility, so that a window
 * can be asked for by its form name without the asking code including its class. Registering
 * builds nothing: a form's constructor runs only when its factory is called with a parent. The
 * program's main does this once, after the application object exists and before it creates
 * clsUtility and queues the menu, so the names are in place before the first window is shown.
 */
#include "suiteutil/program/UtilityProgram.h"

#include "common/ui/WindowRegistry.h"
#include "suiteutil/app/frmAddressDel.h"
#include "suiteutil/app/frmCvtQuill.h"
#include "suiteutil/app/frmDataConv0.h"
#include "suiteutil/app/frmDataConv2.h"
#include "suiteutil/app/frmDataConv22.h"
#include "suiteutil/app/frmDataConv3.h"
#include "suiteutil/app/frmDataConv5.h"
#include "suiteutil/app/frmDataConv6.h"
#include "suiteutil/app/frmDataDel.h"
#include "suiteutil/app/frmDataInitMsg.h"
#include "suiteutil/app/frmKakeiboDel.h"
#include "suiteutil/app/frmMsg.h"
#include "suiteutil/app/frmPassword.h"
#include "suiteutil/app/frmUtility.h"
#include "suiteutil/app/frmVersion.h"
#include "suiteutil/backup/frmBackup.h"
#include "suiteutil/backup/frmRecovKakeiName.h"
#include "suiteutil/backup/frmSelKenkouCsvPerson.h"

namespace suiteutil {

// A form added to the program needs its header above and an entry here. The key is plain text that
// the compiler does not compare with the class built beside it, so renaming a class leaves its key
// as it was.
void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    // The factories capture nothing, so they depend on no object of the caller's. The spelled-out
    // QWidget* result gives them all one signature, whichever class they build.
    WindowRegistry::Register(QStringLiteral("frmUtility"),
                             [](QWidget* parent) -> QWidget* { return new frmUtility(parent); });
    WindowRegistry::Register(QStringLiteral("frmMsg"),
                             [](QWidget* parent) -> QWidget* { return new frmMsg(parent); });
    WindowRegistry::Register(QStringLiteral("frmVersion"),
                             [](QWidget* parent) -> QWidget* { return new frmVersion(parent); });
    WindowRegistry::Register(QStringLiteral("frmDataInitMsg"), [](QWidget* parent) -> QWidget* {
        return new frmDataInitMsg(parent);
    });
    WindowRegistry::Register(QStringLiteral("frmDataConv6"),
                             [](QWidget* parent) -> QWidget* { return new frmDataConv6(parent); });
    WindowRegistry::Register(QStringLiteral("frmDataDel"),
                             [](QWidget* parent) -> QWidget* { return new frmDataDel(parent); });
    WindowRegistry::Register(QStringLiteral("frmKakeiboDel"),
                             [](QWidget* parent) -> QWidget* { return new frmKakeiboDel(parent); });
    WindowRegistry::Register(QStringLiteral("frmPassword"),
                             [](QWidget* parent) -> QWidget* { return new frmPassword(parent); });
    WindowRegistry::Register(QStringLiteral("frmAddressDel"),
                             [](QWidget* parent) -> QWidget* { return new frmAddressDel(parent); });
    // The key leaves out the namespace: this form and the next two live in suiteutil::backup but
    // are registered by the bare class name like the rest.
    WindowRegistry::Register(QStringLiteral("frmBackup"), [](QWidget* parent) -> QWidget* {
        return new backup::frmBackup(parent);
    });
    WindowRegistry::Register(QStringLiteral("frmRecovKakeiName"), [](QWidget* parent) -> QWidget* {
        return new backup::frmRecovKakeiName(parent);
    });
    WindowRegistry::Register(
        QStringLiteral("frmSelKenkouCsvPerson"),
        [](QWidget* parent) -> QWidget* { return new backup::frmSelKenkouCsvPerson(parent); });
    WindowRegistry::Register(QStringLiteral("frmCvtQuill"),
                             [](QWidget* parent) -> QWidget* { return new frmCvtQuill(parent); });
    WindowRegistry::Register(QStringLiteral("frmDataConv0"),
                             [](QWidget* parent) -> QWidget* { return new frmDataConv0(parent); });
    // This key differs from the next by one digit and builds another class; a slip between them
    // would still compile and bind the name to the wrong form.
    WindowRegistry::Register(QStringLiteral("frmDataConv22"),
                             [](QWidget* parent) -> QWidget* { return new frmDataConv22(parent); });
    WindowRegistry::Register(QStringLiteral("frmDataConv2"),
                             [](QWidget* parent) -> QWidget* { return new frmDataConv2(parent); });
    WindowRegistry::Register(QStringLiteral("frmDataConv3"),
                             [](QWidget* parent) -> QWidget* { return new frmDataConv3(parent); });
    WindowRegistry::Register(QStringLiteral("frmDataConv5"),
                             [](QWidget* parent) -> QWidget* { return new frmDataConv5(parent); });
}

}  // namespace suiteutil
