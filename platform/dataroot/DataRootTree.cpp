/*
 * Lists one folder by name patterns or walks a whole tree into a flat list. Both entry points
 * first settle the spelling of the starting folder and read it through list(). The walk recurses
 * with a fixed top and a growing relative path, so its results stay relative to that top.
 */
#include "platform/dataroot/DataRootTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRegularExpression>

#include "platform/paths/Paths.h"

namespace platform::dataroot {

namespace {

// A folder outside the root as the family named it; one below it as spelled.
QString folderToList(const QString& folder)
{
    const QString given = platform::paths::withSlash(folder);
    if (isBelowRoot(given)) return given;
    // canonicalFilePath() is empty for a path that does not exist; the given spelling is then
    // kept.
    const QString real = QFileInfo(given).canonicalFilePath();
    return real.isEmpty() ? given : platform::paths::withSlash(real);
}

void walkInto(const QString& top, const QString& rel, std::vector<TreeEntry>& out)
{
    for (const Item& item : list(top + rel)) {
        TreeEntry e;
        e.kind = item.kind;
        e.path = rel + item.name;
        if (item.kind == Kind::Folder) {
            e.path += u'/';
            out.push_back(e);
            // The folder is already in out here, so a parent precedes its contents.
            walkInto(top, e.path, out);
            continue;
        }
        if (item.kind == Kind::File) {
            // Size, time and links all come from one descriptor, so they describe the same file
            // even if the name is replaced meanwhile.
            const int fd = openFile(top + e.path, O_RDONLY);
            struct stat st
            {
            };
            if (fd < 0 || ::fstat(fd, &st) != 0) {
                if (fd >= 0) ::close(fd);
                // Gone or replaced meanwhile: whatever stands there now is none of ours.
                e.kind = kindOf(top + e.path) == Kind::Missing ? Kind::Missing : Kind::Other;
                if (e.kind == Kind::Missing) continue;
            } else {
                ::close(fd);
                e.size = st.st_size;
                // Whole milliseconds, the rest cut off: 12 s and 345678901 ns give 12345.
                e.mtime = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
                e.links = qint64(st.st_nlink);
            }
        }
        out.push_back(e);
    }
}

}  // namespace

QStringList namesMatching(const QString& folder, const QStringList& patterns, Kind kind)
{
    std::vector<QRegularExpression> res;
    for (const QString& p : patterns)
        res.emplace_back(QRegularExpression::wildcardToRegularExpression(p),
                         QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const Item& item : list(folderToList(folder))) {
        if (item.kind != kind) continue;
        // Without patterns this starts true and the loop has nothing to test.
        bool match = res.empty();
        for (const QRegularExpression& re : res) match = match || re.match(item.name).hasMatch();
        if (match) out << item.name;
    }
    return out;
}

std::vector<TreeEntry> walkTree(const QString& folder)
{
    std::vector<TreeEntry> out;
    const QString top = folderToList(folder);
    if (kindOf(top) != Kind::Folder) {
        if (kindOf(top) == Kind::Other) refuse(top);
        return out;
    }
    walkInto(top, QString(), out);
    return out;
}

}  // namespace platform::dataroot
