/*
 * Exercises the diary's data calls on real database files in the fixture's folder, and the
 * calendar helpers without a database. A database case typically builds the diary list, opens a
 * diary's year file, saves something and checks it through the reading calls or by SQL on the file
 * itself. The calls share the state behind nikka(), so the open diary and year carry over from one
 * step of a test to the next.
 */
#include <QFileInfo>

#include "common/db/PasswordHash.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBNikki.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/diary/NikkiBook.h"
#include "dailylog/testsupport/NikkaFixture.h"

using namespace dailylog;
namespace nn = dailylog::basNikkaNikki;

namespace {

// A family of two with codes 1 and 2, so the list made from it has two diaries before another
// person is added.
class DiaryData : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
    }
    QString setNikki() const { return dataFolder() + "SetNikki.mdb"; }
};

}  // namespace

TEST_F(DiaryData, TwoMembersGetKeysOneAndTwoAndOtherPersonsFollow)
{
    nn::SubMakeNikkiList(1);
    ASSERT_EQ(nikka().NikkiList.size(), 2);
    EXPECT_EQ(nikka().NikkiList[0].NikkiSeqCd, 1);
    EXPECT_EQ(nikka().NikkiList[1].NikkiSeqCd, 2);
    EXPECT_EQ(rows(setNikki(),
                   "SELECT NikkiSeqCd, KazokuFlg, NikkiCd FROM 日記設定 ORDER BY "
                   "NikkiSeqCd"),
              (QList<QVariantList>{{1, 1, 1}, {2, 1, 2}}));

    QString error;
    // The name is trimmed before it is stored. The returned key runs on over the whole list, 3
    // after 1 and 2, while NikkiCd is 1 again because other persons are numbered apart from the
    // family.
    const int32_t first = nn::FncAddOtherNikki(QStringLiteral(" 祖母 "), &error);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(scalar(setNikki(), "SELECT NikkiCd FROM 日記設定 WHERE NikkiSeqCd=3").toInt(), 1);
    ASSERT_EQ(nikka().NikkiList.size(), 3);
    EXPECT_EQ(nikka().NikkiList[2].Name, QStringLiteral("祖母"));

    struct Case
    {
        QString name;
        QString message;
    };
    // A refusal returns 0 and gives its reason in error. Spaces alone count as no name, and a
    // duplicate is refused against family members and added persons alike.
    for (const Case& c :
         {Case{"  ", "日記名を入力してください。"},
          Case{"花子", "同じ名前の日記が既に登録されています。別の名前にしてください。"},
          Case{"祖母", "同じ名前の日記が既に登録されています。別の名前にしてください。"}}) {
        error.clear();
        EXPECT_EQ(nn::FncAddOtherNikki(c.name, &error), 0) << c.name.toStdString();
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(DiaryData, YearFilesAreMadeFromTheTemplateInTheDiarysFolder)
{
    struct Case
    {
        uint8_t flg;
        int32_t cd;
        QDate day;
        QString file;
    };
    // The folder carries the flag and then the code in three digits: 1 and 2 give Nikk1002, 0 and
    // 3 give Nikk0003. The file takes the last two digits of the year, 05 for 2005 and 99 for
    // 1999.
    for (const Case& c : {Case{1, 2, QDate(2005, 3, 1), "Nikk1002/Nikki05.mdb"},
                          Case{0, 3, QDate(1999, 7, 7), "Nikk0003/Nikki99.mdb"}}) {
        nn::FncOpenNikki(c.flg, c.cd, 1, diary::FncDayNumber(c.day));
        EXPECT_TRUE(QFileInfo::exists(dataFolder() + c.file)) << c.file.toStdString();
        EXPECT_TRUE(nikka().DbNikki);
    }
}

TEST_F(DiaryData, PagesACenturyApartShareAFileAndStayApart)
{
    nn::SubMakeNikkiList(1);
    // 1905 and 2005 both end in 05 and so use one Nikki05.mdb; only the full date keeps their
    // pages apart. The apostrophes in the text would break an SQL statement that did not escape
    // them.
    nn::FncOpenNikki(1, 2, 2, diary::FncDayNumber(QDate(2005, 3, 1)));
    ASSERT_TRUE(nn::FncSaveNikkiPage(2005, 3, 1, QStringLiteral("二〇〇五年の 'ページ'"),
                                     {QString(), "/p/a.png"}));
    nn::FncChgNikkiYear(1905);
    ASSERT_TRUE(nn::FncSaveNikkiPage(1905, 3, 1, QStringLiteral("明治"), {}));
    EXPECT_EQ(nn::FncGetNikki(1905, 3, 1), QStringLiteral("明治"));
    nn::FncChgNikkiYear(2005);
    EXPECT_EQ(nn::FncGetNikki(2005, 3, 1), QStringLiteral("二〇〇五年の 'ページ'"));
    // Pictures come back as five places in their saved order. The empty first place is kept, so
    // a.png stays second, and a shorter list is filled up with empty texts.
    EXPECT_EQ(nn::FncGetNikkiPhotos(2005, 3, 1),
              (QList<QString>{QString(), "/p/a.png", QString(), QString(), QString()}));
    EXPECT_EQ(nn::FncGetNikkiPhotos(1905, 3, 1), QList<QString>(5));
}

TEST_F(DiaryData, AFailedSaveLeavesThePageAsItWas)
{
    nn::SubMakeNikkiList(1);
    nn::FncOpenNikki(1, 1, 1, diary::FncDayNumber(QDate(2004, 5, 3)));
    ASSERT_TRUE(nn::FncSaveNikkiPage(2004, 5, 3, QStringLiteral("前の文"), {}));
    const QString file = dataFolder() + "Nikk1001/Nikki04.mdb";
    // The file is closed while the table is dropped from outside, then opened again under the same
    // number. Without its picture table a save with a picture has to fail.
    basMDBIoOrb::FncDBClose(204);
    exec(file, "DROP TABLE 日記画像");
    basMDBIoOrb::SubDBOpen(204);
    EXPECT_FALSE(nn::FncSaveNikkiPage(2004, 5, 3, QStringLiteral("新しい文"), {"/p/x.png"}));
    // The old text shows that text and pictures are saved together or not at all.
    EXPECT_EQ(nn::FncGetNikki(2004, 5, 3), QStringLiteral("前の文"));
}

TEST_F(DiaryData, FontsReadTheirDefaultsAndStoreWholeSizesAndBlack)
{
    nn::SubMakeNikkiList(1);
    nn::NikkiFont f = nn::SubGetNikkiFont(1);
    EXPECT_EQ(f.Face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(f.Size, 12);
    EXPECT_EQ(f.BackColor, 0xFFFFFF);
    struct Case
    {
        double size;
        int stored;
    };
    // Halves go to the even number, 10.5 to 10 and 11.5 to 12; a whole size stays.
    for (const Case& c : {Case{10.5, 10}, Case{11.5, 12}, Case{9, 9}}) {
        ASSERT_TRUE(nn::FncSaveNikkiFont(1, "IPAGothic", c.size, true, false, 0));
        EXPECT_EQ(scalar(setNikki(), "SELECT FontSize FROM 日記設定 WHERE NikkiSeqCd=1").toInt(),
                  c.stored);
    }
    // Black, 0, is stored as 1 and read back as 0, so a caller sees the colour it gave.
    EXPECT_EQ(scalar(setNikki(), "SELECT BackColor FROM 日記設定 WHERE NikkiSeqCd=1").toInt(), 1);
    f = nn::SubGetNikkiFont(1);
    EXPECT_EQ(f.BackColor, 0);
    EXPECT_TRUE(f.Bold);
    EXPECT_EQ(f.Face, QStringLiteral("IPAGothic"));
}

TEST_F(DiaryData, PasswordsAreStoredHashedAndOlderOnesAreHashedAtTheFirstRightEntry)
{
    nn::SubMakeNikkiList(1);
    ASSERT_TRUE(nn::FncSetNikkiPass(1, "abcd", 1));
    const QString stored =
        scalar(setNikki(), "SELECT NikkiPassWord FROM 日記設定 WHERE NikkiSeqCd=1").toString();
    EXPECT_TRUE(common::PasswordHash::FncIsHashed(stored));
    EXPECT_FALSE(nn::FncCheckNikkiPass(1, "abce"));
    EXPECT_TRUE(nn::FncCheckNikkiPass(1, "abcd"));

    // Puts a plain password straight into the row. A wrong entry must leave it plain, the first
    // right one replaces it by a hash, and the last check then has to pass against that hash.
    exec(setNikki(),
         "UPDATE 日記設定 SET NikkiPassWord='ab12', NikkiPassWordFlg=1 WHERE "
         "NikkiSeqCd=2");
    EXPECT_FALSE(nn::FncCheckNikkiPass(2, "ab13"));
    EXPECT_EQ(scalar(setNikki(), "SELECT NikkiPassWord FROM 日記設定 WHERE NikkiSeqCd=2"), "ab12");
    EXPECT_TRUE(nn::FncCheckNikkiPass(2, "ab12"));
    const QString upgraded =
        scalar(setNikki(), "SELECT NikkiPassWord FROM 日記設定 WHERE NikkiSeqCd=2").toString();
    EXPECT_TRUE(common::PasswordHash::FncIsHashed(upgraded));
    EXPECT_TRUE(nn::FncCheckNikkiPass(2, "ab12"));
}

TEST(DiaryDates, MovesKeepToTheCalendar)
{
    using namespace dailylog::diary;
    EXPECT_EQ(FncAddMonths(QDate(2005, 1, 31), 1), QDate(2005, 2, 28));
    EXPECT_EQ(FncAddMonths(QDate(2004, 1, 31), 1), QDate(2004, 2, 29));
    // A year added to 29 February gives 1 March here, while months are held to the end of the
    // month. The print dialog's year buttons use QDate::addYears and give 28 February instead.
    EXPECT_EQ(FncAddYears(QDate(2004, 2, 29), 1), QDate(2005, 3, 1));
    EXPECT_EQ(FncAddDays(QDate(2004, 12, 31), 1), QDate(2005, 1, 1));
    EXPECT_EQ(FncDayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(FncDateOf(FncDayNumber(QDate(2005, 3, 1))), QDate(2005, 3, 1));
}

TEST(DiaryDates, MayTwoThousandFourStartsOnSaturday)
{
    // Rows are weeks, columns run from Sunday, and 0 marks a cell without a day. 1 May 2004 falls
    // in column 6, so 6 + 31 = 37 cells are needed and the month reaches a sixth row.
    const auto g = dailylog::diary::FncMonthGrid(2004, 5);
    EXPECT_EQ(g[0][6], 1);
    EXPECT_EQ(g[0][5], 0);
    EXPECT_EQ(g[5][1], 31);
    EXPECT_EQ(g[5][0], 30);
}

TEST_F(DiaryData, NextDayFromNewYearsEveSavesIntoTheOldYearFirst)
{
    nn::SubMakeNikkiList(1);
    diary::NikkiBook book;
    ASSERT_TRUE(book.openDiary(0, QDate(2004, 12, 31)));
    book.setText(QStringLiteral("大晦日"));
    // The page being left has to be saved before the year file changes, or the text of 31 December
    // 2004 would miss Nikki04.mdb.
    ASSERT_TRUE(book.setDate(QDate(2005, 1, 1)));
    EXPECT_EQ(book.text(), QString());
    EXPECT_EQ(scalar(dataFolder() + "Nikk1001/Nikki04.mdb",
                     "SELECT Nikki FROM 日記 WHERE NikkiDate=20041231"),
              QStringLiteral("大晦日"));
    EXPECT_EQ(nikka().NikkiYear, 2005);
    ASSERT_TRUE(book.setDate(QDate(2004, 12, 31)));
    EXPECT_EQ(book.text(), QStringLiteral("大晦日"));
}

TEST_F(DiaryData, ScheduleEntriesAreWrittenAndReadThroughTheScheduleRow)
{
    nn::SubMakeNikkiList(1);
    nn::FncOpenNikki(1, 1, 1, diary::FncDayNumber(QDate(2005, 3, 1)));
    // A reference to the shared row: the insert and update calls take their values from it, and a
    // successful read writes its entry back into it.
    YoteiRecord& r = nikka().YoteiRec;
    r = YoteiRecord{2005, 3, 1, 1, QStringLiteral("歯医者 'A'")};
    ASSERT_TRUE(basMDBNikki::FncInsertYotei());
    r = YoteiRecord{2005, 3, 2, 1, QStringLiteral("会議")};
    ASSERT_TRUE(basMDBNikki::FncInsertYotei());
    EXPECT_EQ(nn::FncGetYotei(2005, 3, 1), QStringLiteral("歯医者 'A'"));
    EXPECT_EQ(r.Day, 1);
    EXPECT_EQ(r.YoteiCd, 1);

    r = YoteiRecord{2005, 3, 1, 1, QStringLiteral("歯医者は延期")};
    // An empty condition is refused. The one given next names 1 March only, so the entry of 2
    // March has to stay.
    EXPECT_FALSE(basMDBNikki::FncUpdateYotei(QString()));
    EXPECT_TRUE(basMDBNikki::FncUpdateYotei(QStringLiteral("YoteiDate=20050301")));
    EXPECT_EQ(nn::FncGetYotei(2005, 3, 1), QStringLiteral("歯医者は延期"));
    EXPECT_EQ(nn::FncGetYotei(2005, 3, 2), QStringLiteral("会議"));
    // No entry: the text is empty and the date of the row stays.
    EXPECT_EQ(nn::FncGetYotei(2005, 3, 9), QString());
    EXPECT_EQ(r.Day, 2);
    // The same day a century earlier lives in the same file and stays apart.
    nn::FncChgNikkiYear(1905);
    EXPECT_EQ(nn::FncGetYotei(1905, 3, 1), QString());
}
