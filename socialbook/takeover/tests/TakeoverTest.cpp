/*
 * Takes files of the older versions over into a live data folder and checks what arrives. The
 * fixture builds existing books and gift databases, writeVersion4 lays out a source folder, and
 * FncCovOldData converts it; the tests then count rows or compare snapshots of the data folder.
 * Failure tests expect one message and unchanged bytes. The last tests call the record converters
 * directly and read the result from the shared otukiai() records, so they reset that state first.
 */
#include <QDirIterator>
#include <QMap>

#include "common/cards/OldFields.h"
#include "common/cards/StagedSwap.h"
#include "platform/testing/TestSupport.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/takeover/basAutoBack.h"
#include "socialbook/takeover/basDBCovOtukiai.h"
#include "socialbook/takeover/tests/OldSocialFiles.h"

namespace socialbook::test {
namespace {

using takeover::basAutoBack::FncCovOldData;

class TakeoverTest : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        otukiai().ShowMessage = [this](const QString& text, const QString& title) {
            shown << title + QLatin1Char('|') + text;
        };
        m_old = platform::testing::makeTempFolder(QStringLiteral("old-social"));
        // The family already keeps book 1 with one card, book 3 listed, and both gift files.
        otukiai().ActiveAddressCd = 1;
        // The file has to exist with its tables before the INSERT, and the active book number set
        // above decides which book is opened.
        basMDBIoOrb::SubDBOpen(101);
        exec(dataFolder() + "Address1/Address.mdb",
             QStringLiteral("INSERT INTO 住所録メイン (RecSeqCd, PersonNm) VALUES (9, '今の人')"));
        basMDBIoOrb::FncDBClose(101);
        // Switching to book 3 puts its folder in place, which later tests look for; the book is
        // closed again before the settings database is opened.
        basAddress::SubChangeAddressBook(3);
        basMDBIoOrb::FncDBClose(101);
        basMDBIoOrb::SubDBOpen(104);
        // The insert takes no arguments and works from this shared row, so the row must be filled
        // first, while database 104 is open.
        otukiai().AddressSetRow = {0, 3, QStringLiteral("三冊目")};
        basMDBSetAdd::FncInsertAddressSet();
        // All flags are cleared before one is set, so exactly one book is active whatever the
        // inserts left behind.
        basAddress::FncClearActiveFlg();
        basAddress::FncSetActiveFlg(1);
        basMDBIoOrb::FncDBClose(104);
        for (int16_t kind : {int16_t(102), int16_t(103)}) {
            basMDBIoOrb::SubDBOpen(kind);
            basMDBIoOrb::FncDBClose(kind);
        }
        exec(dataFolder() + "Okurimon.mdb",
             QStringLiteral("INSERT INTO おくり物メイン (RecSeqCd, SinaNm) VALUES (4, '今の品')"));
    }
    void TearDown() override
    {
        // The rename fault is static and would outlive the test, making swaps in later tests fail.
        // It is cleared here because TearDown also runs after a failed assertion.
        common::cards::StagedSwap::SubSetRenameFault(nullptr);
        OtukiaiTest::TearDown();
    }

