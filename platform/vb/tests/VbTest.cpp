/*
 * Checks the conversion, rounding, date and format functions against fixed results, most of them
 * chosen at an edge: a half, the end of a type's range, the turn of a month or an era. Larger
 * groups of inputs stand in tables that a loop runs through, printing the input on failure so that
 * the broken row can be found. The functions keep no state, so the tests do not depend on their
 * order. Expected texts with Japanese characters are decoded from UTF-8 before they are compared.
 */
#include <gtest/gtest.h>

#include "platform/vb/Vb.h"

using namespace platform::vb;

TEST(Vb, ValReadsLeadingBlanksThenTheLongestNumber)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // The rows cover where reading stops: at a letter, at an exponent mark without digits, at a
    // second point. "&HFFFF" is -1 because four hex digits make a signed 16-bit number, and
    // full-width digits do not count as digits.
    const Case cases[] = {{"  12abc", 12}, {"abc", 0}, {"", 0},       {"-3.5kg", -3.5},
                          {"1e3", 1000},   {"1e", 1},  {"&HFF", 255}, {"&HFFFF", -1},
                          {".5", 0.5},     {"+7", 7},  {"１２", 0},   {"12.3.4", 12.3}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Vb, TrimRemovesAsciiBlanksOnly)
{
    // The plain spaces at both ends go, and the ideographic spaces behind them stop the trimming
    // although they look blank.
    EXPECT_EQ(Trim(QString::fromUtf8(" 　a　 ")), QString::fromUtf8("　a　"));
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(RTrim(QStringLiteral("  a ")), QStringLiteral("  a"));
}

