#include "lifeplanner/program/LifeProgram.h"

#include "common/ui/WindowRegistry.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/loan/frmLoan02.h"
#include "lifeplanner/loan/frmLoan03.h"
#include "lifeplanner/loan/frmNumpad.h"
#include "lifeplanner/loan/frmPr01.h"
#include "lifeplanner/plan/frmCalIco.h"
#include "lifeplanner/plan/frmPlan.h"
#include "lifeplanner/program/LifeLoanOwner.h"
#include "lifeplanner/program/LifeStandInSheets.h"

namespace lifeplanner {

void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    // The design sheet starts loans through the program's loan owner and takes their outcome.
    WindowRegistry::Register(frmPlan::kFormName, [](QWidget* parent) -> QWidget* {
        auto* sheet = new frmPlan(parent);
        LifeLoanOwner& owner = lifeLoanOwner();
        QObject::connect(sheet, &frmPlan::LoanShowRequested, &owner,
                         [&owner](const QString& name, const QString& picture) {
                             owner.SetSticker(name, picture);
                             owner.SubLoanShow();
                         });
        QObject::connect(&owner, &LifeLoanOwner::Transferred, sheet, &frmPlan::EvtLoan03_CmdTenki);
        QObject::connect(&owner, &LifeLoanOwner::InputClosed, sheet, &frmPlan::EvtLoan02_ULoadForm);
        QObject::connect(&owner, &LifeLoanOwner::ResultClosed, sheet,
                         [sheet] { sheet->EvtLoan03_ULoadForm(); });
        return sheet;
    });
    WindowRegistry::Register(QStringLiteral("frmMoney"), [](QWidget* parent) -> QWidget* {
        return new LifeStandInSheet(QStringLiteral("frmMoney"), QStringLiteral("マネープラン"),
                                    parent);
    });
    // The loan simulation reports to the program's one loan owner, which holds CurLoan.
    WindowRegistry::Register(frmLoan02::kFormName, [](QWidget* parent) -> QWidget* {
        return new frmLoan02(lifeLoanOwner(), parent);
    });
    WindowRegistry::Register(frmLoan03::kFormName, [](QWidget* parent) -> QWidget* {
        return new frmLoan03(lifeLoanOwner(), parent);
    });
    WindowRegistry::Register(frmNumpad::kFormName, [](QWidget* parent) -> QWidget* {
        return new frmNumpad(life().LifeIni(), parent);
    });
    WindowRegistry::Register(frmCalIco::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmCalIco(parent); });
    WindowRegistry::Register(frmPr01::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmPr01(parent); });
}

}  // namespace lifeplanner
