/*
 * Checks the line break on whole addresses first, as QString, and then the CP932 version with its
 * size limit. The byte test uses one buffer with room to spare and one that is too small, so both
 * the broken result and the unchanged, cut address are covered.
 */
#include <gtest/gtest.h>

#include "platform/qln3abk32/Qln3Abk32.h"
#include "platform/text/Cp932.h"

namespace platform::qln3abk32 {
namespace {

TEST(Qln3Abk32, BreaksBeforeTheBuildingAfterTheFirstHouseNumber)
{
    struct Case
    {
        const char* address;
        const char* expected;
    };
    // The last four addresses must come back unchanged: two end with their number, one has no
    // digit and one is empty.
    const Case cases[] = {
        {"東京都港区芝公園4-2-8ABCビル101号室", "東京都港区芝公園4-2-8\nABCビル101号室"},
        {"東京都港区六本木6丁目10番1号六本木ヒルズ", "東京都港区六本木6丁目10番1号\n六本木ヒルズ"},
        {"札幌市中央区北1条西2丁目3－5サッポロ館", "札幌市中央区北1条西2丁目3－5\nサッポロ館"},
        {"大阪市北区梅田１－１－３大阪駅前第３ビル", "大阪市北区梅田１－１－３\n大阪駅前第３ビル"},
        {"千代田区千代田1番地", "千代田区千代田1番地"},
        {"千代田区霞が関1丁目", "千代田区霞が関1丁目"},
        {"北海道虻田郡", "北海道虻田郡"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(insertBuildingBreak(QString::fromUtf8(c.address)), QString::fromUtf8(c.expected))
            << c.address;
}

TEST(Qln3Abk32, WritesCp932WithinTheOutputSize)
{
    const QByteArray in = text::toCp932(QString::fromUtf8("港区芝公園4-2-8ABCビル"));
    char out[304];
    const int n = address_ins_CRLF(in.constData(), out, 300);
    EXPECT_EQ(text::fromCp932(QByteArray(out, n)), QString::fromUtf8("港区芝公園4-2-8\nABCビル"));
    EXPECT_EQ(out[n], '\0');

    // No room for the line feed: the address comes back as it is, cut at a whole character.
    char small[8];
    // Size 8 leaves seven bytes for text: three two-byte characters take six, and a fourth would
    // need eight.
    const int m = address_ins_CRLF(in.constData(), small, 8);
    EXPECT_EQ(QByteArray(small, m), text::toCp932(QString::fromUtf8("港区芝")));
    // A null input counts as an empty address, so the NUL replaces the first byte left by the call
    // before.
    EXPECT_EQ(address_ins_CRLF(nullptr, small, 8), 0);
    EXPECT_EQ(small[0], '\0');
}

}  // namespace
}  // namespace platform::qln3abk32
