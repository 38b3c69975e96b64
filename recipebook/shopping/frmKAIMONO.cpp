/*
 * Runs the shopping list window: a period comes from the date dialog, the book builds the
 * purchases from three databases, and a grid shows them by date or by food kind. SubGoStart drives
 * that path: build the list, lay out the grid, fill it. Ticks, amounts and memos typed into the
 * grid are written back to the book through element(), which depends on m_dispType matching the
 * order on show. A second grid takes other purchases from the goods picker or from notifications.
 * Printing reads both grids, and closing releases the databases, the menus and the side windows.
 */
#include "recipebook/shopping/frmKAIMONO.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shopping/GoodsStore.h"
#include "recipebook/shopping/KaimonoPrint.h"
#include "recipebook/shopping/ShoppingMessages.h"
#include "recipebook/shopping/frmKikanSet.h"

namespace recipebook::shopping {

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;

namespace {

// Takes twips and places the widget in pixels, at 15 twips to the pixel. The integer division
// drops a remainder: 1710 gives 114, while 100 would give 6.
void placeKa(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

const QColor kBack(255, 211, 193);
const QColor kInfoCells(176, 206, 255);

// A list column's place and width (twips) in date order and in food-kind order. A place of -1
// leaves the column out of that order.
struct Column
{
    const char* heading;
    int dateCol, dateWidth, kindCol, kindWidth, align;
};

// "買う", "日付", "料理", "買うもの", "必要量", "購入量", "ＭＥＭＯ". The food's name takes 480
// twips of the memo's room in date order (and as much of the spare room in food-kind order):
// the delivered foods' names, a class, the food and its state, show whole there in the
// window's Gothic, whose blanks are half a letter wide.
const Column kColumns[7] = {
    {"買う", 0, 550, 0, 435, fg::flexAlignCenterCenter},
    {"日付", 1, 550, -1, 0, fg::flexAlignCenterCenter},
    {"料理", 2, 1500, -1, 0, fg::flexAlignLeftCenter},
    {"買うもの", 3, 3480, 1, 3480, fg::flexAlignLeftCenter},
    {"必要量", 4, 1035, 2, 1035, fg::flexAlignRightCenter},
    {"購入量", 5, 945, 3, 945, fg::flexAlignRightCenter},
    {"ＭＥＭＯ", 6, 1520, 4, 3300, fg::flexAlignLeftCenter},
};

}  // namespace

frmKAIMONO::frmKAIMONO(QWidget* parent) : RyoriTabWindow(parent)
{
    setObjectName(QStringLiteral("frmKAIMONO"));
    setWindowTitle(msg::kCaption);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);
    // The controls must exist before anything that can resize the window or touch the list,
    // because resizeEvent and SubSetGridKaimono use the grids and labels without a null check.
    buildControls();
    SubFitMainArea();
    openDatabases();
    SubSetGridKaimono(0);
}

// The dialogs are normally children of the main window, so they would outlive this one unless
// deleted here. The pointers are QPointers and are already null if a dialog has gone before.
frmKAIMONO::~frmKAIMONO()
{
    removeMenus();
    if (m_kikan) delete m_kikan.data();
    if (m_goods) delete m_goods.data();
}

frmKikanSet* frmKAIMONO::periodDialog() const { return m_kikan.data(); }

void frmKAIMONO::buildControls()
{
    auto* picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    picTool->setAutoFillBackground(true);
    QPalette white = picTool->palette();
    white.setColor(QPalette::Window, Qt::white);
    picTool->setPalette(white);
    placeKa(picTool, 0, 0, 12495, 960);
    const char* const tools[4] = {"印刷", "期間設定", "ヘルプ", "終了"};
    const int lefts[4] = {510, 1330, 2150, 2970};
    // The position i is also the command number for SubToolClick, and mergeMenus uses the same
    // numbers, so reordering the icons means changing the switch and the menu table too.
    for (int i = 0; i < 4; ++i) {
        auto* icon = new QToolButton(picTool);
        icon->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        icon->setText(QString::fromUtf8(tools[i]));
        icon->setAutoRaise(true);
        placeKa(icon, lefts[i], 120, 840, 720);
        connect(icon, &QToolButton::clicked, this, [this, i] { SubToolClick(i); });
        imgToolIcon[size_t(i)] = icon;
    }
    lblKikan = new QLabel(msg::kNoPeriodTitle, this);
    lblKikan->setObjectName(QStringLiteral("lblKikan"));
    // Ends above the display options below it.
    placeKa(lblKikan, 210, 1050, 8835, 300);
    const char* const orders[2] = {"日付け順に表示", "食品種類順に表示"};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(QString::fromUtf8(orders[i]), this);
        opt->setObjectName(QStringLiteral("optDispType_%1").arg(i));
        placeKa(opt, i == 0 ? 180 : 2790, 1350, 2115, 315);
        // clicked comes from the user and not from setChecked, so SubGoStart has to set m_dispType
        // and fill the grid itself. Here m_dispType changes together with the grid, since
        // element() uses it to choose between the dated list and the sums; the layout call must
        // precede the fill because it resets columns and rows.
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            m_dispType = int16_t(i);
            SubSetGridKaimono(int16_t(i));
            if (i == 0)
                SubDispDateOrder();
            else
                SubDispKindOrder();
        });
        optDispType[size_t(i)] = opt;
    }
    optDispType[0]->setChecked(true);
    grdKAIMONO = new FlexGrid(this);
    grdKAIMONO->setObjectName(QStringLiteral("grdKAIMONO"));
    placeKa(grdKAIMONO, 180, 1710, 9915, 3030);
    connect(grdKAIMONO, &FlexGrid::Click, this, [this] { onGridClick(); });
    connect(grdKAIMONO, &FlexGrid::EnterCell, this, [this] { onGridEnterCell(); });
    // Enter (13) and Escape (27) pass untouched so that they can still end the edit. Other keys go
    // through the length limit, 16 for the purchase amount and 30 for the memo, and the key it
    // leaves is handed back through the reference.
    connect(grdKAIMONO, &FlexGrid::KeyPressEdit, this, [this](int, int col, int& key) {
        if (key == '\r' || key == 27) return;
        auto k = int16_t(key);
        common::basMoji::SubKeyLenLimit(grdKAIMONO->EditText(), k, col == m_colKonyu ? 16 : 30);
        key = k;
    });
    connect(grdKAIMONO, &FlexGrid::AfterEdit, this,
            [this](int row, int col) { onAfterEdit(row, col); });
    lblxx = new QLabel(msg::kOtherGoods, this);
    lblxx->setObjectName(QStringLiteral("lblxx"));
    placeKa(lblxx, 180, 5070, 5625, 285);
    grdKAIMONO2 = new FlexGrid(this);
    grdKAIMONO2->setObjectName(QStringLiteral("grdKAIMONO2"));
    placeKa(grdKAIMONO2, 150, 5340, 9975, 1185);
    grdKAIMONO2->setRedraw(false);
    // Without a heading row, row 0 is already the first entry, unlike in the list grid. Ten rows
    // are the start; SubPutGoods adds more when the last one is filled.
    grdKAIMONO2->setFixedRows(0);
    grdKAIMONO2->setFixedCols(0);
    grdKAIMONO2->setCols(2);
    grdKAIMONO2->setRows(10);
    grdKAIMONO2->Clear();
    grdKAIMONO2->setColWidth(0, 4485);
    grdKAIMONO2->setColWidth(1, 4485);
    grdKAIMONO2->setRow(0);
    grdKAIMONO2->setCol(0);
    grdKAIMONO2->setTopRow(0);
    grdKAIMONO2->setRedraw(true);
    connect(grdKAIMONO2, &FlexGrid::Click, this, [this] { onGoodsClick(); });
}

