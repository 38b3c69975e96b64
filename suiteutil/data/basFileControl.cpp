#include "suiteutil/data/basFileControl.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>

#include "platform/paths/Paths.h"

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
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        const QString path = info.absoluteFilePath();
        if (info.isDir() && !info.isSymLink()) {
            const QString sub = path + u'/';
            if (containsExclusion(sub, upperEx)) {
                removeFolder = false;
                continue;
            }
            if (!deleteImpl(sub, o, upperEx, o.removeSubFolders, true)) return false;
            if (QFileInfo::exists(sub)) removeFolder = false;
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
        QFile file(path);
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
        if (!file.remove()) {
            qCWarning(lcFileControl) << "cannot delete" << path << file.errorString();
            return false;
        }
    }
    // A folder that still holds something stays; that is not a failure.
    if (removeFolder) QDir().rmdir(folder);
    return true;
}

struct Entry
{
    qint64 size = 0;
    qint64 mtime = 0;
    bool dir = false;
};

// Relative path -> entry, the whole tree (folders end with "/").
QHash<QString, Entry> walk(const QString& root)
{
    QHash<QString, Entry> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString rel = info.absoluteFilePath().mid(root.size());
        if (info.isDir() && !info.isSymLink()) {
            out.insert(rel + u'/', {0, 0, true});
        } else {
            out.insert(rel, {info.size(), info.lastModified().toMSecsSinceEpoch(), false});
        }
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
    const QString resolved = platform::paths::resolve(folder);
    if (!QFileInfo(resolved).isDir()) return true;
    QStringList upper;
    for (const QString& e : o.exclusions) upper << platform::paths::fromWindows(e).toUpper();
    return deleteImpl(resolved, o, upper, o.removeFolder, o.deleteFiles);
}

int32_t FncFileCopy(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) return 1;
    QFile to(target);
    if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 2;
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = from.read(buffer, sizeof buffer);
        if (n < 0) return 1;
        if (n == 0) break;
        if (to.write(buffer, n) != n) return 2;
    }
    if (!to.flush()) return 2;
    return 0;
}

bool FncCopyFolder(const QString& sourceIn, const QString& targetIn)
{
    const QString sourceGiven = platform::paths::withSlash(platform::paths::fromWindows(sourceIn));
    const QString targetGiven = platform::paths::withSlash(platform::paths::fromWindows(targetIn));
    if (refused(sourceGiven) || refused(targetGiven)) return false;
    const QString source = platform::paths::resolve(sourceGiven);
    if (!QFileInfo(source).isDir()) return false;
    if (!platform::paths::makePath(targetGiven)) return false;
    const QString target = platform::paths::resolve(targetGiven);
    if (source == target || target.startsWith(source)) return false;

    const QHash<QString, Entry> from = walk(source);
    const QHash<QString, Entry> to = walk(target);

    // 1. Folders, then every changed file under its temporary name.
    QStringList parts;
    auto undo = [&parts] {
        for (const QString& p : parts) QFile::remove(p);
        return false;
    };
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        if (!it->dir) continue;
        const auto there = to.constFind(it.key());
        if (there != to.cend() && there->dir) continue;
        if (there == to.cend() && !QDir().mkpath(target + it.key())) return undo();
    }
    QStringList changed;
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        if (it->dir) continue;
        const auto there = to.constFind(it.key());
        if (there != to.cend() && !there->dir && there->size == it->size &&
            there->mtime == it->mtime)
            continue;
        const QString part = partName(target + it.key());
        QFile::remove(part);
        if (FncFileCopy(source + it.key(), part) != 0) {
            QFile::remove(part);
            qCWarning(lcFileControl) << "cannot copy" << it.key();
            return undo();
        }
        parts << part;
        QFile copy(part);
        if (!copy.open(QIODevice::ReadWrite) ||
            !copy.setFileTime(QDateTime::fromMSecsSinceEpoch(it->mtime),
                              QFileDevice::FileModificationTime))
            return undo();
        changed << it.key();
    }
    // 2. Every copy is whole: into place.
    for (const QString& rel : changed) {
        const QString final = target + rel;
        const QFileInfo finalInfo(final);
        if (finalInfo.isDir() && !finalInfo.isSymLink()) {
            DeleteOptions clear;
            clear.removeFolder = clear.removeSubFolders = true;
            if (!FncDeleteFolder(final + u'/', clear)) return undo();
        }
        if (std::rename(QFile::encodeName(partName(final)).constData(),
                        QFile::encodeName(final).constData()) != 0)
            return undo();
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
        } else if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
            // A file of a folder that the source lacks goes with that folder's rules.
            const QString parent =
                rel.contains(u'/') ? rel.left(rel.lastIndexOf(u'/') + 1) : QString();
            if (!parent.isEmpty() && !from.contains(parent) && FncKeptByFlags(rel, keep)) continue;
            if (!QFile::remove(path)) return false;
        }
    }
    return true;
}

}  // namespace suiteutil::basFileControl
