/*
 * Exercises the postcard layout engine from single functions up to whole printed sides, against
 * fixed results. The early tests call conversion, grid, postal-box and line functions directly,
 * with text as CP932 bytes. The later ones fill a CHeadDoc with field objects, draw a CsvPerson
 * through a DrawContext into a PDF or an image, and read the result back through pdftotext or by
 * examining pixels. Conversion options, the default honorific and the printer context live in the
 * CLane2App singleton, so tests that depend on them reset it first, directly or through the Engine
 * fixture, and set their own values afterwards.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/engine/CsvPerson.h"
#include "postcardprint/engine/Layout.h"
#include "postcardprint/engine/TextConvert.h"
#include "postcardprint/engine/TextOut.h"

using namespace postcardprint;

namespace {
// Decodes engine output so that expectations can be written and reported as Unicode instead of
// CP932 bytes.
QString back(const QByteArray& b) { return platform::text::fromCp932(b); }
}  // namespace

// One row of the conversion table. The three integers are copied into the application context,
// while the two flags go straight to the converter as arguments.
struct ConversionCase
{
    const char* name;
    int japaneseDecimal, kumimoji, companyConvert;
    bool vertical, full;
    const char16_t* in;
    const char16_t* out;
};

// Holds no state and resets nothing itself, so the test body has to reset the shared context.
class Conversion : public ::testing::TestWithParam<ConversionCase>
{
};

// The conversion rewrites the byte array in place. The reset has to precede the three assignments,
// or it would wipe the options of the case, and without it the options of the previous case would
// leak in.
TEST_P(Conversion, RewritesTheTextForItsDirection)
{
    const auto& c = GetParam();
    test::resetContext();
    auto& ctx = CLane2App::instance();
    ctx.JapaneseDecimal = c.japaneseDecimal;
    ctx.Kumimoji = c.kumimoji;
    ctx.CompanyConvert = c.companyConvert;
    QByteArray text = sjis(QString::fromUtf16(c.in));
    ConvertLayoutText(text, c.vertical, c.full);
    EXPECT_EQ(back(text), QString::fromUtf16(c.out));
}

// The names become test name suffixes, so they must be unique and purely alphanumeric. With
// Kumimoji on, runs of two or three digits turn half-width for a vertical line (１２－３４５ gives
// 12-345), while a single digit or a run of five stays wide. JapaneseDecimal wins when both are
// on: １２－３４ gives 一二‐三四. CompanyConvert 2 shortens company words to symbols, 0 spells symbols out,
// and the rows with 3 contain nothing for it to change. With `full` off, numerals and company
// words are left alone, but half-width kana still widens and merges its marks in vertical text.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversion,
    ::testing::Values(
        ConversionCase{"GroupedDigits", 0, 1, 3, true, true, u"１２－３４５", u"12-345"},
        ConversionCase{"KanjiNumerals", 1, 1, 3, true, true, u"１２－３４", u"一二‐三四"},
        ConversionCase{"HyphenBetweenDigitsIsNo", 1, 1, 3, true, true, u"1-2-3", u"一‐二‐三"},
        ConversionCase{"HyphenInGroupedDigitsIsNo", 1, 0, 3, true, true, u"12-34", u"一二‐三四"},
        ConversionCase{"HyphenBetweenWideDigits", 1, 0, 3, true, true, u"１-２", u"一‐二"},
        ConversionCase{"HyphenTurnsWithoutNumerals", 0, 0, 3, true, true, u"1-2-3", u"１―２―３"},
        ConversionCase{"HyphenBetweenGroupedDigits", 0, 1, 3, true, true, u"12-34", u"12―34"},
        ConversionCase{"HyphenAfterALetterStays", 1, 1, 3, true, true, u"A-1", u"Ａ-一"},
        ConversionCase{"TrailingHyphenStays", 1, 1, 3, true, true, u"1-", u"一-"},
        ConversionCase{"HyphenKeptHorizontally", 1, 1, 3, false, true, u"1-2", u"一-二"},
        ConversionCase{"FiveDigitsStayWide", 0, 1, 3, true, true, u"１２３４５", u"１２３４５"},
        ConversionCase{"OneDigitStaysWide", 0, 1, 3, true, true, u"１", u"１"},
        ConversionCase{"VoicedMarksMerge", 0, 1, 3, true, false, u"ｶﾞｷﾞｸﾞ", u"ガギグ"},
        ConversionCase{"SemiVoiced", 0, 1, 3, true, false, u"ﾊﾟ", u"パ"},
        ConversionCase{"Vu", 0, 1, 3, true, false, u"ｳﾞ", u"ヴ"},
        ConversionCase{"LeadingMark", 0, 1, 3, true, false, u"ﾞ", u"゛"},
        ConversionCase{"NDoesNotTakeTheMark", 0, 1, 3, true, false, u"ﾝﾞ", u"ン゛"},
        ConversionCase{"LongVowelAfterKana", 0, 1, 3, true, true, u"コ－ヒ－", u"コーヒー"},
        ConversionCase{"MinusAfterLetter", 0, 1, 3, true, true, u"Ａ－１", u"Ａ-１"},
        ConversionCase{"HorizontalNumerals", 1, 1, 3, false, true, u"1-2ｶ", u"一-二ｶ"},
        ConversionCase{"CompanySymbols", 0, 1, 2, true, true, u"株式会社（株）有限会社", u"㈱㈱㈲"},
        ConversionCase{"CompanyWords", 0, 1, 0, false, true, u"㈱山田", u"株式会社山田"},
        ConversionCase{"WideningLeavesTheRest", 1, 1, 2, true, false, u"株式会社１－２",
                       u"株式会社１－２"},
        ConversionCase{"NothingHorizontally", 0, 1, 3, false, false, u"ｶﾞABC", u"ｶﾞABC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The expected values fit (length - cell) / (count - 2), with the division's remainder handed out
// one unit at a time from the front.
TEST(Spacing, TheSpreadRuleAndItsRemainder)
{
    // (1000 - 100) / (4 - 2) = 450. The table has one entry more than the count.
    auto table = SpreadAdvances(4, 1000, 100);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], 450);
    EXPECT_EQ(table[3], 450);
    // 1003 - 100 = 903 = 6 * 150 + 3, so entries 0 to 2 get 151 and the rest stay at 150.
    table = SpreadAdvances(8, 1003, 100);
    EXPECT_EQ(table[0], 151);
    EXPECT_EQ(table[2], 151);
    EXPECT_EQ(table[3], 150);
    EXPECT_EQ(table[7], 150);
    // A count of two would leave nothing to divide by (2 - 2 = 0); the result is an empty table,
    // which callers have to expect.
    EXPECT_TRUE(SpreadAdvances(2, 1000, 100).empty());
    // A long text does not get a table of its own length: 100 is cut to 64 entries.
    EXPECT_EQ(SpreadAdvances(100, 10000, 100).size(), 64u);
    // With the last argument false the remainder of 3 is not handed out, so even the first entry
    // is the plain quotient.
    EXPECT_EQ(SpreadAdvances(8, 1003, 100, false)[0], 150);
}

// The full-width blank in the main name is what separates the family name from the given name; the
// grid lines up both parts across the rows.
TEST(JointNames, TheWorkedExampleGrid)
{
    test::resetContext();
    const QByteArray main = sjis(QStringLiteral("山田　太郎"));
    const QByteArray sama = sjis(QStringLiteral("様"));
    const JointNameGrid g =
        ComputeJointNameGrid(1000, 300, main, sama, {sjis(QStringLiteral("花子"))}, {sama}, true);
    // Two rows share the 300 across, giving cells of 150. The honorific takes the last cell, from
    // 1000 - 150 = 850, and half a cell (75) stays free before it, which leaves 775 for the name.
    EXPECT_EQ(g.cell, 150);
    EXPECT_EQ(g.nameLength, 775);
    EXPECT_FALSE(g.joined);
    // The name is five characters long with its blank, so each gets 775 / 5 = 155: family 2 * 155
    // = 310, given name from 3 * 155 = 465 to the end at 775.
    EXPECT_EQ(g.familyStart, 0);
    EXPECT_EQ(g.familyLength, 310);
    EXPECT_EQ(g.givenStart, 465);
    EXPECT_EQ(g.givenStart + g.givenLength, 775);
    EXPECT_EQ(g.honorificStart, 850);
    EXPECT_EQ(g.rowOffsets, (std::vector<int>{0, 150}));
    const JointNameGrid joined =
        ComputeJointNameGrid(1000, 300, sjis(QStringLiteral("山田太郎")), sama, {}, {}, true);
    // Without a blank there is no place to split the name, so it is laid out as one piece.
    EXPECT_TRUE(joined.joined);
}

// Empty honorifics for the main and the joint name, with the last argument set, give the sender's
// form of the grid.
TEST(JointNames, TheSenderGridHasNoHonorificBand)
{
    test::resetContext();
    const QByteArray main = sjis(QStringLiteral("山田　太郎"));
    const QByteArray hanako = sjis(QStringLiteral("花子"));
    // D = 4 + 2 + 4 = 10: 300 / 200 is not above 1000 / 500, so the rows decide: 150.
    const JointNameGrid g = ComputeJointNameGrid(1000, 300, main, {}, {hanako}, {{}}, true, true);
    EXPECT_EQ(g.cell, 150);
    // No band is cut off at the end: the name runs the full 1000, and the honorific would start
    // where the frame ends.
    EXPECT_EQ(g.nameLength, 1000);
    EXPECT_EQ(g.honorificStart, 1000);
    EXPECT_FALSE(g.joined);
    EXPECT_FALSE(g.mainJoined);
    // Shares of D: family 4/10 of 1000 = 400, blank 2/10, so the given name starts at 600 and
    // takes the last 400.
    EXPECT_EQ(g.familyLength, 400);
    EXPECT_EQ(g.givenStart, 600);
    EXPECT_EQ(g.givenLength, 400);
    EXPECT_EQ(g.rowOffsets, (std::vector<int>{0, 150}));
    // Along decides in a wide frame: MulDiv(100, 1000, 500) = 200.
    EXPECT_EQ(ComputeJointNameGrid(1000, 3000, main, {}, {hanako}, {{}}, true, true).cell, 200);
    // A main name without a blank is joined on its own row only.
    const JointNameGrid plain = ComputeJointNameGrid(1000, 300, sjis(QStringLiteral("山田太郎")),
                                                     {}, {hanako}, {{}}, true, true);
    // `mainJoined` concerns the main row and `joined` the whole grid; here the joint name leaves
    // the second one false.
    EXPECT_TRUE(plain.mainJoined);
    EXPECT_FALSE(plain.joined);
    // Family names far apart in length, with a blank among the joint names: every row joined.
    const JointNameGrid far = ComputeJointNameGrid(
        1000, 300, main, {}, {sjis(QStringLiteral("長谷川山田　花子"))}, {{}}, true, true);
    EXPECT_TRUE(far.joined);
}

// Digits are picked out of the code and paired with box numbers; the hyphen takes up no box, so
// the fourth digit, 4, lands in box 3.
TEST(PostalCodes, DigitsGoIntoTheirBoxes)
{
    const QByteArray code = "123-4567";
    auto places = ZipDigitPlaces(7, code);
    ASSERT_EQ(places.size(), 7u);
    EXPECT_EQ(places[3], (std::pair<int, char>{3, '4'}));
    // A five-box field takes the first five digits and drops 6 and 7.
    places = ZipDigitPlaces(5, code);
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places.back(), (std::pair<int, char>{4, '5'}));
    // Kind 52 keeps all seven digits, but the last two carry box numbers 103 and 104 instead of 5
    // and 6, so a box number is not always an index.
    places = ZipDigitPlaces(52, code);
    ASSERT_EQ(places.size(), 7u);
    EXPECT_EQ(places[5], (std::pair<int, char>{103, '6'}));
    EXPECT_EQ(places[6], (std::pair<int, char>{104, '7'}));
    // Full-width digits and a full-width minus are accepted just like the ASCII form.
    EXPECT_EQ(ZipDigitPlaces(7, sjis(QStringLiteral("１２３－４５６７"))).size(), 7u);
    // A record without a postal code yields no places, so there is no digit to draw.
    EXPECT_TRUE(ZipDigitPlaces(7, {}).empty());
    const QRect frame(0, 0, 447, 80);
    EXPECT_EQ(ZipBoxRect(7, 1, frame), QRect(65, 0, 50, 80));
    // The last box ends exactly at the frame's right edge: 380 + 60 = 440.
    EXPECT_EQ(ZipBoxRect(5, 4, QRect(0, 0, 440, 80)), QRect(380, 0, 60, 80));
}

TEST(PostalCodes, ThePublishedBoxesEndAtTheFrameRightAndShrinkOnlyIntoANarrowerFrame)
{
    // The seven-digit frame of an upright card: 44.0-92.0 mm across, 12.0-20.0 mm down.
    const auto boxes = PublishedZipBoxes({440, 120, 920, 200});
    // The steps are uneven: 70, 70, 76, then 68 three times. The wide step lies between the third
    // and fourth digit, where the code is divided. The boxes start 3 units inside the frame
    // because they are set from its right edge: 863 + 57 = 920.
    const int lefts[7] = {443, 513, 583, 659, 727, 795, 863};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(boxes[size_t(i)].left, lefts[i]) << i;
        EXPECT_EQ(boxes[size_t(i)].width(), 57) << i;
        EXPECT_EQ(boxes[size_t(i)].top, 120) << i;
        EXPECT_EQ(boxes[size_t(i)].height(), 80) << i;
    }
    EXPECT_EQ(boxes[6].right, 920);
    // Half as wide: half the boxes, still ending at the right.
    const auto narrow = PublishedZipBoxes({600, 0, 838, 200});
    // The full row spans 920 - 443 = 477, and this frame offers 238. The boxes shrink in both
    // directions, 57 to 28 and 80 to 40, and are not stretched to the frame's height of 200.
    EXPECT_EQ(narrow[0].left, 600);
    EXPECT_EQ(narrow[6].right, 838);
    EXPECT_EQ(narrow[6].width(), 28);
    EXPECT_EQ(narrow[6].height(), 40);
}

// Along the text 1000 * 2 / 12 gives 166, across it 300 / 2 gives 150, and the smaller one wins.
TEST(CellSize, TheSmallerOfTheTwoBudgetsMadeEven)
{
    // Starts as true so that the first call has to write false rather than leave the flag
    // untouched.
    bool clipped = true;
    EXPECT_EQ(CellSize(1000, 300, 12, 2, &clipped), 150);
    EXPECT_FALSE(clipped);
    // Both budgets come out below 2 here. The size stops at 2, and the flag tells the caller that
    // the text will not fit.
    EXPECT_EQ(CellSize(3, 1, 12, 2, &clipped), 2);
    EXPECT_TRUE(clipped);
}

// GetNextLine moves `pos` forward itself and reports the end by making it negative.
TEST(Lines, NextTextLineWalksLfSeparatedText)
{
    auto lines = [](const QByteArray& t) {
        QList<QByteArray> out;
        for (int pos = 0;;) {
            const QByteArray l = GetNextLine(t, pos);
            // The end has to be tested before appending: the call that finds no more text still
            // returns a byte array, and that one is not a line.
            if (pos < 0) break;
            out << l;
        }
        return out;
    };
    EXPECT_EQ(lines("a\nb"), (QList<QByteArray>{"a", "b"}));
    // A closing LF ends its line and does not open an empty one, whereas an LF between two others
    // does count as a line.
    EXPECT_EQ(lines("a\n"), (QList<QByteArray>{"a"}));
    EXPECT_TRUE(lines("").isEmpty());
    EXPECT_EQ(lines("a\n\nb"), (QList<QByteArray>{"a", "", "b"}));
}

// Vertical text needs both the at-sign face and the 270-degree turn, in tenths of a degree; a font
// outside the Japanese character set gets the turn alone.
TEST(Fonts, TheWritingDirectionTurnsTheFontAndItsFace)
{
    struct Case
    {
        QByteArray face;
        uint8_t charSet;
        bool vertical;
        QByteArray outFace;
        int escapement;
    };
    const Case cases[] = {
        {"Mincho", SHIFTJIS_CHARSET, true, "@Mincho", 2700},
        {"@Mincho", SHIFTJIS_CHARSET, true, "@Mincho", 2700},  // no second at-sign
        {"Arial", 0, true, "Arial", 2700},                     // not a Japanese font
        {"@Mincho", SHIFTJIS_CHARSET, false, "@Mincho", 0},    // the at-sign stays
        {"Mincho", SHIFTJIS_CHARSET, false, "Mincho", 0},
    };
    for (const Case& c : cases) {
        LOGFONT font;
        font.setFaceName(c.face);
        font.lfCharSet = c.charSet;
        // Width and angles start with values that none of the cases expects, so a field the
        // function failed to set would show up.
        font.lfWidth = 50;
        font.lfEscapement = font.lfOrientation = 900;
        SetLogFontDirection(font, c.vertical);
        EXPECT_EQ(font.faceName(), c.outFace) << c.face.toStdString();
        EXPECT_EQ(font.lfEscapement, c.escapement);
        EXPECT_EQ(font.lfOrientation, c.escapement);
        EXPECT_EQ(font.lfWidth, 0);
    }
    // CR, LF and tab count as one each, so a CR LF pair makes two.
    EXPECT_EQ(CountControlChars("a\r\nb\tc"), 3);
    EXPECT_EQ(CountControlChars("abc"), 0);
}

// Separators become LFs, and a comma inside quotes stays part of its field.
TEST(Lines, ACommaSeparatedLineBecomesOneFieldALineWithoutTrailingBlankLines)
{
    struct Case
    {
        QByteArray in, out;
    };
    // Blank fields are dropped at the end only: `a,b,,` loses both, while `,a` keeps its leading
    // blank line so that later fields hold their position. A quote left open runs to the end of
    // the text.
    const Case cases[] = {
        {"a,\"b,c\",d", "a\nb,c\nd"},
        {"\"x", "x"},
        {"a,b,,", "a\nb"},
        {"a,", "a"},
        {",a", "\na"},
        {"", ""},
    };
    for (const Case& c : cases) {
        QByteArray t = c.in;
        EXPECT_EQ(CsvLineToFieldLines(t), c.out) << c.in.toStdString();
    }
}

// Fixture for tests that measure or draw with the shared application context.
class Engine : public ::testing::Test
{
protected:
    // Gives each test default options, whatever the one before it set in the singleton.
    void SetUp() override { test::resetContext(); }
};

TEST_F(Engine, LineBreakingKeepsBracketsAndMarksInTheirPlace)
{
    DrawContext measure(254, 254, DeviceKind::Printer);  // one device unit per 0.1 mm
    LOGFONT font = CLane2App::instance().defaultLogFont;
    font.setFaceName(sjis(QStringLiteral("ＭＳ ゴシック")));
    font.lfHeight = 100;
    FontSelection sel(measure, font);
    // The limit is measured in the selected font rather than written as a number, so the breaks do
    // not depend on the metrics of the font the machine supplies.
    const int three = GetTextLength(measure, sjis(QStringLiteral("あいう")));
    ASSERT_GT(three, 0);
    // The bracket would still fit as the third character, but it may not end a line, so it moves
    // down to the text it opens. Each line of the result is closed by an LF, the last one
    // included.
    EXPECT_EQ(back(WrapLines(measure, sjis(QStringLiteral("あい「うえ")), three)),
              QStringLiteral("あい\n「うえ\n"));
    // Here 。 would start the second line, so う is taken down with it and the first line stays one
    // character short.
    EXPECT_EQ(back(WrapLines(measure, sjis(QStringLiteral("あいう。え")), three)),
              QStringLiteral("あい\nう。え\n"));
    EXPECT_EQ(back(WrapLines(measure, "ABC\n\nD", three)), QStringLiteral("ABC\n\nD\n"));
}

TEST_F(Engine, LineBreakingRulesForEachKindOfMark)
{
    DrawContext measure(254, 254, DeviceKind::Printer);
    LOGFONT font = CLane2App::instance().defaultLogFont;
    font.setFaceName(sjis(QStringLiteral("ＭＳ ゴシック")));
    font.lfHeight = 100;
    FontSelection sel(measure, font);
    // Each text is broken at the length of `fits`, so that `fits` is the prefix that fits.
    struct Case
    {
        const char16_t* text;
        const char16_t* fits;
        const char16_t* out;
    };
    // Two rules, in full-width and half-width forms: an opening bracket does not end a line, and a
    // closing bracket, punctuation mark, long-vowel sign or small kana does not start one as long
    // as a character can be moved down with it.
    const Case cases[] = {
        {u"ab(cd", u"ab(", u"ab\n(cd\n"},  // an opening bracket goes down
        {u"ab[cd", u"ab[", u"ab\n[cd\n"},
        {u"あい『うえ", u"あい『", u"あい\n『うえ\n"},
        {u"あいう、え", u"あいう", u"あい\nう、え\n"},  // a mark does not start a line
        {u"あいうーえ", u"あいう", u"あい\nうーえ\n"},
        {u"あいうゃえ", u"あいう", u"あい\nうゃえ\n"},
        {u"あいう」え", u"あいう", u"あい\nう」え\n"},
        {u"あいう｡え", u"あいう", u"あい\nう｡え\n"},
        {u"あいう､え", u"あいう", u"あい\nう､え\n"},
        {u"あいうｰえ", u"あいう", u"あい\nうｰえ\n"},
        {u"あいう,え", u"あいう", u"あい\nう,え\n"},
        {u"あいう)え", u"あいう", u"あい\nう)え\n"},
        {u"あ,", u"あ", u"あ\n,\n"},  // the only character of a line stays on it
    };
    for (const Case& c : cases) {
        const int limit = GetTextLength(measure, sjis(QString::fromUtf16(c.fits)));
        EXPECT_EQ(back(WrapLines(measure, sjis(QString::fromUtf16(c.text)), limit)),
                  QString::fromUtf16(c.out))
            << QString::fromUtf16(c.text).toStdString();
    }
    // A frame narrower than one character drops each line; an empty line stays a lone LF.
    EXPECT_EQ(back(WrapLines(measure, sjis(QStringLiteral("あい\n\nう")), 1)),
              QStringLiteral("\n"));
    // An empty text gives an empty result, not a lone LF.
    EXPECT_EQ(back(WrapLines(measure, QByteArray(), 1000)), QString());
}

// Text length is measured along the writing direction, so three full-width characters of height
// 100 give about 300 although they stand below each other.
TEST_F(Engine, VerticalTextAdvancesDownTheColumn)
{
    DrawContext measure(254, 254, DeviceKind::Printer);
    LOGFONT font = CLane2App::instance().defaultLogFont;
    font.lfHeight = 100;
    // Has to come before the font is selected, since it changes the face name and the angles the
    // selection works with.
    SetLogFontDirection(font, true);
    EXPECT_TRUE(font.faceName().startsWith('@'));
    FontSelection sel(measure, font);
    EXPECT_NEAR(GetTextLength(measure, sjis(QStringLiteral("東京都"))), 300, 3);
    EXPECT_NEAR(GetTextLength(measure, "12"), 100,
                3);  // half-width characters lie sideways at half a cell
}

namespace {

// A record for the address side. The full-width blank in the name separates family and given name,
// and (既定値) asks for the default honorific, which the NameFields cases show being replaced by the
// context's Keishou.
CsvPerson sampleRecord()
{
    CsvPerson r;
    r.fields[CsvPerson::Zip] = "123-4567";
    r.fields[CsvPerson::Address] = sjis(QStringLiteral("東京都千代田区丸の内1丁目23番4号"));
    r.fields[CsvPerson::Name] = sjis(QStringLiteral("山田　太郎"));
    r.fields[CsvPerson::Honorific] = sjis(QStringLiteral("(既定値)"));
    r.fields[CsvPerson::Renmei] = sjis(QStringLiteral("花子"));
    r.fields[CsvPerson::RenmeiHonorific1] = sjis(QStringLiteral("(既定値)"));
    return r;
}

// A postcard address side with the fields of a New Year card.
void makeCard(CHeadDoc& doc)
{
    // The rectangles are left, top, right and bottom in tenths of a millimetre. The cast is
    // unchecked, so the code must belong to a CPostObject type. The document holds the new object
    // among its items, so nothing is deleted here.
    auto place = [&](uint16_t code, PRect r) {
        static_cast<CPostObject*>(doc.CreateObjectForCode(code))->SetPosition(r, &doc);
    };
    place(TypeCode::ZipCode7, {440, 120, 920, 200});
    // The address column lies to the right of the names, which the position checks on the printed
    // card rely on.
    place(TypeCode::Address, {700, 300, 880, 1300});
    place(TypeCode::NameRenmei, {330, 300, 630, 1300});
}

// Draws the record-dependent fields in the order of the document's items and passes over objects
// of other types.
void drawCard(CHeadDoc& doc, DrawContext& dc, CsvPerson& record)
{
    for (const auto& item : doc.items())
        if (auto* field = dynamic_cast<CPostDataObject*>(item.get()))
            field->DrawRecord(dc, nullptr, record, &doc);
}

// One printed character with the middle of its box, in pdftotext's page coordinates: y grows
// downward.
struct PdfChar
{
    QString text;
    double x, y;
};

// Has pdftotext write the words and their boxes to standard output and splits them into
// characters. If the tool yields nothing, the list is empty, so callers see missing characters
// rather than an error.
QList<PdfChar> pdfChars(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfChar> out;
    static const char* pattern =
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re";
    static const QRegularExpression word(QString::fromLatin1(pattern));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString t = m.captured(5);
        const double left = m.captured(1).toDouble(), top = m.captured(2).toDouble();
        const double right = m.captured(3).toDouble(), bottom = m.captured(4).toDouble();
        // Characters may come joined in one word: spread them over its box, down a column or
        // along a line.
        const bool column = bottom - top > right - left;
        for (int i = 0; i < t.size(); ++i) {
            // Each character gets the middle of its equal share: two characters in a column from
            // 100 to 140 are placed at 110 and 130, and a single one in the centre.
            const double f = (i + 0.5) / t.size();
            out.push_back({t.mid(i, 1), column ? (left + right) / 2 : left + (right - left) * f,
                           column ? top + (bottom - top) * f : (top + bottom) / 2});
        }
    }
    return out;
}

}  // namespace

TEST_F(Engine, AVerticalCardPrintedToPdfStacksItsCharactersInColumns)
{
    // Checked up front, since a machine without the tool would otherwise look like a card with no
    // text.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    CHeadDoc doc;
    makeCard(doc);
    CsvPerson record = sampleRecord();
    const QString pdf = platform::testing::artifactFolder() + "/postcard-address-side.pdf";
    {
        // Painter and writer live in this block because the PDF is complete only once they have
        // finished, and it is read right after.
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QSizeF(100, 148), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // The context is told the same resolution as the writer; with different values the fields
        // would land at the wrong size and place.
        DrawContext dc(&painter, 600, 600, DeviceKind::Printer);
        drawCard(doc, dc, record);
    }
    const QList<PdfChar> chars = pdfChars(pdf);
    // Returns the first match in pdftotext's order, or null. The pointer leads into `chars`, which
    // must stay unchanged while it is used.
    auto find = [&](const QString& c) -> const PdfChar* {
        for (const auto& p : chars)
            if (p.text == c) return &p;
        return nullptr;
    };
    const PdfChar* to = find(QStringLiteral("東"));
    const PdfChar* kyo = find(QStringLiteral("京"));
    const PdfChar* chiyo = find(QStringLiteral("千"));
    const PdfChar* yama = find(QStringLiteral("山"));
    const PdfChar* ta = find(QStringLiteral("太"));
    const PdfChar* hana = find(QStringLiteral("花"));
    // Guards the comparisons below, which dereference all six pointers.
    ASSERT_TRUE(to && kyo && chiyo && yama && ta && hana)
        << "pdftotext found " << chars.size() << " characters";
    // The address runs down its column, to the right of the name.
    EXPECT_LT(to->y, kyo->y);
    EXPECT_LT(kyo->y, chiyo->y);
    EXPECT_NEAR(to->x, kyo->x, 2.0);
    EXPECT_GT(to->x, yama->x);
    // The name runs down its own column; the joint name stands in the column to its left.
    EXPECT_LT(yama->y, ta->y);
    EXPECT_GT(yama->x, hana->x);
    EXPECT_NEAR(ta->y, hana->y, 20.0);  // the given names line up
    // The postal code is written across, digits left to right.
    const PdfChar* one = find(QStringLiteral("1"));
    const PdfChar* seven = find(QStringLiteral("7"));
    ASSERT_TRUE(one && seven);
    EXPECT_LT(one->x, seven->x);
    EXPECT_LT(one->y, to->y);
}

TEST_F(Engine, TheSameCardOnScreenIsKeptAsAPicture)
{
    CHeadDoc doc;
    makeCard(doc);
    CsvPerson record = sampleRecord();
    // 100 by 148 mm at four pixels per millimetre.
    QImage image(400, 592, QImage::Format_RGB32);
    image.fill(QColor(255, 250, 240));
    {
        QPainter painter(&image);
        DrawContext dc(&painter, 102, 102, DeviceKind::Screen);  // 400 pixels over 100 mm
        drawCard(doc, dc, record);
    }
    const QString path = platform::testing::artifactFolder() + "/postcard-address-side.png";
    ASSERT_TRUE(image.save(path));
    // Ink in the address column and in the red postal-code boxes.
    int dark = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The two counts cannot overlap, as one needs red below 100 and the other above 200;
            // the cream background falls into neither.
            if (c.red() < 100 && c.green() < 100) ++dark;
            if (c.red() > 200 && c.green() < 100) ++red;
        }
    EXPECT_GT(dark, 500);
    EXPECT_GT(red, 50);
}

namespace {

// Prints one address side for a record and gives back the characters pdftotext finds.
QString printedCharacters(CHeadDoc& doc, CsvPerson record)
{
    const QString pdf = platform::testing::makeTempFolder() + "side.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(100, 148), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        DrawContext dc(&painter, 300, 300, DeviceKind::Printer);
        // `record` is a copy, so the caller's own stays as it was, but `doc` is the caller's:
        // tests read the `wrapped` text that drawing leaves in its fields.
        drawCard(doc, dc, record);
    }
    // Positions are dropped and the order is pdftotext's, so callers mostly check for contents and
    // counts rather than whole strings.
    QString out;
    for (const auto& c : pdfChars(pdf)) out += c.text;
    return out;
}

// One record with its options. `keishou` is the default honorific put into the context, while
// `honorific` is the record's own field, which may ask for that default or be empty.
struct NameCase
{
    const char* name;
    int layoutMode;
    const char16_t* company;
    const char16_t* department;
    const char16_t* title;
    const char16_t* person;
    const char16_t* honorific;
    const char16_t* keishou;
    int companyConvert;
    const char16_t* printed;  // every character of it is printed
    const char16_t* absent;   // none of these is printed
};

class NameFields : public ::testing::TestWithParam<NameCase>
{
};

// All four fields are present in each case, so the table shows which of them prints and which one
// takes the honorific when others are blank.
TEST_P(NameFields, FallBackAndTakeTheirHonorific)
{
    const auto& c = GetParam();
    test::resetContext();
    auto& ctx = CLane2App::instance();
    ctx.Keishou = sjis(QString::fromUtf16(c.keishou));
    ctx.CompanyConvert = c.companyConvert;
    CHeadDoc doc;
    doc.layoutMode = uint16_t(c.layoutMode);
    auto place = [&](uint16_t code, PRect r) {
        auto* f = static_cast<CPostDataObject*>(doc.CreateObjectForCode(code));
        f->SetPosition(r, &doc);
        // Heights are in tenths of a millimetre as well, so these characters are 6 mm high.
        f->font.lfHeight = 60;
    };
    place(TypeCode::Name, {400, 200, 600, 1300});
    place(TypeCode::Company, {700, 200, 800, 1300});
    place(TypeCode::Group, {600, 200, 700, 1300});
    place(TypeCode::Title, {300, 200, 400, 1300});
    CsvPerson r;
    r.fields[CsvPerson::Company] = sjis(QString::fromUtf16(c.company));
    r.fields[CsvPerson::Section] = sjis(QString::fromUtf16(c.department));
    r.fields[CsvPerson::Title] = sjis(QString::fromUtf16(c.title));
    r.fields[CsvPerson::Name] = sjis(QString::fromUtf16(c.person));
    r.fields[CsvPerson::Honorific] = sjis(QString::fromUtf16(c.honorific));
    const QString printed = printedCharacters(doc, r);
    // Characters are looked up one at a time, so order and repetition are not checked; with an
    // empty string the loop does nothing and the `absent` list alone decides.
    for (QChar ch : QString::fromUtf16(c.printed))
        EXPECT_TRUE(printed.contains(ch))
            << QString(ch).toStdString() << " in " << printed.toStdString();
    for (QChar ch : QString::fromUtf16(c.absent))
        EXPECT_FALSE(printed.contains(ch))
            << QString(ch).toStdString() << " in " << printed.toStdString();
}

// With no person's name, a title takes the personal honorific (部長様), while a department or a lone
// company takes 御中. An empty honorific prints none, unlike the default marker, and a record
// without any name prints none even with that marker.
INSTANTIATE_TEST_SUITE_P(
    Records, NameFields,
    ::testing::Values(
        NameCase{"NameWithDefault", 1, u"", u"", u"", u"山田太郎", u"(既定値)", u"様", 3,
                 u"山田太郎様", u"御"},
        NameCase{"CustomKeishou", 0, u"", u"", u"", u"山田太郎", u"(既定値)", u"殿", 3,
                 u"山田太郎殿", u"様"},
        NameCase{"TitleAlone", 1, u"", u"", u"部長", u"", u"(既定値)", u"様", 3, u"部長様", u"御"},
        NameCase{"DepartmentAndCompany", 1, u"株式会社山田", u"営業部", u"", u"", u"(既定値)",
                 u"様", 3, u"営業部御中株式会社山田", u"様"},
        NameCase{"CompanyAloneAbbreviated", 1, u"株式会社山田", u"", u"", u"", u"(既定値)", u"様",
                 2, u"㈱山田御中", u"式"},
        NameCase{"NoHonorific", 1, u"", u"", u"", u"山田", u"", u"様", 3, u"山田", u"様御"},
        NameCase{"NothingAtAll", 1, u"", u"", u"", u"", u"(既定値)", u"様", 3, u"", u"様御"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace

TEST_F(Engine, AnAddressInCustomLayoutWrapsOnThePrinterAndKeepsItsFont)
{
    // Uses the same 300 dpi as the page printedCharacters writes, so wrapping and drawing work at
    // one resolution.
    DrawContext ic(300, 300, DeviceKind::Printer);
    CLane2App::instance().printerIC = &ic;
    CHeadDoc doc;
    doc.layoutMode = 0;
    auto* address = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Address));
    address->SetPosition({700, 300, 900, 700}, &doc);  // 40 mm of column: eight 5-mm characters
    address->font.lfHeight = 50;
    CsvPerson r;
    r.fields[CsvPerson::Address] = sjis(QStringLiteral("東京都千代田区丸の内一丁目"));
    const QString printed = printedCharacters(doc, r);
    EXPECT_TRUE(printed.contains(QStringLiteral("東")));
    EXPECT_TRUE(printed.contains(QStringLiteral("目")));
    // The text has 13 characters: eight fill the column and の内一丁目 goes to the second line.
    // Skipping empty parts removes the piece after the closing LF.
    const QStringList lines = back(address->wrapped).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("東京都千代田区丸"));
    // `ic` ends with this test, so the singleton must not go on pointing to it.
    CLane2App::instance().printerIC = nullptr;
}

TEST_F(Engine, KanjiNumeralAddressesShowTheirHyphensAsNo)
{
    // Full-width minus signs and half-width hyphens between digits alike.
    const struct
    {
        const char16_t* address;
        int nos;
        const char16_t* numerals;
    } cases[] = {
        {u"本町１－２－３", 2, u"一二三"},
        {u"本町1-2-3", 2, u"一二三"},
        {u"本町12-34", 1, u"一二三四"},
    };
    QImage picture(1200, 1060, QImage::Format_RGB32);
    picture.fill(Qt::white);
    int column = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.address).toStdString());
        // The fixture resets once per test, but this loop needs a fresh context for each address.
        test::resetContext();
        CLane2App::instance().JapaneseDecimal = 1;
        CLane2App::instance().Kumimoji = 0;  // the options let only one of the two be on
        CHeadDoc doc;
        static_cast<CPostObject*>(doc.CreateObjectForCode(TypeCode::Address))
            ->SetPosition({700, 300, 880, 1300}, &doc);
        CsvPerson r;
        r.fields[CsvPerson::Address] = sjis(QString::fromUtf16(c.address));
        const QString printed = printedCharacters(doc, r);
        // A count rather than a mere presence check: 1-2-3 must give exactly two, one for each
        // hyphen.
        EXPECT_EQ(printed.count(QStringLiteral("ノ")), c.nos) << printed.toStdString();
        EXPECT_FALSE(printed.contains(u'-')) << printed.toStdString();
        for (QChar numeral : QString::fromUtf16(c.numerals))
            EXPECT_TRUE(printed.contains(numeral)) << printed.toStdString();
        // The card's column, drawn for a person to look at.
        QImage card(1000, 1480, QImage::Format_RGB32);
        card.fill(Qt::white);
        {
            QPainter painter(&card);
            DrawContext dc(&painter, 254, 254, DeviceKind::Printer);
            drawCard(doc, dc, r);
        }
        QPainter into(&picture);
        // At 254 dpi one pixel is 0.1 mm, so the cut-out can use the field's own coordinates: the
        // frame from 700 to 880 and from 300 to 1300 with 50 pixels of margin at the left, right
        // and top.
        into.drawImage(QPoint(column, 0), card.copy(650, 250, 280, 1060));
        column += 300;
    }
    // Without kanji numerals the hyphen is the full-width dash, turned along the column: its
    // ink is taller than wide.
    {
        test::resetContext();
        CLane2App::instance().JapaneseDecimal = 0;
        CLane2App::instance().Kumimoji = 0;
        CHeadDoc doc;
        static_cast<CPostObject*>(doc.CreateObjectForCode(TypeCode::Address))
            ->SetPosition({700, 300, 880, 1300}, &doc);
        CsvPerson r;
        r.fields[CsvPerson::Address] = sjis(QStringLiteral("1-2-3"));
        QImage card(1000, 1480, QImage::Format_RGB32);
        card.fill(Qt::white);
        {
            QPainter painter(&card);
            DrawContext dc(&painter, 254, 254, DeviceKind::Printer);
            drawCard(doc, dc, r);
        }
        // The ink between the first two digits: the rows between their ink.
        const QImage column = card.copy(650, 250, 280, 1060);
        QList<int> inkRows;
        for (int y = 0; y < column.height(); ++y) {
            bool ink = false;
            // Stops at the first dark pixel, since one is enough to mark the row.
            for (int x = 0; x < column.width() && !ink; ++x) ink = qGray(column.pixel(x, y)) < 128;
            if (ink) inkRows << y;
        }
        // Runs of inked rows: digit, dash, digit, dash, digit.
        QList<std::pair<int, int>> runs;
        // Joins neighbouring rows into first-last pairs: rows 10, 11, 12, 40 and 41 become (10,
        // 12) and (40, 41).
        for (int y : inkRows) {
            if (!runs.isEmpty() && runs.last().second == y - 1)
                runs.last().second = y;
            else
                runs.push_back({y, y});
        }
        // Any other number would mean that a dash touches a digit or a glyph falls apart, and
        // runs[1] would no longer be the first dash.
        ASSERT_EQ(runs.size(), 5);
        // Inverted start values, so the first dark pixel sets both edges.
        int left = column.width(), right = -1;
        for (int y = runs[1].first; y <= runs[1].second; ++y)
            for (int x = 0; x < column.width(); ++x)
                if (qGray(column.pixel(x, y)) < 128)
                    left = std::min(left, x), right = std::max(right, x);
        // Twice the width leaves no doubt about the direction: a dash lying across the column
        // would be far wider than tall.
        EXPECT_GT(runs[1].second - runs[1].first + 1, 2 * (right - left + 1));
        QPainter into(&picture);
        into.drawImage(QPoint(column.width() * 3 + 30, 0), column);
    }
    const QString file = platform::testing::artifactFolder() + "/postcard-vertical-hyphens.png";
    EXPECT_TRUE(picture.save(file));
    std::printf("picture: %s\n", qPrintable(file));
}

TEST_F(Engine, ContactFieldsCarryTheirLabelAndSplitCommaSeparatedNumbers)
{
    DrawContext ic(300, 300, DeviceKind::Printer);
    CLane2App::instance().printerIC = &ic;
    // Runs both layout modes, since the label and both numbers have to appear in either.
    for (int mode : {1, 0}) {
        CHeadDoc doc;
        doc.layoutMode = uint16_t(mode);
        auto* tel = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Tel));
        tel->SetPosition({100, 100, 900, 300}, &doc);
        // Written across, the label comes first in reading order, which the startsWith checks
        // depend on.
        tel->vertical = 0;
        tel->font.lfHeight = 40;
        CsvPerson r;
        r.fields[CsvPerson::Tel] = "03-1234-5678,090-9999-0000";
        const QString printed = printedCharacters(doc, r);
        EXPECT_TRUE(printed.startsWith(QStringLiteral("TEL")))
            << mode << " " << printed.toStdString();
        // The last digits of each number show that neither the first nor the one after the comma
        // was cut off.
        EXPECT_TRUE(printed.contains(QStringLiteral("5678"))) << mode;
        EXPECT_TRUE(printed.contains(QStringLiteral("0000"))) << mode;
        if (mode == 0) {
            // Each number is closed by its own LF, so two numbers give two LFs and the comma is no
            // longer the separator.
            EXPECT_EQ(tel->wrapped.count('\n'), 2)
                << tel->wrapped.toStdString();  // two numbers, two lines
        }
        // A blank number does not suppress the label.
        CsvPerson empty;
        EXPECT_TRUE(printedCharacters(doc, empty).startsWith(QStringLiteral("TEL"))) << mode;
    }
    // Cleared for the same reason as in the address test: the context it points to is a local.
    CLane2App::instance().printerIC = nullptr;
}
