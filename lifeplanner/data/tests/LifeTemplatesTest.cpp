/*
 * Tests the life planner's template from three sides: what a built template contains, how a life
 * folder gets its copy, and what happens when a link or other foreign object stands in the way.
 * Each case works in temporary folders. The first builds the template itself, while the other two
 * let FncLifeDbCheck copy the installed one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"

using namespace lifeplanner;

namespace {

int16_t le16(const QByteArray& bytes, int offset)
{
    // Low byte first: 0x20 followed by 0x00 gives 32. The casts to uint8_t keep a byte above 0x7F
    // from being sign-extended into the other half.
    return int16_t(uint8_t(bytes[offset]) | (uint8_t(bytes[offset + 1]) << 8));
}

}  // namespace

TEST(LifeTemplates, BuiltInStickersHaveTheirCodesAndPictures)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("lifedef"));
    QString error;
    ASSERT_TRUE(LifeTemplates::FncBuildLifedef(root, &error)) << error.toStdString();

    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(root + LifeTemplates::kLifedef, QStringLiteral("Life.mdb")));
    // The 39 rows are the codes 1 to 37 plus 1000 and 1001, which the counts below check
    // separately.
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_シール"), QString()), 39);
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_シール"), QStringLiteral("SealNo < 38")), 37);
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_シール"),
                            QStringLiteral("SealNo >= 12 AND SealNo <= 19 AND SealKubun = 2")),
              8);
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_シール"), QStringLiteral("SealNo IN (1000, 1001)")),
              2);
    for (int kubun = 1; kubun <= 3; ++kubun)
        EXPECT_GT(
            db.GetRcCount(QStringLiteral("L_項目"), QStringLiteral("KoumokuKubun = %1").arg(kubun)),
            0);
    // The plan's own tables must be in the template but empty, or every new life folder would
    // begin with somebody's data.
    for (const QString& table : {QStringLiteral("L_家族"), QStringLiteral("L_ライフプラン"),
                                 QStringLiteral("L_ローン返済表"), QStringLiteral("L_貯蓄"),
                                 QStringLiteral("L_マネー"), QStringLiteral("L_マネーテーブル")})
        EXPECT_EQ(db.GetRcCount(table, QString()), 0) << table.toStdString();
    db.DbClose();

    // The add dialog's check: the 16-bit values at 18 and 22 are 32 for every picture.
    int count = 0;
    const auto* stickers = LifeTemplates::builtInStickers(&count);
    for (int i = 0; i < count; ++i) {
        QFile f(root + LifeTemplates::kLifedef + LifeTemplates::kLifebmp +
                LifeTemplates::stickerFileName(stickers[i].SealNo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        // 26 bytes reach through the width at 18 and the height at 22 of a bitmap header. Both are
        // 32-bit fields, of which the low halves are compared.
        const QByteArray bytes = f.read(26);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(le16(bytes, 18), 32);
        EXPECT_EQ(le16(bytes, 22), 32);
    }
}

TEST(LifeTemplates, AFreshLifeFolderGetsTheTemplateAndAnExistingOneIsKept)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("liferoot"));
    const QString lifeFolder = root + QStringLiteral("life/");
    // The template is the install's own: nothing is built in the data root.
    ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, lifeFolder));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("Def/Lifedef/Life.mdb")));
    EXPECT_TRUE(QFileInfo::exists(lifeFolder + QStringLiteral("Life.mdb")));
    EXPECT_TRUE(QFileInfo::exists(lifeFolder + QStringLiteral("Lifebmp/L001.bmp")));

    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(lifeFolder, QStringLiteral("Life.mdb")));
    // This row marks the copied database. It is still there after the second call only if that
    // call left the existing file alone.
    ASSERT_TRUE(db.DbExecute(QStringLiteral(
        "INSERT INTO L_家族 VALUES (1, 1, '本人', 1, 19700101, '本人', 2000, 0, 0)")));
    db.DbClose();
    ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, lifeFolder));
    ASSERT_TRUE(db.DbOpen(lifeFolder, QStringLiteral("Life.mdb")));
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_家族"), QString()), 1);
}

// Another account's plant where the plan's folder, file or pictures belong, or at the data
// root's shared template: nothing outside the data root changes, nothing blocks, the planted
// thing stays, nothing of it is copied, and the family is told.
TEST(LifeTemplates, APlantedNameIsKeptToldAndNothingIsCopiedFromIt)
{
    namespace dr = platform::dataroot;
    // One place to plant at: the path below the data root, whether a folder belongs there, and
    // whether the check has to give up because of it.
    struct Name
    {
        const char* at;
        bool folder;
        bool refused;  // the copy stops there (else it goes on around it)
    };
    const Name names[] = {{"life", true, true},
                          {"life/Life.mdb", false, true},
                          {"life/Lifebmp", true, true},
                          {"Def/Lifedef/Life.mdb", false, false}};
    for (const Name& n : names) {
        for (const dataroot_tests::Plant p : dataroot_tests::kPlants) {
            // A hard link to a folder cannot be made, so that pairing is left out.
            if (n.folder && p == dataroot_tests::Plant::HardLink) continue;
            SCOPED_TRACE(std::string(n.at) + " / " + dataroot_tests::nameOf(p));
            const QString root = platform::testing::makeTempFolder(QStringLiteral("liferoot"));
            dr::setRoot(root);
            const dataroot_tests::Outside outside;
            const QString at = root + QLatin1String(n.at);
            if (!dataroot_tests::plantOrSkip(p, at, outside, n.folder)) continue;
            const auto before = outside.snapshot();
            // Discards a notice left from before, so that the one examined below comes from this
            // call.
            dr::takeNotice();
            bool ok = false;
            // Opening a FIFO can wait for a partner for ever; the time limit turns such a hang
            // into a failed test.
            ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] {
                ok = LifeTemplates::FncLifeDbCheck(root, root + QStringLiteral("life/"));
            }));
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            // QFileInfo::exists follows links and is false for one whose target is gone, so the
            // link itself is asked for first.
            EXPECT_TRUE(QFileInfo(at).isSymLink() || QFileInfo::exists(at));
            // A hard link looks like any plain file, so no refusal is demanded for it. That the
            // outside files stay unchanged is still checked.
            const bool plainHardLink = p == dataroot_tests::Plant::HardLink;
            if (n.refused && !plainHardLink) {
                EXPECT_FALSE(ok);
                EXPECT_TRUE(dr::takeNotice().contains(QDir::toNativeSeparators(at)));
            }
            // A plant at the shared template must not matter at all: the check succeeds, and the
            // copy equals the installed database byte for byte.
            if (!n.refused) {
                // The install's template is taken, never the planted one.
                EXPECT_TRUE(ok);
                QFile copy(root + QStringLiteral("life/Life.mdb"));
                QFile install(LifeTemplates::FncTemplateFolder() + QStringLiteral("Life.mdb"));
                ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && install.open(QIODevice::ReadOnly));
                EXPECT_EQ(copy.readAll(), install.readAll());
            }
            dr::clearRoot();
        }
    }
}
