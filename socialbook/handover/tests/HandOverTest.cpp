// The hand-over file to the postcard program and back, and the import of its address files,
// on real databases of a fresh data root.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "common/cards/CardsState.h"
#include "common/db/MsgBoxCodes.h"
#include "common/db/clsDBIO.h"
#include "platform/addrconv5/AddrConv5.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/handover/basMDBQuillAddress.h"
#include "socialbook/handover/basQuillCsv.h"
#include "socialbook/handover/tests/SocialCardMaker.h"

namespace socialbook::test {
namespace {

namespace ms = common::basModalShow;
using handover::FncSplitLine;

class HandOver : public OtukiaiTest
{
protected:
    // Runs each test on book 1. The book number is set before the database is opened, and cell()
    // reads from the folder Address1 to match, so a change of the number has to be made in both
    // places.
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        common::cards::cards().AppPath = QStringLiteral("/opt/lumora6/");
        otukiai().ActiveAddressCd = 1;
        basMDBIoOrb::SubDBOpen(101);
        ASSERT_NE(basMDBIoOrb::FncGetDBIO(101), nullptr);
    }

    // The lines of the file as Shift-JIS text, each without its CR LF.
    QStringList fileLines() const
    {
        // Splitting at CR LF is enough here because a break inside a field goes out as 0x01 0x02
        // and never as a real line end. The text ends with CR LF, so "A\r\nB\r\n" splits into "A",
        // "B" and an empty piece, which is dropped. A file that cannot be opened gives an empty
        // list, so check the size before using an index.
        QFile f(handover::FncCsvPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = platform::text::fromCp932(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    // Writes a returned file: the version line, the title line and the data lines, each field
    // quoted, as the address book writes it.
    void writeReturn(const QStringList& titles, const std::vector<QStringList>& rows)
    {
        QString text = QStringLiteral("#GENCSV100/x/y\r\n");
        auto line = [](const QStringList& f) {
            // Joins with the quotes included: the fields a and b become "a","b". Quotes inside a
            // field are not escaped, so rows with quotes must be written by hand, as the
            // spreadsheet test does.
            return QLatin1Char('"') + f.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
        };
        text += line(titles);
        for (const QStringList& r : rows) text += line(r);
        QFile f(handover::FncCsvPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when the helper returns, which also flushes it; a reading started
        // afterwards sees the whole text. A failed ASSERT leaves only this helper, not the test
        // that called it.
        f.write(platform::text::toCp932(text));
    }

    // Makes an answerer that gives the listed answers in turn and vbOK once they are used up, and
    // notes each text in `asked`. The lambda owns its copy of the answers and is mutable so that
    // it can use them up; it holds `this`, so it must not outlive the fixture.
    handover::Answerer answer(std::vector<int16_t> answers = {})
    {
        return [this, answers](const QString& text, int32_t, const QString&) mutable {
            asked << text;
            if (answers.empty()) return int16_t(ms::vbOK);
            const int16_t a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
    }

    // Reads one value from the file of book 1, past the code under test. The alias is added behind
    // the select text, so pass a single expression without an alias of its own.
    QVariant cell(const QString& select, const QString& from)
    {
        return scalar(dataFolder() + QStringLiteral("Address1/Address.mdb"),
                      select + QStringLiteral(" AS v"), from, QStringLiteral("v"));
    }

    // Questions and messages together, in the order they came. It is not emptied between two
    // readings in one test, so clear it before the second.
    QStringList asked;
};

TEST_F(HandOver, FileOfCardsHasVersionTitlesAndFieldsInOrder)
{
    // Quotes and line breaks are put into one-line and multi-line fields on purpose, because the
    // two kinds are written differently.
    const int32_t a = addCard(QStringLiteral("山田太郎"), QStringLiteral("やまだ"),
                              QStringLiteral("東京都\r\n千代田区\"一番\""), QString(),
                              QStringLiteral("一行目\r\n二行目"), QStringLiteral("03-1"));
    const int32_t b = addCard(QStringLiteral("佐藤\"花子\""), QStringLiteral("さとう"), QString(),
                              QStringLiteral("会社\r\n支店"), QString(), QString());
    // Handed over in the reverse of the order in which they were added, so that a file sorted by
    // number would fail the checks below.
    ASSERT_TRUE(handover::SubMakeCsv({b, a}, nullptr));
    const QStringList lines = fileLines();
    // Version line, title line and one line for each of the two cards; the line breaks inside the
    // fields have added none.
    ASSERT_EQ(lines.size(), 4);
    // The program to start again is the panel beside this program, in its folder.
    QString bin = QCoreApplication::applicationDirPath();
    bin.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_EQ(lines[0], QStringLiteral("#GENCSV100/") + bin + QStringLiteral("\\infopanel/") + bin);
    // Line 1 splits at "/" in three: the marker, the program and its folder.
    EXPECT_EQ(lines[0].split(QLatin1Char('/')).size(), 3);
    const QStringList titles = FncSplitLine(lines[1]);
    // 76 fields of the card, 0 to 75, and behind them 32 classification titles, 76 to 107. Other
    // tests use these positions as bare numbers, so a new column means changing them too.
    ASSERT_EQ(titles.size(), 108);
    EXPECT_EQ(titles[0], QStringLiteral("氏名"));
    EXPECT_EQ(titles[74], QStringLiteral("RID"));
    EXPECT_EQ(titles[75], QStringLiteral("レコードフラグ"));
    EXPECT_EQ(titles[107], QStringLiteral("F分類32"));
    const QStringList first = FncSplitLine(lines[2]);
    const QStringList second = FncSplitLine(lines[3]);
    // Only the first card line carries the 32 classification names, since they belong to the book
    // and not to a card: 76 + 32 = 108 fields there and 76 in the next line.
    ASSERT_EQ(first.size(), 108);
    ASSERT_EQ(second.size(), 76);
    // In the order handed: b first. Quotes and line breaks of a one-line field become ' and a
    // blank; the multi-line fields carry 0x01 0x02.
    EXPECT_EQ(first[0], QStringLiteral("佐藤'花子'"));
    EXPECT_EQ(first[2], QStringLiteral("会社 支店"));
    EXPECT_EQ(first[74], QString::number(b));
    // The record flag goes out empty; the address book fills it in for the way back.
    EXPECT_EQ(first[75], QString());
    // The hex escape \x02 ends here only because the next character is no hex digit. A text
    // starting with a digit or a letter from a to f would be swallowed into the escape, so split
    // the literal in such a case.
    EXPECT_EQ(second[6], QStringLiteral("一行目\x01\x02二行目"));
    EXPECT_EQ(second[31], QStringLiteral("東京都\x01\x02千代田区'一番'"));
    EXPECT_EQ(second[32], QStringLiteral("03-1"));
    // The numbers that went out are kept for the way back.
    QFile sent(handover::FncSentPath());
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // Decimal numbers in the order of the hand-over, with a line feed between them and none at the
    // end.
    EXPECT_EQ(sent.readAll(), QByteArray::number(b) + "\n" + QByteArray::number(a));
}

TEST_F(HandOver, NoCardsGivesTheTwoHeadLinesAndAFailedWriteKeepsTheOldFile)
{
    // An empty list of cards is no error for SubMakeCsv; the refusal of an empty list is made in
    // the dialog. The null pointer shows that a caller may do without the reason.
    ASSERT_TRUE(handover::SubMakeCsv({}, nullptr));
    EXPECT_EQ(fileLines().size(), 2);
    // A folder in the file's place cannot be replaced: the writing fails with its reason.
    QFile::remove(handover::FncCsvPath());
    // The file of the first hand-over has to go first, as no folder can be made under a name that
    // a file still holds.
    QDir().mkpath(handover::FncCsvPath());
    QString error;
    EXPECT_FALSE(handover::SubMakeCsv({}, &error));
    EXPECT_FALSE(error.isEmpty());
    // The folder is still there after the failure: the writing did not clear the place to make
    // room for its own file.
    EXPECT_TRUE(QFileInfo(handover::FncCsvPath()).isDir());
}

TEST_F(HandOver, LinksAtTheFilesNamesAreKeptToldAndNotWrittenThrough)
{
    // Both names are tried, because a link at the list of sent numbers must stop the hand-over
    // just as one at the file itself does.
    for (const QString& path : {handover::FncCsvPath(), handover::FncSentPath()}) {
        SCOPED_TRACE(path.toStdString());
        // Both files are cleared in each round, so that the link planted next is the only thing
        // that can make the writing fail.
        QFile::remove(handover::FncCsvPath());
        QFile::remove(handover::FncSentPath());
        const QString outside = platform::testing::plantLinkElsewhere(path);
        ASSERT_FALSE(outside.isEmpty());
        QString error;
        EXPECT_FALSE(handover::SubMakeCsv({}, &error));
        EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the planted link is kept";
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
        // Removes the link itself and not the file it points to, so the next round starts without
        // it.
        QFile::remove(path);
    }
}

TEST_F(HandOver, SplittingTakesTheAddressBooksQuoting)
{
    struct Case
    {
        QString line;
        QStringList fields;
    };
    // In order: an unquoted field between quoted ones is kept; a line may start unquoted; a
    // backslash before a quote gives an apostrophe; a doubled quote does the same, and two
    // backslashes give one without escaping the closing quote; blanks outside the quotes are
    // dropped.
    for (const Case& c : {Case{QStringLiteral("\"a\",\"b\",c,\"d\""), {"a", "b", "c", "d"}},
                          Case{QStringLiteral("a,\"b\",c"), {"a", "b", "c"}},
                          Case{QStringLiteral("\"x\\\"y\",\"z\""), {"x'y", "z"}},
                          Case{QStringLiteral("\"x\"\"y\",\"\\\\\""), {"x'y", "\\"}},
                          Case{QStringLiteral("  \"a\" "), {"a"}}})
        EXPECT_EQ(FncSplitLine(c.line), c.fields) << c.line.toStdString();
}

// Doubled quotes, a quoted line break and an escaped backslash at a field's end keep the row
// and its flag in place; a row that cannot be read is named in the end message.
TEST_F(HandOver, SpreadsheetQuotingComesBackAndBrokenRowsAreNamed)
{
    const int32_t a = addCard(QStringLiteral("山田"), QStringLiteral("やまだ"), QString(),
                              QString(), QString(), QString());
    ASSERT_TRUE(handover::SubMakeCsv({a}, nullptr));
    QString text =
        QStringLiteral("#GENCSV100/x/y\r\n\"氏名\",\"自宅住所\",\"RID\",\"レコードフラグ\"\r\n");
    text += QStringLiteral("\"山田 \"\"太\"\"\",\"東京都\r\n港区\\\\\",\"%1\",\"1\"\r\n").arg(a);
    text += QStringLiteral("\"新人\",\"\",\"\",\"2\"\r\n");
    // The opening quote is never closed, so the row cannot be split into fields and its flag 2
    // does not count.
    text += QStringLiteral("\"壊れた,,,2\r\n");
    {
        // The block closes the file, and so writes it out, before the reading starts.
        QFile f(handover::FncCsvPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::text::toCp932(text));
    }
    EXPECT_TRUE(handover::SubReadCsv(answer()));
    // Lines are counted as they stand in the file: 1 version, 2 titles, 3 and 4 the changed card
    // with its break, 5 the new card, 6 the broken row. A count of records would have given 5.
    EXPECT_EQ(asked, QStringList{handover::msg::kDone +
                                 QStringLiteral("\n読み込めなかった行：1 行（6 行目）")});
    EXPECT_EQ(cell(QStringLiteral("SELECT PersonNm"),
                   QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=%1").arg(a))
                  .toString(),
              QStringLiteral("山田 '太'"));
    EXPECT_EQ(cell(QStringLiteral("SELECT Address"),
                   QStringLiteral("FROM 住所録自宅 WHERE RecSeqCd=%1").arg(a))
                  .toString(),
              QStringLiteral("東京都\r\n港区\\"));
    // The card that was there and the new one. The broken row added nothing, and it did not hold
    // up the good rows around it either.
    EXPECT_EQ(cell(QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM 住所録メイン")).toInt(),
              2);
}

TEST_F(HandOver, SecondReadingIsHiraganaOnlyForAKanaStart)
{
    // The half-width reading has four characters, the voiced mark being one of its own, and comes
    // out as three kana. A Latin letter or a digit at the start gives an empty result, as an empty
    // reading does.
    for (const auto& [in, out] :
         {std::pair{QStringLiteral("ヤマダ"), QStringLiteral("やまだ")},
          std::pair{QStringLiteral("ﾔﾏﾀﾞ"), QStringLiteral("やまだ")},
          std::pair{QStringLiteral("やまだ"), QStringLiteral("やまだ")},
          std::pair{QStringLiteral("Yamada"), QString()},
          std::pair{QStringLiteral("1ban"), QString()}, std::pair{QString(), QString()}})
        EXPECT_EQ(handover::FncYomiHiragana(in), out) << in.toStdString();
}

// There and back: what comes back changed, new or deleted is stored in one go, and nothing
// that did not go out is touched.
TEST_F(HandOver, ReturnedFileUpdatesAddsAndDeletesOnlyWhatWentOut)
{
    const int32_t a =
        addCard(QStringLiteral("山田太郎"), QStringLiteral("やまだ"), QStringLiteral("旧住所"),
                QString(), QStringLiteral("メモ"), QString());
    const int32_t b = addCard(QStringLiteral("佐藤花子"), QStringLiteral("さとう"), QString(),
                              QString(), QString(), QString());
    // This card is left out of the hand-over below, so its number is missing from the list of sent
    // cards.
    const int32_t kept = addCard(QStringLiteral("鈴木一郎"), QStringLiteral("すずき"), QString(),
                                 QString(), QString(), QString());
    ASSERT_TRUE(handover::SubMakeCsv({a, b}, nullptr));
    // The address book's titles with the second names it may use.
    QStringList titles = {QStringLiteral("名前"), QStringLiteral("ふりがな"),
                          QStringLiteral("住所"), QStringLiteral("住所２"),
                          QStringLiteral("MEMO"), QStringLiteral("RID"),
                          QStringLiteral("etc")};
    // One row for each way a line can go. Flag 1 changes card a, flag 2 adds a card without a
    // number, flag 1 with the unknown number 999 finds no record, and flag 3 asks for the deletion
    // of `kept`, which did not go out, and of b, which did.
    writeReturn(titles, {{QStringLiteral("山田太郎"), QStringLiteral("ヤマダ"),
                          QStringLiteral("新\x01\x02住所"), QStringLiteral("会社住所"),
                          QStringLiteral("一\x01\x02二"), QString::number(a), QStringLiteral("1")},
                         {QStringLiteral("新人"), QStringLiteral("しんじん"), QString(), QString(),
                          QString(), QString(), QStringLiteral("2")},
                         {QStringLiteral("誰か"), QString(), QString(), QString(), QString(),
                          QStringLiteral("999"), QStringLiteral("1")},
                         {QString(), QString(), QString(), QString(), QString(),
                          QString::number(kept), QStringLiteral("3")},
                         {QString(), QString(), QString(), QString(), QString(), QString::number(b),
                          QStringLiteral("3")}});
    EXPECT_TRUE(handover::SubReadCsv(answer()));
    // The unknown number gives a message and the reading goes on. The refused deletion of `kept`
    // gives none, so the user is not told of it.
    EXPECT_EQ(asked, (QStringList{handover::msg::kNoRecord, handover::msg::kDone}));
    // The pair 0x01 0x02 is turned back into CR LF on the way in, the reverse of what the
    // hand-over does.
    EXPECT_EQ(cell(QStringLiteral("SELECT Address"),
                   QStringLiteral("FROM 住所録自宅 WHERE RecSeqCd=%1").arg(a))
                  .toString(),
              QStringLiteral("新\r\n住所"));
    // The row brought the reading in katakana; the second reading is derived from it and stored in
    // hiragana.
    EXPECT_EQ(cell(QStringLiteral("SELECT Yomi2"),
                   QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=%1").arg(a))
                  .toString(),
              QStringLiteral("やまだ"));
    EXPECT_EQ(cell(QStringLiteral("SELECT CardMemo"),
                   QStringLiteral("FROM メモ WHERE RecSeqCd=%1").arg(a))
                  .toString(),
              QStringLiteral("一\r\n二"));
    // The new card: one above the highest number, with its own person as 本人.
    const int32_t added = kept + 1;
    EXPECT_EQ(cell(QStringLiteral("SELECT PersonNm"),
                   QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=%1").arg(added))
                  .toString(),
              QStringLiteral("新人"));
    EXPECT_EQ(cell(QStringLiteral("SELECT Zokugara"),
                   QStringLiteral("FROM 住所録家族メイン WHERE RecSeqCd=%1").arg(added))
                  .toString(),
              QStringLiteral("本人"));
    // b went out and was deleted; kept did not go out and stays.
    EXPECT_EQ(cell(QStringLiteral("SELECT COUNT(*)"),
                   QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=%1").arg(b))
                  .toInt(),
              0);
    EXPECT_EQ(cell(QStringLiteral("SELECT COUNT(*)"),
                   QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=%1").arg(kept))
                  .toInt(),
              1);
}

// A field that comes back as it went keeps the stored text, also characters the file could
// not carry; the others take the returned text.
TEST_F(HandOver, FieldBackAsSentKeepsTheStoredText)
{
    // The character 𠮷 is not in Shift-JIS, so the name in the file differs from the stored one.
    // Taking the returned name as it stands would damage a name nobody had edited.
    const QString stored = QStringLiteral("髙橋①𠮷野");
    const int32_t a = addCard(stored, QStringLiteral("たかはし"), QString(), QString(), QString(),
                              QStringLiteral("03-1"));
    ASSERT_TRUE(handover::SubMakeCsv({a}, nullptr));
    // The file comes back as it went, with the flag 1 and a new telephone number.
    QStringList lines = fileLines();
    QStringList fields = FncSplitLine(lines[2]);
    // Field 32 is the home telephone number and field 75 the record flag. The number is given in
    // full-width characters and is expected back in half-width ones, as 03-2.
    fields[32] = QStringLiteral("０３－２");
    fields[75] = QStringLiteral("1");
    // Only the CSV is written anew; the list of sent numbers stays as SubMakeCsv left it.
    writeReturn(FncSplitLine(lines[1]), {fields});
    EXPECT_TRUE(handover::SubReadCsv(answer()));
    EXPECT_EQ(cell(QStringLiteral("SELECT PersonNm"),
                   QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=%1").arg(a))
                  .toString(),
              stored);
    EXPECT_EQ(cell(QStringLiteral("SELECT Tel"),
                   QStringLiteral("FROM 住所録自宅 WHERE RecSeqCd=%1").arg(a))
                  .toString(),
              QStringLiteral("03-2"));
}

TEST_F(HandOver, UnreadableFilesChangeNothing)
{
    const int32_t a = addCard(QStringLiteral("山田"), QStringLiteral("やまだ"), QString(),
                              QString(), QString(), QString());
    ASSERT_TRUE(handover::SubMakeCsv({a}, nullptr));
    struct Case
    {
        QStringList titles;
        QString message;
    };
    // One title line without any known title, one without RID and one without the record flag.
    // Each is refused as a whole with a single message, before any row is used.
    for (const Case& c :
         {Case{{QStringLiteral("何か"), QStringLiteral("別")}, handover::msg::kUnreadable},
          Case{{QStringLiteral("氏名"), QStringLiteral("レコードフラグ")},
               handover::msg::kUnreadable},
          Case{{QStringLiteral("氏名"), QStringLiteral("RID")}, handover::msg::kUnreadable}}) {
        asked.clear();
        writeReturn(c.titles, {{QString(), QString::number(a)}});
        EXPECT_FALSE(handover::SubReadCsv(answer()));
        EXPECT_EQ(asked, QStringList{c.message});
    }
    // With the file gone the answer is a different message, so the user can tell a missing file
    // from an unreadable one.
    QFile::remove(handover::FncCsvPath());
    asked.clear();
    EXPECT_FALSE(handover::SubReadCsv(answer()));
    EXPECT_EQ(asked, QStringList{handover::msg::kNotFound});
    // A FIFO planted under the file's name is refused at once, never read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(handover::FncCsvPath()).constData(), 0600), 0);
    asked.clear();
    EXPECT_FALSE(handover::SubReadCsv(answer()));
    EXPECT_EQ(asked, QStringList{handover::msg::kNotAFile});
    QFile::remove(handover::FncCsvPath());
    // Counted after all five refusals, so a change made by any one of them would show here.
    EXPECT_EQ(cell(QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM 住所録メイン")).toInt(),
              1);
}

TEST_F(HandOver, DuplicateNameQuestionAndCancelStopsWithTheEndMessage)
{
    addCard(QStringLiteral("山田"), QStringLiteral("やまだ"), QString(), QString(), QString(),
            QString());
    const QStringList titles = {QStringLiteral("氏名"), QStringLiteral("RID"),
                                QStringLiteral("レコードフラグ")};
    // Nothing was handed over in this test: rows with flag 2 and no number need no list of sent
    // cards.
    writeReturn(titles, {{QStringLiteral("山田"), QString(), QStringLiteral("2")},
                         {QStringLiteral("新しい人"), QString(), QStringLiteral("2")}});
    // No: the line is passed over and the next one is added.
    EXPECT_TRUE(handover::SubReadCsv(answer({ms::vbNo})));
    EXPECT_EQ(asked.first(), QStringLiteral("山田") + handover::msg::kExists);
    EXPECT_EQ(cell(QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM 住所録メイン")).toInt(),
              2);
    // Cancel: stopped, the end message all the same, nothing added.
    asked.clear();
    // Reads the same file again; the card 山田 is still in the book, so the first row asks once
    // more. The cancel ends the reading there: the second row, whose name is by now in the book as
    // well, brings no question. The result is true even so.
    EXPECT_TRUE(handover::SubReadCsv(answer({ms::vbCancel})));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("山田") + handover::msg::kExists,
                                  handover::msg::kStopped, handover::msg::kDone}));
    EXPECT_EQ(cell(QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM 住所録メイン")).toInt(),
              2);
}

TEST_F(HandOver, ClassificationNamesAndExtractionPairsComeBack)
{
    const int32_t a = addCard(QStringLiteral("山田"), QStringLiteral("やまだ"), QString(),
                              QString(), QString(), QString());
    ASSERT_TRUE(handover::SubMakeCsv({a}, nullptr));
    QStringList lines = fileLines();
    QStringList titles = FncSplitLine(lines[1]);
    // The pair stands behind the 108 fixed titles, at 108 and 109: first the name of an
    // extraction, then its condition.
    titles << QStringLiteral("友人") << QStringLiteral("00000001 00000000 0");
    QStringList fields = FncSplitLine(lines[2]);
    // Fields 76 and 77 are the first two classification names. They exist here because this is the
    // first card line; a later line ends at field 75, and the index would be out of range.
    fields[76] = QStringLiteral("家族");
    fields[77] = QStringLiteral("仕事");
    writeReturn(titles, {fields});
    // The record flag came back empty, so no card is changed; the names and the pair are stored
    // all the same.
    EXPECT_TRUE(handover::SubReadCsv(answer()));
    EXPECT_EQ(cell(QStringLiteral("SELECT Bunrui2"), QStringLiteral("FROM 住所録分類")).toString(),
              QStringLiteral("仕事"));
    EXPECT_EQ(
        cell(QStringLiteral("SELECT Extraction2"), QStringLiteral("FROM 抽出条件")).toString(),
        QStringLiteral("00000001 00000000 0"));
    // The next file carries them out again.
    ASSERT_TRUE(handover::SubMakeCsv({a}, nullptr));
    lines = fileLines();
    // Everything behind the fixed titles, so the check also fails if more than the one pair goes
    // out.
    EXPECT_EQ(FncSplitLine(lines[1]).mid(108),
              (QStringList{QStringLiteral("友人"), QStringLiteral("00000001 00000000 0")}));
    EXPECT_EQ(FncSplitLine(lines[2])[76], QStringLiteral("家族"));
}

// ---- import of the postcard program's address files --------------------------------------------

class QuillImport : public OtukiaiTest
{
protected:
    // Messages of the import are collected in `shown` instead of opening a box, which would stop
    // the test run.
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        otukiai().ShowMessage = [this](const QString& text, const QString&) { shown << text; };
        // The list of books as a first start leaves it: copied from the template.
        basMDBIoOrb::SubDBOpen(104);
        // Closed again so that books() and the import each open the list for themselves.
        basMDBIoOrb::FncDBClose(104);
    }

    // Counts the rows of the list of books, not the folders on disk; the two can differ, as the
    // test with a leftover folder shows.
    int books()
    {
        return scalar(dataFolder() + QStringLiteral("SetAdd.mdb"),
                      QStringLiteral("SELECT COUNT(*) AS v"), QStringLiteral("FROM 住所録設定"),
                      QStringLiteral("v"))
            .toInt();
    }

    // Writes the bytes as given, so a caller with Japanese text converts it to Shift-JIS first.
    // The file is closed on return, and the path can go straight to the import.
    QString writeText(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_root + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // A database file of the address book with the card table and its class names.
    QString writeAdb(const std::vector<std::pair<QString, int32_t>>& cards, int classes)
    {
        const QString path = m_root + QStringLiteral("src.adb");
        platform::jet::Error err;
        auto db = platform::jet::Database::create(path, &err);
        EXPECT_TRUE(db);
        QStringList cols;
        for (const char* c :
             {"Address", "Address2", "Bikou", "CallName", "CompanyName", "ContactName",
              "CountryCode", "CountryCode2", "Fax", "Fax2", "Keisyo", "Phone", "Phone2",
              "PostalCode", "PostalCode2", "Section", "Tyuu", "Yakusyoku"})
            cols << QString::fromLatin1(c) + QStringLiteral(" TEXT(255)");
        for (int i = 1; i <= 3; ++i)
            for (const char* c : {"EMailName", "EMailNo", "HomePageName", "HomePageNo"})
                cols << QString::fromLatin1(c) + QString::number(i) + QStringLiteral(" TEXT(255)");
        for (int i = 1; i <= 10; ++i)
            cols << QStringLiteral("Keisyo%1 TEXT(255)").arg(i)
                 << QStringLiteral("Renmei%1 TEXT(255)").arg(i)
                 << QStringLiteral("RenmeiPrint%1 BYTE").arg(i);
        for (int i = 1; i <= 4; ++i)
            cols << QStringLiteral("KeitaiName%1 TEXT(255)").arg(i)
                 << QStringLiteral("KeitaiNo%1 TEXT(255)").arg(i);
        for (const char* c : {"EMailSelect", "HomePageSelect", "KeitaiSelect",
                              "PrintJitakuOrCompanyFlag", "SenderSelect", "RFLAG"})
            cols << QString::fromLatin1(c) + QStringLiteral(" BYTE");
        cols << QStringLiteral("BunruiFlag LONG") << QStringLiteral("RID LONG");
        // 76 columns in all. The inserts below fill only four of them, so every import from this
        // file also has to cope with empty values in the rest.
        EXPECT_TRUE(
            db->execute(QStringLiteral("CREATE TABLE Quillane6 (") + cols.join(", ") + ")", &err));
        EXPECT_TRUE(
            db->execute(QStringLiteral("CREATE TABLE Quillane6Class (Name TEXT(255))"), &err));
        // RID counts the rows from 1, a row with an empty name included, so it can differ from the
        // number the card gets in the new book.
        int32_t rid = 0;
        // The name is put into the SQL text as it is, so a test name must not contain an
        // apostrophe.
        for (const auto& [name, flag] : cards)
            EXPECT_TRUE(db->execute(QStringLiteral("INSERT INTO Quillane6 (ContactName, CallName, "
                                                   "BunruiFlag, RID) VALUES ('%1', 'ﾔﾏﾀﾞ', %2, %3)")
                                        .arg(name)
                                        .arg(flag)
                                        .arg(++rid),
                                    &err));
        for (int i = 1; i <= classes; ++i)
            EXPECT_TRUE(db->execute(
                QStringLiteral("INSERT INTO Quillane6Class (Name) VALUES ('分類%1')").arg(i),
                &err));
        // Closes the database before the path is handed out, so that a test can compare the bytes
        // of a finished file.
        db.reset();
        return path;
    }

    // Like cell() of the other fixture, but for a chosen book, since an import makes a new one
    // beside those already there.
    QVariant bookCell(int32_t book, const QString& select, const QString& from)
    {
        return scalar(dataFolder() + QStringLiteral("Address%1/Address.mdb").arg(book),
                      select + QStringLiteral(" AS v"), from, QStringLiteral("v"));
    }

    QStringList shown;
};

TEST_F(QuillImport, DatabaseFileBecomesANewBookAndStaysUnchanged)
{
    // The flags cover all bits set, a single bit and none; the second row has no name and must be
    // left out. There are 40 class names, more than the 32 classifications of a card.
    const QString src = writeAdb({{QStringLiteral("山田"), -1},
                                  {QString(), 5},
                                  {QStringLiteral("佐藤"), 4096},
                                  {QStringLiteral("鈴木"), 0}},
                                 40);
    const QByteArray before = [&] {
        QFile f(src);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const int startBooks = books();
    // The blanks in front of the path are deliberate: a typed path may begin with some and still
    // has to be found.
    ASSERT_TRUE(handover::basMDBQuillAddress::FncQuillImport(QStringLiteral("  ") + src));
    EXPECT_EQ(books(), startBooks + 1);
    // The books of the fresh data root are numbered from 1 without a gap, so the new book's number
    // equals the new count.
    const int32_t n = startBooks + 1;
    // The empty name gives no card and uses no number.
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT Bunrui"),
                       QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=1"))
                  .toString(),
              QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT Bunrui"),
                       QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=2"))
                  .toString(),
              QStringLiteral("1000"));
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT Bunrui"),
                       QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=3"))
                  .toString(),
              QStringLiteral("0"));
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT Yomi2"),
                       QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=1"))
                  .toString(),
              QStringLiteral("やまだ"));
    // The last classification is filled from the 32nd name, and the eight names beyond it do not
    // make the import fail.
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT Bunrui32"), QStringLiteral("FROM 住所録分類"))
                  .toString(),
              QStringLiteral("分類32"));
    QFile f(src);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The source belongs to the other program, so not one byte of it may change, even through
    // merely opening it as a database.
    EXPECT_EQ(f.readAll(), before);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(QuillImport, TextFileFieldsByPositionAndAnExistingFolderIsPassedOver)
{
    // Asked before the folder is made, so this is the number the import would have taken without
    // the obstacle.
    const int32_t next = basAddress::FncNextAddressCd();
    // A folder of the next number that the list of books does not name stays as it is.
    QDir().mkpath(dataFolder() + QStringLiteral("Address%1").arg(next));
    // The file inside shows whether the folder was really left alone; an import that emptied or
    // replaced it would lose this file.
    QFile keep(dataFolder() + QStringLiteral("Address%1/keep.txt").arg(next));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    QString line = QStringLiteral("\"a\",\"b\",c,\"d\"");
    QStringList fields;
    for (int i = 1; i <= 44; ++i) fields << QStringLiteral("f%1").arg(i);
    fields[0] = QStringLiteral("田中");
    // Fields count by position: the first is the name, the 41st the memo, still holding its f41.
    // The 42nd has to be a number, so the filler text is replaced by 1; the test of failures
    // leaves it as text.
    fields[41] = QStringLiteral("1");
    // The first line is taken as titles and gives no card, whatever it says.
    const QByteArray text =
        "title\r\n" +
        platform::text::toCp932(QLatin1Char('"') + fields.join(QStringLiteral("\",\"")) +
                                QStringLiteral("\"\r\n"));
    ASSERT_TRUE(handover::basMDBQuillAddress::FncQuillImport(writeText("list.csv", text)));
    EXPECT_TRUE(QFile::exists(dataFolder() + QStringLiteral("Address%1/keep.txt").arg(next)));
    // The number whose folder already exists is passed over, so the book gets the one after it.
    const int32_t n = next + 1;
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT PersonNm"), QStringLiteral("FROM 住所録メイン"))
                  .toString(),
              QStringLiteral("田中"));
    EXPECT_EQ(
        bookCell(n, QStringLiteral("SELECT CardMemo"), QStringLiteral("FROM メモ")).toString(),
        QStringLiteral("f41"));
    // This split is not FncSplitLine: in a line that starts with a quote, the unquoted c is
    // dropped here, while the other keeps it. Do not exchange one for the other.
    EXPECT_EQ(handover::basMDBQuillAddress::SubCsvSplit(line, 44), (QStringList{"a", "b", "d"}));
    EXPECT_EQ(handover::basMDBQuillAddress::SubCsvSplit(QStringLiteral("a,\"b\",c"), 44),
              (QStringList{"a", "b", "c"}));
    // The second argument is the largest number of fields returned; what lies beyond it is cut
    // off.
    EXPECT_EQ(handover::basMDBQuillAddress::SubCsvSplit(QStringLiteral("a,b,c"), 2),
              (QStringList{"a", "b"}));
}

TEST_F(QuillImport, AFifthVersionBookConvertedForTheImportBecomesANewBook)
{
    // The older product's book: its main table and the joint names linked to it.
    const QString old = m_root + QStringLiteral("old.adb");
    {
        platform::jet::Error err;
        auto db = platform::jet::Database::create(old, &err);
        ASSERT_TRUE(db);
        for (const char* sql :
             {"CREATE TABLE Quillane5 (ContactName TEXT(255), CallName TEXT(255), "
              "BunruiFlag LONG, EMailNo1 TEXT(255), EMailSendNoFlag BYTE, ID1 LONG, ID2 LONG)",
              "CREATE TABLE Lumora (Name TEXT(255), Keisyou TEXT(255), Print_Flag BYTE, ID LONG)",
              "INSERT INTO Quillane5 VALUES ('山田', 'ﾔﾏﾀﾞ', 1, 'a@example.jp', 16, 3, 0)",
              "INSERT INTO Quillane5 VALUES ('佐藤', 'ｻﾄｳ', 0, NULL, 0, 0, 0)",
              "INSERT INTO Lumora VALUES ('花子', '', 2, 3)"})
            ASSERT_TRUE(db->execute(QString::fromUtf8(sql), &err)) << sql;
    }
    const QString converted = m_root + QStringLiteral("six.adb");
    // The conversion writes a second file and returns 1 on success; the import then reads that
    // file and not the older book.
    ASSERT_EQ(platform::addrconv5::ConvertADBV5toV6(old, converted), 1);
    const int startBooks = books();
    ASSERT_TRUE(handover::basMDBQuillAddress::FncQuillImport(converted));
    EXPECT_EQ(books(), startBooks + 1);
    const int32_t n = startBooks + 1;
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT PersonNm"),
                       QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=1"))
                  .toString(),
              QStringLiteral("山田"));
    // Bit 0 of the older classification is bit 31 of the new one.
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT Bunrui"),
                       QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=1"))
                  .toString(),
              QStringLiteral("80000000"));
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT Renmei1"),
                       QStringLiteral("FROM 住所録自宅 WHERE RecSeqCd=1"))
                  .toString(),
              QStringLiteral("花子"));
    // The joint name came with an empty title, which is stored as the text for the default and not
    // as an empty field.
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT RenmeiKeisyou1"),
                       QStringLiteral("FROM 住所録自宅 WHERE RecSeqCd=1"))
                  .toString(),
              QStringLiteral("(既定値)"));
    // A card without a joint name and with an empty mail address still comes through, as card 2.
    EXPECT_EQ(bookCell(n, QStringLiteral("SELECT PersonNm"),
                       QStringLiteral("FROM 住所録メイン WHERE RecSeqCd=2"))
                  .toString(),
              QStringLiteral("佐藤"));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(QuillImport, FailuresLeaveNoFolderAndNoRow)
{
    const int startBooks = books();
    // Since no failed import may use up a number, this one stays the next in every round, and the
    // folder check below fits each case.
    const int32_t next = basAddress::FncNextAddressCd();
    struct Case
    {
        QString path;
        bool message;
    };
    QStringList fields;
    for (int i = 1; i <= 44; ++i) fields << QStringLiteral("x");
    // All 44 fields hold x, the numeric 42nd one included, so the file is accepted by its name and
    // fails only at the row.
    const QByteArray badFlag =
        "title\r\n\"" + fields.join(QStringLiteral("\",\"")).toLatin1() + "\"\r\n";
    // A missing file, a wrong kind of file and a file that is no database are reported by the
    // import itself. An empty text file and a bad row just give false, and the message is left to
    // the caller.
    for (const Case& c :
         {Case{m_root + QStringLiteral("missing.csv"), true},
          Case{writeText("notes.txt", "x"), true}, Case{writeText("a.adb", "not a database"), true},
          Case{writeText("empty.csv", ""), false}, Case{writeText("bad.csv", badFlag), false}}) {
        shown.clear();
        EXPECT_FALSE(handover::basMDBQuillAddress::FncQuillImport(c.path)) << c.path.toStdString();
        EXPECT_EQ(shown.size(), c.message ? 1 : 0) << c.path.toStdString();
        if (c.message) {
            EXPECT_EQ(shown.first(), handover::basMDBQuillAddress::kWrongFile);
        }
        // Checked after each case: a failure halfway through must leave neither a row in the list
        // of books nor a folder without one.
        EXPECT_EQ(books(), startBooks);
        EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("Address%1").arg(next)))
            << c.path.toStdString();
    }
}

}  // namespace
}  // namespace socialbook::test
