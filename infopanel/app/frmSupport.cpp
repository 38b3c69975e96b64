/*
 * Runs a support window with two picture buttons, one opening a link file and one starting a
 * program. The buttons only paint their pixmap and pass mouse events on as signals; the window
 * keeps one shared pair, the current button and its state (0 normal, 1 hover, 2 pressed). The
 * button_set_ methods change that pair and return whether anything changed, which tells the
 * handlers when to redraw. An action starts on release, not on press, and only if the pointer is
 * still over the button.
 */
#include "infopanel/app/frmSupport.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "common/ui/basModalShow.h"
#include "infopanel/app/modShell.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/data/modConfig.h"

namespace infopanel {

SupportButton::SupportButton(int index, QWidget* parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("picButtons%1").arg(index));
}

void SupportButton::paintEvent(QPaintEvent*)
{
    // With no picture nothing is painted and the window shows through, yet the widget still
    // receives the mouse.
    if (picture.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture);
}

void SupportButton::mousePressEvent(QMouseEvent*) { Q_EMIT pressed(m_index); }
void SupportButton::mouseMoveEvent(QMouseEvent* e)
{
    Q_EMIT moved(m_index, e->position().toPoint());
}
void SupportButton::mouseReleaseEvent(QMouseEvent* e)
{
    Q_EMIT released(m_index, e->position().toPoint());
}
// Without a held button the pointer leaving is a move outside: the look goes back to normal.
void SupportButton::leaveEvent(QEvent*) { Q_EMIT moved(m_index, QPoint(-1, -1)); }

frmSupport::frmSupport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSupport"));
    setWindowTitle(QString::fromUtf8("サポート"));
    setModal(true);
    for (int i = 0; i < 2; ++i) {
        picButtons[size_t(i)] = new SupportButton(i, this);
        // Moves are wanted without a button held: the hover look follows the pointer.
        picButtons[size_t(i)]->setMouseTracking(true);
        connect(picButtons[size_t(i)], &SupportButton::pressed, this, &frmSupport::onPressed);
        connect(picButtons[size_t(i)], &SupportButton::moved, this, &frmSupport::onMoved);
        connect(picButtons[size_t(i)], &SupportButton::released, this, &frmSupport::onReleased);
    }
    cmdCancel = new QPushButton(QString::fromUtf8("閉じる"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects too
    // Must come before the two draw_button calls, which cut their cells out of the strip loaded
    // here.
    load_button_pictures();
    draw_button(0);
    draw_button(1);
}

QString frmSupport::supportTool()
{
    // The name is appended without a separator, so installFolder has to end with one.
    return modConfig::paths().installFolder + QStringLiteral("support");
}

bool frmSupport::supportToolInstalled()
{
    const QFileInfo tool(supportTool());
    // A folder can carry the executable flag too, hence the additional test for a file.
    return tool.isFile() && tool.isExecutable();
}

void frmSupport::showEvent(QShowEvent* e)
{
    // Checked at every show, so a tool added or removed while the window was closed is noticed the
    // next time it opens.
    picButtons[1]->setVisible(supportToolInstalled());
    QDialog::showEvent(e);
}

bool frmSupport::load_button_pictures()
{
    setFixedSize(360, 270);
    const QString res = modConfig::paths().programFolder + QStringLiteral("res/");
    // A missing background leaves the window's own colour.
    if (m_background.load(res + QStringLiteral("supbg.bmp"))) {
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, m_background);
        setPalette(pal);
        setAutoFillBackground(true);
    }
    cmdCancel->setGeometry(271, 233, 73, 25);
    m_lngSupport_state = 0;
    m_cell = QSize(265, 75);
    // The buttons keep their places and their actions even when the strip cannot be read.
    picButtons[0]->setGeometry(47, 42, m_cell.width(), m_cell.height());
    picButtons[1]->setGeometry(47, 124, m_cell.width(), m_cell.height());
    QPixmap strip;
    // The strip holds three looks across and two buttons down, so it must measure at least 3 * 265
    // = 795 by 2 * 75 = 150 pixels.
    if (!strip.load(res + QStringLiteral("supbtn.bmp")) || strip.width() < 3 * m_cell.width() ||
        strip.height() < 2 * m_cell.height()) {
        // Drops any strip from an earlier load; draw_button then hands out null pixmaps instead of
        // old cells.
        m_strip = QPixmap();
        return false;
    }
    m_strip = strip;
    return true;
}

