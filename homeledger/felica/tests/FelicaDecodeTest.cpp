// The decoder of history blocks, as a table of blocks and the records they give.
#include <gtest/gtest.h>

#include "homeledger/felica/basFelicaRead.h"
#include "homeledger/felica/tests/FelicaBlocks.h"

namespace homeledger {
namespace {

using felicatest::Block;
using felicatest::emoney;
using felicatest::rail;

// Bytes not named in the list stay zero, so a case spells out only what it is about. Positions
// index the 16-byte block unchecked and must lie in 0 to 15.
Block bytes(std::initializer_list<std::pair<int, uint8_t>> set)
{
    Block b{};
    for (const auto& [at, v] : set) b[size_t(at)] = v;
    return b;
}

// The expected record is filled by position: number, date, kind, amount, balance. Reordering the
// fields of FelicaRec would shift the figures of the whole table.
struct EmoneyCase
{
    const char* name;
    Block block;
    FelicaRec expected;
};

class EmoneyDecode : public testing::TestWithParam<EmoneyCase>
{
};

TEST_P(EmoneyDecode, GivesTheRecord)
{
    // One block is enough here, because an e-money block carries its own amount; a railway amount
    // needs the next older block.
    const auto recs = basFelicaRead::FncFelicaDecode(3, {GetParam().block});
    ASSERT_EQ(recs.size(), 1u);
    const FelicaRec& r = recs[0];
    const FelicaRec& e = GetParam().expected;
    EXPECT_EQ(r.Kind, e.Kind);
    EXPECT_EQ(r.Amount, e.Amount);
    EXPECT_EQ(r.Balance, e.Balance);
    EXPECT_EQ(r.Date, e.Date);
    EXPECT_EQ(r.HistoryNo, e.HistoryNo);
}

// In UseOf500 bytes 10-11 are 0x01F4 = 500, bytes 14-15 are 0x2710 = 10000, and the date word 2 is
// halved to one day after 2000-01-01. Charge counts 366 days, which is exactly the leap year 2000
// and so gives 20010101. A type byte outside the known four comes back unchanged as the kind.
INSTANTIATE_TEST_SUITE_P(
    Felica, EmoneyDecode,
    testing::Values(
        EmoneyCase{"UseOf500",
                   bytes({{0, 0x20}, {5, 0x02}, {10, 0x01}, {11, 0xF4}, {14, 0x27}, {15, 0x10}}),
                   {0, 20000102, 2, 500, 10000}},
        // Byte 1 is the high byte of the sequence number, not part of the type.
        EmoneyCase{"TypeIsByteZeroAlone",
                   bytes({{0, 0x20}, {1, 0x01}, {3, 0x05}, {11, 0x64}, {15, 0x64}}),
                   {0x010005, 20000101, 2, 100, 100}},
        EmoneyCase{"Charge", emoney(0x02, 7, 366, 3000, 5000), {7, 20010101, 1, 3000, 5000}},
        EmoneyCase{"GiftPoints", emoney(0x04, 8, 0, 10, 5010), {8, 20000101, 3, 10, 5010}},
        EmoneyCase{"Type08", emoney(0x08, 9, 0, 0, 5010), {9, 20000101, 4, 0, 5010}},
        EmoneyCase{"UnknownType", emoney(0x31, 9, 0, 0, 5010), {9, 20000101, 0x31, 0, 5010}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RailDateCase
{
    const char* name;
    int word;
    int32_t date;
};

class RailDate : public testing::TestWithParam<RailDateCase>
{
};

// The word holds seven bits of year since 2000, four of month and five of day: 0x0E6F splits into
// 7, 3 and 15. 0x106F is the first year to need a fourth year bit, so a three-bit field would read
// it as 2000. In the zero word month 0 steps back to December 1999 and day 0 one day further, to
// 19991130.
TEST_P(RailDate, YearIsTheSevenBitField)
{
    Block b{};
    b[4] = uint8_t(GetParam().word >> 8);
    b[5] = uint8_t(GetParam().word & 0xFF);
    EXPECT_EQ(basFelicaRead::FncFelicaDecode(1, {b})[0].Date, GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(Felica, RailDate,
                         testing::Values(RailDateCase{"Year2007", 0x0E6F, 20070315},
                                         RailDateCase{"Year2008", 0x106F, 20080315},
                                         RailDateCase{"Year2026", 0x3591, 20261217},
                                         RailDateCase{"ZeroRollsOver", 0x0000, 19991130}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RailKindCase
{
    const char* name;
    int b23, b89, balance, older;
    int kind, amount;
};

class RailKind : public testing::TestWithParam<RailKindCase>
{
};

TEST_P(RailKind, ComesFromTheBalanceOfTheOlderEntry)
{
    const RailKindCase& c = GetParam();
    // Blocks go in newest first, so the second one supplies the older balance. The two sequence
    // numbers must differ, since a repeated number is dropped as a copy.
    const auto recs = basFelicaRead::FncFelicaDecode(
        1, {rail(2005, 3, 1, c.balance, 11, c.b23, c.b89), rail(2005, 2, 28, c.older, 10)});
    EXPECT_EQ(recs[0].Kind, c.kind);
    EXPECT_EQ(recs[0].Amount, c.amount);
    // The older block has the bytes of a fare, yet its kind stays unexplained because no balance
    // precedes it.
    EXPECT_EQ(recs[1].Kind, basFelicaRead::kUnexplained)
        << "nothing older tells what the oldest block moved";
    EXPECT_EQ(recs[1].Amount, 0);
}

// An all-zero block is a slot the card has not written, so its balance of 0 is no real earlier
// balance. Taken as one, it would make the entry above it a fare of 0 - 1840 = -1840.
TEST(Felica, AnUnwrittenOldestBlockStaysAUseOfZero)
{
    const auto recs = basFelicaRead::FncFelicaDecode(1, {rail(2005, 3, 1, 1840, 7), Block{}});
    EXPECT_EQ(recs[0].Kind, basFelicaRead::kUnexplained) << "the card's first entry, a fare";
    EXPECT_EQ(recs[1].Kind, 2);
    EXPECT_EQ(recs[1].Amount, 0);
    EXPECT_EQ(recs[1].Balance, 0);
}

// Zero bytes alone do not make a charge; the balance must also rise, as from 2000 to 3000. With
// 2000 on both sides the entry falls back to a use of 0. Fare and Goods both take older minus
// newer, 160 and 120, and differ only in bytes 2-3.
INSTANTIATE_TEST_SUITE_P(Felica, RailKind,
                         testing::Values(RailKindCase{"ChargeOf1000", 0, 0, 3000, 2000, 1, 1000},
                                         RailKindCase{"SameBalanceIsAUseOfZero", 0, 0, 2000, 2000,
                                                      2, 0},
                                         RailKindCase{"Fare", 0x0102, 0x0304, 1840, 2000, 2, 160},
                                         RailKindCase{"Goods", 0, 0x0304, 1880, 2000, 5, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Felica, RailwayHistoryNumberIsTheCardsSequenceNumber)
{
    // The same entry keeps its number when a newer one pushes it down a block.
    const auto first = basFelicaRead::FncFelicaDecode(1, {rail(2005, 3, 1, 1840, 0x0123)});
    // The entry is now at index 1 instead of 0. Its number must not follow the position, because
    // posting recognises entries already in the ledger by it.
    const auto later = basFelicaRead::FncFelicaDecode(
        1, {rail(2005, 3, 2, 1680, 0x0124), rail(2005, 3, 1, 1840, 0x0123)});
    EXPECT_EQ(first[0].HistoryNo, 0x0123);
    EXPECT_EQ(later[1].HistoryNo, 0x0123);
    EXPECT_EQ(later[0].Balance, 1680);
}

// Each byte holds its own index above 0xA0, so a window shifted by even one byte would show in the
// text.
TEST(Felica, CardNumberIsBytesTwoToNine)
{
    Block b{};
    for (int i = 0; i < 16; ++i) b[size_t(i)] = uint8_t(0xA0 + i);
    EXPECT_EQ(basFelicaRead::FncCardNo(b), QStringLiteral("A2A3A4A5A6A7A8A9"));
}

}  // namespace
}  // namespace homeledger
