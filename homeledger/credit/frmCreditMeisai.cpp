/*
 * Runs the dialog in which one card's withdrawal is corrected, with two grids working as views on
 * a single book object, m_book. SetData names the withdrawal, the first show loads it and fills
 * the grids, and from then on clicks open cells, key presses are filtered and finished edits are
 * written into m_book. Grid rows find their lines through the number kept in RowData, and the
 * total is computed from m_book, so a change has to reach the book before the total is refreshed.
 * Deletions are only flagged until OK saves the book, emits the new total with the changes per
 * item, and closes.
 */
#include "homeledger/credit/frmCreditMeisai.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/CreditPlan.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using platform::flexgrid::FlexGrid;
// The colour is also a lock: grid1Clicked compares a date cell's background with it to refuse
// editing, so painting other cells with it would block them too.
const QColor kStored(232, 241, 255);  // 16773608: a stored purchase date
// Column widths are counted in this unit, so a width of 20 becomes 1800.
constexpr int kUnit = 90;

// Turns a number into cell text without padding: month 3 gives "3" whatever digits says, and 0
// gives an empty cell.
QString hashFormat(int64_t value, int digits)
{
    // The "#"-only formats show nothing for 0.
    if (value == 0) return QString();
    Q_UNUSED(digits);
    return QString::number(value);
}
}  // namespace

