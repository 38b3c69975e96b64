/*
 * Checks the calendar window's menus, tool bar, fonts, background and view switch, along with its
 * settings and deletion dialogs. Widgets are found by object name, and what they draw is compared
 * with pictures taken from the skin or the plate painter. Tests that open windows by name call
 * SubRegisterProgramWindows first, so that the registry can create them. A modal dialog blocks the
 * call that opens it, so a timer is queued beforehand and does its work inside the dialog's own
 * event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/db/clsDBIO.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/SubToolButton.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/calendar/frmCalSet.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {
namespace {

using test::NikkaTest;

class CalSetTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        calendarPictures(Qt::red, 36, 0);
    }
    // Clicks a button of the next modal dialog once it is up.
    static void answerNextDialog(const char* button)
    {
        const QString name = QString::fromLatin1(button);
        // The name is copied into the lambda, which runs after this function has returned.
        QTimer::singleShot(0, [name] {
            if (QWidget* m = QApplication::activeModalWidget())
                if (auto* b = m->findChild<QPushButton*>(name)) b->click();
        });
    }
};

TEST_F(CalSetTest, DisplayItemIsStoredAndTheThirdLinesFollow)
{
    // Open throughout, so the test sees a window already on screen take up the new setting.
    frmCalender cal;
    cal.show();
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20241104, 2, 0, 1, '歯医者')");
    // Loads the row inserted after the window was shown.
    cal.SubShowMonth(2024, 11);
    auto* set3 = new frmCalSet3;
    set3->findChild<QRadioButton*>("optKoumoku_1")->click();
    set3->findChild<QPushButton*>("cmdEdit_0")->click();
    // The choice must reach both the running state and the ini file, from which the next line
    // reads it back.
    EXPECT_EQ(nikka().CalDispKoumoku, 1);
    EXPECT_EQ(basIniIO::FncGetCalDispKoumoku(), 1);
    int row = 0, col = 0;
    cal.SubDayGrid(4, row, col);
    auto* grid = cal.findChild<platform::flexgrid::FlexGrid*>("grdCal");
    // A day takes three grid rows from the one SubDayGrid returns, so the third line is row + 2.
    EXPECT_EQ(grid->TextMatrix(row + 2, col), QStringLiteral("歯医者"));
    EXPECT_EQ(grid->CellForeColor(row + 2, col), QColor(Qt::black));
    cal.close();
}

TEST_F(CalSetTest, DeletingAPictureAsksAndKeepsTheDaysRows)
{
    SubRegisterProgramWindows();
    frmCalender cal;
    cal.show();
    exec(dataFolder() + "Calender.mdb", "INSERT INTO カレンダー VALUES (20240503, 2, 1, 1, '')");
    cal.SubShowMonth(2024, 5);
    EXPECT_EQ(cal.mDaySeal(3, 2), 1);
    cal.SubSelectPalette(cal.findChild<QLabel*>("imgSeal_0"));
    // cmdEdit_1 declines the question, so the sticker must still be on the day afterwards.
    answerNextDialog("cmdEdit_1");
    cal.findChild<QPushButton*>("cmdSealEdit_2")->click();
    EXPECT_EQ(cal.mDaySeal(3, 2), 1);
    // Selected again, so the second attempt does not depend on what the declined one did to the
    // selection.
    cal.SubSelectPalette(cal.findChild<QLabel*>("imgSeal_0"));
    // cmdEdit_0 confirms, and this time the deletion goes through.
    answerNextDialog("cmdEdit_0");
    cal.findChild<QPushButton*>("cmdSealEdit_2")->click();
    EXPECT_EQ(shownMessages.last(), QStringLiteral("カレンダーを再描画します。"));
    // The day shows no sticker now, although its row in the database still names sticker 1, as the
    // last check confirms.
    EXPECT_EQ(cal.mDaySeal(3, 2), 0);
    // The picture's row is kept and marked with DispNo -1. Days that refer to it therefore still
    // point to an existing entry.
    EXPECT_EQ(scalar(dataFolder() + "Calender.mdb",
                     "SELECT DispNo FROM カレンダーシール WHERE SealFlg=1 AND SealCd=1")
                  .toInt(),
              -1);
    EXPECT_EQ(scalar(dataFolder() + "Calender.mdb",
                     "SELECT SealNo FROM カレンダー WHERE CalDate=20240503 AND CalCd=2")
                  .toInt(),
              1);
    cal.close();
}

TEST_F(CalSetTest, TheSmallDialogsOpenInTheMiddleOfTheScreen)
{
    SubRegisterProgramWindows();
    // The whole screen counts here, including any part taken by a task bar.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const char* name : {"frmCalSet", "frmCalBmpDel", "frmKinen1", "frmCalSearch"}) {
        QWidget* w = common::WindowRegistry::Create(QString::fromLatin1(name), nullptr);
        ASSERT_NE(w, nullptr) << name;
        // The window is never shown, so it must already have its place when the registry hands it
        // over.
        const QPoint middle = w->frameGeometry().center();
        // Halving whole pixels rounds: a screen 1920 wide has its centre at 959. Two pixels of
        // play allow for that on both sides.
        EXPECT_NEAR(middle.x(), screen.center().x(), 2) << name;
        EXPECT_NEAR(middle.y(), screen.center().y(), 2) << name;
        delete w;
    }
}

TEST_F(CalSetTest, TheSettingsDialogsKeepTheirSizeAndTheDeletionQuestionShowsItsPlate)
{
    SubRegisterProgramWindows();
    for (const char* name : {"frmCalSet", "frmCalSet3", "frmCalBmpDel"}) {
        QWidget* w = common::WindowRegistry::Create(QString::fromLatin1(name), nullptr);
        ASSERT_NE(w, nullptr) << name;
        w->show();
        const QSize opened = w->size();
        // Asks for a larger size, which a window of fixed size must refuse.
        w->resize(opened + QSize(200, 120));
        EXPECT_EQ(w->size(), opened) << name;
        // Equal limits are what fix the size in both directions, so the window can't shrink
        // either.
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << name;
        // The deletion question has the larger font; the two settings dialogs use 9 points.
        const double points = QLatin1String(name) == QLatin1String("frmCalBmpDel") ? 9.75 : 9;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), points) << name;
        // The options do not take the 9 points of their dialog but have a size of their own.
        if (QLatin1String(name) == QLatin1String("frmCalSet3"))
            for (int i = 0; i < 3; ++i)
                EXPECT_DOUBLE_EQ(w->findChild<QWidget*>(QStringLiteral("optKoumoku_%1").arg(i))
                                     ->font()
                                     .pointSizeF(),
                                 9.75);
        if (QLatin1String(name) == QLatin1String("frmCalBmpDel")) {
            QWidget* plate = w->findChild<QWidget*>(QStringLiteral("Shape1"));
            ASSERT_NE(plate, nullptr);
            // The picture and the text must be children of the plate: as its siblings they could
            // end up hidden behind it.
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("pic"))->parentWidget(), plate);
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1_0"))->parentWidget(), plate);
            const QImage shot = plate->grab().toImage();
            // Sampled at mid-width, two pixels down, to stay clear of the plate's outermost edge.
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, 2), QColor(152, 215, 254));
        }
        delete w;
    }
}

TEST_F(CalSetTest, TheMenuBarOffersTheCommandsAndTheSettingsEntriesOpenTheirWindows)
{
    SubRegisterProgramWindows();
    frmCalender cal;
    cal.show();
    auto* bar = cal.findChild<QMenuBar*>(QStringLiteral("mnuBar"));
    ASSERT_NE(bar, nullptr);
    QStringList shown;
    // Each menu becomes one string, "title: entry,entry", with "-" for a separator. One comparison
    // then covers the entries, their order and their grouping.
    for (QAction* top : bar->actions()) {
        QStringList entries;
        for (QAction* a : top->menu()->actions()) entries << (a->isSeparator() ? "-" : a->text());
        shown << top->text() + ": " + entries.join(",");
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("カレンダー: カレンダー検索,-,印刷,-,終了"),
                                  QStringLiteral("設定: 暦・記念日設定,表示項目設定"),
                                  QStringLiteral("オプション: 予定一覧表示,rorovのお知らせ表示"),
                                  QStringLiteral("ヘルプ: ヘルプ")}));
    for (const auto& entry : {std::pair<const char*, const char*>{"mnuSetItem_0", "frmKinen1"},
                              {"mnuSetItem_1", "frmCalSet3"}}) {
        QString opened;
        // trigger() returns only once the modal window has closed, so this notes the window's name
        // and closes it from inside. If nothing modal opened, the name stays empty and the check
        // below fails.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                opened = m->objectName();
                m->close();
            }
        });
        cal.findChild<QAction*>(QString::fromLatin1(entry.first))->trigger();
        EXPECT_EQ(opened, QString::fromLatin1(entry.second));
    }
    // Picture 5 is the help button; the tool bar test lists the order.
    EXPECT_TRUE(cal.findChild<QWidget*>(QStringLiteral("imgToolIcon_5"))->isEnabled());
    cal.close();
}

TEST_F(CalSetTest, TheToolBarShowsSevenPicturesInItsWhiteStrip)
{
    frmCalender cal;
    cal.show();
    QWidget* bar = cal.findChild<QWidget*>(QStringLiteral("picTool"));
    ASSERT_NE(bar, nullptr);
    // Listed by icon index, from left to right.
    const char* const tips[] = {"カレンダー検索", "印刷",   "予定一覧表示", "rorovのお知らせ表示",
                                "設定",           "ヘルプ", "終了"};
    // Starts at -1 so that a first icon at x = 0 still counts as further right.
    int lastX = -1;
    for (int i = 0; i < 7; ++i) {
        auto* icon = cal.findChild<QToolButton*>(QStringLiteral("imgToolIcon_%1").arg(i));
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(icon->parentWidget(), bar) << i;
        EXPECT_FALSE(icon->icon().isNull()) << i;
        EXPECT_EQ(icon->toolButtonStyle(), Qt::ToolButtonIconOnly) << i;
        EXPECT_TRUE(icon->autoRaise()) << i;  // raised under the mouse, sunk while pressed
        EXPECT_EQ(icon->toolTip(), QString::fromUtf8(tips[i])) << i;
        EXPECT_GT(icon->x(), lastX) << i;
        lastX = icon->x();
    }
    // The strip lies above the month, across the window.
    EXPECT_EQ(bar->y(), cal.findChild<QMenuBar*>()->geometry().bottom() + 1);
    EXPECT_EQ(bar->width(), cal.width());
    cal.close();
}

TEST_F(CalSetTest, BelowTheToolBarTheSkinIsTiledAndTheMonthIsBoldInAWhiteBox)
{
    frmCalender cal;
    cal.resize(900, 640);
    cal.show();
    QWidget* bar = cal.findChild<QWidget*>(QStringLiteral("picTool"));
    auto* grid = cal.findChild<QWidget*>(QStringLiteral("grdCal"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(grid, nullptr);
    const QImage shot = cal.grab().toImage();
    // In the gap between the month and the panel, the first row of tiles shows the skin's top
    // piece from the tool bar's lower edge on, cell by cell of 70 x 69 pixels.
    const int top = bar->geometry().bottom() + 1;
    // Scaled to the size of one cell, so a pixel of the window can be looked up in it directly.
    const QImage tile =
        common::DefaultSkin::piece(common::DefaultSkin::Piece::BackTop).toImage().scaled(70, 69);
    int compared = 0;
    // Every seventh row is enough: ten rows, from 0 to 63, within the first tile.
    for (int y = top; y < top + 69; y += 7) {
        for (int x = grid->geometry().right() + 1; x < cal.width() - 70; ++x) {
            // A widget covers this point, so the background can't be seen there.
            if (cal.childAt(x, y)) continue;
            // Columns of tiles count from the window's left edge, so x = 745 falls on column 745 %
            // 70 = 45. Rows count from the tool bar's lower edge.
            EXPECT_EQ(shot.pixelColor(x, y), tile.pixelColor(x % 70, y - top)) << x << "," << y;
            ++compared;
        }
    }
    // Without this the test would pass even if widgets covered every point and nothing had been
    // compared.
    EXPECT_GT(compared, 0);
    // The year and the month: centred bold figures in a single border on white.
    for (const char* name : {"lblDate_0", "lblDate_1"}) {
        auto* label = cal.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->font().bold()) << name;
        EXPECT_EQ(label->frameShape(), QFrame::Box) << name;
        EXPECT_EQ(label->alignment(), Qt::AlignCenter) << name;
        const QImage face = label->grab().toImage();
        // Two pixels in is past the border but still left of the centred figures; pixel 0 is the
        // border itself.
        EXPECT_EQ(face.pixelColor(2, face.height() / 2), QColor(Qt::white)) << name;
        EXPECT_NE(face.pixelColor(0, face.height() / 2), QColor(Qt::white)) << name;
    }
    cal.close();
}

TEST_F(CalSetTest, TheCalendarWindowWritesInItsGothic)
{
    frmCalender cal;
    cal.show();
    // The expected family comes from the same helper and not from the literal name, so the test
    // holds for whichever family the helper settles on.
    const QFont gothic = common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75);
    EXPECT_EQ(cal.font().family(), gothic.family());
    EXPECT_DOUBLE_EQ(cal.font().pointSizeF(), 9.75);
    // Its buttons and labels take the window's face; the year and month stand in bold.
    for (const char* name : {"cmdChgDate_0", "cmdChgDate_3", "cmdDateJump", "cmdToday",
                             "cmdSealEdit_0", "lblDate_0", "lblDate_1"}) {
        auto* w = cal.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        // font() includes what a widget inherits, so this holds whether the face was set on the
        // widget or on the window.
        EXPECT_EQ(w->font().family(), gothic.family()) << name;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 9.75) << name;
    }
    cal.close();
}

TEST_F(CalSetTest, TheViewSwitchStandsOnTheFamilyCalendarAndItsPersonalPlateOpensTheSchedules)
{
    SubRegisterProgramWindows();
    frmCalender cal;
    cal.show();
    QWidget* area = cal.findChild<QWidget*>(QStringLiteral("picSubToolArea"));
    ASSERT_NE(area, nullptr);
    // 2310 x 360 twips where the column has room.
    EXPECT_EQ(area->height(), 24);
    // In a narrower column the area is cut to the palette's width, so it never sticks out of the
    // panel.
    EXPECT_EQ(area->width(),
              std::min(154, cal.findChild<QWidget*>(QStringLiteral("scrSeal"))->width()));
    auto* family = cal.findChild<common::ui::SubToolButton*>(QStringLiteral("imgSubToolIconF_0"));
    auto* person = cal.findChild<common::ui::SubToolButton*>(QStringLiteral("imgSubToolIconT_1"));
    ASSERT_NE(family, nullptr);
    ASSERT_NE(person, nullptr);
    // Both plates, 1035 x 270 twips, inside the area side by side, the family calendar's first.
    for (QWidget* w : std::initializer_list<QWidget*>{family, person}) {
        EXPECT_EQ(w->parentWidget(), area);
        // 1035 / 15 = 69 and 270 / 15 = 18.
        EXPECT_EQ(w->size(), QSize(69, 18));
        EXPECT_TRUE(area->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    EXPECT_LE(family->geometry().right(), person->x());
    // It heads the panel: above the year's row, at the left of the panel's column.
    QWidget* yearBack = cal.findChild<QWidget*>(QStringLiteral("cmdChgDate_0"));
    ASSERT_NE(yearBack, nullptr);
    // Both positions are mapped to the window, since coordinates within different parents can't be
    // compared.
    EXPECT_LT(area->mapTo(&cal, QPoint(0, area->height())).y(),
              yearBack->mapTo(&cal, QPoint()).y());
    EXPECT_EQ(area->mapTo(&cal, QPoint()).x(), yearBack->mapTo(&cal, QPoint()).x());
    // Exact places apply only at full width. The first plate covers 6 to 74 and the second starts
    // at 80, which leaves five pixels between them.
    if (area->width() == 154) {
        EXPECT_EQ(family->pos(), QPoint(6, 3));
        EXPECT_EQ(person->pos(), QPoint(80, 3));
    }
    // What the area shows: this view's plate pressed, the personal one raised; held, the
    // personal one sinks; let go outside it, it rises again and opens nothing.
    auto shown = [](QWidget* w) {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Painted at the widget's own size, since a scaled picture would not match pixel for pixel.
    auto plate = [](QWidget* w, const QString& name, bool pressed) {
        return common::ui::SubToolButton::FncPicture(name, w->size(), pressed)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(person->toolTip(), QStringLiteral("個人の予定"));
    EXPECT_TRUE(family->isFixedDown());
    EXPECT_EQ(shown(family), plate(family, QStringLiteral("カレンダー"), true));
    EXPECT_EQ(shown(person), plate(person, QStringLiteral("個人の予定"), false));
    // Clicking the plate of the view already shown must change nothing.
    QTest::mouseClick(family, Qt::LeftButton, {}, QPoint(30, 9));
    EXPECT_TRUE(cal.isVisible());
    QTest::mousePress(person, Qt::LeftButton, {}, QPoint(30, 9));
    EXPECT_EQ(shown(person), plate(person, QStringLiteral("個人の予定"), true));
    // The plate is 18 pixels high, so y = 40 is outside it and the release does not count as a
    // click.
    QTest::mouseRelease(person, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(shown(person), plate(person, QStringLiteral("個人の予定"), false));
    EXPECT_TRUE(cal.isVisible());
    // A click on it: the family's schedules of the month, and this calendar hides.
    QTest::mouseClick(person, Qt::LeftButton, {}, QPoint(30, 9));
    QWidget* schedules = nullptr;
    // The click gives no handle to the window it opens, so it is looked up by name among the
    // visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmCalFamily") && w->isVisible()) schedules = w;
    ASSERT_NE(schedules, nullptr);
    EXPECT_FALSE(cal.isVisible());
    // The plate must be up again although the calendar hid during the click, or it would look
    // pressed when the calendar returns.
    EXPECT_EQ(shown(person), plate(person, QStringLiteral("個人の予定"), false));
    delete schedules;
    cal.close();
}

}  // namespace
}  // namespace dailylog
