/*
 * Keeps a list of frequent ledger entries in a grid, from which one can be handed to the ledger
 * window with a click and to which selected ledger rows can be added. The entries live in m_list,
 * and each grid row carries its index there as row data, so sorting the grid does not disturb the
 * link. Edits, use counts and deletions first set a flag on the entry; FncListSave writes the
 * flagged ones when rows are deleted or the window closes. New entries take another way: they are
 * collected in m_handOver while GetSelectData is being emitted, and stored at once. The
 * constructor must load and sort the list before m_loaded lets SubLayout work.
 */
#include "homeledger/entryaids/frmSuitouAssist.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using namespace platform::flexgrid;
using platform::ui::twipsToPixelsX;
using platform::ui::twipsToPixelsY;

// Used for both loading and saving the window position, so the two must keep the same name.
const QString kAssistSection = QStringLiteral("SuitouAssist");
const QColor kItemBack(232, 241, 255);
// The remark goes into the ledger's remark column, which holds this many CP932 bytes.
constexpr int kMemoBytes = 60;
// The ledger's amount cell takes nine digits.
constexpr int kPriceDigits = 9;

// The order matters beyond naming: SubGridInit lists its widths in this order, and the colouring
// loops run from cItem to cYomi, that is columns 1 to 3. cKey has width 0 and serves as the sort
// key for the reading order.
enum Col { cSel = 0, cItem = 1, cCount = 2, cYomi = 3, cPrice = 4, cMemo = 5, cKey = 6 };

// The drawn "行削除" picture: a row of a list struck through.
QIcon deleteIcon()
{
    QPixmap pixmap(26, 26);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x55, 0x66, 0x88), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 5.5, 19, 15));
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB8), 1));
    for (qreal y = 9.5; y < 20; y += 3.5) p.drawLine(QPointF(6, y), QPointF(20, y));
    p.setPen(QPen(QColor(0xC8, 0x30, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 8), QPointF(19, 19));
    p.drawLine(QPointF(19, 8), QPointF(7, 19));
    return QIcon(pixmap);
}
}  // namespace

// Looks for an open window through the base class, so any window derived from it counts. The owner
// is used just when a new one has to be created.
SuitouAssistWindow* SuitouAssistWindow::FncInstance(QWidget* owner)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<SuitouAssistWindow*>(w)) return open;
    return common::WindowRegistry::CreateAs<SuitouAssistWindow>(kFormName, owner);
}