frmCreditMeisai::frmCreditMeisai(QWidget* parent) : CreditMeisaiWindow(parent)
{
    // Keyget returns this name, and DlgForms and CHimoku entries are removed by it, so it must not
    // change while the window lives.
    setObjectName(QStringLiteral("frmCreditMeisai"));
    setWindowTitle(QStringLiteral("クレジット支払い明細"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("frmCreditMeisai { background: #C0FFC0; }"));
    buildControls();
    // The statement's own size, wide enough for both grids' columns side by side with the
    // total; the layout alone would make it narrower than its grids.
    resize(std::max(platform::ui::twipsToPixelsX(6285), sizeHint().width()),
           std::max(platform::ui::twipsToPixelsY(5160), sizeHint().height()));
}

// Repeats the removals of closeEvent for a window that is destroyed without having been closed, so
// that neither list keeps a pointer to it.
frmCreditMeisai::~frmCreditMeisai()
{
    CHimoku().Remove(Keyget());
    DlgForms().Remove(objectName());
}

// Creates the controls as children of the window, which therefore owns and deletes them, and wires
// the grids' signals to the handlers below.
void frmCreditMeisai::buildControls()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    head->addWidget(label("lbl_0", QStringLiteral("クレジット名")), 0, 0);
    lblCreditNm = label("lblCreditNm", QString());
    lblCreditNm->setStyleSheet(QStringLiteral("background: white"));
    head->addWidget(lblCreditNm, 0, 1);
    head->addWidget(label("lbl_2", QStringLiteral("引落日")), 0, 2);
    lblHikiDay = label("lblHikiDay", QString());
    lblHikiDay->setStyleSheet(QStringLiteral("background: white"));
    head->addWidget(lblHikiDay, 0, 3);
    head->addWidget(label("lbl_3", QStringLiteral("日")), 0, 4);
    head->addWidget(label("lbl_1", QStringLiteral("引落口座名")), 1, 0);
    lblKouzaNm = label("lblKouzaNm", QString());
    lblKouzaNm->setStyleSheet(QStringLiteral("background: white"));
    head->addWidget(lblKouzaNm, 1, 1);
    btnDelete = new QPushButton(QStringLiteral("一行削除"), this);
    btnDelete->setObjectName(QStringLiteral("btn_0"));
    head->addWidget(btnDelete, 1, 3, 1, 2);
    top->addLayout(head);
    GrdList1 = new FlexGrid(this);
    GrdList1->setObjectName(QStringLiteral("GrdList1"));
    GrdList1->setMinimumHeight(180);
    top->addWidget(GrdList1);
    GrdList2 = new FlexGrid(this);
    GrdList2->setObjectName(QStringLiteral("GrdList2"));
    GrdList2->setFixedHeight(52);
    top->addWidget(GrdList2);
    auto* totalRow = new QHBoxLayout;
    auto* label8 = label("Label8", QStringLiteral("合計"));
    label8->setAlignment(Qt::AlignCenter);
    label8->setFrameShape(QFrame::Box);
    lblTotal = label("lblTotal", QString());
    lblTotal->setAlignment(Qt::AlignCenter);
    lblTotal->setFrameShape(QFrame::Box);
    totalRow->addWidget(label8, 2);
    totalRow->addWidget(lblTotal, 1);
    top->addLayout(totalRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btn_2"));
    btnCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    btnCancel->setObjectName(QStringLiteral("btn_1"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);

    connect(GrdList1, &FlexGrid::Click, this, &frmCreditMeisai::grid1Clicked);
    connect(GrdList2, &FlexGrid::Click, this, &frmCreditMeisai::grid2Clicked);
    // The key arrives by reference; keyPressed sets it to 0 to refuse it.
    connect(GrdList1, &FlexGrid::KeyPressEdit, this,
            [this](int, int, int& key) { keyPressed(key, GrdList1); });
    connect(GrdList2, &FlexGrid::KeyPressEdit, this,
            [this](int, int, int& key) { keyPressed(key, GrdList2); });
    // The grid last pressed shows its selection; the other shows none, so that one line is
    // plainly the one 一行削除 acts on.
    connect(GrdList1, &FlexGrid::MouseDown, this, [this] { showSelectionOf(GrdList1); });
    connect(GrdList2, &FlexGrid::MouseDown, this, [this] { showSelectionOf(GrdList2); });
    connect(GrdList1, &FlexGrid::AfterEdit, this, &frmCreditMeisai::grid1Edited);
    connect(GrdList2, &FlexGrid::AfterEdit, this, &frmCreditMeisai::grid2Edited);
    connect(btnDelete, &QPushButton::clicked, this, &frmCreditMeisai::deleteClicked);
    connect(btnOk, &QPushButton::clicked, this, &frmCreditMeisai::okClicked);
    // Cancel takes the same way out as OK, through closeEvent, so the clean-up there serves both.
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
}

// Has to be called before the window is first shown: showEvent loads the book once, for the values
// given here.
void frmCreditMeisai::SetData(int16_t pCode, int16_t pKouzaCd, int32_t pSerdate)
{
    m_book.SetData(pCode, pKouzaCd, pSerdate);
}

// Row 0 of the upper grid holds the headings, which leaves 49 rows for lines until SubGridDisp
// needs more. Both grids have seven columns so that the amount is column 6 in each.
void frmCreditMeisai::SubGridInit()
{
    GrdList1->setCols(7);
    GrdList1->setRows(50);
    GrdList1->setFixedRows(1);
    GrdList1->setFixedCols(1);
    const int widths1[6] = {4, 20, 4, 6, 4, 4};
    for (int c = 0; c < 6; ++c) GrdList1->setColWidth(c, widths1[c] * kUnit);
    // The amount column takes what the other six leave: they use 42 units, 3780, so it gets 5955 -
    // 3780 - 300 = 1875.
    GrdList1->setColWidth(6, 5955 - 42 * kUnit - 300);
    const char* heads[7] = {"No", "費目", "回", "年", "月", "日", "金額"};
    for (int c = 0; c < 7; ++c) GrdList1->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    for (int c : {0, 2, 3, 4, 5, 6}) GrdList1->setColAlignment(c, 7);
    GrdList2->setCols(7);
    GrdList2->setRows(2);
    GrdList2->setFixedRows(0);
    GrdList2->setFixedCols(3);
    // Columns 3 to 5 have no width here; they only keep the amount in column 6.
    const int widths2[7] = {4, 20, 18, 0, 0, 0, 14};
    for (int c = 0; c < 7; ++c) GrdList2->setColWidth(c, widths2[c] * kUnit);
    GrdList2->setColAlignment(6, 7);
}

// Loads on the first show only. A later show, for instance after the window was hidden, must not
// load again, since that would replace lines the user has changed.
void frmCreditMeisai::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        SubGridInit();
        lblCreditNm->setText(kakeibo::FncGetCreditNm(m_book.CreditCd));
        m_book.Load();
        lblKouzaNm->setText(m_book.KouzaNm);
        // The date is a yyyymmdd number, so the remainder by 100 is the day: 20240527 gives 27.
        lblHikiDay->setText(QStringLiteral(" ") + QString::number(m_book.HikiDate % 100));
        SubGridDisp();
        showTotal();
        // Taken before the user can change anything: okClicked subtracts these sums from those
        // after the save to get the change per item.
        if (ProSuitouSyukei == 1) m_startSums = m_book.FncSyukei(false);
        m_active = GrdList1;
        DlgForms().Add(this);
    }
    CreditMeisaiWindow::showEvent(event);
}

