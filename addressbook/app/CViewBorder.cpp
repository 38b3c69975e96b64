/*
 * Paints a frame onto a view from outside, by filtering the view's events, so the view needs no
 * drawing code for it. A small picture is drawn from the palette, cut into pieces and reused for
 * each paint.
 */
#include "addressbook/app/CViewBorder.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "addressbook/app/FrameDrawing.h"

namespace addressbook {

// Being a child of the view, the filter is deleted with it, so m_view needs no check.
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
    // DrawFrame3D shrinks before it draws: the outer line falls on pixels 0 and 11 of the 12, and
    // this one on 3 and 8, the inner edges of the border pieces.
    FrameDrawing::Rect inner{kPiece - 2, kPiece - 2, side - kPiece + 1, side - kPiece + 1};
    FrameDrawing::DrawFrame3D(p, pens, inner, 1, false, false);
    return pix;
}

bool CViewBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::PaletteChange) cutPicture();
    if (watched == m_view && event->type() == QEvent::Paint) {
        QPainter p(m_view);
        m_picture.DrawAround(p, m_view->rect());
    }
    // The base answers false, so the view still handles the event and paints over the border.
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook
