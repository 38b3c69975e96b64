#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "common/cards/CardsState.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaTabPictures.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace dailylog {
namespace {

class MainWindowTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        test::NikkaTest::SetUp();
        SubRegisterProgramWindows();
        frmNikka::SetPasswordPrompt([this](const QString&, const QString& label, const QString&) {
            prompts.append(label);
            return int16_t(11);
        });
    }
    void TearDown() override
    {
        frmNikka::SetPasswordPrompt(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmNikkiSelect")) w->close();
        test::NikkaTest::TearDown();
    }
    static QWidget* selectWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmNikkiSelect") && w->isVisible()) return w;
        return nullptr;
    }
    static void clickTab(frmNikka* main, int index)
    {
        auto* icon = main->findChild<QLabel*>(QStringLiteral("ImgMainTabIcon_%1").arg(index));
        ASSERT_NE(icon, nullptr);
        QTest::mouseClick(icon, Qt::LeftButton);
    }
    // One diary in use, password-protected, belonging to family member 5.
    void addDiaries()
    {
        nikka().DataRoot = m_root;
        const QString db = dataFolder() + "SetNikki.mdb";
        QFile::copy(m_root + "Def/Orbdef/SetNikki.mdb", db);
        exec(db, "INSERT INTO 日記設定 VALUES(1,1,0,1,'私の日記',1,'abcd','',0,0,0,0)");
        exec(db, "INSERT INTO 日記設定 VALUES(0,2,1,5,'',0,'','',0,0,0,0)");
        basIniIO::SubSaveDiarySelectScreen(QStringLiteral("0"));
    }
    // The main window on the diary tab, with member 5 in the family and its diary in use.
    frmNikka* openWithMember5(clsNikka& cls)
    {
        addDiaries();
        setFamily({{5, QStringLiteral("五郎")}});
        cls.MainShow(QStringLiteral("1"));
        return cls.mainWindow();
    }
    QStringList prompts;
};

