/*
 * Runs the window in which menu collections are browsed by kind, edited, saved, copied to the menu
 * table and printed. Item r sits at index r in the grid, in m_rows and in m_seibun; index 0 is a
 * placeholder, so both vectors are sized together. Choosing a kind fills the list from the store,
 * and choosing a list entry loads its rows and then displays them. m_changed records unsaved
 * edits, and FncChgCheck asks about them before they are replaced. Nutrient values go through
 * database references and totals shared with other windows, so the references are set again before
 * a calculation.
 */
#include "recipebook/collections/frmKondtsyu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataPicture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/collections/CollectionMessages.h"
#include "recipebook/collections/CollectionPictures.h"
#include "recipebook/collections/basPrKondtsyu.h"
#include "recipebook/collections/frmKondtsyuParts.h"
#include "recipebook/data/MenuTableLink.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/bas001.h"
#include "recipebook/nutrition/SeibunDetailWindow.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmSyokai.h"

namespace recipebook::collections {
using namespace frmKondtsyu_parts;

// The rows receive their placeholder element before the controls are built, since later code
// starts at begin() + 1 and needs a non-empty vector. The databases wait until the window is first
// shown.
frmKondtsyu::frmKondtsyu(QWidget* parent) : MenuCollectionWindow(parent)
{
    setObjectName(QStringLiteral("frmKondtsyu"));
    SubClearKondtData();
    buildControls();
}

frmKondtsyu::~frmKondtsyu() = default;

// ---- Lifecycle ------------------------------------------------------------------------------

void frmKondtsyu::showEvent(QShowEvent* event)
{
    MenuCollectionWindow::showEvent(event);
    // A window gets a show event again whenever it is hidden and shown, so the flag keeps the load
    // from running twice and clearing the user's rows.
    if (!m_loaded) {
        m_loaded = true;
        SubFormLoad();
    }
}

// Opens the databases, builds the store and brings the window to its starting state. Because it
// clears the rows, items passed through SubGetKondtData have to arrive after the first show. While
// m_loading is set, the display methods leave the keyboard focus alone.
void frmKondtsyu::SubFormLoad()
{
    m_loading = true;
    if (QWidget* main = ryori().MainForm) {
        // Lines up the bottom edges of both windows, in twips: a main window at 1000 with height
        // 9000 and an own height of 6000 give a top of 4000.
        const int32_t top = basFrPos::FormTop(main) +
                            int32_t(main->frameGeometry().height() * common::ui::twipsPerPixel()) -
                            int32_t(frameGeometry().height() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(main, this, QStringLiteral("MAIN"), top,
                                 basFrPos::FormLeft(main) + 300);
    }
    const QString folder = RyoriDataFolder();
    // A file that fails to open leaves a null pointer instead of a closed database, and dbFor
    // passes that null on so that itemName can return an empty name.
    const auto open = [&folder](std::unique_ptr<common::clsDBIO>& db, const QString& file,
                                bool writable, bool report) {
        db = std::make_unique<common::clsDBIO>();
        const bool ok = writable ? db->DbOpenWt(folder, file) : db->DbOpen(folder, file);
        if (!ok) {
            db.reset();
            if (report) basMsg::SubFileErrMsg(msg::kCaption, file);
        }
    };
    open(m_shoku, QStringLiteral("Shoku.mdb"), false, true);
    open(m_ryori, QStringLiteral("Ryori.mdb"), false, true);
    // The collections file is the one opened for writing, because saving and deleting go through
    // the store built on it.
    open(m_kondt, QStringLiteral("Kondt.mdb"), true, true);
    // The eating-out dishes that rows of the menu table bring are named from their own file.
    open(m_shoku2, QStringLiteral("Shoku2.mdb"), false, false);
    m_store = std::make_unique<KondtsyuStore>(m_kondt.get());
    nutrition::bas000::SubSetDbRefs(this, m_shoku.get(), m_ryori.get(), m_ryori.get());
    m_changed = false;
    m_kindIndex = 0;
    m_kindCode = 0;
    m_ownIndex = 0;
    const auto& kinds = ryori().KondtSyuTbl;
    // The last kind with UseFlg 1 wins; if there is none, index 0 remains.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].UseFlg == 1) m_ownIndex = int(i);
    {
        QSignalBlocker block(cboToki);
        cboToki->setCurrentIndex(0);
    }
    SubClearKondtData();
    SubClearDisp();
    if (m_dispType == 0) {
        // SubSelectKind returns at once when the index is unchanged. As m_kindIndex was set to 0
        // above, it has to become -1 or the first kind would never be listed.
        m_kindIndex = -1;
        SubSelectKind(0);
    }
    lblDate->setText(QStringLiteral("%1月%2日の").arg(m_month).arg(m_day));
    m_loading = false;
}

// The date label is written when the window loads, so a reopening keeps the first day.
void frmKondtsyu::ProDateD(int16_t day) { m_day = day; }

void frmKondtsyu::changeEvent(QEvent* event)
{
    MenuCollectionWindow::changeEvent(event);
    // The nutrition code keeps one set of database references for whichever window set them last,
    // so this window claims them back when it becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_loaded)
        nutrition::bas000::SubSetDbRefs(this, m_shoku.get(), m_ryori.get(), m_ryori.get());
}

void frmKondtsyu::SubFrmUnload()
{
    // The flag makes closeEvent skip its question about unsaved edits. Callers that must not lose
    // edits ask beforehand, as the exit button does.
    m_closingFromCode = true;
    close();
}

// Stores the position before asking, so it is kept even when the user decides to stay. After that
// the rows are cleared, and the child windows are told to close before the databases are closed.
void frmKondtsyu::closeEvent(QCloseEvent* event)
{
    if (QWidget* main = ryori().MainForm)
        basFrPos::SubSaveFormPos(main, this, QStringLiteral("MAIN"));
    if (!m_closingFromCode && FncChgCheck(QStringLiteral("終了"))) {
        event->ignore();
        return;
    }
    m_closingFromCode = false;
    SubClearKondtData();
    SubReleaseSubForms();
    for (auto* db : {&m_kondt, &m_shoku, &m_ryori, &m_shoku2})
        if (*db) (*db)->DbClose();
    // Another window may have claimed the references in the meantime; clearing them without this
    // test would cut that window off from its databases.
    if (ryori().Bas000Owner == this) nutrition::bas000::SubClearDbRefs();
    MenuCollectionWindow::closeEvent(event);
}

void frmKondtsyu::SubReleaseSubForms()
{
    // A pointer is null when its window was not opened or has already gone, hence the test before
    // each call.
    if (m_search) m_search->FrmUnload();
    if (m_pad) m_pad->SubFrmUnload();
    if (m_tani) m_tani->SubFrmUnload();
    if (m_syokai) m_syokai->close();
    if (m_seibunWin) m_seibunWin->SubFrmUnload();
    if (m_print) m_print->SubFrmUnload();
    if (m_photoDialog) m_photoDialog->close();
}

// ---- Rows in memory -------------------------------------------------------------------------

void frmKondtsyu::SubClearKondtData()
{
    // A size of 1 means that there are no items. The screen is not touched here; callers that also
    // want it empty call SubClearDisp.
    m_rows.assign(1, KondtRow{});
    m_seibun.assign(1, zeros());
    m_copyRows.assign(1, KondtRow{});
    m_copyText.clear();
    m_photo.clear();
    m_changed = false;
}

// Accepts a row count up to kMaxRows and makes room for it. Above the limit it tells the user and
// changes nothing, so callers must stop on false before they index the row.
bool frmKondtsyu::FncChkRowMax(int n)
{
    if (n > kMaxRows) {
        FncMsgBox(msg::kRowMax, mb::vbExclamation, msg::kEntryCaption);
        return false;
    }
    SubReDimRows(n);
    return true;
}

void frmKondtsyu::SubReDimRows(int n)
{
    // Grows but does not shrink, and keeps existing rows. For n = 5 the vectors get six elements,
    // counting the placeholder.
    if (int(m_rows.size()) - 1 < n) {
        m_rows.resize(size_t(n) + 1);
        m_seibun.resize(size_t(n) + 1, zeros());
    }
}

void frmKondtsyu::SubSetGridRows(int n, int force)
{
    // One row is added for the header. Without force 1 a larger grid is kept: n = 10 leaves a grid
    // of 20 rows alone, while force 1 cuts it to 11.
    if (grdKONDT->Rows() > n + 1 && force != 1) return;
    grdKONDT->setRows(n + 1);
}

// Maps the item type to the database that holds its name. Type 0, an empty row, and unknown types
// give null, as does a file that could not be opened.
common::clsDBIO* frmKondtsyu::dbFor(uint8_t type) const
{
    switch (type) {
        case 1:
            return m_shoku.get();
        case 2:
            return m_ryori.get();
        case 3:
            return m_shoku2.get();
        default:
            return nullptr;
    }
}

QString frmKondtsyu::itemName(const KondtRow& r)
{
    common::clsDBIO* db = dbFor(r.KoZaiType);
    if (!db) return QString();
    return bas001::FncGetItemName(*db, r.KoZaiType, r.KoZaiKubun, r.KoZaiRyCd, r.KoZaiShCd,
                                  r.KoZaiCdSub);
}

void frmKondtsyu::SubDispQuantity(int row)
{
    const KondtRow& r = m_rows[size_t(row)];
    // Formatting works on copies, so the stored quantity and unit stay as they are whatever it
    // does with its arguments.
    float q = r.KoBunryou;
    int16_t unit = r.KoZaiTaniCd;
    QString text, unitName;
    nutrition::basSeibun::SubFormatQuantity(q, unit, r.KoDispType, text, unitName);
    grdKONDT->setTextMatrix(row, 3, text);
    grdKONDT->setTextMatrix(row, 4, unitName);
}

// selectionOnly changes just which grid cells are blanked: the selected block instead of the whole
// row. In both modes the record and nutrient values reset are those of the one row passed in.
// Column 0 with the mark is left alone.
void frmKondtsyu::SubClearRow(int row, bool selectionOnly)
{
    if (selectionOnly) {
        // A selection may have been drawn upwards or to the left, so the ends are sorted first.
        const int r1 = std::min(grdKONDT->Row(), grdKONDT->RowSel());
        const int r2 = std::max(grdKONDT->Row(), grdKONDT->RowSel());
        const int c1 = std::min(grdKONDT->Col(), grdKONDT->ColSel());
        const int c2 = std::max(grdKONDT->Col(), grdKONDT->ColSel());
        for (int r = r1; r <= r2; ++r)
            for (int c = std::max(c1, 1); c <= c2; ++c) grdKONDT->setTextMatrix(r, c, QString());
    } else if (row < grdKONDT->Rows()) {
        for (int c = 1; c < kCols; ++c) grdKONDT->setTextMatrix(row, c, QString());
    }
    if (row >= 0 && row < int(m_rows.size())) {
        KondtRow& r = m_rows[size_t(row)];
        r.KoSeqNo = 0;
        r.KoZaiNo = 0;
        r.KoZaiType = 0;
        r.KoZaiKubun = 0;
        r.KoZaiRyCd = 0;
        r.KoZaiShCd.clear();
        r.KoZaiCdSub = 0;
        r.KoDispType = 0;
        r.KoBunryou = 0;
        r.KoZaiTaniCd = 0;
        r.KoEiFlg = 0;
        r.NoCalcFlg = 0;
        m_seibun[size_t(row)] = zeros();
    }
}

// ---- Display --------------------------------------------------------------------------------

void frmKondtsyu::SubClearDisp()
{
    // Blanks the item columns but not the marks in column 0; callers that need those gone clear
    // them separately. The number of grid rows also stays.
    for (int r = 1; r < grdKONDT->Rows(); ++r)
        for (int c = 1; c < kCols; ++c) grdKONDT->setTextMatrix(r, c, QString());
    imgPhoto->clear();
    {
        // Signals are blocked so that handlers attached to the title do not run for a change the
        // user did not make.
        QSignalBlocker block(txtTitle);
        txtTitle->clear();
    }
    SubSetCmdEnabled(ownKind() ? 1 : 0);
    grdKONDT->setTopRow(1);
    if (!m_loading) txtTitle->setFocus();
}

void frmKondtsyu::SubDispKondtRows()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int last = int(m_rows.size()) - 1;
    for (int r = 1; r <= last; ++r) {
        // Keeps a spare row below the one being written: at r = 5 a grid of six rows grows to
        // seven.
        if (grdKONDT->Rows() <= r + 1) SubSetGridRows(r + 1, 0);
        const KondtRow& row = m_rows[size_t(r)];
        grdKONDT->setTextMatrix(r, 2, itemName(row));
        SubDispQuantity(r);
        // Dishes are counted in servings, so this replaces the unit that SubDispQuantity has just
        // written and has to come after it.
        if (row.KoZaiType == 2 || row.KoZaiType == 3)
            grdKONDT->setTextMatrix(r, 4, QStringLiteral("人分"));
    }
    // Leaves empty rows below the items: for 12 items the grid gets at least 23 rows, which are
    // the header, the items and ten blanks.
    SubSetGridRows(last + 10, 0);
    QApplication::restoreOverrideCursor();
    // Reset once the grid is filled, so nothing flagged during the load counts as an edit by the
    // user.
    m_changed = false;
    SubSetCmdEnabled(ownKind() ? 2 : 0);
    markAllRows();
    if (!m_loading) txtTitle->setFocus();
}

void frmKondtsyu::markAllRows()
{
    const int last = int(m_rows.size()) - 1;
    // With no items there is no row 1 to select.
    if (last < 1) return;
    // Selects the rows and marks them too, because cmdKCopyClick goes by the mark in column 0 and
    // not by the selection.
    grdKONDT->Select(1, 0, last, 3);
    for (int r = 1; r <= last; ++r) grdKONDT->setTextMatrix(r, 0, kMark);
}

// Moves the marks to the selected rows, whichever way the selection was drawn: Row 7 with RowSel 3
// marks rows 3 to 7. Empty rows are skipped, so they cannot gain a mark here.
void frmKondtsyu::SubMarkSelection()
{
    const int r1 = std::min(grdKONDT->Row(), grdKONDT->RowSel());
    const int r2 = std::max(grdKONDT->Row(), grdKONDT->RowSel());
    for (int r = 1; r < int(m_rows.size()) && r < grdKONDT->Rows(); ++r) {
        if (m_rows[size_t(r)].KoZaiType == 0) continue;
        grdKONDT->setTextMatrix(r, 0, r >= r1 && r <= r2 ? kMark : QString());
    }
}

void frmKondtsyu::SubSetCmdEnabled(int mode)
{
    // The columns follow cmdEditClick: save as new, overwrite, clear, delete. Mode 0 is for kinds
    // the user cannot edit, mode 1 for content without a stored collection, and mode 2 for a
    // stored one, where overwrite and delete have a target.
    static const bool states[3][4] = {
        {false, false, true, false}, {true, false, true, false}, {true, true, true, true}};
    if (mode < 0 || mode > 2) return;
    for (int i = 0; i < 4; ++i) cmdEdit[size_t(i)]->setEnabled(states[mode][i]);
}

// True means stop: there are unsaved edits and the user answered No to going on. Without edits, or
// in a kind that is not the user's own, it returns false without asking.
bool frmKondtsyu::FncChgCheck(const QString& action)
{
    if (!ownKind() || !m_changed) return false;
    return FncMsgBox(msg::changeQuestion(platform::vb::Trim(action)), mb::vbYesNo | mb::vbQuestion,
                     msg::kMessage) == mb::vbNo;
}

// A collection needs a title that is not blank and at least one row with an item type. The search
// starts after the placeholder element.
bool frmKondtsyu::FncEntryCheck()
{
    if (platform::vb::Trim(txtTitle->text()).isEmpty()) {
        FncMsgBox(msg::kNoTitle, mb::vbOKOnly, msg::kMessage);
        return false;
    }
    const bool any = std::any_of(m_rows.begin() + 1, m_rows.end(),
                                 [](const KondtRow& r) { return r.KoZaiType != 0; });
    if (!any) {
        FncMsgBox(msg::kNoItems, mb::vbOKOnly, msg::kMessage);
        return false;
    }
    return true;
}

// ---- Kinds and the list ---------------------------------------------------------------------

int16_t frmKondtsyu::kindCodeAt(int index) const
{
    const auto& kinds = ryori().KondtSyuTbl;
    // An index outside the table, such as the -1 used while loading, gives code 0.
    return index >= 0 && index < int(kinds.size()) ? kinds[size_t(index)].StDispNo : int16_t(0);
}

// Changes the pictures alone and leaves m_kindIndex as it is, so SubSelectKind can show a new
// choice and take it back if the user refuses.
void frmKondtsyu::showKindLooks(int chosen)
{
    for (int p = 0; p < 6; ++p)
        imgMenu[size_t(p)]->setIcon(
            pictures::kindTab(p, p == chosen ? 2 : 0, imgMenu[size_t(p)]->size()));
}

// Switches to kind p. The new tab is highlighted before the question about unsaved edits, and the
// old one is highlighted again on No. Only after that do the index, caption, kind code and list
// change, so a refusal leaves them intact.
void frmKondtsyu::SubSelectKind(int p)
{
    if (p == m_kindIndex) return;
    showKindLooks(p);
    if (ownKind()) {
        if (FncChgCheck(QStringLiteral("次の内容を表示"))) {
            showKindLooks(m_kindIndex);
            return;
        }
        // The user has agreed to drop the edits, so they must not raise the question again or hold
        // up printing later.
        m_changed = false;
    }
    m_kindIndex = p;
    // The photo of another kind is a bare file name in the installed folder, while an own photo is
    // used as a full path, so it cannot be carried over. The rows and the title stay on screen.
    if (ownKind()) {
        imgPhoto->clear();
        m_photo.clear();
    }
    const auto& kinds = ryori().KondtSyuTbl;
    const QString name = p < int(kinds.size()) ? kinds[size_t(p)].StNm : QString();
    lblList->setText(name + QStringLiteral("の献立集一覧"));
    m_kindCode = kindCodeAt(p);
    SubSetKondtsyuList();
    SubSetCmdEnabled(ownKind() ? 1 : 0);
    if (ownKind()) {
        cmdSyoukai->hide();
        btnPic->setText(QStringLiteral("画像取込"));
    } else {
        btnPic->setText(QStringLiteral("画像表示"));
        // The author button is offered for the first three kinds, and the first five open their
        // first entry at once. Otherwise the list waits for a click.
        cmdSyoukai->setVisible(p <= 2);
        if (p <= 4 && lstTITLE->count() > 0) {
            lstTITLE->setCurrentRow(0);
            SubListClick(0);
        }
    }
}

void frmKondtsyu::SubSetKondtsyuList()
{
    lstTITLE->clear();
    // m_list and the list widget are filled in the same order, because SubListClick uses the
    // widget's row as an index into m_list. Without a store both are empty.
    m_list = m_store ? m_store->list(m_kindCode) : std::vector<KondtsyuListEntry>{};
    for (const KondtsyuListEntry& e : m_list) lstTITLE->addItem(e.text);
}

void frmKondtsyu::SubListClick(int row)
{
    if (row < 0 || row >= int(m_list.size())) return;
    // Asked before the number and kind code change; after a No, a later save must still go to the
    // collection on screen.
    if (FncChgCheck(QStringLiteral("次の内容を表示"))) return;
    m_kindCode = m_list[size_t(row)].kindCode;
    m_number = m_list[size_t(row)].number;
    SubLoadKondtsyu(m_number, m_kindCode);
    SubDispKondtRows();
}

// Replaces the rows, title, meal and photo with a stored collection. The item grid remains blank
// until the caller runs SubDispKondtRows, which also resets m_changed.
void frmKondtsyu::SubLoadKondtsyu(int32_t number, int16_t kindCode)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SubClearKondtData();
    SubClearDisp();
    KondtsyuLoaded loaded = m_store ? m_store->load(number, kindCode) : KondtsyuLoaded{};
    {
        QSignalBlocker block(txtTitle);
        txtTitle->setText(loaded.title);
    }
    // Meals are stored from 1 and the box counts from 0: 3 selects index 2. Values out of range go
    // to the nearest end, so 0 selects index 0 and 9 selects index 4.
    cboToki->setCurrentIndex(std::clamp(int(loaded.meal) - 1, 0, 4));
    m_photo = loaded.photo;
    SubDispPhoto();
    m_rows = std::move(loaded.rows);
    // The nutrient values start at zero with the new row count; SubCalcAll fills them when they
    // are needed.
    m_seibun.assign(m_rows.size(), zeros());
    QApplication::restoreOverrideCursor();
}

