/*
 * Pins down what the basUniChgAnsi helpers give on ordinary, empty, out-of-range and failing
 * input: dates, folders, window places, grid sums, byte fields and start-up values. Many of these
 * helpers write into the caller's own arguments, so the tests pass named variables and check them
 * after the call. One fixture supplies a scratch folder and answers message boxes; another
 * supplies an ini file through which a save and a later load meet. Some tests change state shared
 * by the whole process, such as the current folder, the mount table or registry values, and must
 * put it back for the tests that follow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

#include "common/text/basRegist.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/paths/DriveKind.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"

namespace {

using namespace common;
namespace chg = common::basUniChgAnsi;

// ---- Dates --------------------------------------------------------------------------------

struct DateSplitCase
{
    const char* name;
    // Selects the direction of the conversion; the cases here use 1 for a date and 2 for year,
    // month and day digits.
    int16_t mode;
    // The type held matters as much as the value: under mode 1 the number 38443 is read as a day
    // count, under mode 2 the number 20050401 is read digit by digit.
    QVariant value;
    int16_t year, month, day;
};

class DateSplitTest : public ::testing::TestWithParam<DateSplitCase>
{
};

TEST_P(DateSplitTest, GivesYearMonthDay)
{
    const DateSplitCase& c = GetParam();
    // SubDateChg takes the value by reference and some modes write into it, so the constant test
    // parameter has to be copied first.
    QVariant value = c.value;
    // Starting from -1 means that a call which wrote nothing could not pass for one that gave 0,
    // 0, 0.
    int16_t y = -1, m = -1, d = -1;
    chg::SubDateChg(c.mode, value, y, m, d);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
}

// Day counts start at 30 December 1899, which is why that date and the count 0 both stand for no
// date and give three zeros. 38443 days later is 1 April 2005. In mode 2 a short number is filled
// with zeros on the left to eight digits, so 1231 becomes 00001231: year 0, month 12, day 31. The
// lambda turns the case name into the test name, so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateSplitTest,
    ::testing::Values(DateSplitCase{"DateToParts", 1, QVariant(QDate(2005, 4, 1)), 2005, 4, 1},
                      DateSplitCase{"EmptyDate", 1, QVariant(), 0, 0, 0},
                      DateSplitCase{"ZeroDate", 1, QVariant(QDate(1899, 12, 30)), 0, 0, 0},
                      DateSplitCase{"DaySerial", 1, QVariant(38443), 2005, 4, 1},
                      DateSplitCase{"ZeroSerial", 1, QVariant(0), 0, 0, 0},
                      DateSplitCase{"DateText", 1, QVariant(QStringLiteral("2005/04/01")), 2005, 4,
                                    1},
                      DateSplitCase{"Ymd", 2, QVariant(20050401), 2005, 4, 1},
                      DateSplitCase{"YmdText", 2, QVariant(QStringLiteral("20050401")), 2005, 4, 1},
                      DateSplitCase{"ShortNumberIsZeroFilled", 2, QVariant(1231), 0, 12, 31},
                      DateSplitCase{"ZeroYmd", 2, QVariant(0), 0, 0, 0},
                      DateSplitCase{"EmptyYmd", 2, QVariant(QString()), 0, 0, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Mode 3 builds a date from the parts and carries excess days and months onward instead of
// refusing them: 31 February 2005 is three days past the 28th, so 3 March, and month 13 is January
// of the next year.
TEST(DateChg, PartsToDateRollsOver)
{
    QVariant value;
    int16_t y = 2005, m = 2, d = 31;
    chg::SubDateChg(3, value, y, m, d);
    EXPECT_EQ(value.toDate(), QDate(2005, 3, 3));
    y = 2005, m = 13, d = 1;
    chg::SubDateChg(3, value, y, m, d);
    EXPECT_EQ(value.toDate(), QDate(2006, 1, 1));
    // The carry also works backwards: day 0 of March is the day before 1 March, here 28 February.
    y = 2005, m = 3, d = 0;
    chg::SubDateChg(3, value, y, m, d);
    EXPECT_EQ(value.toDate(), QDate(2005, 2, 28));
}

TEST(DateChg, PartsToYmdText)
{
    QVariant value;
    int16_t y = 2005, m = 4, d = 1;
    chg::SubDateChg(4, value, y, m, d);
    EXPECT_EQ(value.typeId(), QMetaType::QString);
    EXPECT_EQ(value.toString(), QStringLiteral("20050401"));
    // All-zero parts mean no date, and mode 4 then gives a value that reads as 0 and is not text,
    // rather than eight zero digits. Callers can't count on getting a string back.
    y = m = d = 0;
    chg::SubDateChg(4, value, y, m, d);
    EXPECT_NE(value.typeId(), QMetaType::QString);
    EXPECT_EQ(value.toInt(), 0);
}

// Modes 5 and 6 convert inside the one variant, date to eight-digit text and back, so the result
// of the first call is the input of the second.
TEST(DateChg, DateToYmdTextAndBack)
{
    // The parts take no role in modes 5 and 6; the odd value 7 is there to show whether a call
    // touches them.
    int16_t y = 7, m = 7, d = 7;
    QVariant value = QDate(2024, 2, 29);
    chg::SubDateChg(5, value, y, m, d);
    EXPECT_EQ(value.toString(), QStringLiteral("20240229"));
    chg::SubDateChg(6, value, y, m, d);
    EXPECT_EQ(value.toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(y, 7) << "mode 6 does not write the parts back";
    // Mode 6 also takes a number, and an impossible day carries over just as in mode 3: 31
    // February becomes 3 March.
    value = 20050231;
    chg::SubDateChg(6, value, y, m, d);
    EXPECT_EQ(value.toDate(), QDate(2005, 3, 3));
}

TEST(DateChg, ZeroIsLeftAloneByMode6AndUnknownModesChangeNothing)
{
    int16_t y = 1, m = 2, d = 3;
    // Zero stands for no date, so mode 6 must not turn it into one; the comparison with a number
    // variant also catches a change of type.
    QVariant value = 0;
    chg::SubDateChg(6, value, y, m, d);
    EXPECT_EQ(value, QVariant(0));
    // One value below the known modes, one just above them and a negative one; the value and all
    // three parts must come through untouched.
    for (int16_t mode : {0, 7, -1}) {
        QVariant other = 20050401;
        chg::SubDateChg(mode, other, y, m, d);
        EXPECT_EQ(other, QVariant(20050401));
        EXPECT_EQ(y, 1);
        EXPECT_EQ(m, 2);
        EXPECT_EQ(d, 3);
    }
}

// Unlike mode 3 of SubDateChg, FncDayLimit cuts a day that is too large back to the month's last
// one: 31 February 2005 gives 28, not 3 March. The leap years follow the Gregorian rule, so 2000,
// divisible by 400, has a 29 February and 1900 has none. Days within the month are returned as
// they are.
TEST(DayLimit, ClampsToTheMonth)
{
    const struct
    {
        int16_t y, m, d, expected;
    } cases[] = {{2005, 2, 31, 28}, {2004, 2, 31, 29}, {2005, 4, 15, 15},  {2005, 4, 31, 30},
                 {2000, 2, 30, 29}, {1900, 2, 29, 28}, {2005, 12, 31, 31}, {2005, 1, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(chg::FncDayLimit(c.y, c.m, c.d), c.expected) << c.y << "/" << c.m << "/" << c.d;
}

// ---- Files and folders --------------------------------------------------------------------

void touch(const QString& path)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test is marked
    // as failed but runs on without the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// Gives each folder test a scratch folder and an automatic answer to message boxes, so that no
// test waits for a click and each can check which messages came up.
class Folders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests append names straight to this path, so it has to end in a slash.
        m_root = platform::testing::makeTempFolder(QStringLiteral("folders"));
        // The answerer is shared by the whole process and captures this fixture by pointer, so it
        // must not outlive the test; TearDown takes it out again.
        basModalShow::SetMsgBoxAnswerer([this](const basModalShow::MsgBoxRequest& request) {
            // The low three bits of the button flags hold the button set and the higher ones the
            // icon and default button, so the mask checks for a lone OK whatever the icon is.
            EXPECT_EQ(request.buttons & 7, basModalShow::vbOKOnly);
            m_messages << request.prompt;
            return int16_t{basModalShow::vbOK};
        });
    }
    void TearDown() override { basModalShow::SetMsgBoxAnswerer({}); }

    QString m_root;
    // Prompts in the order they came up; tests that loop over several calls clear it before each
    // one.
    QStringList m_messages;
};

// FncDir works as an enumeration: a call with a pattern starts a listing, a call without arguments
// gives the next name, and an empty string ends it. The position is kept between calls, so a new
// pattern gives up the listing before it.
TEST_F(Folders, DirListsFilesWithHiddenOnesAndContinues)
{
    QDir().mkpath(m_root + QStringLiteral("Backup/Sub"));
    touch(m_root + QStringLiteral("Backup/Kakeibo.mdb"));
    touch(m_root + QStringLiteral("Backup/.marker"));
    touch(m_root + QStringLiteral("Backup/nodot"));

    QStringList names;
    // The folder is asked for as "backup" and found as "Backup", since case is ignored. The
    // pattern *.* also matches a name without a dot, and Sub is left out because the folder
    // attribute was not asked for.
    for (QString name = chg::FncDir(m_root + QStringLiteral("backup/*.*")); !name.isEmpty();
         name = chg::FncDir())
        names << name;
    EXPECT_EQ(names, (QStringList{QStringLiteral(".marker"), QStringLiteral("Kakeibo.mdb"),
                                  QStringLiteral("nodot")}));

    EXPECT_EQ(chg::FncDir(m_root + QStringLiteral("Backup/*.MDB")), QStringLiteral("Kakeibo.mdb"));
    // Only one name matched, so the continuing call is already at the end of the listing.
    EXPECT_EQ(chg::FncDir(), QString());
    // The name comes back as it is spelt on disk, "Sub", not as it was asked for.
    EXPECT_EQ(chg::FncDir(m_root + QStringLiteral("BACKUP/sub"), chg::kAttrDirectory),
              QStringLiteral("Sub"));
    EXPECT_EQ(chg::FncDir(m_root + QStringLiteral("Backup/sub")), QString())
        << "folders only with the folder attribute";
    EXPECT_EQ(chg::FncDir(m_root + QStringLiteral("Missing/*.*")), QString());
}

// Mode 0 empties the folder and leaves it standing; mode 1 removes the emptied folder as well. The
// result is 0 for success and 1 for failure.
TEST_F(Folders, DelFolderDeletesEveryFileAndWithMode1TheFolder)
{
    const QString folder = m_root + QStringLiteral("Work");
    QDir().mkpath(folder);
    touch(folder + QStringLiteral("/a.mdb"));
    touch(folder + QStringLiteral("/.hidden"));
    QString argument = folder;
    EXPECT_EQ(chg::FncDelFolder(argument, 0), 0);
    EXPECT_EQ(argument, folder + QStringLiteral("/")) << "the caller's folder gains its slash";
    // Hidden entries have to be asked for explicitly, or a leftover .hidden file would go
    // unnoticed and the folder would count as empty.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QDir(folder).exists());

    touch(folder + QStringLiteral("/b.mdb"));
    // The argument already carries the slash gained in the first call, so this also covers a
    // folder given with one.
    EXPECT_EQ(chg::FncDelFolder(argument, 1), 0);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(m_messages.isEmpty());
}

// Deletion does not descend into subfolders. The files at the top are gone by the time the folder
// turns out not to be empty, so a result of 1 does not mean that nothing was deleted.
TEST_F(Folders, DelFolderLeavesSubFoldersAndThenCannotRemoveTheFolder)
{
    const QString folder = m_root + QStringLiteral("Tree/");
    QDir().mkpath(folder + QStringLiteral("Inner"));
    touch(folder + QStringLiteral("Inner/keep.txt"));
    touch(folder + QStringLiteral("top.txt"));
    QString argument = folder;
    EXPECT_EQ(chg::FncDelFolder(argument, 1), 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("top.txt")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Inner/keep.txt")));
}

// Files go in name order, so the read-only b.mdb is met after a.mdb and before c.mdb. What was
// deleted before the stop is not brought back.
TEST_F(Folders, DelFolderStopsAtAReadOnlyFileWithTheMessage)
{
    const QString folder = m_root + QStringLiteral("RO/");
    QDir().mkpath(folder);
    touch(folder + QStringLiteral("a.mdb"));
    touch(folder + QStringLiteral("b.mdb"));
    touch(folder + QStringLiteral("c.mdb"));
    // On Unix the right to delete a file comes from its folder, not from the file itself, so the
    // system alone would not stop here; FncDelFolder has to look at the file's own permission.
    QFile::setPermissions(folder + QStringLiteral("b.mdb"), QFile::ReadOwner | QFile::ReadUser);
    QString argument = folder;
    EXPECT_EQ(chg::FncDelFolder(argument, 1), 1);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages.first(),
              folder + QStringLiteral("b.mdb\r\n\r\nの属性が「読み取り専用」です。"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("a.mdb")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("b.mdb")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("c.mdb"))) << "it stopped at b.mdb";
}

// A hidden file that is read-only also gives 1 and stays in place, but with no message, so a
// caller can't rely on the user having been told.
TEST_F(Folders, DelFolderFailsSilentlyOnAHiddenReadOnlyFile)
{
    const QString folder = m_root + QStringLiteral("ROH/");
    QDir().mkpath(folder);
    touch(folder + QStringLiteral(".locked"));
    QFile::setPermissions(folder + QStringLiteral(".locked"), QFile::ReadOwner | QFile::ReadUser);
    QString argument = folder;
    EXPECT_EQ(chg::FncDelFolder(argument, 0), 1);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral(".locked")));
}

TEST_F(Folders, DelFolderRefusesAnEmptyRelativeOrRootFolder)
{
    // The current folder belongs to the whole process, so it is noted here and set back before the
    // test ends.
    const QString before = QDir::currentPath();
    const QString cwd = m_root + QStringLiteral("cwd/");
    QDir().mkpath(cwd);
    // An empty or relative folder would resolve to the current one; this file would be the first
    // to go if such a name were let through.
    touch(cwd + QStringLiteral("precious.txt"));
    QDir::setCurrent(cwd);
    // Empty, only blanks, the current folder itself, a relative name and the root: each must give
    // 1 before a single file is touched.
    for (const QString& folder : {QString(), QStringLiteral("   "), QStringLiteral("."),
                                  QStringLiteral("sub"), QStringLiteral("/")}) {
        QString argument = folder;
        EXPECT_EQ(chg::FncDelFolder(argument, 1), 1) << folder.toStdString();
    }
    QDir::setCurrent(before);
    EXPECT_TRUE(QFile::exists(cwd + QStringLiteral("precious.txt")));
}

// Levels that exist are matched without regard to case and the caller's path is rewritten to their
// spelling on disk, so data/KAKEIBO becomes Data/Kakeibo. Levels that don't exist are created
// exactly as given. Without the match, a case-sensitive disk would end up with a second folder
// beside the first.
TEST_F(Folders, MakePathCreatesMissingLevelsWithoutChangingTheirCase)
{
    QDir().mkpath(m_root + QStringLiteral("Data/Kakeibo"));
    QString path = m_root + QStringLiteral("data/KAKEIBO/家計簿2024/Def/");
    EXPECT_EQ(chg::FncMakePath(path), 0);
    EXPECT_EQ(path, m_root + QStringLiteral("Data/Kakeibo/家計簿2024/Def/"));
    EXPECT_TRUE(QDir(m_root + QStringLiteral("Data/Kakeibo/家計簿2024/Def")).exists());
    EXPECT_FALSE(QDir(m_root + QStringLiteral("DATA")).exists());

    QString existing = m_root + QStringLiteral("Data/Kakeibo");
    EXPECT_EQ(chg::FncMakePath(existing), 0);
    EXPECT_EQ(existing, m_root + QStringLiteral("Data/Kakeibo")) << "no trailing slash added";
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(Folders, MakePathAsksForAHardDiskFolderWhenThePathIsNotAbsolute)
{
    // An absolute path starts with a slash here, so a drive letter counts as not absolute, just
    // like a relative or an empty path. The caller's string must stay as it was, ready to be shown
    // or corrected.
    for (const QString& given :
         {QStringLiteral("data/new"), QStringLiteral("C:\\DATA\\"), QString()}) {
        m_messages.clear();
        QString path = given;
        EXPECT_EQ(chg::FncMakePath(path), 1);
        EXPECT_EQ(m_messages,
                  QStringList{QStringLiteral("ハードディスクのドライブを指定してください。")});
        EXPECT_EQ(path, given);
    }
}

// A folder on a network share or a CD or DVD is refused as the hard-disk question, and nothing
// is made there; a memory stick and the machine's own disk are taken.
TEST_F(Folders, MakePathRefusesNetworkSharesAndDiscs)
{
    // Stands in for the system's mount table, one mount to a line: device, mount point, file
    // system type, options and two numbers.
    const QString table = m_root + QStringLiteral("mounts");
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Removes the trailing slash, since the lines below join the mount points on with a slash of
    // their own.
    const QString root = QDir::cleanPath(m_root);
    // Blanks separate the fields in this format, so a blank inside a mount point is written as the
    // octal escape \040. The share must be recognised under its real name, "Smb Share", which
    // checks that the escape is decoded.
    f.write(("/dev/vda / ext4 rw 0 0\n"
             "srv:/home " +
             root +
             "/Nfs nfs4 rw 0 0\n"
             "//nas/family " +
             root +
             "/Smb\\040Share cifs rw 0 0\n"
             "/dev/sr0 " +
             root +
             "/Disc iso9660 ro 0 0\n"
             "/dev/sdb1 " +
             root + "/Stick vfat rw 0 0\n")
                .toUtf8());
    f.close();
    platform::paths::setMountTableForTests(table);
    struct Case
    {
        const char* folder;
        bool made;
    };
    // Local has no mount line of its own, so it falls under the root entry, an ext4 disk, and is
    // accepted.
    for (const Case c :
         {Case{"Nfs/kakeibo/", false}, Case{"Smb Share/data/", false}, Case{"Disc/new/", false},
          Case{"Stick/kakeibo/", true}, Case{"Local/kakeibo/", true}}) {
        // Makes only the first level, for example Nfs out of Nfs/kakeibo/, because the mount point
        // itself must exist; the level below it is the one FncMakePath has to create or refuse.
        QDir().mkpath(m_root + QString::fromUtf8(c.folder).section(u'/', 0, 0));
        m_messages.clear();
        QString path = m_root + QString::fromUtf8(c.folder);
        EXPECT_EQ(chg::FncMakePath(path), c.made ? 0 : 1) << c.folder;
        // The result code alone would not show a folder that was made before the refusal, so the
        // disk is checked too.
        EXPECT_EQ(QFileInfo::exists(m_root + QString::fromUtf8(c.folder)), c.made) << c.folder;
        EXPECT_EQ(m_messages,
                  c.made
                      ? QStringList()
                      : QStringList{QStringLiteral("ハードディスクのドライブを指定してください。")})
            << c.folder;
    }
    // The replaced table is not tied to the fixture, so it has to be withdrawn here, or later path
    // checks would still read it.
    platform::paths::setMountTableForTests(QString());
}

TEST_F(Folders, MakePathReportsAFolderThatCannotBeCreated)
{
    // A level that is a file stops everyone; a read-only folder stops all but root.
    const QString file = m_root + QStringLiteral("File");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList blocked{file + QStringLiteral("/New/")};
    const QString locked = m_root + QStringLiteral("Locked");
    // Root may write in spite of the permission bits, so under root the locked folder would not
    // block anything and is left out.
    if (::geteuid() != 0) {
        QDir().mkpath(locked);
        // Read and enter but no write: the folder can be looked into, yet no entry can be created
        // in it.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        blocked << locked + QStringLiteral("/New/");
    }
    for (QString path : blocked) {
        m_messages.clear();
        EXPECT_EQ(chg::FncMakePath(path), 1) << path.toStdString();
        EXPECT_EQ(m_messages.size(), 1) << path.toStdString();
    }
    // Gives the write permission back so that the scratch folder can be cleaned up; under root the
    // folder was never made and this does nothing.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// ---- Window positions and modality --------------------------------------------------------

class FormPositions : public ::testing::Test
{
protected:
    // The initialiser runs again for each test, since gtest builds a new fixture object every
    // time.
    QString m_ini =
        platform::testing::makeTempFolder(QStringLiteral("pos")) + QStringLiteral("Kakeibo.ini");
};

// Place and size go through the ini file in twips and must come back to the same pixels. The
// defaults passed to the load differ from the saved values, so they can't produce the expected
// size by chance.
TEST_F(FormPositions, ASizableWindowComesBackWhereAndAsLargeAsItWas)
{
    QWidget saved;
    saved.setGeometry(120, 90, 400, 300);
    saved.show();
    chg::SubSaveFormPos(&saved, QStringLiteral("frmSuitouG"), m_ini);

    QWidget loaded;
    chg::SubLoadFormPos(&loaded, QStringLiteral("frmSuitouG"), 0, 0, 1500, 1500, m_ini);
    EXPECT_EQ(loaded.pos(), saved.pos());
    EXPECT_EQ(loaded.size(), QSize(400, 300));
}

TEST_F(FormPositions, MissingValuesGiveTheDefaultsInTwips)
{
    QWidget form;
    // The defaults come in the order top, left, height, width, while Qt's points and sizes put the
    // horizontal value first; hence 3000 is the x and 1500 the y, 6000 the width and 4500 the
    // height.
    chg::SubLoadFormPos(&form, QStringLiteral("frmNone"), 1500, 3000, 4500, 6000, m_ini);
    EXPECT_EQ(form.pos(),
              QPoint(platform::ui::twipsToPixelsX(3000), platform::ui::twipsToPixelsY(1500)));
    EXPECT_EQ(form.size(),
              QSize(platform::ui::twipsToPixelsX(6000), platform::ui::twipsToPixelsY(4500)));
}

TEST_F(FormPositions, ATopBelowTheScreenTakesTheDefaultAndANegativeOneComesInside)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Ten pixels past the screen in each direction, converted because the ini file holds twips.
    const int below = platform::ui::pixelsToTwipsY(screen.height() + 10);
    const int right = platform::ui::pixelsToTwipsX(screen.width() + 10);
    const auto write = [this](const char* key, int value) {
        platform::ini::writeString(m_ini, QStringLiteral("frmX"), QString::fromLatin1(key),
                                   QString::number(value));
    };
    write("Top", below);
    write("Left", right);
    QWidget form;
    chg::SubLoadFormPos(&form, QStringLiteral("frmX"), 300, 600, 3000, 3000, m_ini);
    EXPECT_EQ(form.pos(),
              QPoint(platform::ui::twipsToPixelsX(600), platform::ui::twipsToPixelsY(300)));

    // In twips: at 15 to the pixel this is 10 pixels above and 20 pixels left of the screen.
    write("Top", -150);
    write("Left", -300);
    chg::SubLoadFormPos(&form, QStringLiteral("frmX"), 300, 600, 3000, 3000, m_ini);
    // The title bar was on the screen; the window, which fits, comes wholly inside.
    EXPECT_EQ(form.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

// A window that fits the work area opens wholly inside it: a saved or default place that puts
// part of it past an edge moves it the least way in; a place that fits is kept.
TEST_F(FormPositions, AWindowThatFitsOpensInsideTheWorkArea)
{
    // The work area leaves out panels and docks, so it can be smaller than the screen and need not
    // start at 0, 0.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto tw = [](int x, int y) {
        return QPoint(platform::ui::pixelsToTwipsX(x), platform::ui::pixelsToTwipsY(y));
    };
    // The expected places depend on the outer size with title bar and borders, so it is taken from
    // a window of the same inner size as the forms below.
    QWidget probe;
    probe.resize(300, 200);
    const QSize frame = platform::ui::frameSizeOf(&probe);
    const struct
    {
        const char* name;
        QPoint saved;  // pixels
        // QRect gives right and bottom as the last pixel inside, hence the + 1 in the cases. With
        // an area of 0 to 1023 and a frame 300 wide, the window must open at 1024 - 300 = 724. An
        // axis that already fits keeps its saved value.
        QPoint opens;
    } cases[] = {
        {"inside", QPoint(120, 80), QPoint(120, 80)},
        {"past the right edge", QPoint(area.right() - 100, 80),
         QPoint(area.right() + 1 - frame.width(), 80)},
        {"past the bottom edge", QPoint(120, area.bottom() - 50),
         QPoint(120, area.bottom() + 1 - frame.height())},
        {"past both", QPoint(area.right() - 100, area.bottom() - 50),
         QPoint(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height())},
    };
    for (const auto& c : cases) {
        const QPoint twips = tw(c.saved.x(), c.saved.y());
        platform::ini::writeString(m_ini, QStringLiteral("frmX"), QStringLiteral("Top"),
                                   QString::number(twips.y()));
        platform::ini::writeString(m_ini, QStringLiteral("frmX"), QStringLiteral("Left"),
                                   QString::number(twips.x()));
        QWidget form;
        form.resize(300, 200);
        // This variant takes no default height or width, so the form keeps the 300 by 200 it was
        // given above.
        chg::SubLoadFormTopLeft(&form, QStringLiteral("frmX"), 300, 600, m_ini);
        EXPECT_EQ(form.pos(), c.opens) << c.name;
        EXPECT_TRUE(area.contains(QRect(form.pos(), frame))) << c.name;
    }
}

// A dialog of fixed size saves its place but no height. Leaving the size out keeps an ini file
// from overruling a layout that the user can't change.
TEST_F(FormPositions, AFixedSizeDialogKeepsItsSizeAndDoesNotSaveIt)
{
    QDialog dialog;
    dialog.setFixedSize(320, 200);
    dialog.move(40, 50);
    chg::SubSaveFormPos(&dialog, QStringLiteral("frmDialog"), m_ini);
    EXPECT_TRUE(platform::ini::keyNames(m_ini, QStringLiteral("frmDialog"))
                    .contains(QStringLiteral("Top")));
    EXPECT_FALSE(platform::ini::keyNames(m_ini, QStringLiteral("frmDialog"))
                     .contains(QStringLiteral("Height")));

    // Sizes are planted by hand, since the save writes none; the load must ignore them as well as
    // its own default of 100 by 100.
    platform::ini::writeString(m_ini, QStringLiteral("frmDialog"), QStringLiteral("Height"),
                               QStringLiteral("9000"));
    platform::ini::writeString(m_ini, QStringLiteral("frmDialog"), QStringLiteral("Width"),
                               QStringLiteral("9000"));
    QDialog other;
    other.setFixedSize(320, 200);
    chg::SubLoadFormPos(&other, QStringLiteral("frmDialog"), 0, 0, 100, 100, m_ini);
    EXPECT_EQ(other.size(), QSize(320, 200));
    EXPECT_EQ(other.pos(), QPoint(40, 50));
}

// SubSaveFormPos brings a maximised window back to normal before measuring it, so the call visibly
// changes the form and the full-screen size never reaches the ini file.
TEST_F(FormPositions, AMaximisedWindowIsSavedInItsNormalState)
{
    QWidget form;
    form.setGeometry(30, 40, 300, 200);
    form.showMaximized();
    chg::SubSaveFormPos(&form, QStringLiteral("frmMax"), m_ini);
    EXPECT_FALSE(form.isMaximized());
    // The width is read after the save, when the form is back to normal; the fallback 0 makes a
    // missing key fail.
    EXPECT_EQ(platform::ini::getInt(m_ini, QStringLiteral("frmMax"), QStringLiteral("Width"), 0),
              platform::ui::pixelsToTwipsX(form.width()));
}

// SubFormEnable finds windows by object name. With false, the other visible windows are disabled
// and the named one stays usable; with true, the others are enabled again and the named one is
// disabled. A caller must therefore pair the two calls, or the main window stays locked.
TEST(FormEnable, EmulatesModalityOverTheLoadedWindows)
{
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    QWidget other;
    other.setObjectName(QStringLiteral("frmSuitouG"));
    QWidget hidden;
    hidden.setObjectName(QStringLiteral("frmHidden"));
    // Starts disabled so that the check below shows the call enabling it, and not merely leaving
    // it alone.
    hidden.setEnabled(false);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmSearch"));
    main.show();
    other.show();
    dialog.show();

    chg::SubFormEnable(QStringLiteral("frmSearch"), false);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(hidden.isEnabled()) << "invisible windows are enabled";
    EXPECT_TRUE(dialog.isEnabled());

    chg::SubFormEnable(QStringLiteral("frmSearch"), true);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(hidden.isEnabled());
    EXPECT_FALSE(dialog.isEnabled()) << "the named window itself is disabled";
}

// Qt passes a disabled state down from parent to child, so disabling the owner would also lock the
// dialog that is meant to take input. The owner is therefore spared, while an unrelated window is
// disabled as usual.
TEST(FormEnable, TheNamedWindowsOwnerStaysEnabledSoTheWindowTakesInput)
{
    QWidget owner;
    owner.setObjectName(QStringLiteral("frmNikki"));
    QWidget other;
    other.setObjectName(QStringLiteral("frmCalender"));
    // The owner deletes this dialog when it goes out of scope, so the test must not delete it.
    auto* dialog = new QDialog(&owner);
    dialog->setObjectName(QStringLiteral("frmPassword"));
    owner.show();
    other.show();
    dialog->show();

    chg::SubFormEnable(QStringLiteral("frmPassword"), false);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_FALSE(other.isEnabled());
}

// ---- Grid sums ----------------------------------------------------------------------------

TEST(GridRowSum, RoundsEachCellAndSkipsNonNumbers)
{
    platform::flexgrid::FlexGrid grid;
    grid.setRows(2);
    grid.setCols(7);
    // Column 0 holds a name; the others cover a thousands separator, a fraction, an empty cell,
    // plain text and a negative number.
    const char* cells[] = {"名前", "1,000", "2.6", "", "abc", "-300", "99"};
    for (int column = 0; column < 7; ++column)
        grid.setTextMatrix(1, column, QString::fromUtf8(cells[column]));
    // The arguments after the grid are row, first column and number of columns, not last column.
    // Columns 1 to 5 give 1000 + 3 - 300 = 703, as 2.6 is rounded before it is added.
    EXPECT_EQ(chg::FncGridRowSum(grid, 1, 1, 5), 1000 + 3 + 0 + 0 - 300);
    EXPECT_EQ(chg::FncGridRowSum(grid, 1, 6, 1), 99);
    EXPECT_EQ(chg::FncGridRowSum(grid, 1, 5, 10), -300 + 99) << "cells past the grid count 0";
    EXPECT_EQ(chg::FncGridRowSum(grid, 0, 0, 7), 0);
}

// A total past the 32-bit range stays at the largest value: 2147483647 + 10 would otherwise wrap
// round to a negative sum.
TEST(GridRowSum, StaysWithin32Bits)
{
    platform::flexgrid::FlexGrid grid;
    grid.setRows(1);
    grid.setCols(2);
    grid.setTextMatrix(0, 0, QStringLiteral("2147483647"));
    grid.setTextMatrix(0, 1, QStringLiteral("10"));
    EXPECT_EQ(chg::FncGridRowSum(grid, 0, 0, 2), 2147483647);
}

// ---- Byte fields of older records ---------------------------------------------------------

TEST(ByteFields, UniToAnsiWritesBytesAndBlanksUpToTheLimit)
{
    const struct
    {
        const char* text;
        int size;
        // Text and blanks fill the field up to this many bytes, and zero bytes follow up to the
        // field's size. A limit above the size is cut to the size, as in the last case.
        int limit;
        // Lengths are given explicitly because a zero byte would end a plain C string. The limit
        // counts bytes, not characters: each of the two Japanese characters takes two, so a limit
        // of 3 keeps the first whole and only half of the second.
        QByteArray expected;
    } cases[] = {
        {"ab", 4, 4, QByteArray("ab  ", 4)},
        {"abcdef", 4, 4, QByteArray("abcd", 4)},
        {"ab", 6, 4, QByteArray("ab  \0\0", 6)},
        {"家計", 4, 3, QByteArray("\x89\xc6\x8c", 3) + QByteArray(1, '\0')},
        {"", 3, 3, QByteArray("   ", 3)},
        {"abc", 2, 10, QByteArray("ab", 2)},
    };
    for (const auto& c : cases) {
        // The filler shows up any byte that the call fails to write.
        QByteArray field(c.size, 'Z');
        chg::SubUniToAnsi(field, QString::fromUtf8(c.text), c.limit);
        EXPECT_EQ(field, c.expected) << c.text << " limit " << c.limit;
    }
}

TEST(ByteFields, ReadLittleEndianValuesAndTrimmedText)
{
    // The low byte comes first, so 34 12 reads as 0x1234, and bytes after the second are ignored.
    EXPECT_EQ(chg::FncBufToInt(QByteArray("\x34\x12\xff", 3)), 0x1234);
    // FE FF is 0xFFFE, which as a signed 16-bit number is -2.
    EXPECT_EQ(chg::FncBufToInt(QByteArray("\xfe\xff", 2)), -2);
    EXPECT_EQ(chg::FncBufToLong(QByteArray("\x78\x56\x34\x12", 4)), 0x12345678);
    EXPECT_EQ(chg::FncBufToLong(QByteArray("\xff\xff\xff\xff", 4)), -1);
    // The four bytes are 0x3FC00000 in memory order, the IEEE single for 1.5.
    EXPECT_FLOAT_EQ(chg::FncBufToSingle(QByteArray("\x00\x00\xc0\x3f", 4)), 1.5F);
    EXPECT_FLOAT_EQ(chg::FncBufToSingle(QByteArray("\x00\x00\x00\xc0", 4)), -2.0F);
    // Blanks are trimmed at both ends, and the two-byte characters are decoded to Unicode.
    EXPECT_EQ(chg::FncBufToStr(QByteArray("  \x89\xc6\x8c\x76\x95\xeb  ")),
              QStringLiteral("家計簿"));
    EXPECT_EQ(chg::FncBufToInt(QByteArray("\x01", 1)), 0) << "too short a field gives 0";
    EXPECT_EQ(chg::FncBufToLong(QByteArray()), 0);
}

// The field is always six bytes: up to four of text, cut if longer, with zeros after it. Short
// text is filled with zeros here, not with blanks as in SubUniToAnsi.
TEST(ByteFields, OwnerFieldIsFourBytesAndAZeroWord)
{
    EXPECT_EQ(chg::FncOwnerField(QStringLiteral("abcd")), QByteArray("abcd\0\0", 6));
    EXPECT_EQ(chg::FncOwnerField(QStringLiteral("ab")), QByteArray("ab\0\0\0\0", 6));
    EXPECT_EQ(chg::FncOwnerField(QStringLiteral("abcdef")), QByteArray("abcd\0\0", 6));
}

TEST(ByteFields, SetFileBufPutsTheFolderBeforeTheName)
{
    QString name = QStringLiteral(" KAKEI.DAT ");
    QString folder = QStringLiteral("/home/hanako/old");
    QByteArray field(32, 'Z');
    // Name and folder are both rewritten for the caller: the name is trimmed and prefixed, the
    // folder gains its slash. The path has 17 + 9 = 26 bytes, so six blanks fill the 32-byte
    // field.
    chg::FncSetFileBuf(name, folder, field);
    EXPECT_EQ(folder, QStringLiteral("/home/hanako/old/"));
    EXPECT_EQ(name, QStringLiteral("/home/hanako/old/KAKEI.DAT"));
    EXPECT_EQ(field, QByteArray("/home/hanako/old/KAKEI.DAT      "));

    // A name that already starts with the folder must not get it a second time, so repeated calls
    // do no harm.
    QString already = QStringLiteral("/home/hanako/old/MEMO.DAT");
    // The field keeps its size of 8 and takes only the start of the path, while the name itself
    // stays whole.
    QByteArray small(8, 'Z');
    chg::FncSetFileBuf(already, folder, small);
    EXPECT_EQ(already, QStringLiteral("/home/hanako/old/MEMO.DAT"));
    EXPECT_EQ(small, QByteArray("/home/ha"));
}

// ---- First initialisation -----------------------------------------------------------------

TEST(AppInit, SetsTheInstallFolderOwnerFieldAndScale)
{
    namespace registry = platform::registry;
    registry::setString(registry::Root::LocalMachine, registry::kSuiteKey, QStringLiteral("Path"),
                        QStringLiteral("/opt/lumora6"));
    // Removes any stored owner so that the first call has to fall back on its built-in one.
    registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                          QStringLiteral("OwnerName"));
    // Cleared so that a positive width afterwards can only come from SubAppInit.
    basFrmDisp::StdWinWidth = 0;
    chg::SubAppInit();
    EXPECT_EQ(chg::InstallFolder, QStringLiteral("/opt/lumora6/"));
    EXPECT_EQ(chg::BtrOwnerBuf, chg::FncOwnerField(QStringLiteral("lumo")));
    // The scale is relative to 15 twips to the pixel: a screen with 15 gives 1, one with 12 gives
    // 1.25.
    EXPECT_FLOAT_EQ(chg::PixelScale, static_cast<float>(15.0 / basFrmDisp::TwipsPerPixelX()));
    EXPECT_GT(basFrmDisp::StdWinWidth, 0) << "the standard window sizes are computed";

    registry::setString(registry::Root::LocalMachine, registry::kSuiteKey,
                        QStringLiteral("OwnerName"), QStringLiteral("wxyz"));
    // A second call reads the registry afresh, and the stored owner now takes the place of the
    // fallback.
    chg::SubAppInit();
    EXPECT_EQ(chg::BtrOwnerBuf, QByteArray("wxyz\0\0", 6));
    // Registry values outlast the test body, so both are removed for whatever runs next.
    registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                          QStringLiteral("Path"));
    registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                          QStringLiteral("OwnerName"));
}

}  // namespace

// Saved places that would put the title bar off every screen (far above or left of it, past its
// right or bottom edge) give the default; a place that keeps the title bar on the screen stays.
TEST_F(FormPositions, APlaceThatHidesTheTitleBarTakesTheDefault)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto tw = [](int x, int y) {
        return QPoint(platform::ui::pixelsToTwipsX(x), platform::ui::pixelsToTwipsY(y));
    };
    // The defaults are passed as top 300 and left 600, so the x comes from 600 and the y from 300.
    const QPoint byDefault(platform::ui::twipsToPixelsX(600), platform::ui::twipsToPixelsY(300));
    const struct
    {
        const char* name;
        QPoint twips;
        // True when the saved place is respected, if need be after moving inside; false when both
        // coordinates fall back to the default.
        bool kept;
    } cases[] = {
        {"far above and left", QPoint(-5000 * 15, -2185 * 15), false},
        {"above the screen", tw(100, -2185), false},
        {"left of the screen", tw(-5000, 100), false},
        {"past the right edge", tw(screen.width() - 5, 100), false},
        {"past the bottom edge", tw(100, screen.height() - 5), false},
        {"a little above the top", tw(100, -8), true},
        {"partly left of the screen", tw(-100, 40), true},
        {"inside", tw(120, 80), true},
    };
    for (const auto& c : cases) {
        platform::ini::writeString(m_ini, QStringLiteral("frmX"), QStringLiteral("Top"),
                                   QString::number(c.twips.y()));
        platform::ini::writeString(m_ini, QStringLiteral("frmX"), QStringLiteral("Left"),
                                   QString::number(c.twips.x()));
        QWidget form;
        form.resize(300, 200);
        chg::SubLoadFormPos(&form, QStringLiteral("frmX"), 300, 600, 3000, 4500, m_ini);
        const QPoint saved(platform::ui::twipsToPixelsX(c.twips.x()),
                           platform::ui::twipsToPixelsY(c.twips.y()));
        // A kept place that puts part of the window off the screen comes wholly inside.
        const QPoint inside(std::max(saved.x(), 0), std::max(saved.y(), 0));
        EXPECT_EQ(form.pos(), c.kept ? inside : byDefault) << c.name;
    }
    // A left past the right edge alone takes the default left and keeps the stored top.
    const QPoint past = tw(screen.width() + 50, 120);
    platform::ini::writeString(m_ini, QStringLiteral("frmX"), QStringLiteral("Top"),
                               QString::number(past.y()));
    platform::ini::writeString(m_ini, QStringLiteral("frmX"), QStringLiteral("Left"),
                               QString::number(past.x()));
    QWidget form;
    form.resize(300, 200);
    chg::SubLoadFormPos(&form, QStringLiteral("frmX"), 300, 600, 3000, 4500, m_ini);
    // The left lies beyond the screen's width here and is replaced alone. In the case "past the
    // right edge" it was 5 pixels short of the width, and top and left both fell back.
    EXPECT_EQ(form.pos(), QPoint(byDefault.x(), platform::ui::twipsToPixelsY(past.y())));
}