    // Every file under the data folder with its bytes.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        // Hidden folders are searched too, so files left in a ".stage-*" folder count as a change.
        QDirIterator it(dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            files.insert(path.mid(dataFolder().size()), f.readAll());
        }
        return files;
    }
    int rows(const QString& file, const QString& table, const QString& cond = QString()) const
    {
        common::clsDBIO db;
        const QFileInfo info(dataFolder() + file);
        // -2 keeps a database that did not open apart from a table with no rows.
        if (!db.DbOpen(info.path() + "/", info.fileName())) return -2;
        const int n = db.GetRcCount(table, cond);
        db.DbClose();
        return n;
    }
    // Lays out the source most tests share: cards 3 and 57, a home record for 57 only, family
    // members of both cards, one card memo, one choice list and three gifts. Calling it again
    // writes the same files anew.
    void writeVersion4()
    {
        ASSERT_TRUE(
            writeAddMain(m_old, {addMain(3, QStringLiteral("山田"), QStringLiteral("やまだ")),
                                 addMain(57, QStringLiteral("鈴木"), QStringLiteral("すずき"))}));
        // The key is the card number plus "01", so "00005701". The print flags at offset 686 take
        // 5 bytes and end exactly at the record length of 691.
        OldRecord home(691);
        home.text(0, 8, six(57) + "01").text(8, 18, QStringLiteral("100-0001"));
        home.text(214, 40, QStringLiteral("自宅携帯")).text(686, 5, QStringLiteral("10000"));
        ASSERT_TRUE(
            writeOld(m_old, QStringLiteral("addsub1"), 691, {{0, 6, true}, {0, 8}}, {home}));
        // The older member numbers start at 7 for card 57, so the test can see them renumbered
        // from 1. Card 57 is written before card 3, so file order and card order differ.
        ASSERT_TRUE(
            writeKankei(m_old, {kankei(57, 7, QStringLiteral("花子"), QStringLiteral("誕生日")),
                                kankei(57, 8, QStringLiteral("太郎"), QString()),
                                kankei(57, 9, QStringLiteral("次郎"), QString()),
                                kankei(3, 1, QStringLiteral("一"), QString())}));
        ASSERT_TRUE(
            writeMemo(m_old, QStringLiteral("17"), {{"17" + six(57), QStringLiteral("古いメモ")}}));
        // Both entries share the key "ad1", which that file must allow; they become two entries of
        // list 1.
        ASSERT_TRUE(writeLists(m_old, QStringLiteral("17"),
                               {{"ad1", QStringLiteral("旧友")}, {"ad1", QStringLiteral("同僚")}}));
        ASSERT_TRUE(writeOtu(
            m_old, {otu(1, 1, QStringLiteral("ハム"), 10000), otu(2, 2, QStringLiteral("茶"), 3000),
                    otu(5, 2, QStringLiteral("菓子"), 0)}));
        // The file's suffix is 03 but the key starts with 04. Gift 5 is a received one, so its
        // memo has to arrive in the received gifts' database.
        ASSERT_TRUE(
            writeMemo(m_old, QStringLiteral("03"), {{"04" + six(5), QStringLiteral("お礼済み")}}));
    }

    QString m_old;
    QStringList shown;
};

