/*
 * Exercises the carry-over that builds next year's file from the open year, first through
 * FncNendoSime and FncNewStartMonth and then through the dialog. The fixture opens a year starting
 * in April 2005 with rows on both sides of 1 April 2006, and the results are read from the .mdb
 * files over separate connections. FncNendoSime comes back with 2005 open whether it succeeds or
 * fails, whereas the dialog moves on to 2006. A failed run has to leave both years' files as they
 * were and no backup behind.
 */
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIOJidou.h"
#include "homeledger/data/basIORevo.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/JidouBook.h"
#include "homeledger/setup/basNendoSime.h"
#include "homeledger/setup/frmNendoSime.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/jet/Jet.h"
#include "platform/testing/NumberInput.h"

namespace homeledger::apptest {
namespace {

// Returns an empty array when the file cannot be opened, so a lost file does not match a snapshot
// that has content.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class NendoSimeTest : public AppTest
{
protected:
    // The two instalments fall on the last day before the new year and on its first day, the
    // closest dates that must be treated differently. The budget of 7000 marks rows that come from
    // the old year.
    void SetUp() override
    {
        AppTest::SetUp();
        openAprilYear2005(5000);
        folder = kakei().KakeiFolder;
        addInstalment(20060331, 1);
        addInstalment(20060401, 2);
        exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES (1, 1, 3, 7000)");
    }

    // The insert function takes no arguments and reads the shared BunkatuRec, so the record is
    // filled in first. The two calls differ in sequence number and withdrawal date.
    void addInstalment(int32_t hikiDate, int16_t seq)
    {
        kakei().BunkatuRec = BunkatuRecord{1, 3, 20060301, 1, 1, seq, hikiDate, 1000, 2};
        ASSERT_TRUE(basIOBunkatu::FncBunkatuInsert());
    }

    // Reads through a connection of its own, so a year can be inspected without being the open
    // one. No row gives an invalid QVariant, and a file that does not open gives a text instead of
    // a number.
    static QVariant scalarIn(const QString& path, const QString& sql)
    {
        platform::jet::Error error;
        auto db = platform::jet::Database::open(path, true, &error);
        if (!db) return QStringLiteral("<no database>");
        auto rs = db->openRecordset(sql, &error);
        if (!rs || rs->eof()) return {};
        return rs->value(0);
    }

    // Builds a next year with one row of its own, from the template as the ledger made it.
    void makeNextYear()
    {
        const QString next = folder + "kakei06.mdb";
        ASSERT_TRUE(QFile::copy(m_root + "def/kakdef/kakeidat.mdb", next));
        // This connection ends with the function, so the carry-over later finds the file released.
        // The budget of 9000 is distinct from the old year's 7000, which shows whose row survived.
        auto db = platform::jet::Database::open(next, false, nullptr);
        ASSERT_TRUE(db);
        platform::jet::Error error;
        ASSERT_TRUE(db->execute("INSERT INTO 予算 VALUES (2, 1, 3, 9000)", &error));
        ASSERT_TRUE(db->execute(
            "INSERT INTO 開始情報 (DataYear, StartDate) VALUES (2006, 20060401)", &error));
    }

    // A template whose budget table is gone: the carry-over fails after its first writes.
    void breakTemplate()
    {
        auto db = platform::jet::Database::open(m_root + "def/kakdef/kakeidat.mdb", false, nullptr);
        ASSERT_TRUE(db);
        platform::jet::Error error;
        ASSERT_TRUE(db->execute("DROP TABLE 予算", &error));
    }

    QString folder;
};

// Starting on 1 April 2006, the instalment due on 31 March stays behind and the one due on 1 April
// is copied. It is a copy and not a move: the old year still has both rows. The cash passed in,
// 1234, becomes the new opening balance, not the old year's 5000.
TEST_F(NendoSimeTest, CarriesInstalmentsDueFromTheStart)
{
    const QByteArray oldBytes = bytesOf(folder + "kakei05.mdb");
    QString why;
    ASSERT_TRUE(basNendoSime::FncNendoSime(20060401, 1234, basNendoSime::Mode::Replace, &why))
        << why.toStdString();
    // The work passes through the new year's database, so the return to 2005 with its database
    // open is part of the result.
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
    EXPECT_TRUE(kakei().DbKakeiData);
    const QString next = folder + "kakei06.mdb";
    EXPECT_EQ(scalarIn(next, "SELECT COUNT(*) FROM クレジット分割").toInt(), 1);
    EXPECT_EQ(scalarIn(next, "SELECT HikiDate FROM クレジット分割").toInt(), 20060401);
    EXPECT_EQ(scalarIn(next, "SELECT StartDate FROM 開始情報 WHERE DataYear=2006").toInt(),
              20060401);
    EXPECT_EQ(scalarIn(next, "SELECT KikanStartMonth FROM 開始情報").toInt(), 0);
    EXPECT_EQ(scalarIn(next, "SELECT StartBalance FROM 残高 WHERE KouzaCd=0").toInt(), 1234);
    EXPECT_EQ(scalarIn(next, "SELECT YosanPrice FROM 予算").toInt(), 7000);
    EXPECT_EQ(scalarIn(folder + "kakei05.mdb", "SELECT COUNT(*) FROM クレジット分割").toInt(), 2);
    EXPECT_FALSE(QFile::exists(folder + "BAKkakei06.mdb"));
    // Closes the old year before its bytes are compared, so the file is read without a connection
    // still holding it.
    basFileIO::SubCloseKakeiData();
    EXPECT_EQ(bytesOf(folder + "kakei05.mdb"), oldBytes);
}

// The job sees 2006 although the year is 2005 both before and after the call, which fixes the
// moment at which it has to run.
TEST_F(NendoSimeTest, TheNextYearGetsTheFelicaUpkeep)
{
    int16_t yearSeen = 0;
    SubSetFelicaJobs(nullptr, [&] { yearSeen = kakei().KakeiDataYear(); });
    kakei().FelicaFlg = 1;
    QString why;
    const bool ok = basNendoSime::FncNendoSime(20060401, 0, basNendoSime::Mode::Replace, &why);
    kakei().FelicaFlg = 0;
    SubSetFelicaJobs(nullptr, nullptr);
    ASSERT_TRUE(ok) << why.toStdString();
    EXPECT_EQ(yearSeen, 2006) << "run while the new year's database is the open one";
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
}

TEST_F(NendoSimeTest, BankDaysDecideWhatIsCarried)
{
    // Saturday 1 April 2006 is withdrawn on Monday 3 April; Friday 31 March stays behind.
    QString why;
    ASSERT_TRUE(basNendoSime::FncNendoSime(20060403, 0, basNendoSime::Mode::Replace, &why));
    const QString next = folder + "kakei06.mdb";
    EXPECT_EQ(scalarIn(next, "SELECT COUNT(*) FROM クレジット分割").toInt(), 1);
    // The stored date stays 20060401. The bank day, 3 April, serves to decide whether the row is
    // carried and is not written into it.
    EXPECT_EQ(scalarIn(next, "SELECT HikiDate FROM クレジット分割").toInt(), 20060401);
}

// Keep mode leaves the next year's own rows from the start date on. Of its two entries, the one of
// 31 March (10) falls before the start and is removed, while the one of 1 April (20) stays.
TEST_F(NendoSimeTest, KeepModeKeepsTheNextYearsOwnRows)
{
    makeNextYear();
    auto db = platform::jet::Database::open(folder + "kakei06.mdb", false, nullptr);
    platform::jet::Error error;
    ASSERT_TRUE(db->execute(
        "INSERT INTO 出納帳 (SuitouDate, DispNo, SuitouSeqNo, Price) VALUES (20060331, 1, 1, 10)",
        &error));
    ASSERT_TRUE(db->execute(
        "INSERT INTO 出納帳 (SuitouDate, DispNo, SuitouSeqNo, Price) VALUES (20060401, 1, 1, 20)",
        &error));
    // Lets go of the file before the carry-over works on it.
    db.reset();
    QString why;
    ASSERT_TRUE(basNendoSime::FncNendoSime(20060401, 0, basNendoSime::Mode::Keep, &why))
        << why.toStdString();
    const QString next = folder + "kakei06.mdb";
    EXPECT_EQ(scalarIn(next, "SELECT COUNT(*) FROM 出納帳").toInt(), 1);
    EXPECT_EQ(scalarIn(next, "SELECT Price FROM 出納帳").toInt(), 20);
    EXPECT_EQ(scalarIn(next, "SELECT YosanPrice FROM 予算").toInt(),
              9000);  // the next year's budget wins
    // The next year already had start information for 2006, so a second row would mean that it was
    // added instead of replaced or kept.
    EXPECT_EQ(scalarIn(next, "SELECT COUNT(*) FROM 開始情報").toInt(), 1);
    EXPECT_FALSE(QFile::exists(folder + "BAKkakei06.mdb"));
}

// With the budget table gone from the template, both modes fail after writing has begun. The next
// year has to come back byte for byte, the old one has to be open again, and no backup file may
// remain.
TEST_F(NendoSimeTest, FailedWriteLeavesBothYearsAsTheyWere)
{
    makeNextYear();
    breakTemplate();
    // The snapshots are taken with the old year closed, the same condition as in the later
    // comparison. It is then reopened because the carry-over works from the open year.
    basFileIO::SubCloseKakeiData();
    const QByteArray oldBytes = bytesOf(folder + "kakei05.mdb");
    const QByteArray nextBytes = bytesOf(folder + "kakei06.mdb");
    ASSERT_TRUE(basFileIO::FncOpenKakeiData());
    // The second mode runs on the files the first one left, so a change from the first pass would
    // also show up here.
    for (const auto mode : {basNendoSime::Mode::Keep, basNendoSime::Mode::Replace}) {
        QString why;
        EXPECT_FALSE(basNendoSime::FncNendoSime(20060401, 0, mode, &why));
        EXPECT_EQ(why, "次年度のデータに書き込めません");
        EXPECT_EQ(kakei().KakeiDataYear(), 2005);
        EXPECT_TRUE(kakei().DbKakeiData);
        EXPECT_FALSE(QFile::exists(folder + "BAKkakei06.mdb"));
        basFileIO::SubCloseKakeiData();
        EXPECT_EQ(bytesOf(folder + "kakei06.mdb"), nextBytes);
        EXPECT_EQ(bytesOf(folder + "kakei05.mdb"), oldBytes);
        // The year was closed for the comparison and has to be open again for the next mode.
        ASSERT_TRUE(basFileIO::FncOpenKakeiData());
    }
}

// Here there is no earlier file to put back, so undoing the failure means removing the partly
// written kakei06.mdb.
TEST_F(NendoSimeTest, FailedWriteWithoutANextYearLeavesNoFile)
{
    breakTemplate();
    QString why;
    EXPECT_FALSE(basNendoSime::FncNendoSime(20060401, 0, basNendoSime::Mode::Replace, &why));
    EXPECT_FALSE(QFile::exists(folder + "kakei06.mdb"));
}

// A file that is no database may still matter to the user, so Keep mode fails and leaves its
// contents alone instead of building a new year over it.
TEST_F(NendoSimeTest, UnreadableNextYearIsNeverReplaced)
{
    QFile bad(folder + "kakei06.mdb");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    QString why;
    EXPECT_FALSE(basNendoSime::FncNendoSime(20060401, 0, basNendoSime::Mode::Keep, &why));
    EXPECT_EQ(bytesOf(folder + "kakei06.mdb"), QByteArray("not a database"));
    EXPECT_FALSE(QFile::exists(folder + "BAKkakei06.mdb"));
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
}

// The arguments are the old start month, the day, the interval type (0 monthly, 1 every two
// months, 2 every three) and the new year's first day. The result is the month of the first due
// date on or after that day.
TEST(NendoSimeStartMonth, AutomaticEntriesMoveToTheNewYear)
{
    // Starting in May at three-month steps, the due months are 5, 8, 11 and 2. The first one after
    // 1 April is May.
    EXPECT_EQ(basNendoSime::FncNewStartMonth(5, 10, 2, 20060401), 5);  // every 3 months
    // 10 April lies before the start on 15 April, so the first monthly date is 10 May.
    EXPECT_EQ(basNendoSime::FncNewStartMonth(1, 10, 0, 20060415), 5);  // monthly on the 10th
    // A date that falls on the first day itself counts, so April stays April.
    EXPECT_EQ(basNendoSime::FncNewStartMonth(4, 1, 0, 20060401), 4);
    // The due months are 2, 4, 6 and so on. Day 31 becomes 30 in April, which is after 1 April, so
    // the result is 4.
    EXPECT_EQ(basNendoSime::FncNewStartMonth(2, 31, 1, 20060401),
              4);  // every 2 months, day clamped
}

// A monthly entry on the 10th in a year from 15 April 2006 first falls on 10 May 2006 and last on
// 10 April 2007, which makes twelve rows. The entry's own start month in the settings database
// moves from 1 to 5 to match.
TEST_F(NendoSimeTest, AutomaticEntriesArePostedInTheNewYear)
{
    // The record is shared state, so it is reset first and only the fields that matter here are
    // set.
    kakei().JidouRec = JidouRecord{};
    kakei().JidouRec.JidouSeqNo = 1;
    kakei().JidouRec.JidouType = 0;
    kakei().JidouRec.JidouDay = 10;
    kakei().JidouRec.StartMonth = 1;
    kakei().JidouRec.HmkType = 1;
    kakei().JidouRec.HmkSeqCd = 3;
    kakei().JidouRec.Price = 500;
    ASSERT_TRUE(basIOJidou::FncJidouInsert());
    QString why;
    ASSERT_TRUE(basNendoSime::FncNendoSime(20060415, 0, basNendoSime::Mode::Replace, &why))
        << why.toStdString();
    const QString next = folder + "kakei06.mdb";
    EXPECT_EQ(scalarIn(next, "SELECT COUNT(*) FROM 出納帳 WHERE OrgFlg=1").toInt(), 12);
    EXPECT_EQ(scalarIn(next, "SELECT MIN(SuitouDate) FROM 出納帳").toInt(), 20060510);
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT StartMonth FROM 自動記入").toInt(), 5);
}

// Automatic entries through an account whose bank day crosses an accounting year's end: each
// row stands in the year that holds its date, and each year's closing balance holds exactly
// the money of its days. A salary on the 1st (1 Apr 2006 is a Saturday: paid on Friday 31 Mar
// 2006) and a loan of 80,000 on the 31st (31 Mar 2007 is a Saturday: paid Monday 2 Apr 2007).
TEST_F(NendoSimeTest, AutomaticEntriesMovedAcrossTheYearsEndStandInTheYearOfTheirDate)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'普通','','','',0,'',0,1)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES (1, 1000000)");
    int16_t count = 0;
    // The account was written by SQL, past the list held in memory, so that list is reloaded
    // before anything is registered against the account.
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, count, 0);
    JidouRecord salary;
    salary.JidouType = 0;
    salary.JidouDay = 1;
    salary.StartMonth = 4;
    // Type 0 is income and type 1 a payment. Income on a weekend moves back to the bank day before
    // and a payment moves forward to the one after, so the two cross the year's end in opposite
    // directions.
    salary.HmkType = 0;
    salary.HmkSeqCd = 1;
    salary.BankCd = 1;
    salary.Price = 200000;
    int32_t n = 0;
    // Registering posts the salary in the open 2005 year straight away, before any carry-over.
    ASSERT_EQ(JidouBook::FncRegister(salary, 0, n), JidouBook::Result::Done);

    QString why;
    ASSERT_TRUE(basNendoSime::FncNendoSime(20060401, 0, basNendoSime::Mode::Replace, &why))
        << why.toStdString();
    const QString y05 = folder + "kakei05.mdb", y06 = folder + "kakei06.mdb",
                  y07 = folder + "kakei07.mdb";
    EXPECT_EQ(scalarIn(y05,
                       "SELECT COUNT(*) FROM 出納帳 WHERE SuitouDate=20060331 AND "
                       "OrgFlg=1 AND Price=200000")
                  .toInt(),
              1);
    // The 2005 year's twelve salaries and the April salary of 2006, each once; the 2006 year
    // has eleven of its own.
    EXPECT_EQ(scalarIn(y05, "SELECT COUNT(*) FROM 出納帳 WHERE OrgFlg=1").toInt(), 13);
    // The new year has twelve due dates, but its April salary is already in 2005, and posting it
    // here too would count it twice.
    EXPECT_EQ(scalarIn(y06, "SELECT COUNT(*) FROM 出納帳 WHERE OrgFlg=1").toInt(), 11);
    // The 2006 year opens with the March salary in the account.
    EXPECT_EQ(scalarIn(y06, "SELECT StartBalance FROM 残高 WHERE KouzaCd=1").toInt(),
              1000000 + 13 * 200000);

    // The loan has to be registered while 2006 is the open year, so that its payments are posted
    // there.
    FncNendoChange(2006);
    ASSERT_EQ(kakei().NendoFrDate, 20060401);
    JidouRecord loan;
    loan.JidouType = 0;
    loan.JidouDay = 31;
    loan.StartMonth = 4;
    loan.HmkType = 1;
    loan.HmkSeqCd = 3;
    loan.BankCd = 1;
    loan.Price = 80000;
    ASSERT_EQ(JidouBook::FncRegister(loan, 0, n), JidouBook::Result::Done);
    // Of the twelve payments due from April 2006 to March 2007, the last moves to 2 April 2007 and
    // is outside this year, which leaves eleven.
    EXPECT_EQ(scalarIn(y06, "SELECT COUNT(*) FROM 出納帳 WHERE Price=80000").toInt(), 11);
    // Registering must not create the following year to hold the payment that moved; it is posted
    // when the carry-over builds kakei07.mdb.
    EXPECT_FALSE(QFile::exists(y07));

    // The second carry-over has to post in both directions: the moved March loan goes into the new
    // 2007 year, and the April 2007 salary, paid on 30 March, goes back into 2006.
    ASSERT_TRUE(basNendoSime::FncNendoSime(20070401, 0, basNendoSime::Mode::Replace, &why))
        << why.toStdString();
    EXPECT_EQ(scalarIn(y07,
                       "SELECT COUNT(*) FROM 出納帳 WHERE SuitouDate=20070402 AND "
                       "OrgFlg=1 AND Price=80000")
                  .toInt(),
              1);
    // 2006: eleven salaries of its own (May to March, the April one paid in 2005) plus the
    // 2007 year's April salary paid on Friday 30 Mar 2007; eleven loan payments.
    const int closing06 = 1000000 + 13 * 200000 + 12 * 200000 - 11 * 80000;
    EXPECT_EQ(scalarIn(y07, "SELECT StartBalance FROM 残高 WHERE KouzaCd=1").toInt(), closing06);
    EXPECT_EQ(scalarIn(y06, "SELECT COUNT(*) FROM 出納帳 WHERE SuitouDate=20070330").toInt(), 1);
    // No file holds a row outside its year.
    struct Year
    {
        QString file;
        int from, to;
    };
    // Both bounds belong to the year, 1 April to 31 March, so the query counts rows strictly
    // outside them and has to find none.
    for (const Year& y : {Year{y05, 20050401, 20060331}, Year{y06, 20060401, 20070331},
                          Year{y07, 20070401, 20080331}}) {
        SCOPED_TRACE(y.file.toStdString());
        EXPECT_EQ(scalarIn(y.file, QStringLiteral("SELECT COUNT(*) FROM 出納帳 WHERE SuitouDate<%1 "
                                                  "OR SuitouDate>%2")
                                       .arg(y.from)
                                       .arg(y.to))
                      .toInt(),
                  0);
    }
}