frmSuitouAssist::frmSuitouAssist(QWidget* parent)
    : SuitouAssistWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("クイック入力"));
    // Closing destroys the object, so a pointer to this window must not be used after an accepted
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinWidth, kBaseHeight + kStep);

    const QString sortTexts[2] = {QStringLiteral("使用回数順"), QStringLiteral("よみ順")};
    for (int i = 0; i < 2; ++i) {
        optSort[i] = new QRadioButton(sortTexts[i], this);
        optSort[i]->setObjectName(QStringLiteral("optSort_%1").arg(i));
        // With exclusivity off, a click on the button already checked unchecks it. SubSortShow
        // after each click sets both buttons from m_sort again, so one of them is always shown as
        // chosen.
        optSort[i]->setAutoExclusive(false);
        connect(optSort[i], &QRadioButton::clicked, this, [this, i] {
            SubSortSet(uint8_t(i));
            SubSortShow();
        });
    }
    // Ends where the second order begins.
    optSort[0]->setGeometry(twipsToPixelsX(1050 + 270), twipsToPixelsY(390),
                            twipsToPixelsX(1050 + 1800) - twipsToPixelsX(1050 + 270), 20);
    optSort[1]->setGeometry(twipsToPixelsX(1050 + 1800), twipsToPixelsY(390), 90, 20);
    imgEditT0 = new QToolButton(this);
    imgEditT0->setObjectName(QStringLiteral("imgEditT_0"));
    imgEditT0->setToolTip(QStringLiteral("行削除"));
    imgEditT0->setIcon(deleteIcon());
    imgEditT0->setIconSize(QSize(26, 26));
    imgEditT0->setAutoRaise(true);
    connect(imgEditT0, &QToolButton::clicked, this, &frmSuitouAssist::onDelete);
    grdAssist = new FlexGrid(this);
    grdAssist->setObjectName(QStringLiteral("grdAssist"));
    lbl0 = new QLabel(this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    cmdEdit1 = new QPushButton(QStringLiteral("リストに登録"), this);
    cmdEdit1->setObjectName(QStringLiteral("cmdEdit_1"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdEdit1, &QPushButton::clicked, this, &frmSuitouAssist::onRegister);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    grdAssist->setGeometry(twipsToPixelsX(1020), twipsToPixelsY(810), twipsToPixelsX(6075),
                           twipsToPixelsY(4275));
    lbl0->resize(twipsToPixelsX(4185), twipsToPixelsY(435));
    cmdEdit1->resize(twipsToPixelsX(1170), twipsToPixelsY(345));
    cmdClose->resize(twipsToPixelsX(1125), twipsToPixelsY(345));
    imgEditT0->resize(twipsToPixelsX(470), twipsToPixelsY(470));

    connect(grdAssist, &FlexGrid::Click, this, &frmSuitouAssist::onGridClick);
    // Moves the mark in the first column along with the cursor. The bounds are tested because the
    // old row may be gone after a deletion, and row 0 holds the headings.
    connect(grdAssist, &FlexGrid::BeforeRowColChange, this,
            [this](int oldRow, int, int newRow, int, bool&) {
                if (oldRow >= 1 && oldRow < grdAssist->Rows())
                    grdAssist->setTextMatrix(oldRow, cSel, QString());
                if (newRow >= 1 && newRow < grdAssist->Rows())
                    grdAssist->setTextMatrix(newRow, cSel, QStringLiteral("●"));
            });
    connect(grdAssist, &FlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (row < 1 || (col != cPrice && col != cMemo)) {
            cancel = true;
            return;
        }
        // The nine-digit limit keeps the amount at 999,999,999 or less, which fits int32_t. The
        // remark is limited in bytes and not in characters, so its length is dealt with in
        // AfterEdit.
        grdAssist->setEditMaxLength(col == cPrice ? kPriceDigits : 0);
        // The amount is edited as plain digits.
        if (col == cPrice) {
            // Taken from the entry and not from the cell, since the cell may show separators after
            // an earlier edit: 1,234 is opened as 1234.
            const Entry& e = m_list[size_t(grdAssist->RowData(row).toInt())];
            grdAssist->setTextMatrix(row, col, QString::number(e.rec.Price));
        }
    });
    // The amount reads through the suite's number reader, however it arrives: full-width
    // digits are taken, what is no number is told naming the amount and stays in the editor
    // for correcting, and the entry keeps its amount.
    connect(grdAssist, &FlexGrid::StartEdit, this, [this](int row, int col) {
        if (row < 1 || col != cPrice) return;
        common::numberbox::SubNumberEditor(grdAssist->EditWindow(), QStringLiteral("金額"),
                                           common::numberbox::NumberKind::Whole);
    });
    connect(grdAssist, &FlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (row >= 1 && col == cPrice &&
            common::numberbox::FncEditorRefused(grdAssist->EditWindow()))
            cancel = true;
    });
    connect(grdAssist, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        if (row < 1) return;
        // Finds the entry through the row data, as the row number stops matching the index once
        // the grid is sorted.
        Entry& e = m_list[size_t(grdAssist->RowData(row).toInt())];
        if (col == cPrice) {
            e.rec.Price = int32_t(platform::vb::Val(grdAssist->TextMatrix(row, col)));
            grdAssist->setTextMatrix(
                row, col,
                platform::vb::Format(double(e.rec.Price), QStringLiteral("###,###,###,###,###")));
        } else if (col == cMemo) {
            // Cuts by bytes: 40 full-width characters take 80 bytes in CP932, so 30 of them
            // remain. The cell is rewritten when the text was too long, so that the screen shows
            // what will be stored.
            const QString typed = grdAssist->TextMatrix(row, col);
            e.rec.SMemo = common::basMoji::FncCutByte(typed.trimmed(), kMemoBytes);
            if (common::basMoji::FncLenB(typed.trimmed()) > kMemoBytes)
                grdAssist->setTextMatrix(row, col, e.rec.SMemo);
        }
        // Marks the entry for the next FncListSave; nothing is written at this point.
        e.flag = 1;
    });

    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->geometry().size() : QSize(1024, 768);
    // Default position that centres a window of 7635 by 7275 twips on the primary screen. It is
    // handed to SubLoadFormPos together with the size just set.
    const int32_t top = (platform::ui::pixelsToTwipsY(area.height()) - 7275) / 2;
    const int32_t left = (platform::ui::pixelsToTwipsX(area.width()) - 7635) / 2;
    // With no stored size the window opens as low as its note paper allows and as wide as the
    // list's columns need, so that item, amount and remark read across without scrolling.
    SubGridInit();
    resize(std::max(kMinWidth, grdAssist->x() + grdAssist->WidthForColumns() + twipsToPixelsX(600)),
           kBaseHeight + kStep);
    if (!kakei().SuitouIniPath.isEmpty())
        common::basUniChgAnsi::SubLoadFormPos(
            this, kAssistSection, top, left, platform::ui::pixelsToTwipsY(height()),
            platform::ui::pixelsToTwipsX(width()), kakei().SuitouIniPath);
    // Paired with the Remove call in closeEvent.
    DlgForms().Add(this);

    grdAssist->setRedraw(false);
    // Text that is not a number, or no text, gives 0 and so the order by use count.
    const uint8_t order = uint8_t(basNew4::FncGetAssistSort().trimmed().toInt());
    SubGridInit();
    // Index 0 is a placeholder, so that entry n lands in grid row n when loaded and the loops over
    // entries can start at 1.
    m_list.assign(1, Entry{});
    SubListLoad();
    // 9 matches neither order, so SubSortSet does not return early and really sets the columns and
    // sorts.
    m_sort = 9;
    SubSortSet(order);
    SubSortShow();
    grdAssist->setRedraw(true);
    if (grdAssist->Rows() > 1 && grdAssist->Row() < 1) {
        grdAssist->setRow(1);
        grdAssist->setCol(cSel);
    }
    lbl0->setText(QStringLiteral("追加したい項目を選択し、[ﾘｽﾄに登録]ボタンを") +
                  QStringLiteral("\r\n") + QStringLiteral("クリックしてください｡"));
    // Until here SubLayout returns at once, so resizing during construction moves no child
    // widgets.
    m_loaded = true;
    SubLayout();
}

