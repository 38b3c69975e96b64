// The shell's "Open" of link files, documents and programs, and the texts that tell the user
// what is missing.
#include <gtest/gtest.h>

#include <QFile>

#include "infopanel/app/modShell.h"
#include "platform/testing/TestSupport.h"

using namespace infopanel;

namespace {

struct LinkCase
{
    const char* name;
    const char* content;  // nullptr: no file
    const char* opened;   // the address handed to the viewer, nullptr: none
    const char* message;  // the first line of the failure text, nullptr: none
};

class LinkFile : public ::testing::TestWithParam<LinkCase>
{
protected:
    void SetUp() override
    {
        modShell::hooks().openUrl = [this](const QUrl& url) {
            opened << url.toString();
            return true;
        };
    }
    void TearDown() override { modShell::resetHooks(); }
    QStringList opened;
};

TEST_P(LinkFile, OpensOnlyAWebAddress)
{
    const LinkCase& c = GetParam();
    const QString file =
        platform::testing::makeTempFolder(QStringLiteral("link")) + QStringLiteral("x.url");
    if (c.content) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
    }
    const QString failure = modShell::open_link_file(file, QStringLiteral("お買物情報"));
    EXPECT_EQ(opened, c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList{});
    if (c.message)
        EXPECT_EQ(failure, QString::fromUtf8(c.message) + u'\n' + file);
    else
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Shell, LinkFile,
    ::testing::Values(
        LinkCase{"Shortcut", "[InternetShortcut]\r\nURL=https://www.example.jp/a/\r\n",
                 "https://www.example.jp/a/", nullptr},
        LinkCase{"LowerCaseKeysAndPlainHttp", "[internetshortcut]\nurl=http://example.jp/\n",
                 "http://example.jp/", nullptr},
        LinkCase{"Missing", nullptr, nullptr, "「お買物情報」のリンクファイルが見つかりません。"},
        LinkCase{"NoAddress", "[InternetShortcut]\r\n", nullptr,
                 "「お買物情報」のリンクファイルにアドレスがありません。"},
        LinkCase{"LocalProgram", "[InternetShortcut]\r\nURL=file:///usr/bin/xterm\r\n", nullptr,
                 "「お買物情報」のリンクファイルにアドレスがありません。"},
        LinkCase{"Script", "[InternetShortcut]\r\nURL=javascript:alert(1)\r\n", nullptr,
                 "「お買物情報」のリンクファイルにアドレスがありません。"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(ShellProgram, AProgramThatIsNotThereOrCannotRunIsNamed)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("prog"));
    QStringList started;
    modShell::hooks().startProgram = [&](const QString& p, const QStringList&, const QString& f) {
        started << p + u'|' + f;
        return true;
    };
    const QString tool = folder + QStringLiteral("support");
    EXPECT_EQ(modShell::start_program(tool, folder, QStringLiteral("サポートツール")),
              QStringLiteral("「サポートツール」はインストールされていません。\n") + tool);
    QFile f(tool);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // A file without the right to run is no program.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(modShell::start_program(tool, folder, QStringLiteral("サポートツール")),
              QStringLiteral("「サポートツール」を起動できませんでした。\n") + tool);
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    EXPECT_TRUE(modShell::start_program(tool, folder, QStringLiteral("サポートツール")).isEmpty());
    EXPECT_EQ(started, QStringList{tool + u'|' + folder});
    modShell::resetHooks();
}

}  // namespace
