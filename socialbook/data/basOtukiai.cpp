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
    return QString(QChar(kRowStart[tab - 1]));
}

QString FncTabLast(int16_t tab)
{
    if (tab < 1 || tab > 10) return QString();
    const char16_t before = tab < 10 ? char16_t(kRowStart[tab] - 1) : kLast;
    return QString(10, QChar(before));
}

}  // namespace socialbook::basOtukiai
