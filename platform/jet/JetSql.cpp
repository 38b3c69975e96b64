/*
 * Turns one statement of Jet's SQL dialect into SQL that SQLite accepts. There is no grammar: the
 * text is cut into tokens, tokens are replaced or blanked in place, and the rest is written out
 * again. translateJetSql drives this in a fixed order: a pass over single tokens, a rewrite for
 * the verb's own shape, a tidying of blanks, then emitGroup, which regroups the operands of "&".
 * Each step expects the form the one before it leaves. splitInsertValues and splitStatements work
 * on plain text beside that path, and no changing state outlives a call.
 */
#include "platform/jet/JetSql.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <vector>

namespace platform::jet {
namespace {

// Raw: text this translator inserts; it separates segments like a keyword.
enum class Kind {
    // Also the mark of a dropped token: rewrites set a token to Space with empty text instead of
    // erasing it, so indices held elsewhere stay valid.
    Space,
    Ident,
    // Keeps its brackets in the text. Since it is not an Ident, a bracketed name such as [From]
    // never matches a keyword.
    Bracket,
    String,
    // Text in double quotes. It exists only in the input tokens; the token pass turns it into
    // String, because SQLite reads double quotes as an identifier first.
    DString,
    Number,
    // Holds the text between the # signs without them, so it must be converted before output.
    Date,
    // Operators and every character without a kind of its own, among them "." and the "?"
    // placeholder, which therefore pass through unchanged.
    Op,
    LParen,
    RParen,
    Comma,
    Semi,
    Raw
};

// One piece of a statement. The text is what gets written, so a rewrite may put several words into
// one token; such a token no longer matches any single keyword in isWord.
struct Token
{
    Kind kind;
    QString text;  // as it is written out (quotes included for literals)
    QString upper() const { return text.toUpper(); }
};

// Everything from U+0080 up counts as a letter, so Japanese table and column names need no
// brackets to be read as one identifier.
bool isIdentStart(QChar c) { return c.isLetter() || c == u'_' || c.unicode() >= 0x80; }
bool isIdentChar(QChar c) { return isIdentStart(c) || c.isDigit() || c == u'$'; }

// Cuts a statement into tokens, blanks included, so that writing them back keeps the spacing.
// Fails only on a literal, bracket or date that is never closed. Whether parentheses balance is
// not checked here.
bool tokenize(const QString& s, std::vector<Token>& out, QString* error)
{
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        const int start = i;
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            while (i < n && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\r' || s[i] == u'\n')) ++i;
            out.push_back({Kind::Space, s.mid(start, i - start)});
        } else if (c == u'\'' || c == u'"') {
            ++i;
            for (;;) {
                if (i >= n) {
                    *error = QStringLiteral("文字列が閉じられていません");
                    return false;
                }
                if (s[i] == c) {
                    // A doubled quote stands for one quote and does not end the literal: 'it''s'
                    // is a single token.
                    if (i + 1 < n && s[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({c == u'\'' ? Kind::String : Kind::DString, s.mid(start, i - start)});
        } else if (c == u'[') {
            // The first ] ends the name; there is no escape for a ] inside it.
            const int close = s.indexOf(u']', i + 1);
            if (close < 0) {
                *error = QStringLiteral("[ が閉じられていません");
                return false;
            }
            i = close + 1;
            out.push_back({Kind::Bracket, s.mid(start, i - start)});
        } else if (c == u'`') {
            const int close = s.indexOf(u'`', i + 1);
            if (close < 0) {
                *error = QStringLiteral("` が閉じられていません");
                return false;
            }
            i = close + 1;
            // A name in backticks is stored in brackets, so later steps know only one form of
            // quoted name.
            out.push_back({Kind::Bracket, u'[' + s.mid(start + 1, close - start - 1) + u']'});
        } else if (c == u'#') {
            const int close = s.indexOf(u'#', i + 1);
            if (close < 0) {
                *error = QStringLiteral("日付リテラルが閉じられていません");
                return false;
            }
            i = close + 1;
            out.push_back({Kind::Date, s.mid(start + 1, close - start - 1)});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && s[i].isDigit()) ++i;
            if (i < n && s[i] == u'.') {
                ++i;
                while (i < n && s[i].isDigit()) ++i;
            }
            // The exponent is taken only when a digit follows it. 1E+3 is one number, while 2em
            // gives the number 2 and the identifier em.
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                int j = i + 1;
                if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit()) ++i;
                }
            }
            out.push_back({Kind::Number, s.mid(start, i - start)});
        } else if (isIdentStart(c)) {
            while (i < n && isIdentChar(s[i])) ++i;
            out.push_back({Kind::Ident, s.mid(start, i - start)});
        } else if (c == u'(') {
            ++i;
            out.push_back({Kind::LParen, QStringLiteral("(")});
        } else if (c == u')') {
            ++i;
            out.push_back({Kind::RParen, QStringLiteral(")")});
        } else if (c == u',') {
            ++i;
            out.push_back({Kind::Comma, QStringLiteral(",")});
        } else if (c == u';') {
            ++i;
            out.push_back({Kind::Semi, QStringLiteral(";")});
        } else {
            static const QStringList two = {"<=", ">=", "<>", "!=", "==", "||"};
            const QString pair = s.mid(i, 2);
            // Pairs are tried first; otherwise <= would become two operators and isComparison
            // would see two boundaries.
            if (two.contains(pair)) {
                i += 2;
                out.push_back({Kind::Op, pair});
            } else {
                ++i;
                out.push_back({Kind::Op, QString(c)});
            }
        }
    }
    return true;
}

// Writes text as an SQL literal, doubling each single quote inside it. It is the counterpart of
// unquote: "it's" in Jet is unquoted to it's and written as 'it''s'.
QString quoteText(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Strips the outer quotes and halves the doubled ones. The token must be a String or DString,
// which tokenize guarantees to be at least two characters long.
QString unquote(const Token& t)
{
    const QChar q = t.text[0];
    QString inner = t.text.mid(1, t.text.size() - 2);
    inner.replace(QString(2, q), QString(q));
    return inner;
}

// Jet functions the engine registers under "jet_" names (some clash with SQLite's own or
// with its keywords, LEFT and RIGHT).
const QSet<QString>& jetFunctions()
{
    // LEFT, RIGHT and ASC are here and also among the boundary keywords. The parenthesis after the
    // word decides: the token pass renames a call to jet_left and so on before boundaries are
    // looked for.
    static const QSet<QString> names = {
        "IIF",       "NZ",      "VAL",    "MID",   "LEFT",   "RIGHT",      "LEN",      "INSTR",
        "FORMAT",    "CLNG",    "CINT",   "CBYTE", "CSNG",   "CDBL",       "CSTR",     "CDATE",
        "CBOOL",     "INT",     "FIX",    "SGN",   "ROUND",  "ABS",        "TRIM",     "LTRIM",
        "RTRIM",     "UCASE",   "LCASE",  "YEAR",  "MONTH",  "DAY",        "HOUR",     "MINUTE",
        "SECOND",    "WEEKDAY", "DATE",   "NOW",   "TIME",   "DATESERIAL", "DATEADD",  "DATEDIFF",
        "DATEVALUE", "SPACE",   "ISNULL", "STR",   "STRING", "ASC",        "ASCW",     "CHR",
        "CHRW",      "REPLACE", "FIRST",  "LAST",  "SQR",    "STRCOMP",    "ISNUMERIC"};
    return names;
}

// Words at which an expression joined by "&" must end. A word missing here would be swallowed into
// an operand of jet_cat.
const QSet<QString>& boundaryKeywords()
{
    static const QSet<QString> words = {
        "SELECT",  "FROM", "WHERE",    "AND",    "OR",    "NOT",    "XOR",    "AS",
        "BETWEEN", "LIKE", "IN",       "IS",     "THEN",  "ELSE",   "WHEN",   "CASE",
        "END",     "ON",   "SET",      "VALUES", "ORDER", "GROUP",  "BY",     "HAVING",
        "UNION",   "ALL",  "DISTINCT", "INTO",   "LIMIT", "ASC",    "DESC",   "JOIN",
        "INNER",   "LEFT", "RIGHT",    "OUTER",  "CROSS", "ESCAPE", "EXISTS", "COLLATE"};
    return words;
}

// Comparisons bind weaker than "&", so they end an operand: in a & b = c only a and b are joined.
bool isComparison(const Token& t)
{
    if (t.kind != Kind::Op) return false;
    static const QSet<QString> ops = {"=", "<>", "<", ">", "<=", ">=", "!=", "=="};
    return ops.contains(t.text);
}

bool isBoundary(const Token& t)
{
    // Raw counts too: without it the inserted LIMIT would become part of the last operand in a
    // query that ends with a & b.
    if (t.kind == Kind::Comma || t.kind == Kind::Semi || t.kind == Kind::Raw || isComparison(t))
        return true;
    return t.kind == Kind::Ident && boundaryKeywords().contains(t.upper());
}

// Finds the parenthesis that closes the one at open, which must itself be an LParen. Returns -1
// when it is not closed before end.
int matchParen(const std::vector<Token>& t, int open, int end)
{
    int depth = 0;
    for (int k = open; k < end; ++k) {
        if (t[k].kind == Kind::LParen)
            ++depth;
        else if (t[k].kind == Kind::RParen && --depth == 0)
            return k;
    }
    return -1;
}

// emitGroup, emitSegment and emitRange call each other in a circle: a group is split into
// segments, a segment is written as ranges, and the inside of each parenthesis in a range is a new
// group. Each level goes strictly inside a parenthesis, so the recursion ends.
QString emitGroup(const std::vector<Token>& t, int begin, int end);

// Writes tokens of one range, recursing into parentheses.
QString emitRange(const std::vector<Token>& t, int begin, int end)
{
    QString s;
    for (int k = begin; k < end; ++k) {
        if (t[k].kind == Kind::LParen) {
            const int close = matchParen(t, k, end);
            if (close < 0) {  // unbalanced: left for SQLite to report
                s += t[k].text;
                continue;
            }
            s += u'(' + emitGroup(t, k + 1, close) + u')';
            k = close;
        } else {
            s += t[k].text;
        }
    }
    return s;
}

// One segment between boundaries; "&" operands become arguments of jet_cat, which keeps
// Jet's precedence (& binds weaker than arithmetic) and its Null handling.
QString emitSegment(const std::vector<Token>& t, int begin, int end)
{
    // Positions of the "&" on this level only. Those inside parentheses are handled when emitRange
    // reaches the parenthesis.
    std::vector<int> amps;
    for (int k = begin; k < end; ++k) {
        if (t[k].kind == Kind::LParen) {
            const int close = matchParen(t, k, end);
            if (close < 0) break;
            k = close;
        } else if (t[k].kind == Kind::Op && t[k].text == u"&") {
            amps.push_back(k);
        }
    }
    // Without an "&" the segment is written as it stands, and no call is added.
    if (amps.empty()) return emitRange(t, begin, end);
    // The outer blanks are kept outside the call, so the words on both sides stay separated from
    // it.
    int first = begin;
    while (first < end && t[first].kind == Kind::Space) ++first;
    int last = end;
    while (last > first && t[last - 1].kind == Kind::Space) --last;
    // For the segment between SELECT and AS in SELECT a & '-' & b AS c, the result is
    // jet_cat((a),('-'),(b)).
    QString s = emitRange(t, begin, first) + QStringLiteral("jet_cat(");
    int from = first;
    // The end of the segment is added as a last separator, so the loop writes the final operand
    // like the others.
    amps.push_back(last);
    for (size_t a = 0; a < amps.size(); ++a) {
        if (a) s += u',';
        // Each operand gets its own parentheses, so x + 1 & y becomes jet_cat((x + 1),(y)).
        s += u'(' + emitRange(t, from, amps[a]).trimmed() + u')';
        from = amps[a] + 1;
    }
    return s + u')' + emitRange(t, last, end);
}

// Splits a range at its top-level boundaries and writes every segment followed by its boundary
// token. In a LIKE b & '*' this leaves a outside and joins only the pattern.
QString emitGroup(const std::vector<Token>& t, int begin, int end)
{
    QString s;
    int segStart = begin;
    for (int k = begin; k < end; ++k) {
        if (t[k].kind == Kind::LParen) {
            const int close = matchParen(t, k, end);
            // An unclosed parenthesis is passed over here and written as it is by emitRange.
            if (close < 0) continue;
            k = close;
        } else if (isBoundary(t[k])) {
            s += emitSegment(t, segStart, k) + t[k].text;
            segStart = k + 1;
        }
    }
    return s + emitSegment(t, segStart, end);
}

bool isWord(const std::vector<Token>& t, int k, const char* word);

// Index of the first FROM at any depth, or -1. It tells the target of a DELETE from a table in a
// subquery.
int firstFrom(const std::vector<Token>& t)
{
    for (int k = 0; k < int(t.size()); ++k)
        if (isWord(t, k, "FROM")) return k;
    return -1;
}

// Index of the next token that is not blank, or the size of t when there is none. Starting from -1
// gives the first one.
int nextSolid(const std::vector<Token>& t, int k)
{
    ++k;
    while (k < int(t.size()) && t[k].kind == Kind::Space) ++k;
    return k;
}

// The same backwards: -1 when there is none, and starting from the size of t gives the last one.
int prevSolid(const std::vector<Token>& t, int k)
{
    --k;
    while (k >= 0 && t[k].kind == Kind::Space) --k;
    return k;
}

// Accepts an index out of range and answers false, so results of nextSolid and prevSolid can be
// passed in unchecked.
bool isWord(const std::vector<Token>& t, int k, const char* word)
{
    return k >= 0 && k < int(t.size()) && t[k].kind == Kind::Ident &&
           t[k].text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Maps a Jet column type (its word and optional size) to the declared type kept in SQLite:
// the Jet name stays readable for the result types, and the words give SQLite the affinity.
std::optional<QString> mapType(const QString& word, const QString& size, bool* counter)
{
    // SQLite takes the affinity from words found inside the declared type: LONG INTEGER contains
    // INT and is integer, CURRENCY REAL is real, DATETIME TEXT is text. It does not enforce the
    // size in TEXT(50), which stays only in the declaration.
    const QString w = word.toUpper();
    *counter = false;
    if (w == "TEXT" || w == "CHAR" || w == "VARCHAR" || w == "STRING" || w == "ALPHANUMERIC" ||
        w == "CHARACTER" || w == "NCHAR" || w == "NVARCHAR")
        return (size.isEmpty() ? QStringLiteral("TEXT") : "TEXT(" + size + ")") +
               QStringLiteral(" COLLATE JETTEXT");
    if (w == "MEMO" || w == "LONGTEXT" || w == "LONGCHAR" || w == "NOTE" || w == "NTEXT")
        return QStringLiteral("MEMO TEXT COLLATE JETTEXT");
    if (w == "LONG" || w == "INT" || w == "INTEGER" || w == "INTEGER4")
        return QStringLiteral("LONG INTEGER");
    if (w == "SHORT" || w == "SMALLINT" || w == "INTEGER2") return QStringLiteral("SHORT INTEGER");
    if (w == "BYTE" || w == "TINYINT" || w == "INTEGER1") return QStringLiteral("BYTE INTEGER");
    if (w == "SINGLE" || w == "REAL" || w == "FLOAT4" || w == "IEEESINGLE")
        return QStringLiteral("SINGLE REAL");
    if (w == "DOUBLE" || w == "FLOAT" || w == "FLOAT8" || w == "IEEEDOUBLE" || w == "NUMBER" ||
        w == "NUMERIC" || w == "DECIMAL" || w == "DEC")
        return QStringLiteral("DOUBLE REAL");
    if (w == "CURRENCY" || w == "MONEY") return QStringLiteral("CURRENCY REAL");
    if (w == "DATETIME" || w == "DATE" || w == "TIME" || w == "TIMESTAMP")
        return QStringLiteral("DATETIME TEXT");
    if (w == "YESNO" || w == "BIT" || w == "LOGICAL" || w == "LOGICAL1" || w == "BOOLEAN")
        return QStringLiteral("YESNO INTEGER");
    if (w == "COUNTER" || w == "AUTOINCREMENT" || w == "IDENTITY") {
        *counter = true;
        // Exactly INTEGER, without a Jet word in front: SQLite allows AUTOINCREMENT only on a
        // column declared INTEGER PRIMARY KEY.
        return QStringLiteral("INTEGER");
    }
    if (w == "BINARY" || w == "VARBINARY" || w == "LONGBINARY" || w == "OLEOBJECT" ||
        w == "GENERAL" || w == "IMAGE")
        return QStringLiteral("BLOB");
    if (w == "GUID" || w == "UNIQUEIDENTIFIER") return QStringLiteral("TEXT");
    return std::nullopt;
}

// Rewrites one column definition [begin, end) in place; returns false for an unknown type.
bool rewriteColumn(std::vector<Token>& t, int begin, int end, bool tableHasOtherKey, QString* error)
{
    int nameTok = begin;
    while (nameTok < end && t[nameTok].kind == Kind::Space) ++nameTok;
    int typeTok = nameTok + 1;
    while (typeTok < end && t[typeTok].kind == Kind::Space) ++typeTok;
    if (typeTok >= end || t[typeTok].kind != Kind::Ident) return true;  // no type: left as is
    QString size;
    int after = typeTok + 1;
    int sizeOpen = after;
    while (sizeOpen < end && t[sizeOpen].kind == Kind::Space) ++sizeOpen;
    if (sizeOpen < end && t[sizeOpen].kind == Kind::LParen) {
        const int close = matchParen(t, sizeOpen, end);
        if (close < 0) {
            *error = QStringLiteral("型の大きさが閉じられていません");
            return false;
        }
        for (int k = sizeOpen + 1; k < close; ++k) size += t[k].text;
        size = size.trimmed();
        // The size is used only for text types, where a single number is expected.
        if (size.contains(u',')) size.clear();  // DECIMAL(p,s): precision is not kept
        after = close + 1;
    }
    bool counter = false;
    const auto mapped = mapType(t[typeTok].text, size, &counter);
    if (!mapped) {
        *error = QStringLiteral("不明な列の型です: ") + t[typeTok].text;
        return false;
    }
    // A key written on the column itself, as in id COUNTER PRIMARY KEY. keyTok remembers the word
    // KEY, because AUTOINCREMENT must come right after it.
    bool ownKey = false;
    int keyTok = -1;
    for (int k = after; k < end; ++k) {
        if (isWord(t, k, "PRIMARY")) {
            ownKey = true;
            const int n = nextSolid(t, k);
            if (isWord(t, n, "KEY")) keyTok = n;
        }
        // "WITH COMPRESSION" / "WITH COMP" of Jet text columns has no meaning here.
        if (isWord(t, k, "WITH")) {
            const int n = nextSolid(t, k);
            if (isWord(t, n, "COMPRESSION") || isWord(t, n, "COMP")) {
                for (int d = k; d <= n; ++d) t[d] = {Kind::Space, QString()};
            }
        }
    }
    QString type = *mapped;
    // Both id COUNTER and id COUNTER PRIMARY KEY end as id INTEGER PRIMARY KEY AUTOINCREMENT. When
    // the key is declared elsewhere in the table the column stays a plain INTEGER, since SQLite
    // accepts one primary key per table.
    if (counter) {
        if (ownKey && keyTok >= 0)
            t[keyTok].text += QStringLiteral(" AUTOINCREMENT");
        else if (!tableHasOtherKey)
            type = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    t[typeTok].text = type;
    // The size is already part of the new type text. Its tokens are blanked and not erased,
    // because the caller still holds index ranges for the columns that follow.
    for (int k = typeTok + 1; k < after; ++k) t[k] = {Kind::Space, QString()};
    return true;
}

// Rewrites the column types of a CREATE TABLE in place and leaves table constraints alone. Without
// a parenthesis after the name there are no columns to rewrite, and it succeeds unchanged.
bool rewriteCreateTable(std::vector<Token>& t, int createTok, QString* error)
{
    int k = nextSolid(t, nextSolid(t, createTok));                     // after TABLE
    k = nextSolid(t, k);                                               // after the name
    if (k >= int(t.size()) || t[k].kind != Kind::LParen) return true;  // CREATE TABLE … AS
    const int close = matchParen(t, k, int(t.size()));
    if (close < 0) {
        *error = QStringLiteral("括弧が閉じられていません");
        return false;
    }
    // Column definitions split at top-level commas.
    std::vector<std::pair<int, int>> defs;
    int from = k + 1;
    // Commas inside parentheses do not split, so DECIMAL(10,2) stays in one definition.
    for (int j = k + 1; j < close; ++j) {
        if (t[j].kind == Kind::LParen)
            j = matchParen(t, j, close);
        else if (t[j].kind == Kind::Comma) {
            defs.push_back({from, j});
            from = j + 1;
        }
        if (j < 0) break;
    }
    defs.push_back({from, close});
    // First word of a definition in capitals, or an empty string when it is not a bare identifier.
    // A column named [Check] is therefore not taken for a constraint.
    auto firstWord = [&](const std::pair<int, int>& d) {
        int f = d.first;
        while (f < d.second && t[f].kind == Kind::Space) ++f;
        return f < d.second && t[f].kind == Kind::Ident ? t[f].upper() : QString();
    };
    static const QSet<QString> constraintWords = {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN",
                                                  "CHECK"};
    // Found in a pass of its own before any column is rewritten: a constraint usually comes after
    // the columns, yet it decides whether a COUNTER column may become the primary key.
    bool tableKey = false;
    for (const auto& d : defs) {
        if (!constraintWords.contains(firstWord(d))) continue;
        for (int j = d.first; j < d.second; ++j)
            if (isWord(t, j, "PRIMARY")) tableKey = true;
    }
    for (const auto& d : defs) {
        if (constraintWords.contains(firstWord(d))) {
            // Jet spells a key over columns the same way; nothing to change.
            continue;
        }
        if (!rewriteColumn(t, d.first, d.second, tableKey, error)) return false;
    }
    return true;
}

// ALTER TABLE t ADD [COLUMN] def: SQLite needs the word COLUMN.
bool rewriteAlterTable(std::vector<Token>& t, int alterTok, QString* error)
{
    const int tableWord = nextSolid(t, alterTok);
    const int name = nextSolid(t, tableWord);
    const int action = nextSolid(t, name);
    // Adding a column is the only change accepted; every other action is refused with an error.
    if (!isWord(t, action, "ADD")) {
        *error = QStringLiteral("このALTER TABLEは使えません");
        return false;
    }
    int def = nextSolid(t, action);
    if (isWord(t, def, "CONSTRAINT") || isWord(t, def, "PRIMARY")) {
        *error = QStringLiteral("このALTER TABLEは使えません");
        return false;
    }
    if (!isWord(t, def, "COLUMN"))
        t[action].text = QStringLiteral("ADD COLUMN");
    else
        def = nextSolid(t, def);
    // The definition runs to the end of the statement, so one column is added at a time. true
    // keeps a COUNTER from becoming the primary key, which SQLite cannot add to an existing table.
    return rewriteColumn(t, def, int(t.size()), true, error);
}

// CREATE [UNIQUE] INDEX … ON t (cols) [WITH PRIMARY | DISALLOW NULL | IGNORE NULL]
void rewriteCreateIndex(std::vector<Token>& t, int createTok)
{
    for (int k = createTok; k < int(t.size()); ++k) {
        if (!isWord(t, k, "WITH")) continue;
        bool primary = false;
        // Everything from WITH to the end is blanked, as SQLite has none of these options.
        for (int j = k; j < int(t.size()); ++j) {
            if (isWord(t, j, "PRIMARY")) primary = true;
            t[j] = {Kind::Space, QString()};
        }
        // CREATE INDEX pk ON t (a) WITH PRIMARY becomes CREATE UNIQUE INDEX pk ON t (a): the
        // uniqueness of a key is kept, though not as a declared primary key. An index already
        // marked UNIQUE needs no change.
        if (primary) {
            const int idx = nextSolid(t, createTok);
            if (isWord(t, idx, "INDEX")) t[idx].text = QStringLiteral("UNIQUE INDEX");
        }
        break;
    }
}

}  // namespace

// Turns the inside of a #…# literal into "yyyy-MM-dd HH:mm:ss" text, which sorts in order of time
// when compared as text. Returns an empty string for anything that is not a valid date or time.
// The translator and splitInsertValues share it, so both store the same text for the same literal.
QString jetDateLiteralToIso(const QString& innerIn)
{
    const QString inner = innerIn.trimmed();
    static const QRegularExpression re(
        QStringLiteral("^(?:(\\d{1,4})[/\\-.](\\d{1,2})[/\\-.](\\d{1,4}))?\\s*"
                       "(?:(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?)?$"));
    const auto m = re.match(inner);
    // Both halves of the pattern are optional, so it also matches blank text; that is refused
    // separately.
    if (!m.hasMatch() || inner.isEmpty()) return QString();
    // Jet's day zero, used when the literal holds only a time: 8:30 gives 1899-12-30 08:30:00.
    QDate date(1899, 12, 30);
    if (!m.captured(1).isEmpty()) {
        int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
        int y, mo, d;
        // The length of the first number decides the order. 2024/3/5 starts with four digits and
        // is year first; 3/5/24 starts with one and is month, day, year. Both give 2024-03-05.
        if (m.captured(1).size() >= 3) {
            y = a;
            mo = b;
            d = c;
        }  // yyyy/mm/dd
        else {
            mo = a;
            d = b;
            y = c;
        }  // mm/dd/yyyy
        // Two-digit years below 30 fall in this century and the others in the last: 29 is 2029, 30
        // is 1930.
        if (y < 100) y += y < 30 ? 2000 : 1900;
        // QDate refuses days that do not exist, such as 2/30/2024.
        date = QDate(y, mo, d);
        if (!date.isValid()) return QString();
    }
    int h = 0, mi = 0, se = 0;
    if (!m.captured(4).isEmpty()) {
        h = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        se = m.captured(6).toInt();
        const QString ampm = m.captured(7).toUpper();
        // 12 PM stays 12 and 12 AM becomes 0; an hour already above 12 is not shifted again.
        if (ampm == u"PM" && h < 12) h += 12;
        if (ampm == u"AM" && h == 12) h = 0;
        if (h > 23 || mi > 59 || se > 59) return QString();
    }
    return QDateTime(date, QTime(h, mi, se)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Translates one statement. error and out must not be null. out is written only at the very end,
// so a failure leaves it as it was. resolver gives the schema name under which another database
// file can be reached.
bool translateJetSql(const QString& jetSql, const ExternalResolver& resolver, Translation* out,
                     QString* error)
{
    std::vector<Token> in;
    if (!tokenize(jetSql, in, error)) return false;
    // Closing semicolons are dropped first, so a semicolon still found afterwards means a second
    // statement. One inside a literal is part of that token and does not count.
    while (!in.empty() && (in.back().kind == Kind::Space || in.back().kind == Kind::Semi))
        in.pop_back();
    for (const auto& tok : in) {
        if (tok.kind == Kind::Semi) {
            *error = QStringLiteral("一度に実行できる文は一つです");
            return false;
        }
    }
    const int firstTok = nextSolid(in, -1);
    if (firstTok >= int(in.size())) {
        *error = QStringLiteral("SQL文が空です");
        return false;
    }
    const QString verb = in[firstTok].upper();
    static const QSet<QString> verbs = {"SELECT", "INSERT", "UPDATE", "DELETE",
                                        "CREATE", "DROP",   "ALTER"};
    if (in[firstTok].kind != Kind::Ident || !verbs.contains(verb)) {
        *error = QStringLiteral("この種類の文は実行できません: ") + in[firstTok].text;
        return false;
    }

    // Pass over the tokens: everything that is decided by a token and its neighbours.
    std::vector<Token> t;
    t.reserve(in.size() + 8);
    // Jet puts the row limit at the start of a SELECT and SQLite at its end, so the number waits
    // here until its parenthesis or the statement closes. The first entry is the outermost level.
    std::vector<QString> pendingLimit(1);  // TOP n of the SELECT at each paren depth
    QString writtenExternal;
    for (int k = 0; k < int(in.size()); ++k) {
        const Token& tok = in[k];
        switch (tok.kind) {
            case Kind::DString:
                t.push_back({Kind::String, quoteText(unquote(tok))});
                continue;
            case Kind::Date: {
                const QString iso = jetDateLiteralToIso(tok.text);
                if (iso.isEmpty()) {
                    *error = QStringLiteral("日付リテラルが正しくありません: #") + tok.text + u'#';
                    return false;
                }
                t.push_back({Kind::String, quoteText(iso)});
                continue;
            }
            case Kind::LParen:
                pendingLimit.emplace_back();
                t.push_back(tok);
                continue;
            case Kind::RParen:
                // The outermost entry is never removed, so a surplus ")" cannot empty the stack.
                if (pendingLimit.size() > 1) {
                    if (!pendingLimit.back().isEmpty())
                        t.push_back({Kind::Raw, " LIMIT " + pendingLimit.back()});
                    pendingLimit.pop_back();
                }
                t.push_back(tok);
                continue;
            case Kind::Ident:
                break;
            default:
                t.push_back(tok);
                continue;
        }
        const QString up = tok.upper();
        const int next = nextSolid(in, k);
        // Looks back in the output and not in the input, so a dropped word such as DISTINCTROW no
        // longer counts as a neighbour.
        const int prevOut = prevSolid(t, int(t.size()));
        const bool afterDot =
            prevOut >= 0 && t[prevOut].kind == Kind::Op && t[prevOut].text == u".";
        const bool beforeParen = next < int(in.size()) && in[next].kind == Kind::LParen;
        // After a dot the word is a field name, so t.Date or t.Top is left alone even though the
        // bare word has a meaning.
        if (afterDot) {
            t.push_back(tok);
            continue;
        }
        if (up == u"IN" && next < int(in.size()) &&
            (in[next].kind == Kind::String || in[next].kind == Kind::DString)) {
            // tbl IN "file": the table of another database file.
            const QString path = unquote(in[next]);
            if (prevOut < 0 ||
                (t[prevOut].kind != Kind::Ident && t[prevOut].kind != Kind::Bracket)) {
                *error = QStringLiteral("IN の前にテーブル名がありません");
                return false;
            }
            QString why;
            const QString schema = resolver ? resolver(path, &why) : QString();
            if (schema.isEmpty()) {
                *error = QStringLiteral("外部データベースを開けません: ") + path +
                         (why.isEmpty() ? QString() : u' ' + why);
                return false;
            }
            // Is this table the target of an action query?
            const int before = prevSolid(t, prevOut);
            const bool target =
                (verb == u"INSERT" && isWord(t, before, "INTO")) ||
                (verb == u"UPDATE" && isWord(t, before, "UPDATE")) ||
                (verb == u"UPDATE" && isWord(t, before, "IGNORE")) ||
                (verb == u"DELETE" && isWord(t, before, "FROM") && firstFrom(t) == before) ||
                (verb == u"SELECT" && isWord(t, before, "INTO"));
            // The schema main is this connection's own file, so writing there is not reported as
            // writing to another one.
            if (target && schema != u"main") writtenExternal = path;
            // The prefix goes into the name's own token. Later steps that treat the table name as
            // one token, such as the one for INTO, then carry it along.
            t[prevOut].text = schema + u'.' + t[prevOut].text;
            // Passes over the file name, which has done its work.
            k = next;
            // A Jet connect string may follow in brackets: [;pwd=…]; the key is ours anyway.
            const int after = nextSolid(in, k);
            if (after < int(in.size()) && in[after].kind == Kind::Bracket &&
                in[after].text.startsWith(QStringLiteral("[;")))
                k = after;
            continue;
        }
        // Jet stores True as -1, so comparisons with stored YESNO values need this number and not
        // SQLite's 1.
        if ((up == u"TRUE" || up == u"FALSE") && !beforeParen) {
            t.push_back({Kind::Number, up == u"TRUE" ? QStringLiteral("-1") : QStringLiteral("0")});
            continue;
        }
        if (up == u"DISTINCTROW") {
            if (next < int(in.size())) k = next - 1;  // drop the blank after it as well
            continue;
        }
        if (up == u"MOD") {
            t.push_back({Kind::Op, QStringLiteral("%")});
            continue;
        }
        // TOP counts as a keyword only here, right after the start of a SELECT and before a
        // number; anywhere else it is an ordinary name.
        if (up == u"TOP" && prevOut >= 0 &&
            (isWord(t, prevOut, "SELECT") || isWord(t, prevOut, "DISTINCT") ||
             isWord(t, prevOut, "ALL")) &&
            next < int(in.size()) && in[next].kind == Kind::Number) {
            const int percent = nextSolid(in, next);
            if (isWord(in, percent, "PERCENT")) {
                *error = QStringLiteral("TOP … PERCENT は使えません");
                return false;
            }
            // SELECT TOP 5 a FROM t ORDER BY a ends as SELECT a FROM t ORDER BY a LIMIT 5.
            pendingLimit.back() = in[next].text;
            k = next;
            continue;
        }
        if (up == u"DELETE" && k == firstTok) {
            t.push_back(tok);
            // DELETE * FROM t, DELETE t.* FROM t: Jet's column list has no meaning.
            int j = next;
            while (j < int(in.size()) && !isWord(in, j, "FROM")) ++j;
            // Stops one token short, since the loop then steps onto FROM itself. Without a FROM
            // nothing is skipped.
            if (j < int(in.size())) k = j - 1;
            t.push_back({Kind::Space, QStringLiteral(" ")});
            continue;
        }
        // Only the statement's first word is changed, and a conflict clause that is already
        // written, such as OR REPLACE, is kept.
        if ((up == u"INSERT" || up == u"UPDATE") && k == firstTok && !isWord(in, next, "OR")) {
            // Jet's action queries skip rows that would break a key or a rule.
            t.push_back({Kind::Ident, tok.text + QStringLiteral(" OR IGNORE")});
            continue;
        }
        // The parenthesis tells a call from a column: Date() becomes jet_date(), while a bare Date
        // stays a name.
        if (beforeParen && jetFunctions().contains(up)) {
            t.push_back({Kind::Ident, QStringLiteral("jet_") + tok.text.toLower()});
            continue;
        }
        t.push_back(tok);
    }
    if (!pendingLimit.front().isEmpty()) t.push_back({Kind::Raw, " LIMIT " + pendingLimit.front()});

    // Turns false for SELECT … INTO, which creates a table and returns no rows.
    bool isSelect = verb == u"SELECT";
    if (verb == u"SELECT") {
        // SELECT … INTO t FROM …  →  CREATE TABLE t AS SELECT … FROM …
        int depth = 0;
        for (int k = 0; k < int(t.size()); ++k) {
            if (t[k].kind == Kind::LParen)
                ++depth;
            else if (t[k].kind == Kind::RParen)
                --depth;
            else if (depth == 0 && isWord(t, k, "INTO")) {
                const int name = nextSolid(t, k);
                if (name >= int(t.size())) {
                    *error = QStringLiteral("INTO の後にテーブル名がありません");
                    return false;
                }
                const QString table = t[name].text;
                // SELECT a INTO t2 FROM t1 becomes CREATE TABLE t2 AS SELECT a FROM t1. The
                // insertion shifts every index, so the loop must end right after it.
                for (int d = k; d <= name; ++d) t[d] = {Kind::Space, QString()};
                t.insert(t.begin(), {Kind::Raw, "CREATE TABLE " + table + " AS "});
                isSelect = false;
                break;
            }
        }
    } else if (verb == u"CREATE") {
        const int what = nextSolid(t, nextSolid(t, -1));
        if (isWord(t, what, "TABLE")) {
            if (!rewriteCreateTable(t, nextSolid(t, -1), error)) return false;
        } else if (isWord(t, what, "INDEX") || isWord(t, what, "UNIQUE")) {
            rewriteCreateIndex(t, nextSolid(t, -1));
        }
    } else if (verb == u"DROP") {
        // DROP INDEX ix ON t: SQLite names the index alone.
        const int what = nextSolid(t, nextSolid(t, -1));
        if (isWord(t, what, "INDEX")) {
            // The token after the index name. Nothing is blanked when it is not ON.
            const int on = nextSolid(t, nextSolid(t, what));
            if (isWord(t, on, "ON"))
                for (int d = on; d < int(t.size()); ++d) t[d] = {Kind::Space, QString()};
        }
    } else if (verb == u"ALTER") {
        if (!rewriteAlterTable(t, nextSolid(t, -1), error)) return false;
    }

    // Blanks left where tokens were dropped collapse into one; none at the end.
    std::vector<Token> tidy;
    tidy.reserve(t.size());
    for (Token& tok : t) {
        if (tok.kind == Kind::Space) {
            if (!tidy.empty() && tidy.back().kind == Kind::Space) {
                // A dropped token leaves an empty blank; a real one next to it lends its text, so
                // the words around the gap do not run together.
                if (tidy.back().text.isEmpty()) tidy.back().text = tok.text;
                continue;
            }
        }
        tidy.push_back(std::move(tok));
    }
    while (!tidy.empty() && tidy.back().kind == Kind::Space) tidy.pop_back();
    for (size_t k = 0; k + 1 < tidy.size(); ++k) {
        // A blank before an inserted LIMIT is already in the inserted text.
        if (tidy[k].kind == Kind::Space && tidy[k + 1].kind == Kind::Raw &&
            tidy[k + 1].text.startsWith(u' '))
            tidy[k].text.clear();
    }
    // Last, because grouping needs the final tokens: functions already renamed and LIMIT in place
    // as a boundary.
    out->sql = emitGroup(tidy, 0, int(tidy.size()));
    out->isSelect = isSelect;
    out->writtenExternal = writtenExternal;
    return true;
}

// Recognises an INSERT with one row of plain literals and splits it into a text with placeholders
// and the values. INSERT INTO t (a,b) VALUES (1,'x') gives INSERT INTO t (a,b) VALUES(?,?) with 1
// and x, so rows that differ only in their values share one text. false is no error: the statement
// merely has another form, and out is untouched.
bool splitInsertValues(const QString& sql, InsertShape* out)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n && sql[i].isSpace()) ++i;
    if (sql.mid(i, 6).compare(QLatin1String("INSERT"), Qt::CaseInsensitive) != 0) return false;
    // The part before VALUES names the table and columns only: no literal, date, join or
    // external file may be in it.
    qsizetype values = -1;
    // Starting after INSERT also means there is always a character before k to test for a word
    // border.
    for (qsizetype k = i + 6; k + 6 <= n; ++k) {
        const QChar c = sql[k];
        if (c == u'\'' || c == u'"' || c == u'#' || c == u'&' || c == u';' || c == u'[' ||
            c == u'`')
            return false;
        if ((c == u'V' || c == u'v') && !isIdentChar(sql[k - 1]) &&
            sql.mid(k, 6).compare(QLatin1String("VALUES"), Qt::CaseInsensitive) == 0 &&
            (k + 6 == n || !isIdentChar(sql[k + 6]))) {
            values = k;
            break;
        }
        if (c == u' ' && k + 4 <= n &&
            sql.mid(k, 4).compare(QLatin1String(" IN "), Qt::CaseInsensitive) == 0)
            return false;
        if ((c == u'S' || c == u's') &&
            sql.mid(k, 6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (values < 0) return false;
    qsizetype k = values + 6;
    while (k < n && sql[k].isSpace()) ++k;
    if (k >= n || sql[k] != u'(') return false;
    ++k;
    QString shape = sql.left(values) + QStringLiteral("VALUES(");
    QVariantList vals;
    for (;;) {
        while (k < n && sql[k].isSpace()) ++k;
        if (k >= n) return false;
        const QChar c = sql[k];
        if (c == u'\'' || c == u'"') {
            QString text;
            ++k;
            for (;;) {
                if (k >= n) return false;
                if (sql[k] == c) {
                    if (k + 1 < n && sql[k + 1] == c) {
                        text += c;
                        k += 2;
                        continue;
                    }
                    ++k;
                    break;
                }
                text += sql[k++];
            }
            // An empty literal still gives a valid QVariant, so it stays distinct from NULL, which
            // is an invalid one.
            vals << QVariant(text);
        } else if (c == u'#') {
            const qsizetype close = sql.indexOf(u'#', k + 1);
            if (close < 0) return false;
            const QString iso = jetDateLiteralToIso(sql.mid(k + 1, close - k - 1));
            if (iso.isEmpty()) return false;
            // Bound as text in the same form the translator writes for a date literal.
            vals << QVariant(iso);
            k = close + 1;
        } else if (c.isDigit() || c == u'-' || c == u'+' || c == u'.') {
            const qsizetype start = k;
            if (c == u'-' || c == u'+') ++k;
            while (k < n && (sql[k].isDigit() || sql[k] == u'.')) ++k;
            if (k < n && (sql[k] == u'E' || sql[k] == u'e')) {
                ++k;
                if (k < n && (sql[k] == u'+' || sql[k] == u'-')) ++k;
                while (k < n && sql[k].isDigit()) ++k;
            }
            const QString num = sql.mid(start, k - start);
            bool ok = false;
            // Whole numbers that fit 64 bits stay integers. 1.5, or an integer too large for that,
            // becomes a double, and text such as 1.2.3 fails both ways and ends the attempt.
            const qlonglong v = num.toLongLong(&ok);
            if (ok) {
                vals << QVariant(v);
            } else {
                const double d = num.toDouble(&ok);
                if (!ok) return false;
                vals << QVariant(d);
            }
        } else if (isIdentStart(c)) {
            const qsizetype start = k;
            while (k < n && isIdentChar(sql[k])) ++k;
            const QString word = sql.mid(start, k - start).toUpper();
            if (word == u"NULL")
                vals << QVariant();
            else if (word == u"TRUE")
                vals << QVariant(qlonglong(-1));
            else if (word == u"FALSE")
                vals << QVariant(qlonglong(0));
            else
                return false;
        } else {
            return false;
        }
        while (k < n && sql[k].isSpace()) ++k;
        if (k >= n) return false;
        if (sql[k] == u',') {
            ++k;
            continue;
        }
        // Anything but a comma or the closing parenthesis means an expression, as in 1+2 or 'a' &
        // 'b', which needs the translator.
        if (sql[k] != u')') return false;
        ++k;
        break;
    }
    while (k < n && (sql[k].isSpace() || sql[k] == u';')) ++k;
    // Text left after the parenthesis, such as a second row of values, is not this form.
    if (k != n || vals.isEmpty()) return false;
    for (int v = 0; v < vals.size(); ++v) shape += v ? QStringLiteral(",?") : QStringLiteral("?");
    out->shape = shape + u')';
    out->values = std::move(vals);
    return true;
}

// Splits a script at semicolons that stand outside literals and bracketed names. Statements come
// back trimmed, empty ones are dropped, and the last needs no semicolon. Only lines that begin
// with -- are treated as comments.
QStringList splitStatements(const QString& script)
{
    QStringList result;
    QString current;
    const QStringList lines = script.split(u'\n');
    // Comment lines go first, so a quote inside a comment never opens a literal.
    QString text;
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(QStringLiteral("--"))) continue;
        text += line + u'\n';
    }
    // The character that ends the current literal or name; null while outside one. A doubled quote
    // closes and at once reopens the literal, so it needs no case of its own.
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') quote = c;
        // A bracketed name ends with a different character than it starts with, so the closing one
        // is stored.
        if (c == u'[') quote = u']';
        if (c == u';') {
            if (!current.trimmed().isEmpty()) result << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty()) result << current.trimmed();
    return result;
}

}  // namespace platform::jet
