#include "addressbook/app/CViewBorder.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "addressbook/app/FrameDrawing.h"

namespace addressbook {

CViewBorder::CViewBorder(QWidget* view) : QObject(view), m_view(view)
{
    cutPicture();
    view->installEventFilter(this);
}

void CViewBorder::cutPicture()
{
    m_picture.LoadImageA(Picture(m_view->palette()));
    m_picture.SetDivisor(3, 3);
}

QPixmap CViewBorder::Picture(const QPalette& palette)
{
    const int side = 3 * kPiece;
    QPixmap pix(side, side);
    const FrameDrawing::Pens pens(palette);
    pix.fill(pens.face);
    QPainter p(&pix);
    // Raised at the outside, sunken at the inside: the pieces cut from it join into one frame.
    FrameDrawing::Rect r{-1, -1, side, side};
    FrameDrawing::DrawFrame3D(p, pens, r, 1, true, false);
    FrameDrawing::Rect inner{kPiece - 2, kPiece - 2, side - kPiece + 1, side - kPiece + 1};
    FrameDrawing::DrawFrame3D(p, pens, inner, 1, false, false);
    return pix;
}

void CViewBorder::Draw(QPainter& painter, const QRect& area,
                       const platform::qln3cmn32::CPicture& picture)
{
    const int w = picture.Width();
    const int h = picture.Height();
    if (w <= 0 || h <= 0 || area.width() < 2 * w || area.height() < 2 * h) return;
    const int left = area.left();
    const int top = area.top();
    const int right = area.right() + 1 - w;
    const int bottom = area.bottom() + 1 - h;
    painter.save();
    // The edges, each cut short of the corners.
    painter.setClipRect(QRect(left + w, top, right - left - w, area.height()));
    for (int x = left + w; x < right; x += w) {
        picture.Draw(painter, x, top, 1, 0);
        picture.Draw(painter, x, bottom, 1, 2);
    }
    painter.setClipRect(QRect(left, top + h, area.width(), bottom - top - h));
    for (int y = top + h; y < bottom; y += h) {
        picture.Draw(painter, left, y, 0, 1);
        picture.Draw(painter, right, y, 2, 1);
    }
    painter.setClipping(false);
    picture.Draw(painter, left, top, 0, 0);
    picture.Draw(painter, right, top, 2, 0);
    picture.Draw(painter, left, bottom, 0, 2);
    picture.Draw(painter, right, bottom, 2, 2);
    painter.restore();
}

bool CViewBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::PaletteChange) cutPicture();
    if (watched == m_view && event->type() == QEvent::Paint) {
        QPainter p(m_view);
        Draw(p, m_view->rect(), m_picture);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook
