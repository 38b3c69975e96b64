// Files the family chose by a dialog (below the data root or elsewhere), and files with another
// name elsewhere.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/OtherNames.h"
#include "platform/dataroot/tests/Plants.h"

namespace dr = platform::dataroot;
using dataroot_tests::Plant;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Below the root a chosen file is reached as every file there (a link refused); elsewhere the
// family's own link is followed. A FIFO or a device is never opened, wherever it stands.
TEST(ChosenFile, OnlyAPlainFileIsReadAndNothingWaits)
{
    QTemporaryDir rootDir, elsewhere;
    const QString root = rootDir.path() + u'/';
    dr::clearRoot();
    ASSERT_FALSE(dr::setRoot(root).isEmpty());
    const dataroot_tests::Outside outside;
    const struct
    {
        QString folder;
        bool below;
    } places[] = {{root + QStringLiteral("life/"), true},
                  {elsewhere.path() + QStringLiteral("/pictures/"), false}};
    for (const auto& place : places) {
        QDir().mkpath(place.folder);
        write(place.folder + QStringLiteral("plain.bmp"), "BM-plain");
        QByteArray bytes;
        EXPECT_TRUE(dr::readChosen(place.folder + QStringLiteral("plain.bmp"), &bytes, 64));
        EXPECT_EQ(bytes, "BM-plain");
        EXPECT_FALSE(dr::readChosen(place.folder + QStringLiteral("plain.bmp"), &bytes, 4))
            << "larger than the bound";
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(place.below ? "below the root, " : "elsewhere, ") +
                         dataroot_tests::nameOf(p));
            const QString at = place.folder + QStringLiteral("planted.bmp");
            if (!dataroot_tests::plantOrSkip(p, at, outside, false)) continue;
            const auto before = outside.snapshot();
            bool read = false;
            ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] {
                QByteArray got;
                read = dr::readChosen(at, &got, 1 << 20);
            })) << "a chosen file held the program";
            // A hard link is a plain file; the family's own link elsewhere is theirs to follow.
            const bool plainThere = p == Plant::HardLink || (p == Plant::Link && !place.below);
            EXPECT_EQ(read, plainThere);
            EXPECT_EQ(outside.snapshot(), before);
            if (place.below && !plainThere) EXPECT_TRUE(dr::takeNotice().contains(at));
            ::unlink(QFile::encodeName(at).constData());
        }
    }
    dr::takeNotice();
    dr::clearRoot();
}

// Only a plain file with a second name counts; a link, a FIFO or a device is not even opened.
TEST(OtherNames, OnlyAPlainFileWithASecondNameHasOtherNames)
{
    QTemporaryDir rootDir;
    const QString root = rootDir.path() + u'/';
    dr::clearRoot();
    ASSERT_FALSE(dr::setRoot(root).isEmpty());
    write(root + QStringLiteral("own.mdb"), "mine");
    EXPECT_FALSE(dr::hasOtherNames(root + QStringLiteral("own.mdb")));
    EXPECT_FALSE(dr::hasOtherNames(root + QStringLiteral("missing.mdb")));
    const dataroot_tests::Outside outside;
    for (const Plant p : dataroot_tests::kPlants) {
        SCOPED_TRACE(dataroot_tests::nameOf(p));
        const QString at = root + QStringLiteral("planted.mdb");
        if (!dataroot_tests::plantOrSkip(p, at, outside, false)) continue;
        bool shared = false;
        ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] { shared = dr::hasOtherNames(at); }));
        EXPECT_EQ(shared, p == Plant::HardLink);
        ::unlink(QFile::encodeName(at).constData());
    }
    dr::takeNotice();
    dr::clearRoot();
}

}  // namespace
