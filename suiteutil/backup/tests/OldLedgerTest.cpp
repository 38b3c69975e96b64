/*
 * Drives the recovery of ledger and other area backups written by older versions, below the window
 * layer: archives are built on the spot, put into the collection folder and recovered with a fake
 * conversion in place of the ledger program. The conversion gets a comma-separated command whose
 * first field is the work folder; since the job deletes that folder afterwards, the fixture copies
 * the interesting files out while the conversion runs. Further tests check the command text per
 * area, the unpacking of ZIP files and recipe archives, and finally how the same jobs behave when
 * links, FIFOs or devices sit at the names they use.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <cstring>

#include "common/db/MsgBoxCodes.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/ini/Profile.h"
#include "platform/recovery/RecoveryRecord.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/KakeiOld.h"
#include "suiteutil/backup/OldItems.h"
#include "suiteutil/backup/tests/BackupFixture.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;

namespace {

// Builds a real ZIP from name and content pairs. ZIP_TRUNCATE makes a second call with the same
// path start from an empty archive instead of adding to the old one. The ASSERT macros leave just
// this helper, so a caller goes on after a failure here, with the test already marked as failed.
void makeZip(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& members)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : members) {
        // libzip keeps the buffer until the archive is closed.
        auto* copy = static_cast<char*>(malloc(size_t(data.size()) + 1));
        // The buffer is one byte longer than the data, so an empty member still gets a real
        // allocation; the length passed on stays the true size.
        memcpy(copy, data.constData(), size_t(data.size()));
        // The last argument 1 hands the buffer over to libzip, which releases it with free(). That
        // is why it comes from malloc and is not freed here.
        zip_source_t* s = zip_source_buffer(z, copy, zip_uint64_t(data.size()), 1);
        ASSERT_GE(zip_file_add(z, name.constData(), s, ZIP_FL_ENC_RAW), 0);
    }
    // The archive reaches the disk here, not during the adds, so a test may read the file only
    // after this call.
    ASSERT_EQ(zip_close(z), 0);
}

// The older year's files as an older version's backup holds them.
QList<std::pair<QByteArray, QByteArray>> yearFiles(int year)
{
    // KAKEI.DAT and YOSAN.DAT have the same names in each year, so their contents carry the year
    // to show which archive a surviving file came from. For 2003 the third member is 2003.tmp,
    // holding the CP932 line 生活費,2003,4,1,2003, because arg() replaces both %1 marks.
    return {{"KAKEI.DAT", "kakei of " + QByteArray::number(year)},
            {"YOSAN.DAT", "budget of " + QByteArray::number(year)},
            {QByteArray::number(year) + ".tmp",
             platform::text::toCp932(QStringLiteral("生活費,%1,4,1,%1").arg(year)) + "\r\n"}};
}

// Starts each test with an empty ledger list and an existing, empty collection folder, so the
// first recovered ledger gets the number 1 and the folder kakeibo1. Tests fill the collection,
// then pass conversion() to FncRecoverOldVerKakei and look at the commands and at handedOver.
class OldLedger : public BackupFixture
{
protected:
    // Contents of the work folder's files by name, taken while the conversion runs. A later run in
    // the same test overwrites the entries.
    QMap<QString, QByteArray> handedOver;

    void SetUp() override
    {
        BackupFixture::SetUp();
        makeLedgerList({});
        QDir().mkpath(FncOldCollectionFolder());
    }
    // Packs one year's files in a folder of its own and copies the result straight into the
    // collection, bypassing FncCopyOldKakeiFile. QFile::copy does not overwrite, so the same name
    // can be collected again only after the earlier copy has been removed.
    void collectLzh(const QString& name, int year)
    {
        const QString src = m_root + QStringLiteral("lzh%1/").arg(year);
        for (const auto& [file, data] : yearFiles(year)) putBytes(src + file, data);
        ASSERT_TRUE(FncLzhPack(src, "a.lzh"));
        ASSERT_TRUE(QFile::copy(src + "a.lzh", FncOldCollectionFolder() + name));
    }
    // The ledger program's conversion as the hand-over expects it: the ledger folder with the
    // master database and one database per year.
    OldLedgerHandOver conversion(QStringList* commands, bool succeeds = true)
    {
        // The lambda keeps this and the caller's pointer, so it must not outlive the test body. It
        // records the command before anything else, which lets a test count the attempts of a
        // failing conversion too.
        return [this, commands, succeeds](const QString& command) {
            *commands << command;
            // What the conversion finds in the work folder, which the job removes afterwards.
            const QString work = command.section(u',', 0, 0);
            for (const char* f : {"KAKEI.DAT", "YOSAN02.DAT", "YOSAN03.DAT"})
                handedOver[QString::fromLatin1(f)] = bytesOf(work + QString::fromLatin1(f));
            // A failing conversion returns before it creates a folder or database, but after the
            // command and the files have been recorded.
            if (!succeeds) return false;
            // The fields from index 3 on are the ledger number: "<work>,5,家計2003(生活費).LZH,1" gives
            // "1" and so the folder kakeibo1/.
            const QString folder = ledgerRoot() + "kakeibo" + command.section(u',', 3) + "/";
            makeDb(folder + "kakeiset.mdb", {QStringLiteral("CREATE TABLE 費目 (HmkCd LONG)")});
            for (const char* y : {"kakei02.mdb", "kakei03.mdb"}) makeDb(folder + y, {kStartTable});
            return true;
        };
    }
};

}  // namespace

// The 2003 archive is collected before the 2002 one and in the other format, so the expected order
// cannot come from the order of collecting or from the archive type.
TEST_F(OldLedger, YearsAreUnpackedInOrderAndTheLatestArchiveNamesTheLedger)
{
    collectLzh(QStringLiteral("家計2003(生活費).LZH"), 2003);
    makeZip(FncOldCollectionFolder() + QStringLiteral("家計2002(生活費).ZIP"), yearFiles(2002));
    EXPECT_EQ(SubSetOldKakeiList(), (QStringList{QStringLiteral("家計2002(生活費).ZIP"),
                                                 QStringLiteral("家計2003(生活費).LZH")}));
    QStringList commands;
    int16_t code = 0;
    // The first argument false asks for a new ledger; true would name an existing one as the
    // target and be refused. The boxes are printed on failure because they hold the reason the job
    // gave.
    ASSERT_TRUE(FncRecoverOldVerKakei(false, ui(), conversion(&commands), &code))
        << boxes.join("|").toStdString();
    // The code returned is the new ledger's number, the same 1 that ends the command and the
    // folder name kakeibo1.
    EXPECT_EQ(code, 1);
    // The job's own work folder below the ledger's.
    ASSERT_EQ(commands.size(), 1);
    const QString work = commands[0].section(u',', 0, 0);
    EXPECT_TRUE(work.startsWith(utility().DataRoot + "Tmp/kakeibo/kakeibo1/job"))
        << work.toStdString();
    // After the work folder come the version 5, the archive of the latest year and the ledger
    // number. Only one command is sent although two archives were unpacked.
    EXPECT_EQ(commands[0].section(u',', 1), QStringLiteral("5,家計2003(生活費).LZH,1"));
    // 2002 first: the later year's file of the same name is the one left.
    EXPECT_EQ(handedOver.value("KAKEI.DAT"), QByteArray("kakei of 2003"));
    // YOSAN.DAT is renamed with the last two digits of its year, 2002 giving YOSAN02.DAT, so both
    // budgets survive where KAKEI.DAT is overwritten.
    EXPECT_EQ(handedOver.value("YOSAN02.DAT"), QByteArray("budget of 2002"));
    EXPECT_EQ(handedOver.value("YOSAN03.DAT"), QByteArray("budget of 2003"));
    // The work folder is emptied after the job; the collection of older archives stays.
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_TRUE(
        QFileInfo::exists(FncOldCollectionFolder() + QStringLiteral("家計2003(生活費).LZH")));
    // The ledger's settings are asked for once, not once per archive, and are prefilled with the
    // name in parentheses and the latest year.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].name, QStringLiteral("生活費"));
    EXPECT_EQ(asked[0].nendo, 2003);
    EXPECT_EQ(asked[0].dateEdit, 2);
    EXPECT_EQ(platform::ini::getString(ledgerRoot() + "kakeibo1/nendo.ini", "年度", "年度"),
              "2003");
    const QList<LedgerRow> rows = FncReadLedgers();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].KakeiNm, QStringLiteral("生活費"));
    EXPECT_EQ(rows[0].ActiveFlg, 1);
}

// The two archives differ only in their extension. The clash is found by year, and the message
// names both files so the family can tell which to take out.
TEST_F(OldLedger, TwoArchivesOfOneYearStopBeforeAnythingIsUnpacked)
{
    collectLzh(QStringLiteral("家計2003(生活費).LZH"), 2003);
    makeZip(FncOldCollectionFolder() + QStringLiteral("家計2003(生活費).ZIP"), yearFiles(2003));
    QStringList commands;
    EXPECT_FALSE(FncRecoverOldVerKakei(false, ui(), conversion(&commands)));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes[0].contains(QStringLiteral("2003年度のバックアップファイルが重複しています。")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("家計2003(生活費).LZH")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("家計2003(生活費).ZIP")));
    EXPECT_TRUE(commands.isEmpty());
    // Nothing was unpacked: no work folder of the job is left.
    EXPECT_FALSE(QFileInfo::exists(utility().DataRoot + "Tmp/kakeibo/kakeibo1"));
}

// The recorded command proves that the job got as far as the conversion, so the missing folder and
// the empty ledger list show that a failed conversion is undone.
TEST_F(OldLedger, AFailedConversionLeavesNoLedgerBehind)
{
    collectLzh(QStringLiteral("家計2003(生活費).LZH"), 2003);
    QStringList commands;
    EXPECT_FALSE(FncRecoverOldVerKakei(false, ui(), conversion(&commands, false)));
    EXPECT_EQ(commands.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(ledgerRoot() + "kakeibo1"));
    EXPECT_TRUE(FncReadLedgers().isEmpty());
    // This conversion would succeed; the refusal comes from the first argument, which names an
    // existing ledger as the target.
    EXPECT_FALSE(FncRecoverOldVerKakei(true, ui(), conversion(&commands)));
}

TEST_F(OldLedger, ArchivesOfDifferentLedgerNamesAskOnceWhetherToGoOn)
{
    // A name without parentheses is the empty name, unlike 生活費.
    makeZip(FncOldCollectionFolder() + QStringLiteral("家計2002(生活費).ZIP"), yearFiles(2002));
    collectLzh(QStringLiteral("家計2003.LZH"), 2003);
    const QString question = QStringLiteral(
        "旧バージョンのバックアップファイル一覧の中で、家計簿名の一致しないバックアップファイルが"
        "あります。続けてもよろしいですか？");
    // Refusal has to come first: it leaves the collection as it was and creates no ledger, so the
    // second pass meets the same question. The single ledger found after the loop then belongs to
    // the accepted pass.
    for (const bool goOn : {false, true}) {
        // A copy of the fixture's callbacks with just the message box replaced, so the other
        // answers stay as ui() gives them.
        BackupUi u = ui();
        u.msgBox = [this, goOn](const QString& text, int32_t) {
            boxes << text;
            return int16_t(goOn ? ::common::basModalShow::vbOK : ::common::basModalShow::vbCancel);
        };
        boxes.clear();
        QStringList commands;
        EXPECT_EQ(FncRecoverOldVerKakei(false, u, conversion(&commands)), goOn);
        EXPECT_EQ(boxes, QStringList{question});
        EXPECT_EQ(commands.size(), goOn ? 1 : 0);
    }
    EXPECT_EQ(FncReadLedgers().size(), 1);
}

TEST_F(OldLedger, AnExistingLedgerAsTargetIsRefusedAtOnceEvenWithAnEmptyList)
{
    QStringList commands;
    // The collection is empty here too, yet the message is about the target: that check runs
    // before the one for an empty list, which the second call reaches.
    EXPECT_FALSE(FncRecoverOldVerKakei(true, ui(), conversion(&commands)));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("旧バージョンのバックアップデータは、既存の家計簿に"
                                                "リカバリすることはできません")});
    boxes.clear();
    EXPECT_FALSE(FncRecoverOldVerKakei(false, ui(), conversion(&commands)));
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("[選択]ボタンで、リカバリする旧バージョンの"
                                         "バックアップファイルをリストに追加してください。")});
    EXPECT_TRUE(commands.isEmpty());
}

// The ledger name is the text between an opening and a following closing parenthesis. Without
// them, or with the closing one first as in ")x(", it is empty, and no text is taken by mistake.
TEST_F(OldLedger, NamesAndYearsOfOlderArchives)
{
    EXPECT_EQ(FncOldArchiveYear(QStringLiteral("家計2003(生活費).LZH")), 2003);
    EXPECT_EQ(FncOldLedgerName(QStringLiteral("家計2003(生活費).LZH")), QStringLiteral("生活費"));
    EXPECT_EQ(FncOldLedgerName(QStringLiteral("家計2003.LZH")), QString());
    EXPECT_EQ(FncOldLedgerName(QStringLiteral("家計2003)x(.LZH")), QString());
}

TEST_F(OldLedger, AZipThatClimbsOutIsRefusedAndWritesNothing)
{
    const QString zipPath = m_root + "evil.zip";
    makeZip(zipPath, {{"ok.dat", "fine"}, {"../evil.dat", "evil"}});
    // From unzip/inner/ the member ../evil.dat would land at unzip/evil.dat, inside the test's own
    // root, where the next checks can look for it.
    const QString target = m_root + "unzip/inner/";
    EXPECT_FALSE(FncZipUnpack(zipPath, target));
    EXPECT_FALSE(QFileInfo::exists(m_root + "unzip/evil.dat"));
    // ok.dat stands before the refused member in the archive, so its absence shows that a refusal
    // leaves no partly unpacked archive behind.
    EXPECT_FALSE(QFileInfo::exists(target + "ok.dat"));
    makeZip(zipPath, {{"ok.dat", "fine"}, {"sub/two.dat", "two"}});
    ASSERT_TRUE(FncZipUnpack(zipPath, target));
    EXPECT_EQ(bytesOf(target + "sub/two.dat"), QByteArray("two"));
}

// One hand-over per row: the inputs of FncOldDataHandOver and the function number and command
// expected from it. The function number is not the area number; area 3 gives 2 and area 5 gives 4.
struct HandOverCase
{
    const char* label;
    int16_t area;
    const char* file;
    // When set, it becomes the last field of the command: "1" for kiroku.zip gives
    // "/w/,5,kiroku.zip,1".
    const char* cvtFlg;
    // Ends the command for area 0, the address book; the other rows pass 0.
    int32_t addressCd;
    int functionNo;
    const char* command;
};

class OldHandOverText : public ::testing::TestWithParam<HandOverCase>
{
};

// Just text is compared here, so the work folder /w/ need not exist and no ledger fixture is set
// up.
TEST_P(OldHandOverText, TheDriverGetsTheFunctionAndTheCommandOfTheArea)
{
    const HandOverCase& c = GetParam();
    const OldHandOver h = FncOldDataHandOver(c.area, "/w/", "5", c.file, c.cvtFlg, c.addressCd);
    EXPECT_EQ(h.functionNo, c.functionNo);
    EXPECT_EQ(h.command, QString::fromUtf8(c.command));
}

INSTANTIATE_TEST_SUITE_P(
    Areas, OldHandOverText,
    ::testing::Values(
        HandOverCase{"new_address_book", 0, "otu.zip", "", 1, 0, "/w/,5,otu.zip,1"},
        HandOverCase{"daily_nikka", 1, "nikka.zip", "", 0, 1, "/w/,5,nikka.zip,0"},
        HandOverCase{"daily_calendar_pictures", 1, "calbmp.zip", "", 0, 1, "/w/,5,calbmp.zip,0"},
        HandOverCase{"daily_other", 1, "eco.zip", "", 0, 1, "/w/,5,eco.zip"},
        HandOverCase{"organizer_with_flag", 3, "kiroku.zip", "1", 0, 2, "/w/,5,kiroku.zip,1"},
        HandOverCase{"recipes", 5, "ry03.zip", "", 0, 4, "/w/,5,ry03.zip"},
        HandOverCase{"life_pictures", 6, "lifebmp.zip", "", 0, 5, "/w/,5,lifebmp.zip,0"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OldLedger, AnOlderRecipeArchiveUnpacksIntoItsFolderAndLiftsItsCommonFile)
{
    makeZip(m_root + "RY03.ZIP", {{"rycom.dat", "common recipes"}, {"ry01.dat", "recipes"}});
    // An empty result means failure; otherwise it is the work folder with its closing slash, to
    // which file names can be added directly.
    const QString work = FncPrepareOldItems(5, m_root, "RY03.ZIP", ui());
    ASSERT_FALSE(work.isEmpty()) << boxes.join("|").toStdString();
    EXPECT_TRUE(work.startsWith(utility().DataRoot + "Tmp/ryori/job")) << work.toStdString();
    // RY03.ZIP is unpacked into rd03, and rycom.dat then moves up to the work folder itself, while
    // ry01.dat stays below. The archive's lower-case copy is gone by then.
    EXPECT_EQ(bytesOf(work + "rd03/ry01.dat"), QByteArray("recipes"));
    EXPECT_EQ(bytesOf(work + "rycom.dat"), QByteArray("common recipes"));
    EXPECT_FALSE(QFileInfo::exists(work + "ry03.zip"));
    // The archive opens normally but holds nothing except other.dat, and the preparation still
    // reports failure.
    makeZip(m_root + "LIFEBMP.ZIP", {{"other.dat", "x"}});
    EXPECT_TRUE(FncPrepareOldItems(6, m_root, "LIFEBMP.ZIP", ui()).isEmpty());
}

namespace {

using dataroot_tests::Plant;

// The recovery of older versions' backups with a link, a FIFO, a hard link or a device planted
// at every name it touches: the collection of older ledger archives and a second archive in
// it, the work folders, the new ledger's folder, the recipes' work folder. Nothing outside the
// data root changes, no job blocks, nothing is copied from outside, the planted thing stays,
// and the family is told naming it.
TEST_F(OldLedger, TheOlderVersionsRecoveryNeverReachesOutside)
{
    const QString data = utility().DataRoot;
    const QString collection = FncOldCollectionFolder();
    // A later year than the collected 2003 archive, so the planted name stands in the list as one
    // more archive of the same ledger.
    const QString second = QStringLiteral("Tmp/KakeiOld/家計2004(生活費).LZH");
    // The road chooses which job runs against the planted name, and folderName tells the planting
    // helper whether a folder or a file is expected there.
    const struct
    {
        const char* road;
        QString at;  // relative to the data root
        bool folderName;
    } cases[] = {
        {"ledger", "Tmp", true},           {"ledger", "Tmp/kakeibo", true},
        {"ledger", second, false},         {"ledger", "kakeibo/kakeibo1", true},
        {"collect", "Tmp/KakeiOld", true}, {"collect", "Tmp/KakeiOld/家計2005(生活費).LZH", false},
        {"recipes", "Tmp", true},          {"recipes", "Tmp/ryori", true},
    };
    makeZip(m_root + "RY03.ZIP", {{"rycom.dat", "common recipes"}, {"ry01.dat", "recipes"}});
    // Plain text is enough, because collecting copies the file without unpacking it.
    putBytes(m_root + QStringLiteral("家計2005(生活費).LZH"), "an older archive");
    for (const auto& c : cases) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(c.road) + ", " + c.at.toStdString() + ", " +
                         dataroot_tests::nameOf(p));
            // Each round starts without leftovers. removeRecursively does nothing for a name that
            // is not a folder, so unlink takes care of a file or node there.
            for (const char* top : {"Tmp", "kakeibo/kakeibo1"}) {
                QDir(data + top).removeRecursively();
                ::unlink(QFile::encodeName(data + top).constData());
            }
            makeLedgerList({});
            QDir().mkpath(collection);
            // The real archive is collected before anything is planted; afterwards the copying
            // itself would go through the planted name.
            if (std::strcmp(c.road, "ledger") == 0)
                collectLzh(QStringLiteral("家計2003(生活費).LZH"), 2003);
            const dataroot_tests::Outside outside;
            const QString at = data + c.at;
            if (!dataroot_tests::plantOrSkip(p, at, outside, c.folderName)) continue;
            struct stat planted
            {
            };
            // lstat describes a link itself and not its target, so the inode kept here belongs to
            // the planted thing.
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
            const auto before = outside.snapshot();
            boxes.clear();
            // Notices left from an earlier round are drained, so the text checked below comes from
            // this job.
            platform::dataroot::takeNotice();
            platform::recovery::takeRefusedNotice();
            QStringList commands;
            bool ok = false;
            // Opening a FIFO without a partner can wait forever. The limit turns such a hang into
            // a failed assertion.
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                if (std::strcmp(c.road, "ledger") == 0) {
                    SubSetOldKakeiList();
                    int16_t code = 0;
                    ok = FncRecoverOldVerKakei(false, ui(), conversion(&commands), &code);
                } else if (std::strcmp(c.road, "collect") == 0) {
                    ok = FncCopyOldKakeiFile(m_root + QStringLiteral("家計2005(生活費).LZH"));
                } else {
                    ok = !FncPrepareOldItems(5, m_root, "RY03.ZIP", ui()).isEmpty();
                }
            })) << "the job blocked";
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            struct stat after
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0) << "planted gone";
            // A job may put a new file in place of a hard link, since that leaves the outside file
            // alone; the snapshot above has already checked this. The other kinds must keep their
            // inode.
            const bool replaced = p == Plant::HardLink && after.st_ino != planted.st_ino;
            if (p != Plant::HardLink) EXPECT_EQ(after.st_ino, planted.st_ino);
            // Nothing of the outside was unpacked or copied below the root.
            QDirIterator it(data, QDir::Files | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            // The iterator does not follow links to folders, so files found here really lie below
            // the data root.
            while (it.hasNext()) {
                const QString path = it.next();
                struct stat st
                {
                };
                // Nodes that are not plain files are skipped because reading them could block, and
                // the planted inode is skipped because a hard link shares its contents with the
                // outside file by nature.
                if (::lstat(QFile::encodeName(path).constData(), &st) != 0 ||
                    !S_ISREG(st.st_mode) || st.st_ino == planted.st_ino)
                    continue;
                EXPECT_FALSE(bytesOf(path).contains("tax,1\n"))
                    << "copied from outside: " << path.toStdString();
            }
            // A hard link is a plain file: an archive by that name is tried (and fails) like
            // any other; everything else is named to the family.
            const QString told =
                boxes.join(u'\n') + u'\n' + platform::recovery::takeRefusedNotice();
            if (p != Plant::HardLink && !replaced) {
                EXPECT_TRUE(told.contains(QDir::toNativeSeparators(at))) << told.toStdString();
                // With the second archive planted, the outcome of the whole recovery is left open;
                // it only has to be named in the message.
                if (c.at != second) EXPECT_FALSE(ok);
            }
            ::unlink(QFile::encodeName(at).constData());
        }
    }
}

}  // namespace
