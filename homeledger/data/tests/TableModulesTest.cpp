// The table-module pattern: statement texts, read modes, defaults, conditions and new codes.
#include <functional>

#include "LedgerFixture.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIODust1.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOEco.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIORevo.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuiRev.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOSyukei.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

class TableModules : public LedgerTest
{
};

TEST_F(TableModules, NewHmkSeqCdKeepsTheReservedCodesFree)
{
    exec(DbKakeiset.get(), "DELETE FROM 費目");
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), 3);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(1), 1);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(2), 11);

    auto add = [&](int type, int code) {
        HimokuRec = HimokuRecord{};
        HimokuRec.HmkType = uint8_t(type);
        HimokuRec.HmkSeqCd = code;
        HimokuRec.HmkCd1 = code;
        HimokuRec.HmkNm = QString("item %1").arg(code);
        ASSERT_TRUE(basIOHimoku::FncHimokuInsert()) << DbKakeiset->DBErrMsg().toStdString();
    };
    add(0, 1);
    add(0, 2);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), 3);
    add(0, 7);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), 8);
    for (int code = 1; code <= 10; ++code) add(2, code);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(2), 11);
    add(2, 12);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(2), 13);
}

TEST_F(TableModules, FailedNewCodeQueryIsAFailureNotACode)
{
    EXPECT_EQ(basFileIO::FncNewCode("NoSuchColumn", "費目", ""), basFileIO::kNewCodeFailed);
    EXPECT_EQ(basFileIO::FncNewCode("HmkSeqCd", "NoSuchTable", ""), basFileIO::kNewCodeFailed);
    EXPECT_FALSE(DbKakeiset->DBErrMsg().isEmpty());
    basFileIO::SubCloseKakeiset();
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(1), basFileIO::kNewCodeFailed);
    EXPECT_EQ(basIOHimoku::FncNewHmkSeqCd(0), basFileIO::kNewCodeFailed);
}

TEST_F(TableModules, NewCodeIsLargestPlusOneOrOne)
{
    exec(DbKakeiset.get(), "DELETE FROM 単位");
    EXPECT_EQ(basFileIO::FncNewCode("TaniCd", "単位", ""), 1);
    exec(DbKakeiset.get(), "INSERT INTO 単位 VALUES(7,'kg',1)");
    exec(DbKakeiset.get(), "INSERT INTO 単位 VALUES(3,'g',2)");
    EXPECT_EQ(basFileIO::FncNewCode("TaniCd", "単位", ""), 8);
    EXPECT_EQ(basFileIO::FncNewCode("TaniCd", "単位", "WHERE DispNo = 9"), 1);
    EXPECT_EQ(basFileIO::FncNewCode("DispNo", "単位", " WHERE TaniCd=3"), 3);
}

TEST_F(TableModules, MinKakeiCdOfEmptyAndFilledList)
{
    EXPECT_EQ(basFileIO::FncMinKakeiCd(), 0);
    for (int cd : {4, 2, 9}) {
        KankyouRec = KankyouRecord{0, int16_t(cd), QString("家計簿%1").arg(cd), 0, ""};
        ASSERT_TRUE(basIOKankyou::FncKankyouInsert());
    }
    EXPECT_EQ(basFileIO::FncMinKakeiCd(), 2);
    EXPECT_EQ(basFileIO::FncNewCodeKakeibo("KakeiCd", basIOKankyou::kTable, ""), 10);
}

TEST_F(TableModules, UnknownSelectorFailsInsteadOfEmptyingTheTable)
{
    const int before = DbKakeiset->GetRcCount("単位", "");
    ASSERT_GT(before, 0);
    JokenStr = basIOTani::FncTaniWhere(9);
    EXPECT_FALSE(JokenStr.isEmpty());
    EXPECT_TRUE(ledgersql::isUnknownSelector(JokenStr));
    EXPECT_FALSE(DbKakeiset->DbDelete("単位", JokenStr));
    EXPECT_EQ(DbKakeiset->GetRcCount("単位", ""), before);
    EXPECT_EQ(DbKakeiset->RcOpen("SELECT *", "FROM 単位", "WHERE " + JokenStr), -1);

    // Every builder refuses the selectors it does not list.
    const QStringList unknown{basIOKankyou::FncKankyouWhere(2), basIOHimoku::FncHimokuWhere(4),
                              basIOHimoku::FncHimokuWhere(16),  basIOKouza::FncKouzaWhere(4),
                              basIOCredit::FncCreditWhere(5),   basIOBikou::FncBikouWhere(4),
                              basIOPack::FncPackWhere(2),       basIOEco::FncEcoWhere(2),
                              basIOSuitou::FncSuitouWhere(11),  basIOStart::FncStartWhere(1),
                              basIOYosan::FncYosanWhere(4),     basIOZan::FncZanWhere(2),
                              basIOSyukei::FncSyukeiWhere(4),   basIODust1::FncDust1Where(2),
                              basIOBunkatu::FncBunkatuWhere(0), basIOSuiRev::FncSuiRevWhere(2),
                              basIORevo::FncRevoWhere(5)};
    for (const QString& c : unknown)
        EXPECT_TRUE(ledgersql::isUnknownSelector(c)) << c.toStdString();
}

