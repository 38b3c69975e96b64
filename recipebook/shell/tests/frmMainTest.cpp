/*
 * Checks the main window as the frame around one tab window at a time: switching tabs, refusing to
 * close, holding cards in reference mode, sizing, and ending the recipe book. Each test opens the
 * frame through clsRyori, and a spy on RyoriEnd tells whether the recipe book has ended. A tab
 * change or a close first asks the current tab window, which can refuse; then tab, background and
 * marker stay as they were. Some tests put their own tab windows in place of the real ones, by
 * registry name or by making them directly.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/RyoriChildWindow.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {

// A tab window with unsaved changes the user keeps: it refuses to close.
class RefusingTab : public RyoriTabWindow
{
public:
    explicit RefusingTab(const QString& name) { setObjectName(name); }
    // Setting cancel to 1 is how a window refuses; the frame then has to give up the tab change or
    // its own closing.
    void FrmUnload(int16_t& cancel) override { cancel = 1; }
};

// A tab window that sizes itself as the menu table and the shopping list do when they open.
class FittedTab : public RyoriTabWindow
{
public:
    FittedTab() { SubFitMainArea(); }
};

class MainWindow : public ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        cls = std::make_unique<clsRyori>();
        ended = std::make_unique<QSignalSpy>(cls.get(), &clsRyori::RyoriEnd);
    }
    void TearDown() override
    {
        // The spy goes before the object it watches, and both go before the base class takes down
        // the surroundings they were working in.
        ended.reset();
        cls.reset();
        RyoriTest::TearDown();
    }
    // Gives null if the start made no window. Otherwise it waits until the window is on the
    // screen, so that positions and clicks are real.
    frmMain* open()
    {
        cls->MainShow(QString());
        frmMain* w = cls->mainWindow();
        if (w) QTest::qWaitForWindowExposed(w);
        return w;
    }
    static QToolButton* icon(frmMain* w, int i)
    {
        return w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_%1").arg(i));
    }
    static int iconLeft(frmMain* w, int i) { return icon(w, i)->x(); }
    // The selected tab's icon stands two pixels further left. At 15 twips per pixel 285 / 15 = 19,
    // so it is at 17 when selected and at 19 otherwise.
    static int selectedLeft() { return int(285 / common::basFrmDisp::TwipsPerPixelX()) - 2; }
    static int unselectedLeft() { return int(285 / common::basFrmDisp::TwipsPerPixelX()); }

    std::unique_ptr<clsRyori> cls;
    std::unique_ptr<QSignalSpy> ended;
};

}  // namespace

TEST_F(MainWindow, OpensOnTheMenuTableWithItsTabSelected)
{
    frmMain* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NowTab(), 0);
    EXPECT_EQ(w->visibleBackground(), 0);
    ASSERT_NE(w->tabWindow(0), nullptr);
    EXPECT_EQ(w->tabWindow(0)->objectName(), QStringLiteral("frmK010"));
    EXPECT_EQ(w->tabWindow(0)->findChild<QLabel*>("lblCaption")->text(), QStringLiteral("献立表"));
    EXPECT_EQ(iconLeft(w, 0), selectedLeft());
    EXPECT_EQ(iconLeft(w, 1), unselectedLeft());
    ASSERT_NE(w->findChild<QWidget*>("Picture1"), nullptr);
    // The tab column is 1440 twips wide, rounded to the nearest pixel: 96 at 15 twips per pixel.
    EXPECT_EQ(w->findChild<QWidget*>("Picture1")->width(),
              int(1440 / common::basFrmDisp::TwipsPerPixelX() + 0.5));
}

TEST_F(MainWindow, ATabClickSwitchesTheWindowAndTheColumn)
{
    frmMain* w = open();
    QTest::mouseClick(icon(w, 2), Qt::LeftButton);
    EXPECT_EQ(w->NowTab(), 2);
    // The window of the tab left behind is gone, not just hidden, so coming back to that tab makes
    // a new one.
    EXPECT_EQ(w->tabWindow(0), nullptr);
    ASSERT_NE(w->tabWindow(2), nullptr);
    EXPECT_EQ(w->tabWindow(2)->objectName(), QStringLiteral("frmF010"));
    EXPECT_EQ(w->visibleBackground(), 2);
    EXPECT_EQ(iconLeft(w, 2), selectedLeft());
    EXPECT_EQ(iconLeft(w, 0), unselectedLeft());
    // The current tab's icon does nothing.
    RyoriTabWindow* food = w->tabWindow(2);
    QTest::mouseClick(icon(w, 2), Qt::LeftButton);
    EXPECT_EQ(w->tabWindow(2), food);
}

TEST_F(MainWindow, ATabWindowThatRefusesToCloseKeepsItsTab)
{
    // Registered before open(), because the frame makes frmK010 while it is opening.
    common::WindowRegistry::Scoped refusing(
        "frmK010", [](QWidget*) { return new RefusingTab(QStringLiteral("frmK010")); });
    frmMain* w = open();
    ASSERT_NE(w->tabWindow(0), nullptr);
    QTest::mouseClick(icon(w, 1), Qt::LeftButton);
    EXPECT_EQ(w->NowTab(), 0);
    EXPECT_NE(w->tabWindow(0), nullptr);
    EXPECT_EQ(w->tabWindow(1), nullptr);
    EXPECT_EQ(w->visibleBackground(), 0);
    EXPECT_EQ(iconLeft(w, 0), selectedLeft());
    EXPECT_EQ(iconLeft(w, 1), unselectedLeft());
    // Closing the frame is refused too, and nothing ends.
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ended->isEmpty());
    // Asking clsRyori to end meets the same refusal, and the marker stays at 1 because the run is
    // still going on.
    EXPECT_FALSE(cls->FncEndCheck(0));
    EXPECT_EQ(operateFlag(), 1);
}

TEST_F(MainWindow, ReferenceModeShowsWhichCardIsHeld)
{
    frmMain* w = open();
    struct Case
    {
        uint8_t recipe, food;
        int background;
        bool recipeEnabled, foodEnabled;
    };
    // A held card's own icon is disabled. With both held, the recipe-card icon is enabled again
    // and just the food-card icon stays disabled. The backgrounds are 4, 5 and 6 for recipe card,
    // food card and both.
    const Case cases[] = {{1, 0, 4, false, true}, {0, 1, 5, true, false}, {1, 1, 6, true, false}};
    for (const Case& c : cases) {
        // The first argument chooses the card, 1 for recipe and 2 for food. Both are set in each
        // round, so nothing is left over from the case before.
        w->SubSansyoMode(1, c.recipe);
        w->SubSansyoMode(2, c.food);
        EXPECT_EQ(w->SansyoMode(), 1);
        EXPECT_EQ(w->visibleBackground(), c.background) << c.background;
        EXPECT_EQ(icon(w, 1)->isEnabled(), c.recipeEnabled) << c.background;
        EXPECT_EQ(icon(w, 2)->isEnabled(), c.foodEnabled) << c.background;
    }
    // Both held: the recipe-card icon lets the menu table close only the food card; no switch.
    QTest::mouseClick(icon(w, 1), Qt::LeftButton);
    EXPECT_EQ(w->NowTab(), 0);
    EXPECT_EQ(w->tabWindow(1), nullptr);
    w->SubSansyoMode(1, 0);
    w->SubSansyoMode(2, 0);
    EXPECT_EQ(w->SansyoMode(), 0);
    EXPECT_EQ(w->visibleBackground(), 0);
    EXPECT_TRUE(icon(w, 1)->isEnabled());
}

TEST_F(MainWindow, ClosingRaisesRyoriEndAndKeepsThePlace)
{
    frmMain* w = open();
    w->move(40, 30);
    w->close();
    ASSERT_EQ(ended->size(), 1);
    EXPECT_TRUE((*ended)[0][0].toBool());
    EXPECT_EQ((*ended)[0][1].toString(), QString());
    EXPECT_EQ(operateFlag(), 0);
    EXPECT_EQ(cls->mainWindow(), nullptr);
    // -1 is the default for a missing entry, so another value shows that closing wrote the frame's
    // top to the settings file.
    EXPECT_NE(common::basApi::FncGetIniInt("FRM_MAIN", "Top", -1, ryoriFolder() + "Rkankyou.ini"),
              -1);
}

TEST_F(MainWindow, AMessageBoxBlocksClosing)
{
    frmMain* w = open();
    // Stands for an open message box. The flag is shared, so it is set back to 0 further down;
    // otherwise later windows would refuse to close as well.
    common::basModalShow::SubSetModalFlg(1);
    w->close();
    EXPECT_TRUE(w->isVisible());
    // Asks the frame directly as well, to show that the refusal comes from its own FrmUnload.
    int16_t cancel = 0;
    w->FrmUnload(cancel);
    EXPECT_EQ(cancel, 1);
    common::basModalShow::SubSetModalFlg(0);
    EXPECT_TRUE(ended->isEmpty());
}

TEST_F(MainWindow, ResizingBelowTheStandardSizeSnapsBack)
{
    frmMain* w = open();
    const QSize before = w->size();
    w->resize(120, 90);
    // Lets the event loop run, so that a correction made after the resize has time to happen.
    QTest::qWait(10);
    // On a small screen the frame may have opened below the standard width, so the smaller of the
    // two is the limit.
    EXPECT_GE(w->width(), std::min(before.width(), int(common::basFrmDisp::StdWinWidth /
                                                       common::basFrmDisp::TwipsPerPixelX())));
    EXPECT_GT(w->width(), 120);
    EXPECT_GT(w->height(), 90);
}

// Opened before the frame, a tab window is as large as the frame's area beside its tab column
// at the standard size, less frame, caption and menu bar: what it shows inside the frame, and
// within the smallest screen. Opened in the frame, it takes the frame's own area.
TEST_F(MainWindow, ATabWindowTakesTheAreaBesideTheTabColumn)
{
    namespace fd = common::basFrmDisp;
    namespace api = common::basApi;
    fd::SubSetWindowSizes();
    {
        FittedTab alone;
        const double tpp = fd::TwipsPerPixelX();
        // The standard width less 1440 twips for the tab column and less the window frame, then
        // turned into pixels. The block destroys this window before the frame opens, so the second
        // half starts afresh.
        EXPECT_EQ(alone.width(), qRound((fd::StdWinWidth - 1440 - api::FncFrameWidth()) / tpp));
        EXPECT_EQ(alone.height(),
                  qRound((fd::StdWinHeight - api::FncFrameHeight() - api::FncCaptionHeight(1)) /
                         fd::TwipsPerPixelY()));
        EXPECT_LE(alone.width(), 800);
        EXPECT_LE(alone.height(), 600);
    }
    frmMain* w = open();
    ASSERT_NE(w, nullptr);
    // Enlarged on purpose: a tab window that still took the standard size would now miss the width
    // of the frame's area by far more than the 3 pixels allowed.
    w->resize(w->width() + 100, w->height() + 60);
    QTest::qWait(10);
    FittedTab inside;
    const QWidget* area = w->findChild<QWidget*>(QStringLiteral("MDIClient"));
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(inside.width(), area->width(), 3);
    EXPECT_GT(inside.height(), 0);
    EXPECT_LE(inside.height(), w->height());
}

// SubFrmUnload(0) leaves the recipe book running, SubFrmUnload(1) ends it.
TEST_F(MainWindow, ACardClosingItselfUnloadsTheFrame)
{
    frmMain* w = open();
    w->SubFrmUnload(0);
    EXPECT_TRUE(ended->isEmpty());
    w->SubFrmUnload(1);
    EXPECT_EQ(ended->size(), 1);
}

// The page of every tab ending by itself (its 終了) ends the recipe book, and the frame's
// title named that page while it was shown.
TEST_F(MainWindow, EveryPageEndingByItselfEndsTheRecipeBook)
{
    const char* titles[4] = {"料理（献立表）", "料理（料理カード）", "料理（食品カード）",
                             "料理（買い物リスト）"};
    for (int tab = 0; tab < 4; ++tab) {
        // The rounds share one spy and one clsRyori. Without clearing, the end of the previous
        // round would satisfy the wait below at once.
        ended->clear();
        frmMain* w = open();
        ASSERT_NE(w, nullptr) << tab;
        // The frame opens on tab 0, and clicking the current tab does nothing, so this tab needs
        // no click.
        if (tab != 0) QTest::mouseClick(icon(w, tab), Qt::LeftButton);
        ASSERT_EQ(w->NowTab(), tab);
        RyoriTabWindow* page = w->tabWindow(int16_t(tab));
        ASSERT_NE(page, nullptr) << tab;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(titles[tab]));
        EXPECT_TRUE(page->close()) << tab;
        // The frame may end after close() has returned, so the event loop runs until RyoriEnd
        // comes, for 5 seconds at most.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ended->isEmpty(); }, 5000))
            << "page " << tab << " left an empty frame";
        EXPECT_FALSE(w->isVisible()) << tab;
    }
}

// A tab change closes the page before it, and the recipe book goes on.
TEST_F(MainWindow, ATabChangeEndsNothing)
{
    frmMain* w = open();
    QTest::mouseClick(icon(w, 2), Qt::LeftButton);
    QTest::mouseClick(icon(w, 3), Qt::LeftButton);
    // An end caused by the pages closed on the way could arrive late, so it gets time to show up
    // before the spy is checked.
    QTest::qWait(50);
    EXPECT_TRUE(ended->isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("料理（買い物リスト）"));
}