void frmCreditMeisai::showSelectionOf(FlexGrid* grid)
{
    for (FlexGrid* g : {GrdList1, GrdList2})
        g->setHighLight(g == grid ? platform::flexgrid::flexHighlightAlways
                                  : platform::flexgrid::flexHighlightNever);
}

// Fills the grids from m_book. Line i goes to row i + 1, and the row's RowData gets that same
// 1-based number, which lineOfRow later uses to find the line; 0 is left to mean a row without a
// line.
void frmCreditMeisai::SubGridDisp()
{
    for (size_t i = 0; i < m_book.Lines.size(); ++i) {
        const int row = int(i) + 1;
        // Row numbers start at 0 with the headings, so 60 lines need 61 rows.
        if (GrdList1->Rows() <= row) GrdList1->setRows(row + 1);
        const BunkatuRecord& r = m_book.Lines[i].row;
        GrdList1->setTextMatrix(row, 0, QString::number(row));
        GrdList1->setTextMatrix(row, 1, kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd).trimmed());
        GrdList1->setTextMatrix(row, 2, hashFormat(r.BunkatuSeqNo, 3));
        // A date of 0 or less becomes 0, which hashFormat shows as three empty cells. 20240315 is
        // split into 2024, 3 and 15.
        const int32_t d = r.SuitouDate > 0 ? r.SuitouDate : 0;
        GrdList1->setTextMatrix(row, 3, hashFormat(d / 10000, 4));
        GrdList1->setTextMatrix(row, 4, hashFormat(d / 100 % 100, 2));
        GrdList1->setTextMatrix(row, 5, hashFormat(d % 100, 2));
        GrdList1->setTextMatrix(row, 6, CreditPlan::FncFormatAmount(r.BunkatuPrice));
        GrdList1->setRowData(row, row);
        // The amount in column 6 is left unpainted. The colour locks only columns 3 to 5; a click
        // on the item in column 1 still opens the list.
        for (int c = 1; c <= 5; ++c) GrdList1->setCellBackColor(row, c, kStored);
    }
    GrdList1->setHighLight(platform::flexgrid::flexHighlightNever);
    // The current row is put on the headings, so 一行削除 finds no line to act on before the user has
    // chosen a row.
    GrdList1->setRow(0);
    GrdList1->setCol(0);
    // Row 0 shows the principal from Revo[0] and row 1 the charge from Revo[1]; grid2Edited relies
    // on the same numbering. Any other card gets the lower grid disabled.
    if (m_book.Card.RevoFlg == 1) {
        GrdList2->setTextMatrix(0, 1, QStringLiteral("リボ利用支払い"));
        GrdList2->setTextMatrix(0, 2, QStringLiteral("元金支払い"));
        GrdList2->setTextMatrix(1, 2, QStringLiteral("手数料"));
        GrdList2->setTextMatrix(0, 6, CreditPlan::FncFormatAmount(m_book.Revo[0].RevoPrice));
        GrdList2->setTextMatrix(1, 6, CreditPlan::FncFormatAmount(m_book.Revo[1].RevoPrice));
        GrdList2->setRowData(0, 0);
        GrdList2->setRowData(1, 0);
        GrdList2->setEnabled(true);
    } else {
        GrdList2->setEnabled(false);
    }
    GrdList2->setHighLight(platform::flexgrid::flexHighlightNever);
}

void frmCreditMeisai::showTotal()
{
    lblTotal->setText(CreditPlan::FncFormatAmount(m_book.FncGetTotal()));
}

// Gives the book line behind a grid row, or null for the heading row, a row out of range and a row
// that has no line yet. Callers must test for null. The pointer leads into m_book.Lines, so look
// it up again after adding a line instead of keeping it.
MeisaiRecord* frmCreditMeisai::lineOfRow(int row)
{
    if (row < 1 || row >= GrdList1->Rows()) return nullptr;
    const int n = GrdList1->RowData(row).toInt();
    if (n < 1 || n > int(m_book.Lines.size())) return nullptr;
    return &m_book.Lines[size_t(n - 1)];
}

