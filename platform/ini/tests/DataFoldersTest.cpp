/*
 * Runs dataFolderName over a table of DirName.ini contents and checks whether the file's name or
 * the default "orb" comes back, rewriting one temporary file for each case.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/ini/DataFolders.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace {

// DirName.ini is the household's: what it names is taken only as a plain folder name.
TEST(DataFolders, OnlyPlainNamesAreTakenAndTheRestFallBack)
{
    struct Case
    {
        const char* line;  // the value line of the file, or nullptr for no key
        const char* expected;
    };
    // One closing slash or backslash is dropped, so "myorb/" gives "myorb", while "a//" falls back
    // like a path of several parts.
    const Case cases[] = {
        {nullptr, "orb"},
        {"orbPath=myorb", "myorb"},
        {"orbPath=  myorb  ", "myorb"},
        {"orbPath=myorb\\", "myorb"},
        {"orbPath=myorb/", "myorb"},
        {"orbPath=", "orb"},
        {"orbPath=..", "orb"},
        {"orbPath=.", "orb"},
        {"orbPath=../../home/other", "orb"},
        {"orbPath=..\\..\\etc", "orb"},
        {"orbPath=/etc", "orb"},
        {"orbPath=a/b", "orb"},
        {"orbPath=a//", "orb"},
        {"orbPath=家族", "家族"},
    };
    const QString ini = platform::testing::makeTempFolder(QStringLiteral("dirname")) +
                        QStringLiteral("DirName.ini");
    for (const Case& c : cases) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[DirName]\r\n");
        // Written in CP932, so the 家族 case also checks the decoding. A null line leaves the
        // section without the key, unlike "orbPath=", whose value is empty.
        if (c.line) f.write(platform::text::toCp932(QString::fromUtf8(c.line)) + "\r\n");
        // Closing flushes QFile's buffer; the read below opens the file by its name.
        f.close();
        EXPECT_EQ(
            platform::ini::dataFolderName(ini, QStringLiteral("orbPath"), QStringLiteral("orb")),
            QString::fromUtf8(c.expected))
            << (c.line ? c.line : "(no key)");
    }
}

}  // namespace
