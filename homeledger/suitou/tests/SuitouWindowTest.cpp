// The ledger list both books keep in step with the ledgers' news.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <vector>

#include "homeledger/suitou/SuitouWindow.h"

namespace homeledger {
namespace {

// selIndex starts equal to the list's current index, here 1 for ledger 2. The entry with -1 is no
// ledger and has to stay last.
struct KakeiListTest : ::testing::Test
{
    KakeiListTest()
    {
        list.addItem(QStringLiteral("わが家"), 1);
        list.addItem(QStringLiteral("実家"), 2);
        list.addItem(QStringLiteral("新しい家計簿を作る"), -1);
        list.setCurrentIndex(1);
    }
    QComboBox list;
    int16_t selFlg = 0;
    int selIndex = 1;
};

// News 2 inserts at index 2, behind the open entry 1, so selIndex needs no change.
TEST_F(KakeiListTest, AddedLedgerGoesBeforeTheWizardsEntry)
{
    EXPECT_TRUE(suitou::FncKakeiListNotify(&list, selFlg, selIndex, QStringLiteral("別荘"), 3, 2));
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(2), "別荘");
    EXPECT_EQ(list.itemData(2).toInt(), 3);
    EXPECT_EQ(list.itemData(3).toInt(), -1);
    EXPECT_EQ(selIndex, 1);
    EXPECT_EQ(selFlg, 0);
}

// News 3 finds the entry by ledger number: entry 0 gets the new name and becomes current, though
// entry 1 was.
TEST_F(KakeiListTest, RenamedLedgerIsChosen)
{
    EXPECT_TRUE(suitou::FncKakeiListNotify(&list, selFlg, selIndex, QStringLiteral("本家"), 1, 3));
    EXPECT_EQ(list.itemText(0), "本家");
    EXPECT_EQ(list.currentIndex(), 0);
}

// News 6 removes entry 0, so the open ledger 2 slides from index 1 to 0 and selIndex has to
// follow. An unknown number is still answered with true, as handled news.
TEST_F(KakeiListTest, DeletedLedgerTakesTheOpenEntryAlong)
{
    EXPECT_TRUE(suitou::FncKakeiListNotify(&list, selFlg, selIndex, QString(), 1, 6));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemData(0).toInt(), 2);
    EXPECT_EQ(selIndex, 0);
    EXPECT_EQ(selFlg, 0);
    // An unknown ledger changes nothing.
    EXPECT_TRUE(suitou::FncKakeiListNotify(&list, selFlg, selIndex, QString(), 9, 6));
    EXPECT_EQ(list.count(), 2);
}

// False hands the news back to the book, and the list keeps its three entries.
TEST_F(KakeiListTest, OtherNewsIsLeftToTheBook)
{
    for (int16_t news : {int16_t(1), int16_t(4), int16_t(5)})
        EXPECT_FALSE(suitou::FncKakeiListNotify(&list, selFlg, selIndex, QString(), 1, news));
    EXPECT_EQ(list.count(), 3);
}

// Triggering from 3 down to 0 shows that each action passes the number in its own object name, not
// a running count.
TEST(SuitouRowMenu, EachCommandRunsWithItsNumber)
{
    QWidget book;
    std::vector<int16_t> ran;
    QMenu* menu = suitou::FncRowMenuCreate(&book, [&ran](int16_t i) { ran.push_back(i); });
    EXPECT_EQ(menu->objectName(), "mnuEdit");
    EXPECT_EQ(menu->parent(), &book);
    const char* captions[4] = {"行コピー", "行貼付け", "行削除", "行挿入"};
    for (int i = 3; i >= 0; --i) {
        auto* a = menu->findChild<QAction*>(QStringLiteral("mnuEditItem_%1").arg(i));
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->text(), QString::fromUtf8(captions[i]));
        a->trigger();
    }
    EXPECT_EQ(ran, (std::vector<int16_t>{3, 2, 1, 0}));
}

}  // namespace
}  // namespace homeledger
