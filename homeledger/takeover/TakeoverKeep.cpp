#include "homeledger/takeover/TakeoverKeep.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>

#include "platform/paths/Paths.h"

namespace homeledger::basDbCnvKakeibo {

namespace fs = std::filesystem;

namespace {

fs::path fsPath(const QString& p) { return fs::path(p.toStdString()); }

QString noSlash(QString p)
{
    while (p.size() > 1 && p.endsWith('/')) p.chop(1);
    return p;
}

// A copy of a whole folder, symbolic links as links, permissions kept.
bool copyTree(const QString& from, const QString& to)
{
    std::error_code e;
    fs::copy(fsPath(from), fsPath(to),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, e);
    return !e;
}

bool removeTree(const QString& path)
{
    std::error_code e;
    fs::remove_all(fsPath(path), e);
    return !e;
}

bool moveTo(const QString& from, const QString& to)
{
    std::error_code e;
    fs::rename(fsPath(from), fsPath(to), e);
    return !e;
}

// Puts the kept bytes back into target. An existing file is rewritten in place, so that
// another program that holds it open (the suite utility reading the ledger list) reads the
// restored bytes instead of keeping a replaced file; a missing one is copied anew.
bool restoreFile(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = from.readAll();
    QFile to(target);
    if (!to.open(QIODevice::ReadWrite)) return false;
    if (!to.resize(0) || to.write(bytes) != bytes.size() || !to.flush()) return false;
    return ::fsync(to.handle()) == 0;
}

}  // namespace

TakeoverKeep::TakeoverKeep(const QString& ledgerArea)
    : m_area(platform::paths::withSlash(platform::paths::resolve(ledgerArea)))
{
}

TakeoverKeep::~TakeoverKeep()
{
    // A run that neither committed nor rolled back keeps its copies: they are the user's data.
}

bool TakeoverKeep::begin()
{
    if (!platform::paths::folderExists(m_area)) return false;
    QTemporaryDir dir(m_area + QStringLiteral(".cnvkeep-XXXXXX"));
    if (!dir.isValid()) return false;
    dir.setAutoRemove(false);
    m_keep = platform::paths::withSlash(dir.path());
    if (!QDir().mkpath(m_keep + "top") || !QDir().mkpath(m_keep + "folders")) {
        removeTree(m_keep);
        return false;
    }
    const QDir area(m_area);
    for (const QString& name : area.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        std::error_code e;
        fs::copy_file(fsPath(m_area + name), fsPath(m_keep + "top/" + name), e);
        if (e) {
            removeTree(m_keep);
            return false;
        }
        m_topFiles << name;
    }
    m_active = true;
    return true;
}

bool TakeoverKeep::moveAsideLedgerFolders()
{
    if (!m_active) return false;
    for (int n = 1; n <= 100; ++n) {
        const QString wanted = m_area + "kakeibo" + QString::number(n);
        if (!platform::paths::folderExists(wanted)) continue;
        const QString found = noSlash(platform::paths::resolve(wanted));
        const QString kept = m_keep + "folders/moved-" + QFileInfo(found).fileName();
        if (!moveTo(found, kept)) return false;
        m_moved.push_back({found, kept});
    }
    return true;
}

bool TakeoverKeep::touchFolder(const QString& folder)
{
    if (!m_active) return false;
    const QString path = noSlash(platform::paths::resolve(noSlash(folder)));
    for (const Folder& f : m_touched)
        if (f.path == path) return true;
    Folder entry{path, QString()};
    if (QFileInfo(path).isDir()) {
        entry.kept = m_keep + "folders/copy" + QString::number(m_touched.size()) + "-" +
                     QFileInfo(path).fileName();
        if (!copyTree(path, entry.kept)) {
            removeTree(entry.kept);
            return false;
        }
    }
    m_touched.push_back(entry);
    return true;
}

bool TakeoverKeep::rollback()
{
    if (!m_active) return true;
    bool ok = true;
    for (auto it = m_touched.rbegin(); it != m_touched.rend(); ++it) {
        ok = removeTree(it->path) && ok;
        if (!it->kept.isEmpty()) ok = moveTo(it->kept, it->path) && ok;
    }
    for (const Folder& f : m_moved) {
        if (QFileInfo::exists(f.path)) ok = removeTree(f.path) && ok;
        ok = moveTo(f.kept, f.path) && ok;
    }
    const QDir area(m_area);
    for (const QString& name : area.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!m_topFiles.contains(name)) ok = QFile::remove(m_area + name) && ok;
    }
    for (const QString& name : m_topFiles) {
        ok = restoreFile(m_keep + "top/" + name, m_area + name) && ok;
    }
    // The copies stay when anything could not be put back: they are the only ones left.
    if (ok) removeTree(m_keep);
    m_active = false;
    return ok;
}

void TakeoverKeep::commit()
{
    if (!m_active) return;
    removeTree(m_keep);
    m_active = false;
}

}  // namespace homeledger::basDbCnvKakeibo
