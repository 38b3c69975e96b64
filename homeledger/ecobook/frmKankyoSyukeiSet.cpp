/*
 * Edits the settings of the environmental totals in three grids backed by two record sets, the
 * bags and the items. The constructor loads the records and fills the grids; after that each
 * finished cell edit goes straight into the records, and OK saves them together. An item row finds
 * its record through its row data, a position counted from 1, with 0 for a row that has no record
 * yet. The expense item and unit of a row come from a separate picker window, which answers
 * through TekiyouNotify while this dialog is subscribed to CHimoku. Closing ends that subscription
 * and takes the dialog off DlgForms.
 */
#include "homeledger/ecobook/frmKankyoSyukeiSet.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/ecobook/EcoIcons.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using platform::flexgrid::FlexGrid;
namespace vb = platform::vb;

namespace {
// A zero or negative factor shows as an empty cell, while 0.5 shows as 0.5000. The item list
// formats its factors directly instead, so a zero there appears as 0.0000.
QString factor(float v)
{
    return v > 0 ? vb::Format(double(v), QStringLiteral("##0.0000")) : QString();
}
// A cell's figure as the suite reads a number box (the editor has made it ASCII); 0 when none.
float number(const QString& text)
{
    const auto r = platform::text::readNumber(text, platform::text::NumberKind::Decimal);
    return r.status == platform::text::NumberReading::Number ? float(r.value) : 0.0f;
}
}  // namespace

