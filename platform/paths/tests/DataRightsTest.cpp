// The rights of the family's data: copies made with a folder's rights from the start, an older
// data root tightened without following what lies in it, and the start of a program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/paths/DataRights.h"
#include "platform/paths/DataStart.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

using namespace platform::paths;

namespace {

// lstat() gives a link's own mode, not its target's. The mask 07777 keeps the set-group-ID bit, so
// a shared folder reads as 02770. A missing entry gives 0, which matches none of the modes
// expected below.
mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The mode is set by chmod() after writing, because the umask would cut a mode given at creation.
// A failed ASSERT here leaves this helper only; the calling test goes on.
void write(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The marker text tells a file that cannot be opened from an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every entry below root (not following links) that gives other accounts anything, as
// `find root -perm /o=rwx` lists them.
QStringList openToOthers(const QString& root)
{
    QStringList out;
    if (modeOf(root) & 07) out << root;
    for (const QFileInfo& e : QDir(root).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                       QDir::Hidden | QDir::System)) {
        // Linux reports a link's own mode as 0777, so links would be listed as open; isDir() would
        // also follow one out of the tree.
        if (e.isSymLink()) continue;
        if (modeOf(e.filePath()) & 07) out << e.filePath();
        if (e.isDir()) out << openToOthers(e.filePath());
    }
    return out;
}

// The umask belongs to the whole process, so the destructor puts the old one back, also when a
// failed ASSERT leaves the scope early.
class UmaskGuard
{
public:
    explicit UmaskGuard(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskGuard() { ::umask(m_old); }

private:
    mode_t m_old;
};

}  // namespace

TEST(DataRights, ACopyHasItsFolderRightsNeverTheSources)
{
    const QString root = platform::testing::makeTempFolder();
    ASSERT_TRUE(QDir().mkpath(root + "shared"));
    // The set-group-ID bit is what marks the folder as shared, and so what makes the expected mode
    // 0660 rather than 0600.
    ASSERT_EQ(::chmod(QFile::encodeName(root + "shared").constData(), 02770), 0);
    write(root + "Template.mdb", "template bytes", 0644);
    struct Case
    {
        const char* umask;
        mode_t mask;
        const char* to;
        mode_t want;
    } cases[] = {{"022", 022, "own.mdb", 0600},
                 {"002", 002, "own2.mdb", 0600},
                 {"022", 022, "shared/one.mdb", 0660},
                 {"000", 0, "shared/two.mdb", 0660}};
    // The umasks are chosen so that creation alone cannot give the right mode: 022 would cut 0660
    // down to 0640, while 0 would let a looser mode through. The source's 0644 must not show up in
    // a copy either.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " umask " + c.umask);
        const UmaskGuard guard(c.mask);
        ASSERT_TRUE(copyFile(root + "Template.mdb", root + c.to));
        EXPECT_EQ(modeOf(root + c.to), c.want);
        EXPECT_EQ(bytesOf(root + c.to), QByteArray("template bytes"));
    }
    // A name that is taken, by a file or by a link, is not copied over nor followed.
    write(root + "taken.mdb", "family", 0600);
    EXPECT_FALSE(copyFile(root + "Template.mdb", root + "taken.mdb"));
    EXPECT_EQ(bytesOf(root + "taken.mdb"), QByteArray("family"));
    const QString outside = platform::testing::plantLinkElsewhere(root + "linked.mdb");
    EXPECT_FALSE(copyFile(root + "Template.mdb", root + "linked.mdb"));
    EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
    // A missing source must fail before the target's name appears on disk.
    EXPECT_FALSE(copyFile(root + "missing.mdb", root + "new.mdb"));
    EXPECT_FALSE(QFileInfo::exists(root + "new.mdb"));
    // No part is left beside the copies.
    EXPECT_TRUE(QDir(root).entryList({"*.copy-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST(DataRights, AnOlderDataRootIsTightenedWithoutFollowingWhatLiesInIt)
{
    const QString root = platform::testing::makeTempFolder() + "data/";
    const QString elsewhere = platform::testing::makeTempFolder() + "elsewhere/";
    ASSERT_TRUE(QDir().mkpath(root + "com"));
    ASSERT_TRUE(QDir().mkpath(root + "backup/kakeibo"));
    ASSERT_TRUE(QDir().mkpath(root + "household/sub"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    for (const QString& folder :
         {root, root + "com", root + "backup", root + "backup/kakeibo", root + "household/sub"})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    // Set apart from the loop above because this folder starts as a shared one. Its "sub" was made
    // earlier and has just been given plain 0755, so the 02770 expected of it below must come from
    // the walk handing down the folder's rights.
    ASSERT_EQ(::chmod(QFile::encodeName(root + "household").constData(), 02775), 0);
    write(root + "com/Family.mdb", "family", 0644);
    write(root + "backup/kakeibo/kakei05.mdb", "year", 0664);
    write(root + "household/Nikki.mdb", "diary", 0664);
    write(root + "household/sub/Card.mdb", "box", 0644);
    write(elsewhere + "outside.txt", "outside", 0644);
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
    ASSERT_TRUE(QFile::link(elsewhere + "outside.txt", root + "com/link.mdb"));
    // A link to a folder, beside the link to a file above: a walk that entered it would change
    // elsewhere and outside.txt, whose modes are checked at the end.
    ASSERT_TRUE(QFile::link(elsewhere, root + "backup/Tmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "com/stage.lock").constData(), 0666), 0);
    // mkfifo() has its mode cut by the umask, so 0666 is set once more to make the later
    // comparison exact.
    ASSERT_EQ(::chmod(QFile::encodeName(root + "com/stage.lock").constData(), 0666), 0);

    EXPECT_GT(tightenTree(root), 0);
    // The FIFO is the one entry left open to others, as the walk changes plain files and folders
    // alone.
    EXPECT_EQ(openToOthers(root), QStringList{root + "com/stage.lock"});
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_EQ(modeOf(root + "com/Family.mdb"), 0600u);
    EXPECT_EQ(modeOf(root + "backup/kakeibo"), 0700u);
    // This file started at 0664 like Nikki.mdb below, but lies in a folder that is not shared, so
    // the group loses its rights too: 0600 here, 0660 there.
    EXPECT_EQ(modeOf(root + "backup/kakeibo/kakei05.mdb"), 0600u);
    // The household's folder stays the household's, its entries the group's too.
    EXPECT_EQ(modeOf(root + "household"), 02770u);
    EXPECT_EQ(modeOf(root + "household/Nikki.mdb"), 0660u);
    EXPECT_EQ(modeOf(root + "household/sub"), 02770u);
    EXPECT_EQ(modeOf(root + "household/sub/Card.mdb"), 0660u);
    // What the links lead to is untouched; the FIFO is neither opened nor changed.
    EXPECT_EQ(modeOf(elsewhere + "outside.txt"), 0644u);
    EXPECT_EQ(modeOf(elsewhere), 0755u);
    EXPECT_EQ(bytesOf(elsewhere + "outside.txt"), QByteArray("outside"));
    EXPECT_EQ(modeOf(root + "com/stage.lock"), 0666u);
    EXPECT_EQ(bytesOf(root + "com/Family.mdb"), QByteArray("family"));
    // A second walk finds nothing more to do.
    EXPECT_EQ(tightenTree(root), 0);
    EXPECT_EQ(tightenTree(root + "missing/"), -1);
}

TEST(DataRights, EachFileOrFolderFitsItsFolder)
{
    const QString root = platform::testing::makeTempFolder();
    // "inner" is made before "shared" gets its set-group-ID bit and so cannot inherit it; the
    // 02770 checked below has to come from fitRights().
    ASSERT_TRUE(QDir().mkpath(root + "shared/inner"));
    ASSERT_EQ(::chmod(QFile::encodeName(root + "shared").constData(), 02770), 0);
    write(root + "own.lzh", "a", 0644);
    write(root + "shared/mine.lzh", "b", 0644);
    EXPECT_TRUE(fitRights(root + "own.lzh"));
    EXPECT_TRUE(fitRights(root + "shared/mine.lzh"));
    // A trailing "/" must not make the folder count as its own parent: the rights come from
    // "shared".
    EXPECT_TRUE(fitRights(root + "shared/inner/"));
    EXPECT_EQ(modeOf(root + "own.lzh"), 0600u);
    EXPECT_EQ(modeOf(root + "shared/mine.lzh"), 0660u);
    EXPECT_EQ(modeOf(root + "shared/inner"), 02770u);
    EXPECT_EQ(fileModeIn(root), 0600u);
    // Asked without a closing "/" here and with one on the next line; both spellings must work.
    EXPECT_EQ(fileModeIn(root + "shared"), 0660u);
    EXPECT_EQ(folderModeIn(root + "shared/"), 02770u);
    const QString outside = platform::testing::plantLinkElsewhere(root + "link.lzh");
    EXPECT_FALSE(fitRights(root + "link.lzh"));
    EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
}

TEST(DataRights, AProgramsStartTightensTheRecordedDataRootOnceAndSetsItsUmask)
{
    using namespace platform::registry;
    const QString root = platform::testing::makeTempFolder() + "data/";
    ASSERT_TRUE(QDir().mkpath(root + "com"));
    ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 0755), 0);
    write(root + "com/Family.mdb", "family", 0644);
    // startDataRights() takes the root from this value. It ends with "/" already, so the mark
    // stored after tightening equals it.
    ASSERT_TRUE(setString(Root::LocalMachine, kSuiteKey, "DataPath", root));
    const mode_t before = ::umask(022);
    startDataRights();
    // The umask can be read only by setting it: this call returns what startDataRights() left and
    // puts 022 back for the next step.
    const mode_t during = ::umask(022);
    EXPECT_EQ(during, 077u);
    EXPECT_EQ(modeOf(root + "com/Family.mdb"), 0600u);
    EXPECT_EQ(modeOf(root), 0700u);
    // Once: what the family set afterwards is theirs.
    ASSERT_EQ(::chmod(QFile::encodeName(root + "com/Family.mdb").constData(), 0640), 0);
    // The stored mark now equals the root, so this start returns before tightenTree() and the 0640
    // stays.
    startDataRights();
    EXPECT_EQ(modeOf(root + "com/Family.mdb"), 0640u);
    // A household's data root leaves the group its share.
    ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 02770), 0);
    // The umask is chosen before the mark is looked at, so it follows the root's new mode even
    // though nothing is tightened: 007 now, where 077 was left before.
    startDataRights();
    // Reads the result and restores the umask the test began with in one call.
    EXPECT_EQ(::umask(before), 007u);
    deleteValue(Root::LocalMachine, kSuiteKey, "DataPath");
}
