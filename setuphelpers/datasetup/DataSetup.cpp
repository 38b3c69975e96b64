#include "setuphelpers/datasetup/DataSetup.h"

#include <dirent.h>
#include <unistd.h>

#include <QFileInfo>
#include <vector>

#include "platform/dataroot/DataRoot.h"
#include "platform/registry/Registry.h"

namespace setuphelpers::DataSetup {

namespace dataroot = platform::dataroot;

namespace {

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The name of folder's entry that is name without regard to letter case; name when there is
// none, so that a new entry gets the install's spelling.
QString entryName(const QString& folder, const QString& name)
{
    for (const dataroot::Item& item : dataroot::list(folder))
        if (item.name.compare(name, Qt::CaseInsensitive) == 0) return item.name;
    return name;
}

QString child(const QString& folder, const QString& name)
{
    return joined(folder, entryName(folder, name));
}

bool failed(QString* why, const QString& text)
{
    if (why) *why = text;
    return false;
}

// Copies source to target unless something stands at target already: a file the family has is
// kept; a link, FIFO, socket or device there, or on the way to it, is kept too, and told (the
// notice of the layer names it).
bool copyNew(const QString& source, const QString& target, QString* why)
{
    const dataroot::Kind kind = dataroot::kindOf(target);
    if (kind == dataroot::Kind::Other || kind == dataroot::Kind::Folder) dataroot::refuse(target);
    if (kind != dataroot::Kind::Missing) return true;
    if (dataroot::copyFile(source, target)) return true;
    return failed(why, QStringLiteral("cannot copy %1 to %2").arg(source, target));
}

// Makes folder unless it stands already; something else at its name (or on the way) is kept and
// told, and nothing is laid out below it: false then, with no reason given.
bool folderFor(const QString& folder, QString* why)
{
    const dataroot::Kind kind = dataroot::kindOf(folder);
    if (kind == dataroot::Kind::Folder) return true;
    if (kind != dataroot::Kind::Missing) {
        dataroot::refuse(folder);
        return false;
    }
    if (dataroot::makeFolder(folder)) return true;
    failed(why, QStringLiteral("cannot make ") + folder);
    return false;
}

// Copies the install's tree from into the data root's folder to, keeping every file there.
// Hidden names (an editor's or a build's lock files) are no templates.
bool copyMissing(const QString& from, const QString& to, QString* why)
{
    if (!folderFor(to, why)) return why == nullptr || why->isEmpty();
    for (const dataroot::Item& item : dataroot::list(from)) {
        if (item.name.startsWith(u'.')) continue;
        const QString source = joined(from, item.name);
        const QString target = child(to, item.name);
        if (item.kind == dataroot::Kind::Folder) {
            if (!copyMissing(source, target, why)) return false;
        } else if (item.kind == dataroot::Kind::File) {
            if (!copyNew(source, target, why)) return false;
        }
    }
    return true;
}

// Every entry below folder, relative to it, folders before what they hold.
struct Entry
{
    QString rel;
    dataroot::Kind kind;
};
void walk(const QString& folder, const QString& rel, std::vector<Entry>* out)
{
    for (const dataroot::Item& item : dataroot::list(joined(folder, rel))) {
        const QString path = rel.isEmpty() ? item.name : rel + u'/' + item.name;
        out->push_back({path, item.kind});
        if (item.kind == dataroot::Kind::Folder) walk(folder, path, out);
    }
}

// A process of this account that holds a file below folder open, or works in it: "" when none,
// else its name and number.
QString holderOf(const QString& folder)
{
    const QByteArray inside = QFile::encodeName(folder) + '/';
    const QByteArray exact = QFile::encodeName(folder);
    DIR* proc = ::opendir("/proc");
    if (!proc) return {};
    QString holder;
    while (const dirent* e = ::readdir(proc)) {
        const QByteArray pid(e->d_name);
        bool number = false;
        pid.toInt(&number);
        if (!number || pid.toInt() == ::getpid()) continue;
        const QByteArray base = "/proc/" + pid;
        QList<QByteArray> links{base + "/cwd"};
        if (DIR* fds = ::opendir((base + "/fd").constData())) {
            while (const dirent* f = ::readdir(fds))
                if (f->d_name[0] != '.') links << base + "/fd/" + f->d_name;
            ::closedir(fds);
        }
        for (const QByteArray& link : links) {
            char target[4096];
            const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
            if (n <= 0) continue;
            const QByteArray t(target, int(n));
            if (t == exact || t.startsWith(inside)) {
                char program[4096];
                const ssize_t m =
                    ::readlink((base + "/exe").constData(), program, sizeof program - 1);
                const QString name =
                    m > 0 ? QFileInfo(QFile::decodeName(QByteArray(program, int(m)))).fileName()
                          : QStringLiteral("a program");
                holder = QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(pid));
                break;
            }
        }
        if (!holder.isEmpty()) break;
    }
    ::closedir(proc);
    return holder;
}

}  // namespace

