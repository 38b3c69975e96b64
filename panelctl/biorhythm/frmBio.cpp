/*
 * Draws three signed bars around a centre line from the rhythm held in m_rhythm. DrawData is the
 * step that works it out, and both mode calls go through it; paintEvent reads the stored result
 * and computes no rhythm, so a repaint after midnight still shows the day of the last DrawData.
 * Until DrawData has run, birth is 0 and the hint is painted. The clock is one function shared by
 * all instances.
 */
#include "panelctl/biorhythm/frmBio.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Twips.h"

namespace panelctl::biorhythm {

namespace {

std::function<QDate()>& clock()
{
    static std::function<QDate()> c;
    return c;
}

const char* const kNames[3] = {"身体", "感情", "知性"};
// The daily log's biorhythm colours, so the panel's control reads as its legend does.
const QColor kColors[3] = {QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 128)};

}  // namespace

void frmBio::setClock(std::function<QDate()> c) { clock() = std::move(c); }

frmBio::frmBio(const QString& orbIni, const QString& comFolder, QWidget* parent)
    : PanelControl(parent), m_orbIni(orbIni), m_comFolder(comFolder)
{
    setObjectName(QStringLiteral("frmBio"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setToolTip(QStringLiteral("ダブルクリックするとバイオリズムが起動します。"));
    resize(platform::ui::twipsToPixelsX(1785), platform::ui::twipsToPixelsY(1695));
}

int32_t frmBio::PLUGIN_set_1024_mode()
{
    DrawData();
    return 0;
}

int32_t frmBio::PLUGIN_set_800_mode()
{
    DrawData();
    return 0;
}

void frmBio::DrawData()
{
    // An empty clock function means the system date, so setClock(nullptr) restores normal
    // behaviour.
    const QDate today = clock() ? clock()() : QDate::currentDate();
    m_rhythm = FncTodayRhythm(m_orbIni, m_comFolder, today);
    update();
}

void frmBio::paintEvent(QPaintEvent* event)
{
    PanelControl::paintEvent(event);
    QPainter p(this);
    p.setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 8.25));
    const QRect area = rect().adjusted(4, 4, -4, -4);
    if (m_rhythm.birth == 0) {
        p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("誕生日を登録すると今日のバイオリズムを表示します。"));
        return;
    }
    p.drawText(QRect(area.left(), area.top(), area.width(), 16), Qt::AlignLeft,
               m_rhythm.name + QStringLiteral("さんの今日"));
    // The top 20 pixels belong to the name line and the rest is split in three: a height of 105
    // gives (105 - 20) / 3 = 28 per row.
    const int rowHeight = (area.height() - 20) / 3;
    const int barLeft = area.left() + 30;
    const int half = (area.right() - barLeft) / 2;
    const int zero = barLeft + half;
    for (int r = 0; r < 3; ++r) {
        const int y = area.top() + 20 + r * rowHeight;
        p.setPen(Qt::black);
        p.drawText(QRect(area.left(), y, 30, rowHeight), Qt::AlignVCenter,
                   QString::fromUtf8(kNames[r]));
        // The division drops the fraction towards zero: with half = 40, -50 percent gives -20 and
        // 2 percent gives 0, so no bar.
        const int length = half * m_rhythm.percent[size_t(r)] / 100;
        // A negative length is turned into a positive width with the left edge moved, because a
        // QRect of negative width is not valid: -20 starts at zero - 20 and is 20 wide.
        const QRect bar = length >= 0 ? QRect(zero, y + 3, length, rowHeight - 6)
                                      : QRect(zero + length, y + 3, -length, rowHeight - 6);
        p.fillRect(bar, kColors[r]);
        p.setPen(Qt::gray);
        // Drawn after the bar, so the centre line stays visible on top of its edge.
        p.drawLine(zero, y, zero, y + rowHeight);
    }
}

void frmBio::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT DblClick();
}

}  // namespace panelctl::biorhythm
