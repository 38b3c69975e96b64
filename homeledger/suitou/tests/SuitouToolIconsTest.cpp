#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <vector>

#include "homeledger/suitou/SuitouToolIcons.h"

namespace homeledger {
namespace {

// Every tool of the ledger windows has its own drawn picture, with something on it.
TEST(SuitouToolIcons, EachToolHasItsOwnPicture)
{
    std::vector<QImage> images;
    for (int i = 0; i <= 6; ++i) {
        const QIcon icon = suitou::FncToolIcon(i);
        ASSERT_FALSE(icon.isNull()) << i;
        const QImage image = icon.pixmap(32, 32).toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) ++inked;
        EXPECT_GT(inked, 100) << i;
        for (const QImage& other : images) EXPECT_NE(image, other) << i;
        images.push_back(image);
    }
    EXPECT_TRUE(suitou::FncToolIcon(7).isNull());
    EXPECT_TRUE(suitou::FncToolIcon(-1).isNull());
}

}  // namespace
}  // namespace homeledger
