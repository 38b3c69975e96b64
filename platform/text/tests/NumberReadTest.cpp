/*
 * Checks how typed text becomes a number in a box of whole amounts and in a decimal box, from
 * tables that give each text its expected outcome per box. readNumber judges a finished text,
 * toNumberInput converts what goes into the box, and isNumberOnTheWay tells whether a text could
 * still grow into a number. The three answer differently on purpose: a lone "-" may stand while
 * typing and yet is refused as a reading. A comma groups digits in a whole amount but is the point
 * in a decimal box, so many rows differ between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/NumberRead.h"

using namespace platform::text;

namespace {

// NaN is unequal even to itself, so an expected refusal can be recognised only with std::isnan,
// not with ==.
const double kNot = std::numeric_limits<double>::quiet_NaN();  // refused
// Compared exactly with ==, so no row can use this value as a real expected amount.
constexpr double kEmpty = -1e300;                              // read as empty

struct Case
{
    const char* typed;
    double whole;    // read in a box of whole amounts
    double decimal;  // read in a decimal box
};

void expectRead(const QString& typed, NumberKind kind, double expected)
{
    const NumberReading r = readNumber(typed, kind);
    const char* box = kind == NumberKind::Whole ? "whole" : "decimal";
    if (std::isnan(expected)) {
        // For a refused or empty text only the status is checked; the value it leaves is not part
        // of what is tested.
        EXPECT_EQ(r.status, NumberReading::NotANumber) << typed.toStdString() << " in " << box;
    } else if (expected == kEmpty) {
        EXPECT_EQ(r.status, NumberReading::Empty) << typed.toStdString() << " in " << box;
    } else {
        EXPECT_EQ(r.status, NumberReading::Number) << typed.toStdString() << " in " << box;
        EXPECT_DOUBLE_EQ(r.value, expected) << typed.toStdString() << " in " << box;
    }
}

}  // namespace

TEST(NumberRead, EveryWayOfWritingANumberReadsRightOrIsRefused)
{
    // In a whole amount separators must form full groups: "12,345,678" reads, but "2000,000" is
    // refused for its four leading digits and "30,00" for its short last group. A decimal box
    // takes one separator as the point, so "2000,000" is 2000 there, while the two in "1,234,567"
    // are refused. Spaces are dropped at the ends but refused between digits.
    const Case cases[] = {
        {"3000", 3000, 3000},
        {"３０００", 3000, 3000},
        {"٣٠٠٠", 3000, 3000},
        {"3,000", 3000, 3},  // a decimal box's comma is its point
        {"３，０００", 3000, 3},
        {"３、０００", 3000, 3},
        {"1,234,567", 1234567, kNot},
        {"12,345,678", 12345678, kNot},
        {"－１２，３４５", -12345, -12.345},
        {"30,00", kNot, 30},
        {"20,00", kNot, 20},
        {",200", kNot, 0.2},
        {"2,,000", kNot, kNot},
        {"2,000,", kNot, kNot},
        {"2000,000", kNot, 2000},
        {"2,000,00", kNot, kNot},
        {"2,", kNot, 2},
        {",300", kNot, 0.3},
        {"3,0000", kNot, 3},
        {"3 000", kNot, kNot},
        {"３　０００", kNot, kNot},
        {"3.000", kNot, 3},
        {"３．０００", kNot, 3},
        {"2,0", kNot, 2},
        {"２、０", kNot, 2},
        {"2.5", kNot, 2.5},
        {".5", kNot, 0.5},
        {"5.", kNot, 5},
        {".", kNot, kNot},
        {"1.2.3", kNot, kNot},
        {"1,5.2", kNot, kNot},
        {"1e3", kNot, kNot},
        {"1E3", kNot, kNot},
        {"1.5\n2.0", kNot, kNot},
        {"1.5\r\n", kNot, kNot},
        {"￥3,000", kNot, kNot},
        {"3000円", kNot, kNot},
        {"abc", kNot, kNot},
        {"0x10", kNot, kNot},
        {"-500", -500, -500},
        {"－５００", -500, -500},
        {"−500", -500, -500},
        {"ー５００", -500, -500},
        {"+12", 12, 12},
        {"＋１２", 12, 12},
        {"5-", kNot, kNot},
        {"--5", kNot, kNot},
        {"-", kNot, kNot},
        {" 42 ", 42, 42},
        {"　４２　", 42, 42},
        {"", kEmpty, kEmpty},
        {"   ", kEmpty, kEmpty},
        {"　", kEmpty, kEmpty},
        {"0", 0, 0},
        {"007", 7, 7},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        expectRead(typed, NumberKind::Whole, c.whole);
        expectRead(typed, NumberKind::Decimal, c.decimal);
    }
}

// Separators that stand in groups of three are dropped from a whole amount; any others are kept
// for the box to tell. Typed key by key, the box has dropped the separators before the last.
TEST(NumberRead, WhatABoxKeepsOfTheInput)
{
    // "12345,678" shows why the way of input matters. Put in at once, the five digits before the
    // comma break the grouping and the comma stays; keyed, they may be what is left of "12,345",
    // so the last three digits complete a group and the comma goes. In "2,000,00" keyed input
    // drops the first comma, whose group was complete, and keeps the second.
    const struct
    {
        const char* typed;
        const char* whole;    // put in at once
        const char* keyed;    // the whole amount's, typed key by key
        const char* decimal;  // a decimal box's, either way
    } cases[] = {
        {"３０００", "3000", "3000", "3000"},
        {"3,000", "3000", "3000", "3.000"},
        {"12,345,678", "12345678", "12345678", "12.345.678"},
        {"12345,678", "12345,678", "12345678", "12345.678"},
        {"２、０", "2,0", "2,0", "2.0"},
        {"2,0", "2,0", "2,0", "2.0"},
        {"20,00", "20,00", "20,00", "20.00"},
        {",200", ",200", ",200", ".200"},
        {"2,,000", "2,,000", "2,,000", "2..000"},
        {"2,000,00", "2,000,00", "2000,00", "2.000.00"},
        {"2,", "2,", "2,", "2."},
        {"３　０００", "3 000", "3 000", "3 000"},
        {"－１．５", "-1.5", "-1.5", "-1.5"},
        {"٣٠٠٠", "3000", "3000", "3000"},
        {"1e3", "1e3", "1e3", "1e3"},
        {"￥５", "￥5", "￥5", "￥5"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        // Left without its third argument, the call must act as AtOnce: the "12345,678" row would
        // fail if the default were Keyed.
        EXPECT_EQ(toNumberInput(typed, NumberKind::Whole), QString::fromUtf8(c.whole)) << c.typed;
        EXPECT_EQ(toNumberInput(typed, NumberKind::Whole, InputCame::Keyed),
                  QString::fromUtf8(c.keyed))
            << c.typed;
        // A decimal box turns each comma into a point and drops none, so both ways give the same
        // text; "2,,000" becomes "2..000", still wrong and visible to the user.
        for (const InputCame came : {InputCame::AtOnce, InputCame::Keyed})
            EXPECT_EQ(toNumberInput(typed, NumberKind::Decimal, came), QString::fromUtf8(c.decimal))
                << c.typed;
    }
}

// The place of the cursor moves back over the separators dropped before it.
TEST(NumberRead, TheCursorKeepsItsPlaceInTheConvertedText)
{
    // Of the two commas dropped only the one before the cursor counts, so 5 becomes 4, still just
    // after the digit 4.
    int pos = 5;  // after "1,234"
    EXPECT_EQ(
        toNumberInput(QStringLiteral("1,234,567"), NumberKind::Whole, InputCame::AtOnce, &pos),
        QStringLiteral("1234567"));
    EXPECT_EQ(pos, 4);
    // The position is both read and written by the call, so it is set anew; here the comma is kept
    // and the cursor must not move.
    pos = 3;
    EXPECT_EQ(toNumberInput(QStringLiteral("2,0"), NumberKind::Whole, InputCame::Keyed, &pos),
              QStringLiteral("2,0"));
    EXPECT_EQ(pos, 3);
}

TEST(NumberRead, ABoxTellsWhatCanStillBecomeANumber)
{
    // Looser than readNumber where more keys can mend the text: "20,00" passes for a whole amount
    // because one more digit completes the group, and "12345,6" because keyed separators before
    // the last are already gone. "2,0000" has too many digits after the comma and "2,0,0" closes a
    // group too short, so no further key helps. The decimal box refuses "2,", since its commas
    // have become points by then.
    const struct
    {
        const char* text;
        bool whole;
        bool decimal;
    } cases[] = {
        {"", true, true},         {"-", true, true},        {"12", true, true},
        {"1.", false, true},      {".", false, true},       {"1.5", false, true},
        {"1.5.", false, false},   {"1 2", false, false},    {"1e", false, false},
        {"5-", false, false},     {"1\n2", false, false},   {"￥5", false, false},
        {"2,", true, false},      {"2,0", true, false},     {"20,00", true, false},
        {"12345,6", true, false}, {"2,000,", true, false},  {",2", false, false},
        {"2,,0", false, false},   {"2,0000", false, false}, {"-,2", false, false},
        {"2,0,0", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNumberOnTheWay(QString::fromUtf8(c.text), NumberKind::Whole), c.whole)
            << c.text;
        EXPECT_EQ(isNumberOnTheWay(QString::fromUtf8(c.text), NumberKind::Decimal), c.decimal)
            << c.text;
    }
}
