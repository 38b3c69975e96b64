#pragma once

#include <QByteArray>
#include <QString>

// The address book's conversion of a reading to half-width form: kana to half-width katakana
// (a voiced kana becomes the kana followed by its voicing mark), a few punctuation marks to
// their half-width forms, other full-width letters, digits and symbols to single bytes.
namespace addressbook {

enum HalfWidthOption : int {
    kFoldSmallKana = 1,  // small half-width kana (and "ｰ") to their large forms ("ｰ" to "-")
    kLowerCase = 2,
    kUpperCase = 4,     // only without kLowerCase
    kWithHiragana = 8,  // hiragana too (otherwise katakana only)
};

// The CP932 bytes of the converted text; never longer than the source's CP932 form.
QByteArray ToHalfWidthText(const QString& source, int options);
// The same, from CP932 bytes (a reading as stored in older files).
QByteArray ToHalfWidthBytes(const QByteArray& cp932, int options);
unsigned char AdjustHalfWidthByte(int options, unsigned char byte);

}  // namespace addressbook
