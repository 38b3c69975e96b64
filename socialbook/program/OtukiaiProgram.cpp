/*
 * Wires the social book's parts into the shared services by name and by callback.
 * SubRegisterProgramWindows gives the window registry a factory under each form name, so code can
 * ask for a window without knowing its class, and ends by calling SubInstallJobs. That one fills
 * function slots in shared state: the cards' save question, the message box, and the hooks through
 * which the dispatcher reaches the take-over, import and postcard jobs. The notices window gets an
 * adapter that hands it book connections one at a time. Both functions have to run before the
 * windows or jobs are asked for.
 */
#include "socialbook/program/OtukiaiProgram.h"

#include <QList>
#include <vector>

#include "common/cardlist/frmPrintList.h"
#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/cards/frmCardMemo.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmPrint.h"
#include "common/cards/frmSyurui.h"
#include "common/db/clsDBIO.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/personal/frmAddTopics.h"
#include "socialbook/app/basOtukiaiForm.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/cards/frmAddFamily.h"
#include "socialbook/cards/frmAddressNm.h"
#include "socialbook/cards/frmOtuAdd.h"
#include "socialbook/cards/frmPostdict.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/handover/basMDBQuillAddress.h"
#include "socialbook/handover/frmAddQuill.h"
#include "socialbook/list/OtukiaiListPrint.h"
#include "socialbook/list/frmList.h"
#include "socialbook/list/frmListSearch.h"
#include "socialbook/takeover/basAutoBack.h"

