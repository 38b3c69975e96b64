#pragma once

#include <QDialog>
#include <vector>

#include "homeledger/data/basHimoku.h"

class QLabel;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "予算設定": one monthly budget per main item of the new ledger, written for all twelve
// months. A save that fails is reported and the dialog stays with what was typed.
class frmKakeiboNaviSub4 : public QDialog
{
    Q_OBJECT

public:
    explicit frmKakeiboNaviSub4(QWidget* parent = nullptr);

    platform::flexgrid::FlexGrid* grid() const { return grdYosan; }

private:
    void FormLoad();
    void CmdEditClick(int index);
    bool FncSave();

    platform::flexgrid::FlexGrid* grdYosan = nullptr;
    QLabel* lblNonData = nullptr;
    HimokuTbl m_in;
    HimokuTbl m_out;
    int m_refusedRow = 0;  // the row whose budget was refused as its cell was left
};

}  // namespace homeledger
