/*
 * Runs the health view: a person combo, three grid tabs (day, month, year), two card tabs and the
 * calorie navigator beside the day grid. Tab index and card type move together as type = 208 +
 * index, and much of the code branches on that type. Choosing a person makes them current, and
 * enterTab then draws the tab from m_book, whose dayShown, monthShown and yearShown flags tell
 * which pages need no redraw. Grid edits go into m_book and are stored when a tab, period or
 * person is left, so a save has to succeed before the period or person changes. A modal flag held
 * around dialogs and exchanges keeps the window from closing meanwhile.
 */
#include "dailylog/health/frmKenkou.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmCardMemo.h"
#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/SkinToolStrip.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/KenkouValueTaker.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkouDialogs.h"
#include "dailylog/health/frmKenkouParts.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {
using namespace frmKenkou_parts;

// ---- frame -----------------------------------------------------------------------------------

void frmKenkou::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    if (!m_started) {
        m_started = true;
        // At the session's end the card typed is kept as a draft, its close would ask about it.
        common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
        loadOnce();
    } else if (!nikka().KenkouList.isEmpty()) {
        // A window shown again keeps its person and tab; only the icons and the enabled state are
        // set anew, by whether the person list has an entry.
        SubKenkouState();
    } else {
        SubNoKenkouState();
    }
}

// Prepares the first show: today's month and year go into the book, the person list is built, and
// the combo then chooses the current person, which draws the tab. mLoading stays set throughout,
// so focusTabStart leaves the focus alone while the page is built.
void frmKenkou::loadOnce()
{
    mLoading = true;
    // No person is on show yet, so the first choice is neither taken for a repeat nor preceded by
    // a save.
    m_kenkouIdx = -1;
    card().CardType = 208;
    common::cards::basOrb::SubCardGlobalInit();
    const QDate today = QDate::currentDate();
    m_book.dayYear = int16_t(today.year());
    m_book.dayMonth = int16_t(today.month());
    m_book.daySelected = int16_t(today.day());
    m_book.monthYear = int16_t(today.year());
    ComFamily->setComFolder(nikka().ComFolder());
    // Forced, so the list is built again even if it still holds entries from an earlier opening.
    basNikkaKenkou::SubGetKenkouList(1);
    SubSetDataMenu(208);
    SubKenkouCombo();
    // Cleared after the fill, so nothing that loading marked as changed counts as typed.
    card().ChgFlg = 0;
    card().StoredFlg = 0;
    mLoading = false;
}

// Refills the combo in the order of KenkouList, so a combo index is also a list index. The
// registration row follows with -1 as its data: with three persons, rows 0 to 2 are persons and
// row 3 is the registration.
void frmKenkou::SubKenkouCombo()
{
    // Clearing and filling move the combo's current index; while this flag is set, onPersonChosen
    // ignores such moves.
    m_comboBusy = true;
    cboKenkou->clear();
    const auto& list = nikka().KenkouList;
    for (const KenkouPerson& p : list) cboKenkou->addItem(p.KazokuNm, p.KenkouSeqCd);
    cboKenkou->addItem(msg::kRegister, -1);
    m_comboBusy = false;
    if (list.isEmpty()) {
        SubNoKenkouState();
        cboKenkou->setCurrentIndex(0);
        m_kenkouIdx = -1;
        // Nobody to show yet: the registration opens at once.
        QTimer::singleShot(0, this, [this] {
            // By the time the timer fires the window may have closed or someone may have been
            // registered, so both are tested again. With an empty list, index 0 is the
            // registration row.
            if (!m_closed && nikka().KenkouList.isEmpty()) onPersonChosen(0);
        });
        return;
    }
    int index = basNikkaKenkou::FncKenkouIndex(nikka().CurKenkouSeqCd);
    // A current code that is not in the list falls back to the first person.
    if (index < 0) index = 0;
    cboKenkou->setCurrentIndex(index);
    // The direct call makes the choice take effect even where the combo's index did not change and
    // Qt therefore signals nothing. A repeat for the person already shown ends at the same-index
    // test.
    onPersonChosen(index);
}

