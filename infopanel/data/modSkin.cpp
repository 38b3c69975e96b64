#include "infopanel/data/modSkin.h"

#include "infopanel/data/modConfig.h"
#include "platform/ini/Profile.h"
#include "platform/text/Cp932.h"

namespace infopanel::modSkin {

namespace {

struct Reader
{
    QString file;
    bool failed = false;

    int32_t number(const char* section, const char* key) const
    {
        return platform::ini::getInt(file, QString::fromLatin1(section), QString::fromLatin1(key),
                                     0);
    }
    QString text(const char* section, const char* key, int bytes, const QString& def) const
    {
        return platform::ini::getString(file, QString::fromLatin1(section),
                                        QString::fromLatin1(key), def, bytes + 1);
    }
    bool fail(const char* section, const char* message)
    {
        modConfig::g_strSkin_error() =
            u'[' + QString::fromLatin1(section) + QString::fromUtf8(message);
        failed = true;
        return false;
    }
};

}  // namespace

bool parseColor(const QString& input, int32_t& color)
{
    const QString text = platform::text::cutCp932(input, 8).trimmed();
    bool ok = false;
    qint64 v = 0;
    if (text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive))
        v = text.mid(2).toLongLong(&ok, 16);
    else
        v = text.toLongLong(&ok, 10);
    if (!ok || text.isEmpty()) return false;
    color = int32_t(uint32_t(v));
    return true;
}

