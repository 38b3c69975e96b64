/*
 * Builds the main window's icon column and shows one page at a time in an MDI area. A click runs
 * SubTabClick, which has FncMENU_SHOWFRM release held reference cards, close the open page and
 * create the new one, and then redraws the column. Pages report their end through ULoadForm, and
 * m_closingChild tells a close begun by the frame from one the page began itself. The m_sansyo
 * fields, set through SubSansyoMode, decide which pages must agree to a change and which
 * background is drawn. Until FormLoad has run, closing is simply accepted and resizes are not
 * corrected.
 */
#include "recipebook/shell/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <algorithm>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/RyoriChildWindow.h"
#include "recipebook/shell/RyoriMessages.h"
#include "recipebook/shell/Start.h"

namespace recipebook {
namespace {

// The position in kTabs is the tab number. It also indexes m_child, m_sub and ImgMainTabIcon, and
// the code below uses literal tab numbers, so the order cannot change here alone.
struct TabInfo
{
    const char* form;
    const char* caption;
    const char* icon;
    QColor colour;
};
const std::array<TabInfo, 4> kTabs{
    {{"frmK010", "献立表", "献立", QColor(0xE8, 0x6A, 0x3C)},
     {"frmC010", "料理カード", "料理", QColor(0xD9, 0x4E, 0x6A)},
     {"frmF010", "食品カード", "食品", QColor(0x4F, 0x9A, 0x4A)},
     {"frmKAIMONO", "買い物リスト", "買物", QColor(0x3E, 0x7C, 0xC4)}}};

// Column measures in twips.
constexpr int kColumnWidth = 1440;
constexpr int kTopicTop = 60;
constexpr int kTopicHeight = 960;
constexpr int kTopicSubHeight = 240;
// Adds up to 1260 twips, or 84 pixels at 15 twips per pixel.
constexpr int kBackTop = kTopicTop + kTopicHeight + kTopicSubHeight;
constexpr int kBackHeight = 5715;
constexpr int kIconWidth = 840;
constexpr int kIconHeight = 750;
// Distance from one icon's top to the next. The bands in background() and the icons in placeIcon
// both use it, which keeps them aligned.
constexpr int kIconStep = 1200;

// Converts twips to whole pixels, rounding half up for the non-negative measures used here: 1440
// twips at 15 per pixel give 96. A scale of zero or less falls back to 15, the value at 96 dpi, so
// the division is always defined.
int px(double twips, bool x = true)
{
    const double tpp =
        x ? common::basFrmDisp::TwipsPerPixelX() : common::basFrmDisp::TwipsPerPixelY();
    return int(twips / (tpp > 0 ? tpp : 15) + 0.5);
}

// The column's backgrounds, drawn for the project: 0-3 light behind the selected tab, 4-7
// the reference states (4 the recipe card held, 5 the food card held by the menu table, 6
// both, 7 the food card held by a recipe card).
QPixmap background(int kind)
{
    QPixmap pm(px(kColumnWidth), px(kBackHeight, false));
    pm.fill(QColor(0xF0, 0x9F, 0x7D));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, QColor(0xFB, 0xD9, 0xC4));
    g.setColorAt(1, QColor(0xF0, 0x9F, 0x7D));
    p.fillRect(pm.rect(), g);
    // Paints the rounded band behind one icon. At 15 twips per pixel, tab 2 starts at 2 × 80 + 2 =
    // 162 pixels and is 50 + 12 = 62 high, a little more than the icon that lies on it.
    auto band = [&](int tab, const QColor& c) {
        const QRectF r(4, px(tab * kIconStep, false) + 2, pm.width() - 4,
                       px(kIconHeight, false) + 12);
        QPainterPath path;
        path.addRoundedRect(r, 8, 8);
        p.fillPath(path, c);
    };
    if (kind < 4) {
        band(kind, QColor(255, 255, 255, 220));
    } else {
        const QColor held(0xFF, 0xE0, 0x8A, 230);
        if (kind == 4 || kind == 6) band(1, held);
        if (kind == 5 || kind == 6 || kind == 7) band(2, held);
        // Kind 5 also lights tab 0, the page holding the food card. Kind 7 differs from it only in
        // lacking this band.
        if (kind == 5) band(0, QColor(255, 255, 255, 160));
        p.setPen(QPen(QColor(0x9C, 0x4A, 0x1E), 1, Qt::DashLine));
        p.drawRect(pm.rect().adjusted(1, 1, -2, -2));
    }
    return pm;
}

QPixmap tabIcon(int tab)
{
    QPixmap pm(px(kIconWidth), px(kIconHeight, false));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kTabs[size_t(tab)].colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(pm.width() * 0.2, 2, pm.width() * 0.6, pm.height() * 0.55));
    p.setPen(QColor(0x40, 0x28, 0x18));
    QFont f = p.font();
    // A quarter of the icon's height, but at least 9 pixels so that the caption stays readable at
    // small scales; a height of 50 gives 12.
    f.setPixelSize(std::max(9, pm.height() / 4));
    p.setFont(f);
    p.drawText(QRectF(0, pm.height() * 0.58, pm.width(), pm.height() * 0.42), Qt::AlignCenter,
               QString::fromUtf8(kTabs[size_t(tab)].icon));
    return pm;
}

