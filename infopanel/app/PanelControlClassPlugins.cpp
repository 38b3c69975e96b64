/*
 * Puts the panel's parts in place according to the skin and takes them down again. Each part has a
 * record whose bLoaded and ctlPart say whether it is in place and which object it is; loading
 * passes over records already marked, so a repeated load only fills the gaps. The calendar,
 * today's menu and the plugins are created through addPart, while four further parts belong to the
 * window and are only fetched from it. A plugin slot must be recorded as loaded before
 * set_plugin_mode can fit it.
 */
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

// Returns false when the calendar, today's menu or one of the window's own parts could not be
// obtained. A plugin slot that fails is logged but does not change the result. A failure does not
// stop the rest from being loaded.
bool PanelControlClass::load_panel_plugins()
{
    bool failed = false;
    m_lngMaximized_part = -1;
    const char* place = "load_panel_plugins";
    m_form->tmrAuto_sync.start();
    log(place, QString::fromUtf8("自動取得監視用タイマー読み込み"), QStringLiteral("OK"));
    m_form->tmrSync_timeout.stop();
    log(place, QString::fromUtf8("同期処理タイムアウト監視用タイマー読み込み"),
        QStringLiteral("OK"));
    m_form->tmrPop3_timeout.stop();
    log(place, QString::fromUtf8("メールチェックタイムアウト監視用タイマー読み込み"),
        QStringLiteral("OK"));
    log(place, QString::fromUtf8("メールチェック用Winsock読み込み"), QStringLiteral("OK"));

    if (!m_partCalendar.bLoaded) {
        PanelPart* p = addPart(m_partCalendar.strClass_name, m_partCalendar.strName,
                               m_skin.calendar_lngLeft, m_skin.calendar_lngTop);
        if (!p) {
            failed = true;
            log(place, QString::fromUtf8("カレンダー読み込み"), QStringLiteral("ERROR"));
        } else {
            m_partCalendar.bLoaded = true;
            m_partCalendar.ctlPart = p;
            p->resize(m_skin.calendar_lngWidth, m_skin.calendar_lngHeight);
            // Size and mode are set before DrawData so that the first drawing already uses them. A
            // skin size other than 1024 or 800 leaves the mode as the part has it.
            if (m_skin.lngSize == 1024)
                p->PLUGIN_set_1024_mode();
            else if (m_skin.lngSize == 800)
                p->PLUGIN_set_800_mode();
            p->DrawData();
            p->show();
            log(place, QString::fromUtf8("カレンダー読み込み"), QStringLiteral("OK"));
        }
    }
    // Unlike the calendar, this part gets only a position from the skin; no size or mode is set
    // here.
    if (!m_partRecipes.bLoaded) {
        PanelPart* p = addPart(m_partRecipes.strClass_name, m_partRecipes.strName,
                               m_skin.recipes_lngLeft, m_skin.recipes_lngTop);
        if (!p) {
            failed = true;
            log(place, QString::fromUtf8("今日の献立読み込み"), QStringLiteral("ERROR"));
        } else {
            m_partRecipes.bLoaded = true;
            m_partRecipes.ctlPart = p;
            p->show();
            log(place, QString::fromUtf8("今日の献立読み込み"), QStringLiteral("OK"));
        }
    }
    // One row for each part the window owns: its record, the control name it is looked up by, the
    // log text and its place in the skin.
    struct Own
    {
        PanelPartType* record;
        const char* control;
        const char* step;
        int left, top, width, height;
    };
    // Built anew on each call, so the rows hold the present skin's values. The memo part must hold
    // all its memos, so its height is one memo plus an interval for each further one: height 40,
    // at most 5 memos and interval 50 give 40 + 4 * 50 = 240.
    const Own own[] = {
        {&m_partInfo, "ctlInfo", "お知らせ読み込み", m_skin.info_lngLeft, m_skin.info_lngTop,
         m_skin.info_lngWidth, m_skin.info_lngHeight},
        {&m_partMemo, "ctlMemo", "メモ読み込み", m_skin.memo_lngLeft, m_skin.memo_lngTop,
         m_skin.memo_lngWidth,
         m_skin.memo_lngHeight + (m_skin.memo_lngMax_memos - 1) * m_skin.memo_lngInterval},
        {&m_partPictures, "ctlPictures", "写真アルバム読み込み", m_skin.pictures_lngLeft,
         m_skin.pictures_lngTop, m_skin.pictures_lngWidth, m_skin.pictures_lngHeight},
        {&m_partClock, "ctlClock", "時計読み込み", m_skin.clock_lngLeft, m_skin.clock_lngTop,
         m_skin.clock_lngWidth, m_skin.clock_lngHeight}};
    for (const Own& o : own) {
        if (o.record->bLoaded) continue;
        PanelPart* p = m_form->ownPart(QLatin1String(o.control));
        if (!p) {
            failed = true;
            log(place, QString::fromUtf8(o.step), QStringLiteral("ERROR"));
            continue;
        }
        o.record->bLoaded = true;
        o.record->ctlPart = p;
        p->setGeometry(o.left, o.top, o.width, o.height);
        // The record's address tells which part this is, as each needs different input: the data
        // folder, the database, both, or a time server name. The information part must know its
        // folder before it loads its data. All this comes before the skin is applied.
        if (o.record == &m_partInfo) {
            p->PLUGIN_initialize(m_config.strData_folder);
            p->PLUGIN_load_all_data();
        } else if (o.record == &m_partMemo) {
            p->PLUGIN_initialize(m_dbPanel.db(), QString());
        } else if (o.record == &m_partPictures) {
            p->PLUGIN_initialize(m_dbPanel.db(), m_config.strData_folder);
        } else if (o.record == &m_partClock) {
            p->setNTPServerName(m_config.clock_strNTP_server);
        }
        if (!p->PLUGIN_set_skin(m_skin)) {
            o.record->bLoaded = false;
            o.record->ctlPart = nullptr;
        }
        p->show();
        log(place, QString::fromUtf8(o.step), QStringLiteral("OK"));
    }
    for (int n = 0; n < 4; ++n) {
        PanelPartType& slot = m_arrPlugins[n];
        // The fourth slot is used only with a 1024 skin.
        if (n == 3 && m_skin.lngSize != 1024) continue;
        if (slot.strClass_name.isEmpty() || slot.bLoaded) continue;
        PanelPart* p = addPart(slot.strClass_name, slot.strName, m_skin.plugin_arrLeft[n],
                               m_skin.plugin_arrTop[n]);
        const QString step = QString::fromUtf8("プラグイン[%1]読み込み").arg(n);
        if (!p) {
            log(place, step, QStringLiteral("ERROR"));
            continue;
        }
        // The record is filled before set_plugin_mode is called, since that method refuses a slot
        // that is not loaded and reads ctlPart and lngFunctions from it.
        slot.bLoaded = true;
        slot.ctlPart = p;
        slot.lngSize_state = 0;
        slot.lngFunctions = p->PLUGIN_enum_functions_v2();
        set_plugin_mode(n);
        log(place, step, QStringLiteral("OK"), QStringLiteral("ClassName:") + slot.strClass_name);
    }
    return !failed;
}

