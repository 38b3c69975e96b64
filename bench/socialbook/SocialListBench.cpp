// The social book's list window and hand-over on 5,000 address cards: filling the list on 全
// and on one kana tab, one sort by a header click, and all 5,000 cards handed to the postcard
// program and read back with every line changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/db/MsgBoxCodes.h"
#include "common/db/clsDBIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/OtukiaiTemplates.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/handover/basQuillCsv.h"
#include "socialbook/list/basListRead.h"
#include "socialbook/list/frmList.h"
#include "socialbook/program/OtukiaiProgram.h"

namespace {

// Divides evenly by the ten kana and the fifty offices used below, so each kana gets 500 cards and
// each office 100.
constexpr int kCards = 5000;
// Chosen by the card number modulo 10: card 1 starts with か, card 10 with あ.
const char* const kKana[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ"};

// The data that all benchmarks of this program share: a data root with its own copy of the
// templates and the cards stored in it. The constructor does all the work and reports failure only
// by leaving ready false, so each benchmark checks that before it uses anything else.
struct SocialRoot
{
    // Held as members because a QTemporaryDir deletes its folder when destroyed, and the files are
    // needed as long as the benchmarks run.
    QTemporaryDir templates;
    QTemporaryDir data;
    // The codes of the stored cards in order, 1 to 5,000, which the hand-over takes as its
    // selection.
    std::vector<int32_t> codes;
    // Turns true only when the transaction is committed; every early return of the constructor
    // leaves it false.
    bool ready = false;

    SocialRoot()
    {
        QString error;
        if (!socialbook::OtukiaiTemplates::buildOtukiaiTemplates(templates.path() + "/", &error))
            return;
        const QString root = data.path() + "/";
        for (const QString& sub : {QStringLiteral("Def/Orbdef/"), QStringLiteral("Def/Comdef/")}) {
            QDir().mkpath(root + sub);
            for (const QString& f : QDir(templates.path() + "/" + sub).entryList(QDir::Files))
                QFile::copy(templates.path() + "/" + sub + f, root + sub + f);
        }
        QDir().mkpath(root + "orb");
        // The resets come first, and the paths and the active book are set after them, before the
        // book is opened.
        socialbook::resetOtukiai();
        common::cards::resetCardsData();
        common::cards::resetCards();
        socialbook::OtukiaiState& s = socialbook::otukiai();
        s.DataRoot = root;
        s.OrbPath = QStringLiteral("orb/");
        s.ComPath = QStringLiteral("com/");
        common::cards::cards().DataPath = root;
        socialbook::SubRegisterProgramWindows();
        s.ActiveAddressCd = 1;
        socialbook::basMDBIoOrb::SubDBOpen(101);
        common::clsDBIO* db = socialbook::basMDBIoOrb::FncGetDBIO(101);
        if (!db) return;
        // One transaction spans all the cards, which spares a commit for each. If a card cannot be
        // stored, the constructor returns without committing.
        common::TransactionGuard tx(*db);
        for (int i = 1; i <= kCards; ++i) {
            // The card records are shared globals, so they are cleared before each card. The main,
            // home, work and web records then all get the same code, which ties them to one card.
            socialbook::basMDBOrbCom::SubMainClear();
            socialbook::basMDBAddress::SubAddressClear(s.HomeRec, 1);
            socialbook::basMDBAddress::SubAddressClear(s.WorkRec, 2);
            socialbook::basMDBAddress::SubWebAddressClear();
            s.AddressMainRec.RecSeqCd = s.HomeRec.RecSeqCd = s.WorkRec.RecSeqCd =
                s.AddressWebRec.RecSeqCd = i;
            // 7919 has no factor in common with 5,000, so each number from 0 to 4,999 occurs once,
            // in a scattered order: card 1 gets 2919, card 2 gets 838. Sorting by name therefore
            // has real work to do. The largest product, 39,595,000, fits an int.
            s.AddressMainRec.PersonNm = QStringLiteral("氏名%1").arg((i * 7919) % kCards);
            s.AddressMainRec.Yomi1 =
                QString::fromUtf8(kKana[i % 10]) + QStringLiteral("よみ%1").arg(i);
            s.AddressMainRec.Yomi2 = s.AddressMainRec.Yomi1;
            s.AddressMainRec.OfficeNm = QStringLiteral("会社%1").arg(i % 50);
            // The number is padded with zeros to four digits, so card 42 gets 100-0042.
            s.HomeRec.Zip = QStringLiteral("100-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
            s.HomeRec.Address = QStringLiteral("東京都千代田区一番町%1").arg(i);
            s.HomeRec.Tel = QStringLiteral("03-1234-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
            s.AddressWebRec.Email[0] = QStringLiteral("user%1@example.jp").arg(i);
            if (!socialbook::OtukiaiCards::FncCardStore(101, false, QStringLiteral("メモ%1").arg(i),
                                                        QString()))
                return;
            codes.push_back(i);
        }
        ready = tx.commit();
    }
};

// The data is made on the first call. The benchmarks ask for ready before their loops, so this
// does not fall into a measured time.
SocialRoot& root()
{
    static SocialRoot r;
    return r;
}

// A list window for one benchmark, gone when the benchmark returns. The card type has to be set
// before ShowList, as the list is given no type of its own.
struct OpenList
{
    socialbook::frmList list;
    OpenList()
    {
        common::cards::cardState().CardType = 101;
        list.ShowList();
    }
};

// Times one click on the given tab, including the reading of its cards.
void fill(benchmark::State& state, int tab)
{
    if (!root().ready) {
        state.SkipWithError("no data");
        return;
    }
    OpenList open;
    for (auto _ : state) {
        // A click on the tab shown does nothing: the fill is timed from another tab.
        state.PauseTiming();
        // Tab 0 is reached from tab 1, and any other tab from tab 0, so the timed click always
        // changes the tab.
        open.list.SubKanaTabClick(tab == 0 ? 1 : 0);
        state.ResumeTiming();
        open.list.SubKanaTabClick(int16_t(tab));
    }
    // The heading row is not counted.
    state.counters["rows"] = open.list.listGrid()->Rows() - 1;
}

void BM_FillAll(benchmark::State& state) { fill(state, 0); }
BENCHMARK(BM_FillAll)->Unit(benchmark::kMillisecond);

void BM_FillKanaTab(benchmark::State& state) { fill(state, 2); }
BENCHMARK(BM_FillKanaTab)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no data");
        return;
    }
    OpenList open;
    open.list.SubKanaTabClick(0);
    // Every pass clicks the same heading, so only the first one meets the order in which the list
    // was filled; the later ones start from the order left by the click before.
    for (auto _ : state) open.list.SubHeaderClick(1);
    state.counters["rows"] = open.list.listGrid()->Rows() - 1;
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

// Every card out, and back with the flag 1 and a new telephone number on every line.
void BM_HandOverAndBack(benchmark::State& state)
{
    if (!root().ready) {
        state.SkipWithError("no data");
        return;
    }
    // Answers OK to every question the reading asks, so the run needs no user.
    const socialbook::handover::Answerer ok = [](const QString&, int32_t, const QString&) {
        return int16_t(common::basModalShow::vbOK);
    };
    for (auto _ : state) {
        if (!socialbook::handover::SubMakeCsv(root().codes, nullptr)) {
            state.SkipWithError("not written");
            return;
        }
        // The editing stands in for the postcard program and is not part of the measured time,
        // which covers only writing the file and reading it back.
        state.PauseTiming();
        QFile f(socialbook::handover::FncCsvPath());
        f.open(QIODevice::ReadOnly);
        QStringList lines = platform::text::fromCp932(f.readAll()).split(QStringLiteral("\r\n"));
        f.close();
        // The first two lines are left as they are.
        for (int i = 2; i < lines.size(); ++i) {
            QStringList fields = socialbook::handover::FncSplitLine(lines[i]);
            // Index 75 is used below, so a line needs at least 76 fields. The empty piece after a
            // final line break is passed over here as well.
            if (fields.size() < 76) continue;
            fields[32] = QStringLiteral("03-9999-%1").arg(i);
            fields[75] = QStringLiteral("1");
            // Puts the quotes back around every field: a and b become "a","b". This relies on
            // fields without quotes of their own, as the cards made above have.
            lines[i] = QLatin1Char('"') + fields.join(QStringLiteral("\",\"")) + QLatin1Char('"');
        }
        f.open(QIODevice::WriteOnly);
        f.write(platform::text::toCp932(lines.join(QStringLiteral("\r\n"))));
        // Closed before the clock restarts, so that the whole file is on disk when SubReadCsv
        // reads it.
        f.close();
        state.ResumeTiming();
        if (!socialbook::handover::SubReadCsv(ok)) {
            state.SkipWithError("not read back");
            return;
        }
    }
    state.counters["cards"] = double(root().codes.size());
}
BENCHMARK(BM_HandOverAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the QApplication is constructed, so the variable must be set
    // before that. The shared data is made later, by the first benchmark that asks for it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
