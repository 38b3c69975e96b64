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
#include "infopanel/app/PanelControlClass.h"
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
#include "infopanel/parts/PanelPart.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace infopanel {

using namespace PanelControlClass_parts;

int32_t PanelControlClass::PANEL_set_panel_mode(int32_t left, int32_t top, bool setPosition)
{
    if (refreshNotices) {
        const bool refreshed = refreshNotices();
        log("PANEL_set_panel_mode", QString::fromUtf8("お知らせを更新"),
            refreshed ? QStringLiteral("OK") : QStringLiteral("ERROR"));
    }
    m_form->tmrIcon_anim.stop();
    m_form->tmrIcon_weather.stop();
    log("PANEL_set_panel_mode", QString::fromUtf8("アニメーション停止"), QStringLiteral("OK"));
    log("PANEL_set_panel_mode", QString::fromUtf8("パネルウィンドウ読み込み開始"));
    log("PANEL_set_panel_mode", QString::fromUtf8("パネルウィンドウ読み込み終了"),
        QStringLiteral("OK"));
    log("PANEL_set_panel_mode", QString::fromUtf8("パネルウィンドウ初期化開始"), QString(),
        QStringLiteral("Left:%1, Top:%2, SetPosition:%3")
            .arg(left)
            .arg(top)
            .arg(boolText(setPosition)));
    const int32_t result = set_panel_mode(left, top, setPosition);
    log("PANEL_set_panel_mode", QString::fromUtf8("パネルウィンドウ初期化終了"),
        QStringLiteral("OK"));
    m_form->tmrIcon_anim.start();
    m_form->tmrIcon_weather.start();
    log("PANEL_set_panel_mode", QString::fromUtf8("アニメーション再開"), QStringLiteral("OK"));
    log("PANEL_set_panel_mode", QString::fromUtf8("パネル設定の反映開始"));
    apply_panel_settings(true);
    log("PANEL_set_panel_mode", QString::fromUtf8("パネル設定の反映終了"), QStringLiteral("OK"));
    PanelPart* clock = m_partClock.ctlPart.data();
    if (!m_bClock_adjusted && m_config.inet_lngConnection_type != 0 && m_partClock.bLoaded &&
        clock && m_config.clock_lngSynchronize_NTP != 0 && clock->PLUGIN_synchronize() == 0) {
        sync_task_started(3);
        log("PANEL_set_panel_mode", QString::fromUtf8("時刻を補正"), QStringLiteral("OK"));
        m_bClock_adjusted = true;
    }
    return result;
}

int32_t PanelControlClass::PANEL_set_menu_mode(int32_t left, int32_t top, bool setPosition,
                                               bool noDisplay)
{
    if (m_lngMode == PanelMode) restore_enlarged_part();
    m_form->tmrIcon_anim.stop();
    m_form->tmrIcon_weather.stop();
    log("PANEL_set_menu_mode", QString::fromUtf8("アニメーション停止"), QStringLiteral("OK"));
    log("PANEL_set_menu_mode", QString::fromUtf8("パネルウィンドウ読み込み開始"));
    log("PANEL_set_menu_mode", QString::fromUtf8("パネルウィンドウ読み込み終了"),
        QStringLiteral("OK"));
    log("PANEL_set_menu_mode", QString::fromUtf8("パネル設定の反映開始"));
    apply_panel_settings(false);
    log("PANEL_set_menu_mode", QString::fromUtf8("パネル設定の反映終了"), QStringLiteral("OK"));
    PANEL_inet_disconnect();
    log("PANEL_set_menu_mode", QString::fromUtf8("インターネット接続を解除"), QStringLiteral("OK"));
    log("PANEL_set_menu_mode", QString::fromUtf8("パネルウィンドウ初期化開始"), QString(),
        QStringLiteral("Left:%1, Top:%2, SetPosition:%3")
            .arg(left)
            .arg(top)
            .arg(boolText(setPosition)));
    const int32_t result = set_menu_mode(left, top, setPosition, noDisplay);
    // The check's timers and socket belong to panel mode.
    m_tmrAuto_sync.stop();
    m_tmrSync_timeout.stop();
    m_pop3.pop3_stop();
    sync_clear_tasks();
    log("PANEL_set_menu_mode", QString::fromUtf8("パネルウィンドウ初期化終了"),
        QStringLiteral("OK"));
    return result;
}

