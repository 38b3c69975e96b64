/*
 * Checks the panel's logic that needs no window: how a command line becomes words and a start
 * mode, how text and windows are fitted, how settings and skins are read, and how started
 * applications are counted. The code under test keeps process-wide state, among it the paths in
 * modConfig::paths(), the log folder and the last skin error. The settings and skin cases
 * therefore begin with paneltest::setUpSuite(), which points the paths at a fresh data root; input
 * files, where a case has them, are written before the loader runs. A refused skin is judged by
 * the text left in g_strSkin_error().
 */
#include <gtest/gtest.h>

#include <QFile>

#include "infopanel/app/modLumora.h"
#include "infopanel/app/modMain.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/data/modSkin.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/ini/Profile.h"

using namespace infopanel;

TEST(PanelCommandLine, WordsAndStartModes)
{
    struct Case
    {
        const char* line;
        modMain::StartMode mode;
        // The words after element 0, which split_command_line() puts in front of what it finds in
        // the line.
        QStringList words;
    };
    using M = modMain::StartMode;
    // The switch counts only as the first word, in either letter case: "/MENU" gives Menu, but "x
    // /menu" stays Panel. "/ql" needs a word after it, so alone it is Panel too. A quote in the
    // middle of a word starts a new one, so a"b c" gives "a" and "b c", and an empty pair of
    // quotes gives no word.
    const Case cases[] = {
        {"/MENU", M::Menu, {"/MENU"}},
        {"/ql", M::Panel, {"/ql"}},
        {"x /menu", M::Panel, {"x", "/menu"}},
        {"/ql \"/a b/x.csv\"", M::Ql, {"/ql", "/a b/x.csv"}},
        {"/closeql f", M::CloseQl, {"/closeql", "f"}},
        {"a\"b c\"", M::Panel, {"a", "b c"}},
        {"\"\"", M::Panel, {}},
        {"", M::Panel, {}},
    };
    for (const Case& c : cases) {
        const QStringList words = modCommon::split_command_line(QString::fromUtf8(c.line));
        EXPECT_EQ(words.mid(1), c.words) << c.line;
        EXPECT_EQ(modMain::chooseStartMode(words), c.mode) << c.line;
    }
    // Eleven words go in, w1 to w11, so a size of 11 with element 0 counted means that the last
    // one was dropped.
    QString eleven;
    for (int i = 1; i <= 11; ++i) eleven += QStringLiteral("w%1 ").arg(i);
    EXPECT_EQ(modCommon::split_command_line(eleven).size(), 11);  // element 0 and ten words
}

TEST(PanelCommon, FitToBytesAndWorkArea)
{
    // A kanji counts as two bytes here, not the three of UTF-8. With room for 5, two characters
    // take 4 and the third would need 6, so it is dropped whole and one space fills the last byte.
    QString three = QString::fromUtf8("家計簿");
    EXPECT_EQ(modCommon::fit_to_bytes(three, 5), QString::fromUtf8("家計 "));
    QString abc = QStringLiteral("abc");
    EXPECT_EQ(modCommon::fit_to_bytes(abc, 5), QStringLiteral("abc  "));
    QString six = QStringLiteral("abcdef");
    EXPECT_EQ(modCommon::fit_to_bytes(six, 3), QStringLiteral("abc"));
    // The argument itself is changed, which is why these inputs are named variables: a width of 0
    // empties the caller's string as well as the result.
    QString gone = QStringLiteral("abc");
    EXPECT_EQ(modCommon::fit_to_bytes(gone, 0), QString());
    EXPECT_TRUE(gone.isEmpty());

    // The height decides too: 1024 pixels of width with only 600 of height still give the 800
    // mode.
    EXPECT_EQ(modCommon::get_screen_size_mode(QSize(1024, 600)), 800);
    EXPECT_EQ(modCommon::get_screen_size_mode(QSize(1280, 1024)), 1024);
    const QRect area(0, 0, 1024, 740);
    EXPECT_EQ(modCommon::fit_in_work_area(QPoint(1000, 10), QSize(200, 100), area),
              QPoint(825, 10));
    EXPECT_EQ(modCommon::fit_in_work_area(QPoint(-5, -5), QSize(200, 100), area), QPoint(0, 0));
}

