/*
 * Checks how the address book settings reach the shared nikka() state. The fixture replaces the
 * template's rows with three known books, SubSetAddRead loads them, and the cases then look at the
 * count, the list, the active number and the open handles. SubDBOpen and FncDBClose work on the
 * same state, so a case closes what it opened.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBSetAdd.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

class AddressBookTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        test::NikkaTest::SetUp();
        db = dataFolder() + "SetAdd.mdb";
        // A fatal failure inside SetUp keeps the test body from running, so no case works on a
        // missing copy.
        ASSERT_TRUE(QFile::copy(m_root + "Def/Orbdef/SetAdd.mdb", db));
        exec(db, "DELETE FROM 住所録設定");  // the template's book 1 is not part of these cases
        exec(db, "INSERT INTO 住所録設定 VALUES(1,2,'友人')");
        exec(db, "INSERT INTO 住所録設定 VALUES(0,3,'仕事')");
        exec(db, "INSERT INTO 住所録設定 VALUES(1,4,'親戚')");
    }
    QString db;
};

TEST_F(AddressBookTest, ListLoadsOnceAndTheLastActiveBookWins)
{
    basMDBSetAdd::SubSetAddRead(0);
    EXPECT_EQ(nikka().AddressBookCount, 3);
    EXPECT_EQ(nikka().AddressBookList[1].AddressNm, QStringLiteral("仕事"));
    // Books 2 and 4 both carry flag 1; the later one gives 4.
    EXPECT_EQ(nikka().AddressNo, 4);
    EXPECT_EQ(nikka().DbSetAdd, nullptr);
    exec(db, "DELETE FROM 住所録設定 WHERE AddressCd=3");
    // With 0 a loaded list is kept, so the deleted row still counts; 1 reads the table again.
    basMDBSetAdd::SubSetAddRead(0);
    EXPECT_EQ(nikka().AddressBookCount, 3);
    basMDBSetAdd::SubSetAddRead(1);
    EXPECT_EQ(nikka().AddressBookCount, 2);
}

TEST_F(AddressBookTest, AnOpenListStaysOpen)
{
    basMDBIoOrb::SubDBOpen(104);
    ASSERT_NE(nikka().DbSetAdd, nullptr);
    basMDBSetAdd::SubSetAddRead(1);
    EXPECT_NE(nikka().DbSetAdd, nullptr);
    EXPECT_EQ(nikka().AddressBookCount, 3);
    basMDBIoOrb::FncDBClose(104);
}

TEST_F(AddressBookTest, ActiveBookOpensItsAddressBookFromTheTemplate)
{
    nikka().AddressNo = 0;
    basMDBIoOrb::SubDBOpen(101);
    EXPECT_EQ(nikka().DbAddress, nullptr);
    basMDBSetAdd::SubSetAddRead(1);
    // Kind 101 depends on AddressNo: 0 opened nothing, 4 leads to the folder Address4.
    basMDBIoOrb::SubDBOpen(101);
    EXPECT_NE(nikka().DbAddress, nullptr);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Address4/Address.mdb"));
    basMDBIoOrb::FncDBClose(101);
}

}  // namespace
}  // namespace dailylog
