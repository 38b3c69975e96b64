// The panel object's information check: the connection state, one synchronisation of the mail
// count and the two weather areas (and the clock), its time-outs and the automatic repetition.
#include "common/ui/basModalShow.h"
#include "infopanel/app/IconBar.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/data/modCommon.h"

namespace infopanel {

namespace {
// Refuses a call that arrives while the same member is still running.
class BusyGuard
{
public:
    // The counter moves between 0 and 1. A nested call finds 1, is not entered and leaves the
    // counter alone in its destructor, so the outer call still holds it until it returns.
    explicit BusyGuard(int32_t& counter) : m_counter(counter), m_entered(counter == 0)
    {
        if (m_entered) ++m_counter;
    }
    ~BusyGuard()
    {
        if (m_entered) --m_counter;
    }
    bool entered() const { return m_entered; }

private:
    // Held by reference, so the counter must outlive the guard.
    int32_t& m_counter;
    bool m_entered;
};
}  // namespace

// Meant to run once for each object: a second call would connect every handler again, and each
// tick would then count down twice.
void PanelControlClass::setupInet()
{
    m_tmrAuto_sync.setInterval(60000);
    m_tmrSync_timeout.setInterval(15000);
    connect(&m_tmrAuto_sync, &QTimer::timeout, this, [this] {
        // The timer ticks once a minute, so the countdown is in minutes: an interval of 30 starts
        // a check on the 30th tick. If that check cannot start, the countdown stays at or below
        // zero and the next tick tries again.
        --m_lngSync_countdown;
        if (m_lngSync_countdown <= 0) PANEL_inet_synchronize();
    });
    connect(&m_tmrSync_timeout, &QTimer::timeout, this, [this] {
        m_tmrSync_timeout.stop();
        PANEL_inet_stop_syncing();
        log("m_tmrSync_timeout_Timer", QString::fromUtf8("同期処理タイムアウト"), QString(),
            QStringLiteral("Status:%1").arg(m_lngConnection_kind));
    });
    connect(&m_pop3, &modInet::Pop3Session::countEnded, this, [this] { sync_task_finished(0); });
    connect(&m_pop3, &modInet::Pop3Session::plainTextRefused, this, [this] {
        log("inet_set_syncing_state",
            QString::fromUtf8("メールサーバーが暗号化に対応していないため、受信確認を中止"),
            QStringLiteral("ERROR"));
    });
    // Task 0 is the mail count, so weather areas 0 and 1 report as tasks 1 and 2. The success flag
    // is ignored, because a failed download ends its task as well.
    connect(&m_weather, &modInet::WeatherFetcher::areaDone, this,
            [this](int index, bool) { sync_task_finished(index + 1); });
}

// Brings m_lngInet_state up to date: 0 is offline, 1 dialling, 2 online and 3 checking.
bool PanelControlClass::PANEL_get_connected_state()
{
    // A running check counts as connected and is not queried, since the answer would overwrite
    // state 3 with 2 or 0.
    if (m_lngInet_state == 3) return true;
    // Without a query function the panel counts as offline.
    const int kind = connectionQuery ? connectionQuery() : 0;
    if (kind == 2 || kind == 1) {
        m_lngInet_state = 2;
        m_lngConnection_kind = kind;
        return true;
    }
    m_lngInet_state = 0;
    return false;
}

bool PanelControlClass::PANEL_inet_connect()
{
    BusyGuard busy(m_arrBusy[0]);
    if (!busy.entered()) return false;
    inet_set_connected_state(true);
    return true;
}

bool PanelControlClass::PANEL_inet_disconnect()
{
    BusyGuard busy(m_arrBusy[1]);
    if (!busy.entered()) return false;
    inet_hang_up();
    return true;
}

// Returns false only when called again while a check is still being started. True does not mean
// that a check runs, as inet_set_syncing_state leaves quietly when there is no connection or one
// is already under way.
bool PanelControlClass::PANEL_inet_synchronize()
{
    BusyGuard busy(m_arrBusy[2]);
    if (!busy.entered()) return false;
    log("PANEL_inet_synchronize", QString::fromUtf8("同期処理開始"));
    inet_set_syncing_state();
    return true;
}

// Closes a check: the time-out stops and open tasks are dropped before the state returns to
// online, then the mail count is taken over for the icons. The countdown restarts with false, as
// true would begin another check at once.
void PanelControlClass::inet_end_of_sync()
{
    m_tmrSync_timeout.stop();
    sync_clear_tasks();
    m_lngInet_state = 2;
    m_lngMail_count = modInet::g_lngMail_count();
    refresh_top_icons();
    sync_reset_auto_sync(false);
}

// Does two jobs depending on the state: offline it tries to get online, and during a check it ends
// that check. PANEL_inet_stop_syncing relies on the second. The result is true on every path, so
// callers must read m_lngInet_state to learn the outcome.
bool PanelControlClass::inet_set_connected_state(bool bDial)
{
    PANEL_get_connected_state();
    if (m_lngInet_state == 0) {
        if (PANEL_get_connected_state()) {
            m_lngInet_state = 2;
            return true;
        }
        if (m_config.inet_lngConnection_type == 2) {
            m_lngInet_state = 0;
            if (m_form)
                m_form->picIcons(0)->icon_set_inet_offline(m_config.inet_lngConnection_type);
        } else if (m_config.inet_lngConnection_type == 1 && bDial) {
            // The default entry is dialled, then the connection asked for again; without one
            // the panel stays offline.
            m_lngInet_state = 1;
            m_dun.StartDUN(QString(), m_config.inet_lngShow_connection_dialog != 0 ? 1 : 2);
            if (!PANEL_get_connected_state()) {
                m_lngInet_state = 0;
                if (m_form)
                    m_form->picIcons(0)->icon_set_inet_offline(m_config.inet_lngConnection_type);
                return true;
            }
            m_lngInet_state = 2;
            refresh_top_icons();
        } else {
            // Reached with a connection type other than 1 and 2, or with type 1 when dialling is
            // not wanted: the panel is taken as online although the query found no connection.
            m_lngInet_state = 2;
            refresh_top_icons();
        }
    } else if (m_lngInet_state == 3) {
        inet_end_of_sync();
    }
    return true;
}

void PanelControlClass::inet_hang_up()
{
    if (m_lngInet_state != 2 && m_lngInet_state != 3) return;
    // State 3 has to go first, or the query after the hang-up would return early and never notice
    // that the line is down.
    m_lngInet_state = 2;
    if (m_config.inet_lngConnection_type == 1) {
        m_dun.HangUp();
        PANEL_get_connected_state();
    }
}

// Starts the mail count and both weather downloads as tasks. Each is marked as started before its
// request goes out, so an answer that comes at once clears a mark already set.
void PanelControlClass::inet_set_syncing_state()
{
    if (m_lngInet_state == 0) inet_set_connected_state(true);
    // Only the online state goes on: 0 means no connection was made, 3 that a check is already
    // running.
    if (m_lngInet_state != 2) return;
    log("inet_set_syncing_state", QString::fromUtf8("メール件数取得開始"));
    if (m_config.mail_bEnabled) {
        m_pop3.setAllowPlainText(m_config.mail_bAllowPlainText);
        m_pop3.pop3_start(m_config.mail_strPOP3_server, m_config.mail_lngPOP3_port,
                          m_config.mail_strUser, m_config.mail_strPass);
        sync_task_started(0);
    }
    log("inet_set_syncing_state", QString::fromUtf8("天気データ取得開始"));
    m_weather.weather_set_config(modConfig::paths().panelFolder, m_config.weather_strData_url);
    // The downloads run beside the window; each area's task ends when its answer (or its
    // time-out) arrives. An area that needs no download ends its task here.
    sync_task_started(1);
    if (!m_weather.weather_update(m_arrWeather[0], m_config.weather_strArea_code1, 0))
        m_arrSync_tasks[1] = 0;
    sync_task_started(2);
    if (!m_weather.weather_update(m_arrWeather[1], m_config.weather_strArea_code2, 1))
        m_arrSync_tasks[2] = 0;
    if (m_lngInet_state != 2) return;  // an answer that came at once already ended the check
    m_tmrSync_timeout.start();
    m_lngInet_state = 3;
    refresh_top_icons();
    // Covers the case where no task is left, for example with mail switched off and neither area
    // needing a download. sync_task_finished does not end the check while m_arrBusy[2] is held.
    if (sync_count_tasks() == 0) PANEL_inet_stop_syncing();
}

// Ends the check both when the last task is done and when the time-out fires. A dial-up line set
// to disconnect is hung up; otherwise inet_set_connected_state closes the check and the line stays
// up. The return value is false in every case.
bool PanelControlClass::PANEL_inet_stop_syncing()
{
    if (m_config.inet_lngConnection_type == 1 && m_config.inet_lngDisconnect_after_sync != 0) {
        if (m_lngInet_state == 3) inet_end_of_sync();
        inet_hang_up();
    } else {
        inet_set_connected_state(true);
    }
    refresh_top_icons();
    // A mail count that failed is not logged as a check that went well: the line names why.
    const auto failure =
        m_config.mail_bEnabled ? m_pop3.failure() : modInet::Pop3Session::Failure::None;
    if (failure == modInet::Pop3Session::Failure::None)
        log("PANEL_inet_stop_syncing", QString::fromUtf8("同期処理終了"), QStringLiteral("OK"));
    else
        log("PANEL_inet_stop_syncing", QString::fromUtf8("同期処理終了"), QStringLiteral("ERROR"),
            modInet::Pop3Session::failureText(failure));
    return false;
}

void PanelControlClass::sync_task_started(int n)
{
    if (n >= 0 && n < 8) m_arrSync_tasks[size_t(n)] = 1;
}

// Clears one task and ends the check with the last one. Numbers outside 0 to 7 are ignored.
void PanelControlClass::sync_task_finished(int n)
{
    if (n < 0 || n >= 8) return;
    m_arrSync_tasks[size_t(n)] = 0;
    // While the check is still being started its own end comes from there.
    if (sync_count_tasks() == 0 && m_arrBusy[2] == 0) PANEL_inet_stop_syncing();
}

int PanelControlClass::sync_count_tasks() const
{
    int n = 0;
    for (int32_t t : m_arrSync_tasks) n += t != 0;
    return n;
}

void PanelControlClass::sync_clear_tasks() { m_arrSync_tasks.fill(0); }

// Restarts the countdown when automatic checks are configured with an interval above zero, and
// stops the timer otherwise. Outside panel mode it changes nothing and returns false.
bool PanelControlClass::sync_reset_auto_sync(bool bSync_now)
{
    if (m_lngMode != PanelMode) return false;  // the timers belong to panel mode
    if (m_config.inet_lngConnection_type != 0 && m_config.inet_lngAuto_sync != 0 &&
        m_config.inet_lngSync_interval > 0) {
        if (bSync_now) PANEL_inet_synchronize();
        m_lngSync_countdown = m_config.inet_lngSync_interval;
        m_tmrAuto_sync.start();
    } else {
        m_tmrAuto_sync.stop();
    }
    return true;
}

// An empty setting counts as success and starts nothing.
bool PanelControlClass::PANEL_launch_mailer()
{
    if (m_config.mail_strMailer_exec.isEmpty()) return true;
    const QStringList words = modCommon::split_command_line(m_config.mail_strMailer_exec);
    // The program is taken from the second word and its arguments from the third on, so a list of
    // fewer than two words has nothing to start and gives the same message as a failed start.
    if (words.size() < 2 || !startProgram(words[1], words.mid(2), QString())) {
        common::basModalShow::FncMsgBox(
            QString::fromUtf8("設定したメールソフトウェアが見つかりません"),
            common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation);
        return false;
    }
    return true;
}

}  // namespace infopanel
