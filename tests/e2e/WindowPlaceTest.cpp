// A window the family left where no screen shows it (a screen unplugged since, or a place past
// the edge) opens on the screen at its next start, as the installed programs keep their places.
#include <cstdlib>

#include "tests/e2e/E2eHarness.h"

namespace e2e {
namespace {

// The frame's top-left corner lies on the screen with room for the title bar.
bool onScreen(const QJsonObject& window)
{
    const QJsonObject screen = window.value("screen").toObject();
    const int left = window.value("left").toInt(), top = window.value("top").toInt();
    return left + 40 <= screen.value("x").toInt() + screen.value("w").toInt() &&
           left + window.value("w").toInt() >= screen.value("x").toInt() + 40 &&
           top >= screen.value("y").toInt() - 12 &&
           top + 24 <= screen.value("y").toInt() + screen.value("h").toInt();
}

TEST_F(InstalledSuite, ALifePlannerLeftOffTheScreenOpensOnItAgain)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe planner(m_root + "probe/lifeplanner.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    // Far above and left of the screen, then past its right edge: where the last run left it.
    const struct
    {
        const char* name;
        int left, top;
    } places[] = {{"above and left", -5000, -2185}, {"past the right edge", 20000, 40}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_TRUE(clickBottomIcon(panel, 5));
        ASSERT_TRUE(waitFor([&] { return planner.shown("frmLifeKazoku"); }, 60))
            << planner.describe().toStdString();
        const QJsonObject first = planner.find("frmMain");
        EXPECT_TRUE(onScreen(first)) << QJsonDocument(first).toJson().toStdString();
        ASSERT_TRUE(planner.ok(
            {{"op", "move"}, {"name", "frmMain"}, {"left", place.left}, {"top", place.top}}));
        ASSERT_TRUE(waitFor(
            [&] {
                return std::abs(planner.find("frmMain").value("left").toInt() - place.left) < 40;
            },
            10))
            << QJsonDocument(planner.find("frmMain")).toJson().toStdString();
        const qint64 pid = planner.pid();
        ASSERT_TRUE(planner.ok({{"op", "click"}, {"text", QStringLiteral("閉じる")}}));
        ASSERT_TRUE(waitFor([&] { return planner.answer("Ok"); }, 10))
            << planner.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    }
    // The next start opens the window where the family sees it.
    ASSERT_TRUE(clickBottomIcon(panel, 5));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmLifeKazoku"); }, 60));
    const QJsonObject again = planner.find("frmMain");
    EXPECT_TRUE(onScreen(again)) << QJsonDocument(again).toJson().toStdString();
    picture(planner, "frmMain", "lifeplanner-place-on-screen");
    const qint64 pid = planner.pid();
    ASSERT_TRUE(planner.ok({{"op", "click"}, {"text", QStringLiteral("閉じる")}}));
    ASSERT_TRUE(waitFor([&] { return planner.answer("Ok"); }, 10));
    EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
}

}  // namespace
}  // namespace e2e
