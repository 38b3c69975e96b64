// A deletion of the utility waits for the program that uses the item: while the social book runs
// (in a process of its own, of any account: the data root's presence tells), an address book is
// not deleted and the family is told which program to end; once that program has ended, the
// same deletion goes through.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

#include "platform/testing/TestSupport.h"
#include "suiteutil/data/AddressDel.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"

namespace suiteutil {
namespace {

TEST(DeletionWhileRunning, AnAddressBookIsKeptWhileTheSocialBookRuns)
{
    const QString root = platform::testing::makeTempFolder("deletion-running");
    utility().DataRoot = root;
    utility().OrbPath = "orb/";
    const QString main = "CREATE TABLE 住所録メイン (RecSeqCd LONG, PersonNm TEXT(50))";
    testfiles::makeDb(
        root + "orb/SetAdd.mdb",
        {"CREATE TABLE 住所録設定 (ActiveFlg BYTE, AddressCd LONG, AddressNm TEXT(50))",
         "INSERT INTO 住所録設定 VALUES(1, 1, '親戚')",
         "INSERT INTO 住所録設定 VALUES(0, 2, '友人')"});
    testfiles::makeDb(root + "orb/Address1/Address.mdb", {main});
    testfiles::makeDb(root + "orb/Address2/Address.mdb",
                      {main, "INSERT INTO 住所録メイン VALUES(1, '伯父')"});

    QProcess socialBook;
    socialBook.start(QStringLiteral(PRESENCE_TOOL),
                     {QStringLiteral("hold"), root, QStringLiteral("socialbook")});
    ASSERT_TRUE(socialBook.waitForReadyRead(30000));
    ASSERT_EQ(socialBook.readLine().trimmed(), "held");
    {
        AddressDel del;
        ASSERT_TRUE(del.FncLoad());
        QString message;
        EXPECT_FALSE(del.FncDeleteBook(1, &message));
        EXPECT_EQ(message, QStringLiteral("「rorov」が起動しています。\r\n「rorov」を終了してから、"
                                          "もう一度削除をおこなってください。"));
        EXPECT_TRUE(QFileInfo::exists(root + "orb/Address2/Address.mdb"));
    }
    socialBook.kill();
    socialBook.waitForFinished();
    AddressDel del;
    ASSERT_TRUE(del.FncLoad());
    QString message;
    EXPECT_TRUE(del.FncDeleteBook(1, &message)) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root + "orb/Address2/Address.mdb"));
}

}  // namespace
}  // namespace suiteutil
