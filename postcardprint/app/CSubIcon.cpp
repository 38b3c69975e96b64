/*
 * Draws a bar of picture buttons and turns clicks on them into commandTriggered. SetButtons takes
 * command ids, with 0 as a gap, and fills m_buttons and m_markers in step, so one index serves
 * both; gaps have no entry. It lays the bar out by the glyph size, so LoadBitmaps belongs before
 * it. A press sets m_pushed and m_hot, moving updates m_hot, and a release over the same button
 * queues the command before OnCaptureChanged clears the state.
 */
#include "postcardprint/app/CSubIcon.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusTipEvent>

#include "postcardprint/app/CommandPrompts.h"

namespace postcardprint {

CSubIcon::CSubIcon(QWidget* parent) : CBitmapWnd(parent)
{
    setObjectName(QStringLiteral("CSubIcon"));
    // Tracked so that the button under the pointer tells its prompt in the frame's status bar.
    setMouseTracking(true);
}

void CSubIcon::showPrompt(int index)
{
    // Sends only on a change of button, not on each mouse move. Index -1 means no button and gives
    // an empty tip, which clears the text.
    if (index == m_prompted) return;
    m_prompted = index;
    const int id = index >= 0 ? m_buttons[size_t(index)].id : 0;
    QStatusTipEvent tip(id ? CommandPrompt(id) : QString());
    QCoreApplication::sendEvent(this, &tip);
}

void CSubIcon::leaveEvent(QEvent* event)
{
    showPrompt(-1);
    CBitmapWnd::leaveEvent(event);
}

bool CSubIcon::LoadBitmaps(const QPixmap& background, const QPixmap& glyphs, const QPixmap& faces)
{
    LoadBitmapA(background);
    // Both loads run before the results are joined; a single && expression would skip the glyphs
    // when the faces fail. The background's result is not part of the answer.
    const bool faced = m_faces.LoadImageA(faces);
    const bool glyphed = m_glyphs.LoadImageA(glyphs);
    return faced && glyphed;
}

bool CSubIcon::SetButtons(const std::vector<int>& ids, bool threeState)
{
    int n = 0;
    // Counts the real buttons only: ids 215, 0, 217 give 2, so the glyph sheet is divided into two
    // columns and the gap uses none.
    for (int id : ids) n += id != 0;
    m_faces.SetDivisor(threeState ? 3 : 2, 1);
    m_glyphs.SetDivisor(n, threeState ? 2 : 1);
    m_ids = ids;
    m_buttons.assign(size_t(n), Button{});
    for (QWidget* marker : m_markers) delete marker;
    m_markers.clear();
    int index = 0;
    for (int id : ids) {
        if (id == 0) continue;
        m_buttons[size_t(index++)].id = id;
        auto* marker = new QWidget(this);
        marker->setObjectName(QStringLiteral("cmd%1").arg(id));
        // Lets mouse events through to the bar, whose own handlers find the button by its
        // rectangle.
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->setToolTip(CommandTip(id));
        m_markers.push_back(marker);
    }
    // Old indices could point past the end of the new list.
    m_hot = m_pushed = -1;
    layOut();
    updateGeometry();
    return true;
}

void CSubIcon::layOut()
{
    // Before the bar has a height of its own, the background's height is used.
    const int w = m_glyphs.Width(), h = m_glyphs.Height(), H = height() > 0 ? height() : Height();
    int x = 12;
    size_t index = 0;
    for (int id : m_ids) {
        if (id == 0) {
            x += 20;
            continue;
        }
        Button& b = m_buttons[index];
        const int top = (H - h - 6) / 2;
        // Each button is the glyph plus 3 pixels on every side; the -1 is there because QRect
        // includes both corner points. With 24-pixel glyphs the first button covers x 12 to 41,
        // and after a gap the next starts at 42 + 20 = 62.
        b.rect = QRect(QPoint(x, top), QPoint(x + w + 6 - 1, top + h + 6 - 1));
        m_markers[index]->setGeometry(b.rect);
        // Children made after the bar is already visible stay hidden until shown.
        m_markers[index]->show();
        x += w + 6;
        ++index;
    }
}

QSize CSubIcon::sizeHint() const
{
    // Uses the rectangles from the last layOut, so SetButtons lays out before it calls
    // updateGeometry. A gap at the end of the ids adds no width.
    const int right = m_buttons.empty() ? 12 : m_buttons.back().rect.right() + 12;
    return QSize(right, Height());
}

void CSubIcon::resizeEvent(QResizeEvent* event)
{
    CBitmapWnd::resizeEvent(event);
    layOut();
}

// Returns the state before the call; an index out of range also gives false. The marker is left
// alone here, SetCommandEnabled keeps it in step.
bool CSubIcon::SetButtonEnabled(int index, bool enabled)
{
    if (index < 0 || index >= int(m_buttons.size())) return false;
    const bool before = m_buttons[size_t(index)].enabled;
    if (before != enabled) {
        m_buttons[size_t(index)].enabled = enabled;
        repaintButton(index);
    }
    return before;
}

bool CSubIcon::SetButtonChecked(int index, bool checked)
{
    if (index < 0 || index >= int(m_buttons.size())) return false;
    const bool before = m_buttons[size_t(index)].checked;
    if (before != checked) {
        m_buttons[size_t(index)].checked = checked;
        repaintButton(index);
    }
    return before;
}

// Unlike SetButtonEnabled, the result tells whether the id was found, not the earlier state.
bool CSubIcon::SetCommandEnabled(int id, bool enabled)
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].id != id) continue;
        SetButtonEnabled(int(i), enabled);
        m_markers[i]->setEnabled(enabled);
        return true;
    }
    return false;
}

