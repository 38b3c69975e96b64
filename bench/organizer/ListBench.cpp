// The organizer's list window on 5,000 book cards with every column filled: reading them into
// the list, one sort by a header click, and one text search; and the build of the belongings'
// card window that the list's first show makes behind it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench/WidgetBenchMain.h"
#include "bench/orgseed/OrgSeed.h"
#include "common/cards/CardsState.h"
#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basLoadPic.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/list/frmList.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

// Fills an organizer data root with 5,000 book records and measures the list window working on
// them, then the building of a card window. The data root and the list window are made on first
// use and shared by the benchmarks, which ask for them before their timed loops. Each benchmark
// checks root().ready first, since the windows need the seeded data. What one benchmark leaves in
// the list is what the next one finds.
constexpr int kCards = 5000;

struct ListRoot
{
    QTemporaryDir templates;
    QTemporaryDir data;
    bool ready = false;

    // Leaves ready false when the organizer cannot be started, and sets it only after the commit,
    // so a true value means that all the cards were put through. The insert takes no argument: it
    // works from the shared BookRec, which is why each card is filled in there.
    ListRoot()
    {
        if (!bench::orgseed::startOrganizer(templates, data)) return;
        namespace io = organizer::basMDBIoOrb;
        io::SubDBOpen(301);
        common::clsDBIO* db = io::FncGetDBIO(301);
        // One transaction spans all the inserts, which spares a commit for each card.
        db->DBBeginTrans();
        organizer::BookRecord& r = organizer::seiri().BookRec;
        for (int i = 1; i <= kCards; ++i) {
            // Clears the shared record so that no field of the previous card carries over.
            r = organizer::BookRecord{};
            r.RecSeqCd = i;
            // 7919 and 5000 have no common factor, so each number from 0 to 4999 occurs once, in
            // scattered order: card 1 gets 2919, card 2 gets 838.
            r.BookNm = QStringLiteral("書名%1 春の海").arg((i * 7919) % kCards);
            r.WriterNm = QStringLiteral("著者%1").arg(i % 97);
            r.GenreNm = QStringLiteral("ジャンル%1").arg(i % 13);
            r.BunruiNm1 = QStringLiteral("分類%1").arg(i % 7);
            r.BunruiNm2 = QStringLiteral("分類%1").arg(i % 5);
            r.SaleYear = int16_t(1990 + i % 30);
            r.SaleMonth = int16_t(1 + i % 12);
            // Days stop at 28, so the date exists in every month.
            r.SaleDay = int16_t(1 + i % 28);
            r.BuyYear = int16_t(2000 + i % 20);
            r.BuyMonth = int16_t(1 + i % 12);
            r.BuyDay = int16_t(1 + i % 28);
            r.PlaceNm = QStringLiteral("本棚%1").arg(i % 9);
            // Wraps at 20,000: card 540 costs 19980 and card 541 costs 17. No two of the 5,000
            // cards share a price, so sorting by it meets no ties.
            r.Price = (i * 37) % 20000;
            r.ShopNm = QStringLiteral("書店%1").arg(i % 11);
            r.CompanyNm = QStringLiteral("出版社%1").arg(i % 17);
            r.PersonNm = QStringLiteral("家族%1").arg(i % 4);
            r.HPaddress = QStringLiteral("https://example.org/%1").arg(i);
            organizer::basMDBBook::FncBookInsert();
        }
        db->DBCommitTrans();
        ready = true;
    }
};

ListRoot& root()
{
    static ListRoot r;
    return r;
}

organizer::frmList& window()
{
    // Never deleted: the window stays for the whole process, on tab 0.
    static organizer::frmList* list = [] {
        auto* w = new organizer::frmList();
        w->PROSlelctTab(0);
        w->show();
        return w;
    }();
    return *list;
}

void BM_ReadFiveThousandBooks(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no templates");
        return;
    }
    organizer::frmList& list = window();
    for (auto _ : state) {
        int16_t code = 1;
        QString none;
        list.ListNotify(code, none);
    }
    // Leaves out the heading row, so 5,000 listed cards give 5,000.
    state.counters["rows"] = list.listGrid()->Rows() - 1;
}
BENCHMARK(BM_ReadFiveThousandBooks)->Unit(benchmark::kMillisecond);

void BM_SortByPriceHeader(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no templates");
        return;
    }
    organizer::frmList& list = window();
    // Every pass clicks the same header and starts from the order the pass before left.
    for (auto _ : state) list.SubHeaderClick(9);
    state.counters["order"] = list.SortOrder();
}
BENCHMARK(BM_SortByPriceHeader)->Unit(benchmark::kMillisecond);

void BM_TextSearch(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no templates");
        return;
    }
    organizer::frmList& list = window();
    organizer::list::ListSearchJoken& j = list.ListJoken(0);
    // The condition belongs to the shared window, so anything set earlier is cleared first.
    j = {};
    j.MojiKeyNm = QStringLiteral("書名");
    j.MojiFieldNm = QStringLiteral("BookNm");
    // Titles whose number begins with 12 hold this text: 12, 120 to 129 and 1200 to 1299, which
    // makes 111 cards.
    j.MojiText = QStringLiteral("書名12");
    common::cards::cards().ListState[0] = 2;
    for (auto _ : state) {
        int16_t code = 1;
        QString none;
        list.ListNotify(code, none);
    }
    state.counters["rows"] = list.listGrid()->Rows() - 1;
    // The list state is shared and outlives this benchmark, so the 2 set for the search is put
    // back to 1.
    common::cards::cards().ListState[0] = 1;
}
BENCHMARK(BM_TextSearch)->Unit(benchmark::kMillisecond);

// The card window as the list's first show builds it, hidden behind the list, with the card
// page's picture in the data root as an installed suite has it.
void BM_BuildBelongingsCardWindow(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no templates");
        return;
    }
    const QString dataRoot = root().data.path() + "/";
    const QString folder = dataRoot + QStringLiteral("Def/Picture/Card/");
    QDir().mkpath(folder);
    if (!organizer::OrbIcons::cardPage().save(folder + QStringLiteral("CardSeir.bmp"), "BMP")) {
        state.SkipWithError("cannot write the card page's picture");
        return;
    }
    // The provider holds its own copy of the path; it is taken out again after the loop.
    common::basLoadPic::SetDataPathProvider([dataRoot] { return dataRoot; });
    for (auto _ : state) {
        QWidget* card = common::WindowRegistry::Create(QStringLiteral("frmSeiri"), nullptr);
        benchmark::DoNotOptimize(card);
        // Deleting inside the loop keeps windows from piling up, and makes the teardown part of
        // the measured time.
        delete card;
    }
    common::basLoadPic::SetDataPathProvider({});
}
BENCHMARK(BM_BuildBelongingsCardWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
