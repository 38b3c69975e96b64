// The yearly trend graph driven as a person would: kinds, ticks from "Suii.dat", 描画 and the
// ticks written back.
#include <QCategoryAxis>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QSettings>
#include <QValueAxis>

#include "common/text/basApi.h"
#include "homeledger/graphs/frmSyukeiGraphLine.h"
#include "homeledger/graphs/tests/GraphTestSupport.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using namespace graphtest;
using platform::flexgrid::FlexGrid;

// Opens the trend graph window over hand-made tables, drives it with mouse clicks, and checks
// ticks, series, axes and the ini file. A test first fills the shared kakei() tables and writes
// the saved ticks, then calls open(). Clicking a kind's radio button changes the listed rows, and
// cmdGraphDraw draws the ticked ones and writes the ticks back. The ini helpers use the path the
// window class itself names, so both sides see the same file.
class LineGraph : public GraphTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs before the months are filled in. The formula wraps at the year's
        // end: j = 1 gives month 4, j = 9 gives 12, j = 10 gives 1 and j = 12 gives 3.
        GraphTest::SetUp();
        // An accounting year from April.
        for (int j = 1; j <= 12; ++j)
            kakei().KikanTbl[size_t(j)].KikanMonth = int16_t((j + 2) % 12 + 1);
    }
    // A trend table: expense item r+1 spends base × (r + 1) + month in month j.
    static void trend(int incomes, int expenses, int32_t base)
    {
        // Months and items count from 1, so entry 0 is padding and 13 months need 14 entries.
        std::vector<SuiiRec> table(14);
        for (int j = 1; j <= 13; ++j) {
            table[size_t(j)].InTbl.assign(size_t(incomes + 1), 0);
            table[size_t(j)].OutTbl.assign(size_t(expenses + 1), 0);
            // With base 1000, item 21 spends 21001 in month 1 and 21012 in month 12, so a value
            // tells its month; incomes stay flat.
            for (int r = 1; r <= expenses; ++r) table[size_t(j)].OutTbl[size_t(r)] = base * r + j;
            for (int r = 1; r <= incomes; ++r) table[size_t(j)].InTbl[size_t(r)] = base * r;
        }
        kakei().SuiiTbl = table;
    }
    std::unique_ptr<frmSyukeiGraphLine> open()
    {
        auto w = std::make_unique<frmSyukeiGraphLine>();
        std::vector<int32_t> months(13, 0);
        for (int j = 1; j <= 12; ++j) months[size_t(j)] = 20050401 + (j - 1) * 100;
        w->SetKikanGrh(months, 12);
        w->show();
        // Mouse clicks need a window on screen, so it is handed over after it is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    static QString ini(const QString& section, const QString& key)
    {
        // The default "(none)" keeps a missing key apart from one saved as empty text.
        return common::basApi::FncGetIniStr(section, key, QStringLiteral("(none)"), 256,
                                            frmSyukeiGraphLine::FncSuiiPath());
    }
    static void write(const QString& section, const QString& key, const QString& value)
    {
        common::basApi::SubWriteIni(section, key, value, frmSyukeiGraphLine::FncSuiiPath());
    }
    static void tick(FlexGrid* list, int row)
    {
        // The row is scrolled into view first, because a click outside the viewport would miss it.
        // The click lands 8 pixels in from the cell's left edge at half height.
        list->ShowCell(row, 1);
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          cell.topLeft() + QPoint(8, cell.height() / 2));
        QCoreApplication::processEvents();
    }
};

