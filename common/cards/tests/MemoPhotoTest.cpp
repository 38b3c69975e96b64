/*
 * Tests how the memo, the picture path and the choice items of a card are stored in a real
 * Book.mdb. Saves and reads go through one writable connection that the fixture holds open for the
 * whole test. The texts travel either as arguments or through the shared cardState(), and the
 * record last read stays in cardsData(). Both are reset before each test.
 */
#include <gtest/gtest.h>

#include "CardsTestSupport.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basMDBOrbCom.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards;

namespace {

class MemoPhoto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCardsData();
        resetCards();
        folder = platform::testing::makeTempFolder();
        cardstest::makeDb(folder + "Book.mdb", cardstest::kCardTables);
        ASSERT_TRUE(db.DbOpenWt(folder, "Book.mdb"));
    }
    void TearDown() override { db.DbClose(); }
    // Without a condition it counts the whole table, which shows rows left behind under any card
    // number.
    int count(const QString& table, const QString& where = QString())
    {
        return int(db.GetRcCount(table, where));
    }
    QString folder;
    common::clsDBIO db;
};

// The second save must find the row of card 7 and change it. An insert would leave two memos for
// one card.
TEST_F(MemoPhoto, SavingTwiceUpdatesTheOneRow)
{
    ASSERT_TRUE(basMDBOrbCom::FncMemoSave(db, 7, "最初"));
    ASSERT_TRUE(basMDBOrbCom::FncMemoSave(db, 7, "二度目"));
    EXPECT_EQ(count("メモ"), 1);
    QString text;
    EXPECT_TRUE(basMDBOrbCom::FncMemoRead(db, 7, text));
    EXPECT_EQ(text, "二度目");
    EXPECT_EQ(cardsData().MemoRec.RecSeqCd, 7);
}

// The texts hold quotes and the wildcard characters of SQL patterns, so they come back whole only
// if the writer escapes them and the reader does not interpret them.
TEST_F(MemoPhoto, ApostrophesAndOddCharactersRoundTrip)
{
    const QString memo = "O'Neil's \"本\" 100% *?#[x] & 'a'";
    const QString path = "/home/o'neil/写真 1.jpg";
    ASSERT_TRUE(basMDBOrbCom::FncMemoPhotoSave(db, 3, memo, path));
    QString m, p;
    ASSERT_TRUE(basMDBOrbCom::FncMemoRead(db, 3, m));
    ASSERT_TRUE(basMDBOrbCom::FncPhotoRead(db, 3, p));
    EXPECT_EQ(m, memo);
    EXPECT_EQ(p, path);
}

TEST_F(MemoPhoto, CardInViewGivesAndTakesTheTexts)
{
    cardState().MemoText = "カードのメモ";
    cardState().PhotoNm = "/p/a.jpg";
    ASSERT_TRUE(basMDBOrbCom::FncMemoPhotoSave(db, 8));
    // Empties the state between save and read, so the texts checked below can only come from the
    // database.
    cardState() = {};
    EXPECT_TRUE(basMDBOrbCom::FncMemoRead(db, 8));
    EXPECT_TRUE(basMDBOrbCom::FncPhotoRead(db, 8));
    EXPECT_EQ(cardState().MemoText, "カードのメモ");
    EXPECT_EQ(cardState().PhotoNm, "/p/a.jpg");
    // Card 9 has no memo. The text of card 8 must not stay in view for it, so a failed read also
    // blanks the state.
    EXPECT_FALSE(basMDBOrbCom::FncMemoRead(db, 9));
    EXPECT_EQ(cardState().MemoText, "");
}

// Dropping the table makes the memo write fail. The picture table is still usable, so its zero
// rows show that the save stopped there and did not store half a card.
TEST_F(MemoPhoto, FailedMemoWriteLeavesThePictureAlone)
{
    ASSERT_TRUE(db.DbExecute("DROP TABLE メモ"));
    EXPECT_FALSE(basMDBOrbCom::FncMemoPhotoSave(db, 3, "m", "/p.jpg"));
    EXPECT_EQ(count("画像"), 0);
}

