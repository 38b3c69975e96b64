// The ledger list both books keep in step with the ledgers' news.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QString>

#include "homeledger/suitou/SuitouWindow.h"

namespace homeledger {
namespace {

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

TEST_F(KakeiListTest, RenamedLedgerIsChosen)
{
    EXPECT_TRUE(suitou::FncKakeiListNotify(&list, selFlg, selIndex, QStringLiteral("本家"), 1, 3));
    EXPECT_EQ(list.itemText(0), "本家");
    EXPECT_EQ(list.currentIndex(), 0);
}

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

TEST_F(KakeiListTest, OtherNewsIsLeftToTheBook)
{
    for (int16_t news : {int16_t(1), int16_t(4), int16_t(5)})
        EXPECT_FALSE(suitou::FncKakeiListNotify(&list, selFlg, selIndex, QString(), 1, news));
    EXPECT_EQ(list.count(), 3);
}

}  // namespace
}  // namespace homeledger
