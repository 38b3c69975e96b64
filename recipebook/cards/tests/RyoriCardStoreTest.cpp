/*
 * Checks how recipe cards are written to and read from the Ryori.mdb database, and how the
 * supplied recipes and pictures are built. Card tests seed tables with addCard, addRow and exec,
 * run store operations, and often look at the tables with count and value, so that the store's own
 * reading is not the sole witness. The supplied recipes are first built in a temporary folder and
 * then read with the same store class. The cutting of long texts is checked apart, with no
 * database.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "CardFixture.h"
#include "common/db/clsDBIO.h"
#include "platform/text/Cp932.h"
#include "recipebook/cards/RyoriCardStore.h"
#include "recipebook/data/RyoriState.h"

namespace recipebook::cardtest {
namespace {

using cards::RyCardData;
using cards::RyoriCardStore;
using cards::RyZaiRec;
using cards::StoreFailure;

struct PieceCase
{
    const char* name;
    QString text;
    QList<int> byteLengths;
};

class PieceCutting : public ::testing::TestWithParam<PieceCase>
{
};

// Lengths are measured in CP932 bytes, where a hiragana takes two, and not in QString characters.
// The joined pieces are compared as well, since right lengths alone would not show a lost or split
// character.
TEST_P(PieceCutting, PiecesHoldAtMost255BytesAndSplitNoCharacter)
{
    const QStringList pieces = RyoriCardStore::FncSplitPieces(GetParam().text);
    QList<int> lengths;
    for (const QString& p : pieces) lengths << platform::text::cp932Length(p);
    EXPECT_EQ(lengths, GetParam().byteLengths);
    EXPECT_EQ(pieces.join(QString()),
              GetParam().text.trimmed().isEmpty()
                  ? QString()
                  : QString(GetParam().text).remove(QRegularExpression(QStringLiteral("\\s+$"))));
}

// 200 hiragana are 400 bytes. Since 255 is odd, the first piece stops after 127 of them at 254
// bytes, and 73 are left, 146 bytes. One leading single-byte letter makes 1 + 254 = 255 fit
// exactly. For the long text, 40000 = 156 * 255 + 220.
INSTANTIATE_TEST_SUITE_P(
    Texts, PieceCutting,
    ::testing::Values(
        PieceCase{"SingleByte600", QString(600, u'a'), {255, 255, 90}},
        PieceCase{"FullWidthEndsAt254", QString(200, QChar(0x3042)), {254, 146}},
        PieceCase{"MixedStartKeeps255", u'a' + QString(200, QChar(0x3042)), {255, 146}},
        PieceCase{"BlankWritesNothing", QStringLiteral("   "), {}},
        PieceCase{"TrailingBlanksDropped", QStringLiteral("abc   "), {3}},
        PieceCase{"Over32767BytesWhole", QString(40000, u'x'), QList<int>(156, 255) << 220}),
    [](const auto& info) { return std::string(info.param.name); });

// The base set-up runs before the database is opened, and the database is closed before the base
// teardown. If the opening fails, the ASSERT in SetUp makes gtest skip the test body.
class CardStore : public CardTest
{
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        ASSERT_TRUE(db.DbOpenWt(ryoriFolder(), QStringLiteral("Ryori.mdb")));
    }
    void TearDown() override
    {
        db.DbClose();
        CardTest::TearDown();
    }
    // A card with the awkward spots of a save: apostrophes in the name and the memo, a method text
    // of 600 bytes that needs three pieces, and ingredient rows with gaps. The index in rows is
    // the row number, and entry 0 stays empty.
    static RyCardData sample()
    {
        RyCardData d;
        d.RyNm = QStringLiteral("母's カレー");
        d.RyYomi = QStringLiteral("ははのかれー");
        d.RyNum = 4;
        d.RyTyoriKubun = 2;
        d.RyPrice = 800;
        d.RyTime = 3;
        d.keys[0][2] = 1;
        d.houhou = QString(600, u'a');
        d.memo = QStringLiteral("it's good");
        d.photo = QStringLiteral("curry.jpg");
        d.rows.resize(6);
        d.rows[1].RyZaiKubun = 1;
        d.rows[1].RyZaiCd = QStringLiteral("06061");
        d.rows[1].RyBunryo = 400;
        d.rows[1].RyComment2 = QStringLiteral("ざく切り");
        d.rows[3].RyComment1 = QStringLiteral("A");  // no food: not stored
        d.rows[5].RyZaiKubun = 1;
        d.rows[5].RyZaiCd = QStringLiteral("11220");
        d.rows[5].RyBunryo = 0;  // no unit, no quantity
        return d;
    }
    common::clsDBIO db;
};

// The insert chooses the code itself and hands it back in cd; an empty collection starts at 1.
// FncLoad then rebuilds the card from the tables, with the split method text joined again.
TEST_F(CardStore, AnAddedCardComesBackWhole)
{
    RyoriCardStore store(db);
    RyCardData d = sample();
    int32_t cd = 0;
    StoreFailure f;
    ASSERT_TRUE(store.FncInsert(101, d, 20261217, cd, f));
    EXPECT_EQ(cd, 1);
    const RyCardData back = store.FncLoad(101, cd, 0);
    ASSERT_TRUE(back.found);
    EXPECT_EQ(back.RyNm, QStringLiteral("母's カレー"));
    EXPECT_EQ(back.RyNum, 4);
    EXPECT_EQ(back.RyPrice, 800);
    EXPECT_EQ(back.RyTime, 3);
    EXPECT_EQ(back.keys[0][2], 1);
    EXPECT_EQ(back.houhou, QString(600, u'a'));
    EXPECT_EQ(back.memo, QStringLiteral("it's good"));
    EXPECT_EQ(back.photo, QStringLiteral("curry.jpg"));
    // Rows without a food are skipped and the others keep their numbers.
    ASSERT_EQ(back.rows.size(), 6u);
    EXPECT_FALSE(back.rows[3].holdsFood());
    EXPECT_EQ(back.rows[1].RyZaiTaniCd, 30);  // a quantity without unit: grams
    EXPECT_EQ(back.rows[5].RyZaiTaniCd, 10);  // neither: the unit without quantity
    EXPECT_EQ(back.rows[1].RyComment2, QStringLiteral("ざく切り"));
    EXPECT_EQ(count(QStringLiteral("R_料理材料"), QStringLiteral("RyCd=1")), 2);
    EXPECT_EQ(count(QStringLiteral("R_料理作り方"), QStringLiteral("RyCd=1")), 3);
    EXPECT_EQ(
        value(QStringLiteral("RyUpdate"), QStringLiteral("R_料理マスタ"), QStringLiteral("RyCd=1")),
        QStringLiteral("20261217"));
}

// Codes are counted per collection: the largest one plus 1, so 7 gives 8 and a collection without
// cards gives 1. At 2147483647, the largest 32-bit signed value, adding 1 would overflow, so the
// insert is refused with codesFull.
TEST_F(CardStore, TheNextCodeFollowsTheLargestAndStopsAtTheLongLimit)
{
    addCard(101, 7, 0, QStringLiteral("a"), QStringLiteral("あ"));
    addCard(102, 2147483647, 0, QStringLiteral("b"), QStringLiteral("い"));
    RyoriCardStore store(db);
    EXPECT_EQ(store.FncNewRyCd(101), 8);
    EXPECT_EQ(store.FncNewRyCd(103), 1);
    RyCardData d = sample();
    int32_t cd = -1;
    StoreFailure f;
    EXPECT_FALSE(store.FncInsert(102, d, 20261217, cd, f));
    EXPECT_TRUE(f.codesFull);
    EXPECT_EQ(cd, 0);
    EXPECT_EQ(count(QStringLiteral("R_料理マスタ"), QStringLiteral("RyKubun=102")), 1);
}

// With the memo table gone the insert fails at that step. The failure record names the table, and
// the other tables must be empty whatever was written before, which shows that the insert is all
// or nothing.
TEST_F(CardStore, AnInsertFailingMidwayStoresNothing)
{
    exec(ryoriFolder(), "Ryori.mdb", QStringLiteral("DROP TABLE R_料理メモ"));
    RyoriCardStore store(db);
    RyCardData d = sample();
    int32_t cd = 0;
    StoreFailure f;
    EXPECT_FALSE(store.FncInsert(101, d, 20261217, cd, f));
    EXPECT_EQ(f.table, QStringLiteral("R_料理メモ"));
    EXPECT_EQ(f.operation, 0);
    EXPECT_EQ(cd, 0);
    for (const char* t : {"R_料理マスタ", "R_料理材料", "R_料理作り方", "R_料理画像", "R_料理検索"})
        EXPECT_EQ(count(QString::fromUtf8(t), QStringLiteral("RyKubun=101")), 0) << t;
}

// A child card shares its parent's code and differs by RyCdSub. Saving the child under a new name
// changes the name on the parent's record too, while the child's own sub-name survives the save.
TEST_F(CardStore, OverwritingAChildKeepsItsSubNameAndRenamesTheRecipe)
{
    addCard(101, 3, 0, QStringLiteral("煮物"), QStringLiteral("にもの"));
    addCard(101, 3, 1, QStringLiteral("煮物"), QStringLiteral("にもの"));
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("UPDATE R_料理マスタ SET RyNmSub='薄味' WHERE RyCd=3 AND RyCdSub=1"));
    RyoriCardStore store(db);
    RyCardData d = store.FncLoad(101, 3, 1);
    d.RyNm = QStringLiteral("筑前煮");
    d.rows.resize(2);
    d.rows[1].RyZaiKubun = 1;
    d.rows[1].RyZaiCd = QStringLiteral("06061");
    // Both this mark and the search key below are set on the child card but must not reach the
    // tables: the ingredient's mark is stored as 0 and no search record is written.
    d.rows[1].Ryzaikey = 1;
    d.keys[0][0] = 1;
    StoreFailure f;
    ASSERT_TRUE(store.FncUpdate(101, 3, 1, d, 20261217, f));
    EXPECT_EQ(value(QStringLiteral("RyNmSub"), QStringLiteral("R_料理マスタ"),
                    QStringLiteral("RyCd=3 AND RyCdSub=1")),
              QStringLiteral("薄味"));
    EXPECT_EQ(value(QStringLiteral("RyNm"), QStringLiteral("R_料理マスタ"),
                    QStringLiteral("RyCd=3 AND RyCdSub=0")),
              QStringLiteral("筑前煮"));
    EXPECT_EQ(value(QStringLiteral("Ryzaikey"), QStringLiteral("R_料理材料"),
                    QStringLiteral("RyCd=3 AND RyCdSub=1")),
              QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("R_料理検索"), QStringLiteral("RyCd=3")), 0);
}

// Blanks around the name are ignored. With the flag set, the card given by code and sub-number is
// left out: saving card 1 under its own name counts 0, and 1 once card 2 bears the name too.
TEST_F(CardStore, TheDuplicateCheckOfAnOverwriteLeavesOutTheCardSaved)
{
    addCard(101, 1, 0, QStringLiteral("サラダ"), QStringLiteral("さらだ"));
    RyoriCardStore store(db);
    EXPECT_EQ(store.FncCountSameName(101, QStringLiteral(" サラダ "), false, 0, 0), 1);
    EXPECT_EQ(store.FncCountSameName(101, QStringLiteral("サラダ"), true, 1, 0), 0);
    addCard(101, 2, 0, QStringLiteral("サラダ"), QStringLiteral("さらだ"));
    EXPECT_EQ(store.FncCountSameName(101, QStringLiteral("サラダ"), true, 1, 0), 1);
}

// The sample has two rows with a food, which would be left without a master record if the update
// wrote them although code 5 does not exist.
TEST_F(CardStore, AnOverwriteOfACardWithoutMasterWritesNothing)
{
    RyoriCardStore store(db);
    RyCardData d = sample();
    StoreFailure f;
    EXPECT_FALSE(store.FncUpdate(101, 5, 0, d, 20261217, f));
    EXPECT_EQ(count(QStringLiteral("R_料理材料"), QStringLiteral("RyCd=5")), 0);
}

// Parent and child each get one ingredient row under the same code, so the count of 1 at the end
// shows that the delete also went by the sub-number.
TEST_F(CardStore, DeletingRemovesTheCardRowsOnly)
{
    addCard(101, 1, 0, QStringLiteral("a"), QStringLiteral("あ"));
    addCard(101, 1, 1, QStringLiteral("a"), QStringLiteral("あ"));
    addRow(101, 1, 1, 1, "06061", 100, 30);
    addRow(101, 1, 0, 1, "06061", 100, 30);
    RyoriCardStore store(db);
    EXPECT_EQ(store.FncChildCount(101, 1), 1);
    StoreFailure f;
    ASSERT_TRUE(store.FncDelete(101, 1, 1, f));
    EXPECT_EQ(store.FncChildCount(101, 1), 0);
    EXPECT_EQ(count(QStringLiteral("R_料理材料"), QStringLiteral("RyCd=1")), 1);
}

// Command 9 goes forward and 8 back from the position given by reading and code together; the code
// settles the order of equal readings. An empty reading with code 0 stands before the first card,
// and 0 comes back when the collection has no cards.
TEST_F(CardStore, PagingFollowsReadingsThenCodesAndWraps)
{
    addCard(101, 5, 0, QStringLiteral("カレー"), QStringLiteral("カレー"));
    addCard(101, 2, 0, QStringLiteral("かぶ煮"), QStringLiteral("かぶに"));
    addCard(101, 3, 0, QStringLiteral("かぶ煮2"), QStringLiteral("かぶに"));
    addCard(101, 4, 0, QStringLiteral("豚汁"), QStringLiteral("とんじる"));
    addCard(101, 1, 0, QStringLiteral("あえもの"), QStringLiteral("あえもの"));
    RyoriCardStore store(db);
    QList<int> order;
    QString y;
    int32_t c = 0;
    for (int i = 0; i < 6; ++i) {
        c = store.FncPageCd(9, 101, y, c);
        order << c;
        y = value(QStringLiteral("RyYomi"), QStringLiteral("R_料理マスタ"),
                  QStringLiteral("RyKubun=101 AND RyCd=%1").arg(c));
    }
    // Katakana readings sort among hiragana; equal readings in code order; past the last, the
    // first again.
    EXPECT_EQ(order, (QList<int>{1, 2, 3, 5, 4, 1}));
    EXPECT_EQ(store.FncPageCd(8, 101, QStringLiteral("あえもの"), 1), 4);
    EXPECT_EQ(store.FncPageCd(8, 101, QStringLiteral("かぶに"), 3), 2);
    EXPECT_EQ(store.FncPageCd(9, 102, QString(), 0), 0);
}

}  // namespace
}  // namespace recipebook::cardtest

#include <QColor>
#include <QDir>
#include <QImage>

#include "common/db/TemplateCatalog.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/cards/CardPictures.h"
#include "recipebook/data/RyoriTemplates.h"

namespace recipebook::cardtest {
namespace {

// Builds the databases from the templates and reads them through the store. Six cards shared by
// three author names make two each, which the loop counts by RyNmSub.
TEST(SuppliedRecipes, SixCardsOfTheThreeCooksWithTheirIntroductions)
{
    common::TemplateCatalog catalog;
    RyoriTemplates::addRecipeTemplates(catalog);
    RyoriTemplates::addSuppliedRecipes(catalog);
    const QString root = platform::testing::makeTempFolder("supplied");
    QString error;
    ASSERT_TRUE(catalog.buildAll(root, &error)) << error.toStdString();
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(root + RyoriTemplates::kFolder, QStringLiteral("Ryori.mdb")));
    EXPECT_EQ(db.GetRcCount(QStringLiteral("R_料理マスタ"), QStringLiteral("RyKubun=6")), 6);
    for (const char* cook : {"朝霧真理子", "柚木健太郎", "白石さくら"})
        EXPECT_EQ(db.GetRcCount(
                      QStringLiteral("R_料理マスタ"),
                      QStringLiteral("RyKubun=6 AND RyNmSub='%1'").arg(QString::fromUtf8(cook))),
                  2)
            << cook;
    RyoriCardStore store(db);
    const RyCardData card = store.FncLoad(6, 1, 0);
    EXPECT_EQ(card.RyNmSub, QStringLiteral("朝霧真理子"));
    EXPECT_FALSE(card.info.isEmpty());
    EXPECT_TRUE(card.rows[1].holdsFood());
    EXPECT_TRUE(card.houhou.contains(QStringLiteral("\r\n")));
    // Each card has its photo and each author's cards the author's introduction picture.
    EXPECT_EQ(card.photo, QStringLiteral("ry0601.png"));
    EXPECT_EQ(card.infoPhoto, QStringLiteral("cook1.png"));
    EXPECT_EQ(store.FncLoad(6, 6, 0).infoPhoto, QStringLiteral("cook3.png"));
    EXPECT_EQ(store.FncLoad(1, 1, 0).photo, QStringLiteral("ry0101.png"));
    db.DbClose();
}

// The photo drawer is passed in as a callback that returns a plain image and counts its calls. The
// count must equal the number of listed pictures with sub 0, so the introduction pictures, marked
// by 99, do not go through it.
TEST(SuppliedRecipes, ThePicturesAreDrawnUnderTheNamesTheCardsStore)
{
    const QString root = platform::testing::makeTempFolder("cardpictures");
    int photos = 0;
    ASSERT_TRUE(cards::pictures::writeCardPictures(root + QStringLiteral("ryjpg"),
                                                   root + QStringLiteral("rycook/"),
                                                   [&photos](int seed, QSize size) {
                                                       ++photos;
                                                       QImage i(size, QImage::Format_RGB32);
                                                       i.fill(QColor(seed, 100, 100));
                                                       return i;
                                                   }));
    // This variable shares its name with the namespace used further down. That compiles, since a
    // name before :: is looked up without regard to variables.
    int cards = 0;
    for (const RyoriTemplates::SuppliedPicture& p : RyoriTemplates::suppliedPictures()) {
        const QString file =
            root + (p.sub == 99 ? QStringLiteral("rycook/") : QStringLiteral("ryjpg/")) + p.file;
        QImage image;
        EXPECT_TRUE(image.load(file)) << file.toStdString();
        if (p.sub == 0) ++cards;
    }
    EXPECT_EQ(photos, cards);
    EXPECT_EQ(QDir(root + QStringLiteral("rycook")).entryList(QDir::Files).size(), 3);
    // The three authors are told apart by their colours.
    const QImage a = cards::pictures::authorPortrait(1, QSize(240, 184));
    const QImage b = cards::pictures::authorPortrait(2, QSize(240, 184));
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace recipebook::cardtest
