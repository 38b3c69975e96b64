/*
 * Hands the FeliCa window factory, the data check and the ledger and year jobs to the code that
 * calls them. Nothing runs here yet: the window is built when the factory lambda is called.
 */
#include "homeledger/felica/FelicaProgram.h"

#include "common/ui/WindowRegistry.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basMain.h"
#include "homeledger/felica/basFelicaCheck.h"
#include "homeledger/felica/basFelicaKakei.h"
#include "homeledger/felica/frmFelica.h"

namespace homeledger::felica {

void SubRegisterFelica()
{
    common::WindowRegistry::Register(QStringLiteral("frmFelica"),
                                     [](QWidget* parent) { return new frmFelica(parent); });
    basMain::SubSetFelicaDataCheck(&basFelicaKakei::FncFelicaDataCheck);
    SubSetFelicaJobs(&basFelicaKakei::SubFelicaLedgerOpened, &basFelicaKakei::SubFelicaYearOpened);
}

}  // namespace homeledger::felica
