/*
 * Paints one picture cell from the state in its ThumbnailItem and passes left presses and double
 * clicks to the list, which changes that state. Painting also starts the loading: a cell not yet
 * rendered asks the list for its picture, shows its caption meanwhile, and is repainted by the
 * list when the result arrives.
 */
#include "postcardprint/dialogs/CThumbnailCell.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Twips.h"
#include "postcardprint/dialogs/CThumbnailList.h"
#include "postcardprint/dialogs/ThumbnailPictures.h"

namespace postcardprint {

namespace {

// QRect counts both corners as inside, so the frame is 110 by 110 pixels and the caption 107 by
// 21.
const QRect kFrame(QPoint(0, 4), QPoint(109, 113));
const QRect kCaption(QPoint(1, 120), QPoint(107, 140));

}  // namespace

CThumbnailCell::CThumbnailCell(ThumbnailItem* item, CThumbnailList* list)
    : QWidget(list->viewport()), m_item(item), m_list(list)
{
    setObjectName(QStringLiteral("cell%1").arg(item->position));
    setFocusPolicy(Qt::NoFocus);
    setToolTip(item->name);
    setAutoFillBackground(false);
}

void CThumbnailCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = m_list->palette().color(QPalette::Base);
    if (!m_item->selected) painter.fillRect(kFrame, background);
    // Further paints before the result queue nothing more, as RequestRender ignores an item
    // already requested.
    if (!m_item->rendered) m_list->RequestRender(m_item);
    if (!m_item->bitmap.isNull())
        painter.drawImage(0, 0, m_item->bitmap);
    else
        painter.fillRect(rect().adjusted(0, kCaption.top(), 0, 0), background);

    painter.setFont(platform::ui::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 10));
    const QString caption =
        thumbnails::CaptionText(m_item->name, painter.fontMetrics(), kCaption.width());
    QRect text =
        painter.fontMetrics().boundingRect(kCaption, Qt::AlignHCenter | Qt::AlignTop, caption);
    // The focus is the list's, as cells take none; the list repaints the selected cell when it
    // gains or loses it.
    if (m_item->selected && m_list->hasFocus()) {
        painter.fillRect(text, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(QPalette::Text));
    }
    painter.drawText(kCaption, Qt::AlignHCenter | Qt::AlignTop, caption);
    if (m_item->selected) {
        // A bump: raised outside, sunken inside.
        qDrawShadeRect(&painter, kFrame, palette(), false, 1, 0);
        qDrawShadeRect(&painter, kFrame.adjusted(1, 1, -1, -1), palette(), true, 1, 0);
    }
}

void CThumbnailCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_list->OnCellPressed(m_item);
    event->accept();
}

void CThumbnailCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The owner may clear the list in answer, which frees the item, so m_item must not be used
    // after this call.
    if (event->button() == Qt::LeftButton) m_list->OnCellDoubleClicked(m_item);
    event->accept();
}

}  // namespace postcardprint
