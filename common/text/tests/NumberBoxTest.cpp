// A number box as a person puts text into it, each way a text comes: what can no longer become a
// number stays whole, is told once naming the box, and is refused when the box is read.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QStringList>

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
        told.clear();
        double value = 7;
        EXPECT_EQ(number::FncReadBox(box, value), number::Read::Refused);
        EXPECT_EQ(value, 7);
        EXPECT_EQ(told, QStringList{message});
        told.clear();
        EXPECT_FALSE(number::FncCheckNumberBoxes(&window));
        EXPECT_EQ(told, QStringList{message});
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

// A figure longer than the box takes goes in not at all (a cut number is another number); the
// places follow the box's length as an era's year box changes it, also under a byte limit.
TEST_F(NumberBoxTest, AFigurePastTheBoxsLengthGoesInNotAtAllAndTheLengthCanChange)
{
    platform::testing::putInto(box, InputWay::Paste, QStringLiteral("123456"));
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(number::FncNumberBoxLength(box), 5);
    common::basApi::SubLimitNumber(box, 5);
    number::SubNumberBoxLength(box, 2);
    EXPECT_EQ(number::FncNumberBoxLength(box), 2);
    platform::testing::putInto(box, InputWay::Commit, QStringLiteral("２０２６"));
    EXPECT_EQ(box->text(), QString());
    platform::testing::putInto(box, InputWay::Commit, QStringLiteral("１７"));
    EXPECT_EQ(box->text(), QStringLiteral("17"));
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
}

}  // namespace
