/*
 * Creates a table that one database lacks by copying its definition, not its rows, from a template
 * database. FncTableCreate opens both and stops early when the table is already there. Otherwise
 * readTemplate parses the statements kept in sqlite_master into columns and key fields, and one
 * CREATE TABLE is built from them. The text helpers undo the SQL syntax in steps: topLevelParts
 * splits, unquoted bares the names, jetTypeOf maps the types back.
 */
#include "homeledger/felica/basDBCreate.h"

#include <QLoggingCategory>
#include <memory>
#include <vector>

#include "common/db/clsDBIO.h"
#include "platform/jet/Jet.h"

Q_LOGGING_CATEGORY(lcDbCreate, "suite.homeledger.felica")

namespace homeledger::basDBCreate {

namespace {

struct Column
{
    QString name;
    QString jetType;  // the Jet type with its size: "TEXT(40)", "LONG"
};

// Doubles each single quote so the text stays one SQL literal: a'b becomes 'a''b'.
QString quoted(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Gives null both when no database is open and when the statement fails, so callers test the
// pointer before eof().
std::unique_ptr<platform::jet::Recordset> query(common::clsDBIO& db, const QString& sql)
{
    platform::jet::Database* engine = db.FncGetDatabase();
    if (!engine) return nullptr;
    platform::jet::Error error;
    auto rs = engine->openRecordset(sql, &error);
    if (!rs) qCWarning(lcDbCreate) << "schema query failed:" << error.text;
    return rs;
}

// False alone does not mean the table is absent: the caller must look at failed too, or it would
// go on to create a table after a failed query.
bool tableExists(common::clsDBIO& db, const QString& table, bool* failed)
{
    auto rs =
        query(db, "SELECT name FROM sqlite_master WHERE type='table' AND name=" + quoted(table));
    *failed = !rs;
    return rs && !rs->eof();
}

// The declared type the engine keeps ("SHORT INTEGER", "TEXT(40)", "MEMO TEXT") back to the
// Jet type it was made from.
QString jetTypeOf(const QString& declared)
{
    const QString d = declared.trimmed().toUpper();
    const QString word = d.section(u' ', 0, 0);
    if (word.startsWith(QLatin1String("TEXT"))) return word;  // keeps its size
    static const QStringList kept = {"LONG", "SHORT",    "BYTE",     "SINGLE", "DOUBLE",
                                     "MEMO", "CURRENCY", "DATETIME", "YESNO"};
    if (kept.contains(word)) return word;
    if (word == QLatin1String("INTEGER")) return QStringLiteral("LONG");
    if (word == QLatin1String("BLOB")) return QStringLiteral("LONGBINARY");
    if (word == QLatin1String("REAL")) return QStringLiteral("DOUBLE");
    // Any other or empty declaration becomes TEXT without a size.
    return QStringLiteral("TEXT");
}

QString unquoted(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'[' || name.front() == u'`'))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The parts of "(a, b(1,2), c)" split at its top-level commas.
QStringList topLevelParts(const QString& sql)
{
    QStringList parts;
    const int open = sql.indexOf(u'(');
    const int close = sql.lastIndexOf(u')');
    if (open < 0 || close <= open) return parts;
    int depth = 0;
    QString current;
    // The bounds leave out the outer parentheses, so depth 0 is the inside of the list; the comma
    // in b(1,2) is met at depth 1 and stays in its part.
    for (int i = open + 1; i < close; ++i) {
        const QChar c = sql[i];
        if (c == u'(') ++depth;
        if (c == u')') --depth;
        if (c == u',' && depth == 0) {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current.trimmed();
    return parts;
}

// Cuts each entry at its first blank, so "[SerialNo] DESC" gives SerialNo and the sort order is
// dropped.
QStringList keyColumns(const QString& list)
{
    QStringList keys;
    for (const QString& part : topLevelParts(list)) keys << unquoted(part.section(u' ', 0, 0));
    return keys;
}

// The template table's columns from the statement the engine keeps for it, and the columns of
// its one index (none when it has no index or more than one).
bool readTemplate(common::clsDBIO& db, const QString& table, std::vector<Column>& columns,
                  QStringList& keys)
{
    auto def =
        query(db, "SELECT sql FROM sqlite_master WHERE type='table' AND name=" + quoted(table));
    if (!def || def->eof()) return false;
    const QString createSql = def->value(0).toString();
    static const QStringList constraintWords = {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN",
                                                "CHECK"};
    QStringList tableKey;
    for (const QString& part : topLevelParts(createSql)) {
        const QString first = part.section(u' ', 0, 0, QString::SectionSkipEmpty);
        // Constraint clauses stand in the same comma list as the columns and are told apart by
        // their first word. A quoted column name such as [CHECK] does not match, because its
        // bracket is still on.
        if (constraintWords.contains(first.toUpper())) {
            const int at = part.toUpper().indexOf(QLatin1String("PRIMARY KEY"));
            if (at >= 0) tableKey = keyColumns(part.mid(at));
            continue;
        }
        const QString rest = part.section(u' ', 1, -1, QString::SectionSkipEmpty);
        columns.push_back({unquoted(first), jetTypeOf(rest)});
    }
    if (columns.empty()) return false;
    auto indexes =
        query(db, "SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=" + quoted(table));
    if (!indexes) return false;
    QStringList sqls;
    for (; !indexes->eof(); indexes->moveNext()) sqls << indexes->value(0).toString();
    keys.clear();
    if (sqls.size() != 1) return true;  // no key unless there is exactly one index
    // An index the engine made for a key constraint keeps no statement of its own.
    const QString onPart = sqls[0].mid(sqls[0].toUpper().indexOf(QLatin1String(" ON ")));
    // An empty statement takes the key from the table's own PRIMARY KEY clause; otherwise the
    // columns are read from the parentheses after ON.
    const QStringList fields = sqls[0].isEmpty() ? tableKey : keyColumns(onPart);
    QStringList list;
    for (const QString& f : fields) list << u'+' + f;
    // For KouzaCd and SerialNo the joined list is "+KouzaCd;+SerialNo", which splits at ";+" into
    // the two bare names.
    FncSplitKeyFields(list.join(u';'), QStringLiteral(";+"), keys);
    // An empty field list also ends here: the split returns one empty piece, no column has that
    // name, and keys is cleared.
    for (const QString& key : keys) {
        bool found = false;
        for (const Column& c : columns) found = found || c.name == key;
        if (!found) {
            keys.clear();  // a key over a column the table lacks cannot be made
            break;
        }
    }
    return true;
}

}  // namespace

int FncSplitKeyFields(const QString& text, const QString& separator, QStringList& pieces)
{
    pieces.clear();
    // With ";+" as separator, the cut already takes the plus of every piece but the first, so
    // strip is there for the leading one.
    auto strip = [](QString s) { return s.startsWith(u'+') ? s.mid(1) : s; };
    QString rest = text;
    for (int at = rest.indexOf(separator); at >= 0; at = rest.indexOf(separator)) {
        pieces << strip(rest.left(at));
        rest = rest.mid(at + separator.size());
    }
    pieces << strip(rest);
    return int(pieces.size());
}

bool FncTableCreate(const QString& targetFolder, const QString& targetFile, const QString& table,
                    const QString& templateFolder, const QString& templateFile,
                    const QString& templateTable)
{
    common::clsDBIO target;
    common::clsDBIO source;
    // Every return after this goes through done, so both connections are closed; the recordsets
    // are local to the helpers and are gone by then.
    auto done = [&](bool result) {
        source.DbClose();
        target.DbClose();
        return result;
    };
    if (!target.DbOpenWt(targetFolder, targetFile)) return done(false);
    if (!source.DbOpen(templateFolder, templateFile)) return done(false);
    bool failed = false;
    if (tableExists(target, table, &failed)) return done(true);
    if (failed) return done(false);

    std::vector<Column> columns;
    QStringList keys;
    if (!readTemplate(source, templateTable, columns, keys)) return done(false);
    // Columns a SHORT and b LONG with key a give "[a] SHORT, [b] LONG, CONSTRAINT PrimaryKey
    // PRIMARY KEY ([a])".
    QStringList defs;
    for (const Column& c : columns) defs << "[" + c.name + "] " + c.jetType;
    if (!keys.isEmpty()) {
        QStringList keyCols;
        for (const QString& k : keys) keyCols << "[" + k + "]";
        defs << "CONSTRAINT PrimaryKey PRIMARY KEY (" + keyCols.join(u',') + ")";
    }
    // One statement: the table comes with its key or not at all.
    const bool created =
        target.DbExecute("CREATE TABLE [" + table + "] (" + defs.join(QStringLiteral(", ")) + ")");
    if (!created) qCWarning(lcDbCreate) << "creating a table failed:" << target.DBErrMsg();
    return done(created);
}

}  // namespace homeledger::basDBCreate
