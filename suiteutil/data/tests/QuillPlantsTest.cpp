// The social book's import of another program's address files with a link, a FIFO, a hard link
// or a device planted at each name it touches (the chosen file, the work folder and its
// parent, the work copy): nothing outside the data root changes, nothing blocks, the planted
// thing stays and is named in the message, and the work copy has the folder's rights.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basQuillImport.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"

namespace suiteutil {
namespace {

namespace dr = platform::dataroot;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode;
}

class QuillPlants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        root = platform::testing::makeTempFolder("quillplants");
        utility().DataRoot = root;
        ASSERT_FALSE(dr::setRoot(root).isEmpty());
        docs = root + "Tmp/import/";
        dr::takeNotice();
    }
    void TearDown() override { dr::clearRoot(); }

    // A sixth-version address file in the import folder.
    void addressFile()
    {
        QDir().mkpath(docs);
        testfiles::makeDb(docs + "Nenga.ADB", {"CREATE TABLE Quillane6 (Name TEXT(40))",
                                               "INSERT INTO Quillane6 VALUES('山田')"});
    }
    // Takes away what the last round planted (a link goes, not what it leads to).
    void clear()
    {
        for (const QString& at : {root + "Tmp/Quill", root + "Tmp"})
            if (!QFileInfo(at).isDir() || QFileInfo(at).isSymLink())
                ::unlink(QFile::encodeName(at).constData());
        QDir(root + "Tmp").removeRecursively();
    }

    QString root;
    QString docs;
};

}  // namespace

TEST_F(QuillPlants, TheImportNeverReachesOutsideNorBlocks)
{
    struct Place
    {
        const char* what;
        const char* at;  // below the data root
        bool folderName;
    };
    const Place places[] = {
        {"the chosen file", "Tmp/import/Nenga.ADB", false},
        {"the work folder", "Tmp/Quill", true},
        {"the work copy", "Tmp/Quill/Nenga.ADB", false},
    };
    for (const Place& place : places) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(place.what) + ", " + dataroot_tests::nameOf(p));
            clear();
            addressFile();
            const Outside outside;
            const QString at = root + QString::fromUtf8(place.at);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, place.folderName, &skip)) continue;
            const mode_t planted = modeOf(at) & S_IFMT;
            const auto before = outside.snapshot();
            QString copy = QStringLiteral("<not run>");
            QString message;
            QStringList offered;
            bool removed = true;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                offered = basQuillImport::FncAdbFiles(docs);
                copy = basQuillImport::FncPlaceWorkCopy(docs, "Nenga.ADB", &message);
                removed = basQuillImport::FncRemoveWorkFolder();
            })) << "the import blocked";
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            const bool chosen = QString::fromUtf8(place.at).startsWith("Tmp/import");
            EXPECT_EQ(offered.contains("Nenga.ADB"), !chosen || p == Plant::HardLink);
            if (p == Plant::HardLink && !place.folderName) {
                // A plain file: the chosen one is read (and is no address file); a work copy's
                // name goes with the emptied work folder.
                EXPECT_EQ(copy.isEmpty(), chosen) << message.toStdString();
                EXPECT_TRUE(removed);
                continue;
            }
            EXPECT_TRUE(copy.isEmpty());
            EXPECT_FALSE(message.isEmpty());
            EXPECT_EQ(modeOf(at) & S_IFMT, planted) << "the planted thing was replaced";
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(at))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("そのまま残しました")));
            if (!chosen) EXPECT_FALSE(removed);
        }
    }
}

TEST_F(QuillPlants, TheWorkCopyHasTheFoldersRightsWhateverTheUmask)
{
    for (const bool shared : {false, true}) {
        for (const mode_t mask : {mode_t(022), mode_t(002)}) {
            SCOPED_TRACE((shared ? "household root, umask " : "own root, umask ") +
                         std::to_string(mask));
            clear();
            ::chmod(QFile::encodeName(root).constData(), shared ? 02770 : 0700);
            addressFile();
            ::chmod(QFile::encodeName(docs + "Nenga.ADB").constData(), 0644);
            const mode_t was = ::umask(mask);
            QString message;
            const QString copy = basQuillImport::FncPlaceWorkCopy(docs, "Nenga.ADB", &message);
            ::umask(was);
            ASSERT_EQ(copy, root + "Tmp/Quill/Nenga.ADB") << message.toStdString();
            EXPECT_EQ(modeOf(copy) & 07777, shared ? 0660u : 0600u);
            EXPECT_EQ(modeOf(root + "Tmp/Quill") & 07777, shared ? 02770u : 0700u);
            EXPECT_TRUE(basQuillImport::FncRemoveWorkFolder());
            EXPECT_FALSE(QFileInfo::exists(root + "Tmp/Quill"));
        }
    }
}

}  // namespace suiteutil
