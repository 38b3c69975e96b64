#pragma once

#include <QString>

namespace platform::text {

// Whether a line of Japanese text may not begin with the character (closing brackets and
// quotes, the full stop and comma, the middle dot, small kana, the long-vowel mark, …), or may
// not end with it (opening brackets and quotes).
bool mayNotBeginLine(QChar c);
bool mayNotEndLine(QChar c);

// The head of the text that fits in maxBytes of CP932, cut at a character boundary and moved
// back, by at most a few characters, so that neither the line ends with an opening mark nor the
// rest begins with a closing one. Where no such place lies near, the plain cut stands.
QString cutCp932Line(const QString& text, int maxBytes);

}  // namespace platform::text
