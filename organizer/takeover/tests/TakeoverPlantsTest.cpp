// The organizer's take-over of an older version's data on a data root where another account of
// the household planted a link, a FIFO, a hard link or a device at a name the take-over touches:
// nothing outside the data root changes in bytes, mode or existence, the take-over ends (a FIFO
// never holds it), nothing is copied in from outside, the planted thing stays, and the family is
// told the name and what stands there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "common/cards/CardsData.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/SeiriState.h"
#include "organizer/takeover/basDBCovOrb.h"
#include "organizer/testsupport/OldDataWriter.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/PlantChecks.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"

using namespace organizer;
using namespace organizer::orbtest;
using dataroot_tests::Plant;
namespace dr = platform::dataroot;

namespace {

OldRecord oldBook(int code, const QString& title)
{
    OldRecord r(207);
    r.text(0, 6, QString("%1").arg(code, 6, 10, QChar('0')))
        .text(6, 20, "文庫")
        .text(26, 40, title)
        .text(86, 1, "1")
        .i16(87, 2005)
        .i16(89, 4)
        .i16(91, 12);
    return r;
}

class TakeoverPlants : public OrbDataTest
{
protected:
    // A fresh data root with the older version's books, and the templates in an install's tree
    // of their own (the data root's shared "Def/Orbdef/" the fixture fills must never be read).
    void fresh()
    {
        OrbDataTest::TearDown();
        OrbDataTest::SetUp();
        const QString install = platform::testing::makeTempFolder("install");
        const QString from = templateRoot() + OrbTemplates::kFolder;
        ASSERT_TRUE(QDir().mkpath(install + OrbTemplates::kFolder));
        for (const QString& f : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + f, install + OrbTemplates::kFolder + f));
        qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
        dr::clearRoot();
        ASSERT_FALSE(dr::setRoot(m_root).isEmpty());
        ASSERT_TRUE(QDir().mkpath(m_root + "old"));
        ASSERT_TRUE(writeCardFile(m_root + "old/", "book", 207, {oldBook(1, "坊っちゃん")}));
        seiri().ShowMessage = [this](const QString& title, const QString& text) {
            told << title + "|" + text;
        };
    }
    QStringList told;
};

TEST_F(TakeoverPlants, EveryPlantedNameIsKeptToldAndTouchesNothingOutside)
{
    const struct
    {
        const char* at;  // below the data root
        bool folder;
        bool touched;  // the take-over reaches the name (and so tells what it found)
    } names[] = {
        {"orb", true, true},
        {"orb/Book.mdb", false, true},
        {"orb/ComCard.mdb", false, true},
        {"old", true, true},
        {"old/book.dat", false, true},
        // The data root's shared templates are never read.
        {"Def/Orbdef/Book.mdb", false, false},
        {"Def/Orbdef", true, false},
    };
    for (const auto& n : names) {
        for (const Plant p : dataroot_tests::kPlants) {
            if (n.folder && p == Plant::HardLink) continue;
            SCOPED_TRACE(std::string(n.at) + " / " + dataroot_tests::nameOf(p));
            fresh();
            const dataroot_tests::Outside outside;
            const QString at = m_root + QString::fromUtf8(n.at);
            if (!dataroot_tests::plantOrSkip(p, at, outside, n.folder)) continue;
            const ino_t planted = dataroot_tests::inodeOf(at);
            const auto before = outside.snapshot();
            dr::takeNotice();
            told.clear();
            std::vector<QString> boxes;
            common::basModalShow::SetMsgBoxAnswerer(
                [&boxes](const common::basModalShow::MsgBoxRequest& r) {
                    boxes.push_back(r.prompt);
                    return int16_t(common::basModalShow::vbOK);
                });
            const QString old = m_root + "old/";
            ASSERT_TRUE(dataroot_tests::endsWithin(60, [&] {
                takeover::basDBCovOrb::FncCovOldData(old, 5, "", "1", "");
            })) << "the take-over blocked";
            // As the organizer's take-over job does when it ends.
            common::basModalShow::FncTellRefused();
            common::basModalShow::SetMsgBoxAnswerer({});
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            EXPECT_EQ(dataroot_tests::copiesOfOutside(m_root, outside), QStringList())
                << "a file outside the data root was copied in";
            if (p != Plant::HardLink)
                EXPECT_EQ(dataroot_tests::inodeOf(at), planted) << "planted thing gone";
            QString all = told.join(u'\n');
            for (const QString& b : boxes) all += u'\n' + b;
            if (n.touched && p != Plant::HardLink)
                EXPECT_TRUE(all.contains(QDir::toNativeSeparators(at)) &&
                            all.contains(dr::whatIs(at)))
                    << all.toStdString();
            if (!n.touched) EXPECT_FALSE(all.contains(at)) << all.toStdString();
        }
    }
}

}  // namespace
