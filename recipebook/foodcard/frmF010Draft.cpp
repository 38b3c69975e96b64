// The food card's draft: a food changed and not stored, kept at the session's end when the
// card's close would ask about it, and shown again at the next start (the stored food it was
// typed over first), marked changed.
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/foodcard/frmF010Parts.h"

namespace recipebook {

using namespace frmF010_parts;

namespace {
const QString kKind = QStringLiteral("food");
}  // namespace

std::optional<common::drafts::Draft> frmF010::draft() const
{
    if (m_Sansyo == 1 || !m_Modified) return std::nullopt;
    common::drafts::Draft d;
    d.kind = kKind;
    const QString name = txtShNm[0]->text().trimmed();
    d.what = name.isEmpty() ? QStringLiteral("食品カード")
                            : QStringLiteral("食品カード「") + name + QStringLiteral("」");
    QJsonArray cells;
    for (int r = 0; r < grdEiyou->Rows(); ++r) cells.append(grdEiyou->TextMatrix(r, kVal));
    QJsonObject data{{"fields", common::drafts::typedFields(this)}, {"cells", cells}};
    if (m_Shown)
        data.insert("stored", QJsonObject{{"kubun", m_LoadedKey.kubun},
                                          {"cd", m_LoadedKey.cd},
                                          {"keijyo", m_LoadedKey.keijyo}});
    d.data = data;
    return d;
}

bool frmF010::SubOpenDraft(const common::drafts::Draft& draft)
{
    if (draft.kind != kKind || m_Sansyo == 1) return false;
    const QJsonObject stored = draft.data.value("stored").toObject();
    const int kubun = stored.value("kubun").toInt();
    const QString code = stored.value("cd").toString().left(20);
    const int keijyo = stored.value("keijyo").toInt(-1);
    bool missing = false;
    if (!stored.isEmpty() && kubun > 0 && kubun < 256 && keijyo >= 0 && keijyo < 32768 &&
        !code.isEmpty() && FncDispShokuhin(uint8_t(kubun), code, int16_t(keijyo), &missing)) {
    } else {
        SubToolClick(1);  // 新規
    }
    if (m_Modified) return false;
    // Twice: a choice of the collection changes what the boxes before it show.
    const QJsonObject fields = draft.data.value("fields").toObject();
    common::drafts::fillFields(this, fields);
    common::drafts::fillFields(this, fields);
    const QJsonArray cells = draft.data.value("cells").toArray();
    for (int r = 0; r < grdEiyou->Rows() && r < cells.size(); ++r)
        if (cells.at(r).isString()) setCell(r, cells.at(r).toString().left(40));
    m_Modified = true;
    return true;
}

}  // namespace recipebook
