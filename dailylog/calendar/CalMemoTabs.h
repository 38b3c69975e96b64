#pragma once

#include <QDate>
#include <array>

class QColor;
class QLabel;
class QPixmap;

// The page tabs of the day memo windows (the daily log's and the panel calendar's): four
// picture boxes whose tab shapes basOrb::SubDrawTabBar has drawn. Both only paint over what is
// there; a tab without a picture is left alone.
namespace dailylog::CalMemoTabs {

// Opens the shown page's tab at its foot (it joins the page) and closes every other one.
void SubSelectTab(const std::array<QLabel*, 4>& tabs, int index, const QColor& back);
// The page icons, each in a box: page 1 the given picture, pages 2-4 the sticker placed in
// the day's slot of that page when its bitmap is listed and opens; nothing otherwise.
void SubDrawTabIcon(const std::array<QLabel*, 4>& tabs, const QDate& day, const QPixmap& first);

}  // namespace dailylog::CalMemoTabs
