#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/ui/WindowRegistry.h"
#include "infopanel/data/PanelDatabase.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/data/modSkin.h"
#include "infopanel/net/WinInetDUNClass.h"
#include "infopanel/net/modInet.h"
#include "infopanel/parts/MemoDialogHost.h"

class QDialog;
class QImage;

namespace platform::printer {
class Printer;
}

namespace infopanel {

class MenuControl;
class PanelPart;
class frmPanel;

struct PanelPartType
{
    QString strName;
    QString strClass_name;
    QPointer<PanelPart> ctlPart;
    int32_t lngFunctions = 0;
    int32_t lngSize_state = 0;
    bool bLoaded = false;
};

// The one object that runs the panel: its settings, skin and parts, and the switch of its window
// between panel mode (everything) and menu mode (the strip shown while applications run).
class PanelControlClass : public QObject, public MemoDialogHost
{
    Q_OBJECT
public:
    enum Mode { NotInitialised = 0, Initialised = 1, PanelMode = 2, MenuMode = 3 };

    explicit PanelControlClass(MenuControl* menu, QObject* parent = nullptr);
    ~PanelControlClass() override;

    QString Name;
    QDateTime Created() const { return m_dtCreated; }
    int mode() const { return m_lngMode; }
    frmPanel* window() const { return m_form; }
    const PanelSkinType& skin() const { return m_skin; }
    modConfig::PanelConfigType& config() { return m_config; }
    int32_t layoutSize() const { return m_lngSize; }
    int32_t maximizedPart() const { return m_lngMaximized_part; }
    const PanelPartType& plugin(int n) const { return m_arrPlugins[n]; }
    const PanelPartType& part(const QString& name) const;
    // The panel database, open from initialisation until panel_terminate.
    PanelDatabase& panelDatabase() { return m_dbPanel; }

    // Runs the initialisation; on failure the text says why (the caller shows it and ends).
    bool panel_initialize(QString* failure);
    bool PANEL_can_close() const { return m_lngInet_state != 1 && m_lngInet_state != 3; }
    int32_t PANEL_set_panel_mode(int32_t left, int32_t top, bool setPosition);
    int32_t PANEL_set_menu_mode(int32_t left, int32_t top, bool setPosition, bool noDisplay);
    int32_t set_panel_mode(int32_t left, int32_t top, bool setPosition);
    int32_t set_menu_mode(int32_t left, int32_t top, bool setPosition, bool noDisplay);
    void save_window_position();
    void save_panel_position();
    void save_menu_position();

    bool PANEL_call_top_functions(int32_t icon);
    bool PANEL_call_bottom_functions(int32_t icon);
    void launch_plugin_owner(const QString& progId);
    void enlarge_part(int32_t part);
    void restore_enlarged_part();
    bool plugin_size_maximize(int32_t n);
    bool plugin_size_normalize(int32_t n);
    bool pictures_size_maximize();
    bool pictures_size_normalize();
    void load_saved_weather();
    // Called by the memo edit dialog: handed on to the memo part.
    bool memo_dialog_load() override;
    void memo_dialog_action(int32_t& lngCommand, bool& bChanged) override;
    bool apply_panel_settings(bool syncNow);
    void refresh_top_icons();

    // The settings dialog's side: a copy of the settings out, the edited record back in.
    bool get_panel_settings(modConfig::PanelConfigType& settings) const;
    bool set_panel_settings(const modConfig::PanelConfigType& settings, bool bInet_changed);
    int32_t get_config_page() const { return m_lngConfig_page; }
    bool inetSettingsChanged() const { return m_bInet_settings_changed; }

    // Internet information check: connection state, mail count, weather, automatic repetition.
    bool PANEL_get_connected_state();
    bool PANEL_inet_connect();
    bool PANEL_inet_disconnect();
    bool PANEL_inet_synchronize();
    bool PANEL_inet_stop_syncing();
    bool PANEL_launch_mailer();
    bool sync_reset_auto_sync(bool bSync_now);
    void sync_task_started(int n);
    void sync_task_finished(int n);
    int sync_count_tasks() const;
    void sync_clear_tasks();
    int32_t inetState() const { return m_lngInet_state; }
    int32_t syncCountdown() const { return m_lngSync_countdown; }
    int32_t mailCount() const { return m_lngMail_count; }
    const modInet::WeatherType& weather(int n) const { return m_arrWeather[size_t(n)]; }
    QTimer& autoSyncTimer() { return m_tmrAuto_sync; }
    QTimer& syncTimeoutTimer() { return m_tmrSync_timeout; }
    modInet::WeatherFetcher& weatherFetcher() { return m_weather; }
    WinInetDUNClass& dialUp() { return m_dun; }
    modInet::Pop3Session& pop3() { return m_pop3; }
    // Prints the whole panel as one picture after a preview (panel mode only).
    void panel_print_panel();
    QImage compose_panel_page();
    // Where the panel prints (the system printer unless set).
    platform::printer::Printer* printer = nullptr;
    // The machine's connection: 0 none, 1 modem, 2 LAN (tests give their own answer).
    std::function<int()> connectionQuery;

