/*
 * Runs the panel from start-up to shutdown and routes what the user does to dialogs, suite
 * applications or the panel's own parts. panel_initialize loads settings and skin, creates the
 * form once, readies the timer and icon bars and opens the database; panel_terminate saves the
 * settings, frees the parts and closes the database. In between, icon clicks, part events and the
 * menu control's signals arrive as Qt signals and end in a launch, a modal window or a change
 * between panel mode and menu mode. The handlers share m_config, m_skin, m_lngMode and the part
 * records, and m_lngMaximized_part notes which part, if any, stands enlarged in the calendar's
 * place.
 */
#include "infopanel/app/PanelControlClass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStyle>
#include <QUrl>

#include "common/ui/basModalShow.h"
#include "infopanel/app/IconBar.h"
#include "infopanel/app/MenuControl.h"
#include "infopanel/app/PanelControlClassParts.h"
#include "infopanel/app/frmConfig.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/frmPreview.h"
#include "infopanel/app/frmSupport.h"
#include "infopanel/app/frmWeather.h"
#include "infopanel/app/modLumora.h"
#include "infopanel/app/modMain.h"
#include "infopanel/app/modShell.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/OwnParts.h"
#include "infopanel/parts/PanelPart.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace infopanel {

using namespace PanelControlClass_parts;

// Sets the replaceable hooks (messages, modal windows, connection query, program start) to their
// defaults and connects the menu control. No form exists yet; panel_initialize creates it, so code
// reachable before then must allow for a null m_form.
PanelControlClass::PanelControlClass(MenuControl* menu, QObject* parent)
    : QObject(parent), m_dtCreated(QDateTime::currentDateTime()), m_menu(menu)
{
    showMessage = [](const QString&) {};
    showModal = [](QDialog& dialog) { dialog.exec(); };
    registerWindows();
    // The information check is reached through this hook, also from the top bar's icons 3 and 6,
    // so replacing it changes what those clicks run.
    inetSynchronize = [this] { PANEL_inet_synchronize(); };
    connectionQuery = [] { return modConfig::machineConnectionDefault(); };
    setupInet();
    startProgram = [](const QString& program, const QStringList& args, const QString& folder) {
        return QProcess::startDetached(program, args, folder);
    };
    // A store of the mail secret that did not take it is told once, when it is known.
    modConfig::setMailSecretNotice([](const QString& text) {
        common::basModalShow::FncMsgBox(
            text, common::basModalShow::vbOKOnly | common::basModalShow::vbInformation);
    });
    // A null menu control is accepted here, but load_common_plugins then reports an error and
    // panel_initialize stops with phase 4.
    if (m_menu) {
        connect(m_menu, &MenuControl::CloseActiveX, this, &PanelControlClass::onCloseActiveX);
        connect(m_menu, &MenuControl::OpenHagaki, this, &PanelControlClass::onOpenHagaki);
        connect(m_menu, &MenuControl::OpenHagaki2, this, &PanelControlClass::onOpenHagaki2);
    }
}

// The form is deleted in the destructor's body, while the members its teardown may still reach,
// such as m_skin and the part records, are alive. Deleting a null form does nothing.
PanelControlClass::~PanelControlClass() { delete m_form; }

// Registers the factories by which the dialogs are later created by name. They read m_form, m_skin
// and the forecasts at the moment a window is opened, so a window shows the state of that moment
// and not of the registration.
void PanelControlClass::registerWindows()
{
    using common::WindowRegistry;
    // The Scoped entries are kept in m_windows because the factories capture this: a registration
    // must not outlive the object it points to.
    auto add = [this](const QString& name, WindowRegistry::Factory factory) {
        m_windows.push_back(std::make_unique<WindowRegistry::Scoped>(name, std::move(factory)));
    };
    add(QStringLiteral("frmConfig"),
        [this](QWidget* parent) -> QWidget* { return new frmConfig(this, parent); });
    add(QStringLiteral("frmSupport"),
        [](QWidget* parent) -> QWidget* { return new frmSupport(parent); });
    // The weather window shows the forecasts the panel holds, with the panel's weather icons.
    add(QStringLiteral("frmWeather"), [this](QWidget* parent) -> QWidget* {
        // The weather window borrows the icons of the form's top bar, so without a form there is
        // nothing to build. The caller has to test for null.
        if (!m_form) return nullptr;
        auto* weather =
            new frmWeather(m_form->picIcons(0), m_skin.weather_lngDialog_back_color, parent);
        weather->fill(m_arrWeather);
        return weather;
    });
    // The preview shows the panel as it stands, for the panel's printer.
    add(QStringLiteral("frmPreview"), [this](QWidget* parent) -> QWidget* {
        if (!m_form) return nullptr;
        // The page is composed when the preview is created, so whatever should look different on
        // paper has to be changed before the window is requested.
        return new frmPreview(compose_panel_page(), printer, parent);
    });
    registerOwnPartWindows(add, this);
}

// Companion programs are looked for beside the running executable, not through the search path or
// the working folder.
QString PanelControlClass::suiteProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

void PanelControlClass::log(const char* place, const QString& step, const QString& status,
                            const QString& detail)
{
    modCommon::write_log(QStringLiteral("PanelControlClass::%1()").arg(QLatin1String(place)), step,
                         status, detail);
}

