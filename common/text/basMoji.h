#pragma once

#include <QString>
#include <cstdint>

#include "common/db/SqlText.h"

// SQL quoting, byte-length functions, byte cuts and date texts. Byte counts are CP932 bytes
// (half-width 1, everything else 2), so limits agree with the older files and the columns
// the suite has always measured that way.
namespace common::basMoji {

// Every apostrophe doubled, and the text of a LIKE pattern that matches itself: the suite's
// one quoting rule and one LIKE escape (common/db/SqlText.h).
using common::FncLikeEscape;
using common::FncSqlQuote;

// 1-based byte position of search inside text, both measured in CP932; 0 when absent.
int FncInStrB(const QString& text, const QString& search);
// count bytes of the CP932 form from byte start (1-based), turned back into text. A half of a
// double-byte character at either end becomes whatever the converter makes of a lone byte.
QString FncMidB(const QString& text, int start, int count);
// CP932 byte length; 0 for an empty text.
int FncLenB(const QString& text);
// The last n bytes of the CP932 form, turned back into text.
QString FncRightB(const QString& text, int n);
// The first n bytes of the CP932 form, turned back into text; the whole text when n reaches
// its length. May cut inside a double-byte character: callers that need whole characters
// use FncCutByte.
QString FncLeftB(const QString& text, int n);
// The text before its first NUL (the whole text without one), trimmed of blanks.
QString FncCutNull(const QString& text);

// The longest run of whole leading characters within limit bytes. A text of blanks only
// gives ""; a text that fits is returned untrimmed; a limit below 1 gives "".
void SubCutByte(const QString& text, int limit, QString& result);
QString FncCutByte(const QString& text, int limit);

// Key-press filter: Backspace (8) always passes; any other key becomes 0 when the current
// text already holds limit bytes or more. A selection the key would replace is not counted.
void SubKeyLenLimit(const QString& currentText, int16_t& keyAscii, int limit);

// Removes every occurrence of search from text; returns the text too.
QString FncDelStr(QString& text, const QString& search);

// The yyyymmdd date as text by kind:
//  1 "yyyy年mm月dd日"  2 "yyyy年m月d日"  3 "yyyy年"  4 "mm月dd日"  5 "m月d日"  6 "aaa"
//  7 "aaaa"  8 "yyyy/mm/dd"  9 "m/d"  10 "d"  11 "yyyy年m月"  12 "yyyy年m月d日　aaa曜日"
//  13 "yyyy年mm月dd日　aaa曜日"; any other kind gives the number's digits unchanged.
// Days past the end of the month roll over (20050231 is 3 March 2005). A value whose digits
// do not form a date gives its digits unchanged.
QString FncDateFormat(int32_t ymd, int16_t kind);

// Width of a vertical scroll bar in twips.
int32_t FncVScrollWidth();

// Every occurrence of search replaced, searching again from the start after each replacement
// (so a replacement that makes a new occurrence is replaced too). A replacement holding the
// search text is replaced in one pass instead of looping for ever.
QString FncReplace(const QString& text, const QString& search, const QString& replacement);

}  // namespace common::basMoji
