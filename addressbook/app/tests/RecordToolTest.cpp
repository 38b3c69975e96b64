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

// The tool is a raised plate with its two buttons 6 pixels in, side by side and never
// overlapping.
TEST_F(RecordToolTest, TheToolIsARaisedPlateWithItsButtonsSixPixelsIn)
{
    CRecTool tool;
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    auto* addButton = tool.findChild<CCustomBtn*>(QStringLiteral("btnRecordAdd"));
    auto* editButton = tool.findChild<CCustomBtn*>(QStringLiteral("btnRecordEdit"));
    ASSERT_TRUE(addButton && editButton);
    const QPixmap pix = CRecTool::ButtonBitmap(QStringLiteral("レコード追加"));
    EXPECT_EQ(addButton->geometry(), QRect(6, 6, pix.width(), pix.height() / 3));
    EXPECT_EQ(editButton->y(), 6);
    EXPECT_GE(editButton->x(), 79);
    EXPECT_GE(editButton->x(), addButton->geometry().right() + 1 + 6);
    EXPECT_EQ(tool.width(), editButton->geometry().right() + 1 + 6);
    EXPECT_EQ(tool.height(), addButton->height() + 12);

    const QImage img = tool.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb white = QColor(Qt::white).rgb();
    const QRgb face = tool.palette().color(QPalette::Button).rgb();
    const QRgb shadow = tool.palette().color(QPalette::Dark).rgb();
    EXPECT_EQ(img.pixel(20, 0), white);
    EXPECT_EQ(img.pixel(0, 3), white);
    EXPECT_EQ(img.pixel(20, img.height() - 1), shadow);
    EXPECT_EQ(img.pixel(img.width() - 1, 3), shadow);
    EXPECT_EQ(img.pixel(3, 3), face);
    EXPECT_EQ(img.pixel(addButton->geometry().right() + 3, 3), face);
}

}  // namespace
}  // namespace addressbook