// The width follows the column's twips, while the heights, 62 and 11, are fixed pixels that do not
// scale.
QPixmap piece(int which)
{
    QPixmap pm(px(kColumnWidth), which == 0 ? 62 : 11);
    pm.fill(which == 0 ? QColor(0xF0, 0x9F, 0x7D) : QColor(0xC8, 0x78, 0x58));
    return pm;
}

// The standard width is the frame's, as on the screen: the window's own width leaves the
// borders out, so that the frame fits the smallest screen (800 pixels).
int32_t standardWidth()
{
    return common::basFrmDisp::StdWinWidth - common::basFrmDisp::Metrics().frameWidth;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(msg::kMainCaption);
    // Closing only hides the frame. The object stays alive, so closeEvent can go on using it and
    // FormLoad can open it again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    Picture1 = new common::PictureBox(central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(QColor(0xF0, 0x9F, 0x7D));  // &H007D9FF0&
    // The column's base depends on the size of Picture1, so its resize events are watched in
    // eventFilter.
    Picture1->installEventFilter(this);

    imgTopic = new QLabel(Picture1);
    imgTopic->setObjectName(QStringLiteral("imgTopic"));
    imgTopic->setAlignment(Qt::AlignCenter);
    imgTopic->setText(msg::kMainCaption);
    QFont tf = imgTopic->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.4);
    imgTopic->setFont(tf);
    imgTopic->setGeometry(px(90), px(kTopicTop, false), px(1260), px(kTopicHeight, false));
    imgTopicSub = new QLabel(Picture1);
    imgTopicSub->setObjectName(QStringLiteral("imgTopicSub"));
    imgTopicSub->setGeometry(0, px(kTopicTop + kTopicHeight, false), px(kColumnWidth),
                             px(kTopicSubHeight, false));
    imgToolBase = new QLabel(Picture1);
    imgToolBase->setObjectName(QStringLiteral("imgToolBase"));
    imgToolBase->setGeometry(0, 0, px(kColumnWidth), px(kTopicTop, false));
    for (int i = 0; i < 8; ++i) {
        auto* b = new QLabel(Picture1);
        b->setObjectName(QStringLiteral("imgMainTab1_%1").arg(i));
        // The first tab's picture is the one the frame opens with; the others are drawn when
        // first shown, and most never are.
        if (i == 0) b->setPixmap(background(i));
        b->setGeometry(0, px(kBackTop, false), px(kColumnWidth), px(kBackHeight, false));
        b->setVisible(false);
        imgMainTab1[size_t(i)] = b;
    }
    for (int i = 0; i < 2; ++i) {
        auto* pc = new QLabel(Picture1);
        pc->setObjectName(QStringLiteral("imgMainTab2_%1").arg(i));
        const QPixmap pm = piece(i);
        pc->setPixmap(pm);
        pc->setGeometry(0, 0, pm.width(), pm.height());
        pc->setVisible(false);
        imgMainTab2[size_t(i)] = pc;
    }
    for (int i = 0; i < 4; ++i) {
        auto* icon = new QToolButton(Picture1);
        icon->setObjectName(QStringLiteral("ImgMainTabIcon_%1").arg(i));
        icon->setAutoRaise(true);
        icon->setIconSize(QSize(px(kIconWidth), px(kIconHeight, false)));
        icon->setToolTip(QString::fromUtf8(kTabs[size_t(i)].caption));
        icon->setAccessibleName(QString::fromUtf8(kTabs[size_t(i)].caption));
        // The index is captured by value, so each icon keeps its own tab number after the loop has
        // ended.
        connect(icon, &QToolButton::clicked, this, [this, i] { SubTabClick(int16_t(i)); });
        ImgMainTabIcon[size_t(i)] = icon;
        placeIcon(int16_t(i), false);
    }

    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setBackground(QColor(0xFD, 0xF1, 0xE6));
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Picture1->setFixedWidth(px(kColumnWidth));
    row->addWidget(Picture1);
    row->addWidget(m_mdi, 1);
    setCentralWidget(central);
    auto* menu = menuBar()->addMenu(QStringLiteral(" "));
    menu->setObjectName(QStringLiteral("mnuDummy"));
}

