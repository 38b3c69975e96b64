#include "common/cards/StagedSwap.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <filesystem>

#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcStagedSwap, "suite.common.cards.swap")

namespace common::cards {

namespace {

const char kJournal[] = "swap.lst";
const char kDone[] = "swap.done";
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

bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A new small file, whole on disk before the answer.
bool writeDurable(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (f.write(bytes) != bytes.size() || !f.flush() || ::fsync(f.handle()) != 0) return false;
    f.close();
    return syncFolder(QFileInfo(path).path());
}

bool renameStep(int& counter, const QString& from, const QString& to)
{
    const int step = counter++;
    if (renameFault() && !renameFault()(step)) return false;
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool removeTree(const QString& folder)
{
    std::error_code e;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()), e);
    return !e;
}

}  // namespace

StagedSwap::StagedSwap(const QString& stageFolder)
    : m_stage(platform::paths::withSlash(stageFolder))
{
    QFile lock(m_stage + QLatin1String(kLock));
    if (lock.open(QIODevice::WriteOnly)) lock.close();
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
    e.kept = m_stage + QStringLiteral("kept-") + QFileInfo(live).fileName();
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
    QByteArray journal;
    for (Entry& e : m_entries) {
        // The journal names files of the data folder alone, so that it stays readable there.
        if (platform::paths::withSlash(QFileInfo(e.live).path()) != parent) return false;
        if (!QFileInfo(e.built).isFile()) return false;
        const QFileInfo live(e.live);
        if (live.exists() && !live.isFile()) {
            qCWarning(lcStagedSwap).noquote() << "not a file where a database belongs:" << e.live;
            return false;
        }
        e.had = live.isFile();
        auto lock = std::make_unique<platform::jet::ExclusiveUse>(e.live);
        if (!lock->acquired()) return false;
        m_locks.push_back(std::move(lock));
        journal += (e.had ? "1\t" : "0\t") + QFileInfo(e.live).fileName().toUtf8() + '\t' +
                   QFileInfo(e.built).fileName().toUtf8() + '\n';
    }
    if (!writeDurable(m_stage + QLatin1String(kJournal), journal)) {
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
    if (all) all = syncFolder(parent);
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
                ok = ::rename(QFile::encodeName(e.kept).constData(),
                              QFile::encodeName(e.live).constData()) == 0 &&
                     ok;
            } else {
                ok = QFile::remove(e.live) && ok;
            }
        } else if (e.step == 1) {
            ok = ::rename(QFile::encodeName(e.kept).constData(),
                          QFile::encodeName(e.live).constData()) == 0 &&
                 ok;
        }
        if (ok) e.step = 0;
    }
    syncFolder(parentOf(m_stage));
    return ok;
}

bool StagedSwap::undo()
{
    if (!m_swapped) return true;
    const bool ok = undoEntries();
    m_locks.clear();
    if (ok) {
        m_swapped = false;
        QFile::remove(m_stage + QLatin1String(kJournal));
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

int StagedSwap::FncRecoverStages(const QString& folder,
                                 const std::function<bool(const QString&)>& stands)
{
    const QString data = platform::paths::withSlash(platform::paths::resolve(folder));
    const QStringList stages = QDir(data).entryList(
        {QStringLiteral(".stage-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    int count = 0;
    for (const QString& name : stages) {
        const QString stage = data + name + u'/';
        const platform::jet::ExclusiveUse owner(stage + QLatin1String(kLock));
        if (QFile::exists(stage + QLatin1String(kLock)) && !owner.acquired()) continue;
        bool ok = true;
        bool forward = false;
        QFile journal(stage + QLatin1String(kJournal));
        if (!QFile::exists(stage + QLatin1String(kDone)) && journal.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = journal.readAll().split('\n');
            journal.close();
            forward = stands && stands(stage);
            for (const QByteArray& line : lines) {
                const QList<QByteArray> f = line.split('\t');
                if (f.size() != 3) continue;
                const QString live = data + QString::fromUtf8(f[1]);
                const QString kept = stage + QStringLiteral("kept-") + QString::fromUtf8(f[1]);
                const QString built = stage + QString::fromUtf8(f[2]);
                auto move = [](const QString& from, const QString& to) {
                    return ::rename(QFile::encodeName(from).constData(),
                                    QFile::encodeName(to).constData()) == 0;
                };
                if (forward) {
                    // The built file that is still in the stage goes in; the live one it
                    // replaces is kept aside first, and dropped with the folder.
                    if (!QFileInfo(built).isFile()) continue;
                    if (QFileInfo(live).isFile() && !QFileInfo::exists(kept))
                        ok = move(live, kept) && ok;
                    ok = move(built, live) && ok;
                    continue;
                }
                if (QFileInfo(kept).isFile()) {
                    ok = ::rename(QFile::encodeName(kept).constData(),
                                  QFile::encodeName(live).constData()) == 0 &&
                         ok;
                } else if (f[0] == "0" && !QFileInfo::exists(built) && QFileInfo(live).isFile()) {
                    ok = QFile::remove(live) && ok;
                }
            }
            syncFolder(data);
            if (ok)
                qCInfo(lcStagedSwap).noquote() << (forward ? "an unfinished swap was completed:"
                                                           : "an unfinished swap was put back:")
                                               << stage;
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
