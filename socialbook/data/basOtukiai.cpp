#include "socialbook/data/basOtukiai.h"

#include "platform/jet/Jet.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::basOtukiai {
namespace {

// Row starts in the collation's terms (small kana count as their full size): あ か さ た な は
// ま や ら わ, and the row of わ ends with ん.
constexpr char16_t kRowStart[] = {u'あ', u'か', u'さ', u'た', u'な',
                                  u'は', u'ま', u'や', u'ら', u'わ'};
constexpr char16_t kLast = u'ん';

}  // namespace

void SubSetKanaRows()
{
    auto& rows = otukiai().KanaRowStart;
    rows.fill(0);
    for (int t = 1; t <= 10; ++t) rows[size_t(t)] = kRowStart[t - 1];
    rows[11] = kLast + 1;
}

int16_t FncKanaTab(const QString& reading)
{
    if (reading.isEmpty()) return 11;
    // A half-width kana with its voiced mark is one character for the collation.
    const QString key = platform::jet::kanaSortKey(reading.left(2));
    if (key.isEmpty()) return 11;
    const char16_t c = key.at(0).unicode();
    for (int t = 1; t <= 10; ++t) {
        const char16_t next = t < 10 ? kRowStart[t] : char16_t(kLast + 1);
        if (c >= kRowStart[t - 1] && c < next) return int16_t(t);
    }
    return 11;
}

QString FncTabFirst(int16_t tab)
{
    if (tab < 1 || tab > 10) return QString();
    // The smallest reading of the row: a small kana sorts just before its full size, so the
    // rows that have one begin with it (ぁ, ゕ, ゃ, ゎ).
    static constexpr char16_t kRowFirst[] = {u'ぁ', u'ゕ', u'さ', u'た', u'な',
                                             u'は', u'ま', u'ゃ', u'ら', u'ゎ'};
    return QString(QChar(kRowFirst[tab - 1]));
}

QString FncTabLast(int16_t tab)
{
    if (tab < 1 || tab > 10) return QString();
    // The row's last kana followed by ん, the last kana of all: every reading of the row
    // ("おんだ" too) sorts at or below it. Named, not computed: the code point before a row's
    // start may be a small kana of the next row (ゃ before や), which sorts as the next row.
    static constexpr char16_t kRowLast[] = {u'お', u'ご', u'ぞ', u'ど', u'の',
                                            u'ぽ', u'も', u'よ', u'ろ', u'ん'};
    return QString(QChar(kRowLast[tab - 1])) + QString(9, QChar(kLast));
}

}  // namespace socialbook::basOtukiai