// Changes persons in a fixed order: store and leave the old one, empty the book and grids, make
// the new one current, draw the tab, then read the navigator's settings. Storing comes first
// because SubKenkouChange opens the new person's own database. The registration row goes the same
// way out, but then opens the family editor.
void frmKenkou::onPersonChosen(int index)
{
    if (m_comboBusy) return;
    timDiet->stop();
    imgDiet->clear();
    const bool registration = cboKenkou->itemData(index).toInt() == -1;
    // Choosing the person on show again does nothing. The registration row is let through whatever
    // its index, since it is an action and not a person.
    if (index == m_kenkouIdx && !registration) return;
    if (m_kenkouIdx >= 0) {
        // Leaving the person shown: nothing typed may be dropped.
        if (!saveGrids() || ((m_tab == 3 || m_tab == 4) && FncCardCheck() == 9)) {
            // The combo already shows the new name, so a refused leave puts the old one back.
            // Should that lead here again, the same-index test ends it.
            cboKenkou->setCurrentIndex(m_kenkouIdx);
            return;
        }
        // Has to run while m_kenkouIdx still names the person being left, because the switch is
        // stored under that row's code.
        SubSaveDnaviFlg();
        m_book.SubClearAll();
        // The other tabs are filled only when they are entered, so every grid is blanked here and
        // no value of the former person stays behind. Fixed rows and columns are skipped, which
        // keeps the headings and row labels.
        for (FlexGrid* g : {grdDay, grdMonth, grdYear, grdKiroku})
            for (int r = g->FixedRows(); r < g->Rows(); ++r)
                for (int c = g->FixedCols(); c < g->Cols(); ++c) g->setTextMatrix(r, c, QString());
        if (m_tab == 3 || m_tab == 4) {
            SubClearCard();
            SubCardIcons();
        }
    }
    if (registration) {
        bool changed = false;
        // The handler writes to a local variable, so the connection must be cut before this method
        // returns. It reports only changes made during this run of the editor.
        auto conn = connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this,
                            [&changed] { changed = true; });
        {
            mb::ModalFlagGuard busy;
            ComFamily->FamilyEdit(this, 1);
        }
        disconnect(conn);
        onFamilyEvent(changed ? 1 : 0);
        return;
    }
    const auto& list = nikka().KenkouList;
    if (index < 0 || index >= list.size()) return;
    // Held as a copy, so the values stay good whatever the calls below do to KenkouList.
    const KenkouPerson p = list[index];
    m_kenkouIdx = index;
    // 0 stands for an unknown birth date; FncAgeText then gives an empty age.
    mBirthDate = 0;
    if (const QDate b = platform::vb::fromYmd(p.BirthDate); b.isValid())
        mBirthDate = platform::vb::serialFromDate(b);
    // Must come before enterTab, as the grids are filled for the person and the database made
    // current here.
    basNikkaKenkou::SubKenkouChange(p.KazokuFlg, p.KenkouCd, p.KenkouSeqCd);
    imgFamily->clear();
    for (const KazokuMember& m : nikka().Family) {
        if (m.KazokuCd != p.KenkouCd) continue;
        const QImage seal = basMDBFamily::FncGetSealPicture(nikka().ComFolder(), m.IconCd);
        if (!seal.isNull())
            imgFamily->setPixmap(QPixmap::fromImage(seal.scaled(imgFamily->size())));
    }
    enterTab(m_tab);
    SubKenkouState();
    SubCardIcons();
    focusTabStart();
    {
        mb::ModalFlagGuard busy;
        uint8_t sw = 1;
        SetWeight = basNikkaKenkou::FncGetDnaviSet(p.KenkouSeqCd, sw);
        // Only 0 and 1 are taken over; with another stored value DnaviOnFlg and the check box stay
        // as they were. When the switch is on, the request goes out before the display, which
        // needs the base calories it brings.
        if (sw == 0 || sw == 1) {
            DnaviOnFlg = sw;
            lblDietChk->setChecked(sw == 1);
            if (sw == 1) SubDnaviRequest(-1);
            SubDnaviDisp(grdDay->Row());
        }
    }
}

// Takes up the result of the family editor. With 0 nothing changed, and the former person is
// chosen again in full, because the way out in onPersonChosen has already emptied the book and the
// grids. Otherwise the list is built anew and the old index dropped, since the same index may now
// mean someone else. An empty list leaves only the registration row.
void frmKenkou::onFamilyEvent(int flag)
{
    if (flag == 0) {
        if (nikka().KenkouList.isEmpty()) SubNoKenkouState();
        if (m_kenkouIdx < 0) return;
        const int keep = m_kenkouIdx;
        // Without this reset onPersonChosen would see the person as already shown and return,
        // leaving the grids blank. It also skips the leaving steps, which have been done.
        m_kenkouIdx = -1;
        cboKenkou->setCurrentIndex(keep);
        onPersonChosen(keep);
        return;
    }
    m_kenkouIdx = -1;
    imgFamily->clear();
    basNikkaKenkou::SubGetKenkouList(1);
    if (nikka().KenkouList.isEmpty()) {
        m_comboBusy = true;
        cboKenkou->clear();
        cboKenkou->addItem(msg::kRegister, -1);
        m_comboBusy = false;
        SubNoKenkouState();
        return;
    }
    SubKenkouCombo();
}

