// Eras of the card windows, the stored card date and the printed and listed date texts.
#include <gtest/gtest.h>

#include "common/cards/CardsState.h"
#include "common/cards/basCardDate.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"

namespace common::cards {
namespace {

// These tests fix how a date moves between Western years and Japanese eras: from the era typed on
// a card to the stored Western date, and from there back to the date boxes, the list and the
// printed text. Most rules are tables of named cases run through one parameterised test. A zero
// year, month or day means that part was left empty, and many cases are about such partial dates.
// The list texts also depend on the shared card type, so those tests reset the card state first.
TEST(Gengo, ComboListsTheWesternYearAndSixErasNewestFirst)
{
    EXPECT_EQ(basFixed::GengoNames(),
              QStringList({"西暦", "令和", "平成", "昭和", "大正", "明治"}));
    EXPECT_EQ(basFixed::FncGengoIndex(QStringLiteral(" 平成 ")), 2);
    EXPECT_EQ(basFixed::FncGengoIndex(QStringLiteral("慶応")), -1);
    // The last year that two digits can reach in the newest era: Reiwa 1 is 2019, so Reiwa 99 is
    // 2018 + 99 = 2117.
    EXPECT_EQ(basFixed::FncNewestWesternYear(), 2117);
}

// y, m and d are the Western date going in; era and eraYear are what should come out.
struct WarekiCase
{
    const char* name;
    int y, m, d;
    const char* era;
    int eraYear;
};

class ToEra : public ::testing::TestWithParam<WarekiCase>
{
};

TEST_P(ToEra, PicksTheEraByItsFirstDay)
{
    const WarekiCase& c = GetParam();
    QString era;
    int16_t year = int16_t(c.y);
    // year is both input and output: it goes in as the Western year and comes back as the year of
    // the era.
    basFixed::SubSeirekiToWareki(era, year, int16_t(c.m), int16_t(c.d));
    EXPECT_EQ(era, QString::fromUtf8(c.era));
    EXPECT_EQ(year, c.eraYear);
}

// The pairs on either side of a change show that the day decides and not the year: 7 January 1989
// is 1989 - 1925 = Showa 64, the next day Heisei 1. Meiji has no lower end, so 1850 gives 1850 -
// 1867 = -17. Month 0 of 1989 is taken as December 1988, hence Showa 63.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToEra,
    ::testing::Values(WarekiCase{"LastShowaDay", 1989, 1, 7, "昭和", 64},
                      WarekiCase{"FirstHeiseiDay", 1989, 1, 8, "平成", 1},
                      WarekiCase{"LastHeiseiDay", 2019, 4, 30, "平成", 31},
                      WarekiCase{"FirstReiwaDay", 2019, 5, 1, "令和", 1},
                      WarekiCase{"LastMeijiDay", 1912, 7, 29, "明治", 45},
                      WarekiCase{"FirstShowaDay", 1926, 12, 25, "昭和", 1},
                      WarekiCase{"BeforeMeijiStillMeiji", 1850, 1, 1, "明治", -17},
                      WarekiCase{"MonthZeroRollsBack", 1989, 0, 10, "昭和", 63}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeirekiCase
{
    const char* name;
    const char* era;
    int y, m, d;
    int outY, outM, outD;
};

class ToWestern : public ::testing::TestWithParam<SeirekiCase>
{
};

TEST_P(ToWestern, AddsTheOffsetAndNormalisesTheDate)
{
    const SeirekiCase& c = GetParam();
    int16_t y = int16_t(c.y), m = int16_t(c.m), d = int16_t(c.d);
    // The three numbers are converted in place.
    basFixed::SubWarekiToSeireki(QString::fromUtf8(c.era), y, m, d);
    EXPECT_EQ(y, c.outY);
    EXPECT_EQ(m, c.outM);
    EXPECT_EQ(d, c.outD);
}

// Heisei 15 is 15 + 1988 = 2003, which has no 29 February, so the date rolls on to 1 March; month
// 13 rolls into the next January. With month 0 nothing is converted, not even the year. A
// two-digit Western year gets 2000 added, and spaces around the era name are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToWestern,
    ::testing::Values(SeirekiCase{"HeiseiLeapDayOfNoLeapYear", "平成", 15, 2, 29, 2003, 3, 1},
                      SeirekiCase{"Reiwa", "令和", 1, 5, 1, 2019, 5, 1},
                      SeirekiCase{"MonthZeroChangesNothing", "平成", 15, 0, 3, 15, 0, 3},
                      SeirekiCase{"Month13", "西暦", 2003, 13, 1, 2004, 1, 1},
                      SeirekiCase{"TwoDigitWesternYear", "西暦", 15, 1, 1, 2015, 1, 1},
                      SeirekiCase{"Meiji", " 明治 ", 45, 7, 29, 1912, 7, 29}),
    [](const auto& info) { return std::string(info.param.name); });

// flag is 0 for a Western entry and 1 for an era. It does not say which era; that has to be worked
// out again from the date.
struct CardDateCase
{
    const char* name;
    const char* era;
    int y, m, d;
    int flag, outY, outM, outD;
};

class CardDate : public ::testing::TestWithParam<CardDateCase>
{
};

TEST_P(CardDate, IsStoredAsWesternDateWithItsEraFlag)
{
    const CardDateCase& c = GetParam();
    // The starting values match no expected result, so each output must really be written.
    uint8_t flag = 9;
    int16_t y = -1, m = -1, d = -1;
    basCard::SubGetCardDate(QString::fromUtf8(c.era), int16_t(c.y), int16_t(c.m), int16_t(c.d),
                            flag, y, m, d);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(y, c.outY);
    EXPECT_EQ(m, c.outM);
    EXPECT_EQ(d, c.outD);
}

// Unlike SubWarekiToSeireki, a year without a month is converted here: Heisei 15 is stored as 2003
// with month and day left at 0. An empty date keeps its zeros, and the era flag stays 1 even then.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardDate,
    ::testing::Values(CardDateCase{"HeiseiNormalised", "平成", 15, 2, 29, 1, 2003, 3, 1},
                      CardDateCase{"Western", " 西暦 ", 2004, 2, 29, 0, 2004, 2, 29},
                      CardDateCase{"EraYearAlone", "平成", 15, 0, 0, 1, 2003, 0, 0},
                      CardDateCase{"ReiwaYearAndMonth", "令和", 2, 4, 0, 1, 2020, 4, 0},
                      CardDateCase{"Empty", "西暦", 0, 0, 0, 0, 0, 0, 0},
                      CardDateCase{"EmptyInAnEra", "昭和", 0, 0, 0, 1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListDateText, ShowsTheWesternDateWithTheEraInitial)
{
    resetCards();
    EXPECT_EQ(basOrb::FncListDateText(2003, 5, 3), QStringLiteral("2003.05.03(平15)"));
    EXPECT_EQ(basOrb::FncListDateText(2019, 5, 1), QStringLiteral("2019.05.01(令1)"));
    // Without a year the era goes too, and only month and day are left.
    EXPECT_EQ(basOrb::FncListDateText(0, 4, 1), QStringLiteral("04.01"));
    EXPECT_EQ(basOrb::FncListDateText(0, 0, 0), QString());
    // Card type 211 switches the list to the long form, where month and day are padded with a
    // space instead of a zero.
    cardState().CardType = 211;
    EXPECT_EQ(basOrb::FncListDateText(2003, 5, 3), QStringLiteral("2003(平15)年 5月 3日"));
}

// An era year typed alone is stored as its Western year with month and day 0; the list and
// the printed text name the era the card's date boxes show for it, never the previous year's.
struct YearAloneCase
{
    const char* name;
    const char* typedEra;
    int typedYear;
    int western;
    const char* cardEra;  // what the card shows when it is read again
    int cardYear;
    const char* listed;
};

class YearAlone : public ::testing::TestWithParam<YearAloneCase>
{
};

// Follows one typed year through storing, reading back into the boxes, listing and printing. The
// ASSERTs stop a case whose stored date is wrong, since the later steps all build on it.
TEST_P(YearAlone, ListsAndPrintsTheEraTheCardShows)
{
    const YearAloneCase& c = GetParam();
    resetCards();
    uint8_t flag = 0;
    int16_t y = 0, m = -1, d = -1;
    basCard::SubGetCardDate(QString::fromUtf8(c.typedEra), int16_t(c.typedYear), 0, 0, flag, y, m,
                            d);
    ASSERT_EQ(y, c.western);
    ASSERT_EQ(m, 0);
    ASSERT_EQ(d, 0);

    basOrb::DateBoxes boxes;
    basOrb::SubSetDateBox(flag, y, m, d, boxes);
    const QString cardEra = basFixed::GengoNames().at(boxes.eraIndex);
    EXPECT_EQ(cardEra, QString::fromUtf8(c.cardEra));
    EXPECT_EQ(boxes.year, QString::number(c.cardYear));

    EXPECT_EQ(basOrb::FncListDateText(y, m, d), QString::fromUtf8(c.listed));
    EXPECT_EQ(basOrb2::FncDateText(flag, y, m, d),
              cardEra + QString::number(c.cardYear).rightJustified(2, u' ') + QStringLiteral("年"));
}

// A year alone takes the era in force when that year begins. Reiwa 1 is stored as 2019, which
// began in Heisei, so the card shows Heisei 31; 1989 began in Showa and stays Showa 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, YearAlone,
    ::testing::Values(YearAloneCase{"Heisei16", "平成", 16, 2004, "平成", 16, "2004.(平16)"},
                      YearAloneCase{"Reiwa1", "令和", 1, 2019, "平成", 31, "2019.(平31)"},
                      YearAloneCase{"Showa64", "昭和", 64, 1989, "昭和", 64, "1989.(昭64)"},
                      YearAloneCase{"Reiwa2", "令和", 2, 2020, "令和", 2, "2020.(令2)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Day 0 must not be rolled back here: that would turn May 2019 into 30 April, which is still
// Heisei 31. The empty day leaves the dot after the month.
TEST(ListDateText, AYearAndMonthKeepTheMonthsEra)
{
    resetCards();
    EXPECT_EQ(basOrb::FncListDateText(2019, 5, 0), QStringLiteral("2019.05.(令1)"));
    EXPECT_EQ(basOrb::FncListDateText(2004, 1, 0), QStringLiteral("2004.01.(平16)"));
}

// Flag 1 prints the era, flag 0 the Western year. Numbers are padded to two places, so 1990 is
// Heisei with a space before the 2, while 12 and 24 fill their places. Parts that are 0 are left
// out.
TEST(DateText, PrintsEraOrWesternYearWithRightAlignedNumbers)
{
    EXPECT_EQ(basOrb2::FncDateText(1, 1990, 4, 1), QStringLiteral("平成 2年 4月 1日"));
    EXPECT_EQ(basOrb2::FncDateText(0, 1990, 4, 1), QStringLiteral("1990年 4月 1日"));
    EXPECT_EQ(basOrb2::FncDateText(1, 2020, 12, 24), QStringLiteral("令和 2年12月24日"));
    EXPECT_EQ(basOrb2::FncDateText(0, 0, 4, 0), QStringLiteral(" 4月"));
    EXPECT_EQ(basOrb2::FncDateText(1, 0, 0, 0), QString());
}

TEST(Texts, CsvAndOneLineForms)
{
    const QString text = QStringLiteral("  a,\"b\"\r\nc\td  ");
    // Commas, quotes, tabs and line breaks are all removed, so the text cannot split a CSV field
    // or row.
    EXPECT_EQ(basOrb::FncCsvText(text), QStringLiteral("abcd"));
    // Each line break becomes one full-width space, the last one too; CR LF counts as a single
    // break.
    EXPECT_EQ(basOrb::FncCrLfToSpace(QStringLiteral("a\r\nb\r\nc\r\n")),
              QStringLiteral("a　b　c　"));
    // A memo typed in this program's boxes breaks its lines with a single LF.
    EXPECT_EQ(basOrb::FncCrLfToSpace(QStringLiteral("a\nb\r\nc\n")), QStringLiteral("a　b　c　"));
    EXPECT_EQ(basOrb::FncCsvText(QStringLiteral("a\nb,c")), QStringLiteral("abc"));
    EXPECT_EQ(basOrb::FncCutNull(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")),
              QStringLiteral("ab"));
    QString memo, photo;
    // The text ends at the first NUL, so the "x" is dropped; then the outer blanks and the line
    // breaks go.
    basOrb2::SubGetMemoPhoto(QStringLiteral(" 一行目\r\n二行目\t ") + QChar(0) + "x",
                             QStringLiteral("/p/a.bmp") + QChar(0), memo, photo);
    EXPECT_EQ(memo, QStringLiteral("一行目二行目"));
    EXPECT_EQ(photo, QStringLiteral("/p/a.bmp"));
    basOrb2::SubGetMemoPhoto(QStringLiteral("一行目\n二行目\n三行目"), QString(), memo, photo);
    EXPECT_EQ(memo, QStringLiteral("一行目二行目三行目"));
}

TEST(IniPath, NamesTheOrganizerSettingsFiles)
{
    resetCards();
    // The path ends in a slash because the file names are appended to it directly.
    cards().DataPath = QStringLiteral("/root/");
    EXPECT_EQ(basOrb::FncIniPath(1), QStringLiteral("/root/orb/Orbwide6.ini"));
    EXPECT_EQ(basOrb::FncIniPath(2), QStringLiteral("/root/orb/OrbList.ini"));
    EXPECT_EQ(basOrb::FncIniPath(3), QStringLiteral("/root/orb/CalBmp/OrbCal.ini"));
    // A number without a file gives an empty path.
    EXPECT_EQ(basOrb::FncIniPath(4), QString());
}

}  // namespace
}  // namespace common::cards
