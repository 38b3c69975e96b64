// Reading a card against the ledger's FeliCa accounts and posting its entries.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <memory>

#include "common/ui/basModalShow.h"
#include "homeledger/felica/FelicaTenki.h"
#include "homeledger/felica/tests/FelicaFixture.h"
#include "homeledger/masters/frmKouzaSet.h"
#include "platform/jet/Jet.h"

namespace homeledger {
namespace {

using felicatest::emoney;
using felicatest::FelicaTest;
using felicatest::rail;

const QString kEdyNo = QStringLiteral("0123456789ABCDEF");

class FelicaPosting : public FelicaTest
{
protected:
    void SetUp() override
    {
        FelicaTest::SetUp();
        makeFelica();
        transport = basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport);
        addAccount(1, QStringLiteral("スイカ"), 1, QString(), transport);
        addAccount(2, QStringLiteral("エディ"), 3, kEdyNo,
                   basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kEdy));
        tenki.SubSetKouzaTbl();
    }
    // Reads the card on the reader and lists it for the account it matched.
    std::vector<FelicaGridRow> readCard(bool* gap = nullptr)
    {
        int selected = -1;
        QString cardNo;
        if (tenki.FncCardRead(0, selected, cardNo) != FelicaTenki::ReadOutcome::Matched) return {};
        EXPECT_TRUE(tenki.FncKeepRecordsFor(selected));
        account = selected;
        return tenki.FncFillRows(selected, gap);
    }
    struct Row
    {
        int type = -1, item = -1, price = 0, syurui = -1, org = -1, kouza = -1;
        QString memo;
    };
    Row posted(int tenkiCd)
    {
        Row r;
        platform::jet::Error e;
        auto rs = kakei().DbKakeiData->FncGetDatabase()->openRecordset(
            QStringLiteral("SELECT * FROM 出納帳 WHERE TenkiCd=%1").arg(tenkiCd), &e);
        if (!rs || rs->eof()) return r;
        r.type = rs->value("HmkType").toInt();
        r.item = rs->value("HmkSeqCd").toInt();
        r.price = rs->value("Price").toInt();
        r.syurui = rs->value("SyuruiFlg").toInt();
        r.org = rs->value("OrgFlg").toInt();
        r.kouza = rs->value("KouzaCd").toInt();
        r.memo = rs->value("SMemo").toString();
        return r;
    }
    int rows(const QString& table)
    {
        return count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM " + table);
    }
    int zandaka(int kouza, int serial)
    {
        return scalar(kakei().DbKakeiData.get(),
                      QStringLiteral(
                          "SELECT Zandaka FROM フェリカ残高 WHERE KouzaCd=%1 AND SerialNo=%2")
                          .arg(kouza)
                          .arg(serial))
            .toInt();
    }
    // A railway card with a first charge, a purchase, a fare and a second charge.
    static QByteArray railCard()
    {
        return railDump({rail(2005, 3, 3, 2840, 12, 0, 0), rail(2005, 3, 2, 1840, 11),
                         rail(2005, 3, 1, 1880, 10, 0, 0x0304), rail(2005, 2, 28, 2000, 9, 0, 0)});
    }

    FelicaTenki tenki;
    int account = -1;
    int32_t transport = 0;
};