// Opens the three databases, only Kondt.mdb for writing, since the household goods are added,
// renamed and deleted there. A file that fails to open is reported and its member stays null, and
// the remaining files are still tried; users of m_kondt therefore test it first.
void frmKAIMONO::openDatabases()
{
    const QString folder = RyoriDataFolder();
    const struct
    {
        std::unique_ptr<common::clsDBIO>* db;
        const char* file;
        bool writable;
    } files[3] = {{&m_shoku, "Shoku.mdb", false},
                  {&m_ryori, "Ryori.mdb", false},
                  {&m_kondt, "Kondt.mdb", true}};
    for (const auto& f : files) {
        auto db = std::make_unique<common::clsDBIO>();
        const QString name = QString::fromUtf8(f.file);
        const bool ok = f.writable ? db->DbOpenWt(folder, name) : db->DbOpen(folder, name);
        if (ok) {
            *f.db = std::move(db);
        } else {
            basMsg::SubFileErrMsg(msg::kCaption, name);
        }
    }
}

void frmKAIMONO::showEvent(QShowEvent* event)
{
    RyoriTabWindow::showEvent(event);
    // Qt sends a show event each time the window reappears. Without this flag the menus would be
    // added again, the book emptied and the period dialog reopened.
    if (m_opened) return;
    m_opened = true;
    if (QWidget* main = ryori().MainForm)
        main->setWindowTitle(QStringLiteral("料理（") + msg::kCaption + QStringLiteral("）"));
    mergeMenus();
    m_book.clear();
    if (m_kikan) delete m_kikan.data();
    openPeriod();
}

