/*
 * Runs the life planner whole inside the test process, on a temporary data root, and drives its
 * windows with simulated clicks, keys and signals. A test starts a clsLife, finds windows and
 * controls by object name, and judges the outcome by the spied end signals, the collected message
 * box prompts, life.ini, the operate flag and the windows still visible. The state behind life(),
 * the DataPath setting, the box answerer and the modal flag are shared by the whole process, so
 * the fixture sets up or resets them around its tests. Whether a plan is stored before MainShow()
 * decides the course: without one the settings window opens at once and holds the main window
 * disabled.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/LifeSheet.h"
#include "lifeplanner/app/basLifeGrid.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/plan/frmLifeKazoku.h"
#include "lifeplanner/plan/tests/GridTyping.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {
namespace {

// Gives each test a fresh data root and answers message boxes without showing them, so a start
// that asks something cannot stop the run. Tests that need a stored plan call seedPlan() before
// they create the clsLife.
class LifeStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears what an earlier test left in life(), such as the selected plan owner, before the
        // new data root is named.
        resetLife();
        m_root = platform::testing::makeTempFolder(QStringLiteral("life"));
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        SubRegisterProgramWindows();
        // The answer is read when a box comes up, not when the answerer is set, so a test can
        // change it between two steps. The lambda holds this fixture's address and must be taken
        // out again in TearDown().
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes.append(r.prompt);
                return answer;
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        // A test that stops halfway can leave the flag at 1, and the next test's sheets and end
        // requests would then be refused.
        common::basModalShow::SubSetModalFlg(0);
    }
    QString ini() const { return m_root + QStringLiteral("life/life.ini"); }
    QString iniValue(const QString& section, const QString& key) const
    {
        // The default "?" tells a key that was never written from one stored with an empty value.
        return common::basApi::FncGetIniStr(section, key, QStringLiteral("?"), 256, ini());
    }
    // A stored plan of 山田一郎 with a daughter, before the program starts.
    void seedPlan()
    {
        const QString folder = m_root + QStringLiteral("life/");
        // Puts the template database into the life folder first; the inserts below need its
        // tables.
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(m_root, folder));
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, QStringLiteral("Life.mdb")));
        // Both rows begin with 1, the plan they belong to, and the second number counts the
        // persons within it. Birthdays are yyyymmdd numbers, and the 1 after 花子 is the sex that
        // the settings grid later shows as 女.
        for (const char* row : {"1, 1, '山田一郎', 2, 19700101, '本人', 2020, 0, 0",
                                "1, 2, '花子', 1, 20100401, '長女', 0, 0, 0"})
            ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
        // A house in 2025 (his age 55) on the third goal row.
        ASSERT_TRUE(db.DbInsert(QStringLiteral("L_ライフプラン"),
                                QStringLiteral("1, 0, 3, 55, 1, 1, 1, 3000, 3000")));
        // Closed here so that the program later opens the file on a connection of its own.
        db.DbClose();
    }
    // The plan settings window when it is up.
    static frmLifeKazoku* settingsShown()
    {
        // Qt lists hidden top-level widgets too, and a closed window stays among them until it is
        // deleted, so visibility decides and not mere presence.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<frmLifeKazoku*>(w); k && k->isVisible()) return k;
        return nullptr;
    }
    // An empty list is how the tests prove that an end left nothing on screen. A visible window
    // without an object name still adds an empty string, so it cannot slip through.
    static QStringList windowsShown()
    {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) names << w->objectName();
        return names;
    }
    static void click(QWidget* window, const QString& button)
    {
        auto* b = window->findChild<QPushButton*>(button);
        // A missing button ends only this helper, before the null pointer is used; the calling
        // test goes on to its own checks.
        ASSERT_NE(b, nullptr) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        // Outside a running event loop processEvents() does not carry out deleteLater(), so the
        // pending deletions are sent by hand. A pointer to a window that the click closed may be
        // dangling afterwards; ask settingsShown() again instead of reusing it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void clickTab(frmMain* main, int index)
    {
        // The index in the label's name is the same number that selectedTab() reports: 0 for the
        // design sheet, 1 for the money plan.
        auto* tab = main->findChild<QLabel*>(QStringLiteral("imgMainTab1_%1").arg(index));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton);
    }

    // Ends in a slash, as the paths here are built by plain appending.
    QString m_root;
    QStringList boxes;
    int16_t answer = common::basModalShow::vbOK;
};

// A piece is kept for each comma, even an empty one, but the rest after the last comma counts only
// when it holds text. So ",," gives two empty pieces and not three, and "14," gives one. Blanks
// around a piece stay, as "/o/life " shows.
TEST(LifeSplitComma, KeepsEmptyPiecesButNoEmptyRest)
{
    struct Case
    {
        const char* text;
        QStringList parts;
    };
    const Case cases[] = {
        {"", {}},
        {"14,", {"14"}},
        {"14,/o/life , 5,0", {"14", "/o/life ", " 5", "0"}},
        {",,", {"", ""}},
        {"19,a,,b", {"19", "a", "", "b"}},
    };
    for (const auto& c : cases) {
        // The stale entry and the count of -1 show that the call replaces the list instead of
        // adding to it, and that it sets the count to 0 even for an empty text.
        QStringList parts{"stale"};
        int16_t count = -1;
        basLifeMain::SubSplitComma(parts, QString::fromUtf8(c.text), count);
        EXPECT_EQ(parts, c.parts) << c.text;
        EXPECT_EQ(count, c.parts.size()) << c.text;
    }
}

TEST_F(LifeStartTest, AFreshDataRootOpensTheDesignSheetAndClosingEndsCleanly)
{
    clsLife cls;
    // The spy is connected before the start so that an end signalled during MainShow() would be
    // counted too.
    QSignalSpy ended(&cls, &clsLife::LifeEnd);
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ライフプラン（ライフプラン）"));
    ASSERT_NE(main->openSheet(), nullptr);
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmPlan"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    // The folders of the fresh data root, the template copied into the life folder.
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("life/Life.mdb")));
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("life/Lifebmp/L037.bmp")));
    EXPECT_TRUE(QFileInfo(m_root + QStringLiteral("com")).isDir());
    // The start makes the life and com folders but not this one, although a path for it is set.
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("orb")));
    // The flag is 1 while the program is up and must be back at 0 after each end below.
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Life")), 1);
    ASSERT_NE(life().Db, nullptr);

    // Without a plan the plan settings open at once over a disabled main window; a client's
    // request to end is refused while they are up.
    frmLifeKazoku* settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);
    // Without a stored place, at the main window's top left corner.
    EXPECT_NEAR(settings->x(), main->x(), 1);
    EXPECT_NEAR(settings->y(), main->y(), 1);
    // The refusal must leave everything as it was: the window stays visible and no end is
    // signalled, which the count of exactly 1 further down confirms.
    EXPECT_FALSE(cls.FncEndCheck(0));
    EXPECT_TRUE(main->isVisible());

    // Closing them with no person stored asks to end the application; OK ends it whole.
    life().SelKojinCd = 3;
    click(settings, QStringLiteral("cmdEdit0"));
    // Stops the test here if no question came, since last() on an empty list is not allowed.
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last(), QStringLiteral("「ライフプラン」を終了してもよろしいですか？"));
    EXPECT_EQ(ended.count(), 1);
    ASSERT_GE(ended.size(), 1);
    EXPECT_EQ(ended.at(0).at(0).toBool(), true);
    EXPECT_EQ(ended.at(0).at(1).toString(), QString());
    EXPECT_TRUE(windowsShown().isEmpty()) << windowsShown().join(' ').toStdString();
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    EXPECT_EQ(iniValue(QStringLiteral("seldata"), QStringLiteral("KojinCd")), QStringLiteral("3"));
    // Without a stored place the window stood at 1400, 0 with 11880 x 7220 twips (792 px wide
    // inside its frame, which fits an 800 px screen).
    // Within the one pixel (15 twips) that the screen rounds to.
    const struct
    {
        const char* key;
        int twips;
    } place[] = {{"Top", 1400}, {"Left", 0}, {"Width", 11880}, {"Height", 7220}};
    // With 15 twips to a pixel, 1400 lies between 93 px (1395) and 94 px (1410), and 7220 between
    // 481 px (7215) and 482 px (7230). A position held in whole pixels therefore cannot give these
    // back exactly, but either neighbour is within the tolerance.
    for (const auto& p : place)
        EXPECT_NEAR(iniValue(QStringLiteral("main"), QString::fromLatin1(p.key)).toInt(), p.twips,
                    15)
            << p.key;
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Life")), 0);

    // The next start selects the stored plan owner again and opens the settings again; their
    // close box asks the same, Cancel keeps them, OK ends.
    clsLife again;
    QSignalSpy endedAgain(&again, &clsLife::LifeEnd);
    again.MainShow();
    EXPECT_EQ(life().SelKojinCd, 3);
    settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    // Emptied so that the whole list can be compared below: one close must ask exactly one
    // question.
    boxes.clear();
    answer = common::basModalShow::vbCancel;
    settings->close();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("「ライフプラン」を終了してもよろしいですか？")});
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(endedAgain.count(), 0);
    answer = common::basModalShow::vbOK;
    // The same pointer is still good because Cancel kept the window open.
    settings->close();
    QApplication::processEvents();
    EXPECT_EQ(endedAgain.count(), 1);
    EXPECT_TRUE(windowsShown().isEmpty()) << windowsShown().join(' ').toStdString();
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Life")), 0);
}

TEST_F(LifeStartTest, AStartWithoutPlansRegistersTheFirstInTheSettingsAndShowsIt)
{
    clsLife cls;
    QSignalSpy ended(&cls, &clsLife::LifeEnd);
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    frmLifeKazoku* settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    auto* grid = settings->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdKazoku"));
    ASSERT_NE(grid, nullptr);
    // Row 1 is the plan owner. Columns 1 to 4 hold name, birthday, sex and relation; the birthday
    // is typed as eight digits and shown with slashes, and the relation 本人 appears without being
    // typed.
    testing::typeCell(grid, 1, 1, QStringLiteral("佐藤"));
    testing::typeCell(grid, 1, 2, QStringLiteral("19800601"));
    testing::pickCell(grid, 1, 3, QStringLiteral("女"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("1980/06/01"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("本人"));
    // cmdEdit1 stores the plan and closes the settings, whereas cmdEdit0 closes them without
    // storing.
    click(settings, QStringLiteral("cmdEdit1"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();

    EXPECT_EQ(settingsShown(), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    // The first plan in an empty database gets number 1.
    EXPECT_EQ(life().SelKojinCd, 1);
    auto* names = main->findChild<QComboBox*>(QStringLiteral("cboName"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->currentText(), QStringLiteral("佐藤"));
    auto* persons = main->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdLife2"));
    ASSERT_NE(persons, nullptr);
    EXPECT_TRUE(persons->TextMatrix(0, 0).contains(QStringLiteral("佐藤")));

    // Closing the main window ends the program with nothing left on screen.
    main->close();
    QApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(windowsShown().isEmpty()) << windowsShown().join(' ').toStdString();
}

// The same member of the family registry chosen twice is in the plan once: the second choice
// selects the row that holds it.
TEST_F(LifeStartTest, AFamilyMemberChosenTwiceIsAddedOnce)
{
    clsLife cls;
    cls.MainShow();
    frmLifeKazoku* settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    auto* grid = settings->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdKazoku"));
    auto* family =
        settings->findChild<platform::familyctl::ComFamily*>(QStringLiteral("ComFamily1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(family, nullptr);
    // A pick fills the current row and moves on, so starting at row 1 puts the first member there
    // and the second in row 2.
    grid->Select(1, 1);
    // Emits the control's signal directly, in place of a choice made by hand. The arguments are
    // the member's number, name, sex and birthday, the last two in the same form as in the stored
    // rows.
    emit family->MemberPicked(1, QStringLiteral("山田一郎"), 2, 19700101);
    emit family->MemberPicked(2, QStringLiteral("山田花子"), 1, 19720202);
    ASSERT_EQ(grid->TextMatrix(2, 1), QStringLiteral("山田花子"));
    // The empty row waiting for the next member. The repeated pick must not fill it, though it is
    // the current row at that moment.
    const int next = grid->Row();
    emit family->MemberPicked(2, QStringLiteral("山田花子"), 1, 19720202);
    int held = 0;
    // Starts at 1 because row 0 is the heading.
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == QStringLiteral("山田花子")) ++held;
    EXPECT_EQ(held, 1);
    EXPECT_TRUE(grid->TextMatrix(next, 1).isEmpty()) << "the empty row stays empty";
    EXPECT_EQ(grid->Row(), 2) << "the row that holds the member is chosen";
    // Repeats the check from another current row: the selection now has to go back from row 2 to
    // row 1.
    emit family->MemberPicked(1, QStringLiteral("山田一郎"), 2, 19700101);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(grid->TextMatrix(next, 1).isEmpty());
}

TEST_F(LifeStartTest, TheSettingsOpenFromTheSheetAndItsNewEntryInTheRunningProgram)
{
    seedPlan();
    clsLife cls;
    QSignalSpy ended(&cls, &clsLife::LifeEnd);
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    // With a stored plan the start goes straight to the sheet and leaves the settings closed.
    EXPECT_EQ(settingsShown(), nullptr);
    auto* names = main->findChild<QComboBox*>(QStringLiteral("cboName"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->currentText(), QStringLiteral("山田一郎"));

    // The tool bar's settings icon: the plan shown, the sheet disabled till they close.
    auto* icon = main->findChild<QToolButton*>(QStringLiteral("imgToolIcon2"));
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton);
    frmLifeKazoku* settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("ライフプラン設定"));
    auto* grid = settings->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdKazoku"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("山田一郎"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("女"));
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(cls.FncEndCheck(0));
    click(settings, QStringLiteral("cmdEdit0"));
    EXPECT_EQ(settingsShown(), nullptr);
    EXPECT_TRUE(main->isEnabled());

    // The menu item does the same.
    auto* item = main->findChild<QAction*>(QStringLiteral("mnuToolItem1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("ライフプラン設定"));
    item->trigger();
    settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    settings->close();
    QApplication::processEvents();
    EXPECT_EQ(settingsShown(), nullptr);
    // Escape closes them the same way: the sheet is usable and nothing is held up.
    item->trigger();
    settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    QTest::keyClick(settings, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(settingsShown(), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);

    // "＜新規＞" opens them empty; the plan registered there is shown.
    names->setFocus();
    names->setCurrentIndex(names->findText(QStringLiteral("＜新規＞")));
    QApplication::processEvents();
    settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    grid = settings->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdKazoku"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    // The new entry is a command and not a plan, so the box goes back to the plan still on show
    // while the settings are open.
    EXPECT_EQ(names->currentText(), QStringLiteral("山田一郎"));
    testing::typeCell(grid, 1, 1, QStringLiteral("鈴木"));
    testing::typeCell(grid, 1, 2, QStringLiteral("19900315"));
    testing::pickCell(grid, 1, 3, QStringLiteral("男"));
    click(settings, QStringLiteral("cmdEdit1"));
    // The list was not emptied since the start, so this also shows that closing the settings by
    // button, close box or Escape asks nothing once a plan is stored.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(settingsShown(), nullptr);
    // The seeded plan holds number 1, so the new one gets 2.
    EXPECT_EQ(life().SelKojinCd, 2);
    EXPECT_EQ(names->currentText(), QStringLiteral("鈴木"));

    // A client's end request now closes everything.
    EXPECT_TRUE(cls.FncEndCheck(0));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(windowsShown().isEmpty()) << windowsShown().join(' ').toStdString();
}

TEST_F(LifeStartTest, AnEndAskedWhileALoanIsWorkedOutClosesTheLoanWindowsToo)
{
    seedPlan();
    clsLife cls;
    QSignalSpy ended(&cls, &clsLife::LifeEnd);
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    auto* goals = main->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdLife1"));
    ASSERT_NE(goals, nullptr);
    // The amount comes from the goal that seedPlan() stores on the third row; without it there
    // would be no loan to click on.
    ASSERT_EQ(goals->TextMatrix(3, 6), QStringLiteral("3000"));
    // Scrolls the cell into view first, as its rectangle could otherwise lie outside the viewport
    // and the click would miss it.
    goals->ShowCell(3, 6);
    QApplication::processEvents();
    // Qt item views take mouse events on their viewport, and visualRect() is given in viewport
    // coordinates, so the click goes there and not to the grid itself.
    QTest::mouseClick(goals->viewport(), Qt::LeftButton, {},
                      goals->visualRect(goals->model()->index(3, 6)).center());
    QApplication::processEvents();
    EXPECT_TRUE(windowsShown().contains(QStringLiteral("frmLoan02")))
        << windowsShown().join(' ').toStdString();
    EXPECT_FALSE(main->isEnabled());

    // The main window is disabled here just as it is under the settings window, yet the request is
    // granted: a loan window does not hold up the end, it is closed along with the rest.
    EXPECT_TRUE(cls.FncEndCheck(0));
    QApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(windowsShown().isEmpty()) << windowsShown().join(' ').toStdString();
}

TEST_F(LifeStartTest, TabsSwitchSheetsAndARefusingSheetKeepsItsTab)
{
    seedPlan();
    clsLife cls;
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);

    clickTab(main, 1);
    EXPECT_EQ(main->selectedTab(), 1);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ライフプラン（マネープラン）"));
    ASSERT_NE(main->openSheet(), nullptr);
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmMoney"));

    clickTab(main, 1);  // the selected tab: nothing happens
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmMoney"));

    // A message box of the sheet is up: the sheet refuses, the tab stays, the close too.
    common::basModalShow::SubSetModalFlg(1);
    clickTab(main, 0);
    // Tab and sheet must move together: were the tab switched before the sheet agreed to close, it
    // would name a sheet that is not open.
    EXPECT_EQ(main->selectedTab(), 1);
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmMoney"));
    EXPECT_FALSE(cls.FncEndCheck(0));
    EXPECT_TRUE(main->isVisible());
    // While the flag is 1, the tab click and the end request below would be refused as well.
    common::basModalShow::SubSetModalFlg(0);

    clickTab(main, 0);
    EXPECT_EQ(main->selectedTab(), 0);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ライフプラン（ライフプラン）"));
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmPlan"));
    EXPECT_TRUE(cls.FncEndCheck(0));
}

TEST_F(LifeStartTest, TheMainWindowSpringsBackToTheStandardSize)
{
    seedPlan();
    clsLife cls;
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    // The standard outer size less the frame, caption and menu bar.
    namespace disp = common::basFrmDisp;
    disp::SubSetWindowSizes();
    const disp::ScreenMetrics m = disp::Metrics();
    // Qt's width() and height() leave out the window frame, so frame, caption and menu are taken
    // off the standard outer size. The subtraction is done in twips and converted once, which
    // keeps the rounding to a single step.
    const QSize least(
        platform::ui::twipsToPixelsX(disp::StdWinWidth - m.frameWidth),
        platform::ui::twipsToPixelsY(disp::StdWinHeight - m.frameHeight - m.captionMenuHeight));
    // Makes sure that the 300 px asked for below really is too narrow; otherwise the window could
    // keep that width and the test would show nothing.
    ASSERT_GT(least.width(), 300);
    main->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(main->width(), least.width());
    EXPECT_GE(main->height(), least.height());
    // The open sheet still fills what is left beside the tab column.
    ASSERT_NE(main->openSheet(), nullptr);
    EXPECT_GT(main->openSheet()->width(), least.width() / 2);
    EXPECT_TRUE(cls.FncEndCheck(0));
}

TEST_F(LifeStartTest, JobsReportTheirEndBeforeReturningAndShowNoWindow)
{
    clsLife cls;
    QSignalSpy converted(&cls, &clsLife::ConvertEnd);
    // The not-found question offers a folder to choose; the family cancels it.
    answer = common::basModalShow::vbCancel;
    cls.ConvertStart(QStringLiteral("/o/life , 5,0"));
    // No events are processed in between, so the signal must have come before ConvertStart()
    // returned.
    ASSERT_EQ(converted.count(), 1);
    EXPECT_FALSE(converted.at(0).at(0).toBool());
    EXPECT_EQ(converted.at(0).at(1).toString(), QString());
    ASSERT_EQ(boxes.size(), 1);
    // The older folder does not exist: the not-found message, nothing touched.
    EXPECT_TRUE(boxes[0].startsWith(
        QStringLiteral("ライフプラン(ほしぞら帳)のデータが見つかりませんでした。")));
    EXPECT_EQ(cls.mainWindow(), nullptr);

    QSignalSpy restored(&cls, &clsLife::BackupEnd);
    cls.BackUpShow(QStringLiteral("/o/backup,3,LIFEBMP"));
    ASSERT_EQ(restored.count(), 1);
    EXPECT_FALSE(restored.at(0).at(0).toBool());
    // Without a main window nothing can refuse, so the end is granted at once.
    EXPECT_TRUE(cls.FncEndCheck(0));  // no main window
}

TEST_F(LifeStartTest, DirnameIniOfTheDataRootNamesTheLifeFolder)
{
    // The blanks around the name are deliberate: the path must come out trimmed and with a slash
    // added, " plan " becoming "plan/".
    common::basApi::SubWriteIni(QStringLiteral("DirName"), QStringLiteral("lifePath"),
                                QStringLiteral(" plan "), m_root + QStringLiteral("Dirname.ini"));
    // Called directly, since the paths and the folder can be checked without starting the program.
    basLifeMain::SubSetPaths();
    EXPECT_EQ(life().LifePath, QStringLiteral("plan/"));
    // Names that the ini file does not give keep their defaults.
    EXPECT_EQ(life().ComPath, QStringLiteral("com/"));
    EXPECT_EQ(life().OrbPath, QStringLiteral("orb/"));
    EXPECT_TRUE(QFileInfo(m_root + QStringLiteral("plan")).isDir());
}

TEST_F(LifeStartTest, ALifeDatabaseThatDoesNotOpenIsSaid)
{
    ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("life")));
    // The file exists, so the start does not put the template in its place; opening it fails and
    // the family has to be told.
    QFile broken(m_root + QStringLiteral("life/Life.mdb"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a database");
    // Closing writes the buffered bytes out before the program reads the file.
    broken.close();
    clsLife cls;
    cls.MainShow();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              QStringLiteral(
                  "ライフプランのデータを開けませんでした。データフォルダを確かめてください。"));
    // A database that fails to open does not stop the start; the main window comes up all the
    // same.
    ASSERT_NE(cls.mainWindow(), nullptr);
    EXPECT_TRUE(cls.mainWindow()->isVisible());
    // No plan can be read: the settings open, and closing them offers to end.
    frmLifeKazoku* settings = settingsShown();
    ASSERT_NE(settings, nullptr);
    click(settings, QStringLiteral("cmdEdit0"));
    EXPECT_EQ(boxes.last(), QStringLiteral("「ライフプラン」を終了してもよろしいですか？"));
    EXPECT_TRUE(windowsShown().isEmpty()) << windowsShown().join(' ').toStdString();
    // Asking once more after the end is harmless and is granted, with no window left to close.
    EXPECT_TRUE(cls.FncEndCheck(0));
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

TEST(LifeGridPos, MakesTheCellTheCurrentOne)
{
    platform::flexgrid::FlexGrid grid;
    grid.setRows(6);
    grid.setCols(5);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // With one fixed row and column, the free cells are rows 1 to 5 and columns 1 to 4. The cases
    // take one inner cell, then the last column in the first free row and the first free column in
    // the last row.
    const std::pair<int, int> cells[] = {{3, 2}, {1, 4}, {5, 1}};
    for (const auto& [row, col] : cells) {
        basLife::SubSetGridPos(grid, row, col);
        EXPECT_EQ(grid.Row(), row);
        EXPECT_EQ(grid.Col(), col);
    }
}

}  // namespace
}  // namespace lifeplanner
