/*
 * Drives a FlexGrid through its own calls and through synthesized keys, clicks, drops and
 * input-method commits, then checks what it stores, reports and paints. Many tests start from one
 * shown grid with a fixed title row and title column and aim the mouse at cell centres. Merging
 * and sorting run from tables of cases, and the editing tests share a fixture that logs events in
 * the order they arrive. The editor is looked up by object name for each edit, so loops that edit
 * repeatedly flush deferred deletions before opening the next one. Merged labels, titles and fixed
 * columns are painted by helper views inside the grid, which some tests look up as well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/NumberRead.h"

using namespace platform::flexgrid;

namespace {

// A grid with a title row and a title column, shown as a window would show it.
std::unique_ptr<FlexGrid> makeGrid(int rows, int cols)
{
    // The size is set before showing because scrolling tests depend on it: 500 pixels of width
    // decide how many columns are in view.
    auto g = std::make_unique<FlexGrid>();
    g->resize(500, 300);
    g->setRows(rows);
    g->setCols(cols);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->show();
    // This is an EXPECT because gtest's ASSERT macros return void and cannot stand in a function
    // that returns a value. The grid is handed back even when the wait fails, and the test is
    // still marked failed.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    return g;
}

// The point is in viewport coordinates, so mouse events using it must be sent to the viewport and
// not to the grid. The cell has to be in view, or the point does not lie on it.
QPoint centreOf(FlexGrid& g, int row, int col)
{
    return g.visualRect(g.model()->index(row, col)).center();
}

TEST(FlexGrid, TextsRowDataAndShape)
{
    auto g = makeGrid(3, 3);
    g->setTextMatrix(1, 1, "食費");
    g->setRowData(1, 42);
    EXPECT_EQ(g->TextMatrix(1, 1), "食費");
    EXPECT_EQ(g->RowData(1).toInt(), 42);
    EXPECT_EQ(g->TextMatrix(9, 9), "");  // out of range reads empty
    g->setTextMatrix(9, 9, "x");         // and ignores writes
    g->setCols(5);
    EXPECT_EQ(g->TextMatrix(1, 1), "食費");
    EXPECT_EQ(g->TextMatrix(1, 4), "");
    // Cutting the grid to one row leaves only the title row, so growing it again must bring back
    // empty rows and not the old text.
    g->setRows(1);
    EXPECT_EQ(g->Rows(), 1);
    g->setRows(3);
    EXPECT_EQ(g->TextMatrix(1, 1), "");  // dropped with its row
    // Tabs part the cells, so this appends a row 3 holding a, b and c in columns 0 to 2. The next
    // call names a position and inserts above row 1, which pushes that row to 4; removing row 1
    // brings it back to 3.
    g->AddItem("a\tb\tc");
    g->AddItem("z", 1);
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(1, 0), "z");
    EXPECT_EQ(g->TextMatrix(4, 2), "c");
    g->RemoveItem(1);
    EXPECT_EQ(g->TextMatrix(3, 1), "b");
}

TEST(FlexGrid, HiddenColumnsKeepTheirDataAndWidth)
{
    auto g = makeGrid(4, 4);
    g->setColWidth(2, 1500);
    g->setTextMatrix(1, 2, "秘密");
    g->setColHidden(2, true);
    EXPECT_TRUE(g->ColHidden(2));
    EXPECT_EQ(g->TextMatrix(1, 2), "秘密");
    g->setColWidth(2, 900);  // setting a width keeps it hidden
    EXPECT_TRUE(g->ColHidden(2));
    g->setColHidden(2, false);
    EXPECT_EQ(g->TextMatrix(1, 2), "秘密");
    // One pixel is 15 twips here (1500 twips make 100 pixels), so the tolerance allows a rounding
    // of one pixel. The value read is the 900 set while the column was hidden, not the earlier
    // 1500.
    EXPECT_NEAR(g->ColWidth(2), 900, 15);
}

TEST(FlexGrid, WidthsAndHeightsInTwips)
{
    auto g = makeGrid(3, 3);
    for (int twips : {300, 1500, 2400}) {
        g->setColWidth(1, twips);
        EXPECT_NEAR(g->ColWidth(1), twips, 15);
        // Dividing by 5 gives heights of 60, 300 and 480 twips, which is 4, 20 and 32 pixels. The
        // smallest also shows that no larger minimum height is forced on a row.
        g->setRowHeight(1, twips / 5);
        EXPECT_NEAR(g->RowHeight(1), twips / 5, 15);
    }
}

// ---- merging -----------------------------------------------------------------------------

struct MergeCase
{
    const char* name;
    // One of the flexMerge constants. It says how merging works, while the two lists below name
    // the rows and columns that take part; a grid merges nothing unless both agree.
    int mode;
    std::vector<int> mergeRows;
    std::vector<int> mergeCols;
    int row, col;
    // The rectangle is not in screen order: x carries the row and y the column. QRect(QPoint(0,
    // 2), QPoint(0, 3)) therefore means row 0, columns 2 to 3.
    QRect expected;  // (top-left row/col, bottom-right row/col) as MergedRange gives it
};

class FlexGridMerge : public ::testing::TestWithParam<MergeCase>
{
};

// The grid is never shown here, so MergedRange has to answer from texts and settings alone,
// without a paint having laid out the merges first.
TEST_P(FlexGridMerge, MergesNeighboursWithEqualText)
{
    const MergeCase c = GetParam();
    FlexGrid g;
    g.setRows(4);
    g.setCols(4);
    g.setFixedRows(1);
    // Without fixed columns, column 0 belongs to the body, so its groups can be used to test
    // merging downwards and the restricted mode.
    g.setFixedCols(0);
    // Title row: 収入 収入 支出 支出; body: column 0 groups, column 1 texts.
    const char* texts[4][4] = {{"収入", "収入", "支出", "支出"},
                               {"食費", "a", "x", "x"},
                               {"食費", "a", "y", ""},
                               {"住居", "a", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) g.setTextMatrix(r, col, QString::fromUtf8(texts[r][col]));
    g.setMergeCells(c.mode);
    for (int r : c.mergeRows) g.setMergeRow(r, true);
    for (int col : c.mergeCols) g.setMergeCol(col, true);
    // The cell asked about need not be the first of its range: asking for (2, 0) in the "column
    // down" case gives rows 1 to 2.
    const QRect got = g.MergedRange(c.row, c.col);
    EXPECT_EQ(got, c.expected) << c.name;
}

// Column 1 holds "a" in rows 1 to 3, while column 0 changes its text at row 3. Free merging joins
// all three rows; restricted merging stops at the change on the left, so (1, 1) spans rows 1 to 2
// and (3, 1) stands alone. In the fixed-only case, row 1 has "x" twice and is switched on for
// merging, yet stays unmerged because it is no title row.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexGridMerge,
    ::testing::Values(
        MergeCase{"never", flexMergeNever, {0}, {0}, 0, 0, QRect(QPoint(0, 0), QPoint(0, 0))},
        MergeCase{"title across", flexMergeFree, {0}, {}, 0, 1, QRect(QPoint(0, 0), QPoint(0, 1))},
        MergeCase{"second title", flexMergeFree, {0}, {}, 0, 3, QRect(QPoint(0, 2), QPoint(0, 3))},
        MergeCase{"column down", flexMergeFree, {}, {0}, 2, 0, QRect(QPoint(1, 0), QPoint(2, 0))},
        MergeCase{"empty cells never merge",
                  flexMergeFree,
                  {2, 3},
                  {},
                  3,
                  2,
                  QRect(QPoint(3, 2), QPoint(3, 2))},
        MergeCase{"fixed only spares the body",
                  flexMergeFixedOnly,
                  {0, 1},
                  {},
                  1,
                  2,
                  QRect(QPoint(1, 2), QPoint(1, 2))},
        MergeCase{"fixed only merges titles",
                  flexMergeFixedOnly,
                  {0, 1},
                  {},
                  0,
                  0,
                  QRect(QPoint(0, 0), QPoint(0, 1))},
        MergeCase{"restrict rows follows the left column",
                  flexMergeRestrictRows,
                  {},
                  {0, 1},
                  3,
                  1,
                  QRect(QPoint(3, 1), QPoint(3, 1))},
        MergeCase{"restrict rows inside a group",
                  flexMergeRestrictRows,
                  {},
                  {0, 1},
                  1,
                  1,
                  QRect(QPoint(1, 1), QPoint(2, 1))},
        MergeCase{"free merges across groups",
                  flexMergeFree,
                  {},
                  {1},
                  3,
                  1,
                  QRect(QPoint(1, 1), QPoint(3, 1))}),
    [](const auto& caseInfo) {
        std::string n = caseInfo.param.name;
        // gtest takes only letters, digits and underscores in a parameterized test's name, so
        // blanks become underscores. The cast is needed because isalnum is undefined for negative
        // char values.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(FlexGrid, MergedCellsAreDrawnAsOne)
{
    auto g = makeGrid(3, 4);
    g->setTextMatrix(0, 1, "収入");
    g->setTextMatrix(0, 2, "収入");
    g->setMergeCells(flexMergeFree);
    g->setMergeRow(0, true);
    QTest::qWait(1);
    g->grab();  // paints, which lays out the merges
    // The title row is painted by a table view of its own lying in the grid, so the span has to be
    // asked of that view and not of the grid.
    auto* top = g->findChild<QTableView*>("flexFixedRows");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->columnSpan(0, 1), 2);
    // No expectation follows from here on: check boxes, a back colour and bold text are set so
    // that the saved picture shows them together with the merged title.
    g->setCellChecked(1, 3, flexChecked);
    g->setCellChecked(2, 3, flexUnchecked);
    g->setTextMatrix(1, 1, "1,200");
    g->setCellBackColor(2, 2, QColor(255, 240, 200));
    g->setCellFontBold(2, 2, true);
    g->setTextMatrix(2, 2, "太字");
    g->grab().save(platform::testing::artifactFolder() + "flexgrid-merged.png");
}

// ---- sorting -----------------------------------------------------------------------------

struct SortCase
{
    const char* name;
    // The alignment is part of the case because the generic orders choose their comparison by it:
    // numbers in a right-aligned column, text in a left-aligned one.
    int align;
    int order;
    // Both lists hold the body rows from top to bottom, without the title that the test adds in
    // row 0.
    std::vector<const char*> before;
    std::vector<const char*> after;
};

class FlexGridSort : public ::testing::TestWithParam<SortCase>
{
};

TEST_P(FlexGridSort, SortsTheRowsBelowTheTitles)
{
    const SortCase c = GetParam();
    FlexGrid g;
    g.setCols(2);
    g.setFixedCols(0);
    // One row more than the case has texts, since row 0 is the title. Text i of the case therefore
    // sits in row i + 1 throughout.
    g.setRows(int(c.before.size()) + 1);
    g.setTextMatrix(0, 0, "title");
    g.setColAlignment(0, c.align);
    for (size_t i = 0; i < c.before.size(); ++i) {
        g.setTextMatrix(int(i) + 1, 0, QString::fromUtf8(c.before[i]));
        g.setTextMatrix(int(i) + 1, 1, QString::number(i));  // original position
        // The row data repeats the original position also written to column 1. After the sort the
        // two must still agree in each row, which shows that cells and row data moved together.
        g.setRowData(int(i) + 1, int(i));
    }
    g.Sort(0, c.order);
    EXPECT_EQ(g.TextMatrix(0, 0), "title");
    for (size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_EQ(g.TextMatrix(int(i) + 1, 0), QString::fromUtf8(c.after[i]))
            << c.name << " row " << i + 1;
        // Row data travels with its row.
        EXPECT_EQ(g.RowData(int(i) + 1).toInt(), g.TextMatrix(int(i) + 1, 1).toInt());
    }
}

// As text, "1,200" would come before "10"; read as a number it goes last. Ignoring case, "b" and
// "B" are equal and keep their order of entry, as do "x" and "X" in the stable case. With case,
// "B" comes before "a" because capitals have the lower character codes. The numeric order puts 9
// before 10 although the column is left-aligned.
INSTANTIATE_TEST_SUITE_P(Cases, FlexGridSort,
                         ::testing::Values(SortCase{"right aligned is numeric",
                                                    flexAlignRightCenter,
                                                    flexSortGenericAscending,
                                                    {"10", "9", "1,200", "-3"},
                                                    {"-3", "9", "10", "1,200"}},
                                           SortCase{"left aligned is text without case",
                                                    flexAlignLeftCenter,
                                                    flexSortGenericAscending,
                                                    {"b", "A", "c", "B"},
                                                    {"A", "b", "B", "c"}},
                                           SortCase{"descending",
                                                    flexAlignRightCenter,
                                                    flexSortGenericDescending,
                                                    {"1", "3", "2"},
                                                    {"3", "2", "1"}},
                                           SortCase{"stable for equal keys",
                                                    flexAlignLeftCenter,
                                                    flexSortGenericAscending,
                                                    {"x", "a", "X", "a"},
                                                    {"a", "a", "x", "X"}},
                                           SortCase{"numeric on a left column",
                                                    flexAlignLeftCenter,
                                                    flexSortNumericAscending,
                                                    {"10", "9"},
                                                    {"9", "10"}},
                                           SortCase{"case sensitive text",
                                                    flexAlignLeftCenter,
                                                    flexSortStringAscending,
                                                    {"b", "B", "a"},
                                                    {"B", "a", "b"}}),
                         [](const auto& caseInfo) {
                             std::string n = caseInfo.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(FlexGrid, SortMovesStylesAndHeightsAndUsesColToColSel)
{
    auto g = makeGrid(4, 3);
    // The rows read b1, a2, a1 from top to bottom, so the expected order is a1, a2, b1. The first
    // row goes to the bottom and has to take its yellow cell and its height of 600 along.
    g->setTextMatrix(1, 1, "b");
    g->setTextMatrix(1, 2, "1");
    g->setTextMatrix(2, 1, "a");
    g->setTextMatrix(2, 2, "2");
    g->setTextMatrix(3, 1, "a");
    g->setTextMatrix(3, 2, "1");
    g->setCellBackColor(1, 1, Qt::yellow);
    g->setRowHeight(1, 600);
    g->setRowHidden(2, true);
    // The selected columns are the sort keys, the left one first: the two "a" rows tie in column 1
    // and are put in order by column 2. Only one row is selected, yet the sort covers all the body
    // rows.
    g->Select(1, 1, 1, 2);
    g->setSort(flexSortGenericAscending);
    EXPECT_EQ(g->TextMatrix(1, 1) + g->TextMatrix(1, 2), "a1");
    EXPECT_EQ(g->TextMatrix(2, 1) + g->TextMatrix(2, 2), "a2");
    EXPECT_EQ(g->TextMatrix(3, 1), "b");
    EXPECT_EQ(g->CellBackColor(3, 1), QColor(Qt::yellow));
    EXPECT_NEAR(g->RowHeight(3), 600, 15);
    EXPECT_TRUE(g->RowHidden(2));  // "a2" was hidden and still is
    EXPECT_FALSE(g->RowHidden(1));
    EXPECT_EQ(g->TextMatrix(2, 2), "2");
}

// ---- editing -------------------------------------------------------------------------------

class FlexGridEdit : public ::testing::Test
{
protected:
    // The cell is selected before the handlers are connected, and the log holds only what happens
    // after that. The handlers answer through reference arguments, which works because a
    // connection within one thread calls them directly, before the grid goes on.
    void SetUp() override
    {
        g = makeGrid(4, 3);
        g->setEditable(flexEDKbdMouse);
        g->Select(1, 1);
        QObject::connect(g.get(), &FlexGrid::BeforeEdit, [this](int r, int c, bool& cancel) {
            log << QString("BeforeEdit %1,%2").arg(r).arg(c);
            cancel = cancelBefore;
        });
        QObject::connect(g.get(), &FlexGrid::StartEdit, [this](int, int) { log << "StartEdit"; });
        QObject::connect(g.get(), &FlexGrid::KeyPressEdit, [this](int, int, int& key) {
            // The key is logged before the filter looks at it, so a dropped minus sign still
            // appears in the log. Setting the key to 0 is how a handler drops it.
            log << QString("KeyPressEdit %1").arg(QChar(key));
            if (key == '-') key = 0;  // a filter dropping minus signs
        });
        QObject::connect(g.get(), &FlexGrid::ValidateEdit, [this](int, int, bool& cancel) {
            log << "ValidateEdit " + g->EditText();
            // Refuses exactly the text "bad". The new text is read with EditText because the cell
            // still holds the old one at this point.
            cancel = g->EditText() == "bad";
        });
        QObject::connect(g.get(), &FlexGrid::AfterEdit, [this](int r, int c) {
            // Reads the cell and not the editor, so the log also shows that the new text is
            // already stored when AfterEdit arrives.
            log << QString("AfterEdit %1,%2 %3").arg(r).arg(c).arg(g->TextMatrix(r, c));
        });
    }
    // Null when the grid has no such child, for example when a combo box does the editing. An
    // editor that is closed but not yet deleted is still a child and could be found instead of a
    // new one.
    QLineEdit* editor() { return g->findChild<QLineEdit*>("flexEditor"); }

    std::unique_ptr<FlexGrid> g;
    QStringList log;
    // The answer the fixture gives to BeforeEdit; a test sets it to true before it starts the edit
    // to have it refused.
    bool cancelBefore = false;
};

TEST_F(FlexGridEdit, TypingEditsAndEventsComeInOrder)
{
    // This key goes to the viewport because no editor exists yet. It both opens the editor and
    // counts as its first character, so it passes KeyPressEdit too; the keys after it must be sent
    // to the editor.
    QTest::keyClicks(g->viewport(), "1");
    ASSERT_TRUE(g->isEditing());
    QTest::keyClicks(editor(), "-2");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 1), "12");
    EXPECT_EQ(log, QStringList({"BeforeEdit 1,1", "StartEdit", "KeyPressEdit 1", "KeyPressEdit -",
                                "KeyPressEdit 2", "ValidateEdit 12", "AfterEdit 1,1 12"}));
    EXPECT_FALSE(g->isEditing());
}

TEST_F(FlexGridEdit, ValidateEditCancelKeepsTheEditorOpen)
{
    g->setTextMatrix(1, 1, "old");
    QTest::keyClick(g->viewport(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    // Setting the text directly leaves the key filter out, so only the validation decides. After
    // the refusal the same editor is still open and takes "good" without a second F2.
    editor()->setText("bad");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "old");
    editor()->setText("good");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 1), "good");
    EXPECT_FALSE(g->isEditing());
}

TEST_F(FlexGridEdit, BeforeEditCancelOpensNoEditor)
{
    cancelBefore = true;
    QTest::keyClicks(g->viewport(), "5");
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    // The refusal ends everything at once: neither StartEdit nor KeyPressEdit follows, and the
    // typed 5 is lost.
    EXPECT_EQ(log, QStringList({"BeforeEdit 1,1"}));
}

TEST_F(FlexGridEdit, EscapeLeavesTheTextAsItWas)
{
    g->setTextMatrix(1, 1, "old");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(*g, 1, 1));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centreOf(*g, 1, 1));
    ASSERT_TRUE(g->isEditing());
    QTest::keyClicks(editor(), "zz");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(g->TextMatrix(1, 1), "old");
    // "oldzz" is what the editor held, since the keys were added to the cell's text. It must not
    // reach validation, because Escape gives the edit up and does not finish it.
    EXPECT_FALSE(log.contains("ValidateEdit oldzz"));
    EXPECT_FALSE(log.last().startsWith("AfterEdit"));
}

TEST_F(FlexGridEdit, AMaskTakesDigitsAndKeepsItsBlanks)
{
    g->setEditMask("9999/99/99");
    struct Case
    {
        const char* keys;
        const char* stored;
    };
    // Typed separators skip to the next part; letters are refused; nothing typed is the bare mask.
    const Case cases[] = {{"20000229", "2000/02/29"},
                          {"2000/2/", "2000/2 /  "},
                          {"ab19x", "19  /  /  "},
                          {"", "    /  /  "}};
    for (const Case& c : cases) {
        // Each case starts from an empty cell, so the stored text comes from its keys alone. In
        // "2000/2/" the second slash leaves the month after one digit and a blank stays in its
        // second place; in "ab19x" only 1 and 9 are taken and the year keeps two blanks.
        g->setTextMatrix(1, 1, "");
        QTest::keyClick(g->viewport(), Qt::Key_F2);
        ASSERT_NE(editor(), nullptr) << c.keys;
        QTest::keyClicks(editor(), c.keys);
        QTest::keyClick(editor(), Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(1, 1), c.stored) << c.keys;
        // Deletes the closed editor now. Otherwise the lookup by name in the next round could
        // return it in place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Without the mask the next edit is free text again.
    g->setEditMask("");
    QTest::keyClicks(g->viewport(), "x");
    ASSERT_NE(editor(), nullptr);
    // The slash is an ordinary character again and is stored, where the mask would have used it to
    // jump to the next part.
    QTest::keyClicks(editor(), "/y");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 1), "x/y");
}

TEST_F(FlexGridEdit, AComboListOffersItsItemsAndTheChosenOneIsStored)
{
    g->show();
    g->setTextMatrix(1, 1, "女");
    // The bar parts the items, so the list has two. While it is set, F2 opens a combo box in place
    // of the line editor.
    g->setComboList("男|女");
    QTest::keyClick(g->viewport(), Qt::Key_F2);
    auto* combo = g->findChild<QComboBox*>("flexCombo");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "女");  // the cell's text is chosen at first
    // The next item by keyboard ends the edit with it.
    combo->setFocus();
    // The cell's text is the second item, so Up is the key that has somewhere to go. The change
    // alone stores the choice; no Return is needed, and validation still runs before AfterEdit.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "男");
    EXPECT_EQ(log.mid(log.size() - 2), QStringList({"ValidateEdit 男", "AfterEdit 1,1 男"}));
    // Escape leaves the cell as it was.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(g->viewport(), Qt::Key_F2);
    combo = g->findChild<QComboBox*>("flexCombo");
    ASSERT_NE(combo, nullptr);
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "男");
}

// Neither case may even raise BeforeEdit, hence the empty log at the end. Column 0 is the fixed
// column that makeGrid sets up.
TEST_F(FlexGridEdit, FixedCellsAndReadOnlyGridsDoNotEdit)
{
    g->Select(1, 0);
    QTest::keyClicks(g->viewport(), "x");
    EXPECT_FALSE(g->isEditing());
    g->Select(1, 1);
    g->setEditable(flexEDNone);
    QTest::keyClicks(g->viewport(), "x");
    EXPECT_FALSE(g->isEditing());
    EXPECT_TRUE(log.isEmpty());
}

// The click toggles the box and also makes (2, 2) the current cell, which is why Space then
// reaches the same box and not the cell selected in the fixture. No editor opens, but AfterEdit is
// raised; its logged text is empty because the cell has none.
TEST_F(FlexGridEdit, CheckBoxesToggleByClickAndSpace)
{
    g->setCellChecked(2, 2, flexUnchecked);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(*g, 2, 2));
    EXPECT_EQ(g->CellChecked(2, 2), flexChecked);
    QTest::keyClick(g->viewport(), Qt::Key_Space);
    EXPECT_EQ(g->CellChecked(2, 2), flexUnchecked);
    EXPECT_EQ(log.last(), "AfterEdit 2,2 ");
}

// Text that comes into the cell's editor other than by a key goes through the key filter as
// typed keys do: the fixture's filter drops minus signs, the editor holds six characters.
struct TypedInCase
{
    const char* name;
    const char* road;  // "paste", "shift-insert", "menu", "commit", "drop"
    QString text;
    QString kept;
};

// gtest finds this by name and prints the case through it; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const TypedInCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through WithParamInterface because FlexGridEdit already derives from
// testing::Test; TestWithParam would add a second Test base.
class FlexGridTypedIn : public FlexGridEdit, public ::testing::WithParamInterface<TypedInCase>
{
};

TEST_P(FlexGridTypedIn, GoesThroughTheKeyFilterAndTheLimit)
{
    const TypedInCase& c = GetParam();
    // The limit counts what the cell already holds: with "ab" in it, four more characters fit.
    g->setEditMaxLength(6);
    g->setTextMatrix(1, 1, "ab");
    QTest::keyClick(g->viewport(), Qt::Key_F2);
    QLineEdit* e = editor();
    ASSERT_NE(e, nullptr);
    e->setFocus();
    // Puts the cursor at the end with nothing selected, so the incoming text is added to "ab" and
    // does not replace it.
    e->end(false);
    const QString road = QString::fromLatin1(c.road);
    if (road == "paste" || road == "shift-insert" || road == "menu") {
        QGuiApplication::clipboard()->setText(c.text);
        if (road == "paste") QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        if (road == "shift-insert") QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
        if (road == "menu") {
            QContextMenuEvent open(QContextMenuEvent::Keyboard, e->rect().center(),
                                   e->mapToGlobal(e->rect().center()));
            QApplication::sendEvent(e, &open);
            QMenu* menu = nullptr;
            // The menu is waited for rather than taken at once, and the condition also stores it
            // for the steps below. It has to open without blocking, since sendEvent must return
            // before the paste entry can be triggered.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
            QAction* paste = menu->findChild<QAction*>("edit-paste");
            ASSERT_NE(paste, nullptr);
            paste->trigger();
            menu->close();
        }
    } else if (road == "commit") {
        // A commit brings its text without any key press, so a filter that listened to key events
        // alone would miss it.
        QInputMethodEvent commit;
        commit.setCommitString(c.text);
        QApplication::sendEvent(e, &commit);
    } else {
        QMimeData data;
        data.setText(c.text);
        // Dropped after the text, at the editor's right end.
        const QPoint end(e->width() - 2, e->height() / 2);
        // A real drag enters the widget before it drops, so both events are sent in that order.
        // They only point to the mime data, which has to outlive them.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
    // The text is checked twice, in the open editor and then in the cell, so a filter applied only
    // on storing would not pass.
    EXPECT_EQ(e->text(), c.kept);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 1), c.kept);
}

// With "ab" present, "12345678" is cut after 4. "7-7-7-7-7" shows that dropped characters use up
// no room: cutting the raw text to four first would leave only two sevens, while filtering first
// leaves four. Line breaks and tabs vanish without ending the edit or moving to another cell.
INSTANTIATE_TEST_SUITE_P(
    Roads, FlexGridTypedIn,
    ::testing::Values(TypedInCase{"paste_filtered", "paste", "1-2-3", "ab123"},
                      TypedInCase{"paste_cut_to_the_limit", "paste", "12345678", "ab1234"},
                      TypedInCase{"paste_line_breaks_are_no_keys", "paste", "1\r\n2\t3", "ab123"},
                      TypedInCase{"shift_insert", "shift-insert", "-9-8", "ab98"},
                      TypedInCase{"menu_paste", "menu", "7-7-7-7-7", "ab7777"},
                      TypedInCase{"commit_filtered", "commit", QStringLiteral("あ-い"),
                                  QStringLiteral("abあい")},
                      TypedInCase{"commit_cut_to_the_limit", "commit", QStringLiteral("あいうえお"),
                                  QStringLiteral("abあいうえ")},
                      TypedInCase{"drop_filtered", "drop", "5-5", "ab55"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell whose key filter takes digits only, up to a number of bytes, as a cash book's amount
// does: the digits an input method commits full-width are taken as ASCII, and a paste or a
// commit stops where a typed key would be refused.
TEST_F(FlexGridEdit, ANumberCellsKeyByKeyLimitHoldsForPastesAndCommits)
{
    QObject::connect(g.get(), &FlexGrid::KeyPressEdit, [this](int, int, int& key) {
        // The fixture's filter was connected first and runs first, so the key may already be
        // dropped when it arrives here.
        if (key == 0) return;
        // The limit is checked against the text held at that moment, so it works only if the
        // editor grows after each accepted character. For six full-width digits the fifth one
        // finds 4 bytes and is refused, which leaves "1234".
        if (key < '0' || key > '9' || g->EditText().toLatin1().size() >= 4) key = 0;
    });
    struct Case
    {
        const char* name;
        bool paste;
        QString text;
        QString kept;
    };
    // This filter refuses everything outside '0' to '9', so "123" can come out of the first case
    // only if the full-width digits were turned into ASCII before the filter saw them. In the
    // third case the comma and the last character are dropped and the digits around them stay.
    const Case cases[] = {
        {"full-width commit", false, QStringLiteral("１２３"), "123"},
        {"long full-width commit", false, QStringLiteral("１２３４５６"), "1234"},
        {"separators pasted", true, QStringLiteral("3,000円"), "3000"},
        {"long paste", true, QStringLiteral("987654321"), "9876"},
    };
    for (const Case& c : cases) {
        g->setTextMatrix(1, 1, "");
        QTest::keyClick(g->viewport(), Qt::Key_F2);
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr) << c.name;
        e->setFocus();
        if (c.paste) {
            QGuiApplication::clipboard()->setText(c.text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QApplication::sendEvent(e, &commit);
        }
        EXPECT_EQ(e->text(), c.kept) << c.name;
        // Typed keys past the limit are refused as before.
        QTest::keyClicks(e, "5");
        // The extra key shows that the limit still works after the paste: "123" has room and
        // becomes "1235", while a text of four stays as it is.
        EXPECT_EQ(e->text(), c.kept.size() < 4 ? c.kept + "5" : c.kept) << c.name;
        QTest::keyClick(e, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A number cell's editor as the suite's number boxes make it: a validator that reads the whole
// text (full-width digits made ASCII) and takes no figure past the cell's three places.
class ThreePlaces : public QValidator
{
public:
    using QValidator::QValidator;
    // QLineEdit lets a validator rewrite the text and move the cursor through these references,
    // which is how full-width digits become ASCII. Invalid makes the editor refuse the change;
    // Intermediate lets text that is not yet a number stand.
    State validate(QString& input, int& pos) const override
    {
        input = platform::text::toNumberInput(input, platform::text::NumberKind::Whole,
                                              platform::text::InputCame::AtOnce, &pos);
        if (!platform::text::isNumberOnTheWay(input, platform::text::NumberKind::Whole))
            return Intermediate;
        // Counts characters after the rewriting above: "987" is taken and "1234" is refused.
        return input.size() > 3 ? Invalid : Acceptable;
    }
};

// A paste or a commit into a number cell goes in whole or not at all: a figure past the cell's
// places is never cut to a smaller one ("1234" is not 123), the editor keeps what it held; a
// figure that fits is read right; a typed key past the places is still not taken. The key
// filter is offered every character and sees the text grow as for typed keys; a character it
// drops keeps the whole text out ("1-2" is not 12).
TEST_F(FlexGridEdit, ANumberCellTakesAPasteOrACommitWholeOrNotAtAll)
{
    QStringList seen;
    // The editor already exists when StartEdit is raised, so the validator can be set here. It is
    // owned by the editor and goes with it, and each edit gets a new one.
    QObject::connect(g.get(), &FlexGrid::StartEdit,
                     [this](int, int) { editor()->setValidator(new ThreePlaces(editor())); });
    // Records what the editor holds before each offered character is taken. The fixture's filter
    // stays connected and still drops minus signs.
    QObject::connect(g.get(), &FlexGrid::KeyPressEdit,
                     [this, &seen](int, int, int&) { seen << g->EditText(); });
    struct Case
    {
        const char* name;
        const char* road;  // "paste", "commit", "keys"
        QString text;
        QString kept;
    };
    const Case cases[] = {
        {"long paste", "paste", QStringLiteral("1234"), "45"},
        // The composition has taken the place of the selection, as in any box.
        {"long commit", "commit", QStringLiteral("１２３４"), ""},
        {"long paste with a separator", "paste", QStringLiteral("1,234"), "45"},
        {"paste that fits", "paste", QStringLiteral("987"), "987"},
        {"commit that fits", "commit", QStringLiteral("９８７"), "987"},
        {"paste the filter cuts", "paste", QStringLiteral("1-2"), "45"},
        {"typed", "keys", QStringLiteral("1234"), "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->setTextMatrix(1, 1, "45");
        QTest::keyClick(g->viewport(), Qt::Key_F2);
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr);
        e->setFocus();
        // Everything is selected, so text that is accepted replaces the "45" and does not follow
        // it.
        e->selectAll();
        seen.clear();
        const QString road = QString::fromLatin1(c.road);
        if (road == "paste") {
            QGuiApplication::clipboard()->setText(c.text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else if (road == "commit") {
            // The preedit stands for the composition an input method shows before it commits. It
            // removes the selected "45", which is why a refused commit leaves the editor empty
            // while a refused paste leaves "45".
            QInputMethodEvent preedit(c.text, {});
            QApplication::sendEvent(e, &preedit);
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QApplication::sendEvent(e, &commit);
        } else {
            QTest::keyClicks(e, c.text);
        }
        EXPECT_EQ(e->text(), c.kept);
        // The selection gives way first; full-width digits are seen as the editor shows them.
        if (road != "keys" && (c.text == "987" || c.text == QStringLiteral("９８７")))
            EXPECT_EQ(seen, QStringList({"", "9", "98"}));
        // Return must close the editor after a refusal too, and the cell then takes whatever the
        // editor kept, even an empty text.
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_FALSE(g->isEditing());
        EXPECT_EQ(g->TextMatrix(1, 1), c.kept);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A paste or a commit that the window's key filter cuts goes in not at all and is reported, for
// the window to tell the family why: with the digits the cell would hold when a digit is
// refused (the figure is too long), or -1 when a character that is no digit is refused. What
// the editor held stays. The fixture's filter refuses minus signs; this one also refuses a
// digit past three and every letter, as a window's amount filter does. A paste the filter
// keeps whole is not reported.
TEST_F(FlexGridEdit, APasteTheKeyFilterCutsIsReportedAndTheEditorKeepsItsText)
{
    QObject::connect(g.get(), &FlexGrid::StartEdit,
                     [this](int, int) { editor()->setValidator(new ThreePlaces(editor())); });
    QObject::connect(g.get(), &FlexGrid::KeyPressEdit, [this](int, int, int& key) {
        // A minus already set to 0 by the fixture's filter is no digit either, so it stays
        // dropped.
        const bool digit = key >= '0' && key <= '9';
        if (!digit || g->EditText().size() >= 3) key = 0;
    });
    // The signal's arguments are row, column, the offered text and the reported number, in that
    // order.
    QSignalSpy refused(g.get(), &FlexGrid::EditTextRefused);
    struct Case
    {
        const char* name;
        const char* road;  // "paste", "commit"
        bool atEnd;        // put in after the text, else over all of it
        QString text;
        int places;  // reported; -2: not reported
        QString kept;
    };
    // Adding "67" to "45" takes the 6 and refuses the 7 with three digits in place, so 3 is
    // reported and "45" comes back. In "1234x" the 4 is already too many, yet the letter after it
    // decides the report and makes it -1. A single full-width 6 fits and gives "456".
    const Case cases[] = {
        {"digits past the places after the text", "paste", true, QStringLiteral("67"), 3, "45"},
        {"full-width digits past the places", "commit", true, QStringLiteral("６７"), 3, "45"},
        {"a letter", "paste", false, QStringLiteral("1a"), -1, "45"},
        {"a letter after a digit past the places", "paste", false, QStringLiteral("1234x"), -1,
         "45"},
        {"a minus", "commit", false, QStringLiteral("－５"), -1, "45"},
        {"a full cell", "paste", false, QStringLiteral("9999"), 3, "45"},
        {"what fits", "paste", true, QStringLiteral("６"), -2, "456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->setTextMatrix(1, 1, "45");
        QTest::keyClick(g->viewport(), Qt::Key_F2);
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr);
        e->setFocus();
        if (c.atEnd)
            e->end(false);
        else
            e->selectAll();
        refused.clear();
        if (QString::fromLatin1(c.road) == "paste") {
            QGuiApplication::clipboard()->setText(c.text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            // No composition comes before this commit, so the selected "45" is still there when
            // the text is refused and it stays.
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QApplication::sendEvent(e, &commit);
        }
        EXPECT_EQ(e->text(), c.kept);
        if (c.places == -2) {
            EXPECT_EQ(refused.count(), 0);
        } else {
            // One report for the whole text, however many of its characters are refused. It
            // carries the text as it was offered, with full-width digits unchanged.
            ASSERT_EQ(refused.count(), 1);
            const QList<QVariant> args = refused.takeFirst();
            EXPECT_EQ(args.at(0).toInt(), 1);
            EXPECT_EQ(args.at(1).toInt(), 1);
            EXPECT_EQ(args.at(2).toString(), c.text);
            EXPECT_EQ(args.at(3).toInt(), c.places);
        }
        // Escape gives up the case that fitted as well, so the cell holds "45" at the end of each
        // round.
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_EQ(g->TextMatrix(1, 1), "45");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- current cell and selection ---------------------------------------------------------------

TEST(FlexGrid, CellEventsComeInOrderAndCanBeRefused)
{
    auto g = makeGrid(5, 4);
    // Selected before the handlers are connected, so that this move is not in the log.
    g->Select(1, 1);
    QStringList log;
    bool refuse = false;
    QObject::connect(g.get(), &FlexGrid::BeforeRowColChange,
                     [&](int r0, int c0, int r1, int c1, bool& cancel) {
                         log << QString("Before %1,%2>%3,%4").arg(r0).arg(c0).arg(r1).arg(c1);
                         cancel = refuse;
                     });
    // The handlers ask the grid for its position and get no arguments, so the log shows when the
    // move takes effect: LeaveCell still sees the old cell and EnterCell the new one.
    QObject::connect(g.get(), &FlexGrid::LeaveCell,
                     [&] { log << QString("Leave %1,%2").arg(g->Row()).arg(g->Col()); });
    QObject::connect(g.get(), &FlexGrid::RowColChange, [&] { log << "RowColChange"; });
    QObject::connect(g.get(), &FlexGrid::EnterCell,
                     [&] { log << QString("Enter %1,%2").arg(g->Row()).arg(g->Col()); });
    QObject::connect(g.get(), &FlexGrid::AfterRowColChange,
                     [&](int, int, int, int) { log << "After"; });

    QTest::keyClick(g->viewport(), Qt::Key_Down);
    EXPECT_EQ(log,
              QStringList({"Before 1,1>2,1", "Leave 1,1", "RowColChange", "Enter 2,1", "After"}));
    log.clear();
    // A refused move raises nothing after BeforeRowColChange, and the current cell stays at (2,
    // 1), even for a mouse click.
    refuse = true;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(*g, 3, 3));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(log, QStringList({"Before 2,1>3,3"}));
}

TEST(FlexGrid, ListBoxSelectionPicksRowsOneByOne)
{
    auto g = makeGrid(6, 3);
    g->setSelectionMode(flexSelectionListBox);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(*g, 1, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(*g, 3, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(*g, 5, 1));
    EXPECT_EQ(g->SelectedRows(), 3);
    EXPECT_TRUE(g->IsSelected(3));
    EXPECT_FALSE(g->IsSelected(2));
    // SelectedRow counts from 0 among the selected rows: with 1, 3 and 5 selected, index 1 gives
    // row 3.
    EXPECT_EQ(g->SelectedRow(1), 3);
    g->setIsSelected(3, false);
    EXPECT_EQ(g->SelectedRows(), 2);
}

TEST(FlexGrid, FreeSelectionReportsTheFarCorner)
{
    auto g = makeGrid(6, 5);
    QSignalSpy changed(g.get(), &FlexGrid::SelChange);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(*g, 1, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(*g, 3, 4));
    // The current cell follows the Shift click; the selection's other end stays where it began.
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 4);
    EXPECT_EQ(g->RowSel(), 1);
    EXPECT_EQ(g->ColSel(), 1);
    // (2, 3) was never clicked; it lies inside the block from (1, 1) to (3, 4) that the two clicks
    // span.
    EXPECT_TRUE(g->selectionModel()->isSelected(g->model()->index(2, 3)));
    EXPECT_GE(changed.count(), 1);
}

TEST(FlexGrid, MouseOverFixedRowsAndColumnResize)
{
    auto g = makeGrid(4, 4);
    g->setColWidth(1, 1500);
    QSignalSpy resized(g.get(), &FlexGrid::AfterUserResize);
    const QRect title = g->visualRect(g->model()->index(0, 1));
    const int rowBefore = g->Row();
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, title.center());
    EXPECT_EQ(g->MouseRow(), 0);
    EXPECT_EQ(g->MouseCol(), 1);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, title.center());
    EXPECT_EQ(g->Row(), rowBefore);  // a click on a title moves no cell
    // QRect::right() is the last pixel inside the rectangle, so one more lands on the border
    // between the columns, where a press starts a resize.
    const QPoint edge(title.right() + 1, title.center().y());
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(g->viewport(), edge + QPoint(40, 0));
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(1).toInt(), 1);
    // A move of 40 pixels is 600 twips at 15 twips each. Only 400 more are asked for, so the test
    // does not depend on the exact pixel where the drag takes hold.
    EXPECT_GT(g->ColWidth(1), 1500 + 40 * 10);
}

TEST(FlexGrid, ABorderDragIsAnnouncedAndCanBeRefused)
{
    auto g = makeGrid(4, 4);
    g->setColWidth(1, 1500);
    bool refuse = true;
    QList<int> announced;
    QObject::connect(g.get(), &FlexGrid::BeforeUserResize, [&](int row, int col, bool& cancel) {
        // A column border is dragged, so there is no row to name and -1 stands in its place.
        EXPECT_EQ(row, -1);
        announced << col;
        cancel = refuse;
    });
    QSignalSpy resized(g.get(), &FlexGrid::AfterUserResize);
    const QRect title = g->visualRect(g->model()->index(0, 1));
    const QPoint edge(title.right() + 1, title.center().y());
    // The edge is worked out once and used for both drags. This holds because the refused drag
    // leaves the border where it was.
    const auto drag = [&] {
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, edge);
        QTest::mouseMove(g->viewport(), edge + QPoint(40, 0));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
    };
    drag();
    EXPECT_EQ(announced, QList<int>{1});
    EXPECT_EQ(g->ColWidth(1), 1500);  // refused: the width stays, no after-event
    EXPECT_EQ(resized.count(), 0);
    refuse = false;
    drag();
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(announced, (QList<int>{1, 1}));
    EXPECT_EQ(resized.count(), 1);
    EXPECT_GT(g->ColWidth(1), 1500);
}

TEST(FlexGrid, TheColumnsInViewFollowTheScroll)
{
    auto g = makeGrid(3, 12);
    for (int c = 0; c < 12; ++c) g->setColWidth(c, 1500);  // 100 pixels each, 500 in view
    EXPECT_EQ(g->LeftCol(), 1);
    const int right = g->RightCol();
    // The fixed column takes 100 of the 500 pixels and leaves about four columns in view. The
    // range allows for the frame and for how a partly visible column is counted.
    EXPECT_GE(right, 3);
    EXPECT_LE(right, 5);
    g->setLeftCol(6);
    EXPECT_EQ(g->LeftCol(), 6);
    // Scrolling from column 1 to 6 moves the view by five columns, so a right column of 4 becomes
    // 9; the last column, 11, is the upper bound.
    EXPECT_EQ(g->RightCol(), std::min(11, right + 5));
    g->setLeftCol(0);  // a fixed column is not a place to scroll to
    EXPECT_EQ(g->LeftCol(), 6);
}

TEST(FlexGrid, TheHighlightSwitchDecidesWhetherSelectedRowsLookSelected)
{
    auto g = makeGrid(4, 3);
    g->setSelectionMode(flexSelectionListBox);
    g->setIsSelected(2, true);
    const QPoint cell = centreOf(*g, 2, 1) + QPoint(-20, 0);
    // Lets pending repaints run, then reads one pixel of a cell in the selected row. The colours
    // are compared with each other and not with fixed values, so the test holds under any palette
    // that tells the two apart.
    const auto shown = [&] {
        QApplication::processEvents();
        return g->viewport()->grab().toImage().pixelColor(cell);
    };
    const QColor selected = shown();
    g->setHighLight(flexHighlightNever);
    EXPECT_EQ(g->HighLight(), flexHighlightNever);
    const QColor plain = shown();
    EXPECT_NE(plain, selected);
    EXPECT_TRUE(g->IsSelected(2));  // only the look changed
    g->setHighLight(flexHighlightAlways);
    EXPECT_EQ(shown(), selected);
    g->setHighLight(7);  // unknown modes change nothing
    EXPECT_EQ(g->HighLight(), flexHighlightAlways);
}

TEST(FlexGrid, ACellPictureIsDrawnBesideItsText)
{
    auto g = makeGrid(2, 3);
    g->setColWidth(1, 2000);
    g->setTextMatrix(0, 1, "  書名");
    QPixmap mark(9, 9);
    mark.fill(QColor(255, 0, 0));
    // The four numbers are a range, from row and column to row and column, here a single cell. A
    // null pixmap given the same way takes the picture off again.
    g->setCell(flexcpPicture, 0, 1, 0, 1, mark);
    EXPECT_FALSE(g->Cell(flexcpPicture, 0, 1).value<QPixmap>().isNull());
    QApplication::processEvents();
    const QImage image = g->viewport()->grab().toImage();
    const QRect r = g->visualRect(g->model()->index(0, 1));
    bool red = false;
    // Looks along the middle of the cell through its first 30 pixels for the exact red of the
    // mark, and stops at the first hit. The mark's precise place is left open.
    for (int x = r.left(); x < r.left() + 30 && !red; ++x)
        red = image.pixelColor(x, r.center().y()) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
    g->setCell(flexcpPicture, 0, 1, 0, 1, QPixmap());
    EXPECT_TRUE(g->Cell(flexcpPicture, 0, 1).value<QPixmap>().isNull());
}

TEST(FlexGrid, TitlesStayWhileTenThousandRowsScroll)
{
    auto g = makeGrid(10001, 4);
    // Painting is off while 20,000 texts are written, so the writes do not cause repaints on the
    // way.
    g->setRedraw(false);
    for (int r = 1; r < g->Rows(); ++r) {
        g->setTextMatrix(r, 0, QString::number(r));
        g->setTextMatrix(r, 1, QString("行 %1").arg(r));
    }
    g->setTextMatrix(0, 1, "内容");
    g->setRedraw(true);
    EXPECT_TRUE(g->Redraw());
    g->setTopRow(9000);
    EXPECT_EQ(g->TopRow(), 9000);
    g->ShowCell(10000, 1);
    // ShowCell promises only that the row is in view, so the bottom row is checked, while
    // setTopRow above is held to the exact row.
    EXPECT_GE(g->BottomRow(), 10000);
    auto* top = g->findChild<QTableView*>("flexFixedRows");
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->height(), g->verticalHeader()->sectionSize(0));
    g->grab().save(platform::testing::artifactFolder() + "flexgrid-scrolled.png");
    g->Select(9990, 1);
    // The title strip lies over the top of the viewport. A selected row must be scrolled clear of
    // it, not merely inside the viewport.
    EXPECT_GE(g->visualRect(g->model()->index(9990, 1)).top(), top->height());
}

// The fixed columns and their corner look the same whether the grid draws them in place or the
// views that keep them while the cells scroll across do: before the first scroll, after
// scrolling across and back, with merged labels, the current cell in a fixed column, and the
// rows scrolled down.
TEST(FlexGrid, FixedColumnsLookTheSameBeforeAndAfterScrollingAcross)
{
    auto g = makeGrid(30, 12);
    // The focused cell can be drawn differently in an active window, so the window is made active
    // first and both pictures are taken in the same state.
    g->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
    g->setFocus();
    for (int c = 0; c < 12; ++c) g->setColWidth(c, 900);
    // Rows 1 to 5 share one text and merge into one label. Starting the view at row 3 cuts through
    // that label, and the current cell (4, 0) lies inside it.
    for (int r = 1; r < 30; ++r) g->setTextMatrix(r, 0, r < 6 ? "食費" : QString("行 %1").arg(r));
    g->setTextMatrix(0, 0, "項目");
    g->setTextMatrix(0, 3, "収入");
    g->setTextMatrix(0, 4, "収入");
    g->setMergeCells(flexMergeFree);
    g->setMergeRow(0, true);
    g->setMergeCol(0, true);
    g->Select(4, 0);
    g->setTopRow(3);
    QTest::qWait(1);
    const QImage inPlace = g->grab().toImage();
    // The separate view for the fixed columns does not exist before the first scroll across, so
    // the first picture shows the grid drawing them itself.
    EXPECT_EQ(g->findChild<QTableView*>("flexFixedCols"), nullptr);
    g->setLeftCol(5);
    auto* left = g->findChild<QTableView*>("flexFixedCols");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isVisible());
    EXPECT_NE(g->findChild<QTableView*>("flexFixedCorner"), nullptr);
    g->setLeftCol(1);
    QTest::qWait(1);
    // Compared pixel by pixel, so even a shift of one pixel between the two ways of drawing fails.
    EXPECT_EQ(g->grab().toImage(), inPlace);
}

TEST(FlexGrid, KeyDownCanDropAKey)
{
    auto g = makeGrid(5, 3);
    g->setEditable(flexEDKbd);
    g->Select(1, 1);
    QList<int> seen;
    QObject::connect(g.get(), &FlexGrid::KeyDown, [&](int& code, int shift) {
        // Packs both values into one number: the code times ten plus the shift state. Right with
        // Shift, code 39 and shift 1, becomes 391. The codes are small numbers and not Qt::Key
        // values.
        seen << code * 10 + shift;
        if (code == 40) code = 0;  // the window handles Down itself
    });
    QTest::keyClick(g->viewport(), Qt::Key_Down);
    // Setting the code to 0 dropped the key, so the current cell did not move. The other keys pass
    // unchanged, and Shift with Right still moves to column 2.
    EXPECT_EQ(g->Row(), 1);
    QTest::keyClick(g->viewport(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g->Col(), 2);
    QTest::keyClick(g->viewport(), Qt::Key_Delete);
    EXPECT_EQ(seen, QList<int>({400, 161, 391, 460}));  // Shift itself is a key too
}

TEST(FlexGrid, RedrawOffSuspendsPainting)
{
    auto g = makeGrid(3, 3);
    g->setRedraw(false);
    // Redraw is tied to Qt's own updatesEnabled, so switching it off holds back painting for the
    // whole widget.
    EXPECT_FALSE(g->updatesEnabled());
    g->setRedraw(true);
    EXPECT_TRUE(g->updatesEnabled());
}

TEST(FlexGrid, CellRangesAndStyles)
{
    auto g = makeGrid(4, 4);
    // The range takes in both of its corners: rows 1 to 2 and columns 1 to 3. (2, 3) is therefore
    // coloured and (3, 3) is not.
    g->setCell(flexcpBackColor, 1, 1, 2, 3, QColor(Qt::cyan));
    g->setCell(flexcpFontBold, 2, 1, 2, 1, true);
    g->setCell(flexcpText, 3, 1, 3, 3, "0");
    EXPECT_EQ(g->CellBackColor(2, 3), QColor(Qt::cyan));
    EXPECT_NE(g->CellBackColor(3, 3), QColor(Qt::cyan));
    EXPECT_TRUE(g->CellFontBold(2, 1));
    EXPECT_FALSE(g->CellFontBold(1, 1));
    EXPECT_EQ(g->TextMatrix(3, 2), "0");
    g->setCellAlignment(1, 1, flexAlignCenterCenter);
    EXPECT_EQ(g->CellAlignment(1, 1), flexAlignCenterCenter);
    // A cell without an alignment of its own reads as general, even beside one that was set.
    EXPECT_EQ(g->CellAlignment(1, 2), flexAlignGeneral);
    g->setTextMatrix(1, 2, "1,234");
    // The value is read from the text with its thousands separator, so "1,234" is 1234 and not 1.
    EXPECT_DOUBLE_EQ(g->ValueMatrix(1, 2), 1234);
    g->setCellForeColor(1, 2, Qt::red);
    EXPECT_EQ(g->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // General alignment puts numbers right and texts left.
    EXPECT_TRUE(g->model()->index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);
}

TEST(FlexGrid, AWidthSetInTwipsReadsBackAsSetUntilTheColumnIsResized)
{
    auto g = std::make_unique<FlexGrid>();
    g->setCols(3);
    // None of these is a multiple of 15: 1000 twips are 66 pixels and 10 twips over. Reading back
    // the exact value is possible only if the set width is remembered and not worked out again
    // from the pixels.
    for (int twips : {25000, 25001, 250, 1000}) {
        g->setColWidth(1, twips);
        EXPECT_EQ(g->ColWidth(1), twips);
    }
    // A width the user drags (a whole number of pixels) is read from the column itself.
    g->setColumnWidth(1, 40);
    EXPECT_NEAR(g->ColWidth(1), 600, 15);
}

}  // namespace

// A cell one line high shows the lines of a text with breaks side by side, parted by a blank:
// drawn as the same text written on one line is.
TEST(FlexGrid, ACellOneLineHighShowsTheLinesOfItsTextPartedByBlanks)
{
    FlexGrid grid;
    grid.setCols(1);
    grid.setRows(4);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    // 6000 twips are 400 pixels, which fit into the window's 500, so the cell is in view at its
    // full width.
    grid.setColWidth(0, 6000);
    grid.resize(500, 200);
    // Row 0 holds the current cell, drawn apart.
    grid.setTextMatrix(1, 0, QStringLiteral("佐藤 健一\r\n鈴木 誠\r\n高橋 浩二"));
    grid.setTextMatrix(2, 0, QStringLiteral("佐藤 健一 鈴木 誠 高橋 浩二"));
    grid.setTextMatrix(3, 0, QStringLiteral("佐藤 健一鈴木 誠高橋 浩二"));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage shot = grid.viewport()->grab().toImage();
    // Cuts one row's cell out of the single picture. The rows are compared as images, so they need
    // the same size and pixel format; the RGB32 conversion also leaves transparency out of the
    // comparison.
    const auto cell = [&](int row) {
        const QRect r(grid.columnViewportPosition(0), grid.rowViewportPosition(row),
                      grid.columnWidth(0), grid.rowHeight(row));
        // The cell's inside, its grid lines left out.
        return shot.copy(r.adjusted(1, 1, -2, -2)).convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(cell(1), cell(2));
    // The counter-check: row 3 has the same names without blanks at the breaks and must look
    // different. Otherwise the equality above would also hold for cells drawn empty.
    EXPECT_NE(cell(1), cell(3));
}
