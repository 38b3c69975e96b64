#pragma once

#include <QString>
#include <QStringList>

namespace liveupgrade {

// Dial-up access. This system has no dial-up phonebook: the connection is whatever the
// desktop's network manager provides, so the dialer reports itself not loaded and every
// operation returns 0 without doing anything, as it does where no remote access is installed.
class CRasDialer
{
public:
    bool IsLoaded() const { return false; }
    int ListEntries(QStringList& entries) const
    {
        (void)entries;
        return 0;
    }
    bool IsConnected(const QString& entry) const
    {
        (void)entry;
        return false;
    }
    int Dial(const QString& entry)
    {
        m_LastEntry = entry;
        return 0;
    }
    int HangUp(const QString& entry)
    {
        (void)entry;
        return 0;
    }
    int HangUpAll() { return 0; }
    int HangUpOwn() { return 0; }

private:
    QString m_LastEntry;
};

}  // namespace liveupgrade