// Brings the panel up in a fixed order: settings name the skin, the screen gives the size, both
// are needed to load the skin, and the skin feeds the timer and the icon bars. Any false answer
// leaves m_lngMode unset to Initialised. When failure is given, it receives the text to show.
bool PanelControlClass::panel_initialize(QString* failure)
{
    // Builds the message and answers false in one go, so a step can end with "return fail(...)". A
    // skin that does not load gives "Phase = 3", followed by the reason on the next line. The
    // database errors further down write their own text without a phase.
    const auto fail = [&](int phase, const QString& text) {
        if (failure)
            *failure = QStringLiteral("at ") + Name + QStringLiteral("_Initialize()\r\nPhase = ") +
                       QString::number(phase) + QStringLiteral("\r\n") + text;
        return false;
    };
    log("panel_initialize", QString::fromUtf8("設定値読み込み開始"));
    load_settings();
    log("panel_initialize", QString::fromUtf8("設定値読み込み終了"), QStringLiteral("OK"));
    modConfig::SkinCapsType caps;
    // A skin that fails the check is replaced by "default" in m_config itself, so the next
    // save_settings stores that name too.
    if (!modConfig::skin_check_caps(caps, m_config.strSkin_name))
        m_config.strSkin_name = QStringLiteral("default");
    m_lngSize = modCommon::get_screen_size_mode();
    log("panel_initialize", QString::fromUtf8("スキン読み込み開始"));
    if (!modSkin::skin_load(m_skin, m_config.strSkin_name, m_lngSize))
        return fail(3, QString::number(m_lngSize) + QString::fromUtf8("スキン読み込み失敗\r\n") +
                           modConfig::g_strSkin_error());
    log("panel_initialize", QString::fromUtf8("スキン読み込み終了"), QStringLiteral("OK"));
    // The form and its connections are made only once. If a later step fails and initialisation is
    // tried again, a second round of connects would make each click run its handler twice.
    if (!m_form) {
        m_form = new frmPanel(this);
        connect(m_form->picIcons(0), &IconBar::iconClicked, this,
                &PanelControlClass::PANEL_call_top_functions);
        connect(m_form->picIcons(1), &IconBar::iconClicked, this,
                &PanelControlClass::PANEL_call_bottom_functions);
        connect(m_form, &frmPanel::printRequested, this, [this] {
            // An enlarged part covers the calendar's place. It is put back first because the
            // preview composes its page from the panel as it stands.
            restore_enlarged_part();
            panel_print_panel();
        });
        for (const char* name : {"ctlInfo", "ctlMemo", "ctlPictures", "ctlClock", "ctlTimer"}) {
            PanelPart* p = m_form->ownPart(QLatin1String(name));
            connect(p, &PanelPart::partEvent, this,
                    [this, name](const QString& e, const QVariantList&) {
                        // The lambda keeps only the char pointer. That is sound because the names
                        // are string literals, which live as long as the program.
                        onPartEvent(QLatin1String(name), e);
                    });
        }
    }
    log("panel_initialize", QString::fromUtf8("共通プラグイン初期化開始"));
    if (!load_common_plugins()) return fail(4, QString::fromUtf8("共通プラグイン初期化失敗"));
    log("panel_initialize", QString::fromUtf8("共通プラグイン初期化終了"), QStringLiteral("OK"));
    log("panel_initialize", QString::fromUtf8("本体モジュール初期化開始"));
    // The launch module needs the menu control before the first LaunchApp; clicks and double
    // clicks on parts reach it without passing the control along.
    modLumora::SetMenuControl(m_menu);
    log("panel_initialize", QString::fromUtf8("本体モジュール初期化終了"), QStringLiteral("OK"));
    log("panel_initialize", QString::fromUtf8("アイコンモジュール初期化開始"));
    // Both bars take their layout size from the skin, so this must follow skin_load. A false
    // answer means that a bar's icon table does not match the bar.
    if (!m_form->picIcons(0)->icon_initialize(m_skin) ||
        !m_form->picIcons(1)->icon_initialize(m_skin))
        return fail(6, QString::fromUtf8("アイコンモジュール初期化失敗"));
    log("panel_initialize", QString::fromUtf8("アイコンモジュール初期化終了"),
        QStringLiteral("OK"));
    log("panel_initialize", QString::fromUtf8("天気・降水確率モジュール初期化開始"));
    m_weather.weather_set_config(modConfig::paths().panelFolder, m_config.weather_strData_url);
    log("panel_initialize", QString::fromUtf8("天気・降水確率モジュール初期化終了"),
        QStringLiteral("OK"));
    log("panel_initialize", QString::fromUtf8("データベースオープン開始"));
    // Five outcomes are possible. Locked, Refused and No end the start, each with its own message;
    // Recreated warns and carries on with an empty database; what remains counts as a normal
    // opening.
    const PanelDatabase::Opened opened = m_dbPanel.openOrRecreate();
    if (opened == PanelDatabase::Opened::Locked) {
        if (failure)
            *failure = QString::fromUtf8(
                "「Lumora」は、他のユーザーによって起動されています。\r\n"
                "起動中の「Lumora」を終了させた後、再度お試しください");
        return false;
    }
    if (opened == PanelDatabase::Opened::Refused) {
        // The true cause: what stands at the folder, the lock or the database, by its name.
        if (failure)
            *failure = platform::dataroot::takeNotice() + QStringLiteral("\r\n") +
                       QString::fromUtf8("パネルのデータベース「%1」を開けないため、終了します。")
                           .arg(PanelDatabase::fileName());
        return false;
    }
    if (opened == PanelDatabase::Opened::No) {
        if (failure)
            *failure = QString::fromUtf8("パネルのデータベース「%1」を開けませんでした。")
                           .arg(PanelDatabase::fileName());
        return false;
    }
    if (opened == PanelDatabase::Opened::Recreated) {
        // The log receives the set-aside file as detail, while the message shows only its file
        // name. The start goes on afterwards, since the new database is usable.
        log("panel_initialize", QString::fromUtf8("データベース作り直し"), QStringLiteral("ERROR"),
            m_dbPanel.asideFile());
        common::basModalShow::FncMsgBox(
            QString::fromUtf8("パネルのデータベース「%1」が壊れていたため、新しく作り直しました。"
                              "\r\nメモと写真の登録は初めからになります。\r\n"
                              "壊れたファイルは「%2」として残してあります。")
                .arg(PanelDatabase::fileName(), QFileInfo(m_dbPanel.asideFile()).fileName()),
            common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation);
    }
    log("panel_initialize", QString::fromUtf8("データベースオープン終了"), QStringLiteral("OK"));
    // Set only after every step has succeeded, so the mode never reads Initialised for a
    // half-built panel.
    m_lngMode = Initialised;
    return true;
}