frmMain::~frmMain() = default;

RyoriTabWindow* frmMain::tabWindow(int16_t tab) const
{
    return tab >= 0 && tab < 4 ? m_child[size_t(tab)].data() : nullptr;
}

// Asks for visibility relative to Picture1, so the answer is also right while the frame itself is
// hidden.
int frmMain::visibleBackground() const
{
    for (int i = 0; i < 8; ++i)
        if (imgMainTab1[size_t(i)]->isVisibleTo(Picture1)) return i;
    return -1;
}

// Places an icon at the left edge for its selected or unselected state. Tab 2 lands at 1260 + 120
// + 2400 = 3780 twips, 252 pixels down at 15 twips per pixel. The caller must pass a tab from 0 to
// 3.
void frmMain::placeIcon(int16_t tab, bool selected)
{
    const double left = common::basFrmDisp::FncTabIconLeft(selected ? 1 : 0);
    const double tpp = common::basFrmDisp::TwipsPerPixelX();
    ImgMainTabIcon[size_t(tab)]->setGeometry(int(left / (tpp > 0 ? tpp : 15)),
                                             px(kBackTop + 120 + tab * kIconStep, false),
                                             px(kIconWidth) + 4, px(kIconHeight, false) + 4);
    ImgMainTabIcon[size_t(tab)]->raise();
}

void frmMain::FormLoad()
{
    if (!m_loaded) {
        // Set before the frame is shown, because resizeEvent and onChildEnded do nothing while
        // m_loaded is false. A second call on a loaded frame skips this block and only brings the
        // window forward.
        m_loaded = true;
        m_unloading = false;
        // The icons' pictures are drawn when the frame is first placed, not when it is built:
        // their text brings in the fonts, which the frame's own paint then finds loaded.
        for (int i = 0; i < 4; ++i)
            if (ImgMainTabIcon[size_t(i)]->icon().isNull())
                ImgMainTabIcon[size_t(i)]->setIcon(QIcon(tabIcon(i)));
        common::basFrmDisp::SubSetWindowSizes();
        setMinimumSize(px(standardWidth()), px(common::basFrmDisp::StdWinHeight, false));
        common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("FRM_MAIN"), 0, 0,
                                              common::basFrmDisp::StdWinHeight, standardWidth(),
                                              ryori().KankyouIni);
        common::basLoadPic::SubLoadSkinBack(imgTopic);
        common::basFrmDisp::SubImageScale(this, -1);
        show();
        FncMENU_SHOWFRM(0);
        m_sansyoMode = 0;
        m_sansyoFlg = {};
        m_nowTab = 0;
        showTabState();
    }
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

