/*
 * Runs the same round trip over the main table of twenty card kinds, then tests the goods table in
 * more detail. makeCase turns a module's insert, update and read functions into a TableCase with
 * two closures, so that one parameterised test can serve record types that have nothing in common.
 * The modules take no record argument: they work on the record inside the shared seiri() state,
 * which the tests therefore fill before a write and blank before a read. The kind's database has
 * to be open before a module is called.
 */
#include <gtest/gtest.h>

#include <functional>

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBEizou.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBGurume.h"
#include "organizer/data/basMDBHomePage.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/data/basMDBKomono.h"
#include "organizer/data/basMDBOngaku.h"
#include "organizer/data/basMDBRejya.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/data/basMDBSoft.h"
#include "organizer/data/basMDBTuika.h"
#include "organizer/testsupport/OrbDataFixture.h"

using namespace organizer;
using namespace organizer::cardcolumns;
using organizer::orbtest::OrbDataTest;

namespace {

// Gives every field of the record a value of its own (texts with an apostrophe).
template <class Rec>
void fill(Rec& r, const Columns<Rec>& cols, int seed)
{
    using Ty = typename Column<Rec>::Type;
    // The counter rises before each column, so neighbouring columns differ and a mix-up of two
    // columns shows. With seed 0 the first column is number 1: a Long gets 100007, an Integer 4, a
    // Byte 2 and a Single 1.25.
    int i = seed;
    for (const auto& c : cols) {
        ++i;
        switch (c.type) {
            case Ty::Long:
                // Even the smallest value, 100007, is too large for 16 bits, so a Long that is cut
                // short on the way is noticed.
                r.*(c.l) = 100000 * i + 7;
                break;
            case Ty::Integer:
                r.*(c.i) = int16_t(i + 3);
                break;
            case Ty::Byte:
                // The remainder keeps the value between 1 and 200, which fits a byte and is never
                // zero, the value of a blank record.
                r.*(c.b) = uint8_t(i % 200 + 1);
                break;
            case Ty::Text:
                // Besides the apostrophe, the text carries a line break, Japanese characters and
                // the column's own name, which tells in a failure message where a value belongs.
                r.*(c.t) = QStringLiteral("O'Neil %1 「%2」\r\n二行目").arg(i).arg(c.name);
                break;
            case Ty::Single:
                // A quarter is exact in binary, so the value can be compared for equality after
                // the round trip.
                r.*(c.f) = float(i) + 0.25f;
                break;
            case Ty::Date:
                // One date column covers three fields of the record. Month and day are the same
                // everywhere; the year tells the date columns apart.
                r.*(c.year) = int16_t(2000 + i);
                r.*(c.month) = 4;
                r.*(c.day) = 12;
                break;
        }
    }
}

// One row of the parameterised test. The closures hide the record type, which lets cases for
// different records share one list.
struct TableCase
{
    const char* name;
    int16_t kind;
    // Fills the record, inserts it, clears the record, reads the row back; answers whether the
    // values read equal the values written.
    std::function<bool()> roundTrip;
    // Answers what the module's update returns for an empty condition.
    std::function<bool()> updateWithoutCondition;
};

// Rec is deduced from the member pointer and the column list, so a case that mixes the record of
// one table with the columns of another does not compile.
template <class Rec>
TableCase makeCase(const char* name, int16_t kind, Rec SeiriState::*member,
                   const Columns<Rec>& (*cols)(), bool (*ins)(), bool (*upd)(const QString&),
                   void (*rd)(common::clsDBIO&, int16_t))
{
    TableCase c{name, kind, {}, {}};
    // Captures by value, because the closure runs long after makeCase has returned and its
    // parameters are gone.
    c.roundTrip = [=] {
        Rec& r = seiri().*member;
        fill(r, cols(), 0);
        // The expected values are copied out now, since the record is blanked after the insert and
        // then filled again by the read.
        const QVariantList written = values(r, cols());
        if (!ins()) return false;
        r = Rec{};
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
        // There is no condition and no order, so the inserted row has to be the only one in the
        // table for the first row to be the right one.
        const int16_t h = db->RcOpen("SELECT *", "FROM " + basMDBIoOrb::FncMainTableName(kind), "");
        if (h <= 0) return false;
        rd(*db, h);
        db->RcClose(h);
        const QVariantList read = values(r, cols());
        // The expectation prints both lists when they differ; the returned flag alone would not
        // show which column is wrong.
        EXPECT_EQ(read, written);
        return read == written;
    };
    c.updateWithoutCondition = [=] { return upd(QString()); };
    return c;
}

// Joins the database fixture with the parameter interface, so each case is a test of its own with
// its own fixture object.
class EveryTable : public OrbDataTest, public ::testing::WithParamInterface<TableCase>
{
};

TEST_P(EveryTable, RowRoundTripsAndEmptyUpdateConditionFails)
{
    const TableCase& c = GetParam();
    basMDBIoOrb::SubDBOpen(c.kind);
    // Has to stop the test here, because the round trip uses this pointer without checking it.
    ASSERT_NE(basMDBIoOrb::FncGetDBIO(c.kind), nullptr);
    EXPECT_TRUE(c.roundTrip());
    // An update without a condition would overwrite every card with the same values, so the module
    // refuses it. Deleting differs: there an empty condition empties the table, as a goods test
    // below shows.
    EXPECT_FALSE(c.updateWithoutCondition());
}

// A new card table joins the round trip by adding a case here. Its name becomes part of the test
// name, so it must be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Tables, EveryTable,
    ::testing::Values(
        makeCase("Book", 301, &SeiriState::BookRec, basMDBBook::BookColumns,
                 basMDBBook::FncBookInsert, basMDBBook::FncBookUpdate, basMDBBook::SubBookRead),
        makeCase("Ongaku", 302, &SeiriState::OngakuRec, basMDBOngaku::OngakuColumns,
                 basMDBOngaku::FncOngakuInsert, basMDBOngaku::FncOngakuUpdate,
                 basMDBOngaku::SubOngakuRead),
        makeCase("Eizou", 303, &SeiriState::EizouRec, basMDBEizou::EizouColumns,
                 basMDBEizou::FncEizouInsert, basMDBEizou::FncEizouUpdate,
                 basMDBEizou::SubEizouRead),
        makeCase("Soft", 304, &SeiriState::SoftRec, basMDBSoft::SoftColumns,
                 basMDBSoft::FncSoftInsert, basMDBSoft::FncSoftUpdate, basMDBSoft::SubSoftRead),
        makeCase("Irui", 305, &SeiriState::IruiRec, basMDBIrui::IruiColumns,
                 basMDBIrui::FncIruiInsert, basMDBIrui::FncIruiUpdate, basMDBIrui::SubIruiRead),
        makeCase("Komono", 306, &SeiriState::KomonoRec, basMDBKomono::KomonoColumns,
                 basMDBKomono::FncKomonoInsert, basMDBKomono::FncKomonoUpdate,
                 basMDBKomono::SubKomonoRead),
        makeCase("Tuika", 309, &SeiriState::TuikaRec, basMDBTuika::TuikaColumns,
                 basMDBTuika::FncTuikaInsert, basMDBTuika::FncTuikaUpdate,
                 basMDBTuika::SubTuikaRead),
        makeCase("Golf", 401, &SeiriState::GolfRec, basMDBGolf::GolfColumns,
                 basMDBGolf::FncGolfInsert, basMDBGolf::FncGolfUpdate, basMDBGolf::SubGolfRead),
        makeCase("Rejya", 402, &SeiriState::RejyaRec, basMDBRejya::RejyaColumns,
                 basMDBRejya::FncRejyaInsert, basMDBRejya::FncRejyaUpdate,
                 basMDBRejya::SubRejyaRead),
        makeCase("Gurume", 403, &SeiriState::GurumeRec, basMDBGurume::GurumeColumns,
                 basMDBGurume::FncGurumeInsert, basMDBGurume::FncGurumeUpdate,
                 basMDBGurume::SubGurumeRead),
        makeCase("Seiseki", 404, &SeiriState::SeisekiRec, basMDBSeiseki::SeisekiColumns,
                 basMDBSeiseki::FncSeisekiInsert, basMDBSeiseki::FncSeisekiUpdate,
                 basMDBSeiseki::SubSeisekiRead),
        makeCase("HomePage", 405, &SeiriState::HomePageRec, basMDBHomePage::HomePageColumns,
                 basMDBHomePage::FncHomePageInsert, basMDBHomePage::FncHomePageUpdate,
                 basMDBHomePage::SubHomePageRead),
        makeCase("Free", 406, &SeiriState::FreeRec, basMDBFree::FreeColumns,
                 basMDBFree::FncFreeInsert, basMDBFree::FncFreeUpdate, basMDBFree::SubFreeRead),
        makeCase("Yokin", 501, &SeiriState::YokinRec, basMDBKinkoban::YokinColumns,
                 basMDBKinkoban::FncYokinInsert, basMDBKinkoban::FncYokinUpdate,
                 basMDBKinkoban::SubYokinRead),
        makeCase("Card", 502, &SeiriState::CardRec, basMDBKinkoban::CardColumns,
                 basMDBKinkoban::FncCardInsert, basMDBKinkoban::FncCardUpdate,
                 basMDBKinkoban::SubCardRead),
        makeCase("Kabuken", 503, &SeiriState::KabukenRec, basMDBKinkoban::KabukenColumns,
                 basMDBKinkoban::FncKabukenInsert, basMDBKinkoban::FncKabukenUpdate,
                 basMDBKinkoban::SubKabukenRead),
        makeCase("Hoken", 504, &SeiriState::HokenRec, basMDBKinkoban::HokenColumns,
                 basMDBKinkoban::FncHokenInsert, basMDBKinkoban::FncHokenUpdate,
                 basMDBKinkoban::SubHokenRead),
        makeCase("Kenho", 505, &SeiriState::KenhoRec, basMDBKinkoban::KenhoColumns,
                 basMDBKinkoban::FncKenhoInsert, basMDBKinkoban::FncKenhoUpdate,
                 basMDBKinkoban::SubKenhoRead),
        makeCase("Nenkin", 506, &SeiriState::NenkinRec, basMDBKinkoban::NenkinColumns,
                 basMDBKinkoban::FncNenkinInsert, basMDBKinkoban::FncNenkinUpdate,
                 basMDBKinkoban::SubNenkinRead),
        makeCase("Buppin", 507, &SeiriState::BuppinRec, basMDBKinkoban::BuppinColumns,
                 basMDBKinkoban::FncBuppinInsert, basMDBKinkoban::FncBuppinUpdate,
                 basMDBKinkoban::SubBuppinRead)),
    [](const auto& info) { return std::string(info.param.name); });

