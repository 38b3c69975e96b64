// The take-over as the suite utility asks for it: the program started by a private bus, the
// command sent through the proxy, ConvertEnd raised before the reply; then the ledgers open
// with their rows and balances.
#include <gtest/gtest.h>

#include <QFile>

#include "common/text/basApi.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/takeover/tests/OldLedger.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"
#include "platform/testing/BusClient.h"
#include "platform/testing/TestSupport.h"

namespace homeledger::takeovertest {
namespace {

using platform::automation::CallResult;
using platform::automation::ClassProxy;

class TakeoverBus : public apptest::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        QString error;
        proxy = platform::testing::openRecordingProxy("homeledger", "clsKakeibo", events, &error);
        ASSERT_TRUE(proxy) << error.toStdString();
    }
    void TearDown() override
    {
        proxy.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<ClassProxy> proxy;
    platform::testing::BusEvents events;
};

TEST_F(TakeoverBus, OlderInstallationComesOverWhole)
{
    const QString old = platform::testing::makeTempFolder("old-install");
    writeOld(old, "kankyou.dat", 1, {kankyou(1, "山田家"), kankyou(2, "実家")});
    writeSmallLedger(old + "kakeibo1/", {2003, 2004});
    writeSmallLedger(old + "kakeibo2/", {2003, 2004});
    const CallResult r =
        proxy->call("ConvertStart", {QString(old + ",4,1")}, ClassProxy::Wait::ForUser);
    ASSERT_TRUE(r.ok) << r.errorMessage.toStdString();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, QStringLiteral("ConvertEnd"));
    EXPECT_EQ(events[0].second.value(0), QVariant(true));
    EXPECT_TRUE(r.flag());

    // The first ledger, as the ledger shell opens it: its list row, its year and its rows.
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    EXPECT_EQ(scalar(kakei().DbKakeibo.get(), "SELECT KakeiNm FROM 家計簿設定 WHERE KakeiCd=1")
                  .toString(),
              QStringLiteral("山田家"));
    const QString folder = m_root + "kakeibo/kakeibo1/";
    EXPECT_EQ(common::basApi::FncGetIniStr("年度", "年度", "", 16, folder + "nendo.ini"),
              QStringLiteral("2004"));
    kakei().KakeiFolder = folder;
    kakei().CurDataYear = 2004;
    ASSERT_TRUE(basFileIO::FncOpenKakeiset());
    ASSERT_TRUE(basFileIO::FncOpenKakeiData());
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳").toInt(), 3);
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT SUM(Price) FROM 出納帳 WHERE HmkType=1").toInt(),
        81200);
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT StartBalance FROM 残高 WHERE KouzaCd=1").toInt(),
        50000);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT StartDate FROM 開始情報").toInt(),
              20040101);
    // The salary item took its fixed code, and the cash book names it.
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT HmkSeqCd FROM 出納帳 WHERE HmkType=0").toInt(),
        1);
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(),
                     "SELECT HmkNm FROM 費目 WHERE HmkType=0 AND "
                     "HmkSeqCd=1")
                  .toString(),
              QStringLiteral("給与"));
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT BankNm FROM 口座").toString(),
              QStringLiteral("普通預金"));
    EXPECT_TRUE(QFile::exists(m_root + "kakeibo/kakeibo2/kakei03.mdb"));
}

}  // namespace
}  // namespace homeledger::takeovertest