TEST(PanelLog, SecondStartReplacesTheLogAndNoFolderWritesNothing)
{
    const QString folder = platform::testing::makeTempFolder();
    modCommon::setLogFolder(QString());
    modCommon::init_log(QStringLiteral("modMain::Main()"));
    modCommon::setLogFolder(folder);
    modCommon::init_log(QStringLiteral("modMain::Main()"));
    modCommon::write_log(QStringLiteral("modMain::Main()"),
                         QString::fromUtf8("２重起動のため終了"));
    // This third start has to throw away the two records above it. Without that the file would
    // hold three records instead of one.
    modCommon::init_log(QStringLiteral("modMain::Main()"));
    QFile f(folder + QStringLiteral("Panel.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // One record and the empty piece after its closing newline make two. Splitting at the newline
    // alone leaves the carriage return at the end of the record, so the next check includes it.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(",modMain::Main(),log file initialized\r"));
    // The log folder outlives the case, so it is cleared here to keep later cases from writing
    // into this one's temp folder.
    modCommon::setLogFolder(QString());
}

TEST(PanelSettings, DefaultsClampingAndDerivedValues)
{
    paneltest::setUpSuite();
    const QString ini = modConfig::paths().panelIni;
    struct Case
    {
        const char* section;
        const char* key;
        const char* value;
    };
    // Written before the load, one value per rule: an interval below the lower limit, an empty
    // time server, and a mail server whose port is 0.
    const Case writes[] = {{"Pictures", "SlideShowInterval", "2"},
                           {"Clock", "NTPServer", ""},
                           {"Mail", "POP3Server", "mail.example"},
                           {"Mail", "POP3Port", "0"}};
    for (const Case& w : writes)
        platform::ini::writeString(ini, QString::fromLatin1(w.section), QString::fromLatin1(w.key),
                                   QString::fromLatin1(w.value));
    modConfig::PanelConfigType cfg;
    ASSERT_TRUE(modConfig::load_panel_config(QString(), cfg, 1024));
    // The interval of 2 is raised to the lower limit of 5. The empty server name turns time
    // synchronizing off, and port 0 leaves mail disabled although a server is named.
    EXPECT_EQ(cfg.pictures_lngSlide_show_interval, 5);
    EXPECT_EQ(cfg.pictures_lngSlide_show, 1);
    EXPECT_EQ(cfg.clock_lngSynchronize_NTP, 0);
    EXPECT_FALSE(cfg.mail_bEnabled);
    // No key was written for these three, so they show what load_panel_config() gives by itself.
    EXPECT_EQ(cfg.menu_lngLeft, -12345);
    EXPECT_EQ(cfg.strSkin_name, QStringLiteral("default"));
    EXPECT_EQ(cfg.plugin_arrClass_name[3], QStringLiteral("healthgraphctl.frmKenkoG"));

    platform::ini::writeString(ini, QStringLiteral("Pictures"), QStringLiteral("SlideShowInterval"),
                               QStringLiteral("999"));
    modConfig::load_panel_config(QString(), cfg, 1024);
    EXPECT_EQ(cfg.pictures_lngSlide_show_interval, 300);
    // Saving writes the clamped number: the file held 999 and now reads 300. The fallback of 0
    // makes a missing key fail as well.
    ASSERT_TRUE(modConfig::save_panel_config(QString(), cfg));
    EXPECT_EQ(platform::ini::getInt(ini, QStringLiteral("Pictures"),
                                    QStringLiteral("SlideShowInterval"), 0),
              300);
}

TEST(PanelSettings, EightHundredScreenShiftsTheSlotsWithoutSavingTheShift)
{
    paneltest::setUpSuite();
    modConfig::PanelConfigType cfg;
    modConfig::load_panel_config(QString(), cfg, 800);
    // At 1024 the slots hold the ledger, Panel.RedidaveDeroPlugin, the biorhythm and the health
    // graph. At 800 the second is left out, the two after it move down by one, and slot 3 is
    // empty.
    EXPECT_EQ(cfg.plugin_arrClass_name[0], QStringLiteral("ledgerctl.frmKakei"));
    EXPECT_EQ(cfg.plugin_arrClass_name[1], QStringLiteral("biorhythmctl.frmBio"));
    EXPECT_EQ(cfg.plugin_arrClass_name[2], QStringLiteral("healthgraphctl.frmKenkoG"));
    EXPECT_TRUE(cfg.plugin_arrClass_name[3].isEmpty());
    modConfig::save_panel_config(QString(), cfg);
    // Were the shifted names saved, a later load at 1024 would take them for the configured ones
    // and keep the 800 order.
    EXPECT_TRUE(
        platform::ini::keyNames(modConfig::paths().panelIni, QStringLiteral("Plugins")).isEmpty());
}

TEST(PanelSettings, MailSecretsNeverReachPanelIni)
{
    paneltest::setUpSuite();
    modConfig::PanelConfigType cfg;
    modConfig::load_panel_config(QString(), cfg, 1024);
    cfg.mail_strPOP3_server = QStringLiteral("mail.example");
    cfg.mail_bEnabled = true;
    cfg.mail_strUser = QStringLiteral("taro");
    cfg.mail_strPass = QStringLiteral("s3cret-パス");
    modConfig::save_panel_config(QString(), cfg);
    QFile ini(modConfig::paths().panelIni);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // Only the ASCII part of the password is searched for, because its bytes are the same in UTF-8
    // and CP932.
    EXPECT_FALSE(text.contains("s3cret"));
    EXPECT_FALSE(text.contains("taro"));
    // The mask keeps just the read bits of group and others, and both must be off.
    EXPECT_EQ(QFile::permissions(modConfig::mailSecretFile()) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // A second, empty structure, so the password compared below comes from the load and not from
    // cfg. Its kana check that text beyond ASCII survives the way out and back.
    modConfig::PanelConfigType back;
    modConfig::load_panel_config(QString(), back, 1024);
    EXPECT_TRUE(back.mail_bEnabled);
    EXPECT_EQ(back.mail_strPass, cfg.mail_strPass);
}

namespace {
// Writes a skin folder under the current program folder and returns its path with a closing slash.
// A null def1024 means no layout file, while an empty one would still create it. Files of an
// earlier call are not removed, so a caller reusing a name must delete the folder first.
QString writeSkin(const QString& name, const QByteArray& caps, const QByteArray& def1024)
{
    const QString dir = modConfig::paths().programFolder + QStringLiteral("skins/") + name + u'/';
    QDir().mkpath(dir);
    QFile c(dir + QStringLiteral("skincaps.def"));
    c.open(QIODevice::WriteOnly);
    c.write(caps);
    if (!def1024.isNull()) {
        QFile d(dir + QStringLiteral("skin1024.def"));
        d.open(QIODevice::WriteOnly);
        d.write(def1024);
    }
    return dir;
}
}  // namespace

TEST(PanelSkin, ColoursChecksAndCapabilities)
{
    paneltest::setUpSuite();
    // Has to follow setUpSuite(), which sets the program folder to the build's own; otherwise
    // writeSkin() would put its skins there.
    modConfig::paths().programFolder = platform::testing::makeTempFolder(QStringLiteral("prog"));
    int32_t colour = 0;
    EXPECT_TRUE(modSkin::parseColor(QStringLiteral("&H00FFFFFF"), colour));
    EXPECT_EQ(colour, 0x0000FFFF);
    EXPECT_TRUE(modSkin::parseColor(QStringLiteral("255"), colour));
    EXPECT_EQ(colour, 255);
    EXPECT_FALSE(modSkin::parseColor(QStringLiteral("white"), colour));
    EXPECT_FALSE(modSkin::parseColor(QString(), colour));

    // The smallest layout that passes the checks. Each case below adds or spoils one entry, so a
    // refusal can be traced to that entry.
    const QByteArray good =
        "[Memo]\r\nText_font_size=10\r\nMax_colors=4\r\n[Clock]\r\nDate_font_size=9\r\n"
        "Day_font_size=9\r\nTime_font_size=9\r\n[Timer]\r\nMin_font_size=9\r\nSec_font_size=9\r\n";
    writeSkin(QStringLiteral("w"), "[Caps]\r\nName=W\r\nMode1024=1\r\n",
              good + "[Weather]\r\nDialog_back_color=white\r\n");
    PanelSkinType skin;
    EXPECT_FALSE(modSkin::skin_load(skin, QStringLiteral("w"), 1024));
    EXPECT_EQ(modConfig::g_strSkin_error(),
              QString::fromUtf8("[Weather]ダイアログの背景色が不正です"));

    writeSkin(
        QStringLiteral("ok"), "[Caps]\r\nName=OK\r\nMode1024=1\r\n",
        QByteArray(good).replace("Date_font_size=9", "Date_font_size=9\r\nDate_font_bold=2") +
            "[Weather]\r\nDialog_back_color=&H00FFFFFF\r\n[Plugins]\r\nLeft2=33\r\nLeft_3=44\r\n");
    // "Name=OK" fits the folder "ok", so the comparison ignores letter case.
    modConfig::SkinCapsType caps;
    EXPECT_TRUE(modConfig::skin_check_caps(caps, QStringLiteral("ok")));
    ASSERT_TRUE(modSkin::skin_load(skin, QStringLiteral("ok"), 1024));
    EXPECT_EQ(skin.weather_lngDialog_back_color, 0x0000FFFF);
    // The file says 2, so a bold flag is true for a number other than 1 as well.
    EXPECT_TRUE(skin.clock_bDate_font_bold);
    // Slot keys carry no underscore: Left2 is read, while Left_3 is passed over and its slot stays
    // at 0.
    EXPECT_EQ(skin.plugin_arrLeft[2], 33);
    EXPECT_EQ(skin.plugin_arrLeft[3], 0);
    EXPECT_EQ(skin.lngSize, 1024);
    // The name is the one handed to skin_load(), "ok", not the "OK" of the caps file.
    EXPECT_EQ(skin.strName, QStringLiteral("ok"));

    // A missing layout reads as defaults and fails at the first size check.
    EXPECT_FALSE(modSkin::skin_load(skin, QStringLiteral("ok"), 800));
    EXPECT_EQ(modConfig::g_strSkin_error(), QString::fromUtf8("[Memo]フォントサイズが不正です"));

    struct CapsCase
    {
        const char* caps;
        bool withDef;
        const char* error;
    };
    // In order: a name that is not the folder's, no mode announced, the 1024 mode without its
    // layout, and the 800 mode with only a 1024 layout beside it.
    const CapsCase capsCases[] = {
        {"[Caps]\r\nName=other\r\nMode1024=1\r\n", true, "[c]スキン定義ファイルが不正です"},
        {"[Caps]\r\nName=c\r\n", true,
         "[c]1024, 800いずれかのモードをサポートしている必要があります"},
        {"[Caps]\r\nName=C\r\nMode1024=1\r\n", false, "[c]1024モードの定義ファイルがありません"},
        {"[Caps]\r\nName=C\r\nMode800=1\r\n", true, "[c]800モードの定義ファイルがありません"},
    };
    for (const CapsCase& c : capsCases) {
        // The second case leaves a skin1024.def behind, and the third would find it and pass if
        // the folder were not emptied.
        QDir(modConfig::paths().programFolder + QStringLiteral("skins/c")).removeRecursively();
        writeSkin(QStringLiteral("c"), c.caps, c.withDef ? good : QByteArray());
        EXPECT_FALSE(modConfig::skin_check_caps(caps, QStringLiteral("c"))) << c.caps;
        EXPECT_EQ(modConfig::g_strSkin_error(), QString::fromUtf8(c.error));
    }

    // A name of 20 bytes is cut to 19 on reading and never matches its folder.
    const QString longName = QStringLiteral("abcdefghijklmnopqrst");
    writeSkin(longName, "[Caps]\r\nName=abcdefghijklmnopqrst\r\nMode1024=1\r\n", good);
    EXPECT_FALSE(modConfig::skin_check_caps(caps, longName));
    EXPECT_EQ(modConfig::g_strSkin_error(),
              u'[' + longName + QString::fromUtf8("]スキン定義ファイルが不正です"));

    // Only a missing colour key takes its default; one present with no value is no number.
    struct ColourCase
    {
        const char* section;
        const char* key;
        const char* error;
    };
    const ColourCase colourCases[] = {
        {"Weather", "Dialog_back_color", "[Weather]ダイアログの背景色が不正です"},
        {"Pictures", "Label_color", "[Pictures]タイトル文字色が不正です"},
        {"Clock", "Date_color", "[Clock]日付の色が不正です"},
        {"Clock", "Day_color", "[Clock]曜日の色が不正です"},
        {"Clock", "Time_color", "[Clock]時刻の色が不正です"},
        {"Timer", "Hand_color", "[Timer]針の色が不正です"},
    };
    for (const ColourCase& c : colourCases) {
        QDir(modConfig::paths().programFolder + QStringLiteral("skins/e")).removeRecursively();
        // The key goes under the section's first header, where the reader looks.
        const QByteArray header = QByteArray("[") + c.section + "]\r\n";
        const QByteArray line = header + c.key + "=\r\n";
        // The base layout already has [Clock] and [Timer], so the key is inserted there; [Weather]
        // and [Pictures] are missing from it and are appended.
        const QByteArray def =
            good.contains(header) ? QByteArray(good).replace(header, line) : good + line;
        writeSkin(QStringLiteral("e"), "[Caps]\r\nName=e\r\nMode1024=1\r\n", def);
        EXPECT_FALSE(modSkin::skin_load(skin, QStringLiteral("e"), 1024)) << c.key;
        EXPECT_EQ(modConfig::g_strSkin_error(), QString::fromUtf8(c.error));
    }
    // The same folder without the empty key now loads, and the values below are the defaults of
    // keys that are absent.
    QDir(modConfig::paths().programFolder + QStringLiteral("skins/e")).removeRecursively();
    writeSkin(QStringLiteral("e"), "[Caps]\r\nName=e\r\nMode1024=1\r\n", good);
    ASSERT_TRUE(modSkin::skin_load(skin, QStringLiteral("e"), 1024));
    EXPECT_EQ(skin.weather_lngDialog_back_color, 0xFFFFFF);
    EXPECT_EQ(skin.timer_lngHand_color, 0xFF0000);
    EXPECT_EQ(skin.clock_lngDate_color, 0);
    EXPECT_TRUE(skin.clock_strDate_font_name.isEmpty());
    EXPECT_FALSE(skin.clock_bDay_font_bold);
}

TEST(PanelLauncher, CountsStartsAndEnds)
{
    paneltest::FakeMenuControl menu;
    modLumora::SetMenuControl(&menu);
    modLumora::LaunchApp(3, 0);
    modLumora::LaunchApp(1, 4);
    EXPECT_EQ(modLumora::execCount(), 2);
    // Each pair is the application code and the sub code that was set before the start.
    EXPECT_EQ(menu.starts, (std::vector<std::pair<int, int>>{{3, 0}, {1, 4}}));
    // The return value is the number still running: two were started, so the calls give 1, 0 and
    // 0.
    EXPECT_EQ(modLumora::lumora_close_function(), 1);
    EXPECT_EQ(modLumora::lumora_close_function(), 0);
    EXPECT_EQ(modLumora::lumora_close_function(), 0);  // never below zero
    menu.accept = false;
    modLumora::LaunchApp(2, 0);
    EXPECT_EQ(modLumora::execCount(), 0);  // a refused start is not counted
    EXPECT_FALSE(modLumora::CloseAllApps());
    EXPECT_EQ(menu.starts.back(), (std::pair<int, int>{99, 0}));
}