frmKankyoSyukeiSet::frmKankyoSyukeiSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKankyoSyukeiSet"));
    setWindowTitle(QStringLiteral("環境集計の設定"));
    auto* top = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    // Stores each grid under its own number, because the grids are created in layout order 0, 2, 1
    // while the handlers and fill() address them by index.
    auto grid = [this](int i, int cols, int rows) {
        auto* g = new FlexGrid(this);
        g->setObjectName(QStringLiteral("vsGrid_%1").arg(i));
        g->setCols(cols);
        g->setRows(rows);
        g->setFixedRows(1);
        g->setFixedCols(0);
        g->setRowHeightMin(260);
        g->setEditable(platform::flexgrid::flexEDKbdMouse);
        vsGrid[size_t(i)] = g;
        return g;
    };
    auto* left = new QVBoxLayout;
    auto* l0 = new QLabel(QStringLiteral("生ごみ１個当たり"), this);
    l0->setObjectName(QStringLiteral("lbl_0"));
    left->addWidget(l0);
    FlexGrid* bags = grid(0, 2, 4);
    bags->setColWidth(0, 1200);
    bags->setColWidth(1, 1200);
    bags->setTextMatrix(0, 1, QStringLiteral("重量(Kg)"));
    bags->setColAlignment(1, platform::flexgrid::flexAlignCenterCenter);
    const char* sizes[3] = {"生ごみ(大)", "生ごみ(中)", "生ごみ(小)"};
    for (int r = 1; r <= 3; ++r) bags->setTextMatrix(r, 0, QString::fromUtf8(sizes[r - 1]));
    left->addWidget(bags);
    upper->addLayout(left);
    auto* right = new QVBoxLayout;
    auto* l1 = new QLabel(QStringLiteral("生ごみ１Kg当たり"), this);
    l1->setObjectName(QStringLiteral("lbl_1"));
    right->addWidget(l1);
    FlexGrid* factors = grid(2, 2, 2);
    factors->setColWidth(0, 1200);
    factors->setColWidth(1, 1200);
    factors->setTextMatrix(0, 0, QStringLiteral("ＣＯ2係数"));
    factors->setTextMatrix(0, 1, QStringLiteral("窒素係数"));
    right->addWidget(factors);
    upper->addLayout(right);
    top->addLayout(upper);
    auto* l2 = new QLabel(QStringLiteral("購入量より計算"), this);
    l2->setObjectName(QStringLiteral("lbl_2"));
    top->addWidget(l2);
    FlexGrid* list = grid(1, 5, 13);
    const std::array<int, 5> widths{1800, 1800, 900, 900, 900};
    const char* heads[5] = {"名称", "費目", "単位", "ＣＯ2係数", "窒素係数"};
    for (int c = 0; c < 5; ++c) {
        list->setColWidth(c, widths[size_t(c)]);
        list->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    }
    for (int c : {2, 3}) list->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    // List box selection lets several rows be marked at once; SubRowDelete goes through them with
    // IsSelected.
    list->setSelectionMode(platform::flexgrid::flexSelectionListBox);
    top->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    imgEditT = new QToolButton(this);
    imgEditT->setObjectName(QStringLiteral("imgEditT_0"));
    imgEditT->setToolTip(QStringLiteral("行削除"));
    imgEditT->setIcon(eco::ecoIcon(eco::EcoIcon::Items));
    buttons->addWidget(imgEditT);
    buttons->addStretch();
    cmdWrite = new QPushButton(QStringLiteral("OK"), this);
    cmdWrite->setObjectName(QStringLiteral("cmdWrite"));
    CmdClose = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ "), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    buttons->addWidget(cmdWrite);
    buttons->addWidget(CmdClose);
    top->addLayout(buttons);

    for (int i = 0; i < 3; ++i) {
        FlexGrid* g = vsGrid[size_t(i)];
        // The expense item and unit columns of the list are closed to typing because TekiyouNotify
        // fills them, and the bag size names are fixed labels.
        connect(g, &FlexGrid::BeforeEdit, this, [g, i](int, int col, bool& cancel) {
            cancel = (i == 1 && (col == 1 || col == 2)) || (i == 0 && col == 0);
            common::basApi::SubImeMode(g, i == 1 && col == 0 ? 1 : 0);
        });
        connect(g, &FlexGrid::KeyPressEdit, this, [g, i](int, int col, int& key) {
            // Enter, Escape and Backspace pass untouched, so the limit of 20 on the name cannot
            // block ending or correcting an edit.
            if (key == '\r' || key == 27 || key == 8) return;
            auto k = int16_t(key);
            if (i == 1 && col == 0) common::basMoji::SubKeyLenLimit(g->EditText(), k, 20);
            key = k;
        });
        // The weights and factors read through the suite's number reader, named by their
        // column: full-width digits and a decimal comma are taken however they come; what is no
        // number is told and stays in the cell for correcting, never read as the digits before
        // it; eight places.
        connect(g, &FlexGrid::StartEdit, this, [g, i](int, int col) {
            if (i == 1 && col == 0) return;
            QString name = g->TextMatrix(0, col).trimmed();
            // The name is the column heading cut at the bracket: 重量(Kg) gives 重量, while 窒素係数 has
            // no bracket and is used whole.
            name = name.left(name.indexOf(u'(') < 0 ? name.size() : name.indexOf(u'('));
            common::numberbox::SubNumberEditor(g->EditWindow(), name,
                                               common::numberbox::NumberKind::Decimal);
            if (auto* line = qobject_cast<QLineEdit*>(g->EditWindow()))
                common::numberbox::SubNumberBoxLength(line, 8);
        });
        connect(g, &FlexGrid::ValidateEdit, this, [g, i](int, int col, bool& cancel) {
            if (!(i == 1 && col == 0) && common::numberbox::FncEditorRefused(g->EditWindow()))
                cancel = true;
        });
        connect(g, &FlexGrid::AfterEdit, this,
                [this, i](int row, int col) { afterEdit(i, row, col); });
        // Grids 0 and 2 open their editor on a click below the heading. Grid 1 is left out because
        // listClicked decides by column between the editor and the picker.
        if (i != 1)
            connect(g, &FlexGrid::Click, this, [g] {
                if (g->Row() >= 1) g->EditCell();
            });
    }
    connect(list, &FlexGrid::Click, this, &frmKankyoSyukeiSet::listClicked);
    connect(imgEditT, &QToolButton::clicked, this, &frmKankyoSyukeiSet::SubRowDelete);
    connect(cmdWrite, &QPushButton::clicked, this, &frmKankyoSyukeiSet::cmdWrite_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);

    eco::EcoMasters::loadSettings(m_bags, m_items);
    fill();
    DlgForms().Add(this);
}

