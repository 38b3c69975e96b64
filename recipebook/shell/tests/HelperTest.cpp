/*
 * Checks the shell helpers for error texts, for running a program to its end, and for turning
 * system menu commands into window flags. Message boxes are read back from the fixture's
 * shownMessages, so the tests compare exact wording.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "recipebook/shell/basApiOld.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {
class Helpers : public ryoritest::RyoriTest
{
};
}  // namespace

TEST_F(Helpers, ErrorBoxesReadAsTheyShould)
{
    basMsg::SubFileErrMsg("ｽﾀｰﾄ", "Set.mdb");
    EXPECT_EQ(shownMessages.value(0),
              QStringLiteral("ｽﾀｰﾄ画面でSet.mdbファイルの処理に失敗しました"));
    const QString head = QStringLiteral(
        "エラーが発生しました。このメッセージはお問い合わせの際に必要となります。\r\n\r\n");
    struct Case
    {
        uint8_t op;
        const char* suffix;
    };
    // Operation 2 adds no suffix, so its text ends right after the key; operation 3 ends in
    // "RyCd=1 DELETE エラー".
    for (const Case& c : {Case{0, " INSERT エラー"}, Case{1, " UPDATE エラー"}, Case{2, ""},
                          Case{3, " DELETE エラー"}, Case{4, " 初期設定エラー"}}) {
        EXPECT_EQ(basMsg::FncDbErrText("料理", "RyCd=1", c.op),
                  head + QStringLiteral("料理 RyCd=1") + QString::fromUtf8(c.suffix));
    }
}

TEST_F(Helpers, ShellWaitRunsAProgramToItsEndWithoutAShell)
{
    EXPECT_TRUE(basApi::FncShellWait("sh", {"-c", "sleep 0.2"}));
    EXPECT_TRUE(shownMessages.isEmpty());
    // The message joins program and arguments with spaces, without quotes around "a b". It is
    // entry 0 because the successful run before it showed nothing.
    EXPECT_FALSE(basApi::FncShellWait("/nonexistent/backup.bat", {"a b"}));
    EXPECT_EQ(shownMessages.value(0),
              QStringLiteral("/nonexistent/backup.bat a bの起動に失敗しました。"));
}

TEST_F(Helpers, SystemMenuCommandsComeBackAsWindowFlags)
{
    EXPECT_STREQ(basApiOld::FncSysMenuCaption(61536), "閉じる(&C)");
    EXPECT_STREQ(basApiOld::FncSysMenuCaption(61728), "元のサイズに戻す(R&)");
    // An unknown command gives an empty string, not a null pointer, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(basApiOld::FncSysMenuCaption(1), "");
    // CustomizeWindowHint drops the default title bar buttons, so the window starts without a
    // close button and the later check proves the call added it.
    QWidget w(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    basApiOld::SubInsertSysMenu(&w, 61536, 1024, 61536);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    const auto before = w.windowFlags();
    basApiOld::SubInsertSysMenu(&w, 0, 1024, 4242);
    EXPECT_EQ(w.windowFlags(), before);
}
