#include "homeledger/program/KakeiProgram.h"

#include "common/ui/WindowRegistry.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/entryaids/frmTaniSet.h"
#include "homeledger/setup/frmDatInit.h"
#include "homeledger/setup/frmNendoChange.h"
#include "homeledger/setup/frmNendoSime.h"
#include "homeledger/setup/frmSyokiSet.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "homeledger/wizard/frmKakeiboNavi.h"

namespace homeledger {

void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    // The main window's first tab.
    WindowRegistry::Register(QStringLiteral("frmSuitouG"),
                             [](QWidget* parent) { return new frmSuitouG(parent); });
    // The ledger selection's "初期設定" and its new-ledger entry; the cash book's ledger list
    // starts the wizard too.
    WindowRegistry::Register(QStringLiteral("frmSyokiSet"),
                             [](QWidget* parent) { return new frmSyokiSet(parent); });
    // The cash book's year dialogs and data reset, shown modal.
    WindowRegistry::Register(QStringLiteral("frmDatInit"),
                             [](QWidget* parent) { return new frmDatInit(parent); });
    WindowRegistry::Register(QStringLiteral("frmNendoSime"),
                             [](QWidget* parent) { return new frmNendoSime(parent); });
    WindowRegistry::Register(QStringLiteral("frmNendoChange"),
                             [](QWidget* parent) { return new frmNendoChange(parent); });
    WindowRegistry::Register(QStringLiteral("frmKakeiboNavi"),
                             [](QWidget* parent) { return new frmKakeiboNavi(parent); });
    // The unit list editor, opened by the cash book's unit cells and by the item and account
    // windows.
    WindowRegistry::Register(frmTaniSet::kFormName,
                             [](QWidget* parent) { return new frmTaniSet(parent); });
    // The take-over of older ledgers that ConvertStart and BackUpShow run.
    basDbCnvKakeibo::SubRegisterConvertJob();
    // The cash book's card-style entry dialog (frmSuitouG::kEntryDialogForm) and use-by check
    // (kPullDateChkForm) join here once their windows exist; until then card entry stays off
    // and the check opens nothing.
}

}  // namespace homeledger
