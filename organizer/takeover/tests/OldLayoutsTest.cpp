/*
 * Runs the import of old record files once per table entry. An entry writes one or two files into
 * a folder, its mask tells FncCovOldData which kind to import, and a query on the resulting
 * database must give exactly one expected row. All entries go through the same parameterised test,
 * so a further layout needs only a further entry. Within an entry the offsets, the query and the
 * expected text belong together, because the values are compared in the order of the SELECT.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "organizer/data/SeiriState.h"
#include "organizer/takeover/basDBCovOrb.h"
#include "organizer/testsupport/OldDataWriter.h"
#include "organizer/testsupport/OrbDataFixture.h"

using namespace organizer;
using namespace organizer::orbtest;
using organizer::takeover::basDBCovOrb::FncCovOldData;

// Every field of every older record layout, each written at its own offset with a value of its
// own, read back from the column it must land in: a field read from the wrong offset, or a
// reader and an insert that disagree on a column, shows as a wrong value in its place.
namespace {

// One import and the row it must give. A false from write ends the test before the import starts.
// The expected text holds the columns in the order of sql, joined by bars, with nothing between
// two bars for an empty text and 0 for a number or date the old record does not supply.
struct LayoutCase
{
    const char* name;
    // The place of the 1 picks the kind of file: 1 takes book, 01 takes on, 001 takes soft, and so
    // on up to the sixteenth place for buppin.
    const char* mask;
    std::function<bool(const QString& folder)> write;
    const char* database;
    const char* sql;
    const char* expected;
};

// Starts a record for the layouts that keep their code in the first six bytes; seiseki has it at
// offset 89 and builds its record directly. The code is stored as a number, so 000003 is expected
// as 3.
OldRecord cardRecord(int length, const char* code)
{
    OldRecord r(length);
    r.text(0, 6, code);
    return r;
}

// Dates are packed into one number as year * 10000 + month * 100 + day, so 2005, 4 and 12 give
// 20050412. The text 無視 marks bytes that must not turn up in the row. Keep values of the same type
// different within an entry, or a swap of two columns goes unnoticed.
const LayoutCase kLayoutCases[] = {
    {"Book", "1",
     [](const QString& d) {
         OldRecord r = cardRecord(207, "000003");
         r.text(6, 20, "文庫").text(26, 40, "題名").text(66, 20, "著者").text(86, 1, "1");
         r.i16(87, 2005).i16(89, 4).i16(91, 12).i32(93, 1500).text(97, 20, "出版社");
         r.text(117, 20, "書店").text(137, 20, "本棚").text(157, 20, "太郎").text(177, 30, "無視");
         return writeCardFile(d, "book", 207, {r});
     },
     "Book.mdb",
     "SELECT RecSeqCd, BunruiNm1, BookNm, WriterNm, BuyRekiFlg, BuyDate, Price, CompanyNm, "
     "ShopNm, PlaceNm, PersonNm, GenreNm, BunruiNm2, HPaddress, SaleRekiFlg, SaleDate "
     "FROM 書籍メイン",
     "3|文庫|題名|著者|1|20050412|1500|出版社|書店|本棚|太郎||||0|0"},
    {"Music", "01",
     [](const QString& d) {
         OldRecord r = cardRecord(188, "000004");
         // The byte at offset 6 splits the file on: 1 goes to Ongaku.mdb and 2, as in the next
         // entry, to Eizou.mdb. The person comes before the place here, the reverse of the book
         // record.
         r.text(6, 1, "1").text(7, 20, "ジャズ").text(27, 40, "曲名").text(67, 20, "演奏者");
         r.text(87, 1, "1").i16(88, 1999).i16(90, 8).i16(92, 9).i32(94, 2800);
         r.text(98, 20, "店").text(118, 20, "花子").text(138, 20, "棚");
         return writeCardFile(d, "on", 188, {r});
     },
     "Ongaku.mdb",
     "SELECT RecSeqCd, BunruiNm1, TitleNm, Performer, BuyRekiFlg, BuyDate, Price, ShopNm, "
     "PersonNm, PlaceNm, CompanyNm, MusicList, SaleDate FROM 音楽メイン",
     "4|ジャズ|曲名|演奏者|1|19990809|2800|店|花子|棚|||0"},
    {"Video", "01",
     [](const QString& d) {
         OldRecord r = cardRecord(188, "000005");
         r.text(6, 1, "2").text(7, 20, "映画").text(27, 40, "題").text(67, 20, "主演");
         // The blank flag at 87 is taken as 0. The offsets are those of the music record, only the
         // target database and its columns differ.
         r.text(87, 1, " ").i16(88, 2001).i16(90, 2).i16(92, 3).i32(94, 4800);
         r.text(98, 20, "店").text(118, 20, "次郎").text(138, 20, "棚");
         return writeCardFile(d, "on", 188, {r});
     },
     "Eizou.mdb",
     "SELECT RecSeqCd, BunruiNm1, TitleNm, Performer, BuyRekiFlg, BuyDate, Price, ShopNm, "
     "PersonNm, PlaceNm, DirecterNm FROM 映像メイン",
     "5|映画|題|主演|0|20010203|4800|店|次郎|棚|"},
    {"Software", "001",
     [](const QString& d) {
         OldRecord r = cardRecord(415, "000006");
         r.text(6, 20, "家庭").text(26, 40, "ソフト").text(66, 5, "2.1");
         // The serial number is split into 25 bytes here and up to 15 more at offset 385. The
         // second piece is appended without a separator, so 25 letters and Z0123 give one SerNo of
         // 30 characters.
         r.text(71, 25, "ABCDEFGHIJKLMNOPQRSTUVWXY").text(96, 20, "user");
         r.text(116, 1, "0").i16(117, 2002).i16(119, 6).i16(121, 7).i32(123, 9800);
         r.text(127, 20, "会社").text(147, 20, "店").text(167, 20, "棚").text(187, 20, "三郎");
         r.text(207, 8, "100-0001").text(215, 90, "東京都").text(305, 15, "03-1111");
         r.text(320, 15, "03-2222").text(335, 50, "a@b.jp").text(385, 15, "Z0123");
         r.text(400, 15, "無視");
         return writeCardFile(d, "soft", 415, {r});
     },
     "Soft.mdb",
     "SELECT RecSeqCd, BunruiNm, SoftNm, Version, SerNo, UserId, BuyRekiFlg, BuyDate, Price, "
     "CompanyNm, ShopNm, PlaceNm, PersonNm, ComZip, ComAddress, ComTel, ComFax, ComEmail, "
     "SupportTime FROM ソフトメイン",
     "6|家庭|ソフト|2.1|ABCDEFGHIJKLMNOPQRSTUVWXYZ0123|user|0|20020607|9800|会社|店|棚|三郎|"
     "100-0001|東京都|03-1111|03-2222|a@b.jp|"},
    {"Clothes", "0001",
     [](const QString& d) {
         OldRecord r = cardRecord(212, "000007");
         // Like on, the file irui holds two kinds told apart by offset 6: 1 is stored in Irui.mdb,
         // 2 in Komono.mdb. The four flags from 27 to 30 alternate, so a shift by one byte shows;
         // the next entry has them the other way round.
         r.text(6, 1, "1").text(7, 20, "コート").text(27, 1, "1").text(28, 1, "0");
         r.text(29, 1, "1").text(30, 1, "0").text(31, 20, "花子").i32(51, 19800);
         r.text(55, 20, "M").text(75, 1, "0").i16(76, 2004).i16(78, 11).i16(80, 3);
         r.text(82, 20, "箪笥").text(102, 80, "黒の長いもの");
         return writeCardFile(d, "irui", 212, {r});
     },
     "Irui.mdb",
     "SELECT RecSeqCd, BunruiNm, SpringFlg, SummerFlg, AutumnFlg, WinterFlg, PersonNm, Price, "
     "IruiSize, BuyRekiFlg, BuyDate, PlaceNm, Form, ShopNm FROM 衣類メイン",
     "7|コート|1|0|1|0|花子|19800|M|0|20041103|箪笥|黒の長いもの|"},
    {"SmallItems", "0001",
     [](const QString& d) {
         OldRecord r = cardRecord(212, "000008");
         r.text(6, 1, "2").text(7, 20, "財布").text(27, 1, "0").text(28, 1, "1");
         r.text(29, 1, "0").text(30, 1, "1").text(31, 20, "太郎").i32(51, 5000);
         // A two-digit year is kept as it is: 16 * 10000 + 1 * 100 + 2 = 160102, with no century
         // added.
         r.text(55, 20, "小").text(75, 1, "1").i16(76, 16).i16(78, 1).i16(80, 2);
         r.text(82, 20, "鞄").text(102, 80, "革");
         return writeCardFile(d, "irui", 212, {r});
     },
     "Komono.mdb",
     "SELECT RecSeqCd, BunruiNm, SpringFlg, SummerFlg, AutumnFlg, WinterFlg, PersonNm, Price, "
     "KomonoSize, BuyRekiFlg, BuyDate, PlaceNm, Form FROM 小物メイン",
     "8|財布|0|1|0|1|太郎|5000|小|1|160102|鞄|革"},
    {"Golf", "00001",
     [](const QString& d) {
         OldRecord r = cardRecord(317, "000009");
         // Golf dates are text of 4, 2 and 2 bytes, not 16-bit numbers. They are packed in the
         // same way, so 15, 05 and 03 give 150503.
         r.text(6, 1, "1").text(7, 4, "15").text(11, 2, "05").text(13, 2, "03");
         r.text(15, 20, "8:30").text(35, 20, "0120-1").text(55, 40, "コース");
         r.text(95, 20, "大会").text(115, 100, "次郎、三郎").i16(215, 47).i16(217, 45);
         r.i16(219, 12).i16(221, 30).text(223, 20, "優勝").i32(243, 12000);
         r.text(247, 20, "晴").text(267, 20, "太郎").text(287, 30, "無視");
         return writeCardFile(d, "golf", 317, {r});
     },
     "Golf.mdb",
     "SELECT RecSeqCd, PlayRekiFlg, PlayDate, PlayTime, CourseTel, CourseNm, CompeNm, Player, "
     "ScoreIn, ScoreOut, Handicap, ScorePutt, AwardNm, Price, Weather, PersonNm, KanjiNm "
     "FROM ゴルフメイン",
     "9|1|150503|8:30|0120-1|コース|大会|次郎、三郎|47|45|12|30|優勝|12000|晴|太郎|"},
    {"GolfScoreSheet", "00001",
     [](const QString& d) {
         OldRecord sheet(496);
         sheet.text(0, 6, "000009");
         // A sheet is the code, five player lines of 94 bytes and 20 closing bytes: 6 + 5 * 94 +
         // 20 = 496. The fifth line has index 4 and starts at 6 + 376 = 382.
         const int line5 = 6 + 94 * 4;
         sheet.text(line5, 20, "五郎").i16(line5 + 20, 18);
         sheet.i16(line5 + 22, 6).i16(line5 + 24, 3);
         // Behind the name and handicap come 18 pairs of score and putts, 4 bytes a pair. Hole 18
         // has index 17, so its score is at 22 + 68 = 90 and its putts at 92, the last two bytes
         // of the line. A wrong step between lines or holes would show here but not on the first
         // ones.
         sheet.i16(line5 + 22 + 4 * 17, 7).i16(line5 + 24 + 4 * 17, 2);
         sheet.text(476, 20, "無視");
         // The card has the same code as the sheet, and golf2 is written only once golf has
         // succeeded.
         return writeCardFile(d, "golf", 317,
                              {cardRecord(317, "000009")
                                   .text(7, 4, "2003")
                                   .text(11, 2, "1")
                                   .text(13, 2, "1")}) &&
                writeCardFile(d, "golf2", 496, {sheet});
     },
     "Golf.mdb",
     "SELECT RecSeqCd, RecSeqCdSub, PlayerNm, Handicap, Score1, ScorePutt1, Score18, "
     "ScorePutt18 FROM ゴルフスコア WHERE RecSeqCdSub=5",
     "9|5|五郎|18|6|3|7|2"},
    {"Leisure", "000001",
     [](const QString& d) {
         OldRecord r = cardRecord(258, "000010");
         r.text(6, 20, "旅行").text(26, 20, "国内").text(46, 40, "温泉");
         r.text(86, 90, "箱根町").text(176, 20, "0460-1").text(196, 20, "水曜");
         // The prefecture at 220 is put in front of the address at 86, giving 神奈川県箱根町 in Place.
         // Its four characters take two bytes each and fill the 8-byte field, so no padding marks
         // its end.
         r.i32(216, 3000).text(220, 8, "神奈川県").text(228, 30, "無視");
         return writeCardFile(d, "rejya", 258, {r});
     },
     "Rejya.mdb",
     "SELECT RecSeqCd, BunruiNm1, BunruiNm2, TitleNm, Place, Tel, Holiday, Price, BunruiNm3, "
     "PersonNm, RejyaRekiFlg, RejyaDate FROM レジャーメイン",
     "10|旅行|国内|温泉|神奈川県箱根町|0460-1|水曜|3000|||0|0"},
    {"Gourmet", "0000001",
     [](const QString& d) {
         OldRecord r = cardRecord(258, "000011");
         r.text(6, 40, "蕎麦屋").text(46, 20, "和食").text(66, 20, "麺");
         // The length and the prefecture offset match the leisure record, but the price is at 196
         // and the holiday at 200, where leisure has the holiday at 196 and the price at 216.
         // Offsets cannot be carried over from one to the other.
         r.text(86, 90, "中央区").text(176, 20, "03-3").i32(196, 900);
         r.text(200, 20, "月曜").text(220, 8, "東京都");
         return writeCardFile(d, "gurume", 258, {r});
     },
     "Gurume.mdb",
     "SELECT RecSeqCd, TitleNm, BunruiNm1, BunruiNm2, Place, Tel, Price, Holiday, Sankasya, "
     "GurumeDate FROM グルメメイン",
     "11|蕎麦屋|和食|麺|東京都中央区|03-3|900|月曜||0"},
    {"Grades", "00000001",
     [](const QString& d) {
         OldRecord r(95);
         r.text(0, 20, "花子").text(20, 20, "中学校").text(40, 20, "1学期");
         r.text(60, 20, "定期").text(80, 1, "0").text(81, 4, "2004").text(85, 2, "07");
         // The code closes this record, 89 + 6 = 95, and the person's name takes the start.
         r.text(87, 2, "20").text(89, 6, "000012");
         return writeCardFile(d, "seiseki", 95, {r});
     },
     "Seiseki.mdb",
     "SELECT RecSeqCd, PersonNm, SchoolNm, GakkiNm, BunruiNm, TestRekiFlg, TestDate, HPaddress "
     "FROM 成績メイン",
     "12|花子|中学校|1学期|定期|0|20040720|"},
    {"GradeLines", "00000001",
     [](const QString& d) {
         OldRecord r(95);
         r.text(0, 20, "花子").text(80, 1, "0").text(81, 4, "2004").text(85, 2, "7");
         r.text(87, 2, "2").text(89, 6, "000012");
         OldRecord lines(972);
         lines.text(0, 6, "000012");
         // These values are stored column by column, not line by line: 23 scores from 368, two
         // runs of 4-byte floats from 414 and 506, then the rankings from 598. Index 22 is the
         // last slot of each run; the score at 368 + 44 = 412 ends right where the floats begin.
         // In the database the lines count from 1, so it becomes 23.
         lines.text(16 * 22, 16, "体育").i16(368 + 2 * 22, 91).f32(414 + 4 * 22, 55.5f);
         // 55.5 and 70.25 are exact in binary, so no rounding digits can appear in the expected
         // text.
         lines.f32(506 + 4 * 22, 70.25f).text(598 + 16 * 22, 16, "3/40");
         return writeCardFile(d, "seiseki", 95, {r}) && writeCardFile(d, "seiseki2", 972, {lines});
     },
     "Seiseki.mdb",
     "SELECT RecSeqCd, RecSeqCdSub, SubjectNm, Score, ClassCurve, AverageScore, Ranking "
     "FROM 成績表 WHERE RecSeqCdSub=23",
     "12|23|体育|91|55.5|70.25|3/40"},
    {"SubjectPatterns", "00000001",
     [](const QString& d) {
         OldRecord pattern(394);
         // A blank pattern code comes out as 0 here, although OldFields::code throws on blanks.
         // The 23 subjects of 16 bytes start at 26, so the last one is at 26 + 352 = 378 and ends
         // the 394-byte record.
         pattern.text(0, 6, "   ").text(6, 20, "高校").text(26 + 16 * 22, 16, "情報");
         // seiseki is written without records, so the row can come only from kamoku.
         return writeCardFile(d, "seiseki", 95, {}) && writeCardFile(d, "kamoku", 394, {pattern});
     },
     "Seiseki.mdb",
     "SELECT p.KmkPtnCd, p.KmkPtnNm, m.KmkPtnCdSub, m.SubjectNm FROM 科目パターン p, "
     "科目パターン明細 m WHERE m.KmkPtnCd=p.KmkPtnCd AND m.KmkPtnCdSub=23",
     "0|高校|23|情報"},
    {"Free", "000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(917, "000013");
         r.text(6, 30, "日記").text(36, 20, "太郎").text(56, 1, "0").text(57, 4, "2010");
         r.text(61, 2, "10").text(63, 2, "10").text(65, 20, "家族").text(85, 20, "旅");
         // The memo takes the rest of the record, 117 + 800 = 917, and the padding behind this
         // short text must not reach FreeMemo.
         r.text(105, 12, "無視").text(117, 800, "本文です");
         return writeCardFile(d, "free", 917, {r});
     },
     "Free.mdb",
     "SELECT RecSeqCd, TitleNm, PersonNm, FreeRekiFlg, FreeDate, BunruiNm1, BunruiNm2, "
     "FreeMemo, HPaddress FROM フリーメイン",
     "13|日記|太郎|0|20101010|家族|旅|本文です|"},
    {"Deposit", "0000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(229, "000014");
         r.text(6, 20, "太郎").text(26, 40, "定期").text(66, 20, "銀行").text(86, 20, "支店");
         r.text(106, 20, "1234567").i32(126, 500).text(130, 1, "0").i16(131, 2003);
         r.i16(133, 4).i16(135, 1).text(137, 20, "金庫").text(157, 20, "0.1%");
         // The unit of the balance sits at 177, far from the balance at 126. It is stored as the
         // number 2 in its own column, and the 500 is not scaled by it.
         r.i16(177, 2).text(179, 20, "1年").text(199, 30, "無視");
         return writeCardFile(d, "yokin", 229, {r});
     },
     "Yokin.mdb",
     "SELECT RecSeqCd, PersonNm, BunruiNm, BankNm, SitenNm, KouzaNo, Balance, StartRekiFlg, "
     "StartDate, PlaceNm, Rate, BalanceTani, Span, SitenTel, UseMemo FROM 預金メイン",
     "14|太郎|定期|銀行|支店|1234567|500|0|20030401|金庫|0.1%|2|1年||"},
    {"PaymentCard", "00000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(287, "000015");
         r.text(6, 20, "花子").text(26, 40, "クレジット").text(66, 20, "4980-1111");
         r.i16(86, 15).text(88, 20, "銀行").text(108, 6, "翌月").i16(114, 10);
         // Blanks on both sides of the text are dropped, so the column holds 12.
         r.text(116, 90, "0120-2").text(206, 20, "財布").text(226, 4, " 12 ");
         r.text(230, 20, "7654321").text(250, 1, " ").i16(251, 2030).i16(253, 1);
         r.i16(255, 31).text(257, 20, "本店").text(277, 10, "無視");
         return writeCardFile(d, "card", 287, {r});
     },
     "Card.mdb",
     "SELECT RecSeqCd, PersonNm, BunruiNm, CardNo, SimeDay, BankNm, HikiMonth, HikiDay, "
     "Contact, PlaceNm, CardPassWord, KouzaNo, LimitRekiFlg, LimitDate, SitenNm, CardNm, "
     "UseTime, Tokutyo FROM カードメイン",
     "15|花子|クレジット|4980-1111|15|銀行|翌月|10|0120-2|財布|12|7654321|0|20300131|本店|||"},
    {"Shares", "000000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(196, "000016");
         r.text(6, 40, "株式会社").text(46, 20, "太郎").text(66, 1, "1").i16(67, 1998);
         r.i16(69, 3).i16(71, 4).i32(73, 50).i32(77, 1000).i32(81, 800);
         r.text(85, 20, "代理人").text(105, 20, "銀行").text(125, 20, "111");
         // This flag is not copied as it stands: a 1 at 145 is expected as 0 in KakikaeFlg, while
         // the 1 at 66 stays 1 in BuyRekiFlg.
         r.text(145, 1, "1").text(146, 20, "金庫").text(166, 20, "支店").text(186, 10, "無視");
         return writeCardFile(d, "kabu", 196, {r});
     },
     "Kabuken.mdb",
     "SELECT RecSeqCd, CompanyNm, PersonNm, BuyRekiFlg, BuyDate, Gakumen, KabuNum, Tanka, "
     "DairiNm, BankNm, KouzaNo, KakikaeFlg, PlaceNm, SitenNm FROM 株券メイン",
     "16|株式会社|太郎|1|19980304|50|1000|800|代理人|銀行|111|0|金庫|支店"},
    {"Insurance", "0000000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(241, "000017");
         r.text(6, 40, "生命").text(46, 20, "太郎").text(66, 20, "保険会社");
         r.text(86, 20, "月払").i32(106, 12000).text(110, 1, "0").i16(111, 2030);
         r.i16(113, 12).i16(115, 1).i32(117, 300).i32(121, 1000).text(125, 20, "証券1");
         // The three units from 205 do not follow the order of the amounts. The amounts run
         // HokenPay, MankiCost, HokenCost, but the units run MankiCost, HokenPay, HokenCost, so 2,
         // 0 and 3 belong to 300, 12000 and 1000.
         r.text(145, 20, "銀行").text(165, 20, "222").text(185, 20, "箪笥").i16(205, 2);
         r.i16(207, 0).i16(209, 3).text(211, 20, "支店").text(231, 10, "無視");
         return writeCardFile(d, "hoken", 241, {r});
     },
     "Hoken.mdb",
     "SELECT RecSeqCd, BunruiNm, PersonNm, CompanyNm, HokenPayRhythm, HokenPay, MankiRekiFlg, "
     "MankiDate, MankiCost, HokenCost, Securities, BankNm, KouzaNo, PlaceNm, MankiCostTani, "
     "HokenPayTani, HokenCostTani, SitenNm FROM 保険メイン",
     "17|生命|太郎|保険会社|月払|12000|0|20301201|300|1000|証券1|銀行|222|箪笥|2|0|3|支店"},
    {"HealthInsurance", "00000000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(260, "000018");
         r.text(6, 20, "花子").text(26, 40, "国保").text(66, 20, "記号").text(86, 20, "番号");
         // Each date is a 7-byte block, one flag byte and three 16-bit numbers. The start block at
         // 106 is followed directly by the limit block at 113.
         r.text(106, 1, "0").i16(107, 2020).i16(109, 4).i16(111, 1).text(113, 1, "0");
         r.i16(114, 2022).i16(116, 3).i16(118, 31).text(120, 90, "区役所");
         r.text(210, 20, "引出し").text(230, 30, "無視");
         return writeCardFile(d, "kenho", 260, {r});
     },
     "Kenho.mdb",
     "SELECT RecSeqCd, PersonNm, BunruiNm, Kigou, Bangou, StartRekiFlg, StartDate, "
     "LimitRekiFlg, LimitDate, Contact, PlaceNm FROM 健康保険証メイン",
     "18|花子|国保|記号|番号|0|20200401|0|20220331|区役所|引出し"},
    {"Pension", "000000000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(211, "000019");
         r.text(6, 40, "国民年金").text(46, 20, "太郎").text(66, 20, "記号");
         r.text(86, 20, "番号").text(106, 1, "0").i16(107, 2001).i16(109, 4).i16(111, 1);
         r.text(113, 20, "銀行").text(133, 20, "333").i16(153, 15).text(155, 20, "金庫");
         // 偶数月 fills its 6 bytes, so the text must end at the field width; the branch name follows
         // at once at 181.
         r.text(175, 6, "偶数月").text(181, 20, "支店").text(201, 10, "無視");
         return writeCardFile(d, "nenkin", 211, {r});
     },
     "Nenkin.mdb",
     "SELECT RecSeqCd, BunruiNm, PersonNm, Kigou, Bangou, StartRekiFlg, StartDate, BankNm, "
     "KouzaNo, UkeDay, PlaceNm, UkeMonth, SitenNm FROM 年金メイン",
     "19|国民年金|太郎|記号|番号|0|20010401|銀行|333|15|金庫|偶数月|支店"},
    {"Goods", "0000000000000001",
     [](const QString& d) {
         OldRecord r = cardRecord(211, "000020");
         r.text(6, 40, "時計").text(46, 20, "メーカー").text(66, 20, "型番").text(86, 1, "0");
         r.i16(87, 2012).i16(89, 5).i16(91, 6).text(93, 20, "店").i32(113, 30);
         // The mark 有 is turned into the flag 1 and not stored as text.
         r.text(117, 2, "有").i32(119, 20).i16(123, 24).i32(125, 5).text(129, 20, "花子");
         // The four units from 153 follow the order of their amounts: price, RoonPrice,
         // BonusPrice, GoingPrice. The values 2, 1, 4 and 5 all differ, so a swap shows.
         r.i32(149, 15).i16(153, 2).i16(155, 1).i16(157, 4).i16(159, 5);
         r.text(161, 20, "金庫").text(181, 30, "無視");
         return writeCardFile(d, "buppin", 211, {r});
     },
     "Buppin.mdb",
     "SELECT RecSeqCd, ItemNm, MakerNm, ItemNo, BuyRekiFlg, BuyDate, ShopNm, Price, RoonFlg, "
     "RoonPrice, RoonCount, BonusPrice, PersonNm, GoingPrice, PriceTani, RoonPriceTani, "
     "BonusPriceTani, GoingPriceTani, PlaceNm FROM 物品メイン",
     "20|時計|メーカー|型番|0|20120506|店|30|1|20|24|5|花子|15|2|1|4|5|金庫"},
};

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class OldLayouts : public OrbDataTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(OldLayouts, EveryFieldLandsInItsColumn)
{
    const LayoutCase& c = GetParam();
    const QString old = m_root + "old/";
    ASSERT_TRUE(QDir().mkpath(old));
    QStringList messages;
    // Messages are collected from before the import starts, so a complaint fails the test with its
    // text even when the import returns true.
    seiri().ShowMessage = [&messages](const QString&, const QString& text) { messages << text; };
    ASSERT_TRUE(c.write(old));
    // Writing and importing use ASSERT, as there is nothing to query after a failure. The two
    // checks that follow use EXPECT, so one run reports both a message and a wrong row.
    ASSERT_TRUE(FncCovOldData(old, 5, "", QString::fromLatin1(c.mask), ""));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // The whole list is compared, so a missing row or a second one fails as well as a wrong value.
    EXPECT_EQ(rows(QString::fromLatin1(c.database), QString::fromUtf8(c.sql)),
              QStringList({QString::fromUtf8(c.expected)}));
}

INSTANTIATE_TEST_SUITE_P(Files, OldLayouts, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             // The names become part of the test names, so they must be unique and
                             // hold only ASCII letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