void frmKondtsyu::reportFailure(const KondtsyuResult& result)
{
    // Operation 9 stands for a failure to obtain a number. It is passed on as 255, with its own
    // wording added to the table name.
    const uint8_t op = result.operation == 9 ? uint8_t(255) : result.operation;
    QString detail = result.table;
    if (result.operation == 9) detail += QStringLiteral(" 番号取得エラー");
    basMsg::SubDbErrMsg(msg::kCaption, detail, op);
}

// Mode 1 stores a new collection and takes over the number the store gave it; mode 2 keeps
// m_number. On failure the error is reported, and m_number and m_changed stay as they were, so the
// user can try again.
bool frmKondtsyu::SubSaveKondtsyu(uint8_t mode)
{
    if (!m_store) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const KondtsyuResult result =
        m_store->save(mode, m_kindCode, m_number, uint8_t(cboToki->currentIndex() + 1),
                      txtTitle->text(), m_photo, m_rows);
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        reportFailure(result);
        return false;
    }
    if (mode == 1) m_number = result.number;
    m_changed = false;
    return true;
}

// Removes the stored collection named by m_kindCode and m_number. The rows on screen are left for
// the caller to clear once this has returned true.
bool frmKondtsyu::SubDelKondtsyu()
{
    if (!m_store) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const KondtsyuResult result = m_store->remove(m_kindCode, m_number);
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        reportFailure(result);
        return false;
    }
    m_changed = false;
    return true;
}

