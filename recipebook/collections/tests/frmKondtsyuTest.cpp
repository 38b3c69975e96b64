/*
 * Tests the collection window through its own widgets: opening it by kind, taking rows from the
 * menu table, editing, saving, replacing, deleting and copying back. The fixture answers the
 * message boxes and records their texts and captions, so a test can read the last refusal and
 * choose yes or no in advance. A typical test opens the window, hands over rows or clicks a kind's
 * picture, acts by clicks, and then compares the cells, the buttons and the row counts in
 * Kondt.mdb. Kind positions count from 0 on the window but from 1 in the database, so position 5
 * is stored as kind 6, the user's own collections.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "CollectionFixture.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/collections/frmKondtsyu.h"
#include "recipebook/data/MenuTableLink.h"
#include "recipebook/nutrition/frmKOSeibun.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/shell/frmSyokai.h"

namespace recipebook::collectiontest {
namespace {

using collections::frmKondtsyu;
namespace mb = common::basModalShow;

// The menu table as "採用" sees it: the tab it shows and the rows it was handed.
struct TestMenuTable : MenuTableLink
{
    // The tests copy successfully with tab 0 and are refused with tab 2.
    int tab = 0;
    std::vector<MenuRowHandOver> rows;
    int currentPersonTab() const override { return tab; }
    void acceptRow(const MenuRowHandOver& row) override { rows.push_back(row); }
};

class CollectionWindow : public CollectionTest
{
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        SubRegisterSharedWindows();
        // Answers message boxes without opening them, which would block the test. The low three
        // bits of the VB button flags give the button set, so masking with 7 finds a yes/no
        // question even when icon or default-button flags are added. Other boxes get OK.
        mb::SetMsgBoxAnswerer([this](const mb::MsgBoxRequest& r) {
            shownMessages << r.prompt;
            titles << r.title;
            if ((r.buttons & 7) == mb::vbYesNo) return int16_t(answer);
            return int16_t(mb::vbOK);
        });
    }
    void TearDown() override
    {
        if (w) w->SubFrmUnload();
        w.reset();
        // The pointer refers to a table that is local to a test, so it must not stay set for the
        // next one.
        ryori().MenuTable = nullptr;
        CollectionTest::TearDown();
    }
    void open(uint8_t type = 0, uint8_t tab = 0)
    {
        w = std::make_unique<frmKondtsyu>();
        // Type, tab and date are set before show(), because the window fills itself from them on
        // opening. The tests that hand over rows use type 1.
        w->ProDispTYpe(type);
        w->ProDispKonTab(tab);
        w->ProDateY(2026);
        w->ProDateM(12);
        w->ProDateD(17);
        w->show();
    }
    // Three rows handed over from the menu table: two foods and a recipe of two servings.
    void handOver(int n = 3)
    {
        for (int s = 0; s < n; ++s) {
            // Rows repeat in threes: milk, egg, then one serving-type row of recipe 6/1 with
            // quantity 1. The foods weigh 100 + s, so the first two rows are 100 and 101 and can
            // be told apart by quantity.
            if (s % 3 == 2)
                w->SubGetKondtData(int16_t(s), 2, 6, 1, QString(), 0, 0, 1, 0);
            else
                w->SubGetKondtData(int16_t(s), 1, 1, 0, s % 3 ? "12004" : "13003", 0, 0,
                                   float(100 + s), 30);
        }
        // The rows handed over so far are not shown until this call.
        w->SubDispFromKondt();
    }
    template <class T>
    T* find(const char* name) const
    {
        T* t = w->findChild<T*>(QString::fromLatin1(name));
        // Reports a missing widget by name but still returns null, since a fatal assertion cannot
        // be used in a function that returns a value. A caller that uses the result would then
        // crash.
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // Japanese text arrives as the input method commits it.
    void type(const QString& text)
    {
        auto* box = find<QLineEdit>("txtTitle");
        box->setFocus();
        QInputMethodEvent event;
        // Committed text goes in at the cursor and does not replace what is there, so a test that
        // retitles a collection clears the box first.
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
    // Finds push buttons only. The kind pictures and the row-editing pictures are QToolButtons, so
    // the tests click those through find<QToolButton>.
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void clickList(int row)
    {
        auto* list = find<QListWidget>("lstTITLE");
        // List and grid items are painted on the viewport, so clicks must go there, in the
        // viewport's coordinates, and not to the widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void clickCell(int row, int col, Qt::KeyboardModifiers mods = {})
    {
        auto* g = find<platform::flexgrid::FlexGrid>("grdKONDT");
        // With Shift held, the click extends the marking from the row clicked before.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods,
                          g->visualRect(g->model()->index(row, col)).center());
    }
    QString cell(int row, int col) const
    {
        return w->findChild<platform::flexgrid::FlexGrid*>("grdKONDT")->TextMatrix(row, col);
    }
    bool enabled(int i) const
    {
        // The number is the button's place in the cmdEdit group. As the tests use them, 0 saves as
        // new, 1 replaces, 2 clears, 3 deletes, 4 prints and 5 closes.
        return w->findChild<QPushButton*>(QStringLiteral("cmdEdit_%1").arg(i))->isEnabled();
    }

    std::unique_ptr<frmKondtsyu> w;
    QStringList titles;
    // The reply to yes/no questions; a test sets it before the click that brings up the question.
    int answer = mb::vbYes;
};

TEST_F(CollectionWindow, OpeningPlainlyShowsTheFirstKindsFirstCollection)
{
    // Kind 1 is position 0 on the window, and the last argument is meal 3, the dinner. Sequences 1
    // and 2 give the milk and the egg checked below.
    addCollection(1, 1, QStringLiteral("秋の和定食"), {1, 2}, 3);
    open();
    EXPECT_EQ(w->kindIndex(), 0);
    EXPECT_EQ(find<QLabel>("lblList")->text(),
              QStringLiteral("朝霧真理子の季節の和食の献立集一覧"));
    EXPECT_EQ(find<QListWidget>("lstTITLE")->item(0)->text(), QStringLiteral("秋の和定食 (夕食)"));
    EXPECT_EQ(find<QLineEdit>("txtTitle")->text(), QStringLiteral("秋の和定食"));
    EXPECT_EQ(find<QComboBox>("cboToki")->currentText(), QStringLiteral("夕食"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("普通牛乳"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("鶏卵 全卵 生"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("●"));
    EXPECT_TRUE(find<QPushButton>("cmdSyoukai")->isVisible());
    EXPECT_EQ(find<QPushButton>("btnPic_1")->text(), QStringLiteral("画像表示"));
    // A prepared collection cannot be saved, but the clear button stays available as the way back
    // to the user's own kind.
    EXPECT_FALSE(enabled(0));
    EXPECT_TRUE(enabled(2));
    EXPECT_EQ(find<QLabel>("lblDate")->text(), QStringLiteral("12月17日の"));
    // The author of the kind introduces herself.
    common::WindowRegistry::Scoped authors("frmSyokai",
                                           [](QWidget* p) { return new frmSyokai(p); });
    click("cmdSyoukai");
    auto* author = w->findChild<frmSyokai*>();
    ASSERT_NE(author, nullptr);
    EXPECT_TRUE(author->isVisible());
    EXPECT_EQ(author->authorIndex(), 0);
}

TEST_F(CollectionWindow, HandedOverRowsAreSavedAsANewCollection)
{
    open(1);
    handOver();
    // Handed-over rows belong to the user's own collections, so the window goes to position 5 by
    // itself.
    EXPECT_EQ(w->kindIndex(), 5);
    EXPECT_EQ(cell(3, 2), QStringLiteral("鶏むね肉の香味焼き"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("人分"));
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(cell(r, 0), QStringLiteral("●"));
    EXPECT_TRUE(enabled(0));
    // Replace and delete need a stored collection, which the new rows do not have yet. The rows
    // alone also do not count as a change; typing a title does.
    EXPECT_FALSE(enabled(1));
    EXPECT_FALSE(enabled(3));
    EXPECT_FALSE(w->changed());
    // Without a title the save is refused.
    click("cmdEdit_0");
    EXPECT_EQ(shownMessages.last(), QStringLiteral("献立タイトルを入力してください。"));
    type(QStringLiteral("わが家の朝ごはん"));
    EXPECT_TRUE(w->changed());
    click("cmdEdit_0");
    // The save finds no stored collection of this kind, so the first number is 1, and the window
    // now shows that stored collection.
    EXPECT_EQ(w->currentNumber(), 1);
    EXPECT_EQ(find<QListWidget>("lstTITLE")->count(), 1);
    EXPECT_EQ(find<QListWidget>("lstTITLE")->item(0)->text(),
              QStringLiteral("わが家の朝ごはん (朝食)"));
    EXPECT_TRUE(enabled(1));
    EXPECT_TRUE(enabled(3));
    EXPECT_FALSE(w->changed());
    // Three item records under kind 6 match the three rows handed over.
    EXPECT_EQ(
        count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2 AND KoBunruiCd1 = 6")),
        3);
}

TEST_F(CollectionWindow, AFailedSaveIsReportedAndTheWindowStaysAsItWas)
{
    // Stored before the table is widened, because the fixture's own insert would fail afterwards.
    addCollection(6, 1, QStringLiteral("元の献立"), {1, 2});
    exec(ryoriFolder(), "Kondt.mdb", "ALTER TABLE K_献立材料 ADD COLUMN Extra SHORT");
    open(1);
    handOver();
    type(QStringLiteral("新しい献立"));
    click("cmdEdit_0");
    EXPECT_TRUE(shownMessages.last().endsWith(QStringLiteral("献立集 K_献立材料 INSERT エラー")))
        << shownMessages.last().toStdString();
    EXPECT_EQ(titles.last(), QStringLiteral("献立集"));
    // Tables as before …
    EXPECT_EQ(count(QStringLiteral("K_おすすめ献立"), QString()), 1);
    // These are the two rows of the old collection. The three new ones left no trace.
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2")), 2);
    // … and the window too: still unsaved, nothing stored on show.
    EXPECT_TRUE(w->changed());
    // Number 0 means that no stored collection is on show, so a second try would again be a save
    // as new.
    EXPECT_EQ(w->currentNumber(), 0);
    EXPECT_FALSE(enabled(1));
    EXPECT_EQ(find<QListWidget>("lstTITLE")->count(), 1);
    EXPECT_EQ(find<QLineEdit>("txtTitle")->text(), QStringLiteral("新しい献立"));
}

TEST_F(CollectionWindow, TheTwoHundredAndFirstRowIsRefused)
{
    open(1);
    // The loop runs from 0 to 200, which is 201 rows and one more than the window takes.
    for (int s = 0; s <= 200; ++s) w->SubGetKondtData(int16_t(s), 1, 1, 0, "13003", 0, 0, 10, 30);
    w->SubDispFromKondt();
    EXPECT_EQ(shownMessages.count(QStringLiteral("200件以上入力できません")), 1);
    EXPECT_EQ(titles.last(), QStringLiteral("献立集登録"));
    // 200 accepted rows plus the unused entry at index 0.
    EXPECT_EQ(w->rows().size(), 201u);
}

TEST_F(CollectionWindow, TakingOverRefusesAMembersTab)
{
    TestMenuTable table;
    // The copy may go only to the table of the whole family, so with another tab on show it is
    // refused and no row reaches the table.
    table.tab = 2;
    ryori().MenuTable = &table;
    open(1, 2);
    handOver();
    click("cmdKCopy");
    EXPECT_EQ(shownMessages.last(),
              QStringLiteral("「全体」献立表が選択されていないため、献立表へコピーできません。"));
    EXPECT_TRUE(table.rows.empty());
}

TEST_F(CollectionWindow, WithoutAMenuTableNothingIsReportedAsCopied)
{
    open(1);
    handOver();
    // With no menu table set, the window must give the same refusal as for a wrong tab and must
    // not report success.
    click("cmdKCopy");
    EXPECT_EQ(shownMessages.last(),
              QStringLiteral("「全体」献立表が選択されていないため、献立表へコピーできません。"));
}

TEST_F(CollectionWindow, TakingOverSendsTheMarkedRowsInTheChosenMeal)
{
    TestMenuTable table;
    ryori().MenuTable = &table;
    open(1);
    handOver();
    // The user picks rows 1 and 2 only, and the dinner.
    clickCell(1, 2);
    // The first click marks row 1 alone and the Shift click extends the mark to row 2. Row 3,
    // marked since the hand-over, loses its mark.
    clickCell(2, 2, Qt::ShiftModifier);
    EXPECT_EQ(cell(3, 0), QString());
    // The box counts from 0 and meals from 1, so index 2 is meal 3, the dinner.
    find<QComboBox>("cboToki")->setCurrentIndex(2);
    click("cmdKCopy");
    EXPECT_EQ(shownMessages.last(), QStringLiteral("献立表へコピーしました｡"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].meal, 3);
    EXPECT_EQ(table.rows[0].foodCode, QStringLiteral("13003"));
    // The second handed-over row weighs 100 + 1.
    EXPECT_DOUBLE_EQ(table.rows[1].quantity, 101);
    // No row marked: nothing to copy.
    for (int r = 1; r <= 3; ++r)
        w->findChild<platform::flexgrid::FlexGrid*>("grdKONDT")->setTextMatrix(r, 0, QString());
    // The marks in column 0 decide what is copied, so clearing their texts leaves nothing to copy
    // and the table keeps its two rows.
    click("cmdKCopy");
    EXPECT_EQ(shownMessages.last(), QStringLiteral("コピーする内容がありません。"));
    EXPECT_EQ(table.rows.size(), 2u);
}

TEST_F(CollectionWindow, LoadedOwnCollectionsAreReplacedAndDeleted)
{
    addCollection(6, 1, QStringLiteral("一番"), {1, 2});
    // The gaps in 2, 5, 9 are intended. On loading, the rows close up to 1, 2, 3, and the last
    // one, sequence 9, shows its quantity 90 in row 3.
    addCollection(6, 2, QStringLiteral("二番"), {2, 5, 9});
    open();
    QTest::mouseClick(find<QToolButton>("imgMenu_5"), Qt::LeftButton);
    EXPECT_EQ(w->kindIndex(), 5);
    EXPECT_FALSE(find<QPushButton>("cmdSyoukai")->isVisible());
    EXPECT_EQ(find<QPushButton>("btnPic_1")->text(), QStringLiteral("画像取込"));
    clickList(1);
    EXPECT_EQ(w->currentNumber(), 2);
    // Three rows and the unused entry at index 0.
    EXPECT_EQ(w->rows().size(), 4u);
    EXPECT_EQ(cell(3, 3), QStringLiteral("90"));
    EXPECT_TRUE(enabled(1));
    // Replaced under its number with the rows closed up.
    find<QLineEdit>("txtTitle")->clear();
    type(QStringLiteral("二番改"));
    click("cmdEdit_1");
    // The rows are stored again under the same number 2, now with sequences 1 to 3 in place of 2,
    // 5, 9.
    EXPECT_EQ(count(QStringLiteral("K_献立材料"),
                    QStringLiteral("KoDate = 2 AND KoGroupCd = 2 AND KoSeqNo IN (1,2,3)")),
              3);
    EXPECT_EQ(find<QListWidget>("lstTITLE")->item(1)->text(), QStringLiteral("二番改 (朝食)"));
    // Deleted after the question.
    click("cmdEdit_3");
    // The answer is still the default yes, so the deletion goes ahead after this question.
    EXPECT_TRUE(shownMessages.last().startsWith(QStringLiteral("表示中の「二番改」の内容を削除")));
    EXPECT_EQ(find<QListWidget>("lstTITLE")->count(), 1);
    // The header must be gone as well as the list entry, and replace is off again because nothing
    // stored is on show.
    EXPECT_EQ(count(QStringLiteral("K_おすすめ献立"), QStringLiteral("KoDate = 2")), 0);
    EXPECT_FALSE(enabled(1));
}

TEST_F(CollectionWindow, UnsavedChangesAreAskedAboutBeforeClosing)
{
    open(1);
    handOver();
    type(QStringLiteral("途中"));
    // Answering no must keep the window open with its unsaved title; the same click answered with
    // yes closes it.
    answer = mb::vbNo;
    click("cmdEdit_5");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(shownMessages.last().contains(QStringLiteral("終了してよろしいですか？")));
    answer = mb::vbYes;
    click("cmdEdit_5");
    EXPECT_FALSE(w->isVisible());
}

struct EntryCase
{
    const char* name;
    const char* title;  // typed into the title box
    int rows;           // handed-over rows
    const char* shown;  // the refusal
};

class EntryChecks : public CollectionWindow, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(EntryChecks, ASaveWithoutTitleOrItemsIsRefusedAndWritesNothing)
{
    const EntryCase& p = GetParam();
    open(1);
    if (p.rows > 0) {
        handOver(p.rows);
    } else {
        // With no rows handed over nothing moves the window to the user's own kind, so the test
        // clicks its picture; saving is not offered elsewhere.
        QTest::mouseClick(find<QToolButton>("imgMenu_5"), Qt::LeftButton);
    }
    type(QString::fromUtf8(p.title));
    click("cmdEdit_0");
    // Fatal, because last() on an empty list is not allowed.
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), QString::fromUtf8(p.shown));
    EXPECT_EQ(titles.last(), QStringLiteral("メッセージ"));
    // Neither a header nor an item may be written by a refused save.
    EXPECT_EQ(count(QStringLiteral("K_おすすめ献立"), QString()), 0);
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2")), 0);
    EXPECT_FALSE(enabled(1));
}

// Each case breaks one rule. BlanksOnly has two rows, so only the title of three spaces can be
// refused; NoItems has a proper title, so only the missing rows can.
INSTANTIATE_TEST_SUITE_P(
    Collections, EntryChecks,
    ::testing::Values(EntryCase{"BlanksOnly", "   ", 2, "献立タイトルを入力してください。"},
                      EntryCase{"NoItems", "空の献立", 0, "材料を入力してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionWindow, TheChangeQuestionNamesTheActionOnTwoLines)
{
    open(1);
    handOver();
    type(QStringLiteral("途中"));
    answer = mb::vbNo;
    click("cmdEdit_2");
    // The two lines are separated by a carriage return alone, and the text has to match it
    // exactly.
    EXPECT_EQ(shownMessages.last(),
              QStringLiteral(
                  "内容が変更されていますが、\r表示中の内容を保存せずに ｸﾘｱしてよろしいですか？"));
    EXPECT_EQ(titles.last(), QStringLiteral("メッセージ"));
    // The answer was no, so the rows are still there.
    EXPECT_EQ(cell(1, 2), QStringLiteral("普通牛乳"));
}

TEST_F(CollectionWindow, NutrientsNeedRows)
{
    open();
    // The user's own kind has no stored collection here, so the grid is empty and there is nothing
    // to sum.
    QTest::mouseClick(find<QToolButton>("imgMenu_5"), Qt::LeftButton);
    click("cmdEiyou");
    EXPECT_EQ(shownMessages.last(), QStringLiteral("詳細表示する内容がありません。"));
    EXPECT_EQ(titles.last(), QStringLiteral("ﾒｯｾｰｼﾞ"));
}

TEST_F(CollectionWindow, RowsAreCopiedPastedInsertedAndDeleted)
{
    open(1);
    handOver();
    clickCell(1, 2);
    clickCell(2, 2, Qt::ShiftModifier);
    // The four pictures copy, paste, insert and delete, in the order 0 to 3.
    QTest::mouseClick(find<QToolButton>("imgRowEdit_0"), Qt::LeftButton);
    clickCell(6, 2);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_1"), Qt::LeftButton);
    EXPECT_EQ(cell(6, 2), QStringLiteral("普通牛乳"));
    EXPECT_EQ(cell(7, 2), QStringLiteral("鶏卵 全卵 生"));
    // Pasting two rows at row 6 fills 6 and 7, so index 7 has to exist beside the cells on show.
    // The grid and the row data must stay in step.
    ASSERT_GE(w->rows().size(), 8u);
    EXPECT_EQ(w->rows()[7].KoZaiShCd, QStringLiteral("12004"));
    clickCell(2, 2);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_2"), Qt::LeftButton);
    // Inserting at row 2 moves the egg down to row 3 and leaves an empty row, type 0, in its
    // place.
    EXPECT_EQ(cell(2, 2), QString());
    EXPECT_EQ(cell(3, 2), QStringLiteral("鶏卵 全卵 生"));
    EXPECT_EQ(w->rows()[2].KoZaiType, 0);
    clickCell(3, 2);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_3"), Qt::LeftButton);
    // Deleting empties the row in place; the recipe below does not move up to fill it.
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(w->rows()[3].KoZaiType, 0);
    EXPECT_TRUE(w->changed());
}

TEST_F(CollectionWindow, AFoodIsPickedWeighedAndMeasured)
{
    open();
    QTest::mouseClick(find<QToolButton>("imgMenu_5"), Qt::LeftButton);
    clickCell(1, 2);
    ASSERT_NE(w->searchWindow(), nullptr);
    EXPECT_TRUE(w->searchWindow()->isVisible());
    // The search reports a food: its name shows, the number pad and the unit list open.
    w->SubPlaceItem(1, 1, 0, QStringLiteral("13003"), 0);
    EXPECT_EQ(cell(1, 2), QStringLiteral("普通牛乳"));
    ASSERT_NE(w->numberPad(), nullptr);
    ASSERT_NE(w->unitList(), nullptr);
    EXPECT_TRUE(w->changed());
    // The digits collect on the pad, and the last key hands the finished 200 over to the window.
    for (const char* key : {"2", "0", "0", "入力"})
        w->numberPad()->SubKeyInput(QString::fromUtf8(key));
    EXPECT_EQ(cell(1, 3), QStringLiteral("200"));
    EXPECT_FLOAT_EQ(w->rows()[1].KoBunryou, 200);
    // The unit list offers grams first; choosing it moves on to the next row's search.
    auto* units = w->unitList()->findChild<platform::flexgrid::FlexGrid*>("grdList");
    ASSERT_NE(units, nullptr);
    // The list's order is not assumed: the row is looked up by its unit number 30, the one the
    // window then stores as grams. A value of -1 means it was not found.
    int grams = -1;
    for (int r = 0; r < units->Rows(); ++r)
        if (w->unitList()->rowNumber(r) == 30) grams = r;
    ASSERT_GE(grams, 0);
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                      units->visualRect(units->model()->index(grams, 0)).center());
    EXPECT_EQ(w->rows()[1].KoZaiTaniCd, 30);
    EXPECT_EQ(cell(1, 4), QStringLiteral("g"));
    // A recipe goes in as one serving and the search stays open for the next row.
    w->SubPlaceItem(2, 6, 1, QString(), 0);
    EXPECT_EQ(cell(2, 2), QStringLiteral("鶏むね肉の香味焼き"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("1"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("人分"));
    // Too much of a recipe is refused.
    clickCell(2, 3);
    // The refused value must leave the row at its one serving.
    w->SubTakeNumber(QStringLiteral("1000"), 1000, 0);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("1000未満の数値を入力してください。"));
    EXPECT_FLOAT_EQ(w->rows()[2].KoBunryou, 1);
}

struct NumberCase
{
    const char* name;
    int type;           // 1 food, 2 recipe
    const char* typed;  // the pad's text
    float value;        // the pad's value
    int16_t fraction;   // the pad's display type
    const char* shown;  // the refusal, empty when taken
    const char* title;  // its caption
    uint8_t dispType;   // the row's display type when taken
};

class PadNumbers : public CollectionWindow, public ::testing::WithParamInterface<NumberCase>
{
};

TEST_P(PadNumbers, QuantitiesAreTakenWithinTheirLimits)
{
    const NumberCase& p = GetParam();
    open();
    QTest::mouseClick(find<QToolButton>("imgMenu_5"), Qt::LeftButton);
    clickCell(1, 2);
    if (p.type == 1)
        w->SubPlaceItem(1, 1, 0, QStringLiteral("13003"), 0);
    else
        w->SubPlaceItem(2, 6, 1, QString(), 0);
    clickCell(1, 3);
    // Taken after the item is placed, so a refusal can be checked against the quantity the window
    // gave the new row.
    const float before = w->rows()[1].KoBunryou;
    const QString cellBefore = cell(1, 3);
    const qsizetype messages = shownMessages.size();
    w->SubTakeNumber(QString::fromUtf8(p.typed), p.value, p.fraction);
    // An empty refusal text marks a case that has to be taken. A refused one must show exactly one
    // more message and leave both the cell and the stored quantity alone.
    if (*p.shown) {
        ASSERT_EQ(shownMessages.size(), messages + 1);
        EXPECT_EQ(shownMessages.last(), QString::fromUtf8(p.shown));
        EXPECT_EQ(titles.last(), QString::fromUtf8(p.title));
        EXPECT_FLOAT_EQ(w->rows()[1].KoBunryou, before);
        EXPECT_EQ(cell(1, 3), cellBefore);
    } else {
        EXPECT_EQ(shownMessages.size(), messages);
        EXPECT_FLOAT_EQ(w->rows()[1].KoBunryou, p.value);
        // The cell keeps the text as typed, so 2/4 stays 2/4 although its value is 0.5.
        EXPECT_EQ(cell(1, 3), QString::fromUtf8(p.typed));
        EXPECT_EQ(w->rows()[1].KoDispType, p.dispType);
    }
}

// The cases stand at the limits: a food takes 9999 and refuses 10000, a recipe takes 999 and
// refuses 999.5. The two fractions have the same value and pad type, so the row's display type, 2
// for 2/4 and 1 for 1/2, is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Collections, PadNumbers,
    ::testing::Values(NumberCase{"Food9999", 1, "9999", 9999, 0, "", "", 0},
                      NumberCase{"Food10000", 1, "10000", 10000, 0,
                                 "9999以下の値を入力してください。", "エラーメッセージ", 0},
                      NumberCase{"Recipe999", 2, "999", 999, 0, "", "", 0},
                      NumberCase{"Recipe999Half", 2, "999.5", 999.5f, 0,
                                 "1000未満の数値を入力してください。", "献立集登録", 0},
                      NumberCase{"TwoQuarters", 1, "2/4", 0.5f, 1, "", "", 2},
                      NumberCase{"OneHalf", 1, "1/2", 0.5f, 1, "", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionWindow, PreparedKindsOfferNoEditing)
{
    addCollection(1, 1, QStringLiteral("秋の和定食"), {1, 2}, 3);
    open();
    // On one's own collection this click would open the search; on a prepared one it must do
    // nothing.
    clickCell(1, 2);
    EXPECT_EQ(w->searchWindow(), nullptr);
    // Switching the meal marks the window changed, so printing asks for a save first.
    find<QComboBox>("cboToki")->setCurrentIndex(0);
    click("cmdEdit_4");
    EXPECT_EQ(shownMessages.last(), QStringLiteral("表示中の献立表を登録してから印刷してください"));
}

TEST_F(CollectionWindow, LeavingChangedOwnRowsAsksFirst)
{
    addCollection(1, 1, QStringLiteral("秋の和定食"), {1, 2}, 3);
    open(1);
    handOver();
    type(QStringLiteral("作りかけ"));
    // With no, the window must stay on its own kind with title and change mark kept. With yes, the
    // same picture then leads to kind position 0.
    answer = mb::vbNo;
    QTest::mouseClick(find<QToolButton>("imgMenu_0"), Qt::LeftButton);
    EXPECT_TRUE(
        shownMessages.last().contains(QStringLiteral("次の内容を表示してよろしいですか？")));
    EXPECT_EQ(w->kindIndex(), 5);
    EXPECT_EQ(find<QLineEdit>("txtTitle")->text(), QStringLiteral("作りかけ"));
    EXPECT_TRUE(w->changed());
    answer = mb::vbYes;
    QTest::mouseClick(find<QToolButton>("imgMenu_0"), Qt::LeftButton);
    EXPECT_EQ(w->kindIndex(), 0);
    EXPECT_EQ(find<QLineEdit>("txtTitle")->text(), QStringLiteral("秋の和定食"));
    // Clearing a prepared collection asks nothing and goes back to the own kind.
    const int asked = shownMessages.size();
    click("cmdEdit_2");
    EXPECT_EQ(shownMessages.size(), asked);
    EXPECT_EQ(w->kindIndex(), 5);
    EXPECT_TRUE(enabled(0));
    EXPECT_FALSE(enabled(1));
    // Clearing leaves an empty sheet for a new collection, so saving is offered and replacing is
    // not.
    EXPECT_EQ(cell(1, 2), QString());
    click("cmdEiyou");
    EXPECT_EQ(shownMessages.last(), QStringLiteral("詳細表示する内容がありません。"));
}

TEST_F(CollectionWindow, NutrientsAreSummedForOnePerson)
{
    // Milk: 61 kcal in 100 g.
    for (int row = 1; row <= 5; ++row)
        exec(ryoriFolder(), "Shoku.mdb",
             QStringLiteral("INSERT INTO S_栄養成分値 VALUES(1,'13003',0,%1,%2,0,0,0,0,0,0,0,0)")
                 .arg(row)
                 .arg(row == 1 ? QStringLiteral("0,61") : QStringLiteral("0,0")));
    open(1);
    w->SubGetKondtData(0, 1, 1, 0, "13003", 0, 0, 200, 30);
    w->SubGetKondtData(1, 1, 1, 0, "12004", 0, 0, 50, 30);
    w->SubDispFromKondt();
    click("cmdEiyou");
    ASSERT_NE(w->seibunWindow(), nullptr);
    EXPECT_TRUE(w->seibunWindow()->isVisible());
    // Milk gives 61 kcal in 100 g, so 200 g make 122. The 50 g of egg add nothing to the expected
    // sum, as this test stores no nutrient values for it.
    EXPECT_NEAR(ryori().SeibunSumTbl[1], 122, 0.01);
}

TEST_F(CollectionWindow, EatingOutRowsAreNamedFromTheirOwnFile)
{
    exec(ryoriFolder(), "Shoku2.mdb",
         "INSERT INTO S_外食マスタ VALUES(1,7,'かけうどん',320,0,0,0,0)");
    open(1);
    // Type 3 is a dish eaten out. Its numbers 1 and 7 match the first two columns of the record
    // inserted above, which is in Shoku2.mdb and not with the ordinary foods.
    w->SubGetKondtData(0, 3, 1, 7, QString(), 0, 0, 1, 0);
    w->SubDispFromKondt();
    EXPECT_EQ(cell(1, 2), QStringLiteral("かけうどん"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("人分"));
}

// A prepared kind's picture shows its name over the list, its first collection, and the
// author's button for the three authors' kinds only.
struct KindCase
{
    // The picture's position from 0; the collections are stored under this number plus one.
    int position;
    const char* kindName;
    bool author;
};

class KindTabs : public CollectionWindow, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(KindTabs, APreparedKindShowsItsFirstCollection)
{
    const KindCase& c = GetParam();
    // The two collections differ in title, so the test can tell the first from a later selection.
    addCollection(c.position + 1, 1, QStringLiteral("一番目の献立"), {1, 2}, 2);
    addCollection(c.position + 1, 2, QStringLiteral("二番目の献立"), {1}, 3);
    open();
    // The window opens on position 0, where a click on its own picture would change nothing. Going
    // to position 5 first makes the click below a real change in all five cases.
    QTest::mouseClick(find<QToolButton>("imgMenu_5"), Qt::LeftButton);
    ASSERT_EQ(w->kindIndex(), 5);
    QTest::mouseClick(
        find<QToolButton>(QStringLiteral("imgMenu_%1").arg(c.position).toLatin1().constData()),
        Qt::LeftButton);
    EXPECT_EQ(w->kindIndex(), c.position);
    EXPECT_EQ(find<QLabel>("lblList")->text(),
              QString::fromUtf8(c.kindName) + QStringLiteral("の献立集一覧"));
    EXPECT_EQ(find<QListWidget>("lstTITLE")->currentRow(), 0);
    EXPECT_EQ(find<QLineEdit>("txtTitle")->text(), QStringLiteral("一番目の献立"));
    EXPECT_EQ(find<QPushButton>("cmdSyoukai")->isVisible(), c.author);
    EXPECT_EQ(find<QPushButton>("btnPic_1")->text(), QStringLiteral("画像表示"));
    // The shown kind's picture again changes nothing.
    clickList(1);
    // The second collection is chosen first. If the click on the kind already shown loaded it
    // again, the selection would jump back to the first.
    ASSERT_EQ(find<QLineEdit>("txtTitle")->text(), QStringLiteral("二番目の献立"));
    QTest::mouseClick(
        find<QToolButton>(QStringLiteral("imgMenu_%1").arg(c.position).toLatin1().constData()),
        Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("txtTitle")->text(), QStringLiteral("二番目の献立"));
    EXPECT_EQ(find<QListWidget>("lstTITLE")->currentRow(), 1);
    // The picture dialog of a prepared kind only shows.
    click("btnPic_1");
    auto* dialog = w->findChild<common::cards::frmPhoto*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // These are the buttons for changing the picture, which have to stay hidden for a prepared
    // kind.
    for (const char* name : {"cmdEdit_10", "cmdEdit_11", "cmdEdit_2"}) {
        auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->isVisible()) << name;
    }
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(CollectionWindow, KindTabs,
                         ::testing::Values(KindCase{0, "朝霧真理子の季節の和食", true},
                                           KindCase{1, "柚木健太郎の家族の洋食", true},
                                           KindCase{2, "白石さくらの野菜たっぷり献立", true},
                                           KindCase{3, "行事とおもてなしの献立", false},
                                           KindCase{4, "お弁当の献立", false}),
                         [](const auto& info) {
                             // Named by position, because test names must consist of ASCII letters
                             // and digits and the kind names are Japanese.
                             return "Position" + std::to_string(info.param.position);
                         });

TEST_F(CollectionWindow, AnOwnPhotoIsTakenWithItsFullPath)
{
    open();
    QTest::mouseClick(find<QToolButton>("imgMenu_5"), Qt::LeftButton);
    click("btnPic_1");
    auto* dialog = w->findChild<common::cards::frmPhoto*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QString path = m_root + QStringLiteral("写真.png");
    // A real image file is written, because the window has to load it for the pixmap check below.
    QImage(40, 30, QImage::Format_RGB32).save(path);
    // Emitting the signal stands in for closing the dialog with a picture taken. The window must
    // keep the whole path, not just the file name, and count it as a change.
    emit dialog->PhotoUnload(true, path);
    EXPECT_EQ(w->photoName(), path);
    EXPECT_FALSE(find<QLabel>("imgPhoto")->pixmap().isNull());
    EXPECT_TRUE(w->changed());
    dialog->close();
}

}  // namespace
}  // namespace recipebook::collectiontest
