#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/cards/frmPrint.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/calendar/basYotei.h"
#include "dailylog/calendar/frmYotei.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using namespace basYotei;
using test::NikkaTest;

TEST(YoteiPeriod, PeriodsCountFromToday)
{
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
    for (const auto& c : cases) {
        QDate first, last;
        SubPeriod(c.index, c.today, first, last);
        EXPECT_EQ(first, c.first) << c.index << " " << c.today.toString().toStdString();
        EXPECT_EQ(last, c.last) << c.index << " " << c.today.toString().toStdString();
    }
}

class YoteiTest : public NikkaTest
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
};

TEST_F(YoteiTest, ListsMarkedMemosAndConfirmedOnesLeave)
{
    const QString db = dataFolder() + "Calender.mdb";
    exec(db, "INSERT INTO カレンダー VALUES (20240503, 3, 0, 1, '運動会')");
    exec(db, "INSERT INTO カレンダー VALUES (20240503, 1, 2, 1, '歯医者')");
    exec(db, "INSERT INTO カレンダー VALUES (20240504, 1, 2, 0, '買い物')");
    exec(db, "INSERT INTO カレンダー VALUES (20240505, 2, 4, 1, '  ')");
    exec(db, "INSERT INTO カレンダー VALUES (20240601, 1, 0, 1, '旅行')");
    auto list = FncReadYotei(QDate(2024, 5, 1), QDate(2024, 5, 31));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].memo, QStringLiteral("歯医者"));
    EXPECT_EQ(list[1].CalCd, 3);
    ASSERT_TRUE(FncConfirm(list[0]));
    list = FncReadYotei(QDate(2024, 5, 1), QDate(2024, 5, 31));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].memo, QStringLiteral("運動会"));
}

TEST_F(YoteiTest, TheWindowListsThePeriodAndTicksLeaveOnClosing)
{
    const QDate today = QDate::currentDate();
    const int32_t date = today.year() * 10000 + today.month() * 100 + today.day();
    const QString db = dataFolder() + "Calender.mdb";
    exec(db,
         QStringLiteral("INSERT INTO カレンダー VALUES (%1, 1, 0, 1, '今日の\t予定')").arg(date));
    exec(db, QStringLiteral("INSERT INTO カレンダー VALUES (%1, 2, 0, 1, '二つ目')").arg(date));
    auto* w = new frmYotei;
    w->show();
    auto* grid = w->findChild<platform::flexgrid::FlexGrid*>("grdYotei");
    w->SubSetKikan(1);
    ASSERT_EQ(w->rowCount(), 2);
    EXPECT_EQ(w->findChild<QLabel*>("lblKensu")->text(), QStringLiteral("(2件)"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QString());
    grid->Select(1, 2);
    emit grid->Click();
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("OK"));
    w->findChild<QPushButton*>("cmdClose")->click();
    const QDate to = today.addDays(2);
    EXPECT_EQ(FncReadYotei(today, to).size(), 1);
}

TEST_F(YoteiTest, ThePrintedListPutsTwoBlocksOf31RowsOnAPage)
{
    SubRegisterProgramWindows();
    const QDate jan1(QDate::currentDate().year(), 1, 1);
    const QString db = dataFolder() + "Calender.mdb";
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
    printer.setOutputPdf(pdf);
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    w->findChild<QPushButton*>("cmdPrint")->click();
    auto* dialog = w->findChild<common::cards::frmPrint*>();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_1")), Qt::LeftButton);
    common::frmPrCancel::Unload();
    const auto doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    auto mm = [](double pt) { return pt * 25.4 / 72.0; };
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
        EXPECT_NEAR(mm(word->xMin), c.left + 1, 1.5) << c.word;
    }
    const auto* head = doc.find(QStringLiteral("今年１年間はこんな予定があります"), 1);
    EXPECT_TRUE(head);
    w->close();
}

}  // namespace
}  // namespace dailylog