void frmSuitouAssist::SubGridInit()
{
    // Also drops any data rows, since it sets the grid back to the heading row. The widths of the
    // count and reading columns depend on m_sort: 500 goes to one and 0 to the other, so the total
    // stays the same.
    grdAssist->setCols(7);
    grdAssist->setRows(1);
    grdAssist->setFixedRows(1);
    grdAssist->setFixedCols(0);
    grdAssist->setSelectionMode(flexSelectionListBox);
    grdAssist->setEditable(flexEDNone);
    const int widths[7] = {600, 2500, m_sort == 1 ? 0 : 500, m_sort == 1 ? 500 : 0, 1000, 5000, 0};
    for (int c = 0; c < 7; ++c) grdAssist->setColWidth(c, widths[c]);
    const std::pair<int, const char*> heads[6] = {{0, "選択"}, {1, "費目"}, {4, "金額"},
                                                  {5, "備考"}, {2, "使回"}, {3, "よみ"}};
    for (const auto& [c, text] : heads) grdAssist->setTextMatrix(0, c, QString::fromUtf8(text));
    grdAssist->setColAlignment(cSel, flexAlignCenterCenter);
    grdAssist->setColAlignment(cItem, flexAlignLeftCenter);
    grdAssist->setColAlignment(cMemo, flexAlignLeftCenter);
    grdAssist->setColAlignment(cPrice, flexAlignRightCenter);
}