bool layOut(const QString& installShare, const QString& rootIn, QString* why)
{
    const QString root = dataroot::setRoot(rootIn);
    if (root.isEmpty()) return failed(why, QStringLiteral("no data root folder at ") + rootIn);
    // What stands where a folder or file of the lay-out belongs is kept and told; only a file
    // system that fails ends the lay-out.
    if (why) why->clear();
    for (const char* sub : {"com", "orb", "kakeibo", "ryori", "life", "backup", "Panel", "Def"}) {
        if (!folderFor(child(root, QString::fromLatin1(sub)), why) && why && !why->isEmpty())
            return false;
    }
    // Template databases and pictures built with the suite ("Def/kakdef/", "Def/Panel/", …),
    // read from the install's own tree, never from what the data root's "Def/" holds.
    const QString templates = joined(installShare, QStringLiteral("Def"));
    if (dataroot::kindOf(templates) != dataroot::Kind::Folder) return true;
    if (!copyMissing(templates, child(root, QStringLiteral("Def")), why)) return false;
    // The recipe book opens its seven databases from its data folder and copies none at start.
    const QString ryori = child(root, QStringLiteral("ryori"));
    const QString ryodef = joined(templates, QStringLiteral("Ryodef"));
    for (const QString& name : dataroot::names(ryodef, dataroot::Kind::File)) {
        if (!name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) continue;
        if (!copyNew(joined(ryodef, name), child(ryori, name), why)) return false;
    }
    // The family registry every program reads.
    const QString family = joined(templates, QStringLiteral("Comdef/Family.mdb"));
    if (dataroot::kindOf(family) == dataroot::Kind::File &&
        !copyNew(family, child(child(root, QStringLiteral("com")), QStringLiteral("Family.mdb")),
                 why))
        return false;
    return true;
}

bool holdsFiles(const QString& folder)
{
    std::vector<Entry> entries;
    walk(folder, QString(), &entries);
    for (const Entry& e : entries)
        if (e.kind != dataroot::Kind::Folder) return true;
    return false;
}

Move moveRoot(const QString& fromIn, const QString& toIn, QString* why)
{
    const QString from = QFileInfo(fromIn).canonicalFilePath();
    if (from.isEmpty() || !QFileInfo(from).isDir()) return Move::Nothing;
    // The old folder is looked at beneath itself, no link followed at any level.
    if (dataroot::setRoot(from).isEmpty()) return Move::Nothing;
    std::vector<Entry> entries;
    walk(from, QString(), &entries);
    bool any = false;
    for (const Entry& e : entries) {
        if (e.kind == dataroot::Kind::Other) {
            failed(why, QStringLiteral("%1 is no plain file or folder (%2)")
                            .arg(joined(from, e.rel), dataroot::whatIs(joined(from, e.rel))));
            return Move::Failed;
        }
        any = any || e.kind == dataroot::Kind::File;
    }
    if (!any) return Move::Nothing;
    const QString to = dataroot::setRoot(toIn);
    if (to.isEmpty()) {
        failed(why, QStringLiteral("no folder at ") + toIn);
        return Move::Failed;
    }
    if (holdsFiles(to)) return Move::Kept;
    const QString holder = holderOf(from);
    if (!holder.isEmpty()) {
        failed(
            why,
            QStringLiteral("%1 still uses it: end the suite's programs and run again").arg(holder));
        return Move::Failed;
    }
    // What the copy made in the new folder goes again when a step fails, so that a second
    // run finds it as empty as this one did.
    QStringList made;
    const auto undo = [&](const QString& text) {
        for (const QString& top : made) {
            const QString path = joined(to, top);
            if (dataroot::kindOf(path) == dataroot::Kind::File)
                dataroot::removeFile(path);
            else
                dataroot::removeTree(path);
        }
        failed(why, text);
        return Move::Failed;
    };
    int files = 0;
    for (const Entry& e : entries) {
        const QString target = joined(to, e.rel);
        if (!e.rel.contains(u'/') && dataroot::kindOf(target) == dataroot::Kind::Missing)
            made << e.rel;
        if (e.kind == dataroot::Kind::Folder) {
            if (!dataroot::makeFolder(target)) return undo(QStringLiteral("cannot make ") + target);
            continue;
        }
        const QString source = joined(from, e.rel);
        const QString before = dataroot::identityOf(source);
        if (before.isEmpty() || !dataroot::copyFile(source, target))
            return undo(QStringLiteral("cannot copy %1 to %2").arg(source, target));
        if (dataroot::identityOf(target) != before)
            return undo(QStringLiteral("the copy %1 differs from %2").arg(target, source));
        ++files;
    }
    // Every file is in its new place and checked: the old folder goes, looked at beneath its
    // own parent.
    dataroot::setRoot(QFileInfo(from).path());
    if (!dataroot::removeTree(from))
        failed(why, QStringLiteral("%1 files copied and checked, but %2 could not be removed "
                                   "wholly")
                        .arg(files)
                        .arg(from));
    else if (why)
        *why = QStringLiteral("%1 files copied and checked, %2 removed").arg(files).arg(from);
    return Move::Moved;
}

bool record(const QString& installShare, const QString& root)
{
    namespace reg = platform::registry;
    const auto slash = [](QString s) { return s.endsWith(u'/') ? s : s + u'/'; };
    return reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("Path"),
                          slash(installShare)) &&
           reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"),
                          slash(root));
}

}  // namespace setuphelpers::DataSetup
