#pragma once

#include <QImage>
#include <QList>

// The shown biorhythm charts on one A4 landscape page: heading, legend and the charts in the
// columns of the screen at their screen size (567 twips to the centimetre), scaled down as a
// whole when they would pass the page's edge. The cancel window is polled before each chart;
// a cancel discards the page and gives false.
namespace dailylog::bio {

bool FncBioPrint(const QList<QImage>& charts, int16_t year, int16_t month);

}  // namespace dailylog::bio
