/*
 * Turns the signals that another object's class declares into calls of one handler, with the
 * arguments packed as variants. The constructor connects each signal to a made-up slot index, and
 * qt_metacall maps that index back to the signal, so m_signals must keep its order once connected.
 */
#include "platform/automation/EventRelay.h"

#include <QMetaType>

namespace platform::automation {

EventRelay::EventRelay(QObject* source, Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler))
{
    const QMetaObject* meta = source->metaObject();
    const int first = QObject::staticMetaObject.methodCount();
    // Our own meta-object is QObject's (no Q_OBJECT here), so the method indexes after it
    // are free: slot k of this relay stands for m_signals[k].
    for (int i = first; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || method.access() == QMetaMethod::Private)
            continue;
        const int slot = QObject::staticMetaObject.methodCount() + int(m_signals.size());
        m_signals.append(method);
        QMetaObject::connect(source, i, this, slot, Qt::DirectConnection);
    }
}

int EventRelay::qt_metacall(QMetaObject::Call call, int id, void** argv)
{
    // QObject takes off its own method count here, which leaves id as an index into m_signals.
    id = QObject::qt_metacall(call, id, argv);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod) return id;
    if (id < m_signals.size()) {
        const QMetaMethod& signal = m_signals.at(id);
        QVariantList args;
        args.reserve(signal.parameterCount());
        // argv[0] is the place for a return value, so parameter 0 is read from argv[1].
        for (int i = 0; i < signal.parameterCount(); ++i)
            args.append(QVariant(signal.parameterMetaType(i), argv[i + 1]));
        if (m_handler) m_handler(signal, args);
    }
    return id - int(m_signals.size());
}

}  // namespace platform::automation
