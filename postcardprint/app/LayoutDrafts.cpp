// The layouts' drafts: a side's layout changed and not saved is kept at the session's end as the
// bytes its file would get, and opened again at the next start as a new layout marked changed.
// The file it was typed into is named in the offer but not taken from the draft (a draft lies in
// the household's shared folder: a file name read from it would be outside input choosing where
// the family's next save writes); the family saves it under the name it chooses.
#include <QFileInfo>
#include <QJsonObject>

#include "common/ui/Drafts.h"
#include "platform/dataroot/DataRoot.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/document/CBaseDocument.h"
#include "postcardprint/document/CMyDocTemplate.h"

namespace postcardprint {

namespace {

const QString kKind = QStringLiteral("layout");
// A layout file is a few pictures at most.
constexpr qsizetype kMaxBytes = qsizetype(32) << 20;

std::optional<common::drafts::Draft> layoutDraft(CMyDocTemplate& side, bool addressSide)
{
    CBaseDocument* doc = side.document();
    if (!doc || !doc->IsModified()) return std::nullopt;
    common::drafts::Draft d;
    d.kind = kKind;
    const QString name = doc->pathName.isEmpty() ? doc->title : QFileInfo(doc->pathName).fileName();
    d.what =
        (addressSide ? QStringLiteral("宛名面のレイアウト") : QStringLiteral("裏面のレイアウト")) +
        (name.isEmpty() ? QString() : QStringLiteral("「") + name + QStringLiteral("」"));
    d.data = QJsonObject{{"side", addressSide ? QStringLiteral("head") : QStringLiteral("tail")},
                         {"bytes", QString::fromLatin1(doc->saveToBytes().toBase64())}};
    return d;
}

}  // namespace

void Lane2Shell::SubKeepDrafts()
{
    common::drafts::setProgram(QStringLiteral("postcardprint"));
    // A link, a FIFO or a device planted where the drafts are kept would lose them when the
    // session ends: it is told at the start, naming it (the first level that is none of ours).
    namespace dr = platform::dataroot;
    if (const QString root = dr::root(); !root.isEmpty()) {
        for (const QString& f :
             {root + QStringLiteral("Drafts"), root + QStringLiteral("Drafts/postcardprint")}) {
            if (dr::kindOf(f) != dr::Kind::Other) continue;
            dr::refuse(f);
            break;
        }
    }
    common::drafts::keepAtSessionEnd(this, QStringLiteral("head"),
                                     [this] { return layoutDraft(*m_head, true); });
    common::drafts::keepAtSessionEnd(this, QStringLiteral("tail"),
                                     [this] { return layoutDraft(*m_tail, false); });
    common::drafts::openWith(kKind, [this](const common::drafts::Draft& d) {
        const QString side = d.data.value("side").toString();
        if (side != QLatin1String("head") && side != QLatin1String("tail")) return false;
        const QByteArray text = d.data.value("bytes").toString().toLatin1();
        if (text.size() > kMaxBytes) return false;
        const QByteArray bytes = QByteArray::fromBase64(text);
        CMyDocTemplate& target = side == QLatin1String("head") ? *m_head : *m_tail;
        return target.OpenDraft(bytes, QString()) != nullptr;
    });
    common::drafts::offerAtFirstWindow();
}

}  // namespace postcardprint