// A revolving balance carried into the new year becomes an opening row in 出納帳リボ with the sequence
// number -1. Withdrawals dated before the start are not copied.
TEST_F(NendoSimeTest, CarriedRevolvingBalanceIsDatedBeforeTheStart)
{
    // Each insert below reads a shared record, so the record is filled before each call. The card
    // closes on the 15th and withdraws on the 25th of the same month, which the dates of the three
    // rows follow.
    kakei().CreditRec = CreditRecord{};
    kakei().CreditRec.CreditCd = 1;
    kakei().CreditRec.CreditNm = "カード";
    kakei().CreditRec.SimeDay = 15;
    kakei().CreditRec.HikiMonthType = 1;  // withdrawn in the month it closes
    kakei().CreditRec.HikiDay = 25;
    kakei().CreditRec.RevoFlg = 1;
    kakei().CreditRec.RevoLimitPrice = 500000;
    ASSERT_TRUE(basIOCredit::FncCreditInsert());
    kakei().RevoRec = RevoRecord{1, 20060425, 0, 20060415, 5000, 15000};
    ASSERT_TRUE(basIORevo::FncRevoInsert());
    kakei().RevoRec = RevoRecord{1, 20060525, 0, 20060515, 5000, 10000};
    ASSERT_TRUE(basIORevo::FncRevoInsert());
    kakei().RevoRec = RevoRecord{1, 20060325, 0, 20060315, 5000, 20000};  // before the start: stays
    ASSERT_TRUE(basIORevo::FncRevoInsert());
    QString why;
    ASSERT_TRUE(basNendoSime::FncNendoSime(20060401, 0, basNendoSime::Mode::Replace, &why))
        << why.toStdString();
    const QString next = folder + "kakei06.mdb";
    // 20060400 is no calendar day. As a number it lies above 20060331 and below 20060401, so the
    // row comes after the old year's last day and before the new year's first entry.
    EXPECT_EQ(scalarIn(next, "SELECT SuitouDate FROM 出納帳リボ WHERE SuitouSeqNo=-1").toInt(),
              20060400);
    // The balance carried is 10,000, not the 20,000 that stands in the March row before the start.
    EXPECT_EQ(scalarIn(next, "SELECT Price FROM 出納帳リボ WHERE SuitouSeqNo=-1").toInt(), 10000);
    EXPECT_EQ(scalarIn(next, "SELECT HmkSeqCd FROM 出納帳リボ WHERE SuitouSeqNo=-1").toInt(), -1);
    EXPECT_EQ(scalarIn(next, "SELECT COUNT(*) FROM クレジットリボ WHERE HikiDate=20060325").toInt(),
              0);
}

