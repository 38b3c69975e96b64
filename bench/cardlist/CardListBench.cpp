// What printing a list of 1,000 book cards to a PDF file costs: the ruled table of the kind and
// the table in the list's own columns, the cards read through the card services' data hooks;
// and 100 golf rounds as list and score pages with graphs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QVariantMap>
#include <vector>

#include "bench/PdfNotices.h"
#include "common/cardlist/CardFormats.h"
#include "common/cardlist/ListOrder.h"
#include "common/cardlist/ListPrintJob.h"
#include "common/cards/CardsState.h"
#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"

namespace {

namespace cc = common::cards;
using namespace common::cardlist;

// Stands in for a list on screen: the rows run from 0 to count - 1, all of them selected, and card
// codes start at 1. With 1000 rows, lastRow() is 999 and its code is 1000.
class AllRows : public ListRows
{
public:
    explicit AllRows(int count) : m_count(count) {}
    int lastRow() const override { return m_count - 1; }
    bool isSelected(int) const override { return true; }
    int32_t code(int row) const override { return row + 1; }

private:
    int m_count;
};

// Sets up the global card state, the data hooks and the PDF output for one benchmark. The hooks
// capture this object's address, so it must stay in place and outlive every job that reads cards.
struct Books
{
    Books()
    {
        // Comes first, since a later reset would discard the path, the names and the hooks set
        // below.
        cc::resetCards();
        cc::cards().DataPath = dir.path() + QStringLiteral("/");
        for (QString& name : cc::cards().ListName) name = QStringLiteral("書籍");
        cc::cardState().CardType = 301;
        auto& data = cc::cards().Data;
        // Reading a card replaces the current record, and Field then answers from it, so ReadCard
        // must run before the columns of a card are asked for. Code 7 gives the title 書名7 and the
        // author 著者7.
        data.ReadCard = [this](int16_t, int32_t code) {
            current = QVariantMap{{QStringLiteral("BookNm"), QStringLiteral("書名%1").arg(code)},
                                  {QStringLiteral("WriterNm"), QStringLiteral("著者%1").arg(code)},
                                  {QStringLiteral("Price"), 1500},
                                  {QStringLiteral("BuyDate"), 20240401}};
            return true;
        };
        // A column that is not in the record yields an invalid QVariant, not an error.
        data.Field = [this](int16_t, const QString& column) { return current.value(column); };
        auto& printer = platform::printer::systemPrinter();
        // Each job prints to the same path inside the temporary folder, which is removed together
        // with this object.
        printer.setOutputPdf(dir.path() + QStringLiteral("/list.pdf"));
        printer.setPaperSize(platform::printer::kPaperA4);
        common::PrnTarget = nullptr;
    }
    QTemporaryDir dir;
    QVariantMap current;
};

// Runs one whole print job, from a new clsPrint to EndDoc, with the caller's drawing in between.
// The job points at the local print object, so draw must not keep it after returning.
template <class Draw>
void printJob(Draw draw)
{
    common::clsPrint print;
    ListPrintJob job;
    job.print = &print;
    // The default kind is books; the golf benchmark overrides it inside its own draw function.
    job.kind = 301;
    print.SubSetObj(common::currentPrintTarget());
    print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    print.SubPrNew();
    draw(job);
    // Ending the document is part of the timed work, as it belongs to the cost of a printed list.
    print.EndDoc();
}

void BM_RuledTable1000Books(benchmark::State& state)
{
    const bench::PdfNotices notices;
    Books books;
    AllRows rows(1000);
    for (auto _ : state)
        printJob([&rows](ListPrintJob& job) {
            // Captions and columns are stored in the job, and each iteration has a new job, so
            // both are set again before drawing.
            SubSetKindCaptions(job);
            SubSetFixedColumns(job);
            SubPrFixedList(job, rows, 0, 7);
        });
    notices.check(state);
}
BENCHMARK(BM_RuledTable1000Books)->Unit(benchmark::kMillisecond);

void BM_ListOrder1000Books(benchmark::State& state)
{
    const bench::PdfNotices notices;
    Books books;
    AllRows rows(1000);
    for (auto _ : state) printJob([&rows](ListPrintJob& job) { SubPrListOrder(job, rows, 0, 9); });
    notices.check(state);
}
BENCHMARK(BM_ListOrder1000Books)->Unit(benchmark::kMillisecond);

// A season of golf: 100 rounds as list pages and score pages with their graphs.
void BM_GolfSheets100Rounds(benchmark::State& state)
{
    const bench::PdfNotices notices;
    Books books;
    // Must follow the construction of Books, which sets the card type to 301.
    cc::cardState().CardType = 401;
    auto& data = cc::cards().Data;
    QVariantMap round;
    // These hooks replace the ones from Books and refer to the local round, so they are usable
    // only until this function returns.
    data.ReadCard = [&round](int16_t, int32_t code) {
        // The remainders vary the values within fixed ranges, and the dates stay within 1 to 28
        // January. Code 30 gives 20240103, 43 out, 44 in and 30 putts.
        round = QVariantMap{{QStringLiteral("CompeNm"), QStringLiteral("月例%1").arg(code)},
                            {QStringLiteral("CourseNm"), QStringLiteral("丘陵カントリー倶楽部")},
                            {QStringLiteral("PlayDate"), 20240101 + code % 28},
                            {QStringLiteral("ScoreOut"), 40 + code % 9},
                            {QStringLiteral("ScoreIn"), 42 + code % 7},
                            {QStringLiteral("ScorePutt"), 30 + code % 5},
                            {QStringLiteral("Player"), QStringLiteral("佐藤\r\n鈴木\r\n高橋")}};
        return true;
    };
    data.Field = [&round](int16_t, const QString& column) { return round.value(column); };
    AllRows rows(100);
    for (auto _ : state)
        printJob([&rows](ListPrintJob& job) {
            // Set before the captions and columns are prepared, so that they are made for golf and
            // not for the default kind.
            job.kind = 401;
            SubSetKindCaptions(job);
            SubSetFixedColumns(job);
            SubPrGolfSheets(job, rows, 0);
        });
    notices.check(state);
}
BENCHMARK(BM_GolfSheets100Rounds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must be set first;
    // it lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