// ---- Commands -------------------------------------------------------------------------------

void frmKondtsyu::cmdEditClick(int index)
{
    // Indexes 0 to 3 are the buttons that SubSetCmdEnabled switches; 4 prints and 5 closes the
    // window.
    switch (index) {
        case 0:
        case 1:
            if (!FncEntryCheck()) return;
            // A failed save keeps the window as it was: the edits stay and are still unsaved.
            if (!SubSaveKondtsyu(index == 0 ? 1 : 2)) return;
            SubSetKondtsyuList();
            SubSetCmdEnabled(2);
            m_changed = false;
            markAllRows();
            break;
        case 2:
            if (FncChgCheck(QStringLiteral("ｸﾘｱ"))) return;
            SubClearKondtData();
            SubClearDisp();
            // SubClearDisp leaves column 0 alone, so old marks would otherwise remain beside empty
            // rows.
            for (int r = 1; r < grdKONDT->Rows(); ++r) grdKONDT->setTextMatrix(r, 0, QString());
            showKindLooks(m_ownIndex);
            // Clearing always ends in the user's own kind. The switch is made here and not through
            // SubSelectKind, as the question has already been answered and the rows are gone.
            if (m_kindIndex != m_ownIndex) {
                m_kindIndex = m_ownIndex;
                const auto& kinds = ryori().KondtSyuTbl;
                lblList->setText(
                    (m_ownIndex < int(kinds.size()) ? kinds[size_t(m_ownIndex)].StNm : QString()) +
                    QStringLiteral("の献立集一覧"));
                m_kindCode = kindCodeAt(m_ownIndex);
                SubSetKondtsyuList();
                cmdSyoukai->hide();
                btnPic->setText(QStringLiteral("画像取込"));
            }
            // No stored collection is behind the screen any more; mode 1 accordingly turns off
            // overwrite and delete, the two commands that use the number.
            m_number = 0;
            SubSetCmdEnabled(1);
            break;
        case 3:
            // No is the default button, so pressing Enter by reflex does not delete.
            if (FncMsgBox(msg::deleteQuestion(platform::vb::Trim(txtTitle->text())),
                          mb::vbYesNo | mb::vbQuestion | mb::vbDefaultButton2,
                          msg::kMessage) != mb::vbYes)
                return;
            if (!SubDelKondtsyu()) return;
            SubClearKondtData();
            SubClearDisp();
            for (int r = 1; r < grdKONDT->Rows(); ++r) grdKONDT->setTextMatrix(r, 0, QString());
            m_number = 0;
            SubSetKondtsyuList();
            SubSetCmdEnabled(1);
            break;
        case 4:
            SubPrintStart();
            break;
        case 5:
            // Asked here because SubFrmUnload suppresses the question in closeEvent; this way the
            // user sees it once.
            if (FncChgCheck(QStringLiteral("終了"))) return;
            SubFrmUnload();
            break;
        default:
            break;
    }
}

