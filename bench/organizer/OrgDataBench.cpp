// Taking over 5,000 books with a memo each from the older record files, and importing a CSV
// backup of 5,000 books, each into a fresh data root made from the organizer's templates.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/SeiriState.h"
#include "organizer/takeover/basDBCovOrb.h"
#include "organizer/takeover/basDBCvtCsv.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

namespace orec = platform::oldrecords;

namespace {

// Measures two ways of bringing 5,000 books into the organizer: from older fixed-width record
// files and from a CSV file. Each benchmark writes its input once, then gives every pass a new
// data root with the clock paused, so that no pass meets books imported by an earlier one.
// freshRoot also resets the shared organizer and card state and points it at the new folder, which
// has to happen before the import is called.
constexpr int kCards = 5000;

// Fills a field of width bytes with CP932 text, padding with spaces and cutting what is too long.
// The width counts bytes, not characters: 太郎 takes 4 of 20 bytes and 16 spaces follow. The record
// must already reach offset + width, as the index is not checked.
void put(std::vector<uint8_t>& r, int offset, int width, const QString& text)
{
    const QByteArray b = platform::text::toCp932(text);
    for (int i = 0; i < width; ++i) r[size_t(offset + i)] = i < b.size() ? uint8_t(b[i]) : ' ';
}

// Writes the records with a single key of one segment. Only the key's length is set here; its
// other settings keep the defaults of KeySegment. Each record is expected to be length bytes long.
bool writeFile(const QString& path, int length, int keyLength,
               const std::vector<std::vector<uint8_t>>& records)
{
    orec::FileLayout layout;
    layout.pageSize = 4096;
    layout.recordLength = uint16_t(length);
    orec::KeySegment s;
    s.length = uint16_t(keyLength);
    layout.keys.push_back({{s}});
    std::vector<orec::WriteSlot> slots;
    for (const auto& r : records) slots.push_back({r, false});
    return orec::OldRecordFile::writeFile(path, layout, slots) == orec::Ok;
}

struct Root
{
    QTemporaryDir dir;
    // Ends in a slash because callers append names directly.
    QString root() const { return dir.path() + "/"; }
};

// A data root with the templates (built once) and an empty organizer folder.
QString freshRoot(Root& r)
{
    static QTemporaryDir templates;
    static bool built = [] {
        QString error;
        return organizer::OrbTemplates::buildOrbTemplates(templates.path() + "/", &error);
    }();
    // A failed build is remembered too: later calls return an empty string without another try.
    if (!built) return {};
    const QString from = templates.path() + "/" + organizer::OrbTemplates::kFolder;
    const QString to = r.root() + organizer::OrbTemplates::kFolder;
    QDir().mkpath(to);
    QDir().mkpath(r.root() + "orb");
    for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + f, to + f);
    organizer::resetSeiri();
    common::cards::resetCardsData();
    common::cards::resetCards();
    // Set after the resets, so that they cannot undo it.
    common::cards::cards().DataPath = r.root();
    return r.root();
}

void BM_TakeOverBooksWithMemos(benchmark::State& state)
{
    QTemporaryDir old;
    const QString folder = old.path() + "/";
    std::vector<std::vector<uint8_t>> books, memos;
    for (int i = 1; i <= kCards; ++i) {
        // Bytes that no put call covers stay zero, unlike the space-padded fields.
        std::vector<uint8_t> b(207, 0);
        // Six digits with leading zeros, filling the six-byte key exactly: book 42 is 000042.
        const QString code = QString("%1").arg(i, 6, 10, QChar('0'));
        put(b, 0, 6, code);
        put(b, 26, 40, QString("本の題名 %1").arg(i));
        put(b, 66, 20, "著者");
        put(b, 86, 1, "0");
        put(b, 157, 20, "太郎");
        books.push_back(b);
        std::vector<uint8_t> m(808, 0);
        // The memo's eight-byte key is 12 followed by its book's code, so book 42 has the memo
        // 12000042.
        put(m, 0, 8, "12" + code);
        // Twenty repeats come to 140 bytes for book 1 and 200 for book 5000, well within the 800.
        put(m, 8, 800, QString("メモ %1 ").arg(i).repeated(20));
        memos.push_back(m);
    }
    if (!writeFile(folder + "book.dat", 207, 6, books) ||
        !writeFile(folder + "memo12.dat", 808, 8, memos)) {
        state.SkipWithError("older files not written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Lives until the end of the pass, so the folder outlasts the import and its removal falls
        // after the clock has resumed.
        Root r;
        freshRoot(r);
        state.ResumeTiming();
        if (!organizer::takeover::basDBCovOrb::FncCovOldData(folder, 5, "", "1", ""))
            state.SkipWithError("take-over failed");
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_TakeOverBooksWithMemos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportBookCsv(benchmark::State& state)
{
    QTemporaryDir csv;
    QByteArray bytes = platform::text::toCp932("\"書名\",\"著者\"\r\n");
    // The first arg fills both places marked %1, the title and the memo. The day, i % 28 + 1,
    // stays within February 2001: row 27 gives 28 and row 28 gives 1.
    for (int i = 1; i <= kCards; ++i)
        bytes += platform::text::toCp932(
            QString("\"本の題名 %1\",\"著者\",\"小説\",\"2001\",\"2\",\"%2\",\"本棚\",\"1500\","
                    "\"書店\",\"出版社\",\"太郎\",\"メモ %1\"\r\n")
                .arg(i)
                .arg(i % 28 + 1));
    QFile f(csv.path() + "/BOOK.CSV");
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        state.SkipWithError("CSV not written");
        return;
    }
    // Closing writes out what is still buffered before the import opens the file.
    f.close();
    for (auto _ : state) {
        state.PauseTiming();
        Root r;
        freshRoot(r);
        state.ResumeTiming();
        if (!organizer::takeover::basDBCvtCsv::FncCovCsv(csv.path() + "/", "BOOK.CSV"))
            state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_ImportBookCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
