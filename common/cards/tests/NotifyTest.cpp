// The notify classes: subscribers in the order they came, the source left out, one entry per key.
#include <gtest/gtest.h>

#include <QObject>
#include <vector>

#include "common/cards/cCard.h"

namespace common::cards {
namespace {

// Shared by all persons, so it shows the order across subscribers and not only within one. Each
// test that listens clears it first.
std::vector<QString> heard;

// Plays both kinds of window in one object. The key identifies it to the notifier, and each call
// it hears is recorded with that key in front.
class Person : public QObject, public KojinWindow, public NikkiMeiWindow
{
public:
    explicit Person(const char* key) : m_key(QString::fromLatin1(key)) {}
    QString Keyget() const override { return m_key; }
    void KojinNotify(int16_t& shori, QString& namae, QString&) override
    {
        // Key, number and name run together, so frmA told 2 and 太郎 is recorded as frmA2太郎.
        heard.push_back(m_key + QString::number(shori) + namae);
    }
    void NikkiMeiNotify(QString& message, int16_t& code, int16_t&) override
    {
        heard.push_back(m_key + message + QString::number(code));
    }

private:
    QString m_key;
};

TEST(Notify, EverySubscriberButTheSourceInOrder)
{
    heard.clear();
    Person a("frmA"), b("frmB"), c("frmC");
    cKojin kojin;
    kojin.Add(&a);
    kojin.Add(&b);
    kojin.Add(&c);
    // The source is named by its key, not by its pointer. The window that caused the change
    // already knows of it and is passed over.
    kojin.Notify(QStringLiteral("frmB"), 2, QStringLiteral("太郎"));
    EXPECT_EQ(heard, (std::vector<QString>{"frmA2太郎", "frmC2太郎"}));
}

// Two objects share the key frmA and leave one entry, so the message arrives once. Which of them
// heard it does not show, as both record the same key.
TEST(Notify, DiaryNamesKeepOneEntryPerKeyAndIgnoreUnknownRemovals)
{
    heard.clear();
    Person a("frmA"), again("frmA");
    cNikkiMei names;
    names.Add(&a);
    names.Add(&again);
    EXPECT_EQ(names.count(), 1);
    names.Remove(QStringLiteral("frmNone"));
    // An empty source matches no key, so nobody is left out.
    names.Notify(QString(), QStringLiteral("日記"), 3, 1);
    EXPECT_EQ(heard, (std::vector<QString>{"frmA日記3"}));
}

TEST(Notify, NobodySubscribedDoesNothing)
{
    cCard card;
    // Having nobody to tell still counts as success.
    EXPECT_TRUE(card.Notify(6));
    cList list;
    list.Notify(2);
    EXPECT_EQ(list.count(), 0);
}

}  // namespace
}  // namespace common::cards