int32_t PanelControlClass::set_panel_mode(int32_t left, int32_t top, bool setPosition)
{
    if (m_lngMode == PanelMode && m_skin.lngSize == m_lngSize) return 0;
    m_form->hide();
    if (m_lngMode == MenuMode) save_menu_position();
    const QSize extra = frameExtra(m_form);
    const QSize outer(m_skin.panel_lngWidth + extra.width(),
                      m_skin.panel_lngHeight + extra.height());
    const QPoint wanted =
        setPosition ? QPoint(left, top) : QPoint(m_config.panel_lngLeft, m_config.panel_lngTop);
    const QPoint pos = modCommon::fit_in_work_area(wanted, outer);
    bool freed = false;
    if (m_lngMode == PanelMode) {
        log("set_panel_mode", QString::fromUtf8("プラグイン解放開始"));
        if (!free_panel_plugins()) {
            log("set_panel_mode", QString::fromUtf8("プラグイン解放終了"), QStringLiteral("ERROR"));
            return 2;
        }
        log("set_panel_mode", QString::fromUtf8("プラグイン解放終了"), QStringLiteral("OK"));
        m_form->picIcons(0)->icon_free_pictures();
        log("set_panel_mode", QString::fromUtf8("アイコン画像解放"), QStringLiteral("OK"));
        freed = true;
    }
    m_form->picIcons(0)->hide();
    m_form->setWindowTitle(QString::fromUtf8("Lumora６"));
    m_form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_form->setFixedSize(m_skin.panel_lngWidth, m_skin.panel_lngHeight);
    m_form->move(pos);
    if (!load_panel_background()) return 1;
    show_calendar_title();
    m_form->load_title_pictures(m_skin);
    m_form->load_button_pictures(m_skin);
    if (m_lngMode != PanelMode || freed) {
        log("set_panel_mode", QString::fromUtf8("プラグイン初期化開始"));
        if (!load_panel_plugins()) {
            free_panel_plugins();
            log("set_panel_mode", QString::fromUtf8("プラグイン初期化終了"),
                QStringLiteral("ERROR"));
            return 2;
        }
        log("set_panel_mode", QString::fromUtf8("プラグイン初期化終了"), QStringLiteral("OK"));
        if (PanelPart* timer = m_partTimer.ctlPart) {
            timer->setGeometry(m_skin.timer_lngLeft, m_skin.timer_lngTop, m_skin.timer_lngWidth,
                               m_skin.timer_lngHeight);
            if (!timer->PLUGIN_set_skin(m_skin)) {
                m_partTimer.bLoaded = false;
                m_partTimer.ctlPart = nullptr;
            }
        }
        log("set_panel_mode", QString::fromUtf8("タイマーのスキンをセット"), QStringLiteral("OK"));
    }
    IconBar* topBar = m_form->picIcons(0);
    topBar->icon_layout(m_skin.lngSize, m_skin.icon_top_lngLeft, m_skin.icon_top_lngTop);
    topBar->icon_load_pictures(m_skin.lngSize);
    refresh_top_icons();
    topBar->icon_draw_all();
    topBar->show();
    for (int i = 0; i < 7; ++i) m_form->picIcons(0)->caption(i)->show();
    log("set_panel_mode", QString::fromUtf8("上部アイコン画像読み込み"), QStringLiteral("OK"));
    IconBar* bottom = m_form->picIcons(1);
    bottom->icon_layout(m_skin.lngSize, m_skin.icon_bottom_lngLeft, m_skin.icon_bottom_lngTop);
    bottom->icon_load_launcher_pictures(m_skin.lngSize);
    bottom->icon_draw_all();
    bottom->show();
    log("set_panel_mode", QString::fromUtf8("下部アイコン画像読み込み"), QStringLiteral("OK"));
    m_form->show_button(4);
    m_form->hide_button(5);
    m_form->show();
    m_lngMode = PanelMode;
    m_lngSize = m_skin.lngSize;
    m_form->raise();
    m_form->activateWindow();
    return 0;
}

