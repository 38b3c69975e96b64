#pragma once

#include <QSize>
#include <cstdint>

class QWidget;

// Window sizing and centring. Sizes are in twips as basFrmDisp::FormWidth/FormHeight count.
namespace common::basFormResize {

// 1 while SubFormSize has set a window's width and will still set its height: the windows'
// resize handlers return at once while it is 1, so a change of both sizes lays a window out
// once, after the height.
extern uint8_t ResizePending;

void SubFormSize(QWidget* form, int32_t height, int32_t width);
// The inside of a framed window whose whole size, frame and caption included, is width ×
// height twips: what a standard window size leaves for its content.
QSize ClientSize(int32_t width, int32_t height);
// Mode 0: centred; mode -1: a fifth down and a quarter across; other modes do nothing.
void SubFormCenter(QWidget* form, int16_t mode);

}  // namespace common::basFormResize
