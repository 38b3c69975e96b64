// The Jet functions that the suite's statements call, registered on every connection under
// "jet_" names (the translator renames the calls), Jet's LIKE, and the text collations.

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/vb/Vb.h"

namespace platform::jet::detail {
namespace {

// Numbers become text here and NULL becomes a null QString, which looks like '' to callers, so any
// function that must return NULL for NULL tests isNull first. A BLOB takes the default branch and
// is read as UTF-8. The byte count is passed along, so text holding a NUL character isn't cut
// short.
QString textOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return QString::number(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return platform::vb::DoubleToString(sqlite3_value_double(v));
        case SQLITE_NULL:
            return QString();
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                     sqlite3_value_bytes(v));
    }
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// A value as a number, as Jet converts it: texts through their numeric reading.
std::optional<double> numberOf(sqlite3_value* v)
{
    // Only SQL NULL gives nullopt. The functions below rely on that: once they have ruled out NULL
    // they dereference the result without another check.
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return double(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        case SQLITE_NULL:
            return std::nullopt;
        default: {
            const QString t = textOf(v).trimmed();
            if (auto dt = parseDateText(t)) {
                const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
                return double(base.daysTo(*dt)) + dt->time().msecsSinceStartOfDay() / 86400000.0;
            }
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (ok) return d;
            return platform::vb::Val(t);
        }
    }
}

// NULL counts as false, and any nonzero number as true, so both -1 and 1 pass.
bool truthOf(sqlite3_value* v)
{
    const auto n = numberOf(v);
    return n && *n != 0;
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because u is destroyed on
    // return.
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// A whole number as an integer result, anything else as a double.
void resultNumber(sqlite3_context* ctx, double d)
{
    // The bound lies just under 2^53, so a whole double below it is exact and the cast can't
    // overflow. 3.0 is returned as integer 3, while 2.5 and 1e16 stay doubles. Infinity and NaN
    // fail isfinite and never reach the cast.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    else
        sqlite3_result_double(ctx, d);
}

// The signature SQLite requires of a scalar function, so that each one can be stored in the Fn
// table. The sqlite3_result_* calls return void, which is why the bodies can write "return
// sqlite3_result_null(ctx)" as an early exit.
#define JET_FN(name) void name(sqlite3_context* ctx, int argc, sqlite3_value** argv)
#define UNUSED_ARGS \
    (void)argc;     \
    (void)argv

// Joins any number of arguments and skips the NULL ones: 'a', NULL, 'b' gives 'ab'. The result is
// NULL only when no argument had a value; '' counts as a value, so '' with NULL gives ''.
JET_FN(fnCat)
{
    QString s;
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i])) continue;
        any = true;
        s += textOf(argv[i]);
    }
    if (!any)
        sqlite3_result_null(ctx);
    else
        resultText(ctx, s);
}

// A NULL condition picks the third argument, as truthOf reads it as false. SQLite has computed
// both alternatives before the call, so an error in the one not chosen still fails the statement.
JET_FN(fnIIf)
{
    UNUSED_ARGS;
    sqlite3_result_value(ctx, truthOf(argv[0]) ? argv[1] : argv[2]);
}

// Without a second argument NULL becomes an empty text, not 0. The chosen value is passed on with
// its storage type unchanged.
JET_FN(fnNz)
{
    if (!isNull(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        resultText(ctx, QString());
}

// Only texts are parsed; numbers and BLOBs go back as they came.
JET_FN(fnVal)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) return sqlite3_result_value(ctx, argv[0]);
    resultNumber(ctx, platform::vb::Val(textOf(argv[0])));
}

JET_FN(fnMid)
{
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    const QString s = textOf(argv[0]);
    // Positions count from 1, so a start of 0, a negative one or NULL (read as 0) is raised to 1.
    const qsizetype start = qMax<qsizetype>(1, sqlite3_value_int64(argv[1]));
    // QString::mid takes -1 as "to the end", which is used only when no length is given. A
    // negative length is raised to 0 so it can't be mistaken for that. Mid('ABCDE', 2, 3) becomes
    // mid(1, 3), which is 'BCD'.
    const qsizetype len = argc > 2 ? qMax<sqlite3_int64>(0, sqlite3_value_int64(argv[2])) : -1;
    resultText(ctx, s.mid(start - 1, len));
}

JET_FN(fnLeft)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    // Clamped at 0 because QString::left would return the whole text for a negative count.
    resultText(ctx, textOf(argv[0]).left(qMax<sqlite3_int64>(0, sqlite3_value_int64(argv[1]))));
}

JET_FN(fnRight)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, textOf(argv[0]).right(qMax<sqlite3_int64>(0, sqlite3_value_int64(argv[1]))));
}

// Counts UTF-16 units, not bytes, and a number is measured by its text form: 123 has length 3.
JET_FN(fnLen)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, textOf(argv[0]).size());
}

