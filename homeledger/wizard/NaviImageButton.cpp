#include "homeledger/wizard/NaviImageButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "common/ui/basFrmDisp.h"
#include "homeledger/wizard/frmKakeiboNaviAdvice.h"
#include "platform/ui/Twips.h"

namespace homeledger {

namespace {
// The image of the button: a question mark on a light disc (the pictures are ours to choose).
QPixmap adviceIcon(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 250, 205));
    p.setPen(QColor(160, 130, 40));
    p.drawEllipse(1, 1, size - 3, size - 3);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(size * 2 / 3);
    p.setFont(f);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}
}  // namespace

NaviImageButton::NaviImageButton(int16_t naviNo, QWidget* parent)
    : common::PictureBox(parent), m_naviNo(naviNo)
{
    setObjectName(QStringLiteral("picCmdBase"));
    setFixedSize(platform::ui::twipsToPixelsX(885), platform::ui::twipsToPixelsY(735));
    setBackColor(palette().color(QPalette::Window));
    setMouseTracking(true);
    imgEditT = new QLabel(this);
    imgEditT->setObjectName(QStringLiteral("imgEditT_0"));
    const int w = platform::ui::twipsToPixelsX(525);
    const int h = platform::ui::twipsToPixelsY(525);
    imgEditT->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    imgEditT->setPixmap(adviceIcon(std::min(w, h)));
    imgEditT->setMouseTracking(true);
    imgEditT->installEventFilter(this);
    m_background = QPixmap(size());
    m_background.fill(BackColor());
}

bool NaviImageButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imgEditT) return common::PictureBox::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove:
            if (m_hover != -1 && m_hover != 0)
                common::basFrmDisp::SubDrawImageFrame(this, imgEditT, m_background);
            if (m_hover != 0) common::basFrmDisp::SubDrawBevel3(this, imgEditT);
            m_hover = 0;
            return true;  // not passed on to the picture box, which would clear the hover
        case QEvent::MouseButtonPress:
            common::basFrmDisp::SubDrawBevel(this, imgEditT);
            return false;
        case QEvent::MouseButtonRelease: {
            common::basFrmDisp::SubDrawBevel2(this, imgEditT);
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton &&
                imgEditT->rect().contains(me->position().toPoint()))
                OpenAdvice();
            return false;
        }
        default:
            return false;
    }
}

void NaviImageButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hover != -1) common::basFrmDisp::SubDrawImageFrame(this, imgEditT, m_background);
    m_hover = -1;
    common::PictureBox::mouseMoveEvent(event);
}

void NaviImageButton::OpenAdvice()
{
    frmKakeiboNaviAdvice advice(window());
    advice.ProNaviNo(uint8_t(m_naviNo));
    advice.exec();
}

}  // namespace homeledger