// Prepares the clicked row and opens the cell if it may be edited. An empty row gets its line at
// the click, before anything is typed, so that grid1Edited and TekiyouNotify find one to write to.
void frmCreditMeisai::grid1Clicked()
{
    m_active = GrdList1;
    const int row = GrdList1->Row();
    if (row < 1) return;
    if (GrdList1->RowData(row).toInt() == 0) {
        GrdList1->setRowData(row, m_book.AddLine());
    } else if (MeisaiRecord* l = lineOfRow(row); l && l->deleted()) {
        // A deleted line is reused in place. Its item and amount start from zero and it is tied to
        // this withdrawal and card again; EditFlg keeps its 3 until a cell is edited or an item
        // picked.
        l->row.HmkSeqCd = 0;
        l->row.BunkatuPrice = 0;
        l->row.HikiDate = m_book.HikiDate;
        l->row.CreditCd = m_book.CreditCd;
    }
    // Looked up again because the row may have received its line just above.
    MeisaiRecord* line = lineOfRow(row);
    const int col = GrdList1->Col();
    switch (col) {
        case 1: {
            // A fresh item broadcast that only this window follows: a window that followed
            // the news before would take the picked item into its own current row as well.
            CHimoku().Clear();
            CHimoku().Add(this);
            // Tells closeEvent that there is a subscription to remove.
            m_subscribed = true;
            QWidget* list = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), this);
            if (!list) return;
            // With this window as parent, the list would otherwise appear inside it; the flag
            // makes it a window of its own.
            list->setWindowFlag(Qt::Window);
            list->setAttribute(Qt::WA_DeleteOnClose);
            list->setProperty("hensyu", 0);
            list->show();
            if (auto* o = list->findChild<QWidget*>(QStringLiteral("Opt_0"))) o->setEnabled(false);
            if (auto* o = list->findChild<QWidget*>(QStringLiteral("Opt_2"))) o->setEnabled(false);
            if (auto* o = list->findChild<QAbstractButton*>(QStringLiteral("Opt_1"))) o->click();
            return;
        }
        case 2:
            // A stored line keeps its instalment number: it is the row's key.
            if (line && line->stored()) return;
            m_limit = 2;
            break;
        case 3:
        case 4:
        case 5:
            // Only cells painted by SubGridDisp are refused. New lines have no such colour, and
            // deleteClicked takes it away, so dates can be typed in those rows.
            if (GrdList1->CellBackColor(row, col) == kStored) {
                common::basModalShow::FncMsgBox(CreditMsg::kDateFixed,
                                                common::basModalShow::vbOKOnly);
                return;
            }
            m_limit = col == 3 ? 4 : 2;
            break;
        case 6:
            m_limit = 9;
            break;
        default:
            return;
    }
    // Comes after the switch, since keyPressed measures the typing against the m_limit chosen
    // there.
    GrdList1->EditCell();
}

void frmCreditMeisai::grid2Clicked()
{
    m_active = GrdList2;
    if (GrdList2->Col() != 6) return;
    m_limit = 9;
    GrdList2->EditCell();
}

// Lets through digits and a leading minus up to m_limit characters; every other key is set to 0.
void frmCreditMeisai::keyPressed(int& key, FlexGrid* grid)
{
    // What the key replaces (the selected text) does not count against the limit.
    QString text = grid->EditText();
    for (QLineEdit* e : grid->findChildren<QLineEdit*>(QStringLiteral("flexEditor"))) {
        if (e->isVisible() && e->hasSelectedText())
            text.remove(e->selectionStart(), e->selectedText().size());
    }
    // A minus is accepted only when nothing else would remain in the cell, which keeps it in first
    // place.
    if (key == '-' && !text.trimmed().isEmpty()) {
        key = 0;
        return;
    }
    // The sign does not use up a digit: with a limit of 9, "-12345678" is nine characters long and
    // still takes one more digit.
    const int limit = m_limit + (text.startsWith(QLatin1Char('-')) ? 1 : 0);
    // Checked before the key is added, so equality already refuses: with a limit of 2, "12" takes
    // no third digit.
    if (common::basMoji::FncLenB(text) >= limit) {
        key = 0;
        return;
    }
    if (!(key >= '0' && key <= '9') && key != '-') key = 0;
}