// The panel and the menu strip remember separate places. Any mode other than PanelMode counts as
// the menu here, so this has to be called before m_lngMode changes, or the position lands in the
// wrong pair.
void PanelControlClass::save_window_position()
{
    if (m_lngMode == PanelMode)
        save_panel_position();
    else
        save_menu_position();
}

void PanelControlClass::save_panel_position()
{
    const QPoint p = modCommon::to_work_area(m_form->pos());
    // Negative coordinates are raised to zero: a window at (-8, 40) of the work area is stored as
    // (0, 40). Only m_config changes; the value reaches the disk with the next save_settings.
    m_config.panel_lngLeft = std::max(0, p.x());
    m_config.panel_lngTop = std::max(0, p.y());
}

void PanelControlClass::save_menu_position()
{
    const QPoint p = modCommon::to_work_area(m_form->pos());
    m_config.menu_lngLeft = std::max(0, p.x());
    m_config.menu_lngTop = std::max(0, p.y());
}

// Loads the weekday picture afresh each time, because an enlarged plug-in borrows this same label
// for its own title and leaves it with another picture, place and size. With m_lngSize 1024 the
// file is "1024/wday.png" under the resource folder.
void PanelControlClass::show_calendar_title()
{
    QLabel* t = m_form->imgCalendar_title();
    QPixmap pic(frmPanel::resFolder() + QString::number(m_lngSize) + QStringLiteral("/wday.png"));
    t->move(m_skin.calendar_lngTitle_left, m_skin.calendar_lngTitle_top);
    t->setPixmap(pic);
    // QPixmap reports a missing or unreadable file only by being null. The label is then hidden,
    // so that no earlier title stays in view.
    if (pic.isNull()) {
        t->hide();
    } else {
        t->resize(pic.size());
        t->show();
    }
}

void PanelControlClass::hide_calendar_title() { m_form->imgCalendar_title()->hide(); }

void PanelControlClass::hide_plugin_titles()
{
    // Buttons 0 to 3 belong to the plug-in slots and 4 to the pictures, hence one round more than
    // for the titles, which only the four slots have. Button 5, which is shown while a part is
    // enlarged, is not touched.
    for (int n = 0; n <= 4; ++n) m_form->hide_button(n);
    for (int n = 0; n < 4; ++n) {
        m_form->imgTitles(n)->setPixmap(QPixmap());
        m_form->imgTitles(n)->hide();
    }
}

// Sets the skin's panel background, for example "bgp1024.bmp" when lngSize is 1024. If the file
// cannot be read it answers false and the form keeps the background it had.
bool PanelControlClass::load_panel_background()
{
    QPixmap pic(m_skin.strDir + QStringLiteral("bgp%1.bmp").arg(m_skin.lngSize));
    if (pic.isNull()) return false;
    m_form->setBackground(pic);
    return true;
}

// The same for the menu strip, whose pictures begin with "bgm".
bool PanelControlClass::load_menu_background()
{
    QPixmap pic(m_skin.strDir + QStringLiteral("bgm%1.bmp").arg(m_skin.lngSize));
    if (pic.isNull()) return false;
    m_form->setBackground(pic);
    return true;
}

// ---- Launch requests ----------------------------------------------------------------------

