// Taking over one older ledger of ten data years with 3,600 cash-book records each (36,000
// in all) and its items, in replace mode: the whole run, source check and keep-aside copies
// included, as the suite utility starts it.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/takeover/OldLedgerLayouts.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

using namespace homeledger;
namespace orec = platform::oldrecords;

namespace {

// The function-local static is made on the first call and lives until the program ends, so the
// data root that prepare() fills is there for every iteration and is removed at exit.
QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

std::vector<uint8_t> record(size_t length) { return std::vector<uint8_t>(length, 0); }
template <typename T>
void put(std::vector<uint8_t>& r, size_t at, T v)
{
    // memcpy because the fields lie at odd offsets such as 7, 33 and 39, where a typed store would
    // be unaligned. The caller keeps at + sizeof v within the record.
    std::memcpy(r.data() + at, &v, sizeof v);
}
void text(std::vector<uint8_t>& r, size_t at, size_t width, const QString& s)
{
    const QByteArray b = platform::text::toCp932(s);
    // The field always gets its full width: "山田家" is 6 bytes in CP932, so 14 zero bytes follow it
    // in a 20-byte field. Longer text is cut at the width.
    for (size_t i = 0; i < width; ++i)
        r[at + i] = i < size_t(b.size()) ? uint8_t(b[qsizetype(i)]) : 0;
}

void write(const QString& path, int16_t type, const std::vector<std::vector<uint8_t>>& rows)
{
    std::vector<orec::WriteSlot> slots;
    for (const auto& r : rows) slots.push_back({r, false});
    if (orec::OldRecordFile::writeFile(path, takeover::FncOldLayout(type), slots) != orec::Ok)
        qFatal("cannot write %s", qPrintable(path));
}

// The data root with templates and the ledger list, and the old installation, once.
QString prepare()
{
    // Set once the templates are in place. A non-empty value tells a later call that templates and
    // old files exist, so preparation runs once.
    static QString old;
    if (!old.isEmpty()) return old;
    const QString root = home().path() + "/";
    qputenv("LUMORA6_CONFIG_DIR", (root + "config").toUtf8());
    QString error;
    if (!KakeiTemplates::buildLedgerTemplates(root, &error))
        qFatal("templates: %s", qPrintable(error));
    QDir().mkpath(root + "kakeibo");
    QFile::copy(root + KakeiTemplates::kFolder + "Kakeibo.mdb", root + "kakeibo/Kakeibo.mdb");
    kakei().DataRootPath = root;
    kakei().KakeiPath = kakei().KakeiSubDir = "kakeibo/";

    old = root + "old/";
    const QString ledger = old + "kakeibo1/";
    QDir().mkpath(ledger);
    auto k = record(308);
    k[1] = 1;
    text(k, 32, 20, QStringLiteral("山田家"));
    write(old + "kankyou.dat", 1, {k});
    // Twelve expense items with three children each.
    std::vector<std::vector<uint8_t>> items;
    for (int16_t i = 1; i <= 12; ++i) {
        for (int16_t c = 0; c <= 3; ++c) {
            auto h = record(68);
            h[0] = 1;
            // The item itself (c = 0) carries 0 here and its own number at offset 39; its children
            // carry 1 and their place 1 to 3 there. Twelve items make 48 records.
            h[1] = c == 0 ? 0 : 1;
            put<int16_t>(h, 4, c);
            put<int16_t>(h, 6, i);
            text(h, 8, 20, QStringLiteral("費目%1-%2").arg(i).arg(c));
            put<int16_t>(h, 39, c == 0 ? i : c);
            items.push_back(h);
        }
    }
    write(ledger + "himoku.dat", 6, items);
    for (int y = 2001; y <= 2010; ++y) {
        // The file names carry two digits of the year: 2001 gives "01" and 2010 gives "10".
        const QString yy = QString::number(y).right(2);
        auto s = record(8);
        put<int16_t>(s, 0, int16_t(y));
        put<int16_t>(s, 2, int16_t(y));
        put<int16_t>(s, 4, 4);
        put<int16_t>(s, 6, 1);
        write(ledger + "start" + yy + ".dat", 11, {s});
        std::vector<std::vector<uint8_t>> rows;
        const QDate first(y, 4, 1);
        for (int i = 0; i < 3600; ++i) {
            auto r = record(79);
            r[0] = 1;
            // Twelve is a multiple of four, so an item meets the same child each time: item 1 has
            // child 0, item 2 has child 1, and only twelve pairs occur.
            put<int16_t>(r, 5, int16_t(1 + i % 12));
            put<int16_t>(r, 3, int16_t(i % 4));
            // Dates are day numbers from 30 December 1899, so 1 April 2001 is 36982. Ten records
            // share a day, and 3,600 records fill 360 days, which ends before the next 1 April.
            put<int32_t>(r, 7, int32_t(QDate(1899, 12, 30).daysTo(first.addDays(i / 10))));
            put<int16_t>(r, 15, int16_t(1 + i % 10));
            put<int32_t>(r, 33, 100 + (i * 37) % 50000);
            r[41] = 1;
            text(r, 49, 30, QStringLiteral("メモ%1").arg(i));
            rows.push_back(r);
        }
        write(ledger + "suitou" + yy + ".dat", 13, rows);
    }
    return old;
}

void BM_TakeOverTenYears(benchmark::State& state)
{
    const QString old = prepare();
    for (auto _ : state) {
        const bool ok = basDbCnvKakeibo::FncDbConvert(old, 4, 0, 1, {});
        if (!ok) state.SkipWithError("the take-over failed");
    }
    // The figure counts only a run that brought every record over.
    common::clsDBIO db;
    // The check runs once after the three iterations. The count must be exactly 3,600, so records
    // lost by a run show up here, and so do records piled up by repeated runs.
    if (!db.DbOpen(kakei().DataRootPath + "kakeibo/kakeibo1/", "kakei10.mdb") ||
        db.GetRcCount(QStringLiteral("出納帳"), QString()) != 3600)
        state.SkipWithError("the last year does not hold its 3,600 records");
    db.DbClose();
    state.SetItemsProcessed(state.iterations() * 36000);
}
BENCHMARK(BM_TakeOverTenYears)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
