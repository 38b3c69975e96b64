// The railway and e-money card accounts across the year-end carry-over: cards read in December,
// the year carried over to the next, then read again in January. After every read the ledger's
// own balance of the account (its start balance and every row of the year) equals the card.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <random>

#include "common/text/basApi.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/felica/FelicaProgram.h"
#include "homeledger/felica/FelicaTenki.h"
#include "homeledger/felica/basFelicaKakei.h"
#include "homeledger/felica/basFelicaRead.h"
#include "homeledger/felica/tests/FelicaBlocks.h"
#include "homeledger/felica/tests/RailCardModel.h"
#include "homeledger/setup/basNendoSime.h"
#include "homeledger/testsupport/AppFixture.h"

namespace homeledger {
namespace {

using felicatest::Block;
using felicatest::RailCard;

const QString kEdyCardNo = QStringLiteral("0123456789ABCDEF");
constexpr int kRailAccount = 1;
constexpr int kEdyAccount = 2;

// An e-money card as it writes its history: numbered entries, the newest six kept, a read
// returning them newest first.
class EmoneyCard
{
public:
    explicit EmoneyCard(int firstNo) : m_next(firstNo) {}
    int balance() const { return m_balance; }
    void dateIn(int year, int month) { m_first = QDate(year, month, 1); }
    void charge(int amount) { add(0x02, amount, m_balance + amount); }
    void pay(int amount) { add(0x20, amount, m_balance - amount); }
    void randomEntry(std::mt19937& random)
    {
        if (m_balance < 300 || random() % 4 == 0)
            charge(int(1 + random() % 3) * 1000);
        else
            pay(int(1 + random() % uint32_t(std::min(m_balance, 2000))));
    }
    std::vector<Block> read() const
    {
        std::vector<Block> blocks;
        for (size_t i = 0; i < 6; ++i)
            blocks.push_back(i < m_entries.size() ? m_entries[m_entries.size() - 1 - i] : Block{});
        return blocks;
    }

private:
    void add(int type, int amount, int balance)
    {
        m_balance = balance;
        const int days = int(QDate(2000, 1, 1).daysTo(m_first)) + int(m_entries.size() % 28);
        m_entries.push_back(felicatest::emoney(type, m_next++, days, amount, balance));
    }

