// The deletion of an address book and of a ledger with a link, a FIFO, a hard link or a device
// planted at each name it touches (the item's folder and its copy under backup/): nothing
// outside the data root changes, no deletion blocks, the planted thing stays, and the family is
// told in Japanese naming it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/AddressDel.h"
#include "suiteutil/data/KakeiboDel.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"

namespace suiteutil {
namespace {

using dataroot_tests::Outside;
using dataroot_tests::Plant;
using testfiles::makeDb;

struct Road
{
    const char* what;
    const char* at;  // below the data root
    bool deleted;    // the item is gone afterwards (only its copy was planted)
    bool ledger;
};

void prepare(const QString& root)
{
    const QString main = "CREATE TABLE 住所録メイン (RecSeqCd LONG, PersonNm TEXT(50))";
    makeDb(root + "orb/SetAdd.mdb",
           {"CREATE TABLE 住所録設定 (ActiveFlg BYTE, AddressCd LONG, AddressNm TEXT(50))",
            "INSERT INTO 住所録設定 VALUES(1, 1, '親戚')",
            "INSERT INTO 住所録設定 VALUES(0, 2, '友人')"});
    makeDb(root + "orb/Address1/Address.mdb", {main});
    makeDb(root + "orb/Address2/Address.mdb", {main, "INSERT INTO 住所録メイン VALUES(1, '伯父')"});
    makeDb(root + "backup/orb/Address2/Address.mdb", {main});
}

TEST(DeletionPlants, AnAddressBookDeletionNeverReachesOutside)
{
    const Road roads[] = {
        {"the book's folder", "orb/Address2", false, false},
        {"its copy under backup/", "backup/orb/Address2", true, false},
        {"the deletion journal", "orb/.deleting-journal", false, false},
        {"the book list", "orb/SetAdd.mdb", false, false},
    };
    for (const Road& road : roads) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(road.what) + ", " + dataroot_tests::nameOf(p));
            const QString root = platform::testing::makeTempFolder("deletion");
            utility().DataRoot = root;
            utility().OrbPath = "orb/";
            prepare(root);
            const Outside outside;
            const QString at = root + QString::fromUtf8(road.at);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, true, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            const auto before = outside.snapshot();
            platform::dataroot::takeNotice();
            bool ok = false;
            QString message;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                AddressDel del;
                // The window names what its list could not be read through.
                if (del.FncLoad())
                    ok = del.FncDeleteBook(1, &message);
                else
                    message = platform::dataroot::takeNotice();
            })) << "the deletion blocked";
            EXPECT_EQ(ok, road.deleted) << message.toStdString();
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            struct stat st
            {
            };
            EXPECT_EQ(::lstat(QFile::encodeName(at).constData(), &st), 0) << "planted thing gone";
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(at))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("そのまま残しました")));
        }
    }
}

}  // namespace
}  // namespace suiteutil
