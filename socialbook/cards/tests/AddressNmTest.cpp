/*
 * Drives the address book name dialog through its widgets, as a user would, and watches the
 * ULoadForm signal that reports how it ended. A fixture replaces message boxes with a callback
 * that records each prompt and returns a preset answer, so no test waits for a click. The tests
 * set the edit type and the number of books before showing the dialog, then type or press and
 * compare the signal count and its arguments.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "socialbook/cards/frmAddressNm.h"

namespace socialbook::test {
namespace {

namespace ms = common::basModalShow;

class AddressNmTest : public ::testing::Test
{
protected:
    // The callback captures this fixture and reads answer at the time of each prompt, so a test
    // can change the reply between dialogs. TearDown must take it out again, or a later message
    // box would call into a destroyed fixture.
    void SetUp() override
    {
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            prompts << r.prompt;
            return answer;
        });
    }
    void TearDown() override { ms::SetMsgBoxAnswerer(nullptr); }
    void typeName(frmAddressNm& d, const QString& text)
    {
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtAddressNm"));
        // Selecting first makes the typed keys replace the old text; without it a second name
        // would be added to the one typed before.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void press(frmAddressNm& d, int index)
    {
        d.findChild<QPushButton*>(QStringLiteral("cmdEdit_") + QString::number(index))->click();
    }
    QStringList prompts;
    int16_t answer = ms::vbNo;
};

TEST_F(AddressNmTest, CreateTrimsTheNameAndRefusesBlanks)
{
    frmAddressNm d;
    d.ProEditType(0);
    d.ProAddressNum(2);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("住所録の作成"));
    // A fixed border, and no box to close it past its buttons.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtAddressNm"));
    EXPECT_EQ(box->font().pointSizeF(), 9.75);
    QSignalSpy done(&d, &frmAddressNm::ULoadForm);
    // Three blanks trim to nothing, so the button sends no signal and the dialog stays open for
    // another try.
    typeName(d, QStringLiteral("   "));
    press(d, 0);
    EXPECT_EQ(done.count(), 0);
    EXPECT_TRUE(d.isVisible());
    typeName(d, QStringLiteral("  Friend's "));
    press(d, 0);
    ASSERT_EQ(done.count(), 1);
    // The first argument is 1 for an accepted name; the second is the name with its outer blanks
    // gone and its apostrophe unchanged.
    EXPECT_EQ(done.at(0).at(0).toInt(), 1);
    EXPECT_EQ(done.at(0).at(1).toString(), QStringLiteral("Friend's"));
    EXPECT_TRUE(prompts.isEmpty());
}

// Cancel asks only while no book exists; rename mode shows the name and cancels at once.
TEST_F(AddressNmTest, CancelAsksOnlyForTheFirstBook)
{
    struct Case
    {
        uint8_t type;
        int16_t count;
        int16_t answer;
        bool asked;
        bool closed;
    };
    // With type 0 and no books, the answer decides whether the dialog closes. Three books, or type
    // 1 even with a count of 0, close it without a prompt, although the preset answer is No.
    const Case cases[] = {{0, 0, ms::vbNo, true, false},
                          {0, 0, ms::vbYes, true, true},
                          {0, 3, ms::vbNo, false, true},
                          {1, 0, ms::vbNo, false, true}};
    for (const Case& c : cases) {
        // The fixture outlives the loop's dialogs, so prompts of the previous case must go before
        // asked is checked.
        prompts.clear();
        answer = c.answer;
        frmAddressNm d;
        d.ProEditType(c.type);
        d.ProAddressNum(c.count);
        d.ProAddressNm(QStringLiteral("住所録1"));
        d.show();
        QSignalSpy done(&d, &frmAddressNm::ULoadForm);
        press(d, 1);
        EXPECT_EQ(!prompts.isEmpty(), c.asked) << int(c.type) << "," << c.count;
        if (c.asked)
            EXPECT_EQ(prompts.first(),
                      QStringLiteral("住所録は、名前をつけないと使用できません。\r\n"
                                     "画面を閉じてよろしいですか？"));
        EXPECT_EQ(done.count(), c.closed ? 1 : 0);
        if (c.closed) EXPECT_EQ(done.at(0).at(0).toInt(), 0);
        if (c.type == 1) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("住所録名変更"));
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtAddressNm"))->text(),
                      QStringLiteral("住所録1"));
        }
    }
}

}  // namespace
}  // namespace socialbook::test
