#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmSupport.h"
#include "infopanel/app/modShell.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/text/Cp932.h"

using namespace infopanel;

namespace {

class SupportWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        paneltest::setUpSuite();
        // The suite's install folder of this test; the panel's own folder is the build tree's,
        // which holds the pictures and the support link as the install does.
        install = platform::testing::makeTempFolder(QStringLiteral("install"));
        platform::registry::setString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("Path"),
                                      install);
        modConfig::init_panel_paths(qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER"));
        modCommon::setLogFolder(modConfig::paths().panelFolder);
        modShell::hooks().openUrl = [this](const QUrl& url) {
            opened << url.toString() + u'|';
            return true;
        };
        modShell::hooks().startProgram = [this](const QString& program, const QStringList&,
                                                const QString& folder) {
            opened << (program + u'|' + folder);
            return true;
        };
        using namespace common::basModalShow;
        SetMsgBoxAnswerer([this](const MsgBoxRequest& r) -> int16_t {
            messages << r.prompt;
            return vbOK;
        });
        window = std::make_unique<frmSupport>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        modShell::resetHooks();
        common::basModalShow::SetMsgBoxAnswerer({});
    }
    void installSupportTool()
    {
        QFile tool(install + QStringLiteral("support"));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\nexit 0\n");
        tool.close();
        tool.setPermissions(tool.permissions() | QFile::ExeOwner);
    }
    // The window as it opens again.
    void reopen()
    {
        window = std::make_unique<frmSupport>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void click(int n)
    {
        QTest::mousePress(button(n), Qt::LeftButton, {}, QPoint(20, 20));
        // The bottom edge itself still counts as inside.
        QTest::mouseRelease(button(n), Qt::LeftButton, {}, QPoint(20, 75));
    }
    QWidget* button(int n)
    {
        return window->findChild<QWidget*>(QStringLiteral("picButtons%1").arg(n));
    }
    QImage look(int n) { return button(n)->grab().toImage(); }

    QString install;
    std::unique_ptr<frmSupport> window;
    QStringList opened;
    QStringList messages;
};

}  // namespace

TEST_F(SupportWindow, LaysOutTheButtonsAndDrawsThemFromTheStrip)
{
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("サポート"));
    EXPECT_EQ(window->size(), QSize(360, 270));
    EXPECT_TRUE(window->load_button_pictures());
    EXPECT_EQ(button(0)->geometry(), QRect(47, 42, 265, 75));
    EXPECT_EQ(button(1)->geometry(), QRect(47, 124, 265, 75));
    auto* close = window->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->geometry(), QRect(271, 233, 73, 25));
    EXPECT_EQ(close->text(), QString::fromUtf8("閉じる"));
    EXPECT_NE(look(0), look(1));
}

TEST_F(SupportWindow, PressDragOutAndReleaseStartsNothing)
{
    const QImage normal = look(0);
    QTest::mousePress(button(0), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(window->state(), 2);
    const QImage pressed = look(0);
    EXPECT_NE(pressed, normal);
    QTest::mouseMove(button(0), QPoint(10, 10));
    EXPECT_EQ(window->state(), 2) << "moves while pressed change nothing";
    QTest::mouseRelease(button(0), Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(window->state(), 0);
    EXPECT_EQ(look(0), normal);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SupportWindow, PressAndReleaseInsideStartsTheActionAndLeavesTheHoverLook)
{
    installSupportTool();
    reopen();
    const modConfig::Paths& p = modConfig::paths();
    const struct
    {
        int button;
        QString expected;
    } cases[] = {{0, QStringLiteral("https://www.orvanta.jp/lumora6/support/|")},
                 {1, p.installFolder + QStringLiteral("support|") + p.programFolder}};
    for (const auto& c : cases) {
        opened.clear();
        click(c.button);
        EXPECT_EQ(opened, QStringList{c.expected});
        EXPECT_EQ(window->state(), 1);
        EXPECT_EQ(window->button(), c.button);
        EXPECT_TRUE(window->isVisible()) << "the window stays open";
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(SupportWindow, TheSupportToolIsOfferedOnlyWhereOneIsInstalled)
{
    // No install of the suite ships one.
    EXPECT_TRUE(button(0)->isVisible());
    EXPECT_FALSE(button(1)->isVisible());
    installSupportTool();
    reopen();
    EXPECT_TRUE(button(1)->isVisible());
    // A file that is no program is no tool.
    QFile(install + QStringLiteral("support"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    reopen();
    EXPECT_FALSE(button(1)->isVisible());
}

TEST_F(SupportWindow, AToolThatWentWhileTheWindowWasOpenIsNamedInAMessage)
{
    installSupportTool();
    reopen();
    QFile::remove(install + QStringLiteral("support"));
    click(1);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("「サポートツール」はインストールされていません。\n") +
                               install + QStringLiteral("support"));
    EXPECT_TRUE(window->isVisible());
    // What the user was told is in the panel's log too.
    QFile log(modConfig::paths().panelFolder + QStringLiteral("Panel.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(platform::text::decodeUtf8OrCp932(log.readAll())
                    .contains(QStringLiteral("「サポートツール」はインストールされていません。")));
}

TEST_F(SupportWindow, MovingToTheOtherButtonReturnsTheFirstToNormal)
{
    installSupportTool();
    reopen();
    const QImage normal0 = look(0);
    QTest::mouseMove(button(0), QPoint(30, 30));
    EXPECT_EQ(window->state(), 1);
    EXPECT_EQ(window->button(), 0);
    EXPECT_NE(look(0), normal0);
    QTest::mouseMove(button(1), QPoint(30, 30));
    EXPECT_EQ(window->button(), 1);
    EXPECT_EQ(window->state(), 1);
    EXPECT_EQ(look(0), normal0);
    // Leaving the button altogether gives the normal look back.
    QTest::mouseMove(window.get(), QPoint(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button(1), &leave);
    EXPECT_EQ(window->state(), 0);
}

TEST_F(SupportWindow, EscapeAndCloseButtonCloseTheWindow)
{
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    window->show();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST(SupportWindowPanel, BottomIconSevenOpensItWithoutMenuMode)
{
    paneltest::setUpSuite();
    paneltest::FakeMenuControl menu;
    PanelControlClass panel(&menu);
    QString shown;
    panel.showModal = [&](QDialog& d) { shown = d.objectName(); };
    EXPECT_FALSE(panel.PANEL_call_bottom_functions(7));
    EXPECT_EQ(shown, QStringLiteral("frmSupport"));
    EXPECT_TRUE(menu.starts.empty());
}
