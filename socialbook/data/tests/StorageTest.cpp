/*
 * Tests how cards, family members, choice lists and gifts are stored, read back and deleted in
 * real database files. The tests fill the records in otukiai(), call a storing function and then
 * compare the records with row counts taken over the same connection. To check that a change is
 * written whole or not at all, they drop one table and make a later statement fail. StorageTest
 * opens address book 1 for every test and GiftTest the gift file of kind 103.
 */
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/data/basMDBOtukiai.h"
#include "socialbook/data/basOtukiai.h"
#include "socialbook/data/tests/OtukiaiFixture.h"

namespace socialbook::test {
namespace {

// Cards, gifts and family rows on a real book file of a fresh data root.
class StorageTest : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        // The number must be set before 101 is opened, because SubDBOpen opens the book named
        // there and opens nothing for 0.
        otukiai().ActiveAddressCd = 1;
        basMDBIoOrb::SubDBOpen(101);
        ASSERT_NE(otukiai().AddressConn, nullptr);
    }
    QString bookFile() const { return dataFolder() + "Address1/Address.mdb"; }
    // Valid while connection 101 is open; the reference must not be kept after the book is closed.
    common::clsDBIO& db() { return *otukiai().AddressConn; }
    int count(const QString& table, const QString& cond = QString())
    {
        return db().GetRcCount(table, cond);
    }

    // A new card with the name and reading, stored through the card services' path.
    int32_t newCard(const QString& name, int16_t y = 0, int16_t m = 0, int16_t d = 0)
    {
        OtukiaiState& s = otukiai();
        // The records are shared, so they are emptied first; otherwise a value from the card
        // before would be stored with this one.
        basMDBOrbCom::SubMainClear();
        basMDBAddress::SubAddressClear(s.HomeRec, 1);
        basMDBAddress::SubAddressClear(s.WorkRec, 2);
        basMDBAddress::SubWebAddressClear();
        s.AddressMainRec.RecSeqCd = OtukiaiCards::FncNextCardCode(101);
        s.AddressMainRec.PersonNm = name;
        s.AddressMainRec.Yomi1 = s.AddressMainRec.Yomi2 = QStringLiteral("やまだ");
        s.AddressMainRec.BirthYear = y;
        s.AddressMainRec.BirthMonth = m;
        s.AddressMainRec.BirthDay = d;
        s.HomeRec.Tel = QStringLiteral("03-1234");
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
        // second argument false stores a new card; true overwrites a stored one.
        EXPECT_TRUE(OtukiaiCards::FncCardStore(101, false, QStringLiteral("メモ"), QString()))
            << db().DBErrMsg().toStdString();
        return s.AddressMainRec.RecSeqCd;
    }
    // Later statements that need the table fail, which gives the tests a failure in the middle of
    // a card's rows.
    void breakTable(const QString& table)
    {
        ASSERT_TRUE(db().DbExecute(QStringLiteral("DROP TABLE ") + table));
    }
};

// The next number is one above the highest stored one: with cards 1 and 2 it would be 3, but once
// card 2 is removed the next card is 2 again.
TEST_F(StorageTest, NumbersStartAtOneAndAreGivenAgainAfterTheHighestGoes)
{
    EXPECT_EQ(newCard(QStringLiteral("甲")), 1);
    EXPECT_EQ(newCard(QStringLiteral("乙")), 2);
    ASSERT_TRUE(OtukiaiCards::FncCardRemove(101, 2));
    EXPECT_EQ(newCard(QStringLiteral("丙")), 2);
}

TEST_F(StorageTest, CardReadsBackWithDefaultsForMissingRows)
{
    const int32_t n = newCard(QStringLiteral("O'Hara"), 0, 3, 3);
    // The work rows are deleted behind the card's back, so the read has to fill WorkRec with the
    // default names and still report success.
    ASSERT_TRUE(db().DbDelete(QStringLiteral("住所録勤務先"), QString()));
    otukiai().AddressMainRec = {};
    QString memo;
    ASSERT_TRUE(OtukiaiCards::FncCardRead(101, n, &memo));
    const OtukiaiState& s = otukiai();
    EXPECT_EQ(s.AddressMainRec.PersonNm, QStringLiteral("O'Hara"));
    // The date is stored as year * 10000 + month * 100 + day, so year 0, March 3 becomes 303. The
    // read must split it again and keep the unknown year as 0.
    EXPECT_EQ(scalar(bookFile(), "SELECT BirthDate", "FROM 住所録メイン", "BirthDate").toInt(),
              303);
    EXPECT_EQ(s.AddressMainRec.BirthYear, 0);
    EXPECT_EQ(s.AddressMainRec.BirthMonth, 3);
    EXPECT_EQ(s.AddressMainRec.BirthDay, 3);
    EXPECT_EQ(s.WorkRec.KeitaiNm1, QStringLiteral("会社"));
    EXPECT_EQ(s.WorkRec.KeitaiNm2, QStringLiteral("会社ﾎﾟｹﾍﾞﾙ"));
    EXPECT_EQ(s.WorkRec.Keisyou, QStringLiteral("(既定値)"));
    EXPECT_EQ(s.HomeRec.Tel, QStringLiteral("03-1234"));
    EXPECT_EQ(memo, QStringLiteral("メモ"));
    // A number without a card makes the read return false, unlike a card that just lacks one of
    // its side rows.
    EXPECT_FALSE(OtukiaiCards::FncCardRead(101, 99));
}