bool PanelControlClass::PANEL_call_top_functions(int32_t icon)
{
    switch (icon) {
        case 0:
        case 1: {
            if (!m_form) return false;
            // The dialog has the form as parent but is owned by this pointer, so it is deleted as
            // soon as it closes and does not pile up as a child of the form. The other dialogs
            // here follow the same pattern.
            std::unique_ptr<frmWeather> weather(
                common::WindowRegistry::CreateAs<frmWeather>(QStringLiteral("frmWeather"), m_form));
            if (!weather) return false;
            modCommon::SubPlaceFormAtCursor(weather.get(), QCursor::pos());
            showModal(*weather);
            return true;
        }
        case 2:
            // With neither a mail program nor the mail check set up, the icon shows the empty
            // state. Otherwise a click counts as having seen the mail: the count returns to zero,
            // and the icon is ready but disabled if no program is set.
            if (m_config.mail_strMailer_exec.isEmpty() && !m_config.mail_bEnabled) {
                if (m_form) m_form->picIcons(0)->icon_set_mailer_none();
            } else {
                m_lngMail_count = 0;
                if (m_form)
                    m_form->picIcons(0)->icon_set_mailer_ready(
                        m_config.mail_strMailer_exec.isEmpty());
            }
            PANEL_launch_mailer();
            return true;
        case 3:
            // A check needs something to fetch: a first weather area or the mail check. If both
            // are missing, the settings open at page 4 and no check is started.
            if (m_config.weather_strArea_code1.isEmpty() && !m_config.mail_bEnabled) {
                common::basModalShow::FncMsgBox(
                    QString::fromUtf8("受信メール／天気情報を取得するためには設定が必要です。"),
                    common::basModalShow::vbOKOnly | common::basModalShow::vbInformation);
                m_lngConfig_page = 4;
                show_config_dialog();
                return false;
            }
            inetSynchronize();
            return true;
        // Both icons open a link file from the install folder. The icon's caption goes along for
        // the failure text, and an empty answer makes report_failure stay silent.
        case 4:
        case 5:
            report_failure(modShell::open_link_file(
                m_config.strPath +
                    (icon == 4 ? QStringLiteral("res/shopping.url") : QStringLiteral("res/tv.url")),
                icon_caption(0, icon)));
            return true;
        case 6:
            m_lngConfig_page = -1;
            show_config_dialog();
            // The dialog may have set the flag through set_panel_settings. The question stands
            // last in the chain, so it appears only if something can be fetched, no check is
            // running (state 3) and a connection type is chosen.
            if (m_bInet_settings_changed &&
                (!m_config.weather_strArea_code1.isEmpty() || m_config.mail_bEnabled) &&
                m_lngInet_state != 3 && m_config.inet_lngConnection_type != 0 &&
                common::basModalShow::FncMsgBox(
                    QString::fromUtf8(
                        "インターネットの設定が変更されました。今すぐ情報チェックを行いますか？"),
                    common::basModalShow::vbYesNo | common::basModalShow::vbQuestion) ==
                    common::basModalShow::vbYes)
                inetSynchronize();
            // Cleared whatever the answer was, so one change of the settings leads to at most one
            // question.
            m_bInet_settings_changed = false;
            return true;
        default:
            return true;
    }
}

// Opens the preview only in panel mode. The page is composed while the window is created, so an
// enlarged part must have been restored by then, as the printRequested handler does.
void PanelControlClass::panel_print_panel()
{
    if (m_lngMode != PanelMode || !m_form) return;
    std::unique_ptr<frmPreview> preview(
        common::WindowRegistry::CreateAs<frmPreview>(QStringLiteral("frmPreview"), m_form));
    if (preview) showModal(*preview);
}

void PanelControlClass::show_config_dialog()
{
    std::unique_ptr<frmConfig> dialog(
        common::WindowRegistry::CreateAs<frmConfig>(QStringLiteral("frmConfig"), m_form));
    // The dialog can exist and still have failed to load its contents; it is then dropped without
    // being shown.
    if (!dialog || !dialog->loaded()) return;
    modCommon::SubPlaceFormAtCursor(dialog.get(), QCursor::pos());
    showModal(*dialog);
}

// Hands out a copy. Changes made to it have no effect until they come back through
// set_panel_settings.
bool PanelControlClass::get_panel_settings(modConfig::PanelConfigType& settings) const
{
    settings = m_config;
    return true;
}

// Takes over the edited settings: first into m_config, which the following steps read, then to the
// store, then to the running parts. The flag for changed internet settings is left for icon 6 of
// the top bar to evaluate once the dialog has closed.
bool PanelControlClass::set_panel_settings(const modConfig::PanelConfigType& settings,
                                           bool bInet_changed)
{
    m_config = settings;
    // What the family set reaches "Panel.ini" and the secret store at once, not only at 終了:
    // a panel ended by the session or a crash keeps it.
    save_settings();
    apply_panel_settings(false);
    m_bInet_settings_changed = bInet_changed;
    return true;
}

bool PanelControlClass::PANEL_call_bottom_functions(int32_t icon)
{
    // Support, help and end (7, 8, 9) leave the panel as it is. For the applications the panel
    // shrinks to its menu strip before the launch, and launch_failed brings it back if nothing is
    // running.
    if (icon != 7 && icon != 8 && icon != 9) PANEL_set_menu_mode(0, 0, false, false);
    if (icon >= 0 && icon <= 6) {
        // Icons 0 to 6 double as application codes: icon 3 starts application 3 with sub-command
        // 0. The range check also keeps the conversion to uint8_t from wrapping.
        if (!modLumora::LaunchApp(uint8_t(icon), 0)) launch_failed(uint8_t(icon));
    } else if (icon == 7) {
        std::unique_ptr<frmSupport> support(
            common::WindowRegistry::CreateAs<frmSupport>(QStringLiteral("frmSupport"), m_form));
        if (support) {
            modCommon::SubPlaceFormAtCursor(support.get(), QCursor::pos());
            showModal(*support);
        }
    } else if (icon == 8) {
        // The suite's help is a set of HTML pages; its contents page lies in the install folder.
        report_failure(modShell::open_document(m_config.strPath + QStringLiteral("lumora6.html"),
                                               icon_caption(1, 8)));
    } else if (icon == 9)
        modLumora::CloseAllApps();
    return false;
}

// Translates a plug-in's ProgID into the application that owns its data: the two ledger controls
// give code 3, while the bio and health controls share code 1 and differ only in sub-command 5 or
// 4. An unknown or empty ProgID is ignored.
void PanelControlClass::launch_plugin_owner(const QString& progId)
{
    // The comparison is exact: a ProgID written in another letter case starts nothing.
    uint8_t code = 0, sub = 0;
    if (progId == kRedidave || progId == kLedgerCtl) {
        code = 3;
    } else if (progId == kBio) {
        code = 1;
        sub = 5;
    } else if (progId == kHealth) {
        code = 1;
        sub = 4;
    } else {
        return;
    }
    // Here the launch comes first and the switch to the menu strip after it, so a failed start
    // leaves the panel on screen.
    if (!modLumora::LaunchApp(code, sub)) return launch_failed(code);
    PANEL_set_menu_mode(0, 0, false, false);
}

QString PanelControlClass::icon_caption(int bar, int icon)
{
    return IconBar::captionText(bar == 0 ? IconBar::Top : IconBar::Bottom, icon);
}

void PanelControlClass::report_failure(const QString& text)
{
    // An empty text means success, which lets callers pass the result of an open call straight in.
    if (text.isEmpty()) return;
    // The first line becomes the log step and the rest its detail: "A\nB\nC" is logged as step "A"
    // with detail "B\nC", while the message box shows the whole text.
    log("report_failure", text.section(u'\n', 0, 0), QStringLiteral("ERROR"),
        text.section(u'\n', 1));
    common::basModalShow::FncMsgBox(
        text, common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation);
}

// Tells why an application did not start. The code serves as the bottom bar's icon number for the
// name, so the two numberings must stay in step. The reason is that of the last start, so this has
// to be called before another launch is tried.
void PanelControlClass::launch_failed(uint8_t code)
{
    const QString name = icon_caption(1, code);
    // Without a menu control the reason is None, which leaves the general text, just as
    // CannotStart does.
    const MenuControl::Failure why = m_menu ? m_menu->lastFailure() : MenuControl::Failure::None;
    QString text = QStringLiteral("「%1」を起動できませんでした。").arg(name);
    if (why == MenuControl::Failure::NotInstalled)
        text = QStringLiteral("「%1」はインストールされていません。").arg(name);
    else if (why == MenuControl::Failure::NoBus)
        text += QStringLiteral("セッションバスに接続できません。スイートを起動し直してください。");
    report_failure(text);
    // Nothing was started: with no other application running the panel comes back, instead of
    // staying on its strip waiting for an end that never comes.
    if (modLumora::execCount() <= 0 && m_lngMode == MenuMode) PANEL_set_panel_mode(0, 0, false);
}

// Single entry for the events of all parts, told apart by the name given when the part was
// connected: the record's name for loaded parts, "ctl..." for the form's own. Names and events
// that match nothing are ignored.
void PanelControlClass::onPartEvent(const QString& partName, const QString& event)
{
    if (partName == m_partCalendar.strName) {
        if (event == QStringLiteral("DblClick")) {
            // As in launch_plugin_owner, the menu strip appears only after a successful start.
            if (!modLumora::LaunchApp(1, 1)) return launch_failed(1);
            PANEL_set_menu_mode(0, 0, false, false);
        }
    } else if (partName == m_partRecipes.strName) {
        if (event == QStringLiteral("DblClick")) {
            if (!modLumora::LaunchApp(4, 0)) return launch_failed(4);
            PANEL_set_menu_mode(0, 0, false, false);
        }
    } else if (partName == QStringLiteral("ctlPictures")) {
        if (event == QStringLiteral("DblClick")) enlarge_part(4);
    } else if (partName == QStringLiteral("ctlClock")) {
        // Success, failure and timeout all end task 3, so a time server that does not answer is
        // reported as finished like one that does.
        if (event == QStringLiteral("SyncSucceed") || event == QStringLiteral("SyncFailed") ||
            event == QStringLiteral("SyncTimeout"))
            sync_task_finished(3);
        // The new hour may call for another forecast picture, and the memo is redrawn with it. In
        // menu mode neither is done.
        if (event == QStringLiteral("HourChanged") && m_lngMode == PanelMode) {
            refresh_top_icons();
            if (m_partMemo.ctlPart) m_partMemo.ctlPart->draw_all();
        }
    } else {
        // What remains are the four configurable slots. The slot's class name decides which
        // application opens, and the search stops at the first match.
        for (const PanelPartType& slot : m_arrPlugins) {
            if (slot.strName == partName && event == QStringLiteral("DblClick")) {
                launch_plugin_owner(slot.strClass_name);
                return;
            }
        }
    }
}

void PanelControlClass::onCloseActiveX(uint8_t code)
{
    // Code 99 stands for the end of the whole suite and closes the window. Any other code is one
    // application's end, and the panel returns only once lumora_close_function reports that none
    // is left.
    if (code == 99) {
        if (m_form) m_form->close();
        return;
    }
    if (modLumora::lumora_close_function() <= 0) PANEL_set_panel_mode(0, 0, false);
}

// Hands the postcard data to the separate print program and closes the panel. The start is
// detached, so the program outlives the panel, and the text travels as one list element, so spaces
// in it do not split it.
void PanelControlClass::onOpenHagaki(const QString& csv)
{
    modLumora::lumora_close_function();
    startProgram(suiteProgram(QStringLiteral("postcardprint")), {QStringLiteral("/LANE6"), csv},
                 QCoreApplication::applicationDirPath());
    if (m_form) m_form->close();
}

