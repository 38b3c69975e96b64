#pragma once

#include <QString>
#include <cstdint>

namespace liveupgrade {

// Registry access of the updater: its own key "SOFTWARE\Orvanta\<RegPath>" under
// HKEY_LOCAL_MACHINE, and any value named by a full path ("HKEY_LOCAL_MACHINE\key\value").
// Results: 0 success; reads give -1 for a missing key or value; other failures a non-zero code.
class CUpdaterRegistry
{
public:
    enum { NotFound = 2, BadRoot = 6, WriteFailed = 5 };

    // The sub-key comes from the configuration as loaded now ("OnLineUpdater" without one).
    explicit CUpdaterRegistry(const QString& regPath = QString());

    int GetString(const QString& name, QString& value) const;
    int GetDword(const QString& name, uint32_t& value) const;
    int SetString(const QString& name, const QString& value) const;
    int SetDword(const QString& name, uint32_t value) const;

    int GetStringAt(const QString& fullPath, QString& value) const;
    int GetDwordAt(const QString& fullPath, uint32_t& value) const;
    int SetStringAt(const QString& fullPath, const QString& value) const;
    int SetDwordAt(const QString& fullPath, uint32_t value) const;
    int DeleteValueAt(const QString& fullPath) const;

    QString SubKey() const { return m_SubKey; }

    // The updater's sub-key text used when no configuration is at hand.
    static void SetDefaultRegPath(const QString& regPath);

private:
    QString m_SubKey;
};

// Splits "ROOT\key\value"; false when the root is none of the four names.
bool splitRegistryPath(const QString& fullPath, QString& root, QString& key, QString& value);
}  // namespace liveupgrade
