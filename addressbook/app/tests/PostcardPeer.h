/*
 * Takes the postcard program's bus name and object path for as long as the object lives, and keeps
 * the calls in order of arrival. They are delivered through the Qt event loop, so a test has to
 * let events run before it reads them.
 */
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <vector>

#include "common/postcardlink/PostcardNotifier.h"

namespace addressbook::test {

// Stands in for the postcard program on the test's bus: records every code it is sent.
class PostcardPeer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "jp.orvanta.Lumora6.quillanev6f")

public:
    struct Call
    {
        int code;
        int lParam;
        QByteArray record;
    };
    explicit PostcardPeer(QDBusConnection bus) : m_bus(std::move(bus))
    {
        // The object goes up before the name, so whoever sees the name finds the object.
        m_bus.registerObject(common::postcardlink::postcardObjectPath(), this,
                             QDBusConnection::ExportAllSlots);
        m_bus.registerService(common::postcardlink::postcardBusName());
    }
    ~PostcardPeer() override
    {
        m_bus.unregisterService(common::postcardlink::postcardBusName());
        m_bus.unregisterObject(common::postcardlink::postcardObjectPath());
    }
    std::vector<Call> calls;

public Q_SLOTS:
    void QlnCommand(int code, int lParam, const QByteArray& record)
    {
        calls.push_back({code, lParam, record});
    }

private:
    QDBusConnection m_bus;
};

}  // namespace addressbook::test