TEST_F(TableModules, KankyouUpdateWritesNameThenPasswordSettings)
{
    KankyouRec = KankyouRecord{1, 1, "我が家", 1, "pw"};
    ASSERT_TRUE(basIOKankyou::FncKankyouInsert());
    KankyouRec.KakeiNm = "山田家の'家計簿'";
    KankyouRec.PasswordFlg = 0;
    KankyouRec.KakeiPass = "";
    JokenOpe = "=";
    ASSERT_TRUE(basIOKankyou::FncKankyouUpdate(basIOKankyou::FncKankyouWhere(1), 1));
    EXPECT_EQ(basIOKankyou::FncKankyouWhere(1), "KakeiCd=1");
    EXPECT_FALSE(basIOKankyou::FncKankyouUpdate("KakeiCd=1", 3));

    KankyouRec = KankyouRecord{};
    const int16_t h = DbKakeibo->RcOpen("SELECT *", "FROM 家計簿設定", "WHERE KakeiCd=1");
    ASSERT_GT(h, 0);
    basIOKankyou::SubKankyouFirst(h);
    DbKakeibo->RcClose(h);
    EXPECT_EQ(KankyouRec.ActiveFlg, 1);
    EXPECT_EQ(KankyouRec.KakeiNm, "山田家の'家計簿'");
    EXPECT_EQ(KankyouRec.PasswordFlg, 0);
    EXPECT_EQ(KankyouRec.KakeiPass, "");
}

TEST_F(TableModules, HimokuReadModesFillOnlyTheirFields)
{
    exec(DbKakeiset.get(), "INSERT INTO 費目 VALUES(1,500,1,500,1,'お米',NULL,NULL,3,10,0,4,NULL)");
    HimokuRec = HimokuRecord{};
    HimokuRec.HmkYomi = "まえ";
    HimokuRec.HmkCd1 = 77;
    int16_t h = DbKakeiset->RcOpen(
        "SELECT DISTINCT HmkNm ,HmkType,HmkLevel,HmkSeqCd,HmkTaniNm,PackCd,PullDays", "FROM 費目",
        "WHERE HmkSeqCd=500");
    ASSERT_GT(h, 0);
    basIOHimoku::SubHimokuFirst(h, 3);
    DbKakeiset->RcClose(h);
    EXPECT_EQ(HimokuRec.HmkNm, "お米");
    EXPECT_EQ(HimokuRec.HmkType, 1);
    EXPECT_EQ(HimokuRec.HmkLevel, 1);
    EXPECT_EQ(HimokuRec.HmkSeqCd, 500);
    EXPECT_EQ(HimokuRec.HmkTaniNm, "");
    EXPECT_EQ(HimokuRec.PackCd, 3);
    EXPECT_EQ(HimokuRec.PullDays, 10);
    EXPECT_EQ(HimokuRec.HmkYomi, "まえ");
    EXPECT_EQ(HimokuRec.HmkCd1, 77);

    HimokuRec.HideFlg = 9;
    h = DbKakeiset->RcOpen("SELECT *", "FROM 費目", "WHERE HmkSeqCd=500");
    ASSERT_GT(h, 0);
    basIOHimoku::SubHimokuFirst(h, 0);
    DbKakeiset->RcClose(h);
    EXPECT_EQ(HimokuRec.HideFlg, 0);
    EXPECT_EQ(HimokuRec.HmkYomi, "");
    EXPECT_EQ(HimokuRec.HmkCd1, 1);
    EXPECT_EQ(HimokuRec.HmkCd2, 500);
    EXPECT_EQ(HimokuRec.DispNo, 4);
}

struct WhereCase
{
    const char* name;
    std::function<QString()> build;
    QString expected;
};

class ConditionTexts : public LedgerTest, public ::testing::WithParamInterface<int>
{
};

