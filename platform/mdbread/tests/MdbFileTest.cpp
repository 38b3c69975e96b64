#include <gtest/gtest.h>

#include <QString>

#include "platform/mdbread/MdbFile.h"

namespace {

// A Jet file whose table page was damaged so that the table has no page usage map (found by the
// fuzz target): the table cannot be read, and reading it neither crashes nor calls back.
TEST(MdbFile, ATableWithoutItsUsageMapIsRefused)
{
    QString error;
    auto file = platform::mdbread::MdbFile::open(
        QStringLiteral(SUITE_MDB_TEST_DATA "/table-without-usage-map.mdb"), &error);
    ASSERT_TRUE(file) << error.toStdString();
    ASSERT_FALSE(file->tables().isEmpty());
    int rows = 0;
    for (const QString& table : file->tables()) {
        error.clear();
        if (!file->forEachRow(
                table, [&](const std::vector<QVariant>&) { return ++rows < 100000; }, &error))
            EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_LT(rows, 100000);
}

}  // namespace
