// データ検索 over a book of 30,000 addresses: a name and a joint name (連名, ten items) at the
// end of the list, from the top, as the search dialog asks. "Opened" is the first search after
// the book was opened (the items' texts are read from the working database), "Edited" the
// search after a record was overwritten, "Again" a repeated search.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/recstore.h"
#include "bench/CoreBenchMain.h"

using namespace addressbook;

namespace {

constexpr int kBook = 30000;
const std::vector<int> kJointItems = {47, 48, 49, 50, 51, 57, 58, 59, 60, 61};

recstore_c& book()
{
    static recstore_c* s = [] {
        auto* store = new recstore_c;
        store->NewBook();
        store->BeginBulkAdd();
        static const char* rows[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ"};
        for (int i = 0; i < kBook; ++i) {
            addressbookrec_c r;
            r.m_items[kItemReading] = QString::fromUtf8(rows[i % 10]) + QString::number(i);
            r.m_items[kItemName] = QStringLiteral("山田 %1").arg(i);
            r.m_items[kItemAddress] = QStringLiteral("東京都千代田区千代田%1-1").arg(i % 50);
            r.m_items[47] = QStringLiteral("花子%1").arg(i);
            r.m_items[48] = QStringLiteral("一郎%1").arg(i);
            r.m_items[57] = QStringLiteral("次郎%1").arg(i);
            store->AddRecord(r, false);
        }
        store->EndBulkAdd();
        return store;
    }();
    return *s;
}

QString savedBook()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("search.adb"));
        book().SaveBookAs(p, false);
        return p;
    }();
    return path;
}

// The name and joint name of the record at the list's end.
QString lastName(int item)
{
    recstore_c& s = book();
    const addressbookrec_c* r = s.GetRecord(s.VisibleCount());
    return r ? r->m_items[size_t(item)] : QString();
}

void touch(recstore_c& s)
{
    // A write, as an edit makes one: the searched texts are read again.
    addressbookrec_c r = *s.GetRecord(1);
    int moved = 0;
    s.OverwriteRecord(1, r, &moved);
}

enum class Before { Opened, Edited, Again };

void run(benchmark::State& state, const std::vector<int>& items, int item, Before before)
{
    const QString text = lastName(item);
    const QString path = savedBook();
    recstore_c opened;
    recstore_c& s = before == Before::Opened ? opened : book();
    for (auto _ : state) {
        state.PauseTiming();
        if (before == Before::Opened && opened.LoadFile(path, false) != 0)
            state.SkipWithError("the book did not open");
        if (before == Before::Edited) touch(s);
        state.ResumeTiming();
        int pos = 0;
        if (s.SearchItems(text, 1, items, false, &pos, nullptr) != 1 || pos < kBook)
            state.SkipWithError("the record was not found at the end");
    }
}

void BM_SearchNameOpened30000(benchmark::State& state)
{
    run(state, {kItemName}, kItemName, Before::Opened);
}
void BM_SearchNameEdited30000(benchmark::State& state)
{
    run(state, {kItemName}, kItemName, Before::Edited);
}
void BM_SearchNameAgain30000(benchmark::State& state)
{
    run(state, {kItemName}, kItemName, Before::Again);
}
void BM_SearchJointOpened30000(benchmark::State& state)
{
    run(state, kJointItems, 57, Before::Opened);
}
void BM_SearchJointEdited30000(benchmark::State& state)
{
    run(state, kJointItems, 57, Before::Edited);
}
void BM_SearchJointAgain30000(benchmark::State& state)
{
    run(state, kJointItems, 57, Before::Again);
}
BENCHMARK(BM_SearchNameOpened30000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_SearchNameEdited30000)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_SearchNameAgain30000)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_SearchJointOpened30000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_SearchJointEdited30000)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_SearchJointAgain30000)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return runCoreBenchmarks(argc, argv); }
