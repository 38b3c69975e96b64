// The salary slip's draft: the amounts typed and not registered, kept at the session's end
// (the close would ask to register them); the ledger's next start offers them, and taken, the
// slip window shows them again on their definition, month, pay day and kind, changed.
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <limits>
#include <optional>

#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouDrafts.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/salary/KyuyoDrafts.h"
#include "homeledger/salary/frmKyuyo.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

namespace {

const QString kKind = QStringLiteral("salary");
// The salary tab of the main window.
constexpr int16_t kSalaryTab = 2;
// What an amount box takes (nine digits and a sign).
constexpr qint64 kMaxAmount = 999999999;
// A draft lies in the household's shared folder: no more items than a slip holds.
constexpr qsizetype kMaxItems = 1000;

template <typename W>
W* shownWindow()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
    return nullptr;
}

// A whole number of the draft within [low, high], else nothing.
std::optional<qint64> inRange(const QJsonObject& o, const char* key, qint64 low, qint64 high)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble()) return std::nullopt;
    const qint64 n = v.toInteger(std::numeric_limits<qint64>::min());
    if (n < low || n > high) return std::nullopt;
    return n;
}

}  // namespace

std::optional<common::drafts::Draft> frmKyuyo::draft() const
{
    if (m_unloaded || m_changed != 1 || m_items.empty() || cboKyuyoNm->currentIndex() < 0 ||
        cboDate[0]->currentIndex() < 0 || cboKyuyoNmSub->currentIndex() < 0)
        return std::nullopt;
    const int32_t date = shownDate(false);
    std::vector<KyuyoItemRec> typed = m_items;
    // An amount still being typed in its cell is kept as Enter would take it.
    for (const platform::flexgrid::FlexGrid* g : grdKyuyo) {
        if (!g->isEditing()) continue;
        const int index = g->RowData(g->Row()).toInt() - 1;
        if (index < 0 || index >= int(typed.size())) continue;
        QString text = g->EditText();
        text.remove(QLatin1Char(','));
        typed[size_t(index)].Price =
            int32_t(std::clamp<qlonglong>(text.trimmed().toLongLong(), -kMaxAmount, kMaxAmount));
    }
    QJsonArray items;
    for (const KyuyoItemRec& it : typed)
        items.append(QJsonObject{{"Section", it.Section},
                                 {"HmkSeqCd", it.HmkSeqCd},
                                 {"BankCd", it.BankCd},
                                 {"Price", it.Price}});
    common::drafts::Draft d;
    d.kind = kKind;
    // One pass over the text: a name holding "%3" is shown as it is.
    d.what =
        QStringLiteral("「%1」の給与明細票（%2・%3年%4月分の%5、支給日 %6）の変更")
            .arg(kakei().KakeiNm.trimmed(), cboKyuyoNm->currentText().trimmed(),
                 QString::number(date / 10000), QString::number(date / 100 % 100),
                 m_type == 0 ? QStringLiteral("給与") : QStringLiteral("賞与"), FncDraftDay(date));
    d.data = SuitouDraftLedger();
    d.data.insert("kyuyoCd", kyuyoCd());
    d.data.insert("type", int(m_type));
    d.data.insert("month", cboDate[0]->currentData().toInt());
    d.data.insert("date", date);
    d.data.insert("kind", int(m_kind));
    d.data.insert("items", items);
    return d;
}

bool frmKyuyo::SubOpenDraft(const common::drafts::Draft& draft)
{
    const QJsonObject& o = draft.data;
    if (draft.kind != kKind || !FncIsOpenLedgersDraft(o) || m_changed == 1) return false;
    const auto code = inRange(o, "kyuyoCd", 1, INT16_MAX);
    const auto type = inRange(o, "type", 0, 1);
    const auto month = inRange(o, "month", 1, 24);
    const auto date = inRange(o, "date", 19000101, 99991231);
    const auto kind = inRange(o, "kind", INT16_MIN, INT16_MAX);
    const QJsonArray items = o.value("items").toArray();
    if (!code || !type || !month || !date || !kind || items.isEmpty() || items.size() > kMaxItems)
        return false;
    const int day = int(*date % 100);
    if (day < 1 || day > cboDate[1]->count()) return false;

    // The slip the amounts were typed on, chosen as the family chooses it.
    const int definition = cboKyuyoNm->findData(int(*code));
    if (definition < 0) return false;
    if (definition != cboKyuyoNm->currentIndex()) cboKyuyoNm->setCurrentIndex(definition);
    if (uint8_t(*type) != m_type) {
        optKyuyoType[size_t(*type)]->setChecked(true);
        typeChosen(uint8_t(*type));
    }
    const int monthAt = cboDate[0]->findData(int(*month));
    if (monthAt < 0) return false;
    if (monthAt != cboDate[0]->currentIndex()) cboDate[0]->setCurrentIndex(monthAt);
    cboDate[1]->setCurrentIndex(day - 1);
    dayChosen();
    const int kindAt = cboKyuyoNmSub->findData(int(*kind));
    if (kindAt < 0) return false;
    if (kindAt != cboKyuyoNmSub->currentIndex()) cboKyuyoNmSub->setCurrentIndex(kindAt);
    if (m_changed == 1 || cboKyuyoNm->currentIndex() != definition || m_type != uint8_t(*type) ||
        cboDate[0]->currentIndex() != monthAt || cboKyuyoNmSub->currentIndex() != kindAt ||
        shownDate(false) != int32_t(*date) || m_kind != int16_t(*kind))
        return false;

    // The items of the slip as the draft names them, each amount within what its box takes.
    if (qsizetype(m_items.size()) != items.size()) return false;
    std::vector<int32_t> prices;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        const KyuyoItemRec& it = m_items[size_t(i)];
        const auto section = inRange(item, "Section", 0, 2);
        const auto hmk = inRange(item, "HmkSeqCd", INT32_MIN, INT32_MAX);
        const auto bank = inRange(item, "BankCd", INT16_MIN, INT16_MAX);
        const auto price = inRange(item, "Price", -kMaxAmount, kMaxAmount);
        if (!section || !hmk || !bank || !price || *section != it.Section || *hmk != it.HmkSeqCd ||
            *bank != it.BankCd)
            return false;
        prices.push_back(int32_t(*price));
    }
    for (size_t i = 0; i < prices.size(); ++i) m_items[i].Price = prices[i];
    showAmounts();
    showSums();
    cmdSuitou->setEnabled(false);
    m_changed = 1;
    return true;
}

void SubRegisterKyuyoDrafts()
{
    common::drafts::openWith(kKind, [](const common::drafts::Draft& draft) {
        auto* main = shownWindow<frmMain>();
        if (!main) return false;
        main->TabClick(kSalaryTab);
        auto* slip = shownWindow<frmKyuyo>();
        return slip && slip->SubOpenDraft(draft);
    });
}

}  // namespace homeledger