std::vector<WhereCase> whereCases()
{
    return {
        {"himoku5",
         [] {
             JokenOpe = "=";
             HimokuRec.HmkNm = "お'茶";
             return basIOHimoku::FncHimokuWhere(5);
         },
         "HmkNm ='お''茶'"},
        {"himoku3",
         [] {
             JokenOpe = "=";
             HimokuRec = HimokuRecord{};
             HimokuRec.HmkType = 1;
             HimokuRec.HmkLevel = 2;
             HimokuRec.HmkCd1 = 4;
             HimokuRec.HmkCd2 = 40;
             return basIOHimoku::FncHimokuWhere(3);
         },
         "HmkType=1 AND HmkLevel=2 AND HmkCd1=4 AND HmkCd2=40"},
        {"himoku15",
         [] {
             JokenOpe = "=";
             HimokuRec = HimokuRecord{};
             HimokuRec.HmkType = 1;
             HimokuRec.HmkCd1 = 4;
             HimokuRec.HmkCd2 = 40;
             return basIOHimoku::FncHimokuWhere(15);
         },
         "HmkType=1 AND HmkCd1=4 AND HmkCd2=40"},
        {"kouza3",
         [] {
             JokenOpe = "=";
             KouzaRec = KouzaRecord{};
             return basIOKouza::FncKouzaWhere(3);
         },
         "BankType=0 AND CancelFlg=0"},
        {"kouza2",
         [] {
             JokenOpe = "=";
             KouzaRec.BankNm = "O'Hara銀行";
             return basIOKouza::FncKouzaWhere(2);
         },
         "BankNm='O''Hara銀行'"},
        {"credit1",
         [] {
             JokenOpe = "<>";
             CreditRec.CreditNm = "A'B";
             return basIOCredit::FncCreditWhere(1);
         },
         "CreditNm<>'A''B'"},
        {"tani2",
         [] {
             JokenOpe = ">=";
             return basIOTani::FncTaniWhere(2);
         },
         "ORDER BY DispNo"},
        {"bikou2",
         [] {
             JokenOpe = "<";
             return basIOBikou::FncBikouWhere(2);
         },
         "ORDER BY DispNo"},
        {"tani3",
         [] {
             JokenOpe = "=";
             JokenOpe2 = "<>";
             TaniRec = TaniRecord{5, "kg", 1};
             return basIOTani::FncTaniWhere(3);
         },
         "TaniNm='kg' AND TaniCd<>5"},
        {"pack4",
         [] {
             JokenOpe = "=";
             PackRec.PackCd = 6;
             return basIOPack::FncPackWhere(4);
         },
         "PackCd=6"},
        {"pack0",
         [] {
             JokenOpe = "=";
             PackRec.PackCd = 6;
             return basIOPack::FncPackWhere(0);
         },
         "PackCd=6"},
        {"yosan1",
         [] {
             JokenOpe = "<>";
             YosanRec.HmkType = 3;
             return basIOYosan::FncYosanWhere(1);
         },
         "HmkType = 0  OR  HmkType = 1"},
        {"dust2_4",
         [] {
             Dust2Rec = Dust2Record{20050401, 3, 0, 0};
             JokenToDate = 20050430;
             return basIODust2::FncDust2Where(4);
         },
         "PackCd=3 AND DustDate>=20050401 AND DustDate<=20050430"},
        {"bunkatu7range",
         [] {
             JokenOpe = "<==>";
             BunkatuRec.HikiDate = 20050510;
             JokenToDate = 20050610;
             return basIOBunkatu::FncBunkatuWhere(7);
         },
         "HikiDate>=20050510 AND HikiDate<=20050610"},
        {"bunkatu7from",
         [] {
             JokenOpe = ">=";
             BunkatuRec.HikiDate = 20050510;
             return basIOBunkatu::FncBunkatuWhere(7);
         },
         "HikiDate>=20050510"},
        {"bunkatu8",
         [] {
             JokenOpe = "=";
             BunkatuRec.HikiDate = 20050510;
             BunkatuRec.CreditCd = 2;
             return basIOBunkatu::FncBunkatuWhere(8);
         },
         "HikiDate=20050510 AND CreditCd=2"},
        {"suirev1",
         [] {
             JokenOpe = "=";
             SuiRevRec.CreditCd = 3;
             return basIOSuiRev::FncSuiRevWhere(1);
         },
         "CreditCd=3 ORDER BY SuitouDate"},
        {"revo3",
         [] {
             JokenOpe = "=";
             RevoRec = RevoRecord{1, 20050510, 1, 0, 0, 0};
             return basIORevo::FncRevoWhere(3);
         },
         "CreditCd=1 AND HikiDate=20050510 AND DataFlg=1"},
        {"syukei2",
         [] {
             JokenOpe = "=";
             SyukeiRec = SyukeiRecord{14, 1, 5, "", 0, 0, ""};
             return basIOSyukei::FncSyukeiWhere(2);
         },
         "SyukeiMonth=14 AND HmkType=1 AND HmkSeqCd=5"},
    };
}

