#include "homeledger/takeover/TakeoverKeep.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/OtherNames.h"
#include "platform/paths/Paths.h"

namespace homeledger::basDbCnvKakeibo {

namespace dr = platform::dataroot;

namespace {

QString noSlash(QString p)
{
    while (p.size() > 1 && p.endsWith('/')) p.chop(1);
    return p;
}

// A copy of a whole folder: its plain files (each at most as long as when it was opened) and
// real folders. A link, a FIFO or a device inside is another account's, never followed or
// copied: it is noted and left out.
bool copyTree(const QString& from, const QString& to)
{
    if (!dr::makeFolder(to)) return false;
    for (const dr::Item& item : dr::list(from)) {
        const QString source = from + u'/' + item.name;
        const QString target = to + u'/' + item.name;
        if (item.kind == dr::Kind::File) {
            // Another account's file under a second name stops the copy: it is never copied.
            if (dr::hasOtherNames(source)) {
                dr::refuse(source);
                return false;
            }
            if (!dr::copyFile(source, target, false)) return false;
        } else if (item.kind == dr::Kind::Folder) {
            if (!copyTree(source, target)) return false;
        } else {
            dr::refuse(source);
        }
    }
    return true;
}

bool removeTree(const QString& path) { return dr::removeTree(noSlash(path)); }

bool moveTo(const QString& from, const QString& to) { return dr::rename(from, to); }

// Puts the kept bytes back into target. An existing file is rewritten in place, so that
// another program that holds it open (the suite utility reading the ledger list) reads the
// restored bytes instead of keeping a replaced file; a missing one, or one with other names
// (never written through), is copied anew.
bool restoreFile(const QString& source, const QString& target)
{
    QByteArray bytes;
    if (!dr::readFile(source, &bytes)) return false;
    if (dr::kindOf(target) != dr::Kind::File) return dr::copyFile(source, target);
    QFile to;
    if (!dr::openFile(to, target, QIODevice::ReadWrite)) return dr::copyFile(source, target);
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
    if (dr::kindOf(m_area) != dr::Kind::Folder) return false;
    QTemporaryDir dir(m_area + QStringLiteral(".cnvkeep-XXXXXX"));
    if (!dir.isValid()) return false;
    dir.setAutoRemove(false);
    m_keep = platform::paths::withSlash(dir.path());
    if (!dr::makeFolder(m_keep + "top") || !dr::makeFolder(m_keep + "folders")) {
        removeTree(m_keep);
        return false;
    }
    for (const dr::Item& item : dr::list(m_area)) {
        // A link, a FIFO or a device among the ledger area's files is none of the ledger's: it
        // is neither kept nor removed, and the family is told.
        if (item.kind == dr::Kind::Other ||
            (item.kind == dr::Kind::File && dr::hasOtherNames(m_area + item.name))) {
            dr::refuse(m_area + item.name);
            m_foreign << item.name;
        }
        if (item.kind != dr::Kind::File || m_foreign.contains(item.name)) continue;
        if (!dr::copyFile(m_area + item.name, m_keep + "top/" + item.name, false)) {
            removeTree(m_keep);
            return false;
        }
        m_topFiles << item.name;
    }
    m_active = true;
    return true;
}

bool TakeoverKeep::moveAsideLedgerFolders()
{
    if (!m_active) return false;
    for (int n = 1; n <= 100; ++n) {
        const QString wanted = m_area + "kakeibo" + QString::number(n);
        const QString found = noSlash(platform::paths::resolve(wanted));
        const dr::Kind kind = dr::kindOf(found);
        // What stands where a ledger's folder belongs and is none is left as it is, and told.
        if (kind == dr::Kind::Other || kind == dr::Kind::File) dr::refuse(found);
        if (kind != dr::Kind::Folder) continue;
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
    if (dr::kindOf(path) == dr::Kind::Folder) {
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
        if (dr::kindOf(f.path) != dr::Kind::Missing) ok = removeTree(f.path) && ok;
        ok = moveTo(f.kept, f.path) && ok;
    }
    for (const QString& name : dr::names(m_area, dr::Kind::File)) {
        if (!m_topFiles.contains(name) && !m_foreign.contains(name))
            ok = dr::removeFile(m_area + name) && ok;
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
