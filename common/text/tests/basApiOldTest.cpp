#include <gtest/gtest.h>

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

// Stands in for the desktop's opener on PATH: records what the suite asked it to open, and
// answers as xdg-open does with a viewer (0) or without one (3).
class ViewerProbe
{
public:
    ViewerProbe() : m_folder(platform::testing::makeTempFolder(QStringLiteral("opener")))
    {
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_folder));
        answer(0);
    }
    ~ViewerProbe() { qputenv("PATH", m_path); }
    void answer(int code)
    {
        QFile f(m_folder + QStringLiteral("xdg-open"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1opened'\nexit %2\n")
                    .arg(m_folder)
                    .arg(code)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QStringList opened() const
    {
        QFile f(m_folder + QStringLiteral("opened"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString m_folder;
    QByteArray m_path;
};

TEST(RemoveSysMenu, TheCloseEntryTakesTheCloseButtonAway)
{
    QWidget form;
    form.show();
    basApiOld::SubRemoveSysMenu(&form, 3);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::CustomizeWindowHint)) << "other entries stay";
    basApiOld::SubRemoveSysMenu(&form, 6);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(form.isVisible()) << "a shown window stays shown";
    basApiOld::SubRemoveSysMenu(nullptr, 6);
}

class ShowHelp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_install = platform::testing::makeTempFolder(QStringLiteral("install"));
        registry::setString(registry::Root::LocalMachine, registry::kSuiteKey,
                            QStringLiteral("Path"), m_install);
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                m_asked << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer({});
        registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                              QStringLiteral("Path"));
    }

    QString m_install;
    ViewerProbe m_viewer;
    QStringList m_asked;
};

TEST_F(ShowHelp, OpensTheSuiteHelpFileOfTheInstallFolder)
{
    QFile help(m_install + QStringLiteral("lumora6.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QWidget form;
    basApiOld::SubShowHelp(&form);
    EXPECT_EQ(m_viewer.opened(), QStringList{m_install + QStringLiteral("lumora6.html")});
    EXPECT_TRUE(m_asked.isEmpty());
}

TEST_F(ShowHelp, ADesktopWithoutABrowserIsToldSo)
{
    QFile help(m_install + QStringLiteral("lumora6.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    m_viewer.answer(3);
    QWidget form;
    basApiOld::SubShowHelp(&form);
    EXPECT_EQ(m_asked, QStringList{QStringLiteral("「ヘルプ」のページを開けませんでした。ページを"
                                                  "表示するブラウザが見つかりません。\n") +
                                   m_install + QStringLiteral("lumora6.html")});
}

TEST_F(ShowHelp, DoesNothingWithoutAHelpFile)
{
    // Nothing opens; the user is told which file is missing.
    QWidget form;
    basApiOld::SubShowHelp(&form);
    EXPECT_TRUE(m_viewer.opened().isEmpty());
    EXPECT_EQ(m_asked, QStringList{QStringLiteral("「ヘルプ」のファイルが見つかりません。\n") +
                                   m_install + QStringLiteral("lumora6.html")});
}

}  // namespace
