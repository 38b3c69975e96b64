#include "common/cards/StagedSwap.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"

Q_LOGGING_CATEGORY(lcStagedSwap, "suite.common.cards.swap")

namespace common::cards {

namespace rec = platform::recovery;
namespace dr = platform::dataroot;

namespace {

const char kJournal[] = "swap.lst";
const char kDone[] = "swap.done";
// A line per file: "1" when a live file was there (it is kept aside as "kept-<live>"), "0"
// when the built file is new; then the live file's name, the built file's name and the built
// file's identity as the job wrote it (its size and hash); a "1" line adds the live
// file's. Recovery moves or removes a file only when it is still the one the job recorded.
const std::vector<rec::Shape> kJournalShape = {{QStringLiteral("0"), 3}, {QStringLiteral("1"), 4}};
const QString kKeptPrefix = QStringLiteral("kept-");
// Held by the job that owns a stage folder, so that a start's recovery never takes a stage
// folder that a running job is still building or swapping.
const char kLock[] = "stage.lock";

std::function<bool(int)>& renameFault()
{
    static std::function<bool(int)> f;
    return f;
}

QString parentOf(const QString& stage)
{
    QString s = stage;
    while (s.endsWith(u'/')) s.chop(1);
    return platform::paths::withSlash(QFileInfo(s).path());
}

// A new small file, whole on disk before the answer.
bool writeDurable(const QString& path, const QByteArray& bytes)
{
    QFile f;
    if (!dr::openFile(f, path, QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (f.write(bytes) != bytes.size() || !f.flush() || ::fsync(f.handle()) != 0) return false;
    f.close();
    return platform::recovery::syncFolder(QFileInfo(path).path());
}

// A rename within the data folder through the layer: a link on the way, or anything but a plain
// file at either name, is refused. A rename that took place but whose folder could not be
// flushed is still a move made (the journal must know where the file now is).
bool move(const QString& from, const QString& to)
{
    if (dr::rename(from, to)) return true;
    return dr::kindOf(from) == dr::Kind::Missing && dr::kindOf(to) == dr::Kind::File;
}

bool isPlainFile(const QString& path) { return dr::kindOf(path) == dr::Kind::File; }

bool renameStep(int& counter, const QString& from, const QString& to)
{
    const int step = counter++;
    if (renameFault() && !renameFault()(step)) return false;
    return move(from, to);
}

// A stage folder goes whole; what is no plain file or real folder in it stays (and is told).
bool removeTree(const QString& folder) { return dr::removeTree(folder); }

QString identity(const QString& path) { return dr::identityOf(path); }

// The files a journal names, for the family: "Card.mdb、Yokin.mdb".
QString itemNames(const QStringList& names) { return names.join(QStringLiteral("、")); }

}  // namespace

StagedSwap::StagedSwap(const QString& stageFolder)
    : m_stage(platform::paths::withSlash(stageFolder))
{
    // Never opened when something else stands there (a FIFO would hold the job).
    QFile lock;
    if (dr::openFile(lock, m_stage + QLatin1String(kLock), QIODevice::WriteOnly)) lock.close();
    m_stageLock = std::make_unique<platform::jet::ExclusiveUse>(m_stage + QLatin1String(kLock));
}

StagedSwap::~StagedSwap()
{
    if (m_done) return;
    if (m_swapped && !undo()) return;  // the old files are still in the stage folder
    removeTree(m_stage);
}

void StagedSwap::add(const QString& built, const QString& live)
{
    Entry e;
    e.built = built;
    e.live = live;
    e.kept = m_stage + kKeptPrefix + QFileInfo(live).fileName();
    m_entries.push_back(e);
}

void StagedSwap::SubSetRenameFault(std::function<bool(int)> fault)
{
    renameFault() = std::move(fault);
}

bool StagedSwap::swapIn()
{
    if (m_swapped || m_done) return false;
    const QString parent = parentOf(m_stage);
    rec::Record journal;
    for (Entry& e : m_entries) {
        // The journal names files of the data folder and of the stage folder alone, by plain
        // names, so that it stays readable there and recovery needs nothing else.
        if (platform::paths::withSlash(QFileInfo(e.live).path()) != parent) return false;
        if (platform::paths::withSlash(QFileInfo(e.built).path()) != m_stage) return false;
        if (!isPlainFile(e.built)) return false;
        if (!rec::isPlainName(QFileInfo(e.kept).fileName())) return false;
        const dr::Kind live = dr::kindOf(e.live);
        if (live != dr::Kind::Missing && live != dr::Kind::File) {
            qCWarning(lcStagedSwap).noquote() << "not a file where a database belongs:" << e.live;
            dr::refuse(e.live);
            return false;
        }
        e.had = live == dr::Kind::File;
        auto lock = std::make_unique<platform::jet::ExclusiveUse>(e.live);
        if (!lock->acquired()) return false;
        m_locks.push_back(std::move(lock));
        // The built file takes the place of the live one with its rights (a new one gets the
        // suite's), never the process umask's.
        if (!rec::giveRightsOf(e.built, e.had ? e.live : QString())) {
            m_locks.clear();
            return false;
        }
        QStringList names{QFileInfo(e.live).fileName(), QFileInfo(e.built).fileName(),
                          identity(e.built)};
        if (e.had) names << identity(e.live);
        if (names.contains(QString())) {
            m_locks.clear();
            return false;
        }
        journal.push_back({e.had ? QStringLiteral("1") : QStringLiteral("0"), names});
    }
    QString why;
    if (!rec::write(m_stage + QLatin1String(kJournal), journal, &why)) {
        qCWarning(lcStagedSwap).noquote() << "the swap list cannot be written:" << why;
        m_locks.clear();
        return false;
    }
    m_swapped = true;
    int counter = 0;
    for (Entry& e : m_entries) {
        if (e.had) {
            if (!renameStep(counter, e.live, e.kept)) break;
            e.step = 1;
        }
        if (!renameStep(counter, e.built, e.live)) break;
        e.step = 2;
    }
    bool all = true;
    for (const Entry& e : m_entries) all = all && e.step == 2;
    if (all) all = platform::recovery::syncFolder(parent);
    if (!all) {
        qCWarning(lcStagedSwap).noquote() << "a file could not be put in place; all go back";
        undo();
        return false;
    }
    return true;
}

bool StagedSwap::undoEntries()
{
    bool ok = true;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        Entry& e = *it;
        if (e.step == 2) {
            if (e.had) {
                // The old file goes back over the new one in one rename.
                ok = move(e.kept, e.live) && ok;
            } else {
                ok = dr::removeFile(e.live) && ok;
            }
        } else if (e.step == 1) {
            ok = move(e.kept, e.live) && ok;
        }
        if (ok) e.step = 0;
    }
    platform::recovery::syncFolder(parentOf(m_stage));
    return ok;
}

bool StagedSwap::undo()
{
    if (!m_swapped) return true;
    const bool ok = undoEntries();
    m_locks.clear();
    if (ok) {
        m_swapped = false;
        dr::removeFile(m_stage + QLatin1String(kJournal));
    }
    return ok;
}

void StagedSwap::finish()
{
    if (m_done) return;
    if (m_swapped && renameFault()) renameFault()(-1);
    // Once "swap.done" is there the swap stands, even when the folder cannot be removed.
    if (m_swapped) writeDurable(m_stage + QLatin1String(kDone), QByteArray());
    m_locks.clear();
    m_done = true;
    removeTree(m_stage);
}

namespace {

struct Move
{
    bool had;
    QString live, kept, built;
    QString builtId, liveId;  // as the job recorded them
};

// The moves a stage folder's journal asks for, every name checked: plain names of the data
// folder and of the stage folder, each a regular file or nothing (never a link or a folder).
// Empty with *refused set when the journal names anything else; it is then left as it is.
std::vector<Move> journalMoves(const QString& data, const QString& stage, bool* refused)
{
    *refused = false;
    const QString path = stage + QLatin1String(kJournal);
    const rec::ReadResult r = rec::read(path, kJournalShape);
    if (r.status == rec::Status::Missing) return {};
    QString why = r.why;
    std::vector<Move> moves;
    if (r.ok()) {
        for (const rec::Entry& e : r.record) {
            const QString& live = e.names[0];
            const QString& built = e.names[1];
            const QString kept = kKeptPrefix + live;
            if (!rec::isPlainName(kept)) {
                why = QStringLiteral("a name too long: ") + live;
                break;
            }
            if (rec::kindOf(data, live) == rec::Kind::Other ||
                rec::kindOf(stage, kept) == rec::Kind::Other ||
                rec::kindOf(stage, built) == rec::Kind::Other) {
                why = QStringLiteral("not a plain file: ") + live;
                break;
            }
            moves.push_back({e.kind == u"1", data + live, stage + kept, stage + built, e.names[2],
                             e.names.value(3)});
        }
        if (moves.size() == r.record.size()) return moves;
    }
    rec::noteRefused(path, why);
    *refused = true;
    return {};
}

// True when path is the file the job recorded (the same size and bytes).
bool isTheJobs(const QString& path, const QString& id) { return identity(path) == id; }

}  // namespace

int StagedSwap::FncRecoverStages(const QString& folder,
                                 const std::function<bool(const QString&)>& stands)
{
    const QString data = platform::paths::withSlash(platform::paths::resolve(folder));
    // A data folder that is a link is none of ours: nothing in what it leads to is touched.
    if (dr::kindOf(data) == dr::Kind::Other) {
        dr::refuse(data);
        return 0;
    }
    int count = 0;
    for (const dr::Item& item : dr::list(data)) {
        const QString& name = item.name;
        if (!name.startsWith(QStringLiteral(".stage-")) || item.kind == dr::Kind::File) continue;
        const QString stage = data + name + u'/';
        // A link named like a stage folder is none of ours: what it leads to is never touched.
        if (!rec::isRealFolder(stage)) {
            rec::noteRefused(stage, QStringLiteral("a stage folder that is a link"));
            continue;
        }
        const QString lock = stage + QLatin1String(kLock);
        if (rec::kindOf(stage, QLatin1String(kLock)) == rec::Kind::Other) {
            // Not the job's lock (a link, FIFO, device, folder or a file with another name
            // elsewhere): never opened (a FIFO would hold the start), kept and told.
            dr::refuse(lock);
            rec::noteRefused(stage, QStringLiteral("the lock is no plain file"));
            continue;
        }
        const platform::jet::ExclusiveUse owner(lock);
        if (dr::kindOf(lock) == dr::Kind::File && !owner.acquired()) continue;
        bool ok = true;
        bool forward = false;
        if (dr::kindOf(stage + QLatin1String(kDone)) == dr::Kind::Missing) {
            bool refused = false;
            const std::vector<Move> moves = journalMoves(data, stage, &refused);
            if (refused) continue;  // kept as found, and reported
            forward = !moves.empty() && stands && stands(stage);
            QStringList names;
            bool foreign = false;
            for (const Move& m : moves) {
                names << QFileInfo(m.live).fileName();
                if (forward) {
                    // The built file that is still in the stage goes in; the live one it
                    // replaces is kept aside first, and dropped with the folder.
                    if (!isPlainFile(m.built)) continue;
                    if (!isTheJobs(m.built, m.builtId)) {
                        foreign = true;
                        continue;
                    }
                    if (isPlainFile(m.live) && dr::kindOf(m.kept) == dr::Kind::Missing) {
                        // Only the live file the job found goes aside (and with the folder).
                        if (!m.had || !isTheJobs(m.live, m.liveId)) {
                            foreign = true;
                            continue;
                        }
                        ok = move(m.live, m.kept) && ok;
                    }
                    ok = move(m.built, m.live) && ok;
                    continue;
                }
                if (isPlainFile(m.kept)) {
                    // Only the live file the job set aside goes back over the live name.
                    if (m.had && isTheJobs(m.kept, m.liveId))
                        ok = move(m.kept, m.live) && ok;
                    else
                        foreign = true;
                } else if (!m.had && dr::kindOf(m.built) == dr::Kind::Missing &&
                           isPlainFile(m.live)) {
                    // A new file is taken out only when it is the very one the job built.
                    if (isTheJobs(m.live, m.builtId))
                        ok = dr::removeFile(m.live) && ok;
                    else
                        foreign = true;
                }
            }
            platform::recovery::syncFolder(data);
            if (foreign) {
                // A file the job did not write stands by a name of its record: it stays, so
                // does the stage folder, and the family is told.
                rec::noteRefused(stage + QLatin1String(kJournal),
                                 QStringLiteral("a file the job did not write"));
                continue;
            }
            if (ok && !moves.empty()) {
                qCInfo(lcStagedSwap).noquote() << (forward ? "an unfinished swap was completed:"
                                                           : "an unfinished swap was put back:")
                                               << stage;
                rec::noteAct(
                    (forward ? QStringLiteral("前回中断した「%1」の置き換えを最後まで済ませました"
                                              "（フォルダ「%2」）。")
                             : QStringLiteral("前回中断した「%1」の置き換えを取り消し、元の"
                                              "ファイルに戻しました（フォルダ「%2」）。"))
                        .arg(itemNames(names), QDir::toNativeSeparators(data)));
            }
        }
        if (!ok) {
            qCWarning(lcStagedSwap).noquote() << "a stage folder keeps the user's files:" << stage;
            continue;
        }
        removeTree(stage);
        ++count;
    }
    return count;
}

}  // namespace common::cards
