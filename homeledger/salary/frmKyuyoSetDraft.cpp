// The salary definition's draft: its name, payment and items typed and not registered, kept at
// the session's end (the close would ask to register them); the ledger's next start offers
// them, and taken, the settings window opened from the salary slip's 設定 menu and the
// definitions list shows them again on their definition, changed.
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>
#include <set>

#include "common/ui/Drafts.h"
#include "homeledger/app/SettingsDraftOpen.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/salary/KyuyoDrafts.h"
#include "homeledger/salary/KyuyoItemGrids.h"
#include "homeledger/salary/KyuyoSlip.h"
#include "homeledger/salary/frmKyuyoSet.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

namespace {

const QString kSettingsKind = QStringLiteral("salarysettings");
// The salary tab of the main window.
constexpr int16_t kSettingsTab = 2;
// A draft lies in the household's shared folder: no more items than a kind holds.
constexpr qsizetype kMaxKindItems = 1000;

// The name of the ledger's account, or nothing when the ledger has none of that code.
std::optional<QString> definitionAccount(int16_t bankCd)
{
    for (const KouzaListRec& k : kakei().KouzaTbl)
        if (k.BankCd == bankCd) return k.BankNm.trimmed();
    return std::nullopt;
}

}  // namespace

std::optional<common::drafts::Draft> frmKyuyoSet::draft() const
{
    if (m_changed != 1 || !m_loaded || m_unloaded || m_naviMode == 1 || m_kyuyoCd <= 0)
        return std::nullopt;
    // The items as a save would store them: the deleted and the empty ones are not.
    QJsonArray kinds;
    for (int16_t kind = 1; kind <= 5; ++kind) {
        QJsonArray sections;
        for (int section = 0; section < 3; ++section) {
            QJsonArray items;
            const auto& l = m_table->lists[size_t(kind)][size_t(section)];
            for (size_t i = 1; i < l.size(); ++i)
                if (l[i].EditFlg != 3 && l[i].HmkSeqCd != 0)
                    items.append(QJsonObject{{"no", l[i].KyuyoHmkSeqNo},
                                             {"code", l[i].HmkSeqCd},
                                             {"bank", l[i].BankCd}});
            sections.append(items);
        }
        kinds.append(sections);
    }
    const QString name =
        m_nameLoaded.trimmed().isEmpty() ? txtKyuyoNm->text().trimmed() : m_nameLoaded.trimmed();
    common::drafts::Draft d;
    d.kind = kSettingsKind;
    d.what = QStringLiteral("「%1」の給与明細票設定（「%2」）の変更")
                 .arg(kakei().KakeiNm.trimmed(), name);
    d.data = {{"ledger", kakei().KakeiCd},  {"kyuyoCd", m_kyuyoCd},
              {"name", txtKyuyoNm->text()}, {"cash", optSikyu1->isChecked()},
              {"bank", chosenAccount()},    {"items", kinds}};
    return d;
}

