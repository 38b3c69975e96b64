/*
 * Shows the cards of one kind in a grid, chosen by a box (0-2) and a kind tab within it, and keeps
 * the main card window on the same choice. SubMainTabClick changes the box and SubSubTabClick the
 * kind: both first let the open card be dealt with, then move the tab index, tell the main window,
 * set CardType and show the list. The kind tabs come from the shared settings, which must be
 * loaded for the box before kindOfTab can work. The settings dialogs report by signals, on which
 * tabs, columns or the whole list are rebuilt. Closing hides the window while the main window is
 * in use and otherwise ends both.
 */
#include "organizer/list/frmList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basList.h"
#include "common/cards/basMenu.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmListSet.h"
#include "common/cards/frmPassword.h"
#include "common/db/OrbBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/frmCardSet.h"
#include "organizer/list/frmCardSet1.h"
#include "organizer/list/frmCardSet2.h"
#include "organizer/list/frmListParts.h"
#include "organizer/list/frmListSearch.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/ui/WindowPlace.h"

namespace organizer {

namespace cc = common::cards;
namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;

using namespace frmList_parts;

frmList::frmList(QWidget* parent) : ListWindowBase(parent)
{
    setObjectName(QStringLiteral("frmList"));
    setWindowTitle(QStringLiteral("一覧表"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    setMinimumSize(leastSize());
    // A new list starts with its "show passwords" option off, so secrets start masked.
    cc::cards().Columns.ShowSecrets = false;
    // The controls have to exist before the image scaling, the grid measures and loadPlace further
    // down use them.
    buildControls();
    buildMenus();
    common::basFrmDisp::SubScaleListImages(this);
    timAdvice.setObjectName(QStringLiteral("timAdvice"));
    timAdvice.setSingleShot(true);
    timAdvice.setInterval(1000);
    connect(&timAdvice, &QTimer::timeout, this, &frmList::showAdvice);

    m_keyget = objectName();
    cc::CardsState& s = cc::cards();
    // Both notifiers are replaced by new ones, so whoever registered with the former ones is no
    // longer reached through the card state. The window then registers itself with the new list
    // notifier.
    s.CardNotifier = std::make_shared<cc::cCard>();
    s.ListNotifier = std::make_shared<cc::cList>();
    s.ListNotifier->Add(this);
    cc::cardForms().Forms.Add(this);
    cc::cardForms().ListForm = this;

    grid->setRowHeight(0, int(std::lround(grid->fontMetrics().height() * kTw * 1.2)));
    // Half the width of a full-width letter, in twips, is the width of one half-width character.
    // It stays a fraction, so that rounding does not add up over a wide column.
    m_halfCharWidth = grid->fontMetrics().horizontalAdvance(QStringLiteral("Ｂ")) * kTw / 2.0;
    loadPlace();
    m_toolSlotCount = 5;
}

frmList::~frmList()
{
    cc::cardForms().Forms.Remove(QStringLiteral("frmList"));
    // The notifier is shared state and may already be gone when the window is destroyed, hence the
    // test.
    if (cc::cards().ListNotifier) cc::cards().ListNotifier->Remove(QStringLiteral("frmList"));
}

// ---- placing -------------------------------------------------------------------------------

void frmList::loadPlace()
{
    const QString path = cc::basOrb::FncIniPath(1);
    const QRect screen = QApplication::primaryScreen()
                             ? QApplication::primaryScreen()->availableGeometry()
                             : QRect();
    // Without a primary screen the rectangle is empty, its width is 0 and the default left becomes
    // 0.
    const int defaultLeft = screen.width() * kTw > 9000 ? 2500 : 0;
    const int top = platform::ini::getInt(path, kPlaceSection, QStringLiteral("Top"), 1400);
    const int left =
        platform::ini::getInt(path, kPlaceSection, QStringLiteral("Left"), defaultLeft);
    const QSize least = leastSize();
    const int width =
        platform::ini::getInt(path, kPlaceSection, QStringLiteral("Width"), least.width() * kTw);
    const int height =
        platform::ini::getInt(path, kPlaceSection, QStringLiteral("Height"), least.height() * kTw);
    // A stored size below the least is raised to it. The size is set before the move because the
    // placing works with the width of the frame.
    resize(std::max(width / kTw, least.width()), std::max(height / kTw, least.height()));
    move(platform::ui::placeOnScreen(QPoint(left / kTw, top / kTw), frameGeometry().width(),
                                     QPoint(defaultLeft / kTw, 1400 / kTw)));
    // The default left suits wider screens; on the smallest the window comes inside.
    platform::ui::keepInWorkArea(this);
}

QSize frmList::leastSize()
{
    // The standard size is the frame's, as on the screen: borders and title bar are left out.
    return QSize(common::basFormResize::ClientSize(kMinWidth, kMinHeight).width(),
                 kMinHeight / kTw);
}

void frmList::savePlace()
{
    const QString path = cc::basOrb::FncIniPath(1);
    // Position includes the window frame while height and width leave it out. loadPlace hands them
    // back to move and resize, which count the same way, so the window does not drift from run to
    // run.
    const std::pair<const char*, int> values[] = {{"Top", y() * kTw},
                                                  {"Left", x() * kTw},
                                                  {"Height", height() * kTw},
                                                  {"Width", width() * kTw}};
    for (const auto& [key, value] : values)
        platform::ini::writeString(path, kPlaceSection, QString::fromLatin1(key),
                                   QString::number(value));
}

void frmList::resizeEvent(QResizeEvent* event)
{
    ListWindowBase::resizeEvent(event);
    layoutGrid();
}

// Stacks the parts downwards from the height of the menu bar: tool strip, kind tabs, heading grid,
// main grid and result line. Whatever height is left over goes to the main grid.
void frmList::layoutGrid()
{
    const int menuH = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuH);
    picMainTab->setGeometry(0, menuH, 1440 / kTw, height() - menuH);
    picTool->setGeometry(1440 / kTw, menuH, width() - 1440 / kTw, 960 / kTw);
    OrbIcons::paintToolStrip(picTool, m_toolSlotCount);
    for (int16_t k = 0; k < 7; ++k) placeSubTab(k);
    const int kekkaH = 390 / kTw;
    const int gridLeft = 1575 / kTw;
    // The width of 0 is provisional; grid2 gets the main grid's width below, so that both end at
    // the same edge.
    grid2->setGeometry(gridLeft, menuH + 2340 / kTw, 0, 300 / kTw);
    const int gridTop = menuH + 2640 / kTw;
    const int gridW = width() - gridLeft - 280 / kTw;
    const int gridH = height() - gridTop - kekkaH - 240 / kTw;
    // At least 40 pixels, since a low window could make the computed height negative.
    grid->setGeometry(gridLeft, gridTop, gridW, std::max(gridH, 40));
    grid2->resize(gridW, grid2->height());
    pKekkaBase->setGeometry(gridLeft, grid->geometry().bottom() + 4, gridW, kekkaH);
    imgRowEdit2->move(gridLeft + gridW - imgRowEdit2->width(), grid2->y() - imgRowEdit2->height());
    PicSubTool->move(gridLeft, grid2->y() - PicSubTool->height() - 2);
    // Comes last, because the link button is placed by a cell's rectangle, which depends on the
    // grid's new geometry.
    SubUrlButtonPlace();
}

// ---- start and end -------------------------------------------------------------------------

void frmList::PROSlelctTab(int16_t tab)
{
    if (tab == -1) tab = cc::basIniIO::FncGetCardTab(QStringLiteral("Dozuzaroz"));
    // A stored box outside 0-2 opens the belongings.
    if (tab < 0 || tab > 2) tab = 0;
    m_startBox = tab;
    // A second start while the window is up switches the box as a click does.
    if (m_loaded) SubMainTabClick(tab);
}

void frmList::showEvent(QShowEvent* event)
{
    ListWindowBase::showEvent(event);
    if (m_loaded) {
        m_visibleMode = 1;
        return;
    }
    m_loaded = true;
    layoutGrid();
    const int16_t b = m_startBox;
    // With -1 for both, no box is open: SubMainTabClick then does not take the start box for the
    // current one and has no card window to close first. If box 2 is refused by its password,
    // m_mainTab stays -1, which the methods that depend on a box test for.
    m_mainTab = -1;
    m_subTab = -1;
    SubMainTabClick(b);
    m_visibleMode = 1;
}

void frmList::changeEvent(QEvent* event)
{
    ListWindowBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        m_visibleMode = 1;
}

void frmList::startAdviceTimer() { timAdvice.start(); }

void frmList::showAdvice()
{
    timAdvice.stop();
    // Any value but 0 suppresses the advice. The window deletes itself on closing, so no pointer
    // to it is kept.
    if (cc::basIniIO::FncGetAdviceFlg() != 0) return;
    QWidget* advice = common::WindowRegistry::Create(QStringLiteral("frmAdvice"), this);
    if (!advice) return;
    advice->setAttribute(Qt::WA_DeleteOnClose);
    advice->setWindowModality(Qt::ApplicationModal);
    advice->show();
}

// Refuses with cancel = 1 while a modal dialog is open. Otherwise cancel is 0 even when closeEvent
// merely hides the window.
void frmList::FrmUnload(int16_t& cancel)
{
    if (ms::FncGetModalFlg() == 1) {
        cancel = 1;
        return;
    }
    close();
    cancel = 0;
}

void frmList::closeEvent(QCloseEvent* event)
{
    // finalUnload has already run, so a further close is accepted without saving the place or
    // closing the main window again.
    if (m_unloaded) {
        event->accept();
        return;
    }
    savePlace();
    timAdvice.stop();
    frmMain* main = mainWindow();
    // The list only steps aside for a main window that is on the screen; with no card window
    // shown the list is the last window, and closing it ends the organizer.
    if (main && main->isVisible() && main->VisibleMode() == 1) {
        m_visibleMode = 0;
        hide();
        event->ignore();
        return;
    }
    finalUnload();
    event->accept();
}

void frmList::finalUnload()
{
    // Set before the main window is closed below, because that may lead back into closeEvent,
    // which must then accept at once.
    m_unloaded = true;
    m_colWidthSum = 0;
    m_savedColWidth = {};
    m_sortCol = 0;
    m_keyget.clear();
    hide();
    m_visibleMode = 0;
    cc::cardForms().Forms.Remove(QStringLiteral("frmList"));
    if (frmMain* main = mainWindow()) main->close();
    Q_EMIT ULoadForm();
}

// ---- boxes and kind tabs -------------------------------------------------------------------

int16_t frmList::kindOfTab(int16_t tab) const
{
    const SeiriState& s = seiri();
    // 0 stands for no kind: a tab outside the loaded ones, or no box open yet.
    if (tab < 0 || tab >= s.gCardSetCount || m_mainTab < 0) return 0;
    const int16_t code = s.gCardSetTab[size_t(tab)].KoumokuCd;
    const int16_t base = int16_t(301 + 100 * m_mainTab);
    // Kind numbers start at 301, 401 and 501 for the three boxes. Added lists (codes 11-14) start
    // at base + 6, but at 508 in box 2. In box 1, code 3 gives 401 + 2 = 403 and code 12 gives 407
    // + 1 = 408; in box 2, code 12 gives 509.
    if (code >= 11 && code <= 14) return int16_t((m_mainTab == 2 ? 508 : base + 6) + code - 11);
    return int16_t(base + code - 1);
}

QString frmList::tabTitle(int16_t tab) const
{
    const SeiriState& s = seiri();
    if (tab < 0 || tab >= s.gCardSetCount) return {};
    return s.gCardSetTab[size_t(tab)].TitleNm;
}

bool frmList::FncKinkoPassCheck()
{
    QString stored;
    const uint8_t flag = basMDBSetSeiri::FncPassWordRead(stored);
    // Flag 0 means that no password is set, and the box opens without asking.
    if (flag == 0) return true;
    QWidget* owner = mainWindow() ? static_cast<QWidget*>(mainWindow()) : this;
    // A guarded pointer, because the dialog may be deleted while its own event loop runs; it is
    // tested again after exec.
    QPointer<cc::frmPassword> dialog =
        common::WindowRegistry::CreateAs<cc::frmPassword>(QStringLiteral("frmPassword"), owner);
    if (!dialog) return false;
    bool passed = false;
    // The answer comes by signal, not as the result of exec. Until pFlg is 1, passed stays false,
    // so closing the dialog without an answer counts as refused.
    connect(dialog, &cc::frmPassword::ULoadForm, this,
            [&passed](uint8_t pFlg, const QString&, uint8_t) { passed = pFlg == 1; });
    dialog->ProEditType(0);
    dialog->ProLabelTitle(QStringLiteral("ziv"));
    dialog->ProPassWord(stored);
    dialog->ProPassWordFlg(flag);
    dialog->exec();
    if (dialog) {
        // The box's files open with the key of the password that passed, for this run.
        if (passed) common::OrbBox::SubUnlock(dialog->FncTypedPassword(), stored);
        // Cut before the delete, so that a signal sent during destruction can no longer change the
        // result.
        dialog->disconnect(this);
        delete dialog.data();
    }
    return passed;
}

void frmList::markSubTab(int16_t tab, bool selected)
{
    // Callers may pass -1 when no tab is chosen yet, and nothing happens.
    if (tab < 0 || tab > 6) return;
    lblSubTabNm[size_t(tab)]->setChecked(selected);
    // The height depends on the checked state, so a change of mark needs a new placing.
    placeSubTab(tab);
}

// The chosen tab stands a little higher than the others, below the menu bar. The kinds of the
// box share the row the seven tabs of the fullest box fill: a box of fewer kinds gives each
// tab more room, so that a longer name (ホームページ) shows whole beside its icon.
void frmList::placeSubTab(int16_t tab)
{
    QPushButton* b = lblSubTabNm[size_t(tab)];
    const float top = common::basFrmDisp::FncTabIconTop(b->isChecked() ? 1 : 0, 1125);
    // At least 1, which avoids a division by zero before any kinds are loaded.
    const int count = std::clamp<int>(seiri().gCardSetCount, 1, 7);
    const int row = 1440 * 7;
    // Both edges are computed from the whole row, so rounding leaves no gaps between neighbours.
    // With four kinds the row of 10080 gives 2520 each: tab 1 runs from 4020 to 6540.
    const int left = 1500 + row * tab / count;
    const QRect place = tw(left, int(top), 1500 + row * (tab + 1) / count - left, 630);
    b->setGeometry(place.translated(0, menuBar->sizeHint().height()));
}

void frmList::SubMainTabClick(int16_t index)
{
    if (index < 0 || index > 2 || index == m_mainTab) return;
    // The password is asked before anything changes, so a refusal leaves the present box open.
    if (index == 2 && !FncKinkoPassCheck()) return;
    frmMain* main = mainWindow();
    if (m_mainTab >= 0) {
        // The list does not count as a working window while the main window is asked to unload its
        // card. A refusal ends the switch with the old box still open; a missing main window
        // counts as agreement.
        m_visibleMode = 0;
        cc::basMenu::SubTopMost(this, -1);
        const bool closed = !main || main->FNCFrmUnLoad(1);
        cc::basMenu::SubTopMost(this, 0);
        // The window stays the working window whatever the card window answered.
        m_visibleMode = 1;
        if (!closed) return;
        cc::cardForms().Dialogs.AllClose(QString());
        ImgMainTabIcon[size_t(m_mainTab)]->setChecked(false);
    }
    m_mainTab = index;
    ImgMainTabIcon[size_t(index)]->setChecked(true);
    PicSubTool->hide();
    // Unmarks the old tab while m_subTab still names it; the next line replaces the index.
    markSubTab(m_subTab, false);
    m_subTab = cc::basIniIO::FncGetCardTab(QString::fromLatin1(kTabWord[index]));
    // The settings count boxes from 1, the window from 0. Tabs and names of the new box must be
    // loaded before the stored tab can be checked against their number.
    const int32_t box = index + 1;
    basMDBSetSeiri::SubCardTabLoad(box);
    basMDBSetSeiri::SubKoumokuNmLoad(box);
    SeiriState& s = seiri();
    for (size_t n = 1; n <= 4; ++n) {
        cc::cards().TuikaTitleNm[n] = s.gTuikaTitle[n];
        for (size_t i = 1; i <= 9; ++i)
            cc::cards().TuikaKoumokuNm[n][i] = s.gTuikaKoumokuNm[n].KoumokuNm[i];
    }
    // A stored tab beyond the kinds shown (or below 0) opens the first.
    if (m_subTab < 0 || s.gCardSetCount < m_subTab + 1) m_subTab = 0;
    markSubTab(m_subTab, true);
    SubSubTabDisp();
    mnuToolItem[0]->setText(QString::fromUtf8(kMenuNm[index]) + QStringLiteral("カード追加/並替"));
    if (main) {
        // Disabled so that it takes no input between the change of box and the change of kind.
        main->setEnabled(false);
        main->PROSelelct(index);
        main->PROSelelctSub(m_subTab);
        main->setEnabled(true);
    }
    // One state per possible tab. Entries added here start as 1, all cards, while existing ones
    // keep their value.
    if (cc::cards().ListState.size() < 7) cc::cards().ListState.resize(7, 1);
    // kindOfTab combines box, tab and loaded rows, so all three must be switched by now. The list
    // is shown after the kind is set.
    card().CardType = kindOfTab(m_subTab);
    SubListDisp();
    grid->setRowHeight(0, 1);
}

void frmList::SubSubTabClick(int16_t index)
{
    if (index == m_subTab || index < 0 || index >= seiri().gCardSetCount) return;
    // 9 means the change is called off; it is tested before the wait cursor is set, because every
    // path after that has to restore the cursor.
    if (cc::basCard::FncCardSaveCheck() == 9) return;
    frmMain* main = mainWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (main) main->setEnabled(false);
    // The card is cleared while the old kind is still in force; CardType changes further down.
    cc::basCard::SubCardNew();
    if (main) main->setEnabled(true);
    cc::basOrb::SubToolIconState();
    cc::cardForms().Dialogs.AllClose(QStringLiteral("frmListSearch"));
    if (main) {
        main->setEnabled(false);
        main->PROSelelctSub(index);
        main->setEnabled(true);
    }
    // The order keeps a single tab marked: unmark by the old index, change it, then mark by the
    // new one.
    markSubTab(m_subTab, false);
    m_subTab = index;
    markSubTab(m_subTab, true);
    card().CardType = kindOfTab(index);
    SubListDisp();
    QApplication::restoreOverrideCursor();
}

void frmList::SubSubTabDisp()
{
    const SeiriState& s = seiri();
    for (int16_t k = 0; k < 7; ++k) {
        QPushButton* b = lblSubTabNm[size_t(k)];
        // Seven buttons exist for every box; those beyond the box's kinds are hidden and keep
        // their old text.
        const bool shown = k < s.gCardSetCount;
        b->setVisible(shown);
        if (!shown) continue;
        placeSubTab(k);
        b->setText(s.gCardSetTab[size_t(k)].TitleNm);
        b->setIcon(OrbIcons::kindIcon(kindOfTab(k), b->text()));
        b->setIconSize(QSize(24, 24));
    }
}

// ---- tool bar ------------------------------------------------------------------------------

void frmList::SubToolIconPlace()
{
    std::vector<int> order = {0, 1};
    // Icons 7, 8 and 9 share one place after the first two: the first visible one takes it, and
    // the others are not placed here.
    for (int i : {7, 8, 9}) {
        if (imgToolIcon[size_t(i)]->isVisibleTo(picTool)) {
            order.push_back(i);
            break;
        }
    }
    for (int i : {2, 3, 10, 4, 5}) order.push_back(i);
    int16_t n = 0;
    for (int i : order) {
        QToolButton* b = imgToolIcon[size_t(i)];
        // isVisibleTo asks about the icon's own state within the strip, so the answer also holds
        // before the window is shown. Hidden icons use up no slot: the third visible one stands at
        // 480 + 850 * 2 = 2180 twips.
        if (!b->isVisibleTo(picTool)) continue;
        b->move((480 + 850 * n) / kTw, 120 / kTw);
        ++n;
    }
    // Kept because layoutGrid paints the strip again at every resize.
    m_toolSlotCount = n;
    OrbIcons::paintToolStrip(picTool, m_toolSlotCount);
}

void frmList::onToolIcon(int index)
{
    switch (index) {
        case 0:
            SubSearchShow();
            break;
        case 1:
            SubListPrint();
            break;
        case 2:
        case 10:
            SubCardSetShow();
            break;
        case 3:
            SubMainShow();
            break;
        case 4:
            SubListHelp();
            break;
        case 5:
            SubListClose();
            break;
        case 9: {
            QWidget* graph = common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), this);
            if (!graph) break;
            graph->setAttribute(Qt::WA_DeleteOnClose);
            // The list is the owner, but this flag makes the graph a window of its own instead of
            // a child drawn inside the list.
            graph->setWindowFlag(Qt::Window);
            graph->show();
            break;
        }
        default:
            break;
    }
}