// Numbers outside 0 to 6 are ignored.
void frmMain::SubSetCompackFlag(int16_t n)
{
    if (n >= 0 && n <= 6) m_compackFlg[size_t(n)] = 1;
}

// Draws the column for normal mode. Both icon state and position are reset for all four tabs,
// since SubSansyoMode may have left an icon disabled or two of them in the selected place.
void frmMain::showTabState()
{
    for (int i = 0; i < 8; ++i) imgMainTab1[size_t(i)]->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        ImgMainTabIcon[size_t(i)]->setEnabled(true);
        placeIcon(int16_t(i), i == m_nowTab);
    }
    showBackground(m_nowTab);
    for (auto* icon : ImgMainTabIcon) icon->raise();
}

// Draws a background on first use and keeps it in its label. The others are not hidden here, so
// callers hide all eight first; kind must be 0 to 7.
void frmMain::showBackground(int kind)
{
    QLabel* b = imgMainTab1[size_t(kind)];
    if (b->pixmap().isNull()) b->setPixmap(background(kind));
    b->setVisible(true);
}

// A click on the current tab is ignored in normal mode, but goes through in reference mode, where
// it can release a held card.
void frmMain::SubTabClick(int16_t index)
{
    if (m_sansyoMode == 0 && index == m_nowTab) return;
    const int16_t old = m_nowTab;
    // Set before the page change because a page may call SubSansyoMode during it, and that reads
    // m_nowTab. The old number is put back if the change fails.
    m_nowTab = index;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = FncMENU_SHOWFRM(index);
    // The change failed and a card is still held: the column keeps its reference background
    // instead of being redrawn as a normal tab.
    if (!ok && m_sansyoMode != 0) {
        m_nowTab = old;
        QApplication::restoreOverrideCursor();
        return;
    }
    if (!ok) m_nowTab = old;
    showTabState();
    QApplication::restoreOverrideCursor();
}

