// The date boxes and tool icons of a card window as the card services set them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/basFixed.h"
#include "common/cards/basFixedForm.h"
#include "common/cards/basOrbForm.h"
#include "common/ui/basModalShow.h"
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
}

// The check before a card is stored: an era year at or beyond its era's end is refused naming the
// date as a month 13 is, and the year box keeps it and takes the focus; the era's last years,
// a Western year and a year left empty pass.
TEST_F(DateRow, StoringRefusesAnEraYearBeyondItsEra)
{
    struct Case
    {
        const char* era;
        const char* year;
        const char* month;
        const char* day;
        bool passes;
        char wrong;  // 'y', 'm', 'd': the box told and focused
    };
    const Case cases[] = {
        {"昭和", "70", "1", "1", false, 'y'},  {"昭和", "65", "", "", false, 'y'},
        {"平成", "35", "13", "1", false, 'y'}, {"平成", "32", "1", "1", false, 'y'},
        {"大正", "16", "1", "1", false, 'y'},  {"明治", "46", "1", "1", false, 'y'},
        {"令和", "100", "1", "1", false, 'y'}, {"昭和", "64", "1", "7", true, 0},
        {"平成", "31", "4", "30", true, 0},    {"令和", "99", "12", "31", true, 0},
        {"西暦", "2100", "1", "1", true, 0},   {"平成", "", "4", "31", false, 'd'},
        {"平成", "15", "13", "1", false, 'm'},
    };
    QWidget window;
    window.setWindowTitle(QStringLiteral("カード"));
    for (QLineEdit* box : {&year, &month, &day}) box->setParent(&window);
    QStringList asked;
    basModalShow::SetMsgBoxAnswerer([&asked](const basModalShow::MsgBoxRequest& r) {
        asked << r.prompt;
        return int16_t(basModalShow::vbOK);
    });
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.era) + c.year + "/" + c.month + "/" + c.day);
        year.setText(QString::fromUtf8(c.year));
        month.setText(QString::fromUtf8(c.month));
        day.setText(QString::fromUtf8(c.day));
        asked.clear();
        const int index = basFixed::FncGengoIndex(QString::fromUtf8(c.era));
        EXPECT_EQ(basOrb::FncCardDateCheck(index, &year, &month, &day, QStringLiteral("日付")),
                  c.passes);
        EXPECT_EQ(year.text(), QString::fromUtf8(c.year));
        if (c.passes) {
            EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();
            continue;
        }
        EXPECT_EQ(asked, QStringList{msg::badDate(QStringLiteral("日付"))});
        EXPECT_EQ(window.focusWidget(), c.wrong == 'y' ? &year : c.wrong == 'm' ? &month : &day);
    }
    // A year alone, without month and day boxes (a search's year), is checked the same way.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("year alone ") + c.era + c.year);
        year.setText(QString::fromUtf8(c.year));
        asked.clear();
        const bool fine = c.wrong != 'y';
        const int index = basFixed::FncGengoIndex(QString::fromUtf8(c.era));
        EXPECT_EQ(basOrb::FncCardDateCheck(index, &year, nullptr, nullptr, QStringLiteral("年度")),
                  fine);
        EXPECT_EQ(asked, fine ? QStringList{} : QStringList{msg::badDate(QStringLiteral("年度"))});
        EXPECT_EQ(year.text(), QString::fromUtf8(c.year));
    }
    basModalShow::SetMsgBoxAnswerer(nullptr);
    for (QLineEdit* box : {&year, &month, &day}) box->setParent(nullptr);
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