TEST_F(TakeoverTest, BookZeroReplacesEveryBookWithTheOlderCards)
{
    writeVersion4();
    // Book "0" clears the whole set of books and puts the older cards into book 1. The empty mask
    // runs both the card step and the gift step.
    ASSERT_TRUE(FncCovOldData(m_old, 4, QString(), QString(), QStringLiteral("0")));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "Address3"));
    EXPECT_EQ(rows("SetAdd.mdb", "住所録設定"), 1);
    EXPECT_EQ(rows("SetAdd.mdb", "住所録設定", "AddressCd=1 AND ActiveFlg=1"), 1);
    const QString book = "Address1/Address.mdb";
    EXPECT_EQ(rows(book, "住所録メイン"), 2);
    EXPECT_EQ(rows(book, "住所録メイン", "RecSeqCd=57 AND PersonNm='鈴木'"), 1);
    // Every card has all four rows; the work row keeps a new card's values.
    EXPECT_EQ(rows(book, "住所録勤務先", "KeitaiNm1='会社' AND Keisyou='(既定値)'"), 2);
    EXPECT_EQ(rows(book, "住所録ウェブアドレス"), 2);
    EXPECT_EQ(rows(book, "住所録自宅", "RecSeqCd=57 AND Zip='100-0001' AND RenmeiPrintFlg1=1"), 1);
    EXPECT_EQ(rows(book, "住所録家族メイン", "RecSeqCd=57"), 3);
    // Members 7, 8 and 9 become 1, 2 and 3, so the last of them is found under 3.
    EXPECT_EQ(rows(book, "住所録家族メイン", "RecSeqCd=57 AND KzkSeqCd=3 AND PersonNm='次郎'"), 1);
    EXPECT_EQ(rows(book, "住所録家族行事", "GyoujiDate=19700503 AND GyoujiNen=1970"), 1);
    EXPECT_EQ(rows(book, "メモ", "RecSeqCd=57 AND CardMemo='古いメモ'"), 1);
    // Exactly 2 shows that the older entries replace the list instead of being added to it.
    EXPECT_EQ(rows(book, "選択入力項目", "KubunCd=1"), 2);
    EXPECT_GT(rows(book, "選択入力項目", "KubunCd=4"), 0);  // no older entries: kept
    // One of the three gifts is of kind 1 and two are of kind 2. The count also shows that the
    // gift inserted by the fixture is gone.
    EXPECT_EQ(rows("Okurimon.mdb", "おくり物メイン"), 1);
    EXPECT_EQ(rows("Okurimon.mdb", "おくり物メイン", "SPrice=10000 AND GiftDate=20010715"), 1);
    EXPECT_EQ(rows("Itadakim.mdb", "いただき物メイン"), 2);
    EXPECT_EQ(rows("Itadakim.mdb", "メモ", "RecSeqCd=5 AND CardMemo='お礼済み'"), 1);
    // The end-of-run backup finds the new files by their change markers.
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "Address1/Address.pre"));
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "Itadakim.pre"));
    EXPECT_TRUE(QDir(dataFolder()).entryList({".stage-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
}

TEST_F(TakeoverTest, MasksChooseTheSteps)
{
    writeVersion4();
    const auto before = snapshot();
    // The first mask digit stands for the cards, the second for the gifts. Book 2 is not listed
    // yet, so it gets a row of its own, inactive, and book 1 stays the active one.
    ASSERT_TRUE(FncCovOldData(m_old, 4, QString(), QStringLiteral("10"), QStringLiteral("2")));
    EXPECT_EQ(snapshot().value("Okurimon.mdb"), before.value("Okurimon.mdb"));
    EXPECT_EQ(
        rows("SetAdd.mdb", "住所録設定", "AddressCd=2 AND ActiveFlg=0 AND AddressNm='住所録2'"), 1);
    EXPECT_EQ(rows("SetAdd.mdb", "住所録設定", "AddressCd=1 AND ActiveFlg=1"), 1);
    EXPECT_EQ(rows("Address2/Address.mdb", "住所録メイン"), 2);
    EXPECT_EQ(rows("Address1/Address.mdb", "住所録メイン"), 1);
    // With only the gift step chosen, book 1 keeps its single card although its number is passed.
    ASSERT_TRUE(FncCovOldData(m_old, 4, QString(), QStringLiteral("01"), QStringLiteral("1")));
    EXPECT_EQ(rows("Address1/Address.mdb", "住所録メイン"), 1);
    EXPECT_EQ(rows("Okurimon.mdb", "おくり物メイン", "SinaNm='今の品'"), 0);
    // Choosing no step at all counts as success, even with an empty book text.
    EXPECT_TRUE(FncCovOldData(m_old, 4, QString(), QStringLiteral("00"), QString()));
}

TEST_F(TakeoverTest, ListedBookIsEmptiedAndKeepsItsChoiceLists)
{
    writeVersion4();
    // An entry in a list for which the source has nothing, so it can survive only if the take-over
    // leaves that list alone.
    exec(dataFolder() + "Address1/Address.mdb",
         QStringLiteral("INSERT INTO 選択入力項目 VALUES (6, '家主')"));
    ASSERT_TRUE(FncCovOldData(m_old, 4, QString(), QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_EQ(rows("Address1/Address.mdb", "住所録メイン", "RecSeqCd=9"), 0);
    EXPECT_EQ(rows("Address1/Address.mdb", "選択入力項目", "Name='家主'"), 1);
    // Naming one book replaces that book only; removing the others is reserved for book 0.
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + "Address3"));
}

// A missing card file leaves the books as they are; the gifts are still taken over.
TEST_F(TakeoverTest, MissingCardFileLeavesTheBooks)
{
    ASSERT_TRUE(writeOtu(m_old, {otu(1, 1, QStringLiteral("ハム"), 10000)}));
    const auto before = snapshot();
    // Book 0 would otherwise remove book 3, but without a card file the card step changes nothing.
    // The call still succeeds because the gift file is there.
    ASSERT_TRUE(FncCovOldData(m_old, 4, QString(), QString(), QStringLiteral("0")));
    const auto after = snapshot();
    for (const QString& f : {QStringLiteral("SetAdd.mdb"), QStringLiteral("Address1/Address.mdb"),
                             QStringLiteral("Address3/Address.mdb")})
        EXPECT_EQ(after.value(f), before.value(f)) << f.toStdString();
    EXPECT_EQ(rows("Okurimon.mdb", "おくり物メイン", "SinaNm='ハム'"), 1);
}

// A file beside the card file that is there but damaged fails the take-over with its name;
// every live file stays byte for byte.
TEST_F(TakeoverTest, ADamagedSideFileFailsWithItsNameAndChangesNothing)
{
    for (const char* name : {"kankei", "addsub1", "addsub2"}) {
        for (int damage = 0; damage < 2; ++damage) {
            SCOPED_TRACE(std::string(name) + (damage ? " cut" : " garbage"));
            // The files are written anew in each round because the round before left one of them
            // damaged. That way a single file is broken at a time.
            writeVersion4();
            OldRecord other(100);
            other.text(0, 6, six(57));
            // writeVersion4 does not write this file, so it is made here, before there is anything
            // to damage.
            if (QByteArray(name) == "addsub2")
                ASSERT_TRUE(writeOld(m_old, QStringLiteral("addsub2"), 100, {{0, 6}}, {other}));
            const QString path = m_old + QString::fromLatin1(name) + QStringLiteral(".dat");
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            ASSERT_GT(bytes.size(), 1024);
            // A fixed pattern keeps the garbage the same in each run: 11, 48, 85 and so on, modulo
            // 256. The length is unchanged, so only the content can give the damage away; the
            // other branch keeps valid bytes but just half the file plus 7.
            if (damage == 0)
                for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 37 + 11) & 0xFF);
            else
                bytes = bytes.left(bytes.size() / 2 + 7);
            // Truncating also moves the write position back to 0, so the shorter content does not
            // land behind a gap.
            f.resize(0);
            f.write(bytes);
            f.close();
            const auto before = snapshot();
            // The list still holds the message of the round before, and exactly one is expected
            // per round.
            shown.clear();
            EXPECT_FALSE(FncCovOldData(m_old, 4, QString(), QString(), QStringLiteral("1")));
            ASSERT_EQ(shown.size(), 1);
            // A damaged file adds a second line with its name to the usual message; the guard
            // cases below expect the first line alone.
            EXPECT_EQ(shown[0], QStringLiteral("ユーティリティ|データの引継ぎに失敗しました。(4)\n"
                                               "%1.dat が壊れているため読み込めません。")
                                    .arg(QString::fromLatin1(name)));
            const auto after = snapshot();
            EXPECT_EQ(after.keys(), before.keys());
            for (auto it = before.begin(); it != before.end(); ++it)
                EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
            EXPECT_EQ(rows("Address1/Address.mdb", "住所録メイン", "PersonNm='今の人'"), 1);
        }
    }
}

