/*
 * Shows the pay dates of one definition in an upper grid and their totals in a lower one. The
 * constructor lays out both grids without data, the caller then sets the properties, and the first
 * showEvent runs load. One pass over KyuyoMaster::listRows, type 0 and then type 1, writes the
 * upper rows and adds up the sums that fill the lower grid.
 */
#include "homeledger/salary/frmKyuyoList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/salary/KyuyoMaster.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

// The last 0 of the pattern keeps a zero visible: 1234567 gives "1,234,567" and 0 gives "0", not
// an empty cell.
QString amount(int64_t value)
{
    return platform::vb::Format(double(value), QStringLiteral("###,###,###,##0"));
}

// Splits a yyyymmdd number by division and remainder. Month and day are padded with a space to two
// places so that the dates line up: 20240305 gives "2024年 3月 5日".
QString dateText(int32_t date)
{
    return QString::number(date / 10000) + QStringLiteral("年") +
           QStringLiteral("%1").arg(date / 100 % 100, 2) + QStringLiteral("月") +
           QStringLiteral("%1").arg(date % 100, 2) + QStringLiteral("日");
}

}  // namespace

frmKyuyoList::frmKyuyoList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKyuyoList"));
    setWindowTitle(QStringLiteral("給与明細の一覧"));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("給与明細の名前："), this));
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    head->addWidget(lblName, 1);
    top->addLayout(head);
    grdList1 = new FlexGrid(this);
    grdList1->setObjectName(QStringLiteral("grdList1"));
    grdList2 = new FlexGrid(this);
    grdList2->setObjectName(QStringLiteral("grdList2"));
    top->addWidget(grdList1, 1);
    top->addWidget(grdList2);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    top->addLayout(bottom);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    const char* headings[] = {"月",       "日",           "種類",       "収入合計",
                              "支出合計", "口座預入合計", "差引き残高", "転記"};
    // The day column is kept but never shown: a sliver of it would only draw a cut heading.
    const int widths1[] = {1620, 7, 540, 1350, 1350, 1350, 1350, 540};
    grdList1->setCols(8);
    grdList1->setFixedCols(0);
    grdList1->setFixedRows(1);
    grdList1->setRows(1);
    for (int c = 0; c < 8; ++c) {
        grdList1->setTextMatrix(0, c, QString::fromUtf8(headings[c]));
        grdList1->setColWidth(c, widths1[c]);
    }
    // load puts the whole date in column 0 and leaves this column empty, but its place still
    // counts: the amounts begin at column 3.
    grdList1->setColHidden(1, true);
    grdList1->setColAlignment(0, 4);  // centred
    // The lower grid has no day column, so its amounts sit in columns 2 to 5, with the same widths
    // as columns 3 to 6 above. Keep the two width lists in step.
    const int widths2[] = {1620, 540, 1350, 1350, 1350, 1350, 810};
    grdList2->setCols(7);
    grdList2->setFixedCols(0);
    grdList2->setFixedRows(0);
    grdList2->setRows(3);
    for (int c = 0; c < 7; ++c) grdList2->setColWidth(c, widths2[c]);
    DlgForms().Add(this);
}

// The entry is removed by object name, so the name set in the constructor must not change while
// the dialog lives.
frmKyuyoList::~frmKyuyoList() { DlgForms().Remove(objectName()); }

// A dialog can be shown more than once. The flag limits the reading to the first time, so the code
// and the name must be set before then.
void frmKyuyoList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    load();
}

void frmKyuyoList::load()
{
    lblName->setText(m_name);
    std::array<std::array<int64_t, 4>, 2> sums{};
    // Row 0 holds the headings. The row number runs on across both types, so the bonus rows follow
    // directly after the salary rows.
    int row = 1;
    for (uint8_t type = 0; type < 2; ++type) {
        for (const salary::KyuyoListRow& r : salary::KyuyoMaster::listRows(type, m_kyuyoCd)) {
            grdList1->setRows(row + 1);
            grdList1->setTextMatrix(row, 0, dateText(r.date));
            grdList1->setTextMatrix(row, 2,
                                    type == 0 ? QStringLiteral("給与") : QStringLiteral("賞与"));
            // This order must match the headings of columns 3 to 6. The same index c also picks
            // the total in sums.
            const int64_t values[] = {r.income, r.expense, r.deposits, r.net};
            for (int c = 0; c < 4; ++c) {
                grdList1->setTextMatrix(row, 3 + c, amount(values[c]));
                sums[type][size_t(c)] += values[c];
            }
            grdList1->setTextMatrix(row, 7, r.posted ? QStringLiteral("済み") : QString());
            ++row;
        }
    }
    // Rows 0 and 1 take the sums of their own type and row 2 adds the two: 200000 for salary and
    // 300000 for bonus give 500000. Without any pay dates the rows still appear, with zeros.
    for (int r = 0; r < 3; ++r) {
        grdList2->setTextMatrix(r, 0, r < 2 ? QStringLiteral("合計") : QStringLiteral("総合計"));
        grdList2->setTextMatrix(r, 1,
                                r == 0   ? QStringLiteral("給与")
                                : r == 1 ? QStringLiteral("賞与")
                                         : QString());
        for (int c = 0; c < 4; ++c) {
            const int64_t v =
                r < 2 ? sums[size_t(r)][size_t(c)] : sums[0][size_t(c)] + sums[1][size_t(c)];
            grdList2->setTextMatrix(r, 2 + c, amount(v));
        }
    }
}

}  // namespace homeledger
