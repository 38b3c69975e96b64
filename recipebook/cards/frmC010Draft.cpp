// The recipe card's draft: the recipe as typed, kept at the session's end when the card's close
// would ask about it, and shown again at the next start.
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

#include "recipebook/cards/frmC010.h"

namespace recipebook::cards {

namespace {

// Stamped on every draft made here; SubOpenDraft refuses a draft with another kind before it
// touches the card.
const QString kKind = QStringLiteral("recipe");

QJsonObject rowToJson(const RyZaiRec& r)
{
    // The names here must match those rowFromJson reads, since a name it can't find falls back to
    // its default without a word.
    return QJsonObject{
        {"kubun", r.RyZaiKubun},        {"cd", r.RyZaiCd},         {"keijyo", r.RyZaiKeijyoCd},
        {"bunryo", double(r.RyBunryo)}, {"disp", r.RyDispType},    {"tani", r.RyZaiTaniCd},
        {"keisu", r.RyKeisu},           {"kanetu", r.RyKanetuFlg}, {"comment1", r.RyComment1},
        {"comment2", r.RyComment2},     {"key", r.Ryzaikey}};
}

// A row read back from a draft: numbers outside their ranges are taken as none.
RyZaiRec rowFromJson(const QJsonObject& o)
{
    // A value out of range is replaced by none, not clamped: a "keisu" of 40000 comes back as 100,
    // not 32767. A missing or non-numeric value gives none too.
    const auto small = [&o](const char* name, int low, int high, int none) {
        const int v = o.value(QLatin1String(name)).toInt(none);
        return int16_t(v < low || v > high ? none : v);
    };
    RyZaiRec r;
    r.RyZaiKubun = uint8_t(small("kubun", 0, 255, 0));
    r.RyZaiCd = o.value("cd").toString().left(20);
    r.RyZaiKeijyoCd = small("keijyo", 0, 32767, 0);
    const double bunryo = o.value("bunryo").toDouble();
    r.RyBunryo = bunryo >= 0 && bunryo < 1e7 ? float(bunryo) : 0.0f;
    r.RyDispType = small("disp", 0, 32767, 0);
    r.RyZaiTaniCd = small("tani", 0, 32767, 0);
    r.RyKeisu = small("keisu", 0, 32767, 100);
    r.RyKanetuFlg = small("kanetu", 0, 1, 0);
    r.RyComment1 = o.value("comment1").toString().left(200);
    r.RyComment2 = o.value("comment2").toString().left(200);
    r.Ryzaikey = small("key", 0, 1, 0);
    return r;
}

}  // namespace

std::optional<common::drafts::Draft> frmC010::draft() const
{
    // A card not yet loaded, or with nothing changed, leaves no draft.
    if (!m_loaded || m_RyChgFlg == 0) return std::nullopt;
    common::drafts::Draft d;
    d.kind = kKind;
    const QString name = txtRyNm->text().trimmed();
    d.what = name.isEmpty() ? QStringLiteral("料理カード")
                            : QStringLiteral("料理カード「") + name + QStringLiteral("」");
    QJsonArray rows;
    // Rows count from 1, so row 0 is left out here and put back empty by SubOpenDraft.
    for (size_t n = 1; n < m_ZaiRows.size(); ++n) rows.append(rowToJson(m_ZaiRows[n]));
    d.data = QJsonObject{{"kubun", m_CardKubun},
                         {"cd", qint64(m_CardCd)},
                         {"sub", m_CardCdSub},
                         {"fields", common::drafts::typedFields(this)},
                         {"rows", rows}};
    return d;
}

bool frmC010::SubOpenDraft(const common::drafts::Draft& draft)
{
    if (draft.kind != kKind) return false;
    ensureLoaded();
    const qint64 cd = draft.data.value("cd").toInteger();
    const int kubun = draft.data.value("kubun").toInt();
    // A positive code means the draft belongs to a stored recipe, which is shown first and then
    // overlaid. The limits keep the casts below from wrapping; anything else opens as a new card.
    if (cd > 0 && cd <= INT32_MAX && kubun > 0 && kubun < 256) {
        if (!FncRyChgCheck(7)) return false;
        SubClearRyCard();
        SubClearCardKey();
        SubDispRyCard(uint8_t(kubun), int32_t(cd), int16_t(draft.data.value("sub").toInt()));
        SubSetCmdMode(1);
    } else {
        SubToolCommand(1);  // 新規
        // A change flag still set after the command is taken as a card that was not cleared, so
        // the draft is not laid over it.
        if (m_RyChgFlg != 0) return false;
    }
    // Twice: a choice of the recipe's kind clears what the boxes before it were given.
    const QJsonObject fields = draft.data.value("fields").toObject();
    common::drafts::fillFields(this, fields);
    common::drafts::fillFields(this, fields);
    // Starts with the empty row 0, which counts toward the 1000, so at most 999 rows are taken.
    ZaiRowList rows(1);
    for (const QJsonValue& v : draft.data.value("rows").toArray())
        if (rows.size() < 1000) rows.push_back(rowFromJson(v.toObject()));
    SubShowZaiRows(rows);
    recompute();
    // Set last, because filling and recomputing come before it; the restored text is still
    // unsaved, and draft() must be able to keep it again.
    m_RyChgFlg = -1;
    return true;
}

}  // namespace recipebook::cards