struct GuardCase
{
    const char* name;
    int version;
    // Kept as text because the take-over receives the book number as a string, as in "-1".
    const char* book;
    // What is wrong with the source: 0 nothing, 1 empty folder text, 2 relative folder,
    // 3 no older files, 4 a gift with a blank year, 5 a gift with a blank number, 6 the swap
    // fails on its last rename.
    int fault;
};

class TakeoverGuardTest : public TakeoverTest, public ::testing::WithParamInterface<GuardCase>
{
};

TEST_P(TakeoverGuardTest, FailureChangesNothing)
{
    const GuardCase& c = GetParam();
    if (c.fault != 3) writeVersion4();
    // Replaces the gift file with one whose first gift is good and whose second has four blanks
    // for a year. The failure therefore comes after valid data has been read, and none of that
    // data may stay.
    if (c.fault == 4)
        ASSERT_TRUE(writeOtu(m_old, {otu(1, 1, QStringLiteral("ハム"), 1),
                                     otu(2, 2, QStringLiteral("茶"), 1, QStringLiteral("    "))}));
    if (c.fault == 5) {
        OldRecord blank = otu(2, 2, QStringLiteral("茶"), 1);
        // Blanks out the six digits of the gift number. Unlike a blank card number, which reads as
        // 0, this must fail the take-over.
        blank.text(0, 6, QString());
        ASSERT_TRUE(writeOtu(m_old, {otu(1, 1, QStringLiteral("ハム"), 1), blank}));
    }
    // The callback returns false at step 5 alone, so the earlier renames succeed and have to be
    // undone to pass the byte comparison.
    if (c.fault == 6)
        common::cards::StagedSwap::SubSetRenameFault([](int step) { return step != 5; });
    QString folder = m_old;
    // A folder text of blanks counts as empty.
    if (c.fault == 1) folder = QStringLiteral("  ");
    if (c.fault == 2) folder = QStringLiteral("old/data/");
    const auto before = snapshot();
    EXPECT_FALSE(FncCovOldData(folder, int16_t(c.version), QString(), QString(),
                               QString::fromLatin1(c.book)));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0],
              QStringLiteral("ユーティリティ|データの引継ぎに失敗しました。(%1)").arg(c.version));
    const auto after = snapshot();
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

