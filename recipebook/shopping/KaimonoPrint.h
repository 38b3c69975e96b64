#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The printed shopping list on A4 portrait: a title with the period, the rows ticked "◎" as
// shown (in date order grouped under their date and dish), each behind an empty check box, 50
// lines to a page with the header on every page, then the other purchases. It draws on the
// current print target (the printer, or the preview the print dialog prepared).
namespace recipebook::shopping::KaimonoPrint {

struct Data
{
    int16_t dispType = 0;  // 0 date order (7 texts a row), 1 food-kind order (5 texts a row)
    int32_t startDate = 0, endDate = 0;
    std::vector<QStringList> rows;                   // as the list grid shows them
    std::vector<std::pair<QString, QString>> goods;  // the other purchases, left and right
};

// The geometry in millimetres, for layouts that check it.
inline constexpr float kX[6] = {10, 16, 88, 115, 141, 190};
inline constexpr float kY[6] = {10, 14, 16, 22, 23, 28};
inline constexpr int kLinesPerPage = 50;

// "2003年4月14日(月)～2003年4月20日(日)の買い物リスト" (one date for a one-day period).
QString FncTitle(int32_t startDate, int32_t endDate);

// Draws and ends the document; false when a cancel was asked (the document is discarded).
// cancelled lets window events through and answers whether the user cancelled.
bool SubPrintKaimono(const Data& data, const std::function<bool()>& cancelled);

}  // namespace recipebook::shopping::KaimonoPrint
