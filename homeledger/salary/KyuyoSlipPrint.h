#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The printed salary slip on A4 portrait: the three sections side by side, 46 lines a page,
// drawn on the print dialog's target (the preview or a PDF) or else the printer.
namespace homeledger::salary {

struct SlipPrintLine
{
    QString name;    // item or account name
    QString amount;  // as the grid shows it
};

struct SlipPrintData
{
    QString kyuyoNm;
    uint8_t type = 0;  // 0 salary, 1 bonus
    int32_t date = 0;  // the pay date selected in the list; 0 none
    QString payment;   // "現金支給" or the account and " 振込み"
    QString net;       // the net amount as the window shows it
    std::array<std::vector<SlipPrintLine>, 3> sections;
};

inline const QString kMsgSelectDateFirst =
    QStringLiteral("登録済みの給与明細を表示してから、印刷をクリックしてください");
inline const QString kMsgNoPrintData =
    QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。");

// false when nothing was drawn (after telling the user why, or cancelled).
bool FncPrintSlip(const SlipPrintData& data);

}  // namespace homeledger::salary
