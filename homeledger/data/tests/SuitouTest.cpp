// The cash-book table and its record.
#include <QRandomGenerator>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Checks how cash-book rows travel between the shared buffer kakei().SuitouRec and the table 出納帳.
// A test fills the buffer, FncSuitouInsert writes it out, and readAll brings the stored rows back
// through the same buffer. The condition builder also takes its values from that buffer and from
// JokenOpe and JokenToDate, so these must be set before each call. Whatever a test wants to keep
// has to be copied out before the next read or insert.
class Suitou : public LedgerTest
{
protected:
    // The condition must bring its own WHERE, since it goes straight in front of ORDER BY; the
    // empty default reads the whole table. The call overwrites kakei().SuitouRec, which afterwards
    // holds the last row read.
    std::vector<SuitouRecord> readAll(const QString& condition = QString())
    {
        std::vector<SuitouRecord> rows;
        const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM 出納帳",
                                                      condition + " ORDER BY SuitouDate, DispNo");
        EXPECT_GE(h, 0) << kakei().DbKakeiData->DBErrMsg().toStdString();
        // A negative handle has already been reported as a failure above, while 0 passes as a
        // result without rows. In both cases there is nothing to step through or close.
        if (h <= 0) return rows;
        basIOSuitou::SubSuitouFirst(h);
        // SubSuitouFirst has already loaded the first row, so the buffer is stored before
        // FncSuitouNext moves on. A loop that tested first would lose that row.
        do {
            rows.push_back(kakei().SuitouRec);
        } while (basIOSuitou::FncSuitouNext(h));
        kakei().DbKakeiData->RcClose(h);
        return rows;
    }
};

// The bonus flag has no column of its own: it is stored as RevoFlg 2. Insert also changes RevoFlg
// in the buffer, and reading splits the 2 back into RevoFlg 0 and BonusFlg 1.
TEST_F(Suitou, BonusLumpSumRoundTrip)
{
    kakei().SuitouRec = row(1, 5, 20050420, 30000);
    kakei().SuitouRec.CreditCd = 1;
    kakei().SuitouRec.BonusFlg = 1;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    EXPECT_EQ(kakei().SuitouRec.RevoFlg, 2);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT RevoFlg FROM 出納帳").toInt(), 2);

    const auto rows = readAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].RevoFlg, 0);
    EXPECT_EQ(rows[0].BonusFlg, 1);

    // Writing the split record again must give 2 once more, otherwise editing a bonus row would
    // lose its payment kind.
    exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
    kakei().SuitouRec = rows[0];
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT RevoFlg FROM 出納帳").toInt(), 2);

    // An ordinary RevoFlg of 1 is the counter-case: it passes both ways unchanged and leaves
    // BonusFlg at 0.
    kakei().SuitouRec = row(1, 5, 20050421, 100);
    kakei().SuitouRec.RevoFlg = 1;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    const auto again = readAll("WHERE SuitouDate=20050421");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].RevoFlg, 1);
    EXPECT_EQ(again[0].BonusFlg, 0);
}

TEST_F(Suitou, EmptyColumnsReadAsEmptyTextOrZeroAndAreWrittenBackFilled)
{
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 出納帳 VALUES(1,3,20050401,0,0,1,0,NULL,500,0,0,0,0,NULL,"
         "NULL,1,0,0,NULL)");
    // These two fields have no column in the table. Stale values are planted so that the read has
    // to reset them rather than let them leak in from the previous row.
    kakei().SuitouRec.EditFlg = 2;
    kakei().SuitouRec.DispHmkNm = "old";
    auto rows = readAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].HmkTaniNm, "");
    EXPECT_EQ(rows[0].SMemo, "");
    EXPECT_EQ(rows[0].PullChkFlg, 0);
    EXPECT_EQ(rows[0].DispNo, 0);
    EXPECT_EQ(rows[0].EditFlg, 0);
    EXPECT_EQ(rows[0].DispHmkNm, "");

    exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
    kakei().SuitouRec = rows[0];
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    // In SQL a NULL never equals '' or 0, so a count of 1 shows that the insert wrote real values
    // where the row first held NULL.
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount(
                  "出納帳", "SMemo='' AND HmkTaniNm='' AND PullChkFlg=0 AND DispNo=0"),
              1);
}