void frmKAIMONO::mergeMenus()
{
    // Without a main window of this type no menus are made; the same commands remain on the tool
    // icons.
    auto* main = qobject_cast<QMainWindow*>(ryori().MainForm.data());
    if (!main) return;
    const struct
    {
        const char* name;
        const char* title;
        std::vector<std::pair<const char*, int>> items;  // caption and tool icon, -1 a separator
    } menus[3] = {{"mnuData", "買物リスト", {{"印刷", 0}, {"-", -1}, {"終了", 3}}},
                  {"mnuTool", "設定", {{"期間設定", 1}}},
                  {"mnuHelp", "ヘルプ", {{"ヘルプ", 2}}}};
    for (size_t m = 0; m < 3; ++m) {
        QMenu* menu = main->menuBar()->addMenu(QString::fromUtf8(menus[m].title));
        menu->setObjectName(QString::fromUtf8(menus[m].name));
        int index = 0;
        for (const auto& item : menus[m].items) {
            // The separator takes a number as well: in mnuData the print item is mnuDataItem_0,
            // the separator mnuDataItem_1 and the close item mnuDataItem_2.
            const QString itemName =
                QString::fromUtf8(menus[m].name) + QStringLiteral("Item_%1").arg(index++);
            if (item.second < 0) {
                menu->addSeparator()->setObjectName(itemName);
                continue;
            }
            QAction* a = menu->addAction(QString::fromUtf8(item.first));
            a->setObjectName(itemName);
            const int tool = item.second;
            connect(a, &QAction::triggered, this, [this, tool] { SubToolClick(tool); });
        }
        m_menus[m] = menu;
    }
}

// Runs both on closing and from the destructor; the pointers are cleared, so a second run finds
// nothing to do. The menu leaves the bar at once but is deleted later, because the close may have
// been started by an action of that very menu, which is still delivering its signal.
void frmKAIMONO::removeMenus()
{
    for (QPointer<QMenu>& menu : m_menus) {
        if (!menu) continue;
        if (auto* main = qobject_cast<QMainWindow*>(ryori().MainForm.data()))
            main->menuBar()->removeAction(menu->menuAction());
        menu->deleteLater();
        menu = nullptr;
    }
}