// Works on kind 507, whose table has text, number and date columns, to look at single values that
// the general round trip does not check.
class GoodsTable : public OrbDataTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before anything is opened.
        OrbDataTest::SetUp();
        basMDBIoOrb::SubDBOpen(507);
        db = basMDBIoOrb::FncGetDBIO(507);
    }
    // Reads the card with this code into seiri().BuppinRec. A missing row fails the assertion,
    // which ends only this helper, not the calling test.
    void readCard(int32_t code)
    {
        const int16_t h =
            db->RcOpen("SELECT *", "FROM 物品メイン", QString("WHERE RecSeqCd = %1").arg(code));
        ASSERT_GT(h, 0);
        basMDBKinkoban::SubBuppinRead(*db, h);
        db->RcClose(h);
    }
    // Borrowed from basMDBIoOrb, which opens and closes it; the fixture does not delete it.
    common::clsDBIO* db = nullptr;
};

TEST_F(GoodsTable, ApostropheIsStoredAndReadBackUnchanged)
{
    // A reference into the shared state, so whatever readCard loads is seen through r.
    BuppinRecord& r = seiri().BuppinRec;
    r = {};
    r.RecSeqCd = 1;
    r.ItemNm = "O'Neil";
    ASSERT_TRUE(basMDBKinkoban::FncBuppinInsert());
    r = {};
    readCard(1);
    EXPECT_EQ(r.ItemNm, "O'Neil");
    // Looking at the column directly rules out that an altered text was stored and merely changed
    // back by the read function.
    EXPECT_EQ(scalar("Buppin.mdb", "SELECT ItemNm FROM 物品メイン").toString(), "O'Neil");
}