    bool load_settings();
    bool save_settings();
    bool load_common_plugins();
    bool free_common_plugins();
    bool load_panel_plugins();
    bool free_panel_plugins();
    bool set_plugin_mode(int32_t n);
    void panel_terminate();

    // Handlers of the menu control's events.
    void onCloseActiveX(uint8_t code);
    void onOpenHagaki(const QString& csv);
    void onOpenHagaki2(const QString& csv);
    // A start the menu control refused: the message names the application, and the panel
    // leaves its strip (or comes out of hiding) when nothing else runs.
    void launch_failed(uint8_t code);

    // Tests answer questions and watch started programs through these.
    std::function<void(const QString&)> showMessage;
    // Shows a loaded dialog modally (tests work the dialog here instead).
    std::function<void(QDialog&)> showModal;
    // The information check the top icon and the settings dialog start.
    std::function<void()> inetSynchronize;
    std::function<bool(const QString& program, const QStringList& arguments,
                       const QString& workingFolder)>
        startProgram;
    // The outside notices class: refreshes the dated notices of the panel folder's
    // "Osirase.ini" at every entry into panel mode and answers whether it did. Empty while no
    // such class is installed; the refresh is then neither done nor logged.
    std::function<bool()> refreshNotices;

    // The postcard program and the other programs of the suite lie beside this program.
    static QString suiteProgram(const QString& name);

private:
    // The panel's dialogs by form name in the window registry, for as long as the panel lives:
    // the panel opens them so, and a check over every window of the program finds them.
    void registerWindows();
    void setupInet();
    bool inet_set_connected_state(bool bDial);
    void inet_hang_up();
    void inet_set_syncing_state();
    void inet_end_of_sync();
    void show_config_dialog();
    // Tells the user why an icon did nothing (an empty text: it did its work) and logs it.
    void report_failure(const QString& text);
    static QString icon_caption(int bar, int icon);
    void onPartEvent(const QString& partName, const QString& event);
    void show_calendar_title();
    void hide_calendar_title();
    void hide_plugin_titles();
    bool load_panel_background();
    bool load_menu_background();
    PanelPart* addPart(const QString& progId, const QString& name, int left, int top);
    void removePart(PanelPartType& record);
    void log(const char* place, const QString& step, const QString& status = QString(),
             const QString& detail = QString());
    PanelPartType& record(const QString& name);

    QDateTime m_dtCreated;
    int m_lngMode = NotInitialised;
    int32_t m_lngInet_state = 0;
    int32_t m_lngMaximized_part = -1;
    int32_t m_lngConfig_page = -1;
    int32_t m_lngConnection_kind = 0;
    int32_t m_lngSync_countdown = 0;
    int32_t m_lngMail_count = 0;
    std::array<int32_t, 8> m_arrSync_tasks{};
    std::array<int32_t, 3> m_arrBusy{};
    std::array<modInet::WeatherType, 2> m_arrWeather;
    QTimer m_tmrAuto_sync;
    QTimer m_tmrSync_timeout;
    modInet::Pop3Session m_pop3;
    modInet::WeatherFetcher m_weather;
    WinInetDUNClass m_dun;
    bool m_bInet_settings_changed = false;
    modConfig::PanelConfigType m_config;
    PanelSkinType m_skin;
    int32_t m_lngSize = 1024;
    bool m_bClock_adjusted = false;
    QPointer<MenuControl> m_menu;
    std::vector<std::unique_ptr<common::WindowRegistry::Scoped>> m_windows;
    frmPanel* m_form = nullptr;
    PanelPartType m_partCalendar, m_partRecipes, m_partInfo, m_partMemo, m_partPictures,
        m_partClock, m_partTimer;
    std::array<PanelPartType, 4> m_arrPlugins;
    PanelDatabase m_dbPanel;
};

}  // namespace infopanel
