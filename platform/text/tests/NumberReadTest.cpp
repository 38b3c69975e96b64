#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/NumberRead.h"

using namespace platform::text;

namespace {

const double kNot = std::numeric_limits<double>::quiet_NaN();  // refused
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
    const Case cases[] = {
        {"3000", 3000, 3000},
        {"３０００", 3000, 3000},
        {"٣٠٠٠", 3000, 3000},
        {"3,000", 3000, 3},  // a decimal box's comma is its point
        {"３，０００", 3000, 3},
        {"３、０００", 3000, 3},
        {"1,234,567", 1234567, kNot},
        {"30,00", kNot, 30},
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

TEST(NumberRead, WhatABoxKeepsOfTheInput)
{
    const struct
    {
        const char* typed;
        const char* whole;
        const char* decimal;
    } cases[] = {
        {"３０００", "3000", "3000"}, {"3,000", "3000", "3.000"},
        {"２、０", "20", "2.0"},      {"３　０００", "3 000", "3 000"},
        {"－１．５", "-1.5", "-1.5"}, {"٣٠٠٠", "3000", "3000"},
        {"1e3", "1e3", "1e3"},        {"￥５", "￥5", "￥5"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(toNumberInput(typed, NumberKind::Whole), QString::fromUtf8(c.whole)) << c.typed;
        EXPECT_EQ(toNumberInput(typed, NumberKind::Decimal), QString::fromUtf8(c.decimal))
            << c.typed;
    }
}

TEST(NumberRead, ABoxTellsWhatCanStillBecomeANumber)
{
    const struct
    {
        const char* text;
        bool whole;
        bool decimal;
    } cases[] = {
        {"", true, true},     {"-", true, true},    {"12", true, true},     {"1.", false, true},
        {".", false, true},   {"1.5", false, true}, {"1.5.", false, false}, {"1 2", false, false},
        {"1e", false, false}, {"5-", false, false}, {"1\n2", false, false}, {"￥5", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNumberOnTheWay(QString::fromUtf8(c.text), NumberKind::Whole), c.whole)
            << c.text;
        EXPECT_EQ(isNumberOnTheWay(QString::fromUtf8(c.text), NumberKind::Decimal), c.decimal)
            << c.text;
    }
}
