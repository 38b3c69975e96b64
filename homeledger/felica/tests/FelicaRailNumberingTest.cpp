// The railway card's account against the card: whatever the card's numbering and however many
// entries came since the last read, posting every listed entry brings the account to the
// card's balance.
#include <gtest/gtest.h>

#include <random>

#include "homeledger/felica/FelicaTenki.h"
#include "homeledger/felica/basFelicaRead.h"
#include "homeledger/felica/tests/FelicaFixture.h"
#include "homeledger/felica/tests/RailCardModel.h"

namespace homeledger {
namespace {

using felicatest::FelicaTest;
using felicatest::RailCard;

class RailAccount : public FelicaTest
{
protected:
    void SetUp() override
    {
        FelicaTest::SetUp();
        makeFelica();
        addAccount(1, QStringLiteral("スイカ"), 1, QString(),
                   basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport));
        tenki.SubSetKouzaTbl();
    }
    void forget()
    {
        exec(kakei().DbKakeiData.get(), QStringLiteral("DELETE FROM 出納帳"));
        exec(kakei().DbKakeiData.get(), QStringLiteral("DELETE FROM フェリカ残高"));
    }
    // The blocks as the reader hands them on, decoded, listed and every listed entry posted.
    bool readAndPost(const std::vector<platform::felica::Block>& blocks)
    {
        FelicaState& st = kakei().Felica;
        st.FelicaRecTbl = basFelicaRead::FncFelicaDecode(basFelicaRead::kRailway, blocks);
        st.FelicaRecCount = int32_t(st.FelicaRecTbl.size());
        tenki.ReadCardKind = 1;
        if (!tenki.FncKeepRecordsFor(0)) return false;
        return tenki.FncFelicaTenki(0, tenki.FncFillRows(0, nullptr));
    }
    int account()
    {
        return count(kakei().DbKakeiData.get(),
                     "SELECT SUM(CASE HmkType WHEN 2 THEN Price ELSE -Price END) FROM 出納帳 "
                     "WHERE KouzaCd=1");
    }
    int rowsNumbered(int tenkiCd)
    {
        return count(kakei().DbKakeiData.get(),
                     QStringLiteral("SELECT COUNT(*) FROM 出納帳 WHERE TenkiCd=%1").arg(tenkiCd));
    }

    FelicaTenki tenki;
};

// A card of a few entries, read, then some more entries and a second read.
struct Numbering
{
    const char* name;
    uint16_t first;  // the number of the card's first entry
    int before;      // entries on the card at the first read
    int since;       // entries added before the second read
    int repeatAt;    // a block the second read returns twice (-1 none)
};

TEST_F(RailAccount, TheAccountEqualsTheCardForEveryNumberingAndGap)
{
    const Numbering cases[] = {
        {"from 1, two new entries", 1, 4, 2, -1},
        {"from 0", 0, 3, 2, -1},
        {"from 0, first read only", 0, 3, 0, -1},
        {"exactly 20 new entries", 1, 5, 20, -1},
        {"19 new entries, one block read twice", 1, 5, 19, 7},
        {"19 new entries, the newest read twice", 1, 5, 19, 0},
        {"more than 20 new entries", 1, 5, 33, -1},
        {"across the wrap", 65533, 2, 4, -1},
        {"across the wrap, 20 new", 65530, 4, 20, -1},
        {"above 32767", 32766, 3, 3, -1},
        {"above 32767, 20 new", 32760, 6, 20, -1},
        {"a full card at the first read", 100, 25, 1, -1},
        {"a full card, one block read twice", 100, 25, 19, 18},
    };
    for (const Numbering& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        RailCard card(c.first);
        card.charge(9000);
        for (int i = 1; i < c.before; ++i) i % 3 == 2 ? card.goods(120) : card.fare(150 + 10 * i);
        ASSERT_TRUE(readAndPost(card.read()));
        EXPECT_EQ(account(), card.balance()) << "after the first read";
        ASSERT_TRUE(readAndPost(card.read())) << "the same card again";
        EXPECT_EQ(account(), card.balance()) << "a second read of the same card books nothing";
        for (int i = 0; i < c.since; ++i) i % 5 == 4 ? card.charge(1000) : card.fare(130 + i);
        ASSERT_TRUE(readAndPost(card.read(c.repeatAt)));
        EXPECT_EQ(account(), card.balance()) << "after the second read";
    }
}

// The faults the account used to show.
TEST_F(RailAccount, TheCasesThatDriftedBefore)
{
    // A history numbered from 0: the first charge was booked twice (account 4650, card 2450).
    RailCard fromZero(0);
    fromZero.charge(2200);
    fromZero.fare(150);
    fromZero.charge(400);
    ASSERT_TRUE(readAndPost(fromZero.read()));
    EXPECT_EQ(fromZero.balance(), 2450);
    EXPECT_EQ(account(), 2450);
    EXPECT_EQ(rowsNumbered(0), 1) << "the entry numbered 0 is posted once, with no adjustment";

    // Exactly 20 new entries, the oldest a 1,000-yen top-up: booked as a 0-yen fare before
    // ("account -700, card 300"). Now the adjustment between the kept balance and the block's.
    forget();
    RailCard twenty(1);
    twenty.charge(1000);
    for (int i = 0; i < 4; ++i) twenty.fare(250);
    ASSERT_TRUE(readAndPost(twenty.read()));
    twenty.charge(1000);
    for (int i = 0; i < 19; ++i) twenty.fare(i < 7 ? 100 : 0);
    EXPECT_EQ(twenty.balance(), 300);
    ASSERT_TRUE(readAndPost(twenty.read()));
    EXPECT_EQ(account(), 300);
    EXPECT_EQ(count(kakei().DbKakeiData.get(),
                    QStringLiteral("SELECT Price FROM 出納帳 WHERE TenkiCd=6 AND HmkSeqCd=%1")
                        .arg(basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kAdjust))),
              -1000)
        << "the top-up the read could not tell is the adjustment from 0 to 1000";