// Appends to m_list and to the grid, so the caller must first cut both back to their single
// leading element, as the constructor and SubReload do.
void frmSuitouAssist::SubListLoad()
{
    for (const AssistRecord& r : SuitouAssist::FncList()) {
        Entry e;
        e.rec = r;
        // The call also fills e.yomi. When it returns kNoName, the reading is cleared, and
        // SubGridRowSet then sorts the entry by its name.
        e.name = kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd, e.yomi);
        if (e.name == kakeibo::kNoName) e.yomi.clear();
        m_list.push_back(e);
        const int n = int(m_list.size()) - 1;
        grdAssist->setRows(n + 1);
        SubGridRowSet(n, n);
    }
    SubGridColor();
}

// Writes one entry into an existing row and stores its m_list index as row data. Code that starts
// from a grid row must go through that index to reach the entry.
void frmSuitouAssist::SubGridRowSet(int row, int index)
{
    const Entry& e = m_list[size_t(index)];
    grdAssist->setTextMatrix(row, cItem, e.name);
    grdAssist->setTextMatrix(row, cPrice, QString::number(e.rec.Price));
    grdAssist->setTextMatrix(row, cMemo, e.rec.SMemo);
    grdAssist->setTextMatrix(row, cCount, QString::number(e.rec.AssistCount));
    grdAssist->setTextMatrix(row, cYomi, e.yomi);
    // Entries without a reading take their place in the reading order by name.
    grdAssist->setTextMatrix(row, cKey, e.yomi.isEmpty() ? e.name : e.yomi);
    grdAssist->setRowData(row, index);
}

void frmSuitouAssist::SubGridColor()
{
    for (int r = 1; r < grdAssist->Rows(); ++r)
        for (int c = cItem; c <= cYomi; ++c) grdAssist->setCellBackColor(r, c, kItemBack);
    grdAssist->Select(0, 0);
}

// Shows the column that belongs to the order, hides the other and sorts. Asking for the current
// order does nothing, so a caller that needs a fresh sort must change m_sort first, as SubReload
// does.
void frmSuitouAssist::SubSortSet(uint8_t order)
{
    if (order == m_sort) return;
    grdAssist->setRedraw(false);
    m_sort = order;
    grdAssist->setColWidth(cCount, order == 0 ? 500 : 0);
    grdAssist->setColWidth(cYomi, order == 0 ? 0 : 500);
    // The column not sorted on is hidden outright, so no sliver of its heading is drawn.
    grdAssist->setColHidden(cCount, order != 0);
    grdAssist->setColHidden(cYomi, order == 0);
    SubListSort();
    grdAssist->setRedraw(true);
}

void frmSuitouAssist::SubSortShow()
{
    optSort[0]->setChecked(m_sort == 0);
    optSort[1]->setChecked(m_sort != 0);
}

// Sorts the rows but keeps the cursor on the same entry. The entry's code is remembered beforehand
// because its row number may change, and the loop then finds that code again and moves both mark
// and cursor there. With use counts 3, 8 and 5 the rows become 8, 5, 3, and a cursor on the 5
// moves from row 3 to row 2.
void frmSuitouAssist::SubListSort()
{
    if (grdAssist->Rows() <= 1) return;
    int32_t current = -1;
    if (grdAssist->Row() >= 1)
        current = m_list[size_t(grdAssist->RowData(grdAssist->Row()).toInt())].rec.AssistSeqCd;
    if (m_sort == 0)
        grdAssist->Sort(cCount, flexSortNumericDescending);
    else if (m_sort == 1)
        grdAssist->Sort(cKey, flexSortStringAscending);
    for (int r = 1; r < grdAssist->Rows(); ++r) {
        const bool mine = m_list[size_t(grdAssist->RowData(r).toInt())].rec.AssistSeqCd == current;
        grdAssist->setTextMatrix(r, cSel, mine ? QStringLiteral("●") : QString());
        if (mine) grdAssist->setRow(r);
    }
}

