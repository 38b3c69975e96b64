/*
 * Tests that a TemplateCatalog gathers tables, rows, views and scripts from several callers and
 * builds one database file from them. The first two tests share a sample catalog and build it
 * in-process, then read the result through clsDBIO; the last one runs the command-line tool as a
 * separate process. Between them they cover a full build, a failed rebuild over an existing file
 * and a build from script text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "common/db/TemplateCatalog.h"
#include "common/db/clsDBIO.h"
#include "platform/testing/TestSupport.h"

using namespace common;

namespace {

// Registers one file through three calls to database(), one of them spelled in another letter
// case. They must all reach the same entry, as the callers count on finding exactly one database.
void addSample(TemplateCatalog& catalog)
{
    auto& db = catalog.database("Def/KakDef/", "sample.mdb");
    db.addTable({"口座",
                 "CREATE TABLE 口座 (KouzaCd LONG, KouzaNm TEXT(20), Zandaka CURRENCY, "
                 "CONSTRAINT pk PRIMARY KEY (KouzaCd))",
                 {"1, '現金', 0", "2, '普通預金', 1000"}});
    db.addStatement("CREATE VIEW Q_口座 AS SELECT KouzaNm & '(' & KouzaCd & ')' AS 名前 FROM 口座");
    // A later subsystem adds its own table and rows to the same file.
    catalog.database("def/kakdef/", "SAMPLE.mdb")
        .addScript(
            "-- settings of the sample\n"
            "CREATE TABLE 設定 (Cd LONG, Atai TEXT(50));\n"
            "INSERT INTO 設定 VALUES(1, 'a;b');\n");
    // Rows may be added to a table that an earlier call registered; this third row makes the count
    // of 3 the tests expect.
    catalog.database("Def/KakDef/", "sample.mdb").addRows("口座", {"3, 'カード', 0"});
}

TEST(Templates, BuildsEveryRegisteredTableAndRow)
{
    TemplateCatalog catalog;
    addSample(catalog);
    ASSERT_EQ(catalog.databases().size(), 1);
    const QString root = platform::testing::makeTempFolder();
    QString error;
    ASSERT_TRUE(catalog.buildAll(root, &error)) << error.toStdString();
    clsDBIO db;
    ASSERT_TRUE(db.DbOpen(root + "Def/KakDef/", "sample.mdb")) << db.DBErrMsg().toStdString();
    EXPECT_EQ(db.GetRcCount("口座", ""), 3);
    // The view joins name and code, so row 2 reads 普通預金(2), and the Jet wildcard * matches it by
    // its first character.
    EXPECT_EQ(db.GetData(db.RcOpen("SELECT *", "FROM Q_口座", "WHERE 名前 LIKE '普*'"), "名前", "")
                  .toString(),
              QStringLiteral("普通預金(2)"));
    // The semicolon inside the quoted text must not end the statement when the script is split.
    EXPECT_EQ(db.GetData(db.RcOpen("SELECT Atai", "FROM 設定", ""), "Atai", "").toString(), "a;b");
}

TEST(Templates, FailedBuildKeepsTheOlderFile)
{
    TemplateCatalog catalog;
    addSample(catalog);
    const QString root = platform::testing::makeTempFolder();
    QString error;
    ASSERT_TRUE(catalog.buildAll(root, &error));
    // Added after a good build, so the second one fails with an older file in place. That file
    // must keep its three rows and no ".building" file may stay beside it.
    catalog.database("Def/KakDef/", "sample.mdb").addStatement("INSERT INTO nosuch VALUES(1)");
    EXPECT_FALSE(catalog.buildAll(root, &error));
    EXPECT_TRUE(error.contains("nosuch"));
    clsDBIO db;
    ASSERT_TRUE(db.DbOpen(root + "Def/KakDef/", "sample.mdb"));
    EXPECT_EQ(db.GetRcCount("口座", ""), 3);
    EXPECT_FALSE(QFileInfo::exists(root + "Def/KakDef/sample.mdb.building"));
}

TEST(Templates, ToolBuildsFromScripts)
{
    const QString dir = platform::testing::makeTempFolder();
    QFile script(dir + "a.sql");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "CREATE TABLE 費目 (HmkCd LONG, HmkNm TEXT(20));\n"
        "INSERT INTO 費目 VALUES(1, '食費');\nINSERT INTO 費目 VALUES(2, '住居費');\n");
    // Closing writes the buffered text out, so the tool, another process, can read the whole
    // script.
    script.close();
    QProcess tool;
    // The test doesn't create the "data/" folder; the tool has to make it together with the
    // folders below.
    tool.start(TEMPLATE_TOOL, {"--root", dir + "data/", "--folder", "Def/KakDef/", "--file",
                               "Himokdef.mdb", dir + "a.sql"});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    clsDBIO db;
    ASSERT_TRUE(db.DbOpen(dir + "data/Def/KakDef/", "Himokdef.mdb"));
    EXPECT_EQ(db.GetRcCount("費目", ""), 2);
}

}  // namespace
