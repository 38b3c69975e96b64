// The social book's card window paging through 1,000 address cards as the user does (the
// page button's next half), and the postal-code dictionary searched by a code and by a piece
// of an address over the whole dictionary.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "bench/socialbook/WindowBenchMain.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/ui/basModalShow.h"
#include "platform/postdict/PostDict.h"
#include "platform/registry/Registry.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/OtukiaiTemplates.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/program/OtukiaiProgram.h"

namespace {

// Used for making the cards, for the check of the list and for the number of clicks in a pass, so
// these stay in step.
constexpr int kCards = 1000;

// A data root with the templates and a first book of 1,000 cards stored through the card
// routines, named in the registry store.
bool prepare(const QString& root)
{
    QString error;
    if (!socialbook::OtukiaiTemplates::buildOtukiaiTemplates(root, &error)) return false;
    QDir().mkpath(root + "orb");
    QDir().mkpath(root + "com");
    // The data path has to be registered before MainShow below, which is given no folder of its
    // own.
    if (!platform::registry::setString(platform::registry::Root::LocalMachine,
                                       platform::registry::kSuiteKey, "DataPath", root))
        return false;
    socialbook::SubRegisterProgramWindows();
    // An empty function takes the place of the family read for the rest of the process.
    socialbook::basStart::hooks().familyRead = [] {};
    socialbook::clsOtukiai cls;
    cls.MainShow(QString());
    if (!cls.mainWindow()) return false;
    socialbook::OtukiaiState& s = socialbook::otukiai();
    // The card routines work on shared records, so all four are emptied first and nothing of the
    // previous card is carried into the next. The code is asked for only after the previous card
    // has been stored. Names are numbered and therefore all different, which the paging benchmark
    // relies on.
    for (int i = 1; i <= kCards; ++i) {
        s.AddressMainRec = {};
        s.HomeRec = {};
        s.WorkRec = {};
        s.AddressWebRec = {};
        s.AddressMainRec.RecSeqCd = socialbook::OtukiaiCards::FncNextCardCode(101);
        s.AddressMainRec.PersonNm = QStringLiteral("氏名%1").arg(i);
        s.AddressMainRec.Yomi1 = QStringLiteral("しめい%1").arg(i);
        s.AddressMainRec.Yomi2 = s.AddressMainRec.Yomi1;
        s.HomeRec.Address = QStringLiteral("東京都千代田区千代田%1").arg(i);
        s.AddressWebRec.Email[0] = QStringLiteral("user%1@example.jp").arg(i);
        if (!socialbook::OtukiaiCards::FncCardStore(101, false, QStringLiteral("メモ"), QString()))
            return false;
    }
    // Closes the program started above, so that the benchmark can start its own from the stored
    // cards; the result of closing decides whether the data counts as ready.
    return cls.FncEndCheck(0);
}

void BM_PageThrough1000Cards(benchmark::State& state)
{
    QTemporaryDir root;
    if (!prepare(root.path() + "/")) {
        state.SkipWithError("no data root");
        return;
    }
    socialbook::clsOtukiai cls;
    cls.MainShow(QString());
    // The list's "全" tab clicked, so the card window pages through every card.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* all = top->findChild<QPushButton*>(QStringLiteral("picTab0"))) all->click();
    // A last row of 999 is enough, which is 1,000 cards when rows are counted from 0. From here
    // on, every way out calls FncEndCheck to close what MainShow opened.
    if (!cls.mainWindow() || common::cards::cardState().ListLastRow < kCards - 1) {
        state.SkipWithError("the list does not hold the cards");
        cls.FncEndCheck(0);
        return;
    }
    // The button and the name box are looked up once and used for all clicks, so they must live
    // until the loop ends.
    auto* next = cls.mainWindow()->findChild<QToolButton*>(QStringLiteral("imgToolIcon_5"));
    auto* name = cls.mainWindow()->findChild<QLineEdit*>(QStringLiteral("AddTxt_0"));
    if (!next || !name) {
        state.SkipWithError("no page button or name box");
        cls.FncEndCheck(0);
        return;
    }
    // Three quarters of the way across and halfway down: on a button 40 pixels wide, x is 30, well
    // inside the right half.
    const QPointF at(next->width() * 0.75, next->height() / 2.0);
    int moved = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCards; ++i) {
            // sendEvent returns only after the button has handled the event, so the name can be
            // compared straight after the release. Since no two cards have the same name, a
            // changed text means that another card is shown.
            const QString before = name->text();
            // A click as the user makes it: press and release on the page button's next half.
            QMouseEvent press(QEvent::MouseButtonPress, at, next->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(next, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, next->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(next, &release);
            if (name->text() != before) ++moved;
        }
    }
    // Every click has to change the name, 3,000 of them in three passes. As a pass makes as many
    // clicks as there are cards, the step past the last card must show another card too.
    if (moved < kCards * int(state.iterations()))
        state.SkipWithError("a click did not show the next card");
    state.counters["cards"] = kCards;
    // The value is the number of thousands of cards shown; the flags divide it by the measured
    // seconds and then invert it. Three passes in 6 seconds give 3 / 6 = 0.5, inverted 2, which is
    // 2 ms for each card.
    state.counters["per_card_ms"] =
        benchmark::Counter(double(kCards) * double(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    cls.FncEndCheck(0);
}
BENCHMARK(BM_PageThrough1000Cards)->Unit(benchmark::kMillisecond)->Iterations(3);

// A search session with every hit fetched, as the postal-code dialog runs it.
long searchAll(const QString& key, const QString& dictionary)
{
    namespace pd = platform::postdict;
    // The session is opened, counted, read to the end and closed in this order. Each fetch writes
    // into the same strings, as only the work of fetching matters here. With no hits the loop is
    // skipped and the session is still closed.
    pd::BeginPostdictSearch(key, dictionary);
    const long n = pd::GetPostdictTotal();
    QString p1, p2, p3, c5, c7;
    for (long i = 0; i < n; ++i) pd::GetPostdictData(p1, p2, p3, c5, c7);
    pd::EndPostdictSearch();
    return n;
}

void BM_PostalSearchByCode(benchmark::State& state)
{
    const QString dictionary = platform::postdict::DefaultDictionaryPath();
    searchAll(QStringLiteral("0600042"), dictionary);  // the dictionary read once
    long hits = 0;
    for (auto _ : state) hits = searchAll(QStringLiteral("0600042"), dictionary);
    // The key is a full seven-digit code, and exactly one hit is expected; the count checked is
    // that of the last pass.
    if (hits != 1) state.SkipWithError("the code was not found: is the dictionary there?");
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_PostalSearchByCode)->Unit(benchmark::kMillisecond);

void BM_PostalSearchByAddress(benchmark::State& state)
{
    const QString dictionary = platform::postdict::DefaultDictionaryPath();
    // Reads the dictionary before the timing starts, with another key than the timed one.
    searchAll(QStringLiteral("大通"), dictionary);
    long hits = 0;
    for (auto _ : state) hits = searchAll(QStringLiteral("中央区"), dictionary);
    // Only a lower limit is checked, so the benchmark does not depend on the exact number of
    // addresses in the dictionary.
    if (hits < 100) state.SkipWithError("the address found too little: is the dictionary there?");
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_PostalSearchByAddress)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
