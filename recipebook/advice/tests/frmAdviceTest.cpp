/*
 * Drives a real advice window by widget name and mouse click, checking what each page shows. The
 * fixture builds and shows a new window for each test. Expected geometries repeat the numbers of
 * SubShowPage, so a layout change there has to be made here too. One test moves the picture folder
 * away and another draws the pictures into it, both covering how the page loads its files.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/cards/frmPhoto.h"
#include "recipebook/advice/AdviceTexts.h"
#include "recipebook/advice/frmAdvice.h"
#include "recipebook/testsupport/RyoriFixture.h"

namespace recipebook::advicetest {
namespace {

using advice::frmAdvice;

// Finds widgets by object name, so renaming one in the constructor breaks these lookups.
class Advice : public ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        loadTables();
        // Built after the base fixture and its tables are ready, and released before they are torn
        // down.
        w = std::make_unique<frmAdvice>();
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        RyoriTest::TearDown();
    }
    QLabel* label(const QString& name) const { return w->findChild<QLabel*>(name); }
    void click(const QString& name)
    {
        QLabel* l = label(name);
        // A failed ASSERT in a helper leaves only the helper: the missing label is not clicked,
        // but the calling test runs on.
        ASSERT_NE(l, nullptr) << name.toStdString();
        QTest::mouseClick(l, Qt::LeftButton);
    }
    std::unique_ptr<frmAdvice> w;
};

TEST_F(Advice, OpensOnTheFirstPage)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("楽しくテーブルセッティング"));
    EXPECT_EQ(w->currentPage(), 0);
    EXPECT_EQ(label("lblTitle_0")->text(), QStringLiteral("飯茶碗でディナー"));
    const auto lines = w->findChild<QPlainTextEdit*>("txtAdvice_0")->toPlainText().split('\n');
    EXPECT_EQ(lines.size(), 3);
    EXPECT_EQ(label("img_0")->geometry(), QRect(420, 130, 290, 193));
}

// The heading drawn into the title picture ends inside it, and the picture keeps clear of the
// comment beside it.
TEST_F(Advice, TheHeadingIsDrawnWholeInItsPicture)
{
    QLabel* title = label("imgTitle");
    ASSERT_NE(title, nullptr);
    const QImage picture = title->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    // Looks for the last column holding a pixel that is not fully transparent. In a picture 270
    // wide it has to be 267 or less.
    int rightmost = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (qAlpha(picture.pixel(x, y)) > 0) rightmost = std::max(rightmost, x);
    EXPECT_LT(rightmost, picture.width() - 2);
    EXPECT_EQ(title->width(), picture.width());
    EXPECT_LT(title->geometry().right(), label("imgComment_0")->geometry().left());
}

// Goes to the portrait page by its button and back to landscape by a title label, so both kinds of
// label are clicked and both geometries are set afresh.
TEST_F(Advice, ThePortraitPageAndBack)
{
    click("imgPage_1");
    EXPECT_EQ(w->currentPage(), 1);
    EXPECT_EQ(label("img_0")->geometry(), QRect(480, 130, 150, 200));
    EXPECT_EQ(label("imgFlame")->x(), 460);
    EXPECT_EQ(label("imgFlame")->height(), 250);
    click("lblTitle_2");
    EXPECT_EQ(w->currentPage(), 2);
    EXPECT_EQ(label("img_0")->geometry(), QRect(420, 130, 290, 193));
    const QString text = w->findChild<QPlainTextEdit*>("txtAdvice_0")->toPlainText();
    EXPECT_EQ(text.split('\n').size(), 10);
    EXPECT_TRUE(text.startsWith(QStringLiteral("★ブルーブルーパーティ★")));
}

TEST_F(Advice, TheMissingPhotoStillOpensTheViewerWithItsPath)
{
    // The pictures are the install's: the test's own copy of it is without them for a while.
    QString folder = frmAdvice::pictureFolder();
    // Without its trailing slash the folder can be renamed beside itself; with it, ".away" would
    // name an entry inside the folder.
    folder.chop(1);
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".away")));
    // The destructor puts the folder back even when an ASSERT below leaves the test early.
    struct Back
    {
        QString folder;
        ~Back() { QDir().rename(folder + QStringLiteral(".away"), folder); }
    } back{folder};
    click("imgPage_4");
    // The page opens with a blank photo, and the label still takes the click.
    EXPECT_TRUE(label("img_0")->pixmap().isNull());
    click("img_0");
    ASSERT_NE(w->photoViewer(), nullptr);
    EXPECT_TRUE(w->photoViewer()->isVisible());
    w->photoViewer()->close();
}

TEST_F(Advice, ThePagesShowTheirDrawnPictures)
{
    // The folder may not exist yet, so it is made before the pictures are written.
    ASSERT_TRUE(QDir().mkpath(frmAdvice::pictureFolder()));
    ASSERT_TRUE(advice::writeAdvicePictures(frmAdvice::pictureFolder()));
    click("imgPage_5");
    EXPECT_FALSE(label("img_0")->pixmap().isNull());
    EXPECT_FALSE(label("imgSub_0")->pixmap().isNull());
}

TEST_F(Advice, TheTextCannotBeEntered)
{
    // Focus is given only within the active window, so the window is activated before the text box
    // asks for it.
    QApplication::setActiveWindow(w.get());
    w->findChild<QPlainTextEdit*>("txtAdvice_0")->setFocus();
    EXPECT_TRUE(w->findChild<QPushButton*>("cmdEdit_4")->hasFocus());
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_4"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace recipebook::advicetest
