// The ledger's roads on a data root where another account of the household planted a link, a
// FIFO, a hard link or a device at a name the road touches (its first start, the year's template
// copy, the carry-over to the next year, the take-over's keeping of the ledger area): nothing
// outside the data root changes in bytes, mode or existence, no road blocks (a FIFO never holds
// it), nothing is copied in from outside, the planted thing stays, and the family is told the
// name and what stands there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <functional>

#include "common/ui/basModalShow.h"
#include "homeledger/app/basMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/basNendoSime.h"
#include "homeledger/takeover/TakeoverKeep.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/PlantChecks.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"

namespace homeledger::apptest {
namespace {

using dataroot_tests::Plant;
namespace dr = platform::dataroot;

struct Name
{
    const char* at;  // below the data root
    bool folder;     // a folder belongs there
    bool touched;    // the road reaches the name (and so tells what it found there)
    // A hard link there is refused too (its bytes would be copied into the household's
    // folder); elsewhere a hard link is a plain file, replaced by rename.
    bool hardLinkRefused = false;
};

struct Road
{
    const char* what;
    std::vector<Name> names;
    std::function<void()> prepare;
    std::function<void(const QString& root)> run;
};

class LedgerPlants : public AppTest
{
protected:
    // A fresh installation whose templates lie in an install's tree of their own, apart from
    // the data root (whose shared "def/kakdef/" the fixture fills too: it must never be read).
    void freshInstall()
    {
        AppTest::TearDown();
        AppTest::SetUp();
        const QString install = platform::testing::makeTempFolder("install");
        const QString from = templateRoot() + KakeiTemplates::kFolder;
        ASSERT_TRUE(QDir().mkpath(install + "Def/kakdef"));
        for (const QString& f : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + f, install + "Def/kakdef/" + f));
        qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
        dr::clearRoot();
        ASSERT_FALSE(dr::setRoot(m_root).isEmpty());
    }

    void runRoad(const Road& road)
    {
        for (const Name& n : road.names) {
            for (const Plant p : dataroot_tests::kPlants) {
                if (n.folder && p == Plant::HardLink) continue;  // no hard link to a folder
                SCOPED_TRACE(std::string(road.what) + ": " + n.at + " / " +
                             dataroot_tests::nameOf(p));
                freshInstall();
                if (road.prepare) road.prepare();
                const dataroot_tests::Outside outside;
                const QString at = m_root + QString::fromUtf8(n.at);
                if (!dataroot_tests::plantOrSkip(p, at, outside, n.folder)) continue;
                const ino_t planted = dataroot_tests::inodeOf(at);
                const auto before = outside.snapshot();
                dr::takeNotice();
                shownMessages.clear();
                ASSERT_TRUE(dataroot_tests::endsWithin(60, [&] { road.run(m_root); }))
                    << "the road blocked";
                // As the ledger's start does: what was refused is told once, naming each.
                common::basModalShow::FncTellRefused();
                basFileIO::SubDbCloseAll();
                EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
                EXPECT_EQ(dataroot_tests::copiesOfOutside(m_root, outside), QStringList())
                    << "a file outside the data root was copied in";
                // A hard link is a plain file: a write replaces it by rename, never through.
                if (p != Plant::HardLink)
                    EXPECT_EQ(dataroot_tests::inodeOf(at), planted) << "planted thing gone";
                QString told;
                for (const QString& m : shownMessages) told += m + u'\n';
                if (n.touched && (p != Plant::HardLink || n.hardLinkRefused))
                    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(at)) &&
                                told.contains(dr::whatIs(at)))
                        << told.toStdString();
                if (!n.touched) EXPECT_FALSE(told.contains(at)) << told.toStdString();
            }
        }
    }
};

TEST_F(LedgerPlants, TheFirstStart)
{
    runRoad({"first start",
             {{"kakeibo", true, true},
              {"kakeibo/Kakeibo.mdb", false, true},
              {"kakeibo/kakei.ini", false, false},
              {"com", true, true},
              {"orb", true, true},
              {"ryori", true, true},
              // The data root's shared template folder is never read.
              {"def/kakdef/Kakeibo.mdb", false, false},
              {"def/kakdef", true, false}},
             // The first start: no ledger list yet.
             [this] { QFile::remove(m_root + "kakeibo/Kakeibo.mdb"); },
             [](const QString&) {
                 // A code of no job: the start's steps run, then it ends without a window.
                 basMain::FncKakeiboStart(QStringLiteral("3"));
             }});
}

TEST_F(LedgerPlants, TheYearsTemplateCopy)
{
    runRoad({"year's template copy",
             {{"kakeibo/kakeibo1/kakei06.mdb", false, true},
              {"kakeibo/kakeibo1", true, true},
              {"def/kakdef/kakeidat.mdb", false, false}},
             [this] { addLedger(1, QStringLiteral("わが家"), 1, {}, 2005); },
             [](const QString& root) {
                 basFileIO::FncCopyTemplate(basFileIO::kKakeidatFile,
                                            root + "kakeibo/kakeibo1/kakei06.mdb", false);
             }});
}

TEST_F(LedgerPlants, TheCarryOverToTheNextYear)
{
    runRoad({"carry-over",
             {{"kakeibo/kakeibo1/kakei06.mdb", false, true, true},
              {"kakeibo/kakeibo1/BAKkakei06.mdb", false, true},
              {"def/kakdef/kakeidat.mdb", false, false}},
             [this] {
                 openAprilYear2005(5000);
                 // The next year is there already, so its keeping copy is made too.
                 ASSERT_TRUE(basFileIO::FncCopyTemplate(
                     basFileIO::kKakeidatFile, kakei().KakeiFolder + "kakei06.mdb", false));
             },
             [](const QString&) {
                 basNendoSime::FncNendoSime(20060401, 1234, basNendoSime::Mode::Replace);
             }});
}

TEST_F(LedgerPlants, TheTakeOversKeepingOfTheLedgerArea)
{
    runRoad({"take-over",
             {{"kakeibo/Kakeibo.mdb", false, true, true},
              {"kakeibo/kakeibo1", true, true},
              {"kakeibo/kakeibo1/kakeiset.mdb", false, false},
              // A folder of a ledger is moved aside whole and back: what stands inside it goes
              // with it, never opened.
              {"kakeibo/kakeibo2", true, true},
              {"kakeibo/kakeibo2/kakei05.mdb", false, false}},
             [this] {
                 addLedger(1, QStringLiteral("わが家"), 1, {}, 2005);
                 addLedger(2, QStringLiteral("実家"), 0, {}, 2005);
             },
             [](const QString& root) {
                 basDbCnvKakeibo::TakeoverKeep keep(root + "kakeibo/");
                 if (!keep.begin()) return;
                 keep.moveAsideLedgerFolders();
                 keep.touchFolder(root + "kakeibo/kakeibo2");
                 keep.rollback();
             }});
}

}  // namespace
}  // namespace homeledger::apptest
