// What showing a card costs the card services on the organizer's own data layer: a golf card
// (main row and five score lines) and a grades card (main row and 23 subject lines), each with a
// memo, read from files made from the templates and shown in a card window; and 1,000 rows
// appended to the list grid one by one, as saves append them, each written from a book record.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardWindows.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/cards/basMDBOrbCom.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/program/SeiriCardData.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

namespace cc = common::cards;

// A card window that shows what the card record holds: the balloon and one label per line.
class BenchCardWindow : public QWidget, public cc::CardWindow
{
public:
    // The constructor registers the window with the notifier and as the current card form. It must
    // therefore run after freshRoot(), whose resets would drop both registrations.
    BenchCardWindow()
    {
        // Keyget() returns this object name, so the name is also the window's key.
        setObjectName(QStringLiteral("frmKiroku"));
        auto* layout = new QVBoxLayout(this);
        balloon = new QLabel(this);
        balloon->setObjectName(QStringLiteral("lblHukidasi"));
        layout->addWidget(balloon);
        // The grades card needs the most labels, one for the school and 23 for the subjects
        // (indexes 0 to 23), so 25 cover both kinds.
        for (int i = 0; i < 25; ++i) {
            values.push_back(new QLabel(this));
            layout->addWidget(values.back());
        }
        cc::cards().CardNotifier->Add(this);
        cc::cardForms().CardForm = this;
    }
    QString Keyget() const override { return objectName(); }
    bool CardNotify(int16_t shori, QString&) override
    {
        // Only notification 2 fills the labels; the others are accepted and change nothing.
        if (shori != 2) return true;
        const organizer::SeiriState& s = organizer::seiri();
        // The card type chooses which global record is read, and anything other than 401 is taken
        // as a grades card.
        if (cc::cardState().CardType == 401) {
            values[0]->setText(s.GolfRec.CourseNm);
            // Lines are numbered from 1 in the record arrays, and label 0 already holds the course
            // name, so the same index serves both sides.
            for (int i = 1; i <= 5; ++i)
                values[size_t(i)]->setText(s.GolfScoreRow[size_t(i)].PlayerNm +
                                           QString::number(s.GolfScoreRow[size_t(i)].Score[1]));
        } else {
            values[0]->setText(s.SeisekiRec.SchoolNm);
            for (int i = 1; i <= 23; ++i)
                values[size_t(i)]->setText(s.SeisekiHyoRow[size_t(i)].SubjectNm +
                                           QString::number(s.SeisekiHyoRow[size_t(i)].Score));
        }
        cc::basCard::SubSetHukidasi(cc::cardState().MemoText, this);
        return true;
    }
    QLabel* balloon = nullptr;
    std::vector<QLabel*> values;
};

// Gives the list routines a real grid to write into while the notifications do nothing. The
// benchmark never shows it, so painting is not measured.
class BenchListWindow : public QWidget, public cc::CardListWindow
{
public:
    BenchListWindow()
    {
        grid = new platform::flexgrid::FlexGrid(this);
        // Each new window starts with a single row, and its 14 columns match the ListColCount set
        // by the benchmark.
        grid->setRows(1);
        grid->setCols(14);
        cc::cardForms().ListForm = this;
    }
    QString Keyget() const override { return QStringLiteral("frmList"); }
    void ListNotify(int16_t&, QString&) override {}
    void ListSelNotify(int16_t, int16_t, int32_t) override {}
    int16_t VisibleMode() const override { return 1; }
    platform::flexgrid::FlexGrid* listGrid() override { return grid; }
    void SetHighLight(int16_t) override {}
    void SubClearSearchKeys() override {}
    platform::flexgrid::FlexGrid* grid = nullptr;
};

// A data root with the organizer's templates (built once) and an empty organizer folder.
bool freshRoot(QTemporaryDir& root)
{
    static QTemporaryDir templates;
    // Building the templates happens on the first call only, and later calls reuse the result,
    // including a failure. The folder is static as well, so the files remain available to copy for
    // each new root.
    static const bool built = [] {
        QString error;
        return organizer::OrbTemplates::buildOrbTemplates(templates.path() + "/", &error);
    }();
    if (!built) return false;
    const QString from = templates.path() + "/" + organizer::OrbTemplates::kFolder;
    const QString to = root.path() + "/" + organizer::OrbTemplates::kFolder;
    QDir().mkpath(to);
    QDir().mkpath(root.path() + "/orb");
    // entryList() returns bare file names, so joining them this way relies on kFolder ending in a
    // slash.
    for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + f, to + f);
    // The resets clear global state left by an earlier benchmark. The data path and the connection
    // of the card data come after them, as they would otherwise be wiped.
    organizer::resetSeiri();
    cc::resetCardsData();
    cc::resetCards();
    cc::resetCardForms();
    cc::cards().DataPath = root.path() + "/";
    organizer::SubConnectCardData();
    return true;
}

// Stored cards have the codes 1 to kCards without gaps, and showCards() relies on that when it
// cycles through them.
constexpr int kCards = 50;

