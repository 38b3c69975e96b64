// News between windows: the number pad's notifier as every notify hub behaves.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "common/ui/BaseNotify.h"

namespace common {
namespace {

// Writes its name and the message to the log, which so shows who was told and in what order. With
// leaveOnCall it takes itself out of the hub in the middle of a round.
class Follower : public QWidget, public CalcSubscriber
{
public:
    Follower(const QString& name, std::vector<QString>* log) : m_log(log) { setObjectName(name); }
    QString Keyget() const override { return objectName(); }
    void CalcNotify(QString& sMessage) override
    {
        m_log->push_back(objectName() + ":" + sMessage);
        if (leaveOnCall) BaseNotify().Remove(objectName());
    }
    bool leaveOnCall = false;

private:
    std::vector<QString>* m_log;
};

class NotifyHubTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The hub outlives each test while the followers, locals of the test body, are already
        // gone. Removing by name keeps a leftover subscription out of the next test's count.
        for (const char* k : {"frmA", "frmB", "frmC"}) BaseNotify().Remove(k);
    }
    std::vector<QString> log;
};

TEST_F(NotifyHubTest, EachSubscriberOnceInOrderButNotTheSource)
{
    Follower a("frmA", &log), b("frmB", &log), c("frmC", &log);
    BaseNotify().Add(&a);
    BaseNotify().Add(&b);
    BaseNotify().Add(&a);  // a second time: still one subscription
    BaseNotify().Add(&c);
    EXPECT_EQ(BaseNotify().count(), 3);
    QString result = "1250";
    BaseNotify().Notify("frmB", result);
    EXPECT_EQ(log, (std::vector<QString>{"frmA:1250", "frmC:1250"}));
}

TEST_F(NotifyHubTest, ALeavingOrDestroyedSubscriberKeepsTheNewsFromNoOneElse)
{
    Follower a("frmA", &log), c("frmC", &log);
    auto b = std::make_unique<Follower>("frmB", &log);
    a.leaveOnCall = true;
    BaseNotify().Add(&a);
    BaseNotify().Add(b.get());
    BaseNotify().Add(&c);
    // Destroyed while still subscribed: the round below must pass it over without calling it.
    b.reset();
    QString result = "7";
    // No source is named, so nobody is skipped for that reason. frmA leaves during its own call,
    // frmC must still be reached, and frmC alone remains, giving a count of 1.
    BaseNotify().Notify(QString(), result);
    EXPECT_EQ(log, (std::vector<QString>{"frmA:7", "frmC:7"}));
    EXPECT_EQ(BaseNotify().count(), 1);
}

}  // namespace
}  // namespace common