TEST_P(ConditionTexts, BuildsTheText)
{
    const WhereCase c = whereCases()[size_t(GetParam())];
    EXPECT_EQ(c.build(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(AllModules, ConditionTexts, ::testing::Range(0, int(whereCases().size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(whereCases()[size_t(param.param)].name);
                         });

TEST_F(TableModules, CreditBonusMonthsDefaultAndWriteBack)
{
    exec(DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,NULL,1,15,2,10,0,300000,1500,0,0,0,"
         "100000,300000,0,0,0,5000,10000,0,0,0,0,0,0,0,1)");
    int16_t h = DbKakeiset->RcOpen("SELECT *", "FROM クレジットカード", "WHERE CreditCd=1");
    ASSERT_GT(h, 0);
    basIOCredit::SubCreditFirst(h);
    DbKakeiset->RcClose(h);
    EXPECT_EQ(CreditRec.CreditNm, "");
    EXPECT_EQ(CreditRec.Bonus1, 8);
    EXPECT_EQ(CreditRec.Bonus2, 1);
    EXPECT_EQ(CreditRec.RevoPayFrom[1], 300000);
    EXPECT_EQ(CreditRec.RevoPayTo[1], 10000);
    ASSERT_TRUE(basIOCredit::FncCreditUpdate("CreditCd=1", 0));
    EXPECT_EQ(scalar(DbKakeiset.get(), "SELECT Bonus1 FROM クレジットカード").toInt(), 8);
    EXPECT_EQ(scalar(DbKakeiset.get(), "SELECT Bonus2 FROM クレジットカード").toInt(), 1);
    EXPECT_FALSE(basIOCredit::FncCreditUpdate("CreditCd=1", 2));

    exec(DbKakeiset.get(), "UPDATE クレジットカード SET Bonus1=6");
    h = DbKakeiset->RcOpen("SELECT *", "FROM クレジットカード", "");
    ASSERT_GT(h, 0);
    basIOCredit::SubCreditFirst(h);
    DbKakeiset->RcClose(h);
    EXPECT_EQ(CreditRec.Bonus1, 6);

    basIOCredit::SubCreditClear();
    EXPECT_EQ(CreditRec.Bonus1, 8);
    EXPECT_EQ(CreditRec.Bonus2, 1);
    EXPECT_EQ(CreditRec.CreditCd, 0);
}

TEST_F(TableModules, KouzaEmptyMemoAndNamesReadAsEmptyText)
{
    exec(DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'','','','',5000,NULL,0,1)");
    const int16_t h = DbKakeiset->RcOpen("SELECT *", "FROM 口座", "");
    ASSERT_GT(h, 0);
    basIOKouza::SubKouzaFirst(h);
    EXPECT_FALSE(basIOKouza::FncKouzaNext(h));
    DbKakeiset->RcClose(h);
    EXPECT_EQ(KouzaRec.KMemo, "");
    EXPECT_EQ(KouzaRec.BankNm, "");
    EXPECT_EQ(KouzaRec.StartBalance, 5000);
}

TEST_F(TableModules, NextAtTheLastRowKeepsTheBuffer)
{
    exec(DbKakeiset.get(), "DELETE FROM 単位");
    exec(DbKakeiset.get(), "INSERT INTO 単位 VALUES(1,'個',1)");
    exec(DbKakeiset.get(), "INSERT INTO 単位 VALUES(2,'本',2)");
    const int16_t h = DbKakeiset->RcOpen("SELECT *", "FROM 単位", "ORDER BY DispNo");
    ASSERT_GT(h, 0);
    basIOTani::SubTaniFirst(h);
    EXPECT_TRUE(basIOTani::FncTaniNext(h));
    EXPECT_FALSE(basIOTani::FncTaniNext(h));
    DbKakeiset->RcClose(h);
    EXPECT_EQ(TaniRec.TaniNm, "本");
}

TEST_F(TableModules, InsertFailureLeavesTheReasonOnTheConnection)
{
    exec(DbKakeiset.get(), "DROP TABLE 備考");
    BikouRec = BikouRecord{1, 0, "メモ", 1};
    EXPECT_FALSE(basIOBikou::FncBikouInsert());
    EXPECT_FALSE(DbKakeiset->DBErrMsg().isEmpty());
}

TEST_F(TableModules, Dust1InsertFillsUnusedEntriesAndUpdateLeavesThem)
{
    Dust1Rec = Dust1Record{};
    Dust1Rec.DustDate = 20050401;
    Dust1Rec.SonotaDustNum = 3;
    for (int i = 0; i < 10; ++i) {
        Dust1Rec.SonotaDustNm[i] = QString("ごみ%1").arg(i + 1);
        Dust1Rec.SonotaDustBunryo[i] = QString("%1.5").arg(i + 1);
    }
    ASSERT_TRUE(basIODust1::FncDust1Insert()) << DbKakeiData->DBErrMsg().toStdString();
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT SonotaDustNm3 FROM 生粗大ごみ").toString(),
              "ごみ3");
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT SonotaDustNm4 FROM 生粗大ごみ").toString(), "");
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT SonotaDustBunryo10 FROM 生粗大ごみ").toString(),
              "");

    exec(DbKakeiData.get(), "UPDATE 生粗大ごみ SET SonotaDustNm5='残す'");
    Dust1Rec.SonotaDustNum = 2;
    Dust1Rec.SonotaDustNm[0] = "新";
    ASSERT_TRUE(basIODust1::FncDust1Update("DustDate=20050401"));
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT SonotaDustNm1 FROM 生粗大ごみ").toString(), "新");
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT SonotaDustNm3 FROM 生粗大ごみ").toString(),
              "ごみ3");
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT SonotaDustNm5 FROM 生粗大ごみ").toString(), "残す");

    Dust1Rec.SonotaDustNum = 11;
    EXPECT_FALSE(basIODust1::FncDust1Insert());

    exec(DbKakeiData.get(),
         "INSERT INTO 生粗大ごみ (DustDate, SmlDustNum, MdlDustNum, BigDustNum, "
         "SonotaDustNum) VALUES(20050402,1,0,0,0)");
    const int16_t h = DbKakeiData->RcOpen("SELECT *", "FROM 生粗大ごみ", "WHERE DustDate=20050402");
    ASSERT_GT(h, 0);
    basIODust1::SubDust1First(h);
    DbKakeiData->RcClose(h);
    EXPECT_EQ(Dust1Rec.SonotaDustNm[0], "");
    EXPECT_EQ(Dust1Rec.SonotaDustBunryo[9], "");
}

TEST_F(TableModules, SyukeiStoresApostrophesDoubledAndReadsBackWhole)
{
    SyukeiRec = SyukeiRecord{14, 1, 3, "子供's費用", 1200, 1000, ""};
    ASSERT_TRUE(basIOSyukei::FncSyukeiInsert());
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT HmkNm FROM 集計").toString(), "子供's費用");
}

TEST_F(TableModules, SinglesAreWrittenInTheirShortestForm)
{
    PackRec = PackRecord{11, "瓶", "本", "びん", 60.2f, 0, 11};
    ASSERT_TRUE(basIOPack::FncPackInsert());
    const int16_t h = DbKakeiset->RcOpen("SELECT *", "FROM 容器包装", "WHERE PackCd=11");
    ASSERT_GT(h, 0);
    basIOPack::SubPackClear();
    basIOPack::SubPackFirst(h);
    DbKakeiset->RcClose(h);
    EXPECT_FLOAT_EQ(PackRec.Co2Keisu, 60.2f);
    EXPECT_EQ(ledgersql::single(60.2f), "60.2");
}

TEST_F(TableModules, StartInformationRoundTrip)
{
    StartRec = StartRecord{};
    StartRec.DataYear = 2005;
    StartRec.StartDate = 20050401;
    StartRec.KikanStartMonth = 4;
    for (int i = 0; i < 12; ++i) StartRec.KikanStartDate[i] = 20050401 + i * 100;
    ASSERT_TRUE(basIOStart::FncStartInsert());
    basIOStart::SubStartClear();
    const int16_t h = DbKakeiData->RcOpen("SELECT *", "FROM 開始情報", "");
    ASSERT_GT(h, 0);
    basIOStart::SubStartFirst(h);
    DbKakeiData->RcClose(h);
    EXPECT_EQ(StartRec.KikanStartDate[11], 20051501);
    StartRec.KikanStartMonth = 5;
    JokenOpe = "=";
    ASSERT_TRUE(basIOStart::FncStartUpdate(basIOStart::FncStartWhere(0)));
    EXPECT_EQ(scalar(DbKakeiData.get(), "SELECT KikanStartMonth FROM 開始情報").toInt(), 5);
}

}  // namespace
}  // namespace homeledger
