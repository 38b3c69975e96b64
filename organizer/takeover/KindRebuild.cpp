#include "organizer/takeover/KindRebuild.h"

#include <QFileInfo>

#include "common/cards/CardsState.h"
#include "common/cards/basDBCvtCsv.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/basMDBIoOrb.h"
#include "platform/paths/Paths.h"

namespace organizer::takeover {

namespace csv = common::cards::basDBCvtCsv;

KindRebuild::~KindRebuild()
{
    if (!m_done) finish(false);
}

bool KindRebuild::begin(const QList<int16_t>& kinds)
{
    const QString folder = common::cards::orbFolder();
    for (int16_t kind : kinds) {
        if (basMDBIoOrb::FncIsHeldOpen(kind) || basMDBIoOrb::FncGetDBIO(kind)) return false;
        // New box files could not get the box's key without its password.
        if (kind >= 501 && kind <= 511 && BoxRekey::FncBoxLockedWithoutKey()) return false;
    }
    m_done = false;
    m_keepShared = basMDBIoOrb::FncComDb() != nullptr;
    for (int16_t kind : kinds) {
        const QString path = platform::paths::resolve(folder + basMDBIoOrb::FncDBFileName(kind));
        const bool had = QFileInfo(path).isFile();
        if (!csv::FncKeepOld(path, 0)) {
            putBack();
            m_done = true;
            return false;
        }
        m_kept.append({kind, path, had});
    }
    for (int16_t kind : kinds) {
        basMDBIoOrb::SubDBOpen(kind);
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
        if (!db || !db->isOpen()) {
            finish(false);
            return false;
        }
    }
    m_tx = std::make_unique<common::TransactionGuard>(*basMDBIoOrb::FncGetDBIO(kinds.first()));
    if (!m_tx->ok()) {
        finish(false);
        return false;
    }
    return true;
}

common::clsDBIO* KindRebuild::db(int16_t kind) const { return basMDBIoOrb::FncGetDBIO(kind); }

bool KindRebuild::finish(bool ok)
{
    if (m_done) return false;
    m_done = true;
    if (ok && m_tx) ok = m_tx->commit();
    if (!ok && m_tx) m_tx->rollback();
    m_tx.reset();
    for (const Kept& k : m_kept) basMDBIoOrb::FncDBClose(k.kind, m_keepShared);
    if (ok) {
        for (const Kept& k : m_kept) csv::FncDeleteIfExists(csv::FncBaseName(k.path) + "old");
        m_kept.clear();
        return true;
    }
    putBack();
    return false;
}

void KindRebuild::putBack()
{
    for (const Kept& k : m_kept) {
        if (k.had)
            csv::FncRestoreOldMdb(k.path);
        else
            csv::FncDeleteIfExists(k.path);
    }
    m_kept.clear();
}

}  // namespace organizer::takeover