// Overwriting has to cope with a card whose web row is gone. The first store inserts the row and
// the second changes that same row, so the count stays 1 while the address goes from a to b.
TEST_F(StorageTest, OverwriteAddsAMissingWebRowAndUpdatesAnExistingOne)
{
    const int32_t n = newCard(QStringLiteral("甲"));
    ASSERT_TRUE(db().DbDelete(QStringLiteral("住所録ウェブアドレス"), QString()));
    ASSERT_TRUE(OtukiaiCards::FncCardRead(101, n));
    otukiai().AddressWebRec.Email[0] = QStringLiteral("a@example.jp");
    ASSERT_TRUE(OtukiaiCards::FncCardStore(101, true, QString(), QString()));
    EXPECT_EQ(count(QStringLiteral("住所録ウェブアドレス")), 1);
    otukiai().AddressWebRec.Email[0] = QStringLiteral("b@example.jp");
    ASSERT_TRUE(OtukiaiCards::FncCardStore(101, true, QString(), QString()));
    EXPECT_EQ(count(QStringLiteral("住所録ウェブアドレス")), 1);
    ASSERT_TRUE(OtukiaiCards::FncCardRead(101, n));
    EXPECT_EQ(otukiai().AddressWebRec.Email[0], QStringLiteral("b@example.jp"));
}

// Storing a new card also writes member 1, the person of the card, marked 本人. Event 1 is the
// birthday, with date 0 because this card was given no birth date.
TEST_F(StorageTest, NewCardGetsItsOwnPersonAsFirstMember)
{
    const int32_t n = newCard(QStringLiteral("甲"));
    basMDBAddress::SubFamilyClear();
    ASSERT_TRUE(basMDBAddress::FncFamilyMemberRead(n, 1));
    const ContactFamilyRecord& r = otukiai().ContactFamilyRec;
    EXPECT_EQ(r.Zokugara, QStringLiteral("本人"));
    EXPECT_EQ(r.PersonNm, QStringLiteral("甲"));
    EXPECT_EQ(r.Flg, 0);
    EXPECT_EQ(r.Events[1].GyoujiNm, QStringLiteral("誕生日"));
    EXPECT_EQ(r.Events[1].HyoujiFlg, QStringLiteral("0"));
    EXPECT_EQ(r.Events[1].GyoujiDate, 0);
    // A card that has members keeps them.
    EXPECT_TRUE(basMDBAddress::FncFamilySelfAdd());
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 1);
}

TEST_F(StorageTest, MemberNumbersAndEventSlots)
{
    const int32_t n = newCard(QStringLiteral("甲"));
    // Storing the card already made a member, so the family is emptied first to let the numbers
    // below start at 1.
    ASSERT_TRUE(basMDBAddress::FncFamilyDelete(n));
    auto add = [n](const QString& name) {
        basMDBAddress::SubFamilyClear();
        ContactFamilyRecord& r = otukiai().ContactFamilyRec;
        r.PersonNm = name;
        r.Flg = 1;
        r.Events[1].GyoujiNm = QStringLiteral("誕生日");
        r.Events[1].HyoujiFlg = QStringLiteral("1");
        r.Events[1].GyoujiNen = 1970;
        r.Events[1].GyoujiTuki = 5;
        r.Events[1].GyoujiHi = 3;
        r.Events[3].GyoujiNm = QStringLiteral("命日");
        // 0 asks for a new member; the call writes the number it gave into k.
        int32_t k = 0;
        EXPECT_TRUE(basMDBAddress::FncSaveFamilyRows(n, k));
        return k;
    };
    EXPECT_EQ(add("一"), 1);
    EXPECT_EQ(add("二"), 2);
    EXPECT_EQ(add("三"), 3);
    // Slots 1 and 3 have a name and slot 2 has none, so a member gets two event rows and no row
    // with GyoujiCd 2.
    EXPECT_EQ(count(QStringLiteral("住所録家族行事"), QStringLiteral("KzkSeqCd=1")), 2);
    EXPECT_EQ(count(QStringLiteral("住所録家族行事"), QStringLiteral("GyoujiCd=2")), 0);
    // 1970, 5 and 3 make 1970 * 10000 + 5 * 100 + 3 = 19700503, once for each of the three
    // members.
    EXPECT_EQ(count(QStringLiteral("住所録家族行事"), QStringLiteral("GyoujiDate=19700503")), 3);
    // Member numbers follow the highest one left. Without 3 the highest is 2 and the next is 3;
    // without 2 the highest is still 3, so the next is 4 and the gap stays.
    ASSERT_TRUE(basMDBIoOrb::FncFamilyMainDelete(QStringLiteral("KzkSeqCd=3")));
    EXPECT_EQ(add("四"), 3);
    ASSERT_TRUE(basMDBIoOrb::FncFamilyMainDelete(QStringLiteral("KzkSeqCd=2")));
    EXPECT_EQ(add("五"), 4);
}