int32_t PanelControlClass::set_menu_mode(int32_t left, int32_t top, bool setPosition,
                                         bool noDisplay)
{
    if (m_lngMode == MenuMode && m_skin.lngSize == m_lngSize) return 0;
    m_form->hide();
    if (m_lngMode == PanelMode) save_panel_position();
    const QSize size(m_skin.panel_lngWidth, m_skin.menu_lngHeight);
    QPoint wanted;
    if (setPosition) {
        wanted = QPoint(left, top);
    } else if (m_config.menu_lngLeft != -12345) {
        wanted = QPoint(m_config.menu_lngLeft, m_config.menu_lngTop);
    } else if (m_lngMode == PanelMode) {
        const QSize extra = frameExtra(m_form);
        wanted = QPoint(m_config.panel_lngLeft + extra.width() / 2,
                        m_config.panel_lngTop + extra.height() - extra.width() / 2 +
                            m_skin.panel_lngHeight - m_skin.menu_lngHeight);
    } else {
        const QRect area = modCommon::workArea();
        wanted = QPoint(0, area.height() - m_skin.menu_lngHeight + 1);
    }
    wanted = QPoint(std::max(0, wanted.x()), std::max(0, wanted.y()));
    const QPoint pos = modCommon::fit_in_work_area(wanted, size);
    if (m_lngMode == PanelMode) {
        log("set_menu_mode", QString::fromUtf8("プラグイン解放開始"));
        if (!free_panel_plugins()) {
            log("set_menu_mode", QString::fromUtf8("プラグイン解放終了"), QStringLiteral("ERROR"));
            return 2;
        }
        log("set_menu_mode", QString::fromUtf8("プラグイン解放終了"), QStringLiteral("OK"));
        m_form->picIcons(0)->icon_free_pictures();
        log("set_menu_mode", QString::fromUtf8("アイコン画像解放"), QStringLiteral("OK"));
    }
    m_form->picIcons(0)->hide();
    for (int i = 0; i < 7; ++i) m_form->picIcons(0)->caption(i)->hide();
    hide_plugin_titles();
    m_form->hide_button(5);
    hide_calendar_title();
    m_form->free_title_pictures();
    m_form->free_button_pictures();
    // Menu mode has no title bar: the strip is moved by dragging it.
    m_form->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_form->setFixedSize(size);
    // The strip has no frame: its place is its client area's. A move() would be taken as the
    // place of the frame the panel had a moment ago, and the strip would stand that frame's
    // title bar lower at every start.
    m_form->setGeometry(QRect(pos, size));
    if (!load_menu_background()) return 1;
    if (m_lngMode != MenuMode) {
        if (PanelPart* timer = m_partTimer.ctlPart) {
            timer->setGeometry(m_skin.timer_lngLeft, m_skin.timer_lngTop - m_skin.menu_lngTop,
                               m_skin.timer_lngWidth, m_skin.timer_lngHeight);
            timer->show();
            if (!timer->PLUGIN_set_skin(m_skin)) {
                m_partTimer.bLoaded = false;
                m_partTimer.ctlPart = nullptr;
            }
        }
        log("set_menu_mode", QString::fromUtf8("タイマーのスキンをセット"), QStringLiteral("OK"));
    }
    IconBar* bottom = m_form->picIcons(1);
    bottom->icon_layout(m_skin.lngSize, m_skin.icon_bottom_lngLeft,
                        m_skin.icon_bottom_lngTop - m_skin.menu_lngTop);
    bottom->icon_load_launcher_pictures(m_skin.lngSize);
    bottom->icon_draw_all();
    bottom->show();
    log("set_menu_mode", QString::fromUtf8("下部アイコン画像読み込み"), QStringLiteral("OK"));
    if (!noDisplay) m_form->show();
    m_lngMode = MenuMode;
    m_lngSize = m_skin.lngSize;
    if (!noDisplay) m_form->raise();
    return 0;
}

}  // namespace infopanel
