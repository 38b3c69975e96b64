/*
 * Answers 1 or 0 to whether this process can write both folders. The exported C function takes
 * each folder from the environment or the build's default, and the check tries settings first,
 * leaving the install folder untouched if that fails.
 */
#include "setuphelpers/privcheck/PrivilegeCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifndef SUITE_SYSCONFDIR
#define SUITE_SYSCONFDIR "/etc"
#endif
#ifndef SUITE_PREFIX
#define SUITE_PREFIX "/usr/local"
#endif

namespace setuphelpers {

QString SystemSettingsFolder()
{
    const QString env = qEnvironmentVariable("LUMORA6_SYSCONF_DIR");
    // A variable set to an empty string counts as unset.
    return env.isEmpty() ? QStringLiteral(SUITE_SYSCONFDIR "/lumora6") : env;
}

QString InstallFolder()
{
    const QString env = qEnvironmentVariable("LUMORA6_INSTALL_DIR");
    return env.isEmpty() ? QStringLiteral(SUITE_PREFIX) : env;
}

namespace {
bool canCreateFileIn(const QString& folder)
{
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("y)(XXXXXX")));
    file.setAutoRemove(true);
    return file.open();
}

bool writable(const QString& folder, bool createMissing)
{
    if (QFileInfo(folder).isDir()) return canCreateFileIn(folder);
    if (!createMissing) return false;
    // The folder is made for the test and removed again with every level it added.
    QStringList added;
    QString level = QDir::cleanPath(folder);
    // Climbs to the nearest existing level, listing the outermost missing one first: with only
    // "/a" present, "/a/b/c" gives "/a/b", "/a/b/c", the order mkdir needs.
    while (!QFileInfo::exists(level)) {
        added.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level) break;
        level = parent;
    }
    bool ok = true;
    for (const QString& f : added) ok = ok && QDir().mkdir(f);
    ok = ok && canCreateFileIn(folder);
    // Deepest first, since rmdir removes only empty folders; for a level that was never made it
    // merely fails.
    for (auto it = added.crbegin(); it != added.crend(); ++it) QDir().rmdir(*it);
    return ok;
}
}  // namespace

int CheckPrivilegeIn(const QString& settingsFolder, const QString& installFolder)
{
    if (!writable(settingsFolder, true)) return 0;
    return writable(installFolder, false) ? 1 : 0;
}

}  // namespace setuphelpers

extern "C" int CheckPrivilege()
{
    return setuphelpers::CheckPrivilegeIn(setuphelpers::SystemSettingsFolder(),
                                          setuphelpers::InstallFolder());
}