// A member whose new rows cannot be written keeps its old ones: the delete and the insert are
// one transaction.
TEST_F(StorageTest, FailedMemberSaveKeepsTheOldRows)
{
    const int32_t n = newCard(QStringLiteral("甲"));
    breakTable(QStringLiteral("住所録家族行事"));
    basMDBAddress::SubFamilyClear();
    // The member can be read although the event table is gone, so the failure comes from the save.
    ASSERT_TRUE(basMDBAddress::FncFamilyMemberRead(n, 1));
    otukiai().ContactFamilyRec.PersonNm = QStringLiteral("改名");
    // 1 names the stored member, so the save replaces that one and does not add another.
    int32_t k = 1;
    EXPECT_FALSE(basMDBAddress::FncSaveFamilyRows(n, k));
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン"), QStringLiteral("PersonNm='甲'")), 1);
}

// The table to drop and the step that must then fail. The table name is UTF-8 text and is read
// back with fromUtf8.
struct BrokenCase
{
    const char* name;
    const char* table;
    bool remove;  // the failure is met by the delete of a stored card
};

// StorageTest already brings in the gtest base class, so the parameter comes through
// WithParamInterface and not through TestWithParam, which would add that base a second time.
class BrokenTableTest : public StorageTest, public ::testing::WithParamInterface<BrokenCase>
{
};

// Every row of a card is written or deleted together; one failing statement leaves the book as
// it was and the failure is reported.
TEST_P(BrokenTableTest, CardIsWholeOrUnchanged)
{
    const int32_t n = newCard(QStringLiteral("甲"));
    const int before = count(QStringLiteral("住所録メイン"));
    breakTable(QString::fromUtf8(GetParam().table));
    if (GetParam().remove) {
        EXPECT_FALSE(OtukiaiCards::FncCardRemove(101, n));
        // Rows that were deleted before the failing statement must be back, so the card is read
        // and its side rows are counted.
        EXPECT_TRUE(OtukiaiCards::FncCardRead(101, n));
        EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 1);
        EXPECT_EQ(count(QStringLiteral("住所録自宅")), 1);
        EXPECT_EQ(count(QStringLiteral("メモ")), 1);
    } else {
        // The records still hold the first card; with a new number they make a second one, so its
        // rows would show up in the counts.
        otukiai().AddressMainRec.RecSeqCd = OtukiaiCards::FncNextCardCode(101);
        EXPECT_FALSE(OtukiaiCards::FncCardStore(101, false, QStringLiteral("m"), QString()));
        EXPECT_EQ(count(QStringLiteral("住所録メイン")), before);
        EXPECT_EQ(count(QStringLiteral("住所録自宅")), before);
        EXPECT_EQ(count(QStringLiteral("メモ")), before);
        // One card has one row in each of these tables, its own person being the one family
        // member, so the same count of 1 fits them all.
        EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), before);
    }
}

