// The life planner's start on a data root where another account of the household planted a
// link, a FIFO, a hard link or a device at a name the start touches: nothing outside the data
// root changes in bytes, mode or existence, the start ends (a FIFO never holds it), nothing is
// copied in from outside, the planted thing stays, and the family is told the name and what
// stands there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "common/ui/basModalShow.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/PlantChecks.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using dataroot_tests::Plant;
namespace dr = platform::dataroot;

TEST(LifePlants, TheStartKeepsAndTellsEveryPlantedNameAndTouchesNothingOutside)
{
    const struct
    {
        const char* at;  // below the data root
        bool folder;
        bool touched;  // the start reaches the name (and so tells what it found)
    } names[] = {
        {"life", true, true},
        {"life/Life.mdb", false, true},
        {"life/Lifebmp", true, true},
        {"life/life.ini", false, true},
        {"com", true, true},
        // The data root's shared template is never read.
        {"Def/Lifedef/Life.mdb", false, false},
        {"Def/Lifedef", true, false},
    };
    SubRegisterProgramWindows();
    for (const auto& n : names) {
        for (const Plant p : dataroot_tests::kPlants) {
            if (n.folder && p == Plant::HardLink) continue;
            SCOPED_TRACE(std::string(n.at) + " / " + dataroot_tests::nameOf(p));
            resetLife();
            const QString root = platform::testing::makeTempFolder(QStringLiteral("life"));
            ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                      platform::registry::kSuiteKey, "DataPath",
                                                      root));
            dr::clearRoot();
            ASSERT_FALSE(dr::setRoot(root).isEmpty());
            // The data root's shared template folder holds a template of its own; only the
            // install's is ever copied.
            ASSERT_TRUE(QDir().mkpath(root + "Def/Lifedef"));
            ASSERT_TRUE(QFile::copy(LifeTemplates::FncTemplateFolder() + "Life.mdb",
                                    root + "Def/Lifedef/Life.mdb"));
            const dataroot_tests::Outside outside;
            const QString at = root + QString::fromUtf8(n.at);
            if (!dataroot_tests::plantOrSkip(p, at, outside, n.folder)) continue;
            const ino_t planted = dataroot_tests::inodeOf(at);
            const auto before = outside.snapshot();
            dr::takeNotice();
            QStringList boxes;
            common::basModalShow::SetMsgBoxAnswerer(
                [&boxes](const common::basModalShow::MsgBoxRequest& r) {
                    boxes << r.prompt;
                    return int16_t(common::basModalShow::vbOK);
                });
            {
                clsLife cls;
                // A FIFO that held the start would hold this call (and end the test by its
                // time limit).
                cls.MainShow();
                QApplication::processEvents();
                QApplication::closeAllWindows();
                QApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            common::basModalShow::SetMsgBoxAnswerer(nullptr);
            common::basModalShow::SubSetModalFlg(0);
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            EXPECT_EQ(dataroot_tests::copiesOfOutside(root, outside), QStringList())
                << "a file outside the data root was copied in";
            if (p != Plant::HardLink)
                EXPECT_EQ(dataroot_tests::inodeOf(at), planted) << "planted thing gone";
            const QString all = boxes.join(u'\n');
            if (n.touched && p != Plant::HardLink)
                EXPECT_TRUE(all.contains(QDir::toNativeSeparators(at)) &&
                            all.contains(dr::whatIs(at)))
                    << all.toStdString();
            if (!n.touched) EXPECT_FALSE(all.contains(at)) << all.toStdString();
        }
    }
    dr::clearRoot();
}

}  // namespace
}  // namespace lifeplanner