void frmList::SubSearchStateDisp(int mode)
{
    if (mode != 0 && mode != 1) return;
    imgOpt2[0]->setVisible(mode == 0);
    imgOpt2[1]->setVisible(mode == 1);
}

void frmList::SearchNotify()
{
    const auto& state = cc::cards().ListState;
    // State 1 is the full list. A tab without a state, or no tab at all, is treated the same way.
    const bool all =
        m_subTab < 0 || size_t(m_subTab) >= state.size() || state[size_t(m_subTab)] == 1;
    SubSearchStateDisp(all ? 0 : 1);
}

void frmList::SubClearSearchKeys()
{
    for (QLabel* l : lblSearchKey) l->clear();
}

QStringList frmList::FncSearchKeys() const
{
    const auto& states = cc::cards().ListState;
    // Conditions may be kept for a tab that shows all its cards; they are reported only in state
    // 2, when they are in force.
    if (m_subTab < 0 || size_t(m_subTab) >= states.size() || states[size_t(m_subTab)] != 2)
        return {};
    const list::ListSearchJoken& j = m_joken[size_t(m_subTab)];
    QStringList keys;
    for (int i = 1; i <= j.JokenCnt && i <= 5; ++i)
        if (!j.Joken[size_t(i)].DispText.isEmpty()) keys << j.Joken[size_t(i)].DispText;
    // The text is added even when empty, so the last entry is the text search whenever conditions
    // are in force. Two conditions without a text give three entries, the last one empty.
    keys << j.MojiText;
    return keys;
}

