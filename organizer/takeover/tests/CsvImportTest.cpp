/*
 * Tests the import through FncCovCsv alone: each case writes a small file into a temporary folder,
 * imports it and reads the resulting databases back with queries. The fixture collects the
 * messages shown and can keep the bytes of a book database, so that failing cases can prove that
 * the old state came back exactly. Expected rows are texts with the columns joined by "|", in the
 * order of the query.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/takeover/basDBCvtCsv.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/text/Cp932.h"

using namespace organizer;
using namespace organizer::orbtest;
using organizer::takeover::basDBCvtCsv::FncCovCsv;

namespace {

// Adds a folder for the files, a message collector and a prepared book database to the shared data
// fixture.
class CsvImport : public OrbDataTest
{
protected:
    void SetUp() override
    {
        OrbDataTest::SetUp();
        folder = m_root + "csv/";
        QDir().mkpath(folder);
        // Captures the fixture, so the handler must not be called after the test object is gone.
        seiri().ShowMessage = [this](const QString&, const QString& text) { messages << text; };
    }
    // Writes a CP932 file with CR LF line ends: the title line, then the lines given.
    void write(const QString& name, const QStringList& lines, bool title = true)
    {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList all = lines;
        // With title off and no lines the file has no bytes at all; with title on and no lines it
        // has just the title line. The two cases must end differently.
        if (title) all.prepend("\"見出し\"");
        f.write(platform::text::toCp932(all.join("\r\n") + (all.isEmpty() ? "" : "\r\n")));
    }
    // Puts quotes around each field without doubling quotes inside, so test values must not
    // contain a quote character.
    static QString quoted(const QStringList& fields)
    {
        QStringList q;
        for (const QString& f : fields) q << '"' + f + '"';
        return q.join(',');
    }
    // Leaves one card with code 7, which an import would replace by codes from 1. The database is
    // closed before its bytes are kept, because an open kind is refused by the import.
    void makeBooks()
    {
        basMDBIoOrb::SubDBOpen(301);
        ASSERT_TRUE(basMDBIoOrb::FncGetDBIO(301)->DbExecute(
            "INSERT INTO 書籍メイン (RecSeqCd, BookNm) VALUES (7, '今日の本')"));
        basMDBIoOrb::FncDBClose(301);
        before = fileBytes(orbFolder() + "Book.mdb");
    }
    QString folder;
    QStringList messages;
    QByteArray before;
};

// One book line of 12 fields. The date, 30 February 2001, does not exist and must become 2 March;
// the apostrophe in the memo must reach the table unchanged.
const QStringList kBook = {"吾輩は猫", "漱石", "小説", "2001",   "2",    "30",
                           "本棚",     "1500", "書店", "出版社", "太郎", "O'Neilのメモ"};

// The prepared card 7 must be gone and the new one have code 1. The release date, which the line
// does not hold, equals the normalised purchase date.
TEST_F(CsvImport, BookDatesCarryOverAndTheReleaseDateFollows)
{
    makeBooks();
    write("BOOK.CSV", {quoted(kBook)});
    ASSERT_TRUE(FncCovCsv(folder, "BOOK.CSV"));
    EXPECT_EQ(rows("Book.mdb",
                   "SELECT RecSeqCd, BookNm, BuyDate, SaleDate, BuyRekiFlg, Price FROM 書籍メイン"),
              QStringList({"1|吾輩は猫|20010302|20010302|0|1500"}));
    EXPECT_EQ(rows("Book.mdb", "SELECT RecSeqCd, CardMemo FROM メモ"),
              QStringList({"1|O'Neilのメモ"}));
    EXPECT_FALSE(QFile::exists(orbFolder() + "Book.old"));
    EXPECT_TRUE(messages.isEmpty());
}

// The first line is good and is written before the second fails on its empty month, so this also
// proves that cards already inserted are undone.
TEST_F(CsvImport, EmptyBookDateFailsAndPutsTheDatabaseBack)
{
    makeBooks();
    QStringList line = kBook;
    line[4] = "";
    write("BOOK.CSV", {quoted(kBook), quoted(line)});
    EXPECT_FALSE(FncCovCsv(folder, "BOOK.CSV"));
    EXPECT_EQ(messages, QStringList({"ＣＳＶファイルの読込に失敗しました。"}));
    EXPECT_EQ(fileBytes(orbFolder() + "Book.mdb"), before);
    EXPECT_FALSE(QFile::exists(orbFolder() + "Book.old"));
}

// Three calls, of which the unknown name and the relative folder each fail with one message, hence
// two messages.
TEST_F(CsvImport, NamesMatchWithoutLetterCaseButNotOtherNames)
{
    write("book.csv", {quoted(kBook)});
    EXPECT_TRUE(FncCovCsv(folder, "book.csv"));
    EXPECT_FALSE(FncCovCsv(folder, "HOMEPAGE.CSV"));
    EXPECT_FALSE(FncCovCsv("csv/", "book.csv"));  // a relative folder
    EXPECT_EQ(messages.size(), 2);
}

// A file of no bytes fails and leaves the database alone. A title without cards is a valid import
// of nothing, so the old card 7 goes and the table is empty.
TEST_F(CsvImport, EmptyFileFailsTitleOnlyGivesTheTemplate)
{
    makeBooks();
    write("BOOK.CSV", {}, false);
    EXPECT_FALSE(FncCovCsv(folder, "BOOK.CSV"));
    EXPECT_EQ(fileBytes(orbFolder() + "Book.mdb"), before);
    write("BOOK.CSV", {});
    EXPECT_TRUE(FncCovCsv(folder, "BOOK.CSV"));
    EXPECT_EQ(scalar("Book.mdb", "SELECT COUNT(*) FROM 書籍メイン").toInt(), 0);
}

// A 13th field fails the line. With 11 fields the memo is missing, which is read as empty and
// still gives a memo row.
TEST_F(CsvImport, LineLongerThanItsLayoutFailsShorterOneImports)
{
    makeBooks();
    write("BOOK.CSV", {quoted(kBook + QStringList({"余分"}))});
    EXPECT_FALSE(FncCovCsv(folder, "BOOK.CSV"));
    EXPECT_EQ(fileBytes(orbFolder() + "Book.mdb"), before);
    write("BOOK.CSV", {quoted(kBook.mid(0, 11))});
    EXPECT_TRUE(FncCovCsv(folder, "BOOK.CSV"));
    EXPECT_EQ(rows("Book.mdb", "SELECT CardMemo FROM メモ"), QStringList({""}));
}

// The database stays open during the call, so the rebuild must refuse to start. It is closed
// before the bytes are compared.
TEST_F(CsvImport, KindHeldOpenIsRefusedUntouched)
{
    makeBooks();
    write("BOOK.CSV", {quoted(kBook)});
    basMDBIoOrb::SubDBOpen(301);
    EXPECT_FALSE(FncCovCsv(folder, "BOOK.CSV"));
    basMDBIoOrb::FncDBClose(301);
    EXPECT_EQ(fileBytes(orbFolder() + "Book.mdb"), before);
}

// The third line has the sub-kind "3" and is passed over. The two coats get codes 1 and 2, and the
// line marked "2" starts at 1 in its own database. The coat without seasons gets all four flags.
TEST_F(CsvImport, SeasonFlagsAndSubKinds)
{
    auto irui = [](const QString& seasons, const QString& sub, const QString& size) {
        return quoted({"コート", seasons, "花子", "9800", size, "黒", "2004", "11", "3", "箪笥",
                       "メモ", sub, "/p/" + size + ".jpg"});
    };
    write("IRUI.CSV",
          {irui("春秋", "1", "M"), irui("", "1", "L"), irui("夏", "3", "X"), irui("冬", "2", "S")});
    ASSERT_TRUE(FncCovCsv(folder, "irui.csv"));
    EXPECT_EQ(rows("Irui.mdb",
                   "SELECT RecSeqCd, SpringFlg, SummerFlg, AutumnFlg, WinterFlg, IruiSize "
                   "FROM 衣類メイン ORDER BY RecSeqCd"),
              QStringList({"1|1|0|1|0|M", "2|1|1|1|1|L"}));
    EXPECT_EQ(rows("Komono.mdb", "SELECT RecSeqCd, WinterFlg, KomonoSize FROM 小物メイン"),
              QStringList({"1|1|S"}));
    EXPECT_EQ(rows("Komono.mdb", "SELECT PhotoName FROM 画像"), QStringList({"/p/S.jpg"}));
}

// The same empty field has two outcomes: the strict price of clothes fails the import, the lenient
// one of books becomes 0.
TEST_F(CsvImport, EmptyPriceIsStrictForClothesOnly)
{
    write("IRUI.CSV",
          {quoted({"コート", "", "花子", "", "M", "", "2004", "11", "3", "", "", "1", ""})});
    EXPECT_FALSE(FncCovCsv(folder, "IRUI.CSV"));
    QStringList line = kBook;
    line[7] = "";
    write("BOOK.CSV", {quoted(line)});
    ASSERT_TRUE(FncCovCsv(folder, "BOOK.CSV"));
    EXPECT_EQ(scalar("Book.mdb", "SELECT Price FROM 書籍メイン").toInt(), 0);
}

// The lines go to music, video, music, so music gets codes 1 and 2 and video starts at 1 again.
// Zeros in all three date fields pass the strict check and are stored as 0.
TEST_F(CsvImport, MusicAndVideoCountTheirOwnCodes)
{
    auto on = [](const QString& title, const QString& sub) {
        return quoted({title, "", "", "0", "0", "0", "", "", "", "", "", sub});
    };
    write("ON.CSV", {on("a", "1"), on("b", "2"), on("c", "1")});
    ASSERT_TRUE(FncCovCsv(folder, "ON.CSV"));
    EXPECT_EQ(
        rows("Ongaku.mdb", "SELECT RecSeqCd, TitleNm, BuyDate FROM 音楽メイン ORDER BY RecSeqCd"),
        QStringList({"1|a|0", "2|c|0"}));
    EXPECT_EQ(rows("Eizou.mdb", "SELECT RecSeqCd, TitleNm FROM 映像メイン"), QStringList({"1|b"}));
}

// The balance and unit texts of one deposit line, as they stand in fields 6 and 7.
struct UnitCase
{
    const char* balance;
    const char* unit;
    int code;
};

// The same 500 gets code 2 with "万円" and 0 with "円" or no unit. An amount of 0 gets code 0 even
// with "億円".
TEST_F(CsvImport, DepositUnits)
{
    const UnitCase cases[] = {
        {"500", "万円", 2}, {"500", "円", 0}, {"500", "", 0}, {"0", "億円", 0}};
    QStringList lines;
    for (const UnitCase& c : cases)
        lines << quoted({"定期", "2003", "4", "1", "1年", c.balance, c.unit, "太郎", "銀行", "支店",
                         "123", "0.1%", "金庫", ""});
    write("YOKIN.CSV", lines);
    ASSERT_TRUE(FncCovCsv(folder, "YOKIN.CSV"));
    EXPECT_EQ(rows("Yokin.mdb", "SELECT Balance, BalanceTani FROM 預金メイン ORDER BY RecSeqCd"),
              QStringList({"500|2", "500|0", "500|0", "0|0"}));
}

// The mark "有" becomes flag 1. On the card, the pass word keeps its leading zeros and the payment
// month stays a text, while the closing day is a number.
TEST_F(CsvImport, SafeKeeperFlagsAndTexts)
{
    write("KABU.CSV", {quoted({"会社", "2001", "1", "1", "50", "1000", "800", "太郎", "銀行",
                               "支店", "1", "代理", "有", "金庫", ""})});
    ASSERT_TRUE(FncCovCsv(folder, "KABU.CSV"));
    EXPECT_EQ(scalar("Kabuken.mdb", "SELECT KakikaeFlg FROM 株券メイン").toInt(), 1);
    write("CARD.CSV", {quoted({"クレジット", "1234", "0012", "2030", "1", "31", "太郎", "銀行",
                               "支店", "1", "25", "翌月", "10", "電話", "財布", ""})});
    ASSERT_TRUE(FncCovCsv(folder, "CARD.CSV"));
    EXPECT_EQ(
        rows("Card.mdb", "SELECT CardPassWord, SimeDay, HikiMonth, LimitDate FROM カードメイン"),
        QStringList({"0012|25|翌月|20300131"}));
}

// Month 13 tells the two date rules apart: the free card rolls over to January 2004, the grades
// card keeps 20031301. A free date without a year stays as month and day, 506.
TEST_F(CsvImport, FreeDatesAreLenientGradesRawAndRoundedToEven)
{
    write("FREE.CSV", {quoted({"題", "太郎", "2003", "13", "1", "", "", "本文", "/p.jpg"}),
                       quoted({"題2", "太郎", "", "5", "6", "", "", "", ""})});
    ASSERT_TRUE(FncCovCsv(folder, "FREE.CSV"));
    EXPECT_EQ(rows("Free.mdb", "SELECT FreeDate, FreeMemo FROM フリーメイン ORDER BY RecSeqCd"),
              QStringList({"20040101|本文", "506|"}));
    EXPECT_EQ(scalar("Free.mdb", "SELECT COUNT(*) FROM メモ").toInt(), 0);

    // Seven card fields, then five runs of 23 (subjects, scores, averages, curves, rankings) and
    // the memo: 123 fields. 79.5 and 78.5 round to the even 80 and 78, while averages and curves
    // keep their fractions.
    QStringList line = {"花子", "2003", "13", "1", "中学", "期末", "1学期"};
    for (int i = 1; i <= 23; ++i) line << (i == 1 ? "国語" : "");
    for (int i = 1; i <= 23; ++i) line << (i == 1 ? "79.5" : i == 2 ? "78.5" : "");
    for (int i = 1; i <= 23; ++i) line << (i == 1 ? "61.25" : "");
    for (int i = 1; i <= 23; ++i) line << (i == 1 ? "52.5" : "");
    for (int i = 1; i <= 23; ++i) line << "";
    line << "成績のメモ";
    // The second line ends after the card fields; it must still give 23 rows and an empty memo.
    write("SEISEKI.CSV", {quoted(line), quoted(line.mid(0, 7))});
    ASSERT_TRUE(FncCovCsv(folder, "SEISEKI.CSV"));
    EXPECT_EQ(rows("Seiseki.mdb", "SELECT TestDate FROM 成績メイン ORDER BY RecSeqCd"),
              QStringList({"20031301", "20031301"}));
    EXPECT_EQ(rows("Seiseki.mdb",
                   "SELECT SubjectNm, Score, AverageScore, ClassCurve FROM 成績表 "
                   "WHERE RecSeqCd=1 AND RecSeqCdSub<3 ORDER BY RecSeqCdSub"),
              QStringList({"国語|80|61.25|52.5", "|78|0|0"}));
    EXPECT_EQ(rows("Seiseki.mdb", "SELECT RecSeqCd, COUNT(*) FROM 成績表 GROUP BY RecSeqCd"),
              QStringList({"1|23", "2|23"}));
    EXPECT_EQ(rows("Seiseki.mdb", "SELECT RecSeqCd, CardMemo FROM メモ ORDER BY RecSeqCd"),
              QStringList({"1|成績のメモ", "2|"}));
}

// The value 1e40 is beyond a 32-bit float and must fail the import instead of being stored as
// infinity.
TEST_F(CsvImport, GradeValueBeyondItsColumnFailsAndPutsTheDatabaseBack)
{
    QStringList line = {"花子", "2003", "4", "1", "中学", "期末", "1学期"};
    for (int part = 1; part <= 5; ++part)
        for (int i = 1; i <= 23; ++i) line << (part == 3 && i == 1 ? "1e40" : "");
    line << "";
    write("SEISEKI.CSV", {quoted(line)});
    EXPECT_FALSE(FncCovCsv(folder, "SEISEKI.CSV"));
    EXPECT_EQ(messages, QStringList({"ＣＳＶファイルの読込に失敗しました。"}));
    EXPECT_FALSE(QFile::exists(orbFolder() + "Seiseki.old"));
    // Slot 7 + 2 * 23 = 53 is the first average, the one that failed above. 3.4e38 is just below
    // the float limit of about 3.4028e38 and must be accepted.
    line[7 + 2 * 23] = "3.4e38";
    write("SEISEKI.CSV", {quoted(line)});
    ASSERT_TRUE(FncCovCsv(folder, "SEISEKI.CSV"));
    EXPECT_EQ(scalar("Seiseki.mdb", "SELECT COUNT(*) FROM 成績表").toInt(), 23);
}

// The line ends after the first sheet, 17 + 36 = 53 fields, yet all five score rows are written,
// the last four empty.
TEST_F(CsvImport, GolfScoresOnlyFromTheFileWithSheets)
{
    QStringList card = {"太郎", "2003",  "5", "3",  "コース", "",   "",   "",    "",
                        "晴",   "12000", "",  "47", "45",     "30", "12", "メモ"};
    QStringList owner;
    // Odd holes get 5 strokes and even ones 4, each with 2 putts, so Score1 is 5 and ScorePutt18
    // is 2.
    for (int h = 1; h <= 18; ++h) owner << QString::number(4 + h % 2) << "2";
    QStringList line = card + owner;
    write("GOLF3.CSV", {quoted(line)});
    ASSERT_TRUE(FncCovCsv(folder, "GOLF3.CSV"));
    EXPECT_EQ(rows("Golf.mdb",
                   "SELECT RecSeqCdSub, PlayerNm, Score1, ScorePutt18, Handicap FROM "
                   "ゴルフスコア ORDER BY RecSeqCdSub"),
              QStringList({"1||5|2|0", "2||0|0|0", "3||0|0|0", "4||0|0|0", "5||0|0|0"}));
    // The same line under the other name: the fields after the 17th are ignored, and the score
    // rows of the first import are gone because the kind is rebuilt.
    write("GOLF.CSV", {quoted(line)});
    ASSERT_TRUE(FncCovCsv(folder, "GOLF.CSV"));
    EXPECT_EQ(scalar("Golf.mdb", "SELECT COUNT(*) FROM ゴルフスコア").toInt(), 0);
    EXPECT_EQ(rows("Golf.mdb", "SELECT PlayDate, ScoreIn, Handicap FROM ゴルフメイン"),
              QStringList({"20030503|47|12"}));
}

// This works because the kind has no strict fields. The empty line gets its own code 2, and both
// cards get a picture row although neither names a picture.
TEST_F(CsvImport, EmptyLineBecomesAnEmptyCard)
{
    write("REJYA.CSV", {quoted({"遊園地", "", "", "", "", "", "", "", ""}), ""});
    ASSERT_TRUE(FncCovCsv(folder, "REJYA.CSV"));
    EXPECT_EQ(rows("Rejya.mdb", "SELECT RecSeqCd, TitleNm FROM レジャーメイン ORDER BY RecSeqCd"),
              QStringList({"1|遊園地", "2|"}));
    EXPECT_EQ(scalar("Rejya.mdb", "SELECT COUNT(*) FROM 画像").toInt(), 2);
}

}  // namespace
