// The recipe book's small windows as the family opens them again and again on a desktop with a
// window manager, the period window of the shopping list and the recipe card's food search:
// each comes back exactly where it was closed, frame and all, round after round and, for the
// period window, after a new start (the place kept is the offset from the window that opens
// it, read back as the same rectangle); and the fridge check's search, placed anew below the
// check each time, stands on the screen.
#include "tests/e2e/DesktopLookFit.h"
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

class RecipePlaceWalk : public DesktopSuite
{
protected:
    // Where the window system shows the program's window `name` (its client area), once it has
    // come to rest.
    QRect shownAt(const Probe& recipes, const QString& name)
    {
        QString title;
        for (const QJsonValue& w : recipes.windows())
            if (w.toObject().value("name").toString() == name)
                title = w.toObject().value("title").toString();
        if (title.isEmpty()) return {};
        QRect last;
        int same = 0;
        waitFor(
            [&] {
                const QRect now = m_x->windowStartingWith(title).rect;
                same = now == last && now.isValid() ? same + 1 : 0;
                last = now;
                return same >= 3;
            },
            20);
        return last;
    }
};

// The shopping list's period window (期間設定), opened by the shopping list's tab each time it
// is turned to: moved once, then closed and opened four times, and once more after the recipe
// book is ended and started again, it stands where it was closed.
TEST_F(RecipePlaceWalk, ThePeriodWindowComesBackWhereItWasClosed)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = startFromPanel(panel, 4, &recipes, "frmMain");
    ASSERT_FALSE(HasFailure());
    const auto open = [&] {
        ASSERT_TRUE(waitFor(
            [&] {
                if (recipes.shown("frmKikanSet")) return true;
                if (!recipes.shown("frmKAIMONO")) recipes.click("ImgMainTabIcon_3");
                return waitFor([&] { return recipes.shown("frmKikanSet"); }, 3);
            },
            60))
            << recipes.describe().toStdString();
        DesktopLookFit::settle(recipes);
    };
    const auto close = [&] {
        ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmKikanSet"}}));
        ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmKikanSet"); }, 20));
        // Away from the shopping list, so that turning to it again opens the window again.
        ASSERT_TRUE(waitFor(
            [&] {
                if (recipes.shown("frmK010")) return true;
                recipes.click("ImgMainTabIcon_0");
                return waitFor([&] { return recipes.shown("frmK010"); }, 3);
            },
            60))
            << recipes.describe().toStdString();
        DesktopLookFit::settle(recipes);
    };
    ASSERT_NO_FATAL_FAILURE(open());
    // Moved by its title bar to a place of the family's.
    ASSERT_TRUE(recipes.ok({{"op", "move"}, {"name", "frmKikanSet"}, {"left", 140}, {"top", 160}}));
    ASSERT_TRUE(
        waitFor([&] { return recipes.find("frmKikanSet").value("top").toInt() == 160; }, 20))
        << QJsonDocument(recipes.find("frmKikanSet")).toJson().toStdString();
    // Read from the window system: the program itself may not learn of the frame of a window
    // reopened, and would take the frame for the window's own area.
    QRect closedAt = shownAt(recipes, "frmKikanSet");
    ASSERT_TRUE(closedAt.isValid());
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(close());
        ASSERT_NO_FATAL_FAILURE(open());
        const QRect at = shownAt(recipes, "frmKikanSet");
        EXPECT_EQ(at, closedAt) << "closed at " << closedAt.x() << "," << closedAt.y()
                                << ", opened at " << at.x() << "," << at.y();
        closedAt = at;
    }
    // The recipe book ended and started again from the panel: the window still comes back
    // where it was left.
    ASSERT_NO_FATAL_FAILURE(close());
    qint64 pid = recipes.pid();
    ASSERT_TRUE(closeUntilEnded(recipes, "frmMain", pid, 60)) << recipes.describe().toStdString();
    ASSERT_TRUE(clickBottomIcon(panel, 4));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmMain"); }, 60))
        << recipes.describe().toStdString();
    ASSERT_NO_FATAL_FAILURE(open());
    const QRect again = shownAt(recipes, "frmKikanSet");
    EXPECT_EQ(again, closedAt) << "closed at " << closedAt.x() << "," << closedAt.y()
                               << ", opened at " << again.x() << "," << again.y();
    if (recipes.shown("frmKikanSet")) recipes.ok({{"op", "close"}, {"name", "frmKikanSet"}});
    pid = recipes.pid();
    EXPECT_TRUE(closeUntilEnded(recipes, "frmMain", pid, 60)) << recipes.describe().toStdString();
}

