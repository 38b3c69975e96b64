// The start check of the programs of cards (the organizer, the daily log, the social book) with
// a link, a FIFO, a hard link or a device planted at each name it touches: nothing outside the
// data root changes, the start ends at once (a FIFO never holds it), the planted thing stays,
// and the family is told in Japanese naming it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <thread>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/db/DataMessage.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

namespace {

TEST(StartPlants, TheCardsStartNeverReachesOutsideAndNeverBlocks)
{
    const struct
    {
        const char* what;
        const char* at;   // below the data root
        bool folderName;  // a folder belongs there
        bool starts;      // the program still starts (only the planted thing is left alone)
    } names[] = {
        {"the cards' folder", "orb", true, false},
        {"a stage folder's lock", "orb/.stage-job/stage.lock", false, true},
        {"a stage folder's list", "orb/.stage-job/swap.lst", false, true},
        // A restore journal that is none of the job's keeps the item closed until the family
        // has looked (the utility says the same).
        {"a restore journal", "orb/.restore-journal", false, false},
        {"a sub-folder's restore journal", "orb/Address1/.restore-journal", false, false},
    };
    QStringList told;
    common::SetDataMessageHandler([&told](const QString& text, int32_t, const QString&) {
        told << text;
        return int16_t(1);
    });
    for (const auto& name : names) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(name.what) + ", " + dataroot_tests::nameOf(p));
            resetCardsData();
            resetCards();
            const QString root = platform::testing::makeTempFolder("start");
            cards().DataPath = root;
            ASSERT_TRUE(recoverytest::writeFile(root + "orb/Card.mdb", "live card file"));
            ASSERT_TRUE(QDir().mkpath(root + "orb/.stage-job"));
            ASSERT_TRUE(QDir().mkpath(root + "orb/Address1"));
            const Outside outside;
            const QString at = root + QString::fromUtf8(name.at);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, name.folderName, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            const auto before = outside.snapshot();
            platform::recovery::takeRefusedNotice();
            told.clear();
            bool started = false;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                started = basOperateCheckOrb::FncOperateCheck();
                if (started) basOperateCheckOrb::FncOperateEnd();
            })) << "the start blocked";
            EXPECT_EQ(started, name.starts);
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            struct stat st
            {
            };
            EXPECT_EQ(::lstat(QFile::encodeName(at).constData(), &st), 0) << "planted thing gone";
            const QString all = told.join(u'\n') + platform::recovery::takeRefusedNotice();
            // The family hears of the folder the thing stands in, or of the thing itself.
            const QString folder = QDir::toNativeSeparators(QFileInfo(at).path());
            EXPECT_TRUE(all.contains(QDir::toNativeSeparators(at)) || all.contains(folder))
                << all.toStdString();
            ::unlink(QFile::encodeName(at).constData());
        }
    }
    common::SetDataMessageHandler({});
}

// Another account swaps the cards' folder for a link to its own papers and back, again and
// again, while the cards' start runs: whichever it meets, the start never reaches through the
// link (the stage folder planted outside stays, nothing is written there) and never blocks.
TEST(StartPlants, AFolderSwappedForALinkDuringTheStartLeaksNothing)
{
    common::SetDataMessageHandler(
        [](const QString&, int32_t, const QString&) { return int16_t(1); });
    const QString root = platform::testing::makeTempFolder("swap");
    const QString orb = root + "orb";
    const QString aside = root + "orb.real";
    const Outside outside;
    // What a start would act on, were it to look through the link: a finished stage folder.
    ASSERT_TRUE(recoverytest::writeFile(outside.folder() + "/.stage-old/swap.done", ""));
    ASSERT_TRUE(recoverytest::writeFile(outside.folder() + "/.stage-old/kept-Card.mdb", "x"));
    const auto before = outside.snapshot();
    // The cards' folder as the family has it, with a stage folder a start deals with when it
    // meets the real folder; nothing is written from here once the swapping begins.
    ASSERT_TRUE(recoverytest::writeFile(orb + "/Card.mdb", "live card file"));
    ASSERT_TRUE(QDir().mkpath(orb + "/.stage-left"));
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        const QByteArray o = QFile::encodeName(orb), a = QFile::encodeName(aside);
        const QByteArray link = QFile::encodeName(outside.folder());
        while (!stop) {
            if (::rename(o.constData(), a.constData()) != 0) continue;
            ::symlink(link.constData(), o.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ::unlink(o.constData());
            ::rename(a.constData(), o.constData());
            ++swaps;
        }
    });
    int ended = 0;
    for (int run = 0; run < 40; ++run) {
        resetCardsData();
        resetCards();
        cards().DataPath = root;
        const bool done = dataroot_tests::endsWithin(30, [&] {
            if (basOperateCheckOrb::FncOperateCheck()) basOperateCheckOrb::FncOperateEnd();
        });
        if (!done) break;
        ++ended;
        platform::dataroot::clearRoot();
        platform::recovery::takeRefusedNotice();
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(ended, 40) << "a start blocked";
    EXPECT_GT(swaps.load(), 0);
    EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
    common::SetDataMessageHandler({});
}

}  // namespace
