// The health cards' drafts: the history (記 録) or check (健康診断) card in view, changed and
// not stored, kept at the session's end when its close would ask about it; the next start of the
// daily log offers it, and taken, the health page opens on the person and the card as typed.
#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>

#include "common/cards/CardsState.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/health/KenkouDrafts.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/health/frmKenkouParts.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::health {

using namespace frmKenkou_parts;

namespace {

const QString kKind = QStringLiteral("healthCard");
// The health page among the daily log's tabs.
constexpr int16_t kHealthTab = 3;

bool asksAtClose(const common::cards::CardState& c)
{
    return (c.CardType == 211 || c.CardType == 212) && c.ChgFlg > 0 &&
           QString::number(c.ChgFlg).contains(QLatin1Char('1'));
}

template <typename W>
W* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name && w->isVisible())
            if (auto* found = qobject_cast<W*>(w)) return found;
    return nullptr;
}

}  // namespace

std::optional<common::drafts::Draft> frmKenkou::draft() const
{
    const common::cards::CardState& c = card();
    const auto& list = nikka().KenkouList;
    if (m_closed || (m_tab != 3 && m_tab != 4) || !asksAtClose(c) || m_kenkouIdx < 0 ||
        m_kenkouIdx >= list.size())
        return std::nullopt;
    common::drafts::Draft d;
    d.kind = kKind;
    const QString name = list[m_kenkouIdx].KazokuNm;
    d.what = QStringLiteral("「%1」の%2")
                 .arg(name, c.CardType == 211 ? QStringLiteral("健康の記録")
                                              : QStringLiteral("健康診断のカード"));
    QString memo = c.MemoText;
    if (QPlainTextEdit* box = memoBox()) memo = box->toPlainText();
    d.data.insert("person", qint64(list[m_kenkouIdx].KenkouSeqCd));
    d.data.insert("cardType", c.CardType);
    d.data.insert("recSeqCd", c.StoredFlg == 1 ? qint64(c.RecSeqCd) : qint64(0));
    d.data.insert("memo", memo);
    d.data.insert("fields", common::drafts::typedFields(m_pages->widget(m_tab)));
    return d;
}

bool frmKenkou::SubOpenDraft(const common::drafts::Draft& draft)
{
    const int type = draft.data.value("cardType").toInt();
    const qint64 person = draft.data.value("person").toInteger();
    if ((type != 211 && type != 212) || person <= 0 || person > INT32_MAX) return false;
    const int index = basNikkaKenkou::FncKenkouIndex(int32_t(person));
    if (index < 0 || index >= nikka().KenkouList.size()) return false;
    if (index != m_kenkouIdx) {
        cboKenkou->setCurrentIndex(index);
        onPersonChosen(index);
        if (m_kenkouIdx != index) return false;
    }
    const int tab = type - 208;
    if (m_tab != tab) {
        tabKenkou->setCurrentIndex(tab);
        if (m_tab != tab) return false;
    }
    common::cards::CardState& c = card();
    if (c.CardType != type) return false;
    // The stored card it was typed over, when it is still there; else a new one.
    const qint64 code = draft.data.value("recSeqCd").toInteger();
    bool stored = false;
    if (code > 0 && code <= INT32_MAX) {
        if (type == 211) {
            for (int row = 1; row < grdKiroku->Rows(); ++row)
                if (grdKiroku->RowData(row).toInt() == int32_t(code)) {
                    grdKiroku->Select(row, 0, row, 2);
                    onKirokuRowChanged(row);
                    stored = c.StoredFlg == 1;
                    break;
                }
        } else if (basKenkouCards::FncReadCard(212, int32_t(code))) {
            CardNotify();
            stored = true;
        }
    }
    if (!stored) {
        SubClearCard();
        SubCardIcons();
    }
    common::drafts::fillFields(m_pages->widget(tab), draft.data.value("fields").toObject());
    const QString memo = draft.data.value("memo").toString();
    if (type == 212) {
        c.MemoText = memo;
        if (QPlainTextEdit* box = memoBox()) box->setPlainText(memo);
    }
    // What was typed is a change whatever the boxes' handlers made of it.
    if (!asksAtClose(c)) c.ChgFlg = 111;
    SubCardIcons();
    return true;
}

void SubOfferDrafts()
{
    common::drafts::setProgram(QStringLiteral("dailylog"));
    common::drafts::openWith(kKind, [](const common::drafts::Draft& draft) {
        auto* main = shownWindow<frmNikka>(QStringLiteral("frmNikka"));
        if (!main) return false;
        if (main->currentTab() != kHealthTab) main->tabClicked(kHealthTab);
        auto* view = shownWindow<frmKenkou>(QStringLiteral("frmKenkou"));
        return view && view->SubOpenDraft(draft);
    });
    common::drafts::offerAtFirstWindow();
}

}  // namespace dailylog::health
