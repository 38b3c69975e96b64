#pragma once

#include <QPixmap>
#include <cstdint>

#include "common/ui/SkinCanvas.h"

class QLabel;

namespace homeledger {

// The advice button at the top right of pages 2, 3 and 4: the picture box picCmdBase holding
// the one image imgEditT_0. The pointer over the image raises a frame around it, a press
// sinks it, and a click opens the advice window with the page's number, modal.
class NaviImageButton : public common::PictureBox
{
    Q_OBJECT

public:
    NaviImageButton(int16_t naviNo, QWidget* parent);

    // The index of the image under the pointer, -1 for none.
    int16_t HoverIndex() const { return m_hover; }
    void ClearHover() { m_hover = -1; }
    QLabel* image() const { return imgEditT; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OpenAdvice();

    QLabel* imgEditT = nullptr;
    QPixmap m_background;
    int16_t m_naviNo;
    int16_t m_hover = -1;
};

}  // namespace homeledger