// Fits a loaded plugin to the skin: size, display mode, button and title picture. Returns false
// for a slot outside 0 to 3, an empty slot, or a plugin without the needed mode; in the last case
// the part is already resized, but its button and title stay as they were.
bool PanelControlClass::set_plugin_mode(int32_t n)
{
    if (n < 0 || n > 3 || !m_arrPlugins[n].bLoaded) return false;
    PanelPartType& slot = m_arrPlugins[n];
    PanelPart* p = slot.ctlPart;
    p->resize(m_skin.plugin_lngWidth, m_skin.plugin_lngHeight);
    // The ledger plugin is not asked for a display mode; it goes straight on to its button and
    // title.
    if (slot.strClass_name != kLedgerCtl) {
        const bool big = m_lngSize == 1024;
        const int32_t bit = big ? 1 : 2;
        // Bit 1 stands for the 1024 mode and bit 2 for the 800 mode. With lngFunctions 0x12, a
        // panel of 800 passes (0x12 & 2 is 2), while one of 1024 returns here (0x12 & 1 is 0).
        if (!(slot.lngFunctions & bit)) return false;
        if (big)
            p->PLUGIN_set_1024_mode();
        else
            p->PLUGIN_set_800_mode();
    }
    // Bit 0x10 decides whether the slot's button is shown; 0x12 has it set.
    if (slot.lngFunctions & 0x10)
        m_form->show_button(n);
    else
        m_form->hide_button(n);
    QLabel* title = m_form->imgTitles(n);
    const QString path = m_config.plugin_arrTitle_path[n];
    QPixmap pic;
    // An empty path, a folder or a file that is no readable picture leaves pic null, and the title
    // is then hidden instead of keeping an earlier picture.
    if (QFileInfo(path).isFile()) pic = QPixmap(path);
    if (pic.isNull()) {
        title->hide();
    } else {
        title->setPixmap(pic);
        // Centres the picture in the title area at its own size. Area width 200, picture width 120
        // and left 10 give x = 80 / 2 + 10 = 50. A picture wider than the area gives a negative
        // share and sticks out on both sides.
        title->setGeometry(
            (m_skin.plugin_lngTitle_width - pic.width()) / 2 + m_skin.plugin_arrTitle_left[n],
            (m_skin.plugin_lngTitle_height - pic.height()) / 2 + m_skin.plugin_arrTitle_top[n],
            pic.width(), pic.height());
        title->show();
    }
    return true;
}

