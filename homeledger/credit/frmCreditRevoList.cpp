/*
 * Fills a three-column grid of date, item and amount when the dialog is first shown. showEvent
 * runs SubListInit for the header and widths, then SubListDisp, which reads two lists from
 * basRevo: the stored records of the card in m_code and the card rows not yet saved. Both go below
 * the header through one running row number before the sort by date. setCode has to come before
 * the first show, because later shows do not read the lists again.
 */
#include "homeledger/credit/frmCreditRevoList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "homeledger/data/basRevo.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
// Splits a yyyymmdd number: 20240305 comes out as 2024/03/05. Without the zero padding the string
// sort in SubListDisp would put month 10 before month 2.
QString dateText(int32_t ymd)
{
    return QStringLiteral("%1/%2/%3")
        .arg(ymd / 10000, 4, 10, QLatin1Char('0'))
        .arg(ymd / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(ymd % 100, 2, 10, QLatin1Char('0'));
}
QString amountText(int32_t value)
{
    return platform::vb::Format(double(value), QStringLiteral("#,##0"));
}
}  // namespace

frmCreditRevoList::frmCreditRevoList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCreditRevoList"));
    setWindowTitle(QStringLiteral("リボ払い利用一覧"));
    auto* top = new QVBoxLayout(this);
    vsFlexArray1 = new platform::flexgrid::FlexGrid(this);
    vsFlexArray1->setObjectName(QStringLiteral("vsFlexArray1"));
    vsFlexArray1->setMinimumSize(330, 190);
    top->addWidget(vsFlexArray1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("Command1"));
    row->addWidget(close);
    top->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmCreditRevoList::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        SubListInit();
        SubListDisp();
    }
    QDialog::showEvent(event);
}

void frmCreditRevoList::SubListInit()
{
    vsFlexArray1->setCols(3);
    vsFlexArray1->setRows(1);
    vsFlexArray1->setFixedRows(1);
    vsFlexArray1->setFixedCols(1);
    vsFlexArray1->setColWidth(0, 1200);
    vsFlexArray1->setColWidth(1, 2100);
    vsFlexArray1->setColWidth(2, 1400);
    vsFlexArray1->setTextMatrix(0, 0, QStringLiteral("利用日"));
    vsFlexArray1->setTextMatrix(0, 1, QStringLiteral("費目"));
    vsFlexArray1->setTextMatrix(0, 2, QStringLiteral("利用金額"));
}

void frmCreditRevoList::SubListDisp()
{
    std::vector<SuiRevRecord> stored;
    int16_t count = 0;
    basRevo::SubGetSuiRevList(m_code, stored, count);
    std::vector<SuitouRecord> unsaved;
    int16_t count2 = 0;
    basRevo::SubGetCardRows(unsaved, count2);
    // Room for the header and both counts; a loop stops early if its vector is shorter than its
    // count, and the setRows after the loops trims what stayed unused.
    vsFlexArray1->setRows(1 + count + count2);
    vsFlexArray1->setColAlignment(0, 7);
    vsFlexArray1->setColAlignment(2, 7);
    int row = 1;
    // Records start at index 1, so a count of 3 needs a vector of 4 elements.
    for (int i = 1; i <= count && i < int(stored.size()); ++i, ++row) {
        vsFlexArray1->setTextMatrix(row, 0, dateText(stored[size_t(i)].SuitouDate));
        vsFlexArray1->setTextMatrix(row, 1, stored[size_t(i)].HmkNm);
        vsFlexArray1->setTextMatrix(row, 2, amountText(stored[size_t(i)].Price));
    }
    for (int j = 1; j <= count2 && j < int(unsaved.size()); ++j, ++row) {
        const SuitouRecord& r = unsaved[size_t(j)];
        vsFlexArray1->setTextMatrix(row, 0, dateText(r.SuitouDate));
        // An unsaved row is named through its item codes, where a stored record brings the name
        // along.
        vsFlexArray1->setTextMatrix(row, 1, kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd));
        vsFlexArray1->setTextMatrix(row, 2, amountText(r.Price));
    }
    vsFlexArray1->setRows(row);
    // The sort works on the date column and is skipped below two data rows: one row leaves row at
    // 2.
    vsFlexArray1->setCol(0);
    // Rows of one date keep the order they were listed in.
    if (row > 2) vsFlexArray1->Sort(0, platform::flexgrid::flexSortStringAscending);
}

}  // namespace homeledger