// The first three cases make the storing of a new card fail and the last two the removal of a
// stored one. The event table and the picture table are tried both ways.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenTableTest,
                         ::testing::Values(BrokenCase{"WebInsert", "住所録ウェブアドレス", false},
                                           BrokenCase{"FamilyInsert", "住所録家族行事", false},
                                           BrokenCase{"PictureInsert", "画像", false},
                                           BrokenCase{"FamilyDelete", "住所録家族行事", true},
                                           BrokenCase{"PictureDelete", "画像", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clearing a book empties its cards in one step. With the picture table missing the call fails and
// the card rows stay; once the table is made again the same call succeeds, and the choice lists
// keep their number of rows.
TEST_F(StorageTest, BookClearIsAllOrNothingAndKeepsTheChoiceLists)
{
    newCard(QStringLiteral("甲"));
    const int lists = count(QStringLiteral("選択入力項目"));
    breakTable(QStringLiteral("画像"));
    EXPECT_FALSE(basMDBIoOrb::FncDBClear(0, 101, QString()));
    EXPECT_EQ(count(QStringLiteral("住所録メイン")), 1);
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 1);
    ASSERT_TRUE(
        db().DbExecute(QStringLiteral("CREATE TABLE 画像 (RecSeqCd LONG, PhotoName TEXT(255))")));
    EXPECT_TRUE(basMDBIoOrb::FncDBClear(0, 101, QString()));
    EXPECT_EQ(count(QStringLiteral("住所録メイン")), 0);
    EXPECT_EQ(count(QStringLiteral("住所録家族メイン")), 0);
    EXPECT_EQ(count(QStringLiteral("メモ")), 0);
    EXPECT_EQ(count(QStringLiteral("選択入力項目")), lists);
}

// Six names fill three rows, two names to a row, and come back in the order given. The category
// names sit in one row, which a second replace must not double; the apostrophe in name 32 checks
// the quoting.
TEST_F(StorageTest, ExtractionNamesKeepTheirOrder)
{
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
    ASSERT_TRUE(basMDBAddress::FncExtractionReplace(names));
    EXPECT_EQ(count(QStringLiteral("抽出条件")), 3);
    EXPECT_EQ(basMDBAddress::FncExtractionLoad(), names);
    otukiai().BunruiNameRec.Bunrui[32] = QStringLiteral("末'尾");
    ASSERT_TRUE(basMDBAddress::FncBunruiReplace());
    ASSERT_TRUE(basMDBAddress::FncBunruiReplace());
    basMDBAddress::SubBunruiLoad();
    EXPECT_EQ(otukiai().BunruiNameRec.Bunrui[32], QStringLiteral("末'尾"));
    EXPECT_EQ(count(QStringLiteral("住所録分類")), 1);
}

TEST_F(StorageTest, ListRowReadsByPosition)
{
    const int32_t n = newCard(QStringLiteral("甲"), 1965, 3, 2);
    // HomeRec is emptied so that Tel can come from the row alone. The text put in KeitaiNm1 must
    // survive, which shows that reading a list row leaves that field untouched.
    otukiai().HomeRec = {};
    otukiai().HomeRec.KeitaiNm1 = QStringLiteral("keep");
    const int16_t h = db().RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM QAll"),
                                  QStringLiteral("ORDER BY Yomi2 DESC"));
    ASSERT_GT(h, 0);
    basMDBOrbCom::SubListRowRead(db(), h);
    db().RcClose(h);
    EXPECT_EQ(otukiai().AddressMainRec.RecSeqCd, n);
    EXPECT_EQ(otukiai().AddressMainRec.BirthYear, 1965);
    EXPECT_EQ(otukiai().HomeRec.Tel, QStringLiteral("03-1234"));
    EXPECT_EQ(otukiai().HomeRec.KeitaiNm1, QStringLiteral("keep"));
    // Column 10 is the birth date with its Japanese year: Showa 1 is 1926, so 1965 is 1965 - 1925
    // = 40.
    EXPECT_EQ(OtukiaiCards::FncCellText(101, 10), QStringLiteral("1965.03.02(昭40)"));
}