// Takes down whatever is marked as loaded and returns true in every case, even when nothing was
// loaded.
bool PanelControlClass::free_panel_plugins()
{
    const char* place = "free_panel_plugins";
    log(place, QString::fromUtf8("自動取得監視用タイマー解放"), QStringLiteral("OK"));
    log(place, QString::fromUtf8("同期処理タイムアウト監視用タイマー解放"), QStringLiteral("OK"));
    log(place, QString::fromUtf8("メールチェックタイムアウト監視用タイマー解放"),
        QStringLiteral("OK"));
    log(place, QString::fromUtf8("メールチェック用Winsock解放"), QStringLiteral("OK"));
    m_form->tmrAuto_sync.stop();
    if (m_partCalendar.bLoaded) {
        removePart(m_partCalendar);
        log(place, QString::fromUtf8("カレンダー解放"), QStringLiteral("OK"));
    }
    if (m_partRecipes.bLoaded) {
        removePart(m_partRecipes);
        log(place, QString::fromUtf8("今日の献立解放"), QStringLiteral("OK"));
    }
    const std::pair<PanelPartType*, const char*> own[] = {{&m_partInfo, "お知らせ解放"},
                                                          {&m_partMemo, "メモ解放"},
                                                          {&m_partPictures, "写真アルバム解放"},
                                                          {&m_partClock, "時計解放"}};
    for (const auto& [r, step] : own) {
        if (!r->bLoaded) continue;
        // The window keeps these parts, so they are hidden rather than removed. Clearing the
        // record lets the next load fetch them again through ownPart.
        if (r->ctlPart) r->ctlPart->hide();
        r->bLoaded = false;
        r->ctlPart = nullptr;
        log(place, QString::fromUtf8(step), QStringLiteral("OK"));
    }
    for (int n = 0; n < 4; ++n) {
        if (!m_arrPlugins[n].bLoaded) continue;
        removePart(m_arrPlugins[n]);
        log(place, QString::fromUtf8("プラグイン[%1]解放").arg(n), QStringLiteral("OK"));
    }
    return true;
}

}  // namespace infopanel
