#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QTemporaryDir>

#include "socialbook/cards/OtukiaiIcons.h"
#include "socialbook/cards/OtukiaiSkin.h"
#include "socialbook/cards/PicturesAhead.h"

namespace socialbook::test {
namespace {

class PicturesAheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        font = QApplication::font();
        PicturesAhead::SubForget();
    }
    void TearDown() override
    {
        PicturesAhead::SubForget();
        QApplication::setFont(font);
    }
    QFont font;
};

QImage iconImage(int index, bool disabled)
{
    return OtukiaiIcons::toolIcon(index, disabled).pixmap(32, 32).toImage();
}

// Every icon the card window is built with, drawn ahead on the pool, is the very picture the
// main thread draws, down to the format of its pixels.
TEST_F(PicturesAheadTest, IconsDrawnAheadAreTheIconsDrawnHere)
{
    const std::pair<int, bool> icons[] = {
        {0, false},  {1, false},  {2, false},  {2, true},   {3, false}, {3, true},
        {4, false},  {5, false},  {13, false}, {10, false}, {6, false}, {7, false},
        {20, false}, {21, false}, {30, false}, {31, false}, {32, false}};
    std::vector<QImage> here;
    for (const auto& [index, disabled] : icons) here.push_back(iconImage(index, disabled));
    PicturesAhead::SubForget();
    OtukiaiIcons::SubDrawAhead();
    for (size_t i = 0; i < std::size(icons); ++i) {
        const QImage ahead = iconImage(icons[i].first, icons[i].second);
        EXPECT_EQ(ahead.format(), here[i].format()) << i;
        EXPECT_TRUE(ahead == here[i]) << i;
        EXPECT_FALSE(ahead.isNull()) << i;
    }
}

// A picture with text drawn while another font was the application's is drawn again in the
// present one.
TEST_F(PicturesAheadTest, APictureOfAnotherFontIsDrawnAgain)
{
    const QSize size(80, 13);
    const QImage before = OtukiaiSkin::topicSub(size).toImage();
    QFont other = font;
    other.setFamily(QStringLiteral("IPAexMincho"));
    other.setStyleHint(QFont::Serif);
    QApplication::setFont(other);
    const QImage kept = OtukiaiSkin::topicSub(size).toImage();
    PicturesAhead::SubForget();
    const QImage fresh = OtukiaiSkin::topicSub(size).toImage();
    EXPECT_TRUE(kept == fresh);
    EXPECT_FALSE(fresh == before);
}

// A file read ahead is handed out once and only while the file is the one read; a changed file
// is left for the window to read itself.
TEST_F(PicturesAheadTest, AFileReadAheadIsHandedOutWhileUnchanged)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("CardOtuk.bmp"));
    ASSERT_TRUE(OtukiaiIcons::cardPage(60, 40).save(file, "BMP"));

    PicturesAhead::SubReadAhead(file);
    const QImage read = PicturesAhead::FncTakeRead(file);
    EXPECT_TRUE(read == QImage(file));
    EXPECT_TRUE(PicturesAhead::FncTakeRead(file).isNull());

    PicturesAhead::SubReadAhead(file);
    PicturesAhead::SubForget();
    PicturesAhead::SubReadAhead(file);
    ASSERT_TRUE(OtukiaiIcons::cardPage(61, 40).save(file, "BMP"));
    EXPECT_TRUE(PicturesAhead::FncTakeRead(file).isNull());

    EXPECT_TRUE(PicturesAhead::FncTakeRead(dir.filePath(QStringLiteral("none.bmp"))).isNull());
    PicturesAhead::SubReadAhead(dir.filePath(QStringLiteral("none.bmp")));
    EXPECT_TRUE(PicturesAhead::FncTakeRead(dir.filePath(QStringLiteral("none.bmp"))).isNull());
}

}  // namespace
}  // namespace socialbook::test