TEST_F(FelicaPosting, RailwayEntriesArePostedWithTheirItemsAndMemos)
{
    useDump(railCard());
    const std::vector<FelicaGridRow> list = readCard();
    ASSERT_EQ(account, 0);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].HistoryNo, 9) << "oldest first";
    EXPECT_EQ(list[0].Date, QStringLiteral("2005/02/28"));
    EXPECT_EQ(list[0].Item, QStringLiteral("SUICA/ICOCA ﾁｬｰｼﾞ"));
    EXPECT_EQ(list[0].Amount, QStringLiteral("+2000"));
    EXPECT_EQ(list[2].Item, QStringLiteral("交通費(SUICA/ICOCA)"));
    EXPECT_EQ(list[2].Amount, QStringLiteral("40"));
    for (const FelicaGridRow& g : list) EXPECT_TRUE(g.Mark.isEmpty());

    ASSERT_TRUE(tenki.FncFelicaTenki(account, list));
    const Row charge = posted(12);
    EXPECT_EQ(charge.type, 2);
    EXPECT_EQ(charge.item, 1);
    EXPECT_EQ(charge.syurui, 2);
    EXPECT_EQ(charge.org, 3);
    EXPECT_EQ(charge.kouza, 1);
    EXPECT_EQ(charge.price, 1000);
    const Row goods = posted(10);
    EXPECT_EQ(goods.type, 1);
    EXPECT_EQ(goods.item, basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kGoods));
    EXPECT_EQ(goods.syurui, 3);
    EXPECT_EQ(goods.price, 120);
    const Row fare = posted(11);
    EXPECT_EQ(fare.item, transport);
    EXPECT_EQ(fare.syurui, 3);
    EXPECT_EQ(fare.org, 3);
    // The item text padded to 27 CP932 bytes, then the balance.
    EXPECT_EQ(fare.memo, QStringLiteral("交通費(SUICA/ICOCA)        残\\1840"));
    EXPECT_EQ(posted(9).memo, QStringLiteral("SUICA/ICOCA ﾁｬｰｼﾞ          残\\2000"));
    EXPECT_EQ(rows("出納帳"), 4) << "no adjustment: the numbers follow each other";
    EXPECT_EQ(zandaka(1, 12), 2840);

    // The same card again: everything is marked and nothing more is posted.
    const std::vector<FelicaGridRow> again = readCard();
    ASSERT_EQ(again.size(), 4u);
    for (const FelicaGridRow& g : again) EXPECT_EQ(g.Mark, QStringLiteral("済"));
    ASSERT_TRUE(tenki.FncFelicaTenki(account, again));
    EXPECT_EQ(rows("出納帳"), 4);
    EXPECT_EQ(rows("フェリカ残高"), 4);
}

TEST_F(FelicaPosting, MissingHistoryNumbersAreBookedAsAnAdjustment)
{
    useDump(emoneyDump(kEdyNo, {emoney(0x20, 5, 1900, 200, 3000)}));
    bool gap = false;
    std::vector<FelicaGridRow> list = readCard(&gap);
    ASSERT_EQ(account, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(gap) << "nothing posted before number 5";
    ASSERT_TRUE(tenki.FncFelicaTenki(account, list));
    // The first posting books the balance the card had before it: 0 - 3200.
    EXPECT_EQ(posted(4).price, -3200);
    EXPECT_EQ(zandaka(2, 4), 3200);

    // Number 6 (a use of 100) never reached the reader before 7; 8 is a record of type 08.
    useDump(emoneyDump(kEdyNo, {emoney(0x08, 8, 1903, 0, 2400), emoney(0x20, 7, 1902, 200, 2700),
                                emoney(0x20, 5, 1900, 200, 3000)}));
    list = readCard(&gap);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Mark, QStringLiteral("済"));
    EXPECT_FALSE(gap) << "the first listed entry is posted already";
    EXPECT_EQ(list[2].Item, QStringLiteral("未転記ﾃﾞｰﾀ調整"));
    ASSERT_TRUE(tenki.FncFelicaTenki(account, list));
    const Row typed08 = posted(8);
    EXPECT_EQ(typed08.item, basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kAdjust));
    EXPECT_EQ(typed08.price, 300) << "the balance change it made: 2700 to 2400";
    const Row adjust = posted(6);
    EXPECT_EQ(adjust.item, basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kAdjust));
    EXPECT_EQ(adjust.type, 1);
    EXPECT_EQ(adjust.syurui, 3);
    EXPECT_EQ(adjust.org, 3);
    // e - b: the balance kept for 5 (3000) less the balance before 7 (2700 + 200).
    EXPECT_EQ(adjust.price, 100);
    EXPECT_EQ(zandaka(2, 6), 2900);
    EXPECT_EQ(rows("出納帳"), 5);
}

// A railway card with fewer entries than blocks whose first entry is a fare: nothing tells what
// that fare cost, so the balance it leaves is booked as the adjustment item, never as a fare
// of a negative amount; the account then holds the card's balance.
TEST_F(FelicaPosting, TheFirstEntryOfAShortRailwayHistoryIsAnAdjustmentNotANegativeFare)
{
    useDump(railDump({rail(2005, 3, 2, 200, 11), rail(2005, 3, 1, 300, 10)}));
    const std::vector<FelicaGridRow> list = readCard();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Item, QStringLiteral("未転記ﾃﾞｰﾀ調整"));
    ASSERT_TRUE(tenki.FncFelicaTenki(account, list));
    const Row first = posted(10);
    EXPECT_EQ(first.item, basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kAdjust));
    EXPECT_EQ(first.price, -300);
    EXPECT_EQ(posted(11).item, transport);
    EXPECT_EQ(posted(11).price, 100);
    EXPECT_EQ(count(kakei().DbKakeiData.get(),
                    QStringLiteral("SELECT COUNT(*) FROM 出納帳 WHERE HmkSeqCd=%1 AND Price<0")
                        .arg(transport)),
              0);
    // Expenses of 100 and -300: the account stands at the card's 200.
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT -SUM(Price) FROM 出納帳 WHERE KouzaCd=1"),
              200);
}

