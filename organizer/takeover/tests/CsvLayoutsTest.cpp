/*
 * Feeds one CSV line per case through FncCovCsv and compares the database row it makes with the
 * expected text. Each case in kCsvCases names the CSV file, the line's fields, the database and a
 * query; the one parameterized test writes the file in CP932, runs the import and reads the result
 * with rows(). Long score lines are built by gradesLine and golf3Line, and several cases share
 * such a line to look at different tables.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "organizer/data/SeiriState.h"
#include "organizer/takeover/basDBCvtCsv.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/text/Cp932.h"

using namespace organizer;
using namespace organizer::orbtest;
using organizer::takeover::basDBCvtCsv::FncCovCsv;

// Every field of every older CSV layout, each with a value of its own, read back from the
// column it must land in (and the memo and picture rows): a field taken from the wrong place
// or a conversion of the wrong kind shows as a wrong value in its column.
namespace {

struct CsvLayoutCase
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // ON.CSV serves two kinds: a twelfth field of 1 sends the line to Ongaku.mdb and 2 sends it to
    // Eizou.mdb.
    const char* file;
    QStringList fields;
    const char* database;
    // Where the query joins メモ or 画像 on RecSeqCd, a memo or picture row that was not written
    // leaves no result at all, so the case fails instead of showing a blank.
    const char* sql;
    // The columns in the query's order, joined with a bar. Text that the line does not supply is
    // empty between two bars, and a number or date it does not supply is 0.
    const char* expected;
};

QStringList repeated(int n, const QString& value) { return QStringList(n, value); }

// Builds the 123 fields of one SEISEKI.CSV line: seven for the card, five blocks of 23 and the
// memo. The blocks hold subject, score, average, class curve and ranking, so row n of the table
// takes the nth field of each block.
QStringList gradesLine()
{
    QStringList l = {"花子", "2003", "13", "1", "中学", "定期", "1学期"};
    // Only the 23rd place of each block is filled. A block read one field too short or too long
    // would lose these values or put them on another row.
    l += repeated(22, "") + QStringList{"理科"};
    // The score column takes a whole number and a half goes to the even side, so 66.5 is expected
    // as 66, while the average below keeps its 58.75.
    l += repeated(22, "") + QStringList{"66.5"};
    l += repeated(22, "") + QStringList{"58.75"};
    l += repeated(22, "") + QStringList{"49.5"};
    l += repeated(22, "") + QStringList{"5/30"};
    l << "成績メモ";
    return l;
}

// Builds the 205 fields of one GOLF3.CSV line: 17 for the card, 36 for the owner's 18 holes, then
// 38 for each of four fellow players.
QStringList golf3Line()
{
    QStringList l = {"太郎", "3",     "5",  "3",  "コース", "0120", "大会", "次郎",      "8:30",
                     "晴",   "1.2e4", "賞", "47", "45",     "30",   "12",   "ゴルフメモ"};
    // Each hole's score is its own number, so a shifted hole shows: Score1 must be 1 and Score18
    // must be 18.
    for (int h = 1; h <= 18; ++h) l << QString::number(h) << "2";  // the owner's sheet
    for (int row = 2; row <= 5; ++row) {
        l << QStringLiteral("仲間%1").arg(row);
        // The score is the row number and the putts are the hole number modulo 3. For row 5 and
        // hole 17 that gives 5 and 2, as GolfFellowSheet expects.
        for (int h = 1; h <= 18; ++h) l << QString::number(row) << QString::number(h % 3);
        // The handicap closes the row, 15 for row 5; the owner's sheet has neither name nor
        // handicap, which is why GolfOwnerSheet expects a blank and 0.
        l << QString::number(10 + row);
    }
    return l;
}

// Several fields are chosen for the conversion they force. Years 99 and 3 become 1999 and 2003; 30
// February 2001 becomes 20010302, yet month 13 in the grades stays as 20031301. Half amounts go to
// the even number, 2800.5 to 2800 and 4801.5 to 4802, and 1.2e4 is read as 12000. 夏冬 sets the
// summer and winter flags, 有 gives 1 and 無 gives 0. Unit words become codes: 円 is 0, 千円 1, 万円 2,
// 百万円 3 and 千万円 4.
const CsvLayoutCase kCsvCases[] = {
    {"Book",
     "BOOK.CSV",
     {"本", "著者", "小説", "2001", "2", "30", "本棚", "1500", "書店", "出版社", "太郎", "メモ"},
     "Book.mdb",
     "SELECT b.RecSeqCd, BookNm, WriterNm, BunruiNm1, BuyRekiFlg, BuyDate, PlaceNm, Price, "
     "ShopNm, CompanyNm, PersonNm, SaleRekiFlg, SaleDate, GenreNm, CardMemo "
     "FROM 書籍メイン b, メモ m WHERE m.RecSeqCd=b.RecSeqCd",
     "1|本|著者|小説|0|20010302|本棚|1500|書店|出版社|太郎|0|20010302||メモ"},
    {"Music",
     "ON.CSV",
     {"曲", "歌手", "ジャズ", "99", "8", "9", "2800.5", "店", "花子", "棚", "音メモ", "1"},
     "Ongaku.mdb",
     "SELECT o.RecSeqCd, TitleNm, Performer, BunruiNm1, BuyDate, Price, ShopNm, PersonNm, "
     "PlaceNm, SaleDate, CompanyNm, CardMemo FROM 音楽メイン o, メモ m "
     "WHERE m.RecSeqCd=o.RecSeqCd",
     "1|曲|歌手|ジャズ|19990809|2800|店|花子|棚|0||音メモ"},
    {"Video",
     "ON.CSV",
     {"映画", "主演", "洋画", "2001", "2", "3", "4801.5", "店", "次郎", "棚", "映メモ", "2"},
     "Eizou.mdb",
     "SELECT e.RecSeqCd, TitleNm, Performer, BunruiNm1, BuyDate, Price, ShopNm, PersonNm, "
     "PlaceNm, SaleDate, CardMemo FROM 映像メイン e, メモ m WHERE m.RecSeqCd=e.RecSeqCd",
     "1|映画|主演|洋画|20010203|4802|店|次郎|棚|0|映メモ"},
    {"Software",
     "SOFT.CSV",
     {"ソフト", "2.1", "会社", "9800", "SN-1", "user", "店", "2002", "6", "7", "三郎", "棚", "家庭",
      "100-0001", "東京都", "03-1", "03-2", "a@b.jp", "ソフトメモ"},
     "Soft.mdb",
     "SELECT s.RecSeqCd, SoftNm, Version, CompanyNm, Price, SerNo, UserId, ShopNm, BuyDate, "
     "PersonNm, PlaceNm, BunruiNm, ComZip, ComAddress, ComTel, ComFax, ComEmail, SupportTime, "
     "CardMemo FROM ソフトメイン s, メモ m WHERE m.RecSeqCd=s.RecSeqCd",
     "1|ソフト|2.1|会社|9800|SN-1|user|店|20020607|三郎|棚|家庭|100-0001|東京都|03-1|03-2|"
     "a@b.jp||ソフトメモ"},
    {"Clothes",
     "IRUI.CSV",
     {"コート", "夏冬", "花子", "19800", "M", "黒", "2004", "11", "3", "箪笥", "衣メモ", "1",
      "/p/c.jpg"},
     "Irui.mdb",
     "SELECT i.RecSeqCd, BunruiNm, SpringFlg, SummerFlg, AutumnFlg, WinterFlg, PersonNm, Price, "
     "IruiSize, Form, BuyDate, PlaceNm, ShopNm, CardMemo, PhotoName FROM 衣類メイン i, メモ m, "
     "画像 p WHERE m.RecSeqCd=i.RecSeqCd AND p.RecSeqCd=i.RecSeqCd",
     "1|コート|0|1|0|1|花子|19800|M|黒|20041103|箪笥||衣メモ|/p/c.jpg"},
    {"Leisure",
     "REJYA.CSV",
     {"温泉", "旅行", "国内", "3000", "箱根", "0460", "水曜", "遊メモ", "/p/r.jpg"},
     "Rejya.mdb",
     "SELECT r.RecSeqCd, TitleNm, BunruiNm1, BunruiNm2, Price, Place, Tel, Holiday, "
     "RejyaRekiFlg, RejyaDate, BunruiNm3, CardMemo, PhotoName FROM レジャーメイン r, メモ m, "
     "画像 p WHERE m.RecSeqCd=r.RecSeqCd AND p.RecSeqCd=r.RecSeqCd",
     "1|温泉|旅行|国内|3000|箱根|0460|水曜|0|0||遊メモ|/p/r.jpg"},
    {"Gourmet",
     "GURUME.CSV",
     {"蕎麦屋", "和食", "麺", "", "中央区", "03-3", "月曜", "食メモ", "/p/g.jpg"},
     "Gurume.mdb",
     "SELECT g.RecSeqCd, TitleNm, BunruiNm1, BunruiNm2, Price, Place, Tel, Holiday, GurumeDate, "
     "CardMemo, PhotoName FROM グルメメイン g, メモ m, 画像 p "
     "WHERE m.RecSeqCd=g.RecSeqCd AND p.RecSeqCd=g.RecSeqCd",
     "1|蕎麦屋|和食|麺|0|中央区|03-3|月曜|0|食メモ|/p/g.jpg"},
    {"Free",
     "FREE.CSV",
     {"日記", "太郎", "2010", "10", "10", "家族", "旅", "本文", "/p/f.jpg"},
     "Free.mdb",
     "SELECT f.RecSeqCd, TitleNm, PersonNm, FreeRekiFlg, FreeDate, BunruiNm1, BunruiNm2, "
     "FreeMemo, PhotoName FROM フリーメイン f, 画像 p WHERE p.RecSeqCd=f.RecSeqCd",
     "1|日記|太郎|0|20101010|家族|旅|本文|/p/f.jpg"},
    {"Golf", "GOLF3.CSV", golf3Line(), "Golf.mdb",
     "SELECT g.RecSeqCd, PersonNm, PlayRekiFlg, PlayDate, CourseNm, CourseTel, CompeNm, Player, "
     "PlayTime, Weather, Price, AwardNm, ScoreIn, ScoreOut, ScorePutt, Handicap, CardMemo "
     "FROM ゴルフメイン g, メモ m WHERE m.RecSeqCd=g.RecSeqCd",
     "1|太郎|0|20030503|コース|0120|大会|次郎|8:30|晴|12000|賞|47|45|30|12|ゴルフメモ"},
    {"GolfOwnerSheet", "GOLF3.CSV", golf3Line(), "Golf.mdb",
     "SELECT RecSeqCdSub, PlayerNm, Handicap, Score1, ScorePutt1, Score18, ScorePutt18 "
     "FROM ゴルフスコア WHERE RecSeqCdSub=1",
     "1||0|1|2|18|2"},
    {"GolfFellowSheet", "GOLF3.CSV", golf3Line(), "Golf.mdb",
     "SELECT RecSeqCdSub, PlayerNm, Handicap, Score1, ScorePutt1, Score17, ScorePutt17 "
     "FROM ゴルフスコア WHERE RecSeqCdSub=5",
     "5|仲間5|15|5|1|5|2"},
    {"Grades", "SEISEKI.CSV", gradesLine(), "Seiseki.mdb",
     "SELECT s.RecSeqCd, PersonNm, TestRekiFlg, TestDate, SchoolNm, BunruiNm, GakkiNm, CardMemo "
     "FROM 成績メイン s, メモ m WHERE m.RecSeqCd=s.RecSeqCd",
     "1|花子|0|20031301|中学|定期|1学期|成績メモ"},
    {"GradeRow", "SEISEKI.CSV", gradesLine(), "Seiseki.mdb",
     "SELECT RecSeqCdSub, SubjectNm, Score, AverageScore, ClassCurve, Ranking FROM 成績表 "
     "WHERE RecSeqCdSub=23",
     "23|理科|66|58.75|49.5|5/30"},
    {"Goods",
     "BUPPIN.CSV",
     {"時計", "メーカー", "型番", "2012", "5", "6",      "店", "花子", "30",   "万円",
      "有",   "20",       "千円", "24",   "5", "百万円", "0",  "億円", "金庫", "物メモ"},
     "Buppin.mdb",
     "SELECT b.RecSeqCd, ItemNm, MakerNm, ItemNo, BuyDate, ShopNm, PersonNm, Price, PriceTani, "
     "RoonFlg, RoonPrice, RoonPriceTani, RoonCount, BonusPrice, BonusPriceTani, GoingPrice, "
     "GoingPriceTani, PlaceNm, CardMemo FROM 物品メイン b, メモ m WHERE m.RecSeqCd=b.RecSeqCd",
     "1|時計|メーカー|型番|20120506|店|花子|30|2|1|20|1|24|5|3|0|0|金庫|物メモ"},
    {"HealthInsurance",
     "KENHO.CSV",
     {"国保", "記号", "番号", "花子", "2020", "4", "1", "2022", "3", "31", "区役所", "引出し",
      "健メモ"},
     "Kenho.mdb",
     "SELECT k.RecSeqCd, BunruiNm, Kigou, Bangou, PersonNm, StartRekiFlg, StartDate, "
     "LimitRekiFlg, LimitDate, Contact, PlaceNm, CardMemo FROM 健康保険証メイン k, メモ m "
     "WHERE m.RecSeqCd=k.RecSeqCd",
     "1|国保|記号|番号|花子|0|20200401|0|20220331|区役所|引出し|健メモ"},
    {"Deposit",
     "YOKIN.CSV",
     {"定期", "2003", "4", "1", "1年", "500", "千万円", "太郎", "銀行", "支店", "123", "0.1%",
      "金庫", "預メモ"},
     "Yokin.mdb",
     "SELECT y.RecSeqCd, BunruiNm, StartDate, Span, Balance, BalanceTani, PersonNm, BankNm, "
     "SitenNm, KouzaNo, Rate, PlaceNm, SitenTel, CardMemo FROM 預金メイン y, メモ m "
     "WHERE m.RecSeqCd=y.RecSeqCd",
     "1|定期|20030401|1年|500|4|太郎|銀行|支店|123|0.1%|金庫||預メモ"},
    {"PaymentCard",
     "CARD.CSV",
     {"クレジット", "4980", "0012", "2030", "1", "31", "太郎", "銀行", "支店", "456", "25", "翌月",
      "10", "電話", "財布", "カメモ"},
     "Card.mdb",
     "SELECT c.RecSeqCd, BunruiNm, CardNo, CardPassWord, LimitDate, PersonNm, BankNm, SitenNm, "
     "KouzaNo, SimeDay, HikiMonth, HikiDay, Contact, PlaceNm, CardNm, CardMemo "
     "FROM カードメイン c, メモ m WHERE m.RecSeqCd=c.RecSeqCd",
     "1|クレジット|4980|0012|20300131|太郎|銀行|支店|456|25|翌月|10|電話|財布||カメモ"},
    {"Insurance",
     "HOKEN.CSV",
     {"生命", "保険会社", "2030", "12", "1", "300", "万円", "証券1", "太郎", "銀行", "支店", "222",
      "月払", "", "億円", "1000", "円", "箪笥", "保メモ"},
     "Hoken.mdb",
     "SELECT h.RecSeqCd, BunruiNm, CompanyNm, MankiDate, MankiCost, MankiCostTani, Securities, "
     "PersonNm, BankNm, SitenNm, KouzaNo, HokenPayRhythm, HokenPay, HokenPayTani, HokenCost, "
     "HokenCostTani, PlaceNm, CardMemo FROM 保険メイン h, メモ m WHERE m.RecSeqCd=h.RecSeqCd",
     "1|生命|保険会社|20301201|300|2|証券1|太郎|銀行|支店|222|月払|0|0|1000|0|箪笥|保メモ"},
    {"Shares",
     "KABU.CSV",
     {"株式会社", "1998", "3", "4", "50", "1000", "800", "太郎", "銀行", "支店", "111", "代理人",
      "無", "金庫", "株メモ"},
     "Kabuken.mdb",
     "SELECT k.RecSeqCd, CompanyNm, BuyDate, Gakumen, KabuNum, Tanka, PersonNm, BankNm, "
     "SitenNm, KouzaNo, DairiNm, KakikaeFlg, PlaceNm, CardMemo FROM 株券メイン k, メモ m "
     "WHERE m.RecSeqCd=k.RecSeqCd",
     "1|株式会社|19980304|50|1000|800|太郎|銀行|支店|111|代理人|0|金庫|株メモ"},
    {"Pension",
     "NENKIN.CSV",
     {"国民年金", "記号", "番号", "2001", "4", "1", "太郎", "銀行", "支店", "333", "偶数月", "15",
      "金庫", "年メモ"},
     "Nenkin.mdb",
     "SELECT n.RecSeqCd, BunruiNm, Kigou, Bangou, StartDate, PersonNm, BankNm, SitenNm, "
     "KouzaNo, UkeMonth, UkeDay, PlaceNm, CardMemo FROM 年金メイン n, メモ m "
     "WHERE m.RecSeqCd=n.RecSeqCd",
     "1|国民年金|記号|番号|20010401|太郎|銀行|支店|333|偶数月|15|金庫|年メモ"},
};

class CsvLayouts : public OrbDataTest, public ::testing::WithParamInterface<CsvLayoutCase>
{
};

TEST_P(CsvLayouts, EveryFieldLandsInItsColumn)
{
    const CsvLayoutCase& c = GetParam();
    const QString folder = m_root + "csv/";
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList messages;
    // Any message the import shows is collected here, so a complaint fails the case even when
    // FncCovCsv returns true.
    seiri().ShowMessage = [&messages](const QString&, const QString& text) { messages << text; };
    QStringList quoted;
    for (const QString& f : c.fields) quoted << '"' + f + '"';
    QFile file(folder + c.file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The heading line must not become a card: the data line below it is expected as card 1.
    file.write(platform::text::toCp932("\"見出し\"\r\n" + quoted.join(',') + "\r\n"));
    file.close();
    ASSERT_TRUE(FncCovCsv(folder, QString::fromLatin1(c.file)));
    EXPECT_TRUE(messages.isEmpty());
    // Comparing the whole list also fails on a second row. The SQL and the expected text hold
    // Japanese and need fromUtf8, while the database names are plain ASCII.
    EXPECT_EQ(rows(QString::fromLatin1(c.database), QString::fromUtf8(c.sql)),
              QStringList({QString::fromUtf8(c.expected)}));
}

INSTANTIATE_TEST_SUITE_P(Files, CsvLayouts, ::testing::ValuesIn(kCsvCases),
                         [](const ::testing::TestParamInfo<CsvLayoutCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