bool frmMain::FncMENU_SHOWFRM(int16_t tab)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore
    {
        // Restores the cursor on every return path. Qt stacks override cursors, so this pairs with
        // the call above and leaves the one set by SubTabClick in place.
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    RyoriTabWindow* kondt = m_child[0];
    RyoriTabWindow* rycard = m_child[1];
    // With both cards held, a click on the recipe tab does not change pages: the menu table is
    // told to close the reference, and false keeps the current tab.
    if (tab == 1 && m_sansyoMode && m_sansyoFlg[1] && m_sansyoFlg[2]) {
        if (kondt) kondt->SubSansyoRSClose();
        return false;
    }
    // Leaving for a page that is not held needs the consent of both possible holders. With only
    // the food card held, a click on tab 1 comes here because m_sansyoFlg[1] is 0, while tab 2
    // passes by. The first refusal ends the change.
    if (m_sansyoMode && (tab == 3 || ((tab == 1 || tab == 2) && m_sansyoFlg[size_t(tab)] == 0))) {
        int16_t flag = 0;
        if (kondt && !kondt->FncSansyoUnload(flag)) return false;
        flag = 0;
        if (rycard && !rycard->FncSansyoUnload(flag)) return false;
    }
    if (tab == 0 && m_sansyoMode && kondt) {
        int16_t flag = 0;
        if (!kondt->FncSansyoUnload(flag)) return false;
    }
    // The mode is read again because the calls above may have ended it through SubSansyoMode.
    if (tab == 1 && m_sansyoMode && rycard) {
        int16_t flag = 0;
        if (!rycard->FncSansyoUnload(flag)) return false;
    }
    if (tab < 0 || tab > 3) return true;
    // The page is already open, so only the title is refreshed and nothing is closed.
    if (m_child[size_t(tab)]) {
        showTitleOf(tab);
        return true;
    }
    // The old page must go before the new one is created; if it refuses, nothing has been changed
    // yet.
    if (!FncCloseChild()) return false;
    const QString form = QString::fromUtf8(kTabs[size_t(tab)].form);
    RyoriTabWindow* w = common::WindowRegistry::CreateAs<RyoriTabWindow>(form);
    if (!w) w = new frmStandIn(form, QString::fromUtf8(kTabs[size_t(tab)].caption));
    m_child[size_t(tab)] = w;
    auto* sub = m_mdi->addSubWindow(w, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    m_sub[size_t(tab)] = sub;
    // Connected before the page is shown, so an end reported while it opens is not lost.
    connect(w, &RyoriChildWindow::ULoadForm, this, [this, tab] { onChildEnded(tab); });
    sub->showMaximized();
    w->show();
    showTitleOf(tab);
    return true;
}

void frmMain::showTitleOf(int16_t tab)
{
    if (tab < 0 || tab > 3) return;
    setWindowTitle(msg::kMainCaption + QStringLiteral("（") +
                   QString::fromUtf8(kTabs[size_t(tab)].caption) + QStringLiteral("）"));
}

// Runs when a page raises ULoadForm. The page's slot is cleared first, so the search for remaining
// pages does not count the one that is ending.
void frmMain::onChildEnded(int16_t tab)
{
    const bool byFrame = m_closingChild;
    onChildUnloaded(tab);
    if (byFrame || m_unloading || !m_loaded) return;
    for (int i = 0; i < 4; ++i)
        if (m_child[size_t(i)]) return;
    // Another window of the program still open (a dialog, a referenced card) keeps the frame.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != this && top->isVisible() && top->windowType() != Qt::ToolTip &&
            top->windowType() != Qt::Popup)
            return;
    // After the page's own close has finished: the frame's close asks the pages again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because the call is queued: the frame may have been closed in the
            // meantime.
            if (m_loaded && !m_unloading) close();
        },
        Qt::QueuedConnection);
}

// The subwindow is deleted later, not at once, because this can run inside a signal sent by the
// page it contains. Its pointer may already be null if Qt destroyed it.
void frmMain::onChildUnloaded(int16_t tab)
{
    m_child[size_t(tab)] = nullptr;
    if (m_sub[size_t(tab)]) m_sub[size_t(tab)]->deleteLater();
    m_sub[size_t(tab)] = nullptr;
}

// Closes the first open page found and stops there, which is enough as one page is open at a time.
// True also means that there was nothing to close.
bool frmMain::FncCloseChild()
{
    for (int16_t tab : {3, 0, 1, 2}) {
        RyoriTabWindow* w = m_child[size_t(tab)];
        if (!w) continue;
        int16_t cancel = 0;
        // Raised around the call so that onChildEnded, if the page signals from within it, does
        // not take the empty frame for the end of the program.
        m_closingChild = true;
        w->FrmUnload(cancel);
        m_closingChild = false;
        if (cancel == 1) return false;
        // Covers a page that agreed to close without raising ULoadForm; otherwise its slot is
        // already empty.
        if (m_child[size_t(tab)]) onChildUnloaded(tab);
        return true;
    }
    return true;
}