frmKankyoSyukeiSet::~frmKankyoSyukeiSet()
{
    // The dialog can be destroyed without a close event, so the subscription is ended here too.
    // m_closed tells whether closeEvent has already removed it from DlgForms.
    CHimoku().Remove(Keyget());
    if (!m_closed) DlgForms().Remove(objectName());
}

void frmKankyoSyukeiSet::fill()
{
    for (int r = 1; r <= 3; ++r)
        vsGrid[0]->setTextMatrix(
            r, 1, vb::Format(double(m_bags[size_t(r - 1)].weight), QStringLiteral("##0.00")));
    // One pair of factors serves all bag sizes and is kept in the first bag record; afterEdit
    // writes it back to the same place.
    vsGrid[2]->setTextMatrix(1, 0, factor(m_bags[0].co2));
    vsGrid[2]->setTextMatrix(1, 1, factor(m_bags[0].n2));
    FlexGrid* list = vsGrid[1];
    const int n = int(m_items.size());
    // Twelve item rows at least; from the thirteenth record on, one empty row below them.
    list->setRows(n < 13 ? 13 : n + 2);
    for (int i = 0; i < n; ++i) {
        const eco::KankyoHmkRec& r = m_items[size_t(i)];
        list->setTextMatrix(i + 1, 0, r.name);
        list->setTextMatrix(i + 1, 1, eco::EcoMasters::himokuName(r.hmkSeqCd));
        list->setTextMatrix(i + 1, 2, r.unit);
        list->setTextMatrix(i + 1, 3, vb::Format(double(r.co2), QStringLiteral("##0.0000")));
        list->setTextMatrix(i + 1, 4, vb::Format(double(r.n2), QStringLiteral("##0.0000")));
        list->setRowData(i + 1, i + 1);
    }
}

// Returns the record position of a row, counted from 1, and appends an empty record if the row has
// none. With 5 records, a first click on row 9 makes record 6 and stores 6 in that row, so row
// order and record order can differ. Appending may move the vector, so a reference into m_items
// must be taken after this call. The heading row gets no record; callers check for row 1 or above
// first.
int frmKankyoSyukeiSet::ensureRecord(int row)
{
    FlexGrid* list = vsGrid[1];
    int index = list->RowData(row).toInt();
    if (index == 0 && row >= 1) {
        m_items.push_back({});
        index = int(m_items.size());
        list->setRowData(row, index);
    }
    return index;
}

void frmKankyoSyukeiSet::listClicked()
{
    FlexGrid* list = vsGrid[1];
    const int row = list->Row();
    if (row < 1) return;
    ensureRecord(row);
    const int col = list->Col();
    if (col == 1) {
        // The pick belongs to this window alone: a window that followed the news before would
        // take the picked item into its own current row as well.
        CHimoku().Clear();
        CHimoku().Add(this);
        // The picker is created on first use and then only hidden and shown again. The QPointer
        // turns null if the window is destroyed, and the next click then creates a new one.
        if (!m_picker) {
            m_picker = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), this);
            if (!m_picker) return;
            // Makes the picker a window of its own although it may have a parent. Changing window
            // flags hides a widget, so this comes before show().
            m_picker->setWindowFlag(Qt::Window);
        }
        m_picker->setProperty("hensyu", 0);
        m_picker->show();
        return;
    }
    if (col == 0 || col == 3 || col == 4) list->EditCell();
}

