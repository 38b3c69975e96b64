/*
 * Copies the connection settings between the object's fields and the registry values below
 * regPath. Load() and Save() use the same five value names, so a change to one needs the same
 * change in the other. Both return true whatever the registry calls report.
 */
#include "liveupgrade/config/CConnectSetting.h"

#include "liveupgrade/config/CUpdaterRegistry.h"

namespace liveupgrade {

bool CConnectSetting::Load(const QString& regPath)
{
    CUpdaterRegistry reg(regPath);
    uint32_t type = 0, useProxy = 0, port = 0;
    reg.GetDword(QStringLiteral("ConnectType"), type);
    reg.GetDword(QStringLiteral("UseProxy"), useProxy);
    reg.GetDword(QStringLiteral("ProxyPort"), port);
    m_ConnectType = static_cast<int>(type);
    m_UseProxy = useProxy == 1;
    m_ProxyPort = static_cast<int>(port);
    QString text;
    // When a text cannot be read the field keeps its earlier value, unlike the numbers, which are
    // assigned in every case.
    if (reg.GetString(QStringLiteral("ProxyAddr"), text) == 0) m_ProxyAddr = text;
    if (reg.GetString(QStringLiteral("RASEntry"), text) == 0) m_RasEntry = text;
    return true;
}

bool CConnectSetting::Save(const QString& regPath) const
{
    CUpdaterRegistry reg(regPath);
    reg.SetDword(QStringLiteral("ConnectType"), static_cast<uint32_t>(m_ConnectType));
    reg.SetDword(QStringLiteral("UseProxy"), m_UseProxy ? 1 : 0);
    reg.SetString(QStringLiteral("ProxyAddr"), m_ProxyAddr);
    reg.SetDword(QStringLiteral("ProxyPort"), static_cast<uint32_t>(m_ProxyPort));
    reg.SetString(QStringLiteral("RASEntry"), m_RasEntry);
    return true;
}

}  // namespace liveupgrade
