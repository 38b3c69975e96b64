#pragma once

#include <QString>

extern "C" {
// 1 when this process may write the suite's system-wide settings and its install folder.
__attribute__((visibility("default"))) int CheckPrivilege();
}

namespace setuphelpers {

// Tests by doing: a uniquely named file is created and removed again in each folder; a
// missing settings folder is created for the test and removed again. Nothing stays behind.
int CheckPrivilegeIn(const QString& settingsFolder, const QString& installFolder);

// The suite's system-wide settings folder ($LUMORA6_SYSCONF_DIR, else <sysconfdir>/lumora6)
// and install folder ($LUMORA6_INSTALL_DIR, else the install prefix).
QString SystemSettingsFolder();
QString InstallFolder();

}  // namespace setuphelpers