namespace socialbook {

namespace {

// The notices window reads the family events of every address book: the open book through
// the program's own connection, any other through a connection of its own for the reading.
class OtukiaiTopicsBooks : public dailylog::topics::TopicsBooks
{
public:
    QList<int32_t> books() override
    {
        // The list is loaded again on each call, so the codes returned follow books added or
        // removed since the last one.
        basAddress::SubAddressListLoad(1);
        QList<int32_t> out;
        for (const auto& b : otukiai().AddressBookList) out << b.AddressCd;
        return out;
    }
    // The returned pointer is borrowed: the caller must not delete it, and one to an own
    // connection ends with the next openBook or closeBook. With book 3 active, openBook(3) hands
    // out the program's connection, while openBook(5) opens a new one in m_own.
    common::clsDBIO* openBook(int32_t addressCd) override
    {
        closeBook();
        // If the program has no connection to give for the active book, control falls through and
        // the book is opened like any other.
        if (addressCd == otukiai().ActiveAddressCd)
            if (common::clsDBIO* open = basMDBIoOrb::FncGetDBIO(101)) return open;
        m_own = std::make_unique<common::clsDBIO>();
        if (!m_own->DbOpen(otukiai().BookFolder(addressCd), QStringLiteral("Address.mdb"))) {
            // Dropped at once, so that m_own is set after a call only when its database did open
            // and closeBook has nothing to close here.
            m_own.reset();
            return nullptr;
        }
        return m_own.get();
    }
    // Touches the own connection alone; the program's shared one stays open for its other users. A
    // second call in a row does nothing.
    void closeBook() override
    {
        if (m_own) m_own->DbClose();
        m_own.reset();
    }
    QString iniPath() override { return common::cards::basOrb::FncIniPath(1); }

private:
    std::unique_ptr<common::clsDBIO> m_own;
};

}  // namespace

// Each factory makes a fresh window under the parent it is given.
void SubRegisterProgramWindows()
{
    common::WindowRegistry::Register(QStringLiteral("frmOtukiai"), [](QWidget* parent) -> QWidget* {
        return new frmOtukiai(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmAddTopics"), [](QWidget* p) -> QWidget* {
        // The window takes over its own OtukiaiTopicsBooks, so two notices windows would not close
        // each other's connection.
        auto* w = new dailylog::topics::frmAddTopics(std::make_unique<OtukiaiTopicsBooks>(), p);
        // Qt deletes the window when it is closed, so a pointer to it must not be used after that.
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    common::WindowRegistry::Register(QStringLiteral("frmCardMemo"), [](QWidget* p) -> QWidget* {
        return new common::cards::frmCardMemo(p);
    });
    common::WindowRegistry::Register(QStringLiteral("frmPrint"), [](QWidget* p) -> QWidget* {
        return new common::cards::frmPrint(p);
    });
    common::WindowRegistry::Register(QStringLiteral("frmPhoto"), [](QWidget* p) -> QWidget* {
        return new common::cards::frmPhoto(p);
    });
    common::WindowRegistry::Register(QStringLiteral("frmAddFamily"),
                                     [](QWidget* p) -> QWidget* { return new frmAddFamily(p); });
    common::WindowRegistry::Register(QStringLiteral("frmAddressNm"),
                                     [](QWidget* p) -> QWidget* { return new frmAddressNm(p); });
    common::WindowRegistry::Register(QStringLiteral("frmOtuAddSel"),
                                     [](QWidget* p) -> QWidget* { return new frmOtuAddSel(p); });
    // The partners found go to the list window that opened the search.
    common::WindowRegistry::Register(QStringLiteral("frmOtuAdd"), [](QWidget* p) -> QWidget* {
        auto* search = new frmOtuAdd(p);
        // With no parent, or a parent that is not a list window, the cast gives null and the
        // search opens without a receiver for its result.
        if (auto* list = qobject_cast<OtukiaiListWindow*>(p)) {
            // The list is the connection's context object: Qt cuts the connection when either
            // window is destroyed, so the captured raw pointer is not used after the list is gone.
            QObject::connect(search, &frmOtuAdd::OtuToAdd, list,
                             [list](const QList<int32_t>& pRecSeqCd, int32_t pDataNum) {
                                 std::vector<int32_t> codes(pRecSeqCd.begin(), pRecSeqCd.end());
                                 list->OtuToAddNotify(codes, pDataNum);
                             });
        }
        return search;
    });
    common::WindowRegistry::Register(QStringLiteral("frmPostdict"),
                                     [](QWidget* p) -> QWidget* { return new frmPostdict(p); });
    common::WindowRegistry::Register(QStringLiteral("frmSyurui"), [](QWidget* p) -> QWidget* {
        return new common::cards::frmSyurui(p);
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
            // The print settings are complete before the dialog is returned, and each dialog gets
            // a provider of its own.
            dialog->SubSetProvider(std::make_shared<OtukiaiListPrint>());
            return dialog;
        });
    SubInstallJobs();
}

// The slots are plain assignments, so calling this again, or setting one afterwards in a test,
// replaces what was there.
void SubInstallJobs()
{
    OtukiaiCards::SubInstallCardData();
    common::cards::cards().Data.SaveConfirm = basOtukiai::FncSaveConfirm;
    otukiai().ShowMessage = [](const QString& text, const QString& title) {
        common::basModalShow::FncMsgBox(text, common::basModalShow::vbOKOnly, title);
    };
    // A reference, since the dispatcher reads its hooks from this one object; filling a copy would
    // leave it without them.
    basStart::DispatchHooks& h = basStart::hooks();
    h.takeover = [](const QString& folder, int16_t version, const QString& field3,
                    const QString& mask, const QString& book) {
        // The owner's name is put into the shared state before the conversion starts, so it is in
        // place for the whole run.
        otukiai().OwnerName =
            common::basUniChgAnsi::FncOwnerField(common::basUniChgAnsi::suiteOwnerName());
        return takeover::basAutoBack::FncCovOldData(folder, version, field3, mask, book);
    };
    h.quillImport = [](const QString& path) {
        return handover::basMDBQuillAddress::FncQuillImport(path);
    };
    // The return from the postcard program: the waiting notice while the file is read back.
    h.quillReturn = [] {
        // The open card dialogs are closed before the notice appears and the file is read back.
        common::cards::cardForms().Dialogs.AllClose(QString());
        // The list window becomes the parent if there is one; otherwise data() gives null and the
        // notice has no parent.
        auto* dialog = common::WindowRegistry::CreateAs<AddQuillDialog>(
            QStringLiteral("frmAddQuill"), basStart::ListForm().data());
        if (!dialog) return false;
        dialog->SubRetHagaki();
        // The registry hands over a raw pointer, so the notice is deleted here once the reading
        // has returned. The cast reaches its QWidget part, whose virtual destructor takes down the
        // whole window.
        delete dynamic_cast<QWidget*>(dialog);
        return true;
    };
    h.hagakiHide = [] {
        OtukiaiListWindow* list = basStart::ListForm();
        // False tells the dispatcher that no list window exists; true means only that the call was
        // made.
        if (!list) return false;
        list->SubCallHagakiHide();
        return true;
    };
    // Despite its name, the last argument is handed on to the import.
    h.csvImport = [](const QString& folder, const QString& file, int32_t book,
                     const QString& unused) {
        return takeover::basAutoBack::FncCsvImport(folder, file, book, unused);
    };
}

}  // namespace socialbook
