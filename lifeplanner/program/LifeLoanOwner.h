#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

#include "lifeplanner/loan/LoanOwner.h"

namespace lifeplanner {

// The owner the loan windows of the running planner report to. The loan in hand is the
// planner's CurLoan; the sticker of the cell is the one the design sheet names before it opens
// the input window. The course of the dialogs is kept here: an accepted 計算 opens the result
// window, owned by the main window. What the sheet does with the outcome (placing the yearly
// sums, enabling its windows again) reaches it through the signals.
class LifeLoanOwner : public QObject, public LoanOwner
{
    Q_OBJECT

public:
    LoanSetting& loanSetting() override;
    QString lifeIniFile() const override;
    QString stickerName() const override { return m_stickerName; }
    QString stickerPicture() const override { return m_stickerPicture; }
    QWidget* mainWindow() const override;
    SheetYears sheetYears() const override;

    void LoanInputClosed(int16_t resultCode) override;
    void LoanResultClosed(uint8_t lastButton) override;
    void CmdTenki(const std::vector<int32_t>& yearly) override;

    // The sticker of the cell the loan is started on: its name and the full path of its picture.
    void SetSticker(const QString& name, const QString& picture);
    // Opens the input window for CurLoan, modeless, owned by the main window.
    QWidget* SubLoanShow();
    // Closes the input and result windows that are open (the design sheet is closing).
    void SubLoanClose();

Q_SIGNALS:
    void InputClosed(int16_t resultCode);
    void ResultClosed(uint8_t lastButton);
    void Transferred(const std::vector<int32_t>& yearly);

private:
    QString m_stickerName;
    QString m_stickerPicture;
    QPointer<QWidget> m_input;
    QPointer<QWidget> m_result;
    bool m_closing = false;
};

// The one owner of the running program.
LifeLoanOwner& lifeLoanOwner();

}  // namespace lifeplanner
