// The converters of one old ledger on real files: the item tree and its conversion table, the
// cash book's numbering and flags, salary groups, packaging kinds, the revolving rebuild, the
// ledger list, and records whose values their columns cannot hold.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "common/text/basApi.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/takeover/OldLedgerLayouts.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "homeledger/takeover/tests/OldLedger.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/UnloadReader.h"
#include "platform/testing/TestSupport.h"

namespace homeledger::takeovertest {
namespace {

using basDbCnvKakeibo::CnvKakeibo;

class Converters : public apptest::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        addLedger(1, "わが家", 0, {}, 2003);
        openLedger(1, 2003);
        m_old = platform::testing::makeTempFolder("old-ledger");
        cnv = std::make_unique<CnvKakeibo>([this](const QString& l) { lines << l; });
    }
    QVariantList rows(common::clsDBIO* db, const QString& sql)
    {
        QVariantList out;
        platform::jet::Error error;
        auto rs = db->FncGetDatabase()->openRecordset(sql, &error);
        EXPECT_TRUE(rs) << error.text.toStdString();
        for (; rs && !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i) cells << rs->value(i).toString();
            out << cells.join('|');
        }
        return out;
    }
    common::clsDBIO* set() { return kakei().DbKakeiset.get(); }
    common::clsDBIO* year() { return kakei().DbKakeiData.get(); }

    QString m_old;
    QStringList lines;
    std::unique_ptr<CnvKakeibo> cnv;
};

TEST_F(Converters, ItemTreeGetsNewCodesAndTheTableFindsThem)
{
    writeOld(m_old, "himoku.dat", 6,
             {himoku(1, 0, 5, 0, 0, "食費", 1), himoku(1, 1, 5, 1, 0, "外食", 1),
              himoku(1, 1, 5, 2, 0, "米", 2), himoku(1, 0, 9, 0, 0, "住居費", 2),
              // Income: 給与 comes second but takes code 1, its children follow it.
              himoku(0, 0, 3, 0, 0, "副収入", 1), himoku(0, 0, 4, 0, 0, "給与", 2),
              himoku(0, 1, 4, 1, 0, "基本給", 1), himoku(0, 1, 4, 2, 0, "手当", 2),
              // An account in-out item under the old code 7, and one elsewhere (left out).
              himoku(2, 1, 7, 3, 0, "Aカード", 1), himoku(2, 1, 8, 1, 0, "その他", 1)});
    ASSERT_TRUE(cnv->FncHimokuConvert(m_old));
    EXPECT_EQ(rows(set(),
                   "SELECT HmkNm, HmkSeqCd, HmkCd1, HmkCd2 FROM 費目 WHERE HmkType=1 "
                   "ORDER BY HmkSeqCd"),
              (QVariantList{"食費|1|1|0", "外食|2|1|2", "米|3|1|3", "住居費|4|4|0"}));
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(1, 5, 2, 0), 3);
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(1, 9, 0, 0), 4);
    EXPECT_EQ(rows(set(),
                   "SELECT HmkNm, HmkSeqCd, HmkCd1, HmkCd2 FROM 費目 WHERE HmkType=0 "
                   "ORDER BY HmkSeqCd"),
              (QVariantList{"給与|1|1|0", "副収入|3|3|0", "基本給|5|1|5", "手当|6|1|6"}));
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(0, 4, 0, 0), 1);
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(0, 4, 2, 0), 6);
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(2, 7, 3, 0), 11);
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(2, 3, 0, 0), 3);
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(2, 8, 1, 0), 0);
    EXPECT_EQ(cnv->FncCnvHmkSeqCd(5, 1, 0, 0), 0);
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 費目 WHERE HmkType=2").toInt(), 11);
    // Readings the old items lack come from the templates; the template copy is gone again.
    EXPECT_EQ(scalar(set(), "SELECT HmkYomi FROM 費目 WHERE HmkNm='食費'").toString(),
              QStringLiteral("しょくひ"));
    EXPECT_FALSE(QFile::exists(kakei().KakeiFolder + "himokdef.mdb"));
}