// Takes over one item from a caller that sends them in order from seq 0, which starts a fresh set.
// The row is seq + 1, so seq 0, 1, 2 fill rows 1, 2, 3 while KoSeqNo keeps the zero-based value.
// An item beyond the row limit is reported and dropped. Nothing is displayed until
// SubDispFromKondt runs.
void frmKondtsyu::SubGetKondtData(int16_t seq, uint8_t itemType, uint8_t itemKind,
                                  int32_t recipeCode, const QString& foodCode, int16_t subCode,
                                  uint8_t displayType, float quantity, int16_t unitCode)
{
    if (seq == 0) {
        m_rows.assign(2, KondtRow{});
        m_seibun.assign(2, zeros());
    }
    const int r = seq + 1;
    if (!FncChkRowMax(r)) return;
    KondtRow& row = m_rows[size_t(r)];
    row = KondtRow{};
    row.KoSeqNo = seq;
    row.KoZaiNo = 0;
    row.KoZaiType = itemType;
    row.KoZaiKubun = itemKind;
    row.KoZaiRyCd = recipeCode;
    row.KoZaiShCd = foodCode;
    row.KoZaiCdSub = subCode;
    row.KoDispType = displayType;
    row.KoBunryou = quantity;
    row.KoZaiTaniCd = unitCode;
    row.KoEiFlg = 0;
    row.NoCalcFlg = 0;
}

