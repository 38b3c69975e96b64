#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// How values are written into the text of a statement in Jet's dialect, for every application
// of the suite: one quoting rule and one escape for LIKE patterns. Statements that take values
// from outside should bind them instead (clsDBIO::FncInsertBound / FncUpdateBound); these
// helpers are for the conditions and lists that the modules build as text.
namespace common {

// Every apostrophe doubled, nothing else changed; the caller puts the result between two
// apostrophes in the statement.
QString FncSqlQuote(const QString& text);

// A text literal: the text between apostrophes, every apostrophe inside doubled.
QString FncSqlText(const QString& value);
// A number as plain decimal digits with a minus sign for negative values.
QString FncSqlNum(int64_t value);
// A Single in its shortest decimal form (at most 7 significant digits), "." as the point.
QString FncSqlSingle(float value);
// "column=value" pairs joined by ",", the list of an UPDATE's SET.
QString FncSqlSetList(const QStringList& pairs);

// The Jet LIKE pattern that matches the text itself, for a bound value: Jet's wildcards "*",
// "?", "#" and the "[" that opens a class each bracketed ("[*]"), nothing else changed.
QString FncLikeLiteral(const QString& text);
// The text placed inside a quoted LIKE pattern so that it matches itself: apostrophes doubled,
// and Jet's wildcards "*", "?", "#" and the "[" that opens a class each bracketed ("[*]").
// The caller adds its own wildcards around it: "HmkNm LIKE '" + FncLikeEscape(t) + "*'".
QString FncLikeEscape(const QString& text);

}  // namespace common