// The item file as an unload that the older version's own utility wrote (records out of key
// order, no key definitions): the items come over as from the file itself.
TEST_F(Converters, ItemTreeComesOverFromAnUnload)
{
    namespace orec = platform::oldrecords;
    writeOld(m_old, "himoku.dat", 6,
             {himoku(1, 0, 5, 0, 0, "食費", 1), himoku(1, 1, 5, 1, 0, "外食", 1),
              himoku(1, 0, 9, 0, 0, "住居費", 2), himoku(0, 0, 4, 0, 0, "給与", 1)});
    std::vector<std::vector<uint8_t>> records;
    {
        orec::OldRecordFile page;
        ASSERT_EQ(page.open(m_old + "himoku.dat", QByteArray()), orec::Ok);
        records = page.records();
    }
    std::reverse(records.begin(), records.end());
    const std::vector<uint8_t> bytes = orec::unloadBytes(records);
    QFile out(m_old + "himoku.dat");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    out.close();
    ASSERT_TRUE(cnv->FncHimokuConvert(m_old));
    EXPECT_EQ(rows(set(),
                   "SELECT HmkNm, HmkSeqCd, HmkCd1, HmkCd2 FROM 費目 WHERE HmkType=1 "
                   "ORDER BY HmkSeqCd"),
              (QVariantList{"食費|1|1|0", "外食|2|1|2", "住居費|3|3|0"}));
    EXPECT_EQ(scalar(set(), "SELECT HmkSeqCd FROM 費目 WHERE HmkNm='給与'").toInt(), 1);
}

TEST_F(Converters, ZeroDisplayNumbersTakeTheirPlace)
{
    writeOld(m_old, "himoku.dat", 6,
             {himoku(1, 0, 1, 0, 0, "甲", 0), himoku(1, 0, 2, 0, 0, "乙", 0),
              himoku(1, 0, 3, 0, 0, "丙", 5)});
    ASSERT_TRUE(cnv->FncHimokuConvert(m_old));
    EXPECT_EQ(rows(set(),
                   "SELECT HmkNm, HmkSeqCd, DispNo FROM 費目 WHERE HmkType=1 "
                   "ORDER BY HmkSeqCd"),
              (QVariantList{"甲|1|1", "乙|2|2", "丙|3|5"}));
}

TEST_F(Converters, NoItemFileLeavesTheFixedItems)
{
    ASSERT_TRUE(cnv->FncHimokuConvert(m_old));
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 費目").toInt(), 10);
    EXPECT_EQ(scalar(set(), "SELECT HmkNm FROM 費目 WHERE HmkSeqCd=7").toString(),
              QStringLiteral("クレジット支払"));
}

TEST_F(Converters, CashBookNumbersEntriesPerDayAndMapsFlags)
{
    // Read in the order written (a key on the entry number), so that a date comes back.
    platform::oldrecords::FileLayout byNumber = takeover::FncOldLayout(13);
    byNumber.keys[0].segments = {byNumber.keys[0].segments[1]};
    auto entry = [](int16_t seq, int d, uint8_t cash, uint8_t book, uint8_t automatic,
                    uint8_t salary) {
        Rec r = suitou(1, 1, 0, 0, 2003, 4, d, seq, 100 * seq);
        r.u8(41, cash).u8(42, book).u8(43, automatic).u8(44, salary);
        return r;
    };
    writeOldLayout(m_old, "suitou03.dat", byNumber,
                   {entry(1, 1, 1, 1, 1, 1), entry(2, 1, 0, 1, 0, 1), entry(3, 1, 0, 0, 0, 0),
                    entry(4, 2, 1, 0, 1, 0), entry(5, 1, 1, 1, 0, 0)});
    Rec sub(42);
    sub.i32(0, serial(2003, 4, 2)).i16(4, 4).i16(6, 3).i32(8, 2).day(12, 2003, 4, 9).u8(16, 1);
    writeOld(m_old, "suisub03.dat", 13, {sub}, true);
    ASSERT_TRUE(cnv->FncCnvSuitou(m_old));
    EXPECT_EQ(rows(year(),
                   "SELECT SuitouSeqNo, SuitouDate, DispNo, SyuruiFlg, OrgFlg, PackCd, "
                   "PackBunryo, PullDate, PullChkFlg FROM 出納帳 ORDER BY SuitouSeqNo"),
              (QVariantList{"1|20030401|1|2|1|0|0|0|0", "2|20030401|2|3|2|0|0|0|0",
                            "3|20030401|3|0|0|0|0|0|0", "4|20030402|1|1|1|3|2|20030409|1",
                            "5|20030401|1|2|0|0|0|0|0"}));
}

