/*
 * Builds the launcher strip and its right-click menu, and turns a launcher click or a program menu
 * item into the command signal with a numeric id. The menu's window items, such as move and close,
 * act on the strip itself. Messages from the address book arrive in OnQlnCommand, which passes
 * them on to the shell, its head document or its head view. The shell is set after construction,
 * so code that uses m_shell tests it for null first. Closing goes through closeEvent, where
 * m_closing tells whether SaveAllModified may be left out.
 */
#include "postcardprint/app/CMainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "common/postcardlink/HandOverRecord.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/CLauncherButton.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/Lane2Pictures.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/views/IHeadView.h"

namespace postcardprint {

namespace {
struct Launcher
{
    int command;
    const char* tip;
    const char* name;
};
// The order matters: the index also picks the picture, the slot in m_buttons and the place on the
// strip, where index 4 goes to the right end. A new entry needs the loop's count, the size of
// m_buttons and the layout changed with it.
const Launcher kLaunchers[] = {
    {215, "住所録", "cmdAddressBook"},         {217, "はがき表面作成", "cmdAddressSide"},
    {216, "はがき裏面作成", "cmdPictureSide"}, {35, "差出人編集", "cmdSender"},
    {57665, "はがき印刷終了", "cmdExit"},
};
}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QString::fromUtf8("はがき印刷"));
    // The plain centre widget paints nothing and ignores mouse presses, so the pictures the frame
    // paints show through it and a press between the buttons reaches the frame's drag code.
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("picStrip"));
    setCentralWidget(centre);
    setFixedSize(800, pictures::kStripHeight + 2);
    // Buttons 1-4 from the right of the left picture, 24 pixels apart; 5 at the right end.
    const int top = (pictures::kStripHeight - 48) / 2 + 1;
    int x = pictures::kStripLeftWidth + 24;
    for (int i = 0; i < 5; ++i) {
        auto* b = new CLauncherButton(QString::fromUtf8(kLaunchers[i].tip), centre);
        // Must come before the placing below: SetImage fixes the button's size, and both branches
        // read width().
        b->SetImage(pictures::LauncherPicture(i));
        b->setObjectName(QString::fromLatin1(kLaunchers[i].name));
        b->setEnabled(false);
        if (i < 4) {
            b->move(x, top);
            x += b->width() + 24;
        } else {
            b->move(800 - pictures::kStripRightWidth - b->width(), top);
        }
        const int id = kLaunchers[i].command;
        connect(b, &QAbstractButton::clicked, this, [this, id] { Q_EMIT command(id); });
        // A side's own button stays dark while its frame is the active window, and no button
        // lights through a document frame that lies over the strip.
        b->blocked = [this, id](const QPoint& global) {
            // Read at the time of the call, not at construction, so a shell set later and frames
            // opened or closed since then are taken into account.
            if (!m_shell) return false;
            const QWidget* active = QApplication::activeWindow();
            for (const auto& [frame, own] :
                 {std::pair<QWidget*, int>{m_shell->GetHeadFrame(), 217},
                  std::pair<QWidget*, int>{m_shell->GetTailFrame(), 216}}) {
                if (!frame || !frame->isVisible() || frame->isMinimized()) continue;
                // For example, while the head frame is active, button 217 stays dark wherever the
                // pointer is, but 216 stays dark only where a visible frame covers the pointer.
                if (active == frame && id == own) return true;
                if (frame->frameGeometry().contains(global)) return true;
            }
            return false;
        };
        m_buttons[size_t(i)] = b;
    }
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuSystem"));
    // Program items send the same ids as the launchers, so one receiver of command serves both;
    // the id also forms the object name, as in "mnu215".
    auto add = [this](const char* text, int id) {
        QAction* a = m_menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QStringLiteral("mnu%1").arg(id));
        connect(a, &QAction::triggered, this, [this, id] { Q_EMIT command(id); });
    };
    // The window's own items first: the strip has a fixed size and no caption, so only moving,
    // minimising and closing are offered.
    auto own = [this](const QString& text, const char* name, bool enabled) {
        QAction* a = m_menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        return a;
    };
    own(QString::fromUtf8("元のサイズに戻す(&R)"), "mnuRestore", false);
    connect(own(QString::fromUtf8("移動(&M)"), "mnuMove", true), &QAction::triggered, this, [this] {
        // The native window handle is null until the strip's window has been created.
        if (QWindow* w = windowHandle()) w->startSystemMove();
    });
    own(QString::fromUtf8("サイズ変更(&S)"), "mnuSize", false);
    connect(own(QString::fromUtf8("最小化(&N)"), "mnuMinimize", true), &QAction::triggered, this,
            &QWidget::showMinimized);
    own(QString::fromUtf8("最大化(&X)"), "mnuMaximize", false);
    m_menu->addSeparator();
    // Alt+F4 is the window manager's key; the caption only names it.
    connect(own(QString::fromUtf8("閉じる(&C)\tAlt+F4"), "mnuClose", true), &QAction::triggered,
            this, &QWidget::close);
    m_menu->addSeparator();
    add("ヘルプ目次", 57666);
    m_menu->addSeparator();
    add("住所録", 215);
    add("はがき表面", 217);
    add("はがき裏面", 216);
    add("差出人", 35);
    add("宛名印刷", 218);
    add("裏面印刷", 219);
    add("終了", 57665);
}

bool CMainFrame::focusNextPrevChild(bool next)
{
    // While the launchers are disabled, setFocus has no effect on them and the focus stays where
    // it is.
    if (next && m_buttons[0]) m_buttons[0]->setFocus(Qt::TabFocusReason);
    // True reports the key as handled, so Qt does not pass Tab on to keyPressEvent.
    return true;
}