// Passes the finished text to FncMeisaiCellSet and shows what comes back, which can differ from
// what was typed. A lone minus counts as an empty cell.
void frmCreditMeisai::grid1Edited(int row, int col)
{
    MeisaiRecord* line = lineOfRow(row);
    if (!line) return;
    QString text = GrdList1->TextMatrix(row, col);
    if (text.trimmed() == QLatin1String("-")) text.clear();
    GrdList1->setTextMatrix(row, col, FncMeisaiCellSet(row, col, *line, text));
    m_book.BunkatuChanged = true;
}

// Stores one typed value in the line and returns the text the cell should show. The date parts are
// read from the cells, not from the line, because a new line's date may be half typed; SuitouDate
// is set only once year, month and day are all there.
QString frmCreditMeisai::FncMeisaiCellSet(int row, int col, MeisaiRecord& line, const QString& text)
{
    // Set before the value is checked, so a corrected entry marks the line as well. It also
    // replaces the 3 of a deleted line, which brings that line back.
    line.EditFlg = 1;
    int year = int(platform::vb::Val(GrdList1->TextMatrix(row, 3)));
    int month = int(platform::vb::Val(GrdList1->TextMatrix(row, 4)));
    int day = int(platform::vb::Val(GrdList1->TextMatrix(row, 5)));
    const QString t = text.trimmed();
    const int v = int(platform::vb::Val(t));
    const int32_t old = line.row.SuitouDate;
    // Works on year, month and day by reference, so each case must put its new value there first.
    // The day is written back to its cell because FncDayLimit may return another one. 2024, 3 and
    // 15 are stored as 20240315.
    const auto setDate = [&] {
        day = common::basUniChgAnsi::FncDayLimit(int16_t(year), int16_t(month), int16_t(day));
        GrdList1->setTextMatrix(row, 5, QString::number(day));
        line.row.SuitouDate = year * 10000 + month * 100 + day;
    };
    switch (col) {
        case 2:
            line.row.BunkatuSeqNo = int16_t(t.isEmpty() ? 0 : v);
            return text;
        case 3:
            if (t.isEmpty()) return text;
            if (v >= 1980) {
                year = v;
                if (month > 0 && day > 0) setDate();
                return text;
            }
            // A year before 1980 is not taken: the cell returns to the stored date's year, or
            // shows 1980 if there is none.
            return QString::number(old > 0 ? old / 10000 : 1980);
        case 4:
            if (t.isEmpty()) return text;
            if (v >= 1 && v <= 12) {
                month = v;
                if (year > 0 && day > 0) setDate();
                return text;
            }
            // A month outside 1 to 12 falls back to the stored one. Without a stored date it goes
            // to the nearer end: 0 gives 1 and 13 gives 12.
            if (old > 0) return QString::number(old / 100 % 100);
            return QString::number(v <= 0 ? 1 : 12);
        case 5:
            if (t.isEmpty()) return text;
            if (v < 0) return QString();
            // Day 0 is read as 1, while a negative day has already emptied the cell.
            day = v == 0 ? 1 : v;
            if (year > 0 && month > 0) {
                setDate();
            } else if (day > 31) {
                // The month is not known yet, so 31 is the only bound: 45 becomes 31. Once year
                // and month are typed, setDate passes the day through FncDayLimit.
                day = 31;
            }
            // Returns day and not the typed text, since grid1Edited overwrites the cell that
            // setDate has just corrected.
            return QString::number(day);
        case 6:
            // The price goes into the line before showTotal, which adds up the book and not the
            // cells.
            line.row.BunkatuPrice = t.isEmpty() ? 0 : CreditPlan::FncAmount(t);
            showTotal();
            return CreditPlan::FncFormatAmount(line.row.BunkatuPrice);
        default:
            return text;
    }
}

// Takes a typed principal (row 0) or charge (row 1) into the book. An amount also lifts the
// deletion of its own row; an emptied cell stores 0 and leaves the deletion mark as it is.
void frmCreditMeisai::grid2Edited(int row, int col)
{
    m_book.RevoChanged = true;
    QString text = GrdList2->TextMatrix(row, col);
    if (text.trimmed() == QLatin1String("-")) text.clear();
    if (row == 0 || row == 1)
        m_book.Revo[row].RevoPrice = text.trimmed().isEmpty() ? 0 : CreditPlan::FncAmount(text);
    if (!text.trimmed().isEmpty() && (row == 0 || row == 1)) {
        m_book.RevoDeleted[row] = false;
        GrdList2->setRowData(row, 0);
    }
    // After the line is revived, so that the total shown counts the amount just typed, as the
    // total handed to the passbook at OK does.
    showTotal();
}

