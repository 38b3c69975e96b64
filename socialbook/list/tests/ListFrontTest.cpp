// The list window and the card window on a desktop with a window manager: while a main-tab click
// waits for the card window to give up its card, the list is kept in front of every other
// window; afterwards it is back in the normal order, and a card the user kept comes to the front.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <memory>

#include "common/ui/basModalShow.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/list/frmList.h"
#include "socialbook/list/tests/XDesktop.h"
#include "socialbook/program/OtukiaiProgram.h"

namespace socialbook::test {
namespace {

namespace ms = common::basModalShow;

class ListFront : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        m_saved = basStart::hooks();
        SubRegisterProgramWindows();
        basStart::hooks().familyRead = [] {};
        ms::SubSetModalFlg(0);
        answerByTheTest();
        cls = std::make_unique<clsOtukiai>();
        cls->MainShow(QString());
        QApplication::processEvents();
        window = qobject_cast<frmList*>(cls->listWindow());
        ASSERT_NE(window, nullptr);
        card = cls->mainWindow();
        ASSERT_NE(card, nullptr);
        if (!card->isVisible()) click(QStringLiteral("imgToolIcon4"));
        ASSERT_TRUE(card->isVisible());
        ASSERT_TRUE(xWaitFor([this] { return xStacking().contains(card->winId()); }, 10));
        ASSERT_TRUE(xWaitFor([this] { return xStacking().contains(window->winId()); }, 10));
    }
    void TearDown() override
    {
        answers.assign(4, int16_t(ms::vbNo));
        cls.reset();
        QApplication::processEvents();
        ms::SetMsgBoxAnswerer(nullptr);
        ms::SubSetModalFlg(0);
        basStart::hooks() = m_saved;
        OtukiaiTest::TearDown();
    }
    // The card window's save question, answered as the test says; while it is asked, what the
    // window manager makes of the list window is read.
    void answerByTheTest()
    {
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            asked << r.prompt;
            if (switching)
                aboveWhileAsked = xWaitFor([this] { return xKeptAbove(window->winId()); }, 10);
            if (answers.empty()) return int16_t(ms::vbOK);
            const int16_t a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    // A click on a main tab, the window manager watched while the card is asked for.
    void switchTo(const QString& tab)
    {
        switching = true;
        click(tab);
        switching = false;
    }
    void click(const QString& name)
    {
        auto* b = window->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
        QApplication::processEvents();
    }
    // A name typed on the card, so that leaving it asks whether to save it.
    void typeOnTheCard()
    {
        auto* name = card->findChild<QLineEdit*>(QStringLiteral("AddTxt_0"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Yamada"));
        QApplication::processEvents();
    }
    bool cardAboveList() const
    {
        const QList<quint64> stack = xStacking();
        return stack.indexOf(card->winId()) > stack.indexOf(window->winId());
    }

    std::unique_ptr<clsOtukiai> cls;
    frmList* window = nullptr;
    frmOtukiai* card = nullptr;
    QStringList asked;
    std::deque<int16_t> answers;
    bool switching = false;
    bool aboveWhileAsked = false;
    basStart::DispatchHooks m_saved;
};

// The save question cancelled: the list was in front while it was asked and is in the normal
// order again; the tab stays, and the card window, with the kept card, is the front window.
TEST_F(ListFront, TheListIsInFrontWhileTheCardIsAskedForAndTheKeptCardComesForward)
{
    ASSERT_FALSE(xKeptAbove(window->winId()));
    ASSERT_NO_FATAL_FAILURE(typeOnTheCard());
    window->activateWindow();
    ASSERT_TRUE(xWaitFor([this] { return xActiveWindow() == window->winId(); }, 10));
    answers = {int16_t(ms::vbCancel)};
    switchTo(QStringLiteral("ImgMainTabIcon1"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(aboveWhileAsked);
    EXPECT_TRUE(xWaitFor([this] { return !xKeptAbove(window->winId()); }, 10));
    EXPECT_EQ(window->ActMainTabIdx(), 0);
    EXPECT_EQ(window->VisibleMode(), 0);
    EXPECT_TRUE(xWaitFor([this] { return cardAboveList(); }, 10));
    EXPECT_TRUE(xWaitFor([this] { return xActiveWindow() == card->winId(); }, 10));
    EXPECT_FALSE(xKeptAbove(window->winId()));
}

// The card dropped at the question: the tab switches, and the list is in the normal order.
TEST_F(ListFront, TheListGoesBackToTheNormalOrderWhenTheTabSwitches)
{
    ASSERT_NO_FATAL_FAILURE(typeOnTheCard());
    answers = {int16_t(ms::vbNo)};
    switchTo(QStringLiteral("ImgMainTabIcon1"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(aboveWhileAsked);
    EXPECT_EQ(window->ActMainTabIdx(), 1);
    EXPECT_EQ(window->VisibleMode(), 1);
    EXPECT_TRUE(xWaitFor([this] { return !xKeptAbove(window->winId()); }, 10));
    EXPECT_TRUE(xStacking().contains(window->winId()));
}

// The save question itself, as the message box shows it: in front of the list that is kept
// above the others, so that it can be answered; its Cancel keeps the tab.
TEST_F(ListFront, TheSaveQuestionIsShownInFrontOfTheKeptList)
{
    ASSERT_NO_FATAL_FAILURE(typeOnTheCard());
    window->activateWindow();
    ASSERT_TRUE(xWaitFor([this] { return xActiveWindow() == window->winId(); }, 10));
    ms::SetMsgBoxAnswerer(nullptr);
    bool seen = false, inFront = false, listAbove = false;
    // The box is looked for while it waits for its answer; whatever is read, it is answered.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        if (!box) return;
        poll.stop();
        seen = xWaitFor([&] { return xStacking().contains(box->winId()); }, 10);
        listAbove = xKeptAbove(window->winId());
        inFront = xWaitFor(
            [&] {
                const QList<quint64> stack = xStacking();
                return stack.indexOf(box->winId()) > stack.indexOf(window->winId());
            },
            10);
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible()) box->reject();
    });
    poll.start();
    click(QStringLiteral("ImgMainTabIcon1"));
    answerByTheTest();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(listAbove);
    EXPECT_TRUE(inFront);
    EXPECT_EQ(window->ActMainTabIdx(), 0);
    EXPECT_TRUE(xWaitFor([this] { return !xKeptAbove(window->winId()); }, 10));
}

// After a tab switch, the list closed while the card window is shown only hides; the card's
// 一覧表 brings it back as the window the user works in, in the normal order. (The window system
// may give the list a new window when it is shown again: it is asked for the one it has now.)
TEST_F(ListFront, TheListShownAgainFromTheCardAfterASwitchIsTheActiveWindow)
{
    switchTo(QStringLiteral("ImgMainTabIcon1"));
    ASSERT_EQ(window->ActMainTabIdx(), 1);
    const quint64 before = window->windowHandle()->winId();
    window->close();
    ASSERT_TRUE(xWaitFor([&] { return !xStacking().contains(before); }, 10));
    ASSERT_EQ(window->VisibleMode(), 0);
    card->activateWindow();
    ASSERT_TRUE(xWaitFor([this] { return xActiveWindow() == card->winId(); }, 10));
    auto* list = card->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_13"));
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->ActMainTabIdx(), 1);
    const auto shown = [this] { return window->windowHandle()->winId(); };
    EXPECT_TRUE(xWaitFor([&] { return xActiveWindow() == shown(); }, 10));
    EXPECT_TRUE(xWaitFor([&] { return xStacking().contains(shown()); }, 10));
    EXPECT_FALSE(xKeptAbove(shown()));
}

}  // namespace
}  // namespace socialbook::test
