/*
 * Runs the real panel through modMain::Main() and drives it as a user would, with clicks, timer
 * ticks and the ends of applications, then checks its mode, its window, its log and what it asked
 * of the outside. The PanelWindow fixture replaces that outside: the launcher, the browser,
 * message boxes and started programs are recorded, not run. A case sets what the start must see,
 * calls start(), and then works through the panel pointer; TearDown() takes everything down again.
 * Many cases turn on the switch between panel mode, with the full window, and menu mode, with a
 * strip shown while applications run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "infopanel/app/IconBar.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/frmPreview.h"
#include "infopanel/app/modLumora.h"
#include "infopanel/app/modMain.h"
#include "infopanel/app/modShell.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/PanelPart.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/ini/Profile.h"
#include "platform/printer/Printer.h"
#include "platform/text/Cp932.h"

using namespace infopanel;

namespace {

// A slot part of the tests: announces the flags it is given and counts the host's calls.
class ProbePart : public PanelPart
{
public:
    // The flags are fixed when the factory makes the part, as the host asks for them through
    // PLUGIN_enum_functions_v2().
    ProbePart(int32_t flags, QWidget* parent) : PanelPart(parent), flags(flags) {}
    int32_t PLUGIN_enum_functions_v2() override { return flags; }
    // Both size modes add to the same counter, so a case can tell whether the host asked at all,
    // but not for which size.
    void PLUGIN_set_1024_mode() override { ++modeCalls; }
    void PLUGIN_set_800_mode() override { ++modeCalls; }
    int32_t PLUGIN_size_maximize() override
    {
        resize(300, 200);
        return maximizeAnswer;
    }
    // Sends the event that the host answers by starting the application belonging to the part, so
    // no real mouse input is needed.
    void doubleClick() { Q_EMIT partEvent(QStringLiteral("DblClick"), {}); }
    int32_t flags;
    int modeCalls = 0;
    int32_t maximizeAnswer = 0;
};

// The fixture may be started more than once in a case, provided TearDown() is called between. That
// call clears opened and boxes, but messages, started, probes and the settings of menu carry over
// into the next start.
class PanelWindow : public ::testing::Test
{
protected:
    // Brings the panel up on a fresh data root. Anything that Main() itself reads or triggers,
    // such as beforeStart, pluginFolder, and menu.accept, has to be set before this call. A failed
    // assertion leaves this function only, not the case that called it.
    void start(const QSize& screen, const QStringList& args = {})
    {
        paneltest::setUpSuite(screen);
        const QString data = modConfig::paths().dataRoot;
        // Each start gets an empty data root, so the record of a finished first setup is written
        // anew before Main() runs.
        platform::ini::writeString(data + QStringLiteral("bootlog.ini"),
                                   QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                   QStringLiteral("Success"));
        // Runs at the one point where the paths already lead to the new data root and Main() has
        // not yet read the settings.
        if (beforeStart) beforeStart();
        // The registry of parts is shared by the whole process, so factories of an earlier start
        // are dropped before these are added.
        PartRegistry::unregisterAll();
        registerStandInParts();
        for (const char* id : {"ledgerctl.frmKakei", "Panel.RedidaveDeroPlugin",
                               "biorhythmctl.frmBio", "healthgraphctl.frmKenkoG", "Other.Plugin"}) {
            // The health graph gets more flags than the others, and the host then offers its
            // enlarge button; with 3 it offers none.
            const int32_t flags = QByteArray(id) == "healthgraphctl.frmKenkoG" ? 4115 : 3;
            PartRegistry::registerFactory(QLatin1String(id), [this, flags](QWidget* parent) {
                auto* p = new ProbePart(flags, parent);
                // The parent owns the part. The list keeps guarded pointers, which become null
                // when the panel deletes its parts.
                probes << p;
                return p;
            });
        }
        // The desktop's viewer and every message box are the test's.
        modShell::hooks().openUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        using namespace common::basModalShow;
        // Each box is answered with OK at once, so no case waits for a person, and its text is
        // kept for comparison.
        SetMsgBoxAnswerer([this](const MsgBoxRequest& r) -> int16_t {
            boxes << r.prompt;
            return vbOK;
        });
        modMain::StartOptions o;
        o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
        o.arguments = args;
        o.pluginFolder = pluginFolder;
        o.menu = &menu;
        o.showMessage = [this](const QString& m) { messages << m; };
        result = modMain::Main(o);
        ASSERT_TRUE(result.run) << messages.join(u'\n').toStdString();
        panel = result.panel.get();
        // Can be set only now, because the panel is made inside Main(). A program started during
        // Main() would therefore not be listed. The third argument is ignored.
        panel->startProgram = [this](const QString& program, const QStringList& a, const QString&) {
            started << (QStringList{program} + a);
            return true;
        };
    }
    // The panel goes first, while the factories and hooks it was made with are still there; the
    // claim on the data root is given up after it. Cases call this between two starts and the test
    // framework calls it again at the end, so a second run must find nothing left to do.
    void TearDown() override
    {
        result.panel.reset();
        modMain::releaseInstance();
        PartRegistry::unregisterAll();
        modShell::resetHooks();
        common::basModalShow::SetMsgBoxAnswerer({});
        opened.clear();
        boxes.clear();
    }
    // An install folder of the test, with the files the install puts there when `files`.
    void useInstallFolder(bool files)
    {
        // Call this after start(), since it changes the configuration of the running panel. Each
        // call makes a new folder, so files from an earlier call are not found any more.
        const QString install = platform::testing::makeTempFolder(QStringLiteral("install"));
        if (files) {
            QDir().mkpath(install + QStringLiteral("res"));
            // These are copies of the link files in the source tree, so the addresses a case
            // compares are the ones written there.
            for (const char* link : {"shopping.url", "tv.url"})
                ASSERT_TRUE(QFile::copy(
                    QStringLiteral(INFOPANEL_SOURCE_DIR "/links/") + QLatin1String(link),
                    install + QStringLiteral("res/") + QLatin1String(link)));
            ASSERT_TRUE(QFile::copy(QStringLiteral(INFOPANEL_SOURCE_DIR "/help/lumora6.html"),
                                    install + QStringLiteral("lumora6.html")));
        }
        panel->config().strPath = install;
    }
    // Bar 0 is the upper row of icons and bar 1 the lower. The click lands in the middle of the
    // icon's rectangle and takes the same path as a user's.
    void clickIcon(int bar, int icon)
    {
        IconBar* b = panel->window()->picIcons(bar);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->iconRect(icon).center());
    }
    // Null when the slot is empty or its part was not made by this fixture's factories, which the
    // plug-in library case relies on.
    ProbePart* slotProbe(int n)
    {
        return dynamic_cast<ProbePart*>(panel->plugin(n).ctlPart.data());
    }

    // Reads the log afresh on each call. A log that cannot be opened gives an empty text, so a
    // search in it fails as an ordinary expectation.
    QString logText() const
    {
        QFile log(modConfig::paths().panelFolder + QStringLiteral("Panel.log"));
        return log.open(QIODevice::ReadOnly) ? platform::text::decodeUtf8OrCp932(log.readAll())
                                             : QString();
    }

    std::function<void()> beforeStart;
    QString pluginFolder;
    // Declared before result, so it is destroyed after it: the panel keeps a pointer to this
    // object.
    paneltest::FakeMenuControl menu;
    modMain::StartResult result;
    // Owned by result and valid from start() until TearDown().
    PanelControlClass* panel = nullptr;
    QStringList messages;
    QList<QStringList> started;
    QList<QPointer<ProbePart>> probes;
    QList<QUrl> opened;
    QStringList boxes;
};

}  // namespace

TEST_F(PanelWindow, StartsInPanelModeWithEveryPartAndKeepsScreenshots)
{
    for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)}) {
        start(screen);
        frmPanel* w = panel->window();
        ASSERT_EQ(panel->mode(), PanelControlClass::PanelMode);
        EXPECT_TRUE(w->isVisible());
        // Width alone is enough to tell these two screens apart; it is not the panel's full rule,
        // which also looks at the height.
        const int size = screen.width() >= 1024 ? 1024 : 800;
        EXPECT_EQ(panel->skin().lngSize, size);
        EXPECT_EQ(w->size(), QSize(panel->skin().panel_lngWidth, panel->skin().panel_lngHeight));
        EXPECT_TRUE(panel->part(QStringLiteral("plgCalendar")).bLoaded);
        EXPECT_TRUE(panel->part(QStringLiteral("plgClock")).bLoaded);
        // On the small screen the last slot has no plug-in, so it must stay unloaded there.
        EXPECT_EQ(panel->plugin(3).bLoaded, size == 1024);
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblBottom_labels3"))->text(),
                  QString::fromUtf8("家計簿"));
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(platform::testing::artifactFolder() +
                                   QStringLiteral("panel-%1.png").arg(size)));
        // Ends this start so that the next screen size gets its own data root and panel.
        TearDown();
    }
}

TEST_F(PanelWindow, SlotFlagsDecideSizeModeCallsAndButtons)
{
    start(QSize(1280, 1024));
    // Slot 0 holds the ledger plug-in: never asked for a size mode whatever its flags.
    EXPECT_EQ(slotProbe(0)->modeCalls, 0);
    // One call in all: the host asks for the mode that fits the screen and not for both.
    EXPECT_EQ(slotProbe(1)->modeCalls, 1);
    EXPECT_TRUE(panel->window()->picButtons(3)->isVisible());  // health graph can be enlarged
    EXPECT_FALSE(panel->window()->picButtons(1)->isVisible());
}

TEST_F(PanelWindow, LaunchTableOfDoubleClicks)
{
    start(QSize(1280, 1024));
    struct Case
    {
        int slot;
        const char* progId;
        std::pair<int, int> launch;
    };
    // The pair is the application code and its sub code. The health graph and the biorhythm belong
    // to the same application, 1, and differ only by 4 and 5.
    const Case cases[] = {{3, "healthgraphctl.frmKenkoG", {1, 4}},
                          {2, "biorhythmctl.frmBio", {1, 5}},
                          {0, "ledgerctl.frmKakei", {3, 0}},
                          {1, "Panel.RedidaveDeroPlugin", {3, 0}}};
    for (const Case& c : cases) {
        // Guards the table: if the default slots were rearranged, the case would stop here instead
        // of checking the wrong part.
        ASSERT_EQ(panel->plugin(c.slot).strClass_name, QLatin1String(c.progId));
        menu.starts.clear();
        slotProbe(c.slot)->doubleClick();
        ASSERT_EQ(menu.starts.size(), 1u) << c.progId;
        EXPECT_EQ(menu.starts[0], c.launch) << c.progId;
        EXPECT_EQ(panel->mode(), PanelControlClass::MenuMode);
        // Reports the end of the application just started. Without it the panel would stay in menu
        // mode and the next double-click would begin from the wrong state.
        menu.CloseActiveX(uint8_t(c.launch.first));
        EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
    }
    // The same plug-in configured under another letter case starts nothing.
    panel->launch_plugin_owner(QStringLiteral("HealthGraphCtl.frmKenkoG"));
    EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
}

TEST_F(PanelWindow, MenuModeLastsWhileAnyApplicationRuns)
{
    start(QSize(1280, 1024));
    IconBar* bottom = panel->window()->picIcons(1);
    QTest::mouseClick(bottom, Qt::LeftButton, {}, bottom->iconRect(3).center());
    EXPECT_EQ(panel->mode(), PanelControlClass::MenuMode);
    EXPECT_EQ(panel->window()->height(), panel->skin().menu_lngHeight);
    // Starts a second application while the first still runs, so two ends are needed before the
    // panel returns.
    panel->PANEL_call_bottom_functions(1);
    EXPECT_EQ(menu.starts, (std::vector<std::pair<int, int>>{{3, 0}, {1, 0}}));
    // Two are running, and this end leaves one, so the strip must stay.
    menu.CloseActiveX(3);
    EXPECT_EQ(panel->mode(), PanelControlClass::MenuMode);
    menu.CloseActiveX(1);
    EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
    // Support, help and end never switch modes.
    for (int icon : {8, 9}) {
        panel->PANEL_call_bottom_functions(icon);
        EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
    }
    // The last request comes from icon 9. It is sent as code 99, yet it does not count as a
    // running application.
    EXPECT_EQ(menu.starts.back(), (std::pair<int, int>{99, 0}));
}

TEST_F(PanelWindow, PanelModeTakesAndMenuModeLetsGoOfTheMailCheckTimersAndSocket)
{
    start(QSize(1280, 1024));
    const char* taken[] = {"自動取得監視用タイマー読み込み,OK",
                           "同期処理タイムアウト監視用タイマー読み込み,OK",
                           "メールチェックタイムアウト監視用タイマー読み込み,OK",
                           "メールチェック用Winsock読み込み,OK"};
    for (const char* line : taken) EXPECT_TRUE(logText().contains(QString::fromUtf8(line))) << line;
    IconBar* bottom = panel->window()->picIcons(1);
    QTest::mouseClick(bottom, Qt::LeftButton, {}, bottom->iconRect(3).center());
    ASSERT_EQ(panel->mode(), PanelControlClass::MenuMode);
    // The log keeps its earlier lines, so these use the word for releasing, which the loading
    // lines do not contain, and cannot be met by what the start wrote.
    const char* freed[] = {
        "自動取得監視用タイマー解放,OK", "同期処理タイムアウト監視用タイマー解放,OK",
        "メールチェックタイムアウト監視用タイマー解放,OK", "メールチェック用Winsock解放,OK"};
    for (const char* line : freed) EXPECT_TRUE(logText().contains(QString::fromUtf8(line))) << line;
}

TEST_F(PanelWindow, AnApplicationThatDoesNotStartIsNamedAndThePanelComesBack)
{
    start(QSize(1280, 1024));
    struct Case
    {
        int icon;
        MenuControl::Failure failure;
        QString message;
    };
    // The icon decides the name in the message, and the failure reported by the launcher decides
    // the sentence around it: not installed, or could not be started.
    const Case cases[] = {
        {5, MenuControl::Failure::NotInstalled,
         QStringLiteral("「ライフプラン」はインストールされていません。")},
        {0, MenuControl::Failure::NotInstalled,
         QStringLiteral("「rorov」はインストールされていません。")},
        {3, MenuControl::Failure::CannotStart,
         QStringLiteral("「家計簿」を起動できませんでした。")},
    };
    menu.accept = false;
    for (const Case& c : cases) {
        boxes.clear();
        menu.failure = c.failure;
        clickIcon(1, c.icon);
        EXPECT_EQ(boxes, QStringList{c.message});
        EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode) << c.icon;
        // The full height shows that the window itself was put back, not just the mode.
        EXPECT_EQ(panel->window()->height(), panel->skin().panel_lngHeight);
        EXPECT_TRUE(logText().contains(c.message));
    }
    // While another application runs, the strip stays for it.
    menu.accept = true;
    // The ledger is accepted and keeps running; the request after it is refused.
    clickIcon(1, 3);
    menu.accept = false;
    boxes.clear();
    // menu.failure still holds CannotStart from the last row of the table, which gives this
    // wording. One application is left running, so the refusal must not bring the panel back.
    panel->PANEL_call_bottom_functions(6);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("「ユーティリティ」を起動できませんでした。")});
    EXPECT_EQ(panel->mode(), PanelControlClass::MenuMode);
    menu.CloseActiveX(3);
    EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
    // A part's double-click that starts nothing leaves the panel as it was.
    boxes.clear();
    menu.failure = MenuControl::Failure::NotInstalled;
    // Slot 3 is the health graph. The message names the application that it belongs to, not the
    // part.
    slotProbe(3)->doubleClick();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("「日課」はインストールされていません。")});
    EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
}

TEST_F(PanelWindow, AHiddenStartForASocialBookThatIsNotInstalledShowsThePanel)
{
    for (const char* sw : {"/ql", "/closeql"}) {
        // The launch happens inside Main(), so the refusal has to be arranged before start().
        menu.accept = false;
        menu.failure = MenuControl::Failure::NotInstalled;
        start(QSize(1280, 1024), {QLatin1String(sw), QStringLiteral("/a b/x.csv")});
        EXPECT_EQ(boxes, QStringList{QStringLiteral("「rorov」はインストールされていません。")})
            << sw;
        EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode) << sw;
        // A /ql start normally keeps the window hidden. If it stayed so after a refusal, nothing
        // would be left on the screen to work with.
        EXPECT_TRUE(panel->window()->isVisible()) << sw;
        // Also empties boxes, so the second switch is compared with its own message alone.
        TearDown();
    }
}

TEST_F(PanelWindow, ShoppingTvAndHelpOpenWhatTheInstallPutsThere)
{
    start(QSize(1280, 1024));
    useInstallFolder(true);
    clickIcon(0, 4);
    clickIcon(0, 5);
    clickIcon(1, 8);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    ASSERT_EQ(opened.size(), 3);
    // The two addresses are read out of the link files, while help opens as a local file in the
    // install folder.
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://www.orvanta.jp/lumora6/shopping/")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://www.orvanta.jp/lumora6/tv/")));
    EXPECT_EQ(opened[2],
              QUrl::fromLocalFile(panel->config().strPath + QStringLiteral("lumora6.html")));
    EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
}

TEST_F(PanelWindow, ShoppingTvAndHelpSayWhatIsMissing)
{
    start(QSize(1280, 1024));
    // The folder exists but holds nothing, so each message must give the full path that was looked
    // for.
    useInstallFolder(false);
    const QString install = panel->config().strPath;
    clickIcon(0, 4);
    clickIcon(0, 5);
    clickIcon(1, 8);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(boxes, (QStringList{
                         QStringLiteral("「お買物情報」のリンクファイルが見つかりません。\n") +
                             install + QStringLiteral("res/shopping.url"),
                         QStringLiteral("「TV番組表」のリンクファイルが見つかりません。\n") +
                             install + QStringLiteral("res/tv.url"),
                         QStringLiteral("「ヘルプ」のファイルが見つかりません。\n") + install +
                             QStringLiteral("lumora6.html"),
                     }));
    // A desktop without a viewer for the page is told too.
    useInstallFolder(true);
    // Replaces the fixture's hook for the rest of the case; TearDown() resets it.
    modShell::hooks().openUrl = [](const QUrl&) { return false; };
    boxes.clear();
    clickIcon(0, 4);
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "「お買物情報」のページを開けませんでした。ページを表示するブラウザが"
                         "見つかりません。\n"
                         "https://www.orvanta.jp/lumora6/shopping/")});
}

TEST_F(PanelWindow, QlStartKeepsTheWindowHiddenAndPassesTheArgumentToThePostcardProgram)
{
    start(QSize(1280, 1024), {QStringLiteral("/ql"), QStringLiteral("/a b/x.csv")});
    EXPECT_EQ(panel->mode(), PanelControlClass::MenuMode);
    EXPECT_FALSE(panel->window()->isVisible());
    // The request went out during start() with the sub code 17, which belongs to /ql.
    EXPECT_EQ(menu.starts, (std::vector<std::pair<int, int>>{{0, 17}}));
    // Stands for the other application handing over its file. Only then is the postcard program
    // started.
    menu.OpenHagaki2(QStringLiteral("/tmp/hand over.csv"));
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0][0].endsWith(QStringLiteral("/postcardprint")));
    // The handed-over file comes before the one from the command line. Each path with a space
    // stays a single argument, as the list is never joined into one line.
    EXPECT_EQ(started[0].mid(1),
              (QStringList{QStringLiteral("/ORBWIDE6"), QStringLiteral("/tmp/hand over.csv"),
                           QStringLiteral("/a b/x.csv")}));
}

TEST_F(PanelWindow, CloseQlStartShowsTheMenuStripAndAsksTheSocialBookForSubCode16)
{
    start(QSize(1280, 1024), {QStringLiteral("/closeql"), QStringLiteral("f")});
    EXPECT_EQ(panel->mode(), PanelControlClass::MenuMode);
    // Unlike /ql, this start shows the strip, and the same application 0 is asked with sub code 16
    // instead of 17.
    EXPECT_TRUE(panel->window()->isVisible());
    EXPECT_EQ(menu.starts, (std::vector<std::pair<int, int>>{{0, 16}}));
}

TEST_F(PanelWindow, PartFromALibraryInThePluginFolderDrawsInItsSlot)
{
    // The folder comes from the environment, and the case fails when it is not set.
    pluginFolder = qEnvironmentVariable("INFOPANEL_TEST_PLUGIN_FOLDER");
    ASSERT_FALSE(pluginFolder.isEmpty());
    beforeStart = [] {
        // Names a class for slot 2 and so takes the place of the biorhythm, the default there.
        platform::ini::writeString(modConfig::paths().panelIni, QStringLiteral("Plugins"),
                                   QStringLiteral("ClassName2"),
                                   QStringLiteral("samplectl.frmSample"));
    };
    start(QSize(1280, 1024));
    const PanelPartType& slot = panel->plugin(2);
    ASSERT_TRUE(slot.bLoaded) << logText().toStdString();
    PanelPart* part = slot.ctlPart;
    EXPECT_EQ(slotProbe(2), nullptr)
        << "the part comes from the library, not from a factory of the test";
    EXPECT_EQ(slot.lngFunctions, kHas1024Mode | kHas800Mode);
    // A Qt property carries the answer, so the test needs no header from the library.
    EXPECT_EQ(part->property("sizeMode").toInt(), 1024)
        << "the library's part was asked for its size mode";
    const PanelSkinType& skin = panel->skin();
    // The corner comes from the slot's own entry in the skin, while width and height are shared by
    // the slots.
    EXPECT_EQ(part->geometry(), QRect(skin.plugin_arrLeft[2], skin.plugin_arrTop[2],
                                      skin.plugin_lngWidth, skin.plugin_lngHeight));
    EXPECT_TRUE(logText().contains(
        QString::fromUtf8("プラグイン[2]読み込み,OK,ClassName:samplectl.frmSample")));

    QTest::qWait(50);
    const QImage shot = panel->window()->grab().toImage();
    EXPECT_TRUE(
        shot.save(platform::testing::artifactFolder() + QStringLiteral("panel-plugin-part.png")));
    // Looking three pixels inside two opposite corners shows that the part paints across its slot,
    // not just at its origin.
    EXPECT_EQ(shot.pixelColor(part->geometry().topLeft() + QPoint(3, 3)), QColor(0x21, 0x8C, 0x5A));
    EXPECT_EQ(shot.pixelColor(part->geometry().bottomRight() - QPoint(3, 3)),
              QColor(0x21, 0x8C, 0x5A));
}

TEST_F(PanelWindow, StartLogsOnlyTheWorkItDid)
{
    start(QSize(1280, 1024));
    const QString first = logText();
    EXPECT_TRUE(first.contains(QString::fromUtf8("アイコンモジュール初期化開始")));
    EXPECT_TRUE(first.contains(QString::fromUtf8("アイコンモジュール初期化終了,OK")));
    EXPECT_EQ(panel->window()->picIcons(0)->sizeMode(), 1024);
    EXPECT_EQ(panel->window()->picIcons(1)->sizeMode(), 1024);
    // The week's notices are written before the parts load, and the log says so.
    EXPECT_TRUE(first.contains(QString::fromUtf8("お知らせを更新,OK")));

    struct Case
    {
        bool refreshed;
        const char* line;
    };
    const Case cases[] = {{true, "お知らせを更新,OK"}, {false, "お知らせを更新,ERROR"}};
    for (const Case& c : cases) {
        int calls = 0;
        // Takes the place of the real refresh. Its return value is what the panel turns into the
        // OK or the ERROR line.
        panel->refreshNotices = [&] {
            ++calls;
            return c.refreshed;
        };
        // Setting panel mode again, though the panel is already in it, refreshes the notices once
        // more, and once only.
        panel->PANEL_set_panel_mode(0, 0, false);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(logText().contains(QString::fromUtf8(c.line))) << c.line;
    }
}

TEST_F(PanelWindow, PartButtonsEnlargeAndRestoreThePhotoAlbum)
{
    start(QSize(1280, 1024));
    frmPanel* w = panel->window();
    QLabel* enlarge = w->picButtons(4);
    ASSERT_TRUE(enlarge->isVisible());
    // Press and release are sent apart because the button acts on the release. Button 4 enlarges
    // the album and button 5 restores it.
    QTest::mousePress(enlarge, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(enlarge, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(panel->maximizedPart(), 4);
    EXPECT_TRUE(w->picButtons(5)->isVisible());
    EXPECT_FALSE(w->imgCalendar_title()->isVisible());
    // Pressed, then released outside: nothing happens.
    QTest::mousePress(w->picButtons(5), Qt::LeftButton, {}, QPoint(2, 2));
    // The point (200, 200) lies outside the button, so this release cancels the press and the
    // album stays enlarged.
    QTest::mouseRelease(w->picButtons(5), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(panel->maximizedPart(), 4);
    QTest::mousePress(w->picButtons(5), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(w->picButtons(5), Qt::LeftButton, {}, QPoint(2, 2));
    // With nothing enlarged, maximizedPart() gives -1.
    EXPECT_EQ(panel->maximizedPart(), -1);
    EXPECT_TRUE(w->picButtons(4)->isVisible());
}

TEST_F(PanelWindow, APartButtonLeftByThePointerGoesBackToItsNormalLook)
{
    start(QSize(1280, 1024));
    frmPanel* w = panel->window();
    QLabel* enlarge = w->picButtons(4);
    ASSERT_TRUE(enlarge->isVisible());
    const QImage normal = enlarge->pixmap().toImage();
    // Two null images compare equal, so an empty picture here would make the later comparisons
    // meaningless.
    ASSERT_FALSE(normal.isNull());
    // The pointer comes onto the button with no button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), enlarge->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the widget, so it is handled before the call returns and the picture can be
    // compared on the next line.
    QCoreApplication::sendEvent(enlarge, &move);
    EXPECT_NE(enlarge->pixmap().toImage(), normal);
    EXPECT_EQ(enlarge->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(enlarge, &leave);
    EXPECT_EQ(enlarge->pixmap().toImage(), normal);
    EXPECT_EQ(enlarge->cursor().shape(), Qt::ArrowCursor);
    // A pressed button keeps its pressed look when the pointer leaves it.
    QTest::mousePress(enlarge, Qt::LeftButton, {}, QPoint(2, 2));
    const QImage pressed = enlarge->pixmap().toImage();
    EXPECT_NE(pressed, normal);
    // sendEvent() does not take the event over, so the same object can be used a second time.
    QCoreApplication::sendEvent(enlarge, &leave);
    EXPECT_EQ(enlarge->pixmap().toImage(), pressed);
    // The release outside brings back the normal picture and enlarges nothing.
    QTest::mouseRelease(enlarge, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(enlarge->pixmap().toImage(), normal);
    EXPECT_EQ(panel->maximizedPart(), -1);
}

TEST_F(PanelWindow, SecondCopyEndsWithoutTouchingTheRunningLog)
{
    start(QSize(1280, 1024));
    QFile log(modCommon::logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray before = log.readAll();
    // Closed here so that the same object can be opened again for the comparison.
    log.close();
    // The running copy holds the claim in this process; a second copy is simulated by
    // another lock holder.
    modMain::StartOptions o;
    o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
    o.menu = &menu;
    QLockFile other(modConfig::paths().panelFolder + QStringLiteral("Panel.lock"));
    // The claim must be given up first, or the lock below could not be taken. The running panel is
    // left as it is.
    modMain::releaseInstance();
    ASSERT_TRUE(other.tryLock(0));
    const modMain::StartResult second = modMain::Main(o);
    EXPECT_FALSE(second.run);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // A start that gets as far as init_log() replaces the log. Equal bytes show that the second
    // copy ended before that step.
    EXPECT_EQ(log.readAll(), before);
}

TEST_F(PanelWindow, AutomaticCheckRunsAtStartAndAgainAfterTheIntervalCountedFromItsEnd)
{
    beforeStart = [] {
        const QString ini = modConfig::paths().panelIni;
        for (const auto& [key, value] :
             {std::pair{"ConnectionType", "2"}, {"AutoSync", "1"}, {"SyncInterval", "30"}})
            platform::ini::writeString(ini, QStringLiteral("Internet"), QLatin1String(key),
                                       QLatin1String(value));
        // The clock's own check would end apart from the others'.
        platform::ini::writeString(ini, QStringLiteral("Clock"), QStringLiteral("SynchronizeNTP"),
                                   QStringLiteral("0"));
        // setUpSuite() has just set this default to 0, so it has to be changed here, after it and
        // before Main().
        modConfig::setMachineConnectionDefaultForTests(2);
    };
    start(QSize(1280, 1024));
    // Counts finished checks by their closing line in the log, compared as UTF-8 bytes.
    const auto endLines = [] {
        QFile f(modCommon::logFile());
        f.open(QIODevice::ReadOnly);
        return int(f.readAll().count(QString::fromUtf8("同期処理終了").toUtf8()));
    };
    EXPECT_EQ(endLines(), 1) << "one check when the panel starts";
    EXPECT_EQ(panel->inetState(), 2);
    EXPECT_TRUE(panel->autoSyncTimer().isActive());
    EXPECT_EQ(panel->autoSyncTimer().interval(), 60000);
    EXPECT_EQ(panel->syncCountdown(), 30);

    // Every tick is a minute: the next check comes with the 30th.
    QList<int> countdowns;
    // Ties the connection to this scope: it is destroyed before countdowns, which the connected
    // function writes to.
    QObject probe;
    // Connected after the panel's own handler and therefore called after it, so the first value
    // noted is already 29, not 30.
    QObject::connect(&panel->autoSyncTimer(), &QTimer::timeout, &probe, [&] {
        countdowns << panel->syncCountdown();
        // Stops at the tick being checked, so no later one can change the list or begin another
        // check.
        if (countdowns.size() == 30) panel->autoSyncTimer().stop();
    });
    // A tick comes each millisecond instead of each minute. The panel counts ticks, not time, so
    // the 30 minutes pass in a moment.
    panel->autoSyncTimer().setInterval(1);
    panel->autoSyncTimer().start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return countdowns.size() >= 30; }, 10000));
    EXPECT_EQ(countdowns.first(), 29);
    // The values run 29, 28 and so on down to 1 at index 28. The next tick runs the check and
    // already shows the countdown back at 30.
    EXPECT_EQ(countdowns.at(28), 1);
    EXPECT_EQ(countdowns.at(29), 30) << "reset when the check ended";
    EXPECT_EQ(endLines(), 2);

    // Menu mode stops the automatic check.
    panel->PANEL_set_menu_mode(0, 0, false, false);
    EXPECT_FALSE(panel->autoSyncTimer().isActive());
}

TEST_F(PanelWindow, PrintShowsAPreviewAndPrintsThePanelFittedToThePaper)
{
    using namespace common::basModalShow;
    start(QSize(1280, 1024));
    platform::printer::Printer pdf;
    const QString file = platform::testing::artifactFolder() + QStringLiteral("/panel-print.pdf");
    // A file from an earlier run would satisfy the checks below, so it is removed first.
    QFile::remove(file);
    pdf.setOutputPdf(file);
    panel->printer = &pdf;
    QStringList asked;
    SetMsgBoxAnswerer([&](const MsgBoxRequest& r) -> int16_t {
        // The fixture answers with OK; this question needs a yes for the printing to go on.
        asked << r.prompt;
        return vbYes;
    });
    QSize preview;
    // Called in place of the blocking dialog: it notes the preview's size and presses OK as the
    // user would.
    panel->showModal = [&](QDialog& d) {
        preview = static_cast<frmPreview&>(d).previewSize();
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("印刷プレビュー"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    };
    Q_EMIT panel->window()->printRequested();
    // The answerer refers to the local list, so it is taken out as soon as the printing is done.
    SetMsgBoxAnswerer({});
    EXPECT_EQ(asked, QStringList{QString::fromUtf8("印刷しますか？")});
    const PanelSkinType& skin = panel->skin();
    // Whole pixels cannot keep the ratio exactly, hence the small tolerance.
    EXPECT_NEAR(double(preview.height()) / preview.width(),
                double(skin.panel_lngHeight) / skin.panel_lngWidth, 0.01);
    EXPECT_EQ(pdf.Orientation(), 2) << "a panel wider than high prints across the paper";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5).startsWith("%PDF"));
    EXPECT_GT(out.size(), 1000);

    // In menu mode printing does nothing.
    panel->PANEL_set_menu_mode(0, 0, false, false);
    bool shown = false;
    panel->showModal = [&](QDialog&) { shown = true; };
    // Called directly, past the window's signal, so it is the function itself that must refuse in
    // menu mode.
    panel->panel_print_panel();
    EXPECT_FALSE(shown);
}

// The page is composed from each part's own picture at its place in the skin: today's menu
// gives four pieces of itself, and between and around them the skin's background stays.
TEST_F(PanelWindow, ThePrintedPageShowsThePartsOwnPicturesAndTodaysMenuInFourPieces)
{
    start(QSize(1280, 1024));
    const PanelSkinType& skin = panel->skin();
    const QImage page = panel->compose_panel_page();
    ASSERT_EQ(page.size(), QSize(skin.panel_lngWidth, skin.panel_lngHeight));
    // Two references for the same spots: the skin's bare picture, and the window with its parts
    // drawn over it.
    const QImage background = panel->window()->background().toImage();
    const QImage screen = panel->window()->grab().toImage();
    const QPoint menu(skin.recipes_lngLeft, skin.recipes_lngTop);
    // Left of the heading pieces and below the list: the skin's own picture.
    for (const QPoint& offset : {QPoint(10, 10), QPoint(40, 5), QPoint(195, 60)}) {
        // At these offsets the page must match the bare skin and differ from the screen, which
        // shows that the part was not copied as one rectangle.
        const QPoint at = menu + offset;
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y()).toStdString());
        EXPECT_EQ(page.pixel(at), background.pixel(at));
        EXPECT_NE(page.pixel(at), screen.pixel(at)) << "the screen shows the part there";
    }
    // Inside the list piece: the part's picture, as the screen shows it.
    const QPoint inList = menu + QPoint(100, 60);
    EXPECT_EQ(page.pixel(inList), screen.pixel(inList));
    // Where no part stands, the page is the screen's.
    const QPoint calendar(skin.calendar_lngLeft + 100, skin.calendar_lngTop + 100);
    EXPECT_EQ(page.pixel(calendar), screen.pixel(calendar));
}

TEST_F(PanelWindow, WeatherIconsFollowTheSavedForecastAndOpenTheWeatherWindow)
{
    start(QSize(1280, 1024));
    IconBar* top = panel->window()->picIcons(0);
    // Nothing set up: the weather icons are disabled and a click on them opens nothing.
    bool opened = false;
    // Notes whether the dialog asked for is the weather window, without showing it.
    panel->showModal = [&](QDialog& d) {
        opened = d.objectName() == QStringLiteral("frmWeather");
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("お天気情報"));
    };
    QTest::mouseClick(top, Qt::LeftButton, {}, top->iconRect(0).center());
    EXPECT_FALSE(opened);

    modConfig::PanelConfigType& c = panel->config();
    c.inet_lngConnection_type = 2;
    // The same area code as in the document written below.
    c.weather_strArea_code1 = QStringLiteral("12010");
    const QDateTime now = QDateTime::currentDateTime();
    QFile saved(modConfig::paths().panelFolder + QStringLiteral("weather0.xml"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    // The expiry is an hour ahead, so the forecast still holds when it is read, and 30 is used for
    // all three of today's rain values.
    saved.write(paneltest::weatherDocument(QStringLiteral("12010"),
                                           QString::fromUtf8("東京都東京地方"), now, 1000, 2000,
                                           now.addSecs(3600).toString(Qt::ISODate), 30));
    // Closing puts the whole document on disk before the panel reads it in the next step.
    saved.close();
    panel->apply_panel_settings(false);
    ASSERT_TRUE(panel->weather(0).valid);
    EXPECT_EQ(top->icon(0).picSource, IconBar::StripWeather);
    EXPECT_FALSE(top->icon(0).bDisabled);
    EXPECT_EQ(top->drawnCell(1), QPoint(3, 0));
    QTest::mouseClick(top, Qt::LeftButton, {}, top->iconRect(1).center());
    EXPECT_TRUE(opened);
}

TEST(PanelPrint, TallPicturesPrintUpright)
{
    using namespace common::basModalShow;
    platform::printer::Printer pdf;
    pdf.setOutputPdf(platform::testing::makeTempFolder(QStringLiteral("print")) +
                     QStringLiteral("/tall.pdf"));
    QImage tall(200, 400, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    EXPECT_TRUE(print_picture_to_fit_page(pdf, tall));
    // Twice as high as wide, so the paper stays upright: 1 here, against 2 for the wide panel.
    EXPECT_EQ(pdf.Orientation(), 1);
    // An empty picture is refused by the return value.
    EXPECT_FALSE(print_picture_to_fit_page(pdf, QImage()));
}
