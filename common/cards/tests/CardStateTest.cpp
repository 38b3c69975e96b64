// The change state of the card in view and the one state object of the card services.
#include <gtest/gtest.h>

#include "common/cards/CardsState.h"

namespace common::cards {
namespace {

// ChgFlg is read as decimal digits: ones for the fields, tens for the memo, hundreds for the
// picture. The memo and photo members hold what before must become when that one digit is set to
// 1.
struct DigitCase
{
    const char* name;
    int16_t before;
    int16_t memo;
    int16_t photo;
};

class ChangeDigits : public ::testing::TestWithParam<DigitCase>
{
};

TEST_P(ChangeDigits, SetOneDigitAndKeepTheOthers)
{
    // Setting replaces the digit and does not add to it: 1 becomes 11, 110 stays 110, and 999
    // becomes 919 for the memo or 199 for the picture.
    EXPECT_EQ(CardState::withMemoDigit(GetParam().before), GetParam().memo);
    EXPECT_EQ(CardState::withPhotoDigit(GetParam().before), GetParam().photo);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeDigits,
                         ::testing::Values(DigitCase{"Unchanged", 0, 10, 100},
                                           DigitCase{"FieldEdited", 1, 11, 101},
                                           DigitCase{"PictureAndField", 101, 111, 101},
                                           DigitCase{"MemoAlready", 110, 110, 110},
                                           DigitCase{"ProgramFilling", 999, 919, 199}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardState, NewInputIsADigitOneNotTheFillingMark)
{
    CardState card;
    for (int16_t flag : {1, 10, 11, 100, 111, 110}) {
        card.ChgFlg = flag;
        EXPECT_TRUE(card.hasInput()) << flag;
        EXPECT_TRUE(card.changed()) << flag;
    }
    // The filling mark is not 0, so it counts as changed, yet it has no digit 1 and so no input by
    // the user.
    card.ChgFlg = 999;
    EXPECT_FALSE(card.hasInput());
    EXPECT_TRUE(card.changed());
    card.ChgFlg = 0;
    EXPECT_FALSE(card.changed());
}

TEST(CardsState, ResetGivesAFreshStateAtTheSamePlace)
{
    // The address must survive a reset, because code may keep a pointer to the state; only the
    // contents are renewed.
    CardsState* before = &cards();
    cardState().CardType = 301;
    cardState().MemoText = QStringLiteral("メモ");
    cards().DataPath = QStringLiteral("/data/");
    cards().OrbPath = QStringLiteral("Seiri/");
    // The parts are joined as they are, so each path has to bring its own closing slash.
    EXPECT_EQ(orbFolder(), QStringLiteral("/data/Seiri/"));
    resetCards();
    EXPECT_EQ(&cards(), before);
    EXPECT_EQ(cardState().CardType, 0);
    EXPECT_TRUE(cardState().MemoText.isEmpty());
    EXPECT_EQ(cardState().CheckAnswer, QStringLiteral("t"));
    EXPECT_EQ(cardState().ListRow, -1);
    EXPECT_EQ(cardState().ListLastRow, -1);
    // With DataPath emptied by the reset only the relative part remains.
    EXPECT_EQ(comFolder(), QStringLiteral("com/"));
}

}  // namespace
}  // namespace common::cards
