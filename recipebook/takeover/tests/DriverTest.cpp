// The driver as the start routine runs it: a fourth-version installation taken over whole,
// the guards that leave the recipe folder as it was, and the restore of one part.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/jet/Jet.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/UnloadReader.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/takeover/OldLayouts.h"
#include "recipebook/takeover/basRyoriConv.h"
#include "recipebook/takeover/tests/OldInstall.h"

namespace recipebook::takeovertest {
namespace {

using takeover::TakeoverJob;

class Driver : public TakeoverTest
{
protected:
    bool convert(const QString& folder, int kind, takeover::FaultHook fault = {})
    {
        TakeoverJob job(std::move(fault));
        QString f = folder;
        return job.FncDataConvert(f, uint8_t(kind), 1, 1, 1, 1, 0);
    }
    bool restore(const QString& folder, int kind, const QString& item)
    {
        TakeoverJob job;
        QString f = folder, i = item;
        return job.FncBackupConvert(f, uint8_t(kind), i);
    }
    int count(const QString& file, const QString& sql) { return scalar(file, sql).toInt(); }
};

TEST_F(Driver, FourthVersionComesOverWhole)
{
    writeVersion4(m_old, smallInstall());
    ASSERT_TRUE(convert(m_old, 4)) << shownMessages.join(" | ").toStdString();
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(" | ").toStdString();
    for (const char* f :
         {"Shoku.mdb", "Ryori.mdb", "Kondt.mdb", "KJNKo.mdb", "KJNEi.mdb", "Set.mdb", "Shoku2.mdb"})
        EXPECT_TRUE(QFile::exists(ryoriFolder() + f)) << f;
    EXPECT_FALSE(QFile::exists(ryoriFolder() + "変換.mdb"));
    EXPECT_FALSE(QDir(m_root + "SvRyori6").exists());
    EXPECT_FALSE(QDir(m_root + "NwRyori6").exists());

    // Four older foods, none of which a table carries over: all the family's own, kind 101.
    EXPECT_EQ(count("Shoku.mdb", "SELECT COUNT(*) FROM S_食品マスタ WHERE ShKubun=101"), 4);
    // Two recipes of kind 101 with their ingredients.
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理マスタ WHERE RyKubun=101"), 2);
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理材料 WHERE RyKubun=101"), 4);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_献立材料 WHERE KoGroupCd=1"), 28);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_日用品"), 2);
    EXPECT_EQ(count("KJNKo.mdb", "SELECT COUNT(*) FROM KK_個人"), 2);

    // Every ingredient and every food row of the menus names a food of the new food file.
    const FoodRefs refs = foodReferences(ryoriFolder());
    EXPECT_EQ(refs.ingredients, 4);
    EXPECT_EQ(refs.menuFoods, 21);
    EXPECT_EQ(refs.missing, 0) << refs.missingCodes.join(" | ").toStdString();
    // The log names the older system foods that came over as the family's own.
    QFile log(m_root + "cvtryori.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("にんじん"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("飛ばしました"))) << "no row was left out";
}

// The same installation with every older file the take-over reads by key replaced by its
// unload (records out of key order, no key definitions), as the older version's own utility
// writes one from a file it can no longer use: it comes over as the files themselves would.
TEST_F(Driver, FourthVersionComesOverFromUnloads)
{
    namespace orec = platform::oldrecords;
    writeVersion4(m_old, smallInstall());
    int unloaded = 0;
    QDirIterator it(m_old, {QStringLiteral("*.dat"), QStringLiteral("*.DAT")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (takeover::layouts::forFileName(it.fileName()).keys.empty()) continue;
        std::vector<std::vector<uint8_t>> records;
        {
            orec::OldRecordFile page;
            if (page.open(path, QByteArray()) != orec::Ok) continue;
            records = page.records();
        }
        std::reverse(records.begin(), records.end());
        const std::vector<uint8_t> bytes = orec::unloadBytes(records);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        ++unloaded;
    }
    ASSERT_GE(unloaded, 5);
    ASSERT_TRUE(convert(m_old, 4)) << shownMessages.join(" | ").toStdString();
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(" | ").toStdString();
    EXPECT_EQ(count("Shoku.mdb", "SELECT COUNT(*) FROM S_食品マスタ WHERE ShKubun=101"), 4);
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理マスタ WHERE RyKubun=101"), 2);
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理材料 WHERE RyKubun=101"), 4);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_献立材料 WHERE KoGroupCd=1"), 28);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_日用品"), 2);
    EXPECT_EQ(count("KJNKo.mdb", "SELECT COUNT(*) FROM KK_個人"), 2);
    const FoodRefs refs = foodReferences(ryoriFolder());
    EXPECT_EQ(refs.ingredients, 4);
    EXPECT_EQ(refs.menuFoods, 21);
    EXPECT_EQ(refs.missing, 0) << refs.missingCodes.join(" | ").toStdString();
}

