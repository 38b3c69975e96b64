/*
 * Marks the first setup as successful in bootlog.ini under the registry's DataPath, and exits with
 * 0 only if that write succeeds.
 */
#include <QCoreApplication>

#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString data;
    platform::registry::getString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("DataPath"), data);
    data = platform::paths::withSlash(platform::paths::fromWindows(data));
    // An empty or relative path ends here with 1, before a file name is built from it.
    if (data.isEmpty() || !data.startsWith(u'/')) return 1;
    return platform::ini::writeString(data + QStringLiteral("bootlog.ini"),
                                      QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                      QStringLiteral("success"))
               ? 0
               : 1;
}
