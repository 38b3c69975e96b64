// One whole job on a ledger as its own process: opens the ledger's master and yearly databases,
// totals every item month by month over the accounting year with the budget beside it, and
// prints the yearly trend table to a PDF file, then leaves. bench_ledger_job times this
// program from its start to its exit.
//
// Usage: bench_ledger_job_run LEDGER_FOLDER YEAR PDF
// Exits 0 when the table was printed; 1 with a line on stderr otherwise.
#include <QApplication>
#include <cstdio>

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

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LEDGER_FOLDER YEAR PDF\n", argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    // As the suite's programs start: the system's font list is read on a helper thread while
    // the ledger opens and totals.
    const platform::ui::FontWarmUp fontWarmUp;
    const int year = QString::fromLocal8Bit(argv[2]).toInt();
    kakei().KakeiFolder = QString::fromLocal8Bit(argv[1]);
    kakei().CurDataYear = int16_t(year);
    if (!basFileIO::FncOpenKakeiset() || !basFileIO::FncOpenKakeiData()) {
        std::fprintf(stderr, "the ledger did not open\n");
        return 1;
    }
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

    const SyukeiMonths months = SyukeiKikan::FncMonths();
    SyukeiSuii::SuiiTable actual, previous, budget;
    SyukeiSuii::SubYosanSuii(months, budget);
    SyukeiSuii::SubSuiiJisseki(months, actual);
    SyukeiSuii::SubSuiiSums(actual, previous, budget);

    basPrSyukeiSuii::SubSetPrintMode(1);
    basPrSyukeiSuii::SubSetPrintTbl(actual, 0);
    basPrSyukeiSuii::SubSetPrintTbl(budget, 2);
    std::vector<int32_t> firstDays(months.SuiiFrDate.begin(), months.SuiiFrDate.end());
    basPrSyukeiSuii::SubSetPrintTbl2(firstDays, months.SuiiCnt);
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
