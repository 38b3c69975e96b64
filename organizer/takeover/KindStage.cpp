#include "organizer/takeover/KindStage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/cards/CardsState.h"
#include "common/cards/basDBCvtCsv.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"

namespace organizer::takeover {

namespace {

QString liveFolder()
{
    return platform::paths::withSlash(platform::paths::resolve(common::cards::orbFolder()));
}

// Puts a connection in the place where the data modules look for the kind's.
void install(int16_t kind, std::unique_ptr<common::clsDBIO> db)
{
    SeiriState& s = seiri();
    if (basMDBIoOrb::FncIsTuika(kind)) {
        s.TuikaDb = std::move(db);
        s.TuikaKind = kind;
    } else {
        s.KindDb[kind] = std::move(db);
    }
}

void uninstall(int16_t kind)
{
    SeiriState& s = seiri();
    std::unique_ptr<common::clsDBIO>* slot = nullptr;
    if (basMDBIoOrb::FncIsTuika(kind)) {
        if (s.TuikaKind != kind) return;
        slot = &s.TuikaDb;
        s.TuikaKind = 0;
    } else {
        auto it = s.KindDb.find(kind);
        if (it == s.KindDb.end()) return;
        slot = &it->second;
    }
    if (*slot && (*slot)->isOpen()) (*slot)->DbClose();
    slot->reset();
    if (!basMDBIoOrb::FncIsTuika(kind)) s.KindDb.erase(kind);
}

}  // namespace

KindStage::~KindStage()
{
    if (!m_part.isEmpty()) finish(false);
    // m_swap's destructor removes the stage folder unless it still holds the user's files.
}

bool KindStage::ensureStage()
{
    if (m_swap) return true;
    const QString folder = liveFolder();
    // A link, a FIFO or a device where the organizer's folder belongs is kept and told.
    if (!platform::dataroot::makeFolder(folder)) return false;
    QTemporaryDir dir(folder + QStringLiteral(".stage-XXXXXX"));
    if (!dir.isValid()) return false;
    dir.setAutoRemove(false);
    m_stage = platform::paths::withSlash(dir.path());
    m_swap = std::make_unique<common::cards::StagedSwap>(m_stage);
    return true;
}

bool KindStage::begin(const QList<int16_t>& kinds)
{
    if (!m_part.isEmpty() || kinds.isEmpty()) return false;
    const QString folder = liveFolder();
    for (int16_t kind : kinds) {
        const QString file = basMDBIoOrb::FncDBFileName(kind);
        if (file.isEmpty() || m_staged.contains(kind)) return false;
        const QString live = platform::paths::resolve(folder + file);
        // A link, a FIFO or a device where the kind's database belongs is kept and told; the
        // job is refused before anything is staged.
        const platform::dataroot::Kind there = platform::dataroot::kindOf(live);
        if (there != platform::dataroot::Kind::Missing && there != platform::dataroot::Kind::File) {
            platform::dataroot::refuse(live);
            return false;
        }
        if (basMDBIoOrb::FncIsHeldOpen(kind) || basMDBIoOrb::FncGetDBIO(kind)) return false;
        if (QFileInfo::exists(
                platform::paths::resolve(common::cards::basDBCvtCsv::FncBaseName(live) + "old")))
            return false;
    }
    // While the box has a password whose key this program was not given, no new box file
    // can be keyed as the box's are: the job refuses rather than write them readable.
    for (int16_t kind : kinds)
        if (kind >= 501 && kind <= 511 && BoxRekey::FncBoxLockedWithoutKey()) return false;
    if (!ensureStage()) return false;
    for (int16_t kind : kinds) {
        const QString file = basMDBIoOrb::FncDBFileName(kind);
        m_part << kind;
        if (!basMDBIoOrb::FncDBFileCheck(kind, QString(), m_stage, file) ||
            !BoxRekey::FncKeyNewBoxFile(m_stage + file)) {
            finish(false);
            return false;
        }
        auto conn = std::make_unique<common::clsDBIO>();
        if (!conn->DbOpenWt(m_stage, file)) {
            finish(false);
            return false;
        }
        install(kind, std::move(conn));
    }
    m_tx = std::make_unique<common::TransactionGuard>(*db(kinds.first()));
    if (!m_tx->ok()) {
        finish(false);
        return false;
    }
    return true;
}

common::clsDBIO* KindStage::db(int16_t kind) const { return basMDBIoOrb::FncGetDBIO(kind); }

bool KindStage::finish(bool ok)
{
    if (m_part.isEmpty()) return false;
    if (ok && m_tx) ok = m_tx->commit();
    if (!ok && m_tx) m_tx->rollback();
    m_tx.reset();
    for (int16_t kind : m_part) uninstall(kind);
    for (int16_t kind : m_part) {
        const QString file = basMDBIoOrb::FncDBFileName(kind);
        if (ok) {
            m_staged << kind;
            m_swap->add(m_stage + file, platform::paths::resolve(liveFolder() + file));
        } else {
            platform::dataroot::removeFile(m_stage + file);
            platform::dataroot::removeFile(basMDBIoOrb::FncPreName(m_stage + file));
        }
    }
    m_part.clear();
    return ok;
}

bool KindStage::swapIn()
{
    if (!m_part.isEmpty() || !m_swap) return false;
    return m_swap->swapIn();
}

bool KindStage::undo() { return m_swap ? m_swap->undo() : true; }

void KindStage::keep()
{
    if (!m_swap) return;
    // The new databases are changed files: the next end of the program backs them up.
    for (int16_t kind : m_staged) {
        const QString path =
            basMDBIoOrb::FncPreName(liveFolder() + basMDBIoOrb::FncDBFileName(kind));
        QFile marker;
        if (platform::dataroot::kindOf(path) == platform::dataroot::Kind::Missing &&
            platform::dataroot::openFile(marker, path, QIODevice::WriteOnly))
            marker.close();
    }
    m_swap->finish();
}

}  // namespace organizer::takeover