TEST_F(Converters, SalaryGroupsAreWrittenFromTheFirstOne)
{
    cnv->KyuyoCodes = {0, 1};
    auto pay = [](int16_t type, int16_t code, int16_t group, int16_t line, int32_t date,
                  int32_t price) {
        Rec r(26);
        r.i16(0, type).i16(2, code).i16(4, group).i16(6, line).i32(8, date).i32(12, price);
        return r;
    };
    const int32_t may = serial(2003, 5, 25);
    writeOld(m_old, "kyuyo03.dat", 12,
             {// The first group is (0, 0, 0): written, not taken for the start value.
              pay(0, 0, 0, 1, may, 1000), pay(0, 0, 0, 2, may, 2000),
              // A group without amounts: its kind number is the low word of the date + 1.
              pay(0, 1, 1, 0, 2, 0), pay(0, 1, 2, 0, may, 0),
              // A code the salary masters did not hold.
              pay(0, 9, 0, 1, may, 5)});
    ASSERT_TRUE(cnv->FncCnvKyuyoData(m_old));
    EXPECT_EQ(rows(year(),
                   "SELECT KyuyoType, KyuyoCd, KyuyoCdSub, KyuyoDate FROM 給与支給日 "
                   "ORDER BY KyuyoCd, KyuyoDate"),
              (QVariantList{"0|0|1|20030525", "0|1|3|19000101", "0|1|1|20030525"}));
    EXPECT_EQ(scalar(year(), "SELECT COUNT(*) FROM 給与支給金額").toInt(), 2);
    EXPECT_EQ(lines.filter("給与明細種類の番号が範囲外").size(), 1);
}

TEST_F(Converters, PackagingWithoutEnvironmentalItemsSucceeds)
{
    Rec p(102);
    p.i16(0, 31).text(2, 20, "ペットボトル").i16(22, 0).text(24, 10, "本").text(34, 20, "資源");
    p.f32(54, 0.5f);
    writeOld(m_old, "pack.dat", 10, {p});
    ASSERT_TRUE(cnv->FncCnvPack(m_old));
    EXPECT_EQ(rows(set(), "SELECT PackCd, PackNm, PackTaniNm, RecycleNm FROM 容器包装"),
              (QVariantList{"31|ペットボトル|本|資源"}));
    EXPECT_EQ(scalar(set(), "SELECT COUNT(*) FROM 環境費目").toInt(), 0);
}

TEST_F(Converters, ValueTooLargeForItsColumnSkipsTheRecord)
{
    writeOld(m_old, "kouza.dat", 2, {kouza(300, 1, "大きすぎ", 0), kouza(1, 2, "定期", 900)});
    ASSERT_TRUE(cnv->FncCnvKouza(m_old));
    EXPECT_EQ(rows(set(), "SELECT BankCd, BankType, BankNm, StartBalance FROM 口座"),
              (QVariantList{"2|1|定期|900"}));
    EXPECT_EQ(lines.filter("列に収まらない値").size(), 1);
}

TEST_F(Converters, EveryCardGetsItsCarriedOverBalance)
{
    cnv->CnvCreditList = {{1, 2, 15}, {2, 2, 15}, {3, 2, 15}};
    cnv->CnvStartDate = 20030101;
    exec(year(), "INSERT INTO クレジットリボ VALUES (1, 20030210, 0, 0, 5000, 20000)");
    exec(year(), "INSERT INTO クレジットリボ VALUES (2, 20030210, 0, 0, 3000, 0)");
    // A card whose statements start later gets none.
    exec(year(), "INSERT INTO クレジットリボ VALUES (3, 20030510, 0, 0, 700, 0)");
    ASSERT_TRUE(cnv->FncSuiRevRebuild(0, m_old));
    EXPECT_EQ(rows(year(),
                   "SELECT HmkSeqCd, SuitouDate, CreditCd, SuitouSeqNo, Price FROM "
                   "出納帳リボ ORDER BY CreditCd"),
              (QVariantList{"-1|20030115|1|-1|25000", "-1|20030115|2|-1|3000"}));
}