void frmKAIMONO::resizeEvent(QResizeEvent* event)
{
    RyoriTabWindow::resizeEvent(event);
    // Both grids follow the width; the list grid takes the extra height, the other purchases
    // keep theirs below it.
    const int margin = 180 / 15;
    if (auto* tool = findChild<QWidget*>(QStringLiteral("picTool")))
        tool->setGeometry(0, 0, width(), tool->height());
    const int w = width() - 2 * margin;
    const int listTop = 1950 / 15;
    // With a height of 600 the list gets 600 - 130 - 80 - 19 = 371 pixels. It ends at 501, the
    // label sits there and the second grid starts at 520. Below a height of 431 the list stops
    // shrinking at 202 pixels.
    const int listHeight = height() - listTop - 1200 / 15 - lblxx->height();
    if (w > 0) {
        grdKAIMONO->setGeometry(margin, listTop, w, std::max(listHeight, 3030 / 15));
        // QRect's bottom() is the last pixel row inside the rectangle, so one is added to reach
        // the first free one.
        const int top2 = grdKAIMONO->geometry().bottom() + 1 + lblxx->height();
        lblxx->move(margin, top2 - lblxx->height());
        grdKAIMONO2->setGeometry(margin, top2, w, std::max(height() - top2 - 100 / 15, 1185 / 15));
    }
}

// Keeps to one period dialog: an open one is brought to the front. A new one is a separate window
// despite its parent and deletes itself on closing; ULoadForm clears m_kikan as soon as it
// arrives, without waiting for that deletion, so the next call makes a fresh dialog.
void frmKAIMONO::openPeriod()
{
    if (m_kikan) {
        m_kikan->raise();
        m_kikan->activateWindow();
        return;
    }
    auto* dialog = new frmKikanSet(ryori().MainForm ? ryori().MainForm.data() : this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    m_kikan = dialog;
    connect(dialog, &frmKikanSet::GoStart, this,
            [this](int32_t s, int32_t e) { SubGoStart(s, e); });
    connect(dialog, &RyoriChildWindow::ULoadForm, this, [this] { m_kikan = nullptr; });
    dialog->show();
}

// The dates are stored first because SubMakeKaimonoList reads them from the members, and onPrint
// takes a zero in either as no period chosen. A new period starts in date order, whatever order
// was shown before.
void frmKAIMONO::SubGoStart(int32_t startDate, int32_t endDate)
{
    m_start = startDate;
    m_end = endDate;
    lblKikan->setText(common::basMoji::FncDateFormat(startDate, 2) + QStringLiteral(" ～ ") +
                      common::basMoji::FncDateFormat(endDate, 2) +
                      QStringLiteral("の買い物リスト"));
    SubMakeKaimonoList();
    optDispType[0]->setChecked(true);
    m_dispType = 0;
    SubSetGridKaimono(0);
    SubDispDateOrder();
}

void frmKAIMONO::SubMakeKaimonoList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_book.SubMakeKaimonoList(m_shoku.get(), m_ryori.get(), m_kondt.get(), m_start, m_end);
    QApplication::restoreOverrideCursor();
}

// Lays out headings, widths and alignments for one order and leaves the list without data rows. It
// must run before SubDispRows, which sets no headings and returns early for an empty list, so the
// heading row alone then remains.
void frmKAIMONO::SubSetGridKaimono(int16_t dispType)
{
    FlexGrid* g = grdKAIMONO;
    g->setRedraw(false);
    g->setEditable(fg::flexEDNone);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setCols(7);
    g->setCell(fg::flexcpText, 1, 0, 1, 6, QString());
    g->setCell(fg::flexcpBackColor, 1, 0, 1, 6, QVariant());
    g->setTopRow(1);
    for (const Column& c : kColumns) {
        // For example, 買うもの goes to column 3 in date order and to column 1 in kind order, while 日付
        // and 料理 are skipped in kind order.
        const int col = dispType == 0 ? c.dateCol : c.kindCol;
        if (col < 0) continue;
        g->setColWidth(col, dispType == 0 ? c.dateWidth : c.kindWidth);
        g->setTextMatrix(0, col, QString::fromUtf8(c.heading));
        g->setCellAlignment(0, col, fg::flexAlignCenterCenter);
        g->setColAlignment(col, c.align);
    }
    // The grid keeps seven columns, but kind order fills only 0 to 4, so the last two are narrowed
    // and lose the headings left from date order.
    if (dispType == 1) {
        g->setColWidth(5, 1);
        g->setColWidth(6, 1);
        g->setTextMatrix(0, 5, QString());
        g->setTextMatrix(0, 6, QString());
    }
    m_colCheck = 0;
    // The click, edit and key handlers compare against these columns, so they must follow the
    // layout just made.
    m_colKonyu = dispType == 0 ? 5 : 3;
    m_colMemo = dispType == 0 ? 6 : 4;
    g->setRows(1);
    g->setRedraw(true);
}

