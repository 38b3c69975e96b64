/*
 * Holds how the updater connects, as one number for the method plus the details that the dial-up
 * and proxy methods need. The details are kept independently of the method, so switching the
 * method does not lose them.
 */
#pragma once

#include <QString>

namespace liveupgrade {

// The connection settings (method 0 direct, 1 dial-up, 2 proxy).
class CConnectSetting
{
public:
    bool Load(const QString& regPath = QString());
    bool Save(const QString& regPath = QString()) const;

    void SetDirect() { m_ConnectType = 0; }
    void SetDialUp() { m_ConnectType = 1; }
    void SetProxyType() { m_ConnectType = 2; }
    bool IsDirect() const { return m_ConnectType == 0; }
    bool IsDialUp() const { return m_ConnectType == 1; }
    bool IsProxy() const { return m_ConnectType == 2; }
    int ConnectType() const { return m_ConnectType; }
    void SetConnectType(int type) { m_ConnectType = type; }
    // Stores address and port only; SetProxyType() must be called as well to make the proxy the
    // chosen method.
    void SetProxy(const QString& address, int port)
    {
        m_ProxyAddr = address;
        m_ProxyPort = port;
    }
    void GetProxy(QString& address, int& port) const
    {
        address = m_ProxyAddr;
        port = m_ProxyPort;
    }
    QString RasEntry() const { return m_RasEntry; }
    void SetRasEntry(const QString& name) { m_RasEntry = name; }
    bool UseProxy() const { return m_UseProxy; }

private:
    QString m_RasEntry;
    int m_ConnectType = 0;
    // Separate from method 2: IsProxy() does not look at it, and in this class only Load() changes
    // it.
    bool m_UseProxy = false;
    int m_ProxyPort = 0;
    QString m_ProxyAddr;
};

}  // namespace liveupgrade
