// Printing runs of the address side to PDF: one card a record, and label sheets.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/PostcardPrint.h"

using namespace postcardprint;

namespace {

// Places only the addressee's three fields, so these cards carry no sender.
void addFields(CHeadDoc& doc)
{
    auto place = [&](uint16_t code, PRect r) {
        static_cast<CPostObject*>(doc.CreateObjectForCode(code))->SetPosition(r, &doc);
    };
    place(TypeCode::ZipCode7, {440, 120, 920, 200});
    place(TypeCode::Address, {700, 300, 880, 1300});
    place(TypeCode::NameRenmei, {330, 300, 630, 1300});
}

void useRecords(CHeadDoc& doc, int count)
{
    auto records = std::make_unique<test::ListedRecords>();
    // The list is filled before the move, because the document owns it afterwards and the local
    // pointer is empty.
    records->records = test::ListedRecords::Named(count);
    doc.setAddressRecords(std::move(records));
}

// 300 address sides, one card a record, into one PDF file.
void BM_ThreeHundredAddressSidesToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    CLane2App::instance().reset();
    CHeadDoc doc;
    addFields(doc);
    useRecords(doc, 300);
    // The plan is made once outside the loop. Its first number has to match the 300 records given
    // to the document.
    const auto pages = geometry::PlanAddressPrint({300, false, 1, true, 1, 1});
    for (auto _ : state) {
        // A new writer on the same path replaces the previous PDF, so the folder holds one file
        // however many iterations run.
        QPdfWriter writer(dir.filePath(QStringLiteral("cards.pdf")));
        writer.setResolution(600);
        AddressSidePrinter printer(doc);
        // The 600 passed along with the writer repeats the resolution set on it; the two have to
        // be changed together.
        benchmark::DoNotOptimize(printer.Print({&writer, 600, {}}, pages));
    }
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_ThreeHundredAddressSidesToPdf)->Unit(benchmark::kMillisecond);

// 30 A4 label sheets of 3 × 4 labels (360 records), into one PDF file.
void BM_ThirtyLabelSheetsToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    CLane2App::instance().reset();
    CHeadDoc doc;
    doc.paperId = 10000;
    // 3 columns by 4 rows make 12 labels a sheet, the 12 passed to the plan below, so 360 records
    // fill 360 / 12 = 30 sheets.
    doc.labelSheet.Col = 3;
    doc.labelSheet.Row = 4;
    // A4 in tenths of a millimetre, 210 × 297 mm.
    doc.labelSheet.PaperSize = QSize(2100, 2970);
    doc.labelSheet.maker = "m";
    doc.labelSheet.product = "p";
    auto place = [&](uint16_t code, PRect r) {
        static_cast<CPostObject*>(doc.CreateObjectForCode(code))->SetPosition(r, &doc);
    };
    // The rectangles lie within a single label, not the sheet. A label is at most 2100 / 3 = 700
    // wide and 2970 / 4 = 742 high, and the fields end at 680 and 600.
    place(TypeCode::ZipCode7, {20, 20, 400, 90});
    place(TypeCode::Address, {20, 110, 680, 300});
    place(TypeCode::Name, {20, 380, 680, 600});
    useRecords(doc, 360);
    const auto pages = geometry::PlanAddressPrint({360, true, 12, true, 1, 1});
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("labels.pdf")));
        writer.setResolution(600);
        AddressSidePrinter printer(doc);
        benchmark::DoNotOptimize(printer.Print({&writer, 600, {}}, pages));
    }
    // Items are sheets here, whereas the case above counts cards; to compare the two rates,
    // multiply this one by 12.
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_ThirtyLabelSheetsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Set ahead of the application, which picks its platform on construction, so that printing
    // runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Takes the library's own options out of argc and argv before the benchmarks are run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
