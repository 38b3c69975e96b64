#pragma once

#include <QString>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

// The start of a program that reaches the data root without opening the family's cards (the
// address book, the postcard program): the root the install recorded is set on the layer at
// once, so that every name below it is resolved beneath it from the first open on. Header only:
// the registry is the caller's (every program links it for its start).
namespace platform::dataroot {

// Sets the recorded data root (resolved once); "" when the install names none or it is no
// folder, and then nothing is set.
inline QString setRecordedRoot()
{
    QString root;
    platform::registry::getString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("DataPath"), root);
    root = platform::paths::withSlash(platform::paths::fromWindows(root));
    if (!root.startsWith(u'/')) return {};
    return setRoot(root);
}

}  // namespace platform::dataroot
