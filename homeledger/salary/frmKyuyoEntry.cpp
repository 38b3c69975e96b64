// The amounts of the slip window: typed in a grid's cell editor or taken from the calculator
// pad, and the choices that other windows ask of it.
#include <QComboBox>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/ui/BaseNotify.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/salary/frmKyuyo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

QString amountText(int64_t value)
{
    return platform::vb::Format(double(value), QStringLiteral("#,##0"));
}

}  // namespace

void frmKyuyo::gridClicked(int section)
{
    m_activeGrid = section;
    FlexGrid* g = grdKyuyo[size_t(section)];
    const int row = g->Row();
    if (row < 1 || g->RowData(row).toInt() == 0) return;
    if (basNew4::FncGetDentakuUse() != QStringLiteral("1")) return;  // the cell editor types
    // A fresh pad broadcast that only this window follows: a window that took the pad's
    // results before would write this amount into its own current cell as well.
    common::BaseNotify().Clear();
    common::BaseNotify().Add(this);
    if (!m_numpad) m_numpad = common::WindowRegistry::Create(QStringLiteral("frmNumpad"), this);
    if (!m_numpad) return;
    QString value = g->TextMatrix(row, 1);
    value.remove(QLatin1Char(','));
    m_numpad->setProperty("atai", value);
    m_numpad->setProperty("TextLen", 9);
    m_numpad->setProperty("ProDispFlag", 1);
    m_numpad->show();
}

void frmKyuyo::setAmount(int section, int row, int64_t amount)
{
    FlexGrid* g = grdKyuyo[size_t(section)];
    const int index = g->RowData(row).toInt() - 1;
    if (index < 0 || index >= int(m_items.size())) return;
    amount = std::clamp<int64_t>(amount, -999999999, 999999999);
    m_items[size_t(index)].Price = int32_t(amount);
    g->setTextMatrix(row, 1, amountText(amount));
    showSums();
    m_changed = 1;
    cmdSuitou->setEnabled(false);
}

void frmKyuyo::editDone(int section, int row)
{
    FlexGrid* g = grdKyuyo[size_t(section)];
    if (g->RowData(row).toInt() == 0) return;
    setAmount(section, row, parseAmount(g->TextMatrix(row, 1)));
}

void frmKyuyo::CalcNotify(QString& sMessage)
{
    if (sMessage.isEmpty()) return;
    FlexGrid* g = grdKyuyo[size_t(m_activeGrid)];
    const int row = g->Row();
    if (g->RowData(row).toInt() == 0) return;
    bool ok = false;
    const double v = sMessage.toDouble(&ok);
    if (!ok) return;
    setAmount(m_activeGrid, row, int64_t(std::nearbyint(v)));
    if (g->RowData(row + 1).toInt() != 0)
        g->setRow(row + 1);
    else if (m_numpad)
        m_numpad->hide();
}

void frmKyuyo::editKeyDown(int section, int& keyCode)
{
    if (keyCode != 13) return;
    // Enter takes the amount and goes on to the next item; on the last item it only ends the
    // edit.
    FlexGrid* g = grdKyuyo[size_t(section)];
    const int next = g->Row() + 1;
    if (next >= g->Rows() || g->RowData(next).toInt() == 0) return;
    QTimer::singleShot(0, this, [this, section, next] {
        FlexGrid* grid = grdKyuyo[size_t(section)];
        if (grid->isEditing() || next >= grid->Rows() || grid->RowData(next).toInt() == 0) return;
        grid->Select(next, 1);
        grid->EditCell();
    });
}

void frmKyuyo::selectPeriodMonth()
{
    const QString month = QString::number(kakeibo::FncGetKikanFrYear()) + QStringLiteral("年") +
                          QStringLiteral("%1").arg(kakeibo::FncGetKikanFrMonth(), 2) +
                          QStringLiteral("月");
    const int m = cboDate[0]->findText(month);
    if (m >= 0) cboDate[0]->setCurrentIndex(m);
}

void frmKyuyo::KyuyoSetChange(int16_t index, int16_t flag)
{
    if (index == cboKyuyoNm->currentIndex()) {
        if (cboKyuyoNm->count() > 0 && cboDate[0]->currentIndex() < 0) selectPeriodMonth();
        if (flag == 1) definitionChosen();
    } else if (index >= 0 && index < cboKyuyoNm->count()) {
        cboKyuyoNm->setCurrentIndex(index);
    }
}

}  // namespace homeledger
