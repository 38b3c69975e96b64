/*
 * Shows one image out of a vertical strip of three and turns clicks on parts of it into commands.
 * State flows from the actions through updateFromCommands into the areas, which select the image
 * that paintEvent draws; clicks flow the other way, from press to release to the action's trigger.
 * SetCommands has to come before SetAreaRect and FollowCommands, because it replaces the areas and
 * their rectangles.
 */
#include "addressbook/app/CCustomChk.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include "addressbook/app/FrameDrawing.h"

namespace addressbook {

namespace {
constexpr int kImageHeight = 20;
constexpr int kImages = 3;
}  // namespace

// A QRect built from two points includes both: this one covers x 19 to 116, and the next starts at
// 117, so the areas touch without overlapping.
const QRect CCustomChk::kSelectAllArea(QPoint(19, 0), QPoint(116, kImageHeight - 1));
const QRect CCustomChk::kClearSelectionArea(QPoint(117, 0), QPoint(228, kImageHeight - 1));

CCustomChk::CCustomChk(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QuillCustomCheck"));
}

void CCustomChk::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    setFixedSize(sizeHint());
    update();
}

QSize CCustomChk::sizeHint() const
{
    if (m_picture.isNull()) return QSize(0, 0);
    // The hint is in logical pixels: a 229 by 60 picture at ratio 1 and a 458 by 120 one at ratio
    // 2 both give 229 by 20.
    const qreal ratio = m_picture.devicePixelRatio();
    return QSize(int(m_picture.width() / ratio), int(m_picture.height() / ratio) / kImages);
}

void CCustomChk::SetCommands(const std::vector<QAction*>& commands)
{
    m_areas.clear();
    for (QAction* a : commands) m_areas.push_back({a, QRect(), false, false});
    // A press remembered from before would index into the old areas.
    m_pressed = -1;
}

void CCustomChk::SetAreaRect(int area, const QRect& rect)
{
    if (area >= 0 && area < int(m_areas.size())) m_areas[size_t(area)].rect = rect;
}

void CCustomChk::setImage(int image)
{
    if (image == m_image) return;
    m_image = image;
    update();
}

void CCustomChk::UpdateEnabled(int area, bool enabled)
{
    if (area < 0 || area >= int(m_areas.size())) return;
    m_areas[size_t(area)].enabled = enabled;
    // While area 0 is checked its image 2 has priority, so only the enabled flag is stored here.
    if (area == 1 && !m_areas[0].checked) setImage(enabled ? 1 : 0);
}

// Unchecking area 0 does not change the image by itself; the next UpdateEnabled for area 1 picks
// image 0 or 1.
void CCustomChk::UpdateChecked(int area, bool checked)
{
    if (area < 0 || area >= int(m_areas.size())) return;
    m_areas[size_t(area)].checked = checked;
    if (area == 0 && checked) setImage(2);
}

// Qt::UniqueConnection lets this be called repeatedly without an action being connected twice. The
// states are also taken over at once, without waiting for the first change.
void CCustomChk::FollowCommands()
{
    for (const Area& a : m_areas)
        if (a.command)
            connect(a.command, &QAction::changed, this, &CCustomChk::updateFromCommands,
                    Qt::UniqueConnection);
    updateFromCommands();
}

// The order matters when area 0 loses its check: UpdateChecked(0, false) leaves image 2 standing,
// then UpdateEnabled(1, true) finds area 0 unchecked and switches to image 1. An area without a
// command counts as disabled and unchecked.
void CCustomChk::updateFromCommands()
{
    // In area order, each area's enabled state before its checked state.
    for (int i = 0; i < int(m_areas.size()) && i < 2; ++i) {
        const QAction* a = m_areas[size_t(i)].command;
        UpdateEnabled(i, a && a->isEnabled());
        UpdateChecked(i, a && a->isCheckable() && a->isChecked());
    }
}

void CCustomChk::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull()) return;
    // Unlike sizeHint, this stays in the pixmap's own pixels, as the source rectangle requires. In
    // a picture 60 high, image 1 is rows 20 to 39.
    const int h = m_picture.height() / kImages;
    QPainter p(this);
    p.drawPixmap(rect(), m_picture, QRect(0, m_image * h, m_picture.width(), h));
}

void CCustomChk::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = -1;
        const QPoint at = event->position().toPoint();
        // Areas without a rectangle cannot be hit, and where rectangles overlap the lowest index
        // wins.
        for (int i = 0; i < int(m_areas.size()); ++i)
            if (!m_areas[size_t(i)].rect.isEmpty() && m_areas[size_t(i)].rect.contains(at)) {
                m_pressed = i;
                break;
            }
    }
    QWidget::mousePressEvent(event);
}

void CCustomChk::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = m_pressed;
    // Cleared before the command runs, and for a release of any button, so releasing another
    // button while the left one is held cancels the click.
    m_pressed = -1;
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        m_areas[size_t(pressed)].rect.contains(event->position().toPoint())) {
        // The command runs as from its menu item: not while it cannot.
        if (QAction* a = m_areas[size_t(pressed)].command; a && a->isEnabled()) a->trigger();
    }
    QWidget::mouseReleaseEvent(event);
}

QPixmap CCustomChk::SelectStripPicture()
{
    const int w = kClearSelectionArea.right() + 1;
    QPixmap pix(w, kImageHeight * kImages);
    const QPalette palette;
    const FrameDrawing::Pens pens(palette);
    pix.fill(pens.face);
    QPainter p(&pix);
    p.setFont(QFont());
    struct Look
    {
        // The rows follow the image numbers set by UpdateEnabled and UpdateChecked: 0 nothing to
        // clear, 1 something to clear, 2 everything chosen. Changing the order here means changing
        // it there.
        bool allPressed;
        bool clearGreyed;
    } looks[kImages] = {{false, true}, {false, false}, {true, false}};
    for (int image = 0; image < kImages; ++image) {
        const int top = image * kImageHeight;
        auto button = [&](const QRect& area, const QString& caption, bool pressed, bool greyed) {
            const QRect r = area.translated(0, top);
            FrameDrawing::Rect edge{r.left(), r.top(), r.right(), r.bottom()};
            FrameDrawing::DrawFrame3D(p, pens, edge, 1, !pressed, false);
            p.setPen(greyed ? pens.shadow : pens.black);
            // A pressed button's caption moves one pixel right and down along with its sunken
            // frame.
            p.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0),
                       Qt::AlignCenter | Qt::TextSingleLine, caption);
        };
        // A small mark left of the areas: ticked while everything is chosen.
        const QRect mark(4, top + 5, 10, 10);
        p.setPen(pens.shadow);
        p.setBrush(Qt::white);
        p.drawRect(mark);
        if (looks[image].allPressed) {
            p.setPen(QPen(pens.black, 2));
            p.drawPolyline(QPolygon({mark.topLeft() + QPoint(2, 5), mark.topLeft() + QPoint(4, 8),
                                     mark.topLeft() + QPoint(8, 2)}));
        }
        p.setBrush(Qt::NoBrush);
        button(kSelectAllArea, QStringLiteral("全選択"), looks[image].allPressed, false);
        button(kClearSelectionArea, QStringLiteral("選択解除"), false, looks[image].clearGreyed);
    }
    return pix;
}

}  // namespace addressbook