bool frmKyuyoSet::SubOpenDraft(const common::drafts::Draft& draft)
{
    const QJsonObject& o = draft.data;
    if (draft.kind != kSettingsKind || m_changed == 1 || !m_loaded || m_naviMode == 1 ||
        common::drafts::wholeIn(o.value("ledger"), 0, INT16_MAX) != kakei().KakeiCd ||
        common::drafts::wholeIn(o.value("kyuyoCd"), 1, INT16_MAX) != m_kyuyoCd)
        return false;
    const qint64 bank = common::drafts::wholeIn(o.value("bank"), 0, INT16_MAX);
    const QJsonValue cash = o.value("cash");
    const QJsonArray kinds = o.value("items").toArray();
    if (bank < 0 || !cash.isBool() || !o.value("name").isString() || kinds.size() != 5)
        return false;
    const int account = bank > 0 ? cboKouza->findData(int(bank)) : -1;
    if (bank > 0 && (account < 0 || account >= cboKouza->count() - 1)) return false;

    // The items read back onto the definition's: a number is kept only where the definition
    // has it (else the item is new), each once; items and accounts are the ledger's own.
    salary::KyuyoHimokuTbl table;
    for (int16_t kind = 1; kind <= 5; ++kind) {
        std::set<int32_t> numbers;
        for (int section = 0; section < 3; ++section)
            for (const KyuyoHimokuRecord& r : m_table->list(kind, section))
                if (r.KyuyoHmkSeqNo != 0) numbers.insert(r.KyuyoHmkSeqNo);
        const QJsonArray sections = kinds.at(kind - 1).toArray();
        if (sections.size() != 3) return false;
        for (int section = 0; section < 3; ++section) {
            const QJsonArray items = sections.at(section).toArray();
            if (items.size() > kMaxKindItems) return false;
            for (const QJsonValue& v : items) {
                const QJsonObject item = v.toObject();
                const qint64 no = common::drafts::wholeIn(item.value("no"), 0,
                                                          std::numeric_limits<int32_t>::max());
                const qint64 code = common::drafts::wholeIn(item.value("code"), 1,
                                                            std::numeric_limits<int32_t>::max());
                const qint64 itemBank = common::drafts::wholeIn(item.value("bank"), 0, INT16_MAX);
                if (no < 0 || code < 0 || itemBank < 0) return false;
                KyuyoHimokuRecord r;
                r.KyuyoCd = m_kyuyoCd;
                r.KyuyoCdSub = kind;
                r.KyuyoHmkSeqNo = numbers.erase(int32_t(no)) == 1 ? int32_t(no) : 0;
                r.HmkType = uint8_t(section);
                r.HmkSeqCd = int32_t(code);
                if (section == 2) {
                    const std::optional<QString> name = definitionAccount(int16_t(itemBank));
                    if ((code != 1 && code != 3) || !name) return false;
                    r.BankCd = int16_t(itemBank);
                    r.HmkNm = *name;
                } else {
                    if (!kakeibo::FncHimokuExists(uint8_t(section), r.HmkSeqCd)) return false;
                    r.HmkNm = kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd).trimmed();
                }
                table.list(kind, section).push_back(r);
            }
        }
    }
    *m_table = std::move(table);
    txtKyuyoNm->setText(o.value("name").toString().left(txtKyuyoNm->maxLength()));
    (cash.toBool() ? optSikyu1 : optSikyu2)->setChecked(true);
    cboKouza->setCurrentIndex(account);
    m_lastAccount = account;
    cboKouza->setEnabled(!cash.toBool());
    cboKouza->setStyleSheet(cash.toBool() ? QStringLiteral("QComboBox { background: #C0C0C0; }")
                                          : QString());
    m_lastKind = -1;
    kindChosen();
    m_changed = 1;
    return true;
}

void SubRegisterKyuyoSetDrafts()
{
    common::drafts::openWith(kSettingsKind, [](const common::drafts::Draft& draft) {
        const qint64 code = common::drafts::wholeIn(draft.data.value("kyuyoCd"), 1, INT16_MAX);
        if (code < 0) return false;
        QWidget* list =
            FncOpenFromTabMenu(kSettingsTab, QStringLiteral("frmKyuyo"),
                               QStringLiteral("mnuToolItem_0"), QStringLiteral("frmKyuyoNameList"));
        if (!list) return false;
        // The definition's row chosen and 編集 clicked, as the family edits it.
        const std::vector<KyuyoRecord> definitions = salary::KyuyoSlip::definitions();
        int row = 0;
        for (size_t i = 0; i < definitions.size() && row == 0; ++i)
            if (definitions[i].KyuyoCd == code) row = int(i) + 1;
        auto* grid = list->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdKyuyoNm"));
        auto* edit = list->findChild<QPushButton*>(QStringLiteral("cmdEdit_1"));
        if (row == 0 || !grid || !edit || row >= grid->Rows()) return false;
        grid->setRow(row);
        edit->click();
        auto* settings = qobject_cast<frmKyuyoSet*>(FncShownWindow(QStringLiteral("frmKyuyoSet")));
        return settings && settings->SubOpenDraft(draft);
    });
}

}  // namespace homeledger
