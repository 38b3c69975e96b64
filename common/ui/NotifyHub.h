#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

// The pattern behind every notify class of an application (news between windows): a list of
// subscriber windows keyed by their Keyget (the form name) in the order they subscribed. Notify
// calls each subscriber but the one named as the source; a subscriber may leave inside its own call
// without keeping the news from the others. A subscriber window that is destroyed leaves by itself.
namespace common {

template <typename Subscriber>
class NotifyHub
{
public:
    // Subscribes the window; nothing when one with the same Keyget is already there.
    void Add(Subscriber* subscriber)
    {
        if (!subscriber) return;
        const QString key = subscriber->Keyget();
        prune();
        for (const Entry& e : m_entries) {
            if (e.key == key) return;
        }
        m_entries.push_back(
            {key, subscriber, QPointer<QObject>(dynamic_cast<QObject*>(subscriber))});
    }
    // Removes the first subscriber whose Keyget equals sKey; nothing when none.
    void Remove(const QString& sKey)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->key == sKey) {
                m_entries.erase(it);
                return;
            }
        }
    }
    // Drops every subscriber: the news starts afresh with the windows that subscribe next.
    void Clear() { m_entries.clear(); }
    int count() const { return int(m_entries.size()); }

protected:
    template <typename Call>
    void each(const QString& sSource, Call call)
    {
        prune();
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& e : snapshot) {
            if (e.key == sSource || !stillSubscribed(e)) continue;
            call(e.subscriber);
        }
    }

private:
    struct Entry
    {
        QString key;
        Subscriber* subscriber;
        QPointer<QObject> alive;
    };
    bool stillSubscribed(const Entry& e) const
    {
        if (!e.alive) return false;
        for (const Entry& x : m_entries) {
            if (x.subscriber == e.subscriber && x.key == e.key) return true;
        }
        return false;
    }
    void prune()
    {
        std::erase_if(m_entries, [](const Entry& e) { return e.alive.isNull(); });
    }
    std::vector<Entry> m_entries;
};

}  // namespace common
