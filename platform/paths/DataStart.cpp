#include "platform/paths/DataStart.h"

#include <QDebug>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace platform::paths {

namespace {

// The data root this account's programs have tightened, in the account's own store: each
// account changes the rights of its own files, so each tightens once.
const QString kTightened = QStringLiteral("DataRightsTightened");

}  // namespace

void startDataRights()
{
    using namespace platform::registry;
    QString root;
    getString(Root::LocalMachine, kSuiteKey, QStringLiteral("DataPath"), root);
    root = withSlash(fromWindows(root));
    if (root.isEmpty() || !root.startsWith(u'/') || !folderExists(root)) {
        useDataUmask(QString());
        return;
    }
    useDataUmask(root);
    // Everything below the root is reached through the layer from here on: the root is
    // resolved once, and no link below it is followed.
    platform::dataroot::setRoot(root);
    QString done;
    getString(Root::CurrentUser, kSuiteKey, kTightened, done);
    if (done == root) return;
    const int changed = tightenTree(root);
    if (changed < 0) return;
    if (changed > 0)
        qInfo().noquote() << "data root" << root << ": the rights of" << changed
                          << "entries were tightened";
    setString(Root::CurrentUser, kSuiteKey, kTightened, root);
}

}  // namespace platform::paths