// A third-version folder is copied first, with its recipe files lying directly in it, then
// taken over as a fourth-version one; "DT5.ORB" is not copied.
TEST_F(Driver, ThirdVersionFolderWithRecipesInIt)
{
    writeVersion4(m_old, smallInstall());
    for (const QString& name : QDir(m_old + "rd03").entryList(QDir::Files))
        ASSERT_TRUE(QFile::rename(m_old + "rd03/" + name, m_old + name));
    ASSERT_TRUE(QDir(m_old + "rd03").removeRecursively());
    QFile(m_old + "dt5.orb").open(QIODevice::WriteOnly);
    TakeoverJob job;
    QString folder = m_old;
    job.SubSetFolders(m_root, QStringLiteral("ryori/"), QStringLiteral("com/"));
    job.RunMode = 0;
    job.FlgShoku = job.FlgRyori = 1;
    ASSERT_TRUE(QDir().mkpath(job.WorkRoot));
    ASSERT_TRUE(job.FncVer3Prepare(folder));
    EXPECT_TRUE(QFile::exists(job.V3Folder + "rd03/ryorim.dat"));
    EXPECT_FALSE(QFile::exists(job.V3Folder + "dt5.orb"));
    QDir(m_root + "NwRyori6").removeRecursively();
    ASSERT_TRUE(convert(m_old, 3)) << shownMessages.join(" | ").toStdString();
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理マスタ WHERE RyKubun=101"), 2);
    EXPECT_EQ(foodReferences(ryoriFolder()).missing, 0);
}

// Each guard leaves the recipe folder byte for byte as it was and answers false.
TEST_F(Driver, GuardsLeaveTheRecipeFolderAsItWas)
{
    writeVersion4(m_old, smallInstall());
    const QString empty = platform::testing::makeTempFolder("empty-old");
    struct Case
    {
        const char* name;
        QString folder;
        int kind;
        std::function<void()> before;
        takeover::FaultHook fault;
        bool savedStays;
    };
    const Case cases[] = {
        {"empty folder", QString(), 4, {}, {}, false},
        {"relative folder", QStringLiteral("old/install"), 4, {}, {}, false},
        {"kind 7", m_old, 7, {}, {}, false},
        {"no older files", empty, 4, {}, {}, false},
        {"recipes writer fails",
         m_old,
         4,
         {},
         [](const QString& step) { return step == QStringLiteral("recipes"); },
         false},
        {"template missing",
         m_old,
         4,
         [this] { QFile::rename(m_root + "Def/Ryodef/KJNKo.mdb", m_root + "KJNKo.keep"); },
         {},
         false},
        {"stale SvRyori6", m_old, 4, [this] { QDir().mkpath(m_root + "SvRyori6"); }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        const auto before = snapshot();
        shownMessages.clear();
        EXPECT_FALSE(convert(c.folder, c.kind, c.fault));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(shownMessages.size(), 1) << shownMessages.join(" | ").toStdString();
        EXPECT_FALSE(QDir(m_root + "NwRyori6").exists());
        EXPECT_EQ(QDir(m_root + "SvRyori6").exists(), c.savedStays);
        QDir(m_root + "SvRyori6").removeRecursively();
        QFile::rename(m_root + "KJNKo.keep", m_root + "Def/Ryodef/KJNKo.mdb");
    }
    EXPECT_TRUE(shownMessages.value(0).startsWith(QStringLiteral("前回のデータの引継ぎ")));
}

TEST_F(Driver, FailureMessageNamesTheStep)
{
    writeVersion4(m_old, smallInstall());
    EXPECT_FALSE(
        convert(m_old, 4, [](const QString& s) { return s == QStringLiteral("recipes"); }));
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages[0].startsWith(QStringLiteral("データの引継ぎに失敗しました。(")))
        << shownMessages[0].toStdString();
    // A damaged older file stops the run the same way.
    QFile bad(m_old + "kondt.dat");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(700, 'x'));
    bad.close();
    shownMessages.clear();
    const auto before = snapshot();
    EXPECT_FALSE(convert(m_old, 4));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages[0].contains(QStringLiteral("Kondt.dat")))
        << shownMessages[0].toStdString();
}