// Receives the item picked in the list opened by grid1Clicked. It goes to the row that is current
// now, so moving to another row while the list is open moves the target too.
void frmCreditMeisai::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                                    int32_t& pCode0, int32_t&, int32_t&, QString&, int16_t&,
                                    int16_t&)
{
    if (pSyori != 0 || pTekiyouFlg != 1) return;
    const int row = GrdList1->Row();
    MeisaiRecord* line = lineOfRow(row);
    if (!line) return;
    GrdList1->setTextMatrix(row, 1, sMessage.trimmed());
    line->row.HmkType = 1;
    line->row.HmkSeqCd = pCode0;
    line->EditFlg = 1;
    m_book.BunkatuChanged = true;
    showTotal();
}

// Deletes in the grid used last, after asking. Nothing leaves the book here: lines and amounts are
// marked, and the marks take effect when OK saves.
void frmCreditMeisai::deleteClicked()
{
    using common::basModalShow::FncMsgBox;
    if (m_active == GrdList1) {
        const int row = GrdList1->Row();
        MeisaiRecord* line = lineOfRow(row);
        if (row < 1 || !line || GrdList1->TextMatrix(row, 1).trimmed().isEmpty()) return;
        if (FncMsgBox(CreditMsg::kDeleteAsk, common::basModalShow::vbOKCancel) !=
            common::basModalShow::vbOK)
            return;
        // The line stays in Lines and the row keeps its RowData, so the numbers of the other rows
        // remain right and a click on this row can reuse the line.
        line->EditFlg = 3;
        for (int c = 0; c <= 6; ++c) {
            GrdList1->setTextMatrix(row, c, QString());
            GrdList1->setCellBackColor(row, c, QColor());
        }
        m_book.BunkatuChanged = true;
    } else {
        if (m_book.RevoDeleted[0]) return;
        if (FncMsgBox(CreditMsg::kDeleteAsk, common::basModalShow::vbOKCancel) !=
            common::basModalShow::vbOK)
            return;
        // Principal and charge are deleted together. Clearing starts at column 3 so that the
        // captions in columns 1 and 2 stay for a new entry.
        for (int r = 0; r < 2; ++r) {
            for (int c = 3; c <= 6; ++c) GrdList2->setTextMatrix(r, c, QString());
            GrdList2->setRowData(r, -1);
            m_book.RevoDeleted[r] = true;
        }
        m_book.RevoChanged = true;
    }
    showTotal();
}

// Saves first and reports afterwards: the opener gets the total and the changes only when FncSave
// has succeeded.
void frmCreditMeisai::okClicked()
{
    // FncSave writes what m_book holds, and typed text gets there only through AfterEdit, so the
    // focus is taken from an open cell editor first.
    if (GrdList1->isEditing() || GrdList2->isEditing()) setFocus();
    std::vector<int> missing;
    if (!m_book.FncSave(missing)) {
        // Nothing was stored: the opener keeps its amount and the user the lines typed.
        common::basModalShow::FncMsgBox(CreditMsg::kMeisaiSaveFailed,
                                        common::basModalShow::vbOKOnly);
        return;
    }
    // The save itself succeeded; each entry in missing only brings one message, and the rest of OK
    // goes on.
    for (size_t i = 0; i < missing.size(); ++i)
        common::basModalShow::FncMsgBox(CreditMsg::kCannotRewrite, common::basModalShow::vbOKOnly);
    std::vector<int32_t> changes;
    if (ProSuitouSyukei == 1) {
        // Sums after the save minus those from the first show: 5000 then and 7000 now gives 2000.
        // The subtraction is done in 64 bits. Unless ProSuitouSyukei is 1, the list goes out
        // empty.
        changes = m_book.FncSyukei(true);
        for (size_t k = 0; k < changes.size() && k < m_startSums.size(); ++k)
            changes[k] = int32_t(int64_t(changes[k]) - m_startSums[k]);
    }
    Q_EMIT CreMeisai(m_book.FncGetTotal(), changes);
    close();
}

// A window can receive more than one close event; m_closed lets the clean-up run once. The close
// is accepted in every case, and input not saved by then is dropped without a question.
void frmCreditMeisai::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        DlgForms().AllClose(objectName());
        DlgForms().Remove(objectName());
        if (m_subscribed) CHimoku().Remove(Keyget());
    }
    event->accept();
}

}  // namespace homeledger
