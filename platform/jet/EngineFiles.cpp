// Connections, the workspace transaction and whole-file operations of the engine.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/jet/EngineParts.h"
#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/jet/JetSql.h"
#include "platform/paths/Paths.h"
#include "platform/starttrace/StartTrace.h"
#include "platform/vb/Vb.h"

namespace platform::jet {

using namespace detail;

using namespace Engine_parts;

// ---- Whole files ----

ExclusiveUse::ExclusiveUse(const QString& path)
{
    // Non-blocking and without following a link until fstat shows a plain file: a FIFO planted
    // by the name would otherwise hold the program at its start. What is no plain file is not
    // even opened.
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) return;
    m_fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (m_fd < 0) {
        m_acquired = errno == ENOENT;
        return;
    }
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        m_acquired = false;
        return;
    }
    m_acquired = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

ExclusiveUse::~ExclusiveUse()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool compactInto(const QString& src, const QString& dst, Error* error)
{
    return exportInto(src, dst, QByteArray(), error);
}

bool rekeyInto(const QString& src, const QString& dst, const QByteArray& newKey, Error* error)
{
    return exportInto(src, dst, newKey.isEmpty() ? rawKey() : newKey, error);
}

bool ownkey::applyTo(const QString& path, Error* error)
{
    const QByteArray key = ownKeyText();
    if (key.isEmpty()) {
        setError(error, kErrKeyNeeded, QStringLiteral("鍵がありません: ") + path);
        return false;
    }
    const QString work = path + QStringLiteral(".rekey");
    QFile::remove(work);
    if (!exportInto(path, work, key, error)) return false;
    if (::rename(QFile::encodeName(work).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(work);
        setError(error, kErrReadOnly, QStringLiteral("置き換えられません: ") + path);
        return false;
    }
    return true;
}

bool integrityCheck(const QString& path, Error* error)
{
    if (error) error->clear();
    if (auto c = Connection::find(path)) return integrityOk(c->db(), "main", error);
    sqlite3* db = openPrivate(path, error);
    if (!db) return false;
    const bool ok = integrityOk(db, "main", error);
    sqlite3_close_v2(db);
    return ok;
}

// ---- A commit over several files ----
//
// Each file has its own connection, so SQLite cannot commit them as one. The commit is made
// all or nothing this way. Every file is copied first to "<file>-undo" (its file on disk still
// holds the committed state: changes do not spill before the commit), and "<file>-undoset"
// beside it names the commit's list, "<first file>-commit", which names every file; the list
// is written last and stays locked (flock) while its process commits. The connections switch
// to exclusive locking, so a file that has committed stays locked against every other
// process until all have; then the files commit one by one, the largest last. The removal of
// the list is the point after which the commit stands; the copies go after it.
//
// When a file fails to commit (a reader that holds its lock past the busy timeout, a full
// disk, an I/O error), the files committed before it are put back from their copies through
// SQLite's backup, still under their lock, so no other process ever saw them changed; the
// failed file and those after it stay in the transaction for the caller's rollback. When the
// process dies between the first commit and the removal of the list, the list stays behind
// unlocked: the next open of, or write to, any of its files puts every file back from its
// copy before anything else (finishInterruptedCommit). A copy whose list is gone is stale and
// is removed.

bool Workspace::commitAcrossFiles(std::vector<std::shared_ptr<Connection>>& files, Error* error)
{
    const auto sizeOf = [](const Connection& c) {
        qint64 size = 0;
        for (const auto& f : c.writtenFiles()) size += QFileInfo(f.second).size();
        return size;
    };
    std::stable_sort(files.begin(), files.end(),
                     [&](const auto& a, const auto& b) { return sizeOf(*a) < sizeOf(*b); });
    struct Copy
    {
        Connection* connection;
        QString schema;
        QString file;
        QString copy;
    };
    std::vector<Copy> copies;
    for (auto& c : files)
        for (const auto& f : c->writtenFiles())
            copies.push_back({c.get(), f.first, f.second, f.second + kUndoSuffix});
    const QString listPath = files.front()->path() + kCommitListSuffix;
    const QByteArray listName = QFile::encodeName(listPath);
    platform::recovery::Record names;
    for (const Copy& c : copies)
        names.push_back(entryFor(c.file, listPath, QStringLiteral("file")));
    // The list is written beside under another name and renamed, so that whoever finds it
    // finds it whole and locked; it says "prepare" while the copies are made and "commit"
    // once they all are.
    int listFd = -1;
    const auto writeList = [&](const QString& state) {
        const QString temporary = listPath + QStringLiteral(".new");
        platform::recovery::Record record{{state, {}}};
        record.insert(record.end(), names.begin(), names.end());
        const QByteArray bytes = platform::recovery::encode(record);
        int fd = -1;
        if (!bytes.isEmpty() && writeSynced(temporary, bytes, &fd) &&
            ::rename(QFile::encodeName(temporary).constData(), listName.constData()) == 0) {
            if (listFd >= 0) ::close(listFd);
            listFd = fd;
            return true;
        }
        if (fd >= 0) ::close(fd);
        QFile::remove(temporary);
        setError(error, kErrReadOnly, QStringLiteral("コミットの準備ができません: ") + listPath);
        return false;
    };
    const auto removeCopies = [&copies] {
        for (const Copy& c : copies) removeUndoFiles(c.file);
    };
    for (auto& c : files) run(c->db(), "PRAGMA locking_mode = EXCLUSIVE");
    bool ok = writeList(QStringLiteral("prepare"));
    for (size_t i = 0; ok && i < copies.size(); ++i) {
        const Copy& c = copies[i];
        QFile::remove(c.copy);
        const QString setFile = c.file + kUndoSetSuffix;
        if (!platform::recovery::write(setFile,
                                       {entryFor(listPath, setFile, QStringLiteral("list"))}) ||
            !QFile::copy(c.file, c.copy) || !syncFile(c.copy)) {
            setError(error, kErrReadOnly, QStringLiteral("コミットの準備ができません: ") + c.file);
            ok = false;
        }
    }
    if (ok) ok = writeList(QStringLiteral("commit"));
    size_t committed = 0;
    while (ok && committed < files.size()) {
        if (!files[committed]->endLevel(true, error)) {
            ok = false;
            // A COMMIT that failed on I/O may have rolled the file back by itself.
            if (sqlite3_get_autocommit(files[committed]->db())) files[committed]->leftTransaction();
            break;
        }
        ++committed;
    }
    bool putBack = true;
    if (!ok && committed > 0) {
        for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
            if (it->connection->levels() != 0) continue;  // not committed: its rollback is enough
            const int rc = restoreFrom(it->copy, it->file, it->connection->db(),
                                       it->schema.toUtf8().constData());
            if (rc != SQLITE_OK) {
                qCCritical(lcJet) << "cannot put back" << it->file
                                  << "after a failed commit:" << rc;
                if (error) error->text += QStringLiteral("\n元に戻せなかったファイル: ") + it->file;
                putBack = false;
            }
        }
    }
    for (auto& c : files) {
        run(c->db(), "PRAGMA locking_mode = NORMAL");
        // A file out of its transaction gives its lock back at its next access.
        if (c->levels() == 0) run(c->db(), "SELECT count(*) FROM sqlite_master");
    }
    if (putBack) {
        // Every file is whole now, all committed or all as before: the list goes first, then
        // the copies it would have put back.
        if (listFd >= 0) ::unlink(listName.constData());
        removeCopies();
    }
    // A file that could not be put back keeps the list and the copies: the next open of any
    // of the files tries again.
    if (listFd >= 0) ::close(listFd);
    return ok;
}

}  // namespace platform::jet