// Columns 1 to 4 are tinted here, date to required amount; in kind order it is 1 and 2, food and
// required amount. The tick column 0 stays plain.
void frmKAIMONO::SubDispDateOrder() { SubDispRows(m_book.dateOrderRows(), 7, 4); }

void frmKAIMONO::SubDispKindOrder() { SubDispRows(m_book.kindOrderRows(), 5, 2); }

// Both orders fill the list alike; the columns up to `lastInfoCol` only inform and are tinted.
void frmKAIMONO::SubDispRows(const std::vector<QStringList>& rows, int cols, int lastInfoCol)
{
    if (rows.empty()) return;
    FlexGrid* g = grdKAIMONO;
    g->setRedraw(false);
    g->setRows(int(rows.size()) + 1);
    // Row 0 holds the headings, so entry i lands in grid row i + 1. The cells are read without a
    // check, so a row must hold at least cols texts.
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < cols; ++c) g->setTextMatrix(int(i) + 1, c, rows[i][c]);
    g->setCell(fg::flexcpBackColor, 1, 1, g->Rows() - 1, lastInfoCol, kInfoCells);
    g->setRow(1);
    g->setRedraw(true);
}

// Maps a grid row to its record in the book: with three records, row 1 gives index 0, row 3 gives
// index 2, and rows 0 and 4 give nullptr. This relies on the displayed rows having the order of
// list() or sums(). The pointer leads into the book itself, so do not keep it across a rebuild of
// the list.
KaimonoType* frmKAIMONO::element(int row)
{
    auto& list = m_dispType == 0 ? m_book.list() : m_book.sums();
    if (row < 1 || size_t(row) > list.size()) return nullptr;
    return &list[size_t(row - 1)];
}

void frmKAIMONO::onGridClick()
{
    FlexGrid* g = grdKAIMONO;
    const int row = g->Row();
    KaimonoType* e = element(row);
    // A click on the heading can leave the current row on a data row, so the row under the mouse
    // is tested too; otherwise such a click would toggle that row's tick.
    if (row < 1 || !e || g->MouseRow() == 0) return;
    // In date order a row with a blank dish name takes no tick or edit by click.
    if (m_dispType == 0 && e->KaRyNm.trimmed().isEmpty()) return;
    const int col = g->Col();
    if (col == m_colKonyu || col == m_colMemo) {
        g->setEditable(fg::flexEDKbdMouse);
        common::basApi::SubImeMode(g, 1);
        g->EditCell();
        return;
    }
    g->setEditable(fg::flexEDNone);
    common::basApi::SubImeMode(g, 0);
    if (col == m_colCheck) {
        // -1 means ticked: -1 turns to 0, and anything else turns to -1. The record changes first
        // and the mark is drawn from it, so the two agree.
        e->KaFlg = e->KaFlg == -1 ? int16_t(0) : int16_t(-1);
        g->setTextMatrix(row, col, FncCheckMark(e->KaFlg));
    }
    g->Select(row, col);
}