JET_FN(fnInStr)
{
    // InStr([start,] s1, s2 [, compare]); compare 0 is binary, otherwise letter case is ignored.
    int first = 0;
    // The number of arguments decides their meaning: with two there is no start, with three or
    // four the first one is the start. The compare mode can therefore only be given together with
    // a start.
    qsizetype start = 1;
    if (argc >= 3) {
        if (isNull(argv[0])) return sqlite3_result_null(ctx);
        start = qMax<sqlite3_int64>(1, sqlite3_value_int64(argv[0]));
        first = 1;
    }
    if (isNull(argv[first]) || isNull(argv[first + 1])) return sqlite3_result_null(ctx);
    const Qt::CaseSensitivity cs =
        argc >= 4 && sqlite3_value_int(argv[3]) == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString hay = textOf(argv[first]);
    const QString needle = textOf(argv[first + 1]);
    // A start one past the end is still accepted, so the empty-needle rule below can answer with
    // it; anything further gives 0.
    if (start > hay.size() + 1) return sqlite3_result_int(ctx, 0);
    if (needle.isEmpty()) return sqlite3_result_int64(ctx, start);
    // indexOf counts from 0 and returns -1 when nothing is found, so adding 1 gives both the
    // 1-based position and the 0 for "not found". InStr(3, 'abcabc', 'A') searches from index 2,
    // finds index 3 and returns 4.
    sqlite3_result_int64(ctx, hay.indexOf(needle, start - 1, cs) + 1);
}

JET_FN(fnFormat)
{
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    const QString pattern = argc > 1 ? textOf(argv[1]) : QString();
    // Dates are stored as texts, so a text is tried as a date, then as a number. One that is
    // neither comes back unchanged, whatever the pattern says.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const QString t = textOf(argv[0]);
        if (auto dt = parseDateText(t)) {
            if (pattern.isEmpty()) return resultText(ctx, t);
            return resultText(ctx, platform::vb::Format(QVariant(*dt), pattern));
        }
        bool ok = false;
        const double d = t.trimmed().toDouble(&ok);
        if (!ok || pattern.isEmpty()) return resultText(ctx, t);
        return resultText(ctx, platform::vb::Format(d, pattern));
    }
    if (pattern.isEmpty()) return resultText(ctx, textOf(argv[0]));
    // The dereference is fine because NULL has already returned at the top.
    resultText(ctx, platform::vb::Format(*numberOf(argv[0]), pattern));
}

// Shared body of the whole-number conversions. conv reports a value outside its target range
// through ok, and that fails the whole statement with an overflow error instead of storing a
// wrapped number. NULL passes through as NULL.
template <typename Conv>
void convertWith(sqlite3_context* ctx, sqlite3_value* v, Conv conv)
{
    if (isNull(v)) return sqlite3_result_null(ctx);
    bool ok = true;
    const auto r = conv(*numberOf(v), &ok);
    if (!ok) return sqlite3_result_error(ctx, "オーバーフローしました。", -1);
    sqlite3_result_int64(ctx, r);
}

JET_FN(fnCLng)
{
    UNUSED_ARGS;
    convertWith(ctx, argv[0], [](double d, bool* ok) { return platform::vb::CLng(d, ok); });
}
JET_FN(fnCInt)
{
    UNUSED_ARGS;
    convertWith(ctx, argv[0], [](double d, bool* ok) { return platform::vb::CInt(d, ok); });
}
JET_FN(fnCByte)
{
    UNUSED_ARGS;
    convertWith(ctx, argv[0], [](double d, bool* ok) { return platform::vb::CByte(d, ok); });
}

JET_FN(fnCSng)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    // The trip through float drops the digits a Single can't hold, though SQLite stores the result
    // as a double: 0.1 comes back as about 0.100000001.
    sqlite3_result_double(ctx, double(float(*numberOf(argv[0]))));
}

JET_FN(fnCDbl)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, *numberOf(argv[0]));
}

JET_FN(fnCStr)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, textOf(argv[0]));
}

JET_FN(fnCBool)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    // True is -1 here, as in Jet, so comparing the result with 1 would fail.
    sqlite3_result_int(ctx, truthOf(argv[0]) ? -1 : 0);
}

// Accepts date texts and day serials and returns the stored text form: 2.5 gives "1900-01-01
// 12:00:00". A value that can't be read as a date gives NULL, not an error.
JET_FN(fnCDate)
{
    UNUSED_ARGS;
    auto dt = dateFromValue(argv[0]);
    if (!dt) return sqlite3_result_null(ctx);
    resultText(ctx, dateText(*dt));
}

JET_FN(fnInt)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultNumber(ctx, platform::vb::Int(*numberOf(argv[0])));
}