// Version7 has a complete source, so the version number alone makes it fail. BlankGiftNumber aims
// at book 2, which is not listed, so its row and folder must not appear either.
INSTANTIATE_TEST_SUITE_P(
    Sources, TakeoverGuardTest,
    ::testing::Values(GuardCase{"EmptyFolder", 4, "0", 1}, GuardCase{"RelativeFolder", 4, "0", 2},
                      GuardCase{"NoOlderFiles", 4, "0", 3}, GuardCase{"Version7", 7, "0", 0},
                      GuardCase{"NegativeBook", 4, "-1", 0}, GuardCase{"BlankGiftYear", 4, "0", 4},
                      GuardCase{"BlankGiftNumber", 5, "2", 5}, GuardCase{"SwapFails", 4, "0", 6}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase
{
    const char* name;
    const char* number;
    int expected;
};

class OldFieldTest : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(OldFieldTest, CardNumberIsTheLeadingNumber)
{
    resetOtukiai();
    OldRecord r = addMain(1, QStringLiteral("甲"), QStringLiteral("こう"));
    r.text(0, 6, QString::fromLatin1(GetParam().number));
    // The converter returns nothing to the test; it fills the shared AddressMainRec, which is why
    // the state is reset first.
    takeover::basDBCovOtukiai::SubAddMainConv(r.bytes(), 4, 0);
    EXPECT_EQ(otukiai().AddressMainRec.RecSeqCd, GetParam().expected);
}

// Reading stops at the first character that is not a digit: "12a" gives 12, and a field of blanks
// gives 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Numbers, OldFieldTest,
                         ::testing::Values(FieldCase{"Zeros", "000123", 123},
                                           FieldCase{"Trailing", "12a", 12},
                                           FieldCase{"Blank", "      ", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OldGift, PriceIsFourBytesAndTheYearMustBeANumber)
{
    resetOtukiai();
    OldRecord r = otu(7, 1, QStringLiteral("品"), 0);
    // Low byte first: 0x10 + 0x27 * 256 = 16 + 9984 = 10000.
    r.raw(116, {0x10, 0x27, 0x00, 0x00});
    takeover::basDBCovOtukiai::SubGiftRecConv(r.bytes());
    EXPECT_EQ(otukiai().GiftRec.SPrice, 10000);
    EXPECT_EQ(otukiai().GiftRec.RecSeqCd, 7);
    // Writing an empty text leaves the four year bytes blank, which must throw instead of being
    // read as year 0.
    r.text(28, 4, QString());
    EXPECT_THROW(takeover::basDBCovOtukiai::SubGiftRecConv(r.bytes()),
                 common::cards::OldFieldError);
}

TEST(OldCard, VersionOneReadingFillsBothReadings)
{
    resetOtukiai();
    OldRecord r = addOld(4, QStringLiteral("山本\0xx"), QStringLiteral("ﾔﾏﾓﾄ"));
    // The name starts at offset 8 and its first character takes two bytes in CP932. A zero at
    // offset 10 therefore ends the name after one character, and the bytes behind it must be
    // ignored.
    r.raw(10, {0});
    takeover::basDBCovOtukiai::SubAddMainConv(r.bytes(), 1, 4);
    // This layout holds a single reading, so both fields receive it, and its half-width letters
    // stay as they are.
    EXPECT_EQ(otukiai().AddressMainRec.Yomi1, QStringLiteral("ﾔﾏﾓﾄ"));
    EXPECT_EQ(otukiai().AddressMainRec.Yomi2, QStringLiteral("ﾔﾏﾓﾄ"));
    EXPECT_EQ(otukiai().AddressMainRec.PersonNm, QStringLiteral("山"));
    EXPECT_EQ(otukiai().HomeRec.RecSeqCd, 4);
}

}  // namespace
}  // namespace socialbook::test
