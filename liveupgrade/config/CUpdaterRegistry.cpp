/*
 * Reads and writes updater settings through the platform registry store. The methods for the
 * updater's own key work under the sub-key fixed at construction and go to the local machine root.
 * The "At" methods take one full path, cut it with splitRegistryPath, and map the root name with
 * rootOf before they touch the store. Results are integer codes, and a read changes the caller's
 * variable only on success.
 */
#include "liveupgrade/config/CUpdaterRegistry.h"

#include <QMutex>

#include "platform/registry/Registry.h"

namespace liveupgrade {

namespace reg = platform::registry;

namespace {
// Guards g_defaultRegPath, which SetDefaultRegPath writes and the constructor copies.
QMutex g_defaultLock;
QString g_defaultRegPath = QStringLiteral("OnLineUpdater");

// Leaves `root` unset when it returns false, so callers must test the result before using it.
bool rootOf(const QString& name, reg::Root& root)
{
    if (name == QLatin1String("HKEY_LOCAL_MACHINE")) {
        root = reg::Root::LocalMachine;
        return true;
    }
    if (name == QLatin1String("HKEY_CURRENT_USER")) {
        root = reg::Root::CurrentUser;
        return true;
    }
    // HKEY_CLASSES_ROOT and HKEY_USERS have no store of the suite on this system.
    return false;
}
}  // namespace

// Affects only objects constructed afterwards, since each one keeps the sub-key it built. An empty
// text restores the built-in name.
void CUpdaterRegistry::SetDefaultRegPath(const QString& regPath)
{
    QMutexLocker lock(&g_defaultLock);
    g_defaultRegPath = regPath.isEmpty() ? QStringLiteral("OnLineUpdater") : regPath;
}

CUpdaterRegistry::CUpdaterRegistry(const QString& regPath)
{
    QString path = regPath;
    if (path.isEmpty()) {
        QMutexLocker lock(&g_defaultLock);
        path = g_defaultRegPath;
    }
    m_SubKey = QStringLiteral("SOFTWARE\\Orvanta\\") + path;
}

// Reads into a local first, so a default that the caller put in `value` survives a -1.
int CUpdaterRegistry::GetString(const QString& name, QString& value) const
{
    QString data;
    if (!reg::getString(reg::Root::LocalMachine, m_SubKey, name, data)) return -1;
    value = data;
    return 0;
}

int CUpdaterRegistry::GetDword(const QString& name, uint32_t& value) const
{
    uint32_t data = 0;
    if (!reg::getDword(reg::Root::LocalMachine, m_SubKey, name, data)) return -1;
    value = data;
    return 0;
}

int CUpdaterRegistry::SetString(const QString& name, const QString& value) const
{
    return reg::setString(reg::Root::LocalMachine, m_SubKey, name, value) ? 0 : WriteFailed;
}

int CUpdaterRegistry::SetDword(const QString& name, uint32_t value) const
{
    return reg::setDword(reg::Root::LocalMachine, m_SubKey, name, value) ? 0 : WriteFailed;
}

// Cuts at the first and last backslash: "HKEY_LOCAL_MACHINE\A\B\V" gives key "A\B" and value "V".
// With an unknown root, `root` is cleared and the whole text is divided, so "A\B\V" also gives
// "A\B" and "V", but the result is false. Without a backslash the text is all value and the key is
// empty.
bool splitRegistryPath(const QString& fullPath, QString& root, QString& key, QString& value)
{
    const int first = fullPath.indexOf(QLatin1Char('\\'));
    root = first < 0 ? QString() : fullPath.left(first);
    reg::Root r;
    QString rest;
    // The last two names split correctly but have no store, which is why the "At" methods call
    // rootOf again and return BadRoot for them.
    bool ok = rootOf(root, r) || root == QLatin1String("HKEY_CLASSES_ROOT") ||
              root == QLatin1String("HKEY_USERS");
    if (ok)
        rest = fullPath.mid(first + 1);
    else {
        root.clear();
        rest = fullPath;
    }
    const int last = rest.lastIndexOf(QLatin1Char('\\'));
    value = last < 0 ? rest : rest.mid(last + 1);
    key = last < 0 ? QString() : rest.left(last);
    return ok;
}

int CUpdaterRegistry::GetStringAt(const QString& fullPath, QString& value) const
{
    QString root, key, name;
    reg::Root r;
    if (!splitRegistryPath(fullPath, root, key, name) || !rootOf(root, r)) return BadRoot;
    if (!reg::keyExists(r, key)) return -1;
    QString data;
    if (!reg::getString(r, key, name, data)) return -1;
    value = data;
    return 0;
}

int CUpdaterRegistry::GetDwordAt(const QString& fullPath, uint32_t& value) const
{
    QString root, key, name;
    reg::Root r;
    if (!splitRegistryPath(fullPath, root, key, name) || !rootOf(root, r)) return BadRoot;
    if (!reg::keyExists(r, key)) return -1;
    uint32_t data = 0;
    if (!reg::getDword(r, key, name, data)) return -1;
    value = data;
    return 0;
}

// Unlike the reads, this does not check first that the key exists; a refusal by the store becomes
// WriteFailed.
int CUpdaterRegistry::SetStringAt(const QString& fullPath, const QString& value) const
{
    QString root, key, name;
    reg::Root r;
    if (!splitRegistryPath(fullPath, root, key, name) || !rootOf(root, r)) return BadRoot;
    return reg::setString(r, key, name, value) ? 0 : WriteFailed;
}

int CUpdaterRegistry::SetDwordAt(const QString& fullPath, uint32_t value) const
{
    QString root, key, name;
    reg::Root r;
    if (!splitRegistryPath(fullPath, root, key, name) || !rootOf(root, r)) return BadRoot;
    return reg::setDword(r, key, name, value) ? 0 : WriteFailed;
}

// A missing key and a failed deletion both give NotFound, so callers cannot tell them apart.
int CUpdaterRegistry::DeleteValueAt(const QString& fullPath) const
{
    QString root, key, name;
    reg::Root r;
    if (!splitRegistryPath(fullPath, root, key, name) || !rootOf(root, r)) return BadRoot;
    if (!reg::keyExists(r, key)) return NotFound;
    return reg::deleteValue(r, key, name) ? 0 : NotFound;
}

}  // namespace liveupgrade