JET_FN(fnFix)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultNumber(ctx, platform::vb::Fix(*numberOf(argv[0])));
}

JET_FN(fnSgn)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    const double d = *numberOf(argv[0]);
    sqlite3_result_int(ctx, d > 0 ? 1 : d < 0 ? -1 : 0);
}

JET_FN(fnRound)
{
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    const int digits = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    const double r = platform::vb::Round(*numberOf(argv[0]), digits);
    // With decimals requested the result stays a double even when it is whole, so rounding 3.04 to
    // one digit gives 3.0 and not the integer 3. Without decimals a whole result becomes an
    // integer.
    if (digits <= 0)
        resultNumber(ctx, r);
    else
        sqlite3_result_double(ctx, r);
}

JET_FN(fnAbs)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    // Integers are handled apart so that large ones keep all their digits. The smallest 64-bit
    // integer has no positive counterpart, and llabs is undefined for it, so it goes through fabs
    // and comes out as a double.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER &&
        sqlite3_value_int64(argv[0]) != std::numeric_limits<sqlite3_int64>::min())
        return sqlite3_result_int64(ctx, std::llabs(sqlite3_value_int64(argv[0])));
    resultNumber(ctx, std::fabs(*numberOf(argv[0])));
}

// Wraps a text-to-text function as a SQL function. F is a template argument because SQLite takes a
// plain function pointer that can't carry a captured value; each F yields a function of its own.
template <QString (*F)(const QString&)>
JET_FN(fnText1)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, F(textOf(argv[0])));
}
// QString::toUpper is a member function and doesn't fit F's pointer type, hence this wrapper and
// the next.
QString upper(const QString& s) { return s.toUpper(); }
QString lower(const QString& s) { return s.toLower(); }

enum class Part { Year, Month, Day, Hour, Minute, Second };
// One SQL function per date part, chosen at compile time. Day serials work as well as date texts:
// 2.5 gives year 1900, day 1 and hour 12. NULL or an unreadable date gives NULL.
template <Part P>
JET_FN(fnDatePart)
{
    UNUSED_ARGS;
    auto dt = dateFromValue(argv[0]);
    if (!dt) return sqlite3_result_null(ctx);
    int r = 0;
    switch (P) {
        case Part::Year:
            r = dt->date().year();
            break;
        case Part::Month:
            r = dt->date().month();
            break;
        case Part::Day:
            r = dt->date().day();
            break;
        case Part::Hour:
            r = dt->time().hour();
            break;
        case Part::Minute:
            r = dt->time().minute();
            break;
        case Part::Second:
            r = dt->time().second();
            break;
    }
    sqlite3_result_int(ctx, r);
}

JET_FN(fnWeekday)
{
    auto dt = dateFromValue(argv[0]);
    if (!dt) return sqlite3_result_null(ctx);
    // The first day of the week defaults to 1; 0, a negative number or NULL is raised to 1 as
    // well.
    const int first = argc > 1 ? qMax(1, sqlite3_value_int(argv[1])) : 1;
    sqlite3_result_int(ctx, platform::vb::Weekday(dt->date(), first));
}

JET_FN(fnDate)
{
    UNUSED_ARGS;
    resultText(ctx, dateText(QDateTime(QDate::currentDate(), QTime(0, 0))));
}

JET_FN(fnNow)
{
    UNUSED_ARGS;
    resultText(ctx, dateText(QDateTime::currentDateTime()));
}

// The current time is placed on day zero, 1899-12-30, so numberOf turns it into a pure day
// fraction: 18:00 becomes 0.75.
JET_FN(fnTime)
{
    UNUSED_ARGS;
    resultText(ctx, dateText(QDateTime(QDate(1899, 12, 30), QTime::currentTime())));
}

JET_FN(fnDateSerial)
{
    UNUSED_ARGS;
    // All three must be checked before numberOf is dereferenced below.
    for (int i = 0; i < 3; ++i)
        if (isNull(argv[i])) return sqlite3_result_null(ctx);
    const QDate d = platform::vb::DateSerial(int(*numberOf(argv[0])), int(*numberOf(argv[1])),
                                             int(*numberOf(argv[2])));
    // A date that can't be formed stops the statement with an "out of range" error, whereas a NULL
    // part just gives NULL.
    if (!d.isValid()) return sqlite3_result_error(ctx, "日付が範囲外です。", -1);
    resultText(ctx, dateText(QDateTime(d, QTime(0, 0))));
}