// A read that returns one history number twice lists and posts it once.
TEST_F(FelicaPosting, AHistoryNumberReadTwicePostsOnce)
{
    useDump(emoneyDump(kEdyNo, {emoney(0x20, 5, 1900, 200, 3000), emoney(0x20, 5, 1900, 200, 3000),
                                emoney(0x02, 4, 1899, 3200, 3200)}));
    const std::vector<FelicaGridRow> list = readCard();
    ASSERT_EQ(list.size(), 2u);
    ASSERT_TRUE(tenki.FncFelicaTenki(account, list));
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳 WHERE TenkiCd=5"), 1);
    EXPECT_EQ(
        count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM フェリカ残高 WHERE SerialNo=5"), 1);
}

// A railway read that holds a block twice posts that entry once with its real amount: the
// amounts are balance differences, and a copy beside its original would make it 0 yen. The
// account then stands at the card's balance.
TEST_F(FelicaPosting, ARailwayBlockReadTwicePostsItsRealAmountOnce)
{
    const struct
    {
        const char* name;
        int repeated;  // index into the card's blocks, newest first
    } cases[] = {{"repeated charge", 0}, {"repeated fare", 1}, {"repeated oldest", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(kakei().DbKakeiData->FncGetDatabase()->execute(
            QStringLiteral("DELETE FROM 出納帳"), nullptr));
        ASSERT_TRUE(kakei().DbKakeiData->FncGetDatabase()->execute(
            QStringLiteral("DELETE FROM フェリカ残高"), nullptr));
        std::vector<platform::felica::Block> blocks = {
            rail(2005, 3, 3, 2840, 12, 0, 0), rail(2005, 3, 2, 1840, 11),
            rail(2005, 3, 1, 1880, 10, 0, 0x0304), rail(2005, 2, 28, 2000, 9, 0, 0)};
        blocks.insert(blocks.begin() + c.repeated + 1, blocks[size_t(c.repeated)]);
        useDump(railDump(blocks));
        const std::vector<FelicaGridRow> list = readCard();
        ASSERT_EQ(list.size(), 4u);
        ASSERT_TRUE(tenki.FncFelicaTenki(account, list));
        EXPECT_EQ(posted(12).price, 1000);
        EXPECT_EQ(posted(12).type, 2);
        EXPECT_EQ(posted(11).price, 40);
        EXPECT_EQ(posted(10).price, 120);
        EXPECT_EQ(posted(9).price, 2000);
        EXPECT_EQ(rows("出納帳"), 4);
        EXPECT_EQ(count(kakei().DbKakeiData.get(),
                        "SELECT SUM(CASE HmkType WHEN 2 THEN Price ELSE -Price END) FROM 出納帳 "
                        "WHERE KouzaCd=1"),
                  2840)
            << "the account stands at the card's balance";
        EXPECT_EQ(zandaka(1, 12), 2840);
    }
}

// Choosing another account keeps the card's history only where it can be that card's: a
// railway history for any railway account, an e-money history for the account of its number.
TEST_F(FelicaPosting, AnotherAccountKeepsTheHistoryOnlyWhenItCanBeItsCard)
{
    addAccount(3, QStringLiteral("パスモ"), 1, QString(), transport);
    addAccount(4, QStringLiteral("ケータイ"), 4, QStringLiteral("FEDCBA9876543210"), transport);
    tenki.SubSetKouzaTbl();
    struct Case
    {
        const char* name;
        bool railway;
        int chosen;
        bool kept;
    };
    const Case cases[] = {{"railway, other railway account", true, 2, true},
                          {"railway, e-money account", true, 1, false},
                          {"e-money, railway account", false, 0, false},
                          {"e-money, other card's account", false, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDump(c.railway ? railCard() : emoneyDump(kEdyNo, {emoney(0x20, 5, 1900, 200, 3000)}));
        ASSERT_FALSE(readCard().empty());
        useDump(QByteArray());  // the card is gone: what stays listed is what was read
        EXPECT_EQ(tenki.FncKeepRecordsFor(c.chosen), c.kept);
        EXPECT_EQ(kakei().Felica.FelicaRecCount > 0, c.kept);
    }
}

TEST_F(FelicaPosting, AFailingInsertChangesNeitherTable)
{
    useDump(railCard());
    const std::vector<FelicaGridRow> list = readCard();
    ASSERT_EQ(list.size(), 4u);
    kakei().Felica.PostFault = 3;
    EXPECT_FALSE(tenki.FncFelicaTenki(account, list));
    EXPECT_EQ(rows("出納帳"), 0);
    EXPECT_EQ(rows("フェリカ残高"), 0);
    kakei().Felica.PostFault = 0;
    ASSERT_TRUE(tenki.FncFelicaTenki(account, list)) << "the list can be posted again";
    EXPECT_EQ(rows("出納帳"), 4);
}

TEST_F(FelicaPosting, AnUnknownEmoneyCardIsNotListed)
{
    useDump(emoneyDump(QStringLiteral("FFFFFFFFFFFFFFFF"), {emoney(0x20, 5, 1900, 200, 3000)}));
    int selected = -1;
    QString cardNo;
    EXPECT_EQ(tenki.FncCardRead(0, selected, cardNo), FelicaTenki::ReadOutcome::UnknownCard);
    EXPECT_EQ(cardNo, QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(kakei().Felica.FelicaRecCount, 0);
}

// An entry of another year is marked and skipped; a number above 32767 is posted like any
// other, kept in the 16-bit column as its two's complement.
TEST_F(FelicaPosting, EntriesOfAnotherYearAreMarkedAndSkippedAndHighNumbersPosted)
{
    useDump(railDump({rail(2005, 1, 6, 1700, 40000), rail(2006, 1, 5, 1840, 39999),
                      rail(2005, 12, 30, 2000, 39998, 0, 0)}));
    const std::vector<FelicaGridRow> list = readCard();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].Mark.isEmpty());
    EXPECT_EQ(list[1].Mark, QStringLiteral("<他年度>"));
    EXPECT_TRUE(list[2].Mark.isEmpty());
    ASSERT_TRUE(tenki.FncFelicaTenki(account, list));
    EXPECT_EQ(posted(39998 - 65536).price, 2000);
    EXPECT_EQ(posted(40000 - 65536).price, 140);
    EXPECT_EQ(posted(39999 - 65536).price, 160) << "what the skipped entry moved, as adjustment";
    EXPECT_EQ(rows("出納帳"), 3);
}

// The account editor proposes the FeliCa items as the default item of a new card, and the read
// window finds the account it stores.
TEST_F(FelicaPosting, TheAccountEditorProposesTheFelicaItems)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
    kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
    common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest&) {
        return int16_t(common::basModalShow::vbYes);
    });
    auto editor = std::make_unique<frmKouzaSet>();
    editor->setHensyu(1);
    editor->setCardType(1);
    editor->show();
    auto* kind = editor->findChild<QComboBox*>("cboSyurui");
    ASSERT_NE(kind, nullptr);
    const int edy = kind->findData(3);
    kind->setCurrentIndex(edy);
    Q_EMIT kind->activated(edy);
    EXPECT_EQ(editor->findChild<QLabel*>("lblHikokuCd")->text().toInt(),
              basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kEdy));
    editor->findChild<QLineEdit*>("Txt_0")->setText(QStringLiteral("エディ"));
    editor->findChild<QLineEdit*>("Txt_1")->setText(kEdyNo);
    editor->findChild<QPushButton*>("btn_3")->click();
    common::basModalShow::SetMsgBoxAnswerer(nullptr);

    tenki.SubSetKouzaTbl();
    ASSERT_EQ(tenki.FelicaKouzaTbl.size(), 1u);
    EXPECT_EQ(tenki.FelicaKouzaTbl[0].Kind, 3);
    EXPECT_EQ(tenki.FelicaKouzaTbl[0].CardNo, kEdyNo);
    EXPECT_EQ(tenki.FelicaKouzaTbl[0].HmkSeqCd,
              basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kEdy));
    EXPECT_EQ(tenki.FelicaKouzaTbl[0].HmkNm, QStringLiteral("Edyで支払い"));
}

}  // namespace
}  // namespace homeledger
