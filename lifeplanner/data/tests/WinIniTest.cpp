/*
 * Runs the basApi INI helpers through one key's life in a single sequence: missing, stored empty,
 * stored with text, then cut to a size; each read depends on the write before it.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "lifeplanner/data/basLifeApi.h"

using namespace lifeplanner;

TEST(WinIni, ReadsDefaultsAndEmptyValuesAndWritesTheProfile)
{
    // A value left by an earlier run would hide the default expected below.
    QFile::remove(basApi::winIniFile());
    const QString section = QStringLiteral("Btrieve");
    const QString key = QStringLiteral("OPTIONS");
    EXPECT_EQ(basApi::FncGetWinIniStr(section, key, QStringLiteral("NO"), 100),
              QStringLiteral("NO"));
    ASSERT_TRUE(basApi::FncWriteWinIni(section, key, QString()));
    EXPECT_EQ(basApi::FncGetWinIniStr(section, key, QStringLiteral("NO"), 100), QString());
    const QString options = QStringLiteral("/m:32 /p:1024 /b:16 /f:50 /l:40 /n:12");
    ASSERT_TRUE(basApi::FncWriteWinIni(section, key, options));
    EXPECT_EQ(basApi::FncGetWinIniStr(section, key, QStringLiteral("NO"), 100), options);
    // A size of 5 yields four characters, so one place is not available to the text.
    EXPECT_EQ(basApi::FncGetWinIniStr(section, key, QStringLiteral("NO"), 5),
              QStringLiteral("/m:3"));
    // A key that would break the file's structure is refused.
    EXPECT_FALSE(basApi::FncWriteWinIni(section, QStringLiteral("a=b"), QStringLiteral("1")));
}