// The three date fields as entered, and the single number expected in the column.
struct DateCase
{
    int16_t y, m, d;
    int32_t stored;
};

TEST_F(GoodsTable, DatesAreStoredAsYyyymmdd)
{
    // The number is year * 10000 + month * 100 + day: 2005, 4, 12 gives 20050412. A missing year
    // leaves 1225 for December 25, and an empty date gives 0. Month 13 is stored as it is, without
    // being rejected or carried into the next year.
    const DateCase cases[] = {
        {2005, 4, 12, 20050412}, {0, 12, 25, 1225}, {0, 0, 0, 0}, {2003, 13, 1, 20031301}};
    int32_t code = 0;
    for (const DateCase& c : cases) {
        BuppinRecord& r = seiri().BuppinRec;
        r = {};
        r.RecSeqCd = ++code;
        r.BuyYear = c.y;
        r.BuyMonth = c.m;
        r.BuyDay = c.d;
        ASSERT_TRUE(basMDBKinkoban::FncBuppinInsert());
        EXPECT_EQ(scalar("Buppin.mdb",
                         QString("SELECT BuyDate FROM 物品メイン WHERE RecSeqCd=%1").arg(code))
                      .toInt(),
                  c.stored);
        r = {};
        readCard(code);
        // Reading splits the number again: 1225 gives year 0, month 12 and day 25, so partial and
        // impossible dates come back unchanged too.
        EXPECT_EQ(QList<int>({r.BuyYear, r.BuyMonth, r.BuyDay}), QList<int>({c.y, c.m, c.d}));
    }
}