TEST_F(MainWindowTest, DiaryStartOnFreshDataOpensTheSelectionWindowASecondLater)
{
    clsNikka cls;
    cls.MainShow(QStringLiteral("2"));
    frmNikka* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->CurTabForm(), nullptr);
    EXPECT_EQ(selectWindow(), nullptr);
    QTest::qWait(500);
    EXPECT_EQ(selectWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return selectWindow() != nullptr; }, 2000));
    EXPECT_FALSE(main->isEnabled());
    // Closed without a choice: the main window is usable again and keeps its tab.
    QTest::mouseClick(selectWindow()->findChild<QWidget*>(QStringLiteral("cmdEdit3")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([main] { return main->isEnabled(); }, 2000));
    EXPECT_EQ(main->currentTab(), 1);
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(MainWindowTest, DiaryAfterThePersonalCalendarClosedAsksForThePassword)
{
    addDiaries();
    clsNikka cls;
    cls.MainShow(QStringLiteral("1"));
    frmNikka* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    {
        QWidget kojin;  // the personal calendar of member 5 opens and closes again
        kojin.setObjectName(QStringLiteral("frmCalKojin"));
        kojin.show();
        main->ProDispKojinCalender(5, &kojin);
        EXPECT_EQ(main->dispKojinCalender(), 5);
        kojin.close();
    }
    EXPECT_EQ(main->dispKojinCalender(), -1);
    clickTab(main, 1);
    EXPECT_EQ(prompts, QStringList{QStringLiteral("私の日記")});
    // Cancelled: the selection window instead of the diary.
    EXPECT_NE(selectWindow(), nullptr);
    EXPECT_EQ(main->currentTab(), 0);
}

TEST_F(MainWindowTest, AFamilyMembersDiaryIsAskedForUnderTheMembersName)
{
    nikka().DataRoot = m_root;
    const QString db = dataFolder() + "SetNikki.mdb";
    QFile::copy(m_root + "Def/Orbdef/SetNikki.mdb", db);
    // The diary used last is family member 5's, with a password; its row keeps no name.
    exec(db, "INSERT INTO 日記設定 VALUES(1,1,1,5,'',1,'abcd','',0,0,0,0)");
    basIniIO::SubSaveDiarySelectScreen(QStringLiteral("0"));
    setFamily({{5, QStringLiteral("五郎")}});
    clsNikka cls;
    cls.MainShow(QStringLiteral("1"));
    frmNikka* main = cls.mainWindow();
    clickTab(main, 1);
    EXPECT_EQ(prompts, QStringList{QStringLiteral("五郎")});
}

TEST_F(MainWindowTest, DiaryRightAfterAPersonalCalendarOpensThatPersonsDiary)
{
    addDiaries();
    setFamily({{5, QStringLiteral("五郎")}});
    clsNikka cls;
    cls.MainShow(QStringLiteral("1"));
    frmNikka* main = cls.mainWindow();
    main->ProDispKojinCalender(5);
    clickTab(main, 1);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(selectWindow(), nullptr);
    EXPECT_EQ(main->currentTab(), 1);
    ASSERT_NE(main->CurTabForm(), nullptr);
    EXPECT_EQ(main->CurTabForm()->objectName(), QStringLiteral("frmNikki"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("日課（日記）"));
    EXPECT_EQ(
        scalar(dataFolder() + "SetNikki.mdb", "SELECT NikkiSeqCd FROM 日記設定 WHERE UseFlg=1")
            .toInt(),
        2);
}

TEST_F(MainWindowTest, TabSwitchClosesTheDialogsAndShowsOneWindow)
{
    clsNikka cls;
    cls.MainShow(QStringLiteral("1"));
    frmNikka* main = cls.mainWindow();
    ASSERT_EQ(main->CurTabForm()->objectName(), QStringLiteral("frmCalender"));
    auto* dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("frmCalSet"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    NikkaDialogs().Add(dialog);
    dialog->show();
    QPointer<QWidget> watch = dialog;
    clickTab(main, 2);
    EXPECT_TRUE(!watch || !watch->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("日課（ｴｺﾁｪｯｸ）"));
    ASSERT_NE(main->CurTabForm(), nullptr);
    EXPECT_EQ(main->CurTabForm()->objectName(), QStringLiteral("frmEcoCheck"));
    EXPECT_EQ(NikkaWindows().COUNT(), 1);
    EXPECT_EQ(common::cards::cardState().CardType, 207);
    clickTab(main, 2);  // the current tab: nothing
    EXPECT_EQ(NikkaWindows().COUNT(), 1);
}

TEST_F(MainWindowTest, TheTabColumnShowsItsPicturesWithTheCurrentTabInFront)
{
    clsNikka cls;
    cls.MainShow(QStringLiteral("1"));
    frmNikka* main = cls.mainWindow();
    auto label = [main](const QString& name) { return main->findChild<QLabel*>(name); };
    for (int i = 0; i < 6; ++i) {
        QLabel* icon = label(QStringLiteral("ImgMainTabIcon_%1").arg(i));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->pixmap().isNull()) << i;
        EXPECT_FALSE(label(QStringLiteral("imgMainTab1_%1").arg(i))->pixmap().isNull()) << i;
    }
    EXPECT_EQ(label("ImgMainTabIcon_2")->toolTip(), QStringLiteral("ｴｺﾁｪｯｸ"));
    EXPECT_FALSE(label("imgTopic")->pixmap().isNull());
    // The calendar's tab is in front: its picture shows and joins the working area.
    EXPECT_TRUE(label("imgMainTab1_0")->isVisible());
    const QImage front = label("imgMainTab1_0")->pixmap().toImage();
    const int frontY = (NikkaTabPictures::FncTabTop(0) + 450) / 15;
    const int backY = (NikkaTabPictures::FncTabTop(3) + 450) / 15;
    EXPECT_EQ(front.pixelColor(front.width() - 2, frontY), QColor(159, 208, 255));
    EXPECT_NE(front.pixelColor(20, backY), front.pixelColor(20, frontY));
    clickTab(main, 3);
    EXPECT_FALSE(label("imgMainTab1_0")->isVisible());
    EXPECT_TRUE(label("imgMainTab1_3")->isVisible());
    // The front tab's icon sits two pixels left of the others.
    EXPECT_EQ(label("ImgMainTabIcon_3")->x() + 2, label("ImgMainTabIcon_0")->x());
    // The bottom piece stands at the foot of the column.
    QWidget* column = main->findChild<QWidget*>("picMainTab");
    QLabel* bottom = label("imgMainTab2_1");
    EXPECT_TRUE(bottom->isVisible());
    EXPECT_EQ(bottom->y() + 11, column->height());
    main->grab().save(platform::testing::artifactFolder() + "nikka-tabcolumn.png");
}

TEST_F(MainWindowTest, TheTitleTakesTheWarmSkinsBackgroundAndTheToolPiecesStandBesideIt)
{
    QDir().mkpath(m_root + "Def/Picture/Card");
    QImage back(8, 6, QImage::Format_RGB32);
    back.fill(QColor(200, 120, 40));
    ASSERT_TRUE(back.save(m_root + "Def/Picture/Card/TMRBACK2.bmp", "BMP"));
    QDir().mkpath(m_root + "Panel");
    struct Case
    {
        const char* skin;
        bool warm;
    };
    for (Case c : {Case{"warm", true}, Case{"", false}}) {
        ASSERT_TRUE(
            platform::ini::writeString(m_root + "Panel/Panel.ini", "Generic", "SkinName", c.skin));
        clsNikka cls;
        cls.MainShow(QStringLiteral("1"));
        frmNikka* main = cls.mainWindow();
        ASSERT_NE(main, nullptr);
        auto* topic = main->findChild<QLabel*>(QStringLiteral("imgTopic"));
        ASSERT_NE(topic, nullptr);
        ASSERT_FALSE(topic->pixmap().isNull());
        EXPECT_EQ(topic->pixmap().size() == QSize(8, 6), c.warm) << c.skin;
        const double tx = common::basFrmDisp::TwipsPerPixelX();
        auto* toolLeft = main->findChild<QLabel*>(QStringLiteral("imgToolLeft"));
        auto* topicSub = main->findChild<QLabel*>(QStringLiteral("imgTopicSub"));
        ASSERT_NE(toolLeft, nullptr);
        ASSERT_NE(topicSub, nullptr);
        EXPECT_EQ(toolLeft->geometry(), QRect(int(1260 / tx), 0, int(180 / tx), int(960 / tx)));
        EXPECT_EQ(topicSub->geometry(),
                  QRect(int(270 / tx), int(120 / tx), int(840 / tx), int(720 / tx)));
        main->close();
    }
}

TEST_F(MainWindowTest, EveryViewsToolStripIsTheSkinsStripWithIconsInTheirSlots)
{
    clsNikka cls;
    frmNikka* main = openWithMember5(cls);
    ASSERT_TRUE(main && QTest::qWaitForWindowExposed(main));
    // The diary straight after member 5's calendar, so no password is asked for; the family's
    // schedules from the calendar's view switch.
    main->ProDispKojinCalender(5);
    struct View
    {
        const char* name;
        std::function<void()> open;
        int icons;
        const char* iconName;
        const char* lastTip;
    };
    const View views[] = {
        {"frmNikki", [&] { clickTab(main, 1); }, 5, "imgToolIcon%1", "終了"},
        {"frmEcoCheck", [&] { clickTab(main, 2); }, 5, "imgToolIcon_%1", "終了"},
        {"frmCalender", [&] { clickTab(main, 0); }, 7, "imgToolIcon_%1", "終了"},
        {"frmCalFamily",
         [&] {
             QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("imgSubToolIconT_1")),
                               Qt::LeftButton);
         },
         5, "imgToolIcon_%1", "終了"},
        {"frmBio", [&] { clickTab(main, 4); }, 3, "imgToolIcon_%1", "終了"},
        {"frmOmikuji", [&] { clickTab(main, 5); }, 2, "imgToolIcon_%1", "終了"},
    };
    using platform::ui::twipsToPixelsX;
    using platform::ui::twipsToPixelsY;
    for (const View& v : views) {
        v.open();
        QApplication::processEvents();
        QWidget* view = main->findChild<QWidget*>(QString::fromLatin1(v.name));
        ASSERT_NE(view, nullptr) << v.name;
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) << v.name;
        QWidget* strip = view->findChild<QWidget*>(QStringLiteral("picTool"));
        ASSERT_NE(strip, nullptr) << v.name;
        // As high as the main window's title pieces beside it: 960 twips.
        const QImage shot = strip->grab().toImage();
        EXPECT_EQ(shot.height(), twipsToPixelsY(960)) << v.name;
        EXPECT_EQ(strip->width(), view->width()) << v.name;
        const QImage skin = common::SkinCanvas::layer(strip).toImage();
        ASSERT_EQ(skin.height(), shot.height()) << v.name;
        for (int i = 0; i < v.icons; ++i) {
            auto* icon = strip->findChild<QToolButton*>(QString::fromLatin1(v.iconName).arg(i));
            ASSERT_NE(icon, nullptr) << v.name << " " << i;
            // 840 x 720 twips, side by side from 510 twips on, 120 twips down; the frame's
            // right line stands on the first column past the slot.
            const int left = twipsToPixelsX(510 + 840 * i);
            const int right = twipsToPixelsX(510 + 840 * (i + 1));
            EXPECT_EQ(icon->geometry(),
                      QRect(left, twipsToPixelsY(120), right - left + 1, twipsToPixelsY(720)))
                << v.name << " " << i;
            // At rest the icon shows its picture on the skin's slot, without a frame.
            const QRect r = icon->geometry();
            EXPECT_EQ(shot.pixelColor(r.left(), r.top()), skin.pixelColor(r.left(), r.top()))
                << v.name << " " << i;
            EXPECT_EQ(shot.pixelColor(r.left() + 2, r.bottom() - 2),
                      skin.pixelColor(r.left() + 2, r.bottom() - 2))
                << v.name << " " << i;
            int ink = 0;
            for (int y = r.top() + 4; y < r.bottom() - 4; ++y)
                for (int x = r.left() + 4; x < r.right() - 4; ++x)
                    if (shot.pixelColor(x, y) != skin.pixelColor(x, y)) ++ink;
            EXPECT_GT(ink, 20) << v.name << " " << i;
        }
        auto* last =
            strip->findChild<QToolButton*>(QString::fromLatin1(v.iconName).arg(v.icons - 1));
        ASSERT_NE(last, nullptr) << v.name;
        EXPECT_EQ(last->toolTip(), QString::fromUtf8(v.lastTip)) << v.name;
    }
    main->close();
}

