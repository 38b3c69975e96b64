// The field rules every take-over codec uses, the indexes of a work copy kept in step with its
// inserts and updates, and the order of a key that holds what no sound record holds.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <limits>
#include <random>

#include "platform/oldrecords/KeyOrder.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/RecordFields.h"
#include "platform/text/Cp932.h"

namespace platform::oldrecords {
namespace {

TEST(Fields, TextsArePaddedCutAndTrimmed)
{
    std::vector<uint8_t> r(20, 0xEE);
    fields::putText(r, 2, 6, QStringLiteral("ab"));
    EXPECT_EQ(std::vector<uint8_t>(r.begin() + 2, r.begin() + 8),
              (std::vector<uint8_t>{'a', 'b', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(r[1], 0xEE);
    EXPECT_EQ(r[8], 0xEE);
    EXPECT_EQ(fields::getText(r, 2, 6), QStringLiteral("ab"));
    // A longer text is cut at the width in bytes, even inside a double-byte character.
    fields::putText(r, 0, 5, QStringLiteral("あいう"));
    EXPECT_EQ(platform::text::toCp932(QStringLiteral("あいう")).left(5),
              QByteArray(reinterpret_cast<const char*>(r.data()), 5));
    // NUL: kept as characters, or the text cut before it.
    std::vector<uint8_t> n{'x', 'y', 0, 'z', ' '};
    EXPECT_EQ(fields::getText(n, 0, 5, true), QStringLiteral("xy"));
    EXPECT_EQ(fields::getText(n, 0, 5, false).size(), 4);
    // A field beyond the record reads as zero bytes and is not written.
    EXPECT_EQ(fields::getI16(n, 4), 0x20);
    fields::putI32(n, 3, -1);
    EXPECT_EQ(n.size(), 5u);
    EXPECT_EQ(n[4], 0xFF);
}

TEST(Fields, NumbersAtOddOffsets)
{
    std::vector<uint8_t> r(16, 0);
    fields::putI16(r, 1, -2);
    fields::putI32(r, 3, 123456789);
    fields::putF32(r, 7, 12.5f);
    EXPECT_EQ(fields::getI16(r, 1), -2);
    EXPECT_EQ(fields::getI32(r, 3), 123456789);
    EXPECT_FLOAT_EQ(fields::getF32(r, 7), 12.5f);
    EXPECT_EQ(r[1], 0xFE);
}

TEST(Fields, KeyBufferAndCreateDefinition)
{
    const auto k = fields::keyBuffer(QStringLiteral("080"));
    EXPECT_EQ(k[0], '0');
    EXPECT_EQ(k[3], ' ');
    EXPECT_EQ(k[253], ' ');
    EXPECT_EQ(fields::keyBufferText(k), QStringLiteral("080"));
    const auto def = fields::createDefinition(64, 1024, 1, {{1, 6, 1}});
    ASSERT_EQ(def.size(), 32u);
    EXPECT_EQ(fields::getI16(def, 0), 64);
    EXPECT_EQ(fields::getI16(def, 2), 1024);
    EXPECT_EQ(fields::getI16(def, 4), 1);
    EXPECT_EQ(fields::getI16(def, 16), 1);
    EXPECT_EQ(fields::getI16(def, 18), 6);
    EXPECT_EQ(fields::getI16(def, 20), 1);
}

// After many inserts and updates the order by every key is the one a fresh reading gives.
TEST(WorkCopy, IndexesFollowInsertsAndUpdates)
{
    QTemporaryDir dir;
    FileLayout layout;
    layout.recordLength = 8;
    layout.pageSize = 1024;
    KeyDefinition unique, dup;
    unique.segments.push_back({0, 4, 0, TypeString, -1});
    dup.segments.push_back({4, 2, KeyDuplicates | KeyModifiable, TypeString, -1});
    layout.keys = {unique, dup};
    const QString path = dir.path() + "/w.dat";
    OldRecordFile file;
    ASSERT_EQ(file.create(path, layout, false), Ok);
    std::mt19937 rng(7);
    auto rec = [](int id, int group) {
        std::vector<uint8_t> r(8, ' ');
        const QByteArray a = QByteArray::number(id).rightJustified(4, '0');
        const QByteArray b = QByteArray::number(group).rightJustified(2, '0');
        std::copy(a.begin(), a.end(), r.begin());
        std::copy(b.begin(), b.end(), r.begin() + 4);
        return r;
    };
    for (int i = 0; i < 300; ++i) {
        const int id = int(rng() % 1000);
        file.getFirst(1);  // the indexes exist while records come in
        file.insert(rec(id, int(rng() % 10)), 0);
        if (i % 3 == 0) {
            const auto key = rec(id, 0);
            if (file.getEqual(0, key) == Ok)
                ASSERT_EQ(file.update(rec(id, int(rng() % 10)), 0), Ok);
        }
    }
    auto order = [](OldRecordFile& f, int key) {
        std::vector<std::vector<uint8_t>> out;
        for (Status s = f.getFirst(key); s == Ok; s = f.getNext(key)) out.push_back(f.record());
        return out;
    };
    const auto live0 = order(file, 0), live1 = order(file, 1);
    ASSERT_EQ(file.close(), Ok);
    OldRecordFile again;
    ASSERT_EQ(again.open(path, "lumo"), Ok);
    EXPECT_EQ(order(again, 0), live0);
    EXPECT_EQ(order(again, 1), live1);
}

// A damaged record may hold a NaN in a float key: it sorts after every number, and every record
// is still found where the order put it.
template <typename T>
void expectNaNKeysAfterTheNumbers()
{
    constexpr T nan = std::numeric_limits<T>::quiet_NaN();
    const T values[] = {2, nan, -1, nan, T(0.5), -nan};
    FileLayout layout;
    layout.recordLength = sizeof(T);
    KeyDefinition key;
    key.segments.push_back({0, uint16_t(sizeof(T)), KeyDuplicates, TypeFloat, -1});
    std::vector<std::vector<uint8_t>> records;
    for (T v : values) {
        std::vector<uint8_t> r(sizeof(T));
        std::memcpy(r.data(), &v, sizeof(T));
        records.push_back(r);
    }
    const KeyIndex index(layout, key, records);
    std::vector<uint32_t> order;
    for (size_t rank = 0; rank < index.size(); ++rank) order.push_back(index.recordAt(rank));
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 4, 0, 1, 3, 5}));
    for (uint32_t r = 0; r < records.size(); ++r) {
        EXPECT_LE(index.lowerBound(index.imageOf(r), false), index.rankOf(r)) << r;
        EXPECT_GT(index.lowerBound(index.imageOf(r), true), index.rankOf(r)) << r;
    }
}

TEST(KeyOrder, ANaNFloatKeySortsAfterEveryNumberAndIsFoundWhereItStands)
{
    expectNaNKeysAfterTheNumbers<float>();
    expectNaNKeysAfterTheNumbers<double>();
}

}  // namespace
}  // namespace platform::oldrecords
