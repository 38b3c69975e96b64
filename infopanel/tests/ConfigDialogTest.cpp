/*
 * Drives the panel's settings dialog through simulated mouse and keyboard input, then checks the
 * widgets, the panel's config, the messages raised and what was written to storage. The shared
 * fixture builds a panel with known settings, records message boxes and counts requested
 * information checks. A dialog takes its values from the config when it is opened, so tests change
 * the config first, open next, then click Apply, OK or Cancel. Some tests go through the panel's
 * own icons instead and work the dialog from the showModal hook. The area table lookups and the
 * skin loader are also tested directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <utility>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmConfig.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/data/modSkin.h"
#include "infopanel/data/modWeather.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

using namespace infopanel;

namespace {

// Holds the panel together with the records that its hooks fill: messages, questions and syncs.
// GoogleTest builds a new instance for each test, so these records start empty and a change to the
// config object does not reach the next test.
class ConfigDialog : public ::testing::Test
{
protected:
    // The answerer installed in SetUp captures this fixture and is held outside it. It has to be
    // replaced before the fixture dies, or a later message box would call into a destroyed object.
    void TearDown() override { common::basModalShow::SetMsgBoxAnswerer({}); }
    void SetUp() override
    {
        paneltest::setUpSuite();
        panel = std::make_unique<PanelControlClass>(&menu);
        // Every message box is answered here: questions by answerYes, the rest with OK.
        using namespace common::basModalShow;
        SetMsgBoxAnswerer([this](const MsgBoxRequest& r) -> int16_t {
            // The low three bits of the button flags give the button set, and icon or
            // default-button flags sit above them. Yes/No with a question icon is 4 + 32 = 36, and
            // 36 & 7 = 4, so it still counts as a question.
            if ((r.buttons & 7) == vbYesNo) {
                questions << r.prompt;
                return answerYes ? vbYes : vbNo;
            }
            messages << r.prompt;
            return vbOK;
        });
        // Counts the requests for a check instead of running one, so a test can tell "asked for
        // once" from "not asked for".
        panel->inetSynchronize = [this] { ++syncs; };
        // Later assertions depend on these values. The default server makes the dialog open with
        // time server option 0, connection type 2 shows as radio button 0, and the interval of 30
        // is what Cancel must leave behind.
        modConfig::PanelConfigType& c = panel->config();
        c.clock_lngSynchronize_NTP = 1;
        c.clock_strNTP_server = modConfig::defaultNtpServer();
        c.inet_lngConnection_type = 2;
        c.inet_lngAuto_sync = 1;
        c.inet_lngSync_interval = 30;
        c.pictures_lngSlide_show = 1;
        c.pictures_lngSlide_show_interval = 30;
        c.strSkin_name = QStringLiteral("default");
    }

    // Opens the dialog as the panel does and shows it (not modally, so the test can work it).
    std::unique_ptr<frmConfig> open()
    {
        auto d = std::make_unique<frmConfig>(panel.get());
        d->show();
        return d;
    }
    template <typename T>
    static T* find(QWidget* d, const char* name)
    {
        // Looks the widget up by its Qt object name, so renaming a widget in the dialog breaks
        // tests at run time and not at compile time. EXPECT is used because ASSERT cannot appear
        // in a function that returns a value; the name is printed to show which lookup failed.
        T* w = d->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget* w)
    {
        // Clicks four pixels from the left edge, at half height. Check boxes and radio buttons
        // react only on their indicator and label, so the centre of a widget stretched wider than
        // its text could miss.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    // Replaces the text by keystrokes: select all, delete, then type. Unlike setText, this passes
    // through any validator or length limit and emits textEdited, as a user's typing does. An
    // empty text simply leaves the box cleared.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Page indexes as the tests use them: 0 skins, 1 time server, 2 slide show, 3 connection, 4
    // mail, 5 weather areas. Moving a page in the dialog means changing these numbers throughout,
    // including the NumberCase table.
    void showTab(QWidget* d, int page) { find<QTabWidget>(d, "sstConfig")->setCurrentIndex(page); }

    // Declared before panel because the panel is given its address. Members are destroyed in
    // reverse order, so the panel goes first and the menu outlives it.
    paneltest::FakeMenuControl menu;
    std::unique_ptr<PanelControlClass> panel;
    QStringList messages;
    QStringList questions;
    bool answerYes = false;
    int syncs = 0;
};

}  // namespace

TEST_F(ConfigDialog, SettingsIconOpensOnTheInternetPageAndCheckIconWithNothingSetUpOnTheMailPage)
{
    // A tab index is -1 or higher, so -2 can only mean that no dialog was opened. It is set again
    // before each further call for that reason.
    int page = -2;
    QString caption;
    // Takes the place of the modal loop, which would otherwise wait for a user. It reads the
    // dialog and returns without pressing anything, so the config stays as it was.
    panel->showModal = [&](QDialog& d) {
        page = find<QTabWidget>(&d, "sstConfig")->currentIndex();
        caption = d.windowTitle();
    };
    EXPECT_TRUE(panel->PANEL_call_top_functions(6));
    EXPECT_EQ(page, 3);
    EXPECT_EQ(caption, QString::fromUtf8("パネル設定"));

    page = -2;
    // Neither mail nor a weather area is set up, so the check icon explains this and opens the
    // mail page. As the hook fills nothing in, there is still nothing to check: the call returns
    // false and no check is counted.
    EXPECT_FALSE(panel->PANEL_call_top_functions(3));
    EXPECT_EQ(page, 4);
    EXPECT_TRUE(messages.contains(
        QString::fromUtf8("受信メール／天気情報を取得するためには設定が必要です。")));
    EXPECT_EQ(syncs, 0);

    // With an area set the same icon checks at once and opens nothing.
    panel->config().weather_strArea_code1 = QStringLiteral("12010");
    page = -2;
    EXPECT_TRUE(panel->PANEL_call_top_functions(3));
    EXPECT_EQ(page, -2);
    EXPECT_EQ(syncs, 1);
}

TEST_F(ConfigDialog, TimeServerControlsFollowTheCheckBoxAndTheOption)
{
    auto d = open();
    showTab(d.get(), 1);
    auto* check = find<QCheckBox>(d.get(), "chkSynchronize_ntp");
    auto* opt0 = find<QRadioButton>(d.get(), "optNtp_server_type0");
    auto* opt1 = find<QRadioButton>(d.get(), "optNtp_server_type1");
    auto* server = find<QLineEdit>(d.get(), "txtNtp_server");
    EXPECT_TRUE(opt0->isChecked());
    EXPECT_FALSE(server->isEnabled());
    EXPECT_TRUE(opt0->text().startsWith(modConfig::defaultNtpServer()));

    // Unticking closes both options and the box. Ticking again reopens the options, but the server
    // box stays closed while option 0, the default server, is selected; it needs both the tick and
    // option 1.
    click(check);
    EXPECT_FALSE(opt0->isEnabled());
    EXPECT_FALSE(opt1->isEnabled());
    EXPECT_FALSE(server->isEnabled());
    click(check);
    EXPECT_TRUE(opt1->isEnabled());
    EXPECT_FALSE(server->isEnabled());
    click(opt1);
    EXPECT_TRUE(server->isEnabled());
    click(check);
    click(check);
    EXPECT_TRUE(server->isEnabled()) << "checked again with option 1: the box is open";
    EXPECT_TRUE(find<QPushButton>(d.get(), "cmdApply")->isEnabled());
}

TEST_F(ConfigDialog, OtherTimeServerLeftEmptyTurnsTheSynchronisationOff)
{
    auto d = open();
    showTab(d.get(), 1);
    // Option 1 is chosen and nothing is typed. OK does not refuse this: it stores synchronisation
    // as 0 with an empty server name.
    click(find<QRadioButton>(d.get(), "optNtp_server_type1"));
    click(find<QPushButton>(d.get(), "cmdOK"));
    EXPECT_EQ(panel->config().clock_lngSynchronize_NTP, 0);
    EXPECT_TRUE(panel->config().clock_strNTP_server.isEmpty());

    panel->config().clock_lngSynchronize_NTP = 1;
    // A name other than the default selects option 1 when the dialog is filled, and the capitals
    // come back in lower case in the box.
    panel->config().clock_strNTP_server = QStringLiteral("NTP.Example.JP");
    auto again = open();
    auto* server = find<QLineEdit>(again.get(), "txtNtp_server");
    EXPECT_TRUE(find<QRadioButton>(again.get(), "optNtp_server_type1")->isChecked());
    EXPECT_EQ(server->text(), QStringLiteral("ntp.example.jp"));
    EXPECT_FALSE(find<QPushButton>(again.get(), "cmdApply")->isEnabled())
        << "filling marks nothing";
}

// The radio button numbers are not the stored numbers: stored type 2 opens with button 0 checked,
// while button 1 is stored as 1. Button 0 leaves automatic checks available but not the dial-up
// boxes, button 1 opens everything, and button 2 closes everything.
TEST_F(ConfigDialog, ConnectionOptionsOpenAndCloseTheirControls)
{
    auto d = open();
    auto* autoSync = find<QCheckBox>(d.get(), "chkAuto_sync");
    auto* interval = find<QLineEdit>(d.get(), "txtSync_interval");
    auto* showDialog = find<QCheckBox>(d.get(), "chkShow_connection_dialog");
    auto* hangUp = find<QCheckBox>(d.get(), "chkDisconnect_after_sync");
    EXPECT_TRUE(find<QRadioButton>(d.get(), "optConnection_type0")->isChecked());
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_FALSE(showDialog->isEnabled());

    click(find<QRadioButton>(d.get(), "optConnection_type2"));
    EXPECT_FALSE(autoSync->isEnabled());
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_FALSE(showDialog->isEnabled());
    EXPECT_FALSE(hangUp->isEnabled());

    click(find<QRadioButton>(d.get(), "optConnection_type1"));
    EXPECT_TRUE(autoSync->isEnabled());
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_TRUE(showDialog->isEnabled());
    EXPECT_TRUE(hangUp->isEnabled());

    click(autoSync);
    EXPECT_FALSE(interval->isEnabled());
    click(find<QPushButton>(d.get(), "cmdApply"));
    EXPECT_EQ(panel->config().inet_lngConnection_type, 1);
    EXPECT_EQ(panel->config().inet_lngAuto_sync, 0);
    EXPECT_TRUE(panel->inetSettingsChanged());
}

// One number typed into one box, with the expected result. The page is the tab that holds the box,
// and the message is compared only when the number is refused, so accepted rows leave it empty.
struct NumberCase
{
    const char* box;
    int page;
    const char* text;
    bool accepted;
    const char* message;
};

// Adds a parameter to the existing fixture, so each table row runs with its own panel, config and
// message list.
class ConfigNumbers : public ConfigDialog, public ::testing::WithParamInterface<NumberCase>
{
};

// The fixture's other settings are acceptable, so a refusal comes from the typed number. For "61"
// in txtSync_interval, OK raises the kSync text, the dialog stays visible and page 3 remains in
// front, where the user can correct the box.
TEST_P(ConfigNumbers, RefusedOrAcceptedOnOk)
{
    const NumberCase& c = GetParam();
    auto d = open();
    showTab(d.get(), c.page);
    type(find<QLineEdit>(d.get(), c.box), QString::fromUtf8(c.text));
    click(find<QPushButton>(d.get(), "cmdOK"));
    if (c.accepted) {
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    } else {
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open on a wrong number";
        EXPECT_TRUE(messages.contains(QString::fromUtf8(c.message)))
            << messages.join(u'\n').toStdString();
        EXPECT_EQ(find<QTabWidget>(d.get(), "sstConfig")->currentIndex(), c.page);
    }
}

// QStringList::contains compares whole strings, so these texts must match the dialog's prompts
// character for character, including full stops and the width of the tilde.
const char* const kSync = "取得間隔は1分～60分の間で指定してください";
const char* const kPort = "ポート番号は1～65535の間で指定してください";
const char* const kShow = "表示間隔は、5～300秒の間で指定してください。";

// Each range is tested on both sides of both limits: 0, 1, 60 and 61 minutes, ports 0, 1, 65535
// and 65536, and 4, 5, 300 and 301 seconds. Letters in the interval box end in the same message as
// a number out of range.
INSTANTIATE_TEST_SUITE_P(Table, ConfigNumbers,
                         ::testing::Values(NumberCase{"txtSync_interval", 3, "0", false, kSync},
                                           NumberCase{"txtSync_interval", 3, "61", false, kSync},
                                           NumberCase{"txtSync_interval", 3, "ab", false, kSync},
                                           NumberCase{"txtSync_interval", 3, "1", true, ""},
                                           NumberCase{"txtSync_interval", 3, "60", true, ""},
                                           NumberCase{"txtPop3_port", 4, "0", false, kPort},
                                           NumberCase{"txtPop3_port", 4, "65536", false, kPort},
                                           NumberCase{"txtPop3_port", 4, "1", true, ""},
                                           NumberCase{"txtPop3_port", 4, "65535", true, ""},
                                           NumberCase{"txtInterval", 2, "4", false, kShow},
                                           NumberCase{"txtInterval", 2, "301", false, kShow},
                                           NumberCase{"txtInterval", 2, "5", true, ""},
                                           NumberCase{"txtInterval", 2, "300", true, ""}));

TEST_F(ConfigDialog, CancelSkipsTheChecksAndHandsNothingBack)
{
    auto d = open();
    // 99 lies outside 1 to 60, so OK would have refused it. The absence of a message therefore
    // shows that Cancel does not run the check.
    type(find<QLineEdit>(d.get(), "txtSync_interval"), QStringLiteral("99"));
    click(find<QPushButton>(d.get(), "cmdCancel"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(panel->config().inet_lngSync_interval, 30);
}

TEST_F(ConfigDialog, SlideShowIntervalAloneIsHandedBackWithoutTheInternetMark)
{
    auto d = open();
    showTab(d.get(), 2);
    auto* interval = find<QLineEdit>(d.get(), "txtInterval");
    type(interval, QStringLiteral("120"));
    auto* apply = find<QPushButton>(d.get(), "cmdApply");
    EXPECT_TRUE(apply->isEnabled());
    click(apply);
    EXPECT_EQ(panel->config().pictures_lngSlide_show_interval, 120);
    // Box and scroll bar follow each other in both directions: typing 120 moves the bar to 120,
    // and one step of the bar below writes 121 into the box.
    EXPECT_EQ(find<QScrollBar>(d.get(), "hsbInterval")->value(), 120);
    EXPECT_FALSE(panel->inetSettingsChanged());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_TRUE(d->isVisible()) << "Apply keeps the dialog open";

    // The scroll bar writes its value into the box.
    find<QScrollBar>(d.get(), "hsbInterval")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(interval->text(), QStringLiteral("121"));
    // Turning the slide show off closes the interval box but does not discard its number: OK
    // stores 0 for the show and still stores 121.
    click(find<QCheckBox>(d.get(), "chkSlide_show"));
    EXPECT_FALSE(interval->isEnabled());
    click(find<QPushButton>(d.get(), "cmdOK"));
    EXPECT_EQ(panel->config().pictures_lngSlide_show, 0);
    EXPECT_EQ(panel->config().pictures_lngSlide_show_interval, 121);
}

TEST_F(ConfigDialog, PrefectureChangeSelectsTheFirstAreaAndStoresCodeAndName)
{
    // An area code is two digits for the prefecture and three for the area, so 12020 is prefecture
    // 12, second area. The other value has the right length but contains a letter, so its combo
    // boxes open with no selection and no areas.
    panel->config().weather_strArea_code1 = QStringLiteral("12020");
    panel->config().weather_strArea_code2 = QStringLiteral("12x20");
    auto d = open();
    showTab(d.get(), 5);
    auto* pref = find<QComboBox>(d.get(), "cboArea1_0");
    auto* local = find<QComboBox>(d.get(), "cboArea1_1");
    EXPECT_EQ(pref->currentText(), QString::fromUtf8("東京都"));
    EXPECT_EQ(local->currentText(), QString::fromUtf8("伊豆諸島北部"));
    EXPECT_EQ(find<QComboBox>(d.get(), "cboArea2_0")->currentIndex(), -1)
        << "not five digits: nothing chosen";
    EXPECT_EQ(find<QComboBox>(d.get(), "cboArea2_1")->count(), 0);

    pref->setFocus();
    // The list is not in code order: one step down from 東京都 (12) is 神奈川県 (14), although 千葉県 has
    // 13. The stored code must therefore come from the prefecture's own number, not from its row
    // in the list.
    QTest::keyClick(pref, Qt::Key_Down);
    EXPECT_EQ(pref->currentText(), QString::fromUtf8("神奈川県"));
    EXPECT_EQ(local->currentIndex(), 0);
    EXPECT_EQ(local->currentText(), QString::fromUtf8("東部"));
    click(find<QPushButton>(d.get(), "cmdOK"));
    // Prefecture 14 with its first area, 010, gives 14010. The stored name is the prefecture's
    // name followed directly by the area's, and the unusable second code is replaced by an empty
    // one.
    EXPECT_EQ(panel->config().weather_strArea_code1, QStringLiteral("14010"));
    EXPECT_EQ(panel->config().weather_strArea_name1, QString::fromUtf8("神奈川県東部"));
    EXPECT_TRUE(panel->config().weather_strArea_code2.isEmpty());
    EXPECT_TRUE(panel->inetSettingsChanged());
}

// Area numbers go up in tens within a prefecture, so the seventh area of prefecture 47 is 47070,
// and prefecture 1 is padded to 01. Names must match in full: 東京 without its suffix gives -2, and
// an area that belongs to another prefecture gives an empty code.
TEST_F(ConfigDialog, AreaTableLookups)
{
    using namespace modWeather;
    EXPECT_EQ(prefectureNames().size(), 47);
    EXPECT_EQ(GetAreaCode(QString::fromUtf8("北海道")), 1);
    EXPECT_EQ(GetAreaCode(QString::fromUtf8("岩手県")), 4);
    EXPECT_EQ(GetAreaCode(QString::fromUtf8("東京")), -2);
    EXPECT_EQ(GetPrefName(12), QString::fromUtf8("東京都"));
    EXPECT_TRUE(GetPrefName(48).isEmpty());
    EXPECT_EQ(MakeAreaCode(12, QString::fromUtf8("東京地方")), QStringLiteral("12010"));
    EXPECT_EQ(MakeAreaCode(1, QString::fromUtf8("宗谷")), QStringLiteral("01010"));
    EXPECT_EQ(MakeAreaCode(47, QString::fromUtf8("与那国島地方")), QStringLiteral("47070"));
    EXPECT_TRUE(MakeAreaCode(48, QString::fromUtf8("宗谷")).isEmpty());
    EXPECT_TRUE(MakeAreaCode(1, QString()).isEmpty());
    EXPECT_TRUE(MakeAreaCode(2, QString::fromUtf8("宗谷")).isEmpty());
    // A prefecture with a single area repeats its own name, hence 大阪府大阪府. The empty results cover
    // an unknown prefecture (99, 00), four or six digits, a letter, a second area where there is
    // one (27020), a number that is not a multiple of ten (27015), and one past Hokkaido's last
    // area, 01160.
    const struct
    {
        const char* code;
        const char* name;
    } names[] = {{"36010", "香川県香川県"},
                 {"27010", "大阪府大阪府"},
                 {"13020", "千葉県北東部"},
                 {"12010", "東京都東京地方"},
                 {"01160", "北海道桧山"},
                 {"47070", "沖縄県与那国島地方"},
                 {"99010", ""},
                 {"2701", ""},
                 {"270101", ""},
                 {"27a10", ""},
                 {"27020", ""},
                 {"27015", ""},
                 {"00010", ""},
                 {"01170", ""}};
    for (const auto& n : names)
        EXPECT_EQ(GetAreaName(QLatin1String(n.code)), QString::fromUtf8(n.name)) << n.code;
    // The same combo box is refilled for all 47 prefectures, so the total of 142 also depends on
    // each fill replacing the previous entries. Area 0 selects the first entry.
    int areas = 0;
    QComboBox combo;
    for (int p = 1; p <= 47; ++p) {
        FillSubAreaCombo(&combo, p, 0);
        areas += combo.count();
        EXPECT_EQ(combo.currentIndex(), 0) << p;
    }
    EXPECT_EQ(areas, 142);
    // Area 30 is the third entry of prefecture 12, after 010 and 020.
    FillSubAreaCombo(&combo, 12, 30);
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("伊豆諸島南部"));
    FillSubAreaCombo(&combo, 0, 10);  // outside the table: left as it was
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("伊豆諸島南部"));
    FillPrefCombo(&combo, 0);
    EXPECT_EQ(combo.count(), 47);
    EXPECT_EQ(combo.currentIndex(), -1);
    FillPrefCombo(&combo, 3);  // the prefectures' own numbers, not their places
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("秋田県"));
}

TEST_F(ConfigDialog, MailSettingsDecideWhetherMailIsCheckedAndWhichProgramStarts)
{
    auto d = open();
    showTab(d.get(), 4);
    EXPECT_FALSE(find<QLineEdit>(d.get(), "txtMailer_command")->isEnabled());
    // The spaces around the server name are trimmed before it is stored. Server and user alone do
    // not switch mail on; that happens at OK, once the password is there as well.
    type(find<QLineEdit>(d.get(), "txtPop3_server"), QStringLiteral("  pop.example.jp "));
    type(find<QLineEdit>(d.get(), "txtPop3_user"), QStringLiteral("taro"));
    click(find<QPushButton>(d.get(), "cmdApply"));
    EXPECT_EQ(panel->config().mail_strPOP3_server, QStringLiteral("pop.example.jp"));
    EXPECT_FALSE(panel->config().mail_bEnabled) << "no password yet";
    EXPECT_EQ(find<QLineEdit>(d.get(), "txtPop3_pass")->echoMode(), QLineEdit::Password);
    type(find<QLineEdit>(d.get(), "txtPop3_pass"), QStringLiteral("secret"));

    click(find<QRadioButton>(d.get(), "optMailer_type1"));
    EXPECT_FALSE(find<QComboBox>(d.get(), "cboMailer_name")->isEnabled());
    // Stands in for the file dialog. An empty result is what a cancelled choice gives, and it must
    // leave the command box as it was.
    d->chooseFile = [] { return QString(); };
    click(find<QPushButton>(d.get(), "cmdMailer_command"));
    EXPECT_TRUE(find<QLineEdit>(d.get(), "txtMailer_command")->text().isEmpty());
    d->chooseFile = [] { return QStringLiteral("/usr/bin/mailer"); };
    click(find<QPushButton>(d.get(), "cmdMailer_command"));
    click(find<QPushButton>(d.get(), "cmdOK"));
    EXPECT_TRUE(panel->config().mail_bEnabled);
    EXPECT_EQ(panel->config().mail_strPass, QStringLiteral("secret"));
    EXPECT_EQ(panel->config().mail_lngMailer_type, 1);
    EXPECT_EQ(panel->config().mail_strMailer_exec, QStringLiteral("/usr/bin/mailer"));
}

TEST_F(ConfigDialog, SkinListShowsTheDefaultSkinAndWarnsThatItTakesEffectAfterARestart)
{
    auto d = open();
    showTab(d.get(), 0);
    auto* list = find<QListWidget>(d.get(), "lstSkins");
    ASSERT_GE(list->count(), 1);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_TRUE(list->currentItem()->text().startsWith(QStringLiteral("[default] ")));
    EXPECT_TRUE(messages.isEmpty()) << "filling the list says nothing";
    // visualItemRect returns viewport coordinates, so the click has to be sent to the viewport and
    // not to the list widget itself.
    const QRect r = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(messages.contains(
        QString::fromUtf8("表示設定の変更は、生活情報パネルの再起動後に有効になります")));
    click(find<QPushButton>(d.get(), "cmdOK"));
    EXPECT_EQ(panel->config().strSkin_name, QStringLiteral("default"));
}

TEST_F(ConfigDialog, ASkinFolderWithCapitalsIsStoredByItsOwnNameAndFoundAgain)
{
    // A program folder of two skins: the default one and "Warm", written with a capital.
    modConfig::paths().programFolder = platform::testing::makeTempFolder(QStringLiteral("prog"));
    // Both folders get the same definition, so the two skins differ just in folder name, caps name
    // and description.
    const QByteArray def =
        "[Memo]\r\nText_font_size=10\r\nMax_colors=4\r\n[Clock]\r\n"
        "Date_font_size=9\r\nDay_font_size=9\r\nTime_font_size=9\r\n"
        "[Timer]\r\nMin_font_size=9\r\nSec_font_size=9\r\n";
    for (const auto& [folder, caps] :
         {std::pair{"default", "[Caps]\r\nName=default\r\nDescription=標準\r\nMode1024=1\r\n"},
          std::pair{"Warm", "[Caps]\r\nName=warm\r\nDescription=暖色\r\nMode1024=1\r\n"}}) {
        const QString dir = modConfig::paths().programFolder + QStringLiteral("skins/") +
                            QString::fromLatin1(folder) + u'/';
        QDir().mkpath(dir);
        for (const auto& [file, text] :
             {std::pair{"skincaps.def", QByteArray(caps)}, std::pair{"skin1024.def", def}}) {
            QFile f(dir + QString::fromLatin1(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The literals are UTF-8 in the source but the skin files are read as CP932, so the
            // text is converted before writing. The file closes at the end of the loop body, which
            // flushes it before the dialog reads it.
            f.write(platform::text::toCp932(QString::fromUtf8(text)));
        }
    }
    auto d = open();
    showTab(d.get(), 0);
    auto* list = find<QListWidget>(d.get(), "lstSkins");
    QListWidgetItem* warm = nullptr;
    // Searches by the displayed text, so the test does not depend on the order in which the
    // folders are listed.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QString::fromUtf8("[warm] 暖色")) warm = list->item(i);
    ASSERT_TRUE(warm) << "the list names the skin lower-cased";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(warm).center());
    click(find<QPushButton>(d.get(), "cmdOK"));
    // The folder's own spelling is stored, not the lower-case name shown in the list. On a
    // case-sensitive file system, a lookup of "warm" would not find the folder "Warm".
    EXPECT_EQ(panel->config().strSkin_name, QStringLiteral("Warm"));
    // The next start finds the folder by that name.
    modConfig::SkinCapsType caps;
    EXPECT_TRUE(modConfig::skin_check_caps(caps, panel->config().strSkin_name));
    PanelSkinType skin;
    EXPECT_TRUE(modSkin::skin_load(skin, panel->config().strSkin_name, 1024));
    EXPECT_EQ(skin.strName, QStringLiteral("warm"));
}

TEST_F(ConfigDialog, ChangedInternetSettingsOfferAnImmediateCheck)
{
    panel->config().weather_strArea_code1 = QStringLiteral("12010");
    for (const bool yes : {false, true}) {
        answerYes = yes;
        questions.clear();
        syncs = 0;
        // Runs inside the icon call below: it edits the server, presses OK and returns. The panel
        // then sees the changed mark and asks its question, which the fixture answers with No in
        // the first pass and Yes in the second.
        panel->showModal = [this](QDialog& d) {
            type(find<QLineEdit>(&d, "txtPop3_server"), QStringLiteral("pop.example.jp"));
            click(find<QPushButton>(&d, "cmdOK"));
        };
        EXPECT_TRUE(panel->PANEL_call_top_functions(6));
        EXPECT_EQ(questions,
                  QStringList{QString::fromUtf8(
                      "インターネットの設定が変更されました。今すぐ情報チェックを行いますか？")});
        EXPECT_EQ(syncs, yes ? 1 : 0);
        EXPECT_FALSE(panel->inetSettingsChanged()) << "cleared after the question";
        // Without this, the second pass would type the server name that is already stored, so
        // there would be no change and no question.
        panel->config().mail_strPOP3_server.clear();
    }

    // Only the slide show changed: no question.
    questions.clear();
    panel->showModal = [this](QDialog& d) {
        type(find<QLineEdit>(&d, "txtInterval"), QStringLiteral("60"));
        click(find<QPushButton>(&d, "cmdOK"));
    };
    panel->PANEL_call_top_functions(6);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(panel->config().pictures_lngSlide_show_interval, 60);
}

TEST_F(ConfigDialog, MailWhoseStoredSecretCouldNotBeReadStaysOnUntilTheUserChangesIt)
{
    modConfig::PanelConfigType& c = panel->config();
    c.mail_strPOP3_server = QStringLiteral("pop.example.jp");
    c.mail_bEnabled = true;
    c.mail_bSecret_unread = true;
    // One edit followed by Apply, with the mail flags expected afterwards. The steps run in order
    // on the same dialog, so each starts from the state the previous one left.
    struct Step
    {
        const char* box;
        const char* text;
        bool enabled;
        bool unread;
    };
    // Another setting changed: mail stays on and the stored secret is kept. New values typed:
    // they replace it. The server emptied: mail is off.
    const Step steps[] = {{"txtInterval", "60", true, true},
                          {"txtPop3_pass", "n3w", false, false},
                          {"txtPop3_server", "", false, false}};
    auto d = open();
    for (const Step& s : steps) {
        type(find<QLineEdit>(d.get(), s.box), QString::fromUtf8(s.text));
        click(find<QPushButton>(d.get(), "cmdApply"));
        EXPECT_EQ(panel->config().mail_bEnabled, s.enabled) << s.box;
        EXPECT_EQ(panel->config().mail_bSecret_unread, s.unread) << s.box;
    }
}

TEST_F(ConfigDialog, ApplyAndOkWriteTheSettingsAtOnceNotOnlyAtTheEnd)
{
    // Loads the stored settings into a fresh config object, so the checks see what was written and
    // not what the panel holds in memory.
    const auto stored = [] {
        modConfig::PanelConfigType c;
        modConfig::load_panel_config(platform::registry::kSuiteKey, c);
        return c;
    };
    auto d = open();
    showTab(d.get(), 4);
    // A different port is used for Apply, OK and Cancel, so a value left from an earlier step
    // cannot pass for a new write. After Cancel with 3110, the stored port must still be the 2110
    // from OK.
    type(find<QLineEdit>(d.get(), "txtPop3_port"), QStringLiteral("1995"));
    click(find<QPushButton>(d.get(), "cmdApply"));
    EXPECT_EQ(stored().mail_lngPOP3_port, 1995) << "適用 wrote Panel.ini";
    type(find<QLineEdit>(d.get(), "txtPop3_port"), QStringLiteral("2110"));
    click(find<QPushButton>(d.get(), "cmdOK"));
    EXPECT_EQ(stored().mail_lngPOP3_port, 2110) << "OK wrote Panel.ini";
    // Cancel writes nothing.
    auto again = open();
    showTab(again.get(), 4);
    type(find<QLineEdit>(again.get(), "txtPop3_port"), QStringLiteral("3110"));
    click(find<QPushButton>(again.get(), "cmdCancel"));
    EXPECT_EQ(stored().mail_lngPOP3_port, 2110);
}
