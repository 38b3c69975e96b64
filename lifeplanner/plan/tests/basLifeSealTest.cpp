/*
 * Exercises basLifeSeal, which numbers new stickers, checks picture names and sizes, and stores a
 * sticker as a table row plus a picture file, against a real Life.mdb in a temporary folder. SetUp
 * has the database made and opens it, and the tests then change L_シール directly to reach the edges
 * of the numbering. The adding tests look at both halves of a sticker, the row through rows() and
 * the file through digest(), so that neither can be left without the other unnoticed. The name
 * checks need no database and run from a table of cases.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/plan/basLifeSeal.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

bool writeBmp(const QString& path, int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "BMP");
}

// A file that cannot be opened gives an empty array, while a SHA-1 digest has 20 bytes, so
// comparing a missing file with an existing one fails.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

class LifeSealTest : public ::testing::Test
{
protected:
    // The temporary root is new, so FncLifeDbCheck has to put the database there before DbOpenWt
    // can open it.
    void SetUp() override
    {
        root = platform::testing::makeTempFolder(QStringLiteral("lifeseal"));
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, root + QStringLiteral("life/")));
        ASSERT_TRUE(db.DbOpenWt(root + QStringLiteral("life/"), QStringLiteral("Life.mdb")));
        pictures = root + QStringLiteral("life/") + LifeTemplates::kLifebmp;
    }
    int32_t rows(const QString& where) { return db.GetRcCount(QStringLiteral("L_シール"), where); }
    QString root;
    QString pictures;
    common::clsDBIO db;
};

TEST_F(LifeSealTest, NewCodesFollowTheHighestPassOverTheEraserAndStopAtTheLast)
{
    // The fresh table ends at 1001, hence 1002. Without the rows from 1000 up the highest is 37,
    // which gives 38. After 998 the next would be 999, the eraser's code, so 1000 comes back.
    // 32767 is the largest int16_t, so 0 there stands for no number left, and an empty table
    // starts at 1.
    EXPECT_EQ(basLifeSeal::FncNextSealNo(db), 1002);
    ASSERT_TRUE(db.DbDelete(QStringLiteral("L_シール"), QStringLiteral("SealNo >= 1000")));
    EXPECT_EQ(basLifeSeal::FncNextSealNo(db), 38);
    ASSERT_TRUE(db.DbInsert(QStringLiteral("L_シール"), QStringLiteral("998, 'x', 'x.bmp', 0, 3")));
    EXPECT_EQ(basLifeSeal::FncNextSealNo(db), 1000);
    ASSERT_TRUE(
        db.DbInsert(QStringLiteral("L_シール"), QStringLiteral("32767, 'x', 'x.bmp', 0, 3")));
    EXPECT_EQ(basLifeSeal::FncNextSealNo(db), 0);
    ASSERT_TRUE(db.DbDelete(QStringLiteral("L_シール"), QStringLiteral("1 = 1")));
    EXPECT_EQ(basLifeSeal::FncNextSealNo(db), 1);
}

struct NameCase
{
    const char* name;
    const char* file;
    const char* message;
};

class BmpName : public ::testing::TestWithParam<NameCase>
{
};

// The limit counts bytes with the extension, a full-width character as two: abcdefgh.bmp is 8 + 4
// = 12, 家族旅行.bmp is 4 × 2 + 4 = 12, while abcdefghi.bmp is 13 and too long.
TEST_P(BmpName, TwelveBytesEndingInBmp)
{
    EXPECT_EQ(basLifeSeal::FncBmpName(QString::fromUtf8(GetParam().file)),
              QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    LifeSeal, BmpName,
    ::testing::Values(NameCase{"EightLetters", "abcdefgh.bmp", ""},
                      NameCase{"NineLetters", "abcdefghi.bmp",
                               "ファイル名は半角８文字､全角４文字までにしてください｡"},
                      NameCase{"FourFullWidth", "家族旅行.bmp", ""},
                      NameCase{"UpperCase", "CAR.BMP", ""},
                      NameCase{"OtherExtension", "car.png", "拡張子はBMPにしてください。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifeSealTest, OnlyThirtyTwoByThirtyTwoPicturesAreTaken)
{
    ASSERT_TRUE(writeBmp(root + QStringLiteral("square.bmp"), 32, 32, 0xff0000));
    ASSERT_TRUE(writeBmp(root + QStringLiteral("flat.bmp"), 32, 16, 0xff0000));
    EXPECT_TRUE(basLifeSeal::FncBmpSizeOk(root + QStringLiteral("square.bmp")));
    EXPECT_FALSE(basLifeSeal::FncBmpSizeOk(root + QStringLiteral("flat.bmp")));
    EXPECT_FALSE(basLifeSeal::FncBmpSizeOk(root + QStringLiteral("missing.bmp")));
}

TEST_F(LifeSealTest, AnAddedPictureNeverReplacesAnotherStickersFile)
{
    // A picture from elsewhere named as a built-in sticker's file.
    const QString builtIn = LifeTemplates::stickerFileName(21);
    const QByteArray before = digest(pictures + builtIn);
    ASSERT_TRUE(writeBmp(root + builtIn, 32, 32, 0x00ff00));
    const auto added =
        basLifeSeal::FncSealAdd(db, pictures, root + builtIn, QStringLiteral(" 庭 "), 12, 3);
    ASSERT_TRUE(added.ok);
    EXPECT_EQ(added.sealNo, 1002);
    // Compared without case, because a file system that ignores case takes two names differing
    // only in case as one file.
    EXPECT_NE(added.bmpName.compare(builtIn, Qt::CaseInsensitive), 0);
    EXPECT_EQ(digest(pictures + builtIn), before);
    EXPECT_EQ(digest(pictures + added.bmpName), digest(root + builtIn));
    EXPECT_EQ(rows(QStringLiteral("SealNo = 1002 AND SealNm = '庭' AND SealBmpNm = '%1' AND "
                                  "SealYosan = 12 AND SealKubun = 3")
                       .arg(added.bmpName)),
              1);
    // A new name goes in as it is; nothing temporary stays.
    ASSERT_TRUE(writeBmp(root + QStringLiteral("pond.bmp"), 32, 32, 0x0000ff));
    const auto second =
        basLifeSeal::FncSealAdd(db, pictures, root + QStringLiteral("pond.bmp"), {}, 0, 1);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.bmpName, QStringLiteral("pond.bmp"));
    EXPECT_TRUE(QDir(pictures).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

TEST_F(LifeSealTest, AFailedInsertLeavesNoPictureBehind)
{
    // A row already names a picture "again.bmp" whose file is gone; file names are unique.
    ASSERT_TRUE(
        db.DbExecute(QStringLiteral("CREATE UNIQUE INDEX one_file ON L_シール (SealBmpNm)")));
    // Row 500 takes the name but puts no file in the folder, so the name is free there and the
    // refusal comes from the index, at the insert.
    ASSERT_TRUE(
        db.DbInsert(QStringLiteral("L_シール"), QStringLiteral("500, '古い', 'again.bmp', 0, 3")));
    ASSERT_TRUE(writeBmp(root + QStringLiteral("again.bmp"), 32, 32, 0x0000ff));
    const int32_t before = rows(QStringLiteral("1 = 1"));
    // The table refuses the new row.
    const auto added = basLifeSeal::FncSealAdd(db, pictures, root + QStringLiteral("again.bmp"),
                                               QStringLiteral("旅行"), 5, 3);
    EXPECT_FALSE(added.ok);
    EXPECT_EQ(rows(QStringLiteral("1 = 1")), before);
    EXPECT_FALSE(QFile::exists(pictures + QStringLiteral("again.bmp")));
    EXPECT_TRUE(QDir(pictures).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace lifeplanner
