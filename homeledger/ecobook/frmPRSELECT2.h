#pragma once

#include <functional>

#include "homeledger/ecobook/KankyoReport.h"
#include "homeledger/graphs/PrintStartDialog.h"

namespace homeledger {

class frmKankyoSyukei;

// The print dialog of the environmental totals: prints or previews the report of the view
// its owner shows (A4 portrait), with the owner's tables read when the report is drawn.
class frmPRSELECT2 : public PrintStartDialog
{
    Q_OBJECT

public:
    explicit frmPRSELECT2(QWidget* parent = nullptr);

    void setSyurui(int kind) { m_syurui = kind; }
    int syurui() const { return m_syurui; }
    void SetForm(frmKankyoSyukei* owner) { m_owner = owner; }
    // What the report is drawn from, as it would be for a print now.
    eco::ReportInput reportInput() const;

protected:
    void onPrintClicked(bool preview) override;
    void onCloseClicked() override;

private:
    frmKankyoSyukei* m_owner = nullptr;
    int m_syurui = 0;
};

}  // namespace homeledger
