/*
 * Checks the record layout by writing items and reading them back, so writer and reader are held
 * to the same format. One test covers single texts at their limits, the other the order and size
 * of a whole record.
 */
#include <gtest/gtest.h>

#include "common/postcardlink/HandOverRecord.h"
#include "platform/text/Cp932.h"

namespace common::postcardlink {
namespace {

TEST(HandOverRecord, TextItemsCountTheirNul)
{
    struct Case
    {
        QString text;
        int max;
        int length;
    } cases[] = {
        {QString(), 60, 1},
        {QStringLiteral("abc"), 60, 4},
        {QString(800, QLatin1Char('x')), 800, 801},
        {QString(801, QLatin1Char('x')), 800, 801},
        {QStringLiteral("山田"), 3, 4},  // a byte cut, as the postcard side's buffers take it
    };
    // The two-character name takes four bytes in CP932. Cut to three and closed with a NUL it has
    // length 4, half a character included.
    for (const Case& c : cases) {
        QByteArray out;
        PutTextItem(out, 13, c.text, c.max);
        const auto items = ReadSharedRecord(out + char(kTerminator));
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].tag, 13);
        EXPECT_EQ(items[0].length, c.length) << c.text.size();
        EXPECT_EQ(items[0].data.back(), '\0');
    }
}

TEST(HandOverRecord, WholeRecordOrderAndLargestSize)
{
    HandOverBuffer b;
    // Empty fields are written too, so the reader finds all 25 items.
    const auto empty = ReadSharedRecord(WriteSharedRecord(b));
    const std::vector<int> tags = {3,  4,  5,  6,  0,  1,  10, 11, 13, 17, 7,  9, 8,
                                   20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    ASSERT_EQ(empty.size(), tags.size());
    for (size_t i = 0; i < tags.size(); ++i) EXPECT_EQ(empty[i].tag, tags[i]) << i;

    const QString big(1000, QLatin1Char('w'));
    for (QString* t : {&b.company, &b.section, &b.title, &b.name, &b.postal, &b.address, &b.phone,
                       &b.fax, &b.remarks, &b.note, &b.reading, &b.honorific, &b.joint, &b.country,
                       &b.mail, &b.mobile, &b.homePage})
        *t = big;
    for (QString& t : b.jointHonorific) t = big;
    const QByteArray full = WriteSharedRecord(b);
    // Text limits add up to 1914 bytes, 22 text items add 6 each, three integers take 9 each, and
    // the terminator is one.
    EXPECT_EQ(full.size(), 2074);
    EXPECT_EQ(uchar(full.back()), kTerminator);
}

}  // namespace
}  // namespace common::postcardlink