TEST_F(GoodsTable, NullColumnsReadAsEmptyAndZero)
{
    // Naming only the code leaves the other columns NULL, which the module's own insert does not
    // do.
    ASSERT_TRUE(db->DbExecute("INSERT INTO 物品メイン (RecSeqCd) VALUES (5)"));
    // Old values are left in the record to prove that a NULL overwrites them instead of being
    // skipped.
    seiri().BuppinRec.ItemNm = "stale";
    seiri().BuppinRec.Price = 99;
    readCard(5);
    EXPECT_EQ(seiri().BuppinRec.ItemNm, "");
    EXPECT_EQ(seiri().BuppinRec.Price, 0);
    EXPECT_EQ(scalar("Buppin.mdb", "SELECT COUNT(*) FROM 物品メイン WHERE MakerNm IS NULL").toInt(),
              1);
    // The counterpart: a blank record inserted by the module stores an empty text in MakerNm, not
    // NULL.
    BuppinRecord& r = seiri().BuppinRec;
    r = {};
    r.RecSeqCd = 6;
    ASSERT_TRUE(basMDBKinkoban::FncBuppinInsert());
    EXPECT_EQ(
        scalar("Buppin.mdb", "SELECT COUNT(*) FROM 物品メイン WHERE RecSeqCd=6 AND MakerNm=''")
            .toInt(),
        1);
}

TEST_F(GoodsTable, UpdateWritesEveryColumnDeleteWithoutConditionEmpties)
{
    BuppinRecord& r = seiri().BuppinRec;
    // Two cards are needed to see that the update changes only the one its condition names.
    for (int code : {1, 2}) {
        r = {};
        r.RecSeqCd = code;
        r.ItemNm = QString("品%1").arg(code);
        ASSERT_TRUE(basMDBKinkoban::FncBuppinInsert());
    }
    // The update writes the whole record, so it is built from blank; anything left over from the
    // insert would be stored as well.
    r = {};
    r.RecSeqCd = 2;
    r.ItemNm = "新";
    r.Price = 12;
    r.PriceTani = 2;
    ASSERT_TRUE(basMDBKinkoban::FncBuppinUpdate("RecSeqCd=2"));
    EXPECT_EQ(rows("Buppin.mdb",
                   "SELECT RecSeqCd, ItemNm, Price, PriceTani FROM 物品メイン ORDER BY RecSeqCd"),
              QStringList({"1|品1|0|0", "2|新|12|2"}));
    // Here the empty condition is accepted and removes all rows.
    ASSERT_TRUE(basMDBKinkoban::FncBuppinDelete(""));
    EXPECT_EQ(db->GetRcCount("物品メイン", ""), 0);
}

TEST_F(GoodsTable, OlderLayoutWithoutAColumnReadsItsDefault)
{
    // This table has only two of the record's columns, like a file written with an older layout.
    ASSERT_TRUE(db->DbExecute("CREATE TABLE 旧物品 (RecSeqCd LONG, ItemNm TEXT(40))"));
    ASSERT_TRUE(db->DbExecute("INSERT INTO 旧物品 VALUES (3, 'x')"));
    // HPaddress has no column in that table, so the old text must give way to the default and not
    // stay.
    seiri().BuppinRec.HPaddress = "stale";
    const int16_t h = db->RcOpen("SELECT *", "FROM 旧物品", "");
    ASSERT_GT(h, 0);
    basMDBKinkoban::SubBuppinRead(*db, h);
    db->RcClose(h);
    EXPECT_EQ(seiri().BuppinRec.RecSeqCd, 3);
    EXPECT_EQ(seiri().BuppinRec.HPaddress, "");
}

TEST_F(GoodsTable, ModulesAnswerFalseWhenTheKindIsNotOpen)
{
    // The modules look up the connection when they are called, so after closing they answer false
    // instead of failing. The fixture's db pointer is not used from here on.
    basMDBIoOrb::FncDBClose(507);
    EXPECT_FALSE(basMDBKinkoban::FncBuppinInsert());
    EXPECT_FALSE(basMDBKinkoban::FncBuppinDelete("RecSeqCd=1"));
}

}  // namespace
