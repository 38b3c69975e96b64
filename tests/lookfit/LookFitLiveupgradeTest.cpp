// Every page of the updater's wizard and its dialogs, as a person sees them (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <iostream>
#include <map>
#include <memory>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/pages/CAboutDlg.h"
#include "liveupgrade/pages/CModeSelectDlg.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"
#include "liveupgrade/pages/CWizardPage.h"
#include "platform/testing/TestSupport.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

using namespace liveupgrade;

// The installed configuration, its update site moved to a loopback port that refuses, so
// that the pages that connect end at once and nothing leaves the machine.
class LookFitLiveupgrade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString root = platform::testing::makeTempFolder(QStringLiteral("lookfit-update"));
        app.log.Open(root);
        app.SetInstallFolder(root);
        app.SetWorkFolder(root + QStringLiteral("work/"));
        ASSERT_TRUE(app.configuration.Load(QStringLiteral(LIVEUPGRADE_XCONF)));
        for (const auto& entry : std::as_const(app.configuration.m_ModeTbl)) {
            if (!entry || !entry->m_CmdDefineTbl) continue;
            for (const auto& command : std::as_const(*entry->m_CmdDefineTbl))
                for (auto it = command->m_Params.begin(); it != command->m_Params.end(); ++it)
                    if (it.key().startsWith(QStringLiteral("URL"), Qt::CaseInsensitive))
                        it.value() = QStringLiteral("http://127.0.0.1:1/");
        }
        app.messageBox = [](const QString&, const QString&, int, int, int) {
            return int(QMessageBox::No);
        };
    }

    // The command each page is shown with: the first the configuration gives its number (by
    // the command's name), else a bare one.
    std::shared_ptr<CCommandDef> commandFor(int dlgno)
    {
        std::map<QString, std::shared_ptr<CCommandDef>> byName;
        for (const auto& entry : std::as_const(app.configuration.m_ModeTbl)) {
            if (!entry || !entry->m_CmdDefineTbl) continue;
            for (const auto& command : std::as_const(*entry->m_CmdDefineTbl))
                if (command && command->m_DlgNo == dlgno &&
                    command->m_Type.compare(QLatin1String("dialog"), Qt::CaseInsensitive) == 0)
                    byName.emplace(entry->m_Mode + u'/' + command->m_Id, command);
        }
        if (!byName.empty()) return byName.begin()->second;
        auto bare = std::make_shared<CCommandDef>();
        bare->m_Type = QStringLiteral("dialog");
        bare->m_DlgNo = dlgno;
        bare->m_Visible = 1;
        bare->m_Id = QStringLiteral("page%1").arg(dlgno);
        return bare;
    }

    CUpdaterApp app;
};

TEST_F(LookFitLiveupgrade, EveryPageAndDialogShowsItsContentWhole)
{
    // No run mode: the wizard follows no action, each page is shown by the check.
    app.m_pEntry = nullptr;
    CUpdateWizardDlg wizard(&app);
    QApplication::processEvents();
    std::vector<std::shared_ptr<CCommandDef>> commands;

    lookfit::ProgramRun run;
    run.program = QStringLiteral("liveupgrade");
    run.kept << &wizard;
    // Every page of the wizard's own table, each in the wizard as the run shows it.
    for (int dlgno = 0; wizard.PageOf(dlgno); ++dlgno) {
        commands.push_back(commandFor(dlgno));
        const CCommandDef* command = commands.back().get();
        const int id = wizard.PageOf(dlgno)->DialogId();
        run.openers.insert(QStringLiteral("dlg%1").arg(id), [&wizard, command] {
            wizard.ShowPage(*command);
            // Checked once the page in view shows its window in the wizard (a page that skips
            // itself leaves the next one in view).
            const bool shown = QTest::qWaitFor(
                [&wizard] {
                    const CWizardPage* page = wizard.CurrentPage();
                    return page && page->Window() && page->Window()->isVisible();
                },
                5000);
            return shown ? static_cast<QWidget*>(&wizard) : nullptr;
        });
    }
    // The dialogs the wizard opens: the version window of its menu and the run mode choice.
    run.openers.insert(QStringLiteral("CAboutDlg"),
                       [&wizard] { return static_cast<QWidget*>(new CAboutDlg(&wizard)); });
    run.openers.insert(QStringLiteral("CModeSelectDlg"), [this] {
        QStringList modes;
        app.configuration.ListModes(modes);
        return static_cast<QWidget*>(new CModeSelectDlg(modes));
    });
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    EXPECT_TRUE(report.notOpened.isEmpty());
    wizard.done(0);
}

}  // namespace
