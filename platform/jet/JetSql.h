#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Jet's SQL dialect in, SQLite's out. A small tokenizer reads the statement; rewrites work on
// tokens, so text inside literals is never touched.
//
// What is rewritten: "&" joining (Null joins as "", numbers in their shortest form); #date#
// literals (dates are kept as "yyyy-mm-dd hh:mm:ss" texts); "tbl IN 'file'" external tables
// (the resolver attaches the file and names its schema); double-quoted texts; True/False;
// DISTINCTROW; TOP n; SELECT … INTO; DELETE * FROM; Mod; the Jet functions (to the "jet_"
// functions the engine registers); Jet column types in CREATE TABLE / ALTER TABLE; the WITH
// options of CREATE INDEX; INSERT and UPDATE skip rows that would break a key (OR IGNORE).
// LIKE keeps its text: the engine's like() knows Jet's wildcards.
namespace platform::jet {

struct Translation
{
    QString sql;              // the SQLite statement
    bool isSelect = false;    // reads only (SELECT, or a statement that changes nothing)
    QString writtenExternal;  // the external file an action query writes into, if any
};

// Returns the schema name under which path is reachable ("main" for the connection's own file),
// or an empty text with a message in error when the file cannot be attached.
using ExternalResolver = std::function<QString(const QString& path, QString* error)>;

bool translateJetSql(const QString& jetSql, const ExternalResolver& resolver, Translation* out,
                     QString* error);

// An INSERT … VALUES(…) whose values are plain literals, split into its shape (the values
// replaced by "?") and the values, so that the engine prepares each shape once and binds the
// values. Values: qlonglong, double, QString, or an invalid QVariant for Null. false when the
// statement has another form (it then goes through translateJetSql as it is).
struct InsertShape
{
    QString shape;
    QVariantList values;
};
bool splitInsertValues(const QString& jetSql, InsertShape* out);

// "yyyy-mm-dd hh:mm:ss" of a Jet date literal's inner text ("2024/1/5", "1/5/2024",
// "2024-01-05 10:30", "10:30:00 PM"); empty when it is no date.
QString jetDateLiteralToIso(const QString& inner);

// Splits a script into statements on ";" outside literals; drops "--" comment lines and blank
// statements.
QStringList splitStatements(const QString& script);

}  // namespace platform::jet