// Opens the editor when the cursor enters the amount or memo column, so moving there by keyboard
// works without a click. Other columns and rows without a record are left alone.
void frmKAIMONO::onGridEnterCell()
{
    FlexGrid* g = grdKAIMONO;
    const int col = g->Col();
    if (g->Row() < 1 || (col != m_colKonyu && col != m_colMemo)) return;
    if (!element(g->Row())) return;
    g->setEditable(fg::flexEDKbdMouse);
    common::basApi::SubImeMode(g, 1);
    g->EditCell();
}

// Copies the finished edit into the book, trimmed; the grid keeps the text as typed.
void frmKAIMONO::onAfterEdit(int row, int col)
{
    KaimonoType* e = element(row);
    if (!e) return;
    const QString text = grdKAIMONO->TextMatrix(row, col).trimmed();
    if (col == m_colKonyu) e->KaKonyuryo = text;
    if (col == m_colMemo) e->KaMemo = text;
}

void frmKAIMONO::SubToolClick(int index)
{
    switch (index) {
        case 0:
            onPrint();
            break;
        case 1:
            openPeriod();
            break;
        case 2:
            common::basApiOld::SubShowHelp(this);
            break;
        case 3: {
            // Held as a local QPointer because events during close() could destroy the main
            // window; after the close only this local is used, no member.
            QPointer<QWidget> main = ryori().MainForm;
            // close() returns false when closeEvent ignored the event, which happens while the
            // modal flag is set; the main window then stays as well.
            if (!close()) return;
            // The main window left alone ends the recipe book.
            if (!main) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != main && w->isVisible()) return;
            main->close();
            break;
        }
        default:
            break;
    }
}

void frmKAIMONO::onPrint()
{
    // The checks run in order: printer, period, then a print dialog that is already up, which is
    // only brought forward. A new dialog is created by its registered name, and nothing happens if
    // the registry returns none.
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (m_start == 0 || m_end == 0) {
        common::basModalShow::FncMsgBox(
            msg::kNoPeriod,
            common::basModalShow::vbExclamation | common::basModalShow::vbSystemModal,
            msg::kPrintCheckTitle);
        return;
    }
    if (m_print) {
        m_print->show();
        m_print->raise();
        return;
    }
    auto* dialog = common::WindowRegistry::CreateAs<PrintDialogWindow>(
        QStringLiteral("frmPr001"), ryori().MainForm ? ryori().MainForm.data() : this);
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    dialog->ProTitleCap(msg::kPrintTitle);
    dialog->ProPRCap(msg::kPrintPaper);
    dialog->ProPrMode(41);
    dialog->SubSetPr001(this);
    m_print = dialog;
    connect(dialog, &PrintDialogWindow::GoPrint, this, [this] { SubPrintKaimono(); });
    connect(dialog, &RyoriChildWindow::ULoadForm, this, [this] { m_print = nullptr; });
    dialog->show();
}

// Takes the rows from the grids, not from the book, so the print carries the texts as they stand
// on screen. In kind order the two narrowed columns are left out. The list is read from row 1,
// past the headings, the other purchases from row 0.
void frmKAIMONO::SubPrintKaimono()
{
    KaimonoPrint::Data data;
    data.dispType = m_dispType;
    data.startDate = m_start;
    data.endDate = m_end;
    const int cols = m_dispType == 0 ? 7 : 5;
    for (int r = 1; r < grdKAIMONO->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c) row << grdKAIMONO->TextMatrix(r, c);
        data.rows.push_back(row);
    }
    for (int r = 0; r < grdKAIMONO2->Rows(); ++r)
        data.goods.emplace_back(grdKAIMONO2->TextMatrix(r, 0), grdKAIMONO2->TextMatrix(r, 1));
    // The callback lets waiting events run first, so that a cancel click can reach
    // SubSetPrKACancelFlag before m_cancel is read; true reports the cancel.
    KaimonoPrint::SubPrintKaimono(data, [this] {
        QCoreApplication::processEvents();
        return m_cancel == 1;
    });
}

