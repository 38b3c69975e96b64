/*
 * Checks the two notifiers, cKakeiboMei and cTani, that pass news to subscribed windows. A
 * listener joins with Add and is known by its Keyget name; Notify then calls the subscribers in
 * the order they joined, leaving out the one named as source. Listeners write what they hear to
 * the fixture's log, which the tests compare.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "homeledger/app/cKakeiboMei.h"
#include "homeledger/app/cTani.h"

namespace homeledger {
namespace {

class Listener : public QWidget, public KakeiboMeiSubscriber, public TaniSubscriber
{
public:
    explicit Listener(const QString& name, std::vector<QString>* log) : m_log(log)
    {
        setObjectName(name);
    }
    QString Keyget() const override { return objectName(); }
    void KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override
    {
        m_log->push_back(objectName() + ":" + sMessage + ":" + QString::number(Code) + ":" +
                         QString::number(syorino));
        // Leaves from inside the notifier's own round, the case where a list that shrinks could
        // skip the next subscriber.
        if (leaveOnCall) cKakeiboMei().Remove(objectName());
    }
    void TaniNotify(QString& sMessage, int16_t&, int16_t&) override
    {
        m_log->push_back(objectName() + ":" + sMessage);
    }
    bool leaveOnCall = false;

private:
    std::vector<QString>* m_log;
};

class NotifyTest : public ::testing::Test
{
protected:
    // The notifiers outlive a test, so all three names are removed, also those a test never added.
    void TearDown() override
    {
        for (const char* k : {"a", "b", "c"}) {
            cKakeiboMei().Remove(k);
            cTani().Remove(k);
        }
    }
    std::vector<QString> log;
};

TEST_F(NotifyTest, EverySubscriberButTheSourceInOrder)
{
    Listener a("a", &log), b("b", &log), c("c", &log);
    cTani().Add(&a);
    cTani().Add(&b);
    cTani().Add(&a);  // twice: one subscription
    cTani().Add(&c);
    EXPECT_EQ(cTani().count(), 3);
    QString m = "本";
    int16_t code = 1, no = 0;
    cTani().Notify("b", m, code, no);
    EXPECT_EQ(log, (std::vector<QString>{"a:本", "c:本"}));
    cTani().Remove("zzz");
    EXPECT_EQ(cTani().count(), 3);
}

TEST_F(NotifyTest, ASubscriberThatLeavesDuringTheNewsKeepsTheOthers)
{
    Listener a("a", &log), b("b", &log), c("c", &log);
    a.leaveOnCall = true;
    cKakeiboMei().Add(&a);
    cKakeiboMei().Add(&b);
    cKakeiboMei().Add(&c);
    QString m = "家計簿2";
    int16_t code = 2, no = 2;
    cKakeiboMei().Notify(QString(), m, code, no);
    EXPECT_EQ(log, (std::vector<QString>{"a:家計簿2:2:2", "b:家計簿2:2:2", "c:家計簿2:2:2"}));
    log.clear();
    // a still heard the first round, because it left only during its own call; from now on it is
    // gone.
    cKakeiboMei().Notify(QString(), m, code, no);
    EXPECT_EQ(log, (std::vector<QString>{"b:家計簿2:2:2", "c:家計簿2:2:2"}));
}

TEST_F(NotifyTest, ADestroyedWindowLeaves)
{
    auto a = std::make_unique<Listener>("a", &log);
    Listener b("b", &log);
    cTani().Add(a.get());
    cTani().Add(&b);
    // No Remove is called here, so the subscription has to end with the window, or Notify would
    // call a destroyed object.
    a.reset();
    QString m = "g";
    int16_t code = 1, no = 0;
    cTani().Notify(QString(), m, code, no);
    EXPECT_EQ(log, (std::vector<QString>{"b:g"}));
}

}  // namespace
}  // namespace homeledger
