// The daily log's take-over with another account's plant (a link, a FIFO, a hard link, a
// device) at each name it touches below the data root, files and folders alike: it never waits,
// nothing outside the data root changes, nothing of the outside is copied in, the plant stays,
// and the family is told its name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cctype>

#include "common/text/basApi.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "dailylog/testsupport/OldFiles.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using dataroot_tests::Plant;

struct PlantCase
{
    const char* at;  // below the data root
    bool folder;
    int16_t kind;  // 3: the calendar, 4: its stickers, 5: the eco check's memos
    Plant plant;
};

std::vector<PlantCase> plantCases()
{
    const struct
    {
        const char* at;
        bool folder;
        int16_t kind;
    } names[] = {
        {"orb", true, 5},        {"orb/EcoCheck.mdb", false, 5}, {"orb/Calender.mdb", false, 3},
        {"orb/CalBmp", true, 4}, {"orb-takeover", true, 3},      {"orb-takeover-old", true, 3},
    };
    std::vector<PlantCase> out;
    for (const auto& n : names)
        for (const Plant p : dataroot_tests::kPlants)
            if (!(n.folder && p == Plant::HardLink)) out.push_back({n.at, n.folder, n.kind, p});
    return out;
}

class TakeoverPlants : public test::NikkaTest, public ::testing::WithParamInterface<PlantCase>
{
};

TEST_P(TakeoverPlants, NeverReachesOutsideNorWaits)
{
    const PlantCase c = GetParam();
    platform::dataroot::setRoot(m_root);
    const dataroot_tests::Outside outside;
    const QString at = m_root + QString::fromLatin1(c.at);
    QDir().mkpath(QFileInfo(at).path());
    if (!dataroot_tests::plantOrSkip(c.plant, at, outside, c.folder)) return;
    struct stat planted
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    if (c.kind == 5) {
        test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
    } else if (c.kind == 4) {
        QDir().mkpath(old + "calbmp");
        common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ37"),
                                    QStringLiteral("USER37.BMP"), old + "calbmp/OrbCal.ini");
        common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ数"), "37",
                                    old + "calbmp/OrbCal.ini");
        QFile f(old + "calbmp/USER37.BMP");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older picture");
    } else {
        test::writeKindFile(
            old, "cal",
            {test::OldRecord(320).text(0, 4, "2004").text(4, 2, "01").text(6, 2, "01")});
    }
    const auto before = outside.snapshot();
    platform::dataroot::takeNotice();
    bool ok = true;
    ASSERT_TRUE(dataroot_tests::endsWithin(60, [&] {
        // The stickers come over with the older pictures (the take-over's switches for them).
        ok = c.kind == 4
                 ? basDBCovOrb::FncCovOldNikka(old, 4, QString(), QStringLiteral("010000"), "1")
                 : basDBCovOrb::FncCovOldNikka(old, c.kind, QString(), QString(), "0");
    })) << "the take-over blocked";
    EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
    const QString notice = platform::dataroot::takeNotice();
    if (c.plant != Plant::HardLink) {
        struct stat after
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0) << "the plant is gone";
        EXPECT_EQ(after.st_ino, planted.st_ino) << "the plant is gone";
        EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
        EXPECT_FALSE(ok);
    }
    // The outside's bytes never came into the data root, but where the plant itself is.
    QDirIterator it(m_root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == at || QFileInfo(path).isSymLink()) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.read(1 << 20);
        EXPECT_FALSE(bytes.contains("tax,1") || bytes.contains("dear")) << path.toStdString();
    }
    platform::dataroot::clearRoot();
}

INSTANTIATE_TEST_SUITE_P(Names, TakeoverPlants, ::testing::ValuesIn(plantCases()),
                         [](const ::testing::TestParamInfo<PlantCase>& info) {
                             std::string name = std::string(info.param.at) + "_" +
                                                dataroot_tests::nameOf(info.param.plant);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace dailylog
