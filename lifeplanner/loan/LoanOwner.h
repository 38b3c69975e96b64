#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "lifeplanner/data/LoanSetting.h"
#include "lifeplanner/loan/LoanInput.h"

class QWidget;

namespace lifeplanner {

// What the loan windows need of the window that opens them (the life design sheet) and what
// they report back to it. The owner keeps the LoanSetting for as long as the loan windows live.
class LoanOwner
{
public:
    virtual ~LoanOwner() = default;

    virtual LoanSetting& loanSetting() = 0;
    // The planner's "life.ini", which holds the windows' places.
    virtual QString lifeIniFile() const = 0;
    // The life-event sticker of the cell: its name and the full path of its picture.
    virtual QString stickerName() const = 0;
    virtual QString stickerPicture() const = 0;
    // The main window, whose corner places an input window that has no stored place yet.
    virtual QWidget* mainWindow() const = 0;
    // The calendar years of the design sheet the loan is to be placed on; none known by default.
    virtual SheetYears sheetYears() const { return {}; }

    // The input window closed: 1 after キャンセル, 2 after an accepted 計算, 0 otherwise.
    virtual void LoanInputClosed(int16_t resultCode) = 0;
    // The result window closed; the last button pressed (0 印刷, 1 転記, 2 閉じる).
    virtual void LoanResultClosed(uint8_t lastButton) = 0;
    // 転記: the repayments by calendar year from StartYear, in 10,000 yen.
    virtual void CmdTenki(const std::vector<int32_t>& yearly) = 0;
};

}  // namespace lifeplanner
