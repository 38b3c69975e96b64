#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/felica/FelicaTenki.h"

class QComboBox;
class QPushButton;
class QTimer;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "Felica読込み": the history of the card on the reader against one of the ledger's FeliCa
// accounts, and the posting of the entries not yet posted into the cash book. Opened modal by
// the cash book and the passbook from their FeliCa button; the first read starts once the
// window is shown, and every read runs off this thread within its time-out, with the buttons
// off meanwhile.
class frmFelica : public QDialog, public KakeiModalWindow
{
    Q_OBJECT

public:
    explicit frmFelica(QWidget* parent = nullptr);
    void SetForm(QWidget* caller) override { m_opener = caller; }

    FelicaTenki& tenki() { return m_tenki; }

Q_SIGNALS:
    // After "家計簿へ転記" posted (or found nothing to post).
    void TenkiClick();
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Timer1_Timer();
    void SubCardRead(uint8_t kind);
    void cboCardNm_Click();
    void SubFillGrid();
    void SubFelicaTenki();
    void reread();
    void setBusy(bool busy);

    QComboBox* cboCardNm = nullptr;
    QPushButton* cmdEdit[3] = {};
    platform::flexgrid::FlexGrid* grdData = nullptr;
    QTimer* Timer1 = nullptr;
    QPointer<QWidget> m_opener;
    FelicaTenki m_tenki;
    std::vector<FelicaGridRow> m_rows;
    bool m_started = false;
    bool m_inClick = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