// Shows the rows collected by SubGetKondtData as a new, unsaved collection of the user's own kind.
// They are set aside first and put back once the screen, list and photo have been reset.
void frmKondtsyu::SubDispFromKondt()
{
    KondtRows rows = m_rows;
    SubClearDisp();
    showKindLooks(m_ownIndex);
    m_kindIndex = m_ownIndex;
    const auto& kinds = ryori().KondtSyuTbl;
    lblList->setText((m_ownIndex < int(kinds.size()) ? kinds[size_t(m_ownIndex)].StNm : QString()) +
                     QStringLiteral("の献立集一覧"));
    m_kindCode = kindCodeAt(m_ownIndex);
    SubSetKondtsyuList();
    cmdSyoukai->hide();
    btnPic->setText(QStringLiteral("画像取込"));
    imgPhoto->clear();
    m_photo.clear();
    m_number = 0;
    m_rows = std::move(rows);
    m_seibun.resize(m_rows.size(), zeros());
    SubDispKondtRows();
    // SubDispKondtRows has just enabled the buttons as for a stored collection. With number 0
    // there is nothing to overwrite or delete, so the mode goes back to 1.
    SubSetCmdEnabled(1);
}

// Hands the marked rows to the open menu table under the meal chosen in this window. It works only
// when both sides are on tab 0, and the rows here stay unchanged.
void frmKondtsyu::cmdKCopyClick()
{
    MenuTableLink* table = ryori().MenuTable;
    // Without an open menu table there is no whole family's table to copy into either.
    if (m_konTab != 0 || !table || table->currentPersonTab() != 0) {
        FncMsgBox(msg::kNotWhole, mb::vbOKOnly, msg::kCaption);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int meal = cboToki->currentIndex() + 1;
    int sent = 0;
    for (int r = 1; r < int(m_rows.size()) && r < grdKONDT->Rows(); ++r) {
        const KondtRow& row = m_rows[size_t(r)];
        // Unmarked and empty rows are passed over; if none is left, the closing message says that
        // there was nothing to copy.
        if (row.KoZaiType == 0 || grdKONDT->TextMatrix(r, 0) != kMark) continue;
        MenuRowHandOver h;
        h.meal = meal;
        h.itemType = row.KoZaiType;
        h.itemKind = row.KoZaiKubun;
        h.recipeCode = row.KoZaiRyCd;
        h.foodCode = row.KoZaiShCd;
        h.subCode = row.KoZaiCdSub;
        h.displayType = row.KoDispType;
        h.quantity = double(row.KoBunryou);
        h.unitCode = row.KoZaiTaniCd;
        table->acceptRow(h);
        ++sent;
    }
    QApplication::restoreOverrideCursor();
    FncMsgBox(sent > 0 ? msg::kCopied : msg::kNothingToCopy, mb::vbOKOnly | mb::vbInformation,
              QString());
}

// Recalculates the rows from zero, so repeated calls do not build on old values, and then renews
// the totals. The database references must already point to this window's files; both callers set
// them just before.
void frmKondtsyu::SubCalcAll()
{
    m_seibun.assign(m_rows.size(), zeros());
    const auto& list = ryori().SeibunDispSh;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        m_rows[r].NoCalcFlg = 0;
        nutrition::bas000::SubCalcKondtRow(m_seibun[r], m_rows[r], list);
    }
    SubSumKondtSeibun();
}