// Hands the result of a save through and tells the user when it failed, so callers can chain saves
// and stop at the first failure.
bool frmKenkou::saveOrSay(bool ok)
{
    if (!ok) mb::FncMsgBox(msg::kSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
    return ok;
}

// The chain stops at the first failure: if the day table cannot be stored, month and year are not
// tried and one message appears.
bool frmKenkou::saveGrids()
{
    return saveOrSay(m_book.FncDaySave()) && saveOrSay(m_book.FncMonthSave()) &&
           saveOrSay(m_book.FncYearSave());
}

void frmKenkou::onTabChanged(int index)
{
    if (index == m_tab) return;
    if (!leaveTab(m_tab)) {
        // The tab bar has already moved when the leave is refused, so it is set back, with its
        // signals blocked to keep this from counting as another change.
        const QSignalBlocker block(tabKenkou);
        tabKenkou->setCurrentIndex(m_tab);
        return;
    }
    m_tab = index;
    enterTab(index);
    focusTabStart();
}

void frmKenkou::focusTabStart()
{
    // Typing goes on where the page begins: the day and month pages from their year, the year
    // page in its grid, the cards from their date's era.
    QWidget* target = nullptr;
    switch (card().CardType) {
        case 208:
            target = btnYear1[0];
            break;
        case 209:
            target = btnYear[0];
            break;
        case 210:
            target = grdYear;
            break;
        case 211:
            target = cboKReki;
            break;
        case 212:
            target = cboSReki;
            break;
        default:
            break;
    }
    // isVisibleTo asks about the control within this window, so the answer does not depend on the
    // window being on screen already. A disabled page, as when nobody is registered, gets no
    // focus.
    if (!mLoading && target && target->isEnabled() && target->isVisibleTo(this)) target->setFocus();
}

// Stores or settles what the tab holds and tells whether it may be left; on false the caller has
// to stay where it is. The graph and the print use it for the grid tabs too, so that edits are
// stored before their windows open.
bool frmKenkou::leaveTab(int index)
{
    switch (index) {
        case 0:
            return saveOrSay(m_book.FncDaySave());
        case 1:
            return saveOrSay(m_book.FncMonthSave());
        case 2:
            if (!saveOrSay(m_book.FncYearSave())) return false;
            // Coming back to a year page still marked as shown skips its redraw and the Select in
            // it, so the current cell goes back to the start here.
            grdYear->Select(1, 1);
            return true;
        default:
            // The check has to come before the clearing: 9 holds the user on the card with
            // everything typed still in place.
            if (FncCardCheck() == 9) return false;
            SubClearCard();
            SubCardIcons();
            return true;
    }
}

// Brings a page to the front and fits the tab bar, card type, icons, menu and change flags to it.
// onPersonChosen also calls it for the tab already in front, to draw the new person. Without a
// person the grids are not filled.
void frmKenkou::enterTab(int index)
{
    m_pages->setCurrentIndex(index);
    // Only the page shown counts for the window's smallest size: a taller hidden page would keep
    // the window taller than the main window has room for.
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->setSizePolicy(
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    m_pages->updateGeometry();
    if (tabKenkou->currentIndex() != index) {
        // Blocked because the page is being set from code; a signal from here would start a second
        // tab change.
        const QSignalBlocker block(tabKenkou);
        tabKenkou->setCurrentIndex(index);
    }
    cmdDateJump->setVisible(index <= 2);
    if (m_memo) m_memo->close();
    // Index 0 gives 208 and index 4 gives 212. The icons, the menu, the focus and the date jump
    // all go by this value, so it is set before they are called.
    card().CardType = int16_t(208 + index);
    const bool person = m_kenkouIdx >= 0;
    switch (index) {
        case 0:
            if (person) SubDayGridDisp();
            SubDnaviClear();
            cmdToday->setText(QStringLiteral("今日"));
            cmdToday->show();
            break;
        case 1:
            if (person) SubMonthGridDisp();
            cmdToday->setText(QStringLiteral("今月"));
            cmdToday->show();
            break;
        case 2:
            if (person) SubYearGridDisp();
            cmdToday->hide();
            break;
        case 3:
            if (person) SubKirokuListDisp();
            cmdToday->hide();
            break;
        default:
            cmdToday->hide();
            break;
    }
    SubSetToolIcons(card().CardType);
    SubSetDataMenu(card().CardType);
    card().ChgFlg = 0;
    card().StoredFlg = 0;
    SubCardIcons();
    // Has to come last, since SubSetToolIcons above has just shown the tab's icons again.
    if (nikka().KenkouList.isEmpty()) SubNoKenkouState();
}

// Lays out the tool strip for a card type, with -999 for the state without persons: each icon of
// the tab gets its place, then those to start with are shown. For 211, icon 5 is fifth in the list
// (k = 4) and lands at 480 + 850 * 4 = 3880 twips. Overwrite and delete get their places but are
// not shown here.
void frmKenkou::SubSetToolIcons(int16_t kind)
{
    // The icons of the tab, slot after slot from the left (slot k at 480 + 850 k twips); the
    // faded twins of overwrite and delete take their places, the page pair's three looks share one.
    std::vector<int> slots;
    if (kind == -999)
        slots = {7, 8};
    else if (kind <= 210)
        slots = {4, 5, 6, 7, 8};
    else if (kind == 211)
        slots = {0, 1, 2, 3, 5, 6, 7, 8};
    else
        slots = {9, 0, 1, 2, 3, 10, 5, 6, 7, 8};
    for (size_t k = 0; k < slots.size(); ++k) {
        const int left = 480 + 850 * int(k);
        const int icon = slots[k];
        if (icon == 10) {
            for (int pair : {10, 11, 12}) picTool->setIconLeft(pair, left);
            continue;
        }
        picTool->setIconLeft(icon, left);
        // The faded twins of overwrite and delete are the strip's icons 13 and 14.
        if (icon == 2 || icon == 3) picTool->setIconLeft(icon + 11, left);
    }
    picTool->setSlotCount(int(slots.size()));
    mToolIdx = -1;

    // Everything is hidden first, so no icon of the former tab stays on view. The array of faded
    // icons can have empty entries, hence the test in the second loop.
    for (QAbstractButton* b : imgToolIcon) b->hide();
    for (QAbstractButton* b : imgToolIconF)
        if (b) b->hide();
    // These two stay on view even when nobody is registered.
    imgToolIcon[7]->show();
    imgToolIcon[8]->show();
    if (kind == -999) return;
    if (kind <= 210) {
        imgToolIcon[4]->show();
    } else {
        imgToolIcon[0]->show();
        imgToolIcon[1]->show();
        if (kind == 212) {
            imgToolIcon[9]->show();
            imgToolIcon[10]->show();
        }
    }
    imgToolIcon[5]->show();
    imgToolIcon[6]->show();
}

// Entries 0 and 1 belong to the grid tabs, entries 2 to 8 and the page menu to type 212. On 211
// both groups are hidden.
void frmKenkou::SubSetDataMenu(int16_t kind)
{
    const bool grid = kind >= 208 && kind <= 210;
    const bool check = kind == 212;
    mnuData[0]->setVisible(grid);
    mnuData[1]->setVisible(grid);
    for (int i = 2; i <= 8; ++i) mnuData[size_t(i)]->setVisible(check);
    mnuPageMenu->menuAction()->setVisible(check);
}

// Disables the tabs and pages and reduces the strip to two icons. The person combo is left alone,
// so the registration row can still be reached.
void frmKenkou::SubNoKenkouState()
{
    SubSetToolIcons(-999);
    tabKenkou->setEnabled(false);
    m_pages->setEnabled(false);
    cmdDateJump->hide();
}

// Takes back SubNoKenkouState. The jump button is only hidden here, on the card tabs; showing it
// is the work of enterTab.
void frmKenkou::SubKenkouState()
{
    tabKenkou->setEnabled(true);
    m_pages->setEnabled(true);
    SubSetToolIcons(card().CardType);
    if (m_tab >= 3) cmdDateJump->hide();
}

// Stores the navigator's switch in the row of the person on show; the shared KenkouSetRec carries
// the value to the update. Nothing is written without a person or with a code below 1.
void frmKenkou::SubSaveDnaviFlg()
{
    const auto& list = nikka().KenkouList;
    if (m_kenkouIdx < 0 || m_kenkouIdx >= list.size()) return;
    const int32_t seq = list[m_kenkouIdx].KenkouSeqCd;
    if (seq < 1) return;
    nikka().KenkouSetRec.DNaviUseFlg = DnaviOnFlg;
    basMDBKenkoSet::FncUpdateKenkouSet(QStringLiteral("KenkouSeqCd=") + QString::number(seq), 5);
}

// Answers a request to close: pCancel comes back as 1 when the window stays. close() runs
// closeEvent, which sets m_closed only after the checks and saves went through, so that flag tells
// the outcome.
void frmKenkou::FrmUnload(int16_t& pCancel)
{
    if (mb::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = m_closed ? 0 : 1;
}

void frmKenkou::closeEvent(QCloseEvent* event)
{
    // A further close event after the window has closed must not take the shared state down twice.
    if (m_closed) return;
    // The tests stop at the first refusal: the card is not checked while the modal flag is set,
    // and the grids are stored only once the card is settled.
    if (mb::FncGetModalFlg() == 1 || ((m_tab == 3 || m_tab == 4) && FncCardCheck() == 9) ||
        !saveGrids()) {
        event->ignore();
        return;
    }
    timDiet->stop();
    SubSaveDnaviFlg();
    common::basApi::SubWriteIni(QStringLiteral("kenkou"), QStringLiteral("Tab"),
                                QString::number(m_tab), basIniIO::FncIniPath(1));
    // FrmUnload reads this for its answer, and the timer started in SubKenkouCombo reads it to
    // keep the registration from opening on a closed window.
    m_closed = true;
    basMDBIoOrb::FncDBClose(211);
    NikkaDialogs().AllClose(objectName());
    m_book.SubClearAll();
    common::cards::basOrb::SubCardGlobalTerm();
    NikkaWindows().Remove(objectName());
    event->accept();
    // Sent last, when the book is empty and the window has left the registry.
    emit ULoadForm();
}

// Asks for a month on the day tab and for a year on the other two grid tabs, starting from what is
// stored or shown. On the year tab the answer becomes the first of the hundred years listed. The
// answer arrives through JumpDate, and the connection ends with the local dialog.
void frmKenkou::cmdDateJump_Click()
{
    const int16_t kind = card().CardType;
    if (kind < 208 || kind > 210) return;
    frmDateJump dlg(window());
    if (kind == 208) {
        dlg.ProSyurui(0);
        dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(m_book.dayYear, m_book.dayMonth, 1)));
        dlg.ProTitle(QStringLiteral("表示したい月を指定してください"));
        dlg.ProWinTitle(QStringLiteral("JUMP"));
    } else if (kind == 209) {
        dlg.ProSyurui(1);
        dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(m_book.monthYear, 1, 1)));
        dlg.ProTitle(QStringLiteral("表示したい年を指定してください"));
        dlg.ProWinTitle(QStringLiteral("JUMP"));
    } else {
        const int16_t start = basNikkaKenkou::FncGetStartYear(nikka().CurKenkouSeqCd);
        dlg.ProSyurui(1);
        dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(start, 1, 1)));
        dlg.ProTitle(QStringLiteral("開始年を指定してください"));
        dlg.ProWinTitle(QStringLiteral("開始年の指定"));
    }
    connect(&dlg, &frmDateJump::JumpDate, this, &frmKenkou::onJumpDate);
    mb::ModalFlagGuard busy;
    dlg.exec();
}

