// The close question of the address book asks only about what the family changed.
#include <gtest/gtest.h>

#include <QFile>

#include "FrameFixture.h"
#include "common/ui/basModalShow.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using namespace common::basModalShow;

const QString kAskSave = QStringLiteral("現住所録の内容を保存しますか？");
// A book of the suite's hand-over is asked about in the same words.
const QString kAskHandOver = QStringLiteral("現住所録の内容を保存しますか？");

class Modified : public FrameFixture
{
protected:
    // Every question is cancelled: nothing the test did not mean is saved or dropped.
    int16_t answer(const MsgBoxRequest&) override { return int16_t(vbCancel); }
    // A file in the suite's hand-over layout: the version line, the 76 titles, two cards.
    QString handOverFile()
    {
        const QString path =
            platform::testing::makeTempFolder(QStringLiteral("abkmod")) + QStringLiteral("h.csv");
        QStringList titles;
        for (int i = 0; i < 76; ++i) titles << QStringLiteral("\"t%1\"").arg(i);
        QString text = QStringLiteral("#GENCSV100/\\x\\infopanel/\\x\r\n") + titles.join(u',') +
                       QStringLiteral("\r\n\"山田太郎\",\"やまだ\"\r\n\"佐藤花子\",\"さとう\"\r\n");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::text::toCp932(text));
        return path;
    }
};

// Opened on the suite's hand-over and closed untouched: no question, the window closes.
TEST_F(Modified, AHandOverOpenedAndClosedUntouchedAsksNothing)
{
    frame->OpenFile(handOverFile());
    ASSERT_GT(abk().store.RecordCount(), 0) << boxes.join(u'\n').toStdString();
    boxes.clear();
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(boxes.contains(kAskSave)) << boxes.join(u'\n').toStdString();
    EXPECT_FALSE(boxes.contains(kAskHandOver)) << boxes.join(u'\n').toStdString();
}

// A card deleted after the hand-over is a change: the question comes, and Cancel keeps the
// window open.
TEST_F(Modified, AChangeAfterTheHandOverIsAskedAbout)
{
    frame->OpenFile(handOverFile());
    ASSERT_EQ(abk().store.DeleteRecord(1), 0);
    boxes.clear();
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(boxes.contains(kAskHandOver)) << boxes.join(u'\n').toStdString();
}

// A new empty book closes without a question.
TEST_F(Modified, ANewEmptyBookAsksNothing)
{
    boxes.clear();
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
}

}  // namespace
}  // namespace addressbook
