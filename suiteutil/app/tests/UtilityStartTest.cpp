/*
 * Runs clsUtility::ConvertStart on temporary data roots and checks what is copied from the install
 * folder's templates, what is mirrored into "backup/" and which result ConvertEnd carries. The
 * fixture points the registry and the install variable at throwaway folders and gives the template
 * files one common text, so a file with other text is known to be the family's own. Flag "0" fills
 * and mirrors, while "1" also goes through a take-over driver taken from the window registry. The
 * last test puts links, FIFOs, hard links and devices in the way and checks that nothing outside
 * the root changes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/app/TakeOverDriver.h"
#include "suiteutil/app/clsUtility.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil {
namespace {

using testfiles::tree;
using testfiles::write;

// A driver that records its road and ends as told.
class RecordingDriver : public TakeOverDriver
{
public:
    // Static because the registry's factory builds the driver and the test never holds it. SetUp
    // clears the list and puts the result back to true, so one test's choice does not reach the
    // next.
    static inline QList<int> roads;
    static inline bool result = true;
    void SubCvtStart(uint8_t pCvtType) override
    {
        roads << pCvtType;
        // Both signals are raised inside SubCvtStart, so the class sees the take-over end while it
        // is still in the call that started it. That lets convert() collect the result before
        // ConvertStart returns.
        emit ConvertEnd(result);
        emit UnloadForm();
    }
};

class UtilityStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        SubRegisterProgramWindows();
        m_root = platform::testing::makeTempFolder("utilroot");
        m_install = platform::testing::makeTempFolder("utilinstall");
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "Path",
                                                  m_install));
        // One file or more for the template folders, with the same short text in each. A
        // "=template" in a later tree() comparison therefore means that the file was filled in by
        // the start.
        for (const char* t :
             {"Def/Orbdef/SetNikki.mdb", "Def/Orbdef/CalBmp/OrbCal.ini", "Def/Ryodef/Ryori.mdb",
              "Def/Lifedef/Life.mdb", "Def/Lifedef/Lifebmp/1.bmp", "Def/Comdef/Family.mdb",
              "Def/Panel/PanelDat.mdb", "Def/kakdef/Kakeibo.mdb"})
            write(m_install + t, "template");
        // A template folder with nothing in it: the tests expect "FamBmp/" in the data root too,
        // so empty folders have to be made as well as files copied.
        QDir().mkpath(m_install + "Def/Comdef/FamBmp");
        // The templates are the install's own, never the data root's shared "Def/".
        m_installed = qgetenv("LUMORA6_INSTALL_DIR");
        qputenv("LUMORA6_INSTALL_DIR", m_install.toUtf8());
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
        RecordingDriver::roads.clear();
        RecordingDriver::result = true;
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        qputenv("LUMORA6_INSTALL_DIR", m_installed);
    }
    // A data root in use, with something to keep and something to fill. The common, diary and
    // ledger databases are there, "ryori/" has a list but no Ryori.mdb, and "life/" and "Panel/"
    // are missing altogether. "Manual/" and notes.txt have no template and must simply be left
    // alone.
    void family()
    {
        write(m_root + "com/Family.mdb", "our family");
        write(m_root + "orb/SetNikki.mdb", "our diary");
        write(m_root + "kakeibo/Kakeibo.mdb", "ledgers");
        write(m_root + "kakeibo/Kakeibo1/Kakei26.mdb", "year");
        write(m_root + "ryori/list.csv", "csv");
        write(m_root + "Manual/read.me", "manual");
        write(m_root + "notes.txt", "loose");
    }
    // Every ConvertEnd the class raised, in order, with whether it came before the return.
    QList<bool> convert(clsUtility& cls, const QString& flag)
    {
        // The lambda fills this local list by reference, so it stands for the ends raised while
        // ConvertStart runs. The callers each pass a clsUtility of their own and convert it once.
        QList<bool> ends;
        QObject::connect(&cls, &clsUtility::ConvertEnd, [&ends](bool ok) { ends << ok; });
        cls.ConvertStart(flag);
        return ends;
    }
    QString m_root, m_install;
    QByteArray m_installed;  // the install folder before the test
    QStringList boxes;
};

TEST_F(UtilityStart, FolderNamesComeFromTheInstallFoldersDirNameIni)
{
    // The values are written untidily on purpose: " common " has to lose its blanks and gain a
    // slash, and the backslash of "orb2\" has to become "/". The ledger folder is not named, so it
    // keeps its default "kakeibo/".
    write(m_install + "DirName.ini", "[DirName]\r\ncomPath= common \r\norbPath=orb2\\\r\n");
    clsUtility cls;
    EXPECT_EQ(convert(cls, "0"), QList<bool>({true}));
    EXPECT_EQ(utility().ComPath, "common/");
    EXPECT_EQ(utility().OrbPath, "orb2/");
    EXPECT_EQ(utility().KakeiPath, "kakeibo/");
    EXPECT_TRUE(QFileInfo::exists(m_root + "common/Family.mdb"));
    EXPECT_TRUE(QFileInfo::exists(m_root + "orb2/CalBmp/OrbCal.ini"));
}

TEST_F(UtilityStart, FirstStartOnAnEmptyRootCopiesMirrorsAndEndsTrueBeforeReturning)
{
    clsUtility cls;
    // Comparing with a list of one covers three things at once: the end was raised, it was raised
    // once, and it was true.
    EXPECT_EQ(convert(cls, "0"), QList<bool>({true}));
    EXPECT_TRUE(QFileInfo::exists(m_root + "com/Family.mdb"));
    EXPECT_TRUE(QFileInfo::exists(m_root + "kakeibo/Kakeibo.mdb"));
    // The mirror is made after the templates are in place, so on an empty root it holds copies of
    // them, files in sub-folders such as Lifebmp included.
    for (const char* f : {"backup/orb/SetNikki.mdb", "backup/com/Family.mdb",
                          "backup/life/Lifebmp/1.bmp", "backup/ryori/Ryori.mdb"})
        EXPECT_TRUE(QFileInfo::exists(m_root + f)) << f;
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(UtilityStart, AFamilysDataRootIsKeptAndOnlyWhatIsMissingIsFilled)
{
    // A data root copied from the family's old machine before this one's first start.
    family();
    write(m_root + "orb/Nikk1001/2024.txt", "entries");
    // A mirror from earlier is already there, so the start meets a "backup/" folder that it did
    // not make itself.
    write(m_root + "backup/orb/SetNikki.mdb", "old copy");
    clsUtility cls;
    EXPECT_EQ(convert(cls, "0"), QList<bool>({true}));
    // An "OldData-" folder would mean that the family's files had been moved aside instead of
    // being left where they were.
    EXPECT_TRUE(QDir(m_root).entryList({"OldData-*"}, QDir::Dirs).isEmpty());
    // tree() gives folders with a closing slash and files as path=content, so one comparison
    // covers names, bytes and unexpected extras. Here the family's database kept its text and just
    // the missing FamBmp folder was added.
    EXPECT_EQ(tree(m_root + "com/"), QStringList({"FamBmp/", "Family.mdb=our family"}));
    EXPECT_EQ(tree(m_root + "orb/"),
              QStringList({"CalBmp/", "CalBmp/OrbCal.ini=template", "Nikk1001/",
                           "Nikk1001/2024.txt=entries", "SetNikki.mdb=our diary"}));
    EXPECT_EQ(tree(m_root + "kakeibo/"),
              QStringList({"Kakeibo.mdb=ledgers", "Kakeibo1/", "Kakeibo1/Kakei26.mdb=year"}));
    // The gap is filled file by file: Ryori.mdb comes from the template although the folder was
    // there already, and the family's list beside it stays.
    EXPECT_EQ(tree(m_root + "ryori/"), QStringList({"Ryori.mdb=template", "list.csv=csv"}));
    EXPECT_TRUE(QFileInfo::exists(m_root + "Panel/PanelDat.mdb"));
    // The mirror is of the family's data as it stands.
    EXPECT_EQ(tree(m_root + "backup/com/"), QStringList({"FamBmp/", "Family.mdb=our family"}));
    EXPECT_TRUE(QFileInfo::exists(m_root + "Manual/read.me"));
    EXPECT_TRUE(QFileInfo::exists(m_root + "notes.txt"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(UtilityStart, TheTakeOverRoadKeepsTheFamilysDataRootToo)
{
    common::WindowRegistry::Scoped driver("frmDataConv0", [](QWidget* parent) -> QWidget* {
        return new RecordingDriver();
        Q_UNUSED(parent);
    });
    family();
    clsUtility cls;
    EXPECT_EQ(convert(cls, "1"), QList<bool>({true}));
    // Flag "1" arrives at the driver as road number 1, and the driver is started once.
    EXPECT_EQ(RecordingDriver::roads, QList<int>({1}));
    EXPECT_TRUE(QDir(m_root).entryList({"OldData-*"}, QDir::Dirs).isEmpty());
    EXPECT_EQ(tree(m_root + "com/"), QStringList({"FamBmp/", "Family.mdb=our family"}));
    EXPECT_EQ(tree(m_root + "kakeibo/"),
              QStringList({"Kakeibo.mdb=ledgers", "Kakeibo1/", "Kakeibo1/Kakei26.mdb=year"}));
}

TEST_F(UtilityStart, ARegistryNoProgramWroteIsFilledAroundLikeAnyOther)
{
    family();
    // The family's common database is replaced by one with the template's own bytes. It no longer
    // shows that the root is in use, yet the diary and the ledgers must be kept all the same.
    QFile::remove(m_root + "com/Family.mdb");
    QFile::copy(m_install + "Def/Comdef/Family.mdb", m_root + "com/Family.mdb");
    clsUtility cls;
    EXPECT_EQ(convert(cls, "0"), QList<bool>({true}));
    EXPECT_TRUE(QDir(m_root).entryList({"OldData-*"}, QDir::Dirs).isEmpty());
    // Nothing the family has is overwritten; what was missing is copied.
    EXPECT_EQ(tree(m_root + "orb/"),
              QStringList({"CalBmp/", "CalBmp/OrbCal.ini=template", "SetNikki.mdb=our diary"}));
    EXPECT_EQ(tree(m_root + "kakeibo/"),
              QStringList({"Kakeibo.mdb=ledgers", "Kakeibo1/", "Kakeibo1/Kakei26.mdb=year"}));
}

TEST_F(UtilityStart, RefusalsLeaveTheFamilysDataAsItWas)
{
    // spoil damages the install folder before the start. message tells whether a box is expected,
    // and copyStarts whether the failure comes up after some templates may already have been
    // copied.
    struct Case
    {
        const char* name;
        QString flag;
        std::function<void(const QString&)> spoil;
        bool message;
        bool copyStarts;
    };
    // The three refusals come at different points. A flag that is no number ends silently with
    // nothing touched; a missing template folder is noticed before the first copy, with a message;
    // a link that leads nowhere is met during the copying.
    const Case cases[] = {
        {"flag that is no number", "x", [](const QString&) {}, false, false},
        {"template folder missing", "0",
         [](const QString& root) { QDir(root + "Def/Panel").removeRecursively(); }, true, false},
        {"template that cannot be read", "0",
         [](const QString& root) { QFile::link(root + "nowhere", root + "Def/Ryodef/Broken.mdb"); },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each case because spoil has changed the install folder; this writes
        // the templates and the registry values anew.
        SetUp();
        family();
        c.spoil(m_install);
        // Taken after the spoiling and just before the start, so a difference found later comes
        // from the start alone.
        const QStringList before = tree(m_root);
        clsUtility cls;
        EXPECT_EQ(convert(cls, c.flag), QList<bool>({false}));
        // A copy that failed half-way leaves the templates it copied (they only filled gaps);
        // nothing of the family's changed or went.
        const QStringList after = tree(m_root);
        // Once copying has begun the tree may have gained lines, so the old lines are looked up
        // one by one. A line carries the file's content, as in "com/Family.mdb=our family", so a
        // changed file fails just as a lost one does.
        if (c.copyStarts) {
            for (const QString& line : before)
                EXPECT_TRUE(after.contains(line)) << qPrintable(line);
        } else {
            EXPECT_EQ(after, before);
        }
        // Checked in both directions: a silent refusal must show no box, and the other two must
        // show at least one.
        EXPECT_EQ(!boxes.isEmpty(), c.message);
        boxes.clear();
    }
}

TEST_F(UtilityStart, FlagOneRunsTheTakeOverAndPassesItsEndOn)
{
    common::WindowRegistry::Scoped driver("frmDataConv0", [](QWidget* parent) -> QWidget* {
        return new RecordingDriver();
        Q_UNUSED(parent);
    });
    // A failed take-over is passed on as false. The templates are in the data root by then, since
    // they are copied whether or not it succeeds, but the mirror is not made.
    RecordingDriver::result = false;
    clsUtility cls;
    EXPECT_EQ(convert(cls, "1"), QList<bool>({false}));
    EXPECT_EQ(RecordingDriver::roads, QList<int>({1}));
    EXPECT_TRUE(QFileInfo::exists(m_root + "com/Family.mdb"));
    EXPECT_FALSE(QFileInfo::exists(m_root + "backup/com/Family.mdb"));
}

TEST_F(UtilityStart, TheOtherMembersDoNothing)
{
    clsUtility cls;
    QSignalSpy ends(&cls, &clsUtility::ConvertEnd);
    QSignalSpy util(&cls, &clsUtility::UtilityEnd);
    // No number given here counts as a reason to end, and the calls neither raise a signal nor
    // create a folder in the data root.
    for (qint16 n : {0, 1, -1, 99}) EXPECT_FALSE(cls.FncEndCheck(n));
    cls.MainShowFirst();
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(util.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(m_root + "com"));
}

}  // namespace
}  // namespace suiteutil

namespace suiteutil {
namespace {

// The first start's set-up with a link, a FIFO, a hard link or a device planted at each name it
// copies a template to or mirrors into: nothing outside the data root changes, the start never
// blocks, a planted link, FIFO or device stays, and the family is told naming it.
TEST_F(UtilityStart, TheFirstStartNeverReachesOutsideThroughAPlantedName)
{
    // folderName tells plant() whether the start uses the name as a folder or as a file. touched
    // is false for the names under the data root's own "Def/": they must stay as planted, but no
    // message about them is expected.
    const struct
    {
        const char* at;
        bool folderName;
        bool touched = true;  // the start reaches the name (the data root's "Def/" it never reads)
    } names[] = {
        {"com", true},
        {"com/Family.mdb", false},
        {"com/FamBmp", true},
        {"orb", true},
        {"orb/SetNikki.mdb", false},
        {"orb/CalBmp", true},
        {"orb/CalBmp/OrbCal.ini", false},
        {"kakeibo", true},
        {"kakeibo/Kakeibo.mdb", false},
        {"ryori", true},
        {"ryori/Ryori.mdb", false},
        {"life", true},
        {"life/Life.mdb", false},
        {"life/Lifebmp", true},
        {"life/Lifebmp/1.bmp", false},
        {"Panel", true},
        {"Panel/PanelDat.mdb", false},
        {"backup", true},
        {"backup/com", true},
        {"backup/com/Family.mdb", false},
        {"backup/orb", true},
        {"backup/orb/SetNikki.mdb", false},
        {"backup/kakeibo", true},
        {"backup/ryori", true},
        {"backup/life", true},
        {"backup/life/Lifebmp", true},
        {"Def", true, false},
        {"Def/Comdef/Family.mdb", false, false},
        {"Def/kakdef/Kakeibo.mdb", false, false},
    };
    for (const auto& name : names) {
        for (const dataroot_tests::Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(name.at) + ", " + dataroot_tests::nameOf(p));
            // A round starts with these names gone. removeRecursively takes real folders with
            // their contents, and the unlink takes a file, link, FIFO or device that stands under
            // the name itself.
            for (const char* sub :
                 {"com", "backup", "ryori", "orb", "kakeibo", "life", "Panel", "Def"}) {
                QDir(m_root + sub).removeRecursively();
                ::unlink(QFile::encodeName(m_root + sub).constData());
            }
            const dataroot_tests::Outside outside;
            const QString at = m_root + QString::fromUtf8(name.at);
            QString skip;
            // Some kinds cannot be planted everywhere. With a reason in skip the pair is printed
            // and passed over; without one the failure counts as an error of the test.
            if (!dataroot_tests::plant(p, at, outside, name.folderName, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            const auto before = outside.snapshot();
            struct stat planted
            {
            };
            // lstat describes the planted thing itself and not what a link leads to. Its inode and
            // device numbers are used below to recognise it, even under another name.
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
            // Messages of the round before are dropped, so that what is checked below was told by
            // this start.
            boxes.clear();
            platform::dataroot::takeNotice();
            clsUtility cls;
            QList<bool> ends;
            // On the main thread, as its windows need; a start that blocked would never come
            // back here (the test's time limit ends it).
            QElapsedTimer clock;
            clock.start();
            ends = convert(cls, "0");
            EXPECT_LT(clock.elapsed(), 60000) << "the start took too long";
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            // Nothing of the outside was copied in: no other file below the root holds its bytes.
            QDirIterator all(m_root, QDir::Files | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
            while (all.hasNext()) {
                const QString path = all.next();
                struct stat st
                {
                };
                // Links, FIFOs and devices are passed over before the file is opened, as opening a
                // FIFO could block the test. The planted inode is passed over too, since a hard
                // link rightly holds the outside's bytes.
                if (::lstat(QFile::encodeName(path).constData(), &st) != 0 ||
                    !S_ISREG(st.st_mode) || st.st_ino == planted.st_ino)
                    continue;
                QFile f(path);
                const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.read(64) : QByteArray();
                EXPECT_TRUE(bytes != "tax,1\n" && bytes != "dear" && bytes != "jpeg")
                    << "copied from outside: " << path.toStdString();
            }
            if (p == dataroot_tests::Plant::HardLink && !name.folderName) {
                // Replaced by rename: the other name keeps its bytes (checked above).
                continue;
            }
            // The planted thing is kept: where it was, or set aside with the family's data by
            // a second set-up (never followed, never removed).
            QString keptAt;
            // The System filter is needed for FIFOs, devices and links that lead nowhere to be
            // listed. Links to folders are not followed, so the search stays below the root.
            QDirIterator it(m_root, QDir::AllEntries | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext() && keptAt.isEmpty()) {
                const QString path = it.next();
                struct stat st
                {
                };
                // An inode number is unique only within one file system, so the device number has
                // to match as well.
                if (::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
                    st.st_ino == planted.st_ino && st.st_dev == planted.st_dev)
                    keptAt = path;
            }
            ASSERT_FALSE(keptAt.isEmpty()) << "the planted thing is gone";
            // A message is wanted when the thing still stands where it was planted and the start
            // reaches that name. The path is compared with native separators, as the message shows
            // it.
            if (keptAt == at && name.touched) {
                const QString told = boxes.join(u'\n');
                EXPECT_TRUE(told.contains(QDir::toNativeSeparators(at))) << told.toStdString();
            }
            ::unlink(QFile::encodeName(at).constData());
        }
    }
}

}  // namespace
}  // namespace suiteutil
