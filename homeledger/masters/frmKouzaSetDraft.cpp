// The account settings' draft: the ordinary or asset account typed and not registered, kept at
// the session's end (the close would ask to register it); the ledger's next start offers it,
// and taken, the account settings opened from the cash book's 設定 menu show it again on the
// account it was typed on.
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "common/ui/Drafts.h"
#include "homeledger/app/SettingsDraftOpen.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/masters/KouzaSetDrafts.h"
#include "homeledger/masters/frmKouzaSet.h"

namespace homeledger {

namespace {

const QString kKind = QStringLiteral("accounts");

}  // namespace

std::optional<common::drafts::Draft> frmKouzaSet::draft() const
{
    // A FeliCa card is set in a window of the settings hub of its own, which a draft does not
    // open: its typing is asked about by its close alone.
    if (!m_changed || !m_loaded || m_unloaded || m_kind > 1) return std::nullopt;
    const QListWidgetItem* account = List->currentItem();
    QString name = Txt[0]->text().trimmed();
    if (name.isEmpty() && account) name = account->text().trimmed();
    common::drafts::Draft d;
    d.kind = kKind;
    d.what = QStringLiteral("「%1」の%2設定（%3）の入力")
                 .arg(kakei().KakeiNm.trimmed(),
                      m_kind == 1 ? QStringLiteral("資産口座") : QStringLiteral("口座"),
                      name.isEmpty() ? QStringLiteral("新しい口座")
                                     : QStringLiteral("「%1」").arg(name));
    QJsonObject fields = common::drafts::typedFields(this);
    // The kind is chosen as the family chooses it, not put back as a box.
    for (const QRadioButton* o : opt) fields.remove(o->objectName());
    d.data = {{"ledger", kakei().KakeiCd},
              {"year", kakei().CurDataYear},
              {"accountKind", int(m_kind)},
              {"account", account ? account->data(Qt::UserRole).toInt() : 0},
              {"fields", fields}};
    return d;
}

bool frmKouzaSet::SubOpenDraft(const common::drafts::Draft& draft)
{
    const QJsonObject& o = draft.data;
    const qint64 kind = common::drafts::wholeIn(o, "accountKind", 0, 1);
    const qint64 code = common::drafts::wholeIn(o, "account", 0, INT16_MAX);
    if (draft.kind != kKind || m_changed || !m_edit || m_kind > 1 || kind < 0 || code < 0 ||
        common::drafts::wholeIn(o, "ledger", 0, INT16_MAX) != kakei().KakeiCd ||
        common::drafts::wholeIn(o, "year", 0, INT16_MAX) != kakei().CurDataYear)
        return false;
    // The kind and the account it was typed on, chosen as the family chooses them.
    if (m_kind != kind) {
        if (!opt[size_t(kind)]->isEnabled()) return false;
        opt[size_t(kind)]->click();
        if (m_kind != kind) return false;
    }
    if (code > 0) {
        QListWidgetItem* found = nullptr;
        for (int i = 0; i < List->count() && !found; ++i)
            if (List->item(i)->data(Qt::UserRole).toInt() == code) found = List->item(i);
        if (!found) return false;
        List->setCurrentItem(found);
        listClicked(found);
    } else {
        SubClearInput();
        List->setCurrentRow(-1);
    }
    QJsonObject fields = o.value("fields").toObject();
    for (const QRadioButton* b : opt) fields.remove(b->objectName());
    common::drafts::fillFields(this, fields);
    m_changed = true;
    return true;
}

void SubRegisterKouzaSetDrafts()
{
    common::drafts::openWith(kKind, [](const common::drafts::Draft& draft) {
        auto* accounts = qobject_cast<frmKouzaSet*>(
            FncOpenFromTabMenu(0, QStringLiteral("frmSuitouG"), QStringLiteral("mnuToolItem_1"),
                               QStringLiteral("frmKouzaSet")));
        return accounts && accounts->SubOpenDraft(draft);
    });
}

}  // namespace homeledger
