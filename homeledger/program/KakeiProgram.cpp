#include "homeledger/program/KakeiProgram.h"

#include <QPointer>
#include <QVariant>

#include "common/ui/WindowRegistry.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/frmKidouSet.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/credit/CreditWindows.h"
#include "homeledger/ecobook/EcoWindows.h"
#include "homeledger/entryaids/basPullDateChk.h"
#include "homeledger/entryaids/frmBikouSet.h"
#include "homeledger/entryaids/frmJidou.h"
#include "homeledger/entryaids/frmListSet.h"
#include "homeledger/entryaids/frmNumpad.h"
#include "homeledger/entryaids/frmNumpadSet.h"
#include "homeledger/entryaids/frmPullDateChk.h"
#include "homeledger/entryaids/frmSuitouAssist.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "homeledger/entryaids/frmSuitouSearch.h"
#include "homeledger/entryaids/frmSuitouSet.h"
#include "homeledger/entryaids/frmTaniSet.h"
#include "homeledger/felica/FelicaProgram.h"
#include "homeledger/graphs/frmPRSELECT.h"
#include "homeledger/graphs/frmPRSELECT3.h"
#include "homeledger/masters/MastersWindows.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "homeledger/salary/SalaryWindows.h"
#include "homeledger/setup/frmDatInit.h"
#include "homeledger/setup/frmNendoChange.h"
#include "homeledger/setup/frmNendoSime.h"
#include "homeledger/setup/frmSyokiSet.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "homeledger/totals/frmSyukei.h"
#include "homeledger/totals/frmSyukei2.h"
#include "homeledger/totals/frmSyukei3.h"
#include "homeledger/totals/frmSyukeiSet.h"
#include "homeledger/wizard/frmKakeiboNavi.h"
#include "platform/lazylib/ModuleWindow.h"

namespace homeledger {

namespace {
// The print dialog for windows that open it by form name: they set its options as properties
// and give themselves as "SetForm", whose PRStart(int option) it calls by name (1 back when
// nothing was printed).
class PrSelectByName : public frmPRSELECT, private PrStartOwner
{
public:
    using frmPRSELECT::frmPRSELECT;

protected:
    void showEvent(QShowEvent* event) override
    {
        // The check boxes are chosen when the window is built, which setting the caption does:
        // once, on the first show. An opener that keeps the dialog shows it again as it is.
        if (!m_built) {
            setProHimokuFlg(int16_t(property("ProHimokuFlg").toInt()));
            setProListFlg(int16_t(property("ProListFlg").toInt()));
            setTitleCap(property("TitleCap").toString());
            m_built = true;
        }
        setProPrintMukiFlg(uint8_t(property("ProPrintMukiFlg").toInt()));
        setProPrintModal(int16_t(property("ProPrintModal").toInt()));
        m_form = property("SetForm").value<QObject*>();
        SetForm(this);
        frmPRSELECT::showEvent(event);
    }

private:
    int16_t PRStart(int16_t& kind) override
    {
        int answer = 1;
        if (m_form) {
            QMetaObject::invokeMethod(m_form, "PRStart", Q_RETURN_ARG(int, answer),
                                      Q_ARG(int, int(kind)));
        }
        return int16_t(answer);
    }

