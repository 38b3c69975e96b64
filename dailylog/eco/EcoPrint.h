#pragma once

#include <QDate>

namespace dailylog::eco {

class EcoMonth;

// The month's eco-check table as one A4 landscape page on the current print target: title,
// print date, the readings and the CO2 total, one row per day and the totals row (the table
// ends at 57 + 4 × (days + 1) mm). The cancel window is polled before every line and row; a
// cancel discards the document and gives false.
bool FncPrintEcoMonth(const EcoMonth& month, const QDate& today);

}  // namespace dailylog::eco