// Each commit of each writer refused in turn (another program holds the file past the busy
// timeout): the run is reported as failed, the recipe folder stays as it was, and the next run
// writes what an undisturbed run writes.
TEST_F(Driver, RefusedCommitOfEachWriterStopsTheRunAndLeavesNothingHalfWritten)
{
    writeVersion4(m_old, smallInstall());
    const QString work = m_root + QStringLiteral("NwRyori6/TMP/V6/");
    QStringList commits;
    ASSERT_TRUE(convert(m_old, 4, [&](const QString& step) {
        if (step.startsWith(QStringLiteral("commit "))) commits << step.mid(7);
        return false;
    }));
    // The recipe folder as names and digests, so that a difference reads short.
    const auto digest = [this] {
        QStringList out;
        for (const auto& [name, bytes] : snapshot())
            out << name + u' ' +
                       QString::fromLatin1(
                           QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        return out.join(u'\n').toStdString();
    };
    const std::string whole = digest();
    for (const char* f : {"Shoku.mdb", "Ryori.mdb", "Kondt.mdb", "KJNKo.mdb"})
        EXPECT_TRUE(commits.contains(QString::fromLatin1(f))) << f;
    for (int k = 0; k < commits.size(); ++k) {
        SCOPED_TRACE(QStringLiteral("commit %1 of %2").arg(k + 1).arg(commits[k]).toStdString());
        shownMessages.clear();
        std::unique_ptr<ryoritest::CommitBreaker> breaker;
        int seen = 0;
        EXPECT_FALSE(convert(m_old, 4, [&](const QString& step) {
            if (step.startsWith(QStringLiteral("commit ")) && seen++ == k)
                breaker = std::make_unique<ryoritest::CommitBreaker>(work, commits[k]);
            return false;
        }));
        ASSERT_TRUE(breaker);
        breaker.reset();
        EXPECT_EQ(digest(), whole);
        ASSERT_EQ(shownMessages.size(), 1) << shownMessages.join(" | ").toStdString();
        EXPECT_TRUE(shownMessages[0].contains(QStringLiteral("を保存できません")))
            << shownMessages[0].toStdString();
        EXPECT_FALSE(QDir(m_root + "NwRyori6").exists());
    }
    // The next run commits its own work only: the same rows as the undisturbed run.
    shownMessages.clear();
    ASSERT_TRUE(convert(m_old, 4)) << shownMessages.join(" | ").toStdString();
    EXPECT_EQ(count("Shoku.mdb", "SELECT COUNT(*) FROM S_食品マスタ WHERE ShKubun=101"), 4);
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理材料 WHERE RyKubun=101"), 4);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_献立材料 WHERE KoGroupCd=1"), 28);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_日用品"), 2);
    EXPECT_EQ(count("KJNKo.mdb", "SELECT COUNT(*) FROM KK_個人"), 2);
}

// A saved folder goes back when the recipe folder is missing, or when the marker of a swap
// that broke off is there; then the run goes on.
TEST_F(Driver, LeftoverSavedFolderGoesBack)
{
    writeVersion4(m_old, smallInstall());
    for (bool marker : {false, true}) {
        SCOPED_TRACE(marker);
        QDir().rename(m_root + "ryori", m_root + "SvRyori6");
        if (marker) {
            QDir().mkpath(ryoriFolder());
            QFile(m_root + "SvRyori6.run").open(QIODevice::WriteOnly);
        }
        ASSERT_TRUE(convert(m_old, 4)) << shownMessages.join(" | ").toStdString();
        EXPECT_FALSE(QDir(m_root + "SvRyori6").exists());
        EXPECT_FALSE(QFile::exists(m_root + "SvRyori6.run"));
        EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理マスタ WHERE RyKubun=101"), 2);
    }
}

// Command "19": the part the item names is replaced, or none; the rest stays byte for byte.
TEST_F(Driver, RestoreReplacesOnlyTheNamedPart)
{
    writeVersion4(m_old, smallInstall());
    struct Case
    {
        const char* item;
        QStringList replaced;
    };
    const Case cases[] = {{"kon20040301.lzh", {"Kondt.mdb"}},
                          {"KOS.lzh", {}},
                          {"ki_backup", {"KJNKo.mdb"}},
                          {"xyz", {}},
                          {"Sh", {"Convinf.dat", "Shoku.mdb", "変換.mdb"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto before = snapshot();
        ASSERT_TRUE(restore(m_old, 4, c.item)) << shownMessages.join(" | ").toStdString();
        const auto after = snapshot();
        QStringList changed;
        for (const auto& entry : after) {
            const QString name = entry.first;
            const QByteArray bytes = entry.second;
            auto it = std::find_if(before.begin(), before.end(),
                                   [&](const auto& b) { return b.first == name; });
            if (it == before.end() || it->second != bytes) changed << name;
        }
        EXPECT_EQ(changed, c.replaced);
        EXPECT_FALSE(QDir(m_root + "NwRyori6").exists());
    }
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_献立材料 WHERE KoGroupCd=1"), 28);
    EXPECT_EQ(count("KJNKo.mdb", "SELECT COUNT(*) FROM KK_個人"), 2);
}

// Another account's plant where the take-over's run folders stand ("NwRyori6", the saved
// "SvRyori6"): the take-over never empties or follows it, never waits, stops, and nothing
// outside the data root changes; the family is told the name.
TEST_F(Driver, APlantedRunFolderIsKeptAndNothingOutsideChanges)
{
    for (const char* name : {"NwRyori6", "SvRyori6"}) {
        for (const dataroot_tests::Plant p : dataroot_tests::kPlants) {
            if (p == dataroot_tests::Plant::HardLink) continue;  // no hard link to a folder
            SCOPED_TRACE(std::string(name) + " / " + dataroot_tests::nameOf(p));
            platform::dataroot::setRoot(m_root);
            const dataroot_tests::Outside outside;
            const QString at = m_root + name;
            if (!dataroot_tests::plantOrSkip(p, at, outside, true)) continue;
            writeVersion4(m_old, smallInstall());
            const auto before = outside.snapshot();
            platform::dataroot::takeNotice();
            EXPECT_FALSE(convert(m_old, 4));
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            EXPECT_TRUE(QFileInfo(at).isSymLink() || QFileInfo::exists(at)) << "the plant is gone";
            if (QByteArray(name) == "NwRyori6") {
                const QString notice = platform::dataroot::takeNotice();
                EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
            }
            ::unlink(QFile::encodeName(at).constData());
            platform::dataroot::clearRoot();
        }
    }
}

}  // namespace
}  // namespace recipebook::takeovertest