JET_FN(fnDateAdd)
{
    UNUSED_ARGS;
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    auto dt = dateFromValue(argv[2]);
    if (!dt) return sqlite3_result_null(ctx);
    // The interval code is matched without regard to letter case. Minutes are "n"; "m" isn't
    // handled here and goes on to the date branch.
    const QString interval = textOf(argv[0]).toLower();
    const int n = int(*numberOf(argv[1]));
    QDateTime r;
    // The product is widened to 64 bits first: 1,000,000 hours are 3,600,000,000 seconds, more
    // than an int holds.
    if (interval == u"h")
        r = dt->addSecs(qint64(n) * 3600);
    else if (interval == u"n")
        r = dt->addSecs(qint64(n) * 60);
    else if (interval == u"s")
        r = dt->addSecs(n);
    else
        r = QDateTime(platform::vb::DateAdd(interval, n, dt->date()), dt->time());
    if (!r.isValid()) return sqlite3_result_error(ctx, "日付が範囲外です。", -1);
    resultText(ctx, dateText(r));
}

// Counts from the second argument to the third, so the result is negative when the third is
// earlier. The four-argument form runs the same code and its last argument isn't read. A NULL
// interval or an unreadable date gives NULL.
JET_FN(fnDateDiff)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    auto a = dateFromValue(argv[1]);
    auto b = dateFromValue(argv[2]);
    if (!a || !b) return sqlite3_result_null(ctx);
    const QString interval = textOf(argv[0]).toLower();
    qint64 r;
    if (interval == u"h")
        r = a->secsTo(*b) / 3600;
    else if (interval == u"n")
        r = a->secsTo(*b) / 60;
    else if (interval == u"s")
        r = a->secsTo(*b);
    else
        r = platform::vb::DateDiff(interval, a->date(), b->date());
    sqlite3_result_int64(ctx, r);
}

JET_FN(fnSpace)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    // The clamp turns a negative count into an empty text and caps the memory one call can ask
    // for.
    resultText(ctx,
               QString(qsizetype(std::clamp<sqlite3_int64>(sqlite3_value_int64(argv[0]), 0, 65535)),
                       u' '));
}

JET_FN(fnString)
{
    UNUSED_ARGS;
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    QChar c;
    // A text supplies its first character, and an empty one a space; a number is taken as a
    // character code. String(3, 'xy') and String(3, 120) both give 'xxx'.
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        const QString t = textOf(argv[1]);
        c = t.isEmpty() ? QChar(u' ') : t[0];
    } else
        c = QChar(char16_t(sqlite3_value_int(argv[1])));
    resultText(
        ctx,
        QString(qsizetype(std::clamp<sqlite3_int64>(sqlite3_value_int64(argv[0]), 0, 65535)), c));
}

JET_FN(fnIsNull)
{
    UNUSED_ARGS;
    sqlite3_result_int(ctx, isNull(argv[0]) ? -1 : 0);
}

JET_FN(fnIsNumeric)
{
    UNUSED_ARGS;
    const int type = sqlite3_value_type(argv[0]);
    bool ok = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    // Only ok matters here, the number itself is dropped. Unlike numberOf, this accepts neither
    // dates nor texts with trailing letters: '12' gives -1, '12kg' and '2024-01-05' give 0. NULL
    // and BLOBs give 0 too.
    if (type == SQLITE_TEXT) textOf(argv[0]).trimmed().toDouble(&ok);
    sqlite3_result_int(ctx, ok ? -1 : 0);
}

JET_FN(fnStr)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, platform::vb::Str(*numberOf(argv[0])));
}

// NULL reads as an empty text and so ends in the same "invalid argument" error instead of giving
// NULL. The result is the first UTF-16 unit, whether called as jet_asc or jet_ascw.
JET_FN(fnAsc)
{
    UNUSED_ARGS;
    const QString s = textOf(argv[0]);
    if (s.isEmpty())
        return sqlite3_result_error(ctx, "プロシージャの呼び出し、または引数が不正です。", -1);
    sqlite3_result_int(ctx, s[0].unicode());
}

JET_FN(fnChr)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    // The code is cut to 16 bits, so one call yields exactly one UTF-16 unit.
    resultText(ctx, QString(QChar(char16_t(sqlite3_value_int(argv[0])))));
}

JET_FN(fnReplace)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    QString s = textOf(argv[0]);
    const QString find = textOf(argv[1]);
    // QString::replace with an empty search text would insert the replacement between all
    // characters, so that case leaves the text alone. A NULL search text reads as empty and
    // behaves the same; a NULL replacement deletes the matches.
    if (!find.isEmpty()) s.replace(find, textOf(argv[2]));
    resultText(ctx, s);
}

JET_FN(fnSqr)
{
    UNUSED_ARGS;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    const double d = *numberOf(argv[0]);
    if (d < 0)
        return sqlite3_result_error(ctx, "プロシージャの呼び出し、または引数が不正です。", -1);
    sqlite3_result_double(ctx, std::sqrt(d));
}

