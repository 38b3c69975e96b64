// The main view's record tool: レコード追加 opens the card on a new record, レコード編集 on the
// selected one, and the edit button can be pressed only while a record is selected.
#include <gtest/gtest.h>

#include <QTest>

#include "DialogTestSupport.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/app/CRecTool.h"

namespace addressbook {
namespace {

class RecordToolTest : public ::testing::Test, public test::FrameFixture
{
protected:
    CCustomBtn* button(const char* name)
    {
        return frame->findChild<CCustomBtn*>(QString::fromLatin1(name));
    }
    CPropAddressbookCard* card()
    {
        return frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    }
};

TEST_F(RecordToolTest, TheTwoButtonsOpenTheCardOnANewOrTheSelectedRecord)
{
    add(QStringLiteral("やまだ"), QStringLiteral("山田"));
    CCustomBtn* addButton = button("btnRecordAdd");
    CCustomBtn* editButton = button("btnRecordEdit");
    ASSERT_TRUE(addButton && editButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    EXPECT_TRUE(addButton->isVisible());
    EXPECT_TRUE(addButton->isEnabled());
    frame->list()->clearSelection();
    EXPECT_FALSE(editButton->isEnabled());

    QTest::mouseClick(addButton, Qt::LeftButton);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->position(), 0);
    card()->close();
    QTest::qWait(10);
    ASSERT_FALSE(card());

    frame->list()->SelectRow(1);
    EXPECT_TRUE(editButton->isEnabled());
    QTest::mouseClick(editButton, Qt::LeftButton);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->position(), 1);
    card()->close();
    frame->grab().save(platform::testing::artifactFolder() +
                       QStringLiteral("addressbook-record-tool.png"));
}

// Each button draws its normal picture, its pressed one while held and its greyed one when it
// cannot run: three images stacked in one picture.
TEST_F(RecordToolTest, AButtonDrawsOneOfItsThreeImages)
{
    const QPixmap pix = CRecTool::ButtonBitmap(QStringLiteral("レコード追加"));
    const int h = pix.height() / 3;
    ASSERT_GT(h, 10);
    const QImage all = pix.toImage();
    const QImage normal = all.copy(0, 0, pix.width(), h);
    const QImage pressed = all.copy(0, h, pix.width(), h);
    const QImage disabled = all.copy(0, 2 * h, pix.width(), h);
    EXPECT_NE(normal, pressed);
    EXPECT_NE(normal, disabled);
    CCustomBtn b;
    b.SetBitmap(pix, h);
    EXPECT_EQ(b.size(), QSize(pix.width(), h));
    EXPECT_EQ(b.grab().toImage().convertToFormat(normal.format()), normal);
    b.setEnabled(false);
    EXPECT_EQ(b.grab().toImage().convertToFormat(normal.format()), disabled);
}

}  // namespace
}  // namespace addressbook