// 50 cards of the kind, each with its lines and a memo, stored through the table modules.
bool storeCards(int16_t kind)
{
    organizer::basMDBIoOrb::SubDBOpen(kind);
    common::clsDBIO* db = organizer::basMDBIoOrb::FncGetDBIO(kind);
    // A missing database handle ends the setup here, before anything is inserted.
    if (!db) return false;
    organizer::SeiriState& s = organizer::seiri();
    for (int32_t code = 1; code <= kCards; ++code) {
        bool ok = true;
        if (kind == 401) {
            // The insert routines take their values from the global record, so it is cleared first
            // to keep fields of the previous card out of this one.
            s.GolfRec = {};
            s.GolfRec.RecSeqCd = code;
            s.GolfRec.CourseNm = QStringLiteral("コース%1").arg(code);
            s.GolfRec.PlayYear = 2005;
            s.GolfRec.PlayMonth = 4;
            s.GolfRec.PlayDay = 12;
            ok = organizer::basMDBGolf::FncGolfInsert();
            // The loop stops at the first failed insert, and ok then carries the failure to the
            // check at the end of the card.
            for (int i = 1; i <= 5 && ok; ++i) {
                auto& row = s.GolfScoreRow[size_t(i)];
                row = {};
                row.RecSeqCd = code;
                row.RecSeqCdSub = int16_t(i);
                row.PlayerNm = QStringLiteral("同伴者%1").arg(i);
                // Every entry of Score is 4, so the window shows the player's name followed by 4
                // on each line.
                row.Score.fill(4);
                ok = organizer::basMDBGolf::FncGolfScoreInsert(i);
            }
        } else {
            s.SeisekiRec = {};
            s.SeisekiRec.RecSeqCd = code;
            s.SeisekiRec.SchoolNm = QStringLiteral("第一中学校");
            ok = organizer::basMDBSeiseki::FncSeisekiInsert();
            for (int i = 1; i <= 23 && ok; ++i) {
                auto& row = s.SeisekiHyoRow[size_t(i)];
                row = {};
                row.RecSeqCd = code;
                row.RecSeqCdSub = i;
                row.SubjectNm = QStringLiteral("科目%1").arg(i);
                // Scores run from 61 for the first subject to 83 for the last, so the lines can be
                // told apart.
                row.Score = int16_t(60 + i);
                ok = organizer::basMDBSeiseki::FncSeisekiHyoInsert(i);
            }
        }
        // The memo is written only if the main row and all lines were stored, because the && skips
        // the call after a failure.
        ok = ok && cc::basMDBOrbCom::FncMemoSave(*db, code,
                                                 QStringLiteral("晴れ。前半は調子がよかった。"));
        if (!ok) return false;
    }
    return true;
}

// Shared body of both card benchmarks. Storing the cards is left out of the timing, and the
// database opened by storeCards() stays open for the loop and is closed at the end.
void showCards(benchmark::State& state, int16_t kind)
{
    // Declared first so that it is destroyed last, after the window is gone and the database has
    // been closed.
    QTemporaryDir root;
    if (!freshRoot(root) || !storeCards(kind)) {
        state.SkipWithError("cards not stored");
        return;
    }
    BenchCardWindow window;
    window.show();
    // Set after freshRoot(), which resets the card state, and before the first card is shown,
    // because CardNotify() branches on it.
    cc::cardState().CardType = kind;
    int32_t code = 0;
    for (auto _ : state) {
        // Steps through the codes 1 to 50 and starts over: 0 becomes 1, 49 becomes 50 and 50
        // becomes 1. Successive iterations therefore show different cards.
        code = code % kCards + 1;
        cc::basCard::SubCardDisp(code);
        // Handles the pending paint events inside the timed loop, so drawing the labels counts as
        // part of showing a card.
        QApplication::processEvents();
    }
    // Checked once after the loop, so it speaks for the last card shown.
    if (cc::cardState().StoredFlg != 1) state.SkipWithError("card not shown");
    organizer::basMDBIoOrb::FncDBClose(kind);
}

void BM_ShowGolfCard(benchmark::State& state) { showCards(state, 401); }
BENCHMARK(BM_ShowGolfCard)->Unit(benchmark::kMicrosecond);

void BM_ShowGradesCard(benchmark::State& state) { showCards(state, 404); }
BENCHMARK(BM_ShowGradesCard)->Unit(benchmark::kMicrosecond);

void BM_Add1000ListRows(benchmark::State& state)
{
    QTemporaryDir root;
    if (!freshRoot(root)) {
        state.SkipWithError("no templates");
        return;
    }
    // The record is filled once, outside the loop; the resets made in each iteration touch the
    // card state and the forms, not this record.
    organizer::BookRecord& book = organizer::seiri().BookRec;
    book.BookNm = QStringLiteral("吾輩は猫である");
    book.WriterNm = QStringLiteral("夏目漱石");
    book.GenreNm = QStringLiteral("小説");
    book.SaleYear = 1905;
    book.SaleMonth = 1;
    book.SaleDay = 1;
    book.BuyYear = 2003;
    book.BuyMonth = 5;
    book.BuyDay = 3;
    book.Price = 1500;
    book.PlaceNm = QStringLiteral("本棚");
    for (auto _ : state) {
        // The clock stands still while a new list window and fresh card state are prepared, so
        // each iteration appends to a grid of the same starting size.
        state.PauseTiming();
        // Must precede the new window, whose constructor registers it as the list form. The
        // previous window was already destroyed at the end of its iteration, with the clock
        // running.
        cc::resetCardForms();
        auto list = std::make_unique<BenchListWindow>();
        cc::cardState() = cc::CardState{};
        cc::cardState().CardType = 301;
        // Column n of the grid shows list column n; the number of ids must agree with ListColCount
        // and with the grid's 14 columns.
        cc::cards().Columns.ListColIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        cc::cards().Columns.ListColCount = 14;
        state.ResumeTiming();
        for (int i = 1; i <= 1000; ++i) {
            // Only the record number changes from row to row; the book's text and dates stay the
            // same.
            cc::cardState().RecSeqCd = i;
            cc::basList::SubAddListRow();
        }
        benchmark::DoNotOptimize(list->grid->Rows());
    }
}
BENCHMARK(BM_Add1000ListRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed before any benchmark runs, because the windows they create need a QApplication.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