void frmKAIMONO::onGoodsClick()
{
    // The signals are connected only when the picker is created. Connecting them again for a
    // reused picker would put a chosen text into the table twice.
    if (!m_goods) {
        auto* picker = common::WindowRegistry::CreateAs<PickListWindow>(
            QStringLiteral("frmP003"), ryori().MainForm ? ryori().MainForm.data() : this);
        if (!picker) return;
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->setWindowFlag(Qt::Tool);
        m_goods = picker;
        connect(picker, &PickListWindow::CmdClick, this,
                [this](int16_t c, const QString& t, int16_t n) { onGoodsCommand(c, t, n); });
        connect(picker, &PickListWindow::ListClick, this,
                [this](const QString& t, int16_t) { SubPutGoods(t); });
        connect(picker, &PickListWindow::TextEnter, this,
                [this](const QString& t) { SubPutGoods(t); });
        connect(picker, &RyoriChildWindow::ULoadForm, this, [this, picker] {
            // The position is saved under the same key, "Item", that SubLoadFormPos reads before
            // the picker is shown.
            basFrPos::SubSaveFormPos(this, picker, QStringLiteral("Item"));
            m_goods = nullptr;
        });
    }
    m_goods->ProOpt(2);
    m_goods->ProFrmX(20);
    m_goods->ProLimitNo(0);
    m_goods->SetCaption(msg::kGoodsCaption);
    refreshGoods();
    basFrPos::SubLoadFormPos(this, m_goods, QStringLiteral("Item"), 0, 0);
    m_goods->show();
}

void frmKAIMONO::refreshGoods()
{
    if (!m_goods) return;
    QList<GoodsStore::Goods> goods;
    if (m_kondt) goods = GoodsStore::FncReadGoods(*m_kondt);
    // Both lists begin with a blank entry, so the goods start at index 1 and the count passed
    // leaves the blank out: two goods give three texts and a count of 2. Without Kondt.mdb the
    // picker gets an empty list.
    QList<QString> texts{QString()};
    QList<int32_t> numbers{0};
    for (const auto& g : goods) {
        texts << g.name;
        numbers << g.number;
    }
    m_goods->SubSetListData(int16_t(goods.size()), texts, numbers);
}

void frmKAIMONO::onGoodsCommand(int16_t command, const QString& text, int16_t number)
{
    if (!m_kondt) {
        basMsg::SubFileErrMsg(msg::kCaption, QStringLiteral("Kondt.mdb"));
        return;
    }
    using GoodsStore::Result;
    // 2 adds, 3 renames and 4 deletes; the same number is passed on to SubDataUpdate after
    // success. A duplicate name or a full table returns before the refresh, as does an unknown
    // command; otherwise the list is read again, even after a failure.
    switch (command) {
        case 2: {
            // Filled by FncAddGoods through the reference and passed to the picker as the new
            // entry's number.
            int16_t n = 0;
            const Result r = GoodsStore::FncAddGoods(*m_kondt, text, n);
            if (r == Result::SameName) {
                common::basModalShow::FncMsgBox(msg::kSameName);
                return;
            }
            if (r == Result::Full) {
                common::basModalShow::FncMsgBox(msg::kGoodsFull);
                return;
            }
            if (r == Result::Done && m_goods) m_goods->SubDataUpdate(2, text, n);
            if (r == Result::Failed) basMsg::SubDbErrMsg(msg::kCaption, msg::kGoodsTable, 0);
            break;
        }
        case 3: {
            const Result r = GoodsStore::FncRenameGoods(*m_kondt, number, text);
            if (r == Result::Done && m_goods) m_goods->SubDataUpdate(3, text, number);
            if (r == Result::Failed) basMsg::SubDbErrMsg(msg::kCaption, msg::kGoodsTable, 1);
            break;
        }
        case 4: {
            const Result r = GoodsStore::FncDeleteGoods(*m_kondt, number, text);
            if (r == Result::Done && m_goods) m_goods->SubDataUpdate(4, text, number);
            if (r == Result::Failed) basMsg::SubDbErrMsg(msg::kCaption, msg::kGoodsTable, 3);
            break;
        }
        default:
            return;
    }
    refreshGoods();
}

