#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// The printed sheet of one menu collection: A4 portrait with the background, kind and title
// between two ornaments, the photo, at most fifteen items with their quantities, the nutrient
// totals of one person and an empty memo box. Drawn on the recipe book's current print target.
namespace recipebook::collections::basPrKondtsyu {

// 1 = the user cancelled; the print dialog sets 0 before each run.
void SubSetCancel(int16_t flag);

// Draws the sheet and ends the document; a cancel seen between the parts discards it (false).
bool SubPrintKondtsyu(const QString& kindName, const QString& title, const QStringList& names,
                      const QStringList& quantities, int n, const QWidget* photo,
                      const QWidget* ornament, const QWidget* background);

}  // namespace recipebook::collections::basPrKondtsyu