// Opened as the family opens them, the personal schedules, a member's calendar and the eco
// check stand on today's day, once the main window has given them their size; the eco check's
// item icons stay over their columns after a month move and back.
TEST_F(MainWindowTest, TheDayViewsOpenOnTodayAndTheEcoIconsStayAfterAMonthMove)
{
    clsNikka cls;
    frmNikka* main = openWithMember5(cls);
    ASSERT_TRUE(main && QTest::qWaitForWindowExposed(main));
    const QDate today = QDate::currentDate();
    const auto view = [main](const char* name) {
        return main->findChild<QWidget*>(QString::fromLatin1(name));
    };
    const auto settle = [] {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
    };

    // The eco check: today's row at the top.
    clickTab(main, 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view("frmEcoCheck") && view("frmEcoCheck")->isVisible(); }, 3000));
    settle();
    QWidget* eco = view("frmEcoCheck");
    auto* days = eco->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("GrdCalendar"));
    ASSERT_NE(days, nullptr);
    // Today's row at the top, or as near it as the grid's end lets it come.
    const auto onToday = [days, today] {
        QScrollBar* bar = days->verticalScrollBar();
        return days->TopRow() == today.day() ||
               (bar->value() == bar->maximum() && days->TopRow() < today.day() &&
                today.day() <= days->BottomRow());
    };
    EXPECT_TRUE(onToday()) << "eco check: top row " << days->TopRow();
    // An icon is shown when the grid, as it is drawn, holds its picture over its column.
    const auto iconsShown = [eco, days] {
        const QImage grid = days->grab().toImage();
        int shown = 0;
        for (int j = 1; j <= 9; ++j) {
            auto* icon = eco->findChild<QLabel*>(QStringLiteral("pic_%1").arg(j));
            if (!icon || !icon->isVisible()) continue;
            const QImage own = icon->grab().toImage();
            const QImage there = grid.copy(icon->geometry());
            if (own.convertToFormat(QImage::Format_RGB32) ==
                there.convertToFormat(QImage::Format_RGB32))
                ++shown;
        }
        return shown;
    };
    EXPECT_EQ(iconsShown(), 9);
    // The memo settings the eco check opens at its first start are closed first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMemoSet") && w->isVisible()) w->close();
    settle();
    QTest::mouseClick(eco->findChild<QPushButton*>(QStringLiteral("BtnDay_3")), Qt::LeftButton);
    settle();
    EXPECT_EQ(days->TopRow(), 1) << "another month starts at its first day";
    EXPECT_EQ(iconsShown(), 9) << "after a month move";
    QTest::mouseClick(eco->findChild<QPushButton*>(QStringLiteral("cmdToday")), Qt::LeftButton);
    settle();
    EXPECT_EQ(iconsShown(), 9) << "back on this month";
    EXPECT_TRUE(onToday()) << "eco check, back on this month: top row " << days->TopRow();

    // The personal schedules from the calendar's view switch: today's day minus one, at most
    // the scroll bar's end, and both grids follow it.
    clickTab(main, 0);
    settle();
    QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("imgSubToolIconT_1")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view("frmCalFamily") && view("frmCalFamily")->isVisible(); }, 3000));
    settle();
    QWidget* family = view("frmCalFamily");
    auto* scroll = family->findChild<QScrollBar*>(QStringLiteral("scrVer"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), qMin(today.day() - 1, scroll->maximum())) << "personal schedules";
    // Both grids follow it, as far as their end lets them.
    const auto follows = [](platform::flexgrid::FlexGrid* grid, int row) {
        QScrollBar* bar = grid->verticalScrollBar();
        return grid->TopRow() == row ||
               (bar->value() == bar->maximum() && grid->TopRow() < row && row <= grid->BottomRow());
    };
    auto* yotei = family->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdYotei"));
    auto* cal = family->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdCal"));
    // On the 1st the first day shown is the month's first; on any other day it is not.
    if (today.day() > 1) EXPECT_GT(yotei->TopRow(), 2);
    EXPECT_TRUE(follows(yotei, 3 * scroll->value() + 2)) << yotei->TopRow();
    EXPECT_TRUE(follows(cal, 3 * scroll->value() + 1)) << cal->TopRow();

    // A member's calendar, opened from the member's button over the schedules: today's day at
    // the top of its diary grid.
    QTest::mouseMove(yotei->viewport(),
                     QPoint(yotei->columnViewportPosition(1) + yotei->columnWidth(1) / 2, 10));
    auto* input = family->findChild<QPushButton*>(QStringLiteral("imgCmdInput_0"));
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([input] { return input->isVisible(); }, 2000));
    QTest::mouseClick(input, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view("frmCalKojin") && view("frmCalKojin")->isVisible(); }, 3000));
    settle();
    auto* diary =
        view("frmCalKojin")->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdNikki"));
    ASSERT_NE(diary, nullptr);
    if (today.day() > 1) EXPECT_GT(diary->TopRow(), 1);
    // Today's day at the top, or shown in the last page when the grid cannot scroll so far.
    EXPECT_TRUE(diary->TopRow() == today.day() ||
                (diary->TopRow() < today.day() && today.day() <= diary->BottomRow() &&
                 diary->BottomRow() == diary->Rows() - 1))
        << "member's calendar: top row " << diary->TopRow() << ", bottom " << diary->BottomRow();
    main->close();
}