// Copies a finished cell into its record; the grids are not read again when saving. A blank cell
// or a lone point counts as 0, so "." typed as a weight empties the cell and stores 0.
void frmKankyoSyukeiSet::afterEdit(int grid, int row, int col)
{
    FlexGrid* g = vsGrid[size_t(grid)];
    const QString text = g->TextMatrix(row, col).trimmed();
    const bool blank = text.isEmpty() || text == QStringLiteral(".");
    // The name column is exempt, since there a lone point is ordinary text and is stored as typed.
    if (blank && !(grid == 1 && col == 0)) g->setTextMatrix(row, col, QString());
    const float value = blank ? 0 : number(text);
    if (grid == 0 && col == 1 && row >= 1 && row <= 3) m_bags[size_t(row - 1)].weight = value;
    if (grid == 2 && row == 1) (col == 0 ? m_bags[0].co2 : m_bags[0].n2) = value;
    if (grid == 1 && row >= 1) {
        eco::KankyoHmkRec& r = m_items[size_t(ensureRecord(row) - 1)];
        if (col == 0) r.name = text;
        if (col == 3) r.co2 = value;
        if (col == 4) r.n2 = value;
    }
}

// Takes the picked expense item into the row that is current when the news arrives, not the one
// that was clicked. Only a pSyori of 0 is handled. The code goes into the record, while the item's
// text is put in the grid alone.
void frmKankyoSyukeiSet::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t&,
                                       int32_t& pCode0, int32_t&, int32_t&, QString& pTani,
                                       int16_t&, int16_t&)
{
    if (pSyori != 0) return;
    FlexGrid* list = vsGrid[1];
    const int row = list->Row();
    if (row < 1) return;
    eco::KankyoHmkRec& r = m_items[size_t(ensureRecord(row) - 1)];
    list->setTextMatrix(row, 1, sMessage.trimmed());
    r.hmkSeqCd = pCode0;
    list->setTextMatrix(row, 2, pTani.trimmed());
    r.unit = pTani;
    if (m_picker) m_picker->hide();
    CHimoku().Remove(Keyget());
    // Keeps a row below the one just filled, so the cursor can move down. With 13 rows and row 12
    // filled, the list grows to 14 and row 13 becomes current.
    if (row == list->Rows() - 1) list->setRows(list->Rows() + 1);
    list->setRow(row + 1);
}

void frmKankyoSyukeiSet::SubRowDelete()
{
    FlexGrid* list = vsGrid[1];
    for (int row = 1; row < list->Rows(); ++row) {
        const int index = list->RowData(row).toInt();
        if (!list->IsSelected(row) || index == 0) continue;
        // The record is marked and stays in the vector, because the row data of the other rows are
        // positions in it and erasing would shift them. saveSettings therefore receives the marked
        // records as well.
        m_items[size_t(index - 1)].state = 3;
        for (int c = 0; c < list->Cols(); ++c) list->setTextMatrix(row, c, QString());
        list->setIsSelected(row, false);
        // The emptied row stays in the list without a record, so its next edit or click starts a
        // new one and leaves the marked one alone.
        list->setRowData(row, 0);
    }
}

bool frmKankyoSyukeiSet::cmdWrite_Click()
{
    // Text in an open editor reaches the records only through afterEdit, so the focus is taken
    // away from the editor before the save.
    for (FlexGrid* g : vsGrid)
        if (g->isEditing()) g->setFocus();
    if (eco::EcoMasters::saveSettings(m_bags, m_items) != eco::MasterResult::Ok) {
        homeledger::FncMsgBox(eco::kMsgSettingsSaveFailed);
        return false;
    }
    close();
    return true;
}

void frmKankyoSyukeiSet::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        // Set before the calls below, so that a second close event, even one caused by them, skips
        // the clean-up and does not emit ULoadForm again.
        m_closed = true;
        if (m_picker) m_picker->hide();
        CHimoku().Remove(Keyget());
        if (QWidget* first = DlgForms().Item(int16_t(1))) first->setEnabled(true);
        DlgForms().AllClose(objectName());
        DlgForms().Remove(objectName());
        basKakei::SubMainForeground();
        emit ULoadForm();
    }
    QDialog::closeEvent(event);
}

}  // namespace homeledger