// Like onOpenHagaki, but with another switch and the panel's own start argument passed on as a
// third value.
void PanelControlClass::onOpenHagaki2(const QString& csv)
{
    modLumora::lumora_close_function();
    startProgram(suiteProgram(QStringLiteral("postcardprint")),
                 {QStringLiteral("/ORBWIDE6"), csv, modMain::g_strQl_argument()},
                 QCoreApplication::applicationDirPath());
    if (m_form) m_form->close();
}

// Works out the top icons from the current forecast, connection state and mail count, then draws
// them in one pass. The icon_set_ calls draw nothing themselves, so each path has to end in a
// drawing call.
void PanelControlClass::refresh_top_icons()
{
    if (!m_form) return;
    IconBar* bar = m_form->picIcons(0);
    int32_t code = 0, rain = 0;
    if (modWeather::weather_current(m_arrWeather[0], code, rain))
        bar->icon_set_weather(code, rain);
    else
        bar->icon_set_weather_none();
    // Connection type 0 means no internet use and outranks the state. Offline shows the configured
    // type, whereas connected and syncing show the kind of connection actually found.
    if (m_config.inet_lngConnection_type == 0) {
        bar->icon_set_inet_none();
    } else if (m_lngInet_state == 0) {
        bar->icon_set_inet_offline(m_config.inet_lngConnection_type);
    } else if (m_lngInet_state == 2) {
        bar->icon_set_inet_connected(m_lngConnection_kind);
    } else if (m_lngInet_state == 3) {
        // While a check runs, the icon is animated and the method ends here, leaving the mail icon
        // and its count untouched until a later refresh.
        bar->icon_set_inet_syncing(m_lngConnection_kind);
        bar->icon_animate();
        return;
    }
    if (m_config.mail_strMailer_exec.isEmpty() && !m_config.mail_bEnabled) {
        bar->icon_set_mailer_none();
    } else {
        m_lngMail_count = modInet::g_lngMail_count();
        // The failure text applies only while the mail check is on. Passing an empty string
        // otherwise clears a tooltip left from before it was switched off.
        bar->icon_set_mail_failure(m_config.mail_bEnabled
                                       ? modInet::Pop3Session::failureText(m_pop3.failure())
                                       : QString());
        const bool noMailer = m_config.mail_strMailer_exec.isEmpty();
        if (m_lngMail_count > 0)
            bar->icon_set_mail_arrived(noMailer);
        else
            bar->icon_set_mailer_ready(noMailer);
    }
    bar->icon_draw_all();
}

// ---- Enlarging and settings ---------------------------------------------------------------

void PanelControlClass::enlarge_part(int32_t n)
{
    if (n > 3)
        pictures_size_maximize();
    else
        plugin_size_maximize(n);
}

// May be called when nothing is enlarged: m_lngMaximized_part is then -1, which
// plugin_size_normalize rejects without touching the form.
void PanelControlClass::restore_enlarged_part()
{
    if (m_lngMaximized_part > 3)
        pictures_size_normalize();
    else
        plugin_size_normalize(m_lngMaximized_part);
}

// Shows a plug-in in the calendar's place. Only one part can be enlarged, so an earlier one is put
// back first, and the calendar, its title and the slot's own button make way.
bool PanelControlClass::plugin_size_maximize(int32_t n)
{
    // The range test must come first, since it guards the array access after it. Bit 0x10 of
    // lngFunctions marks a part that can be enlarged; plugin_size_normalize asks for the same bit.
    if (n < 0 || n > 3 || !m_arrPlugins[n].bLoaded || !(m_arrPlugins[n].lngFunctions & 0x10))
        return false;
    restore_enlarged_part();
    PanelPartType& slot = m_arrPlugins[n];
    m_form->hide_button(n);
    if (m_partCalendar.ctlPart) m_partCalendar.ctlPart->hide();
    hide_calendar_title();
    QPixmap title(m_config.plugin_arrTitle_path[n]);
    if (!title.isNull()) {
        QLabel* t = m_form->imgCalendar_title();
        t->setPixmap(title);
        // Centres the title in the calendar's title area: with an area 400 wide and a picture 300
        // wide it starts (400 - 300) / 2 = 50 to the right of the area's left edge.
        t->setGeometry(
            m_skin.calendar_lngTitle_left + (m_skin.calendar_lngTitle_width - title.width()) / 2,
            m_skin.calendar_lngTitle_top + (m_skin.calendar_lngTitle_height - title.height()) / 2,
            title.width(), title.height());
        t->show();
    }
    PanelPart* part = slot.ctlPart;
    part->hide();
    // The part chooses its own enlarged size, so it can be centred only after this call; width()
    // and height() would still give the small size before it. It is hidden meanwhile so that the
    // change is not seen.
    const int32_t answer = part->PLUGIN_size_maximize();
    part->show();
    part->move(m_skin.calendar_lngLeft + (m_skin.calendar_lngWidth - part->width()) / 2,
               m_skin.calendar_lngTop + (m_skin.calendar_lngHeight - part->height()) / 2);
    slot.lngSize_state = 1;
    m_lngMaximized_part = n;
    m_form->show_button(5);
    return answer == 0;
}

