#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

// The address book's one-way calls to the postcard program: a command code, its argument and,
// for the codes that announce a record, the record's bytes. Nothing waits for the postcard
// program; when it does not run, nothing is sent.
namespace common::postcardlink {

// The postcard program's side of the link on the session bus.
QString postcardBusName();
QString postcardObjectPath();
QString postcardInterface();
// The address book's side (its class QLN6ADDRS on the bus name of the address book).
QString addressbookClassName();

class PostcardNotifier
{
public:
    explicit PostcardNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus());
    // True when the postcard program holds its bus name.
    bool postcardRunning() const;
    // Sends (code, lParam, record) without waiting; false when the postcard program does not
    // run or the message could not be queued.
    bool post(int code, int lParam = 0, const QByteArray& record = QByteArray()) const;
    // For tests: another bus name for the postcard side.
    void setTarget(const QString& busName) { m_target = busName; }

private:
    QDBusConnection m_bus;
    QString m_target;
};

}  // namespace common::postcardlink