    QPointer<QObject> m_form;
    bool m_built = false;
};
}  // namespace

void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    // The main window's first tab.
    WindowRegistry::Register(QStringLiteral("frmSuitouG"),
                             [](QWidget* parent) { return new frmSuitouG(parent); });
    // The second tab: the passbook.
    WindowRegistry::Register(QStringLiteral("frmSuitouK"),
                             [](QWidget* parent) { return new frmSuitouK(parent); });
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
    // The start-up choice, from the cash book's settings window.
    WindowRegistry::Register(QStringLiteral("frmKidouSet"),
                             [](QWidget* parent) { return new frmKidouSet(parent); });
    WindowRegistry::Register(QStringLiteral("frmKakeiboNavi"),
                             [](QWidget* parent) { return new frmKakeiboNavi(parent); });
    // The unit list editor, opened by the cash book's unit cells and by the item and account
    // windows.
    WindowRegistry::Register(frmTaniSet::kFormName,
                             [](QWidget* parent) { return new frmTaniSet(parent); });
    // At the end the open ledger hands its foods over and the chosen ledger's file is published.
    SubSetEndJob([] {
        std::vector<basPullDateChk::PullDateRecord> foods;
        int32_t from = 0, to = 0;
        basPullDateChk::FncPullDateCheck(foods, 1, from, to);
        basPullDateChk::SubPullDatePanel();
    });
    // The remark phrase editor, the calculator and its settings, opened by the ledger windows.
    WindowRegistry::Register(frmBikouSet::kFormName,
                             [](QWidget* parent) { return new frmBikouSet(parent); });
    WindowRegistry::Register(aids::frmNumpad::kFormName,
                             [](QWidget* parent) { return new aids::frmNumpad(parent); });
    WindowRegistry::Register(frmNumpadSet::kFormName,
                             [](QWidget* parent) { return new frmNumpadSet(parent); });
    // The automatic entries, from the cash book's tools, the settings window and the wizard.
    WindowRegistry::Register(frmJidou::kFormName,
                             [](QWidget* parent) { return new frmJidou(parent); });
    // The column layouts of the cash-book and passbook grids.
    WindowRegistry::Register(frmListSet::kFormName,
                             [](QWidget* parent) { return new frmListSet(parent); });
    // The search of the cash book and the passbook.
    WindowRegistry::Register(frmSuitouSearch::kFormName,
                             [](QWidget* parent) { return new frmSuitouSearch(parent); });
    // The quick-input list of the cash book's and the passbook's tool bars.
    WindowRegistry::Register(frmSuitouAssist::kFormName,
                             [](QWidget* parent) { return new frmSuitouAssist(parent); });
    // The card-style entry dialog of the cash book's card input mode.
    WindowRegistry::Register(frmSuitouDialog::kFormName,
                             [](QWidget* parent) { return new frmSuitouDialog(parent); });
    // The salary slips on the main window's second tab, with their lists and the set-up
    // wizard's definitions list (which the new-ledger wizard opens by name too).
    salary::SubRegisterSalaryWindows();
    // The print dialog of the windows that print through it by name.
    WindowRegistry::Register(QStringLiteral("frmPRSELECT"),
                             [](QWidget* parent) { return new PrSelectByName(parent); });
    // The item tree, the account editor, the transfer window and the asset table.
    SubRegisterMastersWindows();
    // The take-over of older ledgers that ConvertStart and BackUpShow run.
    basDbCnvKakeibo::SubRegisterConvertJob();
    // The FeliCa read window, its data check and the upkeep of its items and tables.
    felica::SubRegisterFelica();
    // The cash book's use-by list and its settings.
    WindowRegistry::Register(frmPullDateChk::kFormName,
                             [](QWidget* parent) { return new frmPullDateChk(parent); });
    WindowRegistry::Register(frmPullDateChkSet::kFormName,
                             [](QWidget* parent) { return new frmPullDateChkSet(parent); });
    // The cash book's settings hub, its save mode and the use-by publishing ledger.
    WindowRegistry::Register(frmSuitouSet::kFormName,
                             [](QWidget* parent) { return new frmSuitouSet(parent); });
    WindowRegistry::Register(frmHozonMode::kFormName,
                             [](QWidget* parent) { return new frmHozonMode(parent); });
    WindowRegistry::Register(frmPullDateSet::kFormName,
                             [](QWidget* parent) { return new frmPullDateSet(parent); });
    // The totals window's graphs and its print dialog, opened by the totals and breakdown
    // windows with the tables they computed. The graphs, and the environmental totals' graph,
    // come from their modules the first time one is opened.
    for (const char* form : {"frmSyukeiGraphBar", "frmSyukeiGraphLine"})
        WindowRegistry::Register(QLatin1String(form),
                                 platform::lazylib::moduleWindow("homeledger_graph_module", form));
    WindowRegistry::Register(
        QStringLiteral("frmKGraph"),
        platform::lazylib::moduleWindow("homeledger_kankyo_graph_module", "frmKGraph"));
    WindowRegistry::Register(QStringLiteral("frmPRSELECT3"),
                             [](QWidget* parent) { return new frmPRSELECT3(parent); });
    // The card register, the card statement and the payment plan of a card purchase.
    SubRegisterCreditWindows();
    // The environmental book on the fifth tab, its totals on the seventh, the packaging and
    // recycling kinds and the environmental settings. The packaging editor's notices reach the
    // item tree and the two books, which follow packaging kinds in their own way.
    eco::SubRegisterEcoWindows(
        [](QObject* form, const QString& name, int16_t code, int16_t syori, const QString&, float) {
            if (auto* tree = qobject_cast<frmHimoku*>(form)) tree->PackNotify(name, code, syori);
            if (auto* cash = qobject_cast<frmSuitouG*>(form)) cash->PackNotify(name, code, syori);
            if (auto* bank = qobject_cast<frmSuitouK*>(form)) bank->PackNotify(name, code, syori);
            if (auto* card = qobject_cast<frmSuitouDialog*>(form))
                card->PackNotify(name, code, syori);
        });
    // The main window's fourth tab, the totals and budgets.
    WindowRegistry::Register(QStringLiteral("frmSyukei"),
                             [](QWidget* parent) { return new frmSyukei(parent); });
    // Its breakdowns of an item and of a sub-item, and its setting of how card purchases count.
    WindowRegistry::Register(QStringLiteral("frmSyukei2"),
                             [](QWidget* parent) { return new frmSyukei2(parent); });
    WindowRegistry::Register(QStringLiteral("frmSyukei3"),
                             [](QWidget* parent) { return new frmSyukei3(parent); });
    WindowRegistry::Register(QStringLiteral("frmSyukeiSet"),
                             [](QWidget* parent) { return new frmSyukeiSet(parent); });
}

}  // namespace homeledger