// Without a mode, or with any mode but 0, this orders texts as the JETTEXT collation does. The
// comparison may return any positive or negative number, so it is reduced to -1, 0 or 1.
JET_FN(fnStrComp)
{
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    const bool binary = argc > 2 && sqlite3_value_int(argv[2]) == 0;
    const int c = binary ? textOf(argv[0]).compare(textOf(argv[1]))
                         : compareJetText(textOf(argv[0]), textOf(argv[1]));
    sqlite3_result_int(ctx, c < 0 ? -1 : c > 0 ? 1 : 0);
}

// First and Last: the first and the last value of a group in reading order.
struct FirstLast
{
    // Owned copy made by sqlite3_value_dup. nullptr means no row has been seen yet; a row whose
    // value is SQL NULL still gets a copy, so First returns NULL if the first row holds NULL.
    sqlite3_value* value;
};
template <bool Last>
void stepFirstLast(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite returns the same block for each row of a group and zeroes it on the first call, so
    // value starts as nullptr.
    auto* agg = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
    if (!agg) return sqlite3_result_error_nomem(ctx);
    if (agg->value && !Last) return;
    if (agg->value) sqlite3_value_free(agg->value);
    // argv is valid only during this call, so the value has to be copied to last until the final
    // step.
    agg->value = sqlite3_value_dup(argv[0]);
}
// SQLite releases the aggregate block itself but not the copy it points to, so the copy is freed
// here. With size 0 no block is created, and a group without rows gives NULL.
void finalFirstLast(sqlite3_context* ctx)
{
    auto* agg = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, 0));
    if (!agg || !agg->value) return sqlite3_result_null(ctx);
    sqlite3_result_value(ctx, agg->value);
    sqlite3_value_free(agg->value);
    agg->value = nullptr;
}

// Jet's LIKE: * any run, ? one character, # one digit, [abc] [a-z] [!abc] one character of a
// list; letter case ignored.
bool likeMatch(const QString& p, qsizetype pi, const QString& s, qsizetype si)
{
    // Walks pattern and text together; each element other than * uses up exactly one character,
    // and * recurses. For "a*c#" and "abc5", the a matches, * tries "bc5" and fails, then tries
    // "c5", where c and # fit.
    while (pi < p.size()) {
        const QChar pc = p[pi];
        if (pc == u'*') {
            while (pi < p.size() && p[pi] == u'*') ++pi;
            // A * at the end accepts whatever is left, including nothing, without any recursion.
            if (pi == p.size()) return true;
            // k runs up to and including s.size(), so the rest of the pattern is also tried
            // against an empty remainder.
            for (qsizetype k = si; k <= s.size(); ++k)
                if (likeMatch(p, pi, s, k)) return true;
            return false;
        }
        // This check comes after the * branch on purpose: "a*" must still match "a", where the
        // text is used up when the * is reached.
        if (si >= s.size()) return false;
        const QChar sc = s[si];
        if (pc == u'?') {
            ++pi;
        } else if (pc == u'#') {
            if (!sc.isDigit()) return false;
            ++pi;
        } else if (pc == u'[') {
            const qsizetype close = p.indexOf(u']', pi + 1);
            if (close < 0) return false;  // Jet: an open list matches nothing
            QString list = p.mid(pi + 1, close - pi - 1);
            bool negate = false;
            // A lone "!" is an ordinary character, so "[!]" matches an exclamation mark.
            if (list.startsWith(u'!') && list.size() > 1) {
                negate = true;
                list.remove(0, 1);
            }
            const QChar fc = sc.toCaseFolded();
            bool hit = false;
            for (qsizetype k = 0; k < list.size() && !hit; ++k) {
                // A hyphen forms a range only with a character on both sides; at the start or end
                // of the list it stands for itself. In "[a-cx]" the range takes three characters,
                // the extra step of 2 plus the loop's own, and x is tested next.
                if (k + 2 < list.size() && list[k + 1] == u'-') {
                    hit = fc >= list[k].toCaseFolded() && fc <= list[k + 2].toCaseFolded();
                    k += 2;
                } else {
                    hit = fc == list[k].toCaseFolded();
                }
            }
            if (list.isEmpty()) hit = false;
            // Fails both when a plain list has no hit and when a negated list has one. For "[]"
            // both flags are false, so it matches nothing.
            if (hit == negate) return false;
            pi = close + 1;
        } else {
            if (pc.toCaseFolded() != sc.toCaseFolded()) return false;
            ++pi;
        }
        ++si;
    }
    // The pattern must cover the whole text: "ab" doesn't match "abc".
    return si == s.size();
}

JET_FN(fnLike)
{
    UNUSED_ARGS;
    // SQLite turns "X LIKE Y" into like(Y, X), so the pattern arrives first and the text second.
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, likeMatch(textOf(argv[0]), 0, textOf(argv[1]), 0) ? 1 : 0);
}

bool isAscii(const void* p, int n)
{
    const auto* b = static_cast<const unsigned char*>(p);
    for (int i = 0; i < n; ++i)
        if (b[i] >= 0x80) return false;
    return true;
}

