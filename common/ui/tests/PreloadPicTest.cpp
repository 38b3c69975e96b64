/*
 * Checks that a picture read ahead by SubPreloadPic is shown by the next SubLoadPic, and that it
 * does not outlast a changed or deleted file or serve a second load. The fixture hands the loader
 * a fresh temporary data folder. The tests write small bitmaps of differing size and colour, so
 * the picture shown tells which state of the file it came from.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include "common/ui/SkinCanvas.h"
#include "common/ui/basLoadPic.h"
#include "platform/testing/TestSupport.h"

using namespace common;

namespace {

class PreloadPicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder("data");
        basLoadPic::SetDataPathProvider([this] { return root; });
    }
    // The provider captures the fixture, so it has to be taken away before the fixture is
    // destroyed.
    void TearDown() override { basLoadPic::SetDataPathProvider({}); }
    void writePicture(const QString& relative, QSize size, QColor colour)
    {
        // Saving an image does not create missing folders, so they are made first.
        QDir().mkpath(QFileInfo(root + relative).path());
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(root + relative, "BMP"));
    }
    static QColor centre(const QPixmap& picture)
    {
        const QImage image = picture.toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    QString root;
};

}  // namespace

TEST_F(PreloadPicTest, TheWindowShowsThePictureReadAhead)
{
    writePicture("Def/Picture/Card/CardOtuk.bmp", QSize(40, 20), Qt::blue);
    basLoadPic::SubPreloadPic("Def/Picture/Card/", "CardOtuk.bmp");
    PictureBox box;
    basLoadPic::SubLoadPic(&box, "Def/Picture/Card/", "CardOtuk.bmp");
    EXPECT_EQ(box.Picture().size(), QSize(40, 20));
    EXPECT_EQ(centre(box.Picture()), QColor(Qt::blue));
}

TEST_F(PreloadPicTest, AFileChangedAfterTheReadingAheadIsReadAgain)
{
    writePicture("Def/Picture/Card/CardOtuk.bmp", QSize(40, 20), Qt::blue);
    basLoadPic::SubPreloadPic("Def/Picture/Card/", "CardOtuk.bmp");
    // The second picture has other dimensions too, so the file's length changes even if both
    // writes carry the same time stamp.
    writePicture("Def/Picture/Card/CardOtuk.bmp", QSize(30, 10), Qt::green);
    QLabel label;
    basLoadPic::SubLoadPic(&label, "Def/Picture/Card/", "CardOtuk.bmp");
    EXPECT_EQ(label.pixmap().size(), QSize(30, 10));
    EXPECT_EQ(centre(label.pixmap()), QColor(Qt::green));
}

TEST_F(PreloadPicTest, AFileGoneAfterTheReadingAheadLeavesNoPicture)
{
    writePicture("Def/Picture/Card/CardOtuk.bmp", QSize(40, 20), Qt::blue);
    basLoadPic::SubPreloadPic("Def/Picture/Card/", "CardOtuk.bmp");
    ASSERT_TRUE(QFile::remove(root + "Def/Picture/Card/CardOtuk.bmp"));
    QLabel label;
    basLoadPic::SubLoadPic(&label, "Def/Picture/Card/", "CardOtuk.bmp");
    EXPECT_TRUE(label.pixmap().isNull());
}

TEST_F(PreloadPicTest, AMissingFileIsLeftToTheLoad)
{
    // Nothing is on disk yet. The miss must not be remembered, or the load after the file appears
    // would still come back empty.
    basLoadPic::SubPreloadPic("Def/Picture/Card/", "CardOtuk.bmp");
    QLabel label;
    basLoadPic::SubLoadPic(&label, "Def/Picture/Card/", "CardOtuk.bmp");
    EXPECT_TRUE(label.pixmap().isNull());
    writePicture("Def/Picture/Card/CardOtuk.bmp", QSize(12, 8), Qt::red);
    basLoadPic::SubLoadPic(&label, "Def/Picture/Card/", "CardOtuk.bmp");
    EXPECT_EQ(label.pixmap().size(), QSize(12, 8));
}

TEST_F(PreloadPicTest, TheReadingAheadServesOneLoadOnly)
{
    writePicture("Def/Picture/Card/CardOtuk.bmp", QSize(40, 20), Qt::blue);
    basLoadPic::SubPreloadPic("Def/Picture/Card/", "CardOtuk.bmp");
    QLabel first;
    basLoadPic::SubLoadPic(&first, "Def/Picture/Card/", "CardOtuk.bmp");
    // The first load has used up the picture read ahead, so the second must read the rewritten
    // file, while the first label keeps the 40 by 20 picture it was given.
    writePicture("Def/Picture/Card/CardOtuk.bmp", QSize(16, 16), Qt::yellow);
    QLabel second;
    basLoadPic::SubLoadPic(&second, "Def/Picture/Card/", "CardOtuk.bmp");
    EXPECT_EQ(first.pixmap().size(), QSize(40, 20));
    EXPECT_EQ(second.pixmap().size(), QSize(16, 16));
}
