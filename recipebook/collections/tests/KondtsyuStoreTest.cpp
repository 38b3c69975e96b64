/*
 * Tests the store that saves, loads, lists and deletes collections, working directly on the
 * Kondt.mdb of the fixture. The fixture keeps one writable connection for the store, while the
 * counts open a connection of their own and so see what was really written. The failure tests drop
 * a table or add a column first, then check that the result names the table and operation and that
 * the old collection is intact.
 */
#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "recipebook/collections/KondtsyuStore.h"

namespace recipebook::collectiontest {
namespace {

using collections::KondtRow;
using collections::KondtRows;
using collections::KondtsyuStore;

class Store : public CollectionTest
{
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        // A fatal failure here skips the test body, which would otherwise hand the store a closed
        // database.
        ASSERT_TRUE(db.DbOpenWt(ryoriFolder(), QStringLiteral("Kondt.mdb")));
    }
    void TearDown() override
    {
        db.DbClose();
        CollectionTest::TearDown();
    }
    static KondtRows foodRows(const QList<int>& gridRows)
    {
        // Index 0 is a placeholder, so a row's index equals its grid row. For {1, 2, 4} the vector
        // grows to five entries and entry 3 stays default-constructed, which is how an empty grid
        // row looks to the store.
        KondtRows rows(1);
        for (int r : gridRows) {
            if (int(rows.size()) <= r) rows.resize(size_t(r) + 1);
            KondtRow& k = rows[size_t(r)];
            k.KoZaiType = 1;
            k.KoZaiKubun = 1;
            k.KoZaiShCd = QStringLiteral("13003");
            k.KoBunryou = 200;
            k.KoZaiTaniCd = 30;
        }
        return rows;
    }
    common::clsDBIO db;
};

TEST_F(Store, NumbersFollowTheHighestInUse)
{
    KondtsyuStore store(&db);
    for (int i = 1; i <= 3; ++i) {
        // As used here, save takes the mode (1 new, 2 replace), kind, number, meal, title, photo
        // and rows. A new collection passes number 0 and gets its number back in the result.
        const auto r = store.save(1, 6, 0, 1, QStringLiteral("献立%1").arg(i), {}, foodRows({1}));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.number, i);
    }
    // Deleting the highest lets the next new one take its number again …
    ASSERT_TRUE(store.remove(6, 3).ok);
    EXPECT_EQ(store.save(1, 6, 0, 1, QStringLiteral("新3"), {}, foodRows({1})).number, 3);
    // … deleting a lower one leaves a gap.
    ASSERT_TRUE(store.remove(6, 2).ok);
    EXPECT_EQ(store.save(1, 6, 0, 1, QStringLiteral("新4"), {}, foodRows({1})).number, 4);
    const auto list = store.list(6);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].number, 1);
    EXPECT_EQ(list[1].number, 3);
    EXPECT_EQ(list[2].number, 4);
}

TEST_F(Store, AHeaderWithoutItemsKeepsItsNumber)
{
    // Number 5 has a header but no item rows. The new collection must get 6, so the number is
    // drawn from the headers and not from the items.
    addCollection(6, 5, QStringLiteral("見出しだけ"), {});
    KondtsyuStore store(&db);
    const auto r = store.save(1, 6, 0, 2, QStringLiteral("新しい献立"), {}, foodRows({1}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.number, 6);
    EXPECT_EQ(store.list(6).size(), 2u);
}

TEST_F(Store, RowsLoadInTheirOrderAndCloseTheirGaps)
{
    // The rows are stored out of order with sequences 9, 2 and 5. Loading sorts them to 2, 5, 9
    // and numbers them 1 to 3, which the quantities 20, 50 and 90 make visible. The fourth entry
    // is the placeholder at index 0.
    addCollection(6, 1, QStringLiteral("すきまあり"), {9, 2, 5});
    KondtsyuStore store(&db);
    const auto loaded = store.load(1, 6);
    ASSERT_EQ(loaded.rows.size(), 4u);
    EXPECT_EQ(loaded.rows[0].KoZaiType, 0);
    const float quantities[] = {20, 50, 90};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(loaded.rows[size_t(j)].KoSeqNo, j);
        EXPECT_FLOAT_EQ(loaded.rows[size_t(j)].KoBunryou, quantities[j - 1]);
    }
    // Saved again, they are 1, 2 and 3.
    ASSERT_TRUE(store.save(2, 6, 1, 1, loaded.title, {}, loaded.rows).ok);
    // KoDate holds the collection's number here, not a date.
    EXPECT_EQ(count(QStringLiteral("K_献立材料"),
                    QStringLiteral("KoGroupCd = 2 AND KoDate = 1 AND KoSeqNo IN (1,2,3)")),
              3);
}

