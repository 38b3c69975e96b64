// The date boxes and tool icons of a card window as the card services set them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basFixedForm.h"
#include "common/cards/basOrbForm.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace common::cards {
namespace {

class DateRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCards();
        resetCardForms();
        basOrb::SubSetGengoCombo(&era);
    }
    QComboBox era;
    QLineEdit year, month, day;
};

TEST_F(DateRow, AStoredEraDateShowsInItsEraAndBackInWesternYears)
{
    EXPECT_EQ(era.count(), 6);
    EXPECT_EQ(era.itemText(1), QStringLiteral("令和"));
    basOrb::SubSetDateBox(1, 2003, 2, 0, &era, &year, &month, &day);
    EXPECT_EQ(era.currentText(), QStringLiteral("平成"));
    EXPECT_EQ(year.text(), QStringLiteral("15"));
    EXPECT_EQ(year.maxLength(), 2);
    EXPECT_EQ(month.text(), QStringLiteral("2"));
    EXPECT_TRUE(day.text().isEmpty());
    cardState().ChgFlg = 0;
    day.setText(QStringLiteral("29"));
    era.setCurrentIndex(0);
    basOrb::SubRekiChange(&year, &month, &day, &era, QStringLiteral("平成"));
    EXPECT_EQ(year.text(), QStringLiteral("2003"));
    EXPECT_EQ(month.text(), QStringLiteral("3"));
    EXPECT_EQ(day.text(), QStringLiteral("1"));
    EXPECT_EQ(year.maxLength(), 4);
}

TEST_F(DateRow, KeyUpChecksCutTheBoxes)
{
    day.setText(QStringLiteral("31"));
    basOrb::SubChkDayInput(0, QString(), QStringLiteral("4"), &day);
    EXPECT_EQ(day.text(), QStringLiteral("3"));
    month.setText(QStringLiteral("13"));
    basOrb::SubChkMonthInput(&month);
    EXPECT_EQ(month.text(), QStringLiteral("1"));
    year.setText(QStringLiteral("65"));
    basOrb::SubEraYearCheck(3, &year);
    EXPECT_EQ(year.text(), QStringLiteral("6"));
}

TEST(ToolIcons, FollowTheStoredFlag)
{
    resetCards();
    resetCardForms();
    QWidget form;
    auto* live = new QWidget(&form);
    live->setObjectName(QStringLiteral("imgToolIcon_2"));
    auto* grey = new QWidget(&form);
    grey->setObjectName(QStringLiteral("imgToolIconF_2"));
    auto* del = new QPushButton(&form);
    del->setObjectName(QStringLiteral("btn_del"));
    cardForms().CardForm = &form;
    cardState().StoredFlg = 0;
    basOrb::SubToolIconState();
    EXPECT_TRUE(live->isHidden());
    EXPECT_FALSE(grey->isHidden());
    EXPECT_FALSE(del->isEnabled());
    cardState().StoredFlg = 1;
    basOrb::SubToolIconState();
    EXPECT_FALSE(live->isHidden());
    EXPECT_TRUE(grey->isHidden());
    EXPECT_TRUE(del->isEnabled());
}

TEST(Combos, FamilyAndEditEntries)
{
    QComboBox combo;
    basOrb::SubSetPersonCombo(&combo, 1, {QStringLiteral("太郎"), QStringLiteral("花子")});
    ASSERT_EQ(combo.count(), 4);
    EXPECT_TRUE(combo.itemText(0).isEmpty());
    EXPECT_EQ(combo.itemText(3), QStringLiteral("<<編集>>"));
    EXPECT_EQ(combo.currentIndex(), -1);
}

}  // namespace
}  // namespace common::cards

namespace common::cards {
namespace {

TEST(FormPlace, DefaultsWithoutAFileAndTheStoredPlaceAfterwards)
{
    const QString ini =
        platform::testing::makeTempFolder(QStringLiteral("place")) + QStringLiteral("a.ini");
    // A window of its own size (Qt's default for a bare widget would not fit the screen at the
    // default place, and the place would be moved inside the screen's work area).
    QWidget form;
    form.resize(300, 200);
    basFixed::SubLoadFormTopLeft(&form, QStringLiteral("CardMemo"), 1500, 3000, ini);
    EXPECT_EQ(form.pos(),
              QPoint(platform::ui::twipsToPixelsX(3000), platform::ui::twipsToPixelsY(1500)));
    form.move(40, 60);
    basFixed::SubSaveFormTopLeft(&form, QStringLiteral("CardMemo"), ini);
    QWidget again;
    again.resize(300, 200);
    basFixed::SubLoadFormTopLeft(&again, QStringLiteral("CardMemo"), 1500, 3000, ini);
    EXPECT_EQ(again.pos(), QPoint(40, 60));
}

}  // namespace
}  // namespace common::cards
