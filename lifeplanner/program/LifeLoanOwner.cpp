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

void LifeLoanOwner::SetSticker(const QString& name, const QString& picture)
{
    m_stickerName = name;
    m_stickerPicture = picture;
}

QWidget* LifeLoanOwner::SubLoanShow()
{
    return openModeless(QStringLiteral("frmLoan02"), mainWindow());
}

void LifeLoanOwner::LoanInputClosed(int16_t resultCode)
{
    if (resultCode == 2) openModeless(QStringLiteral("frmLoan03"), mainWindow());
    emit InputClosed(resultCode);
}

void LifeLoanOwner::LoanResultClosed(uint8_t lastButton) { emit ResultClosed(lastButton); }

void LifeLoanOwner::CmdTenki(const std::vector<int32_t>& yearly) { emit Transferred(yearly); }

LifeLoanOwner& lifeLoanOwner()
{
    static LifeLoanOwner owner;
    return owner;
}

}  // namespace lifeplanner
