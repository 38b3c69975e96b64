/*
 * Drives the goods dialog and the other-purchases table of the shopping list through real clicks
 * and key presses, then checks grid cells, shown messages and the goods table in Kondt.mdb. One
 * group opens frmP003 from a cell of frmKAIMONO and adds, renames, deletes or picks goods. The
 * other passes comments straight to Ntf_Comment and follows the cursor. Both work on the grid
 * grdKAIMONO2, whose current row and column decide where a text lands.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ShoppingFixture.h"
#include "common/db/clsDBIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shopping/frmKAIMONO.h"

namespace recipebook::shoppingtest {
namespace {

using platform::flexgrid::FlexGrid;
using shopping::frmKAIMONO;

class GoodsList : public ShoppingTest
{
protected:
    void SetUp() override
    {
        ShoppingTest::SetUp();
        SubRegisterSharedWindows();
    }
    // The shopping list with its goods dialog opened by a click on the other-purchases table.
    frmP003* openGoods(frmKAIMONO& w)
    {
        // The window has to be shown before the click, since the click position is taken from the
        // cell's place in the laid-out grid. The dialog may come back null, so callers assert on
        // it before use.
        w.show();
        clickGridCell(w.findChild<FlexGrid*>("grdKAIMONO2"), 0, 0);
        return w.goodsDialog();
    }
    // Replaces the text of the name box and presses the button cmdEdit_ with the given key. In
    // these tests 0 adds, 1 renames and 3 deletes.
    static void type(frmP003* picker, const QString& text, int key)
    {
        auto* box = picker->findChild<QLineEdit*>("txtName");
        box->clear();
        box->insert(text);
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cmdEdit_%1").arg(key)),
                          Qt::LeftButton);
    }
    QString goodsName(int number)
    {
        // Reads through a connection of its own, so the answer is what the database holds and not
        // what the dialog shows. EXPECT is used because ASSERT cannot return from a function with
        // a result.
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("Kondt.mdb")));
        const int16_t h =
            db.RcOpen(QStringLiteral("SELECT KItemNm"), QStringLiteral("FROM K_日用品"),
                      QStringLiteral("WHERE KItemNo = %1").arg(number));
        // No positive handle means that no good has this number; the delete test waits for exactly
        // this text.
        if (h <= 0) return QStringLiteral("<none>");
        const QString name = db.GetData(h, QStringLiteral("KItemNm"), QString()).toString();
        db.RcClose(h);
        return name;
    }
};

// One attempt to add a good. When a message is expected, newNumber is not looked at and stays 0.
struct AddCase
{
    const char* name;
    int storedNumber;  // 0: the table is empty
    const char* storedName;
    const char* typed;
    const char* message;  // "" when the good is added
    int newNumber;
};

class GoodsAdding : public GoodsList, public ::testing::WithParamInterface<AddCase>
{
};

TEST_P(GoodsAdding, NumbersRunFrom1001To32767AndNamesAreOnce)
{
    const AddCase& c = GetParam();
    // The stored good goes in before the window opens, so that the dialog already lists it and the
    // new number has to follow it.
    if (c.storedNumber) addGoods(c.storedNumber, QString::fromUtf8(c.storedName));
    frmKAIMONO w;
    frmP003* picker = openGoods(w);
    ASSERT_NE(picker, nullptr);
    // Drops whatever opening the windows may have reported, so the list holds messages of the add
    // alone.
    shownMessages.clear();
    const int before = goodsCount();
    type(picker, QString::fromUtf8(c.typed), 0);
    // A refused add must show exactly its one message and leave the number of goods as it was.
    if (*c.message) {
        EXPECT_EQ(shownMessages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(goodsCount(), before);
        return;
    }
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();
    EXPECT_EQ(goodsName(c.newNumber), QString::fromUtf8(c.typed));
    // The list reads the table again: the empty entry, then the goods by number.
    ASSERT_EQ(picker->rowCount(), before + 2);
    EXPECT_EQ(picker->rowText(0), QString());
    // The new good has the highest number and therefore stands last. In After1500 one good was
    // stored before, so there are three rows: the empty one, 1500 and 1501.
    EXPECT_EQ(picker->rowNumber(picker->rowCount() - 1), c.newNumber);
}

// An empty table starts at 1001, otherwise the new number is the highest plus one: 1500 gives 1501
// and 32766 gives 32767. With 32767 in use the add is refused, as is a name already stored. The
// quote case makes sure that apostrophes reach the table unchanged.
INSTANTIATE_TEST_SUITE_P(
    Shopping, GoodsAdding,
    ::testing::Values(AddCase{"First", 0, "", "洗剤", "", 1001},
                      AddCase{"After1500", 1500, "電池", "洗剤", "", 1501},
                      AddCase{"Last", 32766, "電池", "洗剤", "", 32767},
                      AddCase{"UsedUp", 32767, "電池", "洗剤", "これ以上追加できません。", 0},
                      AddCase{"StoredName", 1001, "洗剤", "洗剤", "同じ名前があります", 0},
                      AddCase{"Quote", 0, "", "O'Neil's", "", 1001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoodsList, AnAddThatCannotNumberTheGoodIsReportedAndStoresNothing)
{
    frmKAIMONO w;
    frmP003* picker = openGoods(w);
    ASSERT_NE(picker, nullptr);
    // The goods table is gone: the highest number cannot be read.
    exec(ryoriFolder(), "Kondt.mdb", QStringLiteral("DROP TABLE K_日用品"));
    shownMessages.clear();
    type(picker, QStringLiteral("洗剤"), 0);
    EXPECT_EQ(shownMessages, QStringList{basMsg::FncDbErrText(QStringLiteral("買い物リスト"),
                                                              QStringLiteral("K_日用品"), 0)});
    // Not even the empty entry is left, as the list could not be read again.
    EXPECT_EQ(picker->rowCount(), 0);
}

TEST_F(GoodsList, RenameAndDeleteWorkOnTheChosenGood)
{
    addGoods(1001, QStringLiteral("洗剤"));
    addGoods(1002, QStringLiteral("電池"));
    frmKAIMONO w;
    frmP003* picker = openGoods(w);
    ASSERT_NE(picker, nullptr);
    // No entry chosen: renaming changes nothing.
    type(picker, QStringLiteral("石けん"), 1);
    EXPECT_EQ(goodsName(1001), QStringLiteral("洗剤"));
    // Row 0 is the empty entry, so row 1 is good 1001 and row 2 is good 1002.
    clickGridCell(picker->findChild<FlexGrid*>("grdList"), 1, 0);
    type(picker, QStringLiteral("石けん"), 1);
    EXPECT_EQ(goodsName(1001), QStringLiteral("石けん"));
    // A name that is not stored deletes nothing; the stored name deletes the chosen good.
    clickGridCell(picker->findChild<FlexGrid*>("grdList"), 2, 0);
    type(picker, QStringLiteral("ない物"), 3);
    EXPECT_EQ(goodsCount(), 2);
    clickGridCell(picker->findChild<FlexGrid*>("grdList"), 2, 0);
    type(picker, QStringLiteral("電池"), 3);
    EXPECT_EQ(goodsCount(), 1);
    EXPECT_EQ(goodsName(1002), QStringLiteral("<none>"));
}

TEST_F(GoodsList, PickedGoodsFillTheTableLeftThenRightAndItGrows)
{
    addGoods(1001, QStringLiteral("洗剤"));
    frmKAIMONO w;
    w.show();
    auto* table = w.findChild<FlexGrid*>("grdKAIMONO2");
    // Ten rows make index 9 the last one, where filling the right cell has to add a row.
    EXPECT_EQ(table->Rows(), 10);
    // Scrolled down to the last row, a click there opens the goods.
    table->ShowCell(9, 0);
    clickGridCell(table, 9, 0);
    frmP003* picker = w.goodsDialog();
    ASSERT_NE(picker, nullptr);
    // Picking writes the name into the current cell (9,0) and moves the cursor right to (9,1).
    clickGridCell(picker->findChild<FlexGrid*>("grdList"), 1, 0);
    EXPECT_EQ(table->TextMatrix(9, 0), QStringLiteral("洗剤"));
    EXPECT_EQ(table->Col(), 1);
    // Enter in the text box hands over what was typed, without storing it.
    auto* box = picker->findChild<QLineEdit*>("txtName");
    box->clear();
    box->insert(QStringLiteral("ゴミ袋"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(table->TextMatrix(9, 1), QStringLiteral("ゴミ袋"));
    // Filling (9,1) completed the last row, so an eleventh row appears and the cursor goes to its
    // left cell, (10,0).
    EXPECT_EQ(table->Rows(), 11);
    EXPECT_EQ(table->Row(), 10);
    EXPECT_EQ(table->Col(), 0);
    // Only the good stored at the start is there; the typed text went to the table alone.
    EXPECT_EQ(goodsCount(), 1);
}

struct CommentCase
{
    const char* name;
    int row, col;          // the current cell
    const char* filled;    // cells holding a text before, as "r,c;r,c"
    const char* text;      // the comment
    int wantRow, wantCol;  // the cursor afterwards
};

class CommentsIntoTheTable : public GoodsList, public ::testing::WithParamInterface<CommentCase>
{
};

TEST_P(CommentsIntoTheTable, TheCursorMovesToTheNextCellToFill)
{
    const CommentCase& p = GetParam();
    frmKAIMONO w;
    w.show();
    auto* table = w.findChild<FlexGrid*>("grdKAIMONO2");
    for (const QString& cell : QString::fromLatin1(p.filled).split(u';', Qt::SkipEmptyParts)) {
        const QStringList rc = cell.split(u',');
        // The mark only makes the cell count as filled; its wording does not matter.
        table->setTextMatrix(rc[0].toInt(), rc[1].toInt(), QStringLiteral("済"));
    }
    // The cursor is set after the filling, as the comment is written to the current cell.
    table->setRow(p.row);
    table->setCol(p.col);
    w.Ntf_Comment(nullptr, 0, QString::fromUtf8(p.text));
    EXPECT_EQ(table->TextMatrix(p.row, p.col), QString::fromUtf8(p.text));
    EXPECT_EQ(table->Row(), p.wantRow);
    EXPECT_EQ(table->Col(), p.wantCol);
    // Unlike a text handed over by the goods dialog, a comment in the last row does not make the
    // table grow.
    EXPECT_EQ(table->Rows(), 10);
}

// Lists 19 of the 20 cells of a table of ten rows and two columns, leaving out (4,1). A comment
// into that cell then fills the table completely.
QString allButOneFilled()
{
    QStringList cells;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 2; ++c)
            if (r != 4 || c != 1) cells << QStringLiteral("%1,%2").arg(r).arg(c);
    return cells.join(u';');
}

// Kept as a named object for the whole run, because CommentCase stores only the pointer from
// c_str(), which a temporary string would leave dangling.
const std::string kAllButOne = allButOneFilled().toStdString();

// The cursor goes to the next cell when that is empty, otherwise to the first empty one from the
// top. With (3,1) and (0,0) filled, a comment in (3,0) therefore leads to (0,1). From the last
// cell (9,1) it wraps to (0,0). An empty comment clears its cell and stays there, and a full table
// offers no place to go.
INSTANTIATE_TEST_SUITE_P(
    Shopping, CommentsIntoTheTable,
    ::testing::Values(CommentCase{"LeftToRight", 0, 0, "", "牛乳", 0, 1},
                      CommentCase{"RightToTheNextRow", 0, 1, "", "牛乳", 1, 0},
                      CommentCase{"RightFilledToTheFirstEmpty", 3, 0, "3,1;0,0", "牛乳", 0, 1},
                      CommentCase{"TheLastRowGoesBackToTheTop", 9, 1, "", "牛乳", 0, 0},
                      CommentCase{"AnEmptyCommentClearsAndStays", 2, 0, "2,0", "", 2, 0},
                      CommentCase{"AFullTableKeepsTheCursor", 4, 1, kAllButOne.c_str(), "牛乳", 4,
                                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoodsList, ACommentFarBelowBringsTheTableBackToItsFirstEmptyCell)
{
    frmKAIMONO w;
    w.show();
    auto* table = w.findChild<FlexGrid*>("grdKAIMONO2");
    table->setRows(30);
    // With (20,1) filled, the cell to the right is no candidate and the search has to start again
    // at the top.
    table->setTextMatrix(20, 1, QStringLiteral("済"));
    table->ShowCell(20, 0);
    table->setRow(20);
    table->setCol(0);
    // Makes sure the table really is scrolled down; otherwise the last check on TopRow would prove
    // nothing.
    ASSERT_GT(table->TopRow(), 0);
    w.Ntf_Comment(nullptr, 0, QStringLiteral("卵"));
    EXPECT_EQ(table->TextMatrix(20, 0), QStringLiteral("卵"));
    EXPECT_EQ(table->Row(), 0);
    EXPECT_EQ(table->Col(), 0);
    EXPECT_EQ(table->TopRow(), 0);
}

}  // namespace
}  // namespace recipebook::shoppingtest
