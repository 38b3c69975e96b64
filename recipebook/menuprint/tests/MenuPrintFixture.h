#pragma once

#include <QString>
#include <functional>

#include "platform/printer/tests/PdfText.h"
#include "recipebook/testsupport/RyoriFixture.h"

namespace recipebook::menuprinttest {

// A fresh installation whose menu table the test fills, and a printer that writes PDF files.
class MenuPrintTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override;

    void addFood(const QString& cd, const QString& name);
    // A family menu row of a food.
    void addMenuFood(int date, int meal, int seq, const QString& cd);
    void addMenuEatingOut(int date, int meal, int seq, int number, const QString& name);
    // count rows of foods named "食品<day>_<meal>_<seq>" on one day and meal.
    void addDay(int date, int meal, int count);
    QString pdfFor(const QString& name);

    // Words read back from the PDF: the wave dash comes back as U+301C.
    static const pdftext::Word* findText(const pdftext::Document& doc, const QString& text,
                                         int page = -1);
    static constexpr double kMm = 72.0 / 25.4;
    int m_nextCode = 1000000;
};

}  // namespace recipebook::menuprinttest
