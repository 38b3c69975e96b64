/*
 * Carries a loan from the design sheet through its two dialogs and hands the outcome back as
 * signals. SubLoanShow opens the input window; its close report comes in through LoanInputClosed,
 * which opens the result window for code 2 only. The loan itself stays in life().CurLoan, while
 * the sticker and the pointers to the open windows live in the owner. SetSticker has to come
 * before SubLoanShow if the input window is to show the new name.
 */
#include "lifeplanner/program/LifeLoanOwner.h"

#include "common/ui/WindowRegistry.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"

namespace lifeplanner {
namespace {

QWidget* openModeless(const QString& formName, QWidget* parent)
{
    QWidget* w = common::WindowRegistry::Create(formName, parent);
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

}  // namespace

LoanSetting& LifeLoanOwner::loanSetting() { return life().CurLoan; }

QString LifeLoanOwner::lifeIniFile() const { return life().LifeIni(); }

QWidget* LifeLoanOwner::mainWindow() const { return basLifeMain::MainForm(); }

SheetYears LifeLoanOwner::sheetYears() const
{
    // Both ends are included: a start of 2026 ends in 2026 + kPlanCols - 1. Start year 0 counts as
    // no plan and gives an empty SheetYears.
    const int first = life().Plan.PlanStartYear;
    if (first == 0) return {};
    return {first, first + kPlanCols - 1};
}

void LifeLoanOwner::SetSticker(const QString& name, const QString& picture)
{
    m_stickerName = name;
    m_stickerPicture = picture;
}

QWidget* LifeLoanOwner::SubLoanShow()
{
    m_input = openModeless(QStringLiteral("frmLoan02"), mainWindow());
    return m_input;
}

void LifeLoanOwner::SubLoanClose()
{
    // The input window first: closing it never opens the result window then.
    const QPointer<QWidget> input = m_input;
    const QPointer<QWidget> result = m_result;
    m_closing = true;
    if (input) input->close();
    if (result) result->close();
    m_closing = false;
    m_input = nullptr;
    m_result = nullptr;
}

void LifeLoanOwner::LoanInputClosed(int16_t resultCode)
{
    // Closed with the sheet: nothing follows.
    if (m_closing) {
        emit InputClosed(0);
        return;
    }
    m_input = nullptr;
    if (resultCode == 2) m_result = openModeless(QStringLiteral("frmLoan03"), mainWindow());
    emit InputClosed(resultCode);
}

void LifeLoanOwner::LoanResultClosed(uint8_t lastButton)
{
    m_result = nullptr;
    emit ResultClosed(lastButton);
}

void LifeLoanOwner::CmdTenki(const std::vector<int32_t>& yearly) { emit Transferred(yearly); }

LifeLoanOwner& lifeLoanOwner()
{
    static LifeLoanOwner owner;
    return owner;
}

}  // namespace lifeplanner
