/*
 * Tests the print progress box frmP005: its texts for each print type and its two ways of ending.
 * The cancel key and the close box first ask through the message box, which answer() replies to
 * and logs, while SubFrmUnload closes without asking. The box reports to its owner through
 * CmdCancelClick and ULoadForm.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/ui/basModalShow.h"
#include "recipebook/search/frmP005.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;
using namespace common::basModalShow;

namespace {

class PrintBox : public ryoritest::RyoriTest
{
protected:
    // Replaces the answerer set before. The reply is captured by value because the lambda is
    // called after this method has returned.
    void answer(int16_t reply)
    {
        SetMsgBoxAnswerer([this, reply](const MsgBoxRequest& r) {
            asked << r.prompt + QLatin1Char('|') + r.title;
            return reply;
        });
    }
    QStringList asked;
};

}  // namespace

TEST_F(PrintBox, TextsFollowThePrintType)
{
    // Type -1 stands for not calling ProPrType at all, which must give the same texts as type 0.
    struct
    {
        int type;
        const char* message;
        const char* key;
    } cases[] = {{-1, "ただいま印刷中・・・", "印刷中止"},
                 {0, "ただいま印刷中・・・", "印刷中止"},
                 {1, "ただいま印刷ﾌﾟﾚﾋﾞｭｰ中・・・", "印刷ﾌﾟﾚﾋﾞｭｰ中止"}};
    for (const auto& c : cases) {
        frmP005 box;
        if (c.type >= 0) box.ProPrType(uint8_t(c.type));
        box.show();
        EXPECT_EQ(box.findChild<QLabel*>("lblMsg")->text(), QString::fromUtf8(c.message));
        EXPECT_EQ(box.findChild<QPushButton*>("cmdCancel")->text(), QString::fromUtf8(c.key));
    }
}

TEST_F(PrintBox, CancelAsksAndReportsOnlyAYes)
{
    frmP005 box;
    box.show();
    int cancels = 0;
    QObject::connect(&box, &frmP005::CmdCancelClick, &box, [&cancels] { ++cancels; });
    answer(vbNo);
    QTest::mouseClick(box.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(asked, QStringList{"印刷をキャンセルします。よろしいですか？|印刷中止確認ﾒｯｾｰｼﾞ"});
    answer(vbYes);
    QTest::mouseClick(box.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    // A confirmed cancel is just reported; the box stays open until its owner unloads it.
    EXPECT_TRUE(box.isVisible());
}

TEST_F(PrintBox, CloseBoxAsksAndUnloadDoesNot)
{
    frmP005 box;
    box.show();
    QStringList order;
    QObject::connect(&box, &frmP005::CmdCancelClick, &box, [&order] { order << "cancel"; });
    QObject::connect(&box, &frmP005::ULoadForm, &box, [&order] { order << "unload"; });
    // With No the close is refused and no signal goes out. With Yes the cancel is reported before
    // the unload, so the owner can stop printing first.
    answer(vbNo);
    box.close();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(order.isEmpty());
    answer(vbYes);
    box.close();
    EXPECT_EQ(order, (QStringList{"cancel", "unload"}));

    asked.clear();
    order.clear();
    // The confirmed close has hidden the box, so it is shown again before the direct unload is
    // tried.
    box.show();
    box.SubFrmUnload();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(order, QStringList{"unload"});
}
