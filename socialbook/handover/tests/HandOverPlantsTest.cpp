// The social book's hand-over to the address book and its return with a link, a FIFO, a hard
// link or a device planted at each of the two files ("orbwide.csv", "orbwide.sent"): nothing
// outside the data root changes, neither road blocks (a FIFO never holds it), nothing from
// outside is read in, the planted thing stays, and the family is told its name and what it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "common/db/MsgBoxCodes.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/handover/basQuillCsv.h"
#include "socialbook/handover/tests/SocialCardMaker.h"

namespace socialbook::test {
namespace {

using dataroot_tests::Plant;

class HandOverPlants : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        platform::dataroot::setRoot(m_root);
        otukiai().ActiveAddressCd = 1;
        basMDBIoOrb::SubDBOpen(101);
        ASSERT_NE(basMDBIoOrb::FncGetDBIO(101), nullptr);
    }
    void TearDown() override
    {
        platform::dataroot::takeNotice();
        platform::dataroot::clearRoot();
        OtukiaiTest::TearDown();
    }
    int cards()
    {
        return scalar(dataFolder() + QStringLiteral("Address1/Address.mdb"),
                      QStringLiteral("SELECT COUNT(*) AS v"), QStringLiteral("FROM 住所録メイン"),
                      QStringLiteral("v"))
            .toInt();
    }
};

TEST_F(HandOverPlants, NeitherRoadReachesOutsideBlocksOrReadsAPlantedFile)
{
    const int32_t card = addCard(QStringLiteral("山田"), QStringLiteral("やまだ"), QString(),
                                 QString(), QString(), QString());
    const struct
    {
        const char* name;
        bool out;  // the hand-over (else the return)
    } roads[] = {{"orbwide.csv", true},
                 {"orbwide.sent", true},
                 {"orbwide.csv", false},
                 {"orbwide.sent", false}};
    for (const auto& road : roads) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(road.name) + (road.out ? " out, " : " back, ") +
                         dataroot_tests::nameOf(p));
            QFile::remove(handover::FncCsvPath());
            QFile::remove(handover::FncSentPath());
            // The return reads what went out: the files are there before the plant.
            if (!road.out) ASSERT_TRUE(handover::SubMakeCsv({card}, nullptr));
            const dataroot_tests::Outside outside;
            const QString at = m_root + QString::fromLatin1(road.name);
            if (!dataroot_tests::plantOrSkip(p, at, outside, false)) continue;
            struct stat planted
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
            const auto before = outside.snapshot();
            platform::dataroot::takeNotice();
            QStringList told;
            bool done = false;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                if (road.out) {
                    QString error;
                    done = handover::SubMakeCsv({card}, &error);
                    if (!error.isEmpty()) told << error;
                } else {
                    done =
                        handover::SubReadCsv([&told](const QString& text, int32_t, const QString&) {
                            told << text;
                            return int16_t(common::basModalShow::vbOK);
                        });
                }
            })) << "the road blocked";
            told << platform::dataroot::takeNotice();
            const QString all = told.join(u'\n');
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            // Nothing of the outside came in: the book holds its one card.
            EXPECT_EQ(cards(), 1);
            if (p == Plant::HardLink) {
                // A plain file with another name: a write replaces it by rename (the outside
                // name keeps its bytes, checked above); the return reads it as the file it is.
                if (road.out) EXPECT_TRUE(done) << all.toStdString();
            } else {
                struct stat after
                {
                };
                ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0);
                EXPECT_EQ(after.st_ino, planted.st_ino) << "the planted thing is gone";
                // The return goes on without the list of what went out (it then deletes
                // nothing); the hand-over and a return without its file stop.
                const bool sentList = QByteArray(road.name) == "orbwide.sent";
                if (road.out || !sentList) EXPECT_FALSE(done);
                // Told once, naming the file (the return's own words say it is no file).
                const bool named = all.contains(QDir::toNativeSeparators(at));
                const bool saidNoFile = all.contains(handover::msg::kNotAFile);
                EXPECT_TRUE(named || saidNoFile) << all.toStdString();
            }
            ::unlink(QFile::encodeName(at).constData());
        }
    }
}

}  // namespace
}  // namespace socialbook::test