// Many cards have neither memo nor picture, so nothing to delete counts as success. The rows of
// card 5 show that the delete keeps to the card it was given.
TEST_F(MemoPhoto, DeletingACardWithoutRowsSucceeds)
{
    EXPECT_TRUE(basMDBOrbCom::FncMemoPhotoDelete(db, 99));
    ASSERT_TRUE(basMDBOrbCom::FncMemoPhotoSave(db, 4, "m", "/p.jpg"));
    ASSERT_TRUE(basMDBOrbCom::FncMemoPhotoSave(db, 5, "n", "/q.jpg"));
    EXPECT_TRUE(basMDBOrbCom::FncMemoPhotoDelete(db, 4));
    EXPECT_EQ(count("メモ"), 1);
    EXPECT_EQ(count("画像", "RecSeqCd=5"), 1);
}

TEST_F(MemoPhoto, MissingRowsReadEmptyAndTextStopsAtNul)
{
    // A start text that must be gone after the failed read; otherwise the caller would show the
    // picture of another card.
    QString p = "stale";
    EXPECT_FALSE(basMDBOrbCom::FncPhotoRead(db, 1, p));
    EXPECT_EQ(p, "");
    EXPECT_EQ(cardsData().PhotoRec.RecSeqCd, 0);
    // The text is 前, a NUL and 後. Only the part before the NUL comes back.
    ASSERT_TRUE(basMDBOrbCom::FncMemoSave(db, 2, QString("前") + QChar(0) + "後"));
    QString m;
    ASSERT_TRUE(basMDBOrbCom::FncMemoRead(db, 2, m));
    EXPECT_EQ(m, "前");
}

// The indent of a memo and a blank at the end of a file name carry meaning: without the last blank
// the path would name another file.
TEST_F(MemoPhoto, BlanksAroundAMemoOrAPathReadBackAsStored)
{
    const QString memo = "  字下げした一行目\r\n二行目  ";
    const QString path = "/home/a/写真 ";
    ASSERT_TRUE(basMDBOrbCom::FncMemoPhotoSave(db, 6, memo, path));
    QString m, p;
    ASSERT_TRUE(basMDBOrbCom::FncMemoRead(db, 6, m));
    ASSERT_TRUE(basMDBOrbCom::FncPhotoRead(db, 6, p));
    EXPECT_EQ(m, memo);
    EXPECT_EQ(p, path);
}

TEST_F(MemoPhoto, ChoiceItemsInsertUpdateAndDelete)
{
    // A reference to the shared record. Insert and update take their values from there, so each
    // assignment below sets up the next call.
    SelectItemRecord& r = cardsData().SelectItemRec;
    r = {1, "本棚"};
    ASSERT_TRUE(basMDBOrbCom::FncSelectItemInsert(db));
    r = {2, "O'Neil銀行"};
    ASSERT_TRUE(basMDBOrbCom::FncSelectItemInsert(db));
    r = {2, "東西銀行"};
    // An update with an empty condition is refused, as it would give every item the same name. A
    // delete with an empty condition is allowed and clears the table, as the last lines show.
    EXPECT_FALSE(basMDBOrbCom::FncSelectItemUpdate(db, ""));
    // The condition is SQL written by the caller, so the apostrophe is doubled here by hand.
    ASSERT_TRUE(basMDBOrbCom::FncSelectItemUpdate(db, "Name='O''Neil銀行'"));
    const int16_t h = db.RcOpen("SELECT *", "FROM 選択入力項目", "WHERE KubunCd=2");
    ASSERT_GT(h, 0);
    basMDBOrbCom::SubSelectItemRead(db, h);
    db.RcClose(h);
    EXPECT_EQ(r.Name, "東西銀行");
    EXPECT_TRUE(basMDBOrbCom::FncSelectItemDelete(db, ""));
    EXPECT_EQ(count("選択入力項目"), 0);
}

}  // namespace