void frmSupport::draw_button(int n)
{
    if (n < 0 || n > 1) return;
    // The state doubles as the column, and it applies to the current button alone; the other one
    // gets column 0. With button 1 hovered, its cell starts at x 265, y 75, while button 0 is cut
    // from x 0, y 0.
    const int column = n == m_lngSupport_button ? m_lngSupport_state : 0;
    picButtons[size_t(n)]->picture =
        m_strip.isNull() ? QPixmap()
                         : m_strip.copy(column * m_cell.width(), n * m_cell.height(),
                                        m_cell.width(), m_cell.height());
    picButtons[size_t(n)]->update();
}

bool frmSupport::button_set_pressed(int n)
{
    if (n == m_lngSupport_button && m_lngSupport_state == 2) return false;
    m_lngSupport_button = n;
    m_lngSupport_state = 2;
    return true;
}

bool frmSupport::button_set_hover(int n)
{
    if (n == m_lngSupport_button && m_lngSupport_state == 1) return false;
    m_lngSupport_button = n;
    m_lngSupport_state = 1;
    return true;
}

// Leaves m_lngSupport_button as it is: in state 0 both buttons use column 0, so the index makes no
// difference to the drawing.
bool frmSupport::button_set_normal(int n)
{
    if (n == m_lngSupport_button && m_lngSupport_state == 0) return false;
    m_lngSupport_state = 0;
    return true;
}

void frmSupport::setHand(int n, bool hand)
{
    if (hand)
        picButtons[size_t(n)]->setCursor(Qt::PointingHandCursor);
    else
        picButtons[size_t(n)]->unsetCursor();
}

void frmSupport::onPressed(int n)
{
    // Remembered first because the setter overwrites the index, and the button that had the look
    // before must be redrawn as normal.
    const int before = m_lngSupport_button;
    if (button_set_pressed(n)) {
        draw_button(n);
        if (before != n) draw_button(before);
    }
}

void frmSupport::onMoved(int n, const QPoint& pos)
{
    // A pressed button keeps its look while the pointer is dragged, even outside; onReleased
    // decides what happens then. Qt keeps sending the moves to the widget where the press began
    // until the button is let go.
    if (n == m_lngSupport_button && m_lngSupport_state == 2) return;
    SupportButton* b = picButtons[size_t(n)];
    // The point (-1, -1) sent by leaveEvent fails this test, so leaving takes the same path as a
    // move outside.
    const bool inside =
        pos.x() >= 0 && pos.x() < b->width() && pos.y() >= 0 && pos.y() <= b->height();
    if (inside) {
        const int before = m_lngSupport_button;
        if (button_set_hover(n)) {
            draw_button(n);
            if (before != n) draw_button(before);
            setHand(n, true);
        }
    } else if (button_set_normal(n)) {
        draw_button(n);
        setHand(n, false);
    }
}

void frmSupport::onReleased(int n, const QPoint& pos)
{
    // Only a release that ends a press on this same button counts.
    if (!(n == m_lngSupport_button && m_lngSupport_state == 2)) return;
    SupportButton* b = picButtons[size_t(n)];
    const bool inside =
        pos.x() >= 0 && pos.x() < b->width() && pos.y() >= 0 && pos.y() <= b->height();
    // Letting go outside cancels the click: the look and the cursor go back to normal and no
    // action starts.
    if (!inside) {
        if (button_set_normal(n)) {
            draw_button(n);
            setHand(n, false);
        }
        return;
    }
    // The state has to leave 2 before the action, otherwise onMoved would go on ignoring this
    // button's moves.
    button_set_hover(n);
    draw_button(n);
    const modConfig::Paths& p = modConfig::paths();
    // Both calls report success as an empty string and a failure as text to show.
    const QString failure =
        n == 0 ? modShell::open_link_file(p.programFolder + QStringLiteral("res/support.url"),
                                          QStringLiteral("サポートページ"))
               : modShell::start_program(supportTool(), p.programFolder,
                                         QStringLiteral("サポートツール"));
    if (failure.isEmpty()) return;
    // The first line of the text becomes the log message and everything after the first line break
    // its detail; the message box below shows the whole text.
    modCommon::write_log(QStringLiteral("frmSupport::picButtons_MouseUp()"),
                         failure.section(u'\n', 0, 0), QStringLiteral("ERROR"),
                         failure.section(u'\n', 1));
    common::basModalShow::FncMsgBox(
        failure, common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation);
}

}  // namespace infopanel
