#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "common/ui/basModalShow.h"
#include "dailylog/health/KenkouValueTaker.h"
#include "dailylog/healthgraph/KenkouPrint.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The print dialog of one person's health records: the items to print for the day, month and
// year records, the paper hint, the printer set-up, print or preview. The print itself is a
// KenkouPrint; the dialog fills its request from the properties the view set (ProCd, ProNm,
// ProYear, ProMonth), the kind the view shows and the copies of the view's tables. It opens
// modeless over the main window, its owner, and holds that window disabled while it is loaded,
// so that the owner takes no input and refuses to close meanwhile; the owner's other windows
// stay usable.
namespace dailylog::healthgraph {

class frmPrintKenkou : public QDialog, public health::KenkouValueTaker
{
    Q_OBJECT

public:
    explicit frmPrintKenkou(QWidget* parent = nullptr);
    ~frmPrintKenkou() override;

    void SubSetValues(const basNikkaKenkou::DayTableT& day,
                      const basNikkaKenkou::MonthTableT& month,
                      const basNikkaKenkou::YearTableT& year, int16_t startYear) override;
    // The suite's print dialogs keep their calling form; the health print does not use it.
    void SubSetForm(QWidget* form) { m_form = form; }

    // True unless a graph kind has no item ticked (then the message is shown).
    bool FncChkKoumoku();
    // The print of the last run (for those who check its state).
    KenkouPrint& print() { return m_print; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmdPR_Click(int index);
    void Form_Unload();
    void SubDisableOwner();

    QLabel* lblTitle = nullptr;
    QGroupBox* fraPrKoumoku = nullptr;
    std::array<QCheckBox*, 5> chkPrKoumoku{};
    std::array<QLabel*, 2> lblPRType{};
    std::array<QPushButton*, 4> cmdPR{};

    KenkouPrint m_print;
    QPointer<QWidget> m_form;
    // The window disabled while the dialog is loaded; forgotten when it goes first.
    QWidget* m_owner = nullptr;
    std::optional<common::basModalShow::ModalFlagGuard> m_modal;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace dailylog::healthgraph
