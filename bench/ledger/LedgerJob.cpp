// One whole job on a ledger as its own process: opens the ledger's master and yearly databases,
// totals every item month by month over the accounting year with the budget beside it, and
// prints the yearly trend table to a PDF file, then leaves. bench_ledger_job times this
// program from its start to its exit.
//
// The ledger opens and totals on a thread of its own while the main thread makes the
// application and readies the print: the system's font list (read on a helper thread, as the
// suite's programs start) and the printer's fonts at the sizes the table is printed in. The
// ledger's state is only touched by that thread until it has ended; the print then runs on the
// main thread, which holds the fonts it made ready.
//
// Usage: bench_ledger_job_run LEDGER_FOLDER YEAR PDF
// Exits 0 when the table was printed; 1 with a line on stderr otherwise.
#include <QGuiApplication>
#include <cstdio>
#include <thread>

#include "common/print/PrintMessage.h"
#include "common/print/clsPrint.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/graphs/basPrSyukeiSuii.h"
#include "homeledger/totals/SyukeiKikan.h"
#include "homeledger/totals/SyukeiSuii.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/ui/FontWarmUp.h"

using namespace homeledger;

namespace {

// What the ledger's thread hands to the print.
struct Totals
{
    bool opened = false;
    SyukeiMonths months;
    SyukeiSuii::SuiiTable actual, previous, budget;
};

// Opens the ledger's databases and totals every item month by month over the calendar year
// with the budget beside it.
void openAndTotal(const QString& folder, int year, Totals& totals)
{
    kakei().KakeiFolder = folder;
    kakei().CurDataYear = int16_t(year);
    if (!basFileIO::FncOpenKakeiset() || !basFileIO::FncOpenKakeiData()) return;
    totals.opened = true;
    basHimoku::SubLoadHimokuTbl();
    basKeisan::SubMakeQuerySuitou();
    kakei().NendoYear = int16_t(year);
    kakei().NendoStartMonth = 1;
    kakei().NendoFrDate = year * 10000 + 101;
    kakei().NendoToDate = year * 10000 + 1231;
    for (int m = 1; m <= 12; ++m)
        kakei().KikanTbl[size_t(m)] =
            KikanType{int16_t(year), int16_t(m), year * 10000 + m * 100 + 1,
                      year * 10000 + m * 100 + QDate(year, m, 1).daysInMonth()};
    totals.months = SyukeiKikan::FncMonths();
    SyukeiSuii::SubYosanSuii(totals.months, totals.budget);
    SyukeiSuii::SubSuiiJisseki(totals.months, totals.actual);
    SyukeiSuii::SubSuiiSums(totals.actual, totals.previous, totals.budget);
}

// The font sizes the trend table is printed in (its amounts, headings and title). Measuring
// once at each makes the font ready on this thread, as the first text of that size would;
// a size the table no longer uses only costs its measurement.
constexpr float kTableFontSizes[] = {6, 7, 8, 10, 15};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LEDGER_FOLDER YEAR PDF\n", argv[0]);
        return 1;
    }
    // Nothing of the job shows a window, so the application is the GUI one without widgets.
    QGuiApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int year = QString::fromLocal8Bit(argv[2]).toInt();
    Totals totals;
    std::thread ledger([&] { openAndTotal(folder, year, totals); });

    // The notice a person would read after the document was written is kept instead.
    const QString pdf = QString::fromLocal8Bit(argv[3]);
    bool written = false;
    common::setPrintMessageBox([&](const QString& text, int, const QString&, bool) {
        written = text == common::printedToPdfText(pdf);
        return common::kMsgOk;
    });
    platform::printer::Printer printer;
    printer.setDevice(platform::printer::kPdfPrinterName);
    printer.setOutputPdf(pdf);
    printer.setOrientation(2);
    common::clsPrint print;
    print.SubSetObj(&printer);
    print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    print.FontName(QStringLiteral("ＭＳ 明朝"));
    const double fontSize = printer.FontSize();
    for (const float size : kTableFontSizes) {
        print.FontSize(size);
        (void)print.TextWidth(QString());
    }
    printer.setFontSize(fontSize);

    ledger.join();
    if (!totals.opened) {
        std::fprintf(stderr, "the ledger did not open\n");
        return 1;
    }
    basPrSyukeiSuii::SubSetPrintMode(1);
    basPrSyukeiSuii::SubSetPrintTbl(totals.actual, 0);
    basPrSyukeiSuii::SubSetPrintTbl(totals.budget, 2);
    std::vector<int32_t> firstDays(totals.months.SuiiFrDate.begin(),
                                   totals.months.SuiiFrDate.end());
    basPrSyukeiSuii::SubSetPrintTbl2(firstDays, totals.months.SuiiCnt);
    basPrSyukeiSuii::SubSetPrintObj(&print);
    const bool printed = basPrSyukeiSuii::SubPrintSuii();
    basPrSyukeiSuii::SubSetPrintObj(nullptr);
    print.EndDoc();
    basFileIO::SubDbCloseAll();
    if (!printed || !written || printer.lastDocument().pages.empty()) {
        std::fprintf(stderr, "the trend table was not printed\n");
        return 1;
    }
    return 0;
}