    int m_next;
    int m_balance = 0;
    QDate m_first{2005, 6, 1};
    std::vector<Block> m_entries;
};

class FelicaYearEnd : public apptest::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        felica::SubRegisterFelica();
        addLedger(1, QStringLiteral("わが家"), 1, {}, 2005);
        openLedger(1, 2005);
        kakei().FelicaFlg = 1;
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 開始情報 VALUES (2005, 20050101, 1, 20050101, 20050201, 20050301, "
             "20050401, 20050501, 20050601, 20050701, 20050801, 20050901, 20051001, 20051101, "
             "20051201)");
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES (0, 0)");
        kakeibo::SubLoadStartInfo();
        kakeibo::SubLoadCashZan();
        ASSERT_EQ(basFelicaKakei::FncFelicaTableMake(1), QVariant(true));
        ASSERT_EQ(basFelicaKakei::FncFelicaTableMake(2), QVariant(true));
        ASSERT_EQ(basFelicaKakei::FncFelicaHimokuMake(), QVariant(true));
        addAccount(kRailAccount, QStringLiteral("スイカ"), 1, QString(),
                   basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport));
        addAccount(kEdyAccount, QStringLiteral("エディ"), 3, kEdyCardNo,
                   basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kEdy));
        snapshot();
    }
    void TearDown() override
    {
        kakei().FelicaFlg = 0;
        SubSetFelicaJobs(nullptr, nullptr);
        AppTest::TearDown();
    }

    void addAccount(int code, const QString& name, int kind, const QString& cardNo, int32_t item)
    {
        exec(kakei().DbKakeiset.get(),
             felicatest::felicaAccountInsert(code, name, kind, cardNo, item));
        exec(kakei().DbKakeiData.get(),
             QStringLiteral("INSERT INTO 残高 VALUES (%1, 0)").arg(code));
    }
    // The year 2005 as it is now is where restart() goes back to.
    void snapshot()
    {
        QFile::remove(m_root + "kakei05.start");
        ASSERT_TRUE(QFile::copy(kakei().KakeiFolder + "kakei05.mdb", m_root + "kakei05.start"));
        loadAccounts();
    }
    void loadAccounts()
    {
        int16_t count = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, count, 0);
        tenki.SubSetKouzaTbl();
    }
    int indexOf(int bankCd) const
    {
        for (size_t i = 0; i < tenki.FelicaKouzaTbl.size(); ++i)
            if (tenki.FelicaKouzaTbl[i].BankCd == bankCd) return int(i);
        return -1;
    }

    // Back to the year 2005 as it was set up, with no 2006 file.
    void restart()
    {
        basFileIO::SubCloseKakeiData();
        kakei().KakeiDataYear() = 2005;
        QFile::remove(kakei().KakeiFolder + "kakei06.mdb");
        QFile::remove(kakei().KakeiFolder + "kakei05.mdb");
        ASSERT_TRUE(QFile::copy(m_root + "kakei05.start", kakei().KakeiFolder + "kakei05.mdb"));
        ASSERT_EQ(FncNendoChange(2005), 0);
        ASSERT_EQ(kakei().KakeiDataYear(), 2005);
        loadAccounts();
    }
    // The carry-over to 1 January 2006 as the year-end window runs it, then the year switched.
    void carryOver()
    {
        QString why;
        ASSERT_TRUE(basNendoSime::FncNendoSime(20060101, 0, basNendoSime::Mode::Replace, &why))
            << why.toStdString();
        ASSERT_EQ(FncNendoChange(2006), 0);
        ASSERT_EQ(kakei().KakeiDataYear(), 2006);
        ASSERT_EQ(kakei().NendoFrDate, 20060101);
        loadAccounts();
    }

    // The card on the reader as the read window reads it, every listed entry posted.
    void readAndPost(const QByteArray& dump)
    {
        const QString path = m_root + "card.txt";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dump);
        f.close();
        common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaReader", "replay:" + path,
                                    kakei().KakeiIniPath);
        int selected = -1;
        QString cardNo;
        ASSERT_EQ(tenki.FncCardRead(0, selected, cardNo), FelicaTenki::ReadOutcome::Matched);
        ASSERT_TRUE(tenki.FncKeepRecordsFor(selected));
        ASSERT_TRUE(tenki.FncFelicaTenki(selected, tenki.FncFillRows(selected, nullptr)));
    }
    // The blocks as the reader hands them on, decoded and every listed entry posted.
    bool postBlocks(int bankCd, uint8_t kind, const std::vector<Block>& blocks)
    {
        FelicaState& st = kakei().Felica;
        st.FelicaRecTbl = basFelicaRead::FncFelicaDecode(kind, blocks);
        st.FelicaRecCount = int32_t(st.FelicaRecTbl.size());
        const int index = indexOf(bankCd);
        if (index < 0) return false;
        if (kind == basFelicaRead::kEdy)
            st.FelicaCardNo = tenki.FelicaKouzaTbl[size_t(index)].CardNo;
        tenki.ReadCardKind = kind == basFelicaRead::kRailway ? 1 : 3;
        if (!tenki.FncKeepRecordsFor(index)) return false;
        return tenki.FncFelicaTenki(index, tenki.FncFillRows(index, nullptr));
    }
    // The ledger's own balance of the account at the end of the open year: its start balance
    // and every row of the year, as the passbook and the totals compute it.
    int ledgerBalance(int bankCd)
    {
        std::vector<int32_t> balances;
        basKeisan::SubKouzaZandaka(kakei().NendoToDate, kakei().KouzaTbl,
                                   int16_t(kakei().KouzaTbl.size()), balances);
        for (size_t i = 0; i < kakei().KouzaTbl.size(); ++i)
            if (kakei().KouzaTbl[i].BankCd == bankCd) return balances[i];
        ADD_FAILURE() << "no account " << bankCd;
        return 0;
    }

    FelicaTenki tenki;
};