TEST_F(Store, EmptyGridRowsLeaveGapsAndTheMealMovesEveryRow)
{
    KondtsyuStore store(&db);
    auto r = store.save(1, 6, 0, 1, QStringLiteral("朝"), QStringLiteral("/p/写真.png"),
                        foodRows({1, 2, 4}));
    ASSERT_TRUE(r.ok);
    // The sequence number stored is the grid row, so the skipped row 3 has no record and the last
    // food keeps 4.
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2 AND KoSeqNo = 4")),
              1);
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2 AND KoSeqNo = 3")),
              0);
    // Replaced as a dinner without a photo: every row moves, the photo row goes.
    ASSERT_TRUE(store.save(2, 6, r.number, 3, QStringLiteral("夕"), {}, foodRows({1})).ok);
    // One row in total and one row with meal 3 together show that nothing from the breakfast
    // version is left behind.
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2 AND KoKubun = 3")),
              1);
    EXPECT_EQ(count(QStringLiteral("K_献立画像"), QString()), 0);
    EXPECT_EQ(store.list(6).front().text, QStringLiteral("夕 (夕食)"));
}

TEST_F(Store, TitlesWithQuotesComeBackUnchanged)
{
    KondtsyuStore store(&db);
    // A single quote ends an SQL string unless it is escaped, so the title and the photo path must
    // both come back exactly as given.
    const QString title = QStringLiteral("母's 'ごちそう'");
    const auto r = store.save(1, 6, 0, 4, title, QStringLiteral("/a/b'c.png"), foodRows({1}));
    ASSERT_TRUE(r.ok);
    const auto loaded = store.load(r.number, 6);
    EXPECT_EQ(loaded.title, title);
    EXPECT_EQ(loaded.photo, QStringLiteral("/a/b'c.png"));
    EXPECT_EQ(loaded.meal, 4);
}

TEST_F(Store, MealSuffixes)
{
    const struct
    {
        // Meals 1 to 5 have a name; the values 0 and 9 lie outside on either side and give empty
        // brackets.
        int meal;
        const char* text;
    } cases[] = {{1, " (朝食)"}, {2, " (昼食)"}, {3, " (夕食)"}, {4, " (間・他)"},
                 {5, " (弁当)"}, {0, " ()"},     {9, " ()"}};
    for (const auto& c : cases)
        EXPECT_EQ(KondtsyuStore::FncTokiSuffix(uint8_t(c.meal)), QString::fromUtf8(c.text));
}

TEST_F(Store, AFailedNumberQueryStopsTheSave)
{
    // Without the header table no number can be found. The save must stop there, before any item
    // row is written under a number that means nothing.
    exec(ryoriFolder(), "Kondt.mdb", "DROP TABLE K_おすすめ献立");
    KondtsyuStore store(&db);
    const auto r = store.save(1, 6, 0, 1, QStringLiteral("番号なし"), {}, foodRows({1}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.operation, 9);
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 2")), 0);
}

TEST_F(Store, AFailingDeleteLeavesTheCollection)
{
    addCollection(6, 1, QStringLiteral("残る献立"), {1, 2});
    // The photo table is dropped so that its delete fails. Items and header must both survive:
    // three loaded entries are the placeholder and the two stored rows.
    exec(ryoriFolder(), "Kondt.mdb", "DROP TABLE K_献立画像");
    KondtsyuStore store(&db);
    const auto r = store.remove(6, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.table, QStringLiteral("K_献立画像"));
    EXPECT_EQ(r.operation, 3);
    EXPECT_EQ(store.load(1, 6).rows.size(), 3u);
    EXPECT_EQ(count(QStringLiteral("K_おすすめ献立"), QString()), 1);
}

TEST_F(Store, AFailingInsertLeavesTheTablesAsTheyWere)
{
    addCollection(6, 1, QStringLiteral("元の献立"), {1, 2});
    // A column more than the rows carry: every item insert fails, after the deletes and the
    // header's insert went through.
    exec(ryoriFolder(), "Kondt.mdb", "ALTER TABLE K_献立材料 ADD COLUMN Extra SHORT");
    KondtsyuStore store(&db);
    const auto r = store.save(2, 6, 1, 1, QStringLiteral("書き換え"), {}, foodRows({1, 2, 3}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.table, QStringLiteral("K_献立材料"));
    EXPECT_EQ(r.operation, 0);
    const auto loaded = store.load(1, 6);
    EXPECT_EQ(loaded.title, QStringLiteral("元の献立"));
    // Three entries are the placeholder and the two old rows. Had the new rows been kept there
    // would be four.
    EXPECT_EQ(loaded.rows.size(), 3u);
    EXPECT_EQ(count(QStringLiteral("K_おすすめ献立"), QString()), 1);
}

}  // namespace
}  // namespace recipebook::collectiontest
