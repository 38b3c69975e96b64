/*
 * Opens the set-up dialogs for the cash book: the initial settings as a modeless form on the heap,
 * the year and reset dialogs on the stack, where they last until exec() returns.
 */
#include "homeledger/setup/SetupDialogs.h"

#include "homeledger/setup/frmDatInit.h"
#include "homeledger/setup/frmNendoChange.h"
#include "homeledger/setup/frmNendoSime.h"
#include "homeledger/setup/frmSyokiSet.h"

namespace homeledger::SetupDialogs {
namespace {

template <typename Dialog>
void showModal(QWidget* opener)
{
    Dialog dialog(opener);
    dialog.SetForm(opener);
    dialog.exec();
}

}  // namespace

void SubShowSyokiSet(int16_t kakeiCd, QWidget* opener)
{
    auto* form = new frmSyokiSet;
    // When SubCallStart returns false the new form is not put to use and is deleted here.
    if (!form->SubCallStart(kakeiCd, opener)) delete form;
}

void SubShowNendoChange(QWidget* opener) { showModal<frmNendoChange>(opener); }
void SubShowNendoSime(QWidget* opener) { showModal<frmNendoSime>(opener); }
void SubShowDatInit(QWidget* opener) { showModal<frmDatInit>(opener); }

}  // namespace homeledger::SetupDialogs