// Pure ASCII texts are compared byte by byte to spare the conversion to QString on each
// comparison. Both paths must give the same order, or sorting and indexes that mix ASCII and
// Japanese texts would become inconsistent.
int collateJetText(void*, int n1, const void* p1, int n2, const void* p2)
{
    if (isAscii(p1, n1) && isAscii(p2, n2)) {
        const auto* a = static_cast<const unsigned char*>(p1);
        const auto* b = static_cast<const unsigned char*>(p2);
        const int n = qMin(n1, n2);
        for (int i = 0; i < n; ++i) {
            int ca = a[i], cb = b[i];
            // Folding goes to lower case, as Unicode case folding does. This decides where the
            // characters between Z and a fall: "_" (95) sorts before "A", which counts as 97;
            // folding to upper case would reverse that.
            if (ca >= 'A' && ca <= 'Z') ca += 32;
            if (cb >= 'A' && cb <= 'Z') cb += 32;
            if (ca != cb) return ca - cb;
        }
        // With a common beginning the shorter text comes first.
        return n1 - n2;
    }
    return compareJetText(QString::fromUtf8(static_cast<const char*>(p1), n1),
                          QString::fromUtf8(static_cast<const char*>(p2), n2));
}

// The folded keys decide first; the secondary keys break a tie, so きゃ sorts before きや. Hiragana,
// katakana and half-width spellings of the same reading get equal keys in both and compare as
// equal.
int collateKana(void*, int n1, const void* p1, int n2, const void* p2)
{
    QString s1, s2;
    const QString k1 = kanaKey(QString::fromUtf8(static_cast<const char*>(p1), n1), &s1);
    const QString k2 = kanaKey(QString::fromUtf8(static_cast<const char*>(p2), n2), &s2);
    const int c = k1.compare(k2);
    if (c) return c;
    return s1.compare(s2);
}

struct Fn
{
    const char* name;
    // -1 accepts any number of arguments. A function with optional arguments has one table row per
    // count, and its code looks at argc.
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    // Lets SQLite reuse a result for equal arguments and use the function in an index. The
    // functions that read the clock must turn it off.
    bool deterministic = true;
};

}  // namespace

int compareJetText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

// Each output character adds one mark to the secondary key, 0 for small kana and 1 for the rest.
// きゃ and きや both have the key きや, with the secondaries 10 and 11.
QString kanaKey(const QString& text, QString* secondary)
{
    // Half-width katakana to full-width (voiced marks joined), katakana to hiragana, small
    // kana to their full size (the small ones sort first among equals), letters folded.
    static const char16_t halfToFull[] = {
        u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ', u'ー', u'ア',
        u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス',
        u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ',
        u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ',
        u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン'};  // U+FF66 … U+FF9D
    static const QString small = QStringLiteral("ぁぃぅぇぉっゃゅょゎゕゖ");
    static const QString large = QStringLiteral("あいうえおつやゆよわかけ");
    QString key;
    key.reserve(text.size());
    QString sec;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= 0xFF66 && c <= 0xFF9D) {
            // The table has one entry for each code in the tested range. ｶ is U+FF76, index 16,
            // which gives カ.
            c = halfToFull[c - 0xFF66];
            if (i + 1 < text.size()) {
                const char16_t m = text[i + 1].unicode();
                const bool canVoice = (c >= u'カ' && c <= u'ト') || (c >= u'ハ' && c <= u'ホ');
                if (m == 0xFF9E && canVoice) {
                    // In Unicode the voiced kana directly follows its plain form, so カ plus the
                    // mark becomes ガ. Skipping the mark keeps ｶﾞ a single character in the key,
                    // equal to が.
                    ++c;
                    ++i;
                } else if (m == 0xFF9E && c == u'ウ') {
                    // ヴ doesn't stand next to ウ in Unicode, so it needs a case of its own.
                    c = u'ヴ';
                    ++i;
                } else if (m == 0xFF9F && c >= u'ハ' && c <= u'ホ') {
                    // The ハ row runs plain, voiced, semi-voiced: ハ, バ, パ, hence a step of 2.
                    c += 2;
                    ++i;
                }
            }
        }
        // Full-width ASCII moves to plain ASCII: Ａ (U+FF21) becomes A (0x41), which is then folded
        // to a.
        if (c >= 0xFF01 && c <= 0xFF5E) c = char16_t(c - 0xFF01 + 0x21);
        // Hiragana lies 0x60 below katakana. This must follow the half-width step, whose output is
        // katakana, and precede the lookup of small kana, whose list is hiragana. The long mark ー
        // lies outside the range and stays.
        if (c >= 0x30A1 && c <= 0x30F6) c = char16_t(c - 0x60);
        const qsizetype s = small.indexOf(QChar(c));
        if (s >= 0) {
            // small and large are parallel lists, so an entry added to one needs its partner at
            // the same position in the other.
            c = large[s].unicode();
            sec += u'0';
        } else {
            sec += u'1';
        }
        key += QChar(c).toCaseFolded();
    }
    if (secondary) *secondary = sec;
    return key;
}