TEST_F(Converters, LedgerListHashesPasswordsAndNumbersFromTheNext)
{
    const QString data = platform::testing::makeTempFolder("old-data");
    writeOld(data, "kankyou.dat", 1,
             {kankyou(1, "一郎", {}, "ab12", 1), kankyou(2, "花子", {}, QString(), 1)});
    ASSERT_TRUE(cnv->FncCnvKankyou(data, 4, 0));
    EXPECT_EQ(cnv->CnvKakeiCount, 2);
    EXPECT_EQ(cnv->CnvOldFolder.value(2), data + "kakeibo2/");
    EXPECT_EQ(cnv->CnvNewFolder.value(1), m_root + "kakeibo/kakeibo2/");
    EXPECT_EQ(
        rows(kakei().DbKakeibo.get(),
             "SELECT ActiveFlg, KakeiCd, KakeiNm, PasswordFlg FROM 家計簿設定 ORDER BY KakeiCd"),
        (QVariantList{"0|1|わが家|0", "0|2|一郎|1", "0|3|花子|0"}));
    const QString stored =
        scalar(kakei().DbKakeibo.get(), "SELECT KakeiPass FROM 家計簿設定 WHERE KakeiCd=2")
            .toString();
    EXPECT_TRUE(PasswordHash::FncIsHashed(stored));
    EXPECT_TRUE(PasswordHash::FncVerifyPassword("ab12", stored));
}

TEST_F(Converters, StartTextSettlesAYearWithoutStartFiles)
{
    QFile tmp(m_old + "2003.tmp");
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.write("x,1999,4,1\r\n");
    tmp.close();
    ASSERT_TRUE(cnv->FncCnvStart(m_old));
    EXPECT_EQ(rows(year(),
                   "SELECT DataYear, StartDate, KikanStartMonth, KikanStartDate1, "
                   "KikanStartDate2 FROM 開始情報"),
              (QVariantList{"2003|19990401|4|19990401|19990501"}));
    EXPECT_EQ(cnv->CnvStartDate, 19990401);
}

TEST_F(Converters, CardsTakeTheirRevolvingTermsWhereTheyHaveThem)
{
    auto card = [](int16_t code, const QString& name, int16_t cancel) {
        Rec r(60);
        r.i16(0, code).text(2, 20, name).i16(22, 1).i16(24, 27).i16(26, 2).i16(28, 15);
        r.i16(30, 1).i16(32, cancel);
        return r;
    };
    Rec terms(84);
    terms.i16(0, 2).i32(2, 300000).i16(6, 1500).i16(8, 1).i16(10, 0).i32(12, 1).i32(32, 100000);
    terms.i16(52, 3).i16(54, 2);
    writeOld(m_old, "credit.dat", 3, {card(1, "Aカード", 0), card(2, "Bカード", 1)});
    writeOld(m_old, "credit2.dat", 3, {terms}, true);
    ASSERT_TRUE(cnv->FncCnvCredit(m_old));
    EXPECT_EQ(rows(set(),
                   "SELECT CreditCd, CreditNm, SimeDay, HikiMonthType, HikiDay, "
                   "RevoLimitPrice, RevoChargRate, RevoPayFrom1, RevoPayTo1, RevoPayRate, "
                   "RevoChargType2, Bonus1, Bonus2, CancelFlg FROM クレジットカード "
                   "ORDER BY CreditCd"),
              (QVariantList{"1|Aカード|15|2|27|0|0|0|0|0|0|8|1|0",
                            "2|Bカード|15|2|27|300000|1500|1|100000|3|2|8|1|1"}));
    ASSERT_EQ(cnv->CnvCreditList.size(), 2u);
    EXPECT_EQ(cnv->CnvCreditList[1].CreditCd, 2);
    EXPECT_EQ(cnv->CnvCreditList[1].SimeDay, 15);
}

