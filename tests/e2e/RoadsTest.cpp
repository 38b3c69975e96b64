// The roads between the installed programs on a desktop with a window manager, driven through
// the real producers only: every file one program hands another is written by the program that
// writes it for a family too.
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

const QString kStartFailed = QStringLiteral("起動に失敗");

// The social book's list (一覧表) hands its cards to the postcard program (はがき印刷): the
// panel and the social book make way, the postcard program comes up with the address book it
// starts beside its strip, and closing it brings the panel back with the social book reading
// what came back. No "起動に失敗" on the way.
TEST_F(DesktopSuite, SocialBookToPostcardProgramAndBackToThePanel)
{
    ASSERT_NO_FATAL_FAILURE(install());
    EXPECT_TRUE(QFileInfo::exists(
        m_prefix + "/share/dbus-1/services/jp.orvanta.Lumora6.postcardprint.service"));
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe social(m_root + "probe/socialbook.sock");
    const Probe card(m_root + "probe/postcardprint.sock");
    const Probe book(m_root + "probe/addressbook.sock");
    auto run = start();
    const bool up = waitFor([&] { return panel.shown("frmPanel"); }, 90);
    m_x->picture("road-1-panel");
    ASSERT_TRUE(up) << "the panel did not come up\n" << messages().join('\n').toStdString();
    const qint64 firstPanel = panel.pid();
    ASSERT_TRUE(clickBottomIcon(panel, 0));
    ASSERT_TRUE(waitFor([&] { return social.shown("frmOtukiai"); }, 60))
        << social.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(
        addSocialCard(social, QStringLiteral("山田太郎"), QStringLiteral("やまだたろう")));
    ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 30))
        << social.describe().toStdString();
    m_x->picture("road-2-social-book-list");
    picture(social, "frmList", "road-2-social-book-list-window");

    // はがき印刷 on the list.
    const qint64 socialPid = social.pid();
    ASSERT_TRUE(social.click("imgToolIcon7"));
    // The card just kept is the selected row: the social book asks which cards go.
    if (waitFor([&] { return social.shown("frmAddQuill"); }, 10)) {
        m_x->picture("road-3-which-cards");
        ASSERT_TRUE(social.click("opt2"));  // 一覧表に表示中の全データ
        ASSERT_TRUE(social.click("btn0"));  // OK
    }
    const bool madeWay = waitFor([&] { return processEnded(socialPid); }, 60);
    if (!madeWay) m_x->picture("road-3-social-book-still-there");
    ASSERT_TRUE(madeWay) << "the social book did not make way for the postcard program\n"
                         << social.describe().toStdString() << "\n"
                         << messages().join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return card.shown("CMainFrame"); }, 90))
        << card.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(waitFor([&] { return processEnded(firstPanel); }, 60))
        << "the panel did not make way for the postcard program";
    EXPECT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS"); }, 60))
        << "the postcard program did not start the address book beside its strip";
    m_x->picture("road-3-postcard-program-with-address-book");
    picture(card, "CMainFrame", "road-3-postcard-strip");
    picture(book, "QLN6ADDRS", "road-3-address-book");
    // The address side of a card opens from the strip.
    ASSERT_TRUE(waitFor([&] { return card.click("cmdAddressSide"); }, 10));
    ASSERT_TRUE(waitFor([&] { return card.shown("CHeadFrame"); }, 30))
        << card.describe().toStdString();
    EXPECT_TRUE(card.shown("CHeadView"));
    m_x->picture("road-4-address-side");

    // Closing the postcard program closes its address book and brings the panel back.
    ASSERT_TRUE(card.ok({{"op", "close"}, {"name", "CMainFrame"}}));
    EXPECT_TRUE(waitFor([&] { return !book.shown("QLN6ADDRS"); }, 60))
        << "the address book was not asked to close";
    ASSERT_TRUE(waitFor(
        [&] {
            const qint64 pid = panel.pid();
            return pid > 0 && pid != firstPanel && panel.shown("frmPanel");
        },
        90))
        << "the panel did not come back\n"
        << messages().join('\n').toStdString();
    // The social book reads back what the postcard program returned.
    if (waitFor([&] { return !social.messageBox().isNull(); }, 30)) {
        m_x->picture("road-5-social-book-reads-back");
        ASSERT_TRUE(social.answerJapanese("Ok"));
    }
    m_x->picture("road-6-panel-back");
    picture(panel, "frmPanel", "road-6-panel-back-window");
    EXPECT_FALSE(messages().join('\n').contains(kStartFailed))
        << messages().join('\n').toStdString();
    QFile suiteLog(m_root + "suite.log");
    ASSERT_TRUE(suiteLog.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(suiteLog.readAll()).contains(kStartFailed));

    if (const qint64 pid = social.pid(); pid > 0) {
        for (const char* w : {"frmOtukiai", "frmList"})
            if (social.shown(w)) social.ok({{"op", "close"}, {"name", w}});
        EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
    }
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    const qint64 lastPanel = panel.pid();
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(waitFor([&] { return processEnded(lastPanel); }, 60))
        << "the panel did not end from its end icon";
}

}  // namespace