// Called by the ledger window while GetSelectData is being emitted. Slot 0 stays unused, so row 1
// makes the size 2 and row 2 makes it 3. The rows must arrive in ascending order, since resize to
// a smaller count would drop the higher slots already filled.
void frmSuitouAssist::SubDataSet(int32_t pSelectCnt, uint8_t pHmkType, int32_t pHmkSeqCd,
                                 const QString& pHmkNm, int32_t pPrice, const QString& pMemo)
{
    if (pSelectCnt < 1) return;
    m_handOver.resize(size_t(pSelectCnt) + 1);
    Entry& e = m_handOver[size_t(pSelectCnt)];
    e = Entry{};
    e.rec.HmkType = pHmkType;
    e.rec.HmkSeqCd = pHmkSeqCd;
    e.rec.Price = pPrice;
    e.rec.SMemo = pMemo;
    e.name = pHmkNm;
}

// Relies on the receiver answering before the emit returns, because SubListAdd reads the collected
// rows right after it. Clearing before and after keeps rows of one request out of the next. If
// nobody answers, nothing is added.
void frmSuitouAssist::onRegister()
{
    m_handOver.assign(1, Entry{});
    Q_EMIT GetSelectData();
    SubListAdd();
    m_handOver.assign(1, Entry{});
}

void frmSuitouAssist::SubListAdd()
{
    if (m_handOver.size() <= 1) return;
    std::vector<SuitouAssist::Row> rows;
    for (size_t i = 1; i < m_handOver.size(); ++i) {
        const AssistRecord& r = m_handOver[i].rec;
        rows.push_back(SuitouAssist::Row{r.HmkType, r.HmkSeqCd, r.Price, r.SMemo});
    }
    std::vector<int32_t> codes;
    // Stored before anything changes on screen, so a failure leaves both m_list and the grid as
    // they were.
    if (SuitouAssist::FncRegister(rows, &codes) != SuitouAssist::Result::Done) {
        homeledger::FncMsgBox(entrymsg::kAssistSaveFailed);
        return;
    }
    // Runs before the loop because it moves the selection to the heading row, while the loop marks
    // each new row as selected.
    SubGridColor();
    for (size_t i = 1; i < m_handOver.size(); ++i) {
        Entry e = m_handOver[i];
        // Codes count from 0 and collected rows from 1, so row 1 takes codes[0]. The flag stays 0,
        // as the entry is already stored and FncListSave need not write it again.
        e.rec.AssistSeqCd = codes[i - 1];
        e.rec.AssistCount = 0;
        kakeibo::FncGetHimokuNm(e.rec.HmkType, e.rec.HmkSeqCd, e.yomi);
        m_list.push_back(e);
        const int row = grdAssist->Rows();
        // New rows go to the bottom and stay there until the next sort.
        grdAssist->setRows(row + 1);
        SubGridRowSet(row, int(m_list.size()) - 1);
        for (int c = cItem; c <= cYomi; ++c) grdAssist->setCellBackColor(row, c, kItemBack);
        grdAssist->setIsSelected(row, true);
    }
}

