/*
 * Draws a two-button strip and keeps its buttons in step with two commands and a list selection.
 * The button pictures are painted at run time as three stacked states, and the button class shows
 * the slice that fits its current state. After construction both buttons are disabled; SetCommands
 * wires clicks to the actions, and the actions and the list selection back to follow(), which
 * alone decides what is enabled from then on.
 */
#include "addressbook/app/CRecTool.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPainter>
#include <algorithm>

#include "addressbook/app/FrameDrawing.h"

namespace addressbook {

CCustomBtn::CCustomBtn(QWidget* parent) : QPushButton(parent)
{
    // Without focus of its own, a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
}

void CCustomBtn::SetBitmap(const QPixmap& bitmap, int imageHeight)
{
    m_bitmap = bitmap;
    m_imageHeight = imageHeight;
    // sizeHint() reads both members, so they must be set before this.
    setFixedSize(sizeHint());
    update();
}

QSize CCustomBtn::sizeHint() const
{
    if (m_bitmap.isNull() || m_imageHeight <= 0) return QPushButton::sizeHint();
    // The width is brought from device to logical pixels, while the image height is logical
    // already: a bitmap 200 wide at ratio 2 gives a button 100 wide.
    return QSize(int(m_bitmap.width() / m_bitmap.devicePixelRatio()), m_imageHeight);
}

void CCustomBtn::paintEvent(QPaintEvent*)
{
    if (m_bitmap.isNull()) return;
    // The pressed image while held, the disabled one when it cannot run, else the normal one.
    const int offset = isDown() ? m_imageHeight : !isEnabled() ? 2 * m_imageHeight : 0;
    const qreal ratio = m_bitmap.devicePixelRatio();
    QPainter p(this);
    // The source rectangle counts device pixels: pressed, with image height 22 and ratio 2, it
    // starts at 44 and is 44 high.
    p.drawPixmap(rect(), m_bitmap,
                 QRect(0, int(offset * ratio), int(width() * ratio), int(m_imageHeight * ratio)));
}

QPixmap CRecTool::ButtonBitmap(const QString& caption)
{
    const QFont font;
    const QFontMetrics fm(font);
    // A caption 100 wide makes the button 114 wide; short ones stay at 68.
    const int w = std::max(68, fm.horizontalAdvance(caption) + 14);
    const int h = std::max(22, fm.height() + 8);
    QPixmap pix(w, 3 * h);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setFont(font);
    for (int state = 0; state < 3; ++state) {
        const QRect r(0, state * h, w, h);
        const bool pressed = state == 1;
        const bool disabled = state == 2;
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(255, 252, 196));
        // A raised edge, sunken while pressed.
        p.setPen(pressed ? QColor(128, 128, 128) : Qt::white);
        // Both light lines stop one pixel short, leaving those corners to the lines drawn next.
        p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        p.setPen(pressed ? Qt::white : QColor(96, 96, 96));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(disabled ? QColor(160, 160, 160) : QColor(0, 0, 96));
        p.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, caption);
    }
    return pix;
}

CRecTool::CRecTool(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QuillRecTool"));
    auto make = [this](const QString& caption, const char* name) {
        auto* b = new CCustomBtn(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(caption);
        b->setAccessibleName(caption);
        // The picture is exactly three states high, so the division leaves no remainder.
        b->SetBitmap(ButtonBitmap(caption), ButtonBitmap(caption).height() / 3);
        return b;
    };
    m_add = make(QStringLiteral("レコード追加"), "btnRecordAdd");
    m_edit = make(QStringLiteral("レコード編集"), "btnRecordEdit");
    // The buttons sit on the tool's picture 6 pixels in; the second at 79 unless the first's
    // caption needs more room, so that they never overlap.
    m_add->move(kInset, kInset);
    // With the narrowest button, 68 wide, the sum is 6 + 68 + 6 = 80, and the second starts there.
    m_edit->move(std::max(kSecondButtonX, kInset + m_add->width() + kInset), kInset);
    // QRect::right() is the last column inside the button, hence the 1 added.
    setFixedSize(m_edit->geometry().right() + 1 + kInset,
                 std::max(m_add->height(), m_edit->height()) + 2 * kInset);
    m_add->setEnabled(false);
    m_edit->setEnabled(false);
}

void CRecTool::paintEvent(QPaintEvent*)
{
    // The tool's own picture: a raised plate in the face colour.
    QPainter p(this);
    const FrameDrawing::Pens pens(palette());
    p.fillRect(rect(), pens.face);
    FrameDrawing::Rect r{-1, -1, width(), height()};
    FrameDrawing::DrawFrame3D(p, pens, r, 1, true, false);
}

// Call it once, after the list has its model: each call adds connections to the earlier ones, and
// the selection model is taken as it is now. A null action leaves its button disabled.
void CRecTool::SetCommands(QAction* add, QAction* edit, QAbstractItemView* list)
{
    m_addAction = add;
    m_editAction = edit;
    m_list = list;
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_addAction && m_addAction->isEnabled()) m_addAction->trigger();
    });
    connect(m_edit, &QPushButton::clicked, this, [this] {
        if (m_editAction && m_editAction->isEnabled()) m_editAction->trigger();
    });
    for (QAction* a : {add, edit})
        if (a) connect(a, &QAction::changed, this, &CRecTool::follow);
    if (list && list->selectionModel())
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CRecTool::follow);
    follow();
}

// Adding depends on its action alone; editing also needs a selection.
void CRecTool::follow()
{
    m_add->setEnabled(m_addAction && m_addAction->isEnabled());
    const bool selected =
        m_list && m_list->selectionModel() && m_list->selectionModel()->hasSelection();
    m_edit->setEnabled(m_editAction && m_editAction->isEnabled() && selected);
}

}  // namespace addressbook
