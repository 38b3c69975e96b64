/*
 * Checks the memo window of a calendar day from its controls down to the stored rows. The date
 * arithmetic behind moving from day to day comes first, as a table of cases that needs neither
 * window nor database. The window tests then share one path: open() fills the window for a day,
 * the test types or clicks, and a page switch, a move to another day or closing writes the page,
 * which slotRows() reads back. Page numbers are the CalCd of the rows, so page 3 is stored as slot
 * 3.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/text/basApi.h"
#include "dailylog/calendar/basCalMemo.h"
#include "dailylog/calendar/frmCalMemo.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace dailylog {
namespace {

using test::NikkaTest;

class CalMemoTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        basMDBIoOrb::SubDBOpen(201);
    }
    void TearDown() override
    {
        basMDBIoOrb::FncDBClose(201);
        NikkaTest::TearDown();
    }
    // The date is one number, year, month and day run together: 10 May 2024 is 20240510. Sorting
    // by CalCd lets the tests compare all the day's slots as one list.
    QList<QVariantList> slotRows(int32_t date)
    {
        return rows(dataFolder() + "Calender.mdb",
                    QStringLiteral("SELECT CalCd, SealNo, PlanFlg, CalMemo FROM カレンダー WHERE "
                                   "CalDate=%1 ORDER BY CalCd")
                        .arg(date));
    }
    // The window comes from instance() and isn't the test's to delete; the tests end it by
    // closing. The day is drawn before the window is shown.
    frmCalMemo* open(const QDate& day)
    {
        auto* w = frmCalMemo::instance();
        w->DrawDate(day);
        w->show();
        return w;
    }
    // A missing control is named in the log before the null pointer is used, since EXPECT doesn't
    // stop the test. Being static, it can also be called from a lambda that doesn't capture the
    // fixture.
    template <class T>
    static T* find(QWidget* w, const char* name)
    {
        auto* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

struct StepCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    QDate from;
    int unit;  // 0 month, 1 year, 2 day
    int step;
    QDate to;
    // 0 if the move is allowed, 1 if it is stopped at the late end, -1 at the early end. The field
    // to is compared only for 0, so stopped cases leave it an invalid date.
    int limit;
};

class StepDayTest : public ::testing::TestWithParam<StepCase>
{
};

// The limit is asked first, and the step is taken only where the limit allows it.
TEST_P(StepDayTest, MovesCarryPastTheMonthsEndAndStopAtTheCalendarsYears)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(basCalMemo::FncStepLimit(c.from, c.unit, c.step), c.limit);
    if (c.limit == 0) EXPECT_EQ(basCalMemo::FncStepDay(c.from, c.unit, c.step), c.to);
}

// Days beyond a month's end carry over: 31 January plus a month is "31 February", 3 days past the
// 28 of 2023 and so 3 March, but 2 March in leap year 2024. The stop goes by whole months: from 5
// December 9999 even one day on is refused, and from 5 January 1900 one day back, while 5 February
// 1900 may still go back to 5 January.
INSTANTIATE_TEST_SUITE_P(
    Moves, StepDayTest,
    ::testing::Values(
        StepCase{"jan31_month_on", QDate(2023, 1, 31), 0, 1, QDate(2023, 3, 3), 0},
        StepCase{"jan31_month_on_leap", QDate(2024, 1, 31), 0, 1, QDate(2024, 3, 2), 0},
        StepCase{"leap_day_year_on", QDate(2024, 2, 29), 1, 1, QDate(2025, 3, 1), 0},
        StepCase{"mar31_month_back", QDate(2024, 3, 31), 0, -1, QDate(2024, 3, 2), 0},
        StepCase{"new_year_day_back", QDate(2024, 1, 1), 2, -1, QDate(2023, 12, 31), 0},
        StepCase{"december_month_on", QDate(2023, 12, 15), 0, 1, QDate(2024, 1, 15), 0},
        StepCase{"nov_9999_month_on", QDate(9999, 11, 5), 0, 1, QDate(9999, 12, 5), 0},
        StepCase{"nov_9999_year_on", QDate(9999, 11, 5), 1, 1, QDate(), 1},
        StepCase{"dec_9999_day_on", QDate(9999, 12, 5), 2, 1, QDate(), 1},
        StepCase{"jan_1900_day_back", QDate(1900, 1, 5), 2, -1, QDate(), -1},
        StepCase{"feb_1900_month_back", QDate(1900, 2, 5), 0, -1, QDate(1900, 1, 5), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both days start with the same memo in slot 1, but only the 10th also has a SealNo, 3. That
// number alone decides whether the emptied row survives.
TEST_F(CalMemoTest, EmptyingPageOneKeepsTheRowOnlyWithWeather)
{
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20240510, 1, 3, 0, 'ピアノ')");
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20240511, 1, 0, 0, 'ピアノ')");
    QList<QVariantList> redraws;
    for (int day : {10, 11}) {
        auto* w = open(QDate(2024, 5, day));
        QObject::connect(w, &frmCalMemo::MemoRedraw,
                         [&](int y, int m, int d, int page, const QString& memo) {
                             redraws << QVariantList{y, m, d, page, memo};
                         });
        EXPECT_EQ(find<QPlainTextEdit>(w, "txtMemo")->toPlainText(), QStringLiteral("ピアノ"));
        EXPECT_FALSE(find<QCheckBox>(w, "ChkYotei")->isChecked());
        // Two blanks rather than an empty text: a memo of blanks counts as empty.
        find<QPlainTextEdit>(w, "txtMemo")->setPlainText(QStringLiteral("  "));
        find<QPushButton>(w, "cmdClose")->click();
    }
    // The row stays for its weather, and its PlanFlg goes from 0 to 1, the state a page without a
    // memo starts with.
    EXPECT_EQ(slotRows(20240510), (QList<QVariantList>{{1, 3, 1, QString()}}));
    EXPECT_TRUE(slotRows(20240511).isEmpty());
    // One signal for each closed window. Had the first round's connection still been live on the
    // second window, there would be three.
    ASSERT_EQ(redraws.size(), 2);
    EXPECT_EQ(redraws[0], (QVariantList{2024, 5, 10, 1, QString()}));
}

TEST_F(CalMemoTest, EscapeClosesTheMemoWindowAndKeepsWhatWasTyped)
{
    auto* w = open(QDate(2024, 6, 3));
    // Goes null by itself if the window is deleted, which the plain pointer w can't show.
    QPointer<QWidget> alive(w);
    find<QPlainTextEdit>(w, "txtMemo")->setPlainText(QStringLiteral("水泳"));
    QTest::keyClick(w, Qt::Key_Escape);
    // A deferred deletion waits for the event loop, which this test doesn't run, so it is carried
    // out here. From here on w may dangle; only alive may be asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(slotRows(20240603), (QList<QVariantList>{{1, 0, 1, QStringLiteral("水泳")}}));
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_F(CalMemoTest, PagesSaveOnSwitchingAndTheDayShowsItsAlmanac)
{
    auto* w = open(QDate(2024, 11, 4));
    EXPECT_EQ(find<QLabel>(w, "lblHi_0")->text(), QStringLiteral("2024年11月4日"));
    EXPECT_EQ(find<QListWidget>(w, "lstKoyomi")->item(0)->text(), QStringLiteral("文化の日"));
    EXPECT_TRUE(find<QCheckBox>(w, "ChkYotei")->isChecked());
    // The blanks around the word must be gone from the stored memo.
    find<QPlainTextEdit>(w, "txtMemo")->setPlainText(QStringLiteral(" 歯医者 "));
    // Tabs count from 0 and pages from 1, so picTab_2 opens page 3. The switch is what saves page
    // 1.
    QTest::mouseClick(find<QLabel>(w, "picTab_2"), Qt::LeftButton);
    // An apostrophe would end a text literal in SQL, so this memo also shows that such text
    // reaches the row unharmed.
    find<QPlainTextEdit>(w, "txtMemo")->setPlainText(QStringLiteral("it's 3"));
    find<QCheckBox>(w, "ChkYotei")->setChecked(false);
    find<QPushButton>(w, "btnTugi_2")->click();  // next day, same page
    EXPECT_EQ(w->ProDispDate(), QDate(2024, 11, 5));
    EXPECT_EQ(w->page(), 3);
    // Read while the window is still open, so both rows come from the page switch and the day
    // move, not from closing. Page 2 was left empty and has no row.
    EXPECT_EQ(slotRows(20241104), (QList<QVariantList>{{1, 0, 1, QStringLiteral("歯医者")},
                                                       {3, 0, 0, QStringLiteral("it's 3")}}));
    w->close();
}

TEST_F(CalMemoTest, MovesStopAt1900AndTheYearEarlierMemoOfLeapDay)
{
    // A step back from here would leave January 1900: the window tells why and stays on its day.
    auto* w = open(QDate(1900, 1, 15));
    find<QPushButton>(w, "btnMae_0")->click();
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("ｶﾚﾝﾀﾞｰは1900年以降です。")});
    EXPECT_EQ(w->ProDispDate(), QDate(1900, 1, 15));
    w->close();

    // 2023 has no 29 February, so the day falls back to the 28th. FncStepDay carries the other
    // way: a year on from the same day is 1 March 2025.
    EXPECT_EQ(basCalMemo::FncYearEarlier(QDate(2024, 2, 29)), QDate(2023, 2, 28));
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20230228, 1, 0, 0, '去年')");
    w = open(QDate(2024, 2, 29));
    find<QCheckBox>(w, "Chk")->click();
    EXPECT_EQ(find<QPlainTextEdit>(w, "txtMemo2")->toPlainText(), QStringLiteral("去年"));
    EXPECT_EQ(find<QLabel>(w, "lblBefNen")->text(),
              QStringLiteral("１年前の同じ日･･･ 2023年2月28日"));
    find<QPlainTextEdit>(w, "txtMemo2")->setPlainText(QStringLiteral("去年の誕生日"));
    w->close();
    // The edit lands in the row of the year before, and its PlanFlg keeps the 0 it was inserted
    // with.
    EXPECT_EQ(slotRows(20230228), (QList<QVariantList>{{1, 0, 0, QStringLiteral("去年の誕生日")}}));
}

TEST_F(CalMemoTest, TheMemoWindowKeepsItsPlaceAndWritesMemosWithTheInputMethodOn)
{
    // At 15 twips to the pixel the default place below is 108 pixels from the left and 61 from the
    // top.
    auto* w = open(QDate(2024, 5, 10));
    // Without a stored place the window stands 915 twips from the top and 1620 from the left.
    EXPECT_EQ(static_cast<QWidget*>(w)->pos(),
              QPoint(platform::ui::twipsToPixelsX(1620), platform::ui::twipsToPixelsY(915)));
    // Focus events reach the controls only in an active window, and the checks below depend on
    // them.
    QApplication::setActiveWindow(w);
    static_cast<QWidget*>(w)->move(140, 90);
    auto* memo = find<QPlainTextEdit>(w, "txtMemo");
    // The memo comes back into focus from another control.
    find<QCheckBox>(w, "ChkYotei")->setFocus();
    // The hint is set on purpose while the focus is elsewhere; that it is gone after setFocus()
    // shows that gaining the focus clears it.
    memo->setInputMethodHints(Qt::ImhPreferLatin);
    memo->setFocus();
    EXPECT_FALSE(memo->inputMethodHints().testFlag(Qt::ImhPreferLatin));
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("運動会の準備"));
    QApplication::sendEvent(memo, &typed);
    // The caret stands after the six characters just committed; losing the focus then sends it
    // back to the start.
    EXPECT_EQ(memo->textCursor().position(), 6);
    find<QCheckBox>(w, "ChkYotei")->setFocus();
    EXPECT_EQ(memo->textCursor().position(), 0);
    // Taken before closing, after which the window may no longer exist.
    const QPoint place = w->pos();
    w->close();
    // The place is stored in twips, so the pixel position is converted before comparing.
    EXPECT_EQ(common::basApi::FncGetIniInt(QStringLiteral("CalMemo"), QStringLiteral("Left"), 0,
                                           basIniIO::FncIniPath(1)),
              platform::ui::pixelsToTwipsX(place.x()));
    // Carries out a pending deletion before opening again, so that a window merely waiting to be
    // deleted isn't met a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opened again: where it was left, with the memo kept.
    auto* again = open(QDate(2024, 5, 10));
    EXPECT_EQ(again->pos(), place);
    EXPECT_EQ(find<QPlainTextEdit>(again, "txtMemo")->toPlainText(),
              QStringLiteral("運動会の準備"));
    again->close();
}

// Typing past a memo's room keeps its beginning: the day's memo holds 300 bytes (150 full-width
// characters), the year-earlier memo 300 characters.
TEST_F(CalMemoTest, TheMemosKeepWhatTheirRoomHolds)
{
    // 0x3042 is a full-width character of two bytes. Of 200 such characters, 400 bytes, txtMemo
    // keeps 150, while txtMemo2 counts characters and keeps all 200. The case of 301 goes just one
    // past its room.
    struct Case
    {
        const char* box;
        QString typed;
        int kept;
    } cases[] = {
        {"txtMemo", QString(350, QLatin1Char('a')), 300},
        {"txtMemo", QString(200, QChar(0x3042)), 150},
        {"txtMemo2", QString(350, QLatin1Char('a')), 300},
        {"txtMemo2", QString(200, QChar(0x3042)), 200},
        {"txtMemo2", QString(301, QChar(0x3042)), 300},
    };
    auto* w = open(QDate(2024, 5, 10));
    find<QCheckBox>(w, "Chk")->click();
    for (const auto& c : cases) {
        auto* box = find<QPlainTextEdit>(w, c.box);
        // Text left from the case before would take up room and shift the cut.
        box->clear();
        QInputMethodEvent typed;
        // The whole text arrives in a single event, so the cut has to work on a long insertion and
        // not only key by key.
        typed.setCommitString(c.typed);
        QApplication::sendEvent(box, &typed);
        EXPECT_EQ(box->toPlainText(), c.typed.left(c.kept)) << c.box << " " << c.typed.size();
    }
    w->close();
}

// Coming to the front puts the caret in the day's memo, wherever the focus was left.
TEST_F(CalMemoTest, ActivationGivesTheMemoTheFocus)
{
    auto* w = open(QDate(2024, 5, 10));
    auto* memo = find<QPlainTextEdit>(w, "txtMemo");
    // Puts the focus elsewhere, so that only the activation can bring it back to the memo.
    find<QCheckBox>(w, "ChkYotei")->setFocus();
    QApplication::setActiveWindow(w);
    // Activation may arrive later than the call. Without it the focus check would mean nothing,
    // hence ASSERT.
    ASSERT_TRUE(test::waitFor([&] { return w->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), memo);
    w->close();
}

TEST_F(CalMemoTest, TheTabsShowTheirPageStickerAndTheChosenPageJoinsTheTabRow)
{
    // A red sticker in slot 3 of the day; the palette knows it.
    QDir().mkpath(dataFolder() + "CalBmp");
    QImage red(19, 19, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dataFolder() + "CalBmp/SEAL05.BMP", "BMP"));
    // The palettes are loaded once the picture is in the folder and before the window draws its
    // tabs. SEAL05.BMP answers to the SealNo 5 of the row below.
    basMDBCalender::SubLoadPalettes();
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20240510, 3, 5, 0, 'ピアノ')");
    auto* w = open(QDate(2024, 5, 10));
    // Fetches the tab's picture anew at each call, so a check after a click sees the redrawn tab.
    auto tab = [w](int i) {
        return find<QLabel>(w, QStringLiteral("picTab_%1").arg(i).toLatin1())->pixmap().toImage();
    };
    // Twips turned into pixels: 400 gives 26 and 150 gives 10. The point (10, 10) falls inside the
    // sticker; at (40, 26) a closed tab shows its black line and the open one doesn't.
    const int y400 = int(400 / 15.0);
    const int inside = int(150 / 15.0);
    // Page 3's tab carries the sticker; page 2's tab without a sticker carries none.
    EXPECT_EQ(tab(2).pixelColor(inside, inside), QColor(Qt::red));
    EXPECT_NE(tab(1).pixelColor(inside, inside), QColor(Qt::red));
    EXPECT_FALSE(tab(0).isNull());
    // Page 1 is open: its tab joins the page, the others are closed.
    const QColor back = w->palette().color(QPalette::Window);
    EXPECT_NE(tab(0).pixelColor(40, y400), QColor(Qt::black));
    EXPECT_EQ(tab(2).pixelColor(40, y400), QColor(Qt::black));
    QTest::mouseClick(find<QLabel>(w, "picTab_2"), Qt::LeftButton);
    EXPECT_EQ(w->page(), 3);
    EXPECT_EQ(find<QPlainTextEdit>(w, "txtMemo")->toPlainText(), QStringLiteral("ピアノ"));
    EXPECT_EQ(tab(2).pixelColor(40, y400), back);
    EXPECT_EQ(tab(0).pixelColor(40, y400), QColor(Qt::black));
    // Kept for looking at; whether it could be saved isn't checked.
    w->grab().save(platform::testing::artifactFolder() + "calmemo-tabs.png");
    w->close();
}

}  // namespace
}  // namespace dailylog