void frmKondtsyu::SubSumKondtSeibun()
{
    // The totals live in the shared state, where the print reads them, so another calculation may
    // overwrite them. Values use indexes 1 to 46, and index 0 stays 0.
    auto& totals = ryori().SeibunSumTbl;
    totals.fill(0);
    for (const auto& values : m_seibun)
        for (int n = 1; n <= 46; ++n) totals[size_t(n)] += values[size_t(n)];
}

void frmKondtsyu::SubShowSeibun()
{
    // One element is just the placeholder, so there is nothing to show.
    if (m_rows.size() <= 1) {
        FncMsgBox(msg::kNoDetail, mb::vbExclamation, msg::kHalfMessage);
        return;
    }
    nutrition::bas000::SubSetDbRefs(this, m_shoku.get(), m_ryori.get(), m_ryori.get());
    SubCalcAll();
    if (!m_seibunWin) {
        auto* w = common::WindowRegistry::CreateAs<SeibunDetailWindow>(
            QStringLiteral("frmKOSeibun"), this);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowFlag(Qt::Window);
        m_seibunWin = w;
        // The window deletes itself on closing; the pointer is reset so that the next call creates
        // a new one.
        connect(w, &RyoriChildWindow::ULoadForm, this, [this] { m_seibunWin = nullptr; });
    }
    // Meal and name go over as a pair for each item, in row order. A row beyond the end of the
    // grid is sent with an empty name, so the count still matches m_rows.
    for (int r = 1; r < int(m_rows.size()); ++r) {
        m_seibunWin->ProToki(cboToki->currentText());
        m_seibunWin->ProRSName(r < grdKONDT->Rows() ? grdKONDT->TextMatrix(r, 2) : QString());
    }
    m_seibunWin->ProDispTYpe(1);
    m_seibunWin->show();
}

