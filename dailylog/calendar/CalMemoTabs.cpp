/*
 * Repaints the foot line and the icon box on the four tab pictures. Both functions copy a label's
 * pixmap, paint on the copy and set it back, so each call paints over what earlier calls left. The
 * sticker icons depend on the day: the code comes from the page's row through basCalMemo, the file
 * from the palette lists in the shared state.
 */
#include "dailylog/calendar/CalMemoTabs.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "common/ui/basFrmDisp.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/calendar/basCalMemo.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "platform/dataroot/DataPicture.h"

namespace dailylog::CalMemoTabs {

namespace {

int tabX(double twips) { return int(twips / common::basFrmDisp::TwipsPerPixelX()); }
int tabY(double twips) { return int(twips / common::basFrmDisp::TwipsPerPixelY()); }

}  // namespace

// The index counts from 0, while SubDrawTabIcon counts pages from 1.
void SubSelectTab(const std::array<QLabel*, 4>& tabs, int index, const QColor& back)
{
    for (int i = 0; i < 4; ++i) {
        QLabel* tab = tabs[size_t(i)];
        QPixmap pix = tab->pixmap();
        if (pix.isNull()) continue;
        QPainter p(&pix);
        const bool open = i == index;
        // The page colour wipes both lines out; redrawing them on the other tabs closes the one
        // that was open before.
        p.setPen(open ? back : QColor(Qt::black));
        p.drawLine(0, tabY(400), tabX(1000), tabY(400));
        p.setPen(open ? back : QColor(Qt::white));
        p.drawLine(0, tabY(420), tabX(1000), tabY(420));
        p.end();
        tab->setPixmap(pix);
    }
}

void SubDrawTabIcon(const std::array<QLabel*, 4>& tabs, const QDate& day, const QPixmap& first)
{
    const auto& s = nikka();
    for (int page = 1; page <= 4; ++page) {
        QLabel* tab = tabs[size_t(page - 1)];
        QPixmap pix = tab->pixmap();
        if (pix.isNull()) continue;
        QPixmap picture;
        if (page == 1) {
            picture = first;
        } else if (const int16_t code = basCalMemo::FncPageSealNo(day, page)) {
            const QString path = basMDBCalender::FncGetSealNm(s.SealCdList, s.SealPathList, code);
            if (!path.trimmed().isEmpty() && basOrb2::FncFileOpenChk(path) == 0)
                picture = platform::dataroot::readPixmap(path);
        }
        QPainter p(&pix);
        const QRect frame(tabX(80), tabY(80), tabX(300), tabY(300));
        // drawRect reaches one pixel past the rectangle at the right and bottom, so the clearing
        // is one pixel larger, or an old frame would leave its edge. At 15 twips per pixel the
        // frame runs from 5 to 25 and the picture from 6 to 24.
        p.fillRect(frame.adjusted(0, 0, 1, 1), tab->palette().color(QPalette::Window));
        if (!picture.isNull()) {
            p.drawPixmap(QRect(tabX(90), tabY(90), 19, 19), picture);
            p.setPen(tab->palette().color(QPalette::WindowText));
            p.drawRect(frame);
        }
        p.end();
        tab->setPixmap(pix);
    }
}

}  // namespace dailylog::CalMemoTabs