void frmList::SubMainShow()
{
    if (frmMain* main = mainWindow()) {
        main->showNormal();
        main->raise();
    }
}

void frmList::SubListClose() { close(); }

void frmList::SubListHelp() { cc::basStart::SubShowHelp(this); }

void frmList::SetHighLight(int16_t mode)
{
    m_highLight = mode;
    grid->setHighLight(mode == 1 ? fg::flexHighlightAlways : fg::flexHighlightNever);
}

void frmList::SubListPrint()
{
    QWidget* dialog = common::WindowRegistry::Create(QStringLiteral("frmPrintList"), nullptr);
    if (!dialog) return;
    frmMain* main = mainWindow();
    setEnabled(false);
    if (main) main->setEnabled(false);
    // Deleting on close ties the end of the dialog to the destroyed signal, which enables both
    // windows again.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The main window may go before the dialog does; the guarded pointer is then null and is
    // skipped.
    QPointer<frmMain> keepMain = main;
    connect(dialog, &QObject::destroyed, this, [this, keepMain] {
        setEnabled(true);
        if (keepMain) keepMain->setEnabled(true);
    });
    dialog->show();
}

// ---- the list ------------------------------------------------------------------------------

void frmList::SubListSetShow()
{
    ms::SubSetModalFlg(1);
    {
        // The block ends the dialog's life before the modal flag falls and the columns are
        // rebuilt. FrmUnload refuses to close the list while that flag is up.
        cc::frmListSet dialog(this);
        // A window of its own: it takes the list's type, not through its owner.
        dialog.setFont(font());
        // The dialog names the kind by its tab's icon beside its title.
        const int16_t tab = m_subTab;
        if (tab >= 0 && tab < 7)
            dialog.ProCardIcon(lblSubTabNm[size_t(tab)]->icon().pixmap(QSize(24, 24)));
        dialog.exec();
    }
    ms::SubSetModalFlg(0);
    if (isEnabled()) grid->setFocus();
    grid2->setRedraw(false);
    SubColumnSet();
    // Measured right after the new columns are set and stored after both notifications, so the
    // total describes this column set whatever the receivers do to m_colWidthSum.
    int sum = 0;
    for (int i = 0; i < grid->Cols(); ++i) sum += grid->ColWidth(i);
    int16_t one = 1;
    int16_t two = 2;
    QString none;
    ListNotify(one, none);
    ListNotify(two, none);
    m_colWidthSum = sum;
    grid2->setRedraw(true);
}