void frmSuitouAssist::onGridClick()
{
    const int row = grdAssist->Row();
    if (row < 1 || row >= grdAssist->Rows()) return;
    // Editing is off by default and turned on below for the amount and remark columns, so clicks
    // elsewhere open no editor.
    grdAssist->setEditable(flexEDNone);
    Entry& e = m_list[size_t(grdAssist->RowData(row).toInt())];
    switch (grdAssist->Col()) {
        case cItem: {
            // Copies are passed, and the entry is looked up again after the signal, because m_list
            // may change while the handler runs and the reference e would then point to freed
            // memory.
            const AssistRecord r = e.rec;
            const QString name = e.name;
            Q_EMIT ListClick(r.HmkType, r.HmkSeqCd, name, r.Price, r.SMemo);
            // The ledger window may have closed this window meanwhile.
            if (row >= grdAssist->Rows()) return;
            Entry& again = m_list[size_t(grdAssist->RowData(row).toInt())];
            // The count shown changes at once, but the rows are not sorted again, so the clicked
            // row keeps its place.
            ++again.rec.AssistCount;
            again.flag = 1;
            grdAssist->setTextMatrix(row, cCount, QString::number(again.rec.AssistCount));
            break;
        }
        case cPrice:
            common::basApi::SubImeMode(grdAssist, false);
            grdAssist->setEditable(flexEDKbdMouse);
            grdAssist->EditCell();
            break;
        case cMemo:
            common::basApi::SubImeMode(grdAssist, true);
            grdAssist->setEditable(flexEDKbdMouse);
            grdAssist->EditCell();
            break;
        default:
            break;
    }
}

void frmSuitouAssist::onDelete()
{
    if (grdAssist->Row() < 1) return;
    // The rows chosen before the cursor moves to the first column.
    std::vector<int> selected;
    for (int r = 1; r < grdAssist->Rows(); ++r)
        if (grdAssist->IsSelected(r)) selected.push_back(r);
    grdAssist->setEditable(flexEDNone);
    grdAssist->setCol(cSel);
    grdAssist->ShowCell(grdAssist->Row(), 0);
    // Deletes on screen first and then saves, which also writes pending edits and use counts of
    // other entries. After a failed write the flags remain set, so the next save tries the same
    // deletions again. After a good one SubReload builds the list anew and so clears the flags.
    SubListDelete(selected);
    // A failed write keeps the list as it is on screen, so nothing typed is lost.
    if (!FncListSave()) return;
    SubReload();
}

void frmSuitouAssist::SubListDelete(const std::vector<int>& selected)
{
    // All rows are flagged before any is removed, while their numbers still hold. Removal then
    // runs from the bottom up: with rows 2 and 4 chosen, taking out 2 first would turn row 4 into
    // row 3.
    for (int r : selected) m_list[size_t(grdAssist->RowData(r).toInt())].flag = 2;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) grdAssist->RemoveItem(*it);
    if (grdAssist->Rows() > 1) {
        grdAssist->setRow(1);
        grdAssist->setCol(cSel);
    }
}

// Collects the entries with a flag and writes them in one call. Returns true also when there is
// nothing to write. It does not reset the flags, so a caller that keeps the window open after
// success must reload the list.
bool frmSuitouAssist::FncListSave()
{
    std::vector<SuitouAssist::Change> changes;
    for (size_t i = 1; i < m_list.size(); ++i)
        if (m_list[i].flag != 0) changes.push_back({m_list[i].rec, m_list[i].flag});
    m_handOver.assign(1, Entry{});
    if (changes.empty()) return true;
    if (SuitouAssist::FncSave(changes) == SuitouAssist::Result::Done) return true;
    homeledger::FncMsgBox(entrymsg::kAssistSaveFailed);
    return false;
}

void frmSuitouAssist::SubReload()
{
    grdAssist->setRedraw(false);
    m_list.assign(1, Entry{});
    grdAssist->setRows(1);
    SubListLoad();
    const uint8_t order = m_sort;
    // Sets the opposite order so that SubSortSet sees a difference and sorts the freshly loaded
    // rows. With order 0, m_sort becomes 1 here and 0 again in the call below.
    m_sort = order == 0 ? 1 : 0;
    SubSortSet(order);
    grdAssist->setRedraw(true);
}

