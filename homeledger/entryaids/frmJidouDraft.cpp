// The automatic entries' draft: the entry typed and not registered, kept at the session's end
// (the close would ask to register it); the ledger's next start offers it, and taken, the
// window opened from the cash book's 設定 menu shows it again on the entry it was typed on.
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <limits>

#include "common/ui/Drafts.h"
#include "homeledger/app/SettingsDraftOpen.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/JidouDrafts.h"
#include "homeledger/entryaids/frmJidou.h"

namespace homeledger {

namespace {

// The kind ties a kept draft to its opener: draft() writes it, SubOpenDraft checks it and
// SubRegisterJidouDrafts registers under it.
const QString kKind = QStringLiteral("automatic");

// SubOpenDraft asks this for codes above 0 only, as 0 stands for cash or for no account chosen.
bool accountExists(int16_t bankCd)
{
    for (const KouzaListRec& k : kakei().KouzaTbl)
        if (k.BankCd == bankCd) return true;
    return false;
}

}  // namespace

// Gives nothing once the close has gone through, because the family has then already answered
// whether to register.
std::optional<common::drafts::Draft> frmJidou::draft() const
{
    if (!m_dirty || m_closing) return std::nullopt;
    const QListWidgetItem* entry = List1->currentItem();
    // The title takes the item shown, then the chosen row's text, and last the words for a new
    // entry.
    QString item = lblHimoku->text().trimmed();
    if (item.isEmpty() && entry) item = entry->text().trimmed();
    common::drafts::Draft d;
    d.kind = kKind;
    d.what =
        QStringLiteral("「%1」の自動記入設定（%2）の入力")
            .arg(kakei().KakeiNm.trimmed(), item.isEmpty() ? QStringLiteral("新しい自動記入")
                                                           : QStringLiteral("「%1」").arg(item));
    // SubOpenDraft reads these same keys, so a key renamed here must be renamed there. Entry 0
    // means that no stored entry was chosen.
    d.data = {{"ledger", kakei().KakeiCd},
              {"year", kakei().CurDataYear},
              {"entry", entry ? entry->data(Qt::UserRole).toInt() : 0},
              {"hmkType", int(m_hmkType)},
              {"hmkSeqCd", int(m_hmkSeqCd)},
              {"bank1", int(m_bank1)},
              {"bank2", int(m_bank2)},
              {"fields", common::drafts::typedFields(this)}};
    return d;
}

// The values are tested before the form is touched, so a draft that fails those tests leaves the
// window as it was.
bool frmJidou::SubOpenDraft(const common::drafts::Draft& draft)
{
    const QJsonObject& o = draft.data;
    if (draft.kind != kKind || m_dirty ||
        common::drafts::wholeIn(o, "ledger", 0, INT16_MAX) != kakei().KakeiCd ||
        common::drafts::wholeIn(o, "year", 0, INT16_MAX) != kakei().CurDataYear)
        return false;
    const qint64 entry =
        common::drafts::wholeIn(o, "entry", 0, std::numeric_limits<int32_t>::max());
    const qint64 type = common::drafts::wholeIn(o, "hmkType", 0, 2);
    const qint64 code =
        common::drafts::wholeIn(o, "hmkSeqCd", 0, std::numeric_limits<int32_t>::max());
    const qint64 bank1 = common::drafts::wholeIn(o, "bank1", 0, INT16_MAX);
    const qint64 bank2 = common::drafts::wholeIn(o, "bank2", 0, INT16_MAX);
    // A negative result from wholeIn marks a value that cannot be used; one such value refuses the
    // whole draft.
    if (entry < 0 || type < 0 || code < 0 || bank1 < 0 || bank2 < 0) return false;
    // Items and accounts named by the draft are the ledger's own.
    if (code > 0 && !kakeibo::FncHimokuExists(uint8_t(type), int32_t(code))) return false;
    for (const qint64 bank : {bank1, bank2})
        if (bank > 0 && !accountExists(int16_t(bank))) return false;

    // The entry it was typed on, chosen as the family chooses it.
    if (entry > 0) {
        // The row is searched by the entry's number, since its position may differ from when the
        // draft was kept. An entry that no longer exists refuses the draft.
        QListWidgetItem* found = nullptr;
        for (int i = 0; i < List1->count() && !found; ++i)
            if (List1->item(i)->data(Qt::UserRole).toInt() == entry) found = List1->item(i);
        if (!found) return false;
        List1->setCurrentItem(found);
        // The stored record is loaded first, which also enables Delete; the typed values are laid
        // over it below.
        onSelect();
        if (List1->currentItem() != found) return false;
    } else {
        SubJidouClear();
    }
    // These come after onSelect or SubJidouClear because both overwrite the four members.
    m_hmkType = uint8_t(type);
    m_hmkSeqCd = int32_t(code);
    m_bank1 = int16_t(bank1);
    m_bank2 = int16_t(bank2);
    lblHimoku->setText(code > 0 ? kakeibo::FncGetHimokuNm(m_hmkType, m_hmkSeqCd).trimmed()
                                : QString());
    if (isTransfer()) {
        // As in onSelect, accounts 3 and 7 under item 6 are shown as 7, then 3.
        const int16_t from = m_hmkSeqCd == 5 ? m_bank1 : m_bank2;
        const int16_t to = m_hmkSeqCd == 5 ? m_bank2 : m_bank1;
        lblKouza->setText(kakeibo::FncGetKouzaNm(from, 0).trimmed() + QStringLiteral("\r") +
                          kakeibo::FncGetKouzaNm(to, 0).trimmed());
    }
    lblKouza->setVisible(isTransfer());
    cboKouza->setVisible(!isTransfer());
    // The fields are filled last so that what was typed wins over the values of the stored entry.
    common::drafts::fillFields(this, o.value("fields").toObject());
    // The editors' rows of the lists are never an entry's unit or account.
    if (cmbTani->currentIndex() == cmbTani->count() - 1) cmbTani->setCurrentIndex(-1);
    if (cboKouza->currentIndex() == cboKouza->count() - 1) cboKouza->setCurrentIndex(0);
    // The remembered rows follow the restored ones, so opening an editor and leaving it comes back
    // to the draft's choice.
    m_lastTani = cmbTani->currentIndex();
    m_lastKouza = cboKouza->currentIndex() < 0 ? 0 : cboKouza->currentIndex();
    // Loading has reset the flag. The restored entry is still unregistered, so closing must ask
    // about it and a new session end must keep it again.
    m_dirty = true;
    return true;
}

// Needs to run before a kept draft can be opened. The handler returns false if the window does not
// open or refuses the draft.
void SubRegisterJidouDrafts()
{
    common::drafts::openWith(kKind, [](const common::drafts::Draft& draft) {
        auto* entries = qobject_cast<frmJidou*>(FncOpenFromTabMenu(0, QStringLiteral("frmSuitouG"),
                                                                   QStringLiteral("mnuToolItem_3"),
                                                                   JidouWindow::kFormName));
        return entries && entries->SubOpenDraft(draft);
    });
}

}  // namespace homeledger