// The next number is the day's largest DispNo plus one, not the row count plus one: 1, 2 and 5
// give 6. A day without rows starts at 1, and a closed database gives kNewCodeFailed.
TEST_F(Suitou, NextDispNoOfADay)
{
    EXPECT_EQ(basIOSuitou::FncSuitouNextDispNo(20050401), 1);
    for (int disp : {1, 2, 5}) {
        kakei().SuitouRec = row(1, 1, 20050401, 100, disp);
        kakei().SuitouRec.DispNo = disp;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    EXPECT_EQ(basIOSuitou::FncSuitouNextDispNo(20050401), 6);
    EXPECT_EQ(basIOSuitou::FncSuitouNextDispNo(20050402), 1);
    basFileIO::SubCloseKakeiData();
    EXPECT_EQ(basIOSuitou::FncSuitouNextDispNo(20050401), basFileIO::kNewCodeFailed);
}

// The operator "<==>" turns the date test into a closed range from SuitouDate to JokenToDate. With
// "=" the end date is ignored. Selectors 7 and 8 differ only in the direction of the SyuruiFlg
// test.
TEST_F(Suitou, PeriodSelectorsGiveRangeOrSingleDate)
{
    kakei().SuitouRec = SuitouRecord{};
    kakei().SuitouRec.SyuruiFlg = 2;
    kakei().SuitouRec.SuitouDate = 20050401;
    kakei().JokenToDate = 20050430;
    kakei().JokenOpe = "<==>";
    EXPECT_EQ(basIOSuitou::FncSuitouWhere(7),
              "SyuruiFlg<=2 AND SuitouDate>=20050401 AND SuitouDate<=20050430");
    EXPECT_EQ(basIOSuitou::FncSuitouWhere(8),
              "SyuruiFlg>=2 AND SuitouDate>=20050401 AND SuitouDate<=20050430");
    kakei().JokenOpe = "=";
    EXPECT_EQ(basIOSuitou::FncSuitouWhere(7), "SyuruiFlg<=2 AND SuitouDate=20050401");
    EXPECT_EQ(basIOSuitou::FncSuitouWhere(9), basIOSuitou::FncSuitouWhere(0));
}

TEST_F(Suitou, RemarkSearchQuotesApostrophesAndMatchesWildcardsLiterally)
{
    const QStringList memos{"父's 誕生日", "50%*引き", "50%引き", "普通"};
    int seq = 1;
    for (const QString& memo : memos) {
        kakei().SuitouRec = row(1, 1, 20050401 + seq, 100, seq);
        kakei().SuitouRec.SMemo = memo;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert())
            << kakei().DbKakeiData->DBErrMsg().toStdString();
        ++seq;
    }
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT SMemo FROM 出納帳 WHERE SuitouSeqNo=1")
                  .toString(),
              "父's 誕生日");

    // readAll leaves a stored row in the buffer, so both the memo and the date are set again for
    // every search. The rows are dated 20050402 to 20050405, so the date test lets all four
    // through.
    auto search = [&](const QString& memo) {
        kakei().SuitouRec.SMemo = memo;
        kakei().SuitouRec.SuitouDate = 20050401;
        kakei().JokenOpe = ">=";
        return int(readAll("WHERE " + basIOSuitou::FncSuitouWhere(10)).size());
    };
    EXPECT_EQ(search("'s 誕"), 1);
    // As a wildcard the asterisk would match all four memos; taken literally it is found in one.
    // Likewise "50%" finds just the two memos that contain it.
    EXPECT_EQ(search("*"), 1);
    EXPECT_EQ(search("50%"), 2);
    EXPECT_EQ(search("通"), 1);
}