bool CSubIcon::SetCommandChecked(int id, bool checked)
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].id != id) continue;
        SetButtonChecked(int(i), checked);
        return true;
    }
    return false;
}

void CSubIcon::repaintButton(int index)
{
    // Accepts -1 and does nothing, so callers need not test for "no button". repaint() draws at
    // once, so the state must be set before the call.
    if (index >= 0 && index < int(m_buttons.size())) repaint(m_buttons[size_t(index)].rect);
}

void CSubIcon::OnEraseBkgnd(QPainter& painter, const QRect& clip)
{
    CBitmapWnd::OnEraseBkgnd(painter, clip);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = m_buttons[i];
        if (!b.rect.intersects(clip)) continue;
        int cell = 0;
        // Disabled is tested first and so wins over checked and pressed.
        if (!b.enabled)
            cell = 2;
        else if (b.checked || (int(i) == m_pushed && int(i) == m_hot))
            cell = 1;
        m_faces.Draw(painter, b.rect.left(), b.rect.top(), cell, 0);
    }
}

void CSubIcon::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    OnEraseBkgnd(painter, event->rect());
    const int w = m_glyphs.Width(), h = m_glyphs.Height();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = m_buttons[i];
        if (!b.rect.intersects(event->rect())) continue;
        int x = b.rect.left() + (b.rect.width() - w) / 2;
        int y = b.rect.top() + (b.rect.height() - h) / 2;
        if (!b.enabled) {
            m_glyphs.Draw(painter, x, y, int(i), 1);
            continue;
        }
        // The glyph moves one pixel right and down with the sunken face; the condition must match
        // the one in OnEraseBkgnd.
        if (b.checked || (int(i) == m_pushed && int(i) == m_hot)) ++x, ++y;
        m_glyphs.Draw(painter, x, y, int(i), 0);
    }
}

int CSubIcon::buttonAt(const QPoint& point) const
{
    // Disabled buttons are found too, so they still show their prompt.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].rect.contains(point)) return int(i);
    return -1;
}

void CSubIcon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = buttonAt(event->position().toPoint());
        if (index >= 0) {
            m_pushed = m_hot = index;
            repaintButton(index);
            // The mouse stays with the bar while the button is held (Qt grabs it for the
            // widget that took the press).
            m_captured = true;
        }
    }
    // Accepted even between buttons, so that the press does not go on to the parent.
    event->accept();
}

void CSubIcon::mouseMoveEvent(QMouseEvent* event)
{
    showPrompt(buttonAt(event->position().toPoint()));
    if (!(event->buttons() & Qt::LeftButton) || m_pushed < 0 || !m_captured) return;
    // While a button is held, m_hot is either that button or -1: dragging off raises it, coming
    // back sinks it, and other buttons do not react.
    const int hot =
        m_buttons[size_t(m_pushed)].rect.contains(event->position().toPoint()) ? m_pushed : -1;
    if (hot != m_hot) {
        m_hot = hot;
        repaintButton(m_pushed);
    }
}

void CSubIcon::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_captured) return;
    const int index = buttonAt(event->position().toPoint());
    if (index >= 0 && index == m_pushed) {
        const int id = m_buttons[size_t(index)].id;
        // Posted, as a command message is: the frame handles it once the press is over.
        // A disabled button's command is dropped then, as the command's update disables it.
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                for (const Button& b : m_buttons)
                    if (b.id == id && b.enabled) Q_EMIT commandTriggered(id);
            },
            Qt::QueuedConnection);
        if (!m_buttons[size_t(index)].checked) repaintButton(index);
    }
    OnCaptureChanged();
}

void CSubIcon::OnCaptureChanged()
{
    m_captured = false;
    // Kept because the repaint must come after the reset: drawn earlier, the button would still
    // look pressed.
    const int was = m_pushed;
    m_pushed = -1;
    m_hot = -1;
    repaintButton(was);
}

}  // namespace postcardprint
