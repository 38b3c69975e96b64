/*
 * Drives the updater's wizard through real windows and checks its pages, its questions and the
 * codes it ends with. Most tests share the Wizard fixture: it loads kWizardConfig from a temporary
 * folder, and a CUpdateWizardDlg built on the app then walks the chosen mode's action table as
 * buttons and functions raise events. The entry has to be set on the app before the wizard is
 * built. Questions go to a recording stub unless a test clears app.messageBox; then a timer
 * answers the real boxes. The last tests cover the installed configuration, the mode dialog and
 * the size texts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "UpdaterTestSupport.h"
#include "liveupgrade/app/CSetupExecuter.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/pages/CModeSelectDlg.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"
#include "liveupgrade/pages/UpdaterPages.h"
#include "platform/ui/SessionEnd.h"

using namespace liveupgrade;
using namespace std::chrono_literals;

namespace {

// Each mode is a small state machine. An Action row says that event cmdno, raised while command
// now is current, leads to command next; init with event 0 is the start. In Ask, Yes raises event
// 1 and leads to ReturnCode 5, No raises event 2 and leads to ReturnCode 2. Guide's rows answer
// only event 1 on its pages, so its 中止 has no action. Install has no row that leads to its after
// step: that one is reached through a page a setup adds.
const char* kWizardConfig = R"(<Configure>
  <ProductList><Product prodtype="L6" prodver="6.0.0"/></ProductList>
  <ConfigEntry mode="Ask" default="true">
    <CommandDefinition>
      <Command id="ask" type="Function" funcno="10">
        <Parameter name="Type">YESNO</Parameter><Parameter name="Message">更新しますか</Parameter>
      </Command>
      <Command id="yes" type="function" funcno="-1"><Parameter name="ReturnCode">5</Parameter></Command>
      <Command id="no" type="function" funcno="-1"><Parameter name="ReturnCode">2</Parameter></Command>
    </CommandDefinition>
    <ActionTable initcmd="init">
      <Action id="0" cmdno="0" now="init" next="ask"/>
      <Action id="1" cmdno="1" now="ask" next="yes"/>
      <Action id="2" cmdno="2" now="ask" next="no"/>
    </ActionTable>
  </ConfigEntry>
  <ConfigEntry mode="Guide">
    <CommandDefinition>
      <Command id="guide" type="dialog" dlgno="1" visible="true">
        <Parameter name="GuidanceText">案内です</Parameter><Parameter name="Btn3">やめる</Parameter>
      </Command>
      <Command id="select" type="dialog" dlgno="2" visible="true"/>
      <Command id="close" type="dialog" dlgno="-1"/>
      <Command id="silent" type="dialog" dlgno="-2"/>
    </CommandDefinition>
    <ActionTable initcmd="init">
      <Action id="0" cmdno="0" now="init" next="silent"/>
      <Action id="1" cmdno="1" now="silent" next="guide"/>
      <Action id="2" cmdno="1" now="guide" next="select"/>
      <Action id="3" cmdno="1" now="select" next="close"/>
    </ActionTable>
  </ConfigEntry>
  <ConfigEntry mode="Demo">
    <CommandDefinition>
      <Command id="demo" type="dialog" dlgno="4" visible="true"/>
      <Command id="zero" type="function" funcno="0"/>
      <Command id="twice" type="function" funcno="-1"><Parameter name="ReturnCode">9</Parameter></Command>
    </CommandDefinition>
    <ActionTable initcmd="init">
      <Action id="0" cmdno="0" now="init" next="demo"/>
      <Action id="1" cmdno="1" now="demo" next="zero"/>
      <Action id="2" cmdno="1" now="zero" next="twice"/>
    </ActionTable>
  </ConfigEntry>
  <ConfigEntry mode="Setup">
    <CommandDefinition>
      <Command id="setup" type="dialog" dlgno="7" visible="true"><Parameter name="ExecFunc">5</Parameter></Command>
    </CommandDefinition>
    <ActionTable initcmd="init">
      <Action id="0" cmdno="0" now="init" next="setup"/>
    </ActionTable>
  </ConfigEntry>
  <ConfigEntry mode="Install">
    <CommandDefinition>
      <Command id="install" type="dialog" dlgno="10" visible="true"><Parameter name="SkipDownload">true</Parameter></Command>
      <Command id="after" type="function" funcno="-1"><Parameter name="ReturnCode">4</Parameter></Command>
    </CommandDefinition>
    <ActionTable initcmd="init">
      <Action id="0" cmdno="0" now="init" next="install"/>
    </ActionTable>
  </ConfigEntry>
  <ConfigEntry mode="Apply">
    <CommandDefinition>
      <Command id="apply" type="dialog" dlgno="10" visible="true">
        <Parameter name="SkipDownload">TRUE</Parameter><Parameter name="SkipSetup">true</Parameter>
      </Command>
      <Command id="done" type="function" funcno="-1"><Parameter name="ReturnCode">7</Parameter></Command>
    </CommandDefinition>
    <ActionTable initcmd="init">
      <Action id="0" cmdno="0" now="init" next="apply"/>
      <Action id="1" cmdno="1" now="apply" next="done"/>
    </ActionTable>
  </ConfigEntry>
</Configure>)";

// Each test gets its own app, configuration and temporary folder, so it may change the loaded
// entry or its tables without touching the others. A wizard is built on a pointer to app and has
// to be destroyed first, as a local of the test body is.
class Wizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder(QStringLiteral("wiz"));
        app.log.Open(root);
        app.SetInstallFolder(root);
        app.SetWorkFolder(root + QStringLiteral("work/"));
        writeFile(root + QStringLiteral("liveupgrade.xconf"), kWizardConfig);
        // A failed load is a fatal failure in SetUp, and then the test body doesn't run. So
        // choose() can count on the modes being there.
        ASSERT_TRUE(app.configuration.Load(root + QStringLiteral("liveupgrade.xconf")));
        // Takes the place of the message box: the text is recorded and the next queued answer is
        // returned. With nothing queued the answer is No, so an unexpected question can't confirm
        // a cancel.
        app.messageBox = [this](const QString& text, const QString&, int, int, int) {
            asked << text;
            return answers.isEmpty() ? int(QMessageBox::No) : answers.takeFirst();
        };
    }

    // Sets the mode and its entry directly, without the start routine. A test may still adjust the
    // entry between this call and building the wizard.
    void choose(const QString& mode)
    {
        app.m_RunMode = mode;
        app.m_pEntry = app.configuration.FindEntry(mode);
    }

    // The wizard of the guide mode, opened on its page with 中止 (null when that never shows).
    std::unique_ptr<CUpdateWizardDlg> openGuide()
    {
        choose(QStringLiteral("Guide"));
        auto wizard = std::make_unique<CUpdateWizardDlg>(&app);
        wizard->open();
        // Events run during the wait, while init leads to silent and silent leads on to guide.
        // After 5 seconds without the button the caller gets null and has to check for it.
        if (!QTest::qWaitFor([&] { return cancelOf(*wizard) != nullptr; }, 5000)) return nullptr;
        return wizard;
    }
    // Searches afresh on each call, because the button comes with a page. Before that page is made
    // the result is null.
    static QPushButton* cancelOf(const CUpdateWizardDlg& wizard)
    {
        return wizard.findChild<QPushButton*>(QStringLiteral("ctl2"));
    }

    QString root;
    CUpdaterApp app;
    QStringList asked;
    // Used up from the front, one for each question.
    QList<int> answers;
};

TEST_F(Wizard, FunctionResultsDriveTheActionsUpToTheEndStep)
{
    // Both rounds use the same app, so m_ReturnCode still holds 5 from the Yes round when the No
    // round starts. The two expected codes differ, so that leftover can't satisfy the second wait.
    const QPair<int, int> cases[] = {{QMessageBox::Yes, 5}, {QMessageBox::No, 2}};
    for (const auto& [answer, expected] : cases) {
        const int code = expected;  // a lambda can't capture a structured binding in every compiler
        choose(QStringLiteral("Ask"));
        answers = {answer};
        CUpdateWizardDlg wizard(&app);
        wizard.open();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !wizard.isVisible() && app.m_ReturnCode == code; }, 5000));
        // The configured code goes to m_ReturnCode; the wizard's own end result stays 0 in both
        // rounds.
        EXPECT_EQ(wizard.EndResult(), 0);
        EXPECT_EQ(asked.last(), QStringLiteral("更新しますか"));
    }
}

TEST_F(Wizard, PagesFollowTheirButtons)
{
    // Both items start unselected with 614400 / 1024 = 600 KB to download. The required one must
    // still end up ticked and selected, while the optional one follows its box.
    auto items = std::make_unique<UpdateItems>();
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_unique<CUpdateItem>();
        item->number = i;
        item->visible = true;
        item->requirement = i == 0;
        item->selected = false;
        item->Description = i == 0 ? QStringLiteral("必須更新") : QStringLiteral("任意更新");
        auto p = std::make_unique<CUpdateProcess>();
        p->execute = true;
        p->DownloadSize = 614400;
        item->processes.push_back(std::move(p));
        items->push_back(std::move(item));
    }
    // The app owns the list from here on, so the checks at the end read the items through
    // app.m_UpdateList.
    app.m_UpdateList = std::move(items);
    choose(QStringLiteral("Guide"));
    CUpdateWizardDlg wizard(&app);
    wizard.open();
    // This has to stop the test on failure, because the lines after it use the found widgets
    // without a null check.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wizard.findChild<QLabel*>(QStringLiteral("ctl1048")) != nullptr; }, 5000));
    EXPECT_EQ(wizard.GetCurrentCommand(), QStringLiteral("guide"));
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("ctl1048"))->text(),
              QStringLiteral("案内です"));
    EXPECT_EQ(wizard.findChild<QPushButton*>(QStringLiteral("ctl2"))->text(),
              QStringLiteral("やめる"));
    // This button raises event 1, which leads from guide to select.
    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ctl1")), Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wizard.findChild<QListWidget*>(QStringLiteral("ctl1039")) != nullptr; },
        5000));
    auto* list = wizard.findChild<QListWidget*>(QStringLiteral("ctl1039"));
    ASSERT_EQ(list->count(), 2);
    // An item of 600 KB is shown in MB: 600 / 1024 = 0.586, rounded to 0.6.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("必須更新 [0.6MB] 必須"));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    // The required update cannot be unticked.
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    // Only the ticked item counts, so the total is 600 KB and not 1200. At 64 Kbps that takes 600
    // * 8 / 64 = 75 seconds, shown as 2 minutes; at 1.5 Mbps it takes about 3 seconds, shown as 1
    // minute.
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("ctl1040"))->text(),
              QStringLiteral("合計サイズ：600.0KB\n目安時間：2分(64Kbps) / 1分(1.5Mbps)"));
    // Ticked and unticked again, the optional item must end up unselected: the last state of the
    // box counts.
    list->item(1)->setCheckState(Qt::Checked);
    list->item(1)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ctl1")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wizard.isVisible(); }, 5000));
    // Checked after the wizard has closed, when the ticks must have reached the items themselves.
    EXPECT_TRUE((*app.m_UpdateList)[0]->selected);
    EXPECT_FALSE((*app.m_UpdateList)[1]->selected);
}

TEST_F(Wizard, AProgressPageWithNothingToDoFillsItsBarUpToItsEndAndMovesOn)
{
    // The bar keeps its default range of 0 to 100 when the download is skipped.
    const QPair<int, int> cases[] = {{50 * 1024, 50}, {200 * 1024, 100}};
    // The bar counts kilobytes, so 50 * 1024 bytes bring it to 50. 200 KB would pass the maximum,
    // and QProgressBar ignores a value outside its range, so the page has to limit the value to
    // 100 for the bar to end full.
    for (const auto& [bytes, shown] : cases) {
        auto items = std::make_unique<UpdateItems>();
        auto item = std::make_unique<CUpdateItem>();
        item->selected = true;
        auto p = std::make_unique<CUpdateProcess>();
        p->execute = true;
        p->DownloadSize = bytes;
        item->processes.push_back(std::move(p));
        items->push_back(std::move(item));
        app.m_UpdateList = std::move(items);
        // Apply sets both SkipDownload and SkipSetup, so nothing is fetched or run even though the
        // process is marked to execute.
        choose(QStringLiteral("Apply"));
        CUpdateWizardDlg wizard(&app);
        wizard.open();
        // A lambda, because the label doesn't exist until the page is made; each poll searches
        // again and copes with null.
        auto status = [&] { return wizard.findChild<QLabel*>(QStringLiteral("ctl1018")); };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return status() &&
                       status()->text() == QStringLiteral("ダウンロードが終了しました。");
            },
            5000));
        EXPECT_EQ(wizard.findChild<QProgressBar*>(QStringLiteral("ctl1012"))->value(), shown);
        // There is nothing to press here, since the page moves on by itself.
        EXPECT_FALSE(wizard.findChild<QPushButton*>(QStringLiteral("ctl1"))->isVisible());
        // The next tick leaves the page by itself (event 1).
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !wizard.isVisible() && app.m_ReturnCode == 7; }, 5000));
        // Cleared so that the next round can't take this round's 7 for its own.
        app.m_ReturnCode = 0;
    }
}

TEST_F(Wizard, NextOnTheDemonstrationPageMovesTheWizardOnOnce)
{
    choose(QStringLiteral("Demo"));
    CUpdateWizardDlg wizard(&app);
    wizard.open();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wizard.findChild<QProgressBar*>(QStringLiteral("ctl1014")) != nullptr; },
        5000));
    // The click raises event 1 and leads from demo to zero. If the page raised event 1 again when
    // its time is up, the table would lead from zero to twice, which ends the run with code 9.
    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ctl1")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wizard.GetCurrentCommand() == QStringLiteral("zero"); }, 5000));
    // The page's four seconds pass without a second event 1.
    QTest::qWait(4600);
    // The zero step raises no event of its own, so the wizard rests there. A stray event 1 would
    // show as another current command, as code 9 or as a closed window.
    EXPECT_EQ(wizard.GetCurrentCommand(), QStringLiteral("zero"));
    EXPECT_NE(app.m_ReturnCode, 9);
    EXPECT_TRUE(wizard.isVisible());
}

TEST_F(Wizard, AnAlwaysTopModeIsTopmostOnlyUntilItsFirstPage)
{
    choose(QStringLiteral("Guide"));
    // Set before the wizard is built, because the topmost flag is expected even before open().
    app.m_pEntry->m_WindowMode = QStringLiteral("AlwaysTop");
    CUpdateWizardDlg wizard(&app);
    EXPECT_TRUE(wizard.windowFlags() & Qt::WindowStaysOnTopHint);
    wizard.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelOf(wizard) != nullptr; }, 5000));
    EXPECT_FALSE(wizard.windowFlags() & Qt::WindowStaysOnTopHint);
    // In Qt, changing the flags of a shown window hides it until it is shown again. So dropping
    // the topmost flag must not leave the wizard or its page hidden.
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(cancelOf(wizard)->isVisible());
}

TEST_F(Wizard, CancelWithoutAnActionAsksFirst)
{
    // For the guide command the table has a row for event 1 only, so 中止 finds no action and leads
    // to the question.
    const auto wizard = openGuide();
    ASSERT_NE(wizard, nullptr);
    answers = {QMessageBox::No};
    QTest::mouseClick(cancelOf(*wizard), Qt::LeftButton);
    // Leaves time for a wrong close to happen, so that the visibility check below would catch it.
    QTest::qWait(200);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.last(),
              QStringLiteral("オンラインアップデートを中止します。\nよろしいですか？"));
    EXPECT_TRUE(wizard->isVisible());
    // The same button with Yes: the refused cancel before must not have changed how the page
    // reacts.
    answers = {QMessageBox::Yes};
    QTest::mouseClick(cancelOf(*wizard), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wizard->isVisible(); }, 5000));
}

// The question of 中止 and a message of an update's setup belong to the wizard: they stand
// over it, not somewhere on the screen beside it. Both are answered by the person, as shown.
TEST_F(Wizard, ItsQuestionsAndTheSetupsMessagesBelongToTheWizard)
{
    const auto wizard = openGuide();
    ASSERT_NE(wizard, nullptr);
    // Without the stub the app shows real message boxes, whose parent, title, icon and default
    // button can be checked.
    app.messageBox = nullptr;
    struct Seen
    {
        // Kept only to compare its address with the wizard's.
        QWidget* owner;
        QString title, text;
        QMessageBox::Icon icon;
        // Has a meaning only for a box with a No button, so only the first box is checked for it.
        bool defaultIsNo;
    };
    QList<Seen> seen;
    // The person answers each box with OK, or No where there is no OK.
    QTimer person;
    person.setInterval(20);
    // Looks for an active modal box every 20 ms. Timers go on firing in a modal box's own event
    // loop, while the code that opened the box waits for its answer. The details are recorded
    // before the click that closes the box.
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen.push_back({box->parentWidget(), box->windowTitle(), box->text(), box->icon(),
                        box->defaultButton() == box->button(QMessageBox::No)});
        QAbstractButton* answer = box->button(QMessageBox::Ok);
        // The cancel question gets No here, so the wizard stays open and can own the second box as
        // well.
        if (!answer) answer = box->button(QMessageBox::No);
        answer->click();
    });
    person.start();

    QTest::mouseClick(cancelOf(*wizard), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }, 5000));
    EXPECT_EQ(seen[0].owner, wizard.get());
    EXPECT_EQ(seen[0].title, QStringLiteral("オンラインアップデート中止の確認"));
    EXPECT_EQ(seen[0].text,
              QStringLiteral("オンラインアップデートを中止します。\nよろしいですか？"));
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(seen[0].defaultIsNo);
    EXPECT_TRUE(wizard->isVisible());

    // A setup item's message, shown from the setup's own thread.
    std::vector<std::unique_ptr<CUpdateProcess>> processes;
    auto p = std::make_unique<CUpdateProcess>();
    p->number = 1;
    p->EntryType = QStringLiteral("MessageBox");
    p->Parameter = QStringLiteral("再起動してください。");
    processes.push_back(std::move(p));
    std::atomic<int> result = 0;
    // Widgets may be used only in the application's main thread, so the message has to be handed
    // over to it. The qWaitFor below keeps that thread's events running; a plain wait() on the
    // setup would leave both threads waiting for each other.
    std::unique_ptr<QThread> setup(QThread::create([&] {
        CSetupExecuter run(&app);
        run.SetFolder(root);
        result = run.setupItem(processes);
    }));
    setup->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->isFinished(); }, 5000));
    // Stops the test if the message never came, because seen[1] is read below.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen[1].owner, wizard.get());
    EXPECT_EQ(seen[1].title, QStringLiteral("Orvanta オンライン アップデート"));
    EXPECT_EQ(seen[1].text, QStringLiteral("再起動してください。"));
    EXPECT_EQ(seen[1].icon, QMessageBox::Information);
    person.stop();
}

// The pages show the wizard's picture on their left; the browser page, the connection method
// and the schedule use the whole width for their own controls, the last two with an icon.
TEST_F(Wizard, MostPagesShowTheWizardsPicture)
{
    // No entry means no action table: the pages are put up one by one with ShowPage instead of by
    // events.
    app.m_pEntry = nullptr;
    CUpdateWizardDlg wizard(&app);
    // A child widget counts as visible only while its window is shown, so the isVisible checks
    // below depend on this.
    wizard.show();
    for (int dlgno = 0; dlgno <= 11; ++dlgno) {
        CCommandDef command;
        command.m_Type = QStringLiteral("dialog");
        command.m_Id = QStringLiteral("page%1").arg(dlgno);
        command.m_DlgNo = dlgno;
        command.m_Visible = 1;
        // The progress page has nothing to fetch, the connecting page nothing to run.
        command.m_Params.insert(QStringLiteral("SkipDownload"), QStringLiteral("true"));
        command.m_Params.insert(QStringLiteral("SkipSetup"), QStringLiteral("true"));
        wizard.ShowPage(command);
        // The page number is added to each message, since one loop covers twelve pages and a
        // failure must say which one it was.
        ASSERT_NE(wizard.CurrentPage(), nullptr) << dlgno;
        auto* picture =
            wizard.CurrentPage()->Window()->findChild<QLabel*>(QStringLiteral("ctl153"));
        // Of the three without the picture, 8 and 9 are the ones with an icon, and 10 is the
        // progress page that Install and Apply use.
        const bool wanted = dlgno != 8 && dlgno != 9 && dlgno != 10;
        EXPECT_EQ(picture != nullptr, wanted) << dlgno;
        if (picture) {
            EXPECT_TRUE(picture->isVisible()) << dlgno;
            EXPECT_FALSE(picture->pixmap().isNull()) << dlgno;
        }
        // The connection method and the schedule show their own icons before their headings.
        const QString icon = dlgno == 8   ? QStringLiteral("ctl158")
                             : dlgno == 9 ? QStringLiteral("ctl160")
                                          : QString();
        if (!icon.isEmpty()) {
            auto* shown = wizard.CurrentPage()->Window()->findChild<QLabel*>(icon);
            ASSERT_NE(shown, nullptr) << dlgno;
            EXPECT_TRUE(shown->isVisible()) << dlgno;
            EXPECT_FALSE(shown->pixmap().isNull()) << dlgno;
        }
    }
}

// 中止 while an update's setup is still at work: the run ends once the setup has, and the
// setup's own message, which needs the window side of the program, still shows instead of the
// program waiting for ever.
TEST_F(Wizard, ARunStoppedDuringItsSetupEndsWhenTheSetupHas)
{
    // The script takes a second, which leaves time to press and confirm 中止 while the setup is
    // still at work. The message is the process after it.
    const QString script = root + QStringLiteral("slow.sh");
    writeFile(script, "#!/bin/sh\nsleep 1\n", true);
    app.AddVerifiedFile(script);
    auto items = std::make_unique<UpdateItems>();
    auto item = std::make_unique<CUpdateItem>();
    item->selected = true;
    for (const char* type : {"Execute", "MessageBox"}) {
        auto p = std::make_unique<CUpdateProcess>();
        // The number is taken before the process is added: the size is 0 for Execute, giving 1,
        // and 1 for MessageBox, giving 2.
        p->number = static_cast<int>(item->processes.size()) + 1;
        p->EntryType = QString::fromLatin1(type);
        p->Parameter =
            p->number == 1 ? QStringLiteral("slow.sh") : QStringLiteral("再起動してください。");
        item->processes.push_back(std::move(p));
    }
    items->push_back(std::move(item));
    app.m_UpdateList = std::move(items);
    app.messageBox = nullptr;
    QStringList seen;
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen << box->text();
        // Yes confirms the cancel question. The setup's message has no Yes button and gets OK.
        QAbstractButton* answer = box->button(QMessageBox::Yes);
        if (!answer) answer = box->button(QMessageBox::Ok);
        answer->click();
    });
    person.start();

    choose(QStringLiteral("Setup"));
    auto wizard = std::make_unique<CUpdateWizardDlg>(&app);
    wizard->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelOf(*wizard) != nullptr; }, 5000));
    QTest::mouseClick(cancelOf(*wizard), Qt::LeftButton);
    // Only the window has closed at this point; the setup may still be running its script.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->isVisible(); }, 5000));
    // A program that waited for ever would never get past here: the watch ends it.
    std::atomic<bool> closed = false;
    // Looks 300 times at 100 ms, about 30 seconds in all. It needs a thread of its own, because
    // the main thread is inside the wizard's destructor, and a block there can't be ended by a
    // failed assertion.
    std::thread watch([&] {
        for (int i = 0; i < 300 && !closed; ++i) std::this_thread::sleep_for(100ms);
        if (!closed) {
            std::fprintf(stderr, "the run never ended\n");
            std::abort();
        }
    });
    // Destroying the wizard has to wait for the setup, and the setup's message box appears during
    // that wait. So the person timer must still be running here and is stopped only afterwards.
    wizard.reset();
    closed = true;
    watch.join();
    person.stop();
    // The order counts too: the question comes first, and the setup's message follows although the
    // run was already cancelled.
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("オンラインアップデートを中止します。\nよろしいですか？"),
                           QStringLiteral("再起動してください。")}));
}

// An update's setup adds pages to the run's tables from its own thread while the wizard looks
// up its next steps in them: neither sees the tables half changed.
TEST_F(Wizard, PagesAddedByASetupAndTheWizardsLookupsDoNotMeet)
{
    const auto wizard = openGuide();
    ASSERT_NE(wizard, nullptr);
    std::vector<std::unique_ptr<CUpdateProcess>> processes;
    // Each process adds a command named _Process plus its number, and one action row. With
    // nochange the wizard stays on its present page, so guide remains current while the tables
    // grow.
    for (int n = 1; n <= 1000; ++n) {
        auto p = std::make_unique<CUpdateProcess>();
        p->number = n;
        p->EntryType = QStringLiteral("ChangeDialog");
        p->params.insert(QStringLiteral("next"), QStringLiteral("close"));
        p->params.insert(QStringLiteral("nochange"), QStringLiteral("true"));
        processes.push_back(std::move(p));
    }
    std::atomic<bool> done = false;
    // done is atomic because this thread sets it while the main thread polls it. It is set last,
    // so the lookups go on until all the pages are in.
    std::thread setup([&] {
        CSetupExecuter run(&app);
        run.SetFolder(root);
        run.setupItem(processes);
        done = true;
    });
    int lookups = 0;
    while (!done) {
        // An event no action answers: the whole table is walked.
        EXPECT_FALSE(wizard->DoAction(42));
        (void)wizard->GetCurrentCommand();
        ++lookups;
    }
    // After the join no setup is changing the tables, so the test can read them directly.
    setup.join();
    // Without a single lookup the two threads would not have met, and the test would have shown
    // nothing.
    EXPECT_GT(lookups, 0);
    const auto* commands = app.m_pEntry->m_CmdDefineTbl.get();
    EXPECT_TRUE(commands->contains(QStringLiteral("_Process1000")));
    // Guide's own 4 rows plus one for each added page; a row lost between the two threads would
    // make the sum smaller.
    EXPECT_EQ(app.m_pEntry->m_CmdActionTbl->size(), 4 + 1000);
    EXPECT_EQ(wizard->GetCurrentCommand(), QStringLiteral("guide"));
}

// Two updates' setups each add a page under the same step number: the page the first one
// showed goes on with its own texts when the second one's takes that number in the tables.
TEST_F(Wizard, APageASetupShowedKeepsItsOwnTextsWhenItsNumberIsTakenAgain)
{
    const QString script = root + QStringLiteral("slow.sh");
    writeFile(script, "#!/bin/sh\nsleep 1\n", true);
    app.AddVerifiedFile(script);
    // Both pages have process number 3, so both are stored as _Process3 and the second replaces
    // the first. They differ in GuidanceText2, which tells them apart later.
    auto items = std::make_unique<UpdateItems>();
    for (int i = 1; i <= 2; ++i) {
        auto item = std::make_unique<CUpdateItem>();
        item->number = i;
        item->selected = true;
        auto page = std::make_unique<CUpdateProcess>();
        page->number = 3;
        page->EntryType = QStringLiteral("ChangeDialog");
        page->params.insert(QStringLiteral("dlgno"), QStringLiteral("11"));
        page->params.insert(QStringLiteral("next"), QStringLiteral("after"));
        page->params.insert(QStringLiteral("AppExitText"), QStringLiteral("終了する"));
        page->params.insert(QStringLiteral("GuidanceText2"),
                            i == 1 ? QStringLiteral("一つ目の終了中") : QStringLiteral("二つ目"));
        // The second page only enters the tables; the first one stays on show.
        if (i == 2) page->params.insert(QStringLiteral("nochange"), QStringLiteral("true"));
        item->processes.push_back(std::move(page));
        if (i == 1) {
            // The first setup's page is on show before the second setup runs.
            auto wait = std::make_unique<CUpdateProcess>();
            wait->number = 4;
            wait->EntryType = QStringLiteral("Execute");
            wait->Parameter = QStringLiteral("slow.sh");
            item->processes.push_back(std::move(wait));
        }
        items->push_back(std::move(item));
    }
    app.m_UpdateList = std::move(items);
    choose(QStringLiteral("Install"));
    CUpdateWizardDlg wizard(&app);
    wizard.open();
    // This box belongs to the first setup's page, so its appearance shows that the page is up.
    auto box = [&] { return wizard.findChild<QCheckBox*>(QStringLiteral("ctl1051")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return box() != nullptr; }, 5000));
    // The wizard still holds page 10 after the added page has taken its place, so the progress can
    // be followed from here. The cast relies on 10 being the progress page.
    auto* progress = static_cast<CApplyProgressPage*>(wizard.PageOf(10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->m_State == 4; }, 10000));
    QString taken;
    // Confirms the starting point: the table must already hold the second text while the first
    // page is still on show. Otherwise the checks below would prove nothing.
    app.m_pEntry->m_CmdDefineTbl->value(QStringLiteral("_Process3"))
        ->GetCommandParameter(QStringLiteral("GuidanceText2"), taken);
    ASSERT_EQ(taken, QStringLiteral("二つ目"));

    // A check box reacts only on its mark and its text, not over its whole width. So the click
    // goes to the mark, 6 pixels from the left edge and halfway down.
    QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(6, box()->height() / 2));
    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ctl1")), Qt::LeftButton);
    // The page turns to GuidanceText2 only now, after the table has changed, and it must still be
    // the first setup's text.
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("ctl1048"))->text(),
              QStringLiteral("一つ目の終了中"));
    // The added page names after as its next step, and that step ends the run with 4.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.m_ReturnCode == 4; }, 5000));
}

// The session ends (SIGTERM) while a page waits for the person: the run ends as a confirmed
// 中止 ends it, without the question nobody is there to answer, and is not stopped as after a
// crash.
TEST_F(Wizard, TheSessionsEndCancelsWithoutAsking)
{
    const auto wizard = openGuide();
    ASSERT_NE(wizard, nullptr);
    using platform::ui::SessionEnd;
    // Stands in for the real stop, which would end the whole test program. 143 is 128 + 15, the
    // usual exit status after SIGTERM, and marks this path in the result.
    SessionEnd::setStopForTests([] { QCoreApplication::exit(143); });
    // The program's loop, ended by the end (or by a safety limit).
    QTimer::singleShot(0, [] { SessionEnd::beginForTests(); });
    // Ends the loop with a code of its own if the session's end does nothing, so the test fails
    // instead of hanging.
    QTimer::singleShot(15000, [] { QCoreApplication::exit(99); });
    // The timer of 0 ms fires only once this loop runs, so the session ends while the page is
    // waiting. A status of 0 means that neither exit above was taken.
    const int status = QCoreApplication::exec();
    // These settings are static and would outlive the fixture, so they are put back for the tests
    // that follow.
    SessionEnd::setStopForTests(nullptr);
    SessionEnd::resetForTests();
    EXPECT_EQ(status, 0) << "143: stopped as after a crash";
    EXPECT_EQ(asked, QStringList());
    EXPECT_FALSE(wizard->isVisible());
}

// The configuration installed with the suite, started as the desktop menu starts the program
// (no switches): its first page shows, and 中止 confirmed with はい ends the run.
TEST(InstalledConfiguration, FirstPageShowsAndAConfirmedCancelEndsTheRun)
{
    const QString temp = platform::testing::makeTempFolder(QStringLiteral("installed"));
    // The variable and the current folder belong to the whole process, so both are undone once the
    // run is over.
    qputenv("TMPDIR", temp.toUtf8());
    QFile::copy(QStringLiteral(LIVEUPGRADE_XCONF), temp + QStringLiteral("liveupgrade.xconf"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(temp);
    CUpdaterApp app;
    QStringList asked;
    // Says Yes wherever the question offers it, and OK otherwise. That confirms the cancel.
    app.messageBox = [&](const QString& text, const QString&, int buttons, int, int) {
        asked << text;
        return (buttons & QMessageBox::Yes) ? int(QMessageBox::Yes) : int(QMessageBox::Ok);
    };
    QString firstPage;
    bool firstPageVisible = false;
    bool cancelled = false;
    // The wizard runs modally inside the start routine: the person's clicks come from a timer.
    QTimer person;
    person.setInterval(20);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&person, &QTimer::timeout, [&] {
        // Until the start routine has made the wizard the pointer is null, and after the one click
        // there is nothing left to do.
        if (cancelled || !app.m_pWizard) return;
        // A wizard that never shows its page is closed here, so the test fails instead of hanging.
        if (waited.elapsed() > 10000) return app.m_pWizard->done(QDialog::Rejected);
        auto* text = app.m_pWizard->findChild<QLabel*>(QStringLiteral("ctl1048"));
        auto* cancel = app.m_pWizard->findChild<QPushButton*>(QStringLiteral("ctl2"));
        if (!text || !cancel || !cancel->isVisible()) return;
        // Copied now, because the wizard and its label no longer exist when InitInstance returns.
        firstPage = text->text();
        firstPageVisible = app.m_pWizard->isVisible() && text->isVisible();
        // Set before the click, so that a tick arriving while the click is handled can't press the
        // button again.
        cancelled = true;
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    person.start();
    // Returns only after the wizard has closed. False is the expected result of a run that went
    // well; its exit code comes from ExitInstance below.
    EXPECT_FALSE(app.InitInstance(QStringLiteral("liveupgrade"), {}));
    person.stop();
    QDir::setCurrent(before);
    qunsetenv("TMPDIR");

    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(firstPageVisible);
    // Only the start of the text is compared, so the rest of the installed guidance may change
    // freely.
    EXPECT_TRUE(
        firstPage.startsWith(QStringLiteral("Lumora６のアップデートがあるかどうかを確認します。")))
        << firstPage.toStdString();
    EXPECT_EQ(asked, QStringList{
                         QStringLiteral("オンラインアップデートを中止します。\nよろしいですか？")});
    EXPECT_EQ(app.m_pWizard, nullptr);
    EXPECT_EQ(app.ExitInstance(), 0);
}

TEST(ModeSelect, OkNeedsAChoiceAndDoubleClickChooses)
{
    // Nothing is chosen at first, and OK must then leave the dialog open, since there is no mode
    // to return. Once row 1 is current, the same button closes it and Mode() gives the second
    // name, Manual.
    CModeSelectDlg dialog({QStringLiteral("Auto"), QStringLiteral("Manual")});
    dialog.open();
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ctl1039"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentItem(), nullptr);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ctl1")), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    list->setCurrentRow(1);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ctl1")), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Mode(), QStringLiteral("Manual"));
}

// Checks where the texts change units and how they round. An item's size is given in bytes, while
// TotalText takes kilobytes.
TEST(PageTexts, SizesOfItemsAndTotals)
{
    CUpdateItem item;
    item.Description = QStringLiteral("x");
    auto p = std::make_unique<CUpdateProcess>();
    p->execute = true;
    p->DownloadSize = 102400;
    item.processes.push_back(std::move(p));
    EXPECT_EQ(ItemLine(item, QString(), false), QStringLiteral("x [100.0KB]"));
    // One byte over 100 KB switches the item line to MB: 102400 bytes still read 100.0KB, while
    // 102401 / 1024 / 1024 = 0.098 reads 0.1MB. A mark such as 推奨 follows after a space; an empty
    // one adds nothing.
    item.processes[0]->DownloadSize = 102401;
    EXPECT_EQ(ItemLine(item, QStringLiteral("推奨"), true), QStringLiteral("x [0.1MB] 推奨"));
    // Even nothing to download is shown as 1 minute, not 0.
    EXPECT_EQ(TotalText(0),
              QStringLiteral("合計サイズ：0.0KB\n目安時間：1分(64Kbps) / 1分(1.5Mbps)"));
    // 2000 / 1024 = 1.95, rounded to 2.0MB. At 64 Kbps 2000 * 8 / 64 = 250 seconds, a little over
    // 4 minutes and shown as 5; at 1.5 Mbps it is about 10 seconds, shown as 1.
    EXPECT_EQ(TotalText(2000),
              QStringLiteral("合計サイズ：2.0MB\n目安時間：5分(64Kbps) / 1分(1.5Mbps)"));
}

}  // namespace
