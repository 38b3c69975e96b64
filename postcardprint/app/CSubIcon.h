#pragma once

#include <vector>

#include "platform/qln3cmn32/Qln3Cmn32.h"

namespace postcardprint {

// The small icon window of a side frame: a row of small picture buttons for record paging
// (address side), font, bold, italic, underline, writing direction and the order of frames.
// The bar draws them itself over its background: each button's face in one of three states
// (normal, pushed, disabled) and its glyph. A button is pushed from the press until the mouse
// capture ends, and its command is posted to the frame only when the release is over it.
// Each button also has a child marker named "cmd<id>" over its rectangle, which takes no
// mouse input of its own, so that a button can be found by its command.
class CSubIcon : public platform::qln3cmn32::CBitmapWnd
{
    Q_OBJECT

public:
    explicit CSubIcon(QWidget* parent = nullptr);
    // The background, the glyphs (one column per button, row 0 enabled, row 1 disabled; a
    // transparent background) and the three faces; true when glyphs and faces are there.
    bool LoadBitmaps(const QPixmap& background, const QPixmap& glyphs, const QPixmap& faces);
    // Lays the buttons out from x = 12: a zero id adds 20 pixels, each button is its glyph
    // cell plus 6 pixels, centred down the bar.
    bool SetButtons(const std::vector<int>& ids, bool threeState = true);
    // The previous value; a change repaints the button at once.
    bool SetButtonEnabled(int index, bool enabled);
    bool SetButtonChecked(int index, bool checked);
    // The same by command id; false when no button has it.
    bool SetCommandEnabled(int id, bool enabled);
    bool SetCommandChecked(int id, bool checked);

    struct Button
    {
        QRect rect;
        int id = 0;
        bool enabled = true;
        bool checked = false;
    };
    const std::vector<Button>& buttons() const { return m_buttons; }
    int pushedIndex() const { return m_pushed; }
    int hotIndex() const { return m_hot; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void commandTriggered(int id);

protected:
    void OnEraseBkgnd(QPainter& painter, const QRect& clip) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int buttonAt(const QPoint& point) const;
    void repaintButton(int index);
    void layOut();
    void OnCaptureChanged();
    // Tells the prompt of the button at the index (none for -1) once, when it changes.
    void showPrompt(int index);

    platform::qln3cmn32::CPicture m_faces;
    platform::qln3cmn32::CPicture m_glyphs;
    std::vector<Button> m_buttons;
    std::vector<int> m_ids;
    std::vector<QWidget*> m_markers;
    int m_hot = -1;
    int m_pushed = -1;
    int m_prompted = -1;
    bool m_captured = false;
};

}  // namespace postcardprint
