// The passbook's draft: the month's rows, changed and not saved, kept at the session's end when
// the close would ask to save them (保存モード 確認); the ledger's next start offers them, and
// taken, the passbook shows them again on their month, changed.
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>

#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouDrafts.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/passbook/KouzaDrafts.h"
#include "homeledger/passbook/frmSuitouK.h"

namespace homeledger {

namespace {

const QString kKind = QStringLiteral("passbook");
// The passbook's tab of the main window.
constexpr int16_t kPassbookTab = 1;

template <typename W>
W* shownWindow()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
    return nullptr;
}

}  // namespace

std::optional<common::drafts::Draft> frmSuitouK::draft() const
{
    if (m_unloaded || kakei().HozonMode != 1 || m_book.ChgFlg != 1 || m_book.LoadFailed ||
        m_book.Period < 1 || m_book.Period > 12)
        return std::nullopt;
    common::drafts::Draft d;
    d.kind = kKind;
    d.what =
        QStringLiteral("「%1」の口座・通帳（%2～%3）の変更")
            .arg(kakei().KakeiNm.trimmed(), FncDraftDay(m_book.FrDate), FncDraftDay(m_book.ToDate));
    d.data = SuitouDraftLedger();
    d.data.insert("period", m_book.Period);
    d.data.insert("rows", SuitouRowsToJson(m_book.Suitou, m_book.SuitouCnt));
    return d;
}

bool frmSuitouK::SubOpenDraft(const common::drafts::Draft& draft)
{
    const QJsonObject& o = draft.data;
    const int period = o.value("period").toInt();
    if (draft.kind != kKind || !FncIsOpenLedgersDraft(o) || period < 1 || period > 12 ||
        period > cboDate->count() || m_book.ChgFlg == 1)
        return false;
    std::vector<SuitouRecord> table;
    if (!SuitouRowsFromJson(o.value("rows").toArray(), table)) return false;
    // The month the rows were typed in, chosen as the family chooses it.
    if (m_book.Period != period) cboDate->setCurrentIndex(period - 1);
    if (m_book.Period != period || m_book.LoadFailed) return false;
    m_book.SuitouCnt = int16_t(table.size() - 1);
    m_book.Suitou = std::move(table);
    m_book.SubSums();
    SubGridDisp(mKouzaCd, 1);
    m_book.SetChanged();
    return true;
}

void SubRegisterKouzaDrafts()
{
    common::drafts::openWith(kKind, [](const common::drafts::Draft& draft) {
        auto* main = shownWindow<frmMain>();
        if (!main) return false;
        main->TabClick(kPassbookTab);
        auto* book = shownWindow<frmSuitouK>();
        return book && book->SubOpenDraft(draft);
    });
}

}  // namespace homeledger