// Moves the grid to the chosen period: store, drop the shown flag, set the period, draw. The save
// is given no period, so it has to run while the book still names the old one, and a failed save
// leaves everything as it was. Without dropping the flag the drawing method would return at once.
void frmKenkou::onJumpDate(int year, int month)
{
    switch (card().CardType) {
        case 208:
            // A year before 1900 and the month already on show are ignored.
            if (year < 1900 || (year == m_book.dayYear && month == m_book.dayMonth)) return;
            if (!saveOrSay(m_book.FncDaySave())) return;
            m_book.dayShown = false;
            m_book.dayYear = int16_t(year);
            m_book.dayMonth = int16_t(month);
            SubDayGridDisp();
            return;
        case 209:
            if (year < 1900 || year == m_book.monthYear) return;
            if (!saveOrSay(m_book.FncMonthSave())) return;
            m_book.monthShown = false;
            m_book.monthYear = int16_t(year);
            SubMonthGridDisp();
            return;
        case 210: {
            if (!saveOrSay(m_book.FncYearSave())) return;
            // SubYearGridDisp hands the book only the person's code, so the new start year has to
            // be in the person's row before the redraw.
            nikka().KenkouSetRec.StartYearTani = int16_t(year);
            basMDBKenkoSet::FncUpdateKenkouSet(
                QStringLiteral("KenkouSeqCd=") + QString::number(nikka().CurKenkouSeqCd), 2);
            m_book.yearShown = false;
            SubYearGridDisp();
            return;
        }
        default:
            return;
    }
}

void frmKenkou::cmdToday_Click()
{
    const QDate today = QDate::currentDate();
    if (card().CardType == 208) {
        if (today.year() != m_book.dayYear || today.month() != m_book.dayMonth)
            onJumpDate(today.year(), today.month());
        // Tested again because onJumpDate keeps the old month when its save fails, and today's row
        // would then be in the wrong month. Row 0 is the heading, so day 15 is row 15.
        if (today.year() == m_book.dayYear && today.month() == m_book.dayMonth) {
            grdDay->setTopRow(today.day());
            grdDay->setRow(today.day());
        }
    } else if (card().CardType == 209) {
        if (today.year() != m_book.monthYear) onJumpDate(today.year(), 1);
        grdMonth->setTopRow(today.month());
        grdMonth->setRow(today.month());
    }
}