TEST_F(MainWindowTest, EndCheckRefusesWhileAMessageBoxIsUpAndEndsOtherwise)
{
    clsNikka cls;
    QSignalSpy end(&cls, &clsNikka::NikkaEnd);
    cls.MainShow(QStringLiteral("4"));
    common::basModalShow::SubSetModalFlg(1);
    EXPECT_FALSE(cls.FncEndCheck(0));
    EXPECT_TRUE(cls.mainWindow()->isVisible());
    common::basModalShow::SubSetModalFlg(0);
    EXPECT_TRUE(cls.FncEndCheck(0));
    ASSERT_EQ(end.count(), 1);
    EXPECT_TRUE(end.at(0).at(0).toBool());
    EXPECT_EQ(basIniIO::FncGetCardTab(QStringLiteral("Nikka")), 3);
    EXPECT_EQ(orbFlag(), 0);
}

// The health page once the window has put it in its place: shown in a maximised sub-window of
// the window's area (the page goes in after the window is shown, on a later turn of the event
// loop); null when it is not there within a few seconds.
QWidget* healthPageInPlace(frmNikka* main)
{
    QWidget* found = nullptr;
    const bool placed = QTest::qWaitFor(
        [&] {
            QWidget* page = main->CurTabForm();
            if (!page || page->objectName() != QLatin1String("frmKenkou")) return false;
            auto* sub = qobject_cast<QMdiSubWindow*>(page->parentWidget());
            if (!sub || !sub->isMaximized() || !page->isVisible()) return false;
            found = page;
            return true;
        },
        5000);
    return placed ? found : nullptr;
}