TEST(Vb, StrAndShortestForms)
{
    EXPECT_EQ(Str(5), QStringLiteral(" 5"));
    EXPECT_EQ(Str(-5), QStringLiteral("-5"));
    EXPECT_EQ(Str(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(Str(1e20), QStringLiteral(" 1E+20"));
    EXPECT_EQ(SingleToString(60.2f), QStringLiteral("60.2"));
    // Seven significant digits do not count the zero before the point, so seven threes remain.
    // Unlike Str(), this function keeps that zero.
    EXPECT_EQ(SingleToString(1.0f / 3.0f), QStringLiteral("0.3333333"));
    EXPECT_EQ(DoubleToString(0.1 + 0.2), QStringLiteral("0.3"));
}

TEST(Vb, ConversionsRoundHalfToEvenAndOverflow)
{
    struct Case
    {
        double in;
        int out;
    };
    // Halves on both sides of zero go to the even neighbour: 1.5 and 2.5 both give 2, and -1.5
    // gives -2. 2.6 is no half and simply goes to the nearest.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.6, 3}};
    for (const Case& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
    // Starts as true so that the first overflow has to change it.
    bool ok = true;
    // The half lies between 32767 and 32768 and goes to the even one, which no longer fits in 16
    // bits.
    EXPECT_EQ(CInt(32767.5, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CInt(-32768.4, &ok), -32768);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CLng(2147483647.4, &ok), 2147483647);
    EXPECT_TRUE(ok);
    // Only the flag is of interest here: the half goes to the even 2147483648, one past the
    // largest value.
    CLng(2147483647.5, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CByte(255.5, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(Round(2.25, 1), 2.2);
    // Scaled to 23.5, the half goes up to the even 24, whereas 22.5 in the line above goes down to
    // 22.
    EXPECT_DOUBLE_EQ(Round(2.35, 1), 2.4);
    EXPECT_DOUBLE_EQ(roundHalfUp(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(roundHalfUp(-1.25, 1), -1.3);
    // The double nearest 1.005 lies slightly below it, so this passes only because the rounding
    // treats near halves as halves.
    EXPECT_DOUBLE_EQ(roundHalfUp(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(Int(-0.5), -1);
    EXPECT_DOUBLE_EQ(Fix(-0.5), 0);
}

TEST(Vb, DateSerialRollsOver)
{
    EXPECT_EQ(DateSerial(2005, 13, 1), QDate(2006, 1, 1));
    EXPECT_EQ(DateSerial(2005, 3, 0), QDate(2005, 2, 28));
    // Thirty days after 1 February 2005, a month of 28 days, is 3 March.
    EXPECT_EQ(DateSerial(2005, 2, 31), QDate(2005, 3, 3));
    EXPECT_EQ(DateSerial(2005, 0, 1), QDate(2004, 12, 1));
    EXPECT_EQ(DateSerial(2005, -1, 1), QDate(2004, 11, 1));
    // Day 0 is 31 December, so day -1 is the 30th.
    EXPECT_EQ(DateSerial(2004, 1, -1), QDate(2003, 12, 30));
    EXPECT_FALSE(DateSerial(10000, 1, 1).isValid());
}

TEST(Vb, SerialsCountFrom18991230)
{
    EXPECT_EQ(serialFromDate(QDate(1899, 12, 30)), 0);
    // Day 0 is 30 December 1899, which puts New Year's Day two days later.
    EXPECT_EQ(serialFromDate(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(serialFromDate(QDate(2005, 4, 1)), 38443);
    EXPECT_EQ(dateFromSerial(38443), QDate(2005, 4, 1));
}

TEST(Vb, DateAddDiffAndWeekday)
{
    // The 31st does not exist in February, so the result stops at the month's last day and does
    // not run into March.
    EXPECT_EQ(DateAdd(QStringLiteral("m"), 1, QDate(2005, 1, 31)), QDate(2005, 2, 28));
    EXPECT_EQ(DateAdd(QStringLiteral("yyyy"), 1, QDate(2004, 2, 29)), QDate(2005, 2, 28));
    EXPECT_EQ(DateAdd(QStringLiteral("d"), -1, QDate(2005, 3, 1)), QDate(2005, 2, 28));
    // One day apart, yet a month boundary lies between the two dates, and that is what is counted.
    EXPECT_EQ(DateDiff(QStringLiteral("m"), QDate(2005, 1, 31), QDate(2005, 2, 1)), 1);
    EXPECT_EQ(DateDiff(QStringLiteral("yyyy"), QDate(2005, 12, 31), QDate(2006, 1, 1)), 1);
    EXPECT_EQ(DateDiff(QStringLiteral("d"), QDate(2005, 3, 1), QDate(2005, 2, 28)), -1);
    // 2005-04-02 is a Saturday, 04-03 a Sunday.
    EXPECT_EQ(DateDiff(QStringLiteral("ww"), QDate(2005, 4, 2), QDate(2005, 4, 3)), 1);
    EXPECT_EQ(Weekday(QDate(2005, 4, 3)), 1);
    EXPECT_EQ(Weekday(QDate(2005, 4, 2)), 7);
    // With Monday as the first day of the week, a Monday is day 1.
    EXPECT_EQ(Weekday(QDate(2005, 4, 4), 2), 1);
    EXPECT_EQ(toYmd(QDate(2005, 4, 1)), 20050401);
    EXPECT_EQ(fromYmd(20050401), QDate(2005, 4, 1));
    EXPECT_FALSE(fromYmd(0).isValid());
}

TEST(Vb, FormatNumbers)
{
    struct Case
    {
        double value;
        const char* pattern;
        const char* text;
    };
    // The rows with # show optional digits: 0 under "#,###" leaves nothing, and 5 under "#.##"
    // keeps its point. -0.4 under "0" rounds to zero and so loses its sign.
    const Case cases[] = {{1234567, "#,##0", "1,234,567"},
                          {-1234567, "#,##0", "-1,234,567"},
                          {0, "#,##0", "0"},
                          {0, "#,###", ""},
                          {2.5, "0", "3"},
                          {-2.5, "0", "-3"},
                          {1.25, "0.0", "1.3"},
                          {5, "0.00", "5.00"},
                          {5, "#.##", "5."},
                          {7, "00", "07"},
                          {12.345, "#,##0.00", "12.35"},
                          {0.256, "0%", "26%"},
                          {-5, "#,##0;△#,##0", "△5"},
                          {1234, "###,###,##0円", "1,234円"},
                          {-0.4, "0", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
}

TEST(Vb, FormatDatesWithJapaneseWeekdaysAndEras)
{
    const QDate d(2005, 4, 1);
    struct Case
    {
        const char* pattern;
        const char* text;
    };
    // Runs of different letters need no separator: "gee" is one g for the short era name and two e
    // for the year, 2005 - 1989 + 1 = 17.
    const Case cases[] = {{"yyyy年mm月dd日", "2005年04月01日"},
                          {"yyyy年m月d日", "2005年4月1日"},
                          {"aaa", "金"},
                          {"aaaa", "金曜日"},
                          {"yyyy/mm/dd", "2005/04/01"},
                          {"m/d", "4/1"},
                          {"ggge年", "平成17年"},
                          {"gee", "H17"}};
    for (const Case& c : cases)
        EXPECT_EQ(Format(d, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text)) << c.pattern;
    // The first day of an era and the day before it, so a start date shifted by one day would
    // show.
    EXPECT_EQ(Format(QDate(2019, 5, 1), QString::fromUtf8("ggge年")), QString::fromUtf8("令和1年"));
    EXPECT_EQ(Format(QDate(2019, 4, 30), QString::fromUtf8("ggge年")),
              QString::fromUtf8("平成31年"));
}
