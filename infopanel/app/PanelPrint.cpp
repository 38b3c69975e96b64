// The panel's printed page, composed the way the parts are printed: the window's own picture,
// its label strips and icon bars as the window shows them, then each part's own picture at its
// place in the skin, then the titles over them. A part's picture is what the part gives for
// printing, which is not always what lies on the screen at its place (the calendar draws its
// frame and leaves its sticker palette out, today's menu gives four pieces of itself).
#include <QLabel>
#include <QPainter>

#include "infopanel/app/IconBar.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/parts/PanelPart.h"

namespace infopanel {

namespace {

// A title picture pasted over the page at its label's place, at its own size within the label;
// its transparent pixels leave the page as it is.
void pasteTitle(QPainter& p, const QLabel* title)
{
    if (!title || title->isHidden() || title->pixmap().isNull()) return;
    p.drawPixmap(title->pos(), title->pixmap(),
                 QRect(QPoint(0, 0), title->size().boundedTo(title->pixmap().size())));
}

// A strip of the window's picture from the first caption of a bar across to the last one's right
// edge, as high as the first.
QRect captionStrip(const IconBar* bar)
{
    const QLabel* first = bar ? bar->caption(0) : nullptr;
    const QLabel* last = bar ? bar->caption(bar->count() - 1) : nullptr;
    if (!first || !last || first->isHidden()) return {};
    return QRect(first->pos(), QPoint(last->geometry().right(), first->geometry().bottom()));
}

}  // namespace

QImage PanelControlClass::compose_panel_page()
{
    m_form->tmrIcon_anim.stop();
    m_form->tmrIcon_weather.stop();
    restore_enlarged_part();
    const QSize size(m_skin.panel_lngWidth, m_skin.panel_lngHeight);
    QImage page(size, QImage::Format_RGB32);
    page.fill(m_form->palette().color(QPalette::Window));
    {
        QPainter p(&page);
        p.drawPixmap(0, 0, m_form->background());
        const QPixmap window = m_form->grab(QRect(QPoint(0, 0), size));
        for (int b = 0; b < 2; ++b) {
            IconBar* bar = m_form->picIcons(b);
            const QRect strip = captionStrip(bar);
            if (strip.isValid()) p.drawPixmap(strip.topLeft(), window, strip);
            if (bar && bar->isVisible()) p.drawPixmap(bar->pos(), bar->grab());
        }
        // Each part's own picture at its place, at the size the skin gives it.
        const auto paintPart = [&](const PanelPartType& record, const QRect& place) {
            if (!record.ctlPart || !record.bLoaded || place.isEmpty()) return;
            p.drawPixmap(place.topLeft(), record.ctlPart->PLUGIN_capture(),
                         QRect(QPoint(0, 0), place.size()));
        };
        const PanelSkinType& s = m_skin;
        paintPart(m_partClock,
                  QRect(s.clock_lngLeft, s.clock_lngTop, s.clock_lngWidth, s.clock_lngHeight));
        paintPart(m_partTimer,
                  QRect(s.timer_lngLeft, s.timer_lngTop, s.timer_lngWidth, s.timer_lngHeight));
        paintPart(m_partMemo,
                  QRect(s.memo_lngLeft, s.memo_lngTop, s.memo_lngWidth,
                        (s.memo_lngMax_memos - 1) * s.memo_lngInterval + s.memo_lngHeight));
        paintPart(m_partInfo,
                  QRect(s.info_lngLeft, s.info_lngTop, s.info_lngWidth, s.info_lngHeight));
        if (m_partPictures.ctlPart && m_partPictures.bLoaded)
            paintPart(m_partPictures, QRect(QPoint(s.pictures_lngLeft, s.pictures_lngTop),
                                            m_partPictures.ctlPart->size()));
        paintPart(m_partCalendar, QRect(s.calendar_lngLeft, s.calendar_lngTop, s.calendar_lngWidth,
                                        s.calendar_lngHeight));
        // Today's menu: its heading pieces and its list, each where it stands in the part.
        if (m_partRecipes.ctlPart && m_partRecipes.bLoaded) {
            const QPixmap menu = m_partRecipes.ctlPart->PLUGIN_capture();
            const QPoint at(s.recipes_lngLeft, s.recipes_lngTop);
            const struct
            {
                QRect source;
                QPoint to;
            } pieces[] = {{QRect(74, 3, 13, 19), QPoint(74, 2)},
                          {QRect(87, 3, 25, 17), QPoint(87, 2)},
                          {QRect(112, 3, 77, 19), QPoint(112, 2)},
                          {QRect(0, 23, 190, 95), QPoint(0, 22)}};
            for (const auto& piece : pieces) p.drawPixmap(at + piece.to, menu, piece.source);
        }
        pasteTitle(p, m_form->imgCalendar_title());
        pasteTitle(p, m_form->imgInfo_title());
        pasteTitle(p, m_form->imgRecipes_title());
        for (int n = 0; n < 4; ++n) {
            const PanelPartType& slot = m_arrPlugins[size_t(n)];
            if (!slot.bLoaded) continue;
            paintPart(slot, QRect(s.plugin_arrLeft[size_t(n)], s.plugin_arrTop[size_t(n)],
                                  s.plugin_lngWidth, s.plugin_lngHeight));
            pasteTitle(p, m_form->imgTitles(n));
        }
    }
    m_form->tmrIcon_anim.start();
    m_form->tmrIcon_weather.start();
    return page;
}

}  // namespace infopanel
