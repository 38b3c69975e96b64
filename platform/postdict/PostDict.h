#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The postal-code dictionary: searches the dictionary file "postdict.dat", made at build time
// from the project's postal-code table (one row per postal code and town: code, prefecture,
// city, town, readings) and kept compressed, by a postal code or a piece of an address.
namespace platform::postdict {

// Whether a code found for an address may go into a postal box without a word: the box holds
// no digits (full-width ones count), or the found code completes what was typed. Otherwise the
// family is asked before their code is replaced.
bool FoundCodeCompletes(const QString& typed, const QString& found);
// The digits of a typed postal code, full-width ones in their ASCII form.
QString TypedCodeDigits(const QString& typed);

// Called once per hit: prefecture, city, town, old 5-digit code (empty: the table carries
// none), 7-digit code, a value callers ignore. Nonzero goes on, 0 ends the search.
using HitCallback =
    std::function<int(const QString& prefecture, const QString& city, const QString& town,
                      const QString& code5, const QString& code7, int value)>;
using PrefectureCallback = std::function<int(const QString& prefecture)>;

// Searches the dictionary file. A text of digits (hyphens allowed, digits and hyphens also in
// full width, the postal mark 〒 before them) finds the codes that begin with it, the large
// offices' codes after the others; any other text the rows whose prefecture, city and town
// joined contain it, and when none does, the rows whose place is the longest one the text
// begins with (an address with its house number finds its town; the prefecture may be left
// out; "大字" or "字" and Kyoto's way from a crossing such as "寺町通御池下ル" before the town are
// passed over).
// White space in the text is ignored. The number of hits, -1 when the file cannot be read or
// is no dictionary file.
int Search(const QString& dictionaryPath, const QString& text, const HitCallback& callback);
// Every prefecture name once, in the file's order, until the callback answers 0.
int Prefectures(const QString& dictionaryPath, const PrefectureCallback& callback);

// Where the installed program finds the dictionary: $SUITE_POSTAL_DICT when set, else
// "<program folder>/../share/lumora6/postal/postdict.dat".
QString DefaultDictionaryPath();

// Makes the dictionary file from the postal-code tables (UTF-8 CSV with a header row: code of
// seven digits, prefecture, city, town, further columns not kept; a table whose fifth title is
// "street" holds large offices' codes, whose street is kept behind the town), in the tables'
// order. False with the reason in *error when a table cannot be read or holds a row that is no
// postal code; nothing is left at dictionaryPath then.
bool BuildDictionary(const QStringList& csvPaths, const QString& dictionaryPath, QString* error);
bool BuildDictionary(const QString& csvPath, const QString& dictionaryPath, QString* error);

}  // namespace platform::postdict

// The dictionary as a session of four calls: a search begun for a keyword, its number of hits,
// the hits one by one into five fields cut to their byte lengths (CP932, never inside a
// character: address parts of 10 and 30 bytes, the town whole, the five-digit code - empty: the
// post's table keeps no older codes, and the first five digits of a 7-digit code are none - and
// the seven-digit code), and its end. One session at a time per program.
namespace platform::postdict {

// 0 when the dictionary was read (also for no hit), -1 when it could not be.
long BeginPostdictSearch(const QString& keyword, const QString& dictionaryPath);
long GetPostdictTotal();
// The number of the hit just given (1 for the first), 0 when none is left.
long GetPostdictData(QString& part1, QString& part2, QString& part3, QString& code5,
                     QString& code7);
void EndPostdictSearch();

}  // namespace platform::postdict
