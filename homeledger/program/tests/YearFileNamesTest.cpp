// Every place that reads a data year from a yearly file's name reads it alike: the item
// master's in-use test, the use-by check, the year list of the year dialogs and the salary
// master, whatever digits a name holds.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/basPullDateChk.h"
#include "homeledger/masters/HimokuMaster.h"
#include "homeledger/setup/basNendoFile.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

struct NameCase
{
    const char* file;
    int year;  // 0: not a yearly file
};

class YearFileNames : public ledgertest::LedgerTest
{
};

TEST_F(YearFileNames, EveryReaderTakesTheSameYearFromAName)
{
    const NameCase cases[] = {{"kakei98.mdb", 1998},
                              {"KAKEI89.MDB", 2089},
                              {"Kakei90.mdb", 1990},
                              {"kakei00.mdb", 2000},
                              {"kakeiab.mdb", 0},
                              {"kakei\xef\xbc\x90\xef\xbc\x97.mdb", 0},  // full-width 07
                              {"kakei\xd9\xa0\xd9\xa8.mdb", 0}};         // Arabic-Indic 08
    std::vector<int> expected{2005};                                     // the open year's own file
    for (const NameCase& c : cases) {
        const QString name = QString::fromUtf8(c.file);
        SCOPED_TRACE(c.file);
        EXPECT_EQ(basFileIO::FncYearOfFile(name), c.year);
        EXPECT_EQ(basPullDateChk::FncYearOfFile(name), c.year);
        EXPECT_EQ(basNendoFile::FncYearOfDigits(name.mid(5, 2)), c.year);
        QFile f(kakei().KakeiFolder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (c.year != 0) expected.push_back(c.year);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(HimokuMaster::FncKakeiFileYears(), expected);
    QStringList texts;
    for (int y : expected) texts << QString::number(y);
    EXPECT_EQ(basNendoFile::FncYearList(kakei().KakeiFolder), texts);
    QStringList listed;
    int16_t count = 0;
    kakeibo::SubGetNendoList(QStringLiteral("kakei"), listed, count, kakei().KakeiFolder);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, texts);
}

}  // namespace
}  // namespace homeledger