TEST_F(Suitou, AYearOfRowsWritesAndReadsBackEqual)
{
    // A year of cash-book rows, replaced as the ledger windows do: delete, insert every row
    // again, all in one transaction.
    std::vector<SuitouRecord> written;
    // The fixed seed makes every run produce the same rows, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        SuitouRecord r;
        const QDate day = QDate(2005, 4, 1).addDays(i % 365);
        r.HmkType = uint8_t(random.bounded(3));
        r.HmkSeqCd = random.bounded(1, 40);
        r.SuitouDate = day.year() * 10000 + day.month() * 100 + day.day();
        r.CreditCd = int16_t(random.bounded(3));
        r.KouzaCd = int16_t(random.bounded(4));
        // The days repeat after 365 rows, so i = 0 and i = 365 both fall on 20050401 and get the
        // numbers 1 and 2. The last row, i = 2999, gets 9.
        r.SuitouSeqNo = i / 365 + 1;
        r.HmkBunryo = random.bounded(100);
        r.HmkTaniNm = random.bounded(2) ? "個" : "";
        r.Price = random.bounded(-5000, 300000);
        r.RevoFlg = uint8_t(random.bounded(2));
        // Both flags share one stored column, so a record with both set could not come back equal.
        // The bonus flag is drawn only when RevoFlg is 0.
        r.BonusFlg = r.RevoFlg == 0 ? uint8_t(random.bounded(2)) : 0;
        r.PackCd = int16_t(random.bounded(5));
        r.PackBunryo = random.bounded(10);
        r.PullDate = random.bounded(2) ? r.SuitouDate : 0;
        r.PullChkFlg = uint8_t(random.bounded(2));
        r.SMemo = QString("メモ '%1'").arg(i);
        r.SyuruiFlg = uint8_t(random.bounded(1, 4));
        r.OrgFlg = uint8_t(random.bounded(4));
        r.TenkiCd = int16_t(random.bounded(10));
        r.DispNo = i / 365 + 1;
        written.push_back(r);
    }
    {
        common::TransactionGuard tx(*kakei().DbKakeiData);
        ASSERT_TRUE(tx.ok());
        kakei().SuitouRec = SuitouRecord{};
        kakei().SuitouRec.SuitouDate = 0;
        kakei().JokenOpe = ">";
        ASSERT_TRUE(kakei().DbKakeiData->DbDelete("出納帳", basIOSuitou::FncSuitouWhere(0)));
        for (const SuitouRecord& r : written) {
            // Insert may change RevoFlg in the buffer, as it does for bonus rows. Working on a
            // copy keeps the expected record untouched.
            kakei().SuitouRec = r;
            ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
        }
        // Without this commit the guard would undo the delete and all inserts at the end of the
        // block.
        ASSERT_TRUE(tx.commit());
    }
    auto read = readAll();
    ASSERT_EQ(read.size(), written.size());
    // Date and DispNo together are unique here, so sorting both lists by them pairs each row with
    // its original.
    auto key = [](const SuitouRecord& r) { return std::make_pair(r.SuitouDate, r.DispNo); };
    std::sort(written.begin(), written.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    std::sort(read.begin(), read.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    for (size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i], written[i]) << "row " << i;
}

TEST_F(Suitou, FailedReplaceLeavesThePeriodAsItWas)
{
    kakei().SuitouRec = row(1, 1, 20050401, 100);
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    {
        common::TransactionGuard tx(*kakei().DbKakeiData);
        ASSERT_TRUE(kakei().DbKakeiData->DbDelete("出納帳", "SuitouDate=20050401"));
        // The writer gives up before inserting again: the guard rolls the delete back.
    }
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", ""), 1);
}

}  // namespace
}  // namespace homeledger
