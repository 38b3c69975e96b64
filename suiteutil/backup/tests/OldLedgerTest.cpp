#include <zip.h>

#include <QDir>
#include <QMap>

#include "platform/ini/Profile.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/KakeiOld.h"
#include "suiteutil/backup/OldItems.h"
#include "suiteutil/backup/tests/BackupFixture.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;

namespace {

void makeZip(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& members)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : members) {
        // libzip keeps the buffer until the archive is closed.
        auto* copy = static_cast<char*>(malloc(size_t(data.size()) + 1));
        memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t* s = zip_source_buffer(z, copy, zip_uint64_t(data.size()), 1);
        ASSERT_GE(zip_file_add(z, name.constData(), s, ZIP_FL_ENC_RAW), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// The older year's files as an older version's backup holds them.
QList<std::pair<QByteArray, QByteArray>> yearFiles(int year)
{
    return {{"KAKEI.DAT", "kakei of " + QByteArray::number(year)},
            {"YOSAN.DAT", "budget of " + QByteArray::number(year)},
            {QByteArray::number(year) + ".tmp",
             platform::text::toCp932(QStringLiteral("生活費,%1,4,1,%1").arg(year)) + "\r\n"}};
}

class OldLedger : public BackupFixture
{
protected:
    QMap<QString, QByteArray> handedOver;

    void SetUp() override
    {
        BackupFixture::SetUp();
        makeLedgerList({});
        QDir().mkpath(FncOldCollectionFolder());
    }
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
        return [this, commands, succeeds](const QString& command) {
            *commands << command;
            // What the conversion finds in the work folder, which the job removes afterwards.
            const QString work = command.section(u',', 0, 0);
            for (const char* f : {"KAKEI.DAT", "YOSAN02.DAT", "YOSAN03.DAT"})
                handedOver[QString::fromLatin1(f)] = bytesOf(work + QString::fromLatin1(f));
            if (!succeeds) return false;
            const QString folder = ledgerRoot() + "kakeibo" + command.section(u',', 3) + "/";
            makeDb(folder + "kakeiset.mdb", {QStringLiteral("CREATE TABLE 費目 (HmkCd LONG)")});
            for (const char* y : {"kakei02.mdb", "kakei03.mdb"}) makeDb(folder + y, {kStartTable});
            return true;
        };
    }
};

}  // namespace

TEST_F(OldLedger, YearsAreUnpackedInOrderAndTheLatestArchiveNamesTheLedger)
{
    collectLzh(QStringLiteral("家計2003(生活費).LZH"), 2003);
    makeZip(FncOldCollectionFolder() + QStringLiteral("家計2002(生活費).ZIP"), yearFiles(2002));
    EXPECT_EQ(SubSetOldKakeiList(), (QStringList{QStringLiteral("家計2002(生活費).ZIP"),
                                                 QStringLiteral("家計2003(生活費).LZH")}));
    QStringList commands;
    int16_t code = 0;
    ASSERT_TRUE(FncRecoverOldVerKakei(false, ui(), conversion(&commands), &code))
        << boxes.join("|").toStdString();
    EXPECT_EQ(code, 1);
    // The job's own work folder below the ledger's.
    ASSERT_EQ(commands.size(), 1);
    const QString work = commands[0].section(u',', 0, 0);
    EXPECT_TRUE(work.startsWith(utility().DataRoot + "Tmp/kakeibo/kakeibo1/job"))
        << work.toStdString();
    EXPECT_EQ(commands[0].section(u',', 1), QStringLiteral("5,家計2003(生活費).LZH,1"));
    // 2002 first: the later year's file of the same name is the one left.
    EXPECT_EQ(handedOver.value("KAKEI.DAT"), QByteArray("kakei of 2003"));
    EXPECT_EQ(handedOver.value("YOSAN02.DAT"), QByteArray("budget of 2002"));
    EXPECT_EQ(handedOver.value("YOSAN03.DAT"), QByteArray("budget of 2003"));
    // The work folder is emptied after the job; the collection of older archives stays.
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_TRUE(
        QFileInfo::exists(FncOldCollectionFolder() + QStringLiteral("家計2003(生活費).LZH")));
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

TEST_F(OldLedger, AFailedConversionLeavesNoLedgerBehind)
{
    collectLzh(QStringLiteral("家計2003(生活費).LZH"), 2003);
    QStringList commands;
    EXPECT_FALSE(FncRecoverOldVerKakei(false, ui(), conversion(&commands, false)));
    EXPECT_EQ(commands.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(ledgerRoot() + "kakeibo1"));
    EXPECT_TRUE(FncReadLedgers().isEmpty());
    EXPECT_FALSE(FncRecoverOldVerKakei(true, ui(), conversion(&commands)));
}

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
    const QString target = m_root + "unzip/inner/";
    EXPECT_FALSE(FncZipUnpack(zipPath, target));
    EXPECT_FALSE(QFileInfo::exists(m_root + "unzip/evil.dat"));
    EXPECT_FALSE(QFileInfo::exists(target + "ok.dat"));
    makeZip(zipPath, {{"ok.dat", "fine"}, {"sub/two.dat", "two"}});
    ASSERT_TRUE(FncZipUnpack(zipPath, target));
    EXPECT_EQ(bytesOf(target + "sub/two.dat"), QByteArray("two"));
}

struct HandOverCase
{
    const char* label;
    int16_t area;
    const char* file;
    const char* cvtFlg;
    int32_t addressCd;
    int functionNo;
    const char* command;
};

class OldHandOverText : public ::testing::TestWithParam<HandOverCase>
{
};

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
    const QString work = FncPrepareOldItems(5, m_root, "RY03.ZIP", ui());
    ASSERT_FALSE(work.isEmpty()) << boxes.join("|").toStdString();
    EXPECT_TRUE(work.startsWith(utility().DataRoot + "Tmp/ryori/job")) << work.toStdString();
    EXPECT_EQ(bytesOf(work + "rd03/ry01.dat"), QByteArray("recipes"));
    EXPECT_EQ(bytesOf(work + "rycom.dat"), QByteArray("common recipes"));
    EXPECT_FALSE(QFileInfo::exists(work + "ry03.zip"));
    makeZip(m_root + "LIFEBMP.ZIP", {{"other.dat", "x"}});
    EXPECT_TRUE(FncPrepareOldItems(6, m_root, "LIFEBMP.ZIP", ui()).isEmpty());
}