// Opens the print dialog; the drawing starts later, when the dialog emits GoPrint. Unsaved edits
// are refused first, and a dialog that is already open is shown again instead of creating a second
// one.
void frmKondtsyu::SubPrintStart()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (m_changed) {
        FncMsgBox(msg::kSaveFirst, mb::vbExclamation, msg::kPrintCaption);
        return;
    }
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    if (m_print) {
        m_print->show();
        return;
    }
    auto* dialog =
        common::WindowRegistry::CreateAs<PrintDialogWindow>(QStringLiteral("frmPr001"), owner);
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    m_print = dialog;
    dialog->ProPrMode(31);
    dialog->ProTitleCap(QStringLiteral("表示中の内容をＡ４縦向きに印刷します。"));
    dialog->ProPRCap(QStringLiteral("［プリンタの設定］をご確認ください。"));
    // The dialog's cancel flag goes into the shared state that the print polls between its parts.
    dialog->SetCancelReceiver([](int16_t flag) { basPrKondtsyu::SubSetCancel(flag); });
    connect(dialog, &PrintDialogWindow::GoPrint, this, &frmKondtsyu::EvtPrint_GoPrint);
    connect(dialog, &RyoriChildWindow::ULoadForm, this, [this] { m_print = nullptr; });
    dialog->show();
}

// Prepares the data and draws the sheet. The references and totals are renewed here, not when the
// dialog opens, because another window may have replaced them while it was open.
void frmKondtsyu::EvtPrint_GoPrint()
{
    nutrition::bas000::SubSetDbRefs(this, m_shoku.get(), m_ryori.get(), m_ryori.get());
    SubCalcAll();
    QStringList names, quantities;
    for (int r = 1; r < grdKONDT->Rows(); ++r) {
        const QString name = grdKONDT->TextMatrix(r, 2);
        // The first row without a name ends the list. Names and quantities grow together, so equal
        // indexes belong to the same item.
        if (name.isEmpty()) break;
        names << name;
        quantities << grdKONDT->TextMatrix(r, 3) + grdKONDT->TextMatrix(r, 4);
    }
    const auto& kinds = ryori().KondtSyuTbl;
    const QString kindName = m_kindIndex >= 0 && m_kindIndex < int(kinds.size())
                                 ? kinds[size_t(m_kindIndex)].StNm
                                 : QString();
    basPrKondtsyu::SubPrintKondtsyu(kindName, txtTitle->text(), names, quantities,
                                    int(names.size()), imgPhoto, imgPrintOrnament, imgPrintBack);
}

// ---- Photo and author -----------------------------------------------------------------------

void frmKondtsyu::SubDispPhoto()
{
    // An empty name returns without clearing the label, so callers that need an empty picture
    // clear it first. An own photo is used as a path; for other kinds the name is appended to the
    // installed picture folder.
    if (m_photo.isEmpty()) return;
    const QString path =
        ownKind() ? m_photo
                  : RyoriTemplates::installedFolder() + ryori().KondtPicFolder + u'/' + m_photo;
    // Through the layer: a family's photo in the shared folder that is a link, a FIFO or a
    // device is refused unopened.
    const QImage image = platform::dataroot::readImage(platform::dataroot::chosenPath(path));
    // An unreadable image leaves the label as it was.
    if (!image.isNull()) imgPhoto->setPixmap(QPixmap::fromImage(image));
}