// Undoes plugin_size_maximize step by step: slot geometry from the skin, calendar and title back,
// button 5 exchanged for the slot's own. A slot whose lngSize_state is 0 is refused, so a repeated
// call changes nothing.
bool PanelControlClass::plugin_size_normalize(int32_t n)
{
    if (n < 0 || n > 3 || !m_arrPlugins[n].bLoaded || m_arrPlugins[n].lngSize_state == 0 ||
        !(m_arrPlugins[n].lngFunctions & 0x10))
        return false;
    PanelPartType& slot = m_arrPlugins[n];
    m_form->hide_button(5);
    PanelPart* part = slot.ctlPart;
    part->hide();
    part->setGeometry(m_skin.plugin_arrLeft[n], m_skin.plugin_arrTop[n], m_skin.plugin_lngWidth,
                      m_skin.plugin_lngHeight);
    const int32_t answer = part->PLUGIN_size_normalize();
    part->show();
    slot.lngSize_state = 0;
    show_calendar_title();
    if (m_partCalendar.ctlPart && !m_partCalendar.ctlPart->isVisible())
        m_partCalendar.ctlPart->show();
    m_form->show_button(n);
    // -1 marks that nothing is enlarged; restore_enlarged_part relies on it.
    m_lngMaximized_part = -1;
    return answer == 0;
}

// Enlarges the pictures part. Unlike a plug-in it moves to a fixed place given by the skin and is
// raised, so that neighbouring parts do not cover it.
bool PanelControlClass::pictures_size_maximize()
{
    PanelPart* album = m_partPictures.ctlPart;
    if (!album) return false;
    restore_enlarged_part();
    m_form->hide_button(4);
    if (m_partCalendar.ctlPart) m_partCalendar.ctlPart->hide();
    hide_calendar_title();
    album->hide();
    album->move(m_skin.pictures_max_lngLeft, m_skin.pictures_max_lngTop);
    const int32_t answer = album->PLUGIN_size_maximize();
    album->show();
    album->raise();
    m_lngMaximized_part = 4;
    m_form->show_button(5);
    return answer == 0;
}

// Puts the pictures part back at its normal place and brings the calendar and its title back. It
// does not check whether the part was enlarged; restore_enlarged_part does that through
// m_lngMaximized_part.
bool PanelControlClass::pictures_size_normalize()
{
    PanelPart* album = m_partPictures.ctlPart;
    if (!album) return false;
    m_form->hide_button(5);
    album->hide();
    album->move(m_skin.pictures_lngLeft, m_skin.pictures_lngTop);
    const int32_t answer = album->PLUGIN_size_normalize();
    album->show();
    show_calendar_title();
    if (m_partCalendar.ctlPart && !m_partCalendar.ctlPart->isVisible())
        m_partCalendar.ctlPart->show();
    m_form->show_button(4);
    m_lngMaximized_part = -1;
    return answer == 0;
}

// Passes m_config on to the running parts: weather source, clock synchronisation, slide show and
// icons. Outside panel mode nothing is passed on and the values simply stay in m_config.
bool PanelControlClass::apply_panel_settings(bool syncNow)
{
    if (m_lngMode != PanelMode) return true;
    m_weather.weather_set_config(modConfig::paths().panelFolder, m_config.weather_strData_url);
    if (PanelPart* clock = m_partClock.ctlPart) {
        if (m_config.clock_lngSynchronize_NTP != 0) {
            // The server name is set before synchronisation is switched on, so the clock never
            // starts with the previous server.
            clock->setNTPServerName(m_config.clock_strNTP_server);
            clock->setNTPEnabled(true);
        } else {
            clock->setNTPEnabled(false);
        }
    }
    if (PanelPart* album = m_partPictures.ctlPart) {
        if (m_config.pictures_lngSlide_show != 0)
            album->PLUGIN_start_slide_show(m_config.pictures_lngSlide_show_interval * 1000);
        else
            album->PLUGIN_stop_slide_show();
    }
    // The saved forecasts come before refresh_top_icons, which chooses the weather icon from
    // m_arrWeather[0].
    load_saved_weather();
    PANEL_get_connected_state();
    refresh_top_icons();
    sync_reset_auto_sync(syncNow);
    return false;
}

// False also when no memo part is loaded, so the caller need not test for one.
bool PanelControlClass::memo_dialog_load()
{
    PanelPart* memo = m_partMemo.ctlPart;
    return memo && memo->memo_edit_dialog_load();
}

void PanelControlClass::memo_dialog_action(int32_t& lngCommand, bool& bChanged)
{
    // Without a memo part both arguments keep the values the caller gave them.
    if (PanelPart* memo = m_partMemo.ctlPart) memo->memo_edit_dialog_action(lngCommand, bChanged);
}

void PanelControlClass::load_saved_weather()
{
    if (m_config.inet_lngConnection_type != 0) {
        m_weather.weather_load_tmp_data(m_arrWeather[0], m_config.weather_strArea_code1, 0);
        m_weather.weather_load_tmp_data(m_arrWeather[1], m_config.weather_strArea_code2, 1);
    } else {
        // With no internet use, both forecasts are marked invalid, so that one loaded under an
        // earlier setting does not linger.
        m_arrWeather[0].valid = false;
        m_arrWeather[1].valid = false;
    }
}

// ---- Plug-in host ---------------------------------------------------------------------------

