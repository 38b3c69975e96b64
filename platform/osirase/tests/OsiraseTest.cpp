/*
 * Runs clsOsirase against small databases built in a temporary folder and reads back the ini file
 * it writes. The fixture's SetUp creates one family database, a ledger list and the card databases
 * of two ledgers, with rows chosen so that each filter has something to reject. The tests pass a
 * fixed date in place of the current one, which makes the expected section names constant. The
 * panel folder is not created by SetUp, so a test that needs earlier content in the ini file must
 * make it first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/osirase/Osirase.h"
#include "platform/testing/TestSupport.h"

using namespace platform;

namespace {

// Creates the database with its folder, runs the statements, then binds each row to the one insert
// statement, which is needed only when rows are given. A failed ASSERT_TRUE returns from this
// helper alone, so SetUp carries on, but the recorded fatal failure keeps the test body from
// running.
void make(const QString& path, const QStringList& statements, const QList<QVariantList>& rows = {},
          const QString& insert = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    jet::Error err;
    auto db = jet::Database::create(path, &err);
    ASSERT_TRUE(db) << err.text.toStdString();
    for (const QString& s : statements) ASSERT_TRUE(db->execute(s, &err)) << s.toStdString();
    for (const QVariantList& r : rows) ASSERT_TRUE(db->executeBound(insert, r, &err));
}

class Notices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder(QStringLiteral("osirase"));
        folders = {root + QStringLiteral("com/"), root + QStringLiteral("kakeibo/"),
                   root + QStringLiteral("Panel/")};
        // Code 0 is dropped by its KazokuCd. The member with DispNo -1 has a birthday on 3
        // January, the first test's own day, so only the DispNo filter can keep him out.
        make(folders.comFolder + QStringLiteral("Family.mdb"),
             {QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                             "BirthDate LONG, DispNo LONG)")},
             {{0, QStringLiteral("家族"), 0, 0},
              {1, QStringLiteral("太郎"), 19800105, 1},
              {2, QStringLiteral("花子"), 19820229, 2},
              {3, QStringLiteral("隠れた人"), 19900103, -1},
              {4, QStringLiteral("次郎"), 20100110, 3}},
             QStringLiteral("INSERT INTO 家族メンバー VALUES (?, ?, ?, ?)"));
        // Ledger 2 has PasswordFlg 1, so its folder must not be read although its card database
        // exists.
        make(folders.kakeiFolder + QStringLiteral("Kakeibo.mdb"),
             {QStringLiteral("CREATE TABLE 家計簿設定 (ActiveFlg BYTE, KakeiCd SHORT, KakeiNm "
                             "TEXT(50), PasswordFlg BYTE, KakeiPass TEXT(255))")},
             {{1, 1, QStringLiteral("我が家"), 0, QString()},
              {0, 2, QStringLiteral("秘密"), 1, QStringLiteral("hash")}},
             QStringLiteral("INSERT INTO 家計簿設定 VALUES (?, ?, ?, ?, ?)"));
        const QString cards = QStringLiteral(
            "CREATE TABLE クレジットカード (CreditCd SHORT, CreditNm TEXT(40), HikiDay SHORT, "
            "CancelFlg BYTE, DispNo LONG)");
        const QString insert =
            QStringLiteral("INSERT INTO クレジットカード VALUES (?, ?, ?, ?, ?)");
        // The cancelled card shares debit day 4 with the first card, so CancelFlg alone separates
        // them. Day 31 exercises the move to the end of a shorter month.
        make(folders.kakeiFolder + QStringLiteral("kakeibo1/kakeiset.mdb"), {cards},
             {{1, QStringLiteral("青カード"), 4, 0, 1},
              {2, QStringLiteral("解約カード"), 4, 1, 2},
              {3, QStringLiteral("月末カード"), 31, 0, 3}},
             insert);
        make(folders.kakeiFolder + QStringLiteral("kakeibo2/kakeiset.mdb"), {cards},
             {{1, QStringLiteral("秘密のカード"), 4, 0, 1}}, insert);
        file = folders.panelFolder + QStringLiteral("Osirase.ini");
    }
    // A missing section or key comes back as the default, an empty string, which is how a test
    // sees that a key was not written.
    QString get(const QString& section, const QString& key)
    {
        return ini::getString(file, section, key, QString());
    }
    QString root, file;
    osirase::Folders folders;
};

}  // namespace

TEST_F(Notices, TheWeekHoldsVisibleBirthdaysAndDebitDaysOfOpenLedgersOnly)
{
    // A stale day and the ledger control's section are there before.
    QDir().mkpath(folders.panelFolder);
    // This section name has eight digits and must be deleted; the next one does not match the
    // pattern and must survive with its value.
    ASSERT_TRUE(ini::writeString(file, QStringLiteral("20230101"), QStringLiteral("BirthdayNum"),
                                 QStringLiteral("1")));
    ASSERT_TRUE(ini::writeString(file, QStringLiteral("RedidaveDero"), QStringLiteral("Status"),
                                 QStringLiteral("0")));

    osirase::clsOsirase notices(folders);
    ASSERT_TRUE(notices.ProGetAllData(QDate(2026, 1, 3)));
    EXPECT_FALSE(ini::sectionExists(file, QStringLiteral("20230101")));
    EXPECT_EQ(get(QStringLiteral("RedidaveDero"), QStringLiteral("Status")), QStringLiteral("0"));
    // 3 January: the hidden member's birthday is not told.
    EXPECT_FALSE(ini::sectionExists(file, QStringLiteral("20260103")));
    // Three cards in the fixture have debit day 4. A count of 1 shows that both the cancelled one
    // and the one in ledger 2 were left out.
    EXPECT_EQ(get(QStringLiteral("20260104"), QStringLiteral("CreditNum")), QStringLiteral("1"));
    EXPECT_EQ(get(QStringLiteral("20260104"), QStringLiteral("Credit1")),
              QString::fromUtf8("青カード"));
    EXPECT_EQ(get(QStringLiteral("20260105"), QStringLiteral("BirthdayNum")), QStringLiteral("1"));
    EXPECT_EQ(get(QStringLiteral("20260105"), QStringLiteral("Birthday1")),
              QString::fromUtf8("太郎"));
    // The 10th is today + 7, the last day the loops reach.
    EXPECT_EQ(get(QStringLiteral("20260110"), QStringLiteral("Birthday1")),
              QString::fromUtf8("次郎"));
    // Eight days: the 11th is today + 8.
    EXPECT_FALSE(ini::sectionExists(file, QStringLiteral("20260111")));
    // The ledger with a password and the cancelled card are not read.
    EXPECT_EQ(get(QStringLiteral("20260104"), QStringLiteral("Credit2")), QString());
}

// The days covered run from 25 February to 4 March 2027, so the week crosses a month's end.
TEST_F(Notices, MonthEndsAndLeapDaysFallOnTheLastDay)
{
    osirase::clsOsirase notices(folders);
    // 2027 is no leap year: 29 February's birthday is on the 28th, and the 31st's debit too.
    ASSERT_TRUE(notices.ProGetAllData(QDate(2027, 2, 25)));
    EXPECT_EQ(get(QStringLiteral("20270228"), QStringLiteral("Birthday1")),
              QString::fromUtf8("花子"));
    EXPECT_EQ(get(QStringLiteral("20270228"), QStringLiteral("Credit1")),
              QString::fromUtf8("月末カード"));
    // Neither the birthday on the 29th nor the debit on the 31st may spill over into March.
    EXPECT_FALSE(ini::sectionExists(file, QStringLiteral("20270301")));
    // Nothing to read: no sections, no failure.
    QDir(folders.comFolder).removeRecursively();
    QDir(folders.kakeiFolder).removeRecursively();
    // The second run finds no databases, yet it still deletes the dated sections the first run
    // wrote and returns true.
    ASSERT_TRUE(notices.ProGetAllData(QDate(2027, 2, 25)));
    EXPECT_FALSE(ini::sectionExists(file, QStringLiteral("20270228")));
}
