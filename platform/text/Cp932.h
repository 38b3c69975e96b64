#pragma once

#include <QByteArray>
#include <QString>

// Shift-JIS as Windows writes it (CP932, also called Windows-31J). Every byte count, byte cut
// and Shift-JIS file of the suite goes through here: half-width characters (ASCII and
// half-width katakana) are one byte, everything else two. A character CP932 cannot hold is
// written, and counted, as "?" (one byte). Backslash stays a backslash (never "¥").
namespace platform::text {

QByteArray toCp932(const QString& text);
// Invalid or truncated sequences become U+FFFD; a lone lead byte at the end is dropped.
QString fromCp932(const QByteArray& bytes);

// Byte length of the text in CP932.
int cp932Length(const QString& text);

// The longest prefix of the text whose CP932 form is at most maxBytes long; a double-byte
// character that would be split is left out whole. maxBytes <= 0 gives "".
QString cutCp932(const QString& text, int maxBytes);

// The first maxBytes bytes of the CP932 form, even inside a double-byte character, turned
// back into text (a lone lead byte is dropped). What the runtime's LeftB does.
QByteArray leftBytes(const QString& text, int maxBytes);

// True when the bytes are well-formed UTF-8 (used to tell our own files from older CP932 ones).
bool isValidUtf8(const QByteArray& bytes);

// Reads file bytes as UTF-8 when they are valid UTF-8 (a BOM is skipped), else as CP932.
QString decodeUtf8OrCp932(const QByteArray& bytes);

// Full-width / half-width and kana conversions of the Japanese locale.
QString toWide(const QString& text);      // ASCII and half-width katakana to full width
QString toNarrow(const QString& text);    // full-width ASCII and katakana to half width
QString toHiragana(const QString& text);  // katakana to hiragana
QString toKatakana(const QString& text);  // hiragana to katakana

// What a box that holds a number keeps of a typed text: full-width digits, signs (＋, －, the
// minus sign and the long vowel mark ー that an input method types for "-"), decimal points
// (．, 。) and blanks become their ASCII forms, and thousands separators (",", "，", "、") are
// dropped, so "３，０００" and "3,000" are 3000. Anything else is kept as it is.
QString toNumberText(const QString& text);

}  // namespace platform::text
