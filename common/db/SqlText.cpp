/*
 * Builds pieces of statement text by plain string work, without touching a database. FncSqlText
 * and FncLikeEscape each double apostrophes, so their results must not be quoted a second time.
 */
#include "common/db/SqlText.h"

#include "platform/vb/Vb.h"

namespace common {

QString FncSqlQuote(const QString& text)
{
    // Text without an apostrophe is returned as it is, sparing the copy.
    if (!text.contains(QLatin1Char('\''))) return text;
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        result += c;
        if (c == QLatin1Char('\'')) result += c;
    }
    return result;
}

QString FncSqlText(const QString& value)
{
    return QLatin1Char('\'') + FncSqlQuote(value) + QLatin1Char('\'');
}

QString FncSqlNum(int64_t value) { return QString::number(value); }

QString FncSqlSingle(float value) { return platform::vb::SingleToString(value); }

QString FncSqlSetList(const QStringList& pairs) { return pairs.join(QLatin1Char(',')); }

QString FncLikeLiteral(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar ch : text) {
        // A closing "]" needs no bracket of its own: "a*[1]" becomes "a[*][[]1]".
        if (ch == QLatin1Char('*') || ch == QLatin1Char('?') || ch == QLatin1Char('#') ||
            ch == QLatin1Char('['))
            escaped += QLatin1Char('[') + ch + QLatin1Char(']');
        else
            escaped += ch;
    }
    return escaped;
}

QString FncLikeEscape(const QString& text)
{
    // "O'Neil*" becomes "O''Neil[*]"; the brackets added first contain no apostrophe, so the
    // doubling leaves them intact.
    QString escaped = FncLikeLiteral(text);
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return escaped;
}

}  // namespace common
