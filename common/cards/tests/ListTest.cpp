// The list rows: column settings, amount and other cell texts, list names and captions.
#include <gtest/gtest.h>

#include <QVariantMap>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/cards/basStart.h"
#include "common/cards/tests/CardTestWindows.h"

namespace common::cards {
namespace {

// One column setting with the caption, width and shown flag expected from it. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct SpecCase
{
    const char* name;
    const char* setting;
    const char* caption;
    int width;
    int shown;
};

class ColumnSpec : public ::testing::TestWithParam<SpecCase>
{
};

TEST_P(ColumnSpec, SplitsCaptionWidthAndShown)
{
    const SpecCase& c = GetParam();
    QString setting = QString::fromUtf8(c.setting);
    QString caption;
    // Neither -1 is an expected result, so a value the split leaves unset shows up.
    int16_t width = -1, shown = -1;
    basList::SubSplitColumnSpec(setting, caption, width, shown);
    EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(shown, c.shown);
}

// A setting reads caption,width:flag. A missing or unreadable width gives 16, a width of 0 is
// raised to 1, and any flag other than 0 means shown. An unreadable width also drops the flag, so
// "書名,x:0" is shown, while an empty width keeps it, so "書名,:0" is hidden. Without a comma the
// whole text serves as caption and as width: "8:0" gives caption "8:0", width 8, hidden.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnSpec,
                         ::testing::Values(SpecCase{"Shown", "書名,20:1", "書名", 20, 1},
                                           SpecCase{"Hidden", ",20:0", "", 20, 0},
                                           SpecCase{"ZeroWidth", ",0:1", "", 1, 1},
                                           SpecCase{"NoColon", "書名,20", "書名", 16, 1},
                                           SpecCase{"ListDefault", " 書名,16;1", "書名", 16, 1},
                                           SpecCase{"BadWidth", "書名,x:0", "書名", 16, 1},
                                           SpecCase{"NoComma", "8:0", "8:0", 8, 0},
                                           SpecCase{"NoCommaText", "書名:0", "書名:0", 16, 1},
                                           SpecCase{"EmptyWidth", "書名,:0", "書名", 16, 0},
                                           SpecCase{"AnyOtherFlag", "書名,8:5", "書名", 8, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Feeds the cell writer from a map instead of a database: a test fills record with the columns it
// cares about and asks for one cell.
class Cells : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCards();
        resetCardForms();
        list = std::make_unique<cardtest::TestListWindow>();
        // A column missing from record gives an invalid value, as QVariantMap does for an unknown
        // key. The callback refers to this fixture, so it must not be called after the test ends.
        cards().Data.Field = [this](int16_t, const QString& column) {
            return record.value(column);
        };
        // Comes after resetCards(), which would otherwise clear the unit names again.
        basOrb::SubSetTaniNames();
    }
    QString cell(int16_t kind, int16_t item)
    {
        // The kind is set in the shared state as well as passed on, so both always agree, as they
        // would for a list on screen.
        cardState().CardType = kind;
        return basList::FncCellText(kind, item);
    }
    std::unique_ptr<cardtest::TestListWindow> list;
    QVariantMap record;
};

// The stored number is multiplied by its unit: 12 with unit 1 gives 12,000, and 3 with unit 5
// gives 300,000,000. Without a unit column the number stands as it is, and a price of 0 leaves the
// cell blank.
TEST_F(Cells, AmountsAreShownInYenWithTheirUnit)
{
    record = {{"Balance", 12}, {"BalanceTani", 1}};
    EXPECT_EQ(cell(501, 4), QStringLiteral("12,000"));
    record = {{"Price", 1500}};
    EXPECT_EQ(cell(301, 9), QStringLiteral("1,500"));
    record = {{"Price", 0}};
    EXPECT_EQ(cell(301, 9), QString());
    record = {{"KabuNum", 1000}};
    EXPECT_EQ(cell(503, 4), QStringLiteral("1,000"));
    record = {{"Price", 3}, {"PriceTani", 5}};
    EXPECT_EQ(cell(507, 7), QStringLiteral("300,000,000"));
}

// Zero is not treated alike everywhere: a closing day of 0 is shown as 0日, but a loan count of 0
// leaves the cell blank.
TEST_F(Cells, DaysSeasonsCountsAndTotals)
{
    record = {{"SimeDay", 0}, {"HikiMonth", QStringLiteral("翌月")}, {"HikiDay", 10}};
    EXPECT_EQ(cell(502, 10), QStringLiteral("0日"));
    EXPECT_EQ(cell(502, 11), QStringLiteral("翌月10日"));
    // Each season keeps its place. Those not set become a full-width blank, so spring and winter
    // stand with two blanks between them.
    record = {{"SpringFlg", 1}, {"SummerFlg", 0}, {"AutumnFlg", 0}, {"WinterFlg", 1}};
    EXPECT_EQ(cell(305, 2), QStringLiteral("春　　冬"));
    record = {{"RoonCount", 0}};
    EXPECT_EQ(cell(507, 10), QString());
    record = {{"RoonCount", 24}};
    EXPECT_EQ(cell(507, 10), QStringLiteral("24回"));
    // The total is worked out from the two halves, 45 + 48 = 93, and is not a stored column.
    record = {{"ScoreIn", 45}, {"ScoreOut", 48}};
    EXPECT_EQ(cell(401, 12), QStringLiteral("93"));
    // Commas, quotes, line breaks, tabs and blanks are all dropped, so a text of several lines
    // fits into one cell.
    record = {{"MusicList", QStringLiteral(" a,\"b\"\r\nc\t ")}};
    EXPECT_EQ(cell(302, 13), QStringLiteral("abc"));
    record = {{"BuyDate", 20030503}};
    // The year of the Japanese era follows in brackets: 2003 is Heisei 15, as Heisei 1 was 1989.
    EXPECT_EQ(cell(301, 7), QStringLiteral("2003.05.03(平15)"));
}

// An empty secret stays blank instead of showing stars, so the mask tells that something is stored
// but not what. It has four stars for a secret of six characters, so it does not give the length
// away.
TEST_F(Cells, PinsAndWebPasswordsAreMaskedUnlessShown)
{
    struct Case
    {
        int16_t kind, item;
        const char* column;
    };
    for (const Case& c : {Case{502, 4, "CardPassWord"}, Case{405, 7, "HPPassWord"}}) {
        SCOPED_TRACE(c.kind);
        cards().Columns.ShowSecrets = false;
        record = {{QString::fromLatin1(c.column), QStringLiteral("s3cret")}};
        EXPECT_EQ(cell(c.kind, c.item), QStringLiteral("****"));
        record = {{QString::fromLatin1(c.column), QString()}};
        EXPECT_EQ(cell(c.kind, c.item), QString());
        cards().Columns.ShowSecrets = true;
        record = {{QString::fromLatin1(c.column), QStringLiteral("s3cret")}};
        EXPECT_EQ(cell(c.kind, c.item), QStringLiteral("s3cret"));
    }
    // A row written after a save goes through the same cell writer.
    cards().Columns.ShowSecrets = false;
    cardState().CardType = 405;
    // Grid column 2 shows item 7, the web password of kind 405. This is why the checks below look
    // at column 2.
    cards().Columns.ListColIds = {0, 1, 7};
    cards().Columns.ListColCount = 3;
    record = {{"SiteNm", QStringLiteral("店")}, {"HPPassWord", QStringLiteral("s3cret")}};
    list->grid->setCols(3);
    basList::SubAddListRow();
    EXPECT_EQ(list->grid->TextMatrix(1, 2), QStringLiteral("****"));
    // List rows count from 0 without the heading, so row 0 is row 1 of the grid.
    cardState().ListWriteRow = 0;
    basList::SubSetListRow();
    EXPECT_EQ(list->grid->TextMatrix(1, 2), QStringLiteral("****"));
}

// The item number of the account column depends on the kind: it is 9 for four of them but 8 for
// 506. A mask tied to one fixed number would miss a kind.
TEST_F(Cells, AccountNumbersAreMaskedUnlessSecretsAreShown)
{
    struct Case
    {
        int16_t kind, item;
    };
    for (const Case& c : {Case{501, 9}, Case{502, 9}, Case{503, 9}, Case{504, 9}, Case{506, 8}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(basList::FncKindHasSecretCell(c.kind));
        cards().Columns.ShowSecrets = false;
        record = {{"KouzaNo", QStringLiteral("1234567")}};
        EXPECT_EQ(cell(c.kind, c.item), QStringLiteral("****"));
        record = {{"KouzaNo", QString()}};
        EXPECT_EQ(cell(c.kind, c.item), QString());
        cards().Columns.ShowSecrets = true;
        record = {{"KouzaNo", QStringLiteral("1234567")}};
        EXPECT_EQ(cell(c.kind, c.item), QStringLiteral("1234567"));
    }
    cards().Columns.ShowSecrets = false;
    // The kinds without a PIN, a password or an account number have nothing to mask.
    for (int16_t kind : {301, 505, 507}) EXPECT_FALSE(basList::FncKindHasSecretCell(kind));
    // Kind 405 has no account number among the cases above; its web password alone makes it count.
    EXPECT_TRUE(basList::FncKindHasSecretCell(405));
}

// The alignment is checked after the first row is added because that is the step expected to set
// it.
TEST_F(Cells, TheFirstRowRightAlignsAmountColumnsAndRowsCarryTheirCard)
{
    cardState().CardType = 301;
    cards().Columns.ListColIds = {0, 1, 9};
    cards().Columns.ListColCount = 3;
    record = {{"BookNm", QStringLiteral("本")}, {"Price", 2500}};
    // Set before the row is added, since the row takes the number of the current card with it.
    // FncGetRowRecSeqCd then finds the card from the row alone.
    cardState().RecSeqCd = 42;
    list->grid->setCols(3);
    basList::SubAddListRow();
    EXPECT_EQ(list->grid->TextMatrix(1, 1), QStringLiteral("本"));
    EXPECT_EQ(list->grid->TextMatrix(1, 2), QStringLiteral("2,500"));
    EXPECT_EQ(list->grid->ColAlignment(2), 7);
    EXPECT_EQ(basList::FncGetRowRecSeqCd(0), 42);
    EXPECT_EQ(list->notes.back(), 2);
}

// SubSetListName must run first, as resetCards() has just cleared the shared state that holds the
// names.
TEST(ListNames, KindsNameTheirSectionsAndBoxes)
{
    resetCards();
    basStart::SubSetListName();
    cardState().CardType = 303;
    QString name, word;
    EXPECT_EQ(basList::FncCardKindName(name), 303);
    EXPECT_EQ(name, QStringLiteral("映像       (持ち物リスト)"));
    basList::FncListSection(word);
    EXPECT_EQ(word, QStringLiteral("Dozuzaroz"));
    cardState().CardType = 509;
    basList::FncCardKindName(name);
    EXPECT_EQ(name, QStringLiteral("ziv追加２"));
    // Kind 509 has no section of its own, and the call then leaves the text as it was. A caller
    // must therefore set a value beforehand.
    word = QStringLiteral("kept");
    basList::FncListSection(word);
    EXPECT_EQ(word, QStringLiteral("kept"));
    EXPECT_EQ(cards().ListName[2], QStringLiteral("おくり物     　(rorov)"));
}

TEST(Captions, FixedKindsAndAddedLists)
{
    resetCards();
    QStringList captions;
    int16_t count = 0;
    basCard::SubGetColumnCaptions(301, captions, count);
    EXPECT_EQ(count, 13);
    EXPECT_EQ(captions.first(), QStringLiteral(" 書名"));
    // Entry i belongs to entry i of kinds below, so a kind added to one array needs its count in
    // the other at the same place.
    const int16_t expected[] = {13, 14, 17, 18, 12, 12, 13, 12, 12, 6,
                                10, 6,  13, 16, 13, 13, 9,  11, 14};
    const int16_t kinds[] = {301, 302, 303, 304, 305, 306, 401, 402, 403, 404,
                             405, 406, 501, 502, 503, 504, 505, 506, 507};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        basCard::SubGetColumnCaptions(kinds[i], captions, count);
        EXPECT_EQ(count, expected[i]) << kinds[i];
    }
    // An added list takes its captions from the shared state instead of a fixed table. Kind 408
    // reads entry 2, and its first caption is at index 1, not 0.
    cards().TuikaKoumokuNm[2][1] = QStringLiteral("品名");
    basCard::SubGetColumnCaptions(408, captions, count);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(captions.first(), QStringLiteral("品名"));
    // An unknown kind leaves the count untouched, so 77 must survive. FncKindName below answers
    // the same kind with an empty text instead.
    count = 77;
    basCard::SubGetColumnCaptions(999, captions, count);
    EXPECT_EQ(count, 77);
    cards().TuikaTitleNm[3] = QStringLiteral("ワイン");
    EXPECT_EQ(basMenu::FncKindName(309), QStringLiteral("ワイン"));
    EXPECT_EQ(basMenu::FncKindName(505), QStringLiteral("健康保険証"));
    EXPECT_EQ(basMenu::FncKindName(999), QString());
}

// "20,/data/,a.csv," has four pieces, but the last one is empty and the count is 3. An empty text
// counts 0, not one empty piece.
TEST(SplitComma, TrailingEmptyPieceIsNotCounted)
{
    QStringList fields;
    int16_t count = 0;
    basStart::SubSplitComma(QStringLiteral("20,/data/,a.csv,"), fields, count);
    EXPECT_EQ(count, 3);
    basStart::SubSplitComma(QStringLiteral("14,/old/ , 5"), fields, count);
    // Blanks around a piece are kept, so a caller that needs a number or a clean path has to trim
    // it.
    EXPECT_EQ(fields, QStringList({"14", "/old/ ", " 5"}));
    basStart::SubSplitComma(QString(), fields, count);
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace common::cards