// The recipe card's food search window (frmP001), opened by a click on a new card's food
// cell: moved once, then closed and opened again three times, it stands where it was closed.
TEST_F(RecipePlaceWalk, TheFoodSearchWindowComesBackWhereItWasClosed)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = startFromPanel(panel, 4, &recipes, "frmMain");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(recipes.click("ImgMainTabIcon_1"));
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmC010"); }, 30));
    ASSERT_TRUE(
        waitFor([&] { return recipes.find("imgToolIcon_1").value("enabled").toBool(); }, 10));
    ASSERT_TRUE(recipes.click("imgToolIcon_1"));  // 新規
    const auto open = [&] {
        // A click on the first food cell, again on another row first when the cell stays the
        // current one, as a person clicks again.
        ASSERT_TRUE(waitFor(
            [&] {
                if (recipes.shown("frmP001")) return true;
                recipes.clickCell("grdRY", 2, 3);
                recipes.clickCell("grdRY", 1, 3);
                return waitFor([&] { return recipes.shown("frmP001"); }, 3);
            },
            60))
            << recipes.describe().toStdString();
        DesktopLookFit::settle(recipes);
    };
    const auto close = [&] {
        ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmP001"}}));
        ASSERT_TRUE(waitFor([&] { return !recipes.shown("frmP001"); }, 20));
        DesktopLookFit::settle(recipes);
    };
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(recipes.ok({{"op", "move"}, {"name", "frmP001"}, {"left", 90}, {"top", 110}}));
    ASSERT_TRUE(waitFor([&] { return recipes.find("frmP001").value("top").toInt() == 110; }, 20))
        << QJsonDocument(recipes.find("frmP001")).toJson().toStdString();
    QRect closedAt = shownAt(recipes, "frmP001");
    ASSERT_TRUE(closedAt.isValid());
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(close());
        ASSERT_NO_FATAL_FAILURE(open());
        const QRect at = shownAt(recipes, "frmP001");
        EXPECT_EQ(at, closedAt) << "closed at " << closedAt.x() << "," << closedAt.y()
                                << ", opened at " << at.x() << "," << at.y();
        closedAt = at;
    }
    if (recipes.shown("frmP001")) recipes.ok({{"op", "close"}, {"name", "frmP001"}});
    const qint64 pid = recipes.pid();
    EXPECT_TRUE(waitFor(
        [&] {
            if (processEnded(pid)) return true;
            if (!recipes.messageButtons().isEmpty()) {
                if (!recipes.answer("No")) recipes.answer("Ok");
            } else if (recipes.shown("frmMain")) {
                recipes.ok({{"op", "close"}, {"name", "frmMain"}});
            }
            QThread::msleep(500);
            return processEnded(pid);
        },
        60))
        << recipes.describe().toStdString();
}

// The fridge check (冷蔵庫チェック) opens its search by several ingredients anew below itself
// each time: on a busy desktop the window manager carries the move out after the program has
// looked, and may then put the frame a border's width past the screen's left edge. Opened six
// times, the search stands whole on the screen each time, as the window system shows it.
TEST_F(RecipePlaceWalk, TheFridgeChecksSearchStandsOnTheScreenEachTime)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe recipes(m_root + "probe/recipebook.sock");
    auto run = startFromPanel(panel, 4, &recipes, "frmMain");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(waitFor([&] { return recipes.shown("frmK010"); }, 60))
        << recipes.describe().toStdString();
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(waitFor(
            [&] {
                if (recipes.shown("frmP009")) return true;
                recipes.ok({{"op", "trigger"}, {"name", "mnuDataItem_0"}});
                return waitFor([&] { return recipes.shown("frmP009"); }, 5);
            },
            60))
            << recipes.describe().toStdString();
        DesktopLookFit::settle(recipes);
        QJsonArray frame;
        for (const QJsonValue& w : recipes.windows())
            if (w.toObject().value("name").toString() == QLatin1String("frmP009"))
                frame = w.toObject().value("frame").toArray();
        ASSERT_EQ(frame.size(), 4) << recipes.describe().toStdString();
        const QJsonObject screen = recipes.find("frmP009").value("screen").toObject();
        const QRect shown(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt());
        const QRect area(screen.value("x").toInt(), screen.value("y").toInt(),
                         screen.value("w").toInt(), screen.value("h").toInt());
        EXPECT_TRUE(area.contains(shown))
            << "the search stands at " << shown.x() << "," << shown.y() << " " << shown.width()
            << "x" << shown.height() << " on a screen of " << area.width() << "x" << area.height();
        ASSERT_TRUE(recipes.ok({{"op", "close"}, {"name", "frmReizouko"}}));
        ASSERT_TRUE(
            waitFor([&] { return !recipes.shown("frmReizouko") && !recipes.shown("frmP009"); }, 30))
            << recipes.describe().toStdString();
    }
    const qint64 pid = recipes.pid();
    EXPECT_TRUE(closeUntilEnded(recipes, "frmMain", pid, 60)) << recipes.describe().toStdString();
}

}  // namespace