// The family's year end: cards read in December, the carry-over, then a read in January with
// two new entries on each card.
TEST_F(FelicaYearEnd, TheCardAccountsEqualTheCardsAcrossTheCarryOver)
{
    RailCard rail(101);
    rail.dateIn(2005, 12);
    rail.charge(5000);
    rail.fare(210);
    rail.fare(160);
    rail.goods(120);
    rail.charge(1000);
    EmoneyCard edy(5);
    edy.dateIn(2005, 12);
    edy.charge(8000);
    edy.pay(300);
    edy.pay(650);
    readAndPost(felicatest::railDumpOf(rail.read()));
    readAndPost(felicatest::emoneyDumpOf(kEdyCardNo, edy.read()));
    EXPECT_EQ(ledgerBalance(kRailAccount), rail.balance()) << "December";
    EXPECT_EQ(ledgerBalance(kEdyAccount), edy.balance()) << "December";

    carryOver();
    EXPECT_EQ(ledgerBalance(kRailAccount), rail.balance()) << "the carried balance";
    EXPECT_EQ(ledgerBalance(kEdyAccount), edy.balance()) << "the carried balance";

    rail.dateIn(2006, 1);
    rail.fare(190);
    rail.fare(250);
    edy.dateIn(2006, 1);
    edy.pay(400);
    edy.charge(2000);
    readAndPost(felicatest::railDumpOf(rail.read()));
    readAndPost(felicatest::emoneyDumpOf(kEdyCardNo, edy.read()));
    EXPECT_EQ(ledgerBalance(kRailAccount), rail.balance()) << "January";
    EXPECT_EQ(ledgerBalance(kEdyAccount), edy.balance()) << "January";
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     QStringLiteral("SELECT COUNT(*) FROM 出納帳 WHERE HmkSeqCd=%1")
                         .arg(basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kAdjust)))
                  .toInt(),
              0)
        << "nothing went unread: January needs no adjustment";

    // The same cards again: nothing more is booked.
    readAndPost(felicatest::railDumpOf(rail.read()));
    readAndPost(felicatest::emoneyDumpOf(kEdyCardNo, edy.read()));
    EXPECT_EQ(ledgerBalance(kRailAccount), rail.balance()) << "read twice";
    EXPECT_EQ(ledgerBalance(kEdyAccount), edy.balance()) << "read twice";
}

// Cases of numbering and gaps across the year end: entries in December read or not, more
// entries than the card keeps since the last read, the history's wrap.
struct YearEndCase
{
    const char* name;
    uint16_t first;  // the railway card's first number
    int december;    // entries in December before the December read
    int unread;      // entries in December after it, read only in January
    int january;     // entries in January
    bool readInDecember;
};

TEST_F(FelicaYearEnd, TheAccountsEqualTheCardsForEveryNumberingAndGapAcrossTheYear)
{
    const YearEndCase cases[] = {
        {"a read in each year", 1, 4, 0, 2, true},
        {"December entries read only in January", 1, 4, 3, 2, true},
        {"no read in December", 1, 4, 0, 3, false},
        {"more than the card keeps since December", 1, 5, 12, 15, true},
        {"across the wrap", 65533, 4, 1, 4, true},
        {"above 32767", 32766, 3, 2, 2, true},
        {"only the carry-over, no entry in January", 7, 6, 0, 0, true},
    };
    for (const YearEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        RailCard rail(c.first);
        EmoneyCard edy(c.first % 1000);
        rail.dateIn(2005, 12);
        edy.dateIn(2005, 12);
        rail.charge(6000);
        edy.charge(9000);
        for (int i = 1; i < c.december; ++i) {
            rail.fare(140 + 10 * i);
            edy.pay(200 + 10 * i);
        }
        if (c.readInDecember) {
            ASSERT_TRUE(postBlocks(kRailAccount, basFelicaRead::kRailway, rail.read()));
            ASSERT_TRUE(postBlocks(kEdyAccount, basFelicaRead::kEdy, edy.read()));
            EXPECT_EQ(ledgerBalance(kRailAccount), rail.balance()) << "December";
            EXPECT_EQ(ledgerBalance(kEdyAccount), edy.balance()) << "December";
        }
        for (int i = 0; i < c.unread; ++i) {
            rail.fare(130 + i);
            edy.pay(110 + i);
        }
        carryOver();
        rail.dateIn(2006, 1);
        edy.dateIn(2006, 1);
        for (int i = 0; i < c.january; ++i) {
            i % 4 == 3 ? rail.charge(1000) : rail.fare(170 + i);
            i % 4 == 3 ? edy.charge(1000) : edy.pay(90 + i);
        }
        ASSERT_TRUE(postBlocks(kRailAccount, basFelicaRead::kRailway, rail.read()));
        ASSERT_TRUE(postBlocks(kEdyAccount, basFelicaRead::kEdy, edy.read()));
        EXPECT_EQ(ledgerBalance(kRailAccount), rail.balance()) << "January";
        EXPECT_EQ(ledgerBalance(kEdyAccount), edy.balance()) << "January";
    }
}

