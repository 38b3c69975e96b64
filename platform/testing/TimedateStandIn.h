#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QtDBus/QDBusAbstractAdaptor>

// A stand-in for the system's time service on a test's private session bus. It answers on its
// own thread and connection, so code under test may call it with blocking calls from the main
// thread. It records the times it was asked to set instead of setting the clock.
namespace platform::testing {

class TimedateStandInObject : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")
    Q_PROPERTY(bool NTP READ ntp)
    Q_PROPERTY(bool CanNTP READ canNtp)

public:
    bool ntp() const
    {
        slow();
        QMutexLocker lock(&mutex);
        return synchronising;
    }
    bool canNtp() const { return true; }

public Q_SLOTS:
    void SetTime(qlonglong usecUtc, bool relative, bool interactive)
    {
        slow();
        QMutexLocker lock(&mutex);
        // The clock the service would set, read as it acts on the call.
        const qlonglong now = QDateTime::currentMSecsSinceEpoch() * 1000;
        times.append(relative ? now + usecUtc : usecUtc);
        requested.append(usecUtc);
        relatives.append(relative);
        interactives.append(interactive);
    }

public:
    // A slow service: each answer after this many milliseconds.
    void slow() const
    {
        int ms = 0;
        {
            QMutexLocker lock(&mutex);
            ms = delayMs;
        }
        if (ms > 0) QThread::msleep(ulong(ms));
    }

    mutable QMutex mutex;
    int delayMs = 0;
    bool synchronising = false;
    QList<qlonglong> times;
    QList<qlonglong> requested;
    QList<bool> relatives;
    QList<bool> interactives;
};

class TimedateStandIn
{
public:
    TimedateStandIn()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("timedate-stand-in")))
    {
        m_thread.start();
        m_object.moveToThread(&m_thread);
        m_bus.registerObject(
            QStringLiteral("/org/freedesktop/timedate1"), &m_object,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
        m_registered = m_bus.registerService(QStringLiteral("org.freedesktop.timedate1"));
    }
    ~TimedateStandIn()
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.timedate1"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/timedate1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("timedate-stand-in"));
        m_thread.quit();
        m_thread.wait();
    }
    bool registered() const { return m_registered; }
    void setSynchronising(bool on)
    {
        QMutexLocker lock(&m_object.mutex);
        m_object.synchronising = on;
    }
    // Every answer of the service comes this many milliseconds late.
    void setDelay(int ms)
    {
        QMutexLocker lock(&m_object.mutex);
        m_object.delayMs = ms;
    }
    // The time each call set the clock to (a step resolved against the clock as the service
    // acted on it).
    QList<qlonglong> times() const
    {
        QMutexLocker lock(&m_object.mutex);
        return m_object.times;
    }
    // The values the calls handed over (a step when relative) and whether each was relative.
    QList<qlonglong> requested() const
    {
        QMutexLocker lock(&m_object.mutex);
        return m_object.requested;
    }
    QList<bool> relatives() const
    {
        QMutexLocker lock(&m_object.mutex);
        return m_object.relatives;
    }
    QList<bool> interactives() const
    {
        QMutexLocker lock(&m_object.mutex);
        return m_object.interactives;
    }

private:
    QDBusConnection m_bus;
    QThread m_thread;
    TimedateStandInObject m_object;
    bool m_registered = false;
};

}  // namespace platform::testing
