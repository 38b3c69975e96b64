/*
 * Finds folders of earlier installations, tells their version and works out where each
 * application's old data lie. FncSearch probes the places FncSearchRoots returns, while
 * FncRecognize judges a single folder by its program files or its name. SubSetOldPaths then turns
 * version and folder into paths in the shared utility() state; the other functions change no state
 * and just return what they find. The version travels as text in Found and FncVersionName, but as
 * a number in FncRecognize and SubSetOldPaths.
 */
#include "suiteutil/data/OldInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::OldInstallation {
namespace {

// A plain file of the folder, looked at without following a link: a link, FIFO or device by
// a program's name tells nothing of the installation.
bool hasFile(const QString& folder, const QString& name)
{
    return platform::dataroot::kindOf(platform::paths::resolve(folder + name)) ==
           platform::dataroot::Kind::File;
}

}  // namespace

QStringList FncSearchRoots()
{
    QStringList roots{platform::paths::withSlash(QDir::homePath())};
    QStringList mounts;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady()) continue;
        const QByteArray type = s.fileSystemType();
        // Disks only: no kernel or memory file systems.
        if (type == "proc" || type == "sysfs" || type == "tmpfs" || type == "devtmpfs" ||
            type == "overlay" || type == "squashfs" || type.startsWith("cgroup"))
            continue;
        const QString root = platform::paths::withSlash(s.rootPath());
        // The system root is no separate disk to search; the home folder below it is already in
        // the list.
        if (root == QStringLiteral("/")) continue;
        // A volume can be mounted twice, or be the home folder itself; listed again, it would make
        // FncSearch return the same installation twice.
        if (!roots.contains(root) && !mounts.contains(root)) mounts << root;
    }
    // Sorting just the mounts keeps the home folder in first place.
    mounts.sort();
    return roots + mounts;
}

QList<Found> FncSearch(const QStringList& roots)
{
    QList<Found> out;
    const std::pair<const char*, const char*> names[] = {
        {"orbdata5", "5"}, {"orbdata", "4"}, {"orbwide3", "3"}, {"orbwide", "2"}};
    // Names form the outer loop so that version outranks place: "orbdata5" on the last disk comes
    // before "orbdata" in the home folder.
    for (const auto& [name, version] : names) {
        for (const QString& root : roots) {
            const QString folder =
                platform::paths::withSlash(root) + QString::fromLatin1(name) + u'/';
            if (platform::paths::folderExists(folder))
                out.append({platform::paths::resolve(folder), QString::fromLatin1(version)});
        }
    }
    return out;
}

int FncRecognize(const QString& folderIn)
{
    const QString folder = platform::paths::withSlash(platform::paths::fromWindows(folderIn));
    if (folder.isEmpty() || !platform::paths::folderExists(folder)) return 0;
    int version = 0;
    if (hasFile(folder, QStringLiteral("Orbwide.exe"))) version = 1;
    if (hasFile(folder, QStringLiteral("Orb32.exe"))) version = 2;
    if (hasFile(folder, QStringLiteral("Orbwide3.exe"))) version = 3;
    if (version) return version;
    // The name counts only when no program file was found. The slash before it demands the whole
    // last folder name, so "/MYORBDATA/" gives 0, and the closing slash keeps "/ORBDATA5/" from
    // matching version 4.
    const QString upper = folder.toUpper();
    if (upper.endsWith(QStringLiteral("/ORBDATA/"))) return 4;
    if (upper.endsWith(QStringLiteral("/ORBDATA5/"))) return 5;
    return 0;
}

void SubSetOldPaths(int version, const QString& folderIn)
{
    UtilityState& s = utility();
    // Clearing all five first matters because versions 1 to 3 set fewer: after a change from 5 to
    // 1, four paths of the earlier choice would otherwise remain.
    s.OldOrbPath.clear();
    s.OldKakeiPath.clear();
    s.OldRyoriPath.clear();
    s.OldLifePath.clear();
    s.OldComPath.clear();
    const QString f = platform::paths::withSlash(platform::paths::fromWindows(folderIn));
    switch (version) {
        case 1:
            s.OldOrbPath = f;
            break;
        case 2:
            s.OldOrbPath = f;
            s.OldKakeiPath = f;
            break;
        case 3:
            s.OldOrbPath = f + QStringLiteral("orb/");
            s.OldKakeiPath = f;
            s.OldRyoriPath = f + QStringLiteral("ryori/");
            s.OldLifePath = f + QStringLiteral("life/");
            break;
        case 4:
        case 5:
            s.OldOrbPath = f + QStringLiteral("orb/");
            // Version 3 keeps the ledger in the chosen folder itself; from version 4 it has its
            // own subfolder.
            s.OldKakeiPath = f + QStringLiteral("kakeibo/");
            s.OldRyoriPath = f + QStringLiteral("ryori/");
            s.OldLifePath = f + QStringLiteral("life/");
            s.OldComPath = f + QStringLiteral("com/");
            break;
        default:
            break;
    }
}

// Versions 1 and 2 share one name; an unknown text gives an empty one.
QString FncVersionName(const QString& version)
{
    if (version == QStringLiteral("1") || version == QStringLiteral("2"))
        return QStringLiteral("Lumora１ または２");
    if (version == QStringLiteral("3")) return QStringLiteral("Lumora３");
    if (version == QStringLiteral("4")) return QStringLiteral("Lumora４");
    if (version == QStringLiteral("5")) return QStringLiteral("Lumora５ またはHearthly");
    return {};
}

}  // namespace suiteutil::OldInstallation
