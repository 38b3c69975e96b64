/*
 * Checks the search window by writing memos or diary entries into the test databases, filling in
 * the form and reading the listed days. SetUp opens database 201 and sets CardType to match, so a
 * search covers the calendar unless a test switches to the diary. The window is one shared
 * instance that outlives being hidden, so TearDown deletes it before the database closes. A
 * clicked day goes to another window through DrawDateTarget, which DayWindow implements to record
 * the date.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/cards/CardsState.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/app/DrawDateTarget.h"
#include "dailylog/calendar/basCalSearch.h"
#include "dailylog/calendar/frmCalSearch.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

using test::NikkaTest;

// A window that takes a day as the diary view and the memo window do.
class DayWindow : public QWidget, public DrawDateTarget
{
public:
    // The name matters: the diary test registers no factory and relies on an open window named
    // frmNikki being found.
    explicit DayWindow(const QString& name) { setObjectName(name); }
    void DrawDate(const QDate& date) override { drawn = date; }
    // Invalid until DrawDate is called, so a window that got no day can't match a real date.
    QDate drawn;
};

class CalSearchTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        basMDBIoOrb::SubDBOpen(201);
        common::cards::cardState().CardType = 201;
    }
    void TearDown() override
    {
        // topLevelWidgets returns a list of its own, so windows may be deleted during the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmCalSearch*>(w)) delete w;
        basMDBIoOrb::FncDBClose(201);
        NikkaTest::TearDown();
    }
    // Takes the date as yyyymmdd: 20240612 splits into 2024, 6 and 12. The record is the shared
    // one in nikka(), which the insert reads, so database 201 must be open and earlier contents
    // are lost.
    static void memo(int32_t date, int calCd, const QString& text)
    {
        auto& r = nikka().CalenderRec;
        // Clears the fields that are not set below, so nothing carries over from the previous
        // memo.
        r = {};
        r.Year = int16_t(date / 10000);
        r.Month = int16_t(date / 100 % 100);
        r.Day = int16_t(date % 100);
        r.CalCd = int16_t(calCd);
        r.CalMemo = text;
        ASSERT_TRUE(basMDBCalender::FncInsertCalender());
    }
    // Reports a missing child by name. It uses EXPECT because ASSERT can't be used in a function
    // that returns a value.
    template <class T>
    static T* find(QWidget* w, const char* name)
    {
        auto* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QStringList listed(QWidget* w)
    {
        QStringList out;
        auto* list = find<QListWidget>(w, "lstKensaku");
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
};

TEST_F(CalSearchTest, FindsEachDayOnceWithTextMatchedAsTyped)
{
    const QDate today = QDate::currentDate();
    // Leaves the day at 00, so base + 3 is the third of this month.
    const int32_t base = today.year() * 10000 + today.month() * 100;
    memo(base + 1, 1, QStringLiteral("50%引き"));
    // Same day as the memo above under another code; the two must give one line in the list.
    memo(base + 1, 3, QStringLiteral("また50%引き"));
    memo(base + 2, 2, QStringLiteral("500円引き"));  // "%" is no wildcard
    memo(base + 3, 2, QStringLiteral("it's 50% off"));
    auto* w = frmCalSearch::instance();
    w->show();
    EXPECT_EQ(find<QLabel>(w, "lblDate_0")->text(), QString::number(today.year()) + "年");
    find<QLineEdit>(w, "txtMoji")->setText(QStringLiteral("50%"));
    find<QPushButton>(w, "cmdEdit_1")->click();
    const QStringList days = listed(w);
    // Three of the four memos match, and two of those share day 1, which leaves days 1 and 3.
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0], basCalSearch::FncDayText(QDate(today.year(), today.month(), 1)));
    EXPECT_EQ(find<QGroupBox>(w, "fraKekka")->title(), QStringLiteral("検索結果(2件)"));

    // The apostrophe must be matched as text and not end a string in the query.
    find<QLineEdit>(w, "txtMoji")->setText(QStringLiteral("it's"));
    find<QPushButton>(w, "cmdEdit_1")->click();
    EXPECT_EQ(listed(w).size(), 1);
}

TEST_F(CalSearchTest, EmptyTextAsksForOneAndReversedMonthsAreSwapped)
{
    const QDate prev = QDate::currentDate().addMonths(-2);
    // Day 28 exists in every month, so the date is valid whichever month the test runs in.
    memo(prev.year() * 10000 + prev.month() * 100 + 28, 1, QStringLiteral("歯医者"));
    auto* w = frmCalSearch::instance();
    w->show();
    find<QPushButton>(w, "cmdEdit_1")->click();
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("検索する文字を入力してください")});
    // The end month goes two back: before the start.
    for (int i = 0; i < 2; ++i) find<QPushButton>(w, "cmdMonth_2")->click();
    find<QLineEdit>(w, "txtMoji")->setText(QStringLiteral("歯医者"));
    find<QPushButton>(w, "cmdEdit_1")->click();
    // The memo lies in the earlier month, so it is found only if the range is put in order before
    // the search.
    EXPECT_EQ(listed(w).size(), 1);
    // Labels 1 and 3 show the first and last month after the swap. The number is padded to two
    // places, so June reads " 6月".
    EXPECT_EQ(find<QLabel>(w, "lblDate_1")->text(),
              QStringLiteral("%1月").arg(prev.month(), 2, 10, QLatin1Char(' ')));
    EXPECT_EQ(find<QLabel>(w, "lblDate_3")->text(),
              QStringLiteral("%1月").arg(QDate::currentDate().month(), 2, 10, QLatin1Char(' ')));
}

TEST_F(CalSearchTest, AFoundDayOpensInTheMemoWindowAndTheSearchStaysForNextTime)
{
    const QDate today = QDate::currentDate();
    memo(today.year() * 10000 + today.month() * 100 + 5, 1, QStringLiteral("運動会"));
    DayWindow* opened = nullptr;
    common::WindowRegistry::Scoped memoForm(QStringLiteral("frmCalMemo"), [&](QWidget*) {
        opened = new DayWindow(QStringLiteral("frmCalMemo"));
        return opened;
    });
    auto* w = frmCalSearch::instance();
    w->show();
    find<QLineEdit>(w, "txtMoji")->setText(QStringLiteral("運動会"));
    find<QPushButton>(w, "cmdEdit_1")->click();
    auto* list = find<QListWidget>(w, "lstKensaku");
    ASSERT_EQ(list->count(), 1);
    // Emits the signal directly, so the test needs no item position for a mouse click.
    emit list->itemClicked(list->item(0));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->drawn, QDate(today.year(), today.month(), 5));
    // The window is hidden and not destroyed: the same instance comes back with its list intact.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmCalSearch::instance(), w);
    EXPECT_EQ(listed(w).size(), 1);
    delete opened;
}

TEST_F(CalSearchTest, DiaryModeSearchesEveryYearAndHandsTheDayToTheDiaryView)
{
    common::cards::cardState().CardType = 204;
    nikka().NikkiFolder = QStringLiteral("Nikk1001/");
    // Leaves 2022 out on purpose, so the range searched later has a year with no database.
    for (int year : {2021, 2023}) {
        // Set before the open, since the year decides which diary file database 206 is.
        nikka().NikkiYear = int16_t(year);
        basMDBIoOrb::SubDBOpen(206);
        ASSERT_NE(nikka().DbNikki, nullptr);
        // The key is yyyymmdd: 2021 * 10000 + 704 = 20210704.
        ASSERT_TRUE(nikka().DbNikki->FncInsertBound(
            QStringLiteral("日記"), {}, {year * 10000 + 704, QStringLiteral("花火を見た")}));
        basMDBIoOrb::FncDBClose(206);
    }
    // Leaves 2023 open, as if the diary were in use. The search must return to this state.
    nikka().NikkiYear = 2023;
    basMDBIoOrb::SubDBOpen(206);
    DayWindow diary(QStringLiteral("frmNikki"));
    auto* w = frmCalSearch::instance();
    w->show();
    // The start goes back to January 2021.
    for (int i = 0; i < QDate::currentDate().year() - 2021; ++i)
        find<QPushButton>(w, "cmdYear_0")->click();
    // In June this makes five clicks, from month 6 back to month 1.
    for (int i = 1; i < QDate::currentDate().month(); ++i)
        find<QPushButton>(w, "cmdMonth_0")->click();
    EXPECT_EQ(find<QLabel>(w, "lblDate_1")->text(), QStringLiteral(" 1月"));
    find<QLineEdit>(w, "txtMoji")->setText(QStringLiteral("花火"));
    find<QPushButton>(w, "cmdEdit_1")->click();
    EXPECT_EQ(listed(w), (QStringList{basCalSearch::FncDayText(QDate(2021, 7, 4)),
                                      basCalSearch::FncDayText(QDate(2023, 7, 4))}));
    // Looking through other years must leave the chosen year and its open database as they were.
    EXPECT_EQ(nikka().NikkiYear, 2023);
    EXPECT_NE(nikka().DbNikki, nullptr);
    // 2022 is inside the range, and searching it must not create an empty file.
    EXPECT_FALSE(QFile::exists(dataFolder() + "Nikk1001/Nikki22.mdb"));
    auto* list = find<QListWidget>(w, "lstKensaku");
    emit list->itemClicked(list->item(1));
    EXPECT_EQ(diary.drawn, QDate(2023, 7, 4));
    // TearDown closes only 201, so the diary database is closed here.
    basMDBIoOrb::FncDBClose(206);
}

}  // namespace
}  // namespace dailylog