// Writes the text into the current cell and moves on, left cell to right cell, then to the next
// row. In a table of ten rows, a text for row 9, column 1 adds row 10 and puts the cursor at its
// left cell. An empty text clears the cell and the cursor stays.
void frmKAIMONO::SubPutGoods(const QString& text)
{
    FlexGrid* g = grdKAIMONO2;
    const int r = g->Row(), c = g->Col();
    if (r < 0 || c < 0) return;
    g->setTextMatrix(r, c, text);
    if (text.isEmpty()) return;
    if (c == 0) {
        g->setCol(1);
        return;
    }
    if (r == g->Rows() - 1) g->setRows(g->Rows() + 1);
    g->setRow(r + 1);
    g->setCol(0);
    g->ShowCell(r + 1, 0);
}

void frmKAIMONO::Ntf_Comment(QObject* sender, int16_t msgNo, const QString& text)
{
    Q_UNUSED(sender);
    Q_UNUSED(msgNo);
    FlexGrid* g = grdKAIMONO2;
    int r = g->Row(), c = g->Col();
    if (r < 0 || c < 0) return;
    g->setTextMatrix(r, c, text);
    if (g->TextMatrix(r, c).isEmpty()) return;
    // The cursor is moved on only within the first ten rows, and unlike SubPutGoods no row is
    // added here.
    const int firstRows = std::min(g->Rows(), 10);
    // After a right cell the next row is taken if its left cell is empty; after a left cell, the
    // right cell beside it if that is empty.
    if (c == 1 && r < firstRows - 1 && g->TextMatrix(r + 1, 0).isEmpty()) {
        ++r;
        c = 0;
    } else if (c == 0 && g->TextMatrix(r, 1).isEmpty()) {
        c = 1;
    } else {
        // The first empty cell of the first ten rows, left before right; none: the cursor stays.
        bool found = false;
        for (int row = 0; row < firstRows && !found; ++row) {
            for (int col = 0; col < 2 && !found; ++col) {
                if (!g->TextMatrix(row, col).isEmpty()) continue;
                r = row;
                c = col;
                found = true;
            }
        }
    }
    g->setRow(r);
    g->setCol(c);
    // Keeps the cursor's row in view. With a bottom row of 6, row 6 scrolls down by one, rows 2 to
    // 5 leave the view alone, row 8 makes row 5 the top, and row 1 gives -2, which is raised to 0.
    const int bottom = g->BottomRow();
    if (r == bottom) {
        g->setTopRow(g->TopRow() + 1);
    } else if (r < bottom - 4 || r > bottom) {
        g->setTopRow(std::max(r - 3, 0));
    }
}

void frmKAIMONO::Ntf_KAIMONO(QObject* sender, int16_t msgNo, int32_t startDate, int32_t endDate)
{
    Q_UNUSED(sender);
    Q_UNUSED(msgNo);
    Q_UNUSED(startDate);
    Q_UNUSED(endDate);
}

// Reports through cancel whether the window stays open: 1 while the modal flag is set or when
// close() is refused, otherwise 0.
void frmKAIMONO::FrmUnload(int16_t& cancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        cancel = 1;
        return;
    }
    cancel = close() ? 0 : 1;
}

void frmKAIMONO::closeEvent(QCloseEvent* event)
{
    // Tested here too because close() is also called directly, as by the close tool. Returning
    // before anything is released leaves a refused window fully working.
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    m_shoku.reset();
    m_ryori.reset();
    m_kondt.reset();
    removeMenus();
    // The side windows are unloaded before the base class handles the close. The pointers are
    // tested one by one, since a dialog may never have been opened or may have gone already.
    if (m_kikan) m_kikan->FrmUnload();
    if (m_print) m_print->SubFrmUnload();
    if (m_goods) m_goods->SubFrmUnload();
    RyoriTabWindow::closeEvent(event);
}

}  // namespace recipebook::shopping
