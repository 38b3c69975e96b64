#include "suiteutil/data/basFileControl.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DataRootTree.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityState.h"

Q_LOGGING_CATEGORY(lcFileControl, "suite.suiteutil.files")

namespace suiteutil::basFileControl {
namespace {

bool refused(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    return folder.isEmpty() || !folder.startsWith(u'/') || clean == QStringLiteral("/");
}

bool containsExclusion(const QString& path, const QStringList& upperExclusions)
{
    const QString upper = path.toUpper();
    for (const QString& e : upperExclusions) {
        if (!e.isEmpty() && upper.contains(e)) return true;
    }
    return false;
}

bool deleteImpl(const QString& folder, const DeleteOptions& o, const QStringList& upperEx,
                bool removeFolder, bool deleteFiles)
{
    namespace dr = platform::dataroot;
    for (const dr::Item& item : dr::list(folder)) {
        const QString path = folder + item.name;
        if (item.kind == dr::Kind::Other) {
            // A link, FIFO, socket or device: kept as it is, never followed, and told.
            dr::refuse(path);
            removeFolder = false;
            continue;
        }
        if (item.kind == dr::Kind::Folder) {
            const QString sub = path + u'/';
            if (containsExclusion(sub, upperEx)) {
                removeFolder = false;
                continue;
            }
            if (!deleteImpl(sub, o, upperEx, o.removeSubFolders, true)) return false;
            if (dr::kindOf(sub) != dr::Kind::Missing) removeFolder = false;
            continue;
        }
        const bool survives = containsExclusion(path, upperEx) || FncKeptByFlags(path, o);
        if (survives) {
            removeFolder = false;
            continue;
        }
        if (!deleteFiles) {
            removeFolder = false;
            continue;
        }
        if (!dr::removeFile(path)) {
            qCWarning(lcFileControl) << "cannot delete" << path;
            return false;
        }
    }
    // A folder that still holds something stays; that is not a failure.
    if (removeFolder) dr::removeEmptyFolder(folder);
    return true;
}

struct Entry
{
    qint64 size = 0;
    qint64 mtime = 0;
    bool dir = false;
};

// Relative path -> entry, the whole tree (folders end with "/"), walked through the data
// root's rule: no link is followed at any level, nothing is opened but real folders and plain
// files.
QHash<QString, Entry> walk(const QString& root, bool* foreign = nullptr)
{
    namespace dr = platform::dataroot;
    QHash<QString, Entry> out;
    for (const dr::TreeEntry& e : dr::walkTree(root)) {
        // In the source, a file that shares its bytes with a name elsewhere (a hard link) is
        // none of the family's own either: the mirror copies nothing from outside the root.
        const bool shared = foreign && e.kind == dr::Kind::File && e.links > 1;
        if (e.kind == dr::Kind::Other || shared) {
            // Neither copied nor removed: kept as it is, and told.
            dr::refuse(platform::paths::withSlash(root) + e.path);
            if (foreign) *foreign = true;
            continue;
        }
        if (e.kind == dr::Kind::Folder)
            out.insert(e.path, {0, 0, true});
        else
            out.insert(e.path, {e.size, e.mtime, false});
    }
    return out;
}

QString partName(const QString& path) { return path + QStringLiteral(".~mirror-part"); }

}  // namespace

bool FncKeptByFlags(const QString& name, const DeleteOptions& o)
{
    const QString upper = name.toUpper();
    return (o.keepZip && upper.endsWith(QStringLiteral("ZIP"))) ||
           (o.keepLzh && upper.endsWith(QStringLiteral("LZH"))) ||
           (o.keepCsv && upper.endsWith(QStringLiteral("CSV")));
}

bool FncDeleteFolder(const QString& folderIn, const DeleteOptions& o)
{
    const QString folder = platform::paths::withSlash(platform::paths::fromWindows(folderIn));
    if (refused(folder)) return false;
    FncUseDataRoot();
    const QString resolved = platform::paths::withSlash(platform::paths::resolve(folder));
    const platform::dataroot::Kind kind = platform::dataroot::kindOf(resolved);
    if (kind == platform::dataroot::Kind::Missing) return true;
    if (kind != platform::dataroot::Kind::Folder) {
        platform::dataroot::refuse(resolved);
        return false;
    }
    QStringList upper;
    for (const QString& e : o.exclusions) upper << platform::paths::fromWindows(e).toUpper();
    return deleteImpl(resolved, o, upper, o.removeFolder, o.deleteFiles);
}

int32_t FncFileCopy(const QString& source, const QString& target)
{
    FncUseDataRoot();
    QFile from;
    if (!platform::dataroot::openFile(from, source, QIODevice::ReadOnly)) return 1;
    // A file of the data root that shares its bytes with a name elsewhere (a hard link) is not
    // the family's own: it is kept as it is and told, never copied.
    struct stat st
    {
    };
    if (platform::dataroot::isBelowRoot(source) &&
        (::fstat(from.handle(), &st) != 0 || st.st_nlink > 1)) {
        platform::dataroot::refuse(source);
        return 1;
    }
    from.close();
    return platform::dataroot::copyFile(source, target) ? 0 : 2;
}

void FncUseDataRoot()
{
    const QString root = utility().DataRoot;
    if (!root.isEmpty()) platform::dataroot::setRoot(root);
}

bool FncCopyFolder(const QString& sourceIn, const QString& targetIn)
{
    const QString sourceGiven = platform::paths::withSlash(platform::paths::fromWindows(sourceIn));
    const QString targetGiven = platform::paths::withSlash(platform::paths::fromWindows(targetIn));
    if (refused(sourceGiven) || refused(targetGiven)) return false;
    FncUseDataRoot();
    const QString source = platform::paths::resolve(sourceGiven);
    if (platform::dataroot::kindOf(source) != platform::dataroot::Kind::Folder) {
        if (platform::dataroot::kindOf(source) == platform::dataroot::Kind::Other)
            platform::dataroot::refuse(source);
        return false;
    }
    if (!platform::dataroot::makeFolder(targetGiven)) return false;
    const QString target = platform::paths::resolve(targetGiven);
    if (source == target || target.startsWith(source)) return false;

    // A source that holds anything but plain files and real folders is not mirrored at all:
    // the earlier mirror stays as it was.
    bool foreign = false;
    const QHash<QString, Entry> from = walk(source, &foreign);
    if (foreign) return false;
    const QHash<QString, Entry> to = walk(target);

    // 1. Folders, then every changed file under its temporary name.
    QStringList parts;
    auto undo = [&parts] {
        for (const QString& p : parts) platform::dataroot::removeFile(p);
        return false;
    };
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        if (!it->dir) continue;
        const auto there = to.constFind(it.key());
        if (there != to.cend() && there->dir) continue;
        if (there == to.cend() && !platform::dataroot::makeFolder(target + it.key())) return undo();
    }
    QStringList changed;
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        if (it->dir) continue;
        const auto there = to.constFind(it.key());
        if (there != to.cend() && !there->dir && there->size == it->size &&
            there->mtime == it->mtime)
            continue;
        const QString part = partName(target + it.key());
        platform::dataroot::removeFile(part);
        if (FncFileCopy(source + it.key(), part) != 0) {
            platform::dataroot::removeFile(part);
            qCWarning(lcFileControl) << "cannot copy" << it.key();
            return undo();
        }
        parts << part;
        QFile copy;
        if (!platform::dataroot::openFile(copy, part, QIODevice::ReadWrite) ||
            !copy.setFileTime(QDateTime::fromMSecsSinceEpoch(it->mtime),
                              QFileDevice::FileModificationTime))
            return undo();
        changed << it.key();
    }
    // 2. Every copy is whole: into place.
    for (const QString& rel : changed) {
        const QString final = target + rel;
        if (platform::dataroot::kindOf(final) == platform::dataroot::Kind::Folder) {
            DeleteOptions clear;
            clear.removeFolder = clear.removeSubFolders = true;
            if (!FncDeleteFolder(final + u'/', clear)) return undo();
        }
        // A link or anything else by the final name is kept (told) and the mirror fails.
        if (!platform::dataroot::rename(partName(final), final)) return undo();
        parts.removeOne(partName(final));
    }
    // 3. What the source does not have goes, deepest first.
    QStringList extra;
    for (auto it = to.cbegin(); it != to.cend(); ++it) {
        if (!from.contains(it.key())) extra << it.key();
    }
    std::sort(extra.begin(), extra.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    DeleteOptions keep;
    keep.removeFolder = keep.removeSubFolders = true;
    keep.keepZip = keep.keepLzh = keep.keepCsv = true;
    for (const QString& rel : extra) {
        const QString path = target + rel;
        if (rel.endsWith(u'/')) {
            if (!FncDeleteFolder(path, keep)) return false;
        } else if (platform::dataroot::kindOf(path) == platform::dataroot::Kind::File) {
            // A file of a folder that the source lacks goes with that folder's rules.
            const QString parent =
                rel.contains(u'/') ? rel.left(rel.lastIndexOf(u'/') + 1) : QString();
            if (!parent.isEmpty() && !from.contains(parent) && FncKeptByFlags(rel, keep)) continue;
            if (!platform::dataroot::removeFile(path)) return false;
        }
    }
    return true;
}

}  // namespace suiteutil::basFileControl
