/*
 * Normalises paths, finds them on disk whatever their letter case, and answers questions about
 * them. Most functions first turn "\" into "/", then walk the path level by level, with
 * matchEntry() supplying the spelling found on disk. isInside() goes further and follows links
 * before it compares. Nothing is cached here: each answer is the state of the disk at the time of
 * the call, and another process may change it afterwards.
 */
#include "platform/paths/Paths.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::paths {

QString fromWindows(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

QString withSlash(const QString& folder)
{
    if (folder.isEmpty()) return folder;
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QStringLiteral("//"))) f.chop(1);
    if (!f.endsWith(u'/')) f += u'/';
    return f;
}

namespace {

// The entry of dir whose name equals name ignoring case (an exact match wins); empty if none.
QString matchEntry(const QString& dir, const QString& name)
{
    // dir must be empty or end with "/", since the name is simply appended. An empty dir means the
    // current folder, which is why it is listed as ".".
    const QString exact = dir + name;
    if (QFileInfo::exists(exact)) return name;
    const QStringList entries =
        QDir(dir.isEmpty() ? QStringLiteral(".") : dir)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    }
    return QString();
}

}  // namespace

QString resolve(const QString& input)
{
    const QString path = fromWindows(input);
    // A path that exists as spelled is returned at once, without listing a folder.
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const bool trailing = path.endsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::KeepEmptyParts);
    QString built;
    int i = 0;
    if (path.startsWith(u'/')) {
        built = QStringLiteral("/");
        // Splitting "/a/b" gives an empty first part; it is skipped because the root is already in
        // built.
        i = 1;
    }
    // Once a level is missing, the rest is taken as given, with no more lookups. With Def/KakDef/
    // on disk and no x.txt in it, "def/kakdef/x.txt" becomes "Def/KakDef/x.txt".
    bool matching = true;
    for (; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        QString name = part;
        if (matching && part != u"." && part != u"..") {
            const QString found = matchEntry(built, part);
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        built += name;
        if (i + 1 < parts.size()) built += u'/';
    }
    if (trailing && !built.endsWith(u'/')) built += u'/';
    return built;
}

bool fileExists(const QString& path)
{
    const QFileInfo info(resolve(path));
    return info.exists() && info.isFile();
}

bool folderExists(const QString& path)
{
    const QFileInfo info(resolve(path));
    return info.exists() && info.isDir();
}

bool makePath(const QString& folder)
{
    const QString path = withSlash(fromWindows(folder));
    if (path.isEmpty()) return false;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString built = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        QString name = part;
        if (part != u"." && part != u"..") {
            const QString found = matchEntry(built, part);
            if (!found.isEmpty()) name = found;
        }
        built += name;
        // QFileInfo may keep what it read here, so the check after a failed mkdir builds a new
        // one. Levels made before a failure stay on disk.
        const QFileInfo info(built);
        if (!info.exists()) {
            // Another process may make the same level between the look and the making; a level
            // that is there as a folder is what was asked for.
            if (!QDir().mkdir(built) && !QFileInfo(built).isDir()) return false;
        } else if (!info.isDir()) {
            return false;
        }
        built += u'/';
    }
    return true;
}

namespace {

// The canonical form of a path whose tail may not exist yet: the deepest existing ancestor is
// canonicalised (following links), the rest appended as given.
QString canonicalish(const QString& path)
{
    QString head = QDir::cleanPath(path);
    QString tail;
    while (!head.isEmpty() && !QFileInfo::exists(head)) {
        const int slash = head.lastIndexOf(u'/');
        if (slash <= 0) {
            // Each missing level is put in front of the tail. If /link leads to /data and holds no
            // "new", "/link/new/x" ends with head "/link" and tail "new/x", giving "/data/new/x".
            tail = head.mid(slash + 1) + (tail.isEmpty() ? QString() : u'/' + tail);
            head = slash == 0 ? QStringLiteral("/") : QString();
            break;
        }
        tail = head.mid(slash + 1) + (tail.isEmpty() ? QString() : u'/' + tail);
        head = head.left(slash);
    }
    QString canon = head.isEmpty() ? QString() : QFileInfo(head).canonicalFilePath();
    // canonicalFilePath() is empty when head is gone by now; head is then used as it stands.
    if (canon.isEmpty()) canon = head;
    if (tail.isEmpty()) return canon;
    return canon.endsWith(u'/') ? canon + tail : canon + u'/' + tail;
}

}  // namespace

bool isInside(const QString& input, const QString& rootInput)
{
    // Converted before the levels are checked, so a ".." written between backslashes is seen too.
    const QString path = fromWindows(input);
    const QString root = fromWindows(rootInput);
    if (!path.startsWith(u'/') || !root.startsWith(u'/')) return false;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        // Must come before canonicalish(), whose cleanPath() would fold ".." away and leave
        // nothing to refuse.
        if (p == u"." || p == u"..") return false;
    }
    const QString p = canonicalish(resolve(path));
    QString r = canonicalish(resolve(root));
    // The closing "/" keeps /data2/x from counting as inside /data. The root itself does count,
    // through the second comparison below.
    if (!r.endsWith(u'/')) r += u'/';
    return p.startsWith(r) || withSlash(p) == r;
}

QString notPlainFileRefusal(const QString& path)
{
    struct stat st
    {
    };
    // stat() looks at the entry without opening it, so a FIFO does not make it wait. Its failure
    // for whatever reason gives "", so an empty answer does not prove that the file is there.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
        S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("%1 はファイルではないため、開けません。").arg(path);
}

QString installTemplates()
{
    // The order is the preference: the environment is used only when the folder beside the program
    // has no "Def/". applicationDirPath() needs an application object, so without one the first
    // base is empty and skipped.
    const QStringList bases = {
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lumora6")
            : QString(),
        qEnvironmentVariable("LUMORA6_INSTALL_DIR")};
    for (const QString& base : bases) {
        if (base.isEmpty()) continue;
        const QString def = resolve(withSlash(QDir::cleanPath(base)) + QStringLiteral("Def/"));
        if (QFileInfo(def).isDir()) return withSlash(QDir::cleanPath(def));
    }
    return {};
}

}  // namespace platform::paths