    // Entries numbered above 32767 were listed "<対象外>" and never posted; they are posted now
    // and kept in the 16-bit column as its two's complement.
    forget();
    RailCard high(40000);
    high.charge(2000);
    high.fare(210);
    ASSERT_TRUE(readAndPost(high.read()));
    EXPECT_EQ(account(), 1790);
    EXPECT_EQ(rowsNumbered(40001 - 65536), 1);
    kakei().Felica.FelicaRecTbl = basFelicaRead::FncFelicaDecode(1, high.read());
    kakei().Felica.FelicaRecCount = 2;
    const std::vector<FelicaGridRow> listed = tenki.FncFillRows(0, nullptr);
    ASSERT_EQ(listed.size(), 2u);
    for (const FelicaGridRow& g : listed) EXPECT_EQ(g.Mark, QStringLiteral("済"));
}

// Random cards: random numbering, random entries and reads after random numbers of entries
// (a block read twice now and then). After every read the account equals the card.
TEST_F(RailAccount, RandomCardsEndEqualToTheAccountAfterEveryRead)
{
    std::mt19937 random(20051231u);
    const uint16_t starts[] = {0, 1, 32767, 65535};
    int reads = 0;
    for (int n = 0; n < 2000; ++n) {
        forget();
        const uint16_t first = n % 2 == 0 ? starts[(n / 2) % 4] : uint16_t(random());
        RailCard card(first);
        card.charge(int(1 + random() % 5) * 1000);
        const int readCount = 2 + int(random() % 2);
        for (int r = 0; r < readCount; ++r) {
            const uint32_t pick = random() % 8;
            const int since = pick == 0   ? 20
                              : pick == 1 ? 19
                              : pick == 2 ? 21 + int(random() % 10)
                                          : int(random() % 12);
            for (int i = 0; i < since; ++i) card.randomEntry(random);
            const int repeatAt = random() % 6 == 0 ? int(random() % 19) : -1;
            ASSERT_TRUE(readAndPost(card.read(repeatAt)));
            ++reads;
            ASSERT_EQ(account(), card.balance())
                << "card " << n << " numbered from " << first << ", read " << r << " after "
                << since << " new entries" << (repeatAt >= 0 ? ", one block read twice" : "");
        }
    }
    EXPECT_GT(reads, 4000);
}

}  // namespace
}  // namespace homeledger
