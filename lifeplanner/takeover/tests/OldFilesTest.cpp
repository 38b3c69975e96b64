/*
 * Tests the layer that reads and writes the older record files: the messages and decisions for
 * engine statuses, the file slots of LMAIN and the field helpers. Each fixture test gets an empty
 * temp folder that serves as both LifeFolder and KojinFolder, and an answerer that records message
 * boxes in shown and replies with answer, so that no box waits for a person. A slot's flag is 1
 * while its file is open, 12 after an open that found no file and 0 once the error end has closed
 * it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LifeOldFixture.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/basLifeApi.h"
#include "lifeplanner/takeover/LMAIN.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace lifeplanner {
namespace {

using namespace lifeplanner::takeover;
using namespace lifeplanner::test;
namespace modal = common::basModalShow;

class OldFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetLife();
        folder = platform::testing::makeTempFolder(QStringLiteral("lifeold"));
        files.LifeFolder = folder;
        files.KojinFolder = folder;
        // The answerer holds this, so TearDown has to take it out before the fixture is destroyed.
        modal::SetMsgBoxAnswerer([this](const modal::MsgBoxRequest& r) {
            shown.push_back(r);
            return answer;
        });
        // The setting written for status 86 is kept in this file; one left by an earlier run would
        // turn the two expected messages into one.
        QFile::remove(basApi::winIniFile());
    }
    void TearDown() override
    {
        modal::SetMsgBoxAnswerer(nullptr);
        QFile::remove(basApi::winIniFile());
    }
    QString folder;
    LMAIN files;
    std::vector<modal::MsgBoxRequest> shown;
    int16_t answer = modal::vbOK;
};

TEST_F(OldFilesTest, EachStatusGetsItsMessageAndDecision)
{
    const QString system = QStringLiteral(
        "システムエラーが発生しました。強制終了します。\n以下のメッセージをご確認の上、サポートセン"
        "ターまで\n"
        "お問い合わせ下さい。\n\n");
    const QString environment = QStringLiteral(
        "\n\nお使いのWindowsの動作環境が   "
        "「ライフプラン」の\n動作環境に当てはまらない可能性があります。\n"
        "詳しくは マニュアルの　<エラー> を　ご覧下さい。\n\n「ライフプラン」を終了します。");
    // Decision 1 lets the caller go on and 0 stops it. Of these statuses only 5 goes on, and it
    // does so without a message. 30 has no wording of its own and is shown by its number; 1005
    // leaves out the system heading and ends with the environment text.
    struct Case
    {
        int16_t status;
        int16_t decision;
        QString message;  // empty: none shown
    } const cases[] = {
        {2, 0, system + QStringLiteral("《I/O  エラー》  ** life2.dat **\n\n\n株式会社 Tessaly")},
        {12, 0,
         system +
             QStringLiteral("《ファイルが見つからない》  ** life2.dat **\n\n\n株式会社 Tessaly")},
        {16, 0, system + QStringLiteral("《拡張エラー》  ** life2.dat **\n\n\n株式会社 Tessaly")},
        {5, 1, QString()},
        {30, 0,
         system + QStringLiteral("《エラーコード=30》  ** life2.dat **\n\n\n株式会社 Tessaly")},
        {1005, 0, QStringLiteral("《エラーコード=1005》  ** life2.dat **") + environment},
    };
    for (const Case& c : cases) {
        shown.clear();
        EXPECT_EQ(FncBtrErrMsg(c.status, QStringLiteral("life2.dat")), c.decision) << c.status;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.empty()) << c.status;
            // Nothing was recorded for this case, so the reads of shown[0] below have to be
            // skipped.
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.status;
        EXPECT_EQ(shown[0].prompt, c.message) << c.status;
        EXPECT_EQ(shown[0].title, QStringLiteral("ライフプラン"));
        EXPECT_TRUE(shown[0].buttons & modal::vbSystemModal);
    }
}

TEST_F(OldFilesTest, AFullDiskAsksWhetherToStop)
{
    // The question is whether to stop, so Yes becomes decision 0 and No becomes 1.
    for (const auto& [reply, decision] : {std::pair{modal::vbYes, 0}, std::pair{modal::vbNo, 1}}) {
        shown.clear();
        answer = int16_t(reply);
        EXPECT_EQ(FncBtrErrMsg(18, QStringLiteral("life2.dat")), decision);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("ディスクが一杯のため")));
    }
}

TEST_F(OldFilesTest, TooManyOpenFilesOffersTheEngineSettingOnce)
{
    // Yes accepts the automatic setting, yet the decision stays 0: the first box asks, the second
    // reports that the setting was made, and the job still has to stop.
    answer = modal::vbYes;
    EXPECT_EQ(FncBtrErrMsg(86, QStringLiteral("money.dat")), 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].prompt.endsWith(QStringLiteral("自動設定しますか？")));
    EXPECT_TRUE(shown[1].prompt.startsWith(QStringLiteral("設定を終了しました。")));
    EXPECT_EQ(basApi::FncGetWinIniStr(QStringLiteral("Btrieve"), QStringLiteral("OPTIONS"),
                                      QStringLiteral("NO"), 100),
              QStringLiteral("/m:32 /p:1024 /b:16 /f:50 /l:40 /n:12"));
    // With the setting present only the environment message comes.
    shown.clear();
    // The answer is still Yes, so a repeated question would show up as a second box.
    EXPECT_EQ(FncBtrErrMsg(86, QStringLiteral("money.dat")), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("《エラーコード=86》  ** money.dat **")));
}

TEST_F(OldFilesTest, AnInsertIntoAMissingPlanFileCreatesItWithItsKeys)
{
    // Opening a missing life2.dat is answered with 12 and no exception. The slot remembers this,
    // and the insert that follows creates the file.
    ASSERT_EQ(files.Open(OldSlot::Life2), 12);
    EXPECT_EQ(files.flag(OldSlot::Life2), 12);
    OldRec r =
        planRec(3, QStringLiteral("A"), 2001, QStringLiteral("とても長い名前の人がここにいますよ"));
    ASSERT_EQ(files.Insert(OldSlot::Life2, r.bytes(), 1), 0);
    EXPECT_EQ(files.flag(OldSlot::Life2), 1);
    files.Close(OldSlot::Life2);

    platform::oldrecords::OldRecordFile written;
    // Opened without LMAIN to check what reached the disk. The first key joins plan, mark and
    // person code (6 + 1 + 6 = 13 bytes); the second is the plan alone.
    ASSERT_EQ(written.open(folder + QStringLiteral("life2.dat"), "ownr"), 0);
    EXPECT_EQ(written.layout().recordLength, 910);
    ASSERT_EQ(written.layout().keys.size(), 2u);
    EXPECT_EQ(written.layout().keys[0].length(), 13);
    EXPECT_EQ(written.layout().keys[1].length(), 6);
    written.close();

    // Read back: the name was cut at its 20 bytes and comes back trimmed.
    ASSERT_EQ(files.Open(OldSlot::Life2), 0);
    // Key 1 holds only the plan, so a search from 000000 upward stops at plan 000003.
    ASSERT_EQ(files.GetGreaterOrEqual(OldSlot::Life2, 1, QStringLiteral("000000")), 0);
    EXPECT_EQ(oldText(files.record(OldSlot::Life2), 885, 20),
              QStringLiteral("とても長い名前の人が"));
    // Only mark A was written, so the same plan with mark B answers 4, not found.
    EXPECT_EQ(files.GetEqual(OldSlot::Life2, 0, QStringLiteral("000003B000000")), 4);
    files.Close(OldSlot::Life2);
}

TEST(OldRecordFields, TextsAreCutOrBlankFilledToTheirWidthAndReadBackTrimmed)
{
    // 0xEE is neither a blank nor zero, so a byte written past the end of a field can be seen.
    std::vector<uint8_t> r(40, 0xEE);
    // Longer than its field: cut at the width in bytes (a double-byte letter takes two).
    putText(r, 0, 6, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r.data()), 6), "ABCDEF");
    EXPECT_EQ(r[6], 0xEE);
    putText(r, 8, 4, QStringLiteral("山田太郎"));
    EXPECT_EQ(oldText(r, 8, 4), QStringLiteral("山田"));
    // Shorter: blanks (byte 32) fill the rest, and a read gives the text back trimmed.
    putText(r, 20, 10, QStringLiteral(" 母 "));
    // The leading blank is stored: one blank, two bytes for the letter and seven blanks make ten.
    // Only the read trims it.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r.data()) + 20, 10),
              QByteArray(" ") + platform::text::toCp932(QStringLiteral("母")) + "       ");
    EXPECT_EQ(oldText(r, 20, 10), QStringLiteral("母"));
    // Numbers are little-endian.
    putInt(r, 32, 2004);
    // 2004 is 0x07D4, so the low byte D4 comes first.
    EXPECT_EQ(r[32], 0xD4);
    EXPECT_EQ(r[33], 0x07);
    EXPECT_EQ(oldInt(r, 32), 2004);
    putLong(r, 34, -2);
    EXPECT_EQ(oldLong(r, 34), -2);
}

TEST_F(OldFilesTest, MissingFilesAnswerNotFoundAndSavingsComeInKeyOrder)
{
    // No chokin.dat: nothing, and no message.
    EXPECT_EQ(files.Open(OldSlot::Chokin), 12);
    EXPECT_NE(files.GetFirst(OldSlot::Chokin), 0);
    EXPECT_EQ(files.Open(OldSlot::Money), 12);
    EXPECT_EQ(files.GetEqual(OldSlot::Money, 0, QStringLiteral("00000100")), 4);
    EXPECT_TRUE(shown.empty());
    // The records go in with the keys 00000201, 00000102 and 00000101, so reading them in file
    // order would give the wrong list.
    writeLifeFile(folder, QStringLiteral("chokin"),
                  {chokinRec(2, 1, QStringLiteral("b"), QString(), QString(), 3),
                   chokinRec(1, 2, QStringLiteral("a2"), QString(), QString(), 2),
                   chokinRec(1, 1, QStringLiteral("a1"), QString(), QString(), 1)});
    // The slot still stands at not found from the first open and is closed before the file is
    // tried again.
    files.Close(OldSlot::Chokin);
    ASSERT_EQ(files.Open(OldSlot::Chokin), 0);
    QStringList holders;
    for (int16_t st = files.GetFirst(OldSlot::Chokin); st == 0; st = files.GetNext(OldSlot::Chokin))
        holders << oldText(files.record(OldSlot::Chokin), 8, 20);
    EXPECT_EQ(holders,
              (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("b")}));
}

TEST_F(OldFilesTest, TheErrorEndGoesOnAfterADuplicateAndOtherwiseClosesAndStops)
{
    writeLifeFile(folder, QStringLiteral("money"), {moneyRec(1, 0, QStringLiteral("x"), 0, 1)});
    ASSERT_EQ(files.Open(OldSlot::Money), 0);
    // Decision 1 returns to the caller with the file still open.
    files.SubBtrErrEnd(5, QStringLiteral("money.dat"));
    EXPECT_EQ(files.flag(OldSlot::Money), 1);
    EXPECT_TRUE(shown.empty());
    // Decision 0 closes the files before the exception leaves, so the flag already reads 0 after
    // the throw.
    EXPECT_THROW(files.SubBtrErrEnd(2, QStringLiteral("money.dat")), LifeJobStopped);
    EXPECT_EQ(files.flag(OldSlot::Money), 0);
    // The failure path's own call only closes.
    ASSERT_EQ(files.Open(OldSlot::Money), 0);
    // Drops the message of status 2, so that the check for a silent close sees only what comes
    // after it.
    shown.clear();
    EXPECT_NO_THROW(files.SubBtrErrEnd(0, QString()));
    EXPECT_EQ(files.flag(OldSlot::Money), 0);
    EXPECT_TRUE(shown.empty());
    // koumoku.dat missing takes the error path with its label.
    EXPECT_THROW(files.Open(OldSlot::Koumoku), LifeJobStopped);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(
        shown[0].prompt.contains(QStringLiteral("《ファイルが見つからない》  ** koumoku.dat **")));
}

}  // namespace
}  // namespace lifeplanner