void frmSuitouAssist::closeEvent(QCloseEvent* event)
{
    // A close event arriving after the window has been wound up passes straight through, without
    // saving or sending ULoadForm a second time.
    if (m_unloaded) {
        QWidget::closeEvent(event);
        return;
    }
    if (!kakei().SuitouIniPath.isEmpty())
        common::basUniChgAnsi::SubSaveFormPos(this, kAssistSection, kakei().SuitouIniPath);
    // Use counts and edits are kept on screen when they could not be written.
    if (!FncListSave()) {
        // Sets the cancel flag in the shared form list and ignores the event, which keeps the
        // window open. The sort order is then not stored and the window stays registered.
        DlgForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    // Set before ULoadForm goes out, so a handler that calls close again takes the short way
    // above.
    m_unloaded = true;
    basNew4::SubSaveAssistSort(m_sort == 1 ? 1 : 0);
    DlgForms().Remove(kFormName);
    Q_EMIT ULoadForm();
    QWidget::closeEvent(event);
}

void frmSuitouAssist::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    if (!m_layoutBusy) {
        m_layoutBusy = true;
        // Snaps the height to the base plus whole steps. A height of 455 gives (455 - 372) / 20 =
        // 4 and becomes 452; 380 gives 0, is raised to 1 step and becomes 392. The busy flag stops
        // the resize call made here from starting another round of snapping.
        const int k = std::max(1, (height() - kBaseHeight) / kStep);
        const int h = kBaseHeight + kStep * k;
        const int w = std::max(width(), kMinWidth);
        if (h != height() || w != width()) resize(w, h);
        m_layoutBusy = false;
    }
    SubLayout();
}

void frmSuitouAssist::SubLayout()
{
    if (!m_loaded) return;
    const int gl = grdAssist->x(), gt = grdAssist->y();
    // Leaves 600 twips to the right of the grid and 1200 below it for the buttons and the hint. A
    // result of zero or less keeps the old size in that direction.
    const int gw = width() - gl - twipsToPixelsX(600);
    const int gh = height() - gt - twipsToPixelsY(1200);
    if (gw > 0) grdAssist->resize(gw, grdAssist->height());
    if (gh > 0) grdAssist->resize(grdAssist->width(), gh);
    const int right = gl + grdAssist->width();
    imgEditT0->move(right - imgEditT0->width() - twipsToPixelsX(30), twipsToPixelsY(330));
    const int buttonsTop = gt + grdAssist->height() + twipsToPixelsY(100);
    cmdClose->move(right - cmdClose->width(), buttonsTop);
    // Placed after cmdClose because its position is taken from that button's new left edge.
    cmdEdit1->move(cmdClose->x() - cmdEdit1->width() - twipsToPixelsX(60), buttonsTop);
    lbl0->move(twipsToPixelsX(1050), buttonsTop);
    update();
}

// The note paper with a ring binding down its left edge, drawn for this window.
void frmSuitouAssist::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0xFC, 0xF0));
    p.setPen(QPen(QColor(0xD6, 0xE2, 0xF2), 1));
    // Uses the same step as the window height, so lines and rings keep an even spacing at each
    // size the window snaps to.
    for (int y = kStep; y < height(); y += kStep) p.drawLine(0, y, width(), y);
    const int strip = twipsToPixelsX(1440) / 2;
    p.fillRect(QRect(0, 0, strip, height()), QColor(0xE8, 0xE4, 0xD8));
    p.setRenderHint(QPainter::Antialiasing);
    // Rings sit midway between the lines, at 10, 30, 50 and so on, and one that would not fit in
    // full at the bottom is left out.
    for (int y = kStep / 2; y + kStep / 2 <= height(); y += kStep) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x70, 0x70, 0x70));
        p.drawEllipse(QPointF(strip - 8, y), 3.0, 3.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x9A, 0xA0, 0xA8), 2.2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 90 degrees and spanning 180 draws the left half of the ring.
        p.drawArc(QRectF(strip - 24, y - 6, 18, 12), 90 * 16, 180 * 16);
    }
}

}  // namespace homeledger
