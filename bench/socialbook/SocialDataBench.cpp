// Taking over 5,000 older address cards (version 4) with two family members and a memo each,
// and importing an "ADD.CSV" backup of 5,000 cards with one family member each, each into a
// fresh data root made from the social book's templates.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "platform/text/Cp932.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/OtukiaiTemplates.h"
#include "socialbook/takeover/basAutoBack.h"
#include "socialbook/takeover/tests/OldSocialFiles.h"

namespace {

// Also the number of items reported for each pass, so the rates count cards and not family members
// or memos.
constexpr int kCards = 5000;

// A data root with the templates (built once) and empty data folders.
bool freshRoot(const QString& root)
{
    // Both statics are set up on the first call and kept until the program ends. The result of the
    // build is remembered with them: after a failure, later calls return false without trying
    // again.
    static QTemporaryDir templates;
    static bool built = [] {
        QString error;
        return socialbook::OtukiaiTemplates::buildOtukiaiTemplates(templates.path() + "/", &error);
    }();
    if (!built) return false;
    // Each root gets its own copy of the template files, so what one pass changes does not reach
    // the next.
    for (const QString sub : {QStringLiteral("Def/Orbdef/"), QStringLiteral("Def/Comdef/")}) {
        QDir().mkpath(root + sub);
        for (const QString& f : QDir(templates.path() + "/" + sub).entryList(QDir::Files))
            QFile::copy(templates.path() + "/" + sub + f, root + sub + f);
    }
    QDir().mkpath(root + "orb");
    // The state is global and still holds what the previous pass left, so it is reset first. The
    // paths are set afterwards, on the state as it is after the reset.
    socialbook::resetOtukiai();
    common::cards::resetCardsData();
    common::cards::resetCards();
    socialbook::OtukiaiState& s = socialbook::otukiai();
    s.DataRoot = root;
    s.OrbPath = QStringLiteral("orb/");
    s.ComPath = QStringLiteral("com/");
    return true;
}

void BM_TakeOverCardsWithFamilyAndMemos(benchmark::State& state)
{
    using namespace socialbook::test;
    // The older files are written once and read by every pass; only the data root is new each
    // time.
    QTemporaryDir old;
    const QString folder = old.path() + "/";
    std::vector<OldRecord> cards, family;
    std::vector<std::pair<QString, QString>> memos;
    // Each card adds two family records and one memo, so 5,000 cards come with 10,000 family
    // records. The memo text is repeated 20 times: for card 7 the piece has 5 characters, which
    // makes a memo of 100.
    for (int i = 1; i <= kCards; ++i) {
        cards.push_back(addMain(i, QStringLiteral("氏名 %1").arg(i), QStringLiteral("しめい")));
        family.push_back(kankei(i, 1, QStringLiteral("花子"), QStringLiteral("誕生日")));
        family.push_back(kankei(i, 2, QStringLiteral("太郎"), QStringLiteral("入学")));
        memos.push_back({"17" + six(i), QStringLiteral("メモ %1 ").arg(i).repeated(20)});
    }
    if (!writeAddMain(folder, cards) || !writeKankei(folder, family) ||
        !writeMemo(folder, QStringLiteral("17"), memos)) {
        state.SkipWithError("older files not written");
        return;
    }
    for (auto _ : state) {
        // Making the root and copying the templates are kept out of the measured time. The root is
        // local to the pass, so its folder is deleted at the end of the body, when the clock is
        // running again.
        state.PauseTiming();
        QTemporaryDir root;
        freshRoot(root.path() + "/");
        state.ResumeTiming();
        if (!socialbook::takeover::basAutoBack::FncCovOldData(
                folder, 4, QString(), QStringLiteral("10"), QStringLiteral("0")))
            state.SkipWithError("take-over failed");
    }
    // Three passes count as 15,000 cards.
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_TakeOverCardsWithFamilyAndMemos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportAddressCsv(benchmark::State& state)
{
    QTemporaryDir csv;
    // The file starts with a single heading line, and the card lines follow in the same encoding.
    QByteArray bytes = platform::text::toCp932(QStringLiteral("名前,読み\r\n"));
    // %1 stands in both the name and the memo, and arg fills both. %2 stays within 1 to 28: card
    // 27 gets 28 and card 28 gets 1.
    for (int i = 1; i <= kCards; ++i)
        bytes += platform::text::toCp932(
            QStringLiteral("氏名 %1,ｼﾒｲ,100-0001,東京都千代田区,03-1111,03-2222,65,2,%2,会社,部,"
                           "課長,,,,,友人,,,メモ %1,花子,子,1,誕生日,1,1990,1,2,,0,0,0,0,,0,0,"
                           "0,0,,0,0,0,0\r\n")
                .arg(i)
                .arg(i % 28 + 1));
    QFile f(csv.path() + "/ADD.CSV");
    // A short write counts as a failure too, since the import would otherwise be timed on fewer
    // cards.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        state.SkipWithError("CSV not written");
        return;
    }
    // Closing writes out what is still buffered; the import opens the file by its path and needs
    // all of it on disk.
    f.close();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir root;
        freshRoot(root.path() + "/");
        state.ResumeTiming();
        if (!socialbook::takeover::basAutoBack::FncCsvImport(
                csv.path() + "/", QStringLiteral("ADD.CSV"), 1, QString()))
            state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_ImportAddressCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The benchmarks here open no windows, so a QCoreApplication is enough.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
