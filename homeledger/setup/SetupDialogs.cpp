#include "homeledger/setup/SetupDialogs.h"

#include <QPointer>

#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/setup/frmDatInit.h"
#include "homeledger/setup/frmNendoChange.h"
#include "homeledger/setup/frmNendoSime.h"
#include "homeledger/setup/frmSyokiSet.h"

namespace homeledger::SetupDialogs {
namespace {

QPointer<frmSyokiSet>& syokiSet()
{
    static QPointer<frmSyokiSet> form;
    return form;
}

template <typename Dialog>
void showModal(QWidget* opener)
{
    Dialog dialog(opener);
    dialog.SetForm(opener);
    dialog.exec();
}

}  // namespace

void RegisterShellHooks()
{
    frmKakeiSel::SetSyokiSetOpener([](int16_t code, QWidget*) { SubShowSyokiSet(code, nullptr); });
}

void SubShowSyokiSet(int16_t kakeiCd, QWidget* opener)
{
    // One that was closed and waits for its deletion does not count.
    if (syokiSet() && syokiSet()->isVisible()) {
        syokiSet()->raise();
        syokiSet()->activateWindow();
        return;
    }
    auto* form = new frmSyokiSet;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setProKakeiCd(kakeiCd);
    form->SetForm(opener);
    QObject::connect(form, &frmSyokiSet::ULoadForm, form, &QObject::deleteLater);
    syokiSet() = form;
    form->show();
}

void SubShowNendoChange(QWidget* opener) { showModal<frmNendoChange>(opener); }
void SubShowNendoSime(QWidget* opener) { showModal<frmNendoSime>(opener); }
void SubShowDatInit(QWidget* opener) { showModal<frmDatInit>(opener); }

}  // namespace homeledger::SetupDialogs