void frmKondtsyu::SubOpenPhoto()
{
    if (!m_photoDialog) {
        auto* dialog = new common::cards::frmPhoto(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_photoDialog = dialog;
        connect(dialog, &common::cards::frmPhoto::PhotoUnload, this,
                [this](bool changed, const QString& photo) {
                    if (!changed) return;
                    // For other kinds the folder is stripped again, because SubDispPhoto adds it
                    // when reading.
                    m_photo = ownKind() ? photo : QFileInfo(photo).fileName();
                    SubDispPhoto();
                    m_changed = true;
                });
    }
    // Set on each call, also for a dialog that is already open, as the kind or the photo may have
    // changed since.
    if (ownKind()) {
        m_photoDialog->ProDispTYpe(QStringLiteral("0"));
        m_photoDialog->ProDispMode(0);
        m_photoDialog->ProPhotoNm(m_photo);
    } else {
        m_photoDialog->ProDispTYpe(QStringLiteral("1"));
        m_photoDialog->ProDispMode(1);
        m_photoDialog->ProPhotoNm(RyoriTemplates::installedFolder() + ryori().KondtPicFolder +
                                  u'/' + m_photo);
    }
    // Qt applies a change of modality when a window is shown, so this has to come before show().
    m_photoDialog->setWindowModality(Qt::ApplicationModal);
    m_photoDialog->show();
}

void frmKondtsyu::cmdSyoukaiClick()
{
    if (!m_syokai) {
        auto* w = common::WindowRegistry::Create(QStringLiteral("frmSyokai"), this);
        if (!w) return;
        w->setWindowFlag(Qt::Window);
        m_syokai = w;
    }
    const auto& kinds = ryori().KondtSyuTbl;
    // The name is passed on each call, since the kind may have changed while the window existed.
    // The cast is needed because the registry returns a general widget.
    if (auto* s = qobject_cast<frmSyokai*>(m_syokai.data()))
        s->ProSakusyaNm(m_kindIndex >= 0 && m_kindIndex < int(kinds.size())
                            ? kinds[size_t(m_kindIndex)].StNm
                            : QString());
    m_syokai->show();
}

// ---- The grid's pickers ---------------------------------------------------------------------

void frmKondtsyu::SubGridClick()
{
    if (!isVisible() || !ownKind()) return;
    const int r = grdKONDT->Row(), c = grdKONDT->Col();
    // A row without a name has no quantity or unit to edit, so only columns 1 and 2 get past this
    // test, and of these column 2 opens the search.
    if (platform::vb::Trim(grdKONDT->TextMatrix(r, 2)).isEmpty() && c != 1 && c != 2) return;
    if (c == 2)
        SubShowKensaku();
    else if (c == 3)
        SubShowNumpad();
    else if (c == 4 && r < int(m_rows.size()) && m_rows[size_t(r)].KoZaiType == 1)
        SubShowTani();
}

// Opens the search window for filling a row, or reuses the open one after setting its options
// again. A pick reaches SubPlaceItem with 1 for a food, identified by its text code, or 2 for a
// recipe, identified by its number; the code that does not apply is passed as 0 or empty.
void frmKondtsyu::SubShowKensaku()
{
    if (!m_search) {
        auto* w =
            common::WindowRegistry::CreateAs<FoodSearchWindow>(QStringLiteral("frmP001"), this);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowFlag(Qt::Window);
        m_search = w;
        w->ProDispChk(1);
        w->ProKenOpt(3);
        connect(w, &FoodSearchWindow::SListClick, this,
                [this](uint8_t& k, QString& c, int16_t& s) { SubPlaceItem(1, k, 0, c, s); });
        connect(w, &FoodSearchWindow::RListClick, this, [this](uint8_t& k, int32_t& c, int16_t& s) {
            SubPlaceItem(2, k, c, QString(), s);
        });
        // On closing, the position and the current tab are stored under the same keys that are
        // read below when the next search window is created.
        connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
            basFrPos::SubSaveFormPos(this, w, QStringLiteral("SEARCH1"));
            basFrPos::SubPutFormInt(this, QStringLiteral("TKENSAKUTAB"), w->currentTab());
            m_search = nullptr;
        });
        basFrPos::SubLoadFormPos(this, w, QStringLiteral("SEARCH1"),
                                 ryori().MainForm ? basFrPos::FormTop(ryori().MainForm) : 0,
                                 ryori().MainForm ? basFrPos::FormLeft(ryori().MainForm) : 0);
        w->ProActiveTab(basFrPos::FncGetFormInt(this, QStringLiteral("TKENSAKUTAB"), 2));
    } else {
        m_search->ProDispChk(1);
        m_search->ProKenOpt(3);
    }
    m_search->show();
}

}  // namespace recipebook::collections