void frmList::SubSearchShow()
{
    if (m_subTab < 0) return;
    // Created when there is none and then reused. The tab is passed before the keys are displayed,
    // so that they belong to the current kind.
    if (!m_search) m_search = new frmListSearch(this);
    m_search->ProActSubTabIdx(m_subTab);
    m_search->show();
    m_search->raise();
    m_search->SubSearch1KeyDisp();
    m_search->SubSearch2KeyDisp();
    m_search->SubSearch1BeforeKeyDisp();
    m_search->SubSearch2BeforeKeyDisp();
}

void frmList::SubCardSetShow()
{
    if (m_mainTab < 0) return;
    frmCardSet menu;
    menu.ProMenuNm(QString::fromUtf8(kMenuNm[m_mainTab]));
    connect(&menu, &frmCardSet::LoadCardSet2, this, &frmList::EvtfrmCardSet_LoadCardSet2);
    connect(&menu, &frmCardSet::LoadCardSet3, this, &frmList::SubListSetShow);
    // The connected methods run inside this exec, so the dialogs they open stand over the menu,
    // which remains until it is closed.
    menu.exec();
}

void frmList::EvtfrmCardSet_LoadCardSet2()
{
    if (m_mainTab < 0) return;
    frmCardSet2 dialog(this);
    dialog.ProMenuFlg(uint8_t(m_mainTab + 1));
    dialog.ProMenuNm(QString::fromUtf8(kMenuNm[m_mainTab]));
    connect(&dialog, &frmCardSet2::CardSettei, this, &frmList::EvtfrmCardSet2_CardSettei);
    // Capturing the local dialog by reference holds because its signal comes while dialog.exec
    // runs below.
    connect(&dialog, &frmCardSet2::LoadCardSet1, this, [this, &dialog] {
        frmCardSet1 names(this);
        names.setProMenuFlg(m_mainTab + 1);
        names.setProMenuNm(QString::fromUtf8(kMenuNm[m_mainTab]));
        // Qt calls receivers in the order of connection: the kinds dialog updates its item first,
        // then the list window its tab.
        connect(&names, &frmCardSet1::CardSettei, &dialog, &frmCardSet2::EvtfrmCardSet1_CardSettei);
        connect(&names, &frmCardSet1::CardSettei, this, &frmList::EvtfrmCardSet1_CardSettei);
        names.exec();
    });
    dialog.exec();
}

