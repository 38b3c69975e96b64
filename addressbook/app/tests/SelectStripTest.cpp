// The select strip: one picture of three images chosen by its commands' state, and commands
// run by a click released where it was pressed.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>

#include "addressbook/app/CCustomChk.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

class SelectStripTest : public ::testing::Test
{
protected:
    SelectStripTest()
    {
        strip.SetPicture(picture);
        strip.SetCommands({&selectAll, &clearSelection});
        strip.SetAreaRect(0, CCustomChk::kSelectAllArea);
        strip.SetAreaRect(1, CCustomChk::kClearSelectionArea);
        QObject::connect(&selectAll, &QAction::triggered, [this] { ++selectAllRuns; });
        QObject::connect(&clearSelection, &QAction::triggered, [this] { ++clearRuns; });
        strip.show();
    }
    QImage shown() { return strip.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage image(int n)
    {
        const int h = picture.height() / 3;
        return picture.toImage()
            .copy(0, n * h, picture.width(), h)
            .convertToFormat(QImage::Format_RGB32);
    }

    const QPixmap picture = CCustomChk::SelectStripPicture();
    QAction selectAll{QStringLiteral("全選択")};
    QAction clearSelection{QStringLiteral("選択解除")};
    CCustomChk strip;
    int selectAllRuns = 0;
    int clearRuns = 0;
};

TEST_F(SelectStripTest, ThePictureFollowsWhetherAllOrSomethingOrNothingIsChosen)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    EXPECT_EQ(strip.size(), QSize(229, 20));
    picture.save(platform::testing::artifactFolder() +
                 QStringLiteral("addressbook-select-strip-picture.png"));
    EXPECT_NE(image(0), image(1));
    EXPECT_NE(image(1), image(2));
    struct Step
    {
        int area;
        bool checkedUpdate;
        bool value;
        int image;
    } steps[] = {
        {1, false, true, 1},   // something chosen: 選択解除 can run
        {0, true, true, 2},    // everything chosen
        {1, false, true, 2},   // stays while everything is chosen
        {0, true, false, 2},   // unticking alone changes nothing shown
        {1, false, false, 0},  // nothing chosen
        {1, false, true, 1},
    };
    EXPECT_EQ(strip.image(), 0);
    EXPECT_EQ(shown(), image(0));
    for (const Step& s : steps) {
        if (s.checkedUpdate)
            strip.UpdateChecked(s.area, s.value);
        else
            strip.UpdateEnabled(s.area, s.value);
        EXPECT_EQ(strip.image(), s.image);
        EXPECT_EQ(shown(), image(s.image)) << s.image;
    }
}

TEST_F(SelectStripTest, AClickRunsTheCommandOfTheAreaItWasPressedAndReleasedIn)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_EQ(selectAllRuns, 1);
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(170, 10));
    EXPECT_EQ(clearRuns, 1);
    // Released outside the area it was pressed in: nothing runs.
    QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(170, 10));
    EXPECT_EQ(selectAllRuns, 1);
    EXPECT_EQ(clearRuns, 1);
    // Left of the areas nothing is pressed; a command that cannot run does not.
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    clearSelection.setEnabled(false);
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(170, 10));
    EXPECT_EQ(selectAllRuns, 1);
    EXPECT_EQ(clearRuns, 1);
}

TEST_F(SelectStripTest, FollowingItsCommandsThePictureShowsWhatTheyAllow)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    // 全選択 is ticked while everything is chosen, 選択解除 enabled while something is.
    selectAll.setCheckable(true);
    clearSelection.setEnabled(false);
    strip.FollowCommands();
    EXPECT_EQ(strip.image(), 0);
    const struct
    {
        bool all;
        bool some;
        int image;
    } states[] = {{false, true, 1}, {true, true, 2}, {false, true, 1}, {false, false, 0}};
    for (const auto& s : states) {
        selectAll.setChecked(s.all);
        clearSelection.setEnabled(s.some);
        EXPECT_EQ(strip.image(), s.image) << s.all << s.some;
        EXPECT_EQ(shown(), image(s.image)) << s.all << s.some;
    }
}

}  // namespace
}  // namespace addressbook