namespace recipebook::takeovertest {
namespace {

struct PlantCase
{
    const char* at;  // below the data root
    bool folder;
    dataroot_tests::Plant plant;
};

std::vector<PlantCase> plantCases()
{
    const std::pair<const char*, bool> names[] = {
        {"ryori", true},
        {"ryori/Ryori.mdb", false},
        {"ryori/Shoku.mdb", false},
        {"com", true},
        {"com/Family.mdb", false},
        {"NwRyori6/TMP", true},
        {"NwRyori6/Ryori.mdb", false},
    };
    std::vector<PlantCase> out;
    for (const auto& [at, folder] : names)
        for (const dataroot_tests::Plant p : dataroot_tests::kPlants)
            if (!(folder && p == dataroot_tests::Plant::HardLink)) out.push_back({at, folder, p});
    return out;
}

class DriverPlants : public Driver, public ::testing::WithParamInterface<PlantCase>
{
};

// The take-over with another account's plant at each name it touches below the data root, files
// and folders alike: it never waits, nothing outside the data root changes, nothing of the
// outside is copied in, the plant stays (a plant in the recipe folder goes with the older data
// to the saved folder, never followed), and the family is told its name.
TEST_P(DriverPlants, NeverReachesOutsideNorWaits)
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
    writeVersion4(m_old, smallInstall());
    const auto before = outside.snapshot();
    platform::dataroot::takeNotice();
    bool ok = true;
    ASSERT_TRUE(dataroot_tests::endsWithin(60, [&] { ok = convert(m_old, 4); }))
        << "the take-over blocked";
    EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
    const QString notice = platform::dataroot::takeNotice() + shownMessages.join(u'\n');
    // A plant in the recipe folder may have gone with the older data to the saved folder.
    QString saved = at;
    if (QByteArray(c.at).startsWith("ryori/"))
        saved = m_root + QStringLiteral("SvRyori6/") + QFileInfo(at).fileName();
    struct stat after
    {
    };
    const bool here =
        ::lstat(QFile::encodeName(at).constData(), &after) == 0 && after.st_ino == planted.st_ino;
    const bool moved = ::lstat(QFile::encodeName(saved).constData(), &after) == 0 &&
                       after.st_ino == planted.st_ino;
    // A hard link is a plain file of the older data: it may be replaced or removed with it
    // (its other name keeps its bytes, checked above).
    if (c.plant != dataroot_tests::Plant::HardLink) {
        EXPECT_TRUE(here || moved) << "the plant is gone";
        EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(here ? at : saved)))
            << notice.toStdString();
    }
    // The outside's bytes never came into the recipe folder, but where the plant itself is.
    if (!QFileInfo(m_root + QStringLiteral("ryori")).isSymLink()) {
        for (const auto& [name, bytes] : snapshot())
            if (ryoriFolder() + name != at)
                EXPECT_FALSE(bytes.contains("tax,1") || bytes.contains("dear"))
                    << name.toStdString();
    }
    Q_UNUSED(ok);
}

INSTANTIATE_TEST_SUITE_P(Names, DriverPlants, ::testing::ValuesIn(plantCases()),
                         [](const ::testing::TestParamInfo<PlantCase>& info) {
                             std::string name = std::string(info.param.at) + "_" +
                                                dataroot_tests::nameOf(info.param.plant);
                             for (char& ch : name)
                                 if (!std::isalnum(uchar(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace recipebook::takeovertest
