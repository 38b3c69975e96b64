/*
 * Checks the removal of a window's close button and the opening of the help file. For the help
 * tests the fixture points the registry's install path at a temporary folder and takes over two
 * process-wide hooks, the handler for file URLs and the message box answerer. SubShowHelp then
 * either reaches the viewer probe or leaves a prompt in m_asked, so no real viewer or dialog
 * appears.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QWidget>

#include "common/text/basApiOld.h"
#include "common/ui/basModalShow.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {

using namespace common;
namespace registry = platform::registry;

// Stands in for the desktop's viewer: records what the suite asked it to open.
class ViewerProbe : public QObject
{
    Q_OBJECT

public:
    // Filled in call order; a test expects either one entry or none.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

TEST(RemoveSysMenu, TheCloseEntryTakesTheCloseButtonAway)
{
    QWidget form;
    form.show();
    // Entry 3 must leave the window flags alone; only entry 6 removes the close button.
    basApiOld::SubRemoveSysMenu(&form, 3);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::CustomizeWindowHint)) << "other entries stay";
    basApiOld::SubRemoveSysMenu(&form, 6);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(form.isVisible()) << "a shown window stays shown";
    // A null form has no result to compare; the call only has to return.
    basApiOld::SubRemoveSysMenu(nullptr, 6);
}

class ShowHelp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests append the file name to this path without adding a separator.
        m_install = platform::testing::makeTempFolder(QStringLiteral("install"));
        registry::setString(registry::Root::LocalMachine, registry::kSuiteKey,
                            QStringLiteral("Path"), m_install);
        // Qt calls the handler by its name through the meta-object, so open has to remain a slot.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                m_asked << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        // The answerer captures this and the URL handler points at a member, so both must be
        // released before the fixture is destroyed.
        common::basModalShow::SetMsgBoxAnswerer({});
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                              QStringLiteral("Path"));
    }

    QString m_install;
    ViewerProbe m_viewer;
    QStringList m_asked;
};

TEST_F(ShowHelp, OpensTheSuiteHelpFileOfTheInstallFolder)
{
    // An empty file is enough, since only its presence decides whether the viewer is called.
    QFile help(m_install + QStringLiteral("lumora6.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QWidget form;
    basApiOld::SubShowHelp(&form);
    ASSERT_EQ(m_viewer.opened.size(), 1);
    EXPECT_EQ(m_viewer.opened.first(),
              QUrl::fromLocalFile(m_install + QStringLiteral("lumora6.html")));
    EXPECT_TRUE(m_asked.isEmpty());
}

TEST_F(ShowHelp, DoesNothingWithoutAHelpFile)
{
    // Nothing opens; the user is told which file is missing.
    QWidget form;
    basApiOld::SubShowHelp(&form);
    EXPECT_TRUE(m_viewer.opened.isEmpty());
    EXPECT_EQ(m_asked, QStringList{QStringLiteral("「ヘルプ」のファイルが見つかりません。\n") +
                                   m_install + QStringLiteral("lumora6.html")});
}

}  // namespace

#include "basApiOldTest.moc"
