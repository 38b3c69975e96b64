// A number box as a person puts text into it, each way a text comes: what can no longer become a
// number stays whole, is told once naming the box, and is refused when the box is read.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <tuple>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "platform/testing/NumberInput.h"

namespace {

namespace number = common::numberbox;
using platform::testing::InputWay;

class NumberBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                told << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
        box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("txtPrice"));
        box->setMaxLength(5);
        number::SubNumberBox(box, QStringLiteral("金額"), number::NumberKind::Whole);
        window.show();
    }
    void TearDown() override { common::basModalShow::SetMsgBoxAnswerer({}); }
    // Read, the box refuses what it holds and leaves the figure as it was; the check of every box
    // refuses it too. Each tells the message once.
    void expectRefusedWhenRead(const QString& message)
    {
        told.clear();
        double value = 7;
        EXPECT_EQ(number::FncReadBox(box, value), number::Read::Refused);
        EXPECT_EQ(value, 7);
        EXPECT_EQ(told, QStringList{message});
        told.clear();
        EXPECT_FALSE(number::FncCheckNumberBoxes(&window));
        EXPECT_EQ(told, QStringList{message});
    }

    QDialog window;
    QLineEdit* box = nullptr;
    QStringList told;
};

TEST_F(NumberBoxTest, WhatIsNoNumberStaysWholeIsToldOnceAndIsRefusedWhenRead)
{
    const QString message = QStringLiteral("金額は数値で入力してください。");
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        SCOPED_TRACE(platform::testing::inputWayName(way));
        told.clear();
        platform::testing::putInto(box, way, QStringLiteral("1e3"));
        // Kept as put, never "13" made of the keys around the refused one.
        EXPECT_EQ(box->text(), QStringLiteral("1e3"));
        EXPECT_EQ(told, QStringList{message});
        EXPECT_FALSE(box->hasAcceptableInput());
        expectRefusedWhenRead(message);
    }
    // Corrected, it reads as the figure it shows, telling nothing.
    told.clear();
    platform::testing::putInto(box, InputWay::Commit, QStringLiteral("３，０００"));
    EXPECT_EQ(box->text(), QStringLiteral("3000"));
    double value = 0;
    EXPECT_EQ(number::FncReadBox(box, value), number::Read::Number);
    EXPECT_EQ(value, 3000);
    EXPECT_TRUE(number::FncCheckNumberBoxes(&window));
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
}

// A figure longer than the box takes goes in not at all (a cut number is another number): put in
// at once it is told naming the box and its places, and the box keeps what it held; the places
// follow the box's length as an era's year box changes it, also under a byte limit.
TEST_F(NumberBoxTest, AFigurePastTheBoxsLengthGoesInNotAtAllAndTheLengthCanChange)
{
    platform::testing::putInto(box, InputWay::Paste, QStringLiteral("123456"));
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(told, QStringList{QStringLiteral("金額は5桁以内の数値で入力してください。")});
    EXPECT_EQ(number::FncNumberBoxLength(box), 5);
    common::basApi::SubLimitNumber(box, 5);
    number::SubNumberBoxLength(box, 2);
    EXPECT_EQ(number::FncNumberBoxLength(box), 2);
    platform::testing::putInto(box, InputWay::Commit, QStringLiteral("１７"));
    EXPECT_EQ(box->text(), QStringLiteral("17"));
    told.clear();
    // Over what the box held, the commit takes nothing of it: the box still holds 17.
    box->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("２０２６"));
    QApplication::sendEvent(box, &commit);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QStringLiteral("17"));
    EXPECT_EQ(told, QStringList{QStringLiteral("金額は2桁以内の数値で入力してください。")});
    double value = 0;
    told.clear();
    EXPECT_EQ(number::FncReadBox(box, value), number::Read::Number);
    EXPECT_EQ(value, 17);
    // A key past the places is not taken, as a full box takes no more keys: nothing is told.
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("5"));
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QStringLiteral("17"));
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
}

