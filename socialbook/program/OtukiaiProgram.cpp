#include "socialbook/program/OtukiaiProgram.h"

#include "common/cardlist/frmPrintList.h"
#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/automation/BusNames.h"
#include "socialbook/app/basOtukiaiForm.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/handover/basMDBQuillAddress.h"
#include "socialbook/handover/frmAddQuill.h"
#include "socialbook/list/OtukiaiListPrint.h"
#include "socialbook/list/frmList.h"
#include "socialbook/list/frmListSearch.h"
#include "socialbook/takeover/basAutoBack.h"

namespace socialbook {

void SubRegisterProgramWindows()
{
    common::WindowRegistry::Register(QStringLiteral("frmOtukiai"), [](QWidget* parent) -> QWidget* {
        return new frmOtukiai(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmList"), [](QWidget* parent) -> QWidget* { return new frmList(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmListSearch"),
        [](QWidget* parent) -> QWidget* { return new frmListSearch(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmAddQuill"),
        [](QWidget* parent) -> QWidget* { return new frmAddQuill(parent); });
    // The list printing of the social book: landscape A4, its own kinds printed by its provider.
    common::WindowRegistry::Register(
        QStringLiteral("frmPrintList"), [](QWidget* parent) -> QWidget* {
            auto* dialog = new common::cardlist::frmPrintList(parent);
            dialog->ProPrintMukiFlg(1);
            dialog->ProTitle(QStringLiteral("一覧表を印刷します"));
            dialog->SubSetProvider(std::make_shared<OtukiaiListPrint>());
            return dialog;
        });
    // The organizer and the daily log share the run flag; while one runs, nothing it may hold
    // open is repaired and the flag stays set for it.
    common::cards::cardsData().OtherFlagOwnerRunning = [] {
        return platform::automation::anotherInstanceRunning(QStringLiteral("organizer")) ||
               platform::automation::anotherInstanceRunning(QStringLiteral("dailylog"));
    };
    SubInstallJobs();
}

void SubInstallJobs()
{
    OtukiaiCards::SubInstallCardData();
    common::cards::cards().Data.SaveConfirm = basOtukiai::FncSaveConfirm;
    otukiai().ShowMessage = [](const QString& text, const QString& title) {
        common::basModalShow::FncMsgBox(text, common::basModalShow::vbOKOnly, title);
    };
    basStart::DispatchHooks& h = basStart::hooks();
    h.takeover = [](const QString& folder, int16_t version, const QString& field3,
                    const QString& mask, const QString& book) {
        otukiai().OwnerName =
            common::basUniChgAnsi::FncOwnerField(common::basUniChgAnsi::suiteOwnerName());
        return takeover::basAutoBack::FncCovOldData(folder, version, field3, mask, book);
    };
    h.quillImport = [](const QString& path) {
        return handover::basMDBQuillAddress::FncQuillImport(path);
    };
    // The return from the postcard program: the waiting notice while the file is read back.
    h.quillReturn = [] {
        common::cards::cardForms().Dialogs.AllClose(QString());
        auto* dialog = common::WindowRegistry::CreateAs<AddQuillDialog>(
            QStringLiteral("frmAddQuill"), basStart::ListForm().data());
        if (!dialog) return false;
        dialog->SubRetHagaki();
        delete dynamic_cast<QWidget*>(dialog);
        return true;
    };
    h.hagakiHide = [] {
        OtukiaiListWindow* list = basStart::ListForm();
        if (!list) return false;
        list->SubCallHagakiHide();
        return true;
    };
    h.csvImport = [](const QString& folder, const QString& file, int32_t book,
                     const QString& unused) {
        return takeover::basAutoBack::FncCsvImport(folder, file, book, unused);
    };
}

}  // namespace socialbook
