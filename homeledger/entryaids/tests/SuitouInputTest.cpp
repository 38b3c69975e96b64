/*
 * Tests for the entry aids: cached pick lists, a row hand-over store, empty-row and amount-format
 * checks, remark registration, and placing a highlight and button over a grid cell. The database
 * tests write rows by SQL, call a SubLoad function to fill the cached list, then read a copy
 * through the matching SubGet function, so a row inserted after loading shows up only on the next
 * load. The row and format checks are plain calls run from value tables. The cell tests use a
 * real, shown grid, because the expected positions come from its laid-out geometry.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/basBikou.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;
namespace si = basSuitouInput;

// Keeps list order and exact spacing, so comparing the result checks sorting and trimming
// together.
QStringList names(const std::vector<ListItemRec>& list)
{
    QStringList out;
    for (const ListItemRec& e : list) out << e.Name;
    return out;
}

class SuitouInput : public LedgerTest
{
protected:
    // The table stays and only its rows go, so the expected codes and counts depend only on what a
    // test inserts itself.
    void empty(const char* table)
    {
        exec(kakei().DbKakeiset.get(), QString("DELETE FROM ") + table);
    }
    void sql(const QString& s) { exec(kakei().DbKakeiset.get(), s); }
};

TEST_F(SuitouInput, ListsTakeOnlyLiveRowsAndTrimAllButPackaging)
{
    for (const char* t : {"口座", "クレジットカード", "単位", "容器包装", "備考"}) empty(t);
    // The second value sorts the accounts: 0 is expected in the first list, 1 in the second, 2 in
    // neither. Row 4 has 0 as well, but the -1 in its next-to-last column keeps it out.
    sql("INSERT INTO 口座 VALUES(1,0,' 財布 ','','','',0,'',0,1)");
    sql("INSERT INTO 口座 VALUES(2,1,'定期','','','',0,'',0,2)");
    sql("INSERT INTO 口座 VALUES(3,2,'カード','','','',0,'',0,3)");
    sql("INSERT INTO 口座 VALUES(4,0,'解約','','','',0,'',-1,4)");
    sql("INSERT INTO 単位 VALUES(1,'kg  ',1)");
    sql("INSERT INTO 容器包装 VALUES(1,'瓶  ','','',0,0,1)");
    // Code 1 has 2 in the last column and code 2 has 1, so the expected order 先, 後 follows that
    // column and not the code.
    sql("INSERT INTO 備考 VALUES(1,0,'  後',2)");
    sql("INSERT INTO 備考 VALUES(2,0,'先',1)");
    si::SubLoadKouzaList();
    si::SubLoadTaniList();
    si::SubLoadPackList();
    si::SubLoadBikouList();
    si::SubLoadCreditList();

    std::vector<ListItemRec> kouza, shisan, list;
    int32_t kc = -1, sc = -1, n = -1;
    si::SubGetKouzaList(kouza, kc, shisan, sc);
    EXPECT_EQ(names(kouza), QStringList{"財布"});
    EXPECT_EQ(kc, 1);
    EXPECT_EQ(names(shisan), QStringList{"定期"});
    EXPECT_EQ(shisan[0].Code, 2);
    si::SubGetTaniList(list, n);
    EXPECT_EQ(names(list), QStringList{"kg"});
    si::SubGetPackList(list, n);
    EXPECT_EQ(names(list), QStringList{"瓶  "});
    si::SubGetBikouList(list, n);
    EXPECT_EQ(names(list), (QStringList{"先", "後"}));
    // The list still holds the two remarks from the call before, so an empty result shows that the
    // getter replaces old contents even when it has no rows to give.
    si::SubGetCreditList(list, n);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(n, 0);
}

TEST_F(SuitouInput, ACopyStaysAsTakenWhenTheListIsReloaded)
{
    empty("単位");
    sql("INSERT INTO 単位 VALUES(1,'個',1)");
    si::SubLoadTaniList();
    std::vector<ListItemRec> copy;
    int32_t n = 0;
    si::SubGetTaniList(copy, n);
    sql("INSERT INTO 単位 VALUES(2,'袋',2)");
    si::SubLoadTaniList();
    EXPECT_EQ(names(copy), QStringList{"個"});
    // Two cached entries prove that the reload took place; without this, the unchanged copy would
    // prove nothing.
    EXPECT_EQ(kakei().TaniList.size(), 2u);
}

TEST_F(SuitouInput, HandOverStoreGivesTheSameRowEachTime)
{
    // The qualifier is needed: the new variable is already in scope in its own initializer and
    // would hide the fixture's function.
    SuitouRecord row = LedgerTest::row(1, 3, 20050412, 1200);
    row.SMemo = "パン";
    si::SubSetSuitouRec(row);
    SuitouRecord a, b;
    si::SubGetSuitouRec(a);
    si::SubGetSuitouRec(b);
    EXPECT_EQ(a, row);
    EXPECT_EQ(b, row);
}

// One changed field per case: change edits a default record and empty is the answer expected
// afterwards.
struct EmptyCase
{
    const char* name;
    std::function<void(SuitouRecord&)> change;
    bool empty;
};

class RowEmpty : public ::testing::TestWithParam<EmptyCase>
{
};

TEST_P(RowEmpty, LooksAtTheEnteredFieldsOnly)
{
    SuitouRecord r;
    GetParam().change(r);
    EXPECT_EQ(si::FncRowEmpty(r), GetParam().empty);
}

// A type or sequence number alone leaves a row empty. Negative numbers and a single space count as
// entered, so the check is neither "greater than zero" nor a trimmed comparison. The last argument
// turns each name into a test name suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Fields, RowEmpty,
    ::testing::Values(EmptyCase{"Nothing", [](SuitouRecord&) {}, true},
                      EmptyCase{"TypeOnly", [](SuitouRecord& r) { r.HmkType = 2; }, true},
                      EmptyCase{"SeqNoOnly", [](SuitouRecord& r) { r.SuitouSeqNo = 4; }, true},
                      EmptyCase{"Date", [](SuitouRecord& r) { r.SuitouDate = 20050101; }, false},
                      EmptyCase{"Price", [](SuitouRecord& r) { r.Price = -1; }, false},
                      EmptyCase{"PullCleared", [](SuitouRecord& r) { r.PullDate = -1; }, false},
                      EmptyCase{"PackCount", [](SuitouRecord& r) { r.PackBunryo = 1; }, false},
                      EmptyCase{"RemarkBlank", [](SuitouRecord& r) { r.SMemo = " "; }, false},
                      EmptyCase{"Unit", [](SuitouRecord& r) { r.HmkTaniNm = "kg"; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase
{
    const char* name;
    const char* text;
    int16_t mode;
    const char* expected;
};

class KingakuFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(KingakuFormat, FormatsByMode)
{
    EXPECT_EQ(si::FncKingakuFormat(GetParam().text, GetParam().mode), GetParam().expected);
}

// Mode 0 groups by thousands, mode 1 gives plain digits, and mode 2 stands for an unsupported
// mode, which yields empty text. Zero must stay "0" and not turn blank.
INSTANTIATE_TEST_SUITE_P(
    Modes, KingakuFormat,
    ::testing::Values(FormatCase{"SevenDigitsGrouped", "1234567", 0, "1,234,567"},
                      FormatCase{"SevenDigitsPlain", "1234567", 1, "1234567"},
                      FormatCase{"OtherMode", "1234567", 2, ""},
                      FormatCase{"ZeroGrouped", "0", 0, "0"}, FormatCase{"ZeroPlain", "0", 1, "0"},
                      FormatCase{"Negative", "-1500", 0, "-1,500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuitouInput, RemarkRegistrationCountsOnFromTheLargestCodeAndReportsAFailedInsert)
{
    empty("備考");
    EXPECT_EQ(si::FncBikouAdd("朝市"), 1);
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT DispNo FROM 備考 WHERE BikouCd=1").toInt(),
              1);
    // The next code is 7 + 1 = 8, which tells the largest code apart from the row count (2) and
    // the largest DispNo (3).
    sql("INSERT INTO 備考 VALUES(7,0,'x',3)");
    EXPECT_EQ(si::FncBikouAdd("it's"), 8);
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT Bikou FROM 備考 WHERE BikouCd=8").toString(),
              "it's");
    // An insert the database refuses gives no code.
    sql("DROP TABLE 備考");
    // BikouCd is still there to be queried, but the fifth column gets the insert refused. The
    // result 0 cannot be mistaken for a code, as numbering starts at 1.
    sql("CREATE TABLE 備考 (BikouCd SHORT, BikouGroupCd SHORT, Bikou TEXT(120), DispNo SHORT, "
        "Extra SHORT)");
    EXPECT_EQ(si::FncBikouAdd("雨"), 0);
}

TEST_F(SuitouInput, RemarkComboHoldsStoredTextsWithTheirCodes)
{
    empty("備考");
    sql("INSERT INTO 備考 VALUES(5,0,' 夕食 ',2)");
    sql("INSERT INTO 備考 VALUES(9,0,'朝食',1)");
    QComboBox combo;
    // A leftover entry, so the count of 2 below also shows that filling clears the combo first.
    combo.addItem("old");
    basBikou::SubSetBikouCombo(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "朝食");
    EXPECT_EQ(combo.itemData(0).toInt(), 9);
    // The spaces stay here, whereas SubGetBikouList returns its texts trimmed.
    EXPECT_EQ(combo.itemText(1), " 夕食 ");
    QListWidget list;
    basBikou::SubSetBikouCombo(&list);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), 5);
}

// The grid is the Qt parent of the label and button and deletes them, so the raw pointers need no
// cleanup.
class CellAids : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.setCols(4);
        grid.setRows(30);
        grid.setFixedRows(1);
        for (int c = 0; c < 4; ++c) grid.setColWidth(c, 1200);
        grid.resize(400, 200);
        grid.show();
        // A child created after its parent is shown stays hidden until shown itself, so later
        // visibility comes from the tested call.
        shape = new QLabel(&grid);
        button = new QPushButton("外税", &grid);
        button->resize(30, 18);
        QCoreApplication::processEvents();
    }
    // Where the grid draws the cell, in the grid's own coordinates.
    QRect cell(int row, int col)
    {
        // visualRect answers in viewport coordinates, while the label and button are placed
        // relative to the grid, hence the shift by the viewport's offset.
        return grid.visualRect(grid.model()->index(row, col))
            .translated(grid.viewport()->mapTo(&grid, QPoint(0, 0)));
    }
    platform::flexgrid::FlexGrid grid;
    QLabel* shape = nullptr;
    QPushButton* button = nullptr;
};

TEST_F(CellAids, HighlightCoversTheCurrentCellAndHidesWhenItScrollsAway)
{
    grid.setRow(2);
    grid.setCol(1);
    si::SubCellShapeSet(&grid, shape);
    EXPECT_TRUE(shape->isVisible());
    EXPECT_EQ(shape->geometry(), cell(2, 1));
    EXPECT_GT(shape->geometry().top(), 0);

    // With row 20 on top, current row 2 lies above the visible area.
    grid.setTopRow(20);
    QCoreApplication::processEvents();
    si::SubCellShapeSet(&grid, shape);
    EXPECT_FALSE(shape->isVisible());
}

TEST_F(CellAids, DisabledGridOrHeaderRowLeavesTheShapeAlone)
{
    // An arbitrary rectangle that matches no cell, so any repositioning would be noticed.
    shape->setGeometry(1, 2, 3, 4);
    grid.setRow(0);
    si::SubCellShapeSet(&grid, shape);
    EXPECT_EQ(shape->geometry(), QRect(1, 2, 3, 4));
    // Back on a data row, so only the disabled state can keep the shape in place.
    grid.setRow(2);
    grid.setEnabled(false);
    si::SubCellShapeSet(&grid, shape);
    EXPECT_EQ(shape->geometry(), QRect(1, 2, 3, 4));
}

TEST_F(CellAids, ButtonStandsRightOfTheCellOrLeftOfTheLastColumn)
{
    grid.setRow(3);
    grid.setCol(0);
    si::SubCellButtonSet(&grid, button);
    // QRect::right() is left + width - 1, so one more gives the first pixel beyond the cell.
    EXPECT_EQ(button->pos(), QPoint(cell(3, 0).right() + 1, cell(3, 0).top()));
    grid.setColWidth(3, 600);
    grid.setCol(3);
    // The last column has to be scrolled into view and laid out before its position is read. There
    // the button's right edge meets the cell's left edge: with a cell at x = 200 and a width of
    // 30, it starts at 170.
    grid.ShowCell(3, 3);
    QCoreApplication::processEvents();
    si::SubCellButtonSet(&grid, button);
    EXPECT_EQ(button->pos(), QPoint(cell(3, 3).left() - button->width(), cell(3, 3).top()));
}

}  // namespace
}  // namespace homeledger