// The dialog as a person uses it: checks the year, asks about an existing next year, runs.
class NendoSimeDialog : public NendoSimeTest
{
};

// The dialog proposes the day after the open year ends, 2006/4/1, and the ledger's cash of 5000.
// Boxes 0 to 3 are year, month, day and opening cash. Some input is corrected while typing and the
// rest is refused when 実行 is pressed, with the dialog still open.
TEST_F(NendoSimeDialog, ProposesAndChecks)
{
    frmNendoSime dlg;
    dlg.show();
    auto box = [&](int i) {
        return dlg.findChild<QLineEdit*>(QStringLiteral("txtData_%1").arg(i));
    };
    EXPECT_EQ(box(0)->text(), "2006");
    EXPECT_EQ(box(1)->text(), "4");
    EXPECT_EQ(box(2)->text(), "1");
    EXPECT_EQ(box(3)->text(), "5000");
    // 1989 and 2090 lie just outside the years a ledger can have. 2008 is within them but is
    // refused as out of range while 2005 is open.
    const std::pair<QString, QString> cases[] = {{"1989", "家計簿のデータ年度は1990年以降です。"},
                                                 {"2090", "家計簿のデータ年度は2089年以前です。"},
                                                 {"2008", "範囲外の年指定です。"}};
    for (const auto& [year, message] : cases) {
        box(0)->clear();
        QTest::keyClicks(box(0), year);
        QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
        ASSERT_FALSE(shownMessages.empty());
        EXPECT_EQ(shownMessages.back(), message);
        EXPECT_TRUE(dlg.isVisible());
    }
    box(0)->clear();
    // These two are handled during typing, with no button pressed: 2099 leaves the year box empty
    // and a month of 15 turns into 12.
    QTest::keyClicks(box(0), "2099");
    EXPECT_EQ(box(0)->text(), "");
    box(1)->clear();
    QTest::keyClicks(box(1), "15");
    EXPECT_EQ(box(1)->text(), "12");
    // A letter is told naming the box and stays for correcting; 実行 refuses the month.
    shownMessages.clear();
    QTest::keyClicks(box(1), "a");
    EXPECT_EQ(box(1)->text(), "12a");
    // Lets pending events run, so a message queued by the keystroke has arrived before it is
    // looked for.
    QApplication::processEvents();
    const QString month = common::numberbox::FncNotANumberMessage(QStringLiteral("月"));
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.back(), month);
    // Emptied so that the first message found next is the one the button brought up.
    shownMessages.clear();
    QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.front(), month);
    EXPECT_TRUE(dlg.isVisible());
}

