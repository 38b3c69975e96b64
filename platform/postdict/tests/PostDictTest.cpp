#include <gtest/gtest.h>

#include "platform/postdict/PostDict.h"

namespace platform::postdict {
namespace {

TEST(PostDict, FindsByCodeAndByAddress)
{
    const QString dict = DefaultDictionaryPath();
    struct Hit
    {
        QString pref, city, town, code;
    };
    std::vector<Hit> hits;
    auto collect = [&](const QString& p, const QString& c, const QString& t, const QString&,
                       const QString& code7, int) {
        hits.push_back({p, c, t, code7});
        return 1;
    };
    EXPECT_EQ(Search(dict, QStringLiteral("060-0042"), collect), 1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].pref + hits[0].city + hits[0].town, "北海道札幌市中央区大通西");

    hits.clear();
    EXPECT_GT(Search(dict, QStringLiteral("札幌市 中央区大通"), collect), 0);
    ASSERT_FALSE(hits.empty());
    for (const Hit& h : hits) EXPECT_TRUE(h.code.startsWith("06")) << h.code.toStdString();

    // A zero answer ends the search at the first hit.
    int calls = 0;
    Search(dict, QStringLiteral("100"), [&](auto&&...) { return ++calls, 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Search(dict, QStringLiteral("存在しない町名ｘｙｚ"), collect), 0);
    EXPECT_EQ(Search(QStringLiteral("/no/such/file.csv"), QStringLiteral("100"), collect), -1);
}

TEST(PostDict, AnAddressWithAHouseNumberFindsItsTownNotItsCity)
{
    const QString dict = DefaultDictionaryPath();
    QStringList codes;
    auto collect = [&](const QString&, const QString&, const QString&, const QString&,
                       const QString& code7, int) {
        codes << code7;
        return 1;
    };
    struct Case
    {
        const char* text;
        QStringList codes;
    } cases[] = {
        {"東京都千代田区千代田1-1", {"1000001"}},
        {"東京都千代田区千代田１番１号　皇居", {"1000001"}},
        {"北海道札幌市中央区大通東5丁目", {"0600041"}},
        // Nothing the town begins with: the city's catch-all row.
        {"東京都千代田区どこか1-1", {"1000000"}},
    };
    for (const Case& c : cases) {
        codes.clear();
        EXPECT_EQ(Search(dict, QString::fromUtf8(c.text), collect), c.codes.size()) << c.text;
        EXPECT_EQ(codes, c.codes) << c.text;
    }
}

TEST(PostDict, EveryPrefectureOnce)
{
    QStringList names;
    EXPECT_EQ(Prefectures(DefaultDictionaryPath(),
                          [&](const QString& p) {
                              names << p;
                              return 1;
                          }),
              47);
    EXPECT_EQ(names.size(), 47);
    EXPECT_TRUE(names.contains("沖縄県"));
    EXPECT_EQ(names.removeDuplicates(), 0);
}

}  // namespace
}  // namespace platform::postdict
