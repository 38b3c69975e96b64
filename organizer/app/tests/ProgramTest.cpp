// The organizer as its program puts it together (every window its main registers), driven as a
// person drives it: the list, the card window in the main window, and the end of the program
// when its last window closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/list/ListWindows.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/testing/TestSupport.h"

namespace organizer {
namespace {

namespace cc = common::cards;

class Program : public shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // As the program's main registers them: the real list window over the shell's own.
        SubRegisterListWindows();
        cc::cards().DataPath = m_root;
        cc::basIniIO::SubSaveAdviceFlg(1);
        cls = std::make_unique<clsSeiri>();
        ends = std::make_unique<QSignalSpy>(cls.get(), &clsSeiri::SeiriEnd);
        cls->MainShow(QStringLiteral("0"));
        ASSERT_TRUE(cls->listWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cls->listWindow()));
    }
    void TearDown() override
    {
        ends.reset();
        cls.reset();
        ShellTest::TearDown();
    }
    void trigger(QWidget* window, const char* action)
    {
        auto* a = window->findChild<QAction*>(QLatin1String(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    int shownWindows() const
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) ++n;
        return n;
    }
    void expectEnded()
    {
        QTest::qWait(50);
        EXPECT_EQ(ends->count(), 1);
        EXPECT_EQ(shownWindows(), 0);
        EXPECT_FALSE(cls->listWindow());
        EXPECT_FALSE(cls->mainWindow());
    }

    std::unique_ptr<clsSeiri> cls;
    std::unique_ptr<QSignalSpy> ends;
};

TEST_F(Program, ExitFromTheListEndsTheOrganizer)
{
    trigger(cls->listWindow(), "mnuDataItem6");  // 一覧表 → 終了
    expectEnded();
}

TEST_F(Program, TheCardWindowOpensFilledInsideTheMainWindow)
{
    trigger(cls->listWindow(), "mnuOptionItem0");  // オプション → カード表示
    frmMain* main = cls->mainWindow();
    ASSERT_TRUE(main);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    CardWindowBase* card = main->boundWindow(0);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    auto* frame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(frame->geometry(), main->mdiArea()->viewport()->rect());
    // The main window's caption names the kind shown: "dez(" + its name + " カード)".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^dez\\(\\S+ カード\\)$"))
                    .match(main->windowTitle())
                    .hasMatch())
        << main->windowTitle().toStdString();
    EXPECT_EQ(card->windowTitle(), QStringLiteral("持ち物リスト"));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The card window draws its fields: it is no empty grey area.
    EXPECT_GT(card->findChildren<QWidget*>().size(), 10);
    EXPECT_EQ(card->geometry().size(), frame->size());
    QTest::qWait(50);
    main->grab().save(platform::testing::artifactFolder() +
                      QStringLiteral("organizer-card-window.png"));
}

TEST_F(Program, WhicheverWindowClosesLastEndsTheOrganizer)
{
    // The card window's frame closed first, then the list.
    trigger(cls->listWindow(), "mnuOptionItem0");
    ASSERT_TRUE(cls->mainWindow());
    cls->mainWindow()->close();
    if (cls->listWindow()) trigger(cls->listWindow(), "mnuDataItem6");
    expectEnded();
}

TEST_F(Program, ExitFromTheListWhileTheCardWindowIsOpenLeavesTheCardWindow)
{
    trigger(cls->listWindow(), "mnuOptionItem0");
    frmMain* main = cls->mainWindow();
    ASSERT_TRUE(main);
    trigger(cls->listWindow(), "mnuDataItem6");
    EXPECT_EQ(ends->count(), 0);
    EXPECT_TRUE(main->isVisible());
    main->close();
    expectEnded();
}

}  // namespace
}  // namespace organizer
