/*
 * Checks the chain that puts records in reading order. ToHalfWidthText turns a reading into
 * half-width CP932 bytes, recindex_c builds its sort key and tab group from a reading, and the
 * index then orders and filters entries by key, group and classification bits. BlobList, a plain
 * list of byte strings with a walking cursor, is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include "addressbook/data/BlobList.h"
#include "addressbook/data/KanaConvert.h"
#include "addressbook/data/recindex.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

QString half(const QString& s, int options)
{
    return platform::text::fromCp932(ToHalfWidthText(s, options));
}

TEST(KanaConvert, ConvertsReadingsToHalfWidth)
{
    struct Case
    {
        const char* source;
        // Bits that can be added up. 8 also converts hiragana, which 0 leaves alone; 1 makes small
        // kana full-sized and the long mark a hyphen; 2 gives lower-case and 4 upper-case letters.
        // So 9 turns がっこう into ｶﾞﾂｺｳ.
        int options;
        const char* expected;
    } cases[] = {
        {"がっこう", 8, "ｶﾞｯｺｳ"},
        {"がっこう", 9, "ｶﾞﾂｺｳ"},
        {"ガッコウ", 0, "ｶﾞｯｺｳ"},
        {"がっこう", 0, "がっこう"},
        {"パーティー", 8, "ﾊﾟｰﾃｨｰ"},
        {"パーティー", 1, "ﾊﾟ-ﾃｲ-"},
        {"ヴ", 8, "ヴ"},
        {"", 8, ""},
        {"ＡＢｃ１", 2, "abc1"},
        {"ＡＢｃ１", 4, "ABC1"},
        {"「やまだ」、。", 8, "｢ﾔﾏﾀﾞ｣､｡"},
        {"山田", 8, "山田"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(half(QString::fromUtf8(c.source), c.options), QString::fromUtf8(c.expected))
            << c.source << " option " << c.options;
}

TEST(KanaConvert, ResultIsNeverLongerThanTheSource)
{
    for (const char* s : {"がっこう", "パーティー", "ＡＢＣ", "漢字かな"}) {
        const QString text = QString::fromUtf8(s);
        // Holds even for voiced kana: が takes 2 bytes in CP932, and its half-width form is two
        // characters of 1 byte each.
        EXPECT_LE(ToHalfWidthText(text, 9).size(), platform::text::toCp932(text).size()) << s;
    }
}

TEST(RecIndex, KeysAndTabsOfReadings)
{
    struct Case
    {
        const char* reading;
        // A reading that does not start with an ordinary kana gets a leading dot, which also
        // becomes its group. Small ぁ and を count among these.
        const char* key;
        char16_t group;  // 0 for 他
    } cases[] = {
        {"", ".", 0},          {"やまだ", "ﾔﾏﾀﾞ", u'ﾔ'}, {"がっこう", "ｶﾞｯｺｳ", u'ｶ'},
        {"ｶﾞｸ", "ｶﾞｸ", u'ｶ'},  {"山田", ".山田", 0},     {"abc", ".abc", 0},
        {"ぁいう", ".ｧｲｳ", 0}, {"をかし", ".ｦｶｼ", 0},    {"わだ", "ﾜﾀﾞ", u'ﾜ'},
    };
    for (const Case& c : cases) {
        const QByteArray key = recindex_c::KeyOf(QString::fromUtf8(c.reading));
        EXPECT_EQ(platform::text::fromCp932(key), QString::fromUtf8(c.key)) << c.reading;
        // The group is a single byte. The voicing mark is a byte of its own after the kana, so
        // がっこう falls under ｶ.
        const char g = recindex_c::GroupOf(key);
        if (c.group == 0)
            EXPECT_EQ(g, '.') << c.reading;
        else
            EXPECT_EQ(platform::text::fromCp932(QByteArray(1, g)), QString(QChar(c.group)))
                << c.reading;
    }
    EXPECT_EQ(recindex_c::GroupOfTab(10), '.');
    EXPECT_EQ(recindex_c::GroupOfTab(-1), 0);
}

TEST(RecIndex, InsertKeepsKeyOrderAndLatestFirstAmongEqualKeys)
{
    recindex_c idx;
    idx.Init(500, 0);
    int rec = 0;
    for (const char* r : {"さとう", "あべ", "さとう", "たなか"}) {
        IndexEntry e;
        e.key = recindex_c::KeyOf(QString::fromUtf8(r));
        // Records are numbered from 1, which leaves 0 free as the answer of RecordAt past the end.
        e.record = e.order = ++rec;
        idx.Insert(e, true);
    }
    ASSERT_EQ(idx.VisibleCount(), 4);
    EXPECT_EQ(idx.RecordAt(0), 2);
    EXPECT_EQ(idx.RecordAt(1), 3);  // the later さとう first
    EXPECT_EQ(idx.RecordAt(2), 1);
    EXPECT_EQ(idx.RecordAt(3), 4);
    EXPECT_EQ(idx.RecordAt(4), 0);
    EXPECT_EQ(idx.PositionOf(4), 3);
    EXPECT_EQ(idx.PositionOf(9), -1);

    // Bulk collection orders alike.
    recindex_c bulk;
    rec = 0;
    for (const char* r : {"さとう", "あべ", "さとう", "たなか"}) {
        IndexEntry e;
        e.key = recindex_c::KeyOf(QString::fromUtf8(r));
        e.record = e.order = ++rec;
        bulk.AppendBulk(e);
    }
    // Positions are read only after this call closes the collection.
    bulk.FinishBulk();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bulk.RecordAt(i), idx.RecordAt(i)) << i;
}

TEST(RecIndex, TabAndClassificationFilter)
{
    recindex_c idx;
    idx.Init(500, 0);
    struct Row
    {
        const char* reading;
        // The filter's second argument picks the bits to look at and the third their wanted
        // values. With 3 and 1, bits 1 passes and bits 3 does not.
        std::uint32_t bits;
    } rows[] = {{"さいとう", 1}, {"すずき", 0}, {"あべ", 1}, {"そうま", 3}, {"", 1}};
    int rec = 0;
    for (const Row& r : rows) {
        IndexEntry e;
        e.key = recindex_c::KeyOf(QString::fromUtf8(r.reading));
        e.bits = r.bits;
        e.record = e.order = ++rec;
        idx.Insert(e, true);
    }
    EXPECT_EQ(idx.ApplyFilter(recindex_c::GroupOfTab(2), 1, 1, false), 2);  // さ and class 0
    EXPECT_EQ(idx.RecordAt(0), 1);
    EXPECT_EQ(idx.RecordAt(1), 4);
    EXPECT_EQ(idx.ApplyFilter(recindex_c::GroupOfTab(10), 0, 0, false), 1);  // 他
    EXPECT_EQ(idx.RecordAt(0), 5);
    EXPECT_EQ(idx.ApplyFilter(0, 3, 1, true), 3);  // bit 0 on and bit 1 off
    // All five return, so a filter only hides entries, and each call starts from the full set.
    EXPECT_EQ(idx.ApplyFilter(0, 0, 0, false), 5);
}

TEST(BlobList, WalksAndSorts)
{
    BlobList list;
    EXPECT_EQ(list.ForEachBlob([](const QByteArray&) { return 1; }), 0);
    list.AppendBlob("b", 1);
    ASSERT_NE(list.FirstBlob(), nullptr);
    EXPECT_EQ(list.NextBlob(), nullptr);
    list.AppendBlob("a", 1);
    // A null pointer with a length of 2 stores two zero bytes, which sort ahead of "a".
    list.AppendBlob(nullptr, 2);
    list.SortBlobs([](const QByteArray& a, const QByteArray& b) { return a < b ? -1 : a > b; });
    // FirstBlob puts the cursor back to the start; NextBlob moves on from there.
    EXPECT_EQ(*list.FirstBlob(), QByteArray(2, '\0'));
    EXPECT_EQ(*list.NextBlob(), QByteArray("a"));
}

}  // namespace
}  // namespace addressbook