// Random cards across the year end: random numbering, random entries and reads in December,
// the carry-over, random entries and reads in January. After every read the ledger's balance
// of the account equals the card. Each carry-over takes twenty railway and twenty e-money
// cards across, each on an account of its own.
TEST_F(FelicaYearEnd, RandomCardsEqualTheAccountAfterEveryReadAcrossTheYear)
{
    constexpr int kCardsPerYear = 20;
    for (int i = 0; i < kCardsPerYear; ++i) {
        addAccount(100 + i, QStringLiteral("スイカ%1").arg(i), 1, QString(),
                   basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport));
        addAccount(200 + i, QStringLiteral("エディ%1").arg(i), 3,
                   QStringLiteral("FEDCBA98765432%1").arg(i, 2, 10, QChar(u'0')),
                   basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kEdy));
    }
    snapshot();
    std::mt19937 random(20060101u);
    const uint16_t starts[] = {0, 1, 32767, 65535};
    int reads = 0;
    int cards = 0;
    for (int year = 0; year < 100; ++year) {
        restart();
        std::vector<RailCard> rails;
        std::vector<EmoneyCard> edys;
        for (int i = 0; i < kCardsPerYear; ++i, ++cards) {
            rails.emplace_back(cards % 2 == 0 ? starts[(cards / 2) % 4] : uint16_t(random()));
            edys.emplace_back(int(random() % 5000));
            rails.back().dateIn(2005, 12);
            edys.back().dateIn(2005, 12);
            rails.back().charge(int(1 + random() % 5) * 1000);
            edys.back().charge(int(1 + random() % 5) * 1000);
        }
        for (const bool january : {false, true}) {
            if (january) {
                carryOver();
                for (RailCard& c : rails) c.dateIn(2006, 1);
                for (EmoneyCard& c : edys) c.dateIn(2006, 1);
            }
            for (int i = 0; i < kCardsPerYear; ++i) {
                RailCard& rail = rails[size_t(i)];
                EmoneyCard& edy = edys[size_t(i)];
                const int readCount = 1 + int(random() % 2);
                for (int r = 0; r < readCount; ++r) {
                    const uint32_t pick = random() % 8;
                    const int since = pick == 0   ? 20
                                      : pick == 1 ? 21 + int(random() % 10)
                                                  : int(random() % 8);
                    for (int e = 0; e < since; ++e) {
                        rail.randomEntry(random);
                        if (e % 2 == 0) edy.randomEntry(random);
                    }
                    ASSERT_TRUE(postBlocks(100 + i, basFelicaRead::kRailway, rail.read()));
                    ASSERT_TRUE(postBlocks(200 + i, basFelicaRead::kEdy, edy.read()));
                    ++reads;
                    const char* when = january ? " in January" : " in December";
                    ASSERT_EQ(ledgerBalance(100 + i), rail.balance())
                        << "railway card " << year * kCardsPerYear + i << ", read " << r << when
                        << " after " << since << " new entries";
                    ASSERT_EQ(ledgerBalance(200 + i), edy.balance())
                        << "e-money card " << year * kCardsPerYear + i << ", read " << r << when;
                }
            }
        }
    }
    EXPECT_EQ(cards, 2000);
    EXPECT_GT(reads, 4000);
}

}  // namespace
}  // namespace homeledger