// The boxes take digits only, so Enter in them runs no carry-over and closes nothing.
TEST_F(NendoSimeDialog, EnterInABoxRunsNothing)
{
    frmNendoSime dlg;
    dlg.show();
    // Without an active window the setFocus calls below would have no effect in Qt.
    QApplication::setActiveWindow(&dlg);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("txtData_%1").arg(i));
        box->setFocus();
        // The main Return key and the keypad's Enter reach Qt as different keys, so each box gets
        // both.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(shownMessages.empty());
    }
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
}

// Unlike FncNendoSime on its own, the dialog leaves the new year open. The start date and the
// typed cash of 777, in place of the proposed 5000, must then be in the shared state too.
TEST_F(NendoSimeDialog, RunsAndSwitchesToTheNewYear)
{
    frmNendoSime dlg;
    dlg.show();
    auto* cash = dlg.findChild<QLineEdit*>("txtData_3");
    cash->clear();
    QTest::keyClicks(cash, "777");
    QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.back(),
              "次年度繰越処理が終了しました。\r\n\r\n現在のデータは2006年度のデータです。");
    EXPECT_EQ(kakei().KakeiDataYear(), 2006);
    EXPECT_EQ(kakei().NendoFrDate, 20060401);
    EXPECT_EQ(kakei().CashStartZan, 777);
    EXPECT_FALSE(dlg.isVisible());
}