// Updates one flag, derives the mode from both and redraws the column. Other kinds leave the flags
// alone. If the recipe card is held and kind 2 arrives with flag 1, both are set and background 6
// is shown; a later kind 2 with flag 0 returns to background 4.
void frmMain::SubSansyoMode(uint8_t kind, uint8_t flag)
{
    if (kind == 1 || kind == 2) m_sansyoFlg[kind] = flag != 0 ? 1 : 0;
    m_sansyoMode = (m_sansyoFlg[1] || m_sansyoFlg[2]) ? 1 : 0;
    if (m_sansyoMode == 0) {
        showTabState();
        return;
    }
    for (int i = 0; i < 8; ++i) imgMainTab1[size_t(i)]->setVisible(false);
    const bool recipe = m_sansyoFlg[1], food = m_sansyoFlg[2];
    int back = 4;
    if (recipe && !food) {
        back = 4;
        placeIcon(1, true);
        ImgMainTabIcon[1]->setEnabled(false);
        placeIcon(2, false);
        ImgMainTabIcon[2]->setEnabled(true);
    } else if (!recipe && food) {
        // The holder of the food card is told by the current tab: the menu table gives 5, any
        // other tab 7.
        back = m_nowTab == 0 ? 5 : 7;
        placeIcon(1, false);
        ImgMainTabIcon[1]->setEnabled(true);
        placeIcon(2, true);
        ImgMainTabIcon[2]->setEnabled(false);
    } else {
        back = 6;
        placeIcon(1, true);
        // Stays enabled although the card is held, because its click leads to the branch in
        // FncMENU_SHOWFRM that closes the reference.
        ImgMainTabIcon[1]->setEnabled(true);
        placeIcon(2, true);
        ImgMainTabIcon[2]->setEnabled(false);
    }
    showBackground(back);
    for (auto* icon : ImgMainTabIcon) icon->raise();
}

void frmMain::FrmUnload(int16_t& cancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        cancel = 1;
        return;
    }
    for (int16_t tab : {3, 0, 1, 2}) {
        RyoriTabWindow* w = m_child[size_t(tab)];
        if (!w) continue;
        int16_t c = 0;
        m_closingChild = true;
        w->FrmUnload(c);
        m_closingChild = false;
        // Only an answer of 1 counts as a refusal; any other value clears what the caller passed
        // in.
        cancel = c == 1 ? 1 : 0;
        if (c != 1 && m_child[size_t(tab)]) onChildUnloaded(tab);
        return;
    }
}

void frmMain::SubFrmUnload(int16_t cancel)
{
    if (cancel == 1) close();
}

// A refusal by a modal box or by the open page keeps the frame. Otherwise the position is saved
// first, while the window still has it.
void frmMain::closeEvent(QCloseEvent* event)
{
    if (!m_loaded || m_unloading) {
        event->accept();
        return;
    }
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    int16_t cancel = 0;
    FrmUnload(cancel);
    if (cancel == 1) {
        event->ignore();
        return;
    }
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("FRM_MAIN"), ryori().KankyouIni);
    // Both flags change before the end sequence runs, so a further close during it is accepted at
    // once and a queued close from onChildEnded does nothing.
    m_unloading = true;
    m_loaded = false;
    event->accept();
    Start::FncRyoriEnd();
    emit ULoadForm();
}

// Pushes the loaded frame back to its minimum size. The inner resize calls this again, but then
// neither side is too small and the recursion ends.
void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized() || !m_loaded) return;
    const int minW = px(standardWidth());
    const int minH = px(common::basFrmDisp::StdWinHeight, false);
    if (width() < minW || height() < minH)
        resize(std::max(width(), minW), std::max(height(), minH));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::Resize) drawColumnBase();
    // The event is passed on, so Picture1 still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::drawColumnBase()
{
    // All eight backgrounds share one geometry, so the first gives the height for any of them,
    // even while hidden.
    const int16_t top = int16_t(common::basFrmDisp::ControlHeight(imgTopicSub) +
                                common::basFrmDisp::ControlHeight(imgMainTab1[0]));
    common::basFrmDisp::SubDrawMainTabBase(Picture1, top, imgMainTab2[0], imgMainTab2[1]);
}

}  // namespace recipebook
