/*
 * Checks the list of marked calendar memos, from its period arithmetic up to the printed page. The
 * tests with data write rows straight into the table カレンダー of Calender.mdb, then read them through
 * FncReadYotei or through a frmYotei window whose child widgets are found by object name. Ticks
 * are saved when the window closes, so the tests that tick a memo close it first and read the
 * table afterwards. Where the window comes from WindowRegistry, SubRegisterProgramWindows has to
 * run before; the print tests then go on through the frmPrint dialog that the window opens.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/cards/frmPrint.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/frmCal.h"
#include "dailylog/calendar/basYotei.h"
#include "dailylog/calendar/frmYotei.h"
#include "dailylog/calendar/frmYoteiKikanSet.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using namespace basYotei;
using test::NikkaTest;

// Today is passed in, so month ends and leap days can be tested on any day. Both ends belong to
// the period: index 2 on 2024-12-30 ends on 2025-01-05, seven days counting the first.
TEST(YoteiPeriod, PeriodsCountFromToday)
{
    // Index 4 ends one day before the same day of the next month, and a day which that month lacks
    // runs over into the month after. From 2024-01-31 it is February 31, which becomes March 2,
    // less one day March 1; in 2023 it becomes March 3 and so March 2. QDate::addMonths would stop
    // at the end of February and give another result.
    struct Case
    {
        int index;
        QDate today, first, last;
    } cases[] = {
        {0, QDate(2024, 2, 10), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {1, QDate(2024, 2, 28), QDate(2024, 2, 28), QDate(2024, 3, 1)},
        {2, QDate(2024, 12, 30), QDate(2024, 12, 30), QDate(2025, 1, 5)},
        {3, QDate(2024, 5, 1), QDate(2024, 5, 1), QDate(2024, 5, 10)},
        {4, QDate(2024, 1, 31), QDate(2024, 1, 31), QDate(2024, 3, 1)},
        {4, QDate(2023, 1, 31), QDate(2023, 1, 31), QDate(2023, 3, 2)},
        {4, QDate(2024, 12, 15), QDate(2024, 12, 15), QDate(2025, 1, 14)},
        {5, QDate(2024, 7, 7), QDate(2024, 1, 1), QDate(2024, 12, 31)},
    };
    // One loop runs all the cases, and index 4 occurs three times, so a failure names both the
    // index and today.
    for (const auto& c : cases) {
        QDate first, last;
        SubPeriod(c.index, c.today, first, last);
        EXPECT_EQ(first, c.first) << c.index << " " << c.today.toString().toStdString();
        EXPECT_EQ(last, c.last) << c.index << " " << c.today.toString().toStdString();
    }
}

// Keeps the database of kind 201 open around each test; the tests call FncReadYotei and FncConfirm
// without opening anything themselves.
class YoteiTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the connection opens after the base
        // is set up and is closed before the base clears away.
        NikkaTest::SetUp();
        basMDBIoOrb::SubDBOpen(201);
    }
    void TearDown() override
    {
        basMDBIoOrb::FncDBClose(201);
        NikkaTest::TearDown();
    }
};

TEST_F(YoteiTest, ListsMarkedMemosAndConfirmedOnesLeave)
{
    // The second value of a row is its slot (CalCd), the fourth the mark that puts the memo on the
    // list. Six rows go in and three come out: May 4 has the mark 0, May 6 an empty memo, and June
    // 1 lies after the last day asked for.
    const QString db = dataFolder() + "Calender.mdb";
    exec(db, "INSERT INTO カレンダー VALUES (20240503, 3, 0, 1, '運動会')");
    exec(db, "INSERT INTO カレンダー VALUES (20240503, 1, 2, 1, '歯医者')");
    exec(db, "INSERT INTO カレンダー VALUES (20240504, 1, 2, 0, '買い物')");
    exec(db, "INSERT INTO カレンダー VALUES (20240505, 2, 4, 1, '  ')");
    exec(db, "INSERT INTO カレンダー VALUES (20240506, 1, 0, 1, '')");
    exec(db, "INSERT INTO カレンダー VALUES (20240601, 1, 0, 1, '旅行')");
    auto list = FncReadYotei(QDate(2024, 5, 1), QDate(2024, 5, 31));
    // The empty memo is left out; the one of blanks alone is listed.
    ASSERT_EQ(list.size(), 3);
    // Entries come by date and then by slot, not as inserted: slot 1 of May 3 stands before slot
    // 3, which was written first.
    EXPECT_EQ(list[0].memo, QStringLiteral("歯医者"));
    EXPECT_EQ(list[1].CalCd, 3);
    EXPECT_EQ(list[2].date, QDate(2024, 5, 5));
    EXPECT_EQ(list[2].memo, QStringLiteral("  "));
    ASSERT_TRUE(FncConfirm(list[0]));
    // Read again, because the list held so far was filled before the confirmation.
    list = FncReadYotei(QDate(2024, 5, 1), QDate(2024, 5, 31));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].memo, QStringLiteral("運動会"));
}

TEST_F(YoteiTest, TheWindowListsThePeriodAndTicksLeaveOnClosing)
{
    const QDate today = QDate::currentDate();
    // The date column takes yyyymmdd as a number: 2024-05-03 becomes 20240503.
    const int32_t date = today.year() * 10000 + today.month() * 100 + today.day();
    const QString db = dataFolder() + "Calender.mdb";
    exec(db,
         QStringLiteral("INSERT INTO カレンダー VALUES (%1, 1, 0, 1, '今日の\t予定')").arg(date));
    exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 2, 0, 1, '二つ目')").arg(date));
    auto* w = new frmYotei;
    w->show();
    auto* grid = w->findChild<platform::flexgrid::FlexGrid*>("grdYotei");
    // Index 1 covers today and the two days after it. It is set here so that the test does not
    // rest on the period the window opens with.
    w->SubSetKikan(1);
    ASSERT_EQ(w->rowCount(), 2);
    EXPECT_EQ(w->findChild<QLabel*>("lblKensu")->text(), QStringLiteral("(2件)"));
    // The date stands only on the first row of a day, so the second memo of today has it blank.
    EXPECT_EQ(grid->TextMatrix(2, 0), QString());
    // Click carries no cell, so the cell is selected first; column 2 holds the tick.
    grid->Select(1, 2);
    emit grid->Click();
    const QPixmap tick = grid->Cell(platform::flexgrid::flexcpPicture, 1, 2).value<QPixmap>();
    ASSERT_FALSE(tick.isNull());
    EXPECT_EQ(tick.size(), QSize(22, 12));
    // The letters are blue.
    const QImage ok = tick.toImage();
    int blue = 0;
    for (int y = 0; y < ok.height(); ++y)
        for (int x = 0; x < ok.width(); ++x)
            if (ok.pixelColor(x, y).alpha() > 128 && ok.pixelColor(x, y).blue() > 150) ++blue;
    EXPECT_GT(blue, 20);
    // A second click takes the tick away again.
    emit grid->Click();
    EXPECT_TRUE(grid->Cell(platform::flexgrid::flexcpPicture, 1, 2).value<QPixmap>().isNull());
    // The third click leaves the tick on for the closing, which the count of 1 at the end relies
    // on.
    emit grid->Click();
    // The hint under the list shows the same OK picture in its gap.
    auto* hint = w->findChild<QLabel*>("lbl_1");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("確認済みを      にすると、次から表示されません"));
    auto* hintOk = hint->findChild<QLabel*>("img_1");
    ASSERT_NE(hintOk, nullptr);
    EXPECT_TRUE(hintOk->isVisible());
    EXPECT_EQ(hintOk->pixmap().toImage(), tick.toImage());
    const QFontMetrics fm(hint->font());
    // The gap is the six blanks inside the text. The picture has to lie wholly between the width
    // of the text before them and the width including them, measured in the label's own font.
    EXPECT_GE(hintOk->x(), fm.horizontalAdvance(QStringLiteral("確認済みを")));
    EXPECT_LE(hintOk->x() + hintOk->width(),
              fm.horizontalAdvance(QStringLiteral("確認済みを      ")));
    w->findChild<QPushButton*>("cmdClose")->click();
    const QDate to = today.addDays(2);
    // Two memos went in and one was ticked, so one is left in the same three days that the window
    // listed.
    EXPECT_EQ(FncReadYotei(today, to).size(), 1);
}

TEST_F(YoteiTest, AMemoOfBlanksAndLineBreaksIsListedWithAnEmptyText)
{
    const QDate today = QDate::currentDate();
    const int32_t date = today.year() * 10000 + today.month() * 100 + today.day();
    const QString db = dataFolder() + "Calender.mdb";
    // Only a memo of length zero is left out. The tab with its line break and the full-width blank
    // with a normal one are both listed, though the grid shows no text for them: 2 of the 3 rows.
    exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 1, 0, 1, '\t\r\n')").arg(date));
    exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 2, 0, 1, '　 ')").arg(date));
    exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 3, 0, 1, '')").arg(date));
    auto* w = new frmYotei;
    w->show();
    auto* grid = w->findChild<platform::flexgrid::FlexGrid*>("grdYotei");
    w->SubSetKikan(1);
    ASSERT_EQ(w->rowCount(), 2);
    EXPECT_EQ(w->findChild<QLabel*>("lblKensu")->text(), QStringLiteral("(2件)"));
    // The date proves that row 1 is an entry in spite of its empty text. Row 2 is of the same day
    // and so is blank in both columns.
    EXPECT_FALSE(grid->TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    EXPECT_EQ(grid->TextMatrix(2, 0), QString());
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());
    // Ticked, the blank memo loses its mark like any other.
    grid->Select(2, 2);
    emit grid->Click();
    w->findChild<QPushButton*>("cmdClose")->click();
    const auto left = FncReadYotei(today, today.addDays(2));
    ASSERT_EQ(left.size(), 1);
    // Slot 1 is left, so the tick on grid row 2 reached the second memo and not its neighbour.
    EXPECT_EQ(left[0].CalCd, 1);
}

TEST_F(YoteiTest, AMemoOfSeveralLinesIsListedAsOneLine)
{
    const QDate today = QDate::currentDate();
    const int32_t date = today.year() * 10000 + today.month() * 100 + today.day();
    const QString db = dataFolder() + "Calender.mdb";
    // The memo box breaks lines with LF alone; older memos hold CR LF.
    exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 1, 0, 1, '朝\n昼\n夜')").arg(date));
    exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 2, 0, 1, '前\r\n後')").arg(date));
    auto* w = new frmYotei;
    w->show();
    auto* grid = w->findChild<platform::flexgrid::FlexGrid*>("grdYotei");
    w->SubSetKikan(1);
    ASSERT_EQ(w->rowCount(), 2);
    // Line breaks are dropped with nothing put in their place, so the parts join directly; a CR LF
    // must not leave its CR behind.
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("朝昼夜"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("前後"));
    w->findChild<QPushButton*>("cmdClose")->click();
}

TEST_F(YoteiTest, EscapeClosesTheListAsItsCloseButtonDoes)
{
    const QDate today = QDate::currentDate();
    const int32_t date = today.year() * 10000 + today.month() * 100 + today.day();
    exec(dataFolder() + "Calender.mdb",
         QStringLiteral("INSERT INTO カレンダー VALUES (%1, 1, 0, 1, 'escape')").arg(date));
    auto* w = new frmYotei;
    // Becomes null when the window is deleted, so the last check can accept a deleted window as
    // well as a hidden one without touching freed memory.
    QPointer<frmYotei> alive(w);
    w->show();
    w->SubSetKikan(1);
    ASSERT_EQ(w->rowCount(), 1);
    auto* grid = w->findChild<platform::flexgrid::FlexGrid*>("grdYotei");
    grid->Select(1, 2);
    emit grid->Click();
    QTest::keyClick(w, Qt::Key_Escape);
    // A deferred deletion waits for an event loop, which the test itself does not run, so it is
    // carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The tick is saved and the chosen period kept, as on "閉じる".
    EXPECT_TRUE(FncReadYotei(today, today.addDays(2)).isEmpty());
    // The default is 0 and the chosen index 1, so a missing entry fails the check instead of
    // passing it.
    EXPECT_EQ(common::basApi::FncGetIniInt(QStringLiteral("Calender"), QStringLiteral("YoteiKikan"),
                                           0, basIniIO::FncIniPath(1)),
              1);
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_F(YoteiTest, AChosenPeriodIsListedAndKeptForTheNextOpening)
{
    // The registry can make frmYotei by its name only after the program's windows have been
    // registered.
    SubRegisterProgramWindows();
    const QString db = dataFolder() + "Calender.mdb";
    // Just this row falls in the period chosen further down, 2024-01-30 to 2024-03-31; the next
    // one lies a year later and must stay out.
    exec(db, "INSERT INTO カレンダー VALUES (20240301, 1, 0, 1, 'march')");
    exec(db, "INSERT INTO カレンダー VALUES (20250301, 1, 0, 1, 'next')");
    auto open = [] {
        auto* w = qobject_cast<frmYotei*>(
            common::WindowRegistry::Create(QStringLiteral("frmYotei"), nullptr));
        w->show();
        return w;
    };
    // Index 6 asks for a period of one's own and opens frmYoteiKikanSet as a child of the list. Qt
    // emits activated only for a user's choice and not for setCurrentIndex, so it is emitted by
    // hand.
    auto choose = [](frmYotei* w) {
        auto* cbo = w->findChild<QComboBox*>("cboKikan");
        cbo->setCurrentIndex(6);
        emit cbo->activated(6);
        return w->findChild<frmYoteiKikanSet*>();
    };
    frmYotei* w = open();
    frmYoteiKikanSet* set = choose(w);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->rowDate(1), QDate::currentDate());
    EXPECT_EQ(w->findChild<QComboBox*>("cboKikan")->currentIndex(), 6);
    set->findChild<QPushButton*>("cmdEdit_4")->click();  // ｷｬﾝｾﾙ: back to the period before
    EXPECT_EQ(w->findChild<QComboBox*>("cboKikan")->currentIndex(), 0);
    // The cancelled dialog must be gone before choose() runs again, or findChild could return the
    // old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->findChild<frmYoteiKikanSet*>());

    set = choose(w);
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->isVisible());
    // Only its two buttons end the dialog: Escape leaves it open.
    QTest::keyClick(set, Qt::Key_Escape);
    EXPECT_TRUE(set->isVisible());
    EXPECT_EQ(w->findChild<QComboBox*>("cboKikan")->currentIndex(), 6);
    // CalDate fills the active row, here the start. One year on there is no February 29, so the
    // date runs over to 2025-03-01, and the day list has the 31 entries of March.
    set->CalDate(2024, 2, 29);
    set->findChild<QPushButton*>("btnYear_1")->click();
    EXPECT_EQ(set->rowDate(1), QDate(2025, 3, 1));
    EXPECT_EQ(set->findChild<QComboBox*>("cboDate_0")->count(), 31);
    // Even button numbers count down and odd ones up: a year back gives 2024-03-01, a day back
    // 2024-02-29.
    set->findChild<QPushButton*>("btnYear_0")->click();
    set->findChild<QPushButton*>("btnDay_0")->click();
    EXPECT_EQ(set->rowDate(1), QDate(2024, 2, 29));
    // A month back is 2024-01-29 and a day on 2024-01-30, the start that stays until the end of
    // the test.
    set->findChild<QPushButton*>("btnMonth_0")->click();
    set->findChild<QPushButton*>("btnDay_1")->click();
    EXPECT_EQ(set->rowDate(1), QDate(2024, 1, 30));
    // The widgets count from 0 and the rows from 1, so imgInput_1 makes row 2, the end, active.
    QTest::mouseClick(set->findChild<QWidget*>("imgInput_1"), Qt::LeftButton);
    ASSERT_EQ(set->activeRow(), 2);
    set->CalDate(2024, 1, 2);  // before the start: refused
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1),
              QStringLiteral("期間指定が正しくありません！"));
    // The buttons do not refuse a wrong order as CalDate does, so they can take the end before the
    // start. The test does not fix the end the dialog began with, hence a loop and no set number
    // of clicks.
    while (set->rowDate(2) >= set->rowDate(1))  // the end before the start
        set->findChild<QPushButton*>("btnYear_2")->click();
    // The order of both rows is checked once more here, and a wrong one keeps the dialog open.
    set->findChild<QPushButton*>("cmdEdit_0")->click();
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1),
              QStringLiteral("開始日と終了日を正しく設定してください"));
    EXPECT_TRUE(set->isVisible());
    // The end row is still active, so this date goes there and leaves the start alone.
    set->CalDate(2024, 3, 31);
    set->findChild<QPushButton*>("cmdEdit_0")->click();
    EXPECT_EQ(w->rowCount(), 1);
    EXPECT_EQ(w->findChild<QLabel*>("lblKikan")->text(),
              QStringLiteral("指定期間：2024/01/30～2024/03/31"));
    w->close();

    // The second window lists the kept period at once, without asking for it again.
    w = open();
    EXPECT_FALSE(w->findChild<frmYoteiKikanSet*>());
    EXPECT_EQ(w->rowCount(), 1);
    EXPECT_TRUE(w->findChild<QLabel*>("lblKikan")->isVisibleTo(w));
    w->close();
}

TEST_F(YoteiTest, ThePrintedListPutsTwoBlocksOf31RowsOnAPage)
{
    SubRegisterProgramWindows();
    const QDate jan1(QDate::currentDate().year(), 1, 1);
    const QString db = dataFolder() + "Calender.mdb";
    // 63 is one more than two blocks of 31, so the last memo has to start a second page. Counted
    // from January 1 the days end early in March, inside the year that index 5 covers.
    for (int i = 0; i < 63; ++i) {
        const QDate d = jan1.addDays(i);
        exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 1, 0, 1, 'yotei%2')")
                     .arg(d.year() * 10000 + d.month() * 100 + d.day())
                     .arg(i + 1));
    }
    auto* w = qobject_cast<frmYotei*>(
        common::WindowRegistry::Create(QStringLiteral("frmYotei"), nullptr));
    ASSERT_TRUE(w);
    w->show();
    w->SubSetKikan(5);
    ASSERT_EQ(w->rowCount(), 63);
    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("yotei")) + QStringLiteral("list.pdf");
    auto& printer = platform::printer::systemPrinter();
    // The file and the paper have to be set before the dialog prints; the positions checked below
    // are those on A4.
    printer.setOutputPdf(pdf);
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    w->findChild<QPushButton*>("cmdPrint")->click();
    auto* dialog = w->findChild<common::cards::frmPrint*>();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    common::frmPrCancel::Unload();
    const auto doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    // PDF positions are in points, 72 to an inch of 25.4 mm.
    auto mm = [](double pt) { return pt * 25.4 / 72.0; };
    // The memos 31 and 32 stand on either side of the change of block, 62 and 63 on either side of
    // the change of page. Pages count from 0.
    const struct
    {
        const char* word;
        int page;
        double left;  // mm
    } cases[] = {{"yotei1", 0, 39},
                 {"yotei31", 0, 39},
                 {"yotei32", 0, 129},
                 {"yotei62", 0, 129},
                 {"yotei63", 1, 39}};
    for (const auto& c : cases) {
        const auto* word = doc.find(QString::fromLatin1(c.word));
        ASSERT_TRUE(word) << c.word;
        EXPECT_EQ(word->page, c.page) << c.word;
        // For a left edge of 39 mm this accepts a start from 38.5 to 41.5 mm; the blocks lie 90 mm
        // apart, so they cannot be confused.
        EXPECT_NEAR(mm(word->xMin), c.left + 1, 1.5) << c.word;
    }
    const auto* head = doc.find(QStringLiteral("今年１年間はこんな予定があります"), 1);
    EXPECT_TRUE(head);
    w->close();
}

TEST_F(YoteiTest, ThePeriodDialogMarksItsActiveRowAndKeepsOtherWindowsWaiting)
{
    SubRegisterProgramWindows();
    // Stands for another window of the program. It is already shown when the list opens, so the
    // list has something to disable.
    QWidget other;
    other.setObjectName(QStringLiteral("frmOther"));
    other.show();
    auto* w = qobject_cast<frmYotei*>(
        common::WindowRegistry::Create(QStringLiteral("frmYotei"), nullptr));
    ASSERT_TRUE(w);
    w->show();
    EXPECT_FALSE(other.isEnabled());
    auto* cbo = w->findChild<QComboBox*>("cboKikan");
    cbo->setCurrentIndex(6);
    emit cbo->activated(6);
    auto* set = w->findChild<frmYoteiKikanSet*>();
    ASSERT_TRUE(set);
    ASSERT_TRUE(set->picker());
    EXPECT_TRUE(set->isEnabled());
    EXPECT_TRUE(set->picker()->isEnabled());
    // QRect::right() is x + width - 1, so one more is the first column past the frame: the picker
    // touches the dialog without covering it.
    EXPECT_EQ(set->picker()->x(), set->frameGeometry().right() + 1);
    EXPECT_FALSE(other.isEnabled());

    // The active row's strip is light yellow with a red dot; the other has the back colour.
    auto strip = [set](int r) {
        return set->findChild<QLabel*>(QStringLiteral("imgInput_%1").arg(r))->pixmap().toImage();
    };
    EXPECT_EQ(strip(0).size(), QSize(349, 32));
    // The point at x 100 is plain background and the one at x 9 lies in the dot; y 16 is half the
    // height of 32.
    EXPECT_EQ(strip(0).pixelColor(100, 16), QColor(255, 255, 192));
    EXPECT_EQ(strip(0).pixelColor(9, 16).red(), 230);
    EXPECT_EQ(strip(1).pixelColor(100, 16), QColor(110, 233, 223));
    EXPECT_EQ(strip(1).pixelColor(9, 16), QColor(110, 233, 223));
    // A person's click on the end row's strip, then on its buttons.
    QTest::mouseClick(set->findChild<QWidget*>("imgInput_1"), Qt::LeftButton);
    EXPECT_EQ(set->activeRow(), 2);
    EXPECT_EQ(strip(1).pixelColor(100, 16), QColor(255, 255, 192));
    const QDate end = set->rowDate(2);
    // The day buttons 0 and 1 belong to the start row, 2 and 3 to the end row.
    QTest::mouseClick(set->findChild<QPushButton*>("btnDay_3"), Qt::LeftButton);
    EXPECT_EQ(set->rowDate(2), end.addDays(1));
    QTest::mouseClick(set->findChild<QPushButton*>("btnDay_1"), Qt::LeftButton);
    EXPECT_EQ(set->rowDate(1), QDate::currentDate());  // the start row's buttons wait

    set->grab().save(platform::testing::artifactFolder() + "yotei-period.png");
    QTest::mouseClick(set->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    w->close();
    EXPECT_TRUE(other.isEnabled());
}

TEST_F(YoteiTest, AListPreviewShowsItsPagesAndACancelledPrintLeavesNoFile)
{
    SubRegisterProgramWindows();
    const QDate jan1(QDate::currentDate().year(), 1, 1);
    const QString db = dataFolder() + "Calender.mdb";
    // 40 memos fit into the 62 rows of one page, so the preview has to count exactly one.
    for (int i = 0; i < 40; ++i) {
        const QDate d = jan1.addDays(i);
        exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 1, 0, 1, 'yotei%2')")
                     .arg(d.year() * 10000 + d.month() * 100 + d.day())
                     .arg(i + 1));
    }
    // Answers Yes to a yes/no question, which is what confirms the cancelling below, and records
    // the prompt for the check on it. The remainder strips the icon from the button set: a
    // question icon gives 4 + 32 = 36, and 36 % 16 = 4, vbYesNo.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages.append(r.prompt);
        return int16_t(r.buttons % 16 == common::basModalShow::vbYesNo
                           ? common::basModalShow::vbYes
                           : common::basModalShow::vbOK);
    });
    auto* w = qobject_cast<frmYotei*>(
        common::WindowRegistry::Create(QStringLiteral("frmYotei"), nullptr));
    ASSERT_TRUE(w);
    w->show();
    w->SubSetKikan(5);
    ASSERT_EQ(w->rowCount(), 40);
    auto& printer = platform::printer::systemPrinter();
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    w->findChild<QPushButton*>("cmdPrint")->click();
    auto* dialog = w->findChild<common::cards::frmPrint*>();
    ASSERT_TRUE(dialog);

    // -1 means that no preview was seen, as distinct from a preview of 0 pages.
    int pages = -1;
    QTimer watch;
    // Runs while the click on cmdPR_3 is still being handled: it finds the preview among the
    // top-level windows, notes its page count and closes it.
    QObject::connect(&watch, &QTimer::timeout, [&pages] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<common::frmPreViewMain*>(top); p && p->isVisible()) {
                pages = p->vsPrn()->PageCount();
                p->close();
            }
    });
    watch.start(10);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_3")), Qt::LeftButton);
    EXPECT_EQ(pages, 1);

    // The person presses the progress window's cancel as soon as it is up.
    pages = -1;
    // Queued before the click, because the progress window comes up while the click is being
    // handled.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmPrCancel") && top->isVisible())
                QTest::mouseClick(top->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    // The watch is still running, so a preview that opened in spite of the cancel would change
    // pages from -1.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_3")), Qt::LeftButton);
    watch.stop();
    EXPECT_EQ(pages, -1);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("印刷をキャンセルします。よろしいですか？"));

    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("yotei")) + QStringLiteral("cut.pdf");
    printer.setOutputPdf(pdf);
    // A single shot fires once, so the cancel is queued again for the real print started by
    // cmdPR_0.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmPrCancel") && top->isVisible())
                QTest::mouseClick(top->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    w->close();
}

}  // namespace
}  // namespace dailylog
