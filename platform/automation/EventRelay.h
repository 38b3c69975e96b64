#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QVariantList>
#include <functional>

namespace platform::automation {

// Receives every signal that a public class declares (not QObject's own) and hands the
// signal with its arguments to one handler, synchronously inside the emit. This lets the
// server forward any class's events without knowing the class.
class EventRelay : public QObject
{
public:
    using Handler = std::function<void(const QMetaMethod& signal, const QVariantList& args)>;

    EventRelay(QObject* source, Handler handler, QObject* parent = nullptr);

    // The signals being relayed, in declaration order.
    const QList<QMetaMethod>& relayedSignals() const { return m_signals; }

    int qt_metacall(QMetaObject::Call call, int id, void** argv) override;

private:
    Handler m_handler;
    QList<QMetaMethod> m_signals;
};

}  // namespace platform::automation