TEST_F(MainWindowTest, TheHealthPageStartedDirectlyFitsAsWhenItsTabIsClicked)
{
    // As the panel's health graph starts it: straight onto the health page.
    QStringList shown;
    common::basModalShow::SetMsgBoxAnswerer([&](const common::basModalShow::MsgBoxRequest& r) {
        shown << r.prompt;
        return int16_t(common::basModalShow::vbOK);
    });
    setFamily({{1, QStringLiteral("太郎"), {}, 0, 0, 20000315, 2}});
    QRect direct, viaTab;
    {
        clsNikka cls;
        cls.MainShow(QStringLiteral("4"));
        frmNikka* main = cls.mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        QWidget* page = healthPageInPlace(main);
        ASSERT_NE(page, nullptr) << "the health page was not put into the window";
        auto* area = main->findChild<QMdiArea*>();
        ASSERT_NE(area, nullptr);
        EXPECT_LE(page->width(), area->viewport()->width()) << "wider than its window";
        direct = page->geometry();
        main->close();
    }
    {
        clsNikka cls;
        cls.MainShow(QStringLiteral("1"));
        frmNikka* main = cls.mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        clickTab(main, 3);
        QWidget* page = healthPageInPlace(main);
        ASSERT_NE(page, nullptr) << "the health page was not put into the window";
        viaTab = page->geometry();
        main->close();
    }
    EXPECT_EQ(direct.size(), viaTab.size());
    common::basModalShow::SetMsgBoxAnswerer({});
}

TEST_F(MainWindowTest, TheStandardSizeIsTheWholeWindowFrameAndCaptionIncluded)
{
    clsNikka cls;
    cls.MainShow(QStringLiteral("0"));
    frmNikka* main = cls.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // The inside is the standard size less the frame and the caption, at first and as the
    // smallest size the window takes.
    const auto m = common::basFrmDisp::Metrics();
    const QSize inside(int((common::basFrmDisp::StdWinWidth - m.frameWidth) / m.twipsPerPixelX),
                       int((common::basFrmDisp::StdWinHeight - m.frameHeight - m.captionHeight) /
                           m.twipsPerPixelY));
    EXPECT_EQ(main->size(), inside);
    EXPECT_EQ(main->minimumSize(), inside);
    main->resize(300, 200);
    EXPECT_EQ(main->size(), inside) << "smaller than the standard size";
    // The page beside the tab column is the window less the column, as the tab windows fill it.
    auto* area = main->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->width(), inside.width() - main->findChild<QWidget*>("picMainTab")->width());
    main->close();
}

}  // namespace
}  // namespace dailylog
