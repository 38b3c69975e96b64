#pragma once

#include <QCheckBox>
#include <cstdint>

#include "homeledger/graphs/PrintStartDialog.h"

namespace homeledger {

// A ledger window that prints through frmPRSELECT. PRStart draws the window's pages on the
// current print target (common::currentPrintTarget(): the printer object or the preview's
// control) through a clsPrint of its own, polls the cancel window while drawing, and at the
// end kills a cancelled document or ends it. shorino: + 1 leave out the hidden items, + 2
// print the budget comparison table as well. Returns 1 when the drawing ended by a cancel
// (the preview is then dropped unseen), else 0.
class PrStartOwner
{
public:
    virtual ~PrStartOwner() = default;
    virtual int16_t PRStart(int16_t& shorino) = 0;
};

// The ledger's one print-start dialog "印刷": the owner draws, the dialog prepares the target
// (the printer, or a new preview window), shows the cancel window and calls the owner back
// with the drawing option code of its two check boxes. An opener sets ProHimokuFlg and
// ProListFlg, then TitleCap (which builds the window), ProPrintMukiFlg, ProPrintModal and the
// owner, and shows it.
class frmPRSELECT : public PrintStartDialog
{
    Q_OBJECT

public:
    explicit frmPRSELECT(QWidget* parent = nullptr);

    // 1 shows chkKoumokuSel ("非表示項目は印刷しない"); read when the window is built.
    void setProHimokuFlg(int16_t flag) { m_himokuFlg = flag; }
    // 1 shows chkSyusi ("予算比較表も印刷する"); read when the window is built.
    void setProListFlg(int16_t flag) { m_listFlg = flag; }
    // Non-zero while the dialog is shown modally over a modal opener; 0 again after unload.
    void setProPrintModal(int16_t flag) { m_printModal = flag; }
    int16_t ProPrintModal() const { return m_printModal; }
    void SetForm(PrStartOwner* owner) { m_owner = owner; }

    // Set from the owner's answer: 1 when the last drawing ended by a cancel.
    int16_t ProPreViewCancelFlg = 0;

    // chkKoumokuSel + 2 × chkSyusi.
    int16_t shorino() const;

protected:
    void onLoad() override;
    void onPrintClicked(bool preview) override;
    void onCloseClicked() override;
    void onUnload() override;

private:
    QCheckBox* chkKoumokuSel = nullptr;
    QCheckBox* chkSyusi = nullptr;
    PrStartOwner* m_owner = nullptr;
    int16_t m_himokuFlg = 0;
    int16_t m_listFlg = 0;
    int16_t m_printModal = 0;
    bool m_closeAsked = false;
};

}  // namespace homeledger
