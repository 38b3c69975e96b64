#include "common/text/ImeReadingTracker.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace common {

ImeReadingTracker* ImeReadingTracker::instance()
{
    static QPointer<ImeReadingTracker> tracker;
    if (tracker.isNull() && QCoreApplication::instance() != nullptr) {
        tracker = new ImeReadingTracker(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(tracker);
    }
    return tracker.data();
}

namespace {
// Readings are watched from the application's start, so the first word the user types is
// already seen when a window asks for its reading.
void installTracker() { ImeReadingTracker::instance(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installTracker)

ImeReadingTracker::ImeReadingTracker(QObject* parent) : QObject(parent) {}

bool ImeReadingTracker::isReading(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool kana = (u >= 0x3041 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF) ||
                          (u >= 0xFF65 && u <= 0xFF9F);
        const bool latin = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') ||
                           (u >= 'a' && u <= 'z') || (u >= 0xFF10 && u <= 0xFF19) ||
                           (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A);
        const bool blank = u == ' ' || u == 0x3000;
        if (!kana && !latin && !blank) return false;
    }
    return true;
}

QString ImeReadingTracker::lastResultReading(const QWidget* widget) const
{
    if (widget == nullptr) return QString();
    QString reading;
    quint64 best = 0;
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it) {
        const auto* target = qobject_cast<const QWidget*>(it.key());
        if (target == nullptr || it->resultSerial == 0 || it->resultSerial < best) continue;
        if (target == widget || widget->isAncestorOf(target)) {
            best = it->resultSerial;
            reading = it->lastResult;
        }
    }
    return reading;
}

bool ImeReadingTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::InputMethod) return false;
    const auto* ime = static_cast<QInputMethodEvent*>(event);
    if (!m_states.contains(watched)) {
        connect(watched, &QObject::destroyed, this,
                [this](QObject* gone) { m_states.remove(gone); });
    }
    State& state = m_states[watched];
    const QString committed = ime->commitString();
    const QString preedit = ime->preeditString();

    if (!committed.isEmpty()) {
        QString reading = state.composing;
        if (reading.isEmpty() && isReading(committed)) reading = committed;
        state.lastResult = reading;
        state.resultSerial = ++m_serial;
        state.composing.clear();
        state.active = false;
        Q_EMIT compositionCommitted(watched, committed, reading);
    }
    if (!preedit.isEmpty()) {
        if (isReading(preedit)) state.composing = preedit;
        state.active = true;
        Q_EMIT compositionChanged(watched, state.composing);
    } else if (committed.isEmpty() && state.active) {
        // A composition that ends with nothing committed was cancelled; an empty event
        // after a commit only closes the finished one.
        state.composing.clear();
        state.active = false;
        Q_EMIT compositionCleared(watched);
    }
    return false;
}

}  // namespace common