void CMainFrame::EnableLaunchers(bool on)
{
    for (CLauncherButton* b : m_buttons) b->setEnabled(on);
}

void CMainFrame::PlaceStrip()
{
    QRect saved;
    // The pair 3, 0 is the key that closeEvent saves under; change it in both places or the strip
    // loses its saved place.
    if (CLane2App::instance().LoadWindowRect(3, 0, saved)) {
        move(saved.topLeft());
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    move(work.left(), work.top() + 507);
}

void CMainFrame::OnCenterStrip()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Puts the strip at the bottom of an 800 x 600 area centred on the screen. On 1024 x 768 that
    // area starts at 112, 84 and ends at 684, so the strip's top is 684 less its height.
    move((full.width() - width()) / 2, (full.height() - 600) / 2 + 600 - height());
}

void CMainFrame::ensurePictures()
{
    // The left picture stands for all three: they are loaded together, so one null test is enough.
    if (!m_left.isNull()) return;
    m_left = pictures::StripLeft();
    m_tile = pictures::StripTile();
    m_right = pictures::StripRight();
}

void CMainFrame::paintEvent(QPaintEvent*)
{
    ensurePictures();
    QPainter p(this);
    p.drawPixmap(0, 1, m_left);
    const int end = width() - m_right.width();
    // The last tile is cut so that it does not run under the right picture: with end at 600 and x
    // at 560, a 64-pixel tile is drawn 40 wide.
    for (int x = m_left.width(); x < end; x += m_tile.width())
        p.drawPixmap(QRect(x, 1, std::min(m_tile.width(), end - x), m_tile.height()), m_tile,
                     QRect(0, 0, std::min(m_tile.width(), end - x), m_tile.height()));
    p.drawPixmap(end, 1, m_right);
}

void CMainFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QMainWindow::mousePressEvent(event);
}

void CMainFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - m_dragOffset);
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event) { m_menu->popup(event->globalPos()); }

void CMainFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        OnCenterStrip();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        Q_EMIT command(57666);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    // Activation changes arrive both ways; only losing it clears the marks.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        for (CLauncherButton* b : m_buttons) b->clearMarks();
    QMainWindow::changeEvent(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Reached when closing is already decided or there is no shell whose documents could need
    // saving.
    if (m_closing || !m_shell) {
        CLane2App::instance().SaveWindowRect(3, 0, QRect(pos(), size()));
        event->accept();
        return;
    }
    if (!m_shell->SaveAllModified()) {
        // Saving was refused or failed, so the strip stays open and m_closing stays false; the
        // next close tries again.
        event->ignore();
        return;
    }
    // Set so that a further close event is accepted without another round of saving.
    m_closing = true;
    CLane2App::instance().SaveWindowRect(3, 0, QRect(pos(), size()));
    event->accept();
}

void CMainFrame::OnPrint()
{
    if (!m_shell) return;
    QWidget* head = m_shell->GetHeadFrame();
    QWidget* tail = m_shell->GetTailFrame();
    // With both frames open the tail is chosen only if it is active; otherwise the head is, even
    // when neither is active. With one open, that one is chosen.
    QWidget* target = head && tail ? (tail->isActiveWindow() ? tail : head) : head ? head : tail;
    // With no frame open both pointers are null and compare equal, hence the second test of head.
    if (target == head && head)
        m_shell->OnPrintAddresses();
    else if (target)
        m_shell->OnPrintPictureSide();
}

int CMainFrame::OnQlnCommand(int code, int argument, const QByteArray& record)
{
    using namespace common::postcardlink;
    CLane2App& app = CLane2App::instance();
    switch (code) {
        case QLNCMD_CLOSE:
            // Set before close(), so that closeEvent accepts at once and does not call
            // SaveAllModified.
            m_closing = true;
            close();
            break;
        case QLNCMD_LOADFILE:
            if (m_shell) m_shell->ForwardLoadFile(record);
            break;
        case QLNCMD_ABORTED:
        case QLNCMD_NOFILE:
        case QLNCMD_OPENDONE:
        case QLNCMD_WAIT:
            // Stored before the link is told, so that whatever replyArrived sets off finds the new
            // code here.
            app.AddressBookReply = code;
            if (m_shell) m_shell->link().replyArrived();
            break;
        case QLNCMD_CONNECT:
        case QLNCMD_DISCONNECT:
            if (m_shell && m_shell->GetHeadDoc()) {
                CHeadDoc* doc = m_shell->GetHeadDoc();
                if (code == QLNCMD_CONNECT) {
                    // The view goes to the first record only after a successful connection; on a
                    // disconnect the records are dropped first and the view is then refreshed in
                    // any case.
                    if (doc->addressRecords().Connect() && m_shell->GetHeadView())
                        m_shell->GetHeadView()->OnFirstRecord();
                } else {
                    doc->addressRecords().Forget();
                    if (m_shell->GetHeadView()) m_shell->GetHeadView()->OnFirstRecord();
                }
            }
            break;
        case QLNCMD_RECORDCHANGED:
        case QLNCMD_RELOAD:
            if (m_shell && m_shell->GetHeadDoc()) {
                // The senders are reloaded before the view takes the changed record, and also when
                // there is no view.
                m_shell->ReloadSenders(true);
                if (IHeadView* view = m_shell->GetHeadView()) {
                    CsvPerson person;
                    m_shell->ParseRecord(record, person);
                    view->OnRecordChanged(argument, person);
                }
            }
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace postcardprint