// Opens the graph for the grid tab on show, once leaveTab has stored its edits; a failed save
// opens nothing.
void frmKenkou::SubShowGraph()
{
    if (m_tab > 2 || !leaveTab(m_tab)) return;
    // One health graph at a time, the one of the tab it is asked from: a graph still open (one
    // shown while another program held the activation, which no click on the log closed) goes
    // first.
    for (QWidget* open : window()->findChildren<QWidget*>(QStringLiteral("frmKenkouGraph"),
                                                          Qt::FindDirectChildrenOnly))
        if (open->isWindow()) open->close();
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKenkouGraph"), window());
    if (!w) return;
    // The graph is created by name and known here only as a QWidget, so person and period go in as
    // Qt properties. They are set before show(), as are the values. From the month tab ProMonth is
    // 0, as the whole year is meant.
    w->setProperty("ProKenkouSeqCd", nikka().CurKenkouSeqCd);
    w->setProperty("ProName", cboKenkou->currentText());
    if (card().CardType == 208) {
        w->setProperty("ProYear", int(m_book.dayYear));
        w->setProperty("ProMonth", int(m_book.dayMonth));
    } else if (card().CardType == 209) {
        w->setProperty("ProYear", int(m_book.monthYear));
        w->setProperty("ProMonth", 0);
    }
    handValues(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// Hands over the book's three tables and the start year, whichever tab is on show. A window that
// does not implement KenkouValueTaker is passed over without a message.
void frmKenkou::handValues(QWidget* w) const
{
    if (auto* taker = dynamic_cast<KenkouValueTaker*>(w))
        taker->SubSetValues(m_book.dayTable, m_book.monthTable, m_book.yearTable, m_book.startYear);
}

void frmKenkou::SubShowPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    // Only the grid tabs are left first, to store their edits. On a card tab leaveTab would clear
    // the card the user is looking at.
    if (m_tab <= 2 && !leaveTab(m_tab)) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmPrintKenkou"), window());
    if (!w) return;
    const auto& list = nikka().KenkouList;
    if (m_kenkouIdx >= 0 && m_kenkouIdx < list.size()) {
        w->setProperty("ProCd", list[m_kenkouIdx].KenkouSeqCd);
        w->setProperty("ProNm", list[m_kenkouIdx].KazokuNm);
    }
    // The two numbers tell the periods apart: year and month for the day tab, month 0 for the
    // month tab, both 0 for the year tab. A card tab sets neither.
    if (card().CardType == 208) {
        w->setProperty("ProYear", int(m_book.dayYear));
        w->setProperty("ProMonth", int(m_book.dayMonth));
    } else if (card().CardType == 209) {
        w->setProperty("ProYear", int(m_book.monthYear));
        w->setProperty("ProMonth", 0);
    } else if (card().CardType == 210) {
        w->setProperty("ProYear", 0);
        w->setProperty("ProMonth", 0);
    }
    handValues(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// The inner block ends the dialog before the weight class is read again, since the dialog may have
// stored another. sw only fills the required parameter; the navigator's switch is not taken over
// from it.
void frmKenkou::SubShowKset()
{
    {
        frmKset dlg(cboKenkou->currentText(), nikka().CurKenkouSeqCd, window());
        dlg.exec();
    }
    uint8_t sw = 0;
    SetWeight = basNikkaKenkou::FncGetDnaviSet(nikka().CurKenkouSeqCd, sw);
}

void frmKenkou::SubShowMeyas()
{
    if (m_kenkouIdx < 0) return;
    frmMeyas dlg(window());
    dlg.ProKenkouNm(cboKenkou->currentText());
    dlg.ProKenkouSeqCd(nikka().CurKenkouSeqCd);
    dlg.exec();
}

void frmKenkou::SubShowSetDiet()
{
    if (m_kenkouIdx < 0) return;
    {
        frmSetDiet dlg(window());
        dlg.exec();
    }
    // Read again as in SubShowKset, because the navigator's exercises are worked out from
    // SetWeight.
    uint8_t sw = 0;
    SetWeight = basNikkaKenkou::FncGetDnaviSet(nikka().CurKenkouSeqCd, sw);
}

void frmKenkou::SubEndNikka()
{
    // window() gives this widget itself when it stands alone; placed inside a main window, it is
    // the main window that closes.
    if (QWidget* main = window(); main && main != this)
        main->close();
    else
        close();
}

// ---- day tab ---------------------------------------------------------------------------------

void frmKenkou::SubDayGridDisp()
{
    // The grid still shows this month, so coming back to the tab needs no new read. Code that
    // changes the month has to clear dayShown first, as onJumpDate and pageDay do.
    if (m_book.dayShown) return;
    lblDate1[0]->setText(QString::number(m_book.dayYear) + QStringLiteral("年"));
    lblDate1[1]->setText(QStringLiteral("%1月").arg(m_book.dayMonth, 2));
    m_book.SubDayFill();
    showDayValues();
}

// Draws the grid from dayTable, with one row per day below the heading: a month of 30 days has 31
// rows. Columns 1 to 7 are the measures in table order, column 8 carries the mark of the selected
// day.
void frmKenkou::showDayValues()
{
    grdDay->setRedraw(false);
    const int days = m_book.days;
    grdDay->setRows(days + 1);
    for (int d = 1; d <= days; ++d) {
        grdDay->setTextMatrix(d, 0, QStringLiteral("%1日").arg(d, 2));
        const auto& v = m_book.dayTable[size_t(d)];
        for (int c = 1; c <= 7; ++c)
            grdDay->setTextMatrix(d, c, KenkouBook::FncCellText(v[size_t(c)], c <= 2));
        grdDay->setTextMatrix(d, 8, QString());
    }
    const int sel = m_book.daySelected;
    grdDay->setTopRow(sel);
    // Select moves the current cell, and this flag keeps openCellEditor from opening an editor for
    // a move the user did not make.
    m_filling = true;
    grdDay->Select(sel, 1);
    m_filling = false;
    grdDay->setTextMatrix(sel, 8, QStringLiteral("●"));
    lblDHi->setText(QString::number(sel) + QStringLiteral("日"));
    grdDay->setRedraw(true);
    if (DnaviOnFlg == 1) SubDnaviDisp(sel);
}

// The book takes the typed text and returns the text to show, which then replaces what was typed.
// The navigator is worked out again, since the calories may be what changed.
void frmKenkou::onDayEdit(int row, int col)
{
    const QString shown = m_book.FncDayEdit(row, col, grdDay->TextMatrix(row, col));
    grdDay->setTextMatrix(row, col, shown);
    SubDnaviDisp(row);
}

// Lets the mark in column 8, the day label, daySelected and the navigator follow the current cell.
// The same row comes in when only the column moved; the mark then stays. An old row below 1 has no
// mark to remove.
void frmKenkou::onDayCellMoved(int oldRow, int newRow)
{
    if (newRow < 1) return;
    if (oldRow != newRow) {
        if (oldRow >= 1) grdDay->setTextMatrix(oldRow, 8, QString());
        grdDay->setTextMatrix(newRow, 8, QStringLiteral("●"));
    }
    m_book.daySelected = int16_t(newRow);
    lblDHi->setText(QString::number(newRow) + QStringLiteral("日"));
    // Column 8 only shows the mark, so typing is switched off there and on again in the other
    // columns.
    grdDay->setEditable(grdDay->Col() == 8 ? platform::flexgrid::flexEDNone
                                           : platform::flexgrid::flexEDKbdMouse);
    SubDnaviDisp(newRow);
    openCellEditor(grdDay, grdDay->Col());
}

void frmKenkou::openCellEditor(FlexGrid* grid, int col)
{
    // Only where the user is: a fill that moves the current cell, or a grid on a tab not
    // shown, opens nothing. The selection column of the day grid takes no typing.
    if (m_filling || col < 1 || (grid == grdDay && col == 8)) return;
    // The focus may be on the grid itself or on a widget inside it; with neither, the user is
    // working elsewhere and no editor should take the typing.
    if (!grid->isVisible() || !(grid->hasFocus() || grid->isAncestorOf(focusWidget()))) return;
    // Once the grid has finished moving its current cell: an editor opened inside the move
    // would be taken for the one the move closes.
    QTimer::singleShot(0, grid, [this, grid] {
        // The current cell can have moved on since the timer was set, so column and state are read
        // afresh and tested a second time. The grid is the timer's context, so nothing runs once
        // the grid is gone.
        const int at = grid->Col();
        if (grid->isEditing() || !grid->isVisible() || at < 1 || (grid == grdDay && at == 8))
            return;
        grid->EditCell();
    });
}

// Pages the day tab by a year or a month between January 1900 and December 9999. At either end a
// message appears and nothing moves. The limits are tested before the save, and the save comes
// before the book's period changes.
void frmKenkou::pageDay(int years, int months)
{
    const int y = m_book.dayYear;
    const int m = m_book.dayMonth;
    if ((years < 0 && y <= 1900) || (months < 0 && y == 1900 && m == 1)) {
        mb::FncMsgBox(msg::kFrom1900, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if ((years > 0 && y >= 9999) || (months > 0 && y == 9999 && m == 12)) {
        mb::FncMsgBox(msg::kTo9999, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if (!saveOrSay(m_book.FncDaySave())) return;
    m_book.dayShown = false;
    int ny = y + years;
    int nm = m + months;
    // Carries the month over the turn of the year: December gives 12 + 1 = 13 and becomes month 1
    // of the next year, January gives 0 and becomes month 12 of the year before. It carries a
    // single time, so a step must stay within one month.
    if (nm < 1) {
        nm = 12;
        --ny;
    } else if (nm > 12) {
        nm = 1;
        ++ny;
    }
    m_book.dayYear = int16_t(ny);
    m_book.dayMonth = int16_t(nm);
    SubDayGridDisp();
    if (DnaviOnFlg == 1) {
        mb::ModalFlagGuard busy;
        SubDnaviRequest(-1);
    }
}

// ---- navigator -------------------------------------------------------------------------------

void frmKenkou::SubDnaviClear()
{
    // The texts set here ask for the calorie intake. They are the resting state, which remains
    // whenever SubDnaviDisp has nothing to work out.
    lblDiet->clear();
    lblDnavi[1]->setText(QStringLiteral("摂取カロリーを"));
    lblDnavi[2]->setText(QStringLiteral("入力してください"));
    picG->setBar(-1);
    picDnavi->clear();
}

// Sets the day's intake from column 7 against the base calories in DnaviKijun and shows the
// result. Clearing and stopping the timer come first, so each early return leaves the resting
// texts and no moving picture.
void frmKenkou::SubDnaviDisp(int row)
{
    SubDnaviClear();
    timDiet->stop();
    imgDiet->clear();
    if (DnaviOnFlg != 1 || row < 1) return;
    const float intake = float(platform::vb::Val(grdDay->TextMatrix(row, 7)));
    // Written this way round the test turns away NaN along with 0 and negative values, as does the
    // next one.
    if (!(intake > 0)) return;
    if (!(DnaviKijun > 0)) return;
    const DnaviResult r = FncDnaviCalc(DnaviKijun, intake);
    lblDnavi[1]->setText(r.message);
    lblDnavi[2]->setText(r.ratioText);
    lblDiet->setText(r.baseText);
    picG->setBar(r.bar);
    if (r.advice) {
        const uint8_t sex = basNikkaKenkou::FncKenkouSex(nikka().CurKenkouSeqCd);
        QStringList lines;
        // Adds one suggestion: its heading, the exercise and the line worked out from the
        // difference, with an empty line before it if another stands above. An exercise without a
        // calorie figure for this sex and weight class adds nothing.
        auto method = [&](int16_t type, int16_t no, const QString& head) {
            float kcal10 = 0;
            if (!basKenkouCards::FncExerciseKcal(type, no, sex, SetWeight, kcal10)) return;
            if (!lines.isEmpty()) lines << QString();
            lines << head << QStringLiteral(" ") + basKenkouCards::FncExerciseName(type, no)
                  << FncDnaviMethod(kcal10, r.diff).line;
        };
        // With m_random from 0 up to but below 1, e runs from 1 to 23 and f from 24 to 46: a draw
        // of 0.99 gives int(23.77) = 23, and 46 for f. The ranges do not overlap, one for each
        // exercise type.
        const int e = int(m_random() * 23 + 1);
        const int f = int(m_random() * 23 + 1) + 23;
        method(1, int16_t(e), QStringLiteral("【方法その１】"));
        method(2, int16_t(f), QStringLiteral("【方法その２】"));
        picDnavi->setText(lines.join(QLatin1Char('\n')));
    }
    // Each result shown takes the next picture set: 1, 2, 3, 4, then 1 again.
    DnaviPicSet = DnaviPicSet >= 4 ? 1 : uint8_t(DnaviPicSet + 1);
    timDiet->start();
}

// Switches between frames 0 and 1 at each tick. A set number outside 1 to 4 draws nothing.
void frmKenkou::timDiet_Timer()
{
    DnaviFrame = DnaviFrame == 0 ? 1 : 0;
    if (DnaviPicSet >= 1 && DnaviPicSet <= 4)
        imgDiet->setPixmap(dietPicture(DnaviPicSet, DnaviFrame, imgDiet->size()));
}

// DnaviOnFlg has to be set before the display, which shows nothing unless it is 1. Switching on
// sends the request first, so that the display can use the base calories from the answer.
void frmKenkou::onDietCheck(bool on)
{
    lblDietChk->setChecked(on);
    DnaviOnFlg = on ? 1 : 0;
    if (!on) {
        timDiet->stop();
        SubDnaviDisp(grdDay->Row());
        return;
    }
    SubDnaviRequest(-1);
    SubDnaviDisp(grdDay->Row());
}

void frmKenkou::cmdKcalList_Click()
{
    frmDnaviSub dlg(window());
    dlg.ProSetSex(basNikkaKenkou::FncKenkouSex(nikka().CurKenkouSeqCd));
    dlg.ProSetWeight(SetWeight);
    dlg.exec();
}

// Writes a request with the person's code and the wanted days, then has m_caller run the exchange,
// with onDnaviAnswer as its callback. Mode -1 asks for the days of the month whose calorie cell is
// empty, so filled cells are left out; another mode asks for the current row alone, filled or not.
// m_exchanging and the disabled button keep a second request from starting meanwhile.
void frmKenkou::SubDnaviRequest(int mode)
{
    const auto& list = nikka().KenkouList;
    if (m_exchanging || m_kenkouIdx < 0 || m_kenkouIdx >= list.size() || !m_caller) return;
    QList<int32_t> dates;
    // Dates are numbers in the form yyyymmdd: May 2024 gives 20240000 + 500 = 20240500, and adding
    // day 7 makes 20240507.
    const int32_t month = int32_t(m_book.dayYear) * 10000 + m_book.dayMonth * 100;
    if (mode == -1) {
        for (int d = 1; d <= m_book.days; ++d)
            if (grdDay->TextMatrix(d, 7).isEmpty()) dates << month + d;
    } else if (grdDay->Row() >= 1) {
        dates << month + grdDay->Row();
    }
    // Sent even when no day is wanted, because the answer also brings the base calories.
    DnaviExchange(nikka().DataRoot).SubWriteRequest(list[m_kenkouIdx].KenkouCd, dates);
    m_exchanging = true;
    cmdCalcKcal->setEnabled(false);
    {
        mb::ModalFlagGuard busy;
        m_caller([this] { onDnaviAnswer(); });
    }
    m_exchanging = false;
    cmdCalcKcal->setEnabled(true);
}

// Takes the base calories from the answer first, and its days only when it names the person on
// show. The navigator is then drawn again for the current row.
void frmKenkou::onDnaviAnswer()
{
    const auto& list = nikka().KenkouList;
    if (m_kenkouIdx < 0 || m_kenkouIdx >= list.size()) return;
    const DnaviAnswer a = DnaviExchange(nikka().DataRoot).FncReadAnswer();
    DnaviKijun = float(a.kijunKcal);
    lblDiet->setText(QStringLiteral("基準カロリー：") + QString::number(a.kijunKcal) +
                     QStringLiteral("Kcal"));
    if (a.kazokuCd == list[m_kenkouIdx].KenkouCd) {
        // Here the month is yyyymm, such as 202405. A day dated 20240507 matches, as 20240507 /
        // 100 = 202405, and its remainder 7 is the row.
        const int32_t month = int32_t(m_book.dayYear) * 100 + m_book.dayMonth;
        for (const DnaviAnswer::Day& day : a.days) {
            // Only days of the month on show are filled.
            const int d = day.date % 100;
            if (day.date / 100 != month || d < 1 || d > m_book.days) continue;
            grdDay->setTextMatrix(d, 7, KenkouBook::FncCellText(day.kcal, false));
            // The book is set along with the cell, because saving goes by the book and not by the
            // grid.
            m_book.SubDaySetKcal(d, day.kcal);
        }
    }
    SubDnaviDisp(grdDay->Row());
}

// Works out the calories of the current row again, after asking whether its value may be
// overwritten. Mode 0 puts the row into the request although its cell is filled.
void frmKenkou::cmdCalcKcal_Click()
{
    if (m_exchanging || m_kenkouIdx < 0) return;
    const int16_t answer =
        mb::FncMsgBox(QStringLiteral("選択行のみ再計算します。\n上書きしてよろしいですか。"),
                      mb::vbOKCancel, dailylog::msg::kAppTitle);
    if (answer != mb::vbOK) return;
    SubDnaviRequest(0);
    // Takes the cell's value into the book once the exchange is over. The range test keeps the
    // heading row and rows past the month's end out of the table.
    const int row = grdDay->Row();
    if (row >= 1 && row <= m_book.days)
        m_book.SubDaySetKcal(row, float(platform::vb::Val(grdDay->TextMatrix(row, 7))));
    SubDnaviDisp(row);
}

// ---- month and year tabs ---------------------------------------------------------------------

void frmKenkou::SubMonthGridDisp()
{
    // As on the day tab, a page still marked as shown is not read again; changing monthYear needs
    // monthShown cleared first.
    if (m_book.monthShown) return;
    lblDate2->setText(QString::number(m_book.monthYear) + QStringLiteral("年"));
    m_book.SubMonthFill();
    grdMonth->setRedraw(false);
    for (int m = 1; m <= 12; ++m)
        for (int c = 1; c <= 6; ++c)
            grdMonth->setTextMatrix(
                m, c, KenkouBook::FncCellText(m_book.monthTable[size_t(m)][size_t(c)], c <= 2));
    grdMonth->setRedraw(true);
    // A grid without a current row would give 0 or less, so the label shows at least month 1.
    lblMTuki->setText(QString::number(std::max(1, grdMonth->Row())) + QStringLiteral("月"));
}

void frmKenkou::SubYearGridDisp()
{
    if (m_book.yearShown) return;
    m_book.SubYearFill(nikka().CurKenkouSeqCd);
    lblYStartYear->setText(QString::number(m_book.startYear));
    grdYear->setRedraw(false);
    for (int i = 1; i <= 100; ++i) {
        // Row 1 is the start year itself: with 2001, row i stands for 2001 + i - 1, so row 100 is
        // 2100.
        grdYear->setTextMatrix(i, 0,
                               QString::number(m_book.startYear + i - 1) + QStringLiteral("年"));
        for (int c = 1; c <= 6; ++c)
            grdYear->setTextMatrix(
                i, c, KenkouBook::FncCellText(m_book.yearTable[size_t(i)][size_t(c)], c <= 2));
    }
    grdYear->setRedraw(true);
    grdYear->Select(1, 1);
}

// As with the day grid, the book takes the text and gives back what the cell is to show.
void frmKenkou::onMonthEdit(int row, int col)
{
    grdMonth->setTextMatrix(row, col,
                            m_book.FncMonthEdit(row, col, grdMonth->TextMatrix(row, col)));
}

void frmKenkou::onYearEdit(int row, int col)
{
    grdYear->setTextMatrix(row, col, m_book.FncYearEdit(row, col, grdYear->TextMatrix(row, col)));
}

// Pages the month tab by step years within 1900 to 9999, with the same order as onJumpDate: store,
// drop the flag, change the year, draw.
void frmKenkou::pageMonthYear(int step)
{
    if (step < 0 && m_book.monthYear <= 1900) {
        mb::FncMsgBox(msg::kFrom1900, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if (step > 0 && m_book.monthYear >= 9999) {
        mb::FncMsgBox(msg::kTo9999, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if (!saveOrSay(m_book.FncMonthSave())) return;
    m_book.monthShown = false;
    m_book.monthYear = int16_t(m_book.monthYear + step);
    SubMonthGridDisp();
}

// ---- cards -----------------------------------------------------------------------------------

void frmKenkou::markChanged()
{
    // Boxes filled from code signal a change just as typing does; m_filling tells them apart, so a
    // fill does not mark the card as changed.
    if (!m_filling) card().ChgFlg = 1;
}

// Counts full years. Returns 1 with age set, or 0 with age untouched when a date is invalid or
// lies before the birth. For a birth on 10 May 2000, 9 May 2024 gives 2024 - 2000 - 1 = 23 and 10
// May gives 24.
int16_t frmKenkou::SubGetAge(int16_t by, int16_t bm, int16_t bd, int16_t& age, int16_t y, int16_t m,
                             int16_t d)
{
    const QDate birth = platform::vb::DateSerial(by, bm, bd);
    const QDate date = platform::vb::DateSerial(y, m, d);
    if (!birth.isValid() || !date.isValid() || birth.daysTo(date) < 0) return 0;
    // A birthday on 29 February counts as reached on 1 March in a year without that day, since the
    // month is then greater.
    const bool reached = m > bm || (m == bm && d >= bd);
    age = int16_t(reached ? y - by : y - by - 1);
    return 1;
}

// Gives the age on a card's date as text. It is empty without a birth date, when SubGetAge refuses
// the dates, and also for age 0, so a child under one year shows no number.
QString frmKenkou::FncAgeText(int32_t birthSerial, const QString& eraText, int16_t y, int16_t m,
                              int16_t d)
{
    if (y == 9999 && m == 12 && d > 31) return QString();
    // Brings the era year to the western calendar in the local copies of y, m and d, since
    // SubGetAge compares western years. The test above has to see the values as typed.
    common::cards::basFixed::SubWarekiToSeireki(platform::vb::Trim(eraText), y, m, d);
    if (birthSerial < 1) return QString();
    const QDate b = platform::vb::dateFromSerial(birthSerial);
    int16_t age = 0;
    if (SubGetAge(int16_t(b.year()), int16_t(b.month()), int16_t(b.day()), age, y, m, d) == 0)
        return QString();
    return age > 0 ? QString::number(age) : QString();
}

void frmKenkou::refreshAge(QLineEdit* ageBox, QComboBox* era, QLineEdit* y, QLineEdit* m,
                           QLineEdit* d)
{
    ageBox->setText(FncAgeText(mBirthDate, era->currentText(), leading(y), leading(m), leading(d)));
}

// Rewrites the typed date from the former era to the new one. OldRekiText must still name the
// former era during SubRekiChange, so it is renewed only afterwards; while it is empty, 西暦 is
// assumed.
void frmKenkou::onEraChanged(QComboBox* era, QLineEdit* y, QLineEdit* m, QLineEdit* d)
{
    common::cards::basOrb::SubRekiChange(
        y, m, d, era, OldRekiText.isEmpty() ? QStringLiteral("西暦") : OldRekiText);
    // The first entry takes years of four digits, the others two.
    common::numberbox::SubNumberBoxLength(y, era->currentIndex() == 0 ? 4 : 2);
    OldRekiText = platform::vb::Trim(era->currentText());
    card().ChgFlg = 1;
}

// Starts a new card before the list opens. When that is cancelled, m_newCancelFlg comes back as 1;
// it is reset for the next call and no list opens.
void frmKenkou::SubShowSindanList()
{
    if (card().CardType != 212) return;
    SubNewCard();
    if (m_newCancelFlg == 1) {
        m_newCancelFlg = 0;
        return;
    }
    // One list at a time: a list still open gives way to the fresh one.
    if (m_sindanList) m_sindanList->close();
    auto* list = new sindan_l_frm(window());
    list->setAttribute(Qt::WA_DeleteOnClose);
    m_sindanList = list;
    list->show();
}

}  // namespace dailylog::health
