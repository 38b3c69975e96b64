/*
 * Filters a second decimal point from typed input and converts amounts such as "1 1/2" to a
 * number; unusable fractions give 0.
 */
#include "recipebook/data/basSuji.h"

#include "platform/vb/Vb.h"

namespace recipebook::basSuji {
namespace {

// The leading number of a text: leading blanks skipped, blanks between digits ignored,
// reading stops at the first other character.
double number(const QString& text)
{
    QString t = text;
    t.remove(u' ');
    return platform::vb::Val(t);
}

bool whole(double value, int16_t& out)
{
    bool ok = true;
    out = platform::vb::CInt(value, &ok);
    return ok;
}

}  // namespace

void FncKeyOneDot(int16_t& keyAscii, const QString& currentText)
{
    // Code 46 is the point; setting the key to 0 discards it.
    if (keyAscii == 46 && currentText.contains(u'.')) keyAscii = 0;
}

float FncFractionValue(const QString& text)
{
    if (platform::vb::Trim(text).isEmpty()) return 0;
    const QString t = platform::vb::LTrim(text);
    // Positions count from 1, so 0 means the character is absent.
    const int s = int(t.indexOf(u'/')) + 1;
    const int b = int(t.indexOf(u' ')) + 1;
    if (s == 0) return float(number(t));
    int16_t w = 0, n = 0, d = 0;
    // A blank before the slash separates a whole part: "1 1/2" gives w 1, n 1, d 2, so 1.5.
    if (b > 0 && s >= b) {
        if (!whole(number(t.left(b - 1)), w) || !whole(number(t.mid(b - 1)), n) ||
            !whole(number(t.mid(s)), d))
            return 0;
        if (d == 0) return 0;
        // In "3 /4" the blank only precedes the slash, so the 3 becomes the numerator: 0.75.
        if (n == 0 && w > 0) {
            n = w;
            w = 0;
        }
        return float(double(n) / double(d) + w);
    }
    if (!whole(number(t), n) || !whole(number(t.mid(s)), d)) return 0;
    if (d == 0) return 0;
    return float(double(n) / double(d));
}

}  // namespace recipebook::basSuji
