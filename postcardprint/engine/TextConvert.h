#pragma once

#include <QByteArray>

namespace postcardprint {

// Rewriting of a Shift-JIS field text for its writing direction, in place. Positions count bytes.

// True for the first byte of a double-byte character of code page 932.
bool isLeadByte(unsigned char c);

// The whole conversion: with `full` the user options (minus signs in vertical text, company
// words, kanji numerals, grouped digits in vertical text) apply; in both forms half-width
// letters, digits and katakana become full width in vertical text, a following voiced or
// semi-voiced mark merged into the kana. Without `full` it is the widening alone.
void ConvertLayoutText(QByteArray& text, bool vertical, bool full);
// The widening alone, and only for vertical text.
inline void WidenForVertical(QByteArray& text, bool vertical)
{
    ConvertLayoutText(text, vertical, false);
}

// For a vertical line: a full-width minus becomes the long-vowel mark after kana, elsewhere the
// full-width hyphen (kanji numerals on) or a half-width hyphen; a half-width hyphen between two
// digits becomes the full-width hyphen (kanji numerals on, drawn as ノ) or the full-width dash.
void ConvertMinusSigns(QByteArray& text, int japaneseDecimal);
// Form 0 full words, 1 bracketed abbreviations, 2 one-character symbols; others change nothing.
void ConvertCompanyForm(QByteArray& text, int form);
bool IsDigitAt(const QByteArray& text, int pos);
void DigitToKanjiNumeral(QByteArray& text, int pos);
// Narrows the digit run at pos to half width; returns the digits in it.
int NarrowDigitRun(QByteArray& text, int pos);

// The number of small hiragana (ぁぃぅぇぉっゃゅょ).
int CountSmallKana(const QByteArray& text);
// Removes every CR; each CR and the byte after it become one blank, TABs go and trailing
// blanks are cut; a comma-separated line becomes its fields on lines of their own.
QByteArray& RemoveCarriageReturns(QByteArray& text);
QByteArray& FlattenLineBreaks(QByteArray& text);
QByteArray& CsvLineToFieldLines(QByteArray& text);

// The part of an LF-separated text from pos to the next LF, pos moving past it; pos -1 and an
// empty line once the end was reached.
QByteArray GetNextLine(const QByteArray& text, int& pos);

}  // namespace postcardprint
