#include "platform/registry/Registry.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/ini/Profile.h"

namespace platform::registry {

QString configFolder()
{
    QString folder = qEnvironmentVariable("LUMORA6_CONFIG_DIR");
    if (folder.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
        folder = base + QStringLiteral("/lumora6");
    }
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

QString storeFile(Root root)
{
    return configFolder() + QStringLiteral("registry/") +
           (root == Root::LocalMachine ? QStringLiteral("HKLM.ini") : QStringLiteral("HKCU.ini"));
}

namespace {
// Key paths and value names that the store's line format cannot hold (a key path with "]" or
// a line break, a value name with "=", a line break, or a leading "[" or ";") are refused.
bool validNames(const QString& subKey, const QString& valueName)
{
    return platform::ini::validSection(subKey) && platform::ini::validKey(valueName);
}
}  // namespace

bool getString(Root root, const QString& subKey, const QString& valueName, QString& data)
{
    if (!validNames(subKey, valueName)) return false;
    const QString file = storeFile(root);
    // Opening a key creates it, as the create-or-open call does.
    platform::ini::ensureSection(file, subKey);
    const QStringList keys = platform::ini::keyNames(file, subKey);
    for (const QString& k : keys) {
        if (k.compare(valueName, Qt::CaseInsensitive) == 0) {
            data = platform::ini::getString(file, subKey, valueName, QString(), 1 << 20);
            return true;
        }
    }
    data.clear();
    return false;
}

bool setString(Root root, const QString& subKey, const QString& valueName, const QString& value)
{
    if (!validNames(subKey, valueName) || !platform::ini::validValue(value)) return false;
    // Quoted so that leading and trailing blanks survive the profile reader.
    return platform::ini::writeString(storeFile(root), subKey, valueName, u'"' + value + u'"');
}

bool getDword(Root root, const QString& subKey, const QString& valueName, uint32_t& data)
{
    QString text;
    if (!getString(root, subKey, valueName, text)) return false;
    bool ok = false;
    const qulonglong v = text.trimmed().toULongLong(&ok, 0);
    if (!ok || v > 0xFFFFFFFFULL) return false;
    data = uint32_t(v);
    return true;
}

bool setDword(Root root, const QString& subKey, const QString& valueName, uint32_t value)
{
    return setString(root, subKey, valueName, QString::number(value));
}

bool deleteValue(Root root, const QString& subKey, const QString& valueName)
{
    return platform::ini::deleteKey(storeFile(root), subKey, valueName);
}

bool keyExists(Root root, const QString& subKey)
{
    return platform::ini::sectionExists(storeFile(root), subKey);
}

}  // namespace platform::registry
