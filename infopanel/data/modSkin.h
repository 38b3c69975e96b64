#pragma once

#include <QString>
#include <array>
#include <cstdint>

// One loaded skin definition. Its field order is part of the plug-in interface: every part
// receives the record as it stands here.
namespace infopanel {

struct PanelSkinType
{
    QString strName;
    int32_t lngSize = 0;
    QString strDef_path;
    QString strDir;
    bool bDefault = false;
    int32_t lngButton_width = 0;
    int32_t lngButton_height = 0;
    int32_t lngNormalize_button_left = 0;
    int32_t lngNormalize_button_top = 0;
    int32_t panel_lngWidth = 0;
    int32_t panel_lngHeight = 0;
    int32_t menu_lngTop = 0;
    int32_t menu_lngHeight = 0;
    int32_t icon_top_lngLeft = 0;
    int32_t icon_top_lngTop = 0;
    int32_t icon_bottom_lngLeft = 0;
    int32_t icon_bottom_lngTop = 0;
    int32_t weather_lngDialog_back_color = 0;
    int32_t calendar_lngLeft = 0;
    int32_t calendar_lngTop = 0;
    int32_t calendar_lngWidth = 0;
    int32_t calendar_lngHeight = 0;
    int32_t calendar_lngTitle_left = 0;
    int32_t calendar_lngTitle_top = 0;
    int32_t calendar_lngTitle_width = 0;
    int32_t calendar_lngTitle_height = 0;
    int32_t recipes_lngLeft = 0;
    int32_t recipes_lngTop = 0;
    int32_t recipes_lngTitle_left = 0;
    int32_t recipes_lngTitle_top = 0;
    int32_t info_lngLeft = 0;
    int32_t info_lngTop = 0;
    int32_t info_lngWidth = 0;
    int32_t info_lngHeight = 0;
    int32_t info_lngTitle_left = 0;
    int32_t info_lngTitle_top = 0;
    int32_t memo_lngMax_memos = 0;
    int32_t memo_lngLeft = 0;
    int32_t memo_lngTop = 0;
    int32_t memo_lngWidth = 0;
    int32_t memo_lngHeight = 0;
    int32_t memo_lngInterval = 0;
    int32_t memo_lngText_left = 0;
    int32_t memo_lngText_top = 0;
    int32_t memo_lngText_width = 0;
    int32_t memo_lngText_height = 0;
    int32_t memo_lngText_font_size = 0;
    int32_t memo_lngMax_length = 0;
    int32_t memo_lngMax_colors = 0;
    int32_t pictures_lngLeft = 0;
    int32_t pictures_lngTop = 0;
    int32_t pictures_lngWidth = 0;
    int32_t pictures_lngHeight = 0;
    int32_t pictures_normal_lngLabel_left = 0;
    int32_t pictures_normal_lngLabel_top = 0;
    int32_t pictures_normal_lngLabel_width = 0;
    int32_t pictures_normal_lngLabel_font_size = 0;
    int32_t pictures_normal_lngImage_left = 0;
    int32_t pictures_normal_lngImage_top = 0;
    int32_t pictures_normal_lngImage_width = 0;
    int32_t pictures_normal_lngImage_height = 0;
    int32_t pictures_max_lngLeft = 0;
    int32_t pictures_max_lngTop = 0;
    int32_t pictures_max_lngWidth = 0;
    int32_t pictures_max_lngHeight = 0;
    int32_t pictures_max_lngLabel_left = 0;
    int32_t pictures_max_lngLabel_top = 0;
    int32_t pictures_max_lngLabel_width = 0;
    int32_t pictures_max_lngLabel_font_size = 0;
    int32_t pictures_max_lngImage_left = 0;
    int32_t pictures_max_lngImage_top = 0;
    int32_t pictures_max_lngImage_width = 0;
    int32_t pictures_max_lngImage_height = 0;
    int32_t pictures_max_lngIndex_label_left = 0;
    int32_t pictures_max_lngIndex_label_top = 0;
    int32_t pictures_max_lngIndex_label_font_size = 0;
    int32_t pictures_max_lngIndex_button_width = 0;
    int32_t pictures_max_lngIndex_button_height = 0;
    int32_t pictures_max_lngNext_button_left = 0;
    int32_t pictures_max_lngNext_button_top = 0;
    int32_t pictures_max_lngPrev_button_left = 0;
    int32_t pictures_max_lngPrev_button_top = 0;
    int32_t pictures_max_lngAction_button_width = 0;
    int32_t pictures_max_lngAction_button_Height = 0;
    int32_t pictures_max_lngAdd_button_left = 0;
    int32_t pictures_max_lngAdd_button_top = 0;
    int32_t pictures_max_lngDel_button_left = 0;
    int32_t pictures_max_lngDel_button_top = 0;
    int32_t pictures_lngLabel_max_length = 0;
    int32_t pictures_lngLabel_color = 0;
    int32_t pictures_lngMaximize_button_left = 0;
    int32_t pictures_lngMaximize_button_top = 0;
    int32_t clock_lngLeft = 0;
    int32_t clock_lngTop = 0;
    int32_t clock_lngWidth = 0;
    int32_t clock_lngHeight = 0;
    int32_t clock_lngMonth_left = 0;
    int32_t clock_lngMonth_top = 0;
    int32_t clock_lngMonth_width = 0;
    int32_t clock_lngMonth_height = 0;
    int32_t clock_lngDate_left = 0;
    int32_t clock_lngDate_top = 0;
    QString clock_strDate_font_name;
    int32_t clock_lngDate_font_size = 0;
    bool clock_bDate_font_bold = false;
    int32_t clock_lngDate_color = 0;
    int32_t clock_lngDay_left = 0;
    int32_t clock_lngDay_top = 0;
    QString clock_strDay_font_name;
    int32_t clock_lngDay_font_size = 0;
    bool clock_bDay_font_bold = false;
    int32_t clock_lngDay_color = 0;
    QString clock_strTime_font_name;
    int32_t clock_lngTime_font_size = 0;
    bool clock_bTime_font_bold = false;
    int32_t clock_lngTime_color = 0;
    int32_t clock_lngHour_left = 0;
    int32_t clock_lngHour_top = 0;
    int32_t clock_lngSep_left = 0;
    int32_t clock_lngSep_top = 0;
    int32_t clock_lngMin_left = 0;
    int32_t clock_lngMin_top = 0;
    int32_t timer_lngLeft = 0;
    int32_t timer_lngTop = 0;
    int32_t timer_lngWidth = 0;
    int32_t timer_lngHeight = 0;
    int32_t timer_lngDial_left = 0;
    int32_t timer_lngDial_top = 0;
    int32_t timer_lngDial_width = 0;
    int32_t timer_lngDial_height = 0;
    int32_t timer_lngDial_r1 = 0;
    int32_t timer_lngDial_r2 = 0;
    int32_t timer_lngHand_cx = 0;
    int32_t timer_lngHand_cy = 0;
    int32_t timer_lngHand_color = 0;
    int32_t timer_lngButton_left = 0;
    int32_t timer_lngButton_top = 0;
    int32_t timer_lngButton_width = 0;
    int32_t timer_lngButton_height = 0;
    int32_t timer_lngMin_left = 0;
    int32_t timer_lngMin_top = 0;
    int32_t timer_lngMin_width = 0;
    int32_t timer_lngMin_height = 0;
    int32_t timer_lngMin_font_size = 0;
    int32_t timer_lngSec_left = 0;
    int32_t timer_lngSec_top = 0;
    int32_t timer_lngSec_width = 0;
    int32_t timer_lngSec_height = 0;
    int32_t timer_lngSec_font_size = 0;
    std::array<int32_t, 4> plugin_arrLeft{};
    std::array<int32_t, 4> plugin_arrTop{};
    int32_t plugin_lngWidth = 0;
    int32_t plugin_lngHeight = 0;
    std::array<int32_t, 4> plugin_arrMaximize_button_left{};
    std::array<int32_t, 4> plugin_arrMaximize_button_top{};
    std::array<int32_t, 4> plugin_arrTitle_left{};
    std::array<int32_t, 4> plugin_arrTitle_top{};
    int32_t plugin_lngTitle_width = 0;
    int32_t plugin_lngTitle_height = 0;
};

namespace modSkin {

// Fills the record from "skins/<name>/skin<size>.def" under the program folder. On a failed check
// the error text is left in modConfig::g_strSkin_error(), the fields read before it are set and
// the later ones keep their values.
bool skin_load(PanelSkinType& skin, const QString& strName, int lngSize);

// A colour text as the skin files write it: decimal or "&H" hexadecimal, cut after 8 bytes.
bool parseColor(const QString& text, int32_t& color);

}  // namespace modSkin
}  // namespace infopanel