// The opening cash as a person puts it in: a full-width commit with a thousands separator is the
// figure it shows; a blank inside it is refused at once naming the box, never read as less.
TEST_F(NendoSimeDialog, TheOpeningCashReadsEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    frmNendoSime dlg;
    dlg.show();
    auto* cash = dlg.findChild<QLineEdit*>("txtData_3");
    const QString message = common::numberbox::FncNotANumberMessage(QStringLiteral("開始残高"));
    const int16_t yearBefore = kakei().KakeiDataYear();
    // Typing, an input method's commit and pasting must all lead to the same refusal. The texts
    // are a full-width number with a blank inside and "1e3", which some number parsers would read
    // as 1000.
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const char* text : {"１　２３４", "1e3"}) {
            SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " + text);
            shownMessages.clear();
            platform::testing::putInto(cash, way, QString::fromUtf8(text));
            ASSERT_FALSE(shownMessages.empty());
            EXPECT_EQ(shownMessages.back(), message);
            // Kept as put for correcting; 実行 refuses it naming the box and carries nothing.
            EXPECT_EQ(cash->text(),
                      platform::testing::keptAsPut(QString::fromUtf8(text),
                                                   platform::text::NumberKind::Whole));
            // Separates the message given on input from the one given by the button, which have
            // the same wording.
            shownMessages.clear();
            QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
            ASSERT_FALSE(shownMessages.empty());
            EXPECT_EQ(shownMessages.front(), message);
            // An unchanged year shows that the refused run carried nothing over.
            EXPECT_EQ(kakei().KakeiDataYear(), yearBefore);
        }
    }
    // Full-width digits with a full-width separator are a valid figure: the box turns them into
    // 1234, and the same amount has to arrive as the opening cash.
    platform::testing::putInto(cash, InputWay::Commit, QStringLiteral("１，２３４"));
    EXPECT_EQ(cash->text(), QStringLiteral("1234"));
    QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    EXPECT_EQ(kakei().KakeiDataYear(), 2006);
    EXPECT_EQ(kakei().CashStartZan, 1234);
}

// An existing next year makes the dialog ask before it does anything. Cancelling must end the run
// there: one message in total, 2005 still open and the next year's file unchanged to the byte.
TEST_F(NendoSimeDialog, CancelAtTheQuestionChangesNothing)
{
    makeNextYear();
    const QByteArray nextBytes = bytesOf(folder + "kakei06.mdb");
    // This answerer takes over from the one that normally answers, so it records the prompts
    // itself for the checks below.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages.push_back(r.prompt);
        return int16_t(common::basModalShow::vbCancel);
    });
    frmNendoSime dlg;
    dlg.show();
    QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_TRUE(shownMessages[0].startsWith("既に次年度のデータが存在します。\r\r\r"));
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
    EXPECT_EQ(bytesOf(folder + "kakei06.mdb"), nextBytes);
}

}  // namespace
}  // namespace homeledger::apptest