bool PanelControlClass::load_settings()
{
    modConfig::load_panel_config(platform::registry::kSuiteKey, m_config);
    const auto set = [](PanelPartType& r, const char* name, const QString& id) {
        // Each record starts afresh, which drops its ctlPart pointer without hiding or deleting
        // the widget. Parts created through addPart must therefore be removed before the settings
        // are loaded again.
        r = PanelPartType{};
        r.strName = QLatin1String(name);
        r.strClass_name = id;
    };
    set(m_partCalendar, "plgCalendar", QStringLiteral("calendarctl.frmCalend"));
    set(m_partRecipes, "plgRecipes", QStringLiteral("mealplanctl.frmKondate"));
    set(m_partInfo, "plgInfo", QStringLiteral("Panel.InfoPlugin"));
    set(m_partMemo, "plgMemo", QStringLiteral("Panel.MemoPlugin"));
    set(m_partPictures, "plgPictures", QStringLiteral("Panel.PicturesPlugin"));
    set(m_partClock, "plgClock", QStringLiteral("Panel.ClockPlugin"));
    set(m_partTimer, "plgTimer", QStringLiteral("Panel.TimerPlugin"));
    // The slots are named "plgGeneric0" to "plgGeneric3". The temporary Latin-1 text lives until
    // the call returns, by which time set has copied it into the record.
    for (int n = 0; n < 4; ++n)
        set(m_arrPlugins[n], QStringLiteral("plgGeneric%1").arg(n).toLatin1().constData(),
            m_config.plugin_arrClass_name[n]);
    return true;
}

bool PanelControlClass::save_settings()
{
    return modConfig::save_panel_config(platform::registry::kSuiteKey, m_config);
}

const PanelPartType& PanelControlClass::part(const QString& name) const
{
    // Reuses the lookup of record(), which changes nothing itself; the result is handed out as
    // const again.
    return const_cast<PanelControlClass*>(this)->record(name);
}

PanelPartType& PanelControlClass::record(const QString& name)
{
    for (PanelPartType* r : {&m_partCalendar, &m_partRecipes, &m_partInfo, &m_partMemo,
                             &m_partPictures, &m_partClock, &m_partTimer}) {
        if (r->strName == name) return *r;
    }
    for (PanelPartType& r : m_arrPlugins) {
        if (r.strName == name) return r;
    }
    // An unknown name still yields a valid reference, to one record shared by all such lookups. It
    // belongs to no part, so callers should test ctlPart before using it.
    static PanelPartType none;
    return none;
}

// Checks the menu control and sets up the timer. A missing menu control does not stop the timer
// from being loaded, so the log shows the state of both before false is answered.
bool PanelControlClass::load_common_plugins()
{
    bool ok = true;
    if (!m_menu) {
        log("load_common_plugins", QString::fromUtf8("本体機能呼び出し用コントロール読み込み"),
            QStringLiteral("ERROR"));
        ok = false;
    } else {
        log("load_common_plugins", QString::fromUtf8("本体機能呼び出し用コントロール読み込み"),
            QStringLiteral("OK"));
    }
    if (!m_partTimer.bLoaded) {
        PanelPart* timer = m_form->ownPart(QStringLiteral("ctlTimer"));
        if (!timer) {
            log("load_common_plugins", QString::fromUtf8("タイマー読み込み"),
                QStringLiteral("ERROR"));
            ok = false;
        } else {
            m_partTimer.ctlPart = timer;
            m_partTimer.bLoaded = true;
            timer->setHandColor(m_skin.timer_lngHand_color);
            timer->show();
            log("load_common_plugins", QString::fromUtf8("タイマー読み込み"), QStringLiteral("OK"));
        }
    }
    return ok;
}

bool PanelControlClass::free_common_plugins()
{
    log("load_common_plugins", QString::fromUtf8("本体機能呼び出し用コントロール解放"),
        QStringLiteral("OK"));
    log("load_common_plugins", QString::fromUtf8("タイマー解放"), QStringLiteral("OK"));
    // Only the pointer is dropped: the timer is one of the form's own parts, not created by
    // addPart, and so is not deleted here.
    m_partTimer.ctlPart = nullptr;
    return true;
}

// Creates a part by ProgID as a child of the form and routes its events to onPartEvent under the
// given name, which must equal the record's strName to be recognised there. Null when the registry
// cannot create the ProgID.
PanelPart* PanelControlClass::addPart(const QString& progId, const QString& name, int left, int top)
{
    PanelPart* p = PartRegistry::create(progId, m_form);
    if (!p) return nullptr;
    p->setObjectName(name);
    p->move(left, top);
    p->show();
    connect(p, &PanelPart::partEvent, this,
            [this, name](const QString& e, const QVariantList&) { onPartEvent(name, e); });
    return p;
}

void PanelControlClass::removePart(PanelPartType& r)
{
    if (r.ctlPart) {
        r.ctlPart->hide();
        // Deletion is put off to the event loop, since the part may still be inside the event that
        // led here; hiding takes it off the screen at once. The cleared record makes a second call
        // harmless.
        r.ctlPart->deleteLater();
    }
    r.ctlPart = nullptr;
    r.bLoaded = false;
}

void PanelControlClass::panel_terminate()
{
    // The settings and the panel's place; the mail secret is written only when the family
    // changed it (in パネル設定), never at the end.
    save_settings();
    // The parts are freed before the database closes, so it is still open while they are being
    // taken down.
    free_panel_plugins();
    free_common_plugins();
    m_dbPanel.close();
}

}  // namespace infopanel
