// The card register's draft: the card typed and not registered, with the payment terms set for
// it, kept at the session's end (the close would ask to register it); the ledger's next start
// offers it, and taken, the register opened from the cash book's 設定 menu shows it again on
// the card it was typed on.
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <limits>

#include "common/ui/Drafts.h"
#include "homeledger/app/SettingsDraftOpen.h"
#include "homeledger/credit/CreditDrafts.h"
#include "homeledger/credit/frmCreditSet.h"
#include "homeledger/data/KakeiState.h"

namespace homeledger {

namespace {

const QString kKind = QStringLiteral("cards");
constexpr qint64 kInt32Max = std::numeric_limits<int32_t>::max();

// A whole number of the draft within [low, high], else nothing.
std::optional<qint64> inRange(const QJsonValue& v, qint64 low, qint64 high)
{
    if (!v.isDouble()) return std::nullopt;
    const qint64 n = v.toInteger(std::numeric_limits<qint64>::min());
    if (n < low || n > high) return std::nullopt;
    return n;
}

QJsonArray bands(const std::array<int32_t, 5>& values)
{
    QJsonArray out;
    for (const int32_t v : values) out.append(v);
    return out;
}

bool readBands(const QJsonValue& v, std::array<int32_t, 5>& out)
{
    const QJsonArray a = v.toArray();
    if (a.size() != qsizetype(out.size())) return false;
    for (size_t i = 0; i < out.size(); ++i) {
        const auto n = inRange(a.at(qsizetype(i)), 0, kInt32Max);
        if (!n) return false;
        out[i] = int32_t(*n);
    }
    return true;
}

QJsonObject terms(const CreditRecord& r)
{
    return {{"RevoFlg", r.RevoFlg},
            {"RevoLimitPrice", r.RevoLimitPrice},
            {"RevoChargRate", r.RevoChargRate},
            {"RevoChargType1", r.RevoChargType1},
            {"RevoChargType2", r.RevoChargType2},
            {"RevoPaymentFlg", r.RevoPaymentFlg},
            {"RevoPayFrom", bands(r.RevoPayFrom)},
            {"RevoPayTo", bands(r.RevoPayTo)},
            {"RevoPayRate", r.RevoPayRate},
            {"Bonus1", r.Bonus1},
            {"Bonus2", r.Bonus2}};
}

// The terms read back into the card, each within what its box takes; false when one is not.
bool readTerms(const QJsonObject& o, CreditRecord& r)
{
    const auto flag = inRange(o.value("RevoFlg"), 0, 1);
    const auto limit = inRange(o.value("RevoLimitPrice"), 0, kInt32Max);
    const auto rate = inRange(o.value("RevoChargRate"), 0, INT16_MAX);
    const auto type1 = inRange(o.value("RevoChargType1"), 0, INT16_MAX);
    const auto type2 = inRange(o.value("RevoChargType2"), 0, INT16_MAX);
    const auto payment = inRange(o.value("RevoPaymentFlg"), 0, 1);
    const auto payRate = inRange(o.value("RevoPayRate"), 0, INT16_MAX);
    const auto bonus1 = inRange(o.value("Bonus1"), 1, 12);
    const auto bonus2 = inRange(o.value("Bonus2"), 1, 12);
    CreditRecord read = r;
    if (!flag || !limit || !rate || !type1 || !type2 || !payment || !payRate || !bonus1 ||
        !bonus2 || !readBands(o.value("RevoPayFrom"), read.RevoPayFrom) ||
        !readBands(o.value("RevoPayTo"), read.RevoPayTo))
        return false;
    read.RevoFlg = int16_t(*flag);
    read.RevoLimitPrice = int32_t(*limit);
    read.RevoChargRate = int16_t(*rate);
    read.RevoChargType1 = int16_t(*type1);
    read.RevoChargType2 = int16_t(*type2);
    read.RevoPaymentFlg = int16_t(*payment);
    read.RevoPayRate = int16_t(*payRate);
    read.Bonus1 = int16_t(*bonus1);
    read.Bonus2 = int16_t(*bonus2);
    r = read;
    return true;
}

}  // namespace

std::optional<common::drafts::Draft> frmCreditSet::draft() const
{
    if (!m_changed || !m_loaded || m_unloaded) return std::nullopt;
    const QListWidgetItem* card = selectedCard();
    QString name = txt->text().trimmed();
    if (name.isEmpty() && card) name = card->text().trimmed();
    common::drafts::Draft d;
    d.kind = kKind;
    d.what =
        QStringLiteral("「%1」のクレジットカード設定（%2）の入力")
            .arg(kakei().KakeiNm.trimmed(), name.isEmpty() ? QStringLiteral("新しいカード")
                                                           : QStringLiteral("「%1」").arg(name));
    d.data = {{"ledger", kakei().KakeiCd},
              {"card", card ? card->data(Qt::UserRole).toInt() : 0},
              {"terms", terms(m_work)},
              {"fields", common::drafts::typedFields(this)}};
    return d;
}

bool frmCreditSet::SubOpenDraft(const common::drafts::Draft& draft)
{
    const QJsonObject& o = draft.data;
    const auto ledger = inRange(o.value("ledger"), 0, INT16_MAX);
    const auto card = inRange(o.value("card"), 0, INT16_MAX);
    if (draft.kind != kKind || m_changed || !m_edit || !ledger || *ledger != kakei().KakeiCd ||
        !card)
        return false;
    // The card it was typed on, chosen as the family chooses it.
    if (*card > 0) {
        QListWidgetItem* found = nullptr;
        for (int i = 0; i < List->count() && !found; ++i)
            if (List->item(i)->data(Qt::UserRole).toInt() == *card) found = List->item(i);
        if (!found) return false;
        List->setCurrentItem(found);
        listClicked(found);
        if (selectedCard() != found) return false;
    } else {
        toNewCard();
    }
    CreditRecord work = m_work;
    if (!readTerms(o.value("terms").toObject(), work)) return false;
    m_work = work;
    common::drafts::fillFields(this, o.value("fields").toObject());
    // The editor's row of the account list is never a card's account.
    if (cboKouza->currentIndex() == cboKouza->count() - 1) cboKouza->setCurrentIndex(-1);
    if (cboKouza->currentIndex() >= 0) lblKouza->clear();
    m_prevKouza = cboKouza->currentIndex();
    Check1->setChecked(m_work.RevoFlg == 1);
    m_changed = true;
    return true;
}

void SubRegisterCreditDrafts()
{
    common::drafts::openWith(kKind, [](const common::drafts::Draft& draft) {
        auto* cards = qobject_cast<frmCreditSet*>(
            FncOpenFromTabMenu(0, QStringLiteral("frmSuitouG"), QStringLiteral("mnuToolItem_2"),
                               QStringLiteral("frmCreditSet")));
        return cards && cards->SubOpenDraft(draft);
    });
}

}  // namespace homeledger
