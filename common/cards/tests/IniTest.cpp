// The choices the organizer remembers in its settings file.
#include <gtest/gtest.h>

#include <QDir>

#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basOrb.h"
#include "platform/testing/TestSupport.h"

namespace common::cards {
namespace {

// Gives each test a new data root of its own, so no settings file exists until the test writes
// one.
class Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCards();
        // Must follow resetCards(), which leaves the data root empty.
        cards().DataPath = platform::testing::makeTempFolder(QStringLiteral("ini"));
    }
};

// The defaults are tab 0, advice 0, and order 1 for the sorting. The sort column has no single
// default: it is 0 for 書籍 but 1 for 住所録 with card type 101.
TEST_F(Settings, WithoutTheFileEveryReadGivesItsDefault)
{
    for (const char* word : {"Dozuzaroz", "Mochimono", "Kiroku", "Kinkoban"})
        EXPECT_EQ(basIniIO::FncGetCardTab(QString::fromLatin1(word)), 0) << word;
    // Start values that are no default, so the checks below show that both were filled in.
    int16_t column = -1, order = -1;
    basIniIO::SubGetListSort(QStringLiteral("書籍"), column, order);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(order, 1);
    cardState().CardType = 101;
    basIniIO::SubGetListSort(QStringLiteral("住所録"), column, order);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(basIniIO::FncGetAdviceFlg(), 0);
}

// The values differ from the defaults of the test above, so a read that missed the file would
// fail. The order -1 also shows that the sign survives being stored as text.
TEST_F(Settings, WritesReadBack)
{
    basIniIO::SubSaveCardTab(QStringLiteral("Kiroku"), 3);
    basIniIO::SubSaveListSort(QStringLiteral("書籍"), 4, -1);
    basIniIO::SubSaveAdviceFlg(1);
    EXPECT_EQ(basIniIO::FncGetCardTab(QStringLiteral("Kiroku")), 3);
    int16_t column = 0, order = 0;
    basIniIO::SubGetListSort(QStringLiteral("書籍"), column, order);
    EXPECT_EQ(column, 4);
    EXPECT_EQ(order, -1);
    EXPECT_EQ(basIniIO::FncGetAdviceFlg(), 1);
}

// A window shown before the program's start named the data root reads the defaults and
// writes nothing: no settings file appears in the folder the process runs in.
TEST(SettingsWithoutDataRoot, WriteNothingIntoTheCurrentFolder)
{
    resetCards();
    // The test rests on this: with a data root named, the writes below would go there and prove
    // nothing.
    ASSERT_TRUE(cards().DataPath.isEmpty());
    // The current folder belongs to the whole process, so it is remembered here and set back
    // before the last check.
    const QString here = QDir::currentPath();
    const QString work = platform::testing::makeTempFolder(QStringLiteral("cwd"));
    ASSERT_TRUE(QDir::setCurrent(work));
    basIniIO::SubSaveAdviceFlg(1);
    basIniIO::SubSaveCardTab(QStringLiteral("Kiroku"), 3);
    basIniIO::SubSaveListSort(QStringLiteral("書籍"), 4, -1);
    // A 1 was saved just above. Reading 0 shows that it was kept nowhere, not even in memory.
    EXPECT_EQ(basIniIO::FncGetAdviceFlg(), 0);
    EXPECT_TRUE(basOrb::FncIniPath(1).isEmpty());
    QDir::setCurrent(here);
    // Hidden entries are included so that a settings file with a leading dot would be noticed as
    // well.
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

}  // namespace
}  // namespace common::cards
