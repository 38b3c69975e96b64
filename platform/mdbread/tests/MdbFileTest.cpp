#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "platform/mdbread/MdbContent.h"
#include "platform/mdbread/MdbFile.h"
#include "platform/mdbread/testsupport/JetTestFile.h"
#include "platform/testing/TestSupport.h"

namespace {

using platform::mdbread::MdbFile;
using platform::mdbread::testsupport::JetTable;
using platform::mdbread::testsupport::JetType;

const QString kData = QStringLiteral(SUITE_MDB_TEST_DATA "/");

// A file the tests' writer makes reads back whole through the helper: tables, columns, rows.
TEST(MdbFile, AWrittenFileReadsBackThroughTheHelper)
{
    JetTable types{QStringLiteral("Types"),
                   {{QStringLiteral("L"), JetType::Long},
                    {QStringLiteral("D"), JetType::Double},
                    {QStringLiteral("T"), JetType::DateTime},
                    {QStringLiteral("S"), JetType::Text, 20}},
                   {}};
    types.rows.push_back(
        {100000, 2.5, QDateTime(QDate(2004, 2, 29), QTime(12, 30)), QStringLiteral("ｶﾅ漢字")});
    types.rows.push_back({QVariant(), QVariant(), QVariant(), QVariant()});
    const QString path =
        platform::testing::makeTempFolder(QStringLiteral("mdbread")) + QStringLiteral("t.mdb");
    QString error;
    ASSERT_TRUE(platform::mdbread::testsupport::WriteJetFile(path, {types}, &error))
        << error.toStdString();
    auto file = MdbFile::open(path, &error);
    ASSERT_TRUE(file) << error.toStdString();
    EXPECT_EQ(file->tables(), QStringList{QStringLiteral("Types")});
    EXPECT_EQ(file->findTable(QStringLiteral("types")), QStringLiteral("Types"));
    EXPECT_EQ(file->columns(QStringLiteral("Types")),
              (QStringList{QStringLiteral("L"), QStringLiteral("D"), QStringLiteral("T"),
                           QStringLiteral("S")}));
    EXPECT_EQ(file->rowCount(QStringLiteral("Types")), 2);
    std::vector<std::vector<QVariant>> rows;
    ASSERT_TRUE(file->forEachRow(
        QStringLiteral("Types"),
        [&](const std::vector<QVariant>& row) {
            rows.push_back(row);
            return true;
        },
        &error));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toLongLong(), 100000);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 2.5);
    EXPECT_EQ(rows[0][2].toDateTime(), QDateTime(QDate(2004, 2, 29), QTime(12, 30)));
    EXPECT_EQ(rows[0][3].toString(), QStringLiteral("ｶﾅ漢字"));
    for (const QVariant& v : rows[1]) EXPECT_FALSE(v.isValid());
}

// Files damaged so that the library crashes on them (found by the fuzz target): the helper ends,
// the program that opened the file gets a refusal and goes on. One damage is caught before the
// library walks it: that table is listed but unreadable.
TEST(MdbFile, ADamagedFileIsRefusedWithoutEndingTheProgram)
{
    QString error;
    EXPECT_FALSE(MdbFile::open(kData + QStringLiteral("catalog-without-usage-map.mdb"), &error));
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    auto file = MdbFile::open(kData + QStringLiteral("table-without-usage-map.mdb"), &error);
    ASSERT_TRUE(file) << error.toStdString();
    bool refused = false;
    for (const QString& table : file->tables())
        if (!file->forEachRow(
                table, [](const std::vector<QVariant>&) { return true; }, &error))
            refused = true;
    EXPECT_TRUE(refused);
}

// What the program reads back from its helper is checked whole: damaged or lying content is
// refused, never read past its end.
TEST(MdbContent, DamagedContentIsRefused)
{
    platform::mdbread::MdbContent content;
    platform::mdbread::MdbTableContent table;
    table.name = QStringLiteral("A");
    table.readable = true;
    table.columns = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    table.rowCount = 1;
    table.rows = {{QVariant(qint64(7)), QVariant(QStringLiteral("z"))}};
    content.tables.push_back(table);
    const QByteArray bytes = platform::mdbread::encode(content);
    platform::mdbread::MdbContent back;
    ASSERT_TRUE(platform::mdbread::decode(bytes, back));
    ASSERT_EQ(back.tables.size(), 1u);
    EXPECT_EQ(back.tables[0].rows[0][1].toString(), QStringLiteral("z"));
    for (int cut : {0, 1, 4, 8, int(bytes.size()) - 1})
        EXPECT_FALSE(platform::mdbread::decode(bytes.left(cut), back)) << cut;
    EXPECT_FALSE(platform::mdbread::decode(bytes + QByteArray(1, '\0'), back));
}

}  // namespace
