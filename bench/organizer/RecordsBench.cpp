// The records box on 1,000 golf cards with their five score rows each: the golf graph over the
// whole list (one read per listed card, then the ten shown cards drawn), and showing a golf card
// and a grades card of 23 rows in the card window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "bench/WidgetBenchMain.h"
#include "bench/orgseed/OrgSeed.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/db/clsDBIO.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/list/frmList.h"
#include "organizer/records/frmGolfGraph.h"
#include "organizer/records/frmKiroku.h"

namespace {

// Seeds 1,000 golf cards and one grades card, then measures drawing the golf graph and showing a
// card of each kind. The seeded root, the list window and the card window are each made on first
// use and kept, so their cost stays outside the timed loops. Records pass through the shared
// SeiriState: a caller fills a record there and then calls the insert that stores it. The
// benchmarks check root().ready before they touch a window.
constexpr int kCards = 1000;
namespace io = organizer::basMDBIoOrb;

struct RecordsRoot
{
    QTemporaryDir templates;
    QTemporaryDir data;
    bool ready = false;

    // Opens database 401 for golf and 404 for grades, and sets ready only at the end, so an early
    // return leaves it false. Only 404 is closed again here.
    RecordsRoot()
    {
        if (!bench::orgseed::startOrganizer(templates, data)) return;
        organizer::SeiriState& s = organizer::seiri();

        io::SubDBOpen(401);
        common::clsDBIO* golf = io::FncGetDBIO(401);
        // A single transaction takes in the 1,000 cards and their 5,000 score rows, sparing a
        // commit for each insert.
        golf->DBBeginTrans();
        for (int i = 1; i <= kCards; ++i) {
            organizer::GolfRecord& r = s.GolfRec;
            r = organizer::GolfRecord{};
            r.RecSeqCd = i;
            r.PersonNm = QStringLiteral("プレーヤー%1").arg(i % 4);
            r.PlayYear = int16_t(2000 + i % 20);
            r.PlayMonth = int16_t(1 + i % 12);
            r.PlayDay = int16_t(1 + i % 28);
            r.CourseNm = QStringLiteral("コース%1").arg(i % 30);
            // The totals have formulas of their own and are not worked out from the hole scores
            // below.
            r.ScoreOut = int16_t(40 + i % 15);
            r.ScoreIn = int16_t(38 + i % 17);
            r.ScorePutt = int16_t(28 + i % 9);
            organizer::basMDBGolf::FncGolfInsert();
            for (int n = 1; n <= 5; ++n) {
                // Rows count from 1 and the insert gets the same n, so the row must be filled at
                // that index beforehand.
                organizer::GolfScoreRowRecord& row = s.GolfScoreRow[size_t(n)];
                row = organizer::GolfScoreRowRecord{};
                row.RecSeqCd = i;
                row.RecSeqCdSub = int16_t(n);
                // Row 1 keeps an empty name; rows 2 to 5 become メンバー1 to メンバー4.
                if (n > 1) row.PlayerNm = QStringLiteral("メンバー%1").arg(n - 1);
                for (int h = 1; h <= 18; ++h) {
                    // Row 1 gets 301 to 318 and the others 3 to 6. For card 1, row 2, hole 1 the
                    // score is 3 + 2 % 4 = 5, with 1 putt.
                    row.Score[size_t(h)] = int16_t(n == 1 ? 300 + h : 3 + (i + h) % 4);
                    row.ScorePutt[size_t(h)] = int16_t(n == 1 ? 4 : 1 + (i + h) % 2);
                }
                organizer::basMDBGolf::FncGolfScoreInsert(n);
            }
        }
        golf->DBCommitTrans();

        io::SubDBOpen(404);
        s.SeisekiRec = organizer::SeisekiRecord{};
        s.SeisekiRec.RecSeqCd = 1;
        s.SeisekiRec.PersonNm = QStringLiteral("花子");
        organizer::basMDBSeiseki::FncSeisekiInsert();
        for (int n = 1; n <= 23; ++n) {
            organizer::SeisekiHyoRowRecord& row = s.SeisekiHyoRow[size_t(n)];
            // The values go in by position, so reordering the fields of SeisekiHyoRowRecord would
            // change what is stored. The leading 1 matches the RecSeqCd of the card above.
            row = {1,     n,     QStringLiteral("科目%1").arg(n), int16_t(50 + n),
                   55.5F, 60.5F, QStringLiteral("%1位").arg(n)};
            organizer::basMDBSeiseki::FncSeisekiHyoInsert(n);
        }
        io::FncDBClose(404);
        ready = true;
    }
};

RecordsRoot& root()
{
    static RecordsRoot r;
    return r;
}

// The list window on the records box's golf tab, as the graph finds it.
organizer::frmList& list()
{
    static organizer::frmList* w = [] {
        auto* l = new organizer::frmList();
        l->PROSlelctTab(1);
        l->show();
        return l;
    }();
    return *w;
}

organizer::records::frmKiroku& card()
{
    // Kept for the whole process, so both card benchmarks use the same window.
    static auto* w = new organizer::records::frmKiroku();
    return *w;
}

// Turns a database number into a position in the card set table and selects it: 401 looks for
// KoumokuCd 1 and 404 for 4. PROSelelct gets the position, not the code. Without a match nothing
// is selected, and the window stays as it was.
void showKind(int16_t kind)
{
    const organizer::SeiriState& s = organizer::seiri();
    for (int16_t i = 0; i < s.gCardSetCount; ++i)
        if (s.gCardSetTab[size_t(i)].KoumokuCd == kind - 400) card().PROSelelct(i);
}

void BM_GolfGraphOverThousandCards(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no templates");
        return;
    }
    // Called for its effect alone: the list has to be open on the golf tab before the graph is
    // drawn.
    list();
    QImage image(502, 250, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new graph in each pass keeps one pass from using what another has read; its
        // construction is timed as well.
        organizer::records::frmGolfGraph graph;
        QPainter painter(&image);
        graph.SubDrawGraph(painter, QRectF(image.rect()));
        benchmark::DoNotOptimize(graph.axisMaximum());
    }
    // ListLastRow is an index from 0, so 999 stands for 1,000 cards.
    state.counters["cards"] = common::cards::cardState().ListLastRow + 1;
}
BENCHMARK(BM_GolfGraphOverThousandCards)->Unit(benchmark::kMillisecond);

void BM_ShowGolfCard(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no templates");
        return;
    }
    // Choosing the kind stays outside the loop, so only clearing and showing are timed.
    showKind(401);
    for (auto _ : state) {
        // Starts each pass from a new card, so card 500 is not simply shown over itself.
        common::cards::basCard::SubCardNew();
        common::cards::basCard::SubCardDisp(500);
    }
    state.counters["shown"] = common::cards::cardState().StoredFlg;
}
BENCHMARK(BM_ShowGolfCard)->Unit(benchmark::kMicrosecond);

void BM_ShowGradesCard(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no templates");
        return;
    }
    showKind(404);
    for (auto _ : state) {
        common::cards::basCard::SubCardNew();
        // Card 1 is the one grades card that was seeded, with its 23 rows.
        common::cards::basCard::SubCardDisp(1);
    }
    state.counters["shown"] = common::cards::cardState().StoredFlg;
}
BENCHMARK(BM_ShowGradesCard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
