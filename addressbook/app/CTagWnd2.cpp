#include "addressbook/app/CTagWnd2.h"

#include <QPainter>

#include "addressbook/app/FrameDrawing.h"
#include "platform/ui/Twips.h"

namespace addressbook {

namespace {

// The strip's lettering: the Mincho face, as tall as fits the tab less six pixels.
QFont tabFont()
{
    QFont f = platform::ui::makeFont(QStringLiteral("ＭＳ 明朝"), 9);
    const int room = CTagWnd2::kTabHeight - 6;
    int size = room;
    for (; size > 6; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).height() <= room) break;
    }
    f.setPixelSize(size);
    return f;
}

}  // namespace

CTagWnd2::CTagWnd2(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("CTagWnd2"));
    // The tabs hang from the strip's top edge, each of one width, the label shown whole.
    setShape(QTabBar::TriangularSouth);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(false);
    setFont(tabFont());
}

QSize CTagWnd2::tabSizeHint(int) const { return QSize(kTabWidth, kTabHeight); }

QSize CTagWnd2::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

QSize CTagWnd2::sizeHint() const { return QSize(kTabWidth * count() + 1, kTabHeight); }

// The strip never widens its window: where the window is narrower the last tabs are cut.
QSize CTagWnd2::minimumSizeHint() const { return QSize(kTabWidth, kTabHeight); }

void CTagWnd2::paintEvent(QPaintEvent*)
{
    if (count() == 0) return;
    QPainter p(this);
    const FrameDrawing::Pens pens(palette());
    p.fillRect(rect().adjusted(0, 2, 0, 0), pens.face);
    p.setFont(font());
    for (int i = 0; i < count(); ++i) {
        const QRect t = tabRect(i);
        const FrameDrawing::Rect r{t.left(), 0, t.left() + kTabWidth, height() - 1};
        FrameDrawing::DrawLowerTab(p, pens, r, kDepth, kSlope, tabText(i), i == currentIndex());
    }
}

}  // namespace addressbook