// Must run on a connection before statements that use these functions or collations are prepared.
// It stops at the first failure and returns false, leaving what was registered so far in place.
// Registering "like" replaces SQLite's own LIKE operator on this connection.
bool registerFunctions(sqlite3* db)
{
    static const Fn fns[] = {
        {"jet_cat", -1, fnCat},
        {"jet_iif", 3, fnIIf},
        {"jet_nz", 1, fnNz},
        {"jet_nz", 2, fnNz},
        {"jet_val", 1, fnVal},
        {"jet_mid", 2, fnMid},
        {"jet_mid", 3, fnMid},
        {"jet_left", 2, fnLeft},
        {"jet_right", 2, fnRight},
        {"jet_len", 1, fnLen},
        {"jet_instr", 2, fnInStr},
        {"jet_instr", 3, fnInStr},
        {"jet_instr", 4, fnInStr},
        {"jet_format", 1, fnFormat},
        {"jet_format", 2, fnFormat},
        {"jet_clng", 1, fnCLng},
        {"jet_cint", 1, fnCInt},
        {"jet_cbyte", 1, fnCByte},
        {"jet_csng", 1, fnCSng},
        {"jet_cdbl", 1, fnCDbl},
        {"jet_cstr", 1, fnCStr},
        {"jet_cdate", 1, fnCDate},
        {"jet_datevalue", 1, fnCDate},
        {"jet_cbool", 1, fnCBool},
        {"jet_int", 1, fnInt},
        {"jet_fix", 1, fnFix},
        {"jet_sgn", 1, fnSgn},
        {"jet_round", 1, fnRound},
        {"jet_round", 2, fnRound},
        {"jet_abs", 1, fnAbs},
        {"jet_trim", 1, fnText1<platform::vb::Trim>},
        {"jet_ltrim", 1, fnText1<platform::vb::LTrim>},
        {"jet_rtrim", 1, fnText1<platform::vb::RTrim>},
        {"jet_ucase", 1, fnText1<upper>},
        {"jet_lcase", 1, fnText1<lower>},
        {"jet_year", 1, fnDatePart<Part::Year>},
        {"jet_month", 1, fnDatePart<Part::Month>},
        {"jet_day", 1, fnDatePart<Part::Day>},
        {"jet_hour", 1, fnDatePart<Part::Hour>},
        {"jet_minute", 1, fnDatePart<Part::Minute>},
        {"jet_second", 1, fnDatePart<Part::Second>},
        {"jet_weekday", 1, fnWeekday},
        {"jet_weekday", 2, fnWeekday},
        {"jet_date", 0, fnDate, false},
        {"jet_now", 0, fnNow, false},
        {"jet_time", 0, fnTime, false},
        {"jet_dateserial", 3, fnDateSerial},
        {"jet_dateadd", 3, fnDateAdd},
        {"jet_datediff", 3, fnDateDiff},
        {"jet_datediff", 4, fnDateDiff},
        {"jet_space", 1, fnSpace},
        {"jet_string", 2, fnString},
        {"jet_isnull", 1, fnIsNull},
        {"jet_isnumeric", 1, fnIsNumeric},
        {"jet_str", 1, fnStr},
        {"jet_asc", 1, fnAsc},
        {"jet_ascw", 1, fnAsc},
        {"jet_chr", 1, fnChr},
        {"jet_chrw", 1, fnChr},
        {"jet_replace", 3, fnReplace},
        {"jet_sqr", 1, fnSqr},
        {"jet_strcomp", 2, fnStrComp},
        {"jet_strcomp", 3, fnStrComp},
        {"like", 2, fnLike},
        {"like", 3, fnLike},
    };
    for (const Fn& f : fns) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr) !=
            SQLITE_OK)
            return false;
    }
    if (sqlite3_create_function(db, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr,
                                stepFirstLast<false>, finalFirstLast) != SQLITE_OK ||
        sqlite3_create_function(db, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr,
                                stepFirstLast<true>, finalFirstLast) != SQLITE_OK)
        return false;
    return sqlite3_create_collation(db, "JETTEXT", SQLITE_UTF8, nullptr, collateJetText) ==
               SQLITE_OK &&
           sqlite3_create_collation(db, "KANA", SQLITE_UTF8, nullptr, collateKana) == SQLITE_OK;
}