TEST_F(LineGraph, SavedSelectionTicksByTheSecondField)
{
    HimokuTbl out = items(6, 1);
    // Codes equal the 1-based position, so the saved code 5 stands on row 4.
    for (int k = 1; k <= 6; ++k) out[size_t(k)].HmkSeqCd = k;
    kakei().HimokuInTbl = items(2, 0);
    kakei().HimokuOutTbl = out;
    trend(2, 6, 100);
    write(QStringLiteral("支出摘要"), QStringLiteral("摘要数"), QStringLiteral("2"));
    // An entry with a single field has no second field to match, so row 0, whose code is 1, must
    // stay clear.
    write(QStringLiteral("支出摘要"), QStringLiteral("摘要1"), QStringLiteral("1"));
    write(QStringLiteral("支出摘要"), QStringLiteral("摘要2"), QStringLiteral("1,5,5,0"));
    auto w = open();
    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    EXPECT_EQ(list->Rows(), 2) << "income listed first";
    QTest::mouseClick(w->findChild<QRadioButton*>("optSyukeiKind_1"), Qt::LeftButton, {},
                      QPoint(5, 5));
    ASSERT_EQ(w->kind(), 1);
    ASSERT_EQ(list->Rows(), 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(list->CellChecked(r, 1) == platform::flexgrid::flexChecked, r == 4) << r;
}

TEST_F(LineGraph, DrawingWithNothingTickedAsksAndSavesNone)
{
    kakei().HimokuInTbl = items(2, 0);
    kakei().HimokuOutTbl = items(2, 1);
    trend(2, 2, 600000);
    write(QStringLiteral("収入摘要"), QStringLiteral("摘要数"), QStringLiteral("1"));
    // 999 matches no listed item, so this saved entry ticks nothing.
    write(QStringLiteral("収入摘要"), QStringLiteral("摘要1"), QStringLiteral("0,999,999,0"));
    auto w = open();
    click(w.get(), "cmdGraphDraw");
    EXPECT_EQ(messages, QStringList{QStringLiteral("表示する費目を選んでください。")});
    // The refused drawing still writes the selection back: the saved count of 1 becomes 0.
    EXPECT_EQ(ini(QStringLiteral("収入摘要"), QStringLiteral("摘要数")), QStringLiteral("0"));
    EXPECT_EQ(w->findChild<QLabel*>("lbl")->text(), QStringLiteral("（万円）"))
        << "the unit already follows the bounds of 1,200,000";
    EXPECT_TRUE(w->chart()->series().isEmpty());
}

TEST_F(LineGraph, TickedRowsBecomeLinesInThePalettesColours)
{
    kakei().HimokuInTbl = items(1, 0);
    // Colour goes by the row in the list, and a 21st item shows it repeating: row 20 gets the
    // colour of row 0.
    kakei().HimokuOutTbl = items(21, 1);
    trend(1, 21, 1000);
    auto w = open();
    QTest::mouseClick(w->findChild<QRadioButton*>("optSyukeiKind_1"), Qt::LeftButton, {},
                      QPoint(5, 5));
    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    tick(list, 0);
    tick(list, 20);
    ASSERT_EQ(list->CellChecked(0, 1), platform::flexgrid::flexChecked);
    ASSERT_EQ(list->CellChecked(20, 1), platform::flexgrid::flexChecked);
    click(w.get(), "cmdGraphDraw");
    EXPECT_TRUE(messages.isEmpty());
    const auto series = w->chart()->series();
    ASSERT_EQ(series.size(), 2);
    for (auto* s : series) EXPECT_EQ(qobject_cast<QLineSeries*>(s)->color(), QColor(0, 0, 111));
    auto* line = qobject_cast<QLineSeries*>(series[1]);
    // The trend table holds 13 months, but a line has one point for each of the 12 given to
    // SetKikanGrh.
    ASSERT_EQ(line->count(), 12);
    EXPECT_DOUBLE_EQ(line->at(0).y(), 21 * 1000 + 1);
    EXPECT_EQ(list->CellBackColor(20, 0), QColor(0, 0, 111));
    auto* x = qobject_cast<QCategoryAxis*>(w->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->categoriesLabels().first(), QStringLiteral("4月"));
    EXPECT_EQ(x->categoriesLabels().last(), QStringLiteral("3月"));
    EXPECT_EQ(w->chart()->axes(Qt::Vertical).size(), 2) << "Y and Y2";
    // Item 21 reaches 21 * 1000 + 12 = 21012 in month 12, and 21020 is the next ten above it.
    EXPECT_EQ(w->upperBound(), 21020) << "every item counts, drawn or not";
    EXPECT_EQ(ini(QStringLiteral("支出摘要"), QStringLiteral("摘要数")), QStringLiteral("2"));
    // Saved entries are numbered over the ticked rows, so row 20, the second tick, lands in 摘要2.
    EXPECT_EQ(ini(QStringLiteral("支出摘要"), QStringLiteral("摘要2")),
              QStringLiteral("1,121,121,0"));
    saveShot(w.get(), QStringLiteral("linegraph"));

    // Closing keeps the place in the ledger's suitou.ini and lets go of the trend table.
    w->close();
    EXPECT_TRUE(kakei().SuiiTbl.empty());
    EXPECT_NE(common::basApi::FncGetIniStr(QStringLiteral("折れ線グラフ"), QStringLiteral("Top"),
                                           QString(), 256, kakei().SuitouIniPath),
              QString());
}

TEST_F(LineGraph, AccountsAreTickedByTheirCode)
{
    kakei().HimokuInTbl = items(1, 0);
    kakei().KouzaTbl = {account(QStringLiteral("普通預金"), 3), account(QStringLiteral("定期"), 7)};
    std::vector<SuiiRec> table(14);
    // Balances are listed from index 0, unlike the item lists, which start at 1.
    for (int j = 1; j <= 13; ++j) table[size_t(j)].ZanTbl = {2000000, 500};
    kakei().SuiiTbl = table;
    write(QStringLiteral("口座摘要"), QStringLiteral("摘要数"), QStringLiteral("1"));
    // Code 7 belongs to the second account, so row 1 is the one to be ticked.
    write(QStringLiteral("口座摘要"), QStringLiteral("摘要1"), QStringLiteral("0,7,7,7"));
    auto w = open();
    QTest::mouseClick(w->findChild<QRadioButton*>("optSyukeiKind_2"), Qt::LeftButton, {},
                      QPoint(5, 5));
    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    EXPECT_EQ(list->CellChecked(1, 1), platform::flexgrid::flexChecked);
    EXPECT_NE(list->CellChecked(0, 1), platform::flexgrid::flexChecked);
    click(w.get(), "cmdGraphDraw");
    // The unit follows the 2,000,000 of the first account although it is not ticked, so 500 is
    // drawn as 500 / 10000 = 0.05.
    EXPECT_EQ(w->findChild<QLabel*>("lbl")->text(), QStringLiteral("（万円）"));
    auto* line = qobject_cast<QLineSeries*>(w->chart()->series().value(0));
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->at(0).y(), 0.05);
    EXPECT_EQ(ini(QStringLiteral("口座摘要"), QStringLiteral("摘要1")), QStringLiteral("0,7,7,7"));
}

}  // namespace
}  // namespace homeledger