TEST_F(Converters, SalaryMastersBringTheirKindsAndItems)
{
    writeOld(m_old, "himoku.dat", 6, {himoku(1, 0, 5, 0, 0, "税金", 1)});
    ASSERT_TRUE(cnv->FncHimokuConvert(m_old));
    auto rec = [](int16_t kind, int16_t code) {
        Rec r(26);
        r.i16(0, kind).i16(2, code);
        return r;
    };
    Rec name = rec(0, 1);
    name.i16(4, 2).text(6, 20, "給料");
    Rec kind1 = rec(2, 1);
    kind1.i16(4, 0).text(6, 20, "通常");
    Rec kind3 = rec(2, 1);
    kind3.i16(4, 2).text(6, 20, "特別");
    Rec item = rec(1, 1);
    item.u8(4, 1).i16(9, 5).i16(11, 0).i16(13, 4).i16(15, 2);
    writeOld(m_old, "kyuyo.dat", 8, {name, kind1, kind3, item});
    lines.clear();
    ASSERT_TRUE(cnv->FncCnvKyuyo(m_old));
    EXPECT_EQ(cnv->KyuyoCodes, (std::vector<int16_t>{1}));
    EXPECT_EQ(rows(set(), "SELECT KyuyoCd, KyuyoNm, BankCd FROM 給与明細"),
              (QVariantList{"1|給料|2"}));
    EXPECT_EQ(rows(set(), "SELECT KyuyoCdSub, KyuyoNmSub FROM 給与明細種類 ORDER BY KyuyoCdSub"),
              (QVariantList{"1|通常", "3|特別"}));
    EXPECT_EQ(rows(set(),
                   "SELECT KyuyoCd, KyuyoCdSub, KyuyoHmkSeqNo, HmkType, HmkSeqCd FROM "
                   "給与明細費目"),
              (QVariantList{"1|3|4|1|1"}));
    EXPECT_EQ(lines, (QStringList{"\t\t\t給与明細名", "\t\t\t\t★給料", "\t\t\t\tInsert OK",
                                  "\t\t\t\t明細種類", "\t\t\t\t明細種類Sub", "\t\t\t\tInsert OK",
                                  "\t\t\t\t明細種類Sub", "\t\t\t\tInsert OK", "\t\t\t\t明細費目",
                                  "\t\t\t\t\t1 1 0", "\t\t\t\t\tInsert OK"}));
}

TEST_F(Converters, BudgetComesFromTheLedgersOneFileAndLeavesUnknownItemsOut)
{
    writeOld(m_old, "himoku.dat", 6, {himoku(1, 0, 5, 0, 0, "食費", 1)});
    ASSERT_TRUE(cnv->FncHimokuConvert(m_old));
    auto budget = [](uint8_t month, int16_t cd1, int32_t price) {
        Rec r(12);
        r.u8(0, month).u8(1, 1).i16(6, cd1).i32(8, price);
        return r;
    };
    writeOld(m_old, "yosan.dat", 17, {budget(4, 5, 30000), budget(4, 8, 999), budget(5, 5, 31000)});
    ASSERT_TRUE(cnv->FncCnvYosan(m_old, 4));
    EXPECT_EQ(rows(year(),
                   "SELECT YosanMonth, HmkType, HmkSeqCd, YosanPrice FROM 予算 "
                   "ORDER BY YosanMonth"),
              (QVariantList{"4|1|1|30000", "5|1|1|31000"}));
}

TEST(TakeoverIni, RestoreCarriesSuitouKeysAndKeepsWhatIsEmpty)
{
    const QString from = platform::testing::makeTempFolder("ini-old");
    const QString to = platform::testing::makeTempFolder("ini-new");
    common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "税率", "8", from + "suitou.ini");
    common::basApi::SubWriteIni("口座・通帳", "項目13", "メモ", from + "suitou.ini");
    common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "電卓", "", from + "suitou.ini");
    common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "電卓", "1", to + "suitou.ini");
    common::basApi::SubWriteIni("その他", "鍵", "x", from + "suitou.ini");
    basDbCnvKakeibo::SubIniConvert(from, to, 2);
    const QString ini = to + "suitou.ini";
    EXPECT_EQ(common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "税率", "", 16, ini), QStringLiteral("8"));
    EXPECT_EQ(common::basApi::FncGetIniStr("口座・通帳", "項目13", "", 16, ini),
              QStringLiteral("メモ"));
    EXPECT_EQ(common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "電卓", "", 16, ini), QStringLiteral("1"));
    EXPECT_EQ(common::basApi::FncGetIniStr("その他", "鍵", "", 16, ini), QString());
}

}  // namespace
}  // namespace homeledger::takeovertest
