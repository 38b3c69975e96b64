/*
 * Runs the asset list form against ledger databases and a stock register filled by each test, and
 * checks its grids, month list and printed page. The fixture sets the shared ledger state and
 * answers dialogs itself, so a test does not wait for a person. Accounts and stocks are inserted
 * first and the form is opened afterwards; its grids are then found by object name. Printing goes
 * to a PDF whose words and positions are read back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>

#include "common/db/basOrb.h"
#include "common/print/PrintState.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/masters/frmSisanList.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/jet/Jet.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

class AssetTable : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        kakei().KakeiNm = QStringLiteral("わが家");
        kakei().NendoYear = 2005;
        kakei().NendoStartMonth = 4;
        kakei().NendoStartDay = 1;
        kakei().WorkDate = 20050415;
        orb = m_root + "orb/";
        QDir().mkpath(orb);
        common::basOrb::SubSetOrbFolder(orb);
        // The lambda reads passed at the moment the password is asked for, so a test may still
        // change it after SetUp; 0 accepts and 1 refuses.
        common::basOrb::SubSetPasswordDialog(
            [this](const QString&, const QString&, QString&) { return passed ? 0 : 1; });
        common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest&) {
            return int16_t(common::basModalShow::vbOK);
        });
        // Both tables are emptied so that only the rows inserted by accounts() stand behind the
        // expected totals.
        exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 残高");
    }
    void TearDown() override
    {
        // The form goes before the stock databases are closed. w is a QPointer, so this deletes
        // null when no form was opened.
        delete w.data();
        for (int k = 1; k <= 4; ++k) common::basOrb::FncOrbDbClose(int16_t(k));
        common::basOrb::SubSetPasswordDialog({});
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        // The print target may point at this fixture's own printer and must not outlive it.
        common::PrnTarget = nullptr;
        LedgerTest::TearDown();
    }
    // Accounts get the codes 1..count and a balance of code * 1000; a code divisible by assetEvery
    // makes an asset account. With (20, 5) these are 5, 10, 15 and 20.
    void accounts(int count, int assetEvery)
    {
        for (int code = 1; code <= count; ++code) {
            const int type = code % assetEvery == 0 ? 1 : 0;
            exec(kakei().DbKakeiset.get(),
                 QString("INSERT INTO 口座 VALUES(%1,%2,'口座%3','','','',0,'',0,0)")
                     .arg(code)
                     .arg(type)
                     .arg(code, 2, 10, QChar('0')));
            exec(kakei().DbKakeiData.get(),
                 QString("INSERT INTO 残高 VALUES(%1,%2)").arg(code).arg(code * 1000));
        }
        // The rows were inserted straight into the database, so the account table held in memory
        // has to be read again.
        int16_t n = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
    }
    // Each string is the VALUES list of one stock: sequence code, company name, number of shares,
    // price per share.
    void stocks(const QStringList& rows)
    {
        platform::jet::Error e;
        auto db = platform::jet::Database::create(orb + "Kabuken.mdb", &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(
            db->execute("CREATE TABLE 株券メイン (RecSeqCd LONG, CompanyNm TEXT(50), "
                        "KabuNum LONG, Tanka LONG)",
                        &e));
        for (const QString& r : rows)
            ASSERT_TRUE(db->execute("INSERT INTO 株券メイン VALUES(" + r + ")", &e))
                << e.text.toStdString();
    }
    void lockRegister()
    {
        platform::jet::Error e;
        auto db = platform::jet::Database::create(orb + "ZozUravi.dir", &e);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(
            "CREATE TABLE パスワード (KinkoPassWord TEXT(20), KinkoPassWordFlg BYTE)", &e));
        ASSERT_TRUE(db->execute("INSERT INTO パスワード VALUES('1234', 1)", &e));
    }
    frmSisanList* open()
    {
        w = new frmSisanList;
        w->show();
        return w;
    }
    FlexGrid* grid(const char* name) const { return w->findChild<FlexGrid*>(name); }
    pdftext::Document print(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + ".pdf";
        // An earlier PDF is removed first, so a print that writes nothing cannot pass on old
        // output.
        QFile::remove(pdf);
        printer.setOutputPdf(pdf);
        common::PrnTarget = &printer;
        EXPECT_EQ(w->PRStart(0), 0);
        return pdftext::read(pdf);
    }

    QString orb;
    bool passed = true;
    QPointer<frmSisanList> w;
    platform::printer::Printer printer;
};

TEST_F(AssetTable, TwentyAccountsGiveTwentyOneRowsWithTheAssetAccountsListed)
{
    accounts(20, 5);
    open();
    FlexGrid* assets = grid("vsFlexArray1_1");
    // The grid has 21 rows although only four accounts are listed; the total is 5,000 + 10,000 +
    // 15,000 + 20,000 = 50,000.
    EXPECT_EQ(assets->Rows(), 21);
    EXPECT_EQ(assets->TextMatrix(1, 0), "口座05");
    EXPECT_EQ(assets->TextMatrix(1, 1), "5,000");
    EXPECT_EQ(assets->TextMatrix(4, 0), "口座20");
    EXPECT_EQ(grid("vsFlexArray2_1")->TextMatrix(0, 1), "50,000");
}

TEST_F(AssetTable, AStockWorthMoreThanALongShowsTheOverflowMark)
{
    // 100000 * 30000 = 3,000,000,000 exceeds the 32-bit limit of 2,147,483,647, while 100 * 500 =
    // 50,000 fits. One overflowing stock marks the total as well.
    stocks({"1,'東西電機',100000,30000", "2,'南北商事',100,500"});
    open();
    FlexGrid* list = grid("vsFlexArray1_0");
    EXPECT_EQ(list->Rows(), 17);
    EXPECT_EQ(list->TextMatrix(1, 0), "東西電機");
    EXPECT_EQ(list->TextMatrix(1, 1), "########");
    EXPECT_EQ(list->TextMatrix(2, 1), "50,000");
    EXPECT_EQ(grid("vsFlexArray2_0")->TextMatrix(0, 1), "########");
}

TEST_F(AssetTable, AYearStartingOnTheTwentyFifthHasThirteenMonths)
{
    // A year from 25 April 2005 runs to 24 April 2006 and so touches April twice, which gives the
    // thirteenth entry.
    kakei().NendoStartDay = 25;
    accounts(1, 1);
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 出納帳 (HmkType, HmkSeqCd, SuitouDate, KouzaCd, SuitouSeqNo, Price, "
         "SyuruiFlg) "
         "VALUES(2,1,20050501,1,1,700,2)");
    open();
    auto* months = w->findChild<QComboBox*>("cmbTuki");
    ASSERT_EQ(months->count(), 13);
    EXPECT_EQ(months->itemText(0), "2005年 4月");
    EXPECT_EQ(months->itemText(12), "2006年 4月");
    // The entry of 1 May lies inside the first ledger period (25 April to 24 May) but after
    // calendar April, so 1,000 shows that the balance stops at the end of April.
    months->setCurrentIndex(0);
    EXPECT_EQ(w->printData().month, 4);
    EXPECT_EQ(grid("vsFlexArray1_1")->TextMatrix(1, 1), "1,000");
}

TEST_F(AssetTable, WithoutTheRegistersPasswordTheStocksAreNotShown)
{
    lockRegister();
    stocks({"1,'東西電機',10,300"});
    // The refusal must be set before open(), because the grids are read directly after it.
    passed = false;
    open();
    FlexGrid* list = grid("vsFlexArray1_0");
    EXPECT_EQ(list->TextMatrix(1, 0), "      パスワードの為、");
    EXPECT_EQ(list->TextMatrix(1, 1), "参照できません");
    EXPECT_EQ(grid("vsFlexArray2_0")->TextMatrix(0, 1), "");
    EXPECT_TRUE(w->printData().stocksLocked);
}

TEST_F(AssetTable, PrintsTheMonthInItsTitleAndMovesAHeadingThatWouldHangBelowTheFrame)
{
    // 27 asset accounts and their total fill rows 0-29 of the first column exactly.
    accounts(27, 1);
    stocks({"1,'東西電機',10,300"});
    open();
    const pdftext::Document doc = print("asset-table");
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find("表(2005年4月)"), nullptr);
    const pdftext::Word* heading = doc.find("ziv株券情報");
    ASSERT_NE(heading, nullptr);
    const pdftext::Word* first = doc.find("家計簿資産口座");
    ASSERT_NE(first, nullptr);
    // The stock heading starts the second column at its top, not below the frame.
    EXPECT_GT(heading->xMin, first->xMin + 80 * pdftext::kPointsPerMm);
    EXPECT_NEAR(heading->yMin, first->yMin, 2);
}

}  // namespace
}  // namespace homeledger