// A thousands separator stands before groups of three: "2,0" put in at once is told at once
// naming the box; typed, it may still become "2,000", and the box refuses it when read.
TEST_F(NumberBoxTest, ASeparatorOutsideGroupsOfThreeIsRefusedNamingTheBox)
{
    number::SubNumberBoxLength(box, 10);
    const QString message = QStringLiteral("金額は数値で入力してください。");
    const struct
    {
        InputWay way;
        const char* text;
        const char* kept;  // nullptr: refused
        bool toldAtOnce;
    } cases[] = {
        {InputWay::Commit, "2,0", nullptr, true},
        {InputWay::Paste, "2,0", nullptr, true},
        {InputWay::Keys, "2,0", nullptr, false},
        {InputWay::Paste, "20,00", nullptr, true},
        {InputWay::Keys, "20,00", nullptr, false},
        {InputWay::Paste, ",200", nullptr, true},
        {InputWay::Keys, ",200", nullptr, true},
        {InputWay::Paste, "2,,000", nullptr, true},
        {InputWay::Keys, "2,,000", nullptr, true},
        {InputWay::Paste, "2000,000", nullptr, true},
        {InputWay::Paste, "2,0000", nullptr, true},
        // Typed, the box shows "2000" once "2,000" is whole; the next key goes after it.
        {InputWay::Keys, "2,0000", "20000", false},
        {InputWay::Paste, "2,000", "2000", false},
        {InputWay::Keys, "2,000", "2000", false},
        {InputWay::Commit, "１２，３４５，６７８", "12345678", false},
        {InputWay::Keys, "12,345,678", "12345678", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::testing::inputWayName(c.way)) + " " + c.text);
        box->clear();
        told.clear();
        platform::testing::putInto(box, c.way, QString::fromUtf8(c.text));
        EXPECT_EQ(told.contains(message), c.toldAtOnce) << told.join('|').toStdString();
        double value = 7;
        told.clear();
        if (c.kept == nullptr) {
            EXPECT_NE(box->text(), QStringLiteral("20"));
            EXPECT_EQ(number::FncReadBox(box, value), number::Read::Refused);
            EXPECT_EQ(value, 7);
            EXPECT_EQ(told, QStringList{message});
        } else {
            EXPECT_EQ(box->text(), QString::fromUtf8(c.kept));
            EXPECT_EQ(number::FncReadBox(box, value), number::Read::Number);
            EXPECT_EQ(value, QString::fromUtf8(c.kept).toDouble());
        }
    }
}

// A box whose figure is never below zero tells a minus at once naming the box, however it came,
// keeps it for correcting, and refuses it when read; a box without the rule reads it as before.
TEST_F(NumberBoxTest, AMinusInABoxThatTakesNoneIsToldAndRefused)
{
    const QString message = QStringLiteral("金額は0以上の数値で入力してください。");
    number::SubNumberBoxNoMinus(box);
    for (const auto& [way, text, kept] :
         {std::tuple{InputWay::Keys, "-5", "-5"}, std::tuple{InputWay::Commit, "－５", "-5"},
          std::tuple{InputWay::Paste, "-5", "-5"}, std::tuple{InputWay::Paste, "-0", "-0"}}) {
        SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " + text);
        told.clear();
        platform::testing::putInto(box, way, QString::fromUtf8(text));
        EXPECT_EQ(box->text(), QString::fromUtf8(kept));
        EXPECT_EQ(told, QStringList{message});
        expectRefusedWhenRead(message);
        EXPECT_EQ(number::FncBoxNumber(box), 0);
    }
    told.clear();
    platform::testing::putInto(box, InputWay::Keys, QStringLiteral("5"));
    double value = 0;
    EXPECT_EQ(number::FncReadBox(box, value), number::Read::Number);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    // Another box reads a minus as its figure.
    auto* other = new QLineEdit(&window);
    other->setMaxLength(5);
    number::SubNumberBox(other, QStringLiteral("差額"), number::NumberKind::Whole);
    platform::testing::putInto(other, InputWay::Paste, QStringLiteral("-5"));
    EXPECT_EQ(number::FncReadBox(other, value), number::Read::Number);
    EXPECT_EQ(value, -5);
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
}

// A box that holds a number on one card and a text on another: set aside, it is no number box
// (nothing converted, nothing told, no check takes it), its owner's byte limit holds; put back,
// it reads as before, with its name and places.
TEST_F(NumberBoxTest, ANumberBoxSetAsideIsAPlainTextUntilPutBack)
{
    number::SubNumberBoxLength(box, 2);
    number::SubNumberBoxInUse(box, false);
    EXPECT_FALSE(number::FncIsNumberBox(box));
    common::basApi::SubLimitText(box, 4);
    platform::testing::putInto(box, InputWay::Commit, QStringLiteral("１ｅ３"));
    EXPECT_EQ(box->text(), QStringLiteral("１ｅ"));
    EXPECT_TRUE(number::FncCheckNumberBoxes(&window));
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    box->clear();
    number::SubNumberBoxInUse(box, true);
    EXPECT_TRUE(number::FncIsNumberBox(box));
    EXPECT_EQ(number::FncNumberBoxLength(box), 2);
    platform::testing::putInto(box, InputWay::Commit, QStringLiteral("１２"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    platform::testing::putInto(box, InputWay::Paste, QStringLiteral("1e"));
    EXPECT_EQ(told, QStringList{QStringLiteral("金額は数値で入力してください。")});
}

}  // namespace