void frmList::EvtfrmCardSet1_CardSettei(int16_t pKoumokuCd, const QString& pCardNm, uint8_t)
{
    SeiriState& s = seiri();
    for (int16_t k = 0; k < s.gCardSetCount; ++k) {
        // A list that is not among the shown tabs finds no match, and nothing changes here; it
        // appears once the kinds dialog is confirmed.
        if (s.gCardSetTab[size_t(k)].KoumokuCd != pKoumokuCd + 10) continue;
        lblSubTabNm[size_t(k)]->setText(pCardNm);
        lblSubTabNm[size_t(k)]->show();
        // The loaded row is changed along with the button, since tabTitle and SubSubTabDisp take
        // the name from it.
        s.gCardSetTab[size_t(k)].TitleNm = pCardNm;
        if (k == m_subTab) {
            SubColumnSet();
            if (frmMain* main = mainWindow()) main->PROSelelctSub(99);
        }
        break;
    }
}

void frmList::EvtfrmCardSet2_CardSettei()
{
    basMDBSetSeiri::SubCardTabLoad(m_mainTab + 1);
    SubSubTabDisp();
    cc::basOrb::SubCardGlobalInit();
    if (cc::cards().ListState.size() < 7) cc::cards().ListState.resize(7, 1);
    // Conditions are kept by tab position, and a position may now belong to another kind, so they
    // are dropped.
    m_joken = {};
    markSubTab(m_subTab, false);
    // With no current tab, SubSubTabClick(0) does not return early as if tab 0 were already open,
    // and the first kind is read anew.
    m_subTab = -1;
    SubSubTabClick(0);
}