bool skin_load(PanelSkinType& s, const QString& strName, int lngSize)
{
    modConfig::g_strSkin_error().clear();
    s.strDir = modConfig::paths().programFolder + QStringLiteral("skins/") + strName + u'/';
    s.strDef_path = s.strDir + QStringLiteral("skin%1.def").arg(lngSize);
    s.strName = strName.toLower();
    s.lngSize = lngSize;
    s.bDefault = s.strName == QStringLiteral("default");
    Reader r{s.strDef_path};
    s.lngButton_width = r.number("Generic", "Button_width");
    s.lngButton_height = r.number("Generic", "Button_height");
    s.lngNormalize_button_left = r.number("Generic", "Normalize_button_left");
    s.lngNormalize_button_top = r.number("Generic", "Normalize_button_top");
    s.panel_lngWidth = r.number("Panel", "Width");
    s.panel_lngHeight = r.number("Panel", "Height");
    s.menu_lngTop = r.number("Menu", "Top");
    s.menu_lngHeight = r.number("Menu", "Height");
    s.icon_top_lngLeft = r.number("TopIcons", "Left");
    s.icon_top_lngTop = r.number("TopIcons", "Top");
    s.icon_bottom_lngLeft = r.number("BottomIcons", "Left");
    s.icon_bottom_lngTop = r.number("BottomIcons", "Top");
    if (!parseColor(r.text("Weather", "Dialog_back_color", 8, QStringLiteral("&HFFFFFF")),
                    s.weather_lngDialog_back_color))
        return r.fail("Weather", "]ダイアログの背景色が不正です");
    s.calendar_lngLeft = r.number("Calendar", "Left");
    s.calendar_lngTop = r.number("Calendar", "Top");
    s.calendar_lngWidth = r.number("Calendar", "Width");
    s.calendar_lngHeight = r.number("Calendar", "Height");
    s.calendar_lngTitle_left = r.number("Calendar", "Title_left");
    s.calendar_lngTitle_top = r.number("Calendar", "Title_top");
    s.calendar_lngTitle_width = r.number("Calendar", "Title_width");
    s.calendar_lngTitle_height = r.number("Calendar", "Title_height");
    s.recipes_lngLeft = r.number("Recipes", "Left");
    s.recipes_lngTop = r.number("Recipes", "Top");
    s.recipes_lngTitle_left = r.number("Recipes", "Title_left");
    s.recipes_lngTitle_top = r.number("Recipes", "Title_top");
    s.info_lngLeft = r.number("Info", "Left");
    s.info_lngTop = r.number("Info", "Top");
    s.info_lngWidth = r.number("Info", "Width");
    s.info_lngHeight = r.number("Info", "Height");
    s.info_lngTitle_left = r.number("Info", "Title_left");
    s.info_lngTitle_top = r.number("Info", "Title_top");
    s.memo_lngMax_memos = r.number("Memo", "Max_memos");
    s.memo_lngLeft = r.number("Memo", "Left");
    s.memo_lngTop = r.number("Memo", "Top");
    s.memo_lngWidth = r.number("Memo", "Width");
    s.memo_lngHeight = r.number("Memo", "Height");
    s.memo_lngInterval = r.number("Memo", "Interval");
    s.memo_lngText_left = r.number("Memo", "Text_left");
    s.memo_lngText_top = r.number("Memo", "Text_top");
    s.memo_lngText_width = r.number("Memo", "Text_width");
    s.memo_lngText_height = r.number("Memo", "Text_height");
    s.memo_lngText_font_size = r.number("Memo", "Text_font_size");
    if (s.memo_lngText_font_size <= 0) return r.fail("Memo", "]フォントサイズが不正です");
    s.memo_lngMax_length = r.number("Memo", "Max_length");
    s.memo_lngMax_colors = r.number("Memo", "Max_colors");
    if (s.memo_lngMax_colors <= 0) return r.fail("Memo", "]色数が不正です");
    s.pictures_lngLeft = r.number("Pictures", "Left");
    s.pictures_lngTop = r.number("Pictures", "Top");
    s.pictures_lngWidth = r.number("Pictures", "Width");
    s.pictures_lngHeight = r.number("Pictures", "Height");
    s.pictures_normal_lngLabel_left = r.number("Pictures", "normal_Label_left");
    s.pictures_normal_lngLabel_top = r.number("Pictures", "normal_Label_top");
    s.pictures_normal_lngLabel_width = r.number("Pictures", "normal_Label_width");
    s.pictures_normal_lngLabel_font_size = r.number("Pictures", "normal_Label_font_size");
    s.pictures_normal_lngImage_left = r.number("Pictures", "normal_Image_left");
    s.pictures_normal_lngImage_top = r.number("Pictures", "normal_Image_top");
    s.pictures_normal_lngImage_width = r.number("Pictures", "normal_Image_width");
    s.pictures_normal_lngImage_height = r.number("Pictures", "normal_Image_height");
    s.pictures_max_lngLeft = r.number("Pictures", "max_Left");
    s.pictures_max_lngTop = r.number("Pictures", "max_Top");
    s.pictures_max_lngWidth = r.number("Pictures", "max_Width");
    s.pictures_max_lngHeight = r.number("Pictures", "max_Height");
    s.pictures_max_lngLabel_left = r.number("Pictures", "max_Label_left");
    s.pictures_max_lngLabel_top = r.number("Pictures", "max_Label_top");
    s.pictures_max_lngLabel_width = r.number("Pictures", "max_Label_width");
    s.pictures_max_lngLabel_font_size = r.number("Pictures", "max_Label_font_size");
    s.pictures_max_lngImage_left = r.number("Pictures", "max_Image_left");
    s.pictures_max_lngImage_top = r.number("Pictures", "max_Image_top");
    s.pictures_max_lngImage_width = r.number("Pictures", "max_Image_width");
    s.pictures_max_lngImage_height = r.number("Pictures", "max_Image_height");
    s.pictures_max_lngIndex_label_left = r.number("Pictures", "max_Index_label_left");
    s.pictures_max_lngIndex_label_top = r.number("Pictures", "max_Index_label_top");
    s.pictures_max_lngIndex_label_font_size = r.number("Pictures", "max_Index_label_font_size");
    s.pictures_max_lngIndex_button_width = r.number("Pictures", "max_Index_button_width");
    s.pictures_max_lngIndex_button_height = r.number("Pictures", "max_Index_button_height");
    s.pictures_max_lngNext_button_left = r.number("Pictures", "max_Next_button_left");
    s.pictures_max_lngNext_button_top = r.number("Pictures", "max_Next_button_top");
    s.pictures_max_lngPrev_button_left = r.number("Pictures", "max_Prev_button_left");
    s.pictures_max_lngPrev_button_top = r.number("Pictures", "max_Prev_button_top");
    s.pictures_max_lngAction_button_width = r.number("Pictures", "max_Action_button_width");
    s.pictures_max_lngAction_button_Height = r.number("Pictures", "max_Action_button_Height");
    s.pictures_max_lngAdd_button_left = r.number("Pictures", "max_Add_button_left");
    s.pictures_max_lngAdd_button_top = r.number("Pictures", "max_Add_button_top");
    s.pictures_max_lngDel_button_left = r.number("Pictures", "max_Del_button_left");
    s.pictures_max_lngDel_button_top = r.number("Pictures", "max_Del_button_top");
    s.pictures_lngMaximize_button_left = r.number("Pictures", "Maximize_button_left");
    s.pictures_lngMaximize_button_top = r.number("Pictures", "Maximize_button_top");
    s.pictures_lngLabel_max_length = r.number("Pictures", "Label_max_length");
    if (!parseColor(r.text("Pictures", "Label_color", 8, QStringLiteral("&H000000")),
                    s.pictures_lngLabel_color))
        return r.fail("Pictures", "]タイトル文字色が不正です");
    s.clock_lngLeft = r.number("Clock", "Left");
    s.clock_lngTop = r.number("Clock", "Top");
    s.clock_lngWidth = r.number("Clock", "Width");
    s.clock_lngHeight = r.number("Clock", "Height");
    s.clock_lngMonth_left = r.number("Clock", "Month_left");
    s.clock_lngMonth_top = r.number("Clock", "Month_top");
    s.clock_lngMonth_width = r.number("Clock", "Month_width");
    s.clock_lngMonth_height = r.number("Clock", "Month_height");
    s.clock_lngDate_left = r.number("Clock", "Date_left");
    s.clock_lngDate_top = r.number("Clock", "Date_top");
    s.clock_strDate_font_name = r.text("Clock", "Date_font_name", 254, QString());
    s.clock_lngDate_font_size = r.number("Clock", "Date_font_size");
    if (s.clock_lngDate_font_size <= 0) return r.fail("Clock", "]日付のフォントサイズが不正です");
    s.clock_bDate_font_bold = r.number("Clock", "Date_font_bold") != 0;
    if (!parseColor(r.text("Clock", "Date_color", 8, QStringLiteral("&H000000")),
                    s.clock_lngDate_color))
        return r.fail("Clock", "]日付の色が不正です");
    s.clock_lngDay_left = r.number("Clock", "Day_left");
    s.clock_lngDay_top = r.number("Clock", "Day_top");
    s.clock_strDay_font_name = r.text("Clock", "Day_font_name", 254, QString());
    s.clock_lngDay_font_size = r.number("Clock", "Day_font_size");
    if (s.clock_lngDay_font_size <= 0) return r.fail("Clock", "]曜日のフォントサイズが不正です");
    s.clock_bDay_font_bold = r.number("Clock", "Day_font_bold") != 0;
    if (!parseColor(r.text("Clock", "Day_color", 8, QStringLiteral("&H000000")),
                    s.clock_lngDay_color))
        return r.fail("Clock", "]曜日の色が不正です");
    s.clock_strTime_font_name = r.text("Clock", "Time_font_name", 254, QString());
    s.clock_lngTime_font_size = r.number("Clock", "Time_font_size");
    if (s.clock_lngTime_font_size <= 0) return r.fail("Clock", "]時刻のフォントサイズが不正です");
    s.clock_bTime_font_bold = r.number("Clock", "Time_font_bold") != 0;
    if (!parseColor(r.text("Clock", "Time_color", 8, QStringLiteral("&H000000")),
                    s.clock_lngTime_color))
        return r.fail("Clock", "]時刻の色が不正です");
    s.clock_lngHour_left = r.number("Clock", "Hour_left");
    s.clock_lngHour_top = r.number("Clock", "Hour_top");
    s.clock_lngSep_left = r.number("Clock", "Sep_left");
    s.clock_lngSep_top = r.number("Clock", "Sep_top");
    s.clock_lngMin_left = r.number("Clock", "Min_left");
    s.clock_lngMin_top = r.number("Clock", "Min_top");
    s.timer_lngLeft = r.number("Timer", "Left");
    s.timer_lngTop = r.number("Timer", "Top");
    s.timer_lngWidth = r.number("Timer", "Width");
    s.timer_lngHeight = r.number("Timer", "Height");
    s.timer_lngDial_left = r.number("Timer", "Dial_left");
    s.timer_lngDial_top = r.number("Timer", "Dial_top");
    s.timer_lngDial_width = r.number("Timer", "Dial_width");
    s.timer_lngDial_height = r.number("Timer", "Dial_height");
    s.timer_lngDial_r1 = r.number("Timer", "Dial_r1");
    s.timer_lngDial_r2 = r.number("Timer", "Dial_r2");
    s.timer_lngHand_cx = r.number("Timer", "Hand_cx");
    s.timer_lngHand_cy = r.number("Timer", "Hand_cy");
    s.timer_lngButton_left = r.number("Timer", "Button_left");
    s.timer_lngButton_top = r.number("Timer", "Button_top");
    s.timer_lngButton_width = r.number("Timer", "Button_width");
    s.timer_lngButton_height = r.number("Timer", "Button_height");
    s.timer_lngMin_left = r.number("Timer", "Min_left");
    s.timer_lngMin_top = r.number("Timer", "Min_top");
    s.timer_lngMin_width = r.number("Timer", "Min_width");
    s.timer_lngMin_height = r.number("Timer", "Min_height");
    s.timer_lngMin_font_size = r.number("Timer", "Min_font_size");
    if (s.timer_lngMin_font_size <= 0) return r.fail("Timer", "]分のフォントサイズが不正です");
    s.timer_lngSec_left = r.number("Timer", "Sec_left");
    s.timer_lngSec_top = r.number("Timer", "Sec_top");
    s.timer_lngSec_width = r.number("Timer", "Sec_width");
    s.timer_lngSec_height = r.number("Timer", "Sec_height");
    s.timer_lngSec_font_size = r.number("Timer", "Sec_font_size");
    if (s.timer_lngSec_font_size <= 0) return r.fail("Timer", "]秒のフォントサイズが不正です");
    if (!parseColor(r.text("Timer", "Hand_color", 8, QStringLiteral("&HFF0000")),
                    s.timer_lngHand_color))
        return r.fail("Timer", "]針の色が不正です");
    s.plugin_lngWidth = r.number("Plugins", "Width");
    s.plugin_lngHeight = r.number("Plugins", "Height");
    for (int i = 0; i < 4; ++i) {
        const auto key = [i](const char* word) {
            return QStringLiteral("%1%2").arg(QLatin1String(word)).arg(i);
        };
        const auto get = [&](const char* word) {
            return platform::ini::getInt(r.file, QStringLiteral("Plugins"), key(word), 0);
        };
        s.plugin_arrLeft[i] = get("Left");
        s.plugin_arrTop[i] = get("Top");
        s.plugin_arrMaximize_button_left[i] = get("Maximize_button_left");
        s.plugin_arrMaximize_button_top[i] = get("Maximize_button_top");
        s.plugin_arrTitle_left[i] = get("Title_left");
        s.plugin_arrTitle_top[i] = get("Title_top");
    }
    s.plugin_lngTitle_width = r.number("Plugins", "Title_width");
    s.plugin_lngTitle_height = r.number("Plugins", "Title_height");
    return true;
}

}  // namespace infopanel::modSkin
