// An older cash book of 100,000 fixed records of 79 bytes (key 0: the day number at 7 and the
// entry number at 15, with duplicates), written once in the 5.x page format with records in
// no particular order, then read as the take-over reads it: open, Get First and Get Next by
// key 0 into a 79-byte buffer with the data length 1024, close. "per_record" is one record's
// share of the whole read, the open (reading the pages and ordering the key) included.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <random>

#include "platform/oldrecords/PageWriter.h"
#include "platform/oldrecords/RecordManager.h"

namespace {

namespace orec = platform::oldrecords;

constexpr int kRecords = 100000;

orec::KeySegment segment(uint16_t offset, uint16_t length, uint16_t flags)
{
    orec::KeySegment s;
    s.offset = offset;
    s.length = length;
    s.type = orec::TypeInteger;
    s.flags = flags;
    return s;
}

bool writeCashBook(const QString& path)
{
    orec::FileLayout layout;
    layout.format = orec::PageFormat::Pre6;
    layout.pageSize = 4096;
    layout.recordLength = 79;
    layout.keys.push_back({{segment(7, 4, orec::KeyDuplicates | orec::KeySegmented),
                            segment(15, 2, orec::KeyDuplicates)}});
    std::mt19937 random(79);
    std::vector<orec::WriteSlot> slots(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        std::vector<uint8_t>& r = slots[size_t(i)].bytes;
        r.assign(79, 0);
        int32_t day = 36526 + int32_t(random() % 3650);
        int16_t entry = int16_t(random() % 20);
        int32_t amount = int32_t(random() % 100000);
        std::memcpy(r.data() + 7, &day, 4);
        std::memcpy(r.data() + 15, &entry, 2);
        std::memcpy(r.data() + 33, &amount, 4);
        std::memcpy(r.data() + 49, "memo", 4);
    }
    return orec::OldRecordFile::writeFile(path, layout, slots) == orec::Ok;
}

void BM_ReadCashBookInKeyOrder(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/suitou03.dat");
    if (!writeCashBook(path)) {
        state.SkipWithError("could not write the cash book");
        return;
    }
    std::array<uint8_t, 255> pathBuffer;
    pathBuffer.fill(' ');
    const QByteArray p = path.toUtf8();
    std::memcpy(pathBuffer.data(), p.constData(), size_t(p.size()));
    std::array<uint8_t, 5> owner = {'a', 'b', 'c', 'd', 0};
    std::array<uint8_t, 79> record{};
    std::array<uint8_t, 255> key{};
    for (auto _ : state) {
        orec::PositionBlock pb;
        int32_t length = 5;
        if (orec::BTRV(orec::OpOpen, pb, owner, length, pathBuffer, 1, 0) != orec::Ok) {
            state.SkipWithError("open failed");
            return;
        }
        int rows = 0;
        length = 1024;
        for (int16_t s = orec::BTRV(orec::OpGetFirst, pb, record, length, key, 255, 0);
             s == orec::Ok; s = orec::BTRV(orec::OpGetNext, pb, record, length, key, 255, 0)) {
            ++rows;
            length = 1024;
        }
        benchmark::DoNotOptimize(record);
        orec::BTRV(orec::OpClose, pb, record, length, key, 255, 0);
        if (rows != kRecords) {
            state.SkipWithError("wrong record count");
            return;
        }
    }
    state.counters["per_record"] =
        benchmark::Counter(double(state.iterations()) * kRecords,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadCashBookInKeyOrder)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