// A tab's range on QYomi holds exactly the cards whose reading chooses that tab.
TEST_F(StorageTest, TabRangesFollowTheCardsTabRule)
{
    const QStringList readings = {
        QStringLiteral("やまだ"), QStringLiteral("ヤマダ"),   QStringLiteral("ﾔﾏﾀﾞ"),
        QStringLiteral("ゃあ"),   QStringLiteral("よんんん"), QStringLiteral("らい"),
        QStringLiteral("おんだ"), QStringLiteral("ろんど"),   QStringLiteral("ゎ"),
        QStringLiteral("ぁ"),     QStringLiteral("あ"),       QStringLiteral("山田"),
        QStringLiteral("Abe")};
    int n = 0;
    for (const QString& r : readings) {
        ++n;
        // Rows go in directly, so the readings keep their odd forms. %2 stands twice in the text,
        // and one arg(r) fills both reading columns.
        ASSERT_TRUE(db().DbInsert(QStringLiteral("住所録メイン"),
                                  QStringLiteral("%1,'x','%2','%2',0,0,'','','','','','',0,'',"
                                                 "'0','','-1'")
                                      .arg(n)
                                      .arg(r)));
    }
    for (int16_t tab = 1; tab <= 10; ++tab) {
        // QYomi takes its range from QueryYomi, so the old range is removed before the next tab's
        // is inserted.
        ASSERT_TRUE(db().DbDelete(QStringLiteral("QueryYomi"), QString()));
        ASSERT_TRUE(
            db().DbInsert(QStringLiteral("QueryYomi"),
                          QStringLiteral("0,'%1','%2'")
                              .arg(basOtukiai::FncTabFirst(tab), basOtukiai::FncTabLast(tab))));
        int expected = 0;
        // FncKanaTab is the measure. Tab 8 expects five readings: やまだ, ヤマダ, ﾔﾏﾀﾞ, ゃあ and よんんん, so
        // the query has to match katakana, half-width and small kana too. 山田 and Abe belong to tab
        // 11 and must not turn up in these ranges.
        for (const QString& r : readings) expected += basOtukiai::FncKanaTab(r) == tab ? 1 : 0;
        QStringList got;
        const int16_t h =
            db().RcOpen(QStringLiteral("SELECT Yomi2"), QStringLiteral("FROM QYomi"), QString());
        if (h > 0) {
            do {
                got << db().GetData(h, QStringLiteral("Yomi2"), QString()).toString();
            } while (db().RCNext(h));
            db().RcClose(h);
        }
        EXPECT_EQ(got.size(), expected) << tab << " " << got.join(u',').toStdString();
    }
}

// The second argument is how many cards must carry the name. One stored card satisfies 1 but not 2
// or 3, so a caller that asks about a stored card passes 2 and its own row is not enough. The
// second card of that name makes 2 true.
TEST_F(StorageTest, SameNameQuestionIgnoresTheCardItself)
{
    newCard(QStringLiteral("O'Hara"));
    EXPECT_TRUE(OtukiaiCards::FncSameNameExists(QStringLiteral("O'Hara"), 1));
    EXPECT_FALSE(OtukiaiCards::FncSameNameExists(QStringLiteral("O'Hara"), 2));
    EXPECT_FALSE(OtukiaiCards::FncSameNameExists(QStringLiteral("O'Hara"), 3));
    newCard(QStringLiteral("O'Hara"));
    EXPECT_TRUE(OtukiaiCards::FncSameNameExists(QStringLiteral("O'Hara"), 2));
}

class GiftTest : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        // Kind 103 is opened first and holds the gift connection, which is why the calls for kind
        // 102 fail in the test below.
        basMDBIoOrb::SubDBOpen(103);
        ASSERT_NE(otukiai().GiftConn, nullptr);
    }
};

TEST_F(GiftTest, GiftsNumberAloneAndRewriteEveryColumn)
{
    basMDBOtukiai::SubGiftClear();
    // g refers to the shared record, so it shows what later clears and reads put there.
    GiftRecord& g = otukiai().GiftRec;
    g.RecSeqCd = OtukiaiCards::FncNextCardCode(103);
    EXPECT_EQ(g.RecSeqCd, 1);
    g.SinaNm = QStringLiteral("Rock'n roll");
    ASSERT_TRUE(OtukiaiCards::FncCardStore(103, false, QString(), QString()));
    basMDBOtukiai::SubGiftClear();
    ASSERT_TRUE(OtukiaiCards::FncCardRead(103, 1));
    EXPECT_EQ(g.SinaNm, QStringLiteral("Rock'n roll"));
    EXPECT_EQ(g.GiftYear, 0);
    EXPECT_EQ(g.SPrice, 0);
    // A price of 0 is shown as an empty cell, not as "0".
    EXPECT_EQ(OtukiaiCards::FncCellText(103, 6), QString());
    g.RecSeqCd = 5;
    g.SPrice = 1234567;
    // The condition names the old number 1 while the record says 5, so the update writes the
    // number as well and the gift is found under 5 afterwards.
    ASSERT_TRUE(basMDBOtukiai::FncGiftUpdate(QStringLiteral("いただき物メイン"),
                                             QStringLiteral("RecSeqCd=1")));
    ASSERT_TRUE(OtukiaiCards::FncCardRead(103, 5));
    EXPECT_EQ(OtukiaiCards::FncCellText(103, 6), QString::fromUtf8("1,234,567"));
    // The other kind's table is not in this database.
    EXPECT_FALSE(basMDBOtukiai::FncGiftInsert(QStringLiteral("おくり物メイン")));
    EXPECT_FALSE(OtukiaiCards::FncCardStore(102, false, QString(), QString()));
}

}  // namespace
}  // namespace socialbook::test