// Fractions of a second are dropped. With four-digit years the fixed width makes text order equal
// to time order, so stored dates can be compared and sorted as texts.
QString dateText(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

std::optional<QDateTime> parseDateText(const QString& text)
{
    // "yyyy-mm-dd[ hh:mm:ss]" as stored, and "yyyy/mm/dd[ hh:mm[:ss]]" as users write it.
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    // Cheap rejection before the regular expression runs, as numberOf tries each text here first.
    // The shortest accepted form, "2024-1-5", has 8 characters.
    if (text.size() < 8 || !text[0].isDigit()) return std::nullopt;
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that didn't match are empty and toInt gives 0 for them, so a missing time means
    // midnight and missing seconds mean 0.
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The expression checks only the shape; impossible dates such as 2023-02-30 or a time of 25:00
    // are refused here.
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    return QDateTime(d, t);
}

std::optional<QDateTime> dateFromValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            const double serial = sqlite3_value_double(v);
            // floor keeps the time part from 0 up to 1 for negative serials too, which matches the
            // sum in numberOf: -0.75 is day -1 plus 0.25, so 1899-12-29 06:00.
            const double days = std::floor(serial);
            // Checked before the cast so that a huge number gives no date instead of overflowing
            // the day arithmetic.
            if (std::fabs(days) > 3.0e6) return std::nullopt;
            const QDate d = QDate(1899, 12, 30).addDays(qint64(days));
            // Rounding matters because a fraction such as 1/3 can land a hair under 08:00, and
            // dateText would cut that to 07:59:59. If it rounds up to a full day, addMSecs carries
            // over into the next date.
            const int ms = int(std::llround((serial - days) * 86400000.0));
            return QDateTime(d, QTime(0, 0)).addMSecs(ms);
        }
        default:
            return parseDateText(textOf(v).trimmed());
    }
}

ColumnType columnTypeOf(const char* declType)
{
    // SQLite has no declared type for a column that is an expression, and passes null for it.
    if (!declType) return ColumnType::Unknown;
    // The tests look for parts of the name and the first hit wins, so their order matters for a
    // name that contains two of these words. Letter case and a length such as in "TEXT(50)" make
    // no difference.
    const QByteArray t = QByteArray(declType).toUpper();
    if (t.contains("DATETIME")) return ColumnType::DateTime;
    if (t.contains("YESNO")) return ColumnType::YesNo;
    if (t.contains("SINGLE")) return ColumnType::Single;
    if (t.contains("INT")) return ColumnType::Integer;
    if (t.contains("TEXT") || t.contains("CHAR") || t.contains("CLOB")) return ColumnType::Text;
    if (t.contains("REAL") || t.contains("DOUB") || t.contains("FLOA") || t.contains("CURRENCY"))
        return ColumnType::Double;
    if (t.contains("BLOB")) return ColumnType::Blob;
    return ColumnType::Unknown;
}

QVariant columnValue(sqlite3_stmt* stmt, int col, ColumnType type)
{
    // Read before any sqlite3_column_* getter, because SQLite leaves the storage type undefined
    // once a getter has converted the value.
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL) return QVariant();
    // SQLite columns can hold values of any storage type, so the declared type applies only where
    // the stored value fits it. Otherwise the break leads to the second switch, which goes by
    // storage alone.
    switch (type) {
        case ColumnType::YesNo:
            // Any nonzero value becomes -1, so a stored 1 and a stored -1 read the same.
            return QVariant(sqlite3_column_int64(stmt, col) != 0 ? -1 : 0);
        case ColumnType::Single:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return QVariant(float(sqlite3_column_double(stmt, col)));
            break;
        case ColumnType::Double:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return QVariant(sqlite3_column_double(stmt, col));
            break;
        case ColumnType::DateTime:
            if (storage == SQLITE_TEXT) {
                const QString s =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                                      sqlite3_column_bytes(stmt, col));
                if (auto dt = parseDateText(s)) return QVariant(*dt);
                // A text that isn't a date is handed over as it is, so its content isn't lost.
                return QVariant(s);
            }
            break;
        default:
            break;
    }
    switch (storage) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
            // Values within int range are returned as int and larger ones as qlonglong: 2147483647
            // is an int, 2147483648 is not. Callers that look at the QVariant's type see both.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return QVariant(int(v));
            return QVariant(qlonglong(v));
        }
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt, col));
        case SQLITE_BLOB:
            // QByteArray copies the bytes, which is needed because SQLite's pointer is valid only
            // until the statement moves on.
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, col)),
                                       sqlite3_column_bytes(stmt, col)));
        default:
            return QVariant(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                                  sqlite3_column_bytes(stmt, col)));
    }
}

}  // namespace platform::jet::detail

namespace platform::jet {

// Returns the primary key alone, so texts that differ only in small and full-size kana get the
// same key; the KANA collation would still order them.
QString kanaSortKey(const QString& text) { return detail::kanaKey(text, nullptr); }

}  // namespace platform::jet
