/*
 * Writes small files in the older version's record format, runs FncCovOldData over them and checks
 * the organizer databases that result. Records are laid out by byte offset with OldRecord, stored
 * by the write helpers in the fixture's old folder, and read back through rows() and scalar(). The
 * Takeover fixture also collects the messages shown, as title, bar and text. Some tests check how
 * cards, memos, pictures, lists and flags are converted; others check that a refused, failed or
 * interrupted job leaves the databases as they were. TakeoverFails runs that last check over
 * broken files, failing renames and simulated crashes in the swap.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <filesystem>

#include "common/cards/CardsData.h"
#include "common/cards/StagedSwap.h"
#include "common/db/clsDBIO.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/takeover/basDBCovOrb.h"
#include "organizer/testsupport/OldDataWriter.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/oldrecords/UnloadReader.h"

using namespace organizer;
using namespace organizer::orbtest;
using organizer::takeover::basDBCovOrb::FncCovOldData;

namespace {

// Builds a 207-byte book record; text calls give offset, length and value, number calls offset and
// value. The three 16-bit numbers 2005, 4 and 12 are the date expected later as 20050412, and the
// code is zero-padded to six digits, so 1 is stored as 000001.
OldRecord book(int code, const QString& title, const QString& flag = "1")
{
    OldRecord r(207);
    r.text(0, 6, QString("%1").arg(code, 6, 10, QChar('0')))
        .text(6, 20, "文庫")
        .text(26, 40, title)
        .text(66, 20, "著者")
        .text(86, 1, flag)
        .i16(87, 2005)
        .i16(89, 4)
        .i16(91, 12)
        .i32(93, 1500)
        .text(97, 20, "出版社")
        .text(117, 20, "書店")
        .text(137, 20, "本棚")
        .text(157, 20, "太郎")
        .text(177, 30, "");
    return r;
}

class Takeover : public OrbDataTest
{
protected:
    void SetUp() override
    {
        OrbDataTest::SetUp();
        old = m_root + "old/";
        QDir().mkpath(old);
        seiri().ShowMessage = [this](const QString& title, const QString& text) {
            messages << title + "|" + text;
        };
    }
    // A kind's database as it stands now, made by opening it (so a later change shows).
    void makeKind(int16_t kind, const QString& insert)
    {
        basMDBIoOrb::SubDBOpen(kind);
        ASSERT_TRUE(basMDBIoOrb::FncGetDBIO(kind)->DbExecute(insert));
        // An open kind makes FncCovOldData refuse the job, as KindHeldOpenByAWindowIsRefused
        // shows, so it is closed again here.
        basMDBIoOrb::FncDBClose(kind);
    }
    QString old;
    QStringList messages;
};

// The fourth argument is a mask with one character per older file: the first stands for book, the
// second for on, the third for soft, the sixteenth for buppin. Positions past its end are not
// taken, while an empty mask does not narrow the job. With nothing selected the job succeeds and
// does not even create Book.mdb.
TEST_F(Takeover, MaskOfZerosTakesNothing)
{
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本")}));
    EXPECT_TRUE(FncCovOldData(old, 5, "", "0000000000000000", ""));
    EXPECT_FALSE(QFile::exists(orbFolder() + "Book.mdb"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Takeover, BooksWithMemosPicturesListsAndStoragePlaces)
{
    // Book 2 is written before book 1, and its apostrophe would end an SQL string early if it were
    // not escaped.
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(2, "O'Neil"), book(1, "坊っちゃん")}));
    // The key is the kind 12 and the six-digit card code: 12000001 goes to book 1, while 12000009
    // has no book and is dropped.
    ASSERT_TRUE(writeMemoFile(old, "12", {{"12000001", "最初の本"}, {"12000009", "誰のでもない"}}));
    ASSERT_TRUE(writeMemoFile(old, "12", {{"12000002", "/home/写真/b.jpg"}}, true));
    // Group bo2 becomes KubunCd 1 and bo4 becomes KubunCd 6; the HO file on the next line goes to
    // the shared ComCard.mdb instead.
    ASSERT_TRUE(writeListFile(old, "12", {{"bo2", "漱石"}, {"bo2", "鴎外"}, {"bo4", "新潮"}}));
    ASSERT_TRUE(writeListFile(old, "HO", {{"hok", "書斎"}}));
    ASSERT_TRUE(writeCardFile(old, "on", 188, {}));  // not selected by the mask
    ASSERT_TRUE(FncCovOldData(old, 5, "", "1", ""));
    EXPECT_EQ(
        rows("Book.mdb",
             "SELECT RecSeqCd, BookNm, BuyDate, Price, PersonNm, SaleDate, "
             "BuyRekiFlg FROM 書籍メイン ORDER BY RecSeqCd"),
        QStringList({"1|坊っちゃん|20050412|1500|太郎|0|1", "2|O'Neil|20050412|1500|太郎|0|1"}));
    EXPECT_EQ(rows("Book.mdb", "SELECT RecSeqCd, CardMemo FROM メモ"), QStringList({"1|最初の本"}));
    EXPECT_EQ(rows("Book.mdb", "SELECT RecSeqCd, PhotoName FROM 画像"),
              QStringList({"2|/home/写真/b.jpg"}));
    EXPECT_EQ(rows("Book.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=1"),
              QStringList({"漱石", "鴎外"}));
    EXPECT_EQ(rows("Book.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=6"),
              QStringList({"新潮"}));
    // The template's genres stay: the older file has no group for them.
    EXPECT_FALSE(rows("Book.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=2").isEmpty());
    EXPECT_EQ(rows("ComCard.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=1"),
              QStringList({"書斎"}));
    EXPECT_FALSE(QFile::exists(orbFolder() + "Ongaku.mdb"));
    EXPECT_FALSE(QFile::exists(orbFolder() + "Book.old"));
}

// Files the older version's record manager could no longer use, unloaded with its utility
// (records out of key order, memos only as long as their text, no key definitions): taken
// over as the files themselves would be.
TEST_F(Takeover, CardsAndMemosAreTakenOverFromUnloads)
{
    namespace orec = platform::oldrecords;
    const auto writeUnload = [&](const QString& name, std::vector<std::vector<uint8_t>> records) {
        std::reverse(records.begin(), records.end());
        const std::vector<uint8_t> bytes = orec::unloadBytes(records);
        QFile out(old + name + ".dat");
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    };
    writeUnload("book", {book(1, "坊っちゃん").bytes(), book(2, "O'Neil").bytes()});
    OldRecord memo(8 + 8);
    memo.text(0, 8, "12000002").text(8, 8, "二冊目");
    writeUnload("memo12", {memo.bytes()});
    ASSERT_TRUE(FncCovOldData(old, 5, "", "1", ""));
    EXPECT_EQ(rows("Book.mdb", "SELECT RecSeqCd, BookNm FROM 書籍メイン ORDER BY RecSeqCd"),
              QStringList({"1|坊っちゃん", "2|O'Neil"}));
    EXPECT_EQ(rows("Book.mdb", "SELECT RecSeqCd, CardMemo FROM メモ"), QStringList({"2|二冊目"}));
    EXPECT_TRUE(messages.isEmpty());
}

// The 48-byte record is followed by one of 12 bytes. If the longer text stayed in a reused buffer,
// book 2 would get 短い followed by the rest of the first memo, 長い長い長い長いメモ.
TEST_F(Takeover, ShortMemoRecordsKeepNothingOfThePreviousOne)
{
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本"), book(2, "帳")}));
    OldRecord longMemo(8 + 40), shortMemo(8 + 4);
    longMemo.text(0, 8, "12000001").text(8, 40, "長い長い長い長い長いメモ");
    shortMemo.text(0, 8, "12000002").text(8, 4, "短い");
    ASSERT_TRUE(writeOldFile(old, "memo12", 8, {{0, 8}}, {longMemo, shortMemo}, true));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "1", ""));
    EXPECT_EQ(rows("Book.mdb", "SELECT RecSeqCd, CardMemo FROM メモ ORDER BY RecSeqCd"),
              QStringList({"1|長い長い長い長い長いメモ", "2|短い"}));
}

// A file of 700 x bytes cannot be opened as a record file. The failure must come before anything
// is replaced, and soft, which is valid but comes later, must not lead to a Soft.mdb.
TEST_F(Takeover, UnopenableBookFileLeavesTheBooksAsTheyWere)
{
    makeKind(301, "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')");
    const QByteArray before = fileBytes(orbFolder() + "Book.mdb");
    QFile bad(old + "book.dat");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(700, 'x'));
    bad.close();
    ASSERT_TRUE(writeCardFile(old, "soft", 415, {}));
    EXPECT_FALSE(FncCovOldData(old, 5, "", "", ""));
    // The number in brackets is the older version passed in, here 5, and the second line names the
    // file.
    EXPECT_EQ(messages, QStringList({"ユーティリティ|データの引継ぎに失敗しました。(5)\n"
                                     "読み込めないファイル: book.dat"}));
    EXPECT_EQ(fileBytes(orbFolder() + "Book.mdb"), before);
    EXPECT_FALSE(QFile::exists(orbFolder() + "Soft.mdb"));  // later files not taken over
}

// A memo, picture or choice-list file that is there but damaged fails the whole take-over
// before anything changes, and the message names it; a file that is missing is no failure.
TEST_F(Takeover, DamagedMemoPictureOrListFileFailsNamedAndChangesNothing)
{
    for (const char* damaged : {"memo12", "photo12", "syurui12", "syuruiHO"}) {
        SCOPED_TRACE(damaged);
        // Each pass starts from a fresh folder, or the file damaged in the previous pass would
        // still be there and could be the one reported.
        QDir(old).removeRecursively();
        QDir().mkpath(old);
        messages.clear();
        // The database survives from pass to pass, so book 7 is deleted before it is inserted
        // again.
        makeKind(301, "DELETE FROM 書籍メイン");
        makeKind(301, "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')");
        ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本"), book(2, "帳")}));
        ASSERT_TRUE(writeMemoFile(old, "12", {{"12000001", "最初の本"}}));
        ASSERT_TRUE(writeListFile(old, "12", {{"bo2", "漱石"}}));
        ASSERT_TRUE(writeListFile(old, "HO", {{"hok", "書斎"}}));
        ASSERT_TRUE(writeCardFile(old, "soft", 415, {}));
        QFile bad(old + QString::fromLatin1(damaged) + ".dat");
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(QByteArray(700, 'x'));
        bad.close();
        // Names and contents are kept together, so a file added, removed or altered shows as a
        // different list.
        QStringList before;
        for (const QString& name : QDir(orbFolder()).entryList(QDir::Files, QDir::Name))
            before << name + "|" + QString::fromLatin1(fileBytes(orbFolder() + name).toHex());
        EXPECT_FALSE(FncCovOldData(old, 5, "", "", ""));
        EXPECT_EQ(messages, QStringList({"ユーティリティ|データの引継ぎに失敗しました。(5)\n"
                                         "読み込めないファイル: " +
                                         QString::fromLatin1(damaged) + ".dat"}));
        QStringList after;
        for (const QString& name : QDir(orbFolder()).entryList(QDir::Files, QDir::Name))
            after << name + "|" + QString::fromLatin1(fileBytes(orbFolder() + name).toHex());
        EXPECT_EQ(after, before);
    }
}

// Four folders are refused: an empty name, a relative path, a folder that does not exist and one
// without older files. No single file is at fault, so the message has no second line.
TEST_F(Takeover, FolderThatCannotBeTheSourceTouchesNothing)
{
    makeKind(301, "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')");
    const QByteArray before = fileBytes(orbFolder() + "Book.mdb");
    QDir().mkpath(m_root + "empty");
    for (const QString& folder :
         {QString(), QString("old/"), m_root + "missing/", m_root + "empty/"}) {
        messages.clear();
        EXPECT_FALSE(FncCovOldData(folder, 4, "", "", "")) << folder.toStdString();
        EXPECT_EQ(messages, QStringList({"ユーティリティ|データの引継ぎに失敗しました。(4)"}));
    }
    EXPECT_EQ(fileBytes(orbFolder() + "Book.mdb"), before);
    EXPECT_TRUE(QDir(orbFolder()).entryList({"*.old"}).isEmpty());
}

// A missing main file means the kind is left alone. That is not the same as a file without
// records, which replaces the kind with no cards.
TEST_F(Takeover, KindWithoutItsOldMainFileStaysAsItIs)
{
    makeKind(304, "INSERT INTO ソフトメイン (RecSeqCd, SoftNm) VALUES (3, '今日のソフト')");
    const QByteArray before = fileBytes(orbFolder() + "Soft.mdb");
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本")}));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "", ""));
    EXPECT_EQ(fileBytes(orbFolder() + "Soft.mdb"), before);
    EXPECT_EQ(scalar("Book.mdb", "SELECT COUNT(*) FROM 書籍メイン").toInt(), 1);
}

// The blank flag at offset 116 makes the software conversion fail, although blank flags in the
// shares, golf, music and goods records of other tests are accepted. The database must then be the
// same byte for byte and Soft.old must be gone.
TEST_F(Takeover, StrictFlagFailurePutsTheKindBack)
{
    makeKind(304, "INSERT INTO ソフトメイン (RecSeqCd, SoftNm) VALUES (3, '今日のソフト')");
    const QByteArray before = fileBytes(orbFolder() + "Soft.mdb");
    OldRecord soft(415);
    soft.text(0, 6, "000001").text(26, 40, "ソフト").text(116, 1, " ");
    ASSERT_TRUE(writeCardFile(old, "soft", 415, {soft}));
    EXPECT_FALSE(FncCovOldData(old, 2, "", "001", ""));
    EXPECT_EQ(fileBytes(orbFolder() + "Soft.mdb"), before);
    EXPECT_FALSE(QFile::exists(orbFolder() + "Soft.old"));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(Takeover, MemoThatCannotBeWrittenPutsTheKindBack)
{
    makeKind(301, "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')");
    const QByteArray before = fileBytes(orbFolder() + "Book.mdb");
    // A template whose memo table is missing: the memo write fails.
    QFile::remove(m_root + "Def/Orbdef/Book.mdb");
    {
        // QFile::copy does not overwrite, which is why the template was removed first. Today's
        // database becomes the new template, without its memo table and without book 7, so the
        // book itself can be converted and the memo has nowhere to go.
        common::clsDBIO db;
        ASSERT_TRUE(QFile::copy(orbFolder() + "Book.mdb", m_root + "Def/Orbdef/Book.mdb"));
        ASSERT_TRUE(db.DbOpenWt(m_root + "Def/Orbdef/", "Book.mdb"));
        ASSERT_TRUE(db.DbExecute("DROP TABLE メモ"));
        ASSERT_TRUE(db.DbDelete("書籍メイン", ""));
        db.DbClose();
    }
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本")}));
    ASSERT_TRUE(writeMemoFile(old, "12", {{"12000001", "メモ"}}));
    EXPECT_FALSE(FncCovOldData(old, 5, "", "1", ""));
    EXPECT_EQ(fileBytes(orbFolder() + "Book.mdb"), before);
    EXPECT_FALSE(QFile::exists(orbFolder() + "Book.old"));
}

// The open handle stands for a window that is showing the books. The job is refused, and the same
// handle still works afterwards and finds no card.
TEST_F(Takeover, KindHeldOpenByAWindowIsRefused)
{
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本")}));
    basMDBIoOrb::SubDBOpen(301);
    EXPECT_FALSE(FncCovOldData(old, 5, "", "1", ""));
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(301)->GetRcCount("書籍メイン", ""), 0);
    basMDBIoOrb::FncDBClose(301);
}

// Book.old here plays the copy left by an earlier job that did not finish. Both it and the current
// database must stay, since either may hold the user's cards.
TEST_F(Takeover, LeftoverSetAsideCopyRefusesTheJob)
{
    makeKind(301, "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')");
    ASSERT_TRUE(QFile::copy(orbFolder() + "Book.mdb", orbFolder() + "Book.old"));
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本")}));
    EXPECT_FALSE(FncCovOldData(old, 5, "", "1", ""));
    EXPECT_TRUE(QFile::exists(orbFolder() + "Book.old"));
    EXPECT_EQ(scalar("Book.mdb", "SELECT BookNm FROM 書籍メイン").toString(), "今日の本");
}

struct KabuCase
{
    int version;
    const char* old;
    int expected;
};

TEST_F(Takeover, NameTransferFlagDependsOnTheOlderVersion)
{
    // Version 3 stores the flag the way the new database does, so 1 stays 1. For version 5 the
    // sense is turned round: 0 becomes 1, while 1 and the stray 7 become 0. Version 0 is treated
    // like 5 for a stored 0.
    const KabuCase cases[] = {{3, "1", 1}, {3, "0", 0}, {5, "1", 0},
                              {5, "0", 1}, {0, "0", 1}, {5, "7", 0}};
    for (const KabuCase& c : cases) {
        OldRecord kabu(196);
        kabu.text(0, 6, "000001").text(6, 40, "株式会社").text(66, 1, " ").text(145, 1, c.old);
        // Written anew in each pass; the job replaces Kabuken.mdb, so the query finds just this
        // card.
        ASSERT_TRUE(writeCardFile(old, "kabu", 196, {kabu}));
        ASSERT_TRUE(FncCovOldData(old, int16_t(c.version), "", "000000000001", ""));
        EXPECT_EQ(scalar("Kabuken.mdb", "SELECT KakikaeFlg FROM 株券メイン").toInt(), c.expected)
            << c.version << " " << c.old;
    }
}

TEST_F(Takeover, GoodsLoanFlagAndUnits)
{
    OldRecord goods(211);
    // 有 at offset 117 becomes RoonFlg 1; the 12 at offset 113 and the 2 at offset 153 become Price
    // and PriceTani.
    goods.text(0, 6, "000004").text(6, 40, "時計").text(86, 1, " ").text(117, 2, "有").i32(113, 12);
    goods.i16(153, 2);
    ASSERT_TRUE(writeCardFile(old, "buppin", 211, {goods}));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "0000000000000001", ""));
    EXPECT_EQ(rows("Buppin.mdb", "SELECT RecSeqCd, RoonFlg, Price, PriceTani FROM 物品メイン"),
              QStringList({"4|1|12|2"}));
    // The value 300 at offset 155 cannot be taken over, so this run fails and the card from the
    // first run must remain.
    goods.i16(155, 300);
    ASSERT_TRUE(writeCardFile(old, "buppin", 211, {goods}));
    EXPECT_FALSE(FncCovOldData(old, 5, "", "0000000000000001", ""));
    EXPECT_EQ(scalar("Buppin.mdb", "SELECT COUNT(*) FROM 物品メイン").toInt(), 1);  // kept
}

TEST_F(Takeover, GradesAlwaysGetTheirTwentyThreeLines)
{
    // In seiseki the card code is the last six of the 95 bytes, not the first.
    auto card = [](int code) {
        OldRecord r(95);
        r.text(0, 20, "花子")
            .text(80, 1, "0")
            .text(81, 4, "2004")
            .text(85, 2, "07")
            .text(87, 2, "20");
        r.text(89, 6, QString("%1").arg(code, 6, 10, QChar('0')));
        return r;
    };
    OldRecord lines(972);
    lines.text(0, 6, "000001");
    // Adding 2 and 4 picks the second entry of the 16-bit scores and of the 32-bit averages, hence
    // RecSeqCdSub 2 in the query below. 61.25 has an exact binary value, so no rounding shows in
    // the text.
    lines.text(16, 16, "国語").i16(368 + 2, 85).f32(506 + 4, 61.25f);
    OldRecord pattern(394);
    pattern.text(0, 6, "000012").text(6, 20, "中学").text(26, 16, "英語");
    // Card 2 has no record in seiseki2 and must still get its 23 lines.
    ASSERT_TRUE(writeCardFile(old, "seiseki", 95, {card(1), card(2)}));
    ASSERT_TRUE(writeCardFile(old, "seiseki2", 972, {lines}));
    ASSERT_TRUE(writeCardFile(old, "kamoku", 394, {pattern}));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "00000001", ""));
    EXPECT_EQ(rows("Seiseki.mdb", "SELECT RecSeqCd, COUNT(*) FROM 成績表 GROUP BY RecSeqCd"),
              QStringList({"1|23", "2|23"}));
    EXPECT_EQ(rows("Seiseki.mdb",
                   "SELECT SubjectNm, Score, AverageScore FROM 成績表 WHERE "
                   "RecSeqCd=1 AND RecSeqCdSub=2"),
              QStringList({"国語|85|61.25"}));
    EXPECT_EQ(rows("Seiseki.mdb", "SELECT TestDate FROM 成績メイン WHERE RecSeqCd=2"),
              QStringList({"20040720"}));
    EXPECT_EQ(rows("Seiseki.mdb", "SELECT KmkPtnCd, KmkPtnNm FROM 科目パターン"),
              QStringList({"12|中学"}));
    EXPECT_EQ(scalar("Seiseki.mdb", "SELECT COUNT(*) FROM 科目パターン明細").toInt(), 23);
}

TEST_F(Takeover, GolfScoreSheetsOnlyForCardsThatHaveOne)
{
    auto card = [](int code) {
        OldRecord r(317);
        r.text(0, 6, QString("%1").arg(code, 6, 10, QChar('0'))).text(6, 1, " ");
        r.text(7, 4, "2003").text(11, 2, "5").text(13, 2, "3").text(267, 20, "太郎");
        r.i16(215, 47).i16(217, 45);
        return r;
    };
    OldRecord sheet(496);
    // No name is given for the owner, whose first score is 5; the next player has a name and no
    // scores. The rows are therefore expected as a blank with 5 and 次郎 with 0.
    sheet.text(0, 6, "000002").text(6 + 94, 20, "次郎").i16(6 + 22, 5);
    ASSERT_TRUE(writeCardFile(old, "golf", 317, {card(1), card(2)}));
    ASSERT_TRUE(writeCardFile(old, "golf2", 496, {sheet}));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "00001", ""));
    // Card 2 gets five rows, the owner and four others, from its one sheet; card 1 has no sheet
    // and gets none.
    EXPECT_EQ(rows("Golf.mdb", "SELECT RecSeqCd, COUNT(*) FROM ゴルフスコア GROUP BY RecSeqCd"),
              QStringList({"2|5"}));
    EXPECT_EQ(
        rows("Golf.mdb",
             "SELECT PlayerNm, Score1 FROM ゴルフスコア WHERE RecSeqCdSub<3 ORDER BY RecSeqCdSub"),
        QStringList({"|5", "次郎|0"}));
    EXPECT_EQ(
        rows("Golf.mdb", "SELECT PlayDate, ScoreIn, ScoreOut FROM ゴルフメイン WHERE RecSeqCd=1"),
        QStringList({"20030503|47|45"}));
}

TEST_F(Takeover, SplitFileFillsBothKindsByTheirSubKind)
{
    // The character at offset 6 decides the database: 1 goes to music, 2 to video, and 3 matches
    // neither, so card 4 is dropped. Cards keep their codes, which leaves 1 and 3 in one database
    // and 2 in the other.
    auto on = [](int code, const char* sub, const QString& title) {
        OldRecord r(188);
        r.text(0, 6, QString("%1").arg(code, 6, 10, QChar('0')))
            .text(6, 1, sub)
            .text(27, 40, title);
        r.text(87, 1, " ");
        return r;
    };
    ASSERT_TRUE(writeCardFile(
        old, "on", 188, {on(1, "1", "歌"), on(2, "2", "映画"), on(3, "1", "曲"), on(4, "3", "?")}));
    // Both kinds share this memo file and are told apart by the key's first two digits, 13 for
    // music and 14 for video. 13000002 points at card 2, which is a video, so its text is dropped.
    ASSERT_TRUE(writeMemoFile(
        old, "13", {{"13000001", "音楽のメモ"}, {"14000002", "映像のメモ"}, {"13000002", "違う"}}));
    // One list serves both databases, under KubunCd 5 in Ongaku.mdb and 6 in Eizou.mdb.
    ASSERT_TRUE(writeListFile(old, "13", {{"on5", "店"}}));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "01", ""));
    EXPECT_EQ(rows("Ongaku.mdb", "SELECT RecSeqCd, TitleNm FROM 音楽メイン ORDER BY RecSeqCd"),
              QStringList({"1|歌", "3|曲"}));
    EXPECT_EQ(rows("Eizou.mdb", "SELECT RecSeqCd, TitleNm FROM 映像メイン"),
              QStringList({"2|映画"}));
    EXPECT_EQ(rows("Ongaku.mdb", "SELECT CardMemo FROM メモ"), QStringList({"音楽のメモ"}));
    EXPECT_EQ(rows("Eizou.mdb", "SELECT CardMemo FROM メモ"), QStringList({"映像のメモ"}));
    EXPECT_EQ(rows("Ongaku.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=5"),
              QStringList({"店"}));
    EXPECT_EQ(rows("Eizou.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=6"),
              QStringList({"店"}));
}

// The second run must replace the books, not add to them, and the first must leave the older files
// readable.
TEST_F(Takeover, RunningTwiceGivesTheSameCards)
{
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "本"), book(2, "帳")}));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "1", ""));
    const QStringList first = rows("Book.mdb", "SELECT * FROM 書籍メイン ORDER BY RecSeqCd");
    ASSERT_TRUE(FncCovOldData(old, 5, "", "1", ""));
    EXPECT_EQ(rows("Book.mdb", "SELECT * FROM 書籍メイン ORDER BY RecSeqCd"), first);
}

}  // namespace

namespace {

// Every file under the organizer's folder (hidden ones and sub-folders too), with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden entries are included because the job's stage folders start with a dot. Only files are
    // listed, so an empty folder left behind would not show.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(folder.size()), fileBytes(path));
    }
    return files;
}

// Makes the target a copy of the source alone: whatever the target held is removed first. The
// error_code forms report a failure instead of throwing, and removing a folder that does not exist
// is no error.
bool copyTree(const QString& from, const QString& to)
{
    std::error_code e;
    std::filesystem::remove_all(to.toStdString(), e);
    std::filesystem::copy(from.toStdString(), to.toStdString(),
                          std::filesystem::copy_options::recursive, e);
    return !e;
}

// How a job over three files (books first, music in the middle, goods last) fails.
struct FailCase
{
    const char* name;
    const char* broken;  // the older file that is no record file ("" for none)
    int renameFault;     // the rename of the swap that fails (-1 for none)
    int crashAfter;      // the process "dies" once this many renames were done (-1 for none)
};

class TakeoverFails : public Takeover, public ::testing::WithParamInterface<FailCase>
{
};

// Seeds three kinds, takes a snapshot, runs a job that is made to fail or to be cut off, and
// compares a second snapshot with the first. In the crash cases the folder is copied in the middle
// of the swap, later put in place of the finished result and recovered.
TEST_P(TakeoverFails, EveryOrganizerFileStaysAsItWas)
{
    const FailCase& c = GetParam();
    makeKind(301, "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')");
    makeKind(302, "INSERT INTO 音楽メイン (RecSeqCd, TitleNm) VALUES (3, '今日の曲')");
    makeKind(507, "INSERT INTO 物品メイン (RecSeqCd, ItemNm) VALUES (5, '今日の物')");
    // A set-aside copy of a kind the job does not touch, and a change marker.
    ASSERT_TRUE(QFile::copy(orbFolder() + "Book.mdb", orbFolder() + "Soft.old"));
    OldRecord goods(211);
    goods.text(0, 6, "000004").text(6, 40, "昔の物").text(86, 1, " ");
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "昔の本")}));
    ASSERT_TRUE(writeCardFile(old, "on", 188, {}));
    ASSERT_TRUE(writeCardFile(old, "buppin", 211, {goods}));
    ASSERT_TRUE(writeListFile(old, "HO", {{"hok", "昔の場所"}}));
    if (*c.broken) {
        QFile bad(old + c.broken);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(QByteArray(700, 'x'));
    }
    // Taken after the helpers have closed their databases and before the fault is armed, so a
    // later difference comes from the job or the recovery.
    const QMap<QString, QByteArray> before = snapshot(orbFolder());
    ASSERT_TRUE(before.contains("Book.mdb") && before.contains("Ongaku.mdb") &&
                before.contains("Buppin.mdb") && before.contains("ComCard.mdb"));

    const QString crashed = m_root + "crashed/";
    // The hook is asked before a rename with its step, counted from 0, and returning false makes
    // that rename fail. With crashAfter 3 the copy is therefore made when steps 0, 1 and 2 are
    // done and 3 is not.
    common::cards::StagedSwap::SubSetRenameFault([&](int step) {
        if (step == c.crashAfter) EXPECT_TRUE(copyTree(orbFolder(), crashed));
        return step != c.renameFault;
    });
    const bool ok = FncCovOldData(old, 5, "", "", "");
    // The hook refers to local variables of this test, so it is taken off before they go out of
    // scope.
    common::cards::StagedSwap::SubSetRenameFault(nullptr);

    if (c.crashAfter >= 0) {
        // The job itself went on to the end; the disk as the crash left it is put back by the
        // next start's recovery.
        ASSERT_TRUE(ok);
        ASSERT_TRUE(copyTree(crashed, orbFolder()));
        // One unfinished stage is expected to be found and dealt with, even in the case that
        // stopped before the first rename.
        EXPECT_EQ(common::cards::StagedSwap::FncRecoverStages(orbFolder()), 1);
    } else {
        EXPECT_FALSE(ok);
        // A broken older file is named on a second line.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("ユーティリティ|データの引継ぎに失敗しました。(5)"))
            << messages[0].toStdString();
    }
    QMap<QString, QByteArray> after = snapshot(orbFolder());
    if (c.crashAfter >= 0) {
        // The shared lists' transaction was open at the crash: it leaves the engine's journal
        // (never committed, so the database file itself is unchanged) and the change marker
        // that only asks the next end for a backup.
        after.remove("ComCard.mdb-journal");
        if (!before.contains("ComCard.pre")) after.remove("ComCard.pre");
    }
    EXPECT_EQ(after.keys().join(u' ').toStdString(), before.keys().join(u' ').toStdString());
    // Compared with EXPECT_TRUE so that a mismatch prints the file's name and not its bytes.
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
    EXPECT_EQ(scalar("Book.mdb", "SELECT BookNm FROM 書籍メイン").toString(), "今日の本");
    EXPECT_EQ(scalar("Ongaku.mdb", "SELECT TitleNm FROM 音楽メイン").toString(), "今日の曲");
}

// The swap of this job has steps 0 to 6, so 0, 3 and 6 are its first, a middle and its last
// rename. A change in the number of renames moves the last step, and these values must follow it.
INSTANTIATE_TEST_SUITE_P(Cases, TakeoverFails,
                         ::testing::Values(FailCase{"FirstFileBroken", "book.dat", -1, -1},
                                           FailCase{"MiddleFileBroken", "on.dat", -1, -1},
                                           FailCase{"LastFileBroken", "buppin.dat", -1, -1},
                                           FailCase{"FirstRenameOfTheSwapFails", "", 0, -1},
                                           FailCase{"RenameInTheMiddleOfTheSwapFails", "", 3, -1},
                                           FailCase{"LastRenameOfTheSwapFails", "", 6, -1},
                                           FailCase{"CrashBeforeTheFirstRename", "", -1, 0},
                                           FailCase{"CrashInTheMiddleOfTheSwap", "", -1, 3},
                                           FailCase{"CrashBeforeTheLastRename", "", -1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Takeover, AJobThatSucceedsReplacesEveryKindAndLeavesNoStage)
{
    makeKind(301, "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')");
    makeKind(302, "INSERT INTO 音楽メイン (RecSeqCd, TitleNm) VALUES (3, '今日の曲')");
    ASSERT_TRUE(writeCardFile(old, "book", 207, {book(1, "昔の本")}));
    ASSERT_TRUE(writeCardFile(old, "on", 188, {}));
    ASSERT_TRUE(writeListFile(old, "HO", {{"hok", "昔の場所"}}));
    ASSERT_TRUE(FncCovOldData(old, 5, "", "", ""));
    EXPECT_EQ(rows("Book.mdb", "SELECT BookNm FROM 書籍メイン"), QStringList({"昔の本"}));
    // The on file exists but holds no records, so today's music card is replaced by nothing.
    EXPECT_EQ(scalar("Ongaku.mdb", "SELECT COUNT(*) FROM 音楽メイン").toInt(), 0);
    EXPECT_EQ(rows("ComCard.mdb", "SELECT Name FROM 選択入力項目 WHERE KubunCd=1"),
              QStringList({"昔の場所"}));
    // The stage folder's name starts with a dot, so on Unix QDir lists it only with the Hidden
    // filter.
    EXPECT_TRUE(QDir(orbFolder()).entryList({".stage-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(orbFolder()).entryList({"*.old"}).isEmpty());
    EXPECT_TRUE(QFile::exists(orbFolder() + "Book.pre"));
}

}  // namespace