void frmList::SubAllDisp()
{
    auto& state = cc::cards().ListState;
    // Does nothing when the list already shows all cards, which spares a second reading.
    if (m_subTab < 0 || size_t(m_subTab) >= state.size() || state[size_t(m_subTab)] == 1) return;
    state[size_t(m_subTab)] = 1;
    SubGridRead();
}

void frmList::SubUrlButtonPlace()
{
    const cc::CardState& c = card();
    if (c.ListRow < 0 || c.ListLastRow < 0) {
        cmdUrl->hide();
        return;
    }
    if (m_urlCol == 0) return;
    // ListRow counts cards from 0, and the grid has its heading in row 0, so card 0 is in grid row
    // 1.
    const int r = c.ListRow + 1;
    if (r >= grid->Rows() || m_urlCol >= grid->Cols()) {
        cmdUrl->hide();
        return;
    }
    const QRect cell = grid->visualRect(grid->model()->index(r, m_urlCol));
    // Top right and bottom left corner must both lie in the visible area, so a cell that is partly
    // scrolled away gets no button.
    if (!cell.isValid() || !grid->viewport()->rect().contains(cell.topRight() - QPoint(1, 0)) ||
        !grid->viewport()->rect().contains(cell.bottomLeft() + QPoint(0, -1))) {
        cmdUrl->hide();
        return;
    }
    // right() is the last pixel inside the cell, hence the + 1: with right() at 199 and a button
    // 20 wide, x is 180 and the button ends flush at 199.
    cmdUrl->move(cell.right() + 1 - cmdUrl->width(), cell.top());
    cmdUrl->show();
    cmdUrl->raise();
}

void frmList::openUrl()
{
    if (card().ListRow < 0 || m_urlCol == 0) return;
    // The address is taken from the grid cell of the selected card, and a blank one is ignored.
    const QString text = grid->TextMatrix(card().ListRow + 1, m_urlCol);
    if (text.trimmed().isEmpty()) return;
    cc::basCard::SubCallUrl(text);
}

}  // namespace organizer
