#include "postcardprint/app/CCmnFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

#include "platform/ui/WindowPlace.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/CLanePreviewView.h"
#include "postcardprint/app/CommandPrompts.h"
#include "postcardprint/app/Lane2Pictures.h"
#include "postcardprint/views/CBaseView.h"

namespace postcardprint {

namespace {

// The smallest a side's window can be made, its frame included; it is also the size a side
// opens at where no place is remembered.
constexpr QSize kSmallestFrame(800, 507);
// How far the status bar's face and the view stand in from the frame's edges, and how far
// above the view the background's top row begins.
constexpr int kInset = 13;
constexpr int kBandAboveView = 44;

}  // namespace

CQlnStatusBar::CQlnStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("CQlnStatusBar"));
    const char* names[3] = {"paneRecord", "panePosition", "paneObject"};
    const char* widths[3] = {"00000/00000 Page", "000, 000", "Org(000, 000), Size(000 x 000)"};
    for (int i = 0; i < 3; ++i) {
        m_panes[i] = new QLabel(this);
        m_panes[i]->setObjectName(QString::fromLatin1(names[i]));
        m_panes[i]->setMinimumWidth(
            fontMetrics().horizontalAdvance(QString::fromLatin1(widths[i])) + 8);
        m_panes[i]->setFrameShape(QFrame::Panel);
        m_panes[i]->setFrameShadow(QFrame::Sunken);
        addPermanentWidget(m_panes[i]);
    }
    // No size grip of its own: the frame is sized by its corner.
    setSizeGripEnabled(false);
    // The bar paints its face itself; round it the frame's background shows.
    setAutoFillBackground(false);
    setPreviewLook(false);
}

void CQlnStatusBar::setPreviewLook(bool preview)
{
    QPalette p = palette();
    p.setColor(QPalette::Window,
               preview ? QApplication::palette().color(QPalette::Button) : QColor(236, 233, 216));
    setPalette(p);
    // The panes stay inside the face's one-pixel border.
    if (preview)
        setContentsMargins(1, 1, 1, 1);
    else
        setContentsMargins(kInset + 1, 1, kInset + 1, kInset + 1);
    update();
}

void CQlnStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = faceRect();
    painter.fillRect(face, palette().color(QPalette::Window));
    // A thin border round the face, and a light line along the top inside it, short of both
    // ends by one pixel.
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(face.left() + 2, face.top() + 1, face.right() - 2, face.top() + 1);
    const QString message = currentMessage();
    if (message.isEmpty()) return;
    // The message in the face, left of the first pane.
    QRect text = face.adjusted(4, 1, -4, 0);
    for (QLabel* p : m_panes)
        if (p->isVisible()) text.setRight(std::min(text.right(), p->geometry().left() - 4));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, message);
}

void CQlnStatusBar::setPaneText(int i, const QString& text)
{
    if (i >= 0 && i < 3) m_panes[i]->setText(text);
}

CCmnFrame::CCmnFrame(int kind, QWidget* parent) : QMainWindow(parent), m_kind(kind)
{
    m_status = new CQlnStatusBar(this);
    setStatusBar(m_status);
    resize(640, 560);
    // Neither a drag of the border nor a remembered place makes the window smaller.
    platform::ui::setMinimumFrameSize(this, kSmallestFrame);
    // The status bar has no size grip: the frame keeps a sizing corner of its own, over the
    // bar's right end as well.
    startCornerResize = [this] {
        if (QWindow* w = windowHandle()) w->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
    };
    m_status->installEventFilter(this);
    for (QWidget* part : m_status->findChildren<QWidget*>()) part->installEventFilter(this);
    m_background.LoadImageA(pictures::FrameBackground());
    m_background.SetDivisor(3, 3);
}

void CCmnFrame::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    CBaseView* shown = view();
    if (m_preview || !shown || !shown->isVisible() || m_background.isNull()) return;
    QPainter painter(this);
    const QRect c = rect();
    // The view and the status bar's face, in the frame's coordinates.
    const QRect v = shown->contentsRect().translated(shown->mapTo(this, QPoint(0, 0)));
    const QRect s = m_status->faceRect().translated(m_status->mapTo(this, QPoint(0, 0)));
    const int top = v.top() - kBandAboveView;
    m_background.DrawAround(painter, QRect(c.left(), top, c.width(), c.bottom() + 1 - top));
    // One line round the view and the status bar together.
    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.drawLine(v.left(), v.top() - 1, v.right(), v.top() - 1);
    painter.drawLine(v.left() - 1, v.top() - 1, v.left() - 1, s.bottom() + 1);
    painter.drawLine(v.right() + 1, v.top() - 1, v.right() + 1, s.bottom() + 1);
    painter.drawLine(v.left(), s.bottom() + 1, v.right(), s.bottom() + 1);
}

bool CCmnFrame::pressInSizingCorner(const QPoint& globalPos)
{
    const QRect window = frameGeometry();
    const QRect corner(window.right() - 31, window.bottom() - 31, 32, 32);
    if (!corner.contains(globalPos) || !rect().contains(mapFromGlobal(globalPos))) return false;
    if (startCornerResize) startCornerResize();
    return true;
}

void CCmnFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton &&
        pressInSizingCorner(event->globalPosition().toPoint())) {
        event->accept();
        return;
    }
    QMainWindow::mousePressEvent(event);
}

void CCmnFrame::insetView(QWidget* view)
{
    m_insetView = view;
    view->setContentsMargins(kInset, 0, kInset, 0);
    view->installEventFilter(this);
}

bool CCmnFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The view's frame takes its margins afresh when it is polished or restyled: the inset is
    // given back at once, before the view is laid out or drawn.
    if (watched == m_insetView && m_insetView) {
        const QMargins wanted(kInset, 0, kInset, 0);
        if (m_insetView->contentsMargins() != wanted) m_insetView->setContentsMargins(wanted);
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton &&
            pressInSizingCorner(press->globalPosition().toPoint()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CCmnFrame::addCommand(QMenu* menu, const char* text, int id, const QKeySequence& keys)
{
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QStringLiteral("mnu%1").arg(id));
    a->setStatusTip(CommandPrompt(id));
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
}

void CCmnFrame::SaveWindowRect(int paperIndex)
{
    // A minimised or maximised window keeps the place it had before.
    if (isMinimized() || isMaximized()) return;
    // The whole window, its frame included, as PlaceFrameWindow puts it back.
    CLane2App::instance().SaveWindowRect(m_kind, paperIndex,
                                         platform::ui::normalFrameGeometry(this));
}

void CCmnFrame::InitialUpdateFrame(CBaseDocument& document, bool makeVisible)
{
    PlaceFrameWindow(document);
    view()->setDocument(&document);
    connect(view(), &CBaseView::titleChanged, this, &CCmnFrame::OnUpdateFrameTitle,
            Qt::UniqueConnection);
    OnUpdateFrameTitle();
    // A new or opened layout: the commands that depend on its objects look again.
    Q_EMIT view()->commandsChanged();
    if (makeVisible) {
        show();
        // Shown, the window knows its frame: the place is taken again with it.
        PlaceFrameWindow(document);
        raise();
        activateWindow();
    }
}

void CCmnFrame::PlaceFrameWindow(const CBaseDocument& document)
{
    if (isMaximized()) return;
    QRect place;
    if (CLane2App::instance().LoadWindowRect(m_kind, document.paperIndex, place)) {
        platform::ui::placeFrameAt(this, place);
        return;
    }
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect work = where ? where->availableGeometry() : QRect(0, 0, 1024, 768);
    // 800 x 507 is the whole window, its frame included.
    move(work.topLeft());
    platform::ui::resizeFrameTo(this, kSmallestFrame);
}

void CCmnFrame::OnUpdateFrameTitle()
{
    const CBaseDocument* document = view() ? view()->GetDocument() : nullptr;
    const QString side =
        QString::fromUtf8(m_kind == 1 ? "はがき印刷 －表面－" : "はがき印刷 －裏面－");
    setWindowTitle(document ? document->title + QStringLiteral(" - ") + side : side);
}

void CCmnFrame::OnPrintPreview()
{
    if (m_preview) return;
    m_preview = new CLanePreviewView(this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { renderPreview(printer); });
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barPreview"));
    QAction* close = bar->addAction(QString::fromUtf8("閉じる"));
    close->setObjectName(QStringLiteral("cmdPreviewClose"));
    QAction* next = bar->addAction(QString::fromUtf8("次ページ"));
    next->setObjectName(QStringLiteral("cmdPreviewNext"));
    QAction* prev = bar->addAction(QString::fromUtf8("前ページ"));
    prev->setObjectName(QStringLiteral("cmdPreviewPrev"));
    connect(close, &QAction::triggered, this, &CCmnFrame::OnEndPrintPreview);
    connect(next, &QAction::triggered, m_preview,
            [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); });
    connect(prev, &QAction::triggered, m_preview,
            [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); });
    addToolBar(Qt::TopToolBarArea, bar);
    m_preview->setProperty("bar", QVariant::fromValue<QObject*>(bar));
    takeCentralWidget()->setParent(this);
    view()->hide();
    setCentralWidget(m_preview);
    m_preview->fitInView();
    m_preview->updatePreview();
    m_status->setPreviewLook(true);
}

void CCmnFrame::OnEndPrintPreview()
{
    if (!m_preview) return;
    auto* bar = qobject_cast<QToolBar*>(m_preview->property("bar").value<QObject*>());
    takeCentralWidget();
    m_preview->deleteLater();
    m_preview = nullptr;
    if (bar) {
        removeToolBar(bar);
        bar->deleteLater();
    }
    setCentralWidget(view());
    view()->show();
    m_status->setPreviewLook(false);
    m_status->showMessage(QString::fromUtf8("レディ"));
}

void CCmnFrame::closeEvent(QCloseEvent* event)
{
    if (canClose && !canClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (closed) closed();
}

}  // namespace postcardprint
